/*
 * Lets the user sort the conditions in play into numbered groups, links or quadri according to
 * `tipo_`, and set the Da/A limits of those groups. The session tables hold the real state;
 * `righe_` mirrors the two lists for the group `corrente_`, and the grids are painted from
 * `righe_`. A gesture changes the tables first, then refills the lists and the range, and ends in
 * `dopoModifica`. `ultimoElenco_` remembers the list last touched, which decides the direction of
 * a move. Groups are compacted when the window opens and again before it confirms.
 */
#include "gui/conditions/GroupConditionDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/condition_windows/condition_windows.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/conditions/ConditionOpener.h"

namespace klb::gui {

namespace {
// A number as the windows write it after a caption: one leading blank.
QString n(int v) { return (v >= 0 ? " " : "") + QString::number(v); }
}  // namespace

// The order matters: the groups are compacted before the first one is listed, and the editor's
// widgets must exist before `mostraGruppo` and `riempiCoppia` fill them. `apertura_` stays true
// until the last line.
GroupConditionDialog::GroupConditionDialog(MainFrame& w, TipoGruppo tipo, QWidget* parent)
    : ConditionDialog(w, descrizioneGruppi(tipo), parent), tipo_(tipo) {
    senzaAzzera();
    senzaEsportazioni();
    bottone(Analisi)->hide();  // the statistics have their own button here
    compattaGruppi(tabelle(), tipo_);
    costruisciEditor();
    mostraGruppo();
    const TabelleCondizioni& t = tabelle();
    if (tipo_ == TipoGruppo::Link) {
        riempiCoppia(1, 0, 2000, {t.ErroriTraLinkDa, t.ErroriTraLinkA});
        riempiCoppia(2, 0, 15, {t.LinkSbagliatiDa, t.LinkSbagliatiA});
    } else {
        // The quadri have no pair 1; its two lists are never created in this window.
        riempiCoppia(2, 0, 15, {t.QuadriPuntiSbagliatiDa, t.QuadriPuntiSbagliatiA});
    }
    completaApertura();
    // The statistics start hidden; they are computed only while shown.
    if (frameStatistiche()->isVisible()) commutaStatistiche();
    // From here on `calcolaStatisticheArchivio` does its work; any call during the opening
    // returned at once.
    apertura_ = false;
}

// Called once, by the constructor, since a second call would build the widgets and connect the
// signals again.
void GroupConditionDialog::costruisciEditor() {
    ui_.setupUi(this, tipo_ == TipoGruppo::Link, areaEditor(), frameStatistiche());
    for (int i = 0; i < 2; ++i) {
        GridWidget* g = ui_.msfLink[static_cast<std::size_t>(i)];
        // Moves the highlight: the row just left and the current row of the other list lose their
        // colour, so the coloured row is in the list that `ultimoElenco_` names. Row 0 is the
        // heading and keeps its own background.
        connect(g, &QTableWidget::currentCellChanged, this, [this, i](int r, int, int pr, int) {
            GridWidget* g = ui_.msfLink[static_cast<std::size_t>(i)];
            if (pr >= 1) g->setCellBackground(pr, 0, QColor());
            if (r >= 1) g->setCellBackground(r, 0, kCelestino);
            GridWidget* altra = ui_.msfLink[static_cast<std::size_t>(1 - i)];
            if (altra->currentRow() >= 1)
                altra->setCellBackground(altra->currentRow(), 0, QColor());
            ultimoElenco_ = i;
        });
        // Pressing the row that is already current emits no `currentCellChanged`, so the list last
        // touched is recorded here too.
        connect(g, &GridWidget::cellPressed, this, [this, i](int r, int, Qt::MouseButton) {
            ultimoElenco_ = i;
            if (r >= 1) selezionaRiga(i, r);
        });
        connect(g, &GridWidget::cellReleased, this, [this, i](int r, int, Qt::MouseButton b) {
            if (b == Qt::RightButton) apriRiga(i, r);
        });
    }
    connect(ui_.sposta, &QPushButton::clicked, this, &GroupConditionDialog::sposta);
    // Combo slots left null are skipped, as pair 1 is in the quadri window. `activated` fires for
    // a choice by the user and not for a change made by code. The item's text is passed on because
    // its index counts from the range's minimum and is not the value.
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 2; ++k)
            if (QComboBox* cb = ui_.combo[static_cast<std::size_t>(c * 2 + k)])
                connect(cb, &QComboBox::activated, this,
                        [this, c, k, cb](int i) { scegliLimite(c, k, cb->itemText(i).toInt()); });
    connect(ui_.precedente, &QPushButton::clicked, this, [this] { cambiaGruppo(-1); });
    connect(ui_.successivo, &QPushButton::clicked, this, [this] { cambiaGruppo(+1); });
    connect(ui_.elimina, &QPushButton::clicked, this, &GroupConditionDialog::elimina);
    connect(ui_.ordina, &QPushButton::clicked, this, [this] {
        mostraGruppo();
        for (GridWidget* g : ui_.msfLink) {
            g->setCurrentCell(1, 0);
            g->scrollToTop();
        }
    });
    connect(ui_.statistiche, &QPushButton::clicked, this, &ConditionDialog::commutaStatistiche);
}

