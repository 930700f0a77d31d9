/*
 * Lets the user pick a text file and hands its path to importaColonneTesto, which works on the
 * session owned by the main frame. The radio buttons decide whether the columns join the open
 * system or start a new one, and also which explanation is shown. For its whole lifetime the
 * dialog overrides one session setting, which the constructor saves and the destructor puts back.
 * The import is a direct call on the GUI thread, so the window does not react until it returns.
 */
#include "gui/system/ImportaDaTestoDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/system/column_text.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/system/SystemCommands.h"

namespace klb::gui {

namespace {
const char* kTestoAggiungi =
    "Le colonne verranno aggiunte al sistema in corso.. il pronostico del sistema non potrà "
    "essere modificato perché il sistema sarà convertito alla rielaborazione.\n"
    "Il sistema e le colonne verranno salvate automaticamente";
const char* kTestoNuovo =
    "Le colonne caricate Verranno salvate con un nuovo nome. Verrà inserito un nome di default "
    "dal programma per le colonne caricate.\n"
    "Le colonne verranno salvate automaticamente.";
}  // namespace

ImportaDaTestoDialog::ImportaDaTestoDialog(MainFrame& main, QWidget* parent)
    : QDialog(parent), main_(main) {
    setWindowTitle("Importa da testo..");
    aggiungi_ = new QRadioButton("Aggiungi al Sistema:", this);
    nuovo_ = new QRadioButton("Nuovo Sistema:", this);
    aggiungi_->setChecked(true);
    rical_ = new QCheckBox("Rielaborazione Sistema:", this);
    rical_->setChecked(true);
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    label_->setMinimumWidth(320);
    attesa_ = new QLabel("Attendi:", this);
    attesa_->setVisible(false);
    auto* apri = new QPushButton("Apri sistema Testo  (.txt)", this);
    auto* chiudi = new QPushButton("Chiudi", this);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(aggiungi_);
    lay->addWidget(nuovo_);
    lay->addWidget(rical_);
    lay->addWidget(label_);
    lay->addWidget(attesa_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apri);
    buttons->addWidget(chiudi);
    lay->addLayout(buttons);

    // One connection covers both choices: the two buttons share a parent and are auto-exclusive,
    // so picking either one toggles this one.
    connect(aggiungi_, &QRadioButton::toggled, this, [this] { aggiornaTesto(); });
    // Every import turns the system into a re-elaboration: the box stays ticked.
    connect(rical_, &QCheckBox::toggled, this, [this](bool on) {
        // This emits toggled again with true, which the test ignores, so the handler does not
        // loop.
        if (!on) rical_->setChecked(true);
    });
    connect(apri, &QPushButton::clicked, this, [this] { scegliFile(); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    // The first choice was checked before the signal was connected, so the label needs this call
    // to get its initial text.
    aggiornaTesto();

    // The columns are saved with the system while the window is open.
    Impostazioni& imp = main_.sessione().impostazioni;
    salvaColonnePrima_ = imp.SalvaColonneConSistema;
    imp.SalvaColonneConSistema = 1;
}

ImportaDaTestoDialog::~ImportaDaTestoDialog() {
    // Reaches the session through main_, so the main frame must outlive this dialog.
    main_.sessione().impostazioni.SalvaColonneConSistema = salvaColonnePrima_;
}

void ImportaDaTestoDialog::aggiornaTesto() {
    label_->setText(nuovo_->isChecked() ? kTestoNuovo : kTestoAggiungi);
}

void ImportaDaTestoDialog::scegliFile() {
    // The qualified name is required: inside the class, plain scegliFile means this method and
    // hides the free function.
    const QString path = klb::gui::scegliFile(this, ModoFile::Apri, "Apri ", {}, {filtroTesto()},
                                              cartellaKlb(main_.sessione().dati));
    if (!path.isEmpty()) importaFile(path);
}

bool ImportaDaTestoDialog::importaFile(const QString& path) {
    // Read once, before events are processed below, so a click handled there cannot change the
    // mode of this import.
    const bool nuovo = nuovo_->isChecked();
    // "Annulla" at the save question leaves everything as it is.
    if (nuovo && main_.salvareIlFile()) return false;
    attesa_->setVisible(true);
    // Gives the waiting label a chance to be painted before the import blocks the event loop.
    QApplication::processEvents();
    Sessione& s = main_.sessione();
    EsitoTesto e = importaColonneTesto(s, path.toStdString(), nuovo);
    attesa_->setVisible(false);
    auto q = [](const std::string& t) { return QString::fromStdString(t); };
    // Runs before the outcome is checked, so the main window is refreshed after a failed import
    // too.
    aggiornaDopoCambioSistema(main_);
    errore_ = q(e.errore);
    if (!e.ok) {
        Avviso(this, StileAvviso::Ok, q(e.titolo), q(e.avviso[0]), q(e.avviso[1]), q(e.avviso[2]),
               q(e.avviso[3]));
        return false;
    }
    return true;
}

}  // namespace klb::gui
