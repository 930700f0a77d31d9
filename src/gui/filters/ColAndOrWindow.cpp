#include "gui/filters/ColAndOrWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/develop/options.h"
#include "core/filter_windows/filter_files.h"
#include "core/filter_windows/filter_stats.h"
#include "core/filter_windows/quadri_sheet.h"
#include "core/filters/number_groups.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/develop/DevelopNotices.h"
#include "gui/filters/FilterImport.h"
#include "gui/filters/FilterSheetModel.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

// The frame's view of this window: no rows of the condition tables (the
// quadri are tables of their own); "OK" always reports the conditions as
// changed, "Annulla" is this window's.
DescrizioneCondizione descrizioneQuadri() {
    DescrizioneCondizione d;
    d.finestra = "ColAndOr";
    d.titolo = "Quadro";
    d.codiceAvvio = 17;
    d.slotPosizione = 11;
    return d;
}

QString titolo(int quadro) {
    return "Quadro  = " + QString::fromStdString(LettereQuadri()[ix(quadro)]) + "       colonne filtro AND OR";
}
}  // namespace

ColAndOrWindow::ColAndOrWindow(MainFrame& w, QWidget* parent)
    : FilterSheetWindow(w, descrizioneQuadri(), TipoFoglio::Quadro, parent) {
    Sessione& s = sessione();
    copia_ = s.filtri.quadri;
    segnalaSempre = true;
    senzaAzzera();
    costruisciEditori();
    impostaStatisticheFiltro();
    connect(this, &QDialog::rejected, this, &ColAndOrWindow::annullato);
    caricaQuadro();
    completaApertura();
}

ColAndOrWindow::~ColAndOrWindow() = default;

