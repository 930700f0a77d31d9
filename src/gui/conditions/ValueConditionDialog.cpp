/*
 * Runs a value grid in which a click, key, drag or header marks values of the current row in the
 * session tables, and repaints cells from what those tables then hold. The current row, the
 * marking mode and the white range are shared by all the gestures; changing the row rebuilds the
 * white range and the cell texts before colouring. A gesture first records the change with
 * modificato, then ricalcolaSeModificato runs either at once or, for keys and drags, when the key
 * is released or the mouse moves without a button. Colours are never the source of a state, only
 * its display.
 */
#include "gui/conditions/ValueConditionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

// The delegated constructor has built the editor and shown the row before completaApertura runs. A
// derived window uses the other constructor and makes this call itself after adding its parts.
ValueConditionDialog::ValueConditionDialog(MainFrame& w, DescrizioneCondizione d, GrigliaValori g,
                                           ParametriStatistiche st, QWidget* parent)
    : ValueConditionDialog(w, std::move(d), std::move(g), std::move(st), SenzaApertura{}, parent) {
    completaApertura();
}

ValueConditionDialog::ValueConditionDialog(MainFrame& w, DescrizioneCondizione d, GrigliaValori g,
                                           ParametriStatistiche st, SenzaApertura, QWidget* parent)
    : ConditionDialog(w, std::move(d), parent), g_(std::move(g)) {
    impostaStatistiche(std::move(st));
    // The qualified call is needed: this class's own rigaCorrente returns riga_, which is still 0
    // here, so the row kept by the base would be lost.
    riga_ = ConditionDialog::rigaCorrente();
    costruisciEditor();
    mostraRiga(riga_);
}

// Relies on values running on without gaps, row by row, from the first value of the current row.
// With 10 columns and a first value of 1, value 25 has offset 24 and gives row 3, column 5; the
// added 1 skips the header row and column.
QPair<int, int> ValueConditionDialog::cellaDelValore(int v) const {
    const int i = v - g_.primoValore(riga_);
    if (i < 0 || i >= g_.righe * g_.colonne) return {-1, -1};
    return {i / g_.colonne + 1, i % g_.colonne + 1};
}

void ValueConditionDialog::costruisciEditor() {
    const DescrizioneCondizione& d = descrizione();
    ui_.setupUi(this, areaEditor(), d, g_);
    ui_.msFlexGrid2->installEventFilter(this);
    connect(ui_.msFlexGrid2, &GridWidget::cellPressed, this,
            [this](int r, int c, Qt::MouseButton b) { premiCella(r, c, b); });
    connect(ui_.msFlexGrid2, &GridWidget::cellHovered, this,
            [this](int r, int c, Qt::MouseButtons b) { trascina(r, c, b); });
    // A label has no click signal, so its presses are caught in eventFilter.
    ui_.label1->installEventFilter(this);
    for (int r = 0; r < d.numeroRighe(); ++r) {
        QCheckBox* cb = ui_.checkCol[r];
        // Set before the connection below, so that showing the stored state does not count as a
        // change by the user.
        cb->setChecked(tabelle().CondAttiva[static_cast<std::size_t>(
                           d.righe[static_cast<std::size_t>(r)].codice)] == 1);
        connect(cb, &QCheckBox::toggled, this, [this, r](bool on) {
            if (caricamento_) return;
            tabelle().CondAttiva[static_cast<std::size_t>(
                descrizione().righe[static_cast<std::size_t>(r)].codice)] = on ? 1 : 0;
            modificato();
            ricalcolaSeModificato();
            aggiornaStatistiche();
        });
    }
    connect(ui_.msFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (r >= 0) scegliRiga(r);
    });
    for (int i = 0; i < 8; ++i)
        connect(ui_.comConRec[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { comando(i); });
    // The activated signal comes only from the user, so setCurrentIndex in mostraLivello does not
    // return here. It also comes when the same level is picked again; then nothing is written and
    // only the statistics are refreshed.
    connect(ui_.combos, &QComboBox::activated, this, [this](int i) {
        const DescrizioneCondizione& dd = descrizione();
        if (i != dd.livello(tabelle(), riga_, 0)) {
            if (i >= 0) dd.impostaLivello(tabelle(), riga_, 0, i);
            mostraLivello();
            modificato();
            ricalcolaSeModificato();
        }
        aggiornaStatistiche();
    });
    aggiornaAmbito();
}

