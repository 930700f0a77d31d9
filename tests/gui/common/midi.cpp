// Music panel and MIDI player: real synthesis to memory, and the panel
// driven offscreen on an audio driver that discards the sound.
#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/base/twips.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MidiPlayer.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/MidiPanel.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;
namespace fs = std::filesystem;

namespace {
// The tune is read straight from the source tree, so the tests that only render or play it need no
// session. The panel tests copy it into their session's "midi" folder instead.
const fs::path kTune = fs::path(KLB_SOURCE_DATA_DIR) / "defaults" / "midi" / "benvenuto.mid";

// The click goes to the viewport because visualRect() answers in viewport coordinates. The row
// must exist in the model: an invalid index has an empty rectangle and the click would miss the
// cells.
void clicca(GridWidget* g, int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(row, 0)).center());
}
}  // namespace

// The sound font and the audio driver are static settings of MidiPlayer, shared by the tests here:
// one that changes them has to leave them as initTestCase() set them, or the next ones play with
// the wrong font or driver.
class MidiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName("klb-estralia-test-midi");
        // An empty path drops any chosen font; soundFont() must then still name one, as the tests
        // that play depend on it.
        MidiPlayer::impostaSoundFont({});
        QVERIFY2(!MidiPlayer::soundFont().isEmpty(), "no General MIDI sound font installed");
        MidiPlayer::impostaDriverAudio({"null"});
    }
    // Runs after a failed test too, whose QVERIFY returns before any restoring line of its own. It
    // puts back the font only, not the driver.
    void cleanup() { MidiPlayer::impostaSoundFont({}); }

    void shippedTuneRendersSound() {
        QStringList errore;
        const std::vector<float> s =
            MidiPlayer::rendiInMemoria(kTune, "benvenuto.mid", 30, &errore);
        QVERIFY2(errore.isEmpty(), qPrintable(errore.join(' ')));
        QVERIFY(s.size() > 44100);  // a few seconds at least
        float picco = 0;
        // Samples swing to both sides of zero, so a trough of -0.5 counts as a peak of 0.5. The
        // length alone would also pass a long silence.
        for (float v : s) picco = std::max(picco, std::abs(v));
        QVERIFY(picco > 0.01f);
    }

    void damagedFileAndMissingFontAreNamed() {
        QTemporaryDir dir;
        const fs::path rotto = fs::path(dir.path().toStdString()) / "rotto.mid";
        std::ofstream(rotto, std::ios::binary) << "MThd\0\0\0\6";
        QStringList errore;
        QVERIFY(MidiPlayer::rendiInMemoria(rotto, "rotto.mid", 1, &errore).empty());
        QVERIFY(errore.value(0).contains("\"rotto.mid\" non è un file MIDI valido"));

        MidiPlayer::impostaSoundFont("/nessuna/cartella/manca.sf2");
        QVERIFY(MidiPlayer::rendiInMemoria(kTune, "benvenuto.mid", 1, &errore).empty());
        QCOMPARE(errore.value(0), QString("Sound font non trovato:"));
        QVERIFY(errore.value(1).contains("/nessuna/cartella/manca.sf2"));
        MidiPlayer p;
        // `errore` still holds the lines of the render above: playing has to report the missing
        // font with the same second line as rendering.
        QCOMPARE(p.suona(kTune, "benvenuto.mid").value(1), errore.value(1));
        QVERIFY(!p.staSuonando());

        // FluidSynth opens the font by its path: a FIFO there is refused first.
        const fs::path fifo = fs::path(dir.path().toStdString()) / "font.sf2";
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        MidiPlayer::impostaSoundFont(QString::fromStdString(fifo.string()));
        // Opening a FIFO to read blocks until something opens it to write, so a render that tried
        // would hang the test. A QVERIFY that fails in here returns from the lambda only.
        QVERIFY(test::endsWithoutAWriter(fifo, [&] {
            QVERIFY(MidiPlayer::rendiInMemoria(kTune, "benvenuto.mid", 1, &errore).empty());
        }));
        QCOMPARE(errore.value(0), QString("Sound font illeggibile:"));
        QCOMPARE(errore.value(1),
                 QString::fromStdString("Impossibile leggere il file " + fifo.string() +
                                        ": al suo posto c'è una FIFO."));
    }

    void noAudioDeviceSaysSo() {
        MidiPlayer::impostaDriverAudio({"nessun-driver"});
        MidiPlayer p;
        const QStringList e = p.suona(kTune, "benvenuto.mid");
        // The driver is put back before the checks: a failed one returns at once, and cleanup()
        // does not restore it.
        MidiPlayer::impostaDriverAudio({"null"});
        QCOMPARE(e.value(0), QString("Nessuna uscita audio disponibile:"));
        QVERIFY(e.value(1).contains("benvenuto.mid"));
        QVERIFY(!p.staSuonando());
    }

    void panelPlaysStopsAndSetsVolume() {
        test::GuiSession g;
        const fs::path midi = g.s->dati.resolve("midi");
        // The name's case is changed on purpose: "Benvenuto.MID" is listed as "benvenuto" and
        // played as "benvenuto.mid", yet the file must still be found on a file system that tells
        // cases apart.
        fs::copy_file(kTune, midi / "Benvenuto.MID");
        // A name with blanks, accents and signs plays as it stands.
        fs::copy_file(kTune, midi / "Canzone è bella, 100% (1).mid");
        std::ofstream(midi / "danneggiato.mid", std::ios::binary) << "non sono musica";
        MainWindow w(*g.s);
        w.show();
        MidiPanel* m = PronosticoWindow::di(w)->pannelloMidi();
        w.azione(cmd::UtilitaMusicaMidi)->trigger();
        QCOMPARE(m->numeroFile(), 3);
        QCOMPARE(m->elenco()->text(0, 0), QString("benvenuto"));

        clicca(m->elenco(), 0);
        QVERIFY(m->player().staSuonando());
        QCOMPARE(m->player().inRiproduzione(), QString("benvenuto.mid"));
        QVERIFY(m->messaggio()->text().contains("benvenuto.mid"));
        m->chiudi()->click();
        QVERIFY(!m->player().staSuonando());
        QVERIFY(!m->isVisible());

        w.azione(cmd::UtilitaMusicaMidi)->trigger();
        clicca(m->elenco(), 1);
        QVERIFY(m->player().staSuonando());
        QVERIFY(m->player().inRiproduzione().startsWith("canzone "));

        // A damaged file stops the music and names itself.
        QString testo;
        // Armed before the click, since the notice may open while the click is still being
        // handled.
        test::rispondiAvviso(2, &testo);
        clicca(m->elenco(), 2);
        QTRY_VERIFY(!testo.isEmpty());
        QVERIFY(testo.contains("\"danneggiato.mid\" non è un file MIDI valido"));
        QVERIFY(!m->player().staSuonando());

        // The empty last row only stops.
        clicca(m->elenco(), 0);
        QVERIFY(m->player().staSuonando());
        clicca(m->elenco(), 3);
        QVERIFY(!m->player().staSuonando());

        m->volume()->setFocus();
        QTest::keyClick(m->volume(), Qt::Key_Right);
        QCOMPARE(m->testoVolume()->text(), QString("11"));
        // The gain is the number shown divided by 100: 11 gives 0.11. The tolerance allows for
        // floating-point rounding.
        QVERIFY(std::abs(m->player().guadagno() - 0.11) < 1e-6);

        clicca(m->elenco(), 0);
        QVERIFY(std::abs(m->player().guadagno() - 0.11) < 1e-6);  // kept across files
        w.close();
        QVERIFY(!m->player().staSuonando());
    }

    // The program closed with a system to save: answered "Sì" or "No", the
    // forecast window stores the place it was moved to and its music stops;
    // "Annulla" keeps the program, the window and its music as they were.
    void closingThroughTheSaveQuestion_data() {
        QTest::addColumn<int>("bottone");
        QTest::newRow("Sì") << 1;
        QTest::newRow("No") << 2;
        QTest::newRow("Annulla") << 3;
    }
    void closingThroughTheSaveQuestion() {
        QFETCH(int, bottone);
        test::GuiSession g;
        fs::copy_file(kTune, g.s->dati.resolve("midi") / "benvenuto.mid");
        MainWindow w(*g.s);
        // Stands in for the real saving and reports success, so "Sì" can go on to close.
        w.salvaSistema = [] { return true; };
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        PronosticoWindow* f = PronosticoWindow::di(w);
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(sub);
        // The two offsets differ, so a place that was not stored again shows up in either
        // coordinate.
        const QPoint mosso = sub->pos() + QPoint(-3, 7);
        sub->move(mosso);
        MidiPanel* m = f->pannelloMidi();
        w.azione(cmd::UtilitaMusicaMidi)->trigger();
        clicca(m->elenco(), 0);
        QVERIFY(m->player().staSuonando());
        // Taken before closing, to prove that "Annulla" stores nothing.
        const std::int32_t prima = g.s->impostazioni.ParametriQuadri[5];
        g.s->sistema.SistemaModificato = 1;
        QString titolo;
        test::rispondiAvviso(bottone, nullptr, &titolo);
        w.close();
        // Without this, a close that never asked would pass the "Sì" and "No" rows.
        QVERIFY2(titolo.startsWith("Nome sistema"), qPrintable(titolo));
        if (bottone == 3) {
            QVERIFY(w.isVisible() && f->isVisible());
            QVERIFY(m->player().staSuonando());
            QCOMPARE(g.s->impostazioni.ParametriQuadri[5], prima);
            // With the flag cleared the second close has no question to ask, and the "Annulla" row
            // ends in the same checks as the others.
            g.s->sistema.SistemaModificato = 0;
            w.close();
        }
        QVERIFY(!w.isVisible());
        QVERIFY(!m->player().staSuonando());
        // Places are stored in twips, 1440 to the inch: at 96 dpi a pixel is 15 twips, so x = 20
        // is kept as 300. Entry 5 is x and entry 6 is y, each converted with its own axis's dpi.
        QCOMPARE(g.s->impostazioni.ParametriQuadri[5], pixelsToTwips(mosso.x(), w.logicalDpiX()));
        QCOMPARE(g.s->impostazioni.ParametriQuadri[6], pixelsToTwips(mosso.y(), w.logicalDpiY()));
    }
};

KLB_GUI_TEST_MAIN(MidiTest)
#include "midi.moc"