QPushButton* GroupConditionDialog::comando(int i) const {
    switch (i) {
        case Sposta:
            return ui_.sposta;
        case Precedente:
            return ui_.precedente;
        case Successivo:
            return ui_.successivo;
        case Elimina:
            return ui_.elimina;
        case Ordina:
            return ui_.ordina;
        case Statistiche:
            return ui_.statistiche;
        default:
            return nullptr;
    }
}

// --- listing ----------------------------------------------------------------

void GroupConditionDialog::mostraGruppo() {
    // Both lists are read again from the tables, which also replaces the order left by moves,
    // where each moved code was added at the end. "Ordina" relies on this.
    const ElencoGruppo e = elencaGruppo(tabelle(), tipo_, corrente_);
    righe_[GroupConditionDialogForm::Liberi] = e.liberi;
    righe_[GroupConditionDialogForm::Membri] = e.membri;
    riempiElenchi();
    for (GridWidget* g : ui_.msfLink) {
        g->scrollToTop();
        g->setCurrentCell(1, 1);
    }
    // Setting the current cells above runs the handler that records the list last touched, so the
    // starting list is fixed only after them.
    ultimoElenco_ = 0;
    aggiornaIntervallo();
}

// Paints the grids from `righe_` alone, without reading the tables, so `righe_` must be up to date
// before the call.
void GroupConditionDialog::riempiElenchi() {
    const auto& nomi = nomiCondizioniGruppo(tipo_);
    const bool link = tipo_ == TipoGruppo::Link;
    for (int i = 0; i < 2; ++i) {
        GridWidget* g = ui_.msfLink[static_cast<std::size_t>(i)];
        const auto& r = righe_[i];
        g->setFilling(true);
        // Rows past the end of the list are written too, to clear what a longer list left there:
        // with 3 codes, rows 1 to 3 are filled and 4 to 200 blanked. Code 0 stands for an empty
        // row.
        for (int row = 1; row < kRigheElenco; ++row) {
            const std::size_t k = static_cast<std::size_t>(row - 1);
            const int code = k < r.size() ? r[k] : 0;
            g->setText(row, 0, code ? q(nomi[static_cast<std::size_t>(code)]) : QString());
            g->setText(row, 1, code ? QString::number(code) : QString());
        }
        g->setFilling(false);
    }
    const int m = static_cast<int>(righe_[GroupConditionDialogForm::Membri].size());
    ui_.msfLink[GroupConditionDialogForm::Liberi]->setText(0, 0, "Condizioni in Gioco");
    ui_.msfLink[GroupConditionDialogForm::Membri]->setText(
        0, 0, (link ? "Link N° " : "Quadro N° ") + n(corrente_));
    // The grid's parent is the group box around it, whose title carries the number of members,
    // while the heading row carries the group's number.
    if (auto* f =
            qobject_cast<QGroupBox*>(ui_.msfLink[GroupConditionDialogForm::Membri]->parentWidget()))
        f->setTitle(
            (link ? "Condizioni Inserite nella Link " : "Condizioni Inserite nel Quadro: ") + n(m));
    ui_.label1->setText("Numero =" + n(corrente_));
    ui_.labLinkNum->setText(QString::number(corrente_));
    ui_.successivo->setEnabled(corrente_ < kMaxLink);
}

