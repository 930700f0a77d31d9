/*
 * Implements the three delay-condition windows and registers them with the opener. AmbataDialog
 * takes its editor from a ready value description, while the other two bind a LimitsGrid to the
 * condition tables through callbacks: the grid asks for its text, hands back typed values to
 * store, and a recalculation follows when the cell editor closes. Statistics take a separate path:
 * the archive is read anew, the rows are computed from the draws, and the results go to the
 * frame's statistics area with an error text if the archive could not be read.
 */
#include "gui/conditions/DelayConditionDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/archive/archive_stats.h"
#include "core/condition_windows/delay_windows.h"
#include "core/conditions/values_distances.h"
#include "core/develop/distribution.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/LimitsGrid.h"

namespace klb::gui {

namespace {

// The archive as the statistics read it, or the reason it cannot be read.
LetturaEstrazioni leggiSelezione(Sessione& s) { return leggiSelezione(s.dati); }

// "OK" on a grid of limits: inverted ranges, then a Min without its Max (on
// its row), then the question for each recovery range without level.
template <class T>
bool confermaLimiti(QWidget* w, LimitsGrid* g, std::span<const std::array<T, 9>> righe,
                    std::span<std::int32_t> livelli) {
    // The checks stop at the first failure. This one reports no row, so nothing is selected in the
    // grid before the message.
    if (auto e = intervalliInvertiti(righe)) {
        mostraErroreLimiti(w, e->titolo, e->testo);
        return false;
    }
    if (auto e = limitiErrati(righe)) {
        g->selezionaRiga(e->riga);
        mostraErroreLimiti(w, e->titolo, e->testo);
        return false;
    }
    // Reached only with valid ranges. The callback selects the row and focuses its level list
    // before asking, so the user sees which range is meant; the outcome decides whether "OK" goes
    // on.
    return livelliRecupero(righe, livelli, [w, g](int r) {
        g->selezionaRiga(r);
        g->livello(r)->setFocus();
        return chiediLivelloRecupero(w);
    });
}

// " Azzera condizione " after the tables were cleared: the grid, its levels
// and the box show it.
void mostraAzzerata(LimitsGrid* g, QCheckBox* check) {
    g->aggiorna();
    for (int r = 0; r < g->righe(); ++r) g->impostaLivello(r, 0);
    // Without the blocker, ticking the box would fire its toggled handler, which marks the tables
    // as modified and starts a recalculation.
    const QSignalBlocker b(check);
    check->setChecked(true);
}

// Fills at most as many labels as there are values, so an empty result leaves the old label texts
// in place. etichette must have an entry for each label that is filled.
void mostraUltima(UltimaEstrazione& u, const StatisticheRitardo& st, const QStringList& etichette) {
    u.frame2->setTitle("Ultima Colonna di Ricerca " + q(st.ultimaData));
    u.label1->setText(q(st.ultimaNumeri));
    // The labels list the parts first and the total last; `LabelS`(0) is the total.
    const int n = static_cast<int>(st.etichette.size());
    for (int i = 0; i < u.labelS.size() && i < n; ++i) {
        // Moves the total from last to first: with 7 values, label 0 shows value 6, label 1 value
        // 0 and label 6 value 5.
        const std::int64_t v = i == 0 ? st.etichette[static_cast<std::size_t>(n - 1)]
                                      : st.etichette[static_cast<std::size_t>(i - 1)];
        u.labelS[i]->setText(etichette[i] + q(testoConteggioSegno(v, true)));
    }
    u.label4->setVisible(st.finestraRidotta);
}

// The total comes first and the six parts after it, in the label order that mostraUltima expects.
QStringList etichetteAmbata() {
    QStringList e{"Tot. Ambi = "};
    for (int i = 1; i <= 6; ++i) e << QString("%1\u00B0 Ambata = ").arg(i);
    return e;
}

}  // namespace

// ----- Ritardo Somma Ambata ----------------------------------------------

AmbataDialog::AmbataDialog(MainFrame& w) : AmbataDialog(w, finestraAmbata()) {}

// f is taken by value so that its parts can be moved into the base; it must not be read
// afterwards.
AmbataDialog::AmbataDialog(MainFrame& w, FinestraValori f)
    : ValueConditionDialog(w, std::move(f.d), std::move(f.g), std::move(f.st), SenzaApertura{}) {
    frameStatistiche()->setTitle("Statistiche sulle colonne in archivio:");
    ultima_.setupUi(frameStatistiche(), etichetteAmbata(),
                    "Le statistiche vengono effettuate sulle ultime 10000 colonne uscite");
    // Comes last, when the labels exist. Virtual calls made while the base constructor runs would
    // not reach this class's overrides, so the opening is completed from here.
    completaApertura();
}

void AmbataDialog::calcolaStatisticheArchivio() {
    const LetturaEstrazioni l = leggiSelezione(sessione());
    const StatisticheRitardo st = statisticheAmbata(l.estrazioni);
    // An archive that could not be opened gets the fixed message; one that was opened passes on
    // its own error text.
    scriviStatistiche(st.righe, l.aperto ? l.errore : "Archivio non leggibile: archivio2.cna",
                      st.N == 0);
    mostraUltima(ultima_, st, etichetteAmbata());
}

// ----- Ritardo Somma Ambo --------------------------------------------------

AmboDialog::AmboDialog(MainFrame& w) : ConditionDialog(w, descrizioneAmbo()) {
    segnalaSempre = true;
    ParametriStatistiche p;
    // Values start at 0, so the number of rows is the highest value plus one.
    p.primo = 0;
    p.ultimo = kMaxValoreAmbo;
    // coppia_ is read at each call, so choosing another pair changes the distribution without
    // setting the parameters again.
    p.distribuzione = [this](const TabelleSviluppo& t, int, int v) { return t.ambo(coppia_, v); };
    p.distribuzioneConSegno = false;
    p.righeXlsx = kMaxValoreAmbo + 1;
    p.ultimaRigaXlsx = kMaxValoreAmbo + 2;
    p.righePerPagina = 90;
    impostaStatistiche(std::move(p));

    ui_.setupUi(this, areaEditor(), frameStatistiche());
    LimitsGrid* limiti = ui_.limiti;
    // The grid callbacks are set before aggiorna() below, which needs them to fill the cells. Zero
    // and negative limits both show as "0".
    limiti->testo = [this](int r, int v) {
        const std::int32_t x =
            tabelle().LimitiAmbo[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)];
        return x < 1 ? QString("0") : QString::number(x);
    };
    limiti->virgola = [](int) { return false; };
    limiti->impostaMassimo(10000);
    // Storing a value only marks the tables as modified. The recalculation waits for editorChiuso,
    // so it does not run for each cell committed. The returned text is the one typed, as accepted.
    limiti->commit = [this](int r, int v, const ValoreDigitato& x) {
        tabelle().LimitiAmbo[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)] =
            static_cast<std::int32_t>(x.intero);
        modificato();
        return q(x.testo);
    };
    connect(limiti, &LimitsGrid::editorChiuso, this, [this] { ricalcolaSeModificato(); });
    connect(limiti, &LimitsGrid::livelloScelto, this, [this](int r, int l) {
        tabelle().LivelloAmbo[static_cast<std::size_t>(r)] = l;
        modificato();  // no run: the next edit starts it
    });
    limiti->aggiorna();
    for (int r = 0; r < 16; ++r)
        limiti->impostaLivello(r, tabelle().LivelloAmbo[static_cast<std::size_t>(r)]);

    // Set before the connection is made, so loading the stored flag does not count as a change by
    // the user.
    ui_.checkCol->setChecked(tabelle().CondAttiva[142] == 1);
    connect(ui_.checkCol, &QCheckBox::toggled, this, [this](bool on) {
        // The flag is written and marked first, since ricalcolaSeModificato acts on that mark.
        tabelle().CondAttiva[142] = on ? 1 : 0;
        modificato();
        ricalcolaSeModificato();
        aggiornaStatistiche();
    });
    // Pairs are numbered from 1, so element 0 of option1 is not connected. With the statistics
    // hidden, a click only records the pair and the archive is not read.
    for (int k = 1; k <= 15; ++k)
        connect(ui_.option1[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            coppia_ = k;
            if (frameStatistiche()->isVisible()) {
                calcolaStatisticheArchivio();
                mostraDistribuzioneSistema();
            }
        });
    completaApertura();
    // Cells open on a click only while the develop frame is hidden. isHidden() is used because
    // isVisible() is false for every child until the window itself is shown, which has not
    // happened in a constructor.
    ui_.limiti->impostaEditorSuClick(framSviluppo()->isHidden());
}