void ColAndOrWindow::costruisciEditori() {
    const Sessione& s = sessione();
    // The quadri "A".."T".
    auto* framQ = new QGroupBox(" quadro attivo:", this);
    framQ->setObjectName("Fram3");
    auto* ql = new QHBoxLayout(framQ);
    quadri_ = new GridWidget(1, 20, framQ);
    quadri_->setObjectName("MSFlQuadri");
    for (int k = 1; k <= kMaxQuadri; ++k) {
        quadri_->setText(0, k - 1, QString::fromStdString(LettereQuadri()[ix(k)]));
        quadri_->setColumnWidthTwips(k - 1, 400);
        quadri_->setColumnAlignment(k - 1, Qt::AlignCenter);
    }
    quadri_->setRowHeightTwips(0, 370);
    quadri_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadri_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadri_->setFixedHeight(370 * 96 / 1440 + 6);
    connect(quadri_, &GridWidget::cellPressed, this,
            [this](int, int c, Qt::MouseButton) { cambiaQuadro(c + 1); });
    quadri_->installEventFilter(this);
    ql->addWidget(quadri_);
    areaEditor()->addWidget(framQ);

    auto* centro = new QHBoxLayout;
    creaFoglio(this, {500, 4400, 900});
    grande_->setMinimumWidth(std::max(grande_->minimumWidth(), 5900 * 96 / 1440));
    centro->addWidget(grande_, 1);

    auto* destra = new QVBoxLayout;
    creaQuadrante(this, true);
    destra->addWidget(quadrante_);

    auto* framP = new QGroupBox("Presenze:", this);
    auto* pl = new QHBoxLayout(framP);
    presenze_ = new GridWidget(1, 7, framP);
    presenze_->setObjectName("MSFColFilRis");
    for (int h = 0; h <= 6; ++h) {
        presenze_->setText(0, h, " " + QString::number(h));
        presenze_->setColumnWidthTwips(h, 480);
        presenze_->setColumnAlignment(h, Qt::AlignCenter);
    }
    presenze_->setRowHeightTwips(0, 360);
    presenze_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    presenze_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    presenze_->setFixedSize(presenze_->horizontalHeader()->length() + 4, 360 * 96 / 1440 + 6);
    connect(presenze_, &GridWidget::cellPressed, this, [this](int, int c, Qt::MouseButton) {
        ultimaCella_ = {1, 0, c};
        commutaPresenza(c);
    });
    connect(presenze_, &GridWidget::cellHovered, this, [this](int, int c, Qt::MouseButtons b) {
        if (b == Qt::NoButton || ultimaCella_ == std::array<int, 3>{1, 0, c}) return;
        ultimaCella_ = {1, 0, c};
        cambiaStatoValore(corrente_, 0, c, (b & Qt::LeftButton) ? 1 : 3);
        scrivi();
    });
    presenze_->installEventFilter(this);
    pl->addWidget(presenze_);
    texstati_ = new QLabel(" 0", framP);
    texstati_->setObjectName("texstati");
    pl->addWidget(new QLabel("Numeri:", framP));
    pl->addWidget(texstati_);
    destra->addWidget(framP);

    creaGruppi(this);
    destra->addWidget(gruppi_);

    // Bounds, logic and switch of the quadro shown.
    auto* impostazioni = new QHBoxLayout;
    for (int f = 0; f < 2; ++f) {
        auto* fr = new QGroupBox(f == 0 ? "Colonne Indovinate:" : "Punti Tra:", this);
        auto* g = new QGridLayout(fr);
        for (int j = 0; j < 2; ++j) {
            const int i = 2 * f + j;
            auto* c = new QComboBox(fr);
            c->setObjectName(QString("Combo1%1").arg(i));
            limiti_[ix(i)] = c;
            g->addWidget(new QLabel(j == 0 ? "Min:" : "Max:", fr), 0, j);
            g->addWidget(c, 1, j);
            connect(c, &QComboBox::activated, this, [this, i](int v) { scegliLimite(i, v); });
        }
        massimi_[ix(f)] = new QLabel(fr);
        // Room for "Min= 0  Max= 6000".
        massimi_[ix(f)]->setMinimumWidth(massimi_[ix(f)]->fontMetrics().horizontalAdvance("Min= 0  Max= 6000 "));
        g->addWidget(massimi_[ix(f)], 2, 0, 1, 2);
        impostazioni->addWidget(fr);
    }
    auto* framL = new QGroupBox("Logica del quadro:", this);
    auto* ll = new QVBoxLayout(framL);
    for (int i = 0; i < 2; ++i) {
        logica_[ix(i)] = new QRadioButton(i == 0 ? "AND" : "OR", framL);
        logica_[ix(i)]->setObjectName(QString("Option1%1").arg(i));
        ll->addWidget(logica_[ix(i)]);
        connect(logica_[ix(i)], &QRadioButton::clicked, this, [this] {
            salvaLogica();
            dopoModifica();
        });
    }
    impostazioni->addWidget(framL);
    attivazione_ = new QCheckBox("Attivazione", this);
    attivazione_->setObjectName("CheckCol");
    connect(attivazione_, &QCheckBox::clicked, this, [this](bool on) {
        sessione().filtri.quadri.QuadroAttivo[ix(quadro_)] = on ? 1 : 0;
        attivazione_->setEnabled(false);
        dipingiQuadri();
        dopoModifica();
        attivazione_->setEnabled(true);
    });
    impostazioni->addWidget(attivazione_);
    destra->addLayout(impostazioni);
    destra->addStretch(1);
    centro->addLayout(destra);
    areaEditor()->addLayout(centro, 1);

    auto* framOr = new QGroupBox("Quadri in OR da indovinare:", this);
    auto* ol = new QHBoxLayout(framOr);
    quadriOr_ = new GridWidget(1, 21, framOr);
    quadriOr_->setObjectName("MSFQuadro");
    for (int c = 0; c <= 20; ++c) {
        quadriOr_->setText(0, c, QString::number(c));
        quadriOr_->setColumnWidthTwips(c, 380);
        quadriOr_->setColumnAlignment(c, Qt::AlignCenter);
    }
    quadriOr_->setRowHeightTwips(0, 380);
    quadriOr_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadriOr_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadriOr_->setFixedHeight(380 * 96 / 1440 + 6);
    connect(quadriOr_, &GridWidget::cellPressed, this, [this](int, int c, Qt::MouseButton) {
        ultimaCella_ = {2, 0, c};
        commutaQuadriOr(c);
    });
    connect(quadriOr_, &GridWidget::cellHovered, this, [this](int, int c, Qt::MouseButtons b) {
        if (b == Qt::NoButton || ultimaCella_ == std::array<int, 3>{2, 0, c}) return;
        ultimaCella_ = {2, 0, c};
        sessione().filtri.quadri.QuadriOrAccettati[ix(c)] = (b & Qt::LeftButton) ? 1 : 0;
        sessione().sistema.SistemaModificato = 1;
        dipingiQuadriOr();
        dopoModifica();
    });
    quadriOr_->installEventFilter(this);
    ol->addWidget(quadriOr_);
    areaEditor()->addWidget(framOr);

    creaComandi({
        {0, QStyle::SP_TrashIcon, "", " Elimina la colonnina evidenziata "},
        {6, QStyle::SP_DialogOpenButton, "", " Apri "},
        {7, QStyle::SP_DialogSaveButton, "", "Salva le colonne del quadro "},
        {5, QStyle::SP_FileDialogListView, "", "  Distribuzione ò previsioni sul sistema in corso  "},
        {9, QStyle::SP_FileDialogInfoView, "", " Analisi statistica per Anno  "},
        {8, QStyle::SP_FileDialogContentsView, "", "  Frequenza Numeri  "},
        {12, QStyle::SP_BrowserReload, "", "  Modifica Punteggio  "},
        {13, QStyle::SP_DialogDiscardButton, "", "Elimina colonne dalla alla.."},
        {14, QStyle::SP_ArrowRight, "", "  Sostituzione dei Segni  "},
    });
    if (leggiValoriSviluppo(s).CodiceOrtogonale > 0) comandi_[5]->setEnabled(false);
    bottone(2)->setToolTip(" Statistiche sulla colonna evidenziata ");
    resize(980, 700);
}

