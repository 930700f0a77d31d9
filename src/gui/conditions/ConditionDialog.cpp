#include "gui/conditions/ConditionDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/develop/develop_now.h"
#include "core/develop/options.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/develop/DevelopNotices.h"
#include "gui/preview/Anteprima.h"
#include "gui/system/ForecastWindow.h"

namespace klb::gui {

namespace {
const QColor kRossoChiaro = kRosso;    // palette 12
const QColor kColonnaDistr = kPesca;
constexpr int kBarraPiena = 2400;  // the bar's track in twips, as the engines measure it
}  // namespace

ConditionDialog::ConditionDialog(MainFrame& w, DescrizioneCondizione d, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()), d_(std::move(d)) {
    setObjectName(q(d_.finestra));
    setWindowTitle(q(d_.titolo));
    setModal(true);
    // The copy to put back on "Annulla", then the empty rows shown ticked.
    copia_ = s_.condizioni;
    attivaRigheVuote(d_, s_.condizioni);
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, d_.slotPosizione);
    if (auto* f = ForecastWindow::di(w_)) {
        fine_ = connect(f, &ForecastWindow::ricalcoloFinito, this,
                        [this](bool interrotto) { fineCalcolo(interrotto); });
        f->osservaAvanzamento = [this](const ProgressReport& r) {
            if (!inCorso_) return;
            const double fr = r.fraction();
            pict_->setValue(std::max(30, static_cast<int>(fr * kBarraPiena)));
            const std::int64_t n = r.kept > 0 ? r.kept : (r.found > 0 ? r.found : r.accepted);
            labSegno_->setText("Sistema" + q(testoConteggioSegno(n, true)));
        };
    }
}

ConditionDialog::~ConditionDialog() {
    disconnect(fine_);
    if (auto* f = ForecastWindow::di(w_)) f->osservaAvanzamento = nullptr;
}

TabelleCondizioni& ConditionDialog::tabelle() { return lavoro_ ? *lavoro_ : s_.condizioni; }

void ConditionDialog::usaCopiaDiLavoro() {
    lavoro_ = std::make_unique<TabelleCondizioni>(s_.condizioni);
}

void ConditionDialog::scriviCopiaDiLavoro() {
    if (lavoro_) copiaCondizione(d_, s_.condizioni, *lavoro_);
}

int ConditionDialog::rigaCorrente() const {
    const int r = s_.condizioni.IndiceCondizione - d_.primoIndice;
    return std::clamp(r, 0, std::max(d_.numeroRighe() - 1, 0));
}

void ConditionDialog::mostraRiga(int riga) { s_.condizioni.IndiceCondizione = riga + d_.primoIndice; }

void ConditionDialog::primaDelCalcolo() { scriviCopiaDiLavoro(); }

QPushButton* ConditionDialog::comandoStatistiche(int i) const {
    return comandiF_[static_cast<std::size_t>(i)];
}