// The tables are cleared before the grid is refreshed, because the grid reads its text back from
// them.
void AmboDialog::dopoAzzera() {
    tabelle().LimitiAmbo = {};
    tabelle().LivelloAmbo = {};
    mostraAzzerata(ui_.limiti, ui_.checkCol);
}

bool AmboDialog::confermaPossibile() {
    TabelleCondizioni& t = tabelle();
    // The type is written out because it cannot be deduced through the conversion from the tables
    // to spans.
    return confermaLimiti<std::int32_t>(this, ui_.limiti, t.LimitiAmbo, t.LivelloAmbo);
}

void AmboDialog::calcolaStatisticheArchivio() {
    const LetturaEstrazioni l = leggiSelezione(sessione());
    // Only the draws' results for the chosen pair are computed, so this runs again whenever the
    // pair changes.
    const StatisticheRitardo st = statisticheAmbo(l.estrazioni, coppia_);
    scriviStatistiche(st.righe, l.aperto ? l.errore : "Archivio non leggibile: archivio2.cna",
                      st.N == 0);
    mostraUltima(ui_.ultima, st, etichetteAmbo());
}

// ----- Ritardi Vari --------------------------------------------------------

RitardiVariDialog::RitardiVariDialog(MainFrame& w) : ConditionDialog(w, descrizioneRitardiVari()) {
    segnalaSempre = true;
    senzaEsportazioni();
    frameStatistiche()->setTitle("Frequenza Numeri:");
    ui_.setupUi(this, areaEditor());
    LimitsGrid* limiti = ui_.limiti;
    // Rows 1, 4 and 5 hold decimals. The same test drives both the display and the comma key, so a
    // row cannot show decimals it does not let the user type. The callbacks keep copies, as this
    // local ends with the constructor.
    auto decimali = [](int r) { return r == 1 || r == 4 || r == 5; };
    limiti->testo = [this, decimali](int r, int v) {
        const Currency x =
            tabelle().LimitiRitVari[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)];
        if (x <= Currency{}) return QString("0");
        return decimali(r) ? q(testoDueDecimali(x)) : q(testoCentesimi(x.units() / 100));
    };
    limiti->virgola = decimali;
    limiti->impostaMassimo(100000);
    limiti->commit = [this](int r, int v, const ValoreDigitato& x) {
        // Typed values arrive in hundredths and are scaled to currency units: 250 becomes 250 *
        // (kScale / 100), that is 2.50. Whole-number arithmetic avoids rounding.
        tabelle().LimitiRitVari[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)] =
            Currency::fromUnits(x.centesimi * (Currency::kScale / 100));
        modificato();
        return q(x.testo);
    };
    connect(limiti, &LimitsGrid::editorChiuso, this, [this] { ricalcolaSeModificato(); });
    connect(limiti, &LimitsGrid::livelloScelto, this, [this](int r, int l) {
        tabelle().LivelloRitVari[static_cast<std::size_t>(r)] = l;
        modificato();
    });
    limiti->aggiorna();
    for (int r = 0; r < 6; ++r)
        limiti->impostaLivello(r, tabelle().LivelloRitVari[static_cast<std::size_t>(r)]);
    ui_.checkCol->setChecked(tabelle().CondAttiva[78] == 1);
    // Unlike the box in AmboDialog, this one does not refresh the statistics.
    connect(ui_.checkCol, &QCheckBox::toggled, this, [this](bool on) {
        tabelle().CondAttiva[78] = on ? 1 : 0;
        modificato();
        ricalcolaSeModificato();
    });
    completaApertura();
    ui_.limiti->impostaEditorSuClick(framSviluppo()->isHidden());
}

