/*
 * Common behaviour of the windows that edit a sheet of filter columns. The highlighted row is
 * decoded from its text into corrente_, the board and the groups change that copy, and scrivi puts
 * it back into the sheet, refreshes the view and repaints the editor. Imports and range tools work
 * on the sheet itself, so they finish by reloading the row, or the copy would be stale.
 * rigaCorrente_ and ultimaRiga_ follow these changes, and blocca_ silences the selection signal
 * while the code moves the highlight.
 */
#include "gui/filters/FilterSheetWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include "core/archive/archive_file.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/develop/options.h"
#include "core/develop/window_helpers.h"
#include "core/filter_windows/filter_files.h"
#include "core/filter_windows/filter_stats.h"
#include "core/filters/number_groups.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"
#include "gui/develop/DevelopNotices.h"
#include "gui/filters/FilterImport.h"
#include "gui/filters/FilterSheetModel.h"
#include "gui/filters/FilterToolDialogs.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {
std::size_t ix(int i) { return static_cast<std::size_t>(i); }
// Characters kept of each "Media" figure of the per-year table.
constexpr int kLarghezzaMediaFoglio = 6;
}  // namespace

FilterSheetWindow::FilterSheetWindow(MainFrame& w, DescrizioneCondizione d, TipoFoglio tipo,
                                     QWidget* parent)
    : ConditionDialog(w, std::move(d), parent), foglio_(tipo) {
    // Only a press on row 0 sorts, by the column pressed.
    connect(grigliaAnni(), &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordinaTabellaAnni(grigliaAnni(), c, ordineAnni_);
    });
}

FilterSheetWindow::~FilterSheetWindow() = default;

// A number outside the table gives nullptr, so the result must be checked before use.
QPushButton* FilterSheetWindow::comando(int i) const {
    return i >= 0 && i < static_cast<int>(comandi_.size()) ? comandi_[ix(i)] : nullptr;
}

// --- building ----------------------------------------------------------------

QTableView* FilterSheetWindow::creaFoglio(QWidget* parent, std::initializer_list<int> larghezze) {
    modello_ = new FilterSheetModel(foglio_, this);
    grande_ = vistaFoglio(parent, modello_, larghezze);
    grande_->installEventFilter(this);
    connect(grande_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                // With blocca_ set the move comes from selezionaRiga or scrivi, which look after
                // the editor themselves; reacting here would decode the row and count the
                // statistics a second time.
                if (blocca_ || !i.isValid()) return;
                caricaRiga(FilterSheetModel::riga(i));
                aggiornaStatistiche();
            });
    return grande_;
}

GridWidget* FilterSheetWindow::creaQuadrante(QWidget* parent, bool soloSinistro) {
    quadrante_ = quadranteNumeri(parent);
    connect(quadrante_, &GridWidget::cellPressed, this,
            [this, soloSinistro](int r, int c, Qt::MouseButton b) {
                // The pressed cell is remembered even when the button is ignored, so that the
                // hover handler does not act on it again. Numbers run ten to a row: row 3, column
                // 4 is 35.
                ultimaCella_ = {0, r, c};
                if (!soloSinistro || b == Qt::LeftButton) commutaNumero(10 * r + c + 1);
            });
    // Dragging paints: left button marks, right button unmarks.
    connect(quadrante_, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) {
        // Without the comparison, a small movement inside the pressed cell would undo the press:
        // 35, just unmarked with the left button, would be marked again.
        if (b == Qt::NoButton || ultimaCella_ == std::array<int, 3>{0, r, c}) return;
        ultimaCella_ = {0, r, c};
        segnaNumero(10 * r + c + 1, (b & Qt::LeftButton) ? 1 : 0);
    });
    quadrante_->installEventFilter(this);
    return quadrante_;
}

QComboBox* FilterSheetWindow::creaGruppi(QWidget* parent) {
    gruppi_ = new QComboBox(parent);
    gruppi_->setObjectName("Combos");
    for (const std::string& n : elencoCabala()) gruppi_->addItem(QString::fromStdString(n));
    connect(gruppi_, &QComboBox::activated, this,
            [this](int i) { aggiungiGruppo(gruppi_->itemText(i)); });
    return gruppi_;
}

