/*
 * Builds the widgets of the condition window in one pass and leaves their pointers in the form's
 * fields, connecting no signals and loading no condition data. The editor area gets a row split
 * into a left and a right column, with the list of filter columns below it, while the command area
 * gets one row of controls. The window or a group box is the parent of each widget and deletes it,
 * so the form owns nothing. The fields are null until setupUi has run, so it must come before any
 * use of them.
 */
#include "gui/conditions/PicchettoSommaDialogForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/conditions/tables.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/conditions/LimitsGrid.h"
#include "gui/conditions/PicchettoWindowForm.h"

namespace klb::gui {

void PicchettoSommaDialogForm::setupUi(QWidget* window, QVBoxLayout* editore,
                                       QHBoxLayout* comandi) {
    auto* alto = new QHBoxLayout;
    editore->addLayout(alto);

    auto* sinistra = new QVBoxLayout;
    alto->addLayout(sinistra);
    msfQuadrante = new GridWidget(9, 10, window);
    msfQuadrante->setObjectName("MSFQuadrante");
    msfQuadrante->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfQuadrante->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < 10; ++c) {
        msfQuadrante->setColumnWidthTwips(c, 420);
        msfQuadrante->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) {
        msfQuadrante->setRowHeightTwips(r, 300);
        // Row r, column c shows 10 r + c + 1, so row 4, column 6 is 47. The click and colouring
        // code has to use the same mapping.
        for (int c = 0; c < 10; ++c)
            msfQuadrante->setText(r, c, " " + QString::number(10 * r + c + 1));
    }
    msfQuadrante->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msfQuadrante->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Taken from the converted pixel sizes, so it must follow the width and height calls above.
    // The first column and row can stand for the rest because they are all set alike, and with the
    // scroll bars off a smaller size would hide numbers.
    msfQuadrante->setFixedSize(10 * msfQuadrante->columnWidth(0) + 6,
                               9 * msfQuadrante->rowHeight(0) + 6);
    sinistra->addWidget(msfQuadrante);
    texstat = new QLabel("0", window);
    texstat->setObjectName("texstat");
    sinistra->addWidget(texstat);

    frame3 = new QGroupBox(window);
    frame3->setObjectName("Frame3");
    auto* f3 = new QHBoxLayout(frame3);
    // Radio buttons exclude each other within one parent. These two sit in Frame3 and the
    // picchetto numbers in Frame2, so choosing "Somma" does not clear the chosen number.
    optPicchetto = new QRadioButton("Picchetto", frame3);
    optPicchetto->setObjectName("Option10");
    optSomma = new QRadioButton("Somma", frame3);
    optSomma->setObjectName("Option11");
    f3->addWidget(optPicchetto);
    f3->addWidget(optSomma);
    sinistra->addWidget(frame3);
    frame2 = new QGroupBox("Picchetto N\u00B0:", window);
    frame2->setObjectName("Frame2");
    auto* f2 = new QGridLayout(frame2);
    // The index is the picchetto number itself, so slot 0 of the array stays null and must not be
    // dereferenced. Two rows of five: picchetto 7 lands on row 1, column 1.
    for (int p = 1; p <= 10; ++p) {
        auto* o = new QRadioButton(QString::number(p), frame2);
        o->setObjectName(QString("Option2%1").arg(p));
        option2[static_cast<std::size_t>(p)] = o;
        f2->addWidget(o, (p - 1) / 5, (p - 1) % 5);
    }
    sinistra->addWidget(frame2);

