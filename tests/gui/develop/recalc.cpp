// A saved or imported system is recalculated from its own columns, never
// developed again from the forecast: open with "Rielabora Sistema:", add a
// condition, F5; import three columns, F5.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "core/develop/develop_now.h"
#include "core/system/system_files.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/develop/SviluppoColonneWindow.h"
#include "gui/guitestutil.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/GestioneSistemiDialog.h"
#include "gui/system/ImportaDaTestoDialog.h"
#include "gui/system/NameDialog.h"
#include "gui/system/PronosticoWindow.h"

using namespace klb;
using namespace klb::gui;

namespace {

std::set<Colonna> colonneDelSistema(const Sessione& s) {
    std::set<Colonna> v;
    perOgniColonna(s, [&](const Colonna& c) {
        v.insert(c);
        return true;
    });
    return v;
}

int pari(const Colonna& c) {
    int k = 0;
    for (auto n : c) k += n % 2 == 0;
    return k;
}

// A command that starts a run, and the end of that run: true when complete.
bool eseguito(MainWindow& w, const std::function<void()>& comando) {
    comando();
    auto* d = w.findChild<SviluppoColonneWindow*>("SviluppoColonneWindow");
    if (!d) return false;
    QSignalSpy spy(d, &SviluppoColonneWindow::finito);
    return (spy.count() > 0 || spy.wait(20000)) && spy.takeFirst().at(0).toBool();
}

// Types `nome` into the name dialog once it is up, then presses Enter.
void digitaNome(const QString& nome) {
    QTimer::singleShot(0, [nome] {
        auto* n = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
        if (!n) {
            digitaNome(nome);
            return;
        }
        n->testo()->setText(nome);
        QTest::keyClick(n->testo(), Qt::Key_Return);
    });
}

// F5 on the main window.
bool sviluppaConF5(MainWindow& w) {
    return eseguito(w, [&w] {
        w.activateWindow();
        QTest::keyClick(&w, Qt::Key_F5);
    });
}

}  // namespace

class RecalcTest : public QObject {
    Q_OBJECT
private slots:
    void reelaborationRecalculatesTheSavedColumns() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // A saved system: the columns of 1..12 with exactly three even numbers.
        for (int n = 1; n <= 12; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        s.condizioni.CondAttiva[1] = 1;  // even numbers
        s.condizioni.StatoCondStruttura[1][3] = 1;
        QVERIFY(sviluppaOra(s).avviato);
        const std::set<Colonna> salvate = colonneDelSistema(s);
        QCOMPARE(static_cast<int>(salvate.size()), 400);  // C(6,3)^2
        s.impostazioni.SalvaColonneConSistema = 1;
        s.sistema.NomeSistema = "prova";
        QVERIFY(salvaSistema(s).ok);
        nuovoSistema(s);

        // "Apri" with "Rielabora Sistema:".
        {
            ApriSistemaFn apri = [](Sessione& ss, const RichiestaApertura& r, const ProgressSink& p,
                                    std::stop_token st) {
                const EsitoSistema e =
                    apriSistema(ss, r.nome, VersioneDefinizione::Corrente, p, st);
                return e.ok ? EsitoApertura() : EsitoApertura(e.errore);
            };
            GestioneSistemiDialog d(s, PronosticoWindow::di(w), apri, false, &w);
            d.chiudiAllApertura()->setChecked(false);
            d.griglia()->setCurrentCell(0, 1);
            d.rielabora()->setChecked(true);
            d.apri();
            d.attendiApertura();
            QTRY_VERIFY(!d.inCaricamento());
        }
        QCOMPARE(s.sistema.StatoCaricamentoSistema, std::uint8_t{1});
        QCOMPARE(s.sistema.ColonneCaricate, 400);
        QVERIFY(!PronosticoWindow::di(w)->griglia()->isEnabled());

        // A new condition: the sum of the six numbers at most 36.
        s.condizioni.CondAttiva[111] = 1;
        for (int v = 0; v <= 36; ++v) s.condizioni.StatoCondSomme[1][v] = 1;
        QVERIFY(sviluppaConF5(w));
        const std::set<Colonna> dopo = colonneDelSistema(s);
        int attese = 0;
        for (const Colonna& c : salvate) attese += c[0] + c[1] + c[2] + c[3] + c[4] + c[5] <= 36;
        QVERIFY(attese > 0 && attese < 400);
        QCOMPARE(static_cast<int>(dopo.size()), attese);
        QCOMPARE(s.sistema.ColonneCaricate, attese);
        for (const Colonna& c : dopo) QVERIFY(salvate.count(c) == 1 && pari(c) == 3);
        QCOMPARE(s.sistema.TipoSistema, std::string("Sistema Rielaborato"));
        QCOMPARE(s.sistema.StatoCaricamentoSistema, std::uint8_t{1});
        s.sistema.SistemaModificato = 0;
    }