// --- the quadro shown ---------------------------------------------------------

void ColAndOrWindow::caricaQuadro() {
    QuadriAndOr& q = sessione().filtri.quadri;
    foglio_ = riempiGrigliaQuadro(q, quadro_);
    rigaCorrente_ = ultimaRiga_ = q.QuadroNumColonne[ix(quadro_)];
    modello_->tuttoCambiato();
    // A quadro without filter columns starts switched on.
    if (foglio_[1].campo[2].empty()) q.QuadroAttivo[ix(quadro_)] = 1;
    attivazione_->setChecked(q.QuadroAttivo[ix(quadro_)] == 1);
    logica_[q.QuadroModo[ix(quadro_)] == 1 ? 0 : 1]->setChecked(true);
    setWindowTitle(titolo(quadro_));
    dipingiQuadri();
    dipingiQuadriOr();
    riempiLimiti();
    selezionaRiga(rigaCorrente_);
}

bool ColAndOrWindow::cambiaQuadro(int quadro) {
    if (quadro < 1 || quadro > kMaxQuadri || quadro == quadro_) return quadro == quadro_;
    salvaLogica();
    if (!mostraProblema(costruisciQuadro(foglio_, sessione().filtri.quadri, quadro_))) return false;
    quadro_ = quadro;
    caricaQuadro();
    if (grande_->currentIndex().row() > 25)
        grande_->scrollTo(modello_->index(rigaCorrente_ - 15, 0), QAbstractItemView::PositionAtTop);
    dopoModifica();
    return true;
}

void ColAndOrWindow::salvaLogica() {
    sessione().filtri.quadri.QuadroModo[ix(quadro_)] = logica_[0]->isChecked() ? 1 : 0;
}

bool ColAndOrWindow::mostraProblema(const EsitoFoglio& e) {
    switch (e.problema) {
        case ProblemaFoglio::Nessuno:
        case ProblemaFoglio::LivelloDaInserire:
            return true;
        case ProblemaFoglio::ColonnaMancante:
            selezionaRiga(e.riga);
            Avviso(this, StileAvviso::Ok, "Colonna filtro mancante:", QString("Nella colonna N° %1").arg(e.riga),
                   "non e inserito nessuna colonna filtro.", "Non si devono lasciare spazi vuoti",
                   "tra una colonna filtro e l'altra:");
            return false;
        case ProblemaFoglio::PuntiMancanti:
            selezionaRiga(e.riga);
            Avviso(this, StileAvviso::Ok, "Punti colonna o consecutivi mancanti:", QString("Nella colonna N° %1").arg(e.riga),
                   "non e inserito alcun valore.", "Bisogna inserire i punti da voler",
                   QString("conseguire nella colonna filtro N° %1").arg(e.riga));
            return false;
    }
    return true;
}

