#include "gui/filters/ColonneFiltroWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/conditions/condition_dialog.h"
#include "core/develop/options.h"
#include "core/filters/filter_files.h"
#include "core/filters/filter_stats.h"
#include "core/filters/number_groups.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/common/GridWidget.h"
#include "gui/develop/DevelopNotices.h"
#include "gui/filters/FilterImport.h"
#include "gui/filters/FilterSheetModel.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/shell/AvvisoDialog.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/MainCommands.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ForecastWindow.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
const QColor kCelestino(0, 255, 255);
const QColor kRosso(255, 0, 0);
const QColor kGrigio(159, 159, 159);

bool haStati(const ColonneFiltro& t, int c) {
    const auto i = static_cast<std::size_t>(c);
    for (std::size_t v = 0; v <= 6; ++v) {
        if (i < t.ColFiltroPunti.size() && t.ColFiltroPunti[i][v] != 0) return true;
        if (i < t.ColFiltroConsecutivi.size() && t.ColFiltroConsecutivi[i][v] != 0) return true;
    }
    return false;
}

// The frame's view of this window: one row, the filter-column condition
// (code 0), whose only "value" says whether filter column 1 has any state, so
// that "OK" takes the condition out of play when it has none.
DescrizioneCondizione descrizioneFiltro(std::shared_ptr<std::uint8_t> flag) {
    DescrizioneCondizione d;
    d.finestra = "ColonneFiltro";
    d.titolo = "Colonne filtro AND:";
    d.righe = {{"Colonne filtro AND", 0}};
    d.minValore = d.maxValore = 0;
    d.livelli = LivelloDi::Riga;
    d.stato = [flag](TabelleCondizioni&, int, int) { return flag.get(); };
    d.livello = [](const TabelleCondizioni&, int, int) { return std::int32_t{0}; };
    d.impostaLivello = [](TabelleCondizioni&, int, int, std::int32_t) {};
    d.codiceAvvio = 1;
    d.slotPosizione = 27;
    return d;
}

std::shared_ptr<std::uint8_t> flagIniziale(MainWindow& w) {
    return std::make_shared<std::uint8_t>(haStati(w.sessione().filtri.colonne, 1) ? 1 : 0);
}
}  // namespace

ColonneFiltroWindow::ColonneFiltroWindow(MainWindow& w, QWidget* parent)
    : ColonneFiltroWindow(w, flagIniziale(w), parent) {}

ColonneFiltroWindow::ColonneFiltroWindow(MainWindow& w, std::shared_ptr<std::uint8_t> flag,
                                         QWidget* parent)
    : ConditionDialog(w, descrizioneFiltro(flag), parent), haValori_(std::move(flag)) {
    Sessione& s = sessione();
    // The tables as they were, for "Annulla" (kept in memory, not on disk).
    copiaFiltri_ = s.filtri.colonne;
    segnalaSempre = true;
    senzaAzzera();
    foglio_ = riempiGrigliaFiltro(s.filtri.colonne);
    rigaCorrente_ = ultimaRiga_ = s.filtri.colonne.NumColFiltro;
    costruisciEditori();

    ParametriStatistiche p;
    p.primo = 0;
    p.ultimo = 6;
    p.valori = [this](int, std::span<const Estrazione> draws) {
        std::vector<int> v;
        v.reserve(draws.size());
        for (const Estrazione& e : draws) v.push_back(misuraFiltro(e.numeri, corrente_.numeri, misura_));
        return v;
    };
    p.righeXlsx = 7;
    p.ultimaRigaXlsx = 8;
    impostaStatistiche(std::move(p));
    connect(this, &QDialog::rejected, this, &ColonneFiltroWindow::annullato);
    connect(grigliaAnni(), &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordinaAnni(c);
    });
    completaApertura();
    const int r = s.filtri.colonne.NumColFiltro;
    selezionaRiga(r > 20 ? r : 1);
    if (r > 20) grande_->scrollTo(modello_->index(std::max(r - 14, 0), 0), QAbstractItemView::PositionAtTop);
}

ColonneFiltroWindow::~ColonneFiltroWindow() = default;

QPushButton* ColonneFiltroWindow::comando(int i) const {
    return i >= 0 && i < static_cast<int>(comandi_.size()) ? comandi_[static_cast<std::size_t>(i)] : nullptr;
}

