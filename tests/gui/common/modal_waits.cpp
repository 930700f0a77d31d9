// The wait for a modal window (suModale) when a test fails: the failed test
// ends, its wait acts on no later window, and the tests after it run. The
// failing tests run in a child process of their own, so that their failures
// are this test's findings and not its own.
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <string>

#include "gui/guitestmain.h"
#include "gui/guitestutil.h"

namespace {

constexpr const char* kFiglia = "KLB_ATTESE_FIGLIA";

int azioniVecchie = 0;

// The child's tests: two fail on purpose.
class AttesaFallita : public QObject {
    Q_OBJECT
private slots:
    void unControlloFallitoPrimaDellaFinestra() {
        std::string tenuto = "del test";
        klb::test::suModale<QMessageBox>([&tenuto](QMessageBox* b) {
            ++azioniVecchie;
            tenuto.append(" finito");
            b->close();
        });
        QFAIL("fallisce apposta prima che la finestra si apra");
    }
    void ilSeguenteNonNeRisente() {
        QMessageBox box(QMessageBox::Information, "Prova", "Prova");
        auto fatto = klb::test::suModale<QMessageBox>([](QMessageBox* b) { b->done(0); });
        box.exec();
        QVERIFY(*fatto);
        QCOMPARE(azioniVecchie, 0);
    }
    void unControlloFallitoNellaFinestra() {
        QMessageBox box(QMessageBox::Information, "Prova", "Prova");
        klb::test::suModale<QMessageBox>([](QMessageBox*) { QFAIL("fallisce apposta"); });
        box.exec();  // held for ever unless the failed action closes the box
    }
    void ultimo() { QVERIFY(true); }
};

class ModalWaitsTest : public QObject {
    Q_OBJECT
private slots:
    void aFailedTestEndsCleanlyAndTheNextRuns() {
        QProcess figlio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFiglia, "1");
        figlio.setProcessEnvironment(env);
        figlio.setProcessChannelMode(QProcess::MergedChannels);
        figlio.start(QCoreApplication::applicationFilePath(), {"modal_waits"});
        QVERIFY(figlio.waitForStarted(30000));
        if (!figlio.waitForFinished(60000)) {
            figlio.kill();
            figlio.waitForFinished(10000);
            QFAIL(qPrintable("the child was held:\n" + figlio.readAll()));
        }
        const QString uscita = QString::fromLocal8Bit(figlio.readAll());
        QVERIFY2(figlio.exitStatus() == QProcess::NormalExit, qPrintable(uscita));
        QVERIFY2(figlio.exitCode() == 2, qPrintable(uscita));  // the two failed on purpose
        QVERIFY2(uscita.contains("PASS   : AttesaFallita::ilSeguenteNonNeRisente()"),
                 qPrintable(uscita));
        QVERIFY2(uscita.contains("PASS   : AttesaFallita::ultimo()"), qPrintable(uscita));
    }
};

int eseguiAttese(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kFiglia)) {
        AttesaFallita t;
        return QTest::qExec(&t, argc, argv);
    }
    ModalWaitsTest t;
    return QTest::qExec(&t, argc, argv);
}

}  // namespace
KLB_GUI_TEST_RUN(eseguiAttese)
#include "modal_waits.moc"
