/*
 * Edits eleven even/odd definitions and the values 0 to 6 marked for each, on a working copy of
 * the condition tables that primaDelCalcolo writes out before a run. Clicks and keys change the
 * tables; dopoModifica then redraws the grids from them, puts riga_ on the edited row and asks for
 * the calculation and the statistics. riga_ is the row the label and the statistics describe,
 * modo_ the last editing mode used on a definition, and blocca_ keeps the level lists quiet during
 * a redraw.
 */
#include "gui/conditions/PatternConditionDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
const QColor kAttiva = kGrigio;

// Code 2 is the one that depends on the type: blank in a pattern, "PD" in a sequence. Higher codes
// are blank in both.
QString testoCella(TipoSchema tipo, std::uint8_t c) {
    switch (c) {
        case 0:
            return "D";
        case 1:
            return "P";
        case 2:
            return tipo == TipoSchema::Pattern ? "" : "PD";
        default:
            return "";
    }
}
}  // namespace

PatternConditionDialog::PatternConditionDialog(MainFrame& w, TipoSchema tipo, QWidget* parent)
    : ConditionDialog(w, descrizioneSchemi(tipo), parent), tipo_(tipo) {
    usaCopiaDiLavoro();
    segnalaSempre = true;
    senzaAzzera();
    senzaEsportazioni();
    // The statistics get a function instead of a reference, so the tables are looked up at the
    // time of use.
    impostaStatistiche(
        statisticheSchemi(tipo, [this]() -> const TabelleCondizioni& { return tabelle(); }));

    ui_.setupUi(this, areaEditor(), areaComandi());
    for (GridWidget* g : {ui_.msfColFil, ui_.msfColFilRis, ui_.msflCancella})
        g->installEventFilter(this);
    // Row and value are captured by copy, so each of the 77 lists knows its own cell.
    for (int r = 0; r < 11; ++r)
        for (int v = 0; v <= 6; ++v)
            connect(ui_.combRec[r * 7 + v], &QComboBox::activated, this, [this, r, v](int i) {
                if (!blocca_) scegliLivello(r, v, i);
            });

    connect(ui_.msfColFil, &GridWidget::cellPressed, this,
            [this](int r, int c, Qt::MouseButton b) { clicSchema(r, c, b); });
    connect(ui_.msfColFilRis, &GridWidget::cellPressed, this,
            [this](int r, int c, Qt::MouseButton) { clicValore(r, c); });
    connect(ui_.msflCancella, &GridWidget::cellPressed, this,
            [this](int r, int, Qt::MouseButton) { cancellaRiga(r); });
    connect(ui_.msfColFilRis, &GridWidget::cellHovered, this,
            [this](int r, int c, Qt::MouseButtons b) {
                // Dragging paints (left) or clears (right) the values crossed.
                if (r < 0 || c < 0 || c > 6 || !(b & (Qt::LeftButton | Qt::RightButton))) return;
                // Here the state is set, not cycled, and written only when it differs, so moving
                // within a cell already painted does nothing. No calculation starts during the
                // drag.
                const std::int32_t st = descrizione().leggiStato(tabelle(), r, c);
                const bool sinistro = b & Qt::LeftButton;
                if ((sinistro && st != 1) || (!sinistro && st != 0)) {
                    // State 2 goes with a level, so the level is taken back to 0 first; the state
                    // is written last and therefore ends as 0 or 1.
                    if (st == 2) descrizione().impostaLivello(tabelle(), r, c, 0);
                    *descrizione().stato(tabelle(), r, c) = sinistro ? 1 : 0;
                    modificato();
                    ridisegna();
                }
            });
    ridisegna();
    mostraRiga(0);
    completaApertura();
}