// Must follow each change of the members, because the range depends on them: a link with 5 members
// offers 0 to 5, while a quadro gets its bounds from `intervalloPunti`.
void GroupConditionDialog::aggiornaIntervallo() {
    TabelleCondizioni& t = tabelle();
    int minimo = 0, massimo = static_cast<int>(righe_[GroupConditionDialogForm::Membri].size());
    if (tipo_ == TipoGruppo::Punti) {
        const IntervalloPunti r = intervalloPunti(t, corrente_);
        minimo = r.minimo;
        massimo = r.massimo;
    }
    // Runs before the two limits are read back, so that the lists show the limits as the tables
    // hold them after this step.
    limitaGruppo(t, tipo_, corrente_, minimo, massimo);
    riempiCoppia(0, minimo, massimo,
                 {limiteGruppo(t, tipo_, 1, corrente_), limiteGruppo(t, tipo_, 2, corrente_)});
}

// Needs `minimo` <= `massimo`, as `std::clamp` does. A list that this window lacks is skipped, and
// the signals are blocked so that refilling is not taken for a change.
void GroupConditionDialog::riempiCoppia(int coppia, int minimo, int massimo, CoppiaDaA v) {
    for (int k = 0; k < 2; ++k) {
        QComboBox* cb = limite(coppia, k);
        if (!cb) continue;
        const QSignalBlocker b(cb);
        cb->clear();
        for (int x = minimo; x <= massimo; ++x) cb->addItem(QString::number(x));
        // The index is the value less the minimum: in a range of 3 to 10, a value of 12 is held to
        // 10 and selects index 7. Only the display is clamped here; the tables are not written.
        cb->setCurrentIndex(std::clamp(k == 0 ? v.da : v.a, minimo, massimo) - minimo);
    }
}

// Row 1 is element 0, because row 0 is the heading. The heading and the blank rows after the last
// code give 0, which callers take as "no condition".
int GroupConditionDialog::codiceRiga(int lista, int riga) const {
    const auto& r = righe_[lista];
    return riga >= 1 && static_cast<std::size_t>(riga - 1) < r.size()
               ? r[static_cast<std::size_t>(riga - 1)]
               : 0;
}

// --- gestures ---------------------------------------------------------------

void GroupConditionDialog::selezionaRiga(int lista, int riga) {
    ui_.msfLink[static_cast<std::size_t>(lista)]->setCurrentCell(riga, 0);
    ultimoElenco_ = lista;
}

// Moves the selected condition out of the list last touched and into the other one. The table cell
// gets the condition's own code when it joins the group and 0 when it leaves; `righe_` then gets
// the same change, so the lists need not be read again.
void GroupConditionDialog::sposta() {
    const int da = ultimoElenco_;
    GridWidget* g = ui_.msfLink[static_cast<std::size_t>(da)];
    // Without a current row, or with the heading current, row 1 is used.
    const int riga = std::max(g->currentRow(), 1);
    const int code = codiceRiga(da, riga);
    if (code != 0) {
        // Into the group it goes to the end of the members; out of it, to
        // the end of the conditions in play ("Ordina" sorts them again).
        cellaGruppo(tabelle(), tipo_, code, corrente_) =
            da == 0 ? static_cast<std::int16_t>(code) : std::int16_t{0};
        // A code other than 0 proves that `riga` - 1 lies inside the vector, so the erase needs no
        // check of its own.
        righe_[da].erase(righe_[da].begin() + (riga - 1));
        righe_[1 - da].push_back(code);
    }
    riempiElenchi();
    // The same row stays selected, so the next condition slides into it and pressing "<>"
    // repeatedly moves consecutive conditions.
    g->setCurrentCell(riga, 0);
    ultimoElenco_ = da;
    if (code != 0 && da == 0) {
        // The new member is the last one, so its row equals the new count; the row is held to 200,
        // the last in the grid.
        const int r = static_cast<int>(righe_[GroupConditionDialogForm::Membri].size());
        GridWidget* membri = ui_.msfLink[GroupConditionDialogForm::Membri];
        membri->scrollTo(membri->model()->index(std::min(r, kRigheElenco - 1), 0));
    }
    aggiornaIntervallo();
    aggiornaStatistiche();
    if (code != 0) dopoModifica();
}

