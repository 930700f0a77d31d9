/*
 * Lets the user mark numbers from 1 to 90 on a grid and choose how many each slip plays. Clicks,
 * keys and the count box change the editor ed_, and mostra() then redraws the grid, the total and
 * the list from it, so the widgets hold no choice of their own. accept() carries the editor into
 * the session's layout and saves that; until then the session is untouched.
 */
#include "gui/print/SuperStarDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
const QColor kScelto = kRosso;
}

SuperStarDialog::SuperStarDialog(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s), ed_(s.layoutStampa) {
    setObjectName("ImSuperStar");
    setWindowTitle("SuperStar:");
    setModal(true);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    grid_ = new GridWidget(9, 10, frame);
    grid_->setObjectName("MSFlexGrid3");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Cells are measured from the current font, wide enough for three digits, so the fixed size
    // worked out below follows the font too.
    const int lato = fontMetrics().horizontalAdvance("000") + 14;
    for (int c = 0; c < 10; ++c) {
        grid_->setColumnWidth(c, lato);
        grid_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) grid_->setRowHeight(r, fontMetrics().height() + 8);
    grid_->setFilling(true);
    // Number and cell are tied by 10 * r + c + 1: row 0, column 0 is 1 and row 8, column 9 is 90.
    // mostra() and segnaCorrente() use the same formula, so the three have to change together.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) grid_->setText(r, c, QString::number(10 * r + c + 1));
    grid_->setFilling(false);
    // Exactly ten columns and nine rows plus the frame on both sides, which leaves nothing to
    // scroll.
    grid_->setFixedSize(10 * lato + 2 * grid_->frameWidth(),
                        9 * (fontMetrics().height() + 8) + 2 * grid_->frameWidth());
    // Keys pass through eventFilter() before the grid can use them for its own navigation.
    grid_->installEventFilter(this);
    connect(grid_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        // The clicked cell is made current first, because segnaCorrente() works on the current
        // cell. Buttons other than the left one only move there, with a mode that asks for no
        // change.
        grid_->setCurrentCell(r, c);
        segnaCorrente(b == Qt::LeftButton ? print::ModoSegno::Inverti : print::ModoSegno::Nessuno);
    });

    texNumComp_ = new QLineEdit(frame);
    texNumComp_->setObjectName("texNumComp");
    texNumComp_->setReadOnly(true);
    texNumComp_->setToolTip("Inserisci un numero da uno a Novanta ");
    texNumComp_->setFixedWidth(fontMetrics().horizontalAdvance("000") + 16);
    combRec_ = new QComboBox(frame);
    combRec_->setObjectName("CombRec");
    combRec_->setEditable(true);
    combRec_->setFixedWidth(fontMetrics().horizontalAdvance("0000") + 40);
    // activated comes only from a choice by the user, so mostra() can refill the list without
    // ending up here. The entries carry a leading space (" 5"), hence the trim before the
    // conversion; the box then shows the editor's text, not the entry's.
    connect(combRec_, &QComboBox::activated, this, [this](int i) {
        ed_.scegli(combRec_->itemText(i).trimmed().toInt());
        combRec_->setEditText(QString::fromStdString(ed_.testoConteggio()));
    });
    combRec_->lineEdit()->installEventFilter(this);
    auto* cancella = new QPushButton(frame);
    cancella->setObjectName("Cancella_0");
    cancella->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    cancella->setToolTip("Cancella");
    connect(cancella, &QPushButton::clicked, this, [this] {
        ed_.azzera();
        mostra();
    });

    auto* riga = new QHBoxLayout;
    riga->addWidget(texNumComp_);
    riga->addWidget(combRec_);
    riga->addWidget(
        new QLabel(QString::fromUtf8("N\xC2\xB0 Per ogni Schedina        Max 38 Numeri"), frame));
    riga->addStretch();
    riga->addWidget(cancella);
    auto* lf = new QVBoxLayout(frame);
    lf->addWidget(grid_, 0, Qt::AlignHCenter);
    lf->addLayout(riga);

    auto* annulla = new QPushButton(" Annulla ", this);
    annulla->setObjectName("Cancella_1");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Cancella_2");
    ok->setDefault(true);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(annulla);
    bottoni->addWidget(ok);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addLayout(bottoni);

    mostra();
    // Gives the keyboard a cell to act on from the start, as segnaCorrente() does nothing while
    // there is no current cell.
    grid_->setCurrentCell(0, 0);
}

