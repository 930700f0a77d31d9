/*
 * Merges two saved systems into a third under a new name. scegliSistema fills the two slots of
 * nomi_, salvaEUnisci checks them, asks for the target name and hands the merge to runner_, and
 * finito shows the counts or the failure. While the job runs, inCorso keeps the dialog open and
 * bars a second start or a reset. The job works on its own copy of the request and writes its
 * result to esito_, which is read after the runner reports the end.
 */
#include "gui/system/UnisciColonneDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/combine/combine_support.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/NameDialog.h"
#include "gui/system/SystemCommands.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 17;  // vrel\quadri.csv pair of this window

void avviso(QWidget* w, const AvvisoSistemi& a) {
    Avviso(w, StileAvviso::Ok, q(a.titolo), q(a.righe[0]), q(a.righe[1]), q(a.righe[2]),
           q(a.righe[3]));
}

}  // namespace

UnisciColonneDialog::UnisciColonneDialog(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("UnisciColonne");
    setWindowTitle("Unisci sistemi:");
    runner_ = new JobRunner(w_.sessione(), this);

    auto* fElimina = new QGroupBox("Unisci sistema", this);
    auto* vElimina = new QVBoxLayout(fElimina);
    check1_ = new QCheckBox("    Elimina le colonne                       uguali!", fElimina);
    vElimina->addWidget(check1_);
    const char* opzioni[4] = {"Garanzia 6", "Ridotto con garanzia 5", "Ridotto con garanzia 4",
                              "Ridotto con garanzia 3"};
    // The buttons are created in the order of the texts but laid out as 5, 4, 3, 6. The constants
    // must therefore index opt_ in the order of opzioni, because modo() reads the choice through
    // them.
    for (int i = 0; i < 4; ++i) opt_[i] = new QRadioButton(opzioni[i], fElimina);
    for (EliminaUguali i : {kGaranzia5, kGaranzia4, kGaranzia3, kGaranzia6})
        vElimina->addWidget(opt_[i]);

    for (int i = 0; i < 7; ++i) lab_[i] = new QLabel(this);
    lab_[kUnioneTitoloEliminate]->setText("Eliminate =");
    lab_[kUnioneAnnullato]->setText("Calcolo annullato ");
    lab_[kUnioneAnnullato]->hide();
    auto* fSistemi = new QGroupBox(this);
    auto* vSistemi = new QVBoxLayout(fSistemi);
    vSistemi->addWidget(lab_[kUnioneSistema1]);
    vSistemi->addWidget(lab_[kUnioneSistema2]);
    auto* fUnito = new QGroupBox("Sistema unito :", this);
    auto* gUnito = new QGridLayout(fUnito);
    gUnito->addWidget(lab_[kUnioneFile], 0, 0);
    gUnito->addWidget(lab_[kUnioneColonne], 0, 1);
    gUnito->addWidget(lab_[kUnioneTitoloEliminate], 1, 0);
    gUnito->addWidget(lab_[kUnioneEliminate], 1, 1);

    auto* fBottoni = new QGroupBox(this);
    auto* hBottoni = new QHBoxLayout(fBottoni);
    bottoni_[0] = new QPushButton("Sistema 1", fBottoni);
    bottoni_[1] = new QPushButton("Sistema 2", fBottoni);
    azzera_ = new QPushButton("Azzera", fBottoni);
    salva_ = new QPushButton("Salva col nome", fBottoni);
    annulla_ = new QPushButton("Annulla", fBottoni);
    annulla_->hide();
    // The casts give the braced list one common element type; the loop could not deduce it from a
    // mix of buttons and a label.
    for (QWidget* b :
         {static_cast<QWidget*>(bottoni_[0]), static_cast<QWidget*>(bottoni_[1]),
          static_cast<QWidget*>(azzera_), static_cast<QWidget*>(salva_),
          static_cast<QWidget*>(annulla_), static_cast<QWidget*>(lab_[kUnioneAnnullato])})
        hBottoni->addWidget(b);
    chiudi_ = new QPushButton("Chiudi", this);

    auto* destra = new QVBoxLayout;
    destra->addWidget(fSistemi);
    destra->addWidget(fUnito);
    auto* alto = new QHBoxLayout;
    alto->addWidget(fElimina);
    alto->addLayout(destra);
    auto* basso = new QHBoxLayout;
    basso->addWidget(fBottoni);
    basso->addWidget(chiudi_);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(alto);
    tutto->addLayout(basso);

    // The options count only while equal columns are being removed, so they follow the check box.
    connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
        for (QRadioButton* o : opt_) o->setEnabled(on);
    });
    connect(bottoni_[0], &QPushButton::clicked, this, [this] { scegliSistema(0); });
    connect(bottoni_[1], &QPushButton::clicked, this, [this] { scegliSistema(1); });
    connect(azzera_, &QPushButton::clicked, this, &UnisciColonneDialog::azzeraUnione);
    connect(salva_, &QPushButton::clicked, this, &UnisciColonneDialog::salvaEUnisci);
    connect(chiudi_, &QPushButton::clicked, this, [this] {
        if (!inCorso()) accept();
    });
    // This just asks the job to stop and returns at once. The buttons are put right later, when
    // finito runs.
    connect(annulla_, &QPushButton::clicked, this, [this] {
        lab_[kUnioneAnnullato]->show();
        runner_->interrompi();
    });
    // The progress text carries the number of eliminated columns. Both labels are overwritten with
    // the final counts in finito.
    connect(runner_, &JobRunner::progresso, this,
            [this](double, qint64, qint64 accettati, const QString& testo) {
                lab_[kUnioneColonne]->setText(" " + QString::number(accettati));
                lab_[kUnioneEliminate]->setText(" " + testo);
            });
    connect(runner_, &JobRunner::finito, this, &UnisciColonneDialog::finito);

    check1_->setChecked(true);
    opt_[kGaranzia6]->setChecked(true);
    ripristinaPosizione(this, w_.sessione().impostazioni, kPosizione);
}