void ColonneFiltroWindow::costruisciEditori() {
    Sessione& s = sessione();
    modello_ = new FilterSheetModel(foglio_, this);
    grande_ = vistaFoglio(this, modello_, {500, 4500, 1000, 1000, 1900, 1000, 1000, 1900});
    grande_->installEventFilter(this);
    connect(grande_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                if (blocca_ || !i.isValid()) return;
                caricaRiga(FilterSheetModel::riga(i));
                aggiornaStatistiche();
            });
    areaEditor()->addWidget(grande_, 1);

    auto* framCol = new QGroupBox(this);
    framCol->setObjectName("FramCol");
    auto* basso = new QHBoxLayout(framCol);
    quadrante_ = quadranteNumeri(framCol);
    connect(quadrante_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        ultimaCella_ = {0, r, c};
        commutaNumero(10 * r + c + 1);
    });
    // Dragging paints: left button selects, right button deselects.
    connect(quadrante_, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) {
        if (b == Qt::NoButton || ultimaCella_ == std::array<int, 3>{0, r, c}) return;
        ultimaCella_ = {0, r, c};
        segnaNumero(10 * r + c + 1, (b & Qt::LeftButton) ? 1 : 0);
    });
    quadrante_->installEventFilter(this);
    basso->addWidget(quadrante_);

    auto* destra = new QVBoxLayout;
    auto* riga0 = new QHBoxLayout;
    auto* riga1 = new QHBoxLayout;
    riga0->addSpacing(70);
    riga1->addSpacing(70);
    for (int m = 0; m < 2; ++m)
        for (int v = 0; v <= 6; ++v) {
            auto* c = listaLivelli(framCol, m, v);
            combo_[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)] = c;
            (m == 0 ? riga0 : riga1)->addWidget(c);
            connect(c, &QComboBox::activated, this, [this, m, v](int i) { scegliLivello(m, v, i); });
        }
    stato_ = grigliaPresenze(framCol, 1050, 710, 380);
    connect(stato_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        ultimaCella_ = {1, r, c};
        if (c >= 1) commutaStato(r, c - 1);
    });
    stato_->installEventFilter(this);
    connect(stato_, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) {
        if (b != Qt::NoButton && c >= 1 && ultimaCella_ != std::array<int, 3>{1, r, c}) {
            ultimaCella_ = {1, r, c};
            cambiaStatoValore(corrente_, r, c - 1, (b & Qt::LeftButton) ? 1 : 3);
            scrivi();
        }
        // The statistics follow the row under the pointer.
        if (r >= 0 && r <= 1 && r != misura_) {
            misura_ = r;
            aggiornaStatistiche();
        }
    });
    destra->addLayout(riga0);
    destra->addWidget(stato_);
    destra->addLayout(riga1);

    auto* sotto = new QHBoxLayout;
    gruppi_ = new QComboBox(framCol);
    gruppi_->setObjectName("Combos");
    for (const std::string& n : ElencoCabala()) gruppi_->addItem(q(n));
    connect(gruppi_, &QComboBox::activated, this, [this](int i) { aggiungiGruppo(gruppi_->itemText(i)); });
    sotto->addWidget(gruppi_, 1);
    sotto->addWidget(new QLabel("Numeri:", framCol));
    texstat_ = new QLabel("0", framCol);
    texstat_->setObjectName("texstat");
    sotto->addWidget(texstat_);
    auto* framc = new QGroupBox(framCol);
    framc->setObjectName("Framc");
    auto* fl = new QHBoxLayout(framc);
    attivazione_ = new QCheckBox("Attivazione", framc);
    attivazione_->setObjectName("CheckCol");
    attivazione_->setChecked(s.condizioni.CondAttiva[0] == 1);
    connect(attivazione_, &QCheckBox::toggled, this, [this](bool on) {
        sessione().condizioni.CondAttiva[0] = on ? 1 : 0;
        dopoModifica();
    });
    fl->addWidget(attivazione_);
    sotto->addWidget(framc);
    destra->addLayout(sotto);
    basso->addLayout(destra);
    areaEditor()->addWidget(framCol);

    struct Comando {
        int i;
        QStyle::StandardPixmap icona;
        const char* testo;
        const char* tip;
    };
    const Comando comandi[] = {
        {0, QStyle::SP_TrashIcon, "", " Elimina la colonnina evidenziata "},
        {6, QStyle::SP_DialogOpenButton, "", " Importa colonne "},
        {7, QStyle::SP_DialogSaveButton, "", "Salva le colonne del quadro "},
        {4, QStyle::SP_FileDialogListView, "", "  Distribuzione ò previsioni sul sistema in corso  "},
        {9, QStyle::SP_FileDialogInfoView, "", " Analisi statistica per Anno  "},
        {8, QStyle::SP_FileDialogContentsView, "", "  Frequenza Numeri  "},
        {12, QStyle::SP_BrowserReload, "", "  Modifica Punteggio  "},
        {13, QStyle::SP_DialogDiscardButton, "", "Elimina colonne dalla alla.."},
        {14, QStyle::SP_ArrowRight, "", "  Sostituzione dei Segni  "},
        {16, QStyle::SP_CustomBase, "5  5", "  Somma punti Uguali  "},
    };
    for (const Comando& c : comandi) {
        auto* b = new QPushButton(c.testo, this);
        b->setObjectName(QString("Comando%1").arg(c.i));
        if (c.icona != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(c.icona));
        b->setToolTip(QString::fromUtf8(c.tip));
        b->setAutoDefault(false);
        comandi_[static_cast<std::size_t>(c.i)] = b;
        areaComandi()->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i = c.i] { comandoFiltro(i); });
    }
    if (leggiValoriSviluppo(s).CodiceOrtogonale > 0) comandi_[4]->setEnabled(false);
    resize(880, 640);
}

