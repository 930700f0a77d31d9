// Pictures, sounds and the sound font are read through the plain-file opener:
// a FIFO or a folder in a picture's place is refused without waiting and
// named, a GIF and any other picture load from their bytes, and the windows
// that show a picture as they open ("Ridotti a Piramide", the receipt slip,
// the main window's background) open with a FIFO in its place. A sound is
// judged before the sound effect opens it by its path.
#include <sys/stat.h>

#include <QImage>
#include <QTest>
#include <filesystem>
#include <vector>

#include "core/base/settings.h"
#include "core/print/slip_pictures.h"
#include "gui/common/PlainFiles.h"
#include "gui/common/Sounds.h"
#include "gui/guitestutil.h"
#include "gui/print/CedolinaCartaWindow.h"
#include "gui/retail/PiramideWindow.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;
namespace fs = std::filesystem;

namespace {

// A GIF of one pixel.
const char kGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

}  // namespace

class PlainFilesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesLoadFromTheirBytesAndWhatIsNoFileIsNamed() {
        test::GuiSession g;
        const DataRoot& root = g.s->dati;
        const fs::path gif = root.resolve("vrel\\Na_line20.gif");
        test::writeFile(gif, std::string(kGif, sizeof kGif - 1));
        const fs::path png = root.resolve("vrel\\sfondo.png");
        QVERIFY(QImage(3, 2, QImage::Format_RGB32).save(QString::fromStdString(png.string())));
        const fs::path testo = root.resolve("vrel\\falsa.jpg");
        test::writeFile(testo, "non sono una foto");
        const fs::path fifo = root.resolve("vrel\\Na_line2.gif");
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        const fs::path cartella = root.resolve("vrel\\cartella.gif");
        fs::create_directory(cartella);
        struct Caso {
            fs::path file;
            QSize dimensione;  // empty: refused
            QString perche;
        } casi[] = {
            {gif, QSize(1, 1), {}},
            {png, QSize(3, 2), {}},
            {testo, {}, "Il file vrel\\falsa.jpg non è un'immagine leggibile."},
            {fifo,
             {},
             "Impossibile leggere il file vrel\\Na_line2.gif: al suo posto c'è una FIFO."},
            {cartella,
             {},
             "Impossibile leggere il file vrel\\cartella.gif: al suo posto c'è una cartella."},
            {root.resolve("vrel\\manca.gif"), {}, "Impossibile leggere il file vrel\\manca.gif"},
        };
        for (const Caso& c : casi) {
            QString perche;
            QImage img;
            QVERIFY(test::senzaAttesa({fifo}, [&] { img = loadImage(c.file, &perche); }));
            QCOMPARE(img.isNull() ? QSize() : img.size(), c.dimensione);
            QVERIFY2(c.perche.isEmpty() ? perche.isEmpty() : perche.startsWith(c.perche),
                     qPrintable(perche));
            // A library that opens the path itself is told the same.
            QString detto;
            QVERIFY(test::senzaAttesa({fifo}, [&] {
                QCOMPARE(checkPlainFile(c.file, &detto),
                         c.file != fifo && c.file != cartella && fs::exists(c.file));
            }));
            if (c.file == fifo) QCOMPARE(detto, c.perche);
        }
    }

    // A sound, which the sound effect opens by its path, is written once and
    // judged before it is handed over.
    void aSoundIsJudgedBeforeItIsPlayed() {
        test::GuiSession g;
        const fs::path scritto = Sounds::fileDaSuonare(g.s->dati, Suono::Notify);
        QCOMPARE(test::readFile(scritto), wavSuono(Suono::Notify));
        const fs::path fifo = g.s->dati.resolve("media\\" + nomeSuono(Suono::Ding));
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        QString perche;
        QVERIFY(test::senzaAttesa({fifo}, [&] {
            QVERIFY(Sounds::fileDaSuonare(g.s->dati, Suono::Ding, &perche).empty());
        }));
        QCOMPARE(perche,
                 QString::fromStdString("Impossibile leggere il file media\\" +
                                        nomeSuono(Suono::Ding) + ": al suo posto c'è una FIFO."));
        QVERIFY(fs::is_fifo(fifo));
    }

    // FIFOs in the place of the slip's line pictures and of the background:
    // the windows open as ever, without them.
    void windowsOpenWithAFifoInAPicturesPlace() {
        test::GuiSession g;
        const DataRoot& root = g.s->dati;
        test::TempDir fuori;
        std::vector<fs::path> fifo = {print::fileLineaSchedina(root, 0),
                                      print::fileLineaSchedina(root, 1),
                                      fuori.path() / "sfondo.jpg"};
        for (const fs::path& f : fifo) QCOMPARE(::mkfifo(f.c_str(), 0600), 0);
        g.s->impostazioni.Foto = fifo[2].string();
        QVERIFY(test::senzaAttesa(fifo, [&] {
            MainWindow w(*g.s);
            PiramideWindow p(w);
            CedolinaCartaWindow c(*g.s, {});
        }));
        for (const fs::path& f : fifo) QVERIFY(fs::is_fifo(f));
    }
};

KLB_GUI_TEST_MAIN(PlainFilesTest)
#include "plain_files.moc"
