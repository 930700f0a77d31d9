/*
 * Shows one drop-down list per family of number groups and adds the chosen group to the forecast
 * held in the session. The lists are built from the table kFamiglie, and the text of an item is
 * also the key by which aggiungiGruppo() is asked for the group. A choice runs through scegli(),
 * which computes the new state and hands it to applicaPronostico() only if something changed.
 * apri() keeps a single window per main frame, and closing it stores its place and deletes it.
 */
#include "gui/stats/CadenzeWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/stats/statistical_forecast.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"
#include "gui/stats/EsportaPronosticoDialog.h"

namespace klb::gui {

namespace {

// Saving and restoring must use the same key, or the window would not come back where it was left.
constexpr int kPosizione = 107;

// primo and ultimo are both included. nome is more than a caption, as it becomes part of the text
// passed to aggiungiGruppo().
struct Famiglia {
    const char* nome;
    int primo, ultimo;
    bool conNome;  // the list begins with the family's name alone
    int colore;    // 0 orange, 1 yellow, 2 green, 3 cyan
};

// The position in the table gives the list its index, object name and place in the grid. The count
// of 23 is repeated in the loop, in scegli() and in the size of combo_, so a new family means
// changing them together. Examples: "Cadenze" gets its name plus 0 to 9, 11 items; "Sestine di
// Renard" has no name item and runs from 7 to 28, 22 items.
const Famiglia kFamiglie[23] = {
    {"Cadenze", 0, 9, true, 0},
    {"CifraImpura", 1, 9, true, 1},
    {"CifraPura", 1, 9, true, 2},
    {"Cinquine di numeri dispari", 1, 9, true, 3},
    {"Cinquine di numeri pari", 1, 9, true, 0},
    {"Cinquine pentagonali", 1, 18, true, 1},
    {"Controfigure", 1, 10, true, 2},
    {"Decine cabalistiche", 1, 9, true, 3},
    {"Decine naturali", 1, 9, true, 0},
    {"Figure", 1, 9, true, 1},
    {"Gemelli", 1, 8, true, 2},
    {"Ottine Radicali", 1, 28, false, 3},
    {"Quartine bicifriche", 1, 28, false, 0},
    {"Quartine di cifra composta", 1, 28, false, 1},
    {"Quartine di cifra zerata", 1, 28, false, 2},
    {"Quartine Simmetriche", 1, 22, true, 3},
    {"Radicali", 1, 8, true, 0},
    {"Sestine bicifriche", 1, 28, true, 2},
    {"Sestine Esagonali", 1, 15, true, 2},
    {"Sestine di Renard", 7, 28, false, 3},
    {"Terzine Simmetriche", 1, 30, true, 0},
    {"Tricifriche", 1, 6, true, 1},
    {"Vertibili", 1, 28, true, 2},
};

const char* kColori[4] = {"rgb(255,224,192)", "rgb(255,255,192)", "rgb(192,255,192)",
                          "rgb(192,255,255)"};

}  // namespace

// Deletes itself on closing, so it has to be created with new, as apri() does.
CadenzeWindow::CadenzeWindow(MainFrame& w) : QDialog(&w), w_(w) {
    setObjectName("Cadenze");
    setWindowTitle("Cadenze:");
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet("QDialog { background: rgb(245,245,245) }");
    auto* main = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame4");
    auto* g = new QGridLayout(frame);
    for (int i = 0; i < 23; ++i) {
        const Famiglia& f = kFamiglie[i];
        auto* c = new QComboBox(frame);
        c->setObjectName(QString("Combo1_%1").arg(i));
        if (f.conNome) c->addItem(f.nome);
        for (int k = f.primo; k <= f.ultimo; ++k) c->addItem(QString("%1 %2").arg(f.nome).arg(k));
        c->setStyleSheet(QString("QComboBox { background: %1 }").arg(kColori[f.colore]));
        c->setMinimumWidth(200);
        c->setCurrentIndex(0);
        // Connected only after the list is filled, because adding the first item already changes
        // the current index. The signal also fires when code changes the index later on.
        connect(c, &QComboBox::currentIndexChanged, this, [this, i] { scegli(i); });
        combo_[static_cast<std::size_t>(i)] = c;
        // Two lists per row. The last, index 22, lands in row 11, column 0, which leaves column 1
        // of that row for the close button.
        g->addWidget(c, i / 2, i % 2);
    }
    auto* chiudi = new QPushButton("Chiudi", frame);
    chiudi->setObjectName("Command1");
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);
    g->addWidget(chiudi, 11, 1, Qt::AlignRight);
    main->addWidget(frame);
    ripristinaPosizione(this, w_.sessione().impostazioni, kPosizione);
    // From here on scegli() acts; until now any call to it returned at once and left the forecast
    // alone.
    caricamento_ = false;
}

// Finds an open window by its object name among the direct children of the main frame, so the name
// set in the constructor and the parent given there must stay as they are.
CadenzeWindow* CadenzeWindow::apri(MainFrame& w) {
    auto* c = w.findChild<CadenzeWindow*>("Cadenze", Qt::FindDirectChildrenOnly);
    if (!c) c = new CadenzeWindow(w);
    c->showNormal();
    c->raise();
    c->activateWindow();
    return c;
}

void CadenzeWindow::closeEvent(QCloseEvent* e) {
    salvaPosizione(this, w_.sessione().impostazioni, kPosizione);
    e->accept();
}

void CadenzeWindow::scegli(int i) {
    // The index test comes before combo_ is used, which has no bounds check of its own.
    if (caricamento_ || i < 0 || i >= 23) return;
    const auto& stati = w_.sessione().sistema.StatoNumeriPronostico;
    const auto nuovi =
        aggiungiGruppo(stati, combo_[static_cast<std::size_t>(i)]->currentText().toStdString());
    // nuovi is a separate copy, while stati refers to the session itself. Choosing a group whose
    // numbers are all in play already changes nothing and so applies nothing.
    if (nuovi != stati) applicaPronostico(w_, nuovi, this);
}

}  // namespace klb::gui
