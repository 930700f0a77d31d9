/*
 * Builds the whole crossword window as a toolbar over three columns and leaves pointers to its
 * widgets in the form's public fields. setupUi makes everything in one pass and connects no
 * signal, so behaviour has to be attached from outside through those pointers. The widget arrays
 * are indexed by the form's enums, so array position, object name and enum value have to stay in
 * step. Qt's parent chain owns the widgets and the form deletes none of them. restringiBottoni
 * changes buttons that setupUi has made, so it must come after it.
 */
#include "gui/crossword/CruciverbaWindowForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/crossword/guarantees.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {

// One toolbar entry. A null key makes it a separator, and then the other members are not read.
struct VoceBarra {
    const char* key;
    const char* tooltip;
    QStyle::StandardPixmap icona;
    bool completo;  // needs a complete grid
};
// The order here is the order on the toolbar. Each key becomes the object name of its action, so
// renaming one breaks any lookup by that name.
constexpr VoceBarra kBarra[] = {
    {"Nuovo", "  Nuovo ", QStyle::SP_FileIcon, false},
    {"Apri", "  Apri Crucivrba  ", QStyle::SP_DialogOpenButton, false},
    {"Salva", "  Salva Cruciverba  ", QStyle::SP_DialogSaveButton, true},
    {"SalvaColNome", "  Salva Col Nome  ", QStyle::SP_DriveFDIcon, true},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"DistribuzioneSegni", "  Distribuzione Segni  ", QStyle::SP_FileDialogListView, true},
    {"ConfrontoSistema", "  Confronto Sistema  ", QStyle::SP_FileDialogDetailedView, true},
    {"GraficoVincite", "  Grafico  Vincite  ", QStyle::SP_DesktopIcon, true},
    {"DistribuzioneVincite", "  Distribuzione Vincite  ", QStyle::SP_ComputerIcon, true},
    {"CruciverbaSpoglio", "  Spoglio Cruciverba  ", QStyle::SP_FileDialogContentsView, true},
    {"Spoglio", "  Spoglio  ", QStyle::SP_FileDialogInfoView, true},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"StampaSchedine", "  Stampa Schedine  ", QStyle::SP_DialogApplyButton, true},
    {"StampaTabulato", "  Stampa Tabulato  ", QStyle::SP_FileDialogStart, true},
    {"AnteprimaProspetto", "  Anteprima  Prospetto  ", QStyle::SP_FileDialogToParent, true},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"SviluppaCruciverba", "  Sviluppa Cruciverba  ", QStyle::SP_MediaPlay, true},
    {"ImpostaSviluppo", "  Imposta Sviluppo  ", QStyle::SP_FileDialogNewFolder, false},
    {nullptr, nullptr, QStyle::SP_CustomBase, false},
    {"Quote", " Dividi in Quote ", QStyle::SP_DialogYesButton, true},
    {"Informazioni", "  Cedolina Cruciverba  ", QStyle::SP_MessageBoxInformation, true},
    {"Chiudi", "  Chiudi  ", QStyle::SP_DialogCloseButton, false},
};

}  // namespace