void ConditionDialog::costruisci() {
    auto* principale = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    principale->addLayout(sinistra, 1);
    editore_ = new QVBoxLayout;
    sinistra->addLayout(editore_, 1);

    auto* basso = new QHBoxLayout;
    sinistra->addLayout(basso);
    comandi_ = new QHBoxLayout;
    basso->addLayout(comandi_);
    basso->addStretch(1);
    auto* help = new QPushButton(this);
    help->setObjectName("ImageHelp");
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(" Help ");
    help->setFlat(true);
    connect(help, &QPushButton::clicked, this, [this] { chiediHelp(&w_); });
    basso->addWidget(help);
    const std::array<QString, 4> testi = {"Annulla", "OK", "", ""};
    for (int i : {3, 2, 0, 1}) {
        auto* b = new QPushButton(testi[static_cast<std::size_t>(i)], this);
        b->setObjectName(QString("Cancella%1").arg(i));
        b->setAutoDefault(false);
        b->setMinimumSize(66, 37);
        cancella_[static_cast<std::size_t>(i)] = b;
        basso->addWidget(b);
    }
    cancella_[2]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cancella_[2]->setToolTip(" Analisi statistica ");
    cancella_[3]->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    cancella_[3]->setToolTip(" Azzera condizione ");
    {
        QPalette p = cancella_[1]->palette();
        p.setColor(QPalette::Button, QColor(192, 192, 192));
        cancella_[1]->setPalette(p);
    }
    connect(cancella_[0], &QPushButton::clicked, this, &ConditionDialog::premiAnnulla);
    connect(cancella_[1], &QPushButton::clicked, this, &ConditionDialog::premiOK);
    connect(cancella_[2], &QPushButton::clicked, this, &ConditionDialog::commutaStatistiche);
    connect(cancella_[3], &QPushButton::clicked, this, [this] {
        const int r = rigaCorrente();
        azzeraRiga(d_, tabelle(), r);
        mostraRiga(r);
        dopoAzzera();
        modificato();
        ricalcolaSeModificato();
        aggiornaStatistiche();
    });

    // Progress of the immediate calculation.
    auto* fondo = new QHBoxLayout;
    sinistra->addLayout(fondo);
    framSviluppo_ = new QGroupBox(this);
    framSviluppo_->setObjectName("FramSviluppo");
    auto* fl = new QVBoxLayout(framSviluppo_);
    pict_ = new QProgressBar(framSviluppo_);
    pict_->setObjectName("PictCalcolo");
    pict_->setRange(0, kBarraPiena);
    pict_->setValue(0);
    pict_->setTextVisible(false);
    pict_->setFixedHeight(14);
    pict_->setStyleSheet(
        "QProgressBar { background: rgb(128,255,255); border: 1px solid gray; }"
        "QProgressBar::chunk { background: rgb(0,0,128); }");
    labSegno_ = new QLabel(framSviluppo_);
    labSegno_->setObjectName("LabSegno");
    labSegno_->setAlignment(Qt::AlignCenter);
    labSegno_->setAutoFillBackground(true);
    {
        QFont f("Arial", 10);
        f.setBold(true);
        labSegno_->setFont(f);
        QPalette p = labSegno_->palette();
        p.setColor(QPalette::Window, kColonnaDistr);
        labSegno_->setPalette(p);
    }
    fl->addWidget(pict_);
    fl->addWidget(labSegno_);
    framSviluppo_->setFixedWidth(180);
    framSviluppo_->hide();
    fondo->addWidget(framSviluppo_);
    fondo->addStretch(1);

    frame4_ = new QGroupBox("Per Statistiche:", this);
    frame4_->setObjectName("Frame4");
    auto* f4 = new QHBoxLayout(frame4_);
    struct Cf {
        int i;
        QStyle::StandardPixmap icona;
        const char* tip;
    };
    for (const Cf& c : {Cf{4, QStyle::SP_FileDialogContentsView, "  Impostazione di ricerca dell'archivio  "},
                        Cf{0, QStyle::SP_DriveFDIcon, "Exporta in Excel"},
                        Cf{2, QStyle::SP_DialogSaveButton, " Salva in TXT "},
                        Cf{3, QStyle::SP_FileIcon, "Anteprima di Stampa"}}) {
        auto* b = new QPushButton(frame4_);
        b->setObjectName(QString("ComandiF%1").arg(c.i));
        b->setIcon(style()->standardIcon(c.icona));
        b->setToolTip(c.tip);
        b->setAutoDefault(false);
        b->setFixedSize(41, 41);
        comandiF_[static_cast<std::size_t>(c.i)] = b;
        f4->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i = c.i] { comandoF(i); });
    }
    frame4_->hide();
    fondo->addWidget(frame4_);

    // Statistics panel.
    auto* destra = new QVBoxLayout;
    principale->addLayout(destra);
    frame1_ = new QGroupBox("Statistiche sulle colonne in archivio:", this);
    frame1_->setObjectName("Frame1");
    {
        QFont f = frame1_->font();
        f.setBold(true);
        frame1_->setFont(f);
    }
    auto* l1 = new QVBoxLayout(frame1_);
    erroreStat_ = new QLabel(frame1_);
    erroreStat_->setObjectName("ErroreStatistiche");
    erroreStat_->setWordWrap(true);
    erroreStat_->setStyleSheet("color: rgb(192,0,0);");
    erroreStat_->hide();
    l1->addWidget(erroreStat_);
    stats_ = new GridWidget(1, 8, frame1_);
    stats_->setObjectName("MSFlexGrid3");
    stats_->setFont(QFont());
    stats_->setMinimumWidth(380);
    l1->addWidget(stats_);
    connect(stats_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordinaStatistiche(c);
    });
    frame1_->hide();
    destra->addWidget(frame1_, 1);
    frame3_ = new QGroupBox("Statistiche sulle colonne in archivio", this);
    frame3_->setObjectName("Frame3");
    auto* l3 = new QVBoxLayout(frame3_);
    anni_ = new GridWidget(1, 1, frame3_);
    anni_->setObjectName("MSFlexGrid1");
    l3->addWidget(anni_);
    frame3_->hide();
    destra->addWidget(frame3_, 1);
}

