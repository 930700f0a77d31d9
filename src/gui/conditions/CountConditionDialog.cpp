/*
 * Runs the windows that mark how many times something may occur, with one class serving several
 * kinds that differ in grid shape. Clicks, drags and keys are turned from grid cells into a
 * description row and a value, written to the condition tables, and drawn again from those tables.
 * The selected row also drives the statistics panel. Changes are first noted with `modificato` and
 * calculated later by `ricalcolaSeModificato`, so one drag over many cells leads to one run.
 * Handlers that programmatic changes could set off are held back by a lock or by comparing rows.
 */
#include "gui/conditions/CountConditionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/condition_windows/pattern_windows.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
const QColor kSpento = kGrigioSpento;

int righeGriglia(FinestraConteggio t) { return formaConteggio(t).righe; }
int larghezzaAnno(FinestraConteggio t) {
    switch (t) {
        case FinestraConteggio::Sequele1:
            return 510;
        case FinestraConteggio::Resti:
            return 480;
        case FinestraConteggio::Parita:
            return 590;
        case FinestraConteggio::Sequenze:
            return 560;
        default:
            return 570;
    }
}
}  // namespace

// The order of the steps matters: the activation column and the offset must be known before the
// grid is built and drawn, because the mapping between columns and values depends on them. The
// base class already receives a description chosen from the session's current index.
CountConditionDialog::CountConditionDialog(MainFrame& w, FinestraConteggio tipo, QWidget* parent)
    : ConditionDialog(w, descrizioneConteggio(tipo, w.sessione().condizioni.IndiceCondizione),
                      parent),
      tipo_(tipo) {
    const FormaConteggio forma = formaConteggio(tipo);
    if (forma.colonnaAttivazione > 0) {
        // The grid's activation column is a working flag: the tables see it
        // before each run and on "OK".
        usaCopiaDiLavoro();
        senzaAzzera();
        colonnaAttivazione_ = forma.colonnaAttivazione;
    }
    scarto_ = forma.scarto;
    senzaEsportazioni();
    if (tipo == FinestraConteggio::Sequele1)
        bottone(Analisi)->setToolTip(" Statistiche sulle colonne vincenti ");
    // The numbers are reached through a function, so the statistics read the session's array when
    // they run and not a copy taken at opening.
    impostaStatistiche(
        statisticheConteggio(tipo, descrizione(), [this]() -> const std::array<std::int32_t, 91>& {
            return sessione().sistema.StatoNumeriPronostico;
        }));
    // Sized before the first drawing, which looks up an entry for each row with an activation
    // cell.
    toccata_.fill(false, descrizione().numeroRighe());
    costruisciGriglia();
    int inizio = 0;
    // The sequences window opens on the code asked for (its group's first
    // code when the index names no code of a group).
    const int indice = sessione().condizioni.IndiceCondizione;
    if (tipo == FinestraConteggio::Sequenze && primoCodiceGruppo(indice) != 0)
        inizio =
            std::clamp(indice - descrizione().righe[0].codice, 0, descrizione().numeroRighe() - 1);
    riga_ = inizio;
    ridisegna();
    mostraRiga(inizio);
    ui_.valori->setCurrentCell(grigliaDi(inizio), scarto_);
    completaApertura();
}

// --- geometry of the grid --------------------------------------------------

int CountConditionDialog::rigaDi(int r) const {
    // Turns a grid row into a description row. The sequences grid has one line that shows
    // whichever code is selected, the `Gemelli` grid has one line for row 0, and elsewhere the two
    // numbers agree.
    if (tipo_ == FinestraConteggio::Sequenze) return riga_;
    if (tipo_ == FinestraConteggio::Gemelli) return 0;
    return r;
}

// The way back: a grid of one line answers 0 for any row.
int CountConditionDialog::grigliaDi(int riga) const { return righeGriglia(tipo_) == 1 ? 0 : riga; }