void RitardiVariDialog::dopoAzzera() {
    tabelle().LimitiRitVari = {};
    tabelle().LivelloRitVari = {};
    mostraAzzerata(ui_.limiti, ui_.checkCol);
}

bool RitardiVariDialog::confermaPossibile() {
    TabelleCondizioni& t = tabelle();
    return confermaLimiti<Currency>(this, ui_.limiti, t.LimitiRitVari, t.LivelloRitVari);
}

// Lays out the heading row only; calcolaStatisticheArchivio later enlarges the grid for the data.
// Both use 8 columns, so a new column has to be added in both, and in the two arrays here.
void RitardiVariDialog::preparaStatistiche() {
    GridWidget* g = grigliaStatistiche();
    g->setDimensions(1, 8);
    g->setFixedRows(1);
    const char* titoli[] = {"Val",     "Col.Vincente", "Usciti", "Frequenza",
                            "Ritardo", "Rit.Max",      "Ciclo",  "%Uscita"};
    const int larghezze[] = {450, 1400, 550, 840, 580, 620, 550, 550};
    for (int c = 0; c < 8; ++c) {
        g->setText(0, c, titoli[c]);
        // Each column gets 120 twips over its listed width, so the first is 570 wide.
        g->setColumnWidthTwips(c, larghezze[c] + 120);
        g->setColumnAlignment(c, Qt::AlignCenter);
    }
    adattaStatistiche();
}