// --- the highlighted filter column -----------------------------------------

void ColonneFiltroWindow::selezionaRiga(int riga) {
    riga = std::clamp(riga, 1, kRigheFoglio);
    const QModelIndex i = modello_->index(riga - 1, 1);
    blocca_ = true;
    grande_->setCurrentIndex(i);
    grande_->scrollTo(i);
    blocca_ = false;
    caricaRiga(riga);
}

void ColonneFiltroWindow::caricaRiga(int riga) {
    rigaCorrente_ = riga;
    corrente_ = ColonnaInModifica::da(foglio_[riga]);
    dipingi();
}

void ColonneFiltroWindow::dipingi() {
    dipingiQuadrante(quadrante_, corrente_.numeri, sessione().sistema.StatoNumeriPronostico);
    for (int m = 0; m < 2; ++m)
        for (int v = 0; v <= 6; ++v) {
            const int st = corrente_.stati(m)[static_cast<std::size_t>(v)];
            stato_->setCellBackground(m, v + 1, st == 1 ? kCelestino : st == 2 ? kRosso : QColor(Qt::black));
            stato_->setCellForeground(m, v + 1, st == 0 ? QColor(Qt::white) : QColor(Qt::black));
            combo_[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)]->setCurrentIndex(
                corrente_.livelli[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)]);
        }
    texstat_->setText(QString::number(contaNumeri(corrente_.numeri)));
}

void ColonneFiltroWindow::scrivi() {
    scriviRigaFiltro(foglio_, corrente_, rigaCorrente_, ultimaRiga_);
    modello_->righeCambiate(rigaCorrente_, rigaCorrente_);
    const QModelIndex i = modello_->index(rigaCorrente_ - 1, 1);
    blocca_ = true;
    grande_->setCurrentIndex(i);
    grande_->scrollTo(i);
    blocca_ = false;
    dipingi();
    dopoModifica();
}

void ColonneFiltroWindow::commutaNumero(int n) {
    if (n < 1 || n > 90) return;
    auto& x = corrente_.numeri[static_cast<std::size_t>(n)];
    x = x == 1 ? 0 : 1;
    scrivi();
}