void FilterSheetWindow::impostaStatisticheFiltro() {
    ParametriStatistiche p;
    p.primo = 0;
    p.ultimo = 6;
    // Reads misura() and corrente_ when it is called, not when it is set up, so one registration
    // serves whichever row and measure are current. It returns one value for each draw, in the
    // order of the draws.
    p.valori = [this](int, std::span<const Estrazione> draws) {
        std::vector<int> v;
        v.reserve(draws.size());
        const int m = misura();
        for (const Estrazione& e : draws) v.push_back(misuraFiltro(e.numeri, corrente_.numeri, m));
        return v;
    };
    p.righeXlsx = 7;
    p.ultimaRigaXlsx = 8;
    impostaStatistiche(std::move(p));
}

// The number of a command is its place in comandi_, part of its object name and the argument given
// to comandoFinestra, so it must be a valid index and not be repeated. A negative icon means a
// button with text only.
void FilterSheetWindow::creaComandi(std::initializer_list<Comando> comandi) {
    for (const Comando& c : comandi) {
        auto* b = new QPushButton(c.testo, this);
        b->setObjectName(QString("Comando%1").arg(c.i));
        if (c.icona >= 0)
            b->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(c.icona)));
        b->setToolTip(QString::fromUtf8(c.tip));
        // Otherwise Enter in the dialog could press one of these buttons.
        b->setAutoDefault(false);
        comandi_[ix(c.i)] = b;
        areaComandi()->addWidget(b);
        // The number is captured by value, because c refers to a list that is gone by the time of
        // a click.
        connect(b, &QPushButton::clicked, this, [this, i = c.i] { comandoFinestra(i); });
    }
}

// --- the highlighted filter column -------------------------------------------

void FilterSheetWindow::selezionaRiga(int riga) {
    // Rows outside the sheet are brought to its nearest end: 0 becomes 1. The row is loaded
    // explicitly because the selection handler is blocked; unlike a move by the user, this does
    // not refresh the statistics.
    riga = std::clamp(riga, 1, foglio_.capacita());
    const QModelIndex i = modello_->index(riga - 1, 1);
    blocca_ = true;
    grande_->setCurrentIndex(i);
    grande_->scrollTo(i);
    blocca_ = false;
    caricaRiga(riga);
}

// The row must be within the sheet, as it is not checked here. The position and the decoded copy
// change together, since scrivi writes the copy to rigaCorrente_.
void FilterSheetWindow::caricaRiga(int riga) {
    rigaCorrente_ = riga;
    corrente_ = ColonnaInModifica::da(foglio_[riga]);
    dipingi();
}