// With an offset of 1, column 3 holds value 2 and column 0 gives -1. The activation column also
// gives -1, so it cannot be taken for a value.
int CountConditionDialog::valoreDi(int c) const {
    if (c == colonnaAttivazione_) return -1;
    const int v = c - scarto_;
    return v >= 0 && v <= descrizione().maxValore ? v : -1;
}

int CountConditionDialog::codice(int riga) const {
    return descrizione().righe[static_cast<std::size_t>(riga)].codice;
}

int CountConditionDialog::ultimoValore(int riga) const {
    // A row's remainders stop one below its divisor, which is the row number plus 2: row 0 allows
    // 0 and 1, row 7 allows 0 to 8.
    if (tipo_ == FinestraConteggio::Resti) return riga + 1;
    if (tipo_ == FinestraConteggio::Sequenze) return conteggioMassimo(codice(riga));
    return 6;
}

// Rejects the -1 of `valoreDi`, so callers can pass that result on without a test of their own.
bool CountConditionDialog::marcabile(int riga, int v) const {
    return v >= 0 && v <= ultimoValore(riga);
}

// Returns a reference into the tables, so assigning to it changes the condition at once. The index
// is the condition's code and not its row.
std::uint8_t& CountConditionDialog::flag(int riga) {
    return tabelle().CondAttiva[static_cast<std::size_t>(codice(riga))];
}

bool CountConditionDialog::inGioco(int riga) { return flag(riga) == 1; }

QPair<int, int> CountConditionDialog::cella(int riga, int v) const {
    return {grigliaDi(riga), v + scarto_};
}

// The level boxes lie in one list with three layouts: one box for a row of remainders, one for a
// value in a single-line grid, or seven for each row, where row 1 and value 3 give box 10.
QComboBox* CountConditionDialog::livello(int riga, int v) const {
    if (tipo_ == FinestraConteggio::Resti) return ui_.combRec.value(riga);
    if (righeGriglia(tipo_) == 1) return ui_.combRec.value(v);
    return ui_.combRec.value(riga * 7 + v);
}

QCheckBox* CountConditionDialog::attivazione(int riga) const { return ui_.checkCol.value(riga); }

// --- building --------------------------------------------------------------

void CountConditionDialog::costruisciGriglia() {
    const DescrizioneCondizione& d = descrizione();
    const FormaConteggio forma = formaConteggio(tipo_);
    QVector<QString> nomi;
    QVector<bool> attivi;
    for (int r = 0; r < forma.righe; ++r) {
        const int riga = rigaDi(r);
        nomi.push_back(QString::fromStdString(d.righe[static_cast<std::size_t>(riga)].testo));
        attivi.push_back(colonnaAttivazione_ > 0 && flag(riga) == 1);
    }
    ui_.setupUi(this, areaEditor(), forma, d, nomi, attivi);
    ui_.valori->installEventFilter(this);
    connect(ui_.valori, &GridWidget::cellReleased, this,
            [this](int r, int c, Qt::MouseButton b) { clic(r, c, b); });
    connect(ui_.valori, &GridWidget::cellHovered, this,
            [this](int r, int c, Qt::MouseButtons b) { muovi(r, c, b); });
    // This signal also fires when the code itself moves the current cell; `cambiaRigaGriglia`
    // ignores a row that is already selected, which ends the loop.
    connect(ui_.valori, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (r >= 0) cambiaRigaGriglia(r);
    });
    for (int i = 0; i < ui_.combRec.size(); ++i) {
        const auto posto = ui_.postoLista[i];
        // `activated` reports choices by the user and not calls to `setCurrentIndex`, so a redraw
        // does not come back here. The box's place is captured by value because the loop variable
        // is gone by then.
        connect(ui_.combRec[i], &QComboBox::activated, this,
                [this, posto](int l) { scegliLivello(posto.riga, posto.valore, l); });
    }
    if (ui_.msfLexGrid6)
        connect(ui_.msfLexGrid6, &GridWidget::cellPressed, this,
                [this](int r, int, Qt::MouseButton) { selezionaCodice(r); });
    for (int i = 0; i < ui_.checkCol.size(); ++i)
        connect(ui_.checkCol[i], &QCheckBox::toggled, this, [this, i](bool on) {
            // `toggled` fires for `setChecked` too; without this test a redraw would count as an
            // edit.
            if (blocca_) return;
            flag(i) = on ? 1 : 0;
            modificato();
            if (tipo_ == FinestraConteggio::Parita)
                ui_.valori->setCurrentCell(
                    i, ui_.valori->currentColumn() < 1 ? 1 : ui_.valori->currentColumn());
            ricalcolaSeModificato();
            aggiornaStatistiche();
        });
}

