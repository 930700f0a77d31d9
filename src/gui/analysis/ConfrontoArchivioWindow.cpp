/*
 * Compares the system's columns with the draws of the working selection and shows the outcome
 * while it grows. avvia() checks the selection, empties the lists and gives calcola() a job; each
 * partial result is copied and queued back to the window, where mostra() appends the rows not yet
 * shown. concluso() draws the last result with its statistics and reports an incomplete run or an
 * undeveloped system. Two row counters tie the lists to the vectors in the result, so lists and
 * counters have to be reset together before a run.
 */
#include "gui/analysis/ConfrontoArchivioWindow.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <mutex>

#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 59;

// Declared ahead because lista() calls it before its definition.
void fitToLines(GridWidget* g);

// Builds a list whose row 0 is a fixed heading, so data starts at row 1 and rowCount() is the
// index of the next row to append. A whole line of text sits in one cell, and only the fixed-width
// font keeps its parts aligned from row to row.
GridWidget* lista(QWidget* parent, const char* nome, const char* intestazione, int twips) {
    auto* g = new GridWidget(1, 1, parent);
    g->setObjectName(nome);
    g->setFixedRows(1);
    grigliaSemplice(g);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    g->setFont(f);
    g->setColumnWidthTwips(0, twips);
    g->setText(0, 0, intestazione);
    fitToLines(g);
    return g;
}

// The list's one column as wide as its longest line, and the list as wide as
// its column: every line whole without scrolling sideways.
void fitToLines(GridWidget* g) {
    // The order matters: the minimum width is worked out from the column, which must already have
    // its new width.
    g->widenColumnsToText();
    g->setMinimumWidth(widthForColumns(*g));
}
}  // namespace

// Builds the widgets but starts no comparison: totals at the left, progress and buttons in the
// middle, statistics at the right, the two lists underneath.
ConfrontoArchivioWindow::ConfrontoArchivioWindow(Sessione& s, QWidget* parent)
    : ChartWindowOf(s, "Confrontiamo", "Confronto Sistema Archivio", kPosizione, parent) {
    chiudiDopoStop_ = false;  // a stop keeps the partial results on screen
    auto* main = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    main->addLayout(alto);

    auto* frame = new QGroupBox("Confronto con le colonne vincenti", this);
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel("Vincite", frame), 0, 1);
    const char* nomi[] = {"0 =", "1 =", "2 =", "3 =", "4 =", "5 =", "5+ =", "6 ="};
    // The slot k is shared by totali_, the object names and the result's arrays. Up to 5 it equals
    // the figure in the label; slot 6 is "5+ =" and slot 7 is "6 =", so the label of six is not
    // found at index 6.
    for (int k = 0; k < 8; ++k) {
        g->addWidget(new QLabel(nomi[k], frame), k + 1, 0);
        totali_[static_cast<std::size_t>(k)] = new QLabel("0", frame);
        totali_[static_cast<std::size_t>(k)]->setObjectName(QString("LabConfronto%1").arg(k));
        g->addWidget(totali_[static_cast<std::size_t>(k)], k + 1, 1);
    }
    alto->addWidget(frame);

    auto* centro = new QVBoxLayout;
    alto->addLayout(centro);
    centro->addWidget(creaBarraCalcolo());
    nota_ = new QLabel(this);
    nota_->setObjectName("Nota");
    nota_->setWordWrap(true);
    centro->addWidget(nota_);
    centro->addStretch();
    auto* bottoni = new QHBoxLayout;
    ricerca_ = bottoneImmagine(this, "esci2", "  Impostazione di ricerca dell'archivio  ",
                               QStyle::SP_FileDialogContentsView);
    connect(ricerca_, &QToolButton::clicked, this, &ConfrontoArchivioWindow::impostaRicerca);
    bottoni->addWidget(ricerca_);
    bottoni->addWidget(creaAvvia("esci1"));
    QPushButton* chiudi = creaChiudi("esci0");
    bottoni->addWidget(chiudi);
    // The window opens on "Chiudi" whether or not the comparison it starts
    // is still running (the search button is off meanwhile, and the focus
    // would go wherever the run's end found it).
    chiudi->setFocus();
    centro->addLayout(bottoni);

    // One heading row plus eight classes, one label column plus five figures. Slot k of the
    // statistics goes to row k + 1, so the row labels must keep the order of the totals; slot 6
    // reads "J =" here.
    stat_ = new GridWidget(9, 6, this);
    stat_->setObjectName("MSFLStatistiche");
    stat_->setFixedRows(1);
    stat_->setFixedCols(1);
    grigliaSemplice(stat_);
    const char* testa[] = {"Valore", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    const char* righe[] = {"0 =", "1 =", "2 =", "3 =", "4 =", "5 =", "J =", "6 ="};
    const int larghe[] = {550, 750, 850, 650, 650, 450};
    // Each width gets 150 twips more than listed, so "Valore" starts from 700; the later call to
    // widenColumnsToText() works on these widths.
    for (int c = 0; c < 6; ++c) {
        stat_->setText(0, c, testa[c]);
        stat_->setColumnWidthTwips(c, larghe[c] + 150);
        if (c <= 4) stat_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 1; r <= 8; ++r) stat_->setText(r, 0, righe[r - 1]);
    // Rows as drawn (Qt's default is taller): all nine in view, no scroll bar.
    stat_->setRowHeightTwips(0, 370);
    for (int r = 1; r <= 8; ++r) stat_->setRowHeightTwips(r, 340);
    stat_->widenColumnsToText();
    stat_->setMinimumWidth(300);
    alto->addWidget(stat_, 1);

    auto* basso = new QHBoxLayout;
    main->addLayout(basso, 1);
    vincenti_ = lista(this, "MSFlexGrid6", analysis::kIntestazioneVincenti, 7700);
    anni_ = lista(this, "MSFlexGrid1", analysis::kIntestazioneAnni, 3470);
    basso->addWidget(vincenti_, 3);
    basso->addWidget(anni_, 1);

    dimensioni(900, 640);
}