void ColonneFiltroWindow::segnaNumero(int n, int stato) {
    if (n < 1 || n > 90) return;
    corrente_.numeri[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(stato);
    scrivi();
}

void ColonneFiltroWindow::commutaStato(int misura, int valore) {
    misura_ = misura;
    cambiaStatoValore(corrente_, misura, valore, 0);
    scrivi();
}

void ColonneFiltroWindow::scegliLivello(int misura, int valore, int livello) {
    ::klb::sceltaLivello(corrente_, misura, valore, livello);
    scrivi();
}

void ColonneFiltroWindow::aggiungiGruppo(const QString& nome) {
    for (int n : numeriGruppo(nome.toStdString())) corrente_.numeri[static_cast<std::size_t>(n)] = 1;
    scrivi();
}

// --- after every edit --------------------------------------------------------

void ColonneFiltroWindow::dopoModifica() {
    modificato();
    if (!framSviluppo()->isHidden()) {
        // A gap stops the run: the user closes the gap first.
        if (!prepara(true)) return;
        ricalcolaSeModificato();
    }
    aggiornaStatistiche();
}

void ColonneFiltroWindow::righeCambiate() {
    modello_->tuttoCambiato();
    caricaRiga(std::clamp(rigaCorrente_, 1, kRigheFoglio));
}

void ColonneFiltroWindow::mostraLacuna(int riga) {
    selezionaRiga(riga);
    Avviso(this, 113, "Colonna filtro mancante:", QString("Nella colonna N° %1").arg(riga),
           "Non e inserito nessuna colonna filtro.", "Non si devono lasciare spazi vuoti",
           "tra una colonna filtro e l'altra:");
}

bool ColonneFiltroWindow::prepara(bool conMessaggio) {
    const EsitoFoglio e = preparaColonneFiltro(foglio_, sessione().filtri.colonne);
    modello_->tuttoCambiato();
    if (e.ok()) return true;
    if (conMessaggio) mostraLacuna(e.riga);
    return false;
}

void ColonneFiltroWindow::primaDelCalcolo() {
    ConditionDialog::primaDelCalcolo();
    prepara(false);
    // A run sees the condition as "Attivazione" shows it, states or not
    // (the bounds on equal points apply without them).
    *haValori_ = 1;
}

// --- closing -----------------------------------------------------------------

bool ColonneFiltroWindow::confermaPossibile() {
    Sessione& s = sessione();
    const EsitoFoglio e = costruisciColonneFiltro(foglio_, s.filtri.colonne, [this](int r, int m, int v) {
        selezionaRiga(r);
        livello(m, v)->setFocus();
        return AvvisoRecuperoSenzaLivello(this) % 10 == 1;
    });
    modello_->tuttoCambiato();
    switch (e.problema) {
        case ProblemaFoglio::Nessuno:
            *haValori_ = haStati(s.filtri.colonne, 1) ? 1 : 0;
            return true;
        case ProblemaFoglio::ColonnaMancante:
            mostraLacuna(e.riga);
            return false;
        case ProblemaFoglio::PuntiMancanti:
            selezionaRiga(e.riga);
            Avviso(this, 113, "Punti o consecutivi mancanti:", QString("Nella colonna N° %1").arg(e.riga),
                   "Non e inserito alcun valore.", "Bisogna inserire i punti da voler",
                   QString("conseguire nella colonna filtro N° %1").arg(e.riga));
            return false;
        case ProblemaFoglio::LivelloDaInserire:
            livello(e.misura, e.valore)->setFocus();
            return false;
    }
    return false;
}

void ColonneFiltroWindow::annullato() {
    // The bounds on equal points are not part of what "Annulla" puts back.
    ColonneFiltro& t = sessione().filtri.colonne;
    ColonneFiltro r = copiaFiltri_;
    r.UgualiPuntiMin = t.UgualiPuntiMin;
    r.UgualiPuntiMax = t.UgualiPuntiMax;
    r.UgualiConsMin = t.UgualiConsMin;
    r.UgualiConsMax = t.UgualiConsMax;
    t = std::move(r);
    principale().notificaCondizioni();
}

// --- statistics ----------------------------------------------------------------

void ColonneFiltroWindow::calcolaStatisticheArchivio() {
    ConditionDialog::calcolaStatisticheArchivio();
    if (!frameAnni()->isHidden()) statistichePerAnno();
}

void ColonneFiltroWindow::statistichePerAnno() {
    const Sessione& s = sessione();
    const StatisticheCondizione st =
        statisticheCondizione(s.dati.resolve(kFileSelezione), s.archivio.NumColVincenti, 0, 0, 6,
                              parametriStatistiche().valori);
    riempiTabellaAnni(grigliaAnni(), st);
    frameAnni()->setTitle(misura_ == 0 ? "Punti:" : "Consecutivi:");
    if (!st.errore.empty()) {
        erroreStatistiche()->setText(q(st.errore));
        erroreStatistiche()->show();
    }
}

void ColonneFiltroWindow::ordinaAnni(int colonna) { ordinaTabellaAnni(grigliaAnni(), colonna, ordineAnni_); }

void ColonneFiltroWindow::mostraDistribuzioneSistema() {
    const Sessione& s = sessione();
    const DistribuzioneFiltro d =
        distribuzioneSistema(s.MatriceColonne_, s.sistema.NumColonne, corrente_.numeri, misura_);
    riempiDistribuzione(grigliaStatistiche(), d);
}

// --- commands ------------------------------------------------------------------

bool ColonneFiltroWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == grande_ && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        eliminaSelezionate();
        return true;
    }
    if (o == quadrante_ && e->type() == QEvent::KeyPress &&
        tastoQuadrante(quadrante_, static_cast<QKeyEvent*>(e), [this](int n, int st) { segnaNumero(n, st); }))
        return true;
    if (o == stato_ && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        const bool togli = static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace ||
                           t == "-" || t == "C" || t == "c";
        const bool metti = t == " " || t == "+" || t == "S" || t == "s";
        const bool cambia = t == "R" || t == "r";
        if (!t.isEmpty()) {
            const int r = stato_->currentRow(), c = stato_->currentColumn();
            if (c >= 1 && (togli || metti || cambia)) {
                cambiaStatoValore(corrente_, r, c - 1, togli ? 3 : metti ? 1 : 0);
                scrivi();
            }
            if (c < 7) stato_->setCurrentCell(r, c + 1);
            return true;
        }
    }
    return ConditionDialog::eventFilter(o, e);
}