// Draws everything again from the tables, so callers change the tables first and then call this.
// The lock covers the whole body, and a return added in the middle would leave it set and the
// handlers dead.
void CountConditionDialog::ridisegna() {
    blocca_ = true;
    const DescrizioneCondizione& d = descrizione();
    TabelleCondizioni& t = tabelle();
    for (int r = 0; r < righeGriglia(tipo_); ++r) {
        const int riga = rigaDi(r);
        if (scarto_ == 1) ui_.valori->setCellBackground(r, 0, coloreRigaConteggio(r));
        if (colonnaAttivazione_ > 0) {
            const bool on = flag(riga) == 1;
            // A row switched from its cell in this window gets the other wording and, when off,
            // white text on black; a row not yet touched keeps its row colour when off.
            if (toccata_[riga]) {
                ui_.valori->setText(r, colonnaAttivazione_, on ? "Attiva" : "Disattiva");
                ui_.valori->setCellBackground(r, colonnaAttivazione_,
                                              on ? kGrigio : QColor(Qt::black));
                ui_.valori->setCellForeground(r, colonnaAttivazione_,
                                              on ? QColor(Qt::black) : QColor(Qt::white));
            } else {
                ui_.valori->setText(r, colonnaAttivazione_, on ? "Attivo" : "Disattivo");
                ui_.valori->setCellBackground(r, colonnaAttivazione_,
                                              on ? kGrigio : coloreRigaConteggio(r));
            }
        }
        for (int v = 0; v <= d.maxValore; ++v) {
            const int c = v + scarto_;
            // Cells past the row's last value are wiped, since a single-line grid may still show
            // another code's cells. In row 0 of the remainders, 0 and 1 are drawn and the rest is
            // blank.
            if (!marcabile(riga, v)) {
                ui_.valori->setText(r, c, tipo_ == FinestraConteggio::Sequenze ? "--" : "");
                ui_.valori->setCellBackground(r, c, QColor());
                continue;
            }
            ui_.valori->setText(
                r, c,
                tipo_ == FinestraConteggio::Resti ? QString::number(v) : " " + QString::number(v));
            // States 1 and 2 get their own colours with black digits; any other state is a black
            // cell, and state 0 has dimmed digits.
            const std::int32_t st = d.leggiStato(t, riga, v);
            ui_.valori->setCellBackground(r, c,
                                          st == 1   ? kCelestino
                                          : st == 2 ? kRosso
                                                    : QColor(Qt::black));
            ui_.valori->setCellForeground(r, c, st ? QColor(Qt::black) : kSpento);
        }
    }
    // A stored level outside 0 to 40 shows as the first entry; the table keeps its number.
    auto indice = [](std::int32_t l) { return l >= 0 && l <= 40 ? l : 0; };
    if (tipo_ == FinestraConteggio::Resti) {
        for (int r = 0; r < 8; ++r) ui_.combRec[r]->setCurrentIndex(indice(d.livello(t, r, 0)));
    } else {
        for (int r = 0; r < righeGriglia(tipo_); ++r)
            for (int v = 0; v <= 6; ++v)
                livello(r, v)->setCurrentIndex(indice(d.livello(t, rigaDi(r), v)));
    }
    for (int i = 0; i < ui_.checkCol.size() && i < d.numeroRighe(); ++i)
        ui_.checkCol[i]->setChecked(flag(i) == 1);
    // The list of codes has four lines whatever the size of the group, and the selected one is
    // coloured.
    if (ui_.msfLexGrid6)
        for (int r = 0; r < 4; ++r)
            ui_.msfLexGrid6->setCellBackground(r, 0, r == riga_ ? kCelestino : QColor(Qt::white));
    blocca_ = false;
}