void ConditionDialog::senzaAzzera() { cancella_[3]->hide(); }

void ConditionDialog::completaApertura() {
    preparaStatistiche();
    const ValoriSviluppo o = leggiValoriSviluppo(s_);
    bool frame = false;
    if (o.CalcoloLibero == 1 && o.CodiceOrtogonale == 0) {
        frame = true;
        inSospeso_ = false;
        if (o.TipoElaborazione == 2) {
            if (s_.sistema.StatoCaricamentoSistema != 0 || o.TipoSviluppo != 1 ||
                o.DifferenzaColonne > 0)
                frame = false;
            else  // the last forecast's count, 0 before any
                labSegno_->setText("Previsioni" + q(testoConteggioSegno(
                                                      s_.risultatoPrevisione.disponibile
                                                          ? s_.risultatoPrevisione.TestoProgresso
                                                          : 0,
                                                      true)));
        } else {
            labSegno_->setText("Sistema" + q(testoConteggioSegno(s_.sistema.NumColonne, true)));
        }
    }
    framSviluppo_->setVisible(frame);
    if (o.CodiceOrtogonale == 0 && o.StatoSviluppo > 0 && s_.sistema.NumColonne > 0) {
        commutaStatistiche();
        mostraDistribuzioneSistema();
    }
}

// --- immediate calculation ------------------------------------------------

void ConditionDialog::ricalcolaSeModificato() {
    if (!inSospeso_ || framSviluppo_->isHidden()) return;
    inSospeso_ = false;
    calcoloImmediato();
    mostraDistribuzioneSistema();
}

void ConditionDialog::calcoloImmediato() {
    auto* f = ForecastWindow::di(w_);
    if (!f) return;
    primaDelCalcolo();
    // Rows in play without values stay out of the run only: the snapshot is
    // taken as the run is asked, then the flags come back.
    const auto attive = spegniRigheVuote(d_, s_.condizioni);
    s_.esecuzioneSviluppo.FinestraDiAvvio = d_.codiceAvvio;
    const bool avviato = f->avviaRicalcoloImmediato();
    ripristinaAttive(d_, s_.condizioni, attive);
    dopoRichiestaCalcolo();
    if (!avviato) {
        s_.esecuzioneSviluppo.FinestraDiAvvio = 0;
        return;
    }
    ++richiesti_;
    if (s_.impostazioni.TipoElaborazione != 2) calcoloEseguito_ = true;
    if (!inCorso_) {
        inCorso_ = true;
        pict_->setValue(30);
        calcoloAvviato(true);
    }
}

void ConditionDialog::fineCalcolo(bool interrotto) {
    if (!inCorso_) return;
    inCorso_ = false;
    s_.esecuzioneSviluppo.FinestraDiAvvio = 0;
    const std::int32_t n =
        s_.sistema.ColonneFinali >= 1 ? s_.sistema.ColonneFinali : s_.sistema.ColonneTrovate;
    if (s_.impostazioni.TipoElaborazione == 2) {
        pict_->setValue(kBarraPiena);
        labSegno_->setText(q(testoEtichettaPrevisione(s_.risultatoPrevisione)));
    } else {
        if (!interrotto) pict_->setValue(kBarraPiena);
        labSegno_->setText("Sistema" + q(testoConteggioSegno(n, true)));
    }
    calcoloAvviato(false);
    if (s_.RichiestaChiusura == 200) s_.RichiestaChiusura = 0;
    mostraDistribuzioneSistema();
}

// --- closing --------------------------------------------------------------

void ConditionDialog::premiOK() {
    confermato_ = true;
    chiudi(true);
}

