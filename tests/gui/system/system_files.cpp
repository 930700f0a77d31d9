/*
 * Runs the system file operations through the windows a user meets: saving at shutdown, starting a
 * new system, opening, importing columns from text and copying to another folder. The tests change
 * the session directly, trigger a command or dialog, then compare the session, the files under klb
 * and the texts on screen. Message boxes and modal dialogs hold up the call that opens them, so
 * the answer is scheduled first and the call made afterwards. Two tests start a second session on
 * the same data folder to stand for a restart.
 */
#include "core/system/system_files.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/base/cost_text.h"
#include "core/base/textfile.h"
#include "core/session/services.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/guitestutil.h"
#include "gui/shell/Installers.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/GestioneSistemiDialog.h"
#include "gui/system/ImportaDaTestoDialog.h"
#include "gui/system/PronosticoWindow.h"
#include "gui/system/SystemCommands.h"
#include "gui/system/TrasferimentoDialog.h"

using namespace klb;
using namespace klb::gui;

namespace {
using test::rispondiAvviso;

}  // namespace

// Qt Test runs the private slots one by one in the order they are declared. Each builds its own
// GuiSession, so no test relies on what another left in the session.
class SystemFilesTest : public QObject {
    Q_OBJECT
private slots:
    // installaComandi has to run before the checks on w.salvaSistema and the two menu actions. The
    // result of salvareIlFile reads the opposite way to a success flag: false lets the close go
    // on, true keeps the program open.
    void commandsAndShutdownSave() {
        test::GuiSession g;
        MainWindow w(*g.s);
        installaComandi(w);
        QVERIFY(w.salvaSistema);
        QVERIFY(w.azione(cmd::SistemiImportExport)->isEnabled());
        QVERIFY(w.azione(cmd::SistemiImportaColonneTesto)->isEnabled());
        g.s->sistema.NomeSistema = "chiusura";
        g.s->sistema.SistemaModificato = 1;
        rispondiAvviso(1);  // "Salvare il sistema?" -> Sì
        QVERIFY(!w.salvareIlFile());
        QVERIFY(std::filesystem::exists(g.s->dati.resolve("klb\\chiusura.qdf")));
        // The archive's name is refused and the program stays open.
        g.s->sistema.NomeSistema = "archivio";
        // The flag is raised again so that the question about saving comes up for the refused name
        // too.
        g.s->sistema.SistemaModificato = 1;
        rispondiAvviso(1);
        // Two boxes come one after the other here, the question and then the refusal. The answer
        // to the second is armed 50 ms later so that it does not compete for the first, and both
        // are scheduled before salvareIlFile, which returns only once the boxes are closed.
        QTimer::singleShot(50, [] { rispondiAvviso(2); });
        QVERIFY(w.salvareIlFile());

        // "Nuovo": Annulla keeps the system; "No" gives an empty one named klbN.
        g.s->sistema.NomeSistema = "vecchio";
        // Number 5 serves as a marker: it must be back to 0 once "No" has emptied the system,
        // which shows that more than the name was replaced.
        g.s->sistema.StatoNumeriPronostico[5] = 1;
        g.s->sistema.SistemaModificato = 1;
        rispondiAvviso(3);
        nuovoSistemaDaMenu(w);
        QCOMPARE(g.s->sistema.NomeSistema, std::string("vecchio"));
        rispondiAvviso(2);
        nuovoSistemaDaMenu(w);
        QCOMPARE(g.s->sistema.NomeSistema, std::string("klb0"));
        QCOMPARE(g.s->sistema.StatoNumeriPronostico[5], 0);
        QVERIFY(w.windowTitle().contains("klb0.cna"));
    }