// Rewrites the eleven rows from the tables alone, so it can follow any change to them. blocca_ is
// up meanwhile, so that setting the lists is not taken for a choice of the user.
void PatternConditionDialog::ridisegna() {
    blocca_ = true;
    const DescrizioneCondizione& d = descrizione();
    TabelleCondizioni& t = tabelle();
    for (int r = 0; r < 11; ++r) {
        const bool attiva =
            t.CondAttiva[static_cast<std::size_t>(d.righe[static_cast<std::size_t>(r)].codice)] ==
            1;
        ui_.msfColFilRis->setText(r, 7, attiva ? "Attiva" : "Disattiva");
        ui_.msfColFilRis->setCellBackground(r, 7, attiva ? kAttiva : QColor(Qt::black));
        ui_.msfColFilRis->setCellForeground(r, 7, attiva ? QColor(Qt::black) : QColor(Qt::white));
        for (int v = 0; v <= 6; ++v) {
            const std::int32_t st = d.leggiStato(t, r, v);
            const QColor c = st == 1 ? kCelestino : st == 2 ? kRosso : QColor(Qt::black);
            ui_.msfColFilRis->setCellBackground(r, v, c);
            ui_.msfColFilRis->setCellForeground(r, v,
                                                st ? QColor(Qt::black) : QColor(160, 160, 160));
            const int l = d.livello(t, r, v);
            // A level outside 0..40 has no entry to select and shows as the first one.
            ui_.combRec[r * 7 + v]->setCurrentIndex(l >= 0 && l <= 40 ? l : 0);
        }
        const auto celle = celleSchema(t, tipo_, r);
        // Grid column p shows element p - 1; column 0 holds no definition.
        for (int p = 1; p <= 6; ++p) {
            const std::uint8_t c = celle[static_cast<std::size_t>(p - 1)];
            if (c <= 3) ui_.msfColFil->setText(r, p, testoCella(tipo_, c));
        }
    }
    blocca_ = false;
}

// The clamp keeps riga_ a valid index into the eleven rows whatever the caller passes: -1 becomes
// 0 and 15 becomes 10.
void PatternConditionDialog::mostraRiga(int riga) {
    riga_ = std::clamp(riga, 0, 10);
    ui_.labSeg->setText(QString::fromStdString(testoSchema(tabelle(), tipo_, riga_)));
}

// Common end of an edit. The change is marked and riga_ moved first, because the calculation and
// the statistics that follow work on the marked change and on the current row.
void PatternConditionDialog::dopoModifica(int riga) {
    modificato();
    ridisegna();
    mostraRiga(riga);
    ricalcolaSeModificato();
    aggiornaStatistiche();
}

// Changes one definition cell in the mode held by modo_, which the caller sets beforehand. A
// pattern cell can be changed in any order, while a sequence can refuse the cell, and then the
// user is told to fill it from the left. Columns outside 1..6 are ignored.
void PatternConditionDialog::cambiaParita(int riga, int c) {
    if (c < 1 || c > 6) return;
    if (tipo_ == TipoSchema::Pattern) {
        std::uint8_t& x = cellaSchema(tabelle(), tipo_, riga, c);
        x = cambiaParitaPattern(x, modo_);
    } else if (!cambiaParitaSequela(tabelle(), riga, c, modo_)) {
        Avviso(this, StileAvviso::Ok, "Informazione", "", "Le Sequele vanno inserite",
               "progressivamente incominciando dalla", "prima casella a sinistra:");
        return;
    }
    modificato();
}

void PatternConditionDialog::clicSchema(int riga, int c, Qt::MouseButton b) {
    if (riga < 0) return;
    ui_.msfColFil->setCurrentCell(riga, c);
    // Clearing is mode 3 for a pattern and 4 for a sequence, where 3 belongs to the key T.
    modo_ = b == Qt::LeftButton ? 0 : (tipo_ == TipoSchema::Pattern ? 3 : 4);
    cambiaParita(riga, c);
    dopoModifica(riga);
}

// Turns a key into a mode: C or backspace gives 3 in a pattern and 4 in a sequence, T counts only
// in a sequence, and F repeats the mode used last. Other keys leave modo at -1 and edit nothing.
void PatternConditionDialog::tastoSchema(int riga, int c, QChar ch) {
    const QChar k = ch.toUpper();
    const bool seq = tipo_ == TipoSchema::Sequela;
    int modo = -1;
    if (k == 'P')
        modo = 1;
    else if (k == 'D')
        modo = 2;
    else if (seq && k == 'T')
        modo = 3;
    else if (k == 'C' || ch == '\b')
        modo = seq ? 4 : 3;
    else if (k == 'F')
        modo = modo_;
    if (modo >= 0) {
        modo_ = modo;
        cambiaParita(riga, c);
    }
    // Every key moves the cursor on, edited or not.
    ui_.msfColFil->setCurrentCell(riga, std::min(c + 1, 6));
    dopoModifica(riga);
}

void PatternConditionDialog::clicValore(int riga, int c) {
    if (riga < 0 || c < 0) return;
    if (c == 7) {
        auto& a = tabelle().CondAttiva[static_cast<std::size_t>(
            descrizione().righe[static_cast<std::size_t>(riga)].codice)];
        // Only 1 means active, so a value other than 1 becomes 1.
        a = a == 1 ? 0 : 1;
    } else {
        // A click passes mode 0; the keys handled in eventFilter pass 1, 2 or 3 to the same
        // function.
        segnaValoreSchema(descrizione(), tabelle(), riga, c, 0);
    }
    dopoModifica(riga);
}