// The end of every edit made on the board or with a group. The highlight is set again under
// blocca_, so the row is not reloaded halfway, and dopoModifica runs last, when sheet, view and
// editor already agree.
void FilterSheetWindow::scrivi() {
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

void FilterSheetWindow::commutaNumero(int n) {
    // The number itself is the index into the marks, so anything outside 1 to 90 is dropped before
    // it is used.
    if (n < 1 || n > 90) return;
    auto& x = corrente_.numeri[ix(n)];
    x = x == 1 ? 0 : 1;
    scrivi();
}

// Sets a state instead of switching it, so repeating the same call leaves the same mark; dragging
// and the board's keys rely on this.
void FilterSheetWindow::segnaNumero(int n, int stato) {
    if (n < 1 || n > 90) return;
    corrente_.numeri[ix(n)] = static_cast<std::uint8_t>(stato);
    scrivi();
}

void FilterSheetWindow::aggiungiGruppo(const QString& nome) {
    // A group only adds marks: numbers already chosen stay. The row is written once, after the
    // whole group.
    for (int n : numeriGruppo(nome.toStdString())) corrente_.numeri[ix(n)] = 1;
    scrivi();
}

void FilterSheetWindow::righeCambiate() {
    modello_->tuttoCambiato();
    // The text under the highlight may have changed, and without a reload the next click on the
    // board would write the old numbers back over it.
    caricaRiga(std::clamp(rigaCorrente_, 1, foglio_.capacita()));
}

// --- files, imports and range tools --------------------------------------------

bool FilterSheetWindow::salvaMatrice(const QString& nome) {
    const DataRoot& root = sessione().dati;
    const std::string n = nome.trimmed().toStdString();
    const QString file = nome + (foglio_.quadro() ? ".car" : ".cac");
    // The question is asked only when a matrix of the same kind already has this name. Any answer
    // but Si returns false with nothing saved.
    if (matriceEsiste(root, n, foglio_.quadro() ? TipoFoglio::Quadro : TipoFoglio::Filtro) &&
        Avviso(this, StileAvviso::SiNo, "Nome sistema = " + file, "File gia esistente  = " + file,
               "Sostituire il file?") != Bottone::Si)
        return false;
    const EsitoFileFiltro e = salvaMatriceFiltro(root, n, foglio_);
    if (e.avviso) mostraAvviso(this, *e.avviso);
    return e.ok;
}

bool FilterSheetWindow::caricaMatrice(const QString& file) {
    return dopoImportazione(caricaMatriceNelFoglio(this, sessione(), foglio_, file));
}

bool FilterSheetWindow::importaTesto(const QString& percorso, const ImpostazioniPresenze* imp) {
    return dopoImportazione(importaTestoNelFoglio(this, sessione(), foglio_, percorso, imp));
}

bool FilterSheetWindow::importaVincenti(int da, int a, const ImpostazioniPresenze& imp) {
    return dopoImportazione(importaVincentiNelFoglio(this, sessione(), foglio_, da, a, imp));
}

bool FilterSheetWindow::importaSistema(const QString& nome, int da, int a,
                                       const ImpostazioniPresenze& imp) {
    return dopoImportazione(importaSistemaNelFoglio(this, sessione(), foglio_, nome, da, a, imp));
}

// Takes the last row written, where 0 means that nothing changed and no refresh is needed. With
// 17, row 17 becomes both the last and the highlighted row; both are set before righeCambiate,
// which reloads the row in rigaCorrente_.
bool FilterSheetWindow::dopoImportazione(int ultima) {
    if (ultima <= 0) return false;
    rigaCorrente_ = ultimaRiga_ = ultima;
    righeCambiate();
    selezionaRiga(rigaCorrente_);
    dopoModifica();
    return true;
}

void FilterSheetWindow::importa() {
    // The dialogs of the import run their own event loops, so the button is off until they end and
    // is enabled again whatever the outcome.
    comandi_[TastoApri]->setEnabled(false);
    dopoImportazione(importaDaSorgente(this, sessione(), foglio_));
    comandi_[TastoApri]->setEnabled(true);
}

void FilterSheetWindow::eliminaIntervallo(int da, int a) {
    eliminaRighe(foglio_, da, a);
    // Read back from the sheet, because the deletion may have taken away the last filled row.
    ultimaRiga_ = foglio_.ultimaPiena();
    righeCambiate();
    dopoModifica();
}

void FilterSheetWindow::eliminaSelezionate() {
    // The confirmation fills in the two bounds; they are used only when it returns true.
    int da = 0, a = 0;
    if (confermaEliminazione(this, grande_, rigaCorrente_, da, a)) eliminaIntervallo(da, a);
}

void FilterSheetWindow::sostituisci(int da, int a, const QString& ricerca,
                                    const QString& sostituto) {
    const EsitoSostituzione e =
        sostituisciNumero(foglio_, da, a, ricerca.toStdString(), sostituto.toStdString());
    // The notice and the replacement are independent: a notice may accompany a replacement that
    // was made, and only eseguita decides on the refresh.
    if (e.avviso) mostraAvviso(this, *e.avviso);
    if (!e.eseguita) return;
    righeCambiate();
    dopoModifica();
}

// The call below needs its ::klb:: prefix, since inside the class the bare name finds this method
// and not the core's function.
void FilterSheetWindow::modificaPunteggi(int da, int a, const ImpostazioniPresenze& imp) {
    ::klb::modificaPunteggi(foglio_, da, a, imp);
    righeCambiate();
    dopoModifica();
}

// --- statistics ------------------------------------------------------------------

void FilterSheetWindow::calcolaStatisticheArchivio() {
    // While the year table is open, the yearly count replaces the plain one, as it fills the
    // figures too; the table then follows the highlighted row.
    if (frameAnni()->isHidden())
        ConditionDialog::calcolaStatisticheArchivio();
    else
        statistichePerAnno();
}

void FilterSheetWindow::statistichePerAnno() {
    const Sessione& s = sessione();
    // The figures and the year rows of one count, so that they add up.
    const StatisticheCondizione st =
        statisticheCondizione(fileSelezione(s.dati), s.archivio.NumColVincenti, 0, 0, 6,
                              parametriStatistiche().valori, kLarghezzaMediaFoglio);
    mostraFigure(st);
    riempiTabellaAnni(grigliaAnni(), st);
    frameAnni()->setTitle(titoloAnni());
    if (!st.errore.empty()) {
        erroreStatistiche()->setText(QString::fromStdString(st.errore));
        erroreStatistiche()->show();
    }
}

void FilterSheetWindow::mostraDistribuzioneSistema() {
    const Sessione& s = sessione();
    // Uses the marks in corrente_ and the current measure. The result says whether it comes from
    // the forecast or from the system, and that flag selects both captions.
    const DistribuzioneMostrata d =
        distribuzioneInVigore(s.MatriceColonne_, s.sistema.NumColonne, s.risultatoPrevisione,
                              s.impostazioni.TipoElaborazione, corrente_.numeri, misura());
    riempiDistribuzione(grigliaStatistiche(), d.d);
    frameStatistiche()->setTitle(didascaliaDistribuzione(d.previsione));
    labSegno()->setText((d.previsione ? "Previsioni" : "Sistema") +
                        QString::fromStdString(testoConteggioSegno(d.colonne, true)));
}

QList<QWidget*> FilterSheetWindow::partiCedevoli() const { return {grande_, grigliaStatistiche()}; }

QString FilterSheetWindow::didascaliaDistribuzione(bool previsione) const {
    return QString::fromUtf8(previsione ? titoloPrevisioni() : titoloDistribuzione());
}

// --- commands --------------------------------------------------------------------

bool FilterSheetWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == grande_ && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        eliminaSelezionate();
        return true;
    }
    // The key is consumed only when the board's helper accepts it; the rest go on to the base
    // dialog.
    if (o == quadrante_ && e->type() == QEvent::KeyPress &&
        tastoQuadrante(quadrante_, static_cast<QKeyEvent*>(e),
                       [this](int n, int st) { segnaNumero(n, st); }))
        return true;
    return ConditionDialog::eventFilter(o, e);
}