    // A definition that cannot be read, empty or of one byte, is refused with
    // the message that names it, beside a valid column file too; the current
    // system, its columns and the caption stay as they were.
    // Developed, saved with "Salva le Colonne insieme al sistema" off and
    // opened after a restart: the counters, the cost, the status bar and the
    // column commands all tell one state, columns to be developed again
    // (F5), until F5 brings them back.
    void reopenedWithoutColumnsShowsOneState() {
        test::GuiSession g;
        g.s->impostazioni.SalvaColonneConSistema = 0;
        {
            // The block destroys the first window before a second session opens the same data, so
            // only what was written to disk can carry over.
            MainWindow w(*g.s);
            // Eight numbers taken six at a time give 28 columns, the count expected here and again
            // after the second development.
            for (int n = 1; n <= 8; ++n) g.s->sistema.StatoNumeriPronostico[n] = 1;
            g.s->sistema.NomeSistema = "senza";
            QVERIFY(test::sviluppaColonne(w));
            QCOMPARE(g.s->sistema.NumColonne, 28);
            QVERIFY(salvaSistemaConAvviso(w));
        }
        // A new session over the same data folder takes the place of the restart. Nothing is
        // copied from the memory of the first one.
        Sessione n(g.s->dati);
        avvioSessione(n, 60000000.0, {});
        MainWindow w(n);
        QVERIFY(apriSistemaConAvviso(w, "senza"));
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        // Reads the counters in a fixed order. The first, index 4, is the one that goes from 0 to
        // 28 with F5, while the other three stay at 0; the cost is in index 2 and is compared
        // apart.
        auto contatori = [f] {
            QStringList l;
            for (int i : {4, 3, 5, 9}) l << f->contatore(i)->text().trimmed();
            return l;
        };
        // Counts how many of the four print actions are enabled, so 0 and 4 mean that menu and
        // toolbar agree and any other value that they differ.
        auto comandi = [&w] {
            int attivi = 0;
            for (const char* k : {cmd::StampaTabulato, cmd::StampaSchedine, cmd::BarStampaTabulato,
                                  cmd::BarStampaSchedine})
                attivi += w.azione(k)->isEnabled();
            return attivi;
        };
        // The expected cost is worked out from the session's own column price and GiocaSuperStar,
        // so a change of price does not break the test.
        auto costo = [&n](int colonne) {
            return QString::fromStdString(
                costoColonne(colonne, n.impostazioni.CostoColonna, n.sistema.GiocaSuperStar));
        };
        QCOMPARE(contatori(), (QStringList{"0", "0", "0", "0"}));
        QCOMPARE(f->contatore(2)->text(), costo(0));
        QCOMPARE(test::pannelloStato(w, 4),
                 QString("Colonne non salvate col sistema: F5 le sviluppa"));
        QCOMPARE(comandi(), 0);

        QVERIFY(test::sviluppaColonne(w));
        QCOMPARE(contatori(), (QStringList{"28", "0", "0", "0"}));
        QCOMPARE(f->contatore(2)->text(), costo(28));
        QCOMPARE(test::pannelloStato(w, 4), QString("Colonne finali =  28"));
        QCOMPARE(comandi(), 4);
        // With the flag at 0 the system counts as unmodified when the window is destroyed, leaving
        // no pending save to ask about.
        n.sistema.SistemaModificato = 0;
    }

    // A system with no column file ("massimo", saved without its columns
    // after a long run), opened and saved again in place: the forecast
    // window shows no columns, and the header keeps its represented count.
    void resavedWithoutColumnsKeepsTheRepresentedCount() {
        test::GuiSession g;
        g.s->impostazioni.SalvaColonneConSistema = 0;
        for (int n = 1; n <= 8; ++n) g.s->sistema.StatoNumeriPronostico[n] = 1;
        g.s->sistema.NomeSistema = "massimo";
        QVERIFY(salvaSistema(*g.s).ok);
        const auto qdf = g.s->dati.resolve("klb\\massimo.qdf");
        auto righe = *readTextLines(qdf);
        // Builds a header line of twenty numbers, each with a space on both sides. Values left out
        // of the braces are zero, so a list of eleven is completed by nine zeros.
        auto testata = [](const std::array<int, 20>& v) {
            std::string t;
            for (int x : v) t += " " + std::to_string(x) + " ";
            return t;
        };
        // The header is rewritten by hand to look like that of a long run: 1000 and 123456 in the
        // fifth and sixth places, the represented count 654321 in the eleventh. After the second
        // save the first two must be 0 and the eleventh unchanged.
        righe[0] = testata({3, 0, 4, 1, 1000, 123456, 0, 0, 0, 0, 654321});
        QVERIFY(writeTextLines(qdf, righe));
        // The case depends on there being no column file, so this is checked before the system is
        // reopened.
        QVERIFY(!std::filesystem::exists(g.s->dati.resolve("klb\\massimo.cna")));

        Sessione n(g.s->dati);
        avvioSessione(n, 60000000.0, {});
        n.impostazioni.SalvaColonneConSistema = 0;
        MainWindow w(n);
        QVERIFY(apriSistemaConAvviso(w, "massimo"));
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        for (int i : {4, 3, 5, 9}) QCOMPARE(f->contatore(i)->text().trimmed(), QString("0"));
        test::salvaSchermata(*f, "massimo_riaperto.png");
        QVERIFY(salvaSistemaConAvviso(w));
        // The whole line is compared, so the leading 3, 0, 4, 1 and the trailing zeros must
        // survive the save as well.
        QCOMPARE(QString::fromStdString(readTextLines(qdf)->at(0)),
                 QString::fromStdString(testata({3, 0, 4, 1, 0, 0, 0, 0, 0, 0, 654321})));
        n.sistema.SistemaModificato = 0;
    }

