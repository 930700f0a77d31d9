/*
 * Builds the common layout of the statistics windows and runs their commands on whatever the grid
 * shows. A derived window's calcola reads the draws through selezione, which also updates the red
 * message, and fills the grid through mostraTabella. Sorting reorders the grid itself, and the
 * exports, the print and the forecast read their data back from it, so they follow the order on
 * screen. Size and position are applied to the enclosing frame, which exists only once the main
 * window has taken the window in.
 */
#include "gui/stats/StatsWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/working_selection.h"
#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"
#include "gui/stats/EsportaPronosticoDialog.h"

namespace klb::gui {

namespace {}  // namespace

// The draws are copied, so a run keeps its own list. `mancante` needs both a message and an empty
// list: draws that come with a message are still used, and an empty list without a message is not
// reported as missing.
SelezioneLetta leggiSelezione(const Sessione& s) {
    SelezioneLetta l;
    l.estrazioni = s.archivio.selezione;
    l.problema = q(avvisoSelezione(s.dati, l.estrazioni.size(), s.archivio.erroreArchivio,
                                   s.archivio.erroreSelezione, s.archivio.esitoSelezione));
    l.mancante = !l.problema.isEmpty() && l.estrazioni.empty();
    return l;
}

StatsWindow::StatsWindow(MainFrame& w, const char* nome, const QString& titolo)
    : QWidget(nullptr), w_(w), s_(w.sessione()) {
    setObjectName(nome);
    setWindowTitle(titolo);
    auto* fuori = new QVBoxLayout(this);
    problema_ = new QLabel(this);
    problema_->setObjectName("LabelSelezione");
    problema_->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
    problema_->setWordWrap(true);
    problema_->hide();
    fuori->addWidget(problema_);
    corpo_ = new QHBoxLayout;
    fuori->addLayout(corpo_, 1);

    auto* sinistra = new QVBoxLayout;
    sopra_ = new QVBoxLayout;
    sinistra->addLayout(sopra_);
    auto* fram = new QGroupBox(this);
    fram->setObjectName("FramFrequenza");
    auto* lf = new QVBoxLayout(fram);
    grid_ = new GridWidget(1, 1, fram);
    grid_->setObjectName("MSFrequenza");
    grid_->setFixedRows(1);
    lf->addWidget(grid_);
    sinistra->addWidget(fram, 1);
    corpo_->addLayout(sinistra, 1);
    // The headings are ordinary cells of row 0, so a press there is what starts a sort; presses on
    // data rows do nothing here.
    connect(grid_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordinaColonna(c);
    });

    destra_ = new QVBoxLayout;
    auto* help = bottoneHelp(this);
    destra_->addWidget(help, 0, Qt::AlignRight);
    auto* frame4 = new QGroupBox(this);
    frame4->setObjectName("Frame4");
    auto* lb = new QVBoxLayout(frame4);
    struct B {
        const char* tip;
        QStyle::StandardPixmap icona;
        const char* testo;
    };
    // The position in this array is the number comandoF receives, so it has to follow
    // ComandoStatistiche. The order on screen is set separately, by the loop that adds the buttons
    // to the layout.
    const B bottoni[6] = {
        {"Exporta in Excel", QStyle::SP_FileDialogListView, "Excel"},
        {"  Esporta in Pronostico  ", QStyle::SP_ArrowRight, "Pronostico"},
        {" Salva in TXT ", QStyle::SP_DialogSaveButton, "TXT"},
        {"Anteprima di Stampa", QStyle::SP_FileDialogContentsView, "Stampa"},
        {"  Impostazione di ricerca dell'archivio  ", QStyle::SP_FileDialogDetailedView, "Ricerca"},
        {" Chiudi ", QStyle::SP_DialogCloseButton, "Chiudi"}};
    // One width for the six, as wide as the widest caption needs.
    int larghezza = 64;
    for (const B& b : bottoni)
        larghezza = std::max(larghezza, frame4->fontMetrics().horizontalAdvance(b.testo) + 10);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(frame4);
        b->setObjectName(QString("ComandiF%1").arg(i));
        b->setToolTip(bottoni[i].tip);
        b->setIcon(style()->standardIcon(bottoni[i].icona));
        b->setText(bottoni[i].testo);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFixedSize(larghezza, 48);
        connect(b, &QToolButton::clicked, this, [this, i] { comandoF(i); });
        comandi_[static_cast<std::size_t>(i)] = b;
    }
    for (ComandoStatistiche i : {kStatEsportaExcel, kStatSalvaTesto, kStatRicerca,
                                 kStatEsportaPronostico, kStatAnteprima, kStatChiudi})
        lb->addWidget(comandi_[static_cast<std::size_t>(i)]);
    destra_->addStretch(1);
    destra_->addWidget(frame4);
    corpo_->addLayout(destra_);
}