void ConditionDialog::premiAnnulla() {
    confermato_ = false;
    chiudi(false);
}

void ConditionDialog::reject() { premiAnnulla(); }

void ConditionDialog::closeEvent(QCloseEvent* e) {
    e->ignore();
    premiAnnulla();
}

bool ConditionDialog::controllaRecuperi() {
    int riga = 0, valore = d_.minValore - 1;
    while (auto p = cercaRecuperoSenzaLivello(d_, tabelle(), riga, valore)) {
        mostraRiga(p->riga);
        modoRecupero();
        if (AvvisoRecuperoSenzaLivello(this)) return false;
        riga = p->riga + 1;
        valore = d_.minValore - 1;
    }
    return true;
}

void ConditionDialog::chiudi(bool ok) {
    if (inCorso_) {
        // A run of this window only stops; the window stays open.
        s_.RichiestaChiusura = 200;
        if (auto* f = ForecastWindow::di(w_)) f->interrompiRicalcolo();
        return;
    }
    salvaPosizione(this, s_.impostazioni, d_.slotPosizione);
    if (ok) {
        primaDiConfermare();
        if (!confermaPossibile()) return;
        if (!controllaRecuperi()) return;  // the user adds the level
        scriviCopiaDiLavoro();
        const bool cambiato = confermaCondizione(d_, s_.condizioni, copia_);
        if (cambiato || segnalaSempre) {
            if (auto* p = ConditionsPanel::istanza(w_)) p->segnalaCondizioniModificate();
            else s_.sistema.SistemaModificato = 1;
        }
        w_.notificaCondizioni();
        QDialog::done(QDialog::Accepted);
        return;
    }
    copiaCondizione(d_, s_.condizioni, copia_);
    if (calcoloEseguito_) {
        azzeraColonne(s_);
        abilitaComandiColonne(w_, false);
        w_.mostraStato(4, "Colonne finali = 0");
        if (auto* f = ForecastWindow::di(w_)) f->aggiornaPronostico();
    }
    w_.notificaCondizioni();
    QDialog::done(QDialog::Rejected);
}

// --- statistics -----------------------------------------------------------

void ConditionDialog::commutaStatistiche() {
    if (frame1_->isVisible()) {
        frame1_->hide();
        frame4_->hide();
        frame3_->hide();
        adjustSize();
        return;
    }
    calcolaStatisticheArchivio();
    frame4_->show();
    frame1_->show();
}

void ConditionDialog::aggiornaStatistiche() {
    if (frame1_->isHidden()) return;
    calcolaStatisticheArchivio();
    mostraDistribuzioneSistema();
}

void ConditionDialog::preparaStatistiche() {
    const int n = stat_.ultimo - stat_.primo + 1;
    const int colonne = stat_.conPercentuale ? 8 : 7;
    stats_->setDimensions(std::max(n, 0) + 1, colonne);
    stats_->setFixedRows(1);
    const char* titoli[] = {"Distr.Sistema", "Val.", "Usciti", "Frequenza",
                            "Ritardo",       "Rit.Max", "Ciclo", "%Uscit"};
    const int larghezze[] = {1000, 400, 550, 840, 650, 650, 500, 550};
    for (int c = 0; c < colonne; ++c) {
        stats_->setText(0, c, titoli[c]);
        stats_->setColumnWidthTwips(c, larghezze[c] + 120);
        stats_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int i = 0; i < n; ++i) {
        stats_->setText(i + 1, 1, QString::number(stat_.primo + i));
        stats_->setCellBackground(i + 1, 0, kColonnaDistr);
        stats_->setRowHeightTwips(i + 1, 230);
    }
    stats_->setRowHeightTwips(0, 230);
    ConditionDialog::adattaStatistiche();
    if (stat_.larghezzaMedia > 0) {
        anni_->setDimensions(1, n + 1);
        anni_->setFixedRows(1);
        for (int i = 0; i < n; ++i) anni_->setText(0, i + 1, " " + QString::number(stat_.primo + i));
        for (int c = 0; c <= n; ++c) {
            anni_->setColumnWidthTwips(c, c ? 510 : 750);
            anni_->setColumnAlignment(c, Qt::AlignCenter);
        }
        collegaOrdineAnni();
    }
}