// Returns at once while a run is in progress, so the lists and counters are not reset under a job
// that is still filling them. Past that test the search button stays off until concluso(), or the
// early return below, turns it on again.
void ConfrontoArchivioWindow::avvia() {
    if (inCorso()) return;
    ricerca_->setEnabled(false);
    for (QLabel* l : totali_) l->setText("0");
    nota_->clear();
    const auto& sel = s_.archivio.selezione;
    // With no draws the job is not started and concluso() will not follow, so the button has to be
    // enabled here. The warning appears only if the archive counts some winning columns; otherwise
    // the return is silent.
    if (sel.empty()) {
        // Nothing to compare: an empty or unreadable working selection.
        if (s_.archivio.NumColVincenti > 0)
            Avviso(this, StileAvviso::Ok,
                   "Archivio colonne vincenti mancante:", "L'archivio delle colonne vincenti non",
                   "esiste o è stato manomesso reinstallare il", "programma, o scaricare da",
                   "internet l'archivio delle colonne vincenti.");
        ricerca_->setEnabled(true);
        return;
    }
    // Back to the bare heading, with both counters at 0. A counter left at 50 would make mostra()
    // skip the first 50 rows of the new result.
    vincenti_->setDimensions(1, 1);
    anni_->setDimensions(1, 1);
    righeVincenti_ = righeAnni_ = 0;
    // The job reads its own copy of the draws, so a later change to the selection cannot move the
    // vector under it. The column store is not copied: d points at the session's, which has to
    // stay in place until the job ends.
    auto estrazioni = std::make_shared<std::vector<Estrazione>>(sel);
    analysis::DatiConfronto d;
    d.estrazioni = estrazioni.get();
    d.store = &s_.MatriceColonne_;
    d.NumColonne = s_.sistema.NumColonne;
    d.ColonneCaricate = s_.sistema.ColonneCaricate;
    auto root = std::make_shared<DataRoot>(s_.dati);
    d.root = root.get();
    QPointer<ConfrontoArchivioWindow> self(this);
    // d holds bare pointers to the draws and the data root. Capturing the two shared pointers
    // beside it keeps those objects alive as long as the job.
    calcola([d, estrazioni, root, self](analysis::EsitoConfronto& e, const ProgressSink&,
                                        std::stop_token st) {
        e = analysis::confrontaConArchivio(
            d,
            [self](const analysis::EsitoConfronto& parziale) {
                // The queued call runs after this callback has returned, so it needs a copy of its
                // own rather than the reference.
                auto copia = std::make_shared<analysis::EsitoConfronto>(parziale);
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, copia] {
                        // A partial result may still be waiting in the queue when the run ends. It
                        // is dropped then, or older totals would be drawn over the final ones.
                        if (self && self->inCorso()) self->mostra(*copia, false);
                    },
                    Qt::QueuedConnection);
            },
            st);
    });
}