    void unreadableDefinitionIsRefused() {
        test::GuiSession g;
        MainWindow w(*g.s);
        installaComandi(w);
        Sessione& s = *g.s;
        s.sistema.NomeSistema = "attuale";
        for (int n = 1; n <= 10; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        QVERIFY(aggiungiColonne(s, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}));
        w.aggiornaCapitolo();
        // A full copy, compared with == after each refusal, catches a change in any field that the
        // comparison covers. The title is taken after aggiornaCapitolo, since the name was set
        // directly in the session.
        const SistemaCorrente prima = s.sistema;
        const QString capitolo = w.windowTitle();
        // This column file is valid and holds one column. Had it been loaded despite the bad
        // definition, the count would no longer be 2.
        test::writeFile(s.dati.resolve("klb\\vuoto.cna"), " 1  2  3  4  5  6\r\n");
        // Nothing at all, one character with no line end, a lone line end and a lone space: four
        // ways of having no usable header.
        for (const char* contenuto : {"", "x", "\n", " "}) {
            test::writeFile(s.dati.resolve("klb\\vuoto.qdf"), contenuto);
            QString testo, titolo;
            rispondiAvviso(2, &testo, &titolo);
            QVERIFY(!apriSistemaConAvviso(w, "vuoto"));
            QVERIFY2(testo.contains("Il sistema ( vuoto.qdf ) Non esiste o è stato manomesso!"),
                     qPrintable(testo));
            QCOMPARE(titolo, QString("Ridotto manomesso:"));
            QVERIFY(s.sistema == prima);
            QCOMPARE(s.sistema.NumColonne, 2);
            QCOMPARE(w.windowTitle(), capitolo);
        }
    }

    // "Apri" refusing a damaged system, from the menu, the toolbar and the
    // forecast window's F3, also for re-elaboration: the system that was open
    // stays, with its commands (here those of a first start), its load mode
    // and its forecast open to changes.
    void refusedOpenKeepsTheCommands() {
        test::GuiSession g;
        MainWindow w(*g.s);
        PronosticoWindow* f = PronosticoWindow::di(w);
        QVERIFY(f);
        Sessione& s = *g.s;
        test::writeFile(s.dati.resolve("klb\\rotto.qdf"), "x");
        // Three columns in the header, no column file.
        std::string testata;
        // Twenty numbers again, with 3 in the ninth place and 0 elsewhere.
        for (int k = 1; k <= 20; ++k) testata += " " + std::to_string(k == 9 ? 3 : 0) + " ";
        test::writeFile(s.dati.resolve("klb\\senzacna.qdf"),
                        testata + "\r\n" + test::previsioneNulla() + "\r\nA\r\n");
        QAction* video = w.azione(cmd::AnalizzaColonneSulVideo);
        QVERIFY(video->isEnabled());
        const std::string nome = s.sistema.NomeSistema;
        const auto tipo = s.impostazioni.TipoElaborazione;
        const QString stato = test::pannelloStato(w, 1);
        // The three ways into the same dialog. Each call returns only when the dialog has closed,
        // so the checks after apri() see the final state.
        const std::function<void()> strade[] = {
            [&w] { w.azione(cmd::SistemiApri)->trigger(); },
            [&w] { w.azione(cmd::BarApri)->trigger(); },
            [f] {
                f->griglia()->setFocus();
                QTest::keyClick(f->griglia(), Qt::Key_F3);
            },
        };
        for (const char* rotto : {"rotto", "senzacna"})
            for (const auto& apri : strade) {
                // Only "senzacna" has a header that can be read, so only there is re-elaboration
                // offered and ticked; for "rotto" the box must be disabled.
                const bool rielabora = std::string(rotto) == "senzacna";
                QString titolo;
                // The steps are registered before apri() is called and run once the dialog is up.
                test::allApertura<GestioneSistemiDialog>([&](GestioneSistemiDialog& d) {
                    for (int r = 0; r < d.griglia()->rowCount(); ++r)
                        if (d.griglia()->text(r, 1) == rotto) d.griglia()->setCurrentCell(r, 1);
                    QCOMPARE(d.rielabora()->isEnabled(), rielabora);
                    d.rielabora()->setChecked(rielabora);
                    // With this option off the test ends the dialog itself through d.close(),
                    // after the loading is over.
                    d.chiudiAllApertura()->setChecked(false);
                    rispondiAvviso(2, nullptr, &titolo);
                    d.apri();
                    // Loading may still be going on when d.apri() returns, so the test waits for
                    // it to end before closing the dialog.
                    d.attendiApertura();
                    QTRY_VERIFY(!d.inCaricamento());
                    d.close();
                });
                apri();
                QCOMPARE(titolo, QString("Ridotto manomesso:"));
                QCOMPARE(s.sistema.NomeSistema, nome);
                QVERIFY(video->isEnabled());
                QCOMPARE(s.sistema.StatoCaricamentoSistema, std::uint8_t{0});
                QCOMPARE(s.impostazioni.TipoElaborazione, tipo);
                QVERIFY(f->griglia()->isEnabled());
                QCOMPARE(test::pannelloStato(w, 1), stato);
            }
    }