void ConditionDialog::collegaOrdineAnni() {
    if (anniCollegati_) return;  // a second connection would undo each sort
    anniCollegati_ = true;
    connect(anni_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordinaAnni(c);
    });
}

void ConditionDialog::adattaStatistiche() {
    // The titles must read whole at any font (they are drawn bold).
    stats_->widenColumnsToText();
    int w = 2 * stats_->frameWidth() + stats_->verticalScrollBar()->sizeHint().width() + 4;
    for (int c = 0; c < stats_->columnCount(); ++c) {
        stats_->setColumnWidth(c, stats_->columnWidth(c) + 14);
        w += stats_->columnWidth(c);
    }
    stats_->setMinimumWidth(w);
}

void ConditionDialog::senzaEsportazioni() {
    for (int i : {0, 2, 3}) comandiF_[static_cast<std::size_t>(i)]->hide();
}

void ConditionDialog::calcolaStatisticheArchivio() {
    if (!stat_.valori) return;
    const bool anni = stat_.larghezzaMedia > 0;
    ArchivioStatistiche unaVolta;
    ArchivioStatistiche& a = stat_.valoriFissi ? archivio_ : unaVolta;
    const StatisticheCondizione st =
        a.statistiche(s_.dati.resolve(kFileSelezione), s_.archivio.NumColVincenti, rigaCorrente(),
                      stat_.primo, stat_.ultimo, stat_.valori, anni ? stat_.larghezzaMedia : 6, anni);
    mostraFigure(st);
    if (anni) mostraAnni(st);
}

void ConditionDialog::mostraFigure(const StatisticheCondizione& st) {
    scriviStatistiche(st.righe, st.errore, st.N == 0);
}

void ConditionDialog::scriviStatistiche(const std::vector<RigaStatistica>& righe,
                                        const std::string& errore, bool senzaEstrazioni) {
    stats_->setFilling(true);
    stats_->sortNumeric(1, false);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const RigaStatistica& r = righe[i];
        const int row = static_cast<int>(i) + 1;
        const bool vuota = !errore.empty() && senzaEstrazioni;
        stats_->setText(row, 2, vuota ? QString() : q(testoConteggioSegno(r.usciti, true)));
        stats_->setText(row, 3, vuota ? QString() : q(r.frequenza));
        stats_->setText(row, 4, vuota ? QString() : q(testoConteggioSegno(r.ritardo, true)));
        stats_->setText(row, 5, vuota ? QString() : q(testoConteggioSegno(r.ritMax, true)));
        stats_->setText(row, 6, vuota ? QString() : q(r.ciclo));
        if (stats_->columnCount() > 7) stats_->setText(row, 7, vuota ? QString() : q(r.percentuale));
        const QColor fore = r.livelloCiclo == 2 ? kRossoChiaro
                            : r.livelloCiclo == 1 ? kArancio
                                                  : QColor(Qt::black);
        stats_->setCellForeground(row, 6, fore);
        stats_->setCellBold(row, 6, r.livelloCiclo > 0);
    }
    stats_->setFilling(false);
    erroreStat_->setText(q(errore));
    erroreStat_->setVisible(!errore.empty());
}

void ConditionDialog::mostraAnni(const StatisticheCondizione& st) {
    const int n = static_cast<int>(st.righe.size());
    anni_->setFilling(true);
    anni_->setRowCount(1);
    auto riga = [&](const std::string& testo, auto cella) {
        const int r = anni_->rowCount();
        anni_->setRowCount(r + 1);
        anni_->setText(r, 0, q(testo));
        for (int i = 0; i < n; ++i) anni_->setText(r, i + 1, cella(static_cast<std::size_t>(i)));
    };
    for (const ConteggioAnno& y : st.anni)
        riga(y.anno, [&](std::size_t i) { return QString::number(y.conteggi[i]); });
    if (!st.media.empty()) riga("Media", [&](std::size_t i) { return q(st.media[i]).trimmed(); });
    anni_->setFilling(false);
    if (!st.media.empty()) {
        anni_->setCurrentCell(anni_->rowCount() - 1, 0);
        anni_->scrollToBottom();
    }
    frame3_->show();
}

