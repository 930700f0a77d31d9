/*
 * Lets the user pick numbers on a 9 by 10 board and shows how that combination fared in the
 * selected draws. Clicks and keys both end in segna(), which changes scelti_ and recolours the
 * cell, followed by analizza(), which reads the selection again and refills the tables, the
 * summary and the chart. The session is shared with the rest of the program through s_, so the
 * search dialog can change the selection between two runs. ordina() only reorders rows already
 * shown, and the next analizza() puts the numbers table back in number order, which its filling
 * relies on.
 */
#include "gui/stats/AnalisiCombinazioniWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/stats/StatsChart.h"
#include "gui/stats/StatsWindow.h"

namespace klb::gui {

namespace {}  // namespace

// Keeps references to the main frame and its session, so both must outlive the window. It is
// created without a parent; posiziona() and closeEvent() cope with one being set later. The cells
// are coloured at the end, once the board exists.
AnalisiCombinazioniWindow::AnalisiCombinazioniWindow(MainFrame& w)
    : QWidget(nullptr), w_(w), s_(w.sessione()) {
    setObjectName("StatAnalisi");
    setWindowTitle("Analisi sulle Combinazioni:");
    auto* fuori = new QVBoxLayout(this);
    problema_ = new QLabel(this);
    problema_->setObjectName("LabelSelezione");
    problema_->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
    problema_->setWordWrap(true);
    problema_->hide();
    fuori->addWidget(problema_);
    auto* corpo = new QHBoxLayout;
    fuori->addLayout(corpo, 1);

    // Left: the board of the 90 numbers over the list of hits.
    auto* sinistra = new QVBoxLayout;
    quadrante_ = new GridWidget(9, 10, this);
    quadrante_->setObjectName("MSFQuadrante");
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c)
            quadrante_->setText(r, c, " " + QString::number(r * 10 + c + 1));
    for (int c = 0; c < 10; ++c) {
        quadrante_->setColumnAlignment(c, Qt::AlignCenter);
        quadrante_->setColumnWidthTwips(c, 436);
    }
    for (int r = 0; r < 9; ++r) quadrante_->setRowHeightTwips(r, 285);
    quadrante_->setFixedSize(quadrante_->horizontalHeader()->length() + 4,
                             quadrante_->verticalHeader()->length() + 4);
    // Keys pressed on the board reach eventFilter() before the grid itself handles them.
    quadrante_->installEventFilter(this);
    // The position check comes before the wait cursor is set: override cursors are stacked, and
    // returning after the set would leave the program with a wait cursor. A button other than the
    // left one changes no number but still runs the analysis again.
    connect(quadrante_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (r < 0 || c < 0) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (b == Qt::LeftButton) segna(r * 10 + c + 1, 0);
        analizza();
        QApplication::restoreOverrideCursor();
    });
    sinistra->addWidget(quadrante_);
    // Two rows are the least used here: the fixed heading and one line that stays blank while
    // there are no hits.
    uscite_ = new GridWidget(2, 4, this);
    uscite_->setObjectName("MSFlUscite");
    uscite_->setFixedRows(1);
    const char* tu[4] = {"N°", "Concorso", "Colonna", "Ritardo"};
    const int lu[4] = {700, 1000, 1700, 800};
    for (int c = 0; c < 4; ++c) {
        uscite_->setText(0, c, tu[c]);
        uscite_->setColumnWidthTwips(c, lu[c]);
        uscite_->setColumnAlignment(c, Qt::AlignCenter);
    }
    sinistra->addWidget(uscite_, 1);
    corpo->addLayout(sinistra);

    // Middle: years and numbers, each with its two sort buttons over its headings.
    auto tabella = [this](const char* nome, int righe, const char* t0, const char* t1, int l0,
                          int l1) {
        // The order counts: the columns are widened to their text first, then their total length
        // fixes the width of the table, with 24 pixels to spare.
        auto* g = new GridWidget(righe, 2, this);
        g->setObjectName(nome);
        g->setFixedRows(1);
        g->setText(0, 0, t0);
        g->setText(0, 1, t1);
        g->setColumnWidthTwips(0, l0);
        g->setColumnWidthTwips(1, l1);
        g->setColumnAlignment(0, Qt::AlignCenter);
        g->setColumnAlignment(1, Qt::AlignCenter);
        g->widenColumnsToText();
        g->setFixedWidth(g->horizontalHeader()->length() + 24);
        return g;
    };
    anni_ = tabella("MSFlAnnoUscite", 2, "Anno", "Usciti", 700, 540);
    insieme_ = tabella("MSFInsieme", 91, "N°", "Insieme..", 500, 800);
    insieme_->setFixedCols(1);
    // Row n belongs to number n, with the heading in row 0. That is why the table has 91 rows, and
    // analizza() fills it by the same rule.
    for (int n = 1; n <= 90; ++n) insieme_->setText(n, 0, q(" " + std::to_string(n)));
    const char* testi[4] = {"Anno <>", "<>", "N° <>", "<>"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("AggElim%1").arg(i));
        b->setStyleSheet("background: rgb(128,255,128)");
        b->setAutoDefault(false);
        // i is captured by value, so each button keeps its own index after the loop has ended. It
        // selects both table and column in ordina().
        connect(b, &QPushButton::clicked, this, [this, i] { ordina(i); });
        aggElim_[static_cast<std::size_t>(i)] = b;
    }
    // Buttons 0 and 1 go over the years, 2 and 3 over the numbers; ordina() splits the index in
    // the same way.
    for (int k = 0; k < 2; ++k) {
        auto* col = new QVBoxLayout;
        auto* bottoni = new QHBoxLayout;
        bottoni->addWidget(aggElim_[static_cast<std::size_t>(2 * k)]);
        bottoni->addWidget(aggElim_[static_cast<std::size_t>(2 * k + 1)]);
        col->addLayout(bottoni);
        col->addWidget(k == 0 ? anni_ : insieme_, 1);
        corpo->addLayout(col);
    }

    // Right: the summary, the chart of the years and the commands.
    auto* destra = new QVBoxLayout;
    dettagli_ = new GridWidget(10, 2, this);
    dettagli_->setObjectName("MSFDettagli");
    dettagli_->setFixedCols(1);
    dettagli_->setColumnWidthTwips(0, 1800);
    dettagli_->setColumnWidthTwips(1, 1600);
    dettagli_->setColumnAlignment(1, Qt::AlignCenter);
    for (int r = 0; r < 10; ++r) {
        // Titles and figures meet by row number alone: analizza() writes entry i of the summary
        // beside title i, so both lists need the same ten in the same order.
        dettagli_->setText(r, 0, QString::fromUtf8(titoliRiepilogo()[static_cast<std::size_t>(r)]));
        dettagli_->setRowHeightTwips(r, 350);
    }
    dettagli_->widenColumnsToText();
    // The figures come later and the column is still empty here, so widening to the text cannot
    // allow for them; 150 pixels is the least it gets.
    dettagli_->setColumnWidth(1, std::max(dettagli_->columnWidth(1), 150));
    dettagli_->setFixedSize(dettagli_->horizontalHeader()->length() + 4,
                            dettagli_->verticalHeader()->length() + 4);
    destra->addWidget(dettagli_);
    grafico_ = new StatsChart(s_, 60, this);
    destra->addWidget(grafico_, 1);
    auto* comandi = new QHBoxLayout;
    auto* help = bottoneHelp(this);
    comandi->addWidget(help);
    comandi->addStretch(1);
    auto* com = new QToolButton(this);
    com->setObjectName("Com");
    com->setToolTip("  Impostazione di ricerca dell'archivio  ");
    com->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    com->setText("Ricerca");
    com->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // exec() blocks until the dialog is closed. Its result is not looked at, so the analysis is
    // run again however the dialog ended.
    connect(com, &QToolButton::clicked, this, [this] {
        RicercaWindow r(s_, false, this);
        r.exec();
        analizza();
    });
    comandi->addWidget(com);
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("commComputer");
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    comandi->addWidget(chiudi);
    destra->addLayout(comandi);
    corpo->addLayout(destra, 1);

    // `PreparaGriglieAnalisi`: the numbers of the forecast in grey.
    for (int n = 1; n <= 90; ++n) coloraCella(n);
    // Gives the keyboard a cell to act on from the start: the first key marks number 1.
    quadrante_->setCurrentCell(0, 0);
    // Nothing is analysed before a number is chosen, but a selection that
    // cannot be counted is said at once.
    const SelezioneLetta sel = leggiSelezione(s_);
    problema_->setText(sel.problema);
    problema_->setVisible(!sel.problema.isEmpty());
}

