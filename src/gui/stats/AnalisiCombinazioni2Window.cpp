#include "gui/stats/AnalisiCombinazioni2Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/stats/archive_figures.h"
#include "core/system/forecast.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/JobRunner.h"
#include "gui/common/LargeGrid.h"
#include "gui/common/MainFrame.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/stats/StatsWindow.h"

namespace klb::gui {

namespace {

std::vector<std::string> celle(const std::string& prima, const StatisticaUscite& f) {
    const auto t = testiFigure(f);
    return {prima, t[0], t[1], t[2], t[3], t[4]};
}
}  // namespace

AnalisiCombinazioni2Window::AnalisiCombinazioni2Window(MainFrame& w)
    : QWidget(nullptr), w_(w), s_(w.sessione()) {
    setObjectName("StatAnalisi2");
    setWindowTitle("Analisi sulle Combinazioni  2:");
    job_ = new JobRunner(s_, this);
    connect(job_, &JobRunner::finito, this, &AnalisiCombinazioni2Window::fineCombinazioni);
    connect(job_, &JobRunner::progresso, this, [this](double, qint64 fatti, qint64 accettati, const QString&) {
        label3_->setText(QString::number(fatti).rightJustified(2, '0'));
        label1_->setText(QString::number(accettati));
        barra_->setRange(0, 90);
        barra_->setValue(static_cast<int>(fatti));
    });

    auto* corpo = new QHBoxLayout(this);
    // Left: tabs, sort buttons, the list.
    auto* sinistra = new QVBoxLayout;
    problema_ = new QLabel(this);
    problema_->setObjectName("LabelSelezione");
    problema_->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
    problema_->setWordWrap(true);
    problema_->hide();
    sinistra->addWidget(problema_);
    schede_ = new QTabBar(this);
    schede_->setObjectName("TabStrip1");
    for (const char* t : {"Ambata", "Ambo", "Terno", "Quaterna", "Cinquina"}) schede_->addTab(t);
    sinistra->addWidget(schede_);
    auto* bottoni = new QHBoxLayout;
    bottoni->setSpacing(0);
    const char* testi[6] = {"Combizioni <>", "Uscite <>", "Frequenza <>", "Ritardo <>", "Rit. Max <>", "Ciclo <>"};
    const int larghezze[6] = {1300, 950, 1300, 950, 1100, 900};
    risultati_ = new GrigliaGrande(this);
    risultati_->setObjectName("MSFLStatistiche");
    risultati_->horizontalHeader()->hide();
    risultati_->modello()->setTitoli({"", "", "", "", "", ""});
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("AggElim%1").arg(i));
        b->setAutoDefault(false);
        risultati_->setColumnWidthTwips(i, larghezze[i]);
        b->setFixedWidth(risultati_->columnWidth(i));
        connect(b, &QPushButton::clicked, this, [this, i] { ordina(i); });
        aggElim_[static_cast<std::size_t>(i)] = b;
        bottoni->addWidget(b);
    }
    bottoni->addStretch(1);
    sinistra->addLayout(bottoni);
    sinistra->addWidget(risultati_, 1);
    attesa_ = new QLabel("Attendi:", this);
    attesa_->setObjectName("ComAttesa");
    attesa_->setAlignment(Qt::AlignCenter);
    attesa_->hide();
    sinistra->addWidget(attesa_);
    corpo->addLayout(sinistra, 1);

    // Right: the board, progress, commands and the save frame.
    auto* destra = new QVBoxLayout;
    frame1_ = new QGroupBox("Inserisci Capogioco:", this);
    frame1_->setObjectName("Frame1");
    auto* l1 = new QVBoxLayout(frame1_);
    quadrante_ = new GridWidget(9, 10, frame1_);
    quadrante_->setObjectName("MSFQuadrante");
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) quadrante_->setText(r, c, QString::number(r * 10 + c + 1));
    for (int c = 0; c < 10; ++c) {
        quadrante_->setColumnAlignment(c, Qt::AlignCenter);
        quadrante_->setColumnWidthTwips(c, 376);
    }
    for (int r = 0; r < 9; ++r) quadrante_->setRowHeightTwips(r, 285);
    quadrante_->setFixedSize(quadrante_->horizontalHeader()->length() + 4,
                             quadrante_->verticalHeader()->length() + 4);
    quadrante_->installEventFilter(this);
    connect(quadrante_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r >= 0 && c >= 0) scegliCapo(r * 10 + c + 1);
    });
    l1->addWidget(quadrante_);
    destra->addWidget(frame1_);
    auto* sviluppo = new QHBoxLayout;
    barra_ = new QProgressBar(this);
    barra_->setObjectName("PictCalcolo");
    barra_->setRange(0, 91);
    barra_->setTextVisible(false);
    sviluppo->addWidget(barra_, 1);
    label1_ = new QLabel("0000", this);
    label1_->setObjectName("Label1");
    sviluppo->addWidget(label1_);
    auto* help = bottoneHelp(this);
    sviluppo->addWidget(help);
    destra->addLayout(sviluppo);

    auto* basso = new QHBoxLayout;
    frame2_ = new QGroupBox("Salva in formato Testo:", this);
    frame2_->setObjectName("Frame2");
    auto* l2 = new QVBoxLayout(frame2_);
    const char* dim[4] = {"Tutti Gli Ambi", "Tutti i terni", "Tutti le quaterne", "Tutti le cinquine"};
    for (int i = 0; i < 4; ++i) {
        option1_[static_cast<std::size_t>(i)] = new QRadioButton(dim[i], frame2_);
        option1_[static_cast<std::size_t>(i)]->setObjectName(QString("Option1_%1").arg(i + 1));
        l2->addWidget(option1_[static_cast<std::size_t>(i)]);
    }
    option1_[0]->setChecked(true);
    auto* frame3 = new QGroupBox(frame2_);
    frame3->setObjectName("Frame3");
    auto* l3 = new QVBoxLayout(frame3);
    salvaTxt_ = new QPushButton("Avvia e Salva in TXT", frame3);
    salvaTxt_->setObjectName("CommSalvaTXT");
    salvaTxt_->setAutoDefault(false);
    connect(salvaTxt_, &QPushButton::clicked, this, [this] {
        const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(s_.sistema.NomeSistema), {filtroTesto()},
                                     cartellaProgramma(s_.dati));
        if (!f.isEmpty()) salvaTutte(f);
    });
    l3->addWidget(salvaTxt_);
    const char* op2[2] = {"Salva tutte le combinazioni", "Salva solo combinazioni uscite"};
    for (int i = 0; i < 2; ++i) {
        option2_[static_cast<std::size_t>(i)] = new QRadioButton(op2[i], frame3);
        option2_[static_cast<std::size_t>(i)]->setObjectName(QString("Option2_%1").arg(i));
        l3->addWidget(option2_[static_cast<std::size_t>(i)]);
    }
    option2_[0]->setChecked(true);
    l2->addWidget(frame3);
    auto* contatore = new QHBoxLayout;
    auto* label2 = new QLabel("90/", frame2_);
    label2->setObjectName("Label2");
    label3_ = new QLabel("00", frame2_);
    label3_->setObjectName("Label3");
    contatore->addStretch(1);
    contatore->addWidget(label2);
    contatore->addWidget(label3_);
    l2->addLayout(contatore);
    basso->addWidget(frame2_);
    auto* comandi = new QVBoxLayout;
    com_ = new QToolButton(this);
    com_->setObjectName("Com");
    com_->setToolTip("  Impostazione di ricerca dell'archivio  ");
    com_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    com_->setText("Ricerca");
    com_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(com_, &QToolButton::clicked, this, [this] {
        RicercaWindow r(s_, false, this);
        r.exec();
        calcola();
    });
    comandi->addWidget(com_);
    calcSviluppo_ = new QToolButton(this);
    calcSviluppo_->setObjectName("CalcSviluppo");
    calcSviluppo_->setToolTip(" Avvia Sviluppo ");
    calcSviluppo_->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    calcSviluppo_->setText("Ferma");
    calcSviluppo_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    calcSviluppo_->hide();
    connect(calcSviluppo_, &QToolButton::clicked, this, &AnalisiCombinazioni2Window::ferma);
    comandi->addWidget(calcSviluppo_);
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("commComputer");
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    comandi->addStretch(1);
    comandi->addWidget(chiudi);
    basso->addLayout(comandi);
    destra->addLayout(basso);
    destra->addStretch(1);
    corpo->addLayout(destra);

    connect(schede_, &QTabBar::currentChanged, this, [this](int i) { scegliScheda(i + 1); });
    calcola();  // the Ambata table at once
}