// --- marking -----------------------------------------------------------------

void CountConditionDialog::cambiaStato(int r, int c) {
    const int riga = rigaDi(r);
    if (c == colonnaAttivazione_) {
        flag(riga) = flag(riga) == 1 ? 0 : 1;
        toccata_[riga] = true;
        modificato();
        ridisegna();
        return;
    }
    const int v = valoreDi(c);
    if (!marcabile(riga, v)) return;
    if (tipo_ == FinestraConteggio::Resti)
        cambiaStatoResto(tabelle(), riga, v, modo_, tipoMarc_);
    else
        segnaValoreSchema(descrizione(), tabelle(), riga, v, modo_);
    modificato();
    ridisegna();
}

void CountConditionDialog::cambiaRigaGriglia(int r) {
    // The row numbers are compared before anything else happens, because `mostraRiga` may move the
    // current cell and come back here with the same row.
    if (righeGriglia(tipo_) == 1 || r == riga_ || r < 0 || r >= descrizione().numeroRighe()) return;
    mostraRiga(r);
    aggiornaStatistiche();
}

// Acts on the release of a button. Column 0 of a grid with an offset of 1 is the row's caption and
// takes no marks.
void CountConditionDialog::clic(int r, int c, Qt::MouseButton b) {
    if (r < 0 || c < 0 || (scarto_ == 1 && c == 0)) return;
    const int riga = rigaDi(r);
    if (tipo_ == FinestraConteggio::Sequenze && !marcabile(riga, valoreDi(c))) return;
    ui_.valori->setCurrentCell(r, c);
    // Mode 10 says that a drag has already marked cells. Marking again on its release would act
    // twice on the last cell, so the mode is just reset.
    if (modo_ == 10) {
        // The drag that ends here already changed the cells.
        modo_ = 0;
    } else {
        // For remainders the button decides the kind of mark, 1 for left and 2 for right.
        if (tipo_ == FinestraConteggio::Resti) tipoMarc_ = b == Qt::LeftButton ? 1 : 2;
        modo_ = 0;
        cambiaStato(r, c);
    }
    ricalcolaSeModificato();
}

// Runs for every cell the pointer crosses, with or without a button held: with one it marks,
// without one it moves the current cell and may start a waiting calculation.
void CountConditionDialog::muovi(int r, int c, Qt::MouseButtons b) {
    if (r < 0 || c < 0) return;
    const int riga = rigaDi(r);
    const int v = valoreDi(c);
    const bool valore = marcabile(riga, v) && !(scarto_ == 1 && c == 0);
    if (tipo_ == FinestraConteggio::Sequenze && v >= 0 && !valore) {
        ui_.valori->setCurrentCell(r, c);
        return;
    }
    ui_.valori->setCurrentCell(r, c);
    if (valore && (b & (Qt::LeftButton | Qt::RightButton))) {
        // Mode 10 is set just when the call reports a change, so a movement that altered nothing
        // still ends as a normal click.
        if (trascinaValore(descrizione(), tabelle(), riga, v, b & Qt::LeftButton)) {
            modo_ = 10;
            modificato();
            ridisegna();
        }
        return;
    }
    // Blank and activation cells of the remainders grid neither start the waiting calculation nor
    // reset the mode.
    if (tipo_ == FinestraConteggio::Resti && !valore && c != 0) return;
    // Picks up changes still waiting once the pointer moves with no button held, for instance when
    // the drag's release did not reach the grid.
    if (modificheInSospeso()) ricalcolaSeModificato();
    // The parity window keeps a drag's 10 until the next click.
    if (tipo_ != FinestraConteggio::Parita) modo_ = 0;
}

