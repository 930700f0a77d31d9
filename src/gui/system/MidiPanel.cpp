/*
 * Joins a list of music files, a volume slider and a MidiPlayer owned by the panel. caricaElenco()
 * fills the list and, in the same order, percorsi_, so a clicked row number is also the index of
 * the path that suona() hands to the player. A slider move goes through the text box: the value is
 * written there and volumeDaSlider() reads it back before setting both volumes. On closing, the
 * panel hides itself and emits chiusa(), leaving menus and window size to its owner.
 */
#include "gui/system/MidiPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/system/system_manager.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MidiPlayer.h"
#include "gui/common/Sounds.h"

namespace klb::gui {

MidiPanel::MidiPanel(Sessione& s, QWidget* parent)
    : QGroupBox("Musica Midi:", parent), s_(s), player_(std::make_unique<MidiPlayer>()) {
    setObjectName("Frame3");
    int volume = 0;
    // The player gets a volume only when leggiVolume() reports success; otherwise it keeps the one
    // it starts with.
    if (Sounds::leggiVolume(&volume)) player_->impostaVolume(volume);
    list_ = new GridWidget(1, 1, this);
    list_->setObjectName("MSFGestioneS");
    list_->setCurrentFollowsMouse(true);
    list_->setColumnWidthTwips(0, 2500);
    list_->setColumnAlignment(0, Qt::AlignCenter);
    list_->setMinimumHeight(90);
    list_->setFixedWidth(list_->columnWidth(0) + 24);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("Slider1");
    slider_->setRange(0, 100);
    // Set before valueChanged is connected below, so building the panel sends no volume to the
    // player or to the program's sounds. The text box starts at the same 1.
    slider_->setValue(1);
    slider_->installEventFilter(this);
    text_ = new QLineEdit("1", this);
    text_->setObjectName("Text1");
    text_->setReadOnly(true);
    text_->setFixedWidth(40);
    close_ = new QPushButton("Close Midi", this);
    close_->setObjectName("CloseMid");
    help_ = new QPushButton("?", this);
    help_->setObjectName("CalcSviluppo15");
    help_->setToolTip("  Non si Sente ? ");
    help_->setFixedWidth(28);
    message_ = new QLabel(this);
    message_->setWordWrap(true);

    auto* right = new QVBoxLayout;
    auto* vol = new QHBoxLayout;
    vol->addWidget(new QLabel("Volume:", this));
    vol->addWidget(slider_, 1);
    vol->addWidget(text_);
    right->addLayout(vol);
    right->addWidget(message_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    right->addLayout(buttons);
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(list_);
    lay->addLayout(right, 1);

    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        text_->setText(QString::number(v));
        volumeDaSlider();
    });
    connect(list_, &GridWidget::cellReleased, this,
            [this](int r, int, Qt::MouseButton) { suona(r); });
    auto* font = new QAction("Sound font...", this);
    connect(font, &QAction::triggered, this, &MidiPanel::scegliSoundFont);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    list_->addAction(font);
    connect(close_, &QPushButton::clicked, this, [this] {
        ferma();
        // Hidden before the signal goes out, because the receiver works out the window's new
        // height from which panels are still visible.
        hide();
        emit chiusa();
    });
    connect(help_, &QPushButton::clicked, this, [this] {
        message_->setText(
            "Il cursore regola il volume della musica e dei suoni del programma. "
            "Sound font: " +
            MidiPlayer::soundFont() + " (tasto destro sull'elenco per sceglierne un altro).");
    });
    caricaElenco();
}

// Defined here, where MidiPlayer is a complete type: the header only declares it, and unique_ptr
// needs the full class to delete it.
MidiPanel::~MidiPanel() = default;