void PatternConditionDialog::scegliLivello(int riga, int v, int livello) {
    impostaLivelloSchema(descrizione(), tabelle(), riga, v, std::max(livello, 0));
    dopoModifica(riga);
}

void PatternConditionDialog::cancellaRiga(int riga) {
    if (riga < 0) return;
    cancellaSchema(descrizione(), tabelle(), tipo_, riga);
    dopoModifica(riga);
}

// The compacted copy is redrawn because its rows may have moved. The undefined definitions are
// switched off in the session's tables only after the copy is written there, since writing it
// later would undo that; the working copy keeps its own marks.
void PatternConditionDialog::primaDelCalcolo() {
    compattaSchemi(descrizione(), tabelle(), tipo_);
    ridisegna();
    scriviCopiaDiLavoro();
    Sessione& s = sessione();
    spegniSchemiIndefiniti(descrizione(), s.condizioni, tipo_);
    if (tipo_ == TipoSchema::Sequela) aggiornaLunghezze(s.condizioni);
}

// Works on the working copy alone; writing it to the session is left to the base dialog.
void PatternConditionDialog::primaDiConfermare() {
    compattaSchemi(descrizione(), tabelle(), tipo_);
    if (tipo_ == TipoSchema::Sequela) aggiornaLunghezze(tabelle());
}

void PatternConditionDialog::preparaStatistiche() { preparaStatisticheConteggi(0, 6, 580); }

void PatternConditionDialog::calcolaStatisticheArchivio() {
    const QString testo = QString::fromStdString(testoSchema(tabelle(), tipo_, riga_));
    ui_.labSeg->setText(testo);
    frameStatistiche()->setTitle(testo);
    mostraStatisticheConteggi(statisticheConteggi(riga_));
}

void PatternConditionDialog::mostraDistribuzioneSistema() {
    ui_.labSeg->setText(QString::fromStdString(testoSchema(tabelle(), tipo_, riga_)));
    // Value v goes to row v + 1, so 0 lands in row 1 and 6 in row 7.
    for (int v = 0; v <= 6; ++v)
        grigliaStatistiche()->setText(
            v + 1, 0,
            QString::fromStdString(testoConteggioSegno(
                parametriStatistiche().distribuzione(sessione().tabelleSviluppo, riga_, v), true)));
}

bool PatternConditionDialog::eventFilter(QObject* o, QEvent* e) {
    // Reaching a grid by focus can change the row without a click, so the label and the statistics
    // are brought to the grid's current row.
    if (e->type() == QEvent::FocusIn && (o == ui_.msfColFil || o == ui_.msfColFilRis)) {
        auto* g = static_cast<GridWidget*>(o);
        if (g->currentRow() >= 0 && g->currentRow() != riga_) {
            mostraRiga(g->currentRow());
            ricalcolaSeModificato();
            aggiornaStatistiche();
        }
    }
    if (o == ui_.msfColFil && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QChar ch = tastoBattuto(k);
        if (!ch.isNull() && ui_.msfColFil->currentRow() >= 0) {
            // From column 0 the key acts on the first definition cell. Returning true keeps the
            // key from the grid's own handling.
            tastoSchema(ui_.msfColFil->currentRow(), std::max(ui_.msfColFil->currentColumn(), 1),
                        ch);
            return true;
        }
    }
    if (o == ui_.msfColFilRis && e->type() == QEvent::KeyPress &&
        !tastoBattuto(static_cast<QKeyEvent*>(e)).isNull()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text().toUpper();
        int modo = -1;
        if (k->key() == Qt::Key_Backspace || t == "-" || t == "C")
            modo = 3;
        else if (t == " " || t == "+" || t == "S")
            modo = 1;
        else if (t == "R")
            modo = 2;
        const int r = ui_.msfColFilRis->currentRow(), c = ui_.msfColFilRis->currentColumn();
        if (r >= 0 && c >= 0) {
            if (modo >= 0) {
                // On "Attiva" the recognised keys toggle as a click does; on a value they set the
                // mode they stand for.
                if (c == 7) {
                    clicValore(r, 7);
                } else {
                    segnaValoreSchema(descrizione(), tabelle(), r, c, modo);
                    modificato();
                }
            }
            // The cursor moves on even after a key that edits nothing, and stops at column 7.
            ui_.msfColFilRis->setCurrentCell(r, std::min(c + 1, 7));
            dopoModifica(r);
            return true;
        }
    }
    return ConditionDialog::eventFilter(o, e);
}

}  // namespace klb::gui