// Returns true when the number is one of the shared commands, even if it ended in a notice or a
// cancelled dialog; false leaves it to the caller. The distribution has a number given by the
// caller, so it cannot be a case label and is tested first.
bool FilterSheetWindow::comandoComune(int i, int distribuzione, const AvvisoFiltro& senzaColonne) {
    Sessione& s = sessione();
    if (i == distribuzione) {
        const ValoriSviluppo o = leggiValoriSviluppo(s);
        // Either StatoSviluppo is not 0, or CalcoloLibero is not 0 with TipoElaborazione at least
        // 2. With 0, 1 and 1 in that order the notice appears; with 0, 1 and 2 the distribution is
        // shown.
        if ((o.CalcoloLibero != 0 && o.TipoElaborazione >= 2) || o.StatoSviluppo != 0) {
            if (frameStatistiche()->isHidden()) commutaStatistiche();
            mostraDistribuzioneSistema();
        } else {
            avvisoSistemaNonSviluppato(this);
        }
        return true;
    }
    switch (i) {
        case TastoElimina:
            eliminaSelezionate();
            return true;
        case TastoApri:
            importa();
            return true;
        case TastoSalva:
            // Row 1 stands for the whole sheet: if it is empty, there is nothing to save.
            if (foglio_[1].vuota()) {
                mostraAvviso(this, senzaColonne);
                return true;
            }
            // Without a name from the dialog nothing is saved, yet the command counts as handled.
            if (auto nome = NameDialog::chiedi(s.impostazioni, {}, this)) salvaMatrice(*nome);
            return true;
        case TastoFrequenza: {
            FrequenzaDialog f(frequenzaNumeriArchivio(s.dati), this);
            f.exec();
            return true;
        }
        case TastoAnalisiAnno:
            if (frameStatistiche()->isHidden()) commutaStatistiche();
            // Once this frame is shown, calcolaStatisticheArchivio takes the yearly route.
            frameAnni()->show();
            statistichePerAnno();
            entroLoSchermoConStatistiche();
            return true;
        default:
            return false;
    }
}

}  // namespace klb::gui