// Every pointer of the form is null until this has run. It is meant for a window that has no
// layout yet, since Qt refuses a second one.
void CruciverbaWindowForm::setupUi(QWidget* window) {
    window->setObjectName("Cruciverba");
    window->setWindowTitle("KLB-Cruciverba:");
    auto* lay = new QVBoxLayout(window);
    toolbar = new QToolBar(window);
    toolbar->setObjectName("Toolbar2");
    for (const VoceBarra& v : kBarra) {
        if (!v.key) {
            toolbar->addSeparator();
            continue;
        }
        // The table pads its texts with blanks. The action's text is trimmed, the tooltip keeps
        // the padding: "  Chiudi  " gives the text "Chiudi".
        QAction* a = toolbar->addAction(window->style()->standardIcon(v.icona),
                                        QString(v.tooltip).trimmed());
        a->setObjectName(v.key);
        a->setToolTip(v.tooltip);
        // Kept on the action itself, so that code enabling or disabling actions can read it
        // without access to the table, which is local to this file.
        a->setProperty("completo", v.completo);
    }
    lay->addWidget(toolbar);

    // The columns of the body have stretch 3, 2 and 2: the grid side gets about three sevenths of
    // the width, as far as the minimum sizes allow.
    auto* corpo = new QHBoxLayout;
    lay->addLayout(corpo);

    // --- left: size, switches, grid ---
    auto* sinistra = new QVBoxLayout;
    corpo->addLayout(sinistra, 3);
    auto* misure = new QHBoxLayout;
    // Same order as Sposta: 0 and 1 shrink and grow the columns, 2 and 3 the rows. Reordering one
    // without the other would put "<" on a button the enum calls plus.
    const char* testi[4] = {"<", ">", "<", ">"};
    for (int k = 0; k < 4; ++k) {
        sposta[static_cast<std::size_t>(k)] = new QPushButton(testi[k], window);
        sposta[static_cast<std::size_t>(k)]->setObjectName(QString("CommSposta_%1").arg(k));
        sposta[static_cast<std::size_t>(k)]->setFixedWidth(28);
    }
    labColonne = new QLabel(window);
    labRighe = new QLabel(window);
    labInGioco = new QLabel(window);
    misure->addWidget(new QLabel("Colonne:", window));
    misure->addWidget(sposta[ColonneMeno]);
    misure->addWidget(labColonne);
    misure->addWidget(sposta[ColonnePiu]);
    misure->addSpacing(12);
    misure->addWidget(new QLabel("Righe:", window));
    misure->addWidget(sposta[RigheMeno]);
    misure->addWidget(labRighe);
    misure->addWidget(sposta[RighePiu]);
    misure->addSpacing(12);
    check[Principali] = new QCheckBox("Diagonali  Principali", window);
    check[Secondarie] = new QCheckBox("Diag.  Secondarie", window);
    // The index is the Diagonale value, so Check1_0 is Principali and Check1_1 is Secondarie.
    for (int k = 0; k < 2; ++k) {
        check[static_cast<std::size_t>(k)]->setObjectName(QString("Check1_%1").arg(k));
        misure->addWidget(check[static_cast<std::size_t>(k)]);
    }
    misure->addStretch();
    sinistra->addLayout(misure);
    grid = new GridWidget(6, 6, window);
    grid->setObjectName("MsCruc");
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMinimumSize(420, 420);
    // A child of the viewport, not of the grid, so a cell's rectangle in viewport coordinates can
    // serve as its geometry unchanged. It is in no layout: it has to be placed on a cell before it
    // is shown.
    texNum = new QLineEdit(grid->viewport());
    texNum->setObjectName("TexNum");
    texNum->hide();
    sinistra->addWidget(grid, 1);
    colonne = new QLabel("Colonne = ", window);
    colonne->setObjectName("Label1_0");
    euro = new QLabel("Euro:     =   ", window);
    euro->setObjectName("Label1_1");
    colonne->setMinimumWidth(150);
    euro->setMinimumWidth(170);
    labInGioco->setMinimumWidth(30);
    auto* totali = new QHBoxLayout;
    totali->addWidget(colonne);
    totali->addWidget(euro);
    totali->addWidget(new QLabel("N° in Gioco:", window));
    totali->addWidget(labInGioco);
    totali->addStretch();
    sinistra->addLayout(totali);

    // --- middle: palette, filling, quantities ---
    auto* centro = new QVBoxLayout;
    corpo->addLayout(centro, 2);
    palette = new GridWidget(9, 10, window);
    palette->setObjectName("MSFQua");
    palette->horizontalHeader()->hide();
    palette->verticalHeader()->hide();
    palette->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Number n sits at row (n - 1) / 10, column (n - 1) % 10: k = 46 writes 47 at row 4, column 6.
    // To go back from a cell, use row * 10 + column + 1.
    for (int k = 0; k < 90; ++k) palette->setText(k / 10, k % 10, QString::number(k + 1));
    for (int c = 0; c < 10; ++c) palette->setColumnWidth(c, 30);
    // Nine rows of 24 pixels and 4 more make 220. The 24 must match the row height set below, or
    // rows are cut off or a gap appears.
    palette->setFixedHeight(9 * 24 + 4);
    for (int r = 0; r < 9; ++r) palette->setRowHeight(r, 24);
    centro->addWidget(palette);

    auto* statistico = new QGroupBox("Riempimento:", window);
    auto* fs = new QGridLayout(statistico);
    // Makes a filling button and files it under its Computer value, which also ends its object
    // name: RiempiVuote is computer[5] and "commComputer_5". The enum skips 2, 4 and 11, so those
    // slots stay null and a loop over the array must test for it.
    auto bottone = [&](int k, const QString& t, const QString& tip) {
        auto* b = new QPushButton(t, window);
        b->setObjectName(QString("commComputer_%1").arg(k));
        if (!tip.isEmpty()) b->setToolTip(tip);
        computer[static_cast<std::size_t>(k)] = b;
        return b;
    };
    fs->addWidget(bottone(PronosticoCasuale, "Pronostico casuale", {}), 0, 0, 1, 2);
    fs->addWidget(bottone(RiempiVuote, "RC", " Riempi celle vuote "), 0, 2);
    fs->addWidget(bottone(CancellaCelle, "CC", " Cancella Celle "), 0, 3);
    fs->addWidget(bottone(SelezionaNumeri, "SN", " Seleziona numeri + Fisse "), 0, 4);
    // Has no Computer value, so it is made by hand and reached through its own field instead of
    // the array.
    rossoNero = new QPushButton("bl", window);
    rossoNero->setObjectName("ComRossoNero");
    rossoNero->setStyleSheet("background-color: rgb(0, 255, 0)");
    fs->addWidget(rossoNero, 0, 5);
    const char* tipCursori[3] = {"  Numeri Più Frequenti  ", "  Numeri Media Frequenza  ",
                                 "  Numeri Meno Frequenti  "};
    // The arrays count from 0 but the object names from 1: slider[0] is "Slider1_1", and its label
    // labelPro[0] is "LabelPro_1". The label starts at "0" like the slider, and nothing here links
    // the two afterwards.
    for (int k = 0; k < 3; ++k) {
        auto* sl = new QSlider(Qt::Horizontal, window);
        sl->setObjectName(QString("Slider1_%1").arg(k + 1));
        sl->setRange(0, 90);
        sl->setPageStep(5);
        sl->setSingleStep(1);
        sl->setToolTip(QString::fromUtf8(tipCursori[k]));
        auto* lb = new QLabel("0", window);
        lb->setObjectName(QString("LabelPro_%1").arg(k + 1));
        lb->setToolTip(QString::fromUtf8(tipCursori[k]));
        lb->setAutoFillBackground(true);
        lb->setMinimumWidth(24);
        slider[static_cast<std::size_t>(k)] = sl;
        labelPro[static_cast<std::size_t>(k)] = lb;
        fs->addWidget(sl, k + 1, 0, 1, 4);
        fs->addWidget(lb, k + 1, 4);
    }
    // Stands in column 5 across grid rows 1 to 3, beside the three sliders.
    fs->addWidget(
        bottone(InserisciSelezionati, "<-- Inserisci", "  Inserisci Numeri Selezionati  "), 1, 5, 3,
        1);
    centro->addWidget(statistico);

    frame1 = new QGroupBox("Selezione dei numeri casuali + Fisse:", window);
    frame1->setObjectName("Frame1");
    // The selector names Frame1, so the colour applies to the group box and is not inherited by
    // the grid and buttons inside it.
    frame1->setStyleSheet("QGroupBox#Frame1 { background-color: rgb(192, 255, 192); }");
    auto* f1 = new QVBoxLayout(frame1);
    casuale = new GridWidget(9, 10, frame1);
    casuale->setObjectName("MsCasuale");
    casuale->horizontalHeader()->hide();
    casuale->verticalHeader()->hide();
    casuale->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Same numbering as the palette, so one conversion between cell and number serves both grids.
    for (int k = 0; k < 90; ++k) casuale->setText(k / 10, k % 10, QString::number(k + 1));
    for (int c = 0; c < 10; ++c) casuale->setColumnWidth(c, 30);
    for (int r = 0; r < 9; ++r) casuale->setRowHeight(r, 22);
    casuale->setFixedHeight(9 * 22 + 4);
    f1->addWidget(casuale);
    auto* f1b = new QHBoxLayout;
    // bottone gives these the window as parent, but adding their layout to f1 moves them into
    // frame1. That is why hiding or showing frame1 takes the four buttons with it.
    f1b->addWidget(bottone(Tutti, "Tutti", {}));
    f1b->addWidget(bottone(Azzera, "Azzera", {}));
    f1b->addWidget(bottone(AnnullaSelezione, "Annulla", {}));
    f1b->addWidget(bottone(OkSelezione, "OK", {}));
    f1->addLayout(f1b);
    // A hidden widget takes no room in a layout, so the column closes up until the selection is
    // shown. frame5 below starts the same way.
    frame1->hide();
    centro->addWidget(frame1);

    frame5 = new QGroupBox("Imposta Sviluppo:", window);
    frame5->setObjectName("Frame5");
    auto* f5 = new QGridLayout(frame5);
    elimina = new QCheckBox("Elimina le colonne uguali !", frame5);
    elimina->setObjectName("CheckElimina");
    f5->addWidget(elimina, 0, 0, 1, 3);
    f5->addWidget(new QLabel("Quote:", frame5), 1, 0);
    hScrQuota = new QScrollBar(Qt::Horizontal, frame5);
    hScrQuota->setObjectName("HScrQuota");
    // A new scroll bar stands at 0, and setting this range lifts it to 1. That is the "1" labQuota
    // starts with, and the number of shares can't be set to zero here.
    hScrQuota->setRange(1, 1000);
    labQuota = new QLabel("1", frame5);
    f5->addWidget(hScrQuota, 1, 1);
    f5->addWidget(labQuota, 1, 2);
    f5->addWidget(bottone(OkSviluppo, "OK", {}), 2, 2);
    frame5->hide();
    centro->addWidget(frame5);

    // One title row and 90 numbers: number i has row i, so no offset is needed when its quantity
    // is written in column 1.
    quantita = new GridWidget(91, 2, window);
    quantita->setObjectName("MSFlQuantita");
    quantita->setFixedRows(1);
    quantita->horizontalHeader()->hide();
    quantita->verticalHeader()->hide();
    quantita->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quantita->setText(0, 0, "Pres.");
    quantita->setText(0, 1, "Quant.");
    for (int i = 1; i <= 90; ++i) quantita->setText(i, 0, QString::number(i) + " =");
    centro->addWidget(quantita, 1);

    // --- right: guarantee settings ---
    auto* destra = new QVBoxLayout;
    corpo->addLayout(destra, 2);
    auto* impost = new QGroupBox("Impostazione:", window);
    auto* fi = new QHBoxLayout(impost);
    const char* modi[4] = {"", "Globale", "Normale", "Avanzata"};
    // Both modi and option are indexed by the mode constant itself, which must therefore stay
    // within 0 to 3.
    for (int m = modo::kGlobale; m <= modo::kAvanzata; ++m) {
        option[static_cast<std::size_t>(m)] = new QRadioButton(modi[m], impost);
        option[static_cast<std::size_t>(m)]->setObjectName(QString("Option1_%1").arg(m));
        fi->addWidget(option[static_cast<std::size_t>(m)]);
    }
    // Maximum keeps the group from growing taller than its size hint, so spare height goes to the
    // class table. The two guarantee groups below do the same.
    impost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    destra->addWidget(impost);
    // Adds one guarantee row: caption, kind chooser, description and column count, filed under the
    // Direzione value k, while r is only the row in the layout. The widgets are made on the window
    // but adding them to the group's layout moves them into the group, so they hide with it.
    auto riga = [&](QGridLayout* l, int k, const QString& testo, int r) {
        l->addWidget(new QLabel(testo, window), r, 0);
        auto* cb = new QComboBox(window);
        cb->setObjectName(QString("CombImp_%1").arg(k));
        // The item index equals the kind t, 0 to 6, so currentIndex can be used as the kind
        // directly. Inserting or sorting items would break that.
        for (int t = 0; t <= 6; ++t) cb->addItem(QString::fromStdString(voceCombo(t)));
        comb[static_cast<std::size_t>(k)] = cb;
        l->addWidget(cb, r, 1);
        labSistemi[static_cast<std::size_t>(k)] = new QLabel(window);
        labSistemi[static_cast<std::size_t>(k)]->setMinimumWidth(130);
        labSistCol[static_cast<std::size_t>(k)] = new QLabel("0", window);
        labSistCol[static_cast<std::size_t>(k)]->setMinimumWidth(60);
        labSistCol[static_cast<std::size_t>(k)]->setObjectName(QString("LabSistCol_%1").arg(k));
        l->addWidget(labSistemi[static_cast<std::size_t>(k)], r, 2);
        l->addWidget(labSistCol[static_cast<std::size_t>(k)], r, 3);
    };
    frame4 = new QGroupBox("Impostazione Globale:", window);
    auto* f4 = new QGridLayout(frame4);
    // The single global row uses slot 5, apart from the four directions in 1 to 4, so both groups
    // can exist together without sharing widgets.
    riga(f4, Tutte, "Tutti:", 0);
    frame4->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    destra->addWidget(frame4);
    fram4Imp = new QGroupBox("Normale Impostazione:", window);
    auto* f4i = new QGridLayout(fram4Imp);
    riga(f4i, Orizzontali, "Orizzontali:", 0);
    riga(f4i, Verticali, "Verticali:", 1);
    riga(f4i, Diagonali, "Diagonali:", 2);
    riga(f4i, DiagonaliSecondarie, "Diag. sec.:", 3);
    fram4Imp->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    destra->addWidget(fram4Imp);
    // A title row and 80 classes: 20 lengths with 4 counts of fixed numbers each.
    classi = new GridWidget(81, 4, window);
    classi->setObjectName("FlxGd");
    classi->setFixedRows(1);
    classi->horizontalHeader()->hide();
    classi->verticalHeader()->hide();
    classi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const char* titoli[4] = {"Lung.Fissa", "Quantita", "Garanzia", "Combinazioni"};
    for (int c = 0; c < 4; ++c) classi->setText(0, c, titoli[c]);
    for (int r = 1; r <= 80; ++r) {
        // Lengths n run from 6 to 25 and f from 0 to 3. Row 7 gives n = 6 + 6 / 4 = 7 and f = 2;
        // row 80 gives 25 and 3. The way back is r = (n - 6) * 4 + f + 1.
        const int n = 6 + (r - 1) / 4, f = (r - 1) % 4;
        classi->setText(r, 0, QString::number(n) + "    " + QString::number(f));
    }
    classi->setColumnWidthTwips(0, 850);
    classi->setColumnWidthTwips(1, 700);
    classi->setColumnWidthTwips(2, 1250);
    classi->setColumnWidthTwips(3, 1100);
    // Lies over the cells in viewport coordinates like texNum, outside any layout, and stays
    // hidden until placed.
    list3 = new QListWidget(classi->viewport());
    list3->setObjectName("List3");
    // As in the combos, the row in the list is the kind.
    for (int t = 0; t <= 6; ++t) list3->addItem(QString::fromStdString(voceClasse(t)));
    list3->hide();
    destra->addWidget(classi, 10);
    auto* totaleSistemi = new QHBoxLayout;
    // comb[0] and labSistCol[0] stay null, so loops over the directions must start at 1.
    labSistemi[0] = new QLabel(window);  // unused slot
    labSistemi[0]->hide();
    totaleSistemi->addStretch();
    destra->addLayout(totaleSistemi);
    destra->addStretch(1);
    window->resize(1200, 720);
}

// An explicit minimum width takes the place of the style's minimum in the layout. It is the text's
// width plus 20 pixels, so 16 pixels of text allow 36. The width is measured with the font of the
// moment; after a font or text change it must be called again.
void CruciverbaWindowForm::restringiBottoni() {
    for (QPushButton* b :
         {computer[RiempiVuote], computer[CancellaCelle], computer[SelezionaNumeri], rossoNero})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
}

}  // namespace klb::gui