void MidiPanel::caricaElenco() {
    // A missing folder leaves the list empty; the window opens all the same.
    const std::vector<FileElencato> file = fileElencati(s_.dati, "midi", "mid");
    numeroFile_ = static_cast<int>(file.size());
    percorsi_.clear();
    for (const FileElencato& f : file) percorsi_.push_back(f.percorso);
    // One row more than there are files: 3 files give rows 0 to 3, with row 3 blank. With no files
    // a single blank row remains, so cell (0, 0) can still be made current.
    list_->setDimensions(numeroFile_ + 1, 1);
    for (int r = 0; r <= numeroFile_; ++r) {
        list_->setText(r, 0,
                       r < numeroFile_
                           ? QString::fromStdString(file[static_cast<std::size_t>(r)].nome)
                           : QString());
        list_->setRowHeightTwips(r, 225);
        list_->setCellBackground(r, 0, QColor());
    }
    for (int r = 0; r < numeroFile_; ++r)
        list_->setCellBackground(r, 0, r % 2 == 0 ? QColor(255, 223, 192) : QColor(255, 192, 192));
    list_->setCurrentCell(0, 0);
}

void MidiPanel::suona(int row) {
    // Whatever was playing stops first, as with a single device.
    ferma();
    const QString nome = list_->text(row, 0);
    // The blank last row ends here with the music already stopped. The index test keeps the row
    // inside percorsi_, which has no entry for that row.
    if (nome.isEmpty() || row < 0 || row >= static_cast<int>(percorsi_.size())) return;
    const QString mostrato = nome + ".mid";
    const QStringList errore = player_->suona(percorsi_[static_cast<std::size_t>(row)], mostrato);
    if (!errore.isEmpty()) {
        // value(i) yields an empty string past the end of the list, so a player error of fewer
        // than four lines is fine. The message line stays empty, as ferma() left it.
        Avviso(this, StileAvviso::Ok, "Musica Midi:", errore.value(0), errore.value(1),
               errore.value(2), errore.value(3));
        return;
    }
    message_->setText("In riproduzione: " + mostrato);
}

void MidiPanel::ferma() {
    player_->chiudi();
    message_->clear();
}

void MidiPanel::scegliSoundFont() {
    const QString scelto =
        scegliFile(this, ModoFile::Apri, "Sound font General MIDI", {},
                   {FiltroFile{"Sound font (*.sf2 *.sf3)", "*.sf2;*.sf3;*.SF2;*.SF3"},
                    FiltroFile{"Tutti i file (*)", "*"}},
                   MidiPlayer::soundFont());
    if (scelto.isEmpty()) return;
    // Choosing the installed font passes an empty string instead of its path. A cancelled dialog
    // has already returned and leaves the font unchanged.
    MidiPlayer::impostaSoundFont(scelto == MidiPlayer::soundFontInstallato() ? QString() : scelto);
    message_->setText("Sound font: " + MidiPlayer::soundFont());
}

void MidiPanel::volumeDaSlider() {
    bool ok = false;
    const int v = text_->text().toInt(&ok);
    if (!ok) return;
    player_->impostaVolume(std::clamp(v, 0, 100));
    Sounds::impostaVolume(std::clamp(v, 0, 100));  // fails quietly without audio
}

bool MidiPanel::eventFilter(QObject* o, QEvent* e) {
    if (o == slider_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Plus and minus count only from the numeric keypad; the same keys of the main block go on
        // to the slider.
        const bool pad = k->modifiers() & Qt::KeypadModifier;
        int step = 0;
        if (k->key() == Qt::Key_Left || (pad && k->key() == Qt::Key_Minus)) step = -10;
        if (k->key() == Qt::Key_Right || (pad && k->key() == Qt::Key_Plus)) step = 10;
        if (step) {
            // The slider holds only values of its range: the step stops at the end.
            slider_->setValue(
                std::clamp(slider_->value() + step, slider_->minimum(), slider_->maximum()));
            // Consumed even when the value is already at its end, or the slider would add its own
            // single step. From 5, Left gives -5, held at 0.
            return true;
        }
    }
    return QGroupBox::eventFilter(o, e);
}

}  // namespace klb::gui