    auto* destra = new QVBoxLayout;
    alto->addLayout(destra, 1);
    LimitsGrid::Schema sc;
    sc.titoliRighe = {"1)   OR", "2)   OR", "3)   OR", "4)   OR", "5)   OR"};
    // This list, the backgrounds, the widths and valoreColonna run in parallel, one entry for each
    // of the six grid columns, and must change together.
    sc.intestazioni = {"", "Min.", "Max.", "", "Min.", "Max."};
    sc.sfondi = {QColor(), kCelestino, kCelestino, QColor(), kRosso, kRosso};
    sc.larghezze = {800, 1000, 1000, 1000, 1000, 1000};
    sc.altezzaRiga = 400;
    // Grid column to limit number, with 0 on the title column and on the fixed "Recupero" column.
    // The second Min. and Max., in columns 4 and 5, are therefore values 3 and 4.
    sc.valoreColonna = {0, 1, 2, 0, 3, 4};
    sc.colonnaFissa = 3;
    sc.testoFisso = "Recupero";
    sc.livelli = true;
    punti = new LimitsGrid(sc, window);
    destra->addWidget(punti);
    frame1 = new QLabel(window);
    frame1->setObjectName("Frame1");
    destra->addWidget(frame1);
    picchetto90 = new GridWidget(15, 12, window);
    picchetto90->setObjectName("Picchetto90");
    // Same number and value layout as in the picchetto window, with narrower columns and lower
    // rows to fit beside the number grid.
    preparaGriglia90(picchetto90, 300, 670, 240);
    picchetto90->setMinimumHeight(160);
    destra->addWidget(picchetto90, 1);

    // The extra row is the heading, so filter column c sits on row c, counting from 1.
    msfGrande = new GridWidget(kMaxColPicchetto + 1, 3, window);
    msfGrande->setObjectName("MSFGrande");
    msfGrande->setFixedRows(1);
    msfGrande->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfGrande->setText(0, 1, "Colonne filtro");
    msfGrande->setText(0, 2, "N\u00B0 Picc.");
    msfGrande->setColumnWidthTwips(0, 500);
    msfGrande->setColumnWidthTwips(1, 4670);
    msfGrande->setColumnWidthTwips(2, 800);
    // Comes after the headings and the nominal widths, since it works from the texts and a later
    // width call would undo it.
    msfGrande->widenColumnsToText();  // "N° Picc." whole at the font in use
    msfGrande->setColumnAlignment(0, Qt::AlignCenter);
    msfGrande->setColumnAlignment(2, Qt::AlignCenter);
    msfGrande->setMinimumHeight(150);
    editore->addWidget(msfGrande, 1);

    auto* riga = new QHBoxLayout;
    checkCol = new QCheckBox("Attivazione", window);
    checkCol->setObjectName("CheckCol");
    riga->addWidget(checkCol);
    // The number i ends up in the object name and matches the Comando values of
    // PicchettoSommaDialog. The icon is used when the text is empty, so the one passed for
    // "Modifica Picchetti" has no effect.
    auto mk = [&](int i, const char* testo, const char* tip, QStyle::StandardPixmap ic) {
        auto* p = new QPushButton(testo, window);
        p->setObjectName(QString("Cancella%1").arg(i));
        p->setToolTip(tip);
        // Push buttons in a dialog are auto-default in Qt, so without this Enter in a field could
        // press one of them.
        p->setAutoDefault(false);
        if (!*testo) p->setIcon(window->style()->standardIcon(ic));
        riga->addWidget(p);
        return p;
    };
    elimina = mk(0, "", " Elimina la colonnina evidenziata ", QStyle::SP_TrashIcon);
    modificaPicchetti = mk(2, "Modifica Picchetti", "", QStyle::SP_CustomBase);
    importa = mk(6, "", " Importa colonne ", QStyle::SP_DialogOpenButton);
    salva = mk(7, "", "Salva le colonne del quadro ", QStyle::SP_DialogSaveButton);
    avvisoCalcolo = new QLabel(window);
    avvisoCalcolo->setObjectName("AvvisoCalcolo");
    avvisoCalcolo->setStyleSheet("color: rgb(192,0,0);");
    // The stretch gives the warning the spare width of the row and keeps the buttons together on
    // the left.
    riga->addWidget(avvisoCalcolo, 1);
    comandi->addLayout(riga);
}

}  // namespace klb::gui
