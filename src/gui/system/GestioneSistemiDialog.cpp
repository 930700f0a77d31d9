#include "gui/system/GestioneSistemiDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/Sounds.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/system/PronosticoWindow.h"

namespace klb::gui {

GestioneSistemiDialog::GestioneSistemiDialog(Sessione& s, PronosticoWindow* pronostico,
                                             ApriSistemaFn apriFn, bool precedente, QWidget* parent)
    : ChooserDialog(s, "Gestione sistemi:", "Apertura sistemi:", 95, 96, parent),
      pronostico_(pronostico),
      apriFn_(std::move(apriFn)),
      precedente_(precedente) {
    setObjectName("GestioneSistemi");
    elimina_->setToolTip(" Elimina sistema evidenziato ");
    chiudi_->setObjectName("CommApriEsci");
    annCaric_ = new QPushButton("Annulla", this);
    annCaric_->setObjectName("CommAnnCaric");
    // It holds the keyboard while a system loads: a click or Space stops
    // the load, an Enter meant for the list does not.
    annCaric_->setAutoDefault(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("PictCalcolo");
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(12);

    checkRical_ = new QCheckBox("Rielabora Sistema:", this);
    checkRical_->setObjectName("CheckRical");
    checkRical_->setToolTip(" Nella rielaborazione non è possibile modificare il pronostico! ");
    checkAprChiudi_ = new QCheckBox("Chiudi all'apertura del sistema:", this);
    checkAprChiudi_->setObjectName("CheckAprChiudi");
    frame3_ = new QFrame(this);
    frame3_->setObjectName("Frame3");
    frame3_->setFrameShape(QFrame::StyledPanel);
    const char* opts[] = {"Rielabora il sistema colonnare senza inserire le condizioni.",
                          "Rielabora il sistema colonnare con le proprie condizioni.",
                          "Rielabora il sistema colonnare con le condizioni di un altro sistema."};
    auto* f3 = new QVBoxLayout(frame3_);
    for (int i = 0; i < 3; ++i) {
        opt_[i] = new QRadioButton(opts[i], frame3_);
        opt_[i]->setObjectName(QString("OptRielaborazione%1").arg(i));
        f3->addWidget(opt_[i]);
        connect(opt_[i], &QRadioButton::toggled, this,
                [this] { label1_->setVisible(opt_[kCondizioniAltroSistema]->isChecked()); });
    }
    label1_ = new QLabel(" Apri prima il file colonnare!", frame3_);
    label1_->setObjectName("Label1");
    label1_->setStyleSheet("color: #ff0000; background: #ffffc0; padding: 3px;");
    label1_->setWordWrap(true);
    f3->addWidget(label1_);
    f3->addStretch(1);
    frame3_->hide();
    opt_[kSenzaCondizioni]->setChecked(true);
    label1_->hide();

    extra_->addWidget(checkRical_);
    extra_->addWidget(frame3_, 1);
    extra_->addStretch(0);
    auto* bottom = qobject_cast<QVBoxLayout*>(layout()->itemAt(0)->layout());
    bottom->addWidget(checkAprChiudi_);
    // While a system loads, "Annulla" stands where "Apri" is and the bar
    // where the check box is: nothing else moves.
    postoApri_ = takingTurns(apri_, {annCaric_});
    postoChiudi_ = takingTurns(checkAprChiudi_, {progress_});

    auto& pq = s.impostazioni.ParametriQuadri;
    if (pq[21] != 0 && pq[21] != 1) pq[21] = 1;
    checkAprChiudi_->setChecked(pq[21] == 1);
    connect(checkAprChiudi_, &QCheckBox::toggled, this,
            [this](bool on) { s_.impostazioni.ParametriQuadri[21] = on ? 1 : 0; });
    connect(checkRical_, &QCheckBox::toggled, this, [this](bool on) {
        frame3_->setVisible(on);
        aggiornaLarghezza();
    });
    runner_ = new JobRunner(s, this);
    connect(annCaric_, &QPushButton::clicked, runner_, &JobRunner::interrompi);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { aggiornaLarghezza(); });
    connect(runner_, &JobRunner::progresso, this,
            [this](double f) { progress_->setValue(static_cast<int>(f * 1000)); });
    connect(runner_, &JobRunner::finito, this, [this] { fineApertura(esito_); });

    colonneElenco(1800);
    riempi(elencaSistemi(s.dati), 450);
    aggiornaLarghezza();
    apri_->setFocus();
}

void GestioneSistemiDialog::aggiornaLarghezza() {
    const int r = grid_->currentRow();
    const bool colonne = r >= 0 && grid_->value(r, 2) > 0;
    checkRical_->setEnabled(colonne);
    frame3_->setVisible(checkRical_->isChecked() && (colonne || colonnare_.numColonne > 0));
    // Wide with the options in sight, narrow again without them: the least
    // size the layout asks is brought up to date first, or the window is
    // held at the width it had.
    if (QLayout* l = layout()) l->activate();
    adjustSize();
}

void GestioneSistemiDialog::aspettoCaricamento(bool on) {
    progress_->setValue(0);
    postoChiudi_->setCurrentWidget(on ? static_cast<QWidget*>(progress_) : checkAprChiudi_);
    postoApri_->setCurrentWidget(on ? annCaric_ : apri_);
    frame2_->setEnabled(!on);
    chiudi_->setEnabled(!on);
    elimina_->setEnabled(!on);
    setCursor(on ? Qt::BusyCursor : Qt::ArrowCursor);
    // The buttons that held the keyboard come and go: it goes where a key
    // can do no harm, back to the list once the system is open.
    if (on)
        annCaric_->setFocus();
    else
        grid_->setFocus();
}

void GestioneSistemiDialog::apri() {
    if (runner_->inCorso()) return;
    const std::string nome = nomeSelezionato().toStdString();
    if (nome.empty()) return;
    if (nome == "archivio") {
        const RispostaAvviso r =
            Avviso(this, StileAvviso::SiAnnullaNonVisualizzare,
                   "Avviso:", "La copia dell'archivio può essere caricato",
                   "solo nella modalità ''Rielabora Sistema''",
                   "Caricare la copia dell'archivio in modalità ''Rielabora Sistema''?");
        if (r == Bottone::Annulla) return;
        checkRical_->setChecked(true);
    }
    const int r = grid_->currentRow();
    const bool colonne = r >= 0 && grid_->value(r, 2) > 0;
    const bool rielabora = (colonne && checkRical_->isChecked()) || passo2_;
    statoPrima_ = s_.sistema.StatoCaricamentoSistema;
    tipoElaborazionePrima_ = s_.impostazioni.TipoElaborazione;
    impostaRielaborazione(s_.sistema, s_.impostazioni, rielabora);
    if (pronostico_) pronostico_->impostaRielaborazione(rielabora);

    RichiestaApertura req{nome, false};
    if (passo2_) {
        modoApertura_ = kSecondoPasso;  // the conditions of a second system over the columns
        passo2_ = false;
        s_.sistema.StatoCaricamentoSistema = 10;
    } else if (rielabora) {
        modoApertura_ = opt_[kCondizioniAltroSistema]->isChecked() ? kCondizioniAltroSistema
                        : opt_[kConCondizioni]->isChecked()        ? kConCondizioni
                                                                   : kSenzaCondizioni;
        if (modoApertura_ == kConCondizioni) s_.sistema.StatoCaricamentoSistema = 0;
    } else {
        modoApertura_ = kAperturaSemplice;
        req.precedente = precedente_;
    }
    aspettoCaricamento(true);
    if (!apriFn_) {
        fineApertura(EsitoApertura("Apertura dei sistemi non disponibile."));
        return;
    }
    // An open that throws ends with this text rather than with none.
    esito_ = EsitoApertura("Apertura del sistema non riuscita.");
    runner_->avvia([this, req](const ProgressSink& sink, std::stop_token stop) {
        esito_ = apriFn_(s_, req, sink, stop);
    });
}

void GestioneSistemiDialog::fineApertura(const EsitoApertura& esito) {
    const std::string& errore = esito.errore;
    switch (modoApertura_) {
        case kSecondoPasso:  // second step of option 2: back to the column system's counts
            ripristinaSistemaColonnare(s_.sistema, colonnare_);
            break;
        case kConCondizioni:
            s_.sistema.StatoCaricamentoSistema = 1;
            break;
        case kCondizioniAltroSistema:
            if (esito.aperto) {
                passo2_ = true;
                colonnare_ = sistemaColonnare(s_.sistema);
                label1_->setText("Adesso apri le condizioni che vuoi associare al file colonnare");
                label1_->setStyleSheet("color: #ffffc0; background: #ff0000; padding: 3px;");
                label1_->show();
            }
            break;
        default:
            break;
    }
    // Not opened: the system that was open keeps its own load mode.
    if (!esito.aperto) {
        s_.sistema.StatoCaricamentoSistema = statoPrima_;
        s_.impostazioni.TipoElaborazione = tipoElaborazionePrima_;
    }
    aspettoCaricamento(false);
    if (!errore.empty()) {
        // Title, then up to four lines, separated by line feeds.
        const QStringList l = QString::fromStdString(errore).split('\n');
        Avviso(this, StileAvviso::OkManomesso, l.value(0), l.value(1), l.value(2), l.value(3),
               l.value(4));
    }
    if (pronostico_) pronostico_->aggiornaPronostico();
    emit sistemaAperto(esito.aperto);
    if (s_.impostazioni.ParametriQuadri[21] == 1 && !passo2_) accept();
}

GestioneSistemiDialog::~GestioneSistemiDialog() { runner_->interrompiEAttendi(); }

bool GestioneSistemiDialog::inCaricamento() const { return runner_->inCorso(); }

void GestioneSistemiDialog::attendiApertura() { runner_->attendi(); }

void GestioneSistemiDialog::reject() {
    if (runner_->inCorso()) return;  // only "Annulla" reacts while a system loads
    ChooserDialog::reject();
}

void GestioneSistemiDialog::elimina() {
    if (runner_->inCorso()) return;
    const QString nome = nomeSelezionato();
    if (nome.isEmpty()) return;
    const RispostaAvviso r =
        Avviso(this, StileAvviso::SiAnnullaPericolo, "Elimina sistema  = " + nome, {},
               "Eliminare questo sistema = " + nome);
    // The question took the focus away: the list has it back, whatever the
    // answer (and the window the activation, which without a window manager
    // nothing gives back).
    activateWindow();
    grid_->setFocus();
    if (r == Bottone::Annulla) return;
    Sounds::suonoCestino(s_.dati);
    const std::string n = nome.toStdString();
    eliminaSistema(s_.dati, n);
    if (haSchedaPartecipanti(s_.dati, n)) {
        const RispostaAvviso a =
            Avviso(this, StileAvviso::SiNoPericolo,
                   "Scheda Partecipanti:", "Il sistema che si a eliminato a una scheda",
                   "con partecipanti inseriti.", "Si vuole eliminare anche la scheda..?");
        if (a == Bottone::Si) eliminaSchedaPartecipanti(s_.dati, n);
    }
    rimuoviRigaSelezionata();
    aggiornaLarghezza();
}

}  // namespace klb::gui