// Exactly one of the two scope buttons is red; the invalid colour gives the other one back its
// style's background.
void ValueConditionDialog::aggiornaAmbito() {
    const bool sb = sessione().impostazioni.SoloCaselleBianche == 1;
    coloraBottone(ui_.comConRec[kComandoSoloBianche], sb ? kRosso : QColor());
    coloraBottone(ui_.comConRec[kComandoTutteCaselle], sb ? QColor() : kRosso);
}

void ValueConditionDialog::mostraLivello() {
    const int l = descrizione().livello(tabelle(), riga_, 0);
    // A stored level outside 0 to 40 is shown as the first entry, while the table keeps its value.
    ui_.combos->setCurrentIndex(l >= 0 && l <= 40 ? l : 0);
}

void ValueConditionDialog::scegliRiga(int riga) {
    if (riga == riga_ && ui_.msFlexGrid1->currentRow() == riga) return;
    // The row changes first, so that whatever asks for rigaCorrente during the recalculation or
    // the statistics gets the new one.
    mostraRiga(riga);
    ricalcolaSeModificato();
    aggiornaStatistiche();
}

void ValueConditionDialog::mostraRiga(int riga) {
    // A row past the end becomes the last: with 4 rows, 9 gives 3.
    riga_ = std::clamp(riga, 0, descrizione().numeroRighe() - 1);
    ConditionDialog::mostraRiga(riga_);
    {
        // Without the blocker this move of the cursor would be reported as a choice by the user
        // and call scegliRiga again.
        const QSignalBlocker b(ui_.msFlexGrid1);
        ui_.msFlexGrid1->setCurrentCell(riga_, 0);
    }
    for (int r = 0; r < ui_.msFlexGrid1->rowCount(); ++r)
        ui_.msFlexGrid1->setCellBackground(r, 0, r == riga_ ? kCelestino : QColor(Qt::white));
    mostraLivello();
    preparaGriglia();
}

void ValueConditionDialog::preparaGriglia() {
    const Sessione& s = sessione();
    ContestoBianco ctx{&s.sistema.StatoNumeriPronostico, &s.archivio.RitardoNumeri};
    bianco_ = {};
    // The white range depends on the row and is computed afresh each time. Unless it is fixed, it
    // needs at least 6 numbers in play; with 5 it stays at its default value.
    if (g_.bianco && (g_.biancoFisso || ctx.inGioco().size() >= 6)) bianco_ = g_.bianco(riga_, ctx);
    ui_.msFlexGrid2->setFilling(true);
    for (int r = 1; r <= g_.righe; ++r)
        for (int c = 1; c <= g_.colonne; ++c)
            ui_.msFlexGrid2->setText(r, c, QString::number(g_.valoreCella(riga_, r, c)));
    // Needs bianco_ for this row, so it comes after the range has been computed.
    coloraGriglia(true);
    ui_.msFlexGrid2->setFilling(false);
    const int extra = g_.valoreExtra ? g_.valoreExtra(riga_) : -1;
    ui_.label1->setVisible(extra >= 0);
    if (extra >= 0) ui_.label1->setText(QString::number(extra));
    coloraExtra();
}

// Follows the same priority as the grid cells: state 1, state 2, white range. A value with none of
// these takes the window's button colour instead of black.
void ValueConditionDialog::coloraExtra() {
    const int v = g_.valoreExtra ? g_.valoreExtra(riga_) : -1;
    if (v < 0) return;
    const std::int32_t st = descrizione().leggiStato(tabelle(), riga_, v);
    QPalette p = ui_.label1->palette();
    p.setColor(QPalette::Window, st == 1               ? kCelestino
                                 : st == 2             ? kRosso
                                 : bianco_.contiene(v) ? QColor(Qt::white)
                                                       : palette().color(QPalette::Button));
    ui_.label1->setPalette(p);
}