// The job must have ended before the members go away: it uses the data folders of the session by
// reference and reports back to this dialog.
UnisciColonneDialog::~UnisciColonneDialog() {
    runner_->interrompiEAttendi();
    salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
}

bool UnisciColonneDialog::inCorso() const { return runner_->inCorso(); }

// The check box decides first: without it the systems are appended, whatever option is marked. The
// checked state is read even from disabled buttons, so the choice still counts after scegliSistema
// has locked them.
ModoUnione UnisciColonneDialog::modo() const {
    if (!check1_->isChecked()) return ModoUnione::Accoda;
    if (opt_[kGaranzia5]->isChecked()) return ModoUnione::Ridotto5;
    if (opt_[kGaranzia4]->isChecked()) return ModoUnione::Ridotto4;
    if (opt_[kGaranzia3]->isChecked()) return ModoUnione::Ridotto3;
    return ModoUnione::Garanzia6;
}

// quale is 0 or 1 and picks the same slot in nomi_, bottoni_ and lab_. The name is stored only
// after the saved files have been read successfully, so a filled slot means a system that could be
// read at that moment.
void UnisciColonneDialog::scegliSistema(int quale) {
    const std::optional<std::string> scelta =
        scegli ? scegli() : scegliColonnare(w_.sessione(), "", this);
    // The last four characters are cut off as the extension: alfa.cna, eight characters, becomes
    // alfa. A choice of four or fewer would leave no name and is ignored.
    if (!scelta || scelta->size() <= 4) return;
    check1_->setEnabled(false);
    for (QRadioButton* o : opt_) o->setEnabled(false);
    const std::string nome = scelta->substr(0, scelta->size() - 4);
    Sessione& s = w_.sessione();
    SistemaCorrente& sis = s.sistema;
    // The merge reads from disk, so the current system needs a save if it was modified, or if its
    // columns were developed while the option to store them is off. An unmodified system with the
    // option on passes without a question.
    if (combine::uguali(nome, sis.NomeSistema) &&
        (sis.SistemaModificato == 1 ||
         (s.impostazioni.SalvaColonneConSistema == 0 && sis.ColonneSviluppate))) {
        const RispostaAvviso r = Avviso(
            this, StileAvviso::SiNo, "Unisci sistemi:", "Il sistema in corso è stato modificato,",
            "per poter procedere all'unione di questo sistema",
            "bisogna salvare prima le combinazioni,", "procedere al salvataggio?");
        if (r == Bottone::Si) {
            // Saved with its developed columns, whatever the option says.
            const std::int32_t prima = s.impostazioni.SalvaColonneConSistema;
            s.impostazioni.SalvaColonneConSistema = 1;
            const bool salvato = salvaSistemaConAvviso(w_);
            // Put back before the result is looked at, so a failed save does not leave the user's
            // option changed.
            s.impostazioni.SalvaColonneConSistema = prima;
            if (!salvato) return;
            // With the option off, this flag alone would raise the question again the next time
            // the same system is picked.
            sis.ColonneSviluppate = false;
        } else if (r == Bottone::No) {
            if (quale == 0) return;
            azzeraUnione();
        }
    }
    // A system F3 refuses is refused here, as F3 refuses it: a head every
    // reader refuses, an empty definition, or columns fewer than its head
    // counts would be shown with a count that is none.
    const TestaLetta t = leggiSistemaDaUnire(s.dati, nome);
    if (!t.letta) {
        Avviso(this, StileAvviso::OkManomesso,
               "Unisci sistemi:", q(avvisoManomesso(nome + ".qdf")[0]), q(t.errore), {}, {});
        // With both slots empty the mode can be edited again, and the options follow the check
        // box. If the other slot is filled, the mode stays locked.
        if (nomi_[0].empty() && nomi_[1].empty()) {
            check1_->setEnabled(true);
            for (QRadioButton* o : opt_) o->setEnabled(check1_->isChecked());
        }
        return;
    }
    nomi_[quale] = nome;
    // A filled slot cannot be picked again until azzeraUnione frees it.
    bottoni_[quale]->setEnabled(false);
    lab_[quale]->setText(QString(quale == 0 ? "1° Sistema = " : "2° Sistema = ") + q(nome) +
                         ".cna\n   colonne = " + " " + QString::number(t.colonne));
}