    void importWindow() {
        test::GuiSession g;
        MainWindow w(*g.s);
        g.s->impostazioni.SalvaColonneConSistema = 0;
        g.s->sistema.NomeSistema = "testo";
        {
            // The dialog sets the saving of columns to 1 while it exists and puts the earlier 0
            // back when destroyed; the block ends its life before the last check.
            ImportaDaTestoDialog d(w);
            QCOMPARE(g.s->impostazioni.SalvaColonneConSistema, 1);
            const QString primo = d.spiegazione()->text();
            d.opzioneNuovo()->setChecked(true);
            QVERIFY(d.spiegazione()->text().startsWith("Le colonne caricate Verranno"));
            d.opzioneAggiungi()->setChecked(true);
            QCOMPARE(d.spiegazione()->text(), primo);
            // Unticking has no effect here: the option must still be checked afterwards.
            d.rielaborazione()->setChecked(false);
            QVERIFY(d.rielaborazione()->isChecked());

            QTemporaryDir tmp;
            const auto file = std::filesystem::path(tmp.path().toStdString()) / "c.txt";
            // Two lines must give two columns, whatever the separators. The first has seven
            // numbers and still counts as one column; the second has five groups and reaches six
            // numbers only if 1011 is read as 10 and 11.
            test::writeFile(file, "5, 17, 3, 90, 44, 61, 12\r\n1 7 8 9 1011\r\n");
            QVERIFY2(d.importaFile(QString::fromStdString(file.string())),
                     qPrintable(d.ultimoErrore()));
            QCOMPARE(g.s->sistema.NumColonne, 2);
            QVERIFY(std::filesystem::exists(g.s->dati.resolve("klb\\testo.cna")));
            QVERIFY(!d.attesa()->isVisible());

            // A bad line: the message, and nothing changes.
            test::writeFile(file, "1 2 3 4 5 6\r\n1 2 3 4 5 95\r\n");
            // The first line is good and the second has 95, over the limit of 90. The file is
            // refused as a whole: the count stays 2 and does not become 3.
            QString testo;
            rispondiAvviso(2, &testo);
            QVERIFY(!d.importaFile(QString::fromStdString(file.string())));
            QVERIFY2(testo.contains("(qualche numero è superiore a 90)"), qPrintable(testo));
            QCOMPARE(g.s->sistema.NumColonne, 2);
        }
        QCOMPARE(g.s->impostazioni.SalvaColonneConSistema, 0);
    }

    void transferWindow() {
        test::GuiSession g;
        g.s->impostazioni.SalvaColonneConSistema = 1;
        g.s->sistema.NomeSistema = "viaggio";
        QVERIFY(salvaSistema(*g.s).ok);
        QTemporaryDir dest;
        TrasferimentoDialog d(*g.s);
        d.impostaCartella(dest.path());
        QCOMPARE(d.elenco()->rowCount(), 1);
        QCOMPARE(d.elenco()->item(0, 0)->text(), QString("Sistema"));
        QCOMPARE(d.nomeScelto()->text(), QString("viaggio"));
        rispondiAvviso(2);
        QVERIFY(d.trasferisciSelezione());
        QVERIFY(QFile::exists(dest.path() + "/viaggio.qdf"));
        // Again: asked before replacing; "No" keeps the copy there.
        test::writeFile(dest.path().toStdString() + "/viaggio.qdf", "mio");
        // The copy in the folder now holds just "mio", so reading that word back proves that
        // answering "No" left it alone. The refused replacement makes trasferisciSelezione return
        // false.
        QString testo;
        rispondiAvviso(2, &testo);
        QVERIFY(!d.trasferisciSelezione());
        QVERIFY2(testo.contains("Sostituirlo?"), qPrintable(testo));
        std::ifstream in(dest.path().toStdString() + "/viaggio.qdf");
        std::string s;
        in >> s;
        QCOMPARE(QString::fromStdString(s), QString("mio"));

        // The same dialog serves both directions: changing the mode relabels the button and the
        // explanation without a new window.
        d.impostaModo(ModoTrasferimento::Importa);
        QCOMPARE(d.bottoneTrasferisci()->text(), QString("Importa"));
        QCOMPARE(d.elenco()->rowCount(), 1);
        QCOMPARE(d.spiegazione()->text(), QString("Importa Sistema da dischetto."));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it for its meta-object code to be built.
KLB_GUI_TEST_MAIN(SystemFilesTest)
#include "system_files.moc"