void ValueConditionDialog::premiExtra(Qt::MouseButton b) {
    const int v = g_.valoreExtra ? g_.valoreExtra(riga_) : -1;
    // Left marks and right removes; other buttons, or a row without an extra value, change
    // nothing.
    if (v < 0 || (b != Qt::LeftButton && b != Qt::RightButton)) return;
    segnaValore(descrizione(), tabelle(), riga_, v, b == Qt::LeftButton ? kSegna : kTogli, modo_);
    coloraExtra();
    modificato();
    ricalcolaSeModificato();
}

void ValueConditionDialog::coloraCella(int r, int c) {
    const int v = g_.valoreCella(riga_, r, c);
    const DescrizioneCondizione& d = descrizione();
    // The table is read only for values within the condition's limits. A cell whose number falls
    // outside them is painted as state 0.
    const std::int32_t st =
        (v >= d.minValore && v <= d.maxValore) ? d.leggiStato(tabelle(), riga_, v) : 0;
    QColor back = st == 1               ? kCelestino
                  : st == 2             ? kRosso
                  : bianco_.contiene(v) ? QColor(Qt::white)
                                        : QColor(Qt::black);
    ui_.msFlexGrid2->setCellBackground(r, c, back);
    // Grey text keeps the number readable on black.
    ui_.msFlexGrid2->setCellForeground(
        r, c, back == QColor(Qt::black) ? QColor(160, 160, 160) : QColor(Qt::black));
}

void ValueConditionDialog::coloraGriglia(bool) {
    // Every cell is repainted: a state 0 cell takes the colour of the white
    // range, so the grid always shows the table as it is.
    for (int r = 1; r <= g_.righe; ++r)
        for (int c = 1; c <= g_.colonne; ++c) coloraCella(r, c);
    coloraExtra();
}

void ValueConditionDialog::segnaCasella(int azione) {
    const int r = ui_.msFlexGrid2->currentRow(), c = ui_.msFlexGrid2->currentColumn();
    if (r < 0 || c < 0) return;
    modificato();
    const bool sb = sessione().impostazioni.SoloCaselleBianche == 1;
    // A header cell stands for no single value, so it goes to segnaIntestazione together with the
    // white range and the white-only setting. It may touch many cells, hence the full repaint, and
    // the cursor stays on the header.
    if (r == 0 || c == 0) {
        if (azione == kSegna || azione == kTogli) {
            segnaIntestazione(descrizione(), g_, tabelle(), riga_, r, c, azione, modo_, bianco_,
                              sb);
            coloraGriglia(true);
        }
        return;
    }
    if (azione == kSegna || azione == kTogli)
        segnaValore(descrizione(), tabelle(), riga_, g_.valoreCella(riga_, r, c), azione, modo_);
    coloraCella(r, c);
    // The cursor moves on: next column, next row, back to the top.
    int nr = r, nc = c + 1;
    // On a grid of 9 rows and 10 columns, (3,10) leads to (4,1) and (9,10) to (1,1). The cursor
    // never enters the headers this way.
    if (nc > g_.colonne) {
        nc = 1;
        nr = r + 1 > g_.righe ? 1 : r + 1;
    }
    ui_.msFlexGrid2->setCurrentCell(nr, nc);
}

void ValueConditionDialog::premiCella(int r, int c, Qt::MouseButton b) {
    ui_.msFlexGrid2->setCurrentCell(r, c);
    const int azione = b == Qt::LeftButton ? kSegna : b == Qt::RightButton ? kTogli : 4;
    segnaCasella(azione);
}

void ValueConditionDialog::tastoCella(QChar ch) {
    int azione = 0;
    if (ch == '\b' || ch == '-' || ch == 'C' || ch == 'c')
        azione = kTogli;
    else if (ch == ' ' || ch == '+' || ch == 'S' || ch == 's')
        azione = kSegna;
    // Zero means that the character is no marking key.
    if (!azione) return;
    const int r = ui_.msFlexGrid2->currentRow(), c = ui_.msFlexGrid2->currentColumn();
    segnaCasella(azione);
    if (r == 0 || c == 0) ui_.msFlexGrid2->setCurrentCell(r, c);
}

