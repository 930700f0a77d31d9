/*
 * Shows the entries that can be copied in the chosen direction and copies the selected one. The
 * direction in modo_ and the folder in cartella_ decide the list: changing either goes through
 * ricostruisci, which refills voci_ and the grid together. Row r of the grid stands for voci_[r],
 * and the other methods rely on that match. A double click, the transfer button and Enter in the
 * grid all lead to trasferisciSelezione, which copies on the UI thread and leaves the dialog open.
 */
#include "gui/system/TrasferimentoDialog.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
const char* kTestoEsporta =
    "Se non avete la stampante,in questa finestra potete copiare il sistema in un dischetto, in "
    "modo da poterlo portare nella propria ricevitoria, per farlo stampare e giocarlo.";
const char* kTestoImporta = "Importa Sistema da dischetto.";
constexpr int kPosizione = 89;  // ParametriQuadri 89 and 90
}  // namespace

// The export button is checked before its signal is connected, so no list is built while widgets
// are still missing. The first fill comes from impostaCartella on the last line, when the widgets
// it writes to exist.
TrasferimentoDialog::TrasferimentoDialog(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setWindowTitle("Esporta,   Importa:");
    esporta_ = new QRadioButton("Esporta", this);
    importa_ = new QRadioButton("Importa", this);
    esporta_->setChecked(true);
    label_ = new QLabel(this);
    label_->setWordWrap(true);

    auto* frame = new QGroupBox("Apertura sistemi:", this);
    cartellaEdit_ = new QLineEdit(frame);
    cartellaEdit_->setReadOnly(true);
    auto* sfoglia = new QPushButton("...", frame);
    grid_ = new QTableWidget(0, 2, frame);
    grid_->horizontalHeader()->setVisible(false);
    grid_->verticalHeader()->setVisible(false);
    grid_->setColumnWidth(0, 67);
    grid_->setColumnWidth(1, 200);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets eventFilter see the key presses of the grid first. Otherwise Enter could pass on to the
    // dialog and press its default button.
    grid_->installEventFilter(this);
    nome_ = new QLineEdit(frame);
    nome_->setReadOnly(true);
    apri_ = new QPushButton("Esporta", frame);
    attesa_ = new QLabel("Attendere Qualche secondo, Grazie .....!!", frame);
    attesa_->setVisible(false);
    auto* ok = new QPushButton("OK", this);
    auto* annulla = new QPushButton("Annulla", this);

    auto* fl = new QVBoxLayout(frame);
    auto* row = new QHBoxLayout;
    row->addWidget(cartellaEdit_);
    row->addWidget(sfoglia);
    fl->addLayout(row);
    fl->addWidget(grid_);
    fl->addWidget(nome_);
    fl->addWidget(attesa_);
    fl->addWidget(apri_);

    auto* lay = new QVBoxLayout(this);
    auto* modi = new QHBoxLayout;
    modi->addWidget(esporta_);
    modi->addWidget(importa_);
    lay->addLayout(modi);
    lay->addWidget(label_);
    lay->addWidget(frame);
    auto* fondo = new QHBoxLayout;
    fondo->addStretch();
    fondo->addWidget(ok);
    fondo->addWidget(annulla);
    lay->addLayout(fondo);

    // One connection covers both directions: the two radio buttons share a parent and exclude each
    // other, so choosing either one toggles esporta_.
    connect(esporta_, &QRadioButton::toggled, this, [this](bool on) {
        impostaModo(on ? ModoTrasferimento::Esporta : ModoTrasferimento::Importa);
    });
    connect(sfoglia, &QPushButton::clicked, this, [this] { scegliCartella(); });
    // The row is -1 when the grid has no current cell, hence the range check before voci_ is read.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int r) {
        nome_->setText(r >= 0 && r < static_cast<int>(voci_.size())
                           ? QString::fromStdString(voci_[static_cast<std::size_t>(r)].nome)
                           : QString());
    });
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { trasferisciSelezione(); });
    connect(apri_, &QPushButton::clicked, this, [this] { trasferisciSelezione(); });
    // "OK" and "Annulla" just close the dialog; neither starts a copy nor undoes one already made.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    impostaCartella(QDir::homePath());
}

// The position is stored here, so it is kept however the dialog was closed. The session must
// outlive the dialog for this.
TrasferimentoDialog::~TrasferimentoDialog() { salvaPosizione(this, s_.impostazioni, kPosizione); }

void TrasferimentoDialog::impostaCartella(const QString& path) {
    cartella_ = path;
    cartellaEdit_->setText(path);
    ricostruisci();
}