void RitardiVariDialog::calcolaStatisticheArchivio() {
    const LetturaEstrazioni l = leggiSelezione(sessione());
    const auto righe = statisticheRitardiVari(l.estrazioni);
    GridWidget* g = grigliaStatistiche();
    g->setFilling(true);
    // One row more than the results, for the heading: result 0 goes to row 1. With no results only
    // the heading is left.
    g->setDimensions(static_cast<int>(righe.size()) + 1, 8);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        for (int c = 0; c < 8; ++c)
            g->setText(r, c, q(righe[i].celle[static_cast<std::size_t>(c)]));
        g->setCellBackground(r, 1, QColor(255, 224, 192));
        g->setRowHeightTwips(r, 210);
        const int lc = righe[i].livelloCiclo;
        // Cycle level 2 is red, 1 is orange and 0 is black; both raised levels are also bold.
        g->setCellForeground(r, 6,
                             lc == 2   ? kRosso
                             : lc == 1 ? QColor(255, 128, 0)
                                       : QColor(Qt::black));
        g->setCellBold(r, 6, lc > 0);
    }
    // Pairs with setFilling(true) above, so a return added between the two must not skip it.
    g->setFilling(false);
    erroreStatistiche()->setText(l.aperto ? q(l.errore)
                                          : QString("Archivio non leggibile: archivio2.cna"));
    // An empty text hides the label, so a successful read also removes the message of an earlier
    // failure.
    erroreStatistiche()->setVisible(!erroreStatistiche()->text().isEmpty());
}

// ----- registration --------------------------------------------------------

void installaFinestreRitardi(MainFrame& w) {
    // The names given here are the keys used by the table below; a name changed in one place must
    // be changed in the other.
    registraFinestraCondizione("CondizAmbata",
                               [](MainFrame& m) -> QDialog* { return new AmbataDialog(m); });
    registraFinestraCondizione("CondizAmbo",
                               [](MainFrame& m) -> QDialog* { return new AmboDialog(m); });
    registraFinestraCondizione("CondRitardiVari",
                               [](MainFrame& m) -> QDialog* { return new RitardiVariDialog(m); });
    struct Voce {
        const char* key;
        const char* finestra;
    };
    // Each handler keeps its own copy of v, since the list and the loop variable are gone when the
    // command runs. The index passed is -1, because each of these windows edits one fixed
    // condition.
    for (const Voce v : {Voce{cmd::CondizioniRitardoSommaAmbate, "CondizAmbata"},
                         Voce{cmd::CondizioniRitardoAmbi, "CondizAmbo"},
                         Voce{cmd::CondizioniRitardiVari, "CondRitardiVari"}})
        w.collega(v.key, [&w, v] {
            apriVoceCondizioni(w, v.key, [&w, v] { apriFinestraCondizione(w, v.finestra, -1); });
        });
}

}  // namespace klb::gui
