/*
 * Builds the widgets of the archive profile window in one pass and leaves pointers to them in the
 * form's fields. From top to bottom the layout holds the menu bar, the two grids side by side, the
 * note, the status line, the progress panel and the buttons. No signal is connected here, and the
 * grids get their shape and some headings but no data. The fields are null until setupUi has run,
 * so it must come before any use of them.
 */
#include "gui/backtest/ProfiloWindowForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/backtest/profile.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

// `window` must not have a layout yet, since the first line installs one on it. The widgets are
// made its children, so Qt deletes them with the window.
void ProfiloWindowForm::setupUi(QWidget* window, QWidget* progresso) {
    auto* principale = new QVBoxLayout(window);
    auto* barra = new QMenuBar(window);
    filess = barra->addMenu("File");
    filess->setObjectName("Filess");
    nuovo = filess->addAction("Nuovo");
    apri = filess->addAction("Apri");
    salva = filess->addAction("Salva");
    salvaColNome = filess->addAction("Salva col nome");
    filess->addSeparator();
    esci = filess->addAction("Esci");
    principale->setMenuBar(barra);

    auto* centro = new QHBoxLayout;
    // Two by two is the least that holds a fixed row, a fixed column and one free cell.
    msFrequenza = new GridWidget(2, 2, window);
    msFrequenza->setObjectName("MSFrequenza");
    msFrequenza->setFixedRows(1);
    msFrequenza->setFixedCols(1);
    msFrequenza->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msFrequenza->setSelectionMode(QAbstractItemView::NoSelection);
    msFrequenza->setCurrentFollowsMouse(true);
    msFrequenza->setColumnWidthTwips(0, 1600);
    centro->addWidget(msFrequenza, 1);

    auto* destra = new QVBoxLayout;
    label1 = new QLabel("Attiva Disattiva Condizioni:", window);
    label1->setObjectName("Label1");
    destra->addWidget(label1);
    // The extra row is the heading, which leaves rows 1 to kProprietaProfilo for the properties.
    msfSeleziona = new GridWidget(kProprietaProfilo + 1, 2, window);
    msfSeleziona->setObjectName("MSFSeleziona");
    msfSeleziona->setFixedRows(1);
    msfSeleziona->setFixedCols(1);
    msfSeleziona->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfSeleziona->setSelectionMode(QAbstractItemView::NoSelection);
    msfSeleziona->setColumnWidthTwips(0, 1550);
    msfSeleziona->setColumnWidthTwips(1, 950);
    msfSeleziona->setText(0, 0, "Condizioni");
    msfSeleziona->setText(0, 1, "Att. Dis.");
    destra->addWidget(msfSeleziona, 1);
    centro->addLayout(destra);
    principale->addLayout(centro, 1);

    // The list joins no layout, so whoever shows it must also place and size it.
    list3 = new QListWidget(window);
    list3->setObjectName("List3");
    list3->addItems({"Attiva", "Disattiva"});
    list3->hide();

    label2 = new QLabel(
        "Se su Inpostazione di ricerca sono state selezionate  più di 7000 colonne vengono "
        "calcolate le ultime 7000 colonne",
        window);
    label2->setObjectName("Label2");
    label2->setWordWrap(true);
    // A hidden label takes no room in the layout; the space opens when it is shown.
    label2->hide();
    principale->addWidget(label2);
    stato = new QLabel(window);
    stato->setObjectName("Stato");
    stato->setWordWrap(true);
    principale->addWidget(stato);
    // The panel arrives without a parent; from here the window owns it.
    progresso->setParent(window);
    principale->addWidget(progresso);

    auto* bottoni = new QHBoxLayout;
    com = new QPushButton("Ricerca...", window);
    com->setObjectName("Com");
    com->setToolTip("  Impostazione di ricerca dell'archivio  ");
    calcSviluppo = new QPushButton(" Avvia Sviluppo ", window);
    calcSviluppo->setObjectName("CalcSviluppo");
    cancella = new QPushButton("OK", window);
    cancella->setObjectName("Cancella");
    // Buttons in a QDialog are auto-default, so Enter could press one while a grid has the focus.
    // Switching this off keeps Enter from starting a computation or closing the window.
    for (QPushButton* b : {com, calcSviluppo, cancella}) b->setAutoDefault(false);
    bottoni->addWidget(com);
    bottoni->addStretch(1);
    bottoni->addWidget(calcSviluppo);
    bottoni->addWidget(cancella);
    principale->addLayout(bottoni);
}

}  // namespace klb::gui