// When the window sits inside a parent, it is the parent that is moved. closeEvent() makes the
// same choice and uses the same key, so what is saved there fits what is restored here.
void AnalisiCombinazioniWindow::posiziona() {
    QWidget* f = parentWidget() ? parentWidget() : this;
    ripristinaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
}

void AnalisiCombinazioniWindow::closeEvent(QCloseEvent* e) {
    const QWidget* f = parentWidget() ? parentWidget() : this;
    // A window 160 pixels wide or less does not overwrite the stored place. The width tested is
    // that of this widget, even when the place saved is the parent's.
    if (width() > 160) salvaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
    e->accept();
}

// Red for a picked number comes before grey for one in the forecast; a number that is neither gets
// an invalid QColor, meaning no colour of its own. n must be 1 to 90, as it is not checked here:
// 37 gives row 3, column 6.
void AnalisiCombinazioniWindow::coloraCella(int n) {
    const int r = (n - 1) / 10, c = (n - 1) % 10;
    if (scelti_[static_cast<std::size_t>(n)])
        quadrante_->setCellBackground(r, c, kRosso);
    else
        quadrante_->setCellBackground(
            r, c,
            s_.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] > 0 ? kGrigio : QColor());
}

// Changes one number and its cell but does not analyse, so callers follow it with analizza().
// Numbers outside 1 to 90 are ignored, which leaves slot 0 of scelti_ unused.
void AnalisiCombinazioniWindow::segna(int n, int modo) {
    if (n < 1 || n > 90) return;
    bool& x = scelti_[static_cast<std::size_t>(n)];
    // Mode 0 flips the mark. Otherwise the comparison is the new value: mode 2 gives true and mode
    // 1 false, whatever was there before.
    x = modo == 0 ? !x : modo == 2;
    coloraCella(n);
    if (modo != 0) {
        // Cells count from 0 and numbers from 1, so n itself is the index of the following cell:
        // 37 leads to row 3, column 7, which shows 38, and 90 becomes 0, the cell of number 1.
        const int m = n % 90;  // the next cell, from the last back to the first
        quadrante_->setCurrentCell(m / 10, m % 10);
    }
}