AnalisiCombinazioni2Window::~AnalisiCombinazioni2Window() {
    if (job_) {
        job_->interrompi();
        job_->attendi();
    }
}

void AnalisiCombinazioni2Window::posiziona() {
    QWidget* f = parentWidget() ? parentWidget() : this;
    ripristinaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
}

void AnalisiCombinazioni2Window::closeEvent(QCloseEvent* e) {
    // A run is stopped before the window goes (its rows would have no table).
    if (job_->inCorso()) {
        job_->interrompi();
        job_->attendi();
    }
    const QWidget* f = parentWidget() ? parentWidget() : this;
    salvaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
    e->accept();
}

bool AnalisiCombinazioni2Window::inCorso() const { return job_->inCorso(); }
void AnalisiCombinazioni2Window::attendi() { attendiLavoro(*job_); }

void AnalisiCombinazioni2Window::ferma() { job_->interrompi(); }

bool AnalisiCombinazioni2Window::eventFilter(QObject* o, QEvent* e) {
    if (o == quadrante_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && k->text()[0].isPrint()) {
            scegliCapo(quadrante_->currentRow() * 10 + quadrante_->currentColumn() + 1);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void AnalisiCombinazioni2Window::scegliCapo(int n) {
    if (n < 1 || n > 90 || salvataggio_) return;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) quadrante_->setCellBackground(r, c, QColor());
    capo_ = n;
    quadrante_->setCurrentCell((n - 1) / 10, (n - 1) % 10);
    quadrante_->setCellBackground((n - 1) / 10, (n - 1) % 10, QColor(255, 0, 0));
    calcola();
}

void AnalisiCombinazioni2Window::scegliScheda(int tipo) {
    if (tipo < 1 || tipo > 5) return;
    tipo_ = tipo;
    if (schede_->currentIndex() != tipo - 1) {
        const QSignalBlocker b(schede_);
        schede_->setCurrentIndex(tipo - 1);
    }
    calcola();
}

void AnalisiCombinazioni2Window::calcola() {
    if (job_->inCorso()) {
        // A new head number or tab restarts the run; a save run goes on.
        if (!salvataggio_) {
            riavvia_ = true;
            job_->interrompi();
        }
        return;
    }
    if (tipo_ == 1)
        calcolaAmbata();
    else
        avviaCombinazioni();
}

void AnalisiCombinazioni2Window::mostraRighe(std::vector<std::vector<std::string>> righe, std::vector<int> livelli) {
    risultati_->modello()->setRighe(std::move(righe), std::move(livelli), 5);
}

void AnalisiCombinazioni2Window::calcolaAmbata() {
    verso_.fill(0);
    ultimaColonna_ = 0;
    const SelezioneLetta sel = leggiSelezione(s_);
    problema_->setText(sel.problema);
    problema_->setVisible(!sel.problema.isEmpty());
    std::vector<std::vector<std::string>> righe;
    std::vector<int> livelli;
    if (!sel.mancante) {
        const auto f = frequenza90(sel.estrazioni);
        for (int n = 1; n <= 90; ++n) {
            righe.push_back(celle(" " + std::to_string(n), f[static_cast<std::size_t>(n)]));
            livelli.push_back(livelloCiclo(f[static_cast<std::size_t>(n)].Ciclo));
        }
    }
    mostraRighe(std::move(righe), std::move(livelli));
    label1_->setText(QString::number(risultati_->modello()->rowCount()));
    barra_->setRange(0, 91);
    barra_->setValue(91);
}

void AnalisiCombinazioni2Window::statoCorsa(bool on, bool salvataggio) {
    for (QPushButton* b : aggElim_) b->setEnabled(!on);
    frame2_->setEnabled(!on);
    schede_->setEnabled(!on);
    attesa_->setVisible(on);
    calcSviluppo_->setVisible(on);
    com_->setVisible(!on);
    label1_->setStyleSheet(on ? "color: rgb(255,0,0)" : "");
    // During a save only the stop, the close and the help act.
    frame1_->setEnabled(!(on && salvataggio));
    risultati_->setEnabled(!(on && salvataggio));
    if (on) {
        barra_->setRange(0, 0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        barra_->setRange(0, 91);
        barra_->setValue(91);
        QApplication::restoreOverrideCursor();
    }
}

void AnalisiCombinazioni2Window::avviaCombinazioni() {
    if (capo_ == 0) {
        risultati_->modello()->svuota();
        Avviso(this, StileAvviso::Ok, "", "Inserire un CapoGioco..", "Selezionare un numero nel quadrante accanto");
        return;
    }
    SelezioneLetta sel = leggiSelezione(s_);
    problema_->setText(sel.problema);
    problema_->setVisible(!sel.problema.isEmpty());
    risultati_->modello()->svuota();
    auto ris = std::make_shared<Risultato>();
    risultato_ = ris;
    salvataggio_ = false;
    statoCorsa(true, false);
    job_->avvia([ris, estrazioni = std::move(sel.estrazioni), capo = capo_, k = tipo_](
                    const ProgressSink&, std::stop_token stop) {
        const IndiceEstrazioni idx = indicizzaEstrazioni(estrazioni, capo);
        const auto righe = combinazioniCapo(idx, capo, k, stop);
        ris->righe.reserve(righe.size());
        for (const RigaCombinazione& r : righe) {
            ris->righe.push_back(celle(testoCombinazione(r.numeri.data(), r.k), r.f));
            ris->livelli.push_back(livelloCiclo(r.f.Ciclo));
        }
    });
}

void AnalisiCombinazioni2Window::salvaTutte(const QString& file) {
    if (job_->inCorso()) return;  // one run at a time
    int k = 2;
    for (int i = 0; i < 4; ++i)
        if (option1_[static_cast<std::size_t>(i)]->isChecked()) k = i + 2;
    const bool solo = option2_[1]->isChecked();
    SelezioneLetta sel = leggiSelezione(s_);
    problema_->setText(sel.problema);
    problema_->setVisible(!sel.problema.isEmpty());
    risultati_->modello()->svuota();
    auto ris = std::make_shared<Risultato>();
    risultato_ = ris;
    salvataggio_ = true;
    fileSalvato_ = file;
    label1_->setText("0");
    label3_->setText("00");
    statoCorsa(true, true);
    job_->avvia([ris, estrazioni = std::move(sel.estrazioni), k, solo, path = file.toStdString()](
                    const ProgressSink& progress, std::stop_token stop) {
        ris->esito = salvaTutteCombinazioni(path, estrazioni, k, solo, progress, stop);
    });
}

void AnalisiCombinazioni2Window::fineCombinazioni(bool interrotto) {
    statoCorsa(false, salvataggio_);
    auto ris = risultato_;
    if (salvataggio_) {
        salvataggio_ = false;
        riavvia_ = false;
        const EsitoCombinazioniTesto& e = ris->esito;
        label1_->setText(QString::number(e.righe));
        if (e.stato == EsitoCombinazioniTesto::Stato::Completato) {
            esitoSalvataggio = "completato";
            Avviso(this, StileAvviso::Ok, "File salvato:", "File salvato nella cartella?", fileSalvato_);
        } else if (e.stato == EsitoCombinazioniTesto::Stato::Interrotto || interrotto) {
            esitoSalvataggio = "interrotto";
            Avviso(this, StileAvviso::Ok, "Salvataggio interrotto:", "Il file non e stato scritto:", fileSalvato_);
        } else {
            esitoSalvataggio = "fallito";
            Avviso(this, StileAvviso::Ok, "Salva in TXT:", "Impossibile salvare il file:", q(e.errore));
        }
        return;
    }
    if (riavvia_) {
        riavvia_ = false;
        calcola();
        return;
    }
    if (interrotto || !ris) return;
    mostraRighe(std::move(ris->righe), std::move(ris->livelli));
    label1_->setText(QString::number(risultati_->modello()->rowCount() + 1));
    // The last sort again, in the direction it had.
    int& v = verso_[static_cast<std::size_t>(ultimaColonna_)];
    v = v == 0 ? 1 : 0;
    ordina(ultimaColonna_);
}

void AnalisiCombinazioni2Window::ordina(int i) {
    if (i < 0 || i > 5) return;
    int& v = verso_[static_cast<std::size_t>(i)];
    risultati_->modello()->ordina(i, v == 0, i == 0 && tipo_ != 1);
    v = v == 0 ? 1 : 0;
    ultimaColonna_ = i;
}

}  // namespace klb::gui