void ValueConditionDialog::trascina(int r, int c, Qt::MouseButtons b) {
    if (r < 0 || c < 0) return;
    const int v = g_.valoreCella(riga_, r, c);
    // Moving with neither left nor right button held ends a drag, and the recalculation put off
    // while cells were being marked happens here.
    if (v < 0 || !(b & (Qt::LeftButton | Qt::RightButton))) {
        ricalcolaSeModificato();
        return;
    }
    if (v == 0) return;  // dragging never changes the value 0
    const std::int32_t prima = descrizione().leggiStato(tabelle(), riga_, v);
    segnaValore(descrizione(), tabelle(), riga_, v, (b & Qt::LeftButton) ? kSegna : kTogli, modo_);
    // The mouse may pass over a cell already in the wanted state; comparing before and after
    // avoids a recalculation for nothing.
    if (descrizione().leggiStato(tabelle(), riga_, v) != prima) modificato();
    coloraCella(r, c);
}

bool ValueConditionDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.label1 && e->type() == QEvent::MouseButtonPress) {
        premiExtra(static_cast<QMouseEvent*>(e)->button());
        return true;
    }
    if (o == ui_.msFlexGrid2 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QChar ch = tastoBattuto(k);
        if (ch == '\b' || (!ch.isNull() && QString("-+CcSs ").contains(ch))) {
            // Marking keys are consumed here, so the grid does not also use them for its own
            // keyboard search. Backspace is tested apart because the string does not hold it.
            tastoCella(ch);
            return true;
        }
    }
    // Keys only mark; the recalculation waits for the release, and the event still goes on to the
    // base class.
    if (o == ui_.msFlexGrid2 && e->type() == QEvent::KeyRelease) ricalcolaSeModificato();
    return ConditionDialog::eventFilter(o, e);
}

void ValueConditionDialog::comando(int i) {
    const bool sb = sessione().impostazioni.SoloCaselleBianche == 1;
    switch (i) {
        // This button switches between the two modes. The level list is visible only in recovery
        // mode, where modoRecupero shows it.
        case kComandoPresenze:
            if (modo_ == kModoPresenze)
                modoRecupero();
            else {
                modo_ = kModoPresenze;
                ui_.comConRec[kComandoPresenze]->setText("Presenze");
                coloraBottone(ui_.comConRec[kComandoPresenze], kCelestino);
                ui_.combos->hide();
            }
            return;
        case kComandoSoloBianche:
        case kComandoTutteCaselle:
            // Only the scope of later markings changes and no cell is touched, so there is nothing
            // to recalculate. The setting lives in the session, not in this window.
            sessione().impostazioni.SoloCaselleBianche = i == kComandoSoloBianche ? 1 : 0;
            aggiornaAmbito();
            return;
        default:
            comandoMassa(descrizione(), g_, tabelle(), riga_, i, modo_, bianco_, sb);
            ui_.msFlexGrid2->setFilling(true);
            coloraGriglia(i == kComandoCancella);
            ui_.msFlexGrid2->setFilling(false);
            modificato();
            ricalcolaSeModificato();
    }
}

void ValueConditionDialog::modoRecupero() {
    modo_ = kModoRecupero;
    ui_.comConRec[kComandoPresenze]->setText("Recupero");
    coloraBottone(ui_.comConRec[kComandoPresenze], kRosso);
    ui_.combos->show();
    ui_.combos->setFocus();
}

void ValueConditionDialog::dopoAzzera() {
    // Ticking the box without the blocker would run its toggled handler, which writes the
    // activation, marks a change and recalculates.
    const QSignalBlocker b(ui_.checkCol[riga_]);
    ui_.checkCol[riga_]->setChecked(true);
}

// The row list is locked while a calculation runs, so the user cannot change the current row under
// it.
void ValueConditionDialog::calcoloAvviato(bool on) { ui_.msFlexGrid1->setEnabled(!on); }

}  // namespace klb::gui