void CountConditionDialog::tasto(QChar ch) {
    const int r = ui_.valori->currentRow(), c = ui_.valori->currentColumn();
    if (r < 0 || c < 0) return;
    const int riga = rigaDi(r);
    const int v = valoreDi(c);
    if (tipo_ == FinestraConteggio::Sequenze && v >= 0 && !marcabile(riga, v)) return;
    const QChar k = ch.toUpper();
    // The keys choose a mode: "C", minus or backspace give 3, "S", plus or space give 1, and "R"
    // gives 2, in either case. Any other character leaves -1, which marks nothing but still lets
    // the cursor advance below.
    int modo = -1;
    if (ch == '\b' || k == '-' || k == 'C')
        modo = 3;
    else if (k == ' ' || k == '+' || k == 'S')
        modo = 1;
    else if (k == 'R')
        modo = 2;
    if (modo >= 0 && !(scarto_ == 1 && c == 0)) {
        modo_ = modo;
        cambiaStato(r, c);
    }
    if (tipo_ == FinestraConteggio::Resti) {
        // The cursor stops on the row's last remainder; there the run waits
        // for the next action.
        if (c == 0)
            ui_.valori->setCurrentCell(r, 1);
        else if (c != colonnaAttivazione_) {
            if (c >= 11 || !restoMarcabile(riga, c)) return;
            ui_.valori->setCurrentCell(r, c + 1);
        }
    } else if (tipo_ == FinestraConteggio::Sequele1) {
        // The last move is from column 6 to column 7, where the cursor stays.
        if (c < 7) ui_.valori->setCurrentCell(r, c + 1);
    } else if (v >= 0 && v < ultimoValore(riga)) {
        ui_.valori->setCurrentCell(r, c + 1);
    }
    ricalcolaSeModificato();
}

void CountConditionDialog::scegliLivello(int riga, int v, int livello) {
    // The lock covers calls made during a redraw, and a negative entry means that nothing is
    // chosen in the box.
    if (blocca_ || livello < 0) return;
    const DescrizioneCondizione& d = descrizione();
    TabelleCondizioni& t = tabelle();
    if (tipo_ == FinestraConteggio::Resti) {
        // A remainder level belongs to the row and leaves its cells alone.
        if (livello != d.livello(t, riga, 0)) modificato();
        d.impostaLivello(t, riga, 0, livello);
        ridisegna();
        ui_.valori->setCurrentCell(riga, 1);
        ricalcolaSeModificato();
        mostraDistribuzioneSistema();
        return;
    }
    // A negative row stands for the line on show, which in the sequences window depends on the
    // selected code.
    if (riga < 0) riga = rigaDi(0);
    // Setting a level may alter the cell's state as well as the level, so both are kept and
    // compared afterwards. A choice that changes neither starts no calculation.
    const auto prima = std::pair(d.leggiStato(t, riga, v), d.livello(t, riga, v));
    impostaLivelloSchema(d, t, riga, v, livello);
    if (prima != std::pair(d.leggiStato(t, riga, v), d.livello(t, riga, v))) modificato();
    ridisegna();
    ui_.valori->setCurrentCell(grigliaDi(riga), v + scarto_);
    ricalcolaSeModificato();
    if (tipo_ == FinestraConteggio::Parita) aggiornaStatistiche();
}

void CountConditionDialog::selezionaCodice(int riga) {
    if (!ui_.msfLexGrid6 || riga < 0 || (ui_.msfLexGrid6 && !ui_.msfLexGrid6->isEnabled())) return;
    // The dashes row of a group of three selects its third code.
    mostraRiga(std::min(riga, descrizione().numeroRighe() - 1));
    aggiornaStatistiche();
}

