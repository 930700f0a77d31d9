/*
 * Shows the condition families in play as a coloured grid and turns clicks and keys on it into
 * windows, switches and popups. The session holds the state: the panel asks the core for colours
 * and marks, paints them on the grid and copies the marks to the condition menu. Mouse and key
 * events reach the panel through an event filter, change the session or open a window, and are
 * followed by a repaint where the conditions may have changed. The installer places the panel in
 * the MDI area and connects the two commands that lead to it and to the level dialog.
 */
#include "gui/conditions/ConditionsPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/condition_windows/in_play.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ImpostaLivelliDialog.h"

namespace klb::gui {

namespace {
// The default case gives an invalid colour, which the repaint reads as "no background of its own".
QColor colore(ColoreCella c) {
    switch (c) {
        case ColoreCella::Grigio:
            return QColor(159, 159, 159);
        case ColoreCella::Giallo:
            return QColor(255, 255, 128);
        case ColoreCella::Rosso:
            return QColor(255, 0, 0);
        case ColoreCella::Strumento:
            return QColor(192, 255, 192);
        case ColoreCella::Predefinito:
            break;
    }
    return QColor();
}

// The key of the condition menu's item `indice`.
const char* chiaveMenuCondizioni(int indice) {
    // The view compares the text of the menu name; comparing the two pointers would not. An index
    // missing from the menu gives null, which callers test.
    for (const VoceMenu& v : kVociMenu)
        if (std::string_view(v.menu) == "CondProgramm" && v.indice == indice) return v.key;
    return nullptr;
}

// The command a tool cell stands for.
const char* chiaveStrumento(int col, int row) {
    // These positions repeat the layout of the cell table, so a tool cell that moves there must
    // move here too.
    if (col == 0 && row == 19) return cmd::CondizioniDebug;
    if (col == 0 && row == 20) return cmd::CondizioniRendimentoCondizione;
    if (col == 1 && row == 16) return cmd::CondizioniFaccioTuttoIo;
    if (col == 1 && row == 17) return cmd::CondizioniNatiStanchi;
    return nullptr;
}
}  // namespace

// The filter goes on two objects because mouse events arrive at the table's viewport and key
// events at the table itself. The object name matters as well: `istanza` finds the panel by it.
ConditionsPanel::ConditionsPanel(MainFrame& w, QWidget* parent) : QWidget(parent), w_(w) {
    setObjectName("CondizioniInGioco");
    setWindowTitle("Condizioni:");
    ui_.setupUi(this);
    ui_.griglia->viewport()->installEventFilter(this);
    ui_.griglia->installEventFilter(this);
    connect(&w, &MainFrame::condizioniCambiate, this, &ConditionsPanel::aggiorna);
    // The current cell follows the pointer, so Enter or Space acts on the cell under the mouse.
    connect(ui_.griglia, &QTableWidget::entered, this,
            [this](const QModelIndex& i) { ui_.griglia->setCurrentCell(i.row(), i.column()); });
    aggiorna();
}

ConditionsPanel* ConditionsPanel::istanza(MainFrame& w) {
    return w.findChild<ConditionsPanel*>("CondizioniInGioco");
}

void ConditionsPanel::aggiorna() {
    Sessione& s = w_.sessione();
    std::string errore;
    StatoPannello st = aggiornaCondizioniInGioco(s.condizioni, s.filtri, &errore);
    // The current cell is noted before the repaint and put back after it, so a refresh does not
    // move the keyboard position.
    const int row = ui_.griglia->currentRow(), col = ui_.griglia->currentColumn();
    ui_.griglia->setUpdatesEnabled(false);
    for (const CellaPannello& c : cellePannello())
        if (QTableWidgetItem* it = ui_.griglia->item(c.riga, c.colonna)) {
            const QColor col = colore(st.colori[c.colonna][c.riga]);
            // The default colour clears the cell's own background.
            it->setData(Qt::BackgroundRole, col.isValid() ? QVariant(QBrush(col)) : QVariant());
        }
    ui_.griglia->setUpdatesEnabled(true);
    if (row >= 0 && col >= 0) ui_.griglia->setCurrentCell(row, col);
    // Items 36 to 40 carry no mark and stay as they are. `setChecked` emits `toggled` but not
    // `triggered`, so syncing the marks does not act as a click on the item.
    for (int i = 1; i <= 42; ++i) {
        if (i >= 36 && i <= 40) continue;
        if (const char* key = chiaveMenuCondizioni(i))
            if (QAction* a = w_.azione(key)) {
                a->setCheckable(true);
                a->setChecked(st.segni[i]);
            }
    }
    if (!errore.empty())  // damaged tables are reported; the system is kept
        Avviso(this, StileAvviso::Ok, "Condizioni:", {}, QString::fromStdString(errore),
               "Il sistema potrebbe essere danneggiato.");
}

void ConditionsPanel::segnalaCondizioniModificate() {
    Sessione& s = w_.sessione();
    s.sistema.SistemaModificato = 1;
    // With both settings at 1 the label and its flag are left alone. Otherwise the flag is raised
    // for a loaded system, and the label follows it: with no system loaded and the flag at 0, the
    // label stays hidden although the system counts as modified.
    const bool ricalcolo =
        s.impostazioni.TipoElaborazione == 1 && s.impostazioni.CalcoloLibero == 1;
    if (!ricalcolo) {
        if (s.sistema.SistemaCaricato) s.condizioni.FlagStatoSistema = 1;
        ui_.modificate->setVisible(s.condizioni.FlagStatoSistema == 1);
    }
    aggiorna();
}

// `isVisible` would be false while the panel itself is not shown; `isHidden` tells the label's own
// setting.
bool ConditionsPanel::etichettaModificateVisibile() const { return !ui_.modificate->isHidden(); }

// Tries the routes in a fixed order: the level dialog, a registered window, then the menu command
// of the cell. The index is stored first because a window opened through the menu gets it from the
// session alone.
void ConditionsPanel::apriFinestraCondizione(int colonna, int riga) {
    const CellaPannello* c = cella(colonna, riga);
    if (!c) return;
    Sessione& s = w_.sessione();
    if (c->indice >= 0) s.condizioni.IndiceCondizione = c->indice;
    // This cell is handled before the others because the tool lookup has no command for it.
    if (colonna == 1 && riga == 20) {
        ImpostaLivelliDialog dlg(w_, this);
        dlg.exec();
        aggiorna();
        return;
    }
    // A window registered with the opener opens there, on the cell's index.
    if (!c->strumento && finestraCondizioneRegistrata(c->finestra)) {
        // The qualified name is needed: the member function of the same name would hide the free
        // one.
        klb::gui::apriFinestraCondizione(w_, c->finestra, c->indice);
        aggiorna();
        return;
    }
    const char* key = c->strumento ? chiaveStrumento(colonna, riga)
                                   : (c->voceMenu ? chiaveMenuCondizioni(c->voceMenu) : nullptr);
    // A disabled menu command also disables its cell, so the grid cannot get past the menu's
    // state.
    if (QAction* a = key ? w_.azione(key) : nullptr; a && a->isEnabled()) a->trigger();
}

void ConditionsPanel::clicCella(int colonna, int riga, int tasto) {
    Sessione& s = w_.sessione();
    // The flag is cleared here and tested at the end, so the refresh answers to a change made
    // during this click and not to an older one.
    s.condizioni.CondizioniModificate = 0;
    if (tasto == 1) {
        // A running calculation blocks the opening of windows; the right-click branch does not
        // make this test.
        if (s.CalcoloInCorso.load() == 0) apriFinestraCondizione(colonna, riga);
    } else if (tasto == 2) {
        const CellaPannello* c = cella(colonna, riga);
        if (c && c->azione == AzioneDestra::Interruttore) {
            interruttoreCella(s.condizioni, s.filtri, colonna, riga);
        } else if (auto p = preparaPopup(s.condizioni, s.filtri, colonna, riga)) {
            QMenu menu(QString::fromStdString(p->titolo), this);
            menu.setObjectName(QString::fromStdString(p->nome));
            for (std::size_t i = 0; i < p->voci.size(); ++i) {
                const VocePopup& v = p->voci[i];
                QAction* a = menu.addAction(QString::fromStdString(v.testo));
                a->setEnabled(v.abilitata);
                // Entries with a negative family number show a check mark; the others are plain
                // commands.
                if (v.famiglia < 0) {
                    a->setCheckable(true);
                    a->setChecked(v.segnata);
                }
                // The position travels with the action, which lets the chosen one be traced back
                // to its entry. A popup closed without a choice returns null and applies nothing.
                a->setData(static_cast<int>(i));
            }
            if (QAction* chosen = menu.exec(QCursor::pos()))
                applicaVoce(s.condizioni, s.filtri, *p, p->voci[chosen->data().toInt()]);
        }
    }
    if (s.condizioni.CondizioniModificate == 1) {
        if (s.sistema.SistemaCaricato) s.condizioni.FlagStatoSistema = 1;
        s.sistema.SistemaModificato = 1;
        aggiorna();
        // The repaint comes first, so the grid already shows the new state when the calculation
        // starts. The callback may be empty, and calling an empty one would throw.
        if (calcoloImmediato && s.impostazioni.CalcoloLibero == 1) calcoloImmediato();
    }
}

bool ConditionsPanel::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.griglia->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QModelIndex i = ui_.griglia->indexAt(me->position().toPoint());
        if (i.isValid()) {
            ui_.griglia->setCurrentCell(i.row(), i.column());
            // Buttons other than left and right give 0 and do nothing.
            const int tasto =
                me->button() == Qt::LeftButton ? 1 : (me->button() == Qt::RightButton ? 2 : 0);
            if (tasto) clicCella(i.column(), i.row(), tasto);
        }
        // The release is consumed even outside the cells, so the table does not handle it as well.
        return true;
    }
    if (o == ui_.griglia && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter ||
            ke->key() == Qt::Key_Space) {
            apriFinestraCondizione(ui_.griglia->currentColumn(), ui_.griglia->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void ConditionsPanel::keyReleaseEvent(QKeyEvent* e) {
    // F2..F12 belong to the forecast window.
    if (e->key() >= Qt::Key_F2 && e->key() <= Qt::Key_F12) {
        if (QWidget* f = w_.findChild<QWidget*>("Pronostico")) {
            f->setFocus();
            // The panel has just the release in hand, so it sends a press and then a release to
            // give the forecast window a full keystroke. `sendEvent` returns after delivery, which
            // makes events on the stack possible.
            QKeyEvent press(QEvent::KeyPress, e->key(), e->modifiers());
            QApplication::sendEvent(f, &press);
            QKeyEvent release(QEvent::KeyRelease, e->key(), e->modifiers());
            QApplication::sendEvent(f, &release);
        }
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void ConditionsPanel::closeEvent(QCloseEvent* e) {
    // The position is saved on every close request, even one that is then refused. Slot 41 must
    // match the one the installer reads back.
    salvaPosizione(this, w_.sessione().impostazioni, 41);
    if (w_.chiusuraInCorso())
        e->accept();
    else
        e->ignore();
}

void installaCondizioniInGioco(MainFrame& w) {
    auto* panel = new ConditionsPanel(w);
    // A fixed-size tool window: no maximise button.
    QMdiSubWindow* sub = w.mdi()->addSubWindow(
        panel, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    // The margins leave room for the frame and title around the panel: one of 300 by 502 gets a
    // subwindow of 308 by 532. This default place is set before the stored position is restored,
    // so that the stored one can replace it.
    sub->resize(panel->size() + QSize(8, 30));
    sub->move(0, 0);
    panel->show();
    ripristinaPosizione(panel, w.sessione().impostazioni, 41);
    w.collega(cmd::ElaborazioneCondizioni, [&w] {
        // The panel is looked up at each command instead of being captured, so a missing panel
        // means no action and not a dangling pointer.
        if (auto* p = ConditionsPanel::istanza(w)) {
            w.apriFinestra(p);
            p->aggiorna();
        }
    });
    w.collega(cmd::CondizioniLivello, [&w] {
        ImpostaLivelliDialog dlg(w, &w);
        dlg.exec();
        w.notificaCondizioni();
    });
}

}  // namespace klb::gui
