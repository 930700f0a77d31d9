/*
 * Builds the widgets of a condition window in one pass and hands them back through the struct's
 * pointers. A left column stacks the editor area, the button row and a bottom strip; a right
 * column holds two statistics groups. The progress frame, the statistics commands and both
 * statistics groups start hidden, so a new window shows its editor area and buttons until other
 * code reveals the rest. Widgets and layouts get Qt parents, which free them with the window; the
 * struct's pointers own nothing.
 */
#include "gui/conditions/ConditionDialogForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
const QColor kColonnaDistr = kPesca;
}  // namespace

// Call it once for a window: the first layout installs itself on the window, and Qt does not
// accept a second one while that one is there.
void ConditionDialogForm::setupUi(QWidget* window) {
    QStyle* stile = window->style();
    auto* principale = new QHBoxLayout(window);
    auto* sinistra = new QVBoxLayout;
    // Stretch 1 here against 0 for the statistics column sends spare width to the editors.
    principale->addLayout(sinistra, 1);
    editore = new QVBoxLayout;
    sinistra->addLayout(editore, 1);

    auto* basso = new QHBoxLayout;
    sinistra->addLayout(basso);
    comandi = new QHBoxLayout;
    basso->addLayout(comandi);
    basso->addStretch(1);
    help = new QPushButton(window);
    help->setObjectName("ImageHelp");
    help->setIcon(stile->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(" Help ");
    help->setFlat(true);
    basso->addWidget(help);
    // Buttons appear from left to right in the order of the calls, while the number goes just into
    // the object name. The row therefore reads 3, 2, 0, 1 after the help button, and reordering
    // the calls moves buttons without renaming them.
    auto bottone = [&](int i, const QString& testo) {
        auto* b = new QPushButton(testo, window);
        b->setObjectName(QString("Cancella%1").arg(i));
        // In a dialog a push button is an auto-default one unless told otherwise, and Enter typed
        // in an editor could then press it.
        b->setAutoDefault(false);
        b->setMinimumSize(66, 37);
        basso->addWidget(b);
        return b;
    };
    azzera = bottone(3, "");
    analisi = bottone(2, "");
    annulla = bottone(0, "Annulla");
    ok = bottone(1, "OK");
    analisi->setIcon(stile->standardIcon(QStyle::SP_FileDialogDetailedView));
    analisi->setToolTip(" Analisi statistica ");
    azzera->setIcon(stile->standardIcon(QStyle::SP_DialogResetButton));
    azzera->setToolTip(" Azzera condizione ");
    {
        // The palette is changed on a copy and set back, since changing the copy alone has no
        // effect on the button.
        QPalette p = ok->palette();
        p.setColor(QPalette::Button, QColor(192, 192, 192));
        ok->setPalette(p);
    }

    // Progress of the immediate calculation.
    auto* fondo = new QHBoxLayout;
    sinistra->addLayout(fondo);
    framSviluppo = new QGroupBox(window);
    framSviluppo->setObjectName("FramSviluppo");
    auto* fl = new QVBoxLayout(framSviluppo);
    pictCalcolo = new QProgressBar(framSviluppo);
    pictCalcolo->setObjectName("PictCalcolo");
    // The range is the track's own length, so a length measured by an engine can be set as the
    // value without scaling: 600 of 2400 fills a quarter of the bar.
    pictCalcolo->setRange(0, kBarraPiena);
    pictCalcolo->setValue(0);
    pictCalcolo->setTextVisible(false);
    pictCalcolo->setFixedHeight(14);
    pictCalcolo->setStyleSheet(
        "QProgressBar { background: rgb(128,255,255); border: 1px solid gray; }"
        "QProgressBar::chunk { background: rgb(0,0,128); }");
    labSegno = new QLabel(framSviluppo);
    labSegno->setObjectName("LabSegno");
    labSegno->setAlignment(Qt::AlignCenter);
    // A label does not paint its Window colour by itself; without this the palette colour set
    // below would stay invisible.
    labSegno->setAutoFillBackground(true);
    {
        QFont f("Arial", 10);
        f.setBold(true);
        labSegno->setFont(f);
        QPalette p = labSegno->palette();
        p.setColor(QPalette::Window, kColonnaDistr);
        labSegno->setPalette(p);
    }
    fl->addWidget(pictCalcolo);
    fl->addWidget(labSegno);
    framSviluppo->setFixedWidth(180);
    // A hidden widget takes no room in its layout, so the strip closes up. The stretch added after
    // the frame keeps it at the left and the statistics commands at the right.
    framSviluppo->hide();
    fondo->addWidget(framSviluppo);
    fondo->addStretch(1);

    frame4 = new QGroupBox("Per Statistiche:", window);
    frame4->setObjectName("Frame4");
    auto* f4 = new QHBoxLayout(frame4);
    // Works like the button helper above, but the commands are children of the group box, so
    // hiding or showing that one frame does the same to all of them.
    auto comando = [&](int i, QStyle::StandardPixmap icona, const char* tip) {
        auto* b = new QPushButton(frame4);
        b->setObjectName(QString("ComandiF%1").arg(i));
        b->setIcon(stile->standardIcon(icona));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        b->setFixedSize(41, 41);
        f4->addWidget(b);
        return b;
    };
    ricercaArchivio =
        comando(4, QStyle::SP_FileDialogContentsView, "  Impostazione di ricerca dell'archivio  ");
    esportaXlsx = comando(0, QStyle::SP_DriveFDIcon, "Exporta in Excel");
    salvaTesto = comando(2, QStyle::SP_DialogSaveButton, " Salva in TXT ");
    anteprima = comando(3, QStyle::SP_FileIcon, "Anteprima di Stampa");
    frame4->hide();
    fondo->addWidget(frame4);

    // Statistics panel.
    auto* destra = new QVBoxLayout;
    principale->addLayout(destra);
    frame1 = new QGroupBox("Statistiche sulle colonne in archivio:", window);
    frame1->setObjectName("Frame1");
    {
        QFont f = frame1->font();
        f.setBold(true);
        frame1->setFont(f);
    }
    auto* l1 = new QVBoxLayout(frame1);
    erroreStatistiche = new QLabel(frame1);
    erroreStatistiche->setObjectName("ErroreStatistiche");
    erroreStatistiche->setWordWrap(true);
    erroreStatistiche->setStyleSheet("color: rgb(192,0,0);");
    erroreStatistiche->hide();
    l1->addWidget(erroreStatistiche);
    statistiche = new GridWidget(1, 8, frame1);
    statistiche->setObjectName("MSFlexGrid3");
    statistiche->setFont(QFont());
    statistiche->setMinimumWidth(380);
    l1->addWidget(statistiche);
    // Both statistics groups have the same stretch in this column; when one alone is shown it
    // takes the full height.
    frame1->hide();
    destra->addWidget(frame1, 1);
    frame3 = new QGroupBox("Statistiche sulle colonne in archivio", window);
    frame3->setObjectName("Frame3");
    auto* l3 = new QVBoxLayout(frame3);
    anni = new GridWidget(1, 1, frame3);
    anni->setObjectName("MSFlexGrid1");
    l3->addWidget(anni);
    frame3->hide();
    destra->addWidget(frame3, 1);
}

}  // namespace klb::gui