void ConditionDialog::ordinaAnni(int colonna) {
    if (colonna < 0 || colonna >= anni_->columnCount() || anni_->rowCount() < 2) return;
    const int ultima = anni_->rowCount() - 1;
    QStringList media;
    const bool conMedia = anni_->text(ultima, 0) == "Media";
    if (conMedia) {
        for (int c = 0; c < anni_->columnCount(); ++c) media << anni_->text(ultima, c);
        anni_->setRowCount(ultima);
    }
    anniDiscendenti_ = !anniDiscendenti_;
    anni_->sortNumeric(colonna, anniDiscendenti_);
    if (conMedia) {
        anni_->setRowCount(ultima + 1);
        for (int c = 0; c < anni_->columnCount(); ++c) anni_->setText(ultima, c, media[c].trimmed());
    }
    anni_->setCurrentCell(anni_->rowCount() - 1, 0);
}

void ConditionDialog::mostraDistribuzioneSistema() {
    if (!stat_.distribuzione) return;
    stats_->setFilling(true);
    stats_->sortNumeric(1, false);
    const int n = stat_.ultimo - stat_.primo + 1;
    const int riga = rigaCorrente();
    for (int i = 0; i < n; ++i)
        stats_->setText(i + 1, 0,
                        q(testoConteggioSegno(
                            stat_.distribuzione(s_.tabelleSviluppo, riga, stat_.primo + i),
                            stat_.distribuzioneConSegno)));
    stats_->setFilling(false);
}

void ConditionDialog::ordinaStatistiche(int col) {
    ordine_ = ordine_ < 4 ? 4 : 3;
    stats_->sortNumeric(col, ordine_ == 4);
}

TabellaTesti ConditionDialog::tabellaStatistiche() const {
    TabellaTesti t;
    for (int r = 0; r < stats_->rowCount(); ++r) {
        std::vector<std::string> riga;
        for (int c = 0; c < stats_->columnCount(); ++c)
            riga.push_back(stats_->text(r, c).toStdString());
        t.push_back(std::move(riga));
    }
    return t;
}

bool ConditionDialog::esportaTesto(const QString& file) {
    static constexpr int kLarghezze[] = {16, 15, 15, 15, 15, 15, 10, 10};
    std::string errore;
    const bool ok = salvaStatisticheTesto(file.toStdString(), tabellaStatistiche(), kLarghezze, &errore);
    if (ok) Avviso(this, StileAvviso::Ok, "Salva in TXT:", "Statistiche salvate in:", file);
    else Avviso(this, StileAvviso::Ok, "Salva in TXT:", "Impossibile salvare le statistiche:", q(errore));
    return ok;
}

void ConditionDialog::stampa(const QString& filePdf) {
    preview::EasyPrint ep(infoStampantePerNome(q(s_.impostazioni.StampanteCorrente)));
    segnalaErroriStampa(this, ep);
    ep.setAnteprima(true);
    stampaStatistiche(ep, tabellaStatistiche(), stat_.righePerPagina);
    concludiAnteprima(this, ep, {.stampante = &s_.impostazioni.StampanteCorrente, .filePdf = filePdf});
}

bool ConditionDialog::esportaXlsx(const QString& file) {
    std::string errore;
    const bool ok = salvaStatisticheXlsx(file.toStdString(), tabellaStatistiche(), stat_.righeXlsx,
                                         stat_.ultimaRigaXlsx, &errore);
    if (ok) Avviso(this, StileAvviso::Ok, "Exporta in Excel:", "Statistiche esportate in:", file);
    else Avviso(this, StileAvviso::Ok, "Exporta in Excel:", "Impossibile esportare le statistiche:", q(errore));
    return ok;
}

void ConditionDialog::comandoF(int i) {
    if (i == 4) {
        RicercaWindow r(s_, false, this);
        r.exec();
        calcolaStatisticheArchivio();
        return;
    }
    if (i == 3) {
        stampa();
        return;
    }
    const bool testo = i == 2;
    const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(s_.sistema.NomeSistema),
                                 {testo ? filtroTesto() : filtroExcel()},
                                 cartellaProgramma(s_.dati));
    if (f.isEmpty()) return;  // cancelled: nothing is written
    if (testo) esportaTesto(f);
    else esportaXlsx(f);
}

// --- statistics of the count windows --------------------------------------

