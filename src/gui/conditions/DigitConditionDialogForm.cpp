/*
 * Builds the editor part of the window from its description: a block for each group, and in it,
 * for each row, a one-line grid with its activation box, an optional clear button and the level
 * lists beneath. Widgets are stored by row number, whatever the order of the groups, and that is
 * how the dialog finds them again. It reads no condition state; colours of values and chosen
 * levels are filled in later. The blocks sit in an area that scrolls sideways and whose height
 * follows its scroll bar.
 */
#include "gui/conditions/DigitConditionDialogForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/condition_windows/digit_windows.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

// Rows alternate, so row 4 is kRosa and row 5 kPesca. The row must not be negative: -1 % 2 is -1
// in C++ and would index before the array.
QColor coloreStriscia(int riga) {
    static const QColor kStriscia[2] = {kRosa, kPesca};
    return kStriscia[riga % 2];
}

namespace {
// Twips, 1440 to the inch: 680 is about 45 pixels at 96 dpi. The widths are starting points, as
// widenColumnsToText runs after them.
constexpr int kLarghezzaValore = 680;
constexpr int kLarghezzaNome = 1900;
constexpr int kAltezza = 360;
}  // namespace

void DigitConditionDialogForm::setupUi(QWidget* window, QVBoxLayout* editore,
                                       const FinestraConteggi& f) {
    const DescrizioneCondizione& d = f.d;
    const int n = d.numeroRighe();
    // Sized for all rows at once, because the groups may name them in any order.
    msfColFilRis.resize(n);
    combRec.resize(n);
    checkCol.resize(n);
    // The blocks scroll sideways when the window must give up width (its
    // statistics shown on a narrow screen), never up and down.
    scorrimento = new QScrollArea(window);
    scorrimento->setObjectName("ScorrimentoBlocchi");
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidgetResizable(true);
    scorrimento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from the frame's buttons straight to the first grid: the area
    // itself shows no focus.
    scorrimento->setFocusPolicy(Qt::NoFocus);
    auto* contenuto = new QWidget(scorrimento);
    auto* blocchi = new QGridLayout(contenuto);
    blocchi->setContentsMargins(0, 0, 0, 0);
    for (std::size_t b = 0; b < f.gruppi.size(); ++b) {
        const GruppoRighe& gr = f.gruppi[b];
        QWidget* contenitore = nullptr;
        QVBoxLayout* col = nullptr;
        if (!gr.titolo.empty()) {
            auto* box = new QGroupBox(QString::fromStdString(gr.titolo), window);
            box->setObjectName(QString("FramCondizione%1").arg(b));
            contenitore = box;
            col = new QVBoxLayout(box);
            // Blocks side by side keep narrow sides, so that two fit a
            // laptop's screen.
            if (f.colonneGruppi > 1) {
                const QMargins m = col->contentsMargins();
                col->setContentsMargins(std::min(m.left(), 6), m.top(), std::min(m.right(), 6),
                                        m.bottom());
            }
        } else {
            // A group without a title gets a bare widget with no margins, so its rows align with
            // the edge of the area.
            contenitore = new QWidget(window);
            col = new QVBoxLayout(contenitore);
            col->setContentsMargins(0, 0, 0, 0);
        }
        col->setSpacing(1);
        // At least one column, or the division below would be by zero. With two columns, group 3
        // lands in row 1, column 1.
        const int nc = std::max(f.colonneGruppi, 1);
        blocchi->addWidget(contenitore, static_cast<int>(b) / nc, static_cast<int>(b) % nc);
        for (int r : gr.righe) {
            const int ultimo = d.ultimoValore(r);
            // One column for the name and one per value: values 0..9 make 11 columns.
            auto* g = new GridWidget(1, ultimo - d.minValore + 2, window);
            g->setObjectName(QString("MSFColFilRis%1").arg(r));
            g->setSelectionMode(QAbstractItemView::NoSelection);
            g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            g->setRowHeightTwips(0, kAltezza);
            g->setColumnWidthTwips(0, kLarghezzaNome);
            g->setText(0, 0, QString::fromStdString(d.righe[static_cast<std::size_t>(r)].testo));
            g->setCellBackground(0, 0, coloreStriscia(r));
            for (int v = d.minValore; v <= ultimo; ++v) {
                const int c = v - d.minValore + 1;
                g->setColumnWidthTwips(c, kLarghezzaValore);
                g->setText(0, c, " " + QString::number(v));
            }
            for (int c = 0; c < g->columnCount(); ++c) g->setColumnAlignment(c, Qt::AlignCenter);
            // Has to follow the texts and precede the sums below, which fix the grid at its final
            // width. The grid's own scroll bars are off, so a width taken too early would cut
            // columns away.
            g->widenColumnsToText();
            int wpx = 2 * g->frameWidth();
            for (int c = 0; c < g->columnCount(); ++c) wpx += g->columnWidth(c);
            g->setFixedSize(wpx, g->rowHeight(0) + 2 * g->frameWidth());
            g->setCurrentFollowsMouse(true);
            msfColFilRis[r] = g;

            auto* riga = new QHBoxLayout;
            riga->setSpacing(4);
            riga->addWidget(g);
            auto* cb = new QCheckBox(QString::fromStdString(f.attivazione), window);
            cb->setToolTip("Attivazione");
            cb->setObjectName(QString("CheckCol%1").arg(r));
            checkCol[r] = cb;
            riga->addWidget(cb);
            if (f.cancellaPerRiga) {
                auto* canc = new QPushButton("<--Canc.", window);
                canc->setObjectName(QString("MSFlCancella%1").arg(r));
                // In a QDialog an auto-default button can be pressed by Enter, which here would
                // clear a row.
                canc->setAutoDefault(false);
                // Resized only when buttons exist, so the dialog can tell from the size that there
                // are none. Repeating it for later rows changes nothing.
                msflCancella.resize(n);
                msflCancella[r] = canc;
                riga->addWidget(canc);
            }
            riga->addStretch(1);
            col->addLayout(riga);

            // The level list of each value, under its cell.
            auto* livelli = new QHBoxLayout;
            livelli->setSpacing(0);
            // Skips the name column and the grid's left frame, so that the first list starts under
            // the first value.
            livelli->addSpacing(g->columnWidth(0) + g->frameWidth());
            for (int v = d.minValore; v <= ultimo; ++v) {
                auto* c = new QComboBox(window);
                c->setObjectName(QString("CombRec%1_%2").arg(r).arg(v));
                // The dialog reads this back to know which value a list belongs to.
                c->setProperty("valore", v);
                // The position of an entry is the level the dialog stores, with entry 0 for no
                // level, so the order of the entries matters.
                for (const char* t : vociLivello()) c->addItem(t);
                // Takes the column's width after widening; with zero spacing each list stays under
                // its cell.
                c->setFixedWidth(g->columnWidth(v - d.minValore + 1));
                QPalette p = c->palette();
                // Both roles are set because styles differ in which one they paint a combo box
                // with.
                p.setColor(QPalette::Button, coloreStriscia(r));
                p.setColor(QPalette::Base, coloreStriscia(r));
                c->setPalette(p);
                // Added in rising order of value, which lets the dialog find value v at index v -
                // minValore.
                combRec[r].push_back(c);
                livelli->addWidget(c);
            }
            livelli->addStretch(1);
            col->addLayout(livelli);
        }
    }
    scorrimento->setWidget(contenuto);
    const QSize intero = contenuto->minimumSizeHint();
    // The full width is the minimum at first, so the blocks scroll only once this minimum has been
    // lowered.
    scorrimento->setMinimumWidth(intero.width());
    // Exactly as tall as the blocks, and the scroll bar's height more while
    // it shows (its own size hint would take more and leave an empty band);
    // the window grows by the bar's height when it shows, and gives that
    // height back when it goes.
    QScrollBar* barra = scorrimento->horizontalScrollBar();
    // A maximum above 0 means the blocks are wider than the view and the bar is needed. With
    // blocks 200 high and a bar of 15 the area is fixed at 215; when the range falls to 0 it
    // returns to 200 and resa is 15.
    auto altezza = [window, area = scorrimento, barra, h = intero.height()](int, int massimo) {
        const int prima = area->minimumHeight();
        area->setFixedHeight(h + (massimo > 0 ? barra->sizeHint().height() : 0));
        const int resa = prima - area->minimumHeight();
        // A negative resa means the area grew, and nothing is taken from the window. The shrink
        // waits for the event loop, so the layout can take in the new height first; with the
        // window as context it is dropped if the window is destroyed.
        if (resa > 0 && window->isVisible())
            QTimer::singleShot(0, window, [window, resa] {
                // Never goes below what the rest of the window needs, even if that gives back less
                // than the bar's height.
                window->resize(window->width(), std::max(window->height() - resa,
                                                         window->minimumSizeHint().height()));
            });
    };
    QObject::connect(barra, &QScrollBar::rangeChanged, scorrimento, altezza);
    // Sets the height before any range signal arrives. The minimum height is still 0, so resa is
    // negative and no resize is queued.
    altezza(0, 0);
    editore->addWidget(scorrimento);
}

}  // namespace klb::gui
