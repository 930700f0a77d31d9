/*
 * Shared helpers for the analysis windows: waiting for a background job, print colours, and the 9
 * by 10 number board. The board's events pass through the owning window's event filter, which can
 * hand them to tastoTabelloneSpoglio; the characters that come out suit tastoSulTabellone, which
 * acts on the current cell's number and moves on. Cells run row by row from 1 to 90, and the board
 * functions depend on that layout.
 */
#include "gui/analysis/AnalysisSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>

#include "core/analysis/scrutiny.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"

namespace klb::gui {

QString testoNumero(std::int64_t n) { return QString::fromStdString(analysis::numeroTesto(n)); }

void attendiLavoro(JobRunner& job) {
    // A run queued to start (one a window starts as it shows) starts first:
    // waiting only for a run already going would miss it.
    QApplication::processEvents();
    // Handling events after a wait may start another run, so the test is repeated until none is
    // going.
    while (job.inCorso()) {
        job.attendi();
        QApplication::processEvents();
    }
}

// Only the two background roles change; with bianco false they return to the application's
// colours, ready for the screen after printing.
void sfondoStampa(QWidget* w, bool bianco) {
    QPalette p = w->palette();
    const QPalette base = QApplication::palette();
    p.setColor(QPalette::Window, bianco ? QColor(Qt::white) : base.color(QPalette::Window));
    p.setColor(QPalette::Base, bianco ? QColor(Qt::white) : base.color(QPalette::Base));
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

void grigliaSemplice(GridWidget* g) {
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
}

QToolButton* bottoneImmagine(QWidget* parent, const char* nome, const QString& suggerimento,
                             QStyle::StandardPixmap icona) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setToolTip(suggerimento);
    b->setIcon(parent->style()->standardIcon(icona));
    return b;
}

// Returns true when the key was used, so the caller's event filter can stop it there. Enter must
// be tested before the printable characters, since it starts the run instead of marking a number.
// On a tool button only p counts, and only while no run is going; focus then goes back to the
// board.
bool tastoTabelloneSpoglio(QObject* o, QEvent* e, const TastiTabelloneSpoglio& t) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == t.tabellone) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            t.inizia();  // the start button is the default on the board
            return true;
        }
        if (const QChar ch = tastoBattuto(k); ch == '\b' || (!ch.isNull() && ch.isPrint())) {
            t.tasto(ch);
            return true;
        }
    } else if (qobject_cast<QToolButton*>(o) && !t.inCorso() &&
               k->text().compare("p", Qt::CaseInsensitive) == 0) {
        t.prova();
        t.tabellone->setFocus();
        return true;
    }
    return false;
}

GridWidget* creaTabelloneSpoglio(QWidget* finestra, std::function<void(int, int, int)> clic) {
    auto* g = new GridWidget(9, 10, finestra);
    g->setObjectName("MSFSpoglio");
    grigliaSemplice(g);
    for (int c = 0; c < 10; ++c) {
        g->setColumnWidth(c, 34);
        g->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) {
        g->setRowHeight(r, 22);
        for (int c = 0; c < 10; ++c) g->setText(r, c, QString::number(10 * r + c + 1));
    }
    g->setFixedSize(34 * 10 + 4, 22 * 9 + 4);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->installEventFilter(finestra);
    QObject::connect(g, &GridWidget::cellReleased, finestra,
                     [clic = std::move(clic)](int r, int c, Qt::MouseButton b) {
                         // Button codes are 1 for left and 2 for any other, the same 2 that the F
                         // key passes below.
                         clic(r, c, b == Qt::LeftButton ? 1 : 2);
                     });
    return g;
}

// Row 3, column 4 gives 35. Without a current cell Qt reports -1, which is raised to 0, so the
// result is 1.
int numeroTabellone(const GridWidget* g) {
    return 10 * std::max(0, g->currentRow()) + std::max(0, g->currentColumn()) + 1;
}

// Steps to the next number, wrapping at the row's end and at the board's: 40 leads to 41, and 90
// back to 1.
void avanzaTabellone(GridWidget* g) {
    int r = std::max(0, g->currentRow()), c = std::max(0, g->currentColumn());
    if (++c > 9) {
        c = 0;
        if (++r > 8) r = 0;
    }
    g->setCurrentCell(r, c);
}

void tastoSulTabellone(GridWidget* g, QChar ch,
                       const std::function<void(int n, analysis::ModoTasto modo, int tasto)>& segna,
                       const std::function<void(int n)>& prova) {
    // Taken before the callbacks run, so the key acts on the cell that was current when it was
    // struck.
    const int n = numeroTabellone(g);
    const QChar u = ch.toUpper();
    if (ch == QChar(8) || ch == '-' || u == 'C') {
        segna(n, analysis::ModoTasto::Togli, 0);
    } else if (ch == ' ' || ch == '+' || u == 'S') {
        segna(n, analysis::ModoTasto::Aggiungi, 0);
    } else if (u == 'F') {
        segna(n, analysis::ModoTasto::Mouse, 2);
        // F stays on its number; the other keys, unrecognised ones included, move on to the next.
        return;
    } else if (u == 'P') {
        prova(n);
    }
    avanzaTabellone(g);
}

}  // namespace klb::gui
