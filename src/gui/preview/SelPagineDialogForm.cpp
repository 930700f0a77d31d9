/*
 * Builds the page selection dialog: two radio buttons, a frame for the range, a frame for the list
 * of pages, and a printer row with two buttons. The fields hold pointers to widgets owned by the
 * window through Qt's parent chain. Both frames are created here without hiding either, and no
 * signals are connected. The page boxes use a local line edit that filters keys before the base
 * class sees them.
 */
#include "gui/preview/SelPagineDialogForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/common/FileDialogs.h"

namespace klb::gui {

namespace {

// Digits and Backspace only; Enter moves on like Tab.
class CasellaPagina : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // Returning without calling the base class leaves the event accepted, so Enter does
            // not travel on to press the dialog's default button.
            focusNextChild();
            return;
        }
        QString t = e->text();
        // Control keys and letters fail this test: a key counts as a digit only when it yields
        // exactly one character and that is a digit. Only key presses are filtered here; text set
        // from code goes in unchecked.
        bool cifra = t.size() == 1 && t[0].isDigit();
        bool navigazione = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Tab ||
                           e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
        if (cifra || navigazione) QLineEdit::keyPressEvent(e);
    }
};

}  // namespace

void SelPagineDialogForm::setupUi(QWidget* window) {
    window->setObjectName("F_SelPagine");
    window->setWindowTitle("Seleziona pagine da stampare:");
    auto* box = new QGroupBox("Selezione pagine", window);
    frame1 = box;
    range = new QRadioButton("Usa un range", box);
    range->setObjectName("Option1_0");
    numeri = new QRadioButton("Seleziona numeri", box);
    numeri->setObjectName("Option1_1");
    // Both radio buttons have the group box as parent, which makes them exclusive, so checking one
    // clears the other.
    range->setChecked(true);
    frameRange = new QWidget(box);
    auto* fr = new QHBoxLayout(frameRange);
    fr->addWidget(new QLabel("Da pagina :", frameRange));
    da = new CasellaPagina(frameRange);
    da->setObjectName("Text1_0");
    fr->addWidget(da);
    fr->addWidget(new QLabel("A pagina :", frameRange));
    a = new CasellaPagina(frameRange);
    a->setObjectName("Text1_1");
    fr->addWidget(a);
    frameLista = new QWidget(box);
    auto* fl = new QVBoxLayout(frameLista);
    fl->addWidget(new QLabel("Numeri pagina", frameLista));
    lista = new QListWidget(frameLista);
    lista->setObjectName("List1");
    // In this mode a plain click toggles one page and leaves the others selected, with no modifier
    // key needed.
    lista->setSelectionMode(QAbstractItemView::MultiSelection);
    fl->addWidget(lista);
    numSel = new QLabel(frameLista);
    numSel->setObjectName("LabNumSel");
    fl->addWidget(numSel);
    auto* bl = new QVBoxLayout(box);
    auto* opzioni = new QHBoxLayout;
    opzioni->addWidget(range);
    opzioni->addWidget(numeri);
    bl->addLayout(opzioni);
    bl->addWidget(frameRange);
    bl->addWidget(frameLista);

    stampante = new QComboBox(window);
    stampante->setObjectName("Combo1");
    aggiungiStampanti(stampante);
    // The list is filled but disabled: it shows a printer without letting the user change it here.
    stampante->setEnabled(false);
    conferma = new QPushButton("CONFERMA", window);
    conferma->setObjectName("Command1_0");
    chiudi = new QPushButton("CHIUDI", window);
    chiudi->setObjectName("Command1_1");
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel("Stampante  :", window));
    riga->addWidget(stampante, 1);
    auto* bottoni = new QHBoxLayout;
    bottoni->addWidget(conferma);
    bottoni->addWidget(chiudi);
    auto* l = new QVBoxLayout(window);
    l->addWidget(box);
    l->addLayout(riga);
    l->addLayout(bottoni);
}

}  // namespace klb::gui
