// The program's file dialogs speak Italian whatever the desktop's language:
// run under LANG=C (see tests/CMakeLists.txt), the detail view's headings,
// types, sizes and dates are the Italian ones, and at its opening size (on
// a 1600 x 1200 screen) its columns and its sidebar's places show whole.
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include "gui/common/FileDialogs.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/ShippedData.h"
#include "gui/guitestutil.h"

using namespace klb;
using namespace klb::gui;

namespace {

// A file of `byte` bytes, last modified on 29 December 2026 at 10:30.
void scriviFile(const QString& path, int byte) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(byte, 'x'));
    QVERIFY(f.flush());  // the bytes first: writing them would date the file now
    QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 29), QTime(10, 30)),
                          QFileDevice::FileModificationTime));
}

// What the detail view of a file dialog shows, read as the user sees it.
struct Vista {
    QStringList intestazioni;
    QStringList intestazioniTagliate;  // headings narrower than their text
    QMap<QString, QStringList> righe;  // name -> size, type, date
    QString unita;                     // the type of the root folder "/"
    bool qt = false;                   // Qt's own dialog, not the desktop's
};

void leggi(QFileDialog* d, int righe, Vista& v) {
    d->setViewMode(QFileDialog::Detail);
    v.qt = d->testOption(QFileDialog::DontUseNativeDialog);
    auto* vista = d->findChild<QTreeView*>("treeView");
    QVERIFY(vista);
    QAbstractItemModel* m = vista->model();
    QTRY_COMPARE_WITH_TIMEOUT(m->rowCount(vista->rootIndex()), righe, 5000);
    QHeaderView* h = vista->header();
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString t = m->headerData(c, Qt::Horizontal).toString();
        v.intestazioni << t;
        if (h->sectionSize(c) < h->sectionSizeHint(c)) v.intestazioniTagliate << t;
    }
    const QModelIndex radice = vista->rootIndex();
    for (int r = 0; r < m->rowCount(radice); ++r) {
        QStringList celle;
        for (int c = 1; c < 4; ++c) celle << m->index(r, c, radice).data().toString();
        v.righe[m->index(r, 0, radice).data().toString()] = celle;
    }
    auto* fs = qobject_cast<QFileSystemModel*>(d->proxyModel()->sourceModel());
    QVERIFY(fs);
    const QModelIndex disco = fs->index("/");
    v.unita =
        d->proxyModel()->mapFromSource(fs->index(disco.row(), 2, disco.parent())).data().toString();
}