void ColAndOrWindow::dipingiQuadri() {
    const QuadriAndOr& q = sessione().filtri.quadri;
    for (int k = 1; k <= kMaxQuadri; ++k) {
        QColor c;
        if (k == quadro_) c = kRosso;
        else if (q.QuadroNumColonne[ix(k)] > 0) c = q.QuadroAttivo[ix(k)] != 0 ? kGrigio : QColor(Qt::white);
        quadri_->setCellBackground(0, k - 1, c);
    }
}

void ColAndOrWindow::dipingiQuadriOr() {
    const QuadriAndOr& q = sessione().filtri.quadri;
    for (int c = 0; c <= 20; ++c)
        quadriOr_->setCellBackground(0, c, q.QuadriOrAccettati[ix(c)] == 1 ? kCelestino : QColor());
}

void ColAndOrWindow::riempiLimiti() {
    QuadriAndOr& q = sessione().filtri.quadri;
    const LimitiQuadro l = limitiQuadro(foglio_);
    adattaLimiti(q, quadro_, l);
    for (int i = 0; i < 4; ++i) {
        QComboBox* c = limiti_[ix(i)];
        const int top = i < 2 ? l.colonne : l.punti;
        QSignalBlocker b(c);
        if (c->count() != top + 1) {
            c->clear();
            for (int v = 0; v <= top; ++v) c->addItem(QString::number(v));
        }
        c->setCurrentIndex(limite(q, quadro_, i));
    }
    massimi_[0]->setText(QString("Min= 0  Max= %1").arg(l.colonne));
    massimi_[1]->setText(QString("Min= 0  Max= %1").arg(l.punti));
}

void ColAndOrWindow::scegliLimite(int lista, int valore) {
    ::klb::scegliLimite(sessione().filtri.quadri, quadro_, lista, valore);
    const int partner = lista ^ 1;
    QSignalBlocker b(limiti_[ix(partner)]);
    limiti_[ix(partner)]->setCurrentIndex(limite(sessione().filtri.quadri, quadro_, partner));
    limiti_[ix(lista)]->setCurrentIndex(valore);
    dopoModifica();
}

// --- the highlighted filter column ---------------------------------------------

void ColAndOrWindow::dipingi() {
    dipingiQuadrante(quadrante_, corrente_.numeri, sessione().sistema.StatoNumeriPronostico);
    for (int h = 0; h <= 6; ++h)
        presenze_->setCellBackground(0, h, corrente_.punti[ix(h)] == 1 ? kCelestino : QColor());
    texstati_->setText(QString(" %1").arg(contaNumeri(corrente_.numeri)));
}

void ColAndOrWindow::commutaPresenza(int h) {
    cambiaStatoValore(corrente_, 0, h, 0);
    scrivi();
}

void ColAndOrWindow::commutaQuadriOr(int c) {
    if (c < 0 || c > 20) return;
    auto& x = sessione().filtri.quadri.QuadriOrAccettati[ix(c)];
    x = x == 1 ? 0 : 1;
    sessione().sistema.SistemaModificato = 1;
    dipingiQuadriOr();
    dopoModifica();
}

// --- after every edit ----------------------------------------------------------

void ColAndOrWindow::dopoModifica() {
    riempiLimiti();
    dipingiQuadri();
    modificato();
    ricalcolaSeModificato();
    aggiornaStatistiche();
}

void ColAndOrWindow::primaDelCalcolo() {
    ConditionDialog::primaDelCalcolo();
    QuadriAndOr& q = sessione().filtri.quadri;
    salvaLogica();
    copiaQuadroDaGriglia(foglio_, q, quadro_);
    // Quadri without filter columns stay out of the run only.
    attiviPrima_ = q.QuadroAttivo;
    for (int k = 1; k <= kMaxQuadri; ++k)
        if (q.QuadroNumColonne[ix(k)] == 0) q.QuadroAttivo[ix(k)] = 0;
}