void ColonneFiltroWindow::eliminaSelezionate() {
    int da = 0, a = 0;
    if (!confermaEliminazione(this, grande_, rigaCorrente_, da, a)) return;
    ultimaRiga_ -= eliminaRighe(foglio_, da, a);
    ultimaRiga_ = std::max(ultimaRiga_, 0);
    righeCambiate();
    dopoModifica();
}

void ColonneFiltroWindow::comandoFiltro(int i) {
    Sessione& s = sessione();
    switch (i) {
        case 0:
            eliminaSelezionate();
            break;
        case 4: {
            const ValoriSviluppo o = leggiValoriSviluppo(s);
            if ((o.CalcoloLibero != 0 && o.TipoElaborazione >= 2) || o.StatoSviluppo != 0) {
                if (frameStatistiche()->isHidden()) commutaStatistiche();
                mostraDistribuzioneSistema();
            } else {
                AvvisoSistemaNonSviluppato(this);
            }
            break;
        }
        case 6:
            importa();
            break;
        case 7: {
            if (foglio_[1].vuota()) {
                mostraAvviso(this, AvvisoFiltro{"Colonne filtro mancante:",
                                                {"Non ci sono colonne filtro", "inserite nel quadro!", "", ""}});
                break;
            }
            if (auto nome = NameDialog::chiedi(s.impostazioni, {}, this)) salvaMatrice(*nome);
            break;
        }
        case 8: {
            FrequenzaDialog f(frequenzaNumeriArchivio(s.dati), this);
            f.exec();
            break;
        }
        case 9:
            if (frameStatistiche()->isHidden()) commutaStatistiche();
            frameAnni()->show();
            statistichePerAnno();
            break;
        case 12: {
            if (!prepara(true)) break;
            PresenzeDialog d(PresenzeDialog::Modo::Punteggio, s.filtri.colonne.NumColFiltro, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted) modificaPunteggi(d.da(), d.a(), d.impostazioni());
            break;
        }
        case 13: {
            if (!prepara(true)) break;
            IntervalloDialog d(false, s.filtri.colonne.NumColFiltro, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted) eliminaIntervallo(d.da(), d.a());
            break;
        }
        case 14: {
            if (!prepara(true)) break;
            IntervalloDialog d(true, s.filtri.colonne.NumColFiltro, s.impostazioni, this);
            if (d.exec() == QDialog::Accepted) sostituisci(d.da(), d.a(), d.ricerca(), d.sostituto());
            break;
        }
        case 16:
            apriUguali();
            break;
        default:
            break;
    }
}