void CountConditionDialog::mostraRiga(int riga) {
    // The selected row is stored before any cell is moved, because the move signals back and the
    // handler compares the new row with this one. The clamp lets callers pass a row outside the
    // description.
    riga_ = std::clamp(riga, 0, descrizione().numeroRighe() - 1);
    // The session's index starts at 1 for this window, so row 0 is stored as 1.
    if (tipo_ == FinestraConteggio::Sequele1) sessione().condizioni.IndiceCondizione = riga_ + 1;
    if (ui_.msfLexGrid6) {
        ui_.msfLexGrid6->setCurrentCell(riga_, 0);
        ridisegna();
    }
    // Keeps the column the user was in but goes no further left than the first value. It also
    // covers a grid with no current cell, whose column is -1.
    if (righeGriglia(tipo_) > 1 && ui_.valori->currentRow() != riga_)
        ui_.valori->setCurrentCell(riga_, std::max(ui_.valori->currentColumn(), scarto_));
}

void CountConditionDialog::modoRecupero() {
    // Looks for a value of the selected row that is in recovery without a level, and puts the
    // focus on its level box. If there is none, the box of value 0 gets it.
    const auto p = cercaRecuperoSenzaLivello(descrizione(), tabelle(), riga_, -1);
    if (QComboBox* c = livello(riga_, p ? p->valore : 0)) c->setFocus();
}

void CountConditionDialog::dopoAzzera() {
    // The parity window clears both rows of its pair.
    if (tipo_ == FinestraConteggio::Parita) azzeraRiga(descrizione(), tabelle(), 1 - riga_);
    ridisegna();
}

// The code list is locked during a run and `selezionaCodice` tests that lock, so the selected code
// does not change through the list while results are being worked out.
void CountConditionDialog::calcoloAvviato(bool inCorso) {
    if (ui_.msfLexGrid6) ui_.msfLexGrid6->setEnabled(!inCorso);
    if (tipo_ == FinestraConteggio::Sequele1)
        comandoStatistiche(RicercaArchivio)->setEnabled(!inCorso);
}

// --- statistics --------------------------------------------------------------

void CountConditionDialog::preparaStatistiche() {
    const ParametriStatistiche& p = parametriStatistiche();
    preparaStatisticheConteggi(p.primo, p.ultimo, larghezzaAnno(tipo_));
}

void CountConditionDialog::calcolaStatisticheArchivio() {
    // These two windows keep the general title; the others name the selected row, which makes it
    // clear whose statistics are shown.
    const bool didascalia =
        tipo_ != FinestraConteggio::Sequenze && tipo_ != FinestraConteggio::Gemelli;
    frameStatistiche()->setTitle(
        didascalia
            ? QString::fromStdString(descrizione().righe[static_cast<std::size_t>(riga_)].testo)
            : QString("Statistiche sulle colonne in archivio"));
    mostraStatisticheConteggi(statisticheConteggi(riga_));
}

// Fills column 0 with the distribution of the developed system for the selected row. Grid row 0 is
// left alone, so with a first value of 0 the count for value 3 goes to row 4.
void CountConditionDialog::mostraDistribuzioneSistema() {
    const ParametriStatistiche& p = parametriStatistiche();
    GridWidget* g = grigliaStatistiche();
    for (int v = p.primo; v <= p.ultimo; ++v) {
        // Values no column can have under this divisor show nothing, not
        // what a larger divisor left there.
        const bool oltre = tipo_ == FinestraConteggio::Resti && v > riga_ + 1;
        g->setText(v - p.primo + 1, 0,
                   oltre ? QString()
                         : QString::number(p.distribuzione(sessione().tabelleSviluppo, riga_, v)));
    }
}

bool CountConditionDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.valori && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QChar ch = tastoBattuto(k);
        // A key that yields a character is consumed here, which keeps the table's own keyboard
        // search from moving the cursor. The others go on to the base class.
        if (!ch.isNull()) {
            tasto(ch);
            return true;
        }
    }
    // Coming back to the grid runs a calculation that is still waiting. The event is not consumed,
    // so the grid gets its focus as usual.
    if (o == ui_.valori && e->type() == QEvent::FocusIn && tipo_ == FinestraConteggio::Sequele1)
        ricalcolaSeModificato();
    return ConditionDialog::eventFilter(o, e);
}

}  // namespace klb::gui