void ColAndOrWindow::dopoRichiestaCalcolo() {
    QuadriAndOr& q = sessione().filtri.quadri;
    q.QuadroAttivo = attiviPrima_;
    q.QuadroAttivo[ix(quadro_)] = attivazione_->isChecked() ? 1 : 0;
}

// --- closing -------------------------------------------------------------------

bool ColAndOrWindow::confermaPossibile() {
    QuadriAndOr& q = sessione().filtri.quadri;
    salvaLogica();
    if (!mostraProblema(costruisciQuadro(foglio_, q, quadro_))) return false;
    modello_->tuttoCambiato();
    const ChiusuraQuadri c = chiudiQuadri(q);
    dipingiQuadri();
    dipingiQuadriOr();
    if (c.accettabile) return true;
    frameStatistiche()->hide();
    Avviso(this, StileAvviso::Ok, QString("Quadri in OR Inseriti: %1").arg(c.quadriOr), "Bisogna inserire un valore al",
           "(Quadri in OR da indovinare:)", "bisogna inserire quanti dei", "quadri in OR bisogna indovinarne!");
    for (int k = 0; k <= c.quadriOr; ++k) quadriOr_->setCellBackground(0, k, kGialloChiaro);
    quadriOr_->setCurrentCell(0, 0);
    quadriOr_->setFocus();
    return false;
}

void ColAndOrWindow::annullato() {
    sessione().filtri.quadri = copia_;
    principale().notificaCondizioni();
}

// --- statistics ------------------------------------------------------------------

// --- commands --------------------------------------------------------------------

bool ColAndOrWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == presenze_ || o == quadriOr_)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const bool togli = k->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c";
        const bool metti = t == " " || t == "+" || t == "S" || t == "s";
        if (o == presenze_ && (togli || metti)) {
            const int h = std::max(presenze_->currentColumn(), 0);
            cambiaStatoValore(corrente_, 0, h, togli ? 3 : 1);
            scrivi();
            presenze_->setCurrentCell(0, (h + 1) % 7);
            return true;
        }
        if (o == quadriOr_ && !t.isEmpty()) {
            commutaQuadriOr(std::max(quadriOr_->currentColumn(), 0));
            return true;
        }
    }
    if (o == quadri_ && e->type() == QEvent::KeyPress) {
        // The quadro under the cursor when the key goes down.
        cambiaQuadro(quadri_->currentColumn() + 1);
    }
    return FilterSheetWindow::eventFilter(o, e);
}

void ColAndOrWindow::comandoFinestra(int i) {
    if (comandoComune(i, 5, {"Colonne filtro mancanti:", {"Non ci sono colonne", "filtro inserite nel quadro!", "", ""}}))
        return;
    Sessione& s = sessione();
    const int n = foglio_.ultimaPiena();
    switch (i) {
        case 12: {
            PresenzeDialog d(PresenzeDialog::Modo::Punteggio, n, s.impostazioni, this, TipoFoglio::Quadro);
            if (d.exec() == QDialog::Accepted) modificaPunteggi(d.da(), d.a(), d.impostazioni());
            break;
        }
        case 13: {
            IntervalloDialog d(false, n, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted) eliminaIntervallo(d.da(), d.a());
            break;
        }
        case 14: {
            IntervalloDialog d(true, n, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted) sostituisci(d.da(), d.a(), d.ricerca(), d.sostituto());
            break;
        }
        default:
            break;
    }
}

void installaFinestraQuadri(MainFrame& w) {
    registraFinestraCondizione("ColAndOr", [](MainFrame& m) -> QDialog* { return new ColAndOrWindow(m); });
    w.collega(cmd::CondizioniQuadriAndOr, [&w] {
        apriVoceCondizioni(w, cmd::CondizioniQuadriAndOr, [&w] { apriFinestraCondizione(w, "ColAndOr", 1); });
    });
}

}  // namespace klb::gui