StatsWindow::~StatsWindow() = default;

void StatsWindow::posiziona() {
    // Inside the main window the parent is the frame that moves; without a parent the window moves
    // itself. closeEvent picks the widget the same way, so the place saved and the place restored
    // refer to the same thing.
    QWidget* f = parentWidget() ? parentWidget() : this;
    ripristinaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
}

void StatsWindow::dimensiona() {
    // Only the frame takes the size: the window inside it follows.
    QWidget* f = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Nothing is resized when no drawn size was set, or while the window is not yet in a frame, as
    // during its constructor.
    if (dimensione_.isEmpty() || !f) return;
    const QSize disegnata(twipsToPixels(dimensione_.width(), logicalDpiX()),
                          twipsToPixels(dimensione_.height(), logicalDpiY()));
    // The larger measure wins on each axis: 500 x 400 drawn against a minimum of 620 x 300 gives
    // 620 x 400.
    dimensionaFinestra(this, disegnata.expandedTo(f->minimumSizeHint()));
}

void StatsWindow::dimensionaColonne(std::span<const int> larghezze, int altezzaRiga,
                                    int altezzaTitoli) {
    GridWidget* g = grid_;
    for (std::size_t c = 0; c < larghezze.size(); ++c)
        g->setColumnWidthTwips(static_cast<int>(c), larghezze[c]);
    g->widenColumnsToText();
    // A line of text with its margins and grid line: a row drawn lower
    // would cut it in this font.
    const int riga = g->fontMetrics().height() + 4;
    // For example, 280 twips are under 19 pixels at 96 dpi; with a font 16 pixels high `riga` is
    // 20, so the row gets 20.
    auto alta = [&](int r, int twips) {
        g->setRowHeight(r, std::max(twipsToPixels(twips, g->logicalDpiY()), riga));
    };
    if (altezzaRiga > 0)
        for (int r = 1; r < g->rowCount(); ++r) alta(r, altezzaRiga);
    // The heading row borrows the height of the data rows when it has none of its own, and is left
    // alone when both are 0.
    if (altezzaTitoli > 0 || altezzaRiga > 0)
        alta(0, altezzaTitoli > 0 ? altezzaTitoli : altezzaRiga);
    // Every column in sight, whatever the font makes of the widths.
    g->setMinimumWidth(widthForColumns(*g));
}

void StatsWindow::closeEvent(QCloseEvent* e) {
    const QWidget* f = parentWidget() ? parentWidget() : this;
    salvaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
    e->accept();
}

// The message is set on every run, so one left from an earlier selection disappears once the
// selection reads whole.
SelezioneLetta StatsWindow::selezione() {
    SelezioneLetta l = leggiSelezione(s_);
    problema_->setText(l.problema);
    problema_->setVisible(!l.problema.isEmpty());
    return l;
}

// The first row of `testi` holds the headings and fixes the number of columns; an empty table
// still gets one column. The filling flag brackets all the changes and has to be cleared at the
// end.
void StatsWindow::mostraTabella(const TabellaStatistica& t) {
    grid_->setFilling(true);
    const int colonne = t.testi.empty() ? 1 : static_cast<int>(t.testi[0].size());
    grid_->setDimensions(1, colonne);
    grid_->setDimensions(static_cast<int>(t.testi.size()), colonne);
    grid_->setFixedRows(1);
    for (std::size_t r = 0; r < t.testi.size(); ++r)
        for (std::size_t c = 0; c < t.testi[r].size(); ++c)
            grid_->setText(static_cast<int>(r), static_cast<int>(c), q(t.testi[r][c]));
    for (int c = 0; c < colonne; ++c) grid_->setColumnAlignment(c, Qt::AlignCenter);
    // Levels count data rows from 0, so level i belongs to grid row i + 1, below the headings.
    // Level 0 is plain black, 1 bold orange, 2 and above bold red; a negative column means the
    // table has no such colouring.
    if (t.colonnaCiclo >= 0)
        for (std::size_t i = 0; i < t.livelli.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const int l = t.livelli[i];
            grid_->setCellForeground(r, t.colonnaCiclo,
                                     l >= 2   ? QColor(255, 0, 0)
                                     : l == 1 ? QColor(0xFF, 0x80, 0x00)
                                              : QColor(Qt::black));
            grid_->setCellBold(r, t.colonnaCiclo, l >= 1);
        }
    grid_->setFilling(false);
    // A table with headings alone has no data row to make current.
    if (grid_->rowCount() > 1) grid_->setCurrentCell(1, 0);
}