bool AnalisiCombinazioniWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == quadrante_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = testoBattuto(k);
        int modo = 0;
        if (k->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c")
            modo = 1;
        else if (t == " " || t == "+" || t == "S" || t == "s")
            modo = 2;
        // Keys without a meaning here, such as the arrows, go on to the grid, so it can still move
        // its current cell.
        if (modo == 0) return QWidget::eventFilter(o, e);
        // The board formula again. Were row and column both -1, n would be -10 and segna() would
        // leave everything as it is.
        const int n = quadrante_->currentRow() * 10 + quadrante_->currentColumn() + 1;
        segna(n, modo);
        analizza();
        // True ends the handling of the key here, so the grid does not act on it as well.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Recomputes everything from the session and scelti_ on each call, without keeping earlier
// results. A problem with the selection is shown but does not stop the run; the tables are then
// filled from whatever draws were read.
void AnalisiCombinazioniWindow::analizza() {
    const SelezioneLetta sel = leggiSelezione(s_);
    problema_->setText(sel.problema);
    problema_->setVisible(!sel.problema.isEmpty());
    const AnalisiCombinazione a = analizzaCombinazione(sel.estrazioni, scelti_);
    // The hits and the years, in file order.
    uscite_->setFilling(true);
    // One row per hit plus the heading, but never under two: 3 hits make 4 rows, no hits make 2.
    // Row 1 is blanked next, since without hits the loop would not overwrite the old text there.
    uscite_->setDimensions(std::max<int>(2, static_cast<int>(a.uscite.size()) + 1), 4);
    for (int c = 0; c < 4; ++c) uscite_->setText(1, c, {});
    for (std::size_t i = 0; i < a.uscite.size(); ++i) {
        const auto& u = a.uscite[i];
        const int r = static_cast<int>(i) + 1;
        uscite_->setText(r, 0, q(" " + std::to_string(u.riga)));
        uscite_->setText(r, 1, q(u.data));
        uscite_->setText(r, 2, q(u.numeri));
        uscite_->setText(r, 3, QString::number(u.ritardo));
    }
    uscite_->setFilling(false);
    uscite_->widenColumnsToText();
    anni_->setDimensions(std::max<int>(2, static_cast<int>(a.anni.size()) + 1), 2);
    anni_->setText(1, 0, {});
    anni_->setText(1, 1, {});
    std::vector<long long> valori;
    QStringList etichette;
    for (std::size_t i = 0; i < a.anni.size(); ++i) {
        anni_->setText(static_cast<int>(i) + 1, 0, q(a.anni[i].first));
        anni_->setText(static_cast<int>(i) + 1, 1, QString::number(a.anni[i].second));
        valori.push_back(a.anni[i].second);
        // The chart labels keep the last two characters of the year, "1998" becoming "98". The
        // length test is needed because size() is unsigned: for a shorter text the subtraction
        // would wrap and substr would throw.
        etichette << q(a.anni[i].first.size() >= 2
                           ? a.anni[i].first.substr(a.anni[i].first.size() - 2)
                           : a.anni[i].first);
    }
    grafico_->mostra("Analisi sulle Combinazioni: uscite per anno", valori, etichette);
    // The numbers back in number order, the sort directions afresh.
    insieme_->sortNumeric(0, false);
    verso_[0] = verso_[2] = 0;
    insieme_->setFilling(true);
    // Writes by row number, so the table has to be in number order already. After a sort by count,
    // the figures would otherwise land beside the wrong numbers.
    for (int n = 1; n <= 90; ++n)
        insieme_->setText(n, 1, q(" " + std::to_string(a.insieme[static_cast<std::size_t>(n)])));
    insieme_->setFilling(false);
    // The summary, cleared when nothing is picked.
    const auto r = riepilogoCombinazione(a);
    for (int i = 0; i < 10; ++i)
        dettagli_->setText(i, 1, a.scelti ? q(r[static_cast<std::size_t>(i)]) : QString());
}

// Index / 2 stands for the table and index % 2 for the column: 3 sorts the numbers table by its
// second column. verso_ holds one flag per button, flipped on each click, so repeated clicks
// alternate between the two directions.
void AnalisiCombinazioniWindow::ordina(int i) {
    if (i < 0 || i > 3) return;
    GridWidget* g = i < 2 ? anni_ : insieme_;
    int& v = verso_[static_cast<std::size_t>(i)];
    if (i % 2 == 1) g->sortNumeric(0, false);  // equal counts keep ascending order
    g->sortNumeric(i % 2, v == 0);
    v = v == 0 ? 1 : 0;
}

}  // namespace klb::gui