// Redraws everything from the editor; to be called after each change of the marked numbers, since
// the total and the entries of the list are read again too.
void SuperStarDialog::mostra() {
    grid_->setFilling(true);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c)
            grid_->setCellBackground(
                r, c, ed_.scelto(10 * r + c + 1) ? kScelto : grid_->palette().base().color());
    grid_->setFilling(false);
    texNumComp_->setText(QString::number(ed_.conteggio()));
    combRec_->clear();
    for (int v : ed_.voci()) combRec_->addItem(" " + QString::number(v));
    // Must come last: clearing the list and adding the first entry both change what the box shows.
    combRec_->setEditText(QString::fromStdString(ed_.testoConteggio()));
}

void SuperStarDialog::segnaCorrente(print::ModoSegno modo) {
    const int r = grid_->currentRow(), c = grid_->currentColumn();
    // Row and column are -1 when the grid has no current cell, and the formula would then give a
    // number outside 1 to 90.
    if (r < 0 || c < 0) return;
    ed_.segna(10 * r + c + 1, modo);
    mostra();
}

bool SuperStarDialog::eventFilter(QObject* o, QEvent* e) {
    // Space, "+" and "s" mark the current number; Backspace, "-" and "c" unmark it. Another key
    // that types something, such as "x", changes no number but still moves on, while one that
    // types nothing is left to the grid.
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = testoBattuto(k);
        print::ModoSegno modo = print::ModoSegno::Nessuno;
        if (k->key() == Qt::Key_Space || t == "+" || t.compare("s", Qt::CaseInsensitive) == 0)
            modo = print::ModoSegno::Segna;
        else if (k->key() == Qt::Key_Backspace || t == "-" ||
                 t.compare("c", Qt::CaseInsensitive) == 0)
            modo = print::ModoSegno::Togli;
        else if (t.isEmpty())
            return false;  // arrows, Tab and the like move as usual
        if (modo != print::ModoSegno::Nessuno) segnaCorrente(modo);
        // Every key moves on one cell, wrapping to the next row and the top.
        int r = grid_->currentRow(), c = grid_->currentColumn() + 1;
        // From 10 (row 0, column 9) the cursor goes to row 1, column 0, which is 11; from 90 it
        // goes back to 1.
        if (c > 9) c = 0, ++r;
        if (r > 8) r = 0;
        grid_->setCurrentCell(r, c);
        // Swallows the key, or the grid would act on it as well after the cursor has moved.
        return true;
    }
    if (o == combRec_->lineEdit() && e->type() == QEvent::FocusOut)
        combRec_->setEditText(
            QString::fromStdString(ed_.lasciaCasella(combRec_->currentText().toStdString())));
    return QDialog::eventFilter(o, e);
}

void SuperStarDialog::accept() {
    // A count typed and not yet left counts too.
    ed_.lasciaCasella(combRec_->currentText().toStdString());
    // The editor goes into the session first, because the save below writes the session's layout.
    // If saving fails the user is told, but the dialog still closes and the numbers hold for the
    // session.
    ed_.applica(s_.layoutStampa);
    std::string errore;
    bool sostituito = false;
    if (!print::salvaSuperStar(s_.dati, s_.layoutStampa, &errore, &sostituito))
        avvisoSalvataggio(this, "SuperStar:", "Impossibile salvare vrel\\superstar.txt", errore,
                          sostituito);
    QDialog::accept();
}

void apriSuperStar(Sessione& s, QWidget* parent) {
    SuperStarDialog d(s, parent);
    d.exec();
}

}  // namespace klb::gui