void ConditionDialog::preparaStatisticheConteggi(int primo, int ultimo, int larghezzaAnno) {
    const int n = ultimo - primo + 1;
    stats_->setDimensions(n + 1, 7);
    stats_->setFixedRows(1);
    const char* titoli[] = {"Distr.Sistema", "Val.", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    const int larghezze[] = {1000, 600, 900, 900, 800, 800, 500};
    for (int c = 0; c < 7; ++c) {
        stats_->setText(0, c, titoli[c]);
        stats_->setColumnWidthTwips(c, larghezze[c]);
        stats_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int i = 0; i < n; ++i) {
        stats_->setText(i + 1, 1, QString::number(primo + i));
        stats_->setCellBackground(i + 1, 0, kColonnaDistr);
    }
    for (int r = 0; r <= n; ++r) stats_->setRowHeightTwips(r, 300);
    adattaStatistiche();
    stats_->setMinimumHeight((n + 1) * stats_->rowHeight(0) + 2 * stats_->frameWidth() + 4);
    anni_->setDimensions(1, n + 1);
    anni_->setFixedRows(1);
    for (int i = 0; i < n; ++i) anni_->setText(0, i + 1, " " + QString::number(primo + i));
    for (int c = 0; c <= n; ++c) {
        anni_->setColumnWidthTwips(c, larghezzaAnno);
        anni_->setColumnAlignment(c, Qt::AlignCenter);
    }
    // Room for a few years and "Media" below the headings.
    anni_->setMinimumHeight(5 * stats_->rowHeight(0) + 2 * anni_->frameWidth() + 4);
    collegaOrdineAnni();
}

StatisticheCondizione ConditionDialog::statisticheConteggi(int riga) {
    return statisticheCondizione(s_.dati.resolve(kFileSelezione), s_.archivio.NumColVincenti, riga,
                                 stat_.primo, stat_.ultimo, stat_.valori,
                                 stat_.larghezzaMedia > 0 ? stat_.larghezzaMedia : 6);
}

void ConditionDialog::mostraStatisticheConteggi(const StatisticheCondizione& st) {
    stats_->setFilling(true);
    for (std::size_t i = 0; i < st.righe.size(); ++i) {
        const RigaStatistica& r = st.righe[i];
        const int row = static_cast<int>(i) + 1;
        // An unreadable selection shows no figures, never stale ones.
        const bool vuota = !st.errore.empty() && st.N == 0;
        stats_->setText(row, 2, vuota ? QString() : QString::number(r.usciti));
        stats_->setText(row, 3, vuota ? QString() : q(r.frequenza));
        stats_->setText(row, 4, vuota ? QString() : q(testoConteggioSegno(r.ritardo, true)));
        stats_->setText(row, 5, vuota ? QString() : q(testoConteggioSegno(r.ritMax, true)));
        stats_->setText(row, 6, vuota ? QString() : q(r.ciclo));
        stats_->setCellForeground(row, 6, r.livelloCiclo == 2 ? kRossoChiaro
                                          : r.livelloCiclo == 1 ? kArancio
                                                                : QColor(Qt::black));
        stats_->setCellBold(row, 6, r.livelloCiclo > 0);
    }
    stats_->setFilling(false);
    anni_->setRowCount(1);
    for (const ConteggioAnno& y : st.anni) {
        const int r = anni_->rowCount();
        anni_->setRowCount(r + 1);
        anni_->setText(r, 0, q(y.anno));
        for (std::size_t v = 0; v < y.conteggi.size(); ++v)
            anni_->setText(r, static_cast<int>(v) + 1, QString::number(y.conteggi[v]));
    }
    if (!st.media.empty()) {
        const int r = anni_->rowCount();
        anni_->setRowCount(r + 1);
        anni_->setText(r, 0, "Media");
        for (std::size_t v = 0; v < st.media.size(); ++v)
            anni_->setText(r, static_cast<int>(v) + 1, q(st.media[v]));
        anni_->scrollToBottom();
        anni_->setCurrentCell(r, 0);
    }
    anni_->widenColumnsToText();
    frame3_->show();
    erroreStat_->setText(q(st.errore));
    erroreStat_->setVisible(!st.errore.empty());
}

}  // namespace klb::gui