// Pairs 1 and 2 are table fields that can be written through the pointers. The group's own limits
// are 16-bit cells, so for pair 0 the pointers aim at local copies, which are stored back
// afterwards.
void GroupConditionDialog::scegliLimite(int coppia, int k, int valore) {
    TabelleCondizioni& t = tabelle();
    std::int32_t* da = nullptr;
    std::int32_t* a = nullptr;
    std::int32_t gda = 0, ga = 0;
    if (coppia == 0) {
        gda = limiteGruppo(t, tipo_, 1, corrente_);
        ga = limiteGruppo(t, tipo_, 2, corrente_);
        da = &gda;
        a = &ga;
    } else if (coppia == 1) {
        da = &t.ErroriTraLinkDa;
        a = &t.ErroriTraLinkA;
    } else if (tipo_ == TipoGruppo::Link) {
        da = &t.LinkSbagliatiDa;
        a = &t.LinkSbagliatiA;
    } else {
        da = &t.QuadriPuntiSbagliatiDa;
        a = &t.QuadriPuntiSbagliatiA;
    }
    // The result carries both ends, not just the one chosen, so both are stored and both lists are
    // set again below.
    const CoppiaDaA p = impostaLimite({*da, *a}, k == 0, valore);
    *da = p.da;
    *a = p.a;
    if (coppia == 0) {
        limiteGruppo(t, tipo_, 1, corrente_) = static_cast<std::int16_t>(p.da);
        limiteGruppo(t, tipo_, 2, corrente_) = static_cast<std::int16_t>(p.a);
    }
    for (int j = 0; j < 2; ++j) {
        QComboBox* cb = limite(coppia, j);
        const QSignalBlocker b(cb);
        // Searches by text because the list may not start at 0; a value outside the list leaves
        // the selection as it was.
        const int i = cb->findText(QString::number(j == 0 ? p.da : p.a));
        if (i >= 0) cb->setCurrentIndex(i);
    }
    CoppiaDaA& ultimo = applicati_[static_cast<std::size_t>(coppia)];
    if (p.da != ultimo.da || p.a != ultimo.a) {
        ultimo = p;
        dopoModifica();
    }
}

// A blank row is still selected, but nothing opens for it, nor while a calculation is running.
void GroupConditionDialog::apriRiga(int lista, int riga) {
    if (riga < 1) return;
    selezionaRiga(lista, riga);
    const int code = codiceRiga(lista, riga);
    if (code == 0 || calcoloInCorso()) return;
    // A code without a window, or with one that was never registered, ends in a notice instead of
    // an attempt to open it.
    const auto f = finestraDelCodice(code);
    if (!f || !finestraCondizioneRegistrata(f->finestra)) {
        Avviso(this, StileAvviso::Ok, windowTitle(),
               "La finestra di questa condizione non è ancora disponibile:",
               q(nomiCondizioniGruppo(tipo_)[static_cast<std::size_t>(code)]));
        return;
    }
    apriCondizionePerCodice(principale(), code);
    // The condition may have left play or changed its values: list again.
    ui_.ordina->click();
    aggiornaStatistiche();
}

// Stepping forward needs at least one member in the current group, so an empty group is not left
// behind on the way up: from an empty group 3, "+" stays on 3. `corrente_` does not fall below 1.
void GroupConditionDialog::cambiaGruppo(int passo) {
    if (passo < 0 && corrente_ >= 2) {
        --corrente_;
    } else if (passo > 0 && corrente_ < kMaxLink &&
               !righe_[GroupConditionDialogForm::Membri].empty()) {
        ++corrente_;
    } else {
        ui_.successivo->setEnabled(corrente_ < kMaxLink);
        return;
    }
    mostraGruppo();
    grigliaStatistiche()->scrollToTop();
    aggiornaStatistiche();
}

// `corrente_` keeps its number, so the lists then show whatever the tables hold under it after the
// deletion.
void GroupConditionDialog::elimina() {
    eliminaGruppo(tabelle(), tipo_, corrente_);
    mostraGruppo();
    aggiornaStatistiche();
    dopoModifica();
}