// Returns the dialog to its opening state but keeps the chosen mode. finito calls this after a
// failed merge, so the runner must already count as stopped by then, or the guard would leave the
// buttons disabled.
void UnisciColonneDialog::azzeraUnione() {
    if (inCorso()) return;
    annulla_->hide();
    check1_->setEnabled(true);
    azzera_->setEnabled(true);
    for (EtichettaUnione i :
         {kUnioneSistema1, kUnioneSistema2, kUnioneFile, kUnioneColonne, kUnioneEliminate})
        lab_[i]->clear();
    bottoni_[0]->setEnabled(true);
    bottoni_[1]->setEnabled(true);
    salva_->setEnabled(true);
    chiudi_->setEnabled(true);
    for (QRadioButton* o : opt_) o->setEnabled(check1_->isChecked());
    nomi_ = {};
    unito_.clear();
}

void UnisciColonneDialog::salvaEUnisci() {
    if (inCorso()) return;
    if (nomi_[0].empty() || nomi_[1].empty() || combine::uguali(nomi_[0], nomi_[1])) {
        Avviso(this, StileAvviso::Ok, "Unisci sistemi:", "", "Apri prima i sistemi da voler unire",
               "non aprire due volte lo stesso sistema!");
        // Picking the same system twice clears both slots; if just one is missing, the one already
        // picked is kept.
        if (combine::uguali(nomi_[0], nomi_[1])) azzeraUnione();
        return;
    }
    Sessione& s = w_.sessione();
    // Asks until a name is accepted. A refusal marked ripeti and a "No" to replacing the file ask
    // again; an empty answer, a final refusal and "Annulla" leave. Up to here no button has been
    // touched, so leaving keeps both picks.
    for (;;) {
        const std::optional<QString> nome =
            chiediNome ? chiediNome() : NameDialog::chiedi(s.impostazioni, QString(), this);
        if (!nome || nome->isEmpty()) return;
        const std::string unito = nome->toStdString();
        if (auto rifiuto = controllaNomeUnione(nomi_[0], nomi_[1], unito)) {
            avviso(this, rifiuto->avviso);
            if (rifiuto->ripeti) continue;
            return;
        }
        if (sistemaSalvatoEsiste(s.dati, unito)) {
            const QString f = q(unito) + ".cna";
            const RispostaAvviso r =
                Avviso(this, StileAvviso::SiNoAnnulla, "Nome sistema = " + f, "",
                       "File gia esistente  = " + f, "sostituire il file?");
            if (r == Bottone::No) continue;
            if (r != Bottone::Si) return;
        }
        unito_ = unito;
        break;
    }
    salva_->setEnabled(false);
    chiudi_->setEnabled(false);
    azzera_->setEnabled(false);
    annulla_->show();
    annulla_->setDefault(true);
    lab_[kUnioneFile]->setText(q(unito_) + ".cna");
    setCursor(Qt::WaitCursor);
    // Child widgets inherit the wait cursor of the dialog; this button gets its own arrow because
    // it can still be clicked.
    annulla_->setCursor(Qt::ArrowCursor);
    // A new result for each run, shared with the job, so the worker has a valid object to write to
    // independently of this function's scope.
    esito_ = std::make_shared<EsitoUnioneSistemi>();
    const RichiestaUnione r{nomi_[0], nomi_[1], unito_, modo()};
    // The job outlives this function. It refers to the session's own object and not to a local, so
    // the session must stay alive until the run ends.
    const DataRoot& dati = s.dati;
    auto esito = esito_;
    runner_->avvia([&dati, r, esito](const ProgressSink& sink, std::stop_token st) {
        *esito = unisciSistemi(dati, r, sink, st);
    });
}