// What of the dialog, at its opening size, does not show whole: a column
// of the detail view past its edge or narrower than its heading or its
// rows (the names aside: they may be long), a place of the sidebar cut, the
// dialog past the screen.
QStringList tagliati(QFileDialog* d) {
    QStringList out;
    auto* vista = d->findChild<QTreeView*>("treeView");
    QHeaderView* h = vista->header();
    const QAbstractItemView* v = vista;
    for (int c = 0; c < h->count(); ++c) {
        const QString t = vista->model()->headerData(c, Qt::Horizontal).toString();
        if (h->sectionViewportPosition(c) + h->sectionSize(c) > vista->viewport()->width())
            out << t + " past the view";
        if (h->sectionSize(c) < h->sectionSizeHint(c) ||
            (c > 0 && h->sectionSize(c) < v->sizeHintForColumn(c)))
            out << t + " cut";
    }
    auto* lati = d->findChild<QListView*>("sidebar");
    for (int r = 0; lati && r < lati->model()->rowCount(); ++r) {
        const QModelIndex i = lati->model()->index(r, 0);
        const QAbstractItemView* vl = lati;
        if (vl->sizeHintForIndex(i).width() > lati->viewport()->width())
            out << i.data().toString() + " cut in the sidebar";
    }
    if (!test::entroLoSchermo(*d)) out << "past the screen";
    return out;
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        impostaLocaleProgramma();
        setShippedDataFolder(KLB_SHIPPED_DATA_DIR);
        QVERIFY(!installQtTranslations().isEmpty());
        QVERIFY2(traduzioneProgramma().endsWith("/traduzioni/klb-estralia_it.qm"),
                 qPrintable(traduzioneProgramma()));
    }

    // The open dialog and the folder choice (which lists the folder only).
    void detailViewIsItalian_data() {
        QTest::addColumn<bool>("cartella");
        QTest::newRow("scegliFile") << false;
        QTest::newRow("scegliCartella") << true;
    }
    void detailViewIsItalian() {
        QFETCH(bool, cartella);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sotto"));
        scriviFile(dir.filePath("piccolo.txt"), 104);
        scriviFile(dir.filePath("grande.txt"), 13200);
        Vista v;
        QStringList cut;
        test::suModale<QFileDialog>(
            [&v, &cut, cartella](QFileDialog* d) {
                leggi(d, cartella ? 1 : 3, v);
                QTRY_VERIFY_WITH_TIMEOUT((cut = tagliati(d)).isEmpty(), 2000);
                test::salvaSchermata(*d, cartella ? "cartella.png" : "apri.png");
            },
            test::DopoAzione::chiudi);
        if (cartella)
            (void)scegliCartella(nullptr, "Cartella", dir.path());
        else
            (void)scegliFile(nullptr, ModoFile::Apri, "Apri", {}, {filtroTesto()}, dir.path());
        QVERIFY(v.qt);
        QCOMPARE(v.intestazioni, (QStringList{"Nome", "Dimensione", "Tipo", "Data di modifica"}));
        QVERIFY2(v.intestazioniTagliate.isEmpty(), qPrintable(v.intestazioniTagliate.join('|')));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('|')));
        QCOMPARE(v.righe.value("sotto").value(1), QString("Cartella"));
        QCOMPARE(v.unita, QString::fromUtf8("Unit\xC3\xA0"));
        if (cartella) return;
        const QString data = "29/12/26 10:30";
        QCOMPARE(v.righe.value("piccolo.txt").value(0), QString("104 byte"));
        QCOMPARE(v.righe.value("piccolo.txt").value(2), data);
        QCOMPARE(v.righe.value("grande.txt").value(0), QString("12,89 KiB"));
        QCOMPARE(v.righe.value("grande.txt").value(2), data);
    }

    // A folder of folders first, then one of text files: the type of the
    // files ("Documento in testo semplice") reads whole there too.
    void typesReadWholeInTheFolderGoneTo() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sotto"));
        const QString sotto = dir.filePath("sotto");
        scriviFile(sotto + "/generic.txt", 104);
        scriviFile(sotto + "/stampaver.txt", 10000);
        QStringList cut;
        QString tipo;
        test::suModale<QFileDialog>(
            [&](QFileDialog* d) {
                Vista v;
                leggi(d, 1, v);
                // The type column as narrow as a folder of folders leaves
                // it (as Qt starts it on a desktop: "Cartella" under "Tipo").
                QHeaderView* h = d->findChild<QTreeView*>("treeView")->header();
                h->resizeSection(2, h->sectionSizeHint(2));
                d->setDirectory(sotto);
                leggi(d, 2, v);
                tipo = v.righe.value("generic.txt").value(1);
                QTRY_VERIFY_WITH_TIMEOUT((cut = tagliati(d)).isEmpty(), 2000);
                test::salvaSchermata(*d, "sotto.png");
            },
            test::DopoAzione::chiudi);
        (void)scegliFile(nullptr, ModoFile::Salva, "Salva ", "klb0", {filtroTesto()}, dir.path());
        QVERIFY2(tipo.size() > 12, qPrintable(tipo));  // the long Italian description
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('|')));
    }

    // The file chosen as the dialog opens (the archive's newest copy) is
    // kept in view while its folder's rows are laid out anew, until the user
    // acts on the list: the list the user rolled away from it with the
    // wheel stays where the user left it as the dialog is made smaller and
    // larger again.
    void theChosenFileStaysInViewUntilTheUserScrolls() {
        QTemporaryDir dir;
        QString ultimo;
        for (int n = 1; n <= 60; ++n) {
            ultimo = dir.filePath(QString("copia-%1.txt").arg(n, 2, 10, QChar('0')));
            scriviFile(ultimo, 10);
        }
        bool inVista = false;
        int inCima = -1, dopo = -1;
        test::suModale<QFileDialog>(
            [&](QFileDialog* d) {
                auto* v = d->findChild<QTreeView*>("treeView");
                QVERIFY(v);
                const auto sceltaInVista = [&] {
                    const QModelIndex i = v->currentIndex();
                    return i.siblingAtColumn(0).data().toString() == QFileInfo(ultimo).fileName() &&
                           v->viewport()->rect().contains(v->visualRect(i));
                };
                // Once the folder is read and sorted, whenever that comes.
                inVista = QTest::qWaitFor(sceltaInVista, 10000);
                QTest::qWait(300);
                inVista = inVista && QTest::qWaitFor(sceltaInVista, 10000);
                if (!inVista) return;
                // The wheel rolled away from the chosen row, as far as the
                // list goes: 60 rows do not fit.
                QScrollBar* b = v->verticalScrollBar();
                QVERIFY(b->maximum() > 0);
                const bool suGiu = b->value() < b->maximum() / 2;
                const int lasciato = suGiu ? b->maximum() : 0;
                const QPointF dove(10, 10);
                QWheelEvent rotella(dove, v->viewport()->mapToGlobal(dove), QPoint(),
                                    QPoint(0, suGiu ? -120 * 100 : 120 * 100), Qt::NoButton,
                                    Qt::NoModifier, Qt::NoScrollPhase, false);
                // A turn of the wheel moves a page at most.
                for (int k = 0; k < 20 && b->value() != lasciato; ++k)
                    QApplication::sendEvent(v->viewport(), &rotella);
                QCOMPARE(b->value(), lasciato);
                QVERIFY(!sceltaInVista());
                inCima = b->value() - lasciato;
                // Laid out anew: each size waited for, within a bound.
                const QSize grande = d->size(), vista = v->viewport()->size();
                d->resize(grande - QSize(60, 80));
                QTRY_VERIFY_WITH_TIMEOUT(v->viewport()->size() != vista, 5000);
                QTest::qWait(50);
                d->resize(grande);
                QTRY_COMPARE_WITH_TIMEOUT(v->viewport()->size(), vista, 5000);
                QTest::qWait(50);
                dopo = b->value() - lasciato;
            },
            test::DopoAzione::chiudi);
        (void)scegliFileInOrdine(nullptr, "Ripristina", {filtroTesto()}, dir.path(), ultimo);
        QVERIFY(inVista);
        QCOMPARE(inCima, 0);
        QCOMPARE(dopo, 0);
    }
};

KLB_GUI_TEST_MAIN(FileDialogsTest)
#include "file_dialogs.moc"