// Serves partial and final results alike: totals, progress and new rows each time, the statistics
// only when finale is true.
void ConfrontoArchivioWindow::mostra(const analysis::EsitoConfronto& e, bool finale) {
    for (int k = 0; k < 8; ++k)
        totali_[static_cast<std::size_t>(k)]->setText(
            QString::number(e.totali[static_cast<std::size_t>(k)]));
    // The bar counts in thousandths: 30 draws out of 120 give 1000 * 30 / 120 = 250. Multiplying
    // first matters, since 30 / 120 is 0 in integers, and an empty selection skips the division.
    const std::size_t n = s_.archivio.selezione.size();
    if (n > 0)
        barraCalcolo()->setValue(
            static_cast<int>(1000 * e.estrazioni / static_cast<std::int64_t>(n)));
    // Rows arrive in order: only the new ones are appended.
    const bool nuove = righeVincenti_ < e.estrazioniVincenti.size() || righeAnni_ < e.anni.size();
    // With 3 rows already shown and 5 in the result, only entries 3 and 4 are added. The grid
    // grows by one row before the text is set; entry 0 lands in row 1, under the heading.
    for (; righeVincenti_ < e.estrazioniVincenti.size(); ++righeVincenti_) {
        const int r = vincenti_->rowCount();
        vincenti_->setDimensions(r + 1, 1);
        vincenti_->setText(r, 0, QString::fromStdString(e.estrazioniVincenti[righeVincenti_]));
    }
    for (; righeAnni_ < e.anni.size(); ++righeAnni_) {
        const int r = anni_->rowCount();
        anni_->setDimensions(r + 1, 1);
        anni_->setText(r, 0, QString::fromStdString(e.anni[righeAnni_]));
    }
    // Measuring the lists again is needed only when a row was added.
    if (nuove) {
        fitToLines(vincenti_);
        fitToLines(anni_);
    }
    if (!finale) return;
    for (int k = 0; k < 8; ++k) {
        // The five texts follow the headings from "Usciti" to "Ciclo". After an incomplete run the
        // same loop writes blanks in their place.
        const analysis::StatisticaClasse& s = e.statistiche[static_cast<std::size_t>(k)];
        const QString v[] = {QString::fromStdString(s.usciti), QString::fromStdString(s.frequenza),
                             QString::fromStdString(s.ritardo),
                             QString::fromStdString(s.ritardoMax), QString::fromStdString(s.ciclo)};
        for (int c = 0; c < 5; ++c) stat_->setText(k + 1, c + 1, e.completo ? v[c] : QString());
    }
}

// Draws the result first and warns last, when the button is enabled again. A run stopped at draw
// 30 of 120 keeps its rows and totals, with the note "Confronto incompleto: 30 estrazioni su 120."
void ConfrontoArchivioWindow::concluso(const analysis::EsitoConfronto& e) {
    mostra(e, true);
    if (!e.completo) {
        // Stale figures of an earlier comparison would mislead: cleared.
        nota_->setText(QString("Confronto incompleto: %1 estrazioni su %2.")
                           .arg(e.estrazioni)
                           .arg(s_.archivio.selezione.size()));
    }
    ricerca_->setEnabled(true);
    if (e.fileMancante) {
        const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
        Avviso(this, StileAvviso::Ok, "Sistema inesistente  = " + nome + ".cna",
               "Il sistema = " + nome + ".cna", "non è sviluppato,",
               "sviluppare il sistema prima!");
    }
}

// Lets the user change the search and then compares again. The dialog's result is not read, so a
// comparison follows however the dialog was closed.
void ConfrontoArchivioWindow::impostaRicerca() {
    if (inCorso()) return;
    {
        // The inner block destroys the search window before the comparison starts.
        RicercaWindow r(s_, false, this);
        r.exec();
    }
    senzaAvvio_ = true;  // `RicercaAperta`
    avvia();
}

}  // namespace klb::gui