// The flag from the runner is ignored; fatto in the result decides. A merge that was not completed
// shows its message and frees the slots for another try.
void UnisciColonneDialog::finito(bool) {
    unsetCursor();
    if (!esito_) return;
    const EsitoUnioneSistemi e = *esito_;
    annulla_->hide();
    if (!e.fatto) {
        avviso(this, conDettaglio(e.avviso, e.dettaglio));
        azzeraUnione();
        return;
    }
    lab_[kUnioneColonne]->setText(" " + QString::number(e.scritte));
    lab_[kUnioneEliminate]->setText(" " + QString::number(e.eliminate));
    chiudi_->setEnabled(true);
    chiudi_->setDefault(true);
    // The names are dropped while the labels keep showing the finished merge.
    nomi_ = {};
    unito_.clear();
    // One merge per opening: only "Chiudi" acts now.
    for (QWidget* b : {static_cast<QWidget*>(bottoni_[0]), static_cast<QWidget*>(bottoni_[1]),
                       static_cast<QWidget*>(salva_), static_cast<QWidget*>(azzera_)})
        b->setEnabled(false);
}

// The dialog stays open after this click, since the stop is only a request; it can be closed once
// the job has ended.
void UnisciColonneDialog::reject() {
    if (inCorso()) {
        annulla_->click();  // Esc answers as "Annulla" while a merge runs
        return;
    }
    QDialog::reject();
}

// Closing the window during a merge is refused without stopping the job, unlike Esc, which asks it
// to stop.
void UnisciColonneDialog::closeEvent(QCloseEvent* e) {
    if (inCorso()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

}  // namespace klb::gui