void ColonneFiltroWindow::importa() {
    comandi_[6]->setEnabled(false);
    dopoImportazione(importaDaSorgente(this, sessione(), foglio_));
    comandi_[6]->setEnabled(true);
}

bool ColonneFiltroWindow::salvaMatrice(const QString& nome) {
    const DataRoot& root = sessione().dati;
    const std::string n = nome.trimmed().toStdString();
    if (matriceEsiste(root, n) &&
        Avviso(this, 100, "Nome sistema = " + nome + ".cac", "File gia esistente  = " + nome + ".cac",
               "Sostituire il file?") % 10 != 1)
        return false;
    const EsitoFileFiltro e = salvaMatriceFiltro(root, n, foglio_);
    if (e.avviso) mostraAvviso(this, *e.avviso);
    return e.ok;
}

bool ColonneFiltroWindow::caricaMatrice(const QString& file) {
    return dopoImportazione(caricaMatriceNelFoglio(this, sessione(), foglio_, file));
}

bool ColonneFiltroWindow::importaTesto(const QString& percorso, const ImpostazioniPresenze* imp) {
    return dopoImportazione(importaTestoNelFoglio(this, sessione(), foglio_, percorso, imp));
}

bool ColonneFiltroWindow::importaVincenti(int da, int a, const ImpostazioniPresenze& imp) {
    return dopoImportazione(importaVincentiNelFoglio(this, sessione(), foglio_, da, a, imp));
}

bool ColonneFiltroWindow::importaSistema(const QString& nome, int da, int a, const ImpostazioniPresenze& imp) {
    return dopoImportazione(importaSistemaNelFoglio(this, sessione(), foglio_, nome, da, a, imp));
}

bool ColonneFiltroWindow::dopoImportazione(int ultima) {
    if (ultima <= 0) return false;
    rigaCorrente_ = ultimaRiga_ = ultima;
    righeCambiate();
    selezionaRiga(rigaCorrente_);
    dopoModifica();
    return true;
}

void ColonneFiltroWindow::eliminaIntervallo(int da, int a) {
    eliminaRighe(foglio_, da, a);
    ultimaRiga_ = foglio_.ultimaPiena();
    righeCambiate();
    dopoModifica();
}

void ColonneFiltroWindow::sostituisci(int da, int a, const QString& ricerca, const QString& sostituto) {
    const EsitoSostituzione e = sostituisciNumero(foglio_, da, a, ricerca.toStdString(), sostituto.toStdString());
    if (e.avviso) mostraAvviso(this, *e.avviso);
    if (!e.eseguita) return;
    righeCambiate();
    dopoModifica();
}

void ColonneFiltroWindow::modificaPunteggi(int da, int a, const ImpostazioniPresenze& imp) {
    ::klb::modificaPunteggi(foglio_, da, a, imp);
    righeCambiate();
    dopoModifica();
}

void ColonneFiltroWindow::apriUguali() {
    Sessione& s = sessione();
    if (!prepara(true)) return;
    const int prima = calcoliRichiesti();
    comandi_[16]->setEnabled(false);
    UgualiDialog d(s.filtri.colonne, s.impostazioni, [this] {
        modificato();
        ricalcolaSeModificato();
    }, this);
    // The window's progress frame is covered: the dialog shows the same.
    auto specchio = [this, &d] {
        d.mostraAvanzamento(pictCalcolo()->value(), pictCalcolo()->maximum(), labSegno()->text());
    };
    if (!framSviluppo()->isHidden()) specchio();
    const auto c1 = connect(pictCalcolo(), &QProgressBar::valueChanged, &d, specchio);
    QMetaObject::Connection c2;
    if (auto* fw = ForecastWindow::di(principale()))
        c2 = connect(fw, &ForecastWindow::ricalcoloFinito, &d, specchio, Qt::QueuedConnection);
    const bool ok = d.exec() == QDialog::Accepted;
    disconnect(c1);
    disconnect(c2);
    comandi_[16]->setEnabled(true);
    if (!ok && calcoliRichiesti() > prima && s.impostazioni.TipoElaborazione != 2) {
        // The columns were developed under bounds now withdrawn.
        azzeraColonne(s);
        abilitaComandiColonne(principale(), false);
        principale().mostraStato(4, "Colonne finali = 0");
        if (auto* f = ForecastWindow::di(principale())) f->aggiornaPronostico();
    }
}

}  // namespace klb::gui