// The common end of moves, limit choices and deletions. It comes after the tables are written, so
// a recalculation sees the new values.
void GroupConditionDialog::dopoModifica() {
    modificato();
    ricalcolaSeModificato();
}

// --- frame hooks --------------------------------------------------------------

void GroupConditionDialog::primaDelCalcolo() {
    // The groups are rebuilt before the base class does its own preparation for the calculation.
    ricostruisciGruppi(tabelle());
    ConditionDialog::primaDelCalcolo();
}

void GroupConditionDialog::primaDiConfermare() {
    // The engines read the groups as 1..n: a group emptied by moving its
    // conditions out must not leave a gap behind.
    compattaGruppi(tabelle(), tipo_);
}

void GroupConditionDialog::preparaStatistiche() {
    const bool link = tipo_ == TipoGruppo::Link;
    // The quadri have one row for each score from 0 to `kMassimoPunteggio` and a last one for
    // everything above, hence the + 2. `calcolaStatisticheArchivio` fills the same rows and must
    // keep to the same count.
    const int righe = link ? kRigheStatisticheLink : kMassimoPunteggio + 2;
    GridWidget* g = grigliaStatistiche();
    g->setFilling(true);
    g->setDimensions(righe, 2);
    g->setFixedRows(0);
    for (int r = 0; r < righe; ++r) {
        g->setText(r, 0, link || r <= kMassimoPunteggio ? QString::number(r) : QString(">3000"));
        g->setText(r, 1, "0");
    }
    g->setColumnWidthTwips(0, 480);
    g->setColumnWidthTwips(1, link ? 960 : 950);
    g->setColumnAlignment(0, Qt::AlignCenter);
    g->setColumnAlignment(1, Qt::AlignCenter);
    g->setFilling(false);
    g->setMinimumWidth(180);
}

// Writes only column 1 and relies on `preparaStatistiche` for the rows and their labels. The error
// line is hidden again when the new result carries no error.
void GroupConditionDialog::calcolaStatisticheArchivio() {
    if (apertura_) return;
    Sessione& s = sessione();
    const ValoriArchivio& a = cache_.valori(s.dati, tabelle(), s.sistema.StatoNumeriPronostico);
    GridWidget* g = grigliaStatistiche();
    std::string errore;
    g->setFilling(true);
    if (tipo_ == TipoGruppo::Link) {
        const StatisticheLink st = statisticheLink(a, tabelle(), corrente_);
        for (int r = 0; r < kRigheStatisticheLink; ++r)
            g->setText(r, 1, q(st.testi[static_cast<std::size_t>(r)]));
        errore = st.errore;
    } else {
        const StatistichePunti st = statistichePunti(a, tabelle(), corrente_);
        for (int r = 0; r <= kMassimoPunteggio + 1; ++r)
            g->setText(r, 1, q(st.testi[static_cast<std::size_t>(r)]));
        // `labSt` exists in the quadri window only, so it must not be touched in the link branch.
        ui_.labSt->setText(q(st.etichetta));
        errore = st.errore;
    }
    g->setFilling(false);
    erroreStatistiche()->setText(q(errore));
    erroreStatistiche()->setVisible(!errore.empty());
}

// --- installation -------------------------------------------------------------

void installaFinestreLink(MainFrame& w) {
    registraFinestraCondizione("Links", [](MainFrame& m) -> QDialog* {
        return new GroupConditionDialog(m, TipoGruppo::Link);
    });
    registraFinestraCondizione("LinksPunti", [](MainFrame& m) -> QDialog* {
        return new GroupConditionDialog(m, TipoGruppo::Punti);
    });
    for (const auto& [key, nome] : {std::pair{cmd::CondizioniLink, "Links"},
                                    std::pair{cmd::CondizioniPuntiTraCondizioni, "LinksPunti"}}) {
        // `key` and `nome` are captured by value because the loop's pairs are gone when the menu
        // item is used; `w` is captured by reference and must outlive the handler.
        w.collega(key, [&w, key, nome] {
            apriVoceCondizioni(w, key, [&w, nome] { apriFinestraCondizione(w, nome, -1); });
        });
    }
}

}  // namespace klb::gui
