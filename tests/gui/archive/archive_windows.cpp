// The search settings window and the personal-archive window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <new>

#include "core/archive/archive_file.h"
#include "core/archive/backup.h"
#include "core/archive/search_settings.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/atomic_file.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "gui/archive/AggiornamentoArchivioWindow.h"
#include "gui/archive/ArchiveCommands.h"
#include "gui/archive/ArchivioPersonaleWindow.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"

using namespace klb;
using namespace klb::gui;
namespace fs = std::filesystem;

namespace {

// 30 draws from 01-01-2009 to 10-03-2009: 14 in January, 12 in February.
void installaArchivio(Sessione& s) {
    const QString src = QString(KLB_FIXTURES_DIR) + "/archive/selezione.cna";
    const QString dst = QString::fromStdString(s.dati.resolve(kFileArchivio).string());
    QFile::remove(dst);
    QVERIFY(QFile::copy(src, dst));
}

struct Messaggi {
    QStringList titoli;
    QString testi;  // the lines of every box, each followed by "|"
    gui::Bottone risposta = gui::Bottone::Si;
    template <class W>
    void aggancia(W& w) {
        w.avviso = [this](gui::StileAvviso, const QString& t, const auto&... righe) {
            titoli << t;
            ((testi += QString(righe) + "|"), ...);
            return gui::RispostaAvviso{risposta};
        };
    }
};

std::size_t righe(const Sessione& s, const char* rel) {
    auto l = readTextLines(s.dati.resolve(rel));
    return l ? l->size() : 0;
}

}  // namespace

class ArchiveWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningShowsTheWholeArchive() {
        test::GuiSession g;
        installaArchivio(*g.s);
        RicercaWindow w(*g.s);
        for (int m = 1; m <= 12; ++m) QVERIFY(w.mese(m)->isChecked());
        QVERIFY(w.opzioneTutti()->isChecked());
        QVERIFY(!w.riquadroIntervallo()->isEnabled());
        QCOMPARE(w.testoRiga(0)->text(), QString("0"));
        QCOMPARE(w.testoRiga(1)->text(), QString("30"));
        QCOMPARE(w.etichettaConteggio()->text(), QString("Concorsi in Gioco = 30"));
        QCOMPARE(w.etichettaIntervallo()->text(), QString("30"));
        // Every value at once, the range's start included: line 0 has no
        // year, and its count is 0.
        QCOMPARE(w.etichettaData(0)->text(), QString("Anno 01-01-2009"));
        QCOMPARE(w.etichettaConcorso(0)->text(), QString("  Concorso  0"));
        QCOMPARE(w.etichettaData(1)->text(), QString("Anno 10-03-2009"));
        QCOMPARE(w.etichettaConcorso(1)->text(), QString("2009  Concorso  30"));
        QCOMPARE(w.archiviPersonali()->currentText(), QString("archivio"));
    }

    // A fresh data folder: no draw yet, said as such, and no date.
    void aFreshFolderHasNoDrawToShow() {
        test::GuiSession g;
        test::cartellaNuova(*g.s);
        RicercaWindow w(*g.s);
        for (int i : {0, 1}) {
            QCOMPARE(w.etichettaData(i)->text(), QString("Anno "));
            QCOMPARE(w.etichettaConcorso(i)->text(), QString("nessuna estrazione in archivio"));
        }
        QCOMPARE(w.etichettaConteggio()->text(), QString("Concorsi in Gioco = 0"));
    }

    // "Backup Archivio" on a fresh data folder says there is no archive to
    // copy yet (not to try again), and copies nothing; with draws it copies.
    void backupOnAFreshFolderSaysThereIsNoArchiveYet() {
        test::GuiSession g;
        test::cartellaNuova(*g.s);
        QTemporaryDir dest;
        {
            test::Conferme c;
            eseguiBackup(nullptr, *g.s, dest.path());
            QCOMPARE(c.titoli, QStringList{"Backup Archivio:"});
            QVERIFY2(c.testi.contains(QString::fromUtf8("vrel\\archivio.cna non c'è ancora")),
                     qPrintable(c.testi));
            QVERIFY2(!c.testi.contains("Riprova"), qPrintable(c.testi));
            QVERIFY(!QFile::exists(dest.filePath("archivio.cna")));
        }
        {
            // From the menu: the box comes before any folder is asked for.
            MainWindow w(*g.s);
            QStringList chiesti;
            QTimer chiudi;
            QObject::connect(&chiudi, &QTimer::timeout, [&chiesti] {
                if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    chiesti << d->windowTitle();
                    d->reject();
                }
            });
            chiudi.start(20);
            test::Conferme c;
            w.azione(cmd::ArchivioBackup)->trigger();
            QCOMPARE(chiesti, QStringList{});
            QCOMPARE(c.titoli, QStringList{"Backup Archivio:"});
        }
        installaArchivio(*g.s);
        test::Conferme c;
        eseguiBackup(nullptr, *g.s, dest.path());
        QCOMPARE(c.titoli, QStringList{"Copia:"});
        QVERIFY(QFile::exists(dest.filePath("archivio.cna")));
    }

    void rangeBoxesCorrectWhatIsTyped() {
        test::GuiSession g;
        installaArchivio(*g.s);
        RicercaWindow w(*g.s);
        w.opzioneSelezione()->setChecked(true);
        QLineEdit* last = w.testoRiga(1);
        last->selectAll();
        QTest::keyClicks(last, "99999");
        QCOMPARE(last->text(), QString("30"));
        QTest::keyClick(last, Qt::Key_A);
        QCOMPARE(last->text(), QString("30"));
        QTest::keyClick(last, Qt::Key_Space);
        QCOMPARE(last->text(), QString("0"));
        QCOMPARE(w.etichettaConteggio()->text(), QString("Concorsi in Gioco = 0"));
        w.barraRiga(1)->setValue(14);
        QCOMPARE(last->text(), QString("14"));
        QCOMPARE(w.etichettaConteggio()->text(), QString("Concorsi in Gioco = 14"));
        w.barraRiga(0)->setValue(20);  // the first line moved past the last one
        w.barraRiga(0)->sliderReleased();
        QCOMPARE(w.barraRiga(1)->value(), 20);
    }

    void okWritesSelectionAndSettingsAnnullaDoesNot() {
        test::GuiSession g;
        installaArchivio(*g.s);
        {
            RicercaWindow w(*g.s);
            Messaggi m;
            m.aggancia(w);
            w.opzioneSelezione()->setChecked(true);
            w.mese(1)->setChecked(false);
            w.mese(3)->setChecked(false);
            QCOMPARE(w.etichettaConteggio()->text(), QString("Concorsi in Gioco = 12"));
            w.ok();
            QVERIFY(m.titoli.isEmpty());
        }
        QCOMPARE(g.s->archivio.NumColVincenti, 12);
        QCOMPARE(righe(*g.s, kFileSelezione), std::size_t(12));
        QVERIFY(g.s->archivio.RitardoAmbate[1] <= 12);
        const QByteArray saved = [&] {
            QFile f(QString::fromStdString(g.s->dati.resolve(kFileRicerca).string()));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        {
            RicercaWindow w(*g.s);
            QVERIFY(w.opzioneSelezione()->isChecked());
            QVERIFY(w.riquadroIntervallo()->isEnabled());
            QVERIFY(!w.mese(1)->isChecked());
            w.selezionaTutto(false);
            QCOMPARE(w.etichettaConteggio()->text(), QString("Concorsi in Gioco = 0"));
            w.annulla();
        }
        QFile f(QString::fromStdString(g.s->dati.resolve(kFileRicerca).string()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), saved);
        QCOMPARE(g.s->archivio.NumColVincenti, 12);
        // Opened after the archive was saved: leaving makes it the whole archive.
        {
            RicercaWindow w(*g.s, true);
            w.annulla();
        }
        QCOMPARE(g.s->archivio.NumColVincenti, 30);
        QCOMPARE(int(g.s->archivio.selezione.size()), 30);
    }

    // Every road that writes the selection without a line tells it, naming
    // the user's file and its line there: "Annulla" over an empty selection
    // or after the archive was saved, and a personal archive whose every
    // line is damaged (its lines, then the archive's, in one box, as it
    // gives the whole archive). A road that writes nothing tells nothing.
    void everyRoadThatLeavesALineOutTellsIt() {
        test::GuiSession g;
        installaArchivio(*g.s);
        auto linee = *readTextLines(g.s->dati.resolve(kFileArchivio));
        linee[2] = linee[2].substr(3, 3) + linee[2].substr(0, 3) + linee[2].substr(6);
        QVERIFY(writeTextLines(g.s->dati.resolve(kFileArchivio), linee));
        const QString terza =
            "Il file vrel\\archivio.cna è danneggiato alla riga 3: numeri non crescenti o "
            "ripetuti. La riga è lasciata fuori dalla selezione, che tiene le altre 29 righe.";
        QVERIFY(writeTextLines(g.s->dati.resolve(kFileSelezione), {}));
        aggiornaSelezione(g.s->dati, g.s->archivio);
        QCOMPARE(g.s->archivio.NumColVincenti, 0);
        auto annulla = [&](bool dopoSalvataggio) {
            RicercaWindow w(*g.s, dopoSalvataggio);
            Messaggi m;
            m.aggancia(w);
            w.annulla();
            return m;
        };
        for (bool dopoSalvataggio : {false, true}) {
            const Messaggi m = annulla(dopoSalvataggio);
            QCOMPARE(m.titoli, QStringList{"Errore:"});
            QVERIFY2(m.testi.contains(terza), qPrintable(m.testi));
            QCOMPARE(g.s->archivio.NumColVincenti, 29);
            QCOMPARE(righe(*g.s, kFileSelezione), std::size_t{29});
            QVERIFY(annulla(false).titoli.isEmpty());  // nothing written, nothing told
        }
        writeTextLines(g.s->dati.resolve("vrel\\mio.cna"),
                       {"12-11-13-14-15-169003-01-2009", "22-21-23-24-25-269006-01-2009"});
        RicercaWindow w(*g.s);
        Messaggi m;
        m.aggancia(w);
        w.archiviPersonali()->setCurrentText("mio");
        w.apriArchivioScelto();
        // One box, saying what the selection now holds: the whole archive
        // without its own damaged line, as written.
        QCOMPARE(m.titoli, QStringList{"Errore:"});
        QVERIFY2(m.testi.contains("Il file vrel\\mio.cna è danneggiato alla riga 1: numeri non "
                                  "crescenti o ripetuti. Le righe che non sono estrazioni sono 2 e "
                                  "non sono contate. L'archivio vrel\\mio.cna non ha estrazioni: "
                                  "la selezione è tutto l'archivio vrel\\archivio.cna. " +
                                  terza),
                 qPrintable(m.testi));
        QCOMPARE(g.s->archivio.NumColVincenti, 29);
        auto senzaTerza = linee;
        senzaTerza.erase(senzaTerza.begin() + 2);
        for (std::string& r : senzaTerza) r.resize(std::min<std::size_t>(r.size(), 31));
        QCOMPARE(*readTextLines(g.s->dati.resolve(kFileSelezione)), senzaTerza);
    }

    // The roads whose telling hangs on more than their write: "OK" whose
    // settings cannot be saved (a folder in the place of vrel\Ricerca.txt)
    // still wrote the selection, and tells both; the editor's save, through
    // the menu, opens the search settings, whose closing writes the
    // selection of the new archive without the line before the rows the
    // editor shows, and tells it.
    void theRoadsOfOkAndOfTheEditorsSaveTellWhatWasLeftOut() {
        test::GuiSession g;
        auto linee = test::archivioSintetico(kRigheEditor + 1, 5);
        linee[0] = linee[0].substr(3, 3) + linee[0].substr(0, 3) + linee[0].substr(6);
        QVERIFY(writeTextLines(g.s->dati.resolve(kFileArchivio), linee));
        const QString prima =
            "Il file vrel\\archivio.cna è danneggiato alla riga 1: numeri non "
            "crescenti o ripetuti. La riga è lasciata fuori dalla selezione, "
            "che tiene le altre %1 righe.";
        std::filesystem::create_directory(g.s->dati.resolve(kFileRicerca));
        {
            RicercaWindow w(*g.s);
            Messaggi m;
            m.aggancia(w);
            w.ok();
            QCOMPARE(m.titoli, (QStringList{"Errore:", "Errore:"}));
            QVERIFY2(m.testi.contains("Ricerca.txt"), qPrintable(m.testi));
            QVERIFY2(m.testi.contains(prima.arg(kRigheEditor)), qPrintable(m.testi));
            QCOMPARE(righe(*g.s, kFileSelezione), std::size_t(kRigheEditor));
        }
        std::filesystem::remove(g.s->dati.resolve(kFileRicerca));
        MainWindow w(*g.s);
        test::Conferme c;  // "Sì" to every question, "OK" to every notice
        bool cancellata = false;
        QTimer passi;
        QObject::connect(&passi, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* e = qobject_cast<AggiornamentoArchivioWindow*>(m); e && !cancellata) {
                cancellata = true;  // the latest draw deleted, then saved on "OK"
                QTimer::singleShot(0, e, [e] {
                    e->elimina();
                    e->ok();
                });
            } else if (auto* r = qobject_cast<RicercaWindow*>(m)) {
                QTimer::singleShot(0, r, [r] { r->annulla(); });
            }
        });
        passi.start(20);
        w.azione(cmd::ArchivioAggiornamento)->trigger();
        QVERIFY(cancellata);
        QCOMPARE(righe(*g.s, kFileArchivio), std::size_t(kRigheEditor));
        QCOMPARE(righe(*g.s, kFileSelezione), std::size_t(kRigheEditor - 1));
        QVERIFY2(c.testi.contains(prima.arg(kRigheEditor - 1)), qPrintable(c.testi));
        QCOMPARE(c.titoli.count("Errore:"), 1);
    }

    void personalArchiveAsSelection() {
        test::GuiSession g;
        installaArchivio(*g.s);
        {
            RicercaWindow w(*g.s, true);
            w.annulla();
        }
        writeTextLines(g.s->dati.resolve("vrel\\mio.cna"),
                       {"01-02-03-04-05-069001-01-2009", "11-12-13-14-15-169003-01-2009"});
        RicercaWindow w(*g.s);
        Messaggi m;
        m.aggancia(w);
        QCOMPARE(w.archiviPersonali()->count(), 2);
        QFile::remove(QString::fromStdString(g.s->dati.resolve("vrel\\mio.cna").string()));
        w.archiviPersonali()->setCurrentText("mio");
        w.apriArchivioScelto();  // gone meanwhile: refused, nothing changes
        QCOMPARE(m.titoli, QStringList{"Errore:"});
        QVERIFY(w.isVisible() || w.result() == 0);
        QCOMPARE(g.s->archivio.NumColVincenti, 30);
        writeTextLines(g.s->dati.resolve("vrel\\mio.cna"), {"01-02-03-04-05-069001-01-2009"});
        w.apriArchivioScelto();
        QCOMPARE(m.titoli.last(), QString("Archivio Cambiato:"));
        QCOMPARE(g.s->archivio.NumColVincenti, 1);
        QCOMPARE(g.s->archivio.RitardoAmbate[1], 0);
        QCOMPARE(g.s->archivio.RitardoAmbate[90], 1);
        // One with a line that is no draw is chosen all the same: the line
        // named in a box and left out, the other lines the selection.
        writeTextLines(g.s->dati.resolve("vrel\\mio.cna"),
                       {"01-02-03-04-05-069001-01-2009", "12-11-13-14-15-169003-01-2009",
                        "21-22-23-24-25-269006-01-2009"});
        m.testi.clear();
        RicercaWindow di(*g.s);
        m.aggancia(di);
        di.archiviPersonali()->setCurrentText("mio");
        di.apriArchivioScelto();
        QCOMPARE(m.titoli.mid(m.titoli.size() - 2), (QStringList{"Archivio Cambiato:", "Errore:"}));
        QVERIFY2(m.testi.contains("Il file vrel\\mio.cna è danneggiato alla riga 2: numeri non "
                                  "crescenti o ripetuti. La riga è lasciata fuori dalla selezione, "
                                  "che tiene le altre 2 righe."),
                 qPrintable(m.testi));
        QCOMPARE(g.s->archivio.NumColVincenti, 2);
        QCOMPARE(righe(*g.s, kFileSelezione), std::size_t{2});
        QCOMPARE(g.s->archivio.erroreScansione, std::string());
    }

    void personalArchiveWindowSelectsSavesAndDeletes() {
        test::GuiSession g;
        installaArchivio(*g.s);
        ArchivioPersonaleWindow w(*g.s);
        Messaggi m;
        m.aggancia(w);
        QCOMPARE(w.nomeArchivio(), std::string("archivio"));
        QCOMPARE(w.griglia()->rowCount(), 31);
        QCOMPARE(w.griglia()->text(0, 2), QString("Colonna"));
        QVERIFY(!w.bottoneSalva()->isEnabled());
        w.cambiaRiga(2);
        w.cambiaRiga(5);
        QVERIFY(w.bottoneSalva()->isEnabled());
        QCOMPARE(w.griglia()->cellBackground(2, 2), QColor(0, 255, 255));
        w.cambiaRiga(2);
        QVERIFY(w.bottoneSalva()->isEnabled());  // row 5 is still selected

        QString nome = "archivio";
        w.chiediNome = [&](const QString&) { return nome; };
        w.salva();
        QCOMPARE(m.titoli, QStringList{"Avviso:"});
        nome = "archivio2";
        w.salva();
        QCOMPARE(righe(*g.s, kFileSelezione), std::size_t(0));
        nome = "uno";
        w.salva();
        QCOMPARE(w.nomeArchivio(), std::string("uno"));
        QCOMPARE(w.griglia()->rowCount(), 2);
        auto saved = readTextLines(g.s->dati.resolve("vrel\\uno.cna"));
        QVERIFY(saved && saved->size() == 1);
        QCOMPARE(int(saved->front().size()), 29);

        // Conditions replace the selection by hand.
        w.caricaArchivio("archivio");
        w.cambiaRiga(1);
        w.cambiaCondizione(0, 3);  // "Segni Pari" 3
        int chosen = 0;
        for (bool b : w.selezionate()) chosen += b;
        QVERIFY(chosen > 0);
        w.azzeraSelezione();
        QVERIFY(!w.bottoneSalva()->isEnabled());

        // Deleting "archivio" is refused; deleting "uno" after "Sì" works.
        m.titoli.clear();
        w.elimina();
        QCOMPARE(m.titoli, QStringList{"Avviso:"});
        w.caricaArchivio("uno");
        w.elimina();
        QVERIFY(
            !QFile::exists(QString::fromStdString(g.s->dati.resolve("vrel\\uno.cna").string())));
        QCOMPARE(w.nomeArchivio(), std::string("archivio"));
    }

    // A backup an earlier version made, with a line that is no draw, chosen
    // in "Ripristina Archivio": restored byte for byte, one box names the
    // line and says that F9 mends it, and F9 opens with that line current.
    void aDamagedBackupIsRestoredAndTheEditorOpensOnTheLine() {
        test::GuiSession g;
        installaArchivio(*g.s);
        const std::string prima = *readFileBytes(g.s->dati.resolve(kFileArchivio));
        MainWindow w(*g.s);
        QTemporaryDir disco;
        std::string copia;
        for (int i = 1; i <= 8; ++i)
            copia += (i == 5 ? std::string("42-10-20-07-51-8411")
                             : "0" + std::to_string(i) + "-12-23-34-45-5670") +
                     "0" + std::to_string(i) + "-01-1990\r\n";
        const QString file = disco.filePath("archivio.cna");
        QVERIFY(saveFileAtomically(file.toStdString(), copia));
        QString pagina;
        test::suModale<QFileDialog>([&file, &pagina](QFileDialog* d) {
            pagina = paginaHelp(d);
            test::accettaFile(d, file);
        });
        int rigaCorrente = -1;
        bool rossa = false;
        auto editor = test::suModale<AggiornamentoArchivioWindow>(
            [&](AggiornamentoArchivioWindow* e) {
                rigaCorrente = e->grigliaArchivio()->currentRow();
                rossa = e->modello().righe[4].danneggiata();
            },
            test::DopoAzione::chiudi);
        test::Conferme c;
        w.azione(cmd::ArchivioRipristina)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(*editor, 10000);
        QCOMPARE(*readFileBytes(g.s->dati.resolve(kFileArchivio)), copia);
        const auto copie = copieArchivio(g.s->dati);
        QCOMPARE(copie.size(), std::size_t(1));
        QCOMPARE(*readFileBytes(copie[0]), prima);
        QCOMPARE(c.titoli, (QStringList{"Ripristico:", "Righe da correggere:"}));
        QVERIFY2(c.testi.contains("vrel\\copie\\archivio-"), qPrintable(c.testi));
        QVERIFY2(c.testi.contains(QString::fromUtf8("danneggiato alla riga 5")),
                 qPrintable(c.testi));
        QVERIFY2(c.testi.contains("(F9), che ora si apre sulla riga 5."), qPrintable(c.testi));
        QCOMPARE(rigaCorrente, 5);
        QVERIFY(rossa);
        QCOMPARE(pagina, QString("copiaarchivio.html"));
    }

    // The restore's box says what happened: a disk error after the archive
    // was replaced is told with the restore done, never as a failed copy; a
    // link in the place of vrel\copie is refused with what to do about it,
    // not with "Riprova", which cannot help.
    void theRestoreSaysWhatItDid() {
        struct Caso {
            const char* nome;
            bool collegamento;
            QString titolo, detto, taciuto;
        };
        const Caso casi[] = {
            {"disk error after the rename", false, "Ripristico:",
             QString::fromUtf8("vrel\\archivio.cna è stato sostituito, ma il disco ha segnalato "
                               "un errore"),
             "Copia Fallita"},
            {"linked folder of copies", true, "Copia Fallita",
             "Togliere il collegamento vrel\\copie o farne una cartella.", "Riprova"},
        };
        for (const Caso& c : casi) {
            test::GuiSession g;
            installaArchivio(*g.s);
            const std::string prima = *readFileBytes(g.s->dati.resolve(kFileArchivio));
            QTemporaryDir disco, altrove;
            const QString file = disco.filePath("archivio.cna");
            QVERIFY(writeTextLines(file.toStdString(), test::archivioSintetico(40, 1, 0)));
            if (c.collegamento)
                std::filesystem::create_directory_symlink(altrove.path().toStdString(),
                                                          cartellaCopie(g.s->dati));
            else
                setTestFault({TestFault::Tipo::CartellaNonSalvata, "archivio.cna"});
            test::Conferme conferme;
            eseguiRipristino(nullptr, *g.s, file);
            setTestFault({});
            QVERIFY2(!conferme.titoli.isEmpty(), c.nome);
            QCOMPARE(conferme.titoli.front(), c.titolo);
            QVERIFY2(conferme.testi.contains(c.detto), qPrintable(conferme.testi));
            QVERIFY2(!conferme.testi.contains(c.taciuto), qPrintable(conferme.testi));
            // A restore the disk reported an error after is done, not done
            // "con successo".
            QVERIFY2(!conferme.testi.contains("con successo"), qPrintable(conferme.testi));
            if (c.collegamento) {
                QCOMPARE(*readFileBytes(g.s->dati.resolve(kFileArchivio)), prima);
            } else {
                QCOMPARE(g.s->archivio.NumColVincenti, 40);  // the restored archive's
                QCOMPARE(*readFileBytes(copieArchivio(g.s->dati).at(0)), prima);
                // The copy is named once.
                QCOMPARE(conferme.testi.count(
                             QString::fromStdString(messageFileName(copieArchivio(g.s->dati)[0]))),
                         1);
            }
        }
    }

    // A personal archive chosen with "Aprimi questo Archivio" that a restore,
    // or the search settings closed after F9's save, puts the whole archive
    // in the place of is named in the box the road shows.
    void aChosenPersonalArchiveThatGivesWayIsNamed() {
        const QString detto = QString::fromUtf8(
            "La selezione non è più l'archivio personale vrel\\mio.cna: ora è tutto "
            "l'archivio vrel\\archivio.cna.");
        for (const bool ripristino : {true, false}) {
            test::GuiSession g;
            installaArchivio(*g.s);
            QVERIFY(saveFileAtomically(g.s->dati.resolve("vrel\\mio.cna"),
                                       "01-02-03-04-05-069001-01-2009\r\n"));
            Messaggi m;
            {
                RicercaWindow r(*g.s);
                m.aggancia(r);
                r.archiviPersonali()->setCurrentText("mio");
                for (auto* b : r.findChildren<QPushButton*>())
                    if (b->text() == "Aprimi questo Archivio") b->click();
            }
            QCOMPARE(g.s->archivio.NumColVincenti, 1);
            m.titoli.clear();
            m.testi.clear();
            if (ripristino) {
                QTemporaryDir disco;
                const QString file = disco.filePath("archivio.cna");
                QVERIFY(writeTextLines(file.toStdString(), test::archivioSintetico(40, 1, 0)));
                eseguiRipristino(
                    [&m](StileAvviso, const QString& t, const QString& a, const QString& b,
                         const QString& c) {
                        m.titoli << t;
                        m.testi += a + "|" + b + "|" + c + "|";
                        return RispostaAvviso{};
                    },
                    *g.s, file);
                QCOMPARE(m.titoli, QStringList{"Ripristico:"});
                QCOMPARE(g.s->archivio.NumColVincenti, 40);
            } else {
                RicercaWindow r(*g.s, true);  // as F9 opens it after a save
                m.aggancia(r);
                r.reject();
                QCOMPARE(m.titoli, QStringList{"Archivio Cambiato:"});
                QCOMPARE(g.s->archivio.NumColVincenti, 30);
            }
            QVERIFY2(m.testi.contains(detto), qPrintable(m.testi));
        }
    }

    // Memory that runs out in the restore's own boxes, after the archive was
    // replaced, is told in one box naming the restored archive and the copy
    // of the one before; nothing is thrown past the restore.
    void aRestoreWhoseBoxesRunOutOfMemorySaysWhatTheArchiveHolds() {
        test::GuiSession g;
        installaArchivio(*g.s);
        const std::string prima = *readFileBytes(g.s->dati.resolve(kFileArchivio));
        QTemporaryDir disco;
        const QString file = disco.filePath("archivio.cna");
        QVERIFY(writeTextLines(file.toStdString(), test::archivioSintetico(40, 1, 0)));
        QStringList titoli;
        QString testi;
        const MostraAvviso avviso = [&](StileAvviso, const QString& t, const QString& a,
                                        const QString& b, const QString& c) -> RispostaAvviso {
            titoli << t;
            if (t == "Ripristico:") throw std::bad_alloc();
            testi += a + "|" + b + "|" + c;
            return {};
        };
        bool lanciato = false;
        try {
            eseguiRipristino(avviso, *g.s, file);
        } catch (const std::bad_alloc&) {
            lanciato = true;
        }
        QVERIFY(!lanciato);
        QCOMPARE(titoli, (QStringList{"Ripristico:", "Memoria Insufficiente:"}));
        const auto copie = copieArchivio(g.s->dati);
        QCOMPARE(copie.size(), std::size_t(1));
        QCOMPARE(*readFileBytes(copie[0]), prima);
        QVERIFY2(testi.contains(QString::fromUtf8("vrel\\archivio.cna è ora quello ripristinato")),
                 qPrintable(testi));
        // The selection and the rest followed it before the box.
        QVERIFY2(!testi.contains(QString::fromUtf8("può non seguirlo")), qPrintable(testi));
        QVERIFY2(testi.contains(QString::fromUtf8("L'archivio di prima è conservato in ") +
                                QString::fromStdString(messageFileName(copie[0]))),
                 qPrintable(testi));
    }

    // "Ripristina Archivio" with the 20 copies kept: it opens in vrel\copie
    // on the newest by its number, selected and in view, whatever date the
    // clock gave the copies (one made while it ran a year ahead), and every
    // name shows whole.
    void theRestoreOpensOnTheNewestCopyWithItsNameWhole() {
        test::GuiSession g;
        installaArchivio(*g.s);
        const fs::path copie = cartellaCopie(g.s->dati);
        fs::create_directories(copie);
        QString ultima;
        for (int n = 1; n <= 20; ++n) {
            char nome[64];
            std::snprintf(nome, sizeof nome, "archivio-%06d-20261231-2242%02d.cna", n, n);
            const fs::path p = copie / nome;
            QVERIFY(saveFileAtomically(p, "01-02-03-04-05-068801-01-2026\r\n"));
            // Older copies dated later than the newest: the clock a year ahead.
            const auto oggi = fs::last_write_time(p);
            fs::last_write_time(p, n == 7 ? oggi + std::chrono::hours(24 * 365) : oggi);
            ultima = QString::fromStdString(p.string());
        }
        QString scelta;
        int larghezza = 0, serve = 0;
        bool inVista = false;
        auto fatto = test::suModale<QFileDialog>([&](QFileDialog* d) {
            auto* vista = d->findChild<QTreeView*>("treeView");
            QVERIFY(vista);
            QTRY_VERIFY_WITH_TIMEOUT(vista->selectionModel()->selectedRows().size() == 1, 10000);
            // The chosen row, selected and current, in view as it is chosen
            // and still once the folder's rows are laid out anew (sorted,
            // their details read, the dialog widened), whenever that comes.
            const auto sceltaInVista = [&] {
                const QModelIndexList sel = vista->selectionModel()->selectedRows();
                const QModelIndex i = vista->currentIndex();
                return sel.size() == 1 && sel.first() == i.siblingAtColumn(0) &&
                       vista->viewport()->rect().contains(vista->visualRect(i));
            };
            // The view scrolls once its pending layout is done, which a
            // loaded machine may hold back: waited for, within a bound, not
            // asked at one instant.
            inVista = QTest::qWaitFor(sceltaInVista, 10000);
            QTest::qWait(1000);
            inVista = inVista && QTest::qWaitFor(sceltaInVista, 10000);
            const QModelIndex i = vista->currentIndex().siblingAtColumn(0);
            scelta = i.data().toString();
            larghezza = vista->header()->sectionSize(0);
            const QAbstractItemView* v = vista;
            serve = v->sizeHintForColumn(0);
            d->reject();
        });
        MainWindow w(*g.s);
        w.azione(cmd::ArchivioRipristina)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(*fatto, 10000);
        QCOMPARE(scelta, QFileInfo(ultima).fileName());
        QVERIFY(inVista);
        QVERIFY2(larghezza >= serve, qPrintable(QString("%1 < %2").arg(larghezza).arg(serve)));
    }

    void menuCommandsAreWired() {
        test::GuiSession g;
        MainWindow w(*g.s);
        for (const char* k :
             {cmd::ArchivioImpostazioniRicerca, cmd::ArchivioBackup, cmd::ArchivioRipristina})
            QVERIFY2(w.azione(k) && w.azione(k)->isEnabled(), k);
    }
};

KLB_GUI_TEST_MAIN(ArchiveWindowsTest)
#include "archive_windows.moc"
