// Captions, headers and counters show whole at the font in use: the widths
// come from the font, not from fixed pixels. With KLB_SCREENSHOTS set to a
// folder, each window is also saved there as a picture.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "core/archive/archive_file.h"
#include "gui/archive/ArchiveEditorWindow.h"
#include "gui/common/GridWidget.h"
#include "gui/conditions/LevelsDialog.h"
#include "gui/develop/DevelopmentWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {
// Saving is optional: with the variable unset or empty nothing is grabbed, and the result of
// save() is dropped, so a picture that cannot be written fails no test.
void salva(QWidget& w, const char* nome) {
    const QByteArray dir = qgetenv("KLB_SCREENSHOTS");
    if (!dir.isEmpty()) w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(nome));
}
// Pixels the text takes on one line in the widget's own font, without margins or padding; that is
// why most checks below ask for strictly more.
int larghezza(const QWidget* w, const QString& t) { return w->fontMetrics().horizontalAdvance(t); }
}  // namespace

// Each test builds its own session and window and waits for exposure before measuring, since a
// layout settles its sizes only once the window is shown.
class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void levelsHeaders() {
        test::GuiSession g;
        MainWindow w(*g.s);
        LevelsDialog d(w);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTableWidget* a = d.livelli();
        QTableWidget* b = d.mescolati();
        QVERIFY(a->columnWidth(3) > larghezza(a, "Liv. inser."));
        QVERIFY(b->columnWidth(43) > larghezza(b, "Somma Liv."));
        // Room for a value, not a caption: a sign and five digits.
        QVERIFY(a->columnWidth(1) > larghezza(a, "-00000"));
        // Row 0 must hold an item in each of these columns, as its text is read straight through
        // the pointer.
        for (int c = 1; c <= 40; ++c)
            QVERIFY(b->columnWidth(c) > larghezza(b, b->item(0, c)->text()));
        // The first grid shows its four columns without a horizontal scroll.
        int somma = 0;
        for (int c = 0; c < 4; ++c) somma += a->columnWidth(c);
        // The viewport leaves out the frame and any vertical scroll bar, so this is the width the
        // columns really get.
        QVERIFY(a->viewport()->width() >= somma);
        salva(d, "levels.png");
    }

    void archiveEditorHeadersAndBoxes() {
        test::GuiSession g;
        ArchiveEditorWindow w(*g.s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        GridWidget* grid = w.grigliaArchivio();
        // Row 0 holds the captions. Each word is measured alone, so a caption may break at its
        // blanks but never inside a word.
        for (int c = 0; c < grid->columnCount(); ++c)
            for (const QString& parola : grid->text(0, c).split(' ', Qt::SkipEmptyParts))
                QVERIFY2(grid->columnWidth(c) > larghezza(grid, parola),
                         qPrintable(QString("column %1: %2").arg(c).arg(parola)));
        // The six number boxes are all on screen, whole.
        for (int i = 3; i <= 8; ++i) {
            QLineEdit* e = w.casella(i);
            QVERIFY(e->isVisible());
            // A box's geometry is relative to its parent, so its corner is mapped to the window
            // before the two are compared.
            const QRect r(e->mapTo(&w, QPoint(0, 0)), e->size());
            QVERIFY2(w.rect().contains(r), qPrintable(QString("box %1").arg(i)));
            // right() is x + width - 1: in a parent 200 wide, a box 50 wide passes at x = 150
            // (199) and fails at 151 (200).
            QVERIFY2(e->geometry().right() < e->parentWidget()->width(),  // not under the histogram
                     qPrintable(QString("box %1").arg(i)));
            QVERIFY(e->width() > larghezza(e, "00"));
        }
        salva(w, "archive_editor.png");
    }

    void developmentCounters() {
        test::GuiSession g;
        MainWindow w(*g.s);
        DevelopmentWindow d(w);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Labels are picked by their starting text, " 0" or "Sistema...", and must already have
        // room for a nine-digit count.
        for (QLabel* l : d.findChildren<QLabel*>()) {
            const QString t = l->text();
            if (t.startsWith("Sistema"))
                QVERIFY(l->width() >= larghezza(l, "Sistema  622614630"));
            else if (t == " 0")
                QVERIFY(l->width() >= larghezza(l, " 622614630"));
        }
        QVERIFY(d.width() > larghezza(&d, d.windowTitle()));
        salva(d, "development.png");
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit.moc"
