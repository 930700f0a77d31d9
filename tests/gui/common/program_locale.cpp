// Qt's own dialogs speak Italian like the rest of the program once Qt's
// translations are installed at start-up.
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "gui/common/ProgramLocale.h"
#include "gui/guitestutil.h"

using namespace klb::gui;

// Installs the translations, then builds Qt's file and print dialogs without showing them and
// compares their captions with the Italian ones. The install comes first because the dialogs look
// up their texts while they are built.
class ProgramLocaleTest : public QObject {
    Q_OBJECT
private slots:
    void standardDialogsSpeakItalian() {
        const QString file = installQtTranslations();
        QVERIFY2(file.endsWith("/qt_it.qm"), qPrintable(file));

        QFileDialog apri(nullptr, QString(), QString(), "*.txt");
        // The platform's native dialog would hold no Qt label or buttons for the searches below to
        // find.
        apri.setOption(QFileDialog::DontUseNativeDialog);
        apri.setAcceptMode(QFileDialog::AcceptOpen);
        auto* cercaIn = apri.findChild<QLabel*>("lookInLabel");
        QVERIFY(cercaIn);
        QCOMPARE(cercaIn->text(), QString("Cerca in:"));
        QStringList bottoni;
        for (auto* b : apri.findChildren<QPushButton*>()) bottoni << b->text();
        // A button's text keeps its shortcut mark, so the open button matches as "&Apri", not
        // "Apri".
        QVERIFY2(bottoni.contains("&Apri") && bottoni.contains("Annulla"),
                 qPrintable(bottoni.join('|')));

        QPrinter printer;
        QPrintDialog stampa(&printer);
        QVERIFY2(stampa.windowTitle() == "Stampa", qPrintable(stampa.windowTitle()));
    }
};

KLB_GUI_TEST_MAIN(ProgramLocaleTest)
#include "program_locale.moc"