// Called by the radio button and by code. When code changes the mode, setChecked fires toggled and
// this method runs again inside itself; the inner call finds the button already right and goes no
// deeper. The list is then rebuilt by both calls.
void TrasferimentoDialog::impostaModo(ModoTrasferimento modo) {
    modo_ = modo;
    const bool esp = modo == ModoTrasferimento::Esporta;
    if (esporta_->isChecked() != esp) (esp ? esporta_ : importa_)->setChecked(true);
    ricostruisci();
}

void TrasferimentoDialog::scegliCartella() {
    // The full qualification is needed: the member of the same name hides the free function and
    // takes no arguments. An empty answer keeps the present folder.
    const QString d = klb::gui::scegliCartella(this, "Cartella", cartella_);
    if (!d.isEmpty()) impostaCartella(d);
}

void TrasferimentoDialog::ricostruisci() {
    const bool esp = modo_ == ModoTrasferimento::Esporta;
    label_->setText(esp ? kTestoEsporta : kTestoImporta);
    apri_->setText(esp ? "Esporta" : "Importa");
    voci_ = elencoTrasferimento(s_.dati, modo_, cartella_.toStdString());
    // Changing the row count and the current cell would emit currentCellChanged while the grid is
    // half filled. With the signals blocked, the name field has to be set by hand on the last
    // line.
    const QSignalBlocker block(grid_);
    grid_->setRowCount(static_cast<int>(voci_.size()));
    for (int r = 0; r < static_cast<int>(voci_.size()); ++r) {
        const VoceTrasferimento& v = voci_[static_cast<std::size_t>(r)];
        auto* tipo = new QTableWidgetItem(QString::fromStdString(v.tipo));
        tipo->setBackground(r % 2 == 0 ? QColor(255, 192, 192) : QColor(255, 224, 192));
        tipo->setTextAlignment(Qt::AlignCenter);
        auto* nome = new QTableWidgetItem(QString::fromStdString(v.nome));
        nome->setTextAlignment(Qt::AlignCenter);
        grid_->setItem(r, 0, tipo);
        grid_->setItem(r, 1, nome);
    }
    // Both columns whole side by side: the kind and the name of every entry.
    grid_->setColumnWidth(0, 67);
    grid_->setColumnWidth(1, 200);
    widenColumnsToText(*grid_);
    grid_->setMinimumWidth(widthForColumns(*grid_));
    // The first row is made current, so the transfer works without a click. An empty list has no
    // current row, and trasferisciSelezione then returns false.
    if (!voci_.empty()) grid_->setCurrentCell(0, 1);
    nome_->setText(voci_.empty() ? QString() : QString::fromStdString(voci_[0].nome));
}

bool TrasferimentoDialog::trasferisciSelezione() {
    const int r = grid_->currentRow();
    if (r < 0 || r >= static_cast<int>(voci_.size())) return false;
    // A copy and not a reference, because processEvents below can run a handler that rebuilds
    // voci_.
    const VoceTrasferimento v = voci_[static_cast<std::size_t>(r)];
    attesa_->setVisible(true);
    // The copy blocks this thread, so the waiting label has to be painted now or it would not
    // appear in time.
    QApplication::processEvents();
    // The first attempt passes false, which means do not replace. If the entry is already at the
    // destination, esiste comes back set and the copy is repeated with true, but only after an
    // explicit yes.
    EsitoTrasferimento e = trasferisci(s_.dati, modo_, cartella_.toStdString(), v, false);
    if (e.esiste) {
        // Never replace a saved system without asking.
        const QString cosa = QString::fromStdString(v.nome);
        const RispostaAvviso a =
            Avviso(this, StileAvviso::SiNoPericolo, "Sostituire:", {},
                   "Esiste già " + cosa + " nella destinazione.", "Sostituirlo?", {});
        if (a != Bottone::Si) {
            attesa_->setVisible(false);
            return false;
        }
        e = trasferisci(s_.dati, modo_, cartella_.toStdString(), v, true);
    }
    attesa_->setVisible(false);
    if (!e.ok) {
        // The message has room for two error lines. QStringList::value gives an empty string past
        // the end, so a single error leaves the second line blank, and a third one is not shown.
        QStringList righe;
        for (const auto& err : e.errori) righe << QString::fromStdString(err);
        Avviso(this, StileAvviso::Ok,
               " Errore Scrittura, lettura:", "Copia non riuscita:", righe.value(0), righe.value(1),
               {});
        return false;
    }
    Avviso(this, StileAvviso::Ok, " Sistema trasferito:", "Sistema trasferito",
           modo_ == ModoTrasferimento::Esporta ? "sull'unità con successo."
                                               : "Nella Cartella del programma con successo.",
           {}, {});
    return true;
}

// Return and the keypad's Enter are separate key codes, so both are tested. Returning true
// consumes the key and keeps the dialog from acting on it as well.
bool TrasferimentoDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            trasferisciSelezione();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace klb::gui