void StatsWindow::ordinaColonna(int col) {
    // `ordine_` has nine slots, and a column without one is ignored instead of read out of range.
    if (col < 0 || col >= static_cast<int>(ordine_.size())) return;
    int& o = ordine_[static_cast<std::size_t>(col)];
    // The slot holds the direction of the next click: 0 sorts descending and becomes 1, the next
    // click sorts ascending and brings it back to 0. Each column keeps its own.
    grid_->sortNumeric(col, o == 0);
    o = o == 0 ? 1 : 0;
}

// Reads the grid, not the computed figures, so a sort made by the user carries over into every
// export that calls this.
TabellaTesti StatsWindow::tabella() const {
    TabellaTesti t;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        std::vector<std::string> riga;
        for (int c = 0; c < grid_->columnCount(); ++c)
            riga.push_back(grid_->text(r, c).toStdString());
        t.push_back(std::move(riga));
    }
    return t;
}

std::vector<int> StatsWindow::numeriMostrati() const {
    // Starts below the headings and takes column 0 as a number, so a window that uses this must
    // keep its numbers in that column.
    std::vector<int> n;
    for (int r = 1; r < grid_->rowCount(); ++r) n.push_back(static_cast<int>(grid_->value(r, 0)));
    return n;
}

bool StatsWindow::salvaTesto(const QString& file) {
    std::string errore;
    bool sostituito = false;
    // A failure is always shown to the user, yet the result is then `sostituito`: the call can
    // return true after a message. salvaXlsx has no such case and returns false on any failure.
    if (salvaTabellaTesto(file.toStdString(), tabella(), layoutEsportazione().testo, &errore,
                          &sostituito))
        return true;
    avvisoSalvataggio(this, "Salva in TXT:", "Impossibile salvare le statistiche:", errore,
                      sostituito);
    return sostituito;
}

bool StatsWindow::salvaXlsx(const QString& file) {
    std::string errore;
    if (salvaTabellaXlsx(file.toStdString(), tabella(), layoutEsportazione().xlsx, &errore))
        return true;
    Avviso(this, StileAvviso::Ok, "Exporta in Excel:", {},
           "Impossibile esportare le statistiche:", q(errore));
    return false;
}

void StatsWindow::stampa(const QString& filePdf) {
    preview::EasyPrint ep(infoStampantePerNome(q(s_.impostazioni.StampanteCorrente)));
    // Error reporting is attached before the first print call, so that a failure while the table
    // is laid out can already be reported.
    segnalaErroriStampa(this, ep);
    ep.setAnteprima(true);
    QApplication::processEvents();
    stampaTabella(ep, tabella(), layoutEsportazione().stampa);
    concludiAnteprima(this, ep,
                      {.stampante = &s_.impostazioni.StampanteCorrente, .filePdf = filePdf});
}

void StatsWindow::esportaPronostico() {
    // The dialog gets the numbers as sorted at this moment, and this window as its parent.
    EsportaPronosticoDialog d(w_, numeriMostrati(), this);
    d.exec();
}

void StatsWindow::impostaRicerca() {
    RicercaWindow r(s_, false, this);
    r.exec();
    // The table is computed again however the dialog was closed, since the result of exec is not
    // read.
    calcola();
}

void StatsWindow::comandoF(int i) {
    switch (i) {
        case kStatEsportaExcel: {
            const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(s_.sistema.NomeSistema),
                                         {filtroExcel()}, cartellaProgramma(s_.dati));
            // An empty name means no file was chosen, and nothing is written.
            if (!f.isEmpty()) salvaXlsx(f);
            return;
        }
        case kStatEsportaPronostico:
            esportaPronostico();
            return;
        case kStatSalvaTesto: {
            const QString f = scegliFile(this, ModoFile::Salva, "Salva ", q(s_.sistema.NomeSistema),
                                         {filtroTesto()}, cartellaProgramma(s_.dati));
            if (!f.isEmpty()) salvaTesto(f);
            return;
        }
        case kStatAnteprima:
            stampa();
            return;
        case kStatRicerca:
            impostaRicerca();
            return;
        // Takes kStatChiudi and any number without a case of its own, so a new command that lacks
        // one would close the window.
        default:
            close();
    }
}

}  // namespace klb::gui