    void importedColumnsAreNeverRegenerated() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        s.sistema.NomeSistema = "tre";
        QTemporaryDir tmp;
        const auto file = std::filesystem::path(tmp.path().toStdString()) / "tre.txt";
        std::ofstream(file, std::ios::binary)
            << "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n1 3 5 7 9 11\r\n";
        {
            ImportaDaTestoDialog d(w);
            QVERIFY(d.importaFile(QString::fromStdString(file.string())));
        }
        QCOMPARE(s.sistema.numeriInGioco(), 12);
        QCOMPARE(s.sistema.ColonneCaricate, 3);
        QVERIFY(sviluppaConF5(w));
        QCOMPARE(s.sistema.ColonneCaricate, 3);  // never the 924 of twelve numbers
        QCOMPARE(s.sistema.NumColonne, 3);
        const std::set<Colonna> v = colonneDelSistema(s);
        QVERIFY(v.count(Colonna{1, 3, 5, 7, 9, 11}) == 1);

        // With a condition the same three columns are judged: fewer remain.
        s.condizioni.CondAttiva[1] = 1;
        s.condizioni.StatoCondStruttura[1][3] = 1;  // three even numbers
        QVERIFY(sviluppaConF5(w));
        QCOMPARE(s.sistema.ColonneCaricate, 2);
        s.sistema.SistemaModificato = 0;
    }

    // Import with the window (which holds the columns option on), close it,
    // "Salva col nome" "prova" with the option off, F5: the three columns
    // stay, and prova's files hold them.
    void importSaveAsDevelopKeepsTheColumns() {
        test::GuiSession g;
        Sessione& s = *g.s;
        s.impostazioni.SalvaColonneConSistema = 0;
        MainWindow w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTemporaryDir tmp;
        const auto file = std::filesystem::path(tmp.path().toStdString()) / "tre.txt";
        std::ofstream(file, std::ios::binary)
            << "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n1 3 5 7 9 11\r\n";
        {
            ImportaDaTestoDialog d(w);
            d.opzioneNuovo()->setChecked(true);
            QVERIFY(d.importaFile(QString::fromStdString(file.string())));
        }
        QCOMPARE(s.impostazioni.SalvaColonneConSistema, 0);
        const std::set<Colonna> tre = colonneDelSistema(s);
        QCOMPARE(static_cast<int>(tre.size()), 3);

        digitaNome("prova");
        w.azione(cmd::SistemiSalvaColNome)->trigger();
        QCOMPARE(s.sistema.NomeSistema, std::string("prova"));
        QVERIFY(std::filesystem::exists(s.dati.resolve("klb\\prova.cna")));

        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(sviluppaConF5(w));
        QCOMPARE(s.sistema.NumColonne, 3);
        QCOMPARE(colonneDelSistema(s), tre);
        s.sistema.SistemaModificato = 0;
    }

    // "Solo Calcolo" runs the same road and only counts.
    void toolbarCountOnly() {
        test::GuiSession g;
        Sessione& s = *g.s;
        MainWindow w(s);
        w.show();
        for (int n = 1; n <= 10; ++n) s.sistema.StatoNumeriPronostico[n] = 1;
        QAction* solo = w.azione(cmd::BarSoloCalcolo);
        QVERIFY(solo && solo->isEnabled());
        QVERIFY(eseguito(w, [solo] { solo->trigger(); }));
        QCOMPARE(s.sistema.ColonneTrovate, 210);
        QCOMPARE(s.sistema.NumColonne, 0);
        QCOMPARE(s.esecuzioneSviluppo.BarraSviluppoInCorso, 0);
        QVERIFY(!w.azione(cmd::ElaborazioneCondizioniSulSistema)->isEnabled());
        s.sistema.SistemaModificato = 0;
    }
};

KLB_GUI_TEST_MAIN(RecalcTest)
#include "recalc.moc"
