/*
 * Builds the dialog that gathers conditions into numbered groups, in two variants chosen by tipo_,
 * and ties both to menu commands. Two grids face each other: list 0 holds the conditions outside
 * the current group and list 1 its members, while righe_ keeps their codes in grid order, so grid
 * row r stands for element r - 1. A move writes the condition tables, redraws the grids and the
 * range, refreshes the statistics and then marks the change for recalculation. ultimoElenco_
 * remembers the list touched last and so decides the direction of a move.
 */
#include "gui/conditions/LinkWindows.h"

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
// Row 0 is the caption, so a grid shows at most 200 conditions; codes past the 200th would stay in
// righe_ without a row.
constexpr int kRigheElenco = 201;
}  // namespace

// The order matters: the editor must exist before mostraGruppo writes into its grids and labels.
// The pairs that do not depend on the group are filled once here, since changing group refreshes
// only pair 0.
GroupConditionDialog::GroupConditionDialog(MainFrame& w, TipoGruppo tipo, QWidget* parent)
    : ConditionDialog(w, descrizioneGruppi(tipo), parent), tipo_(tipo) {
    senzaAzzera();
    senzaEsportazioni();
    bottone(2)->hide();  // the statistics have their own button here
    compattaGruppi(tabelle(), tipo_);
    costruisciEditor();
    mostraGruppo();
    const TabelleCondizioni& t = tabelle();
    // Pair 1 has boxes only in the Link variant, so the other variant fills pair 2 alone.
    if (tipo_ == TipoGruppo::Link) {
        riempiCoppia(1, 0, 2000, {t.ErroriTraLinkDa, t.ErroriTraLinkA});
        riempiCoppia(2, 0, 15, {t.LinkSbagliatiDa, t.LinkSbagliatiA});
    } else {
        riempiCoppia(2, 0, 15, {t.QuadriPuntiSbagliatiDa, t.QuadriPuntiSbagliatiA});
    }
    completaApertura();
    // The statistics start hidden; they are computed only while shown.
    if (frameStatistiche()->isVisible()) commutaStatistiche();
    // While this flag is set calcolaStatisticheArchivio returns at once, so no figures are
    // computed for a window still being built.
    apertura_ = false;
}

// Creates the widgets and connects their signals, but lists no group yet. It also fixes the
// numbering used by the other methods: liste_ 0 and 1, comandi_ 0 to 5, and two slots of combo_
// for each pair, so pair 2 with k = 1 lands in slot 5.
void GroupConditionDialog::costruisciEditor() {
    const bool link = tipo_ == TipoGruppo::Link;
    auto* elenchi = new QHBoxLayout;
    areaEditor()->addLayout(elenchi, 1);
    for (int i = 0; i < 2; ++i) {
        auto* f = new QGroupBox(this);
        f->setObjectName(QString("Frame1_%1").arg(i));
        auto* l = new QVBoxLayout(f);
        auto* g = new GridWidget(kRigheElenco, 2, f);
        g->setObjectName(QString("MSFLink%1").arg(i + 1));
        g->setFixedRows(1);
        g->setColumnWidthTwips(0, 2880);
        g->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        g->setColumnWidthTwips(1, 500);
        g->setRowSelection(true);
        g->setMinimumHeight(260);
        g->setMinimumWidth(280);
        l->addWidget(g);
        liste_[static_cast<std::size_t>(i)] = g;
        elenchi->addWidget(f, 1);
        connect(g, &QTableWidget::currentCellChanged, this, [this, i](int r, int, int pr, int) {
            GridWidget* g = liste_[static_cast<std::size_t>(i)];
            // The old row is cleared before the new one is painted, because a change of column
            // alone reports the same row as both; the other order would erase the highlight.
            if (pr >= 1) g->setCellBackground(pr, 0, QColor());
            if (r >= 1) g->setCellBackground(r, 0, kCelestino);
            // Clearing the other grid's current row leaves a highlight only in the list that the
            // move button will act on.
            GridWidget* altra = liste_[static_cast<std::size_t>(1 - i)];
            if (altra->currentRow() >= 1) altra->setCellBackground(altra->currentRow(), 0, QColor());
            ultimoElenco_ = i;
        });
        // A press on the row that is already current emits no currentCellChanged, so the list is
        // recorded here too. Otherwise, going back to the other grid's current row would leave the
        // move pointing the old way.
        connect(g, &GridWidget::cellPressed, this, [this, i](int r, int, Qt::MouseButton) {
            ultimoElenco_ = i;
            if (r >= 1) selezionaRiga(i, r);
        });
        connect(g, &GridWidget::cellReleased, this, [this, i](int r, int, Qt::MouseButton b) {
            if (b == Qt::RightButton) apriRiga(i, r);
        });
        if (i == 0) {
            auto* sposta = new QPushButton("<>", this);
            sposta->setObjectName("ComTogAgg0");
            sposta->setAutoDefault(false);
            sposta->setFixedWidth(40);
            comandi_[0] = sposta;
            elenchi->addWidget(sposta);
            connect(sposta, &QPushButton::clicked, this, &GroupConditionDialog::sposta);
        }
    }

    // The ranges.
    auto* intervalli = new QHBoxLayout;
    areaEditor()->addLayout(intervalli);
    // Adds one Da/A pair to a grid layout, with the optional title in row riga and the boxes in
    // row riga + 1. It captures locals by reference and is called only inside this function, while
    // the handler it connects copies what it needs.
    auto coppia = [&](QGridLayout* l, int riga, int c, const QString& titolo) {
        if (!titolo.isEmpty()) l->addWidget(new QLabel(titolo, this), riga, 0, 1, 4);
        for (int k = 0; k < 2; ++k) {
            auto* cb = new QComboBox(this);
            cb->setObjectName(QString("%1%2").arg(c == 0 ? "Combo1_" : c == 1 ? "CombTra" : "CombTraL")
                                  .arg(k));
            combo_[static_cast<std::size_t>(c * 2 + k)] = cb;
            l->addWidget(new QLabel(k == 0 ? "Da:" : "A:", this), riga + 1, k * 2);
            l->addWidget(cb, riga + 1, k * 2 + 1);
            // activated fires on a user's choice and not on changes made by code, so refilling a
            // box does not come back here. The text is read instead of the index because the first
            // item need not be 0.
            connect(cb, &QComboBox::activated, this, [this, c, k, cb](int i) {
                scegliLimite(c, k, cb->itemText(i).toInt());
            });
        }
    };
    auto* f3 = new QGroupBox(link ? "Errori ammessi nella  Link" : "Punti Indovinati nella Link:", this);
    f3->setObjectName("Frame3");
    auto* l3 = new QGridLayout(f3);
    numero_ = new QLabel(this);
    numero_->setObjectName("Label1_0");
    l3->addWidget(numero_, 0, 0, 1, 4);
    coppia(l3, 1, 0, QString());
    if (!link) coppia(l3, 3, 2, "Link Sbagliati:");
    intervalli->addWidget(f3);
    if (link) {
        auto* ft = new QGroupBox(this);
        auto* lt = new QGridLayout(ft);
        coppia(lt, 0, 1, "Errori ammessi tra tutte le Link");
        coppia(lt, 2, 2, "Link Sbagliati:");
        intervalli->addWidget(ft);
    }

    // Stepping, deleting, sorting, statistics.
    auto* bottoni = new QGridLayout;
    intervalli->addLayout(bottoni);
    // Entry 0 only keeps the texts aligned with comandi_, whose button 0 was already created
    // between the two lists.
    const QString testi[] = {"", "--", "+", link ? "Elimina Link" : "Elimina Quadro", "Ordina",
                             " Statistiche sulle colonne vincenti "};
    for (int i = 1; i <= 5; ++i) {
        auto* b = new QPushButton(testi[i], this);
        b->setObjectName(QString("ComTogAgg%1").arg(i));
        b->setAutoDefault(false);
        comandi_[static_cast<std::size_t>(i)] = b;
    }
    bottoni->addWidget(comandi_[1], 0, 0);
    bottoni->addWidget(comandi_[2], 0, 1);
    bottoni->addWidget(comandi_[3], 1, 0, 1, 2);
    auto* lab = new QLabel(link ? "Link N°" : "Quadr  N°", this);
    labNum_ = new QLabel(this);
    labNum_->setObjectName("LabLinkNum");
    bottoni->addWidget(lab, 2, 0);
    bottoni->addWidget(labNum_, 2, 1);
    bottoni->addWidget(comandi_[4], 3, 0, 1, 2);
    bottoni->addWidget(comandi_[5], 4, 0, 1, 2);
    intervalli->addStretch(1);
    connect(comandi_[1], &QPushButton::clicked, this, [this] { cambiaGruppo(-1); });
    connect(comandi_[2], &QPushButton::clicked, this, [this] { cambiaGruppo(+1); });
    connect(comandi_[3], &QPushButton::clicked, this, &GroupConditionDialog::elimina);
    // Sorting is a fresh reading of the group from the tables, which drops the order that sposta
    // left by appending to righe_.
    connect(comandi_[4], &QPushButton::clicked, this, [this] {
        mostraGruppo();
        for (GridWidget* g : liste_) {
            g->setCurrentCell(1, 0);
            g->scrollToTop();
        }
    });
    connect(comandi_[5], &QPushButton::clicked, this, &ConditionDialog::commutaStatistiche);

    if (!link) {
        labSt_ = new QLabel(this);
        labSt_->setObjectName("LabSt");
        frameStatistiche()->layout()->addWidget(labSt_);
    }
    frameStatistiche()->setTitle(link ? "Statistiche del Link:" : "Statistiche del Quadro:");
}

// --- listing ----------------------------------------------------------------

void GroupConditionDialog::mostraGruppo() {
    // righe_ is replaced first, because the grids, the member count and the range set at the end
    // are all derived from it.
    const ElencoGruppo e = elencaGruppo(tabelle(), tipo_, corrente_);
    righe_[0] = e.liberi;
    righe_[1] = e.membri;
    riempiElenchi();
    for (GridWidget* g : liste_) {
        g->scrollToTop();
        g->setCurrentCell(1, 1);
    }
    // Moving the current cells above fires the change handlers, the second grid last, which would
    // leave list 1 as the last one touched. With 0 here the first move goes into the group.
    ultimoElenco_ = 0;
    aggiornaIntervallo();
}

void GroupConditionDialog::riempiElenchi() {
    const auto& nomi = nomiCondizioniGruppo(tipo_);
    const bool link = tipo_ == TipoGruppo::Link;
    for (int i = 0; i < 2; ++i) {
        GridWidget* g = liste_[static_cast<std::size_t>(i)];
        const auto& r = righe_[i];
        g->setFilling(true);
        for (int row = 1; row < kRigheElenco; ++row) {
            // Each row is rewritten, blank past the end of the list, so a shorter list leaves no
            // old names below it. With 3 codes, rows 1 to 3 are filled and rows 4 to 200 blanked.
            const std::size_t k = static_cast<std::size_t>(row - 1);
            const int code = k < r.size() ? r[k] : 0;
            g->setText(row, 0, code ? q(nomi[static_cast<std::size_t>(code)]) : QString());
            g->setText(row, 1, code ? QString::number(code) : QString());
        }
        g->setFilling(false);
    }
    const int m = static_cast<int>(righe_[1].size());
    liste_[0]->setText(0, 0, "Condizioni in Gioco");
    liste_[1]->setText(0, 0, (link ? "Link N° " : "Quadro N° ") + n(corrente_));
    if (auto* f = qobject_cast<QGroupBox*>(liste_[1]->parentWidget()))
        f->setTitle((link ? "Condizioni Inserite nella Link " : "Condizioni Inserite nel Quadro: ") +
                    n(m));
    numero_->setText("Numero =" + n(corrente_));
    labNum_->setText(QString::number(corrente_));
    comandi_[2]->setEnabled(corrente_ < kMaxLink);
}

// Works out the range offered for the current group, so it must follow a change of its members. In
// the Link variant the range runs from 0 to the member count, and three members offer 0 to 3; the
// other variant takes both ends from intervalloPunti.
void GroupConditionDialog::aggiornaIntervallo() {
    TabelleCondizioni& t = tabelle();
    int minimo = 0, massimo = static_cast<int>(righe_[1].size());
    if (tipo_ == TipoGruppo::Punti) {
        const IntervalloPunti r = intervalloPunti(t, corrente_);
        minimo = r.minimo;
        massimo = r.massimo;
    }
    // The limits are read back only after this call, so the boxes show what the tables hold under
    // the new range.
    limitaGruppo(t, tipo_, corrente_, minimo, massimo);
    riempiCoppia(0, minimo, massimo,
                 {limiteGruppo(t, tipo_, 1, corrente_), limiteGruppo(t, tipo_, 2, corrente_)});
}

// Offers each integer from minimo to massimo in both boxes and selects the given values. A value
// outside the range is shown at the nearest end without touching the tables: with 2 to 6, a value
// of 9 becomes 6 and selects index 4. minimo must not exceed massimo, as std::clamp requires.
void GroupConditionDialog::riempiCoppia(int coppia, int minimo, int massimo, CoppiaDaA v) {
    for (int k = 0; k < 2; ++k) {
        QComboBox* cb = limite(coppia, k);
        if (!cb) continue;
        const QSignalBlocker b(cb);
        cb->clear();
        for (int x = minimo; x <= massimo; ++x) cb->addItem(QString::number(x));
        cb->setCurrentIndex(std::clamp(k == 0 ? v.da : v.a, minimo, massimo) - minimo);
    }
}

// Returns 0 for the caption, a negative row and the blank rows past the end of the list; callers
// take 0 as nothing to act on.
int GroupConditionDialog::codiceRiga(int lista, int riga) const {
    const auto& r = righe_[lista];
    return riga >= 1 && static_cast<std::size_t>(riga - 1) < r.size() ? r[static_cast<std::size_t>(riga - 1)]
                                                                         : 0;
}

// --- gestures ---------------------------------------------------------------

void GroupConditionDialog::selezionaRiga(int lista, int riga) {
    liste_[static_cast<std::size_t>(lista)]->setCurrentCell(riga, 0);
    ultimoElenco_ = lista;
}

// The table cell for this code and group receives the code itself on entry and 0 on exit. righe_
// is changed in step, so the lists need not be read again. On a blank row nothing moves and the
// display is only refreshed.
void GroupConditionDialog::sposta() {
    const int da = ultimoElenco_;
    GridWidget* g = liste_[static_cast<std::size_t>(da)];
    const int riga = std::max(g->currentRow(), 1);
    const int code = codiceRiga(da, riga);
    if (code != 0) {
        // Into the group it goes to the end of the members; out of it, to
        // the end of the conditions in play ("Ordina" sorts them again).
        cellaGruppo(tabelle(), tipo_, code, corrente_) =
            da == 0 ? static_cast<std::int16_t>(code) : std::int16_t{0};
        righe_[da].erase(righe_[da].begin() + (riga - 1));
        righe_[1 - da].push_back(code);
    }
    riempiElenchi();
    // The same row number stays current, so repeated clicks move consecutive conditions: once row
    // 3 has gone, the old row 4 stands in row 3 and is next.
    g->setCurrentCell(riga, 0);
    ultimoElenco_ = da;
    if (code != 0 && da == 0) {
        // The member just added is the last one, so its row equals the new size; past 200 the
        // scroll stops at the grid's last row.
        const int r = static_cast<int>(righe_[1].size());
        liste_[1]->scrollToItem(liste_[1]->item(std::min(r, kRigheElenco - 1), 0));
    }
    aggiornaIntervallo();
    aggiornaStatistiche();
    if (code != 0) dopoModifica();
}

// Applies one choice to the stored pair that coppia names. impostaLimite takes and returns the
// whole pair, so both ends are written back and both boxes are set again, not just the one the
// user changed.
void GroupConditionDialog::scegliLimite(int coppia, int k, int valore) {
    TabelleCondizioni& t = tabelle();
    std::int32_t* da = nullptr;
    std::int32_t* a = nullptr;
    // Group limits are stored as 16-bit values, unlike the 32-bit fields of the other pairs, so
    // they are edited in these copies and narrowed when written back.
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
        const int i = cb->findText(QString::number(j == 0 ? p.da : p.a));
        if (i >= 0) cb->setCurrentIndex(i);
    }
    CoppiaDaA& ultimo = applicati_[static_cast<std::size_t>(coppia)];
    if (p.da != ultimo.da || p.a != ultimo.a) {
        ultimo = p;
        dopoModifica();
    }
}

void GroupConditionDialog::apriRiga(int lista, int riga) {
    if (riga < 1) return;
    selezionaRiga(lista, riga);
    const int code = codiceRiga(lista, riga);
    // A blank row or a running calculation ends the gesture here, with the row selected but no
    // window opened.
    if (code == 0 || calcoloInCorso()) return;
    const auto f = finestraDelCodice(code);
    // Two things can be lacking: a window mapped to this code, or the registration of that window
    // under its name. Either way the user gets the same message with the condition's name.
    if (!f || !finestraCondizioneRegistrata(f->finestra)) {
        Avviso(this, StileAvviso::Ok, windowTitle(), "La finestra di questa condizione non e ancora disponibile:",
               q(nomiCondizioniGruppo(tipo_)[static_cast<std::size_t>(code)]));
        return;
    }
    apriCondizionePerCodice(principale(), code);
    // The condition may have left play or changed its values: list again.
    comandi_[4]->click();
    aggiornaStatistiche();
}

// Steps to the neighbouring group, never below 1 or above kMaxLink. Going forward also needs a
// member in the current group, so a step on from an empty group 3 stays at 3 instead of opening
// group 4.
void GroupConditionDialog::cambiaGruppo(int passo) {
    if (passo < 0 && corrente_ >= 2) {
        --corrente_;
    } else if (passo > 0 && corrente_ < kMaxLink && !righe_[1].empty()) {
        ++corrente_;
    } else {
        comandi_[2]->setEnabled(corrente_ < kMaxLink);
        return;
    }
    mostraGruppo();
    grigliaStatistiche()->scrollToTop();
    aggiornaStatistiche();
}

// corrente_ is kept, so the window then lists whatever the tables hold under the same number.
void GroupConditionDialog::elimina() {
    eliminaGruppo(tabelle(), tipo_, corrente_);
    mostraGruppo();
    aggiornaStatistiche();
    dopoModifica();
}

// The change is recorded first, because the recalculation is conditional on it.
void GroupConditionDialog::dopoModifica() {
    modificato();
    ricalcolaSeModificato();
}

// --- frame hooks --------------------------------------------------------------

void GroupConditionDialog::primaDelCalcolo() {
    // The groups are rebuilt before the base class does its own preparation, so that step already
    // finds them up to date.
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
    // The points variant has rows 0 to kMassimoPunteggio and one more for anything above, hence
    // the + 2.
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

void GroupConditionDialog::calcolaStatisticheArchivio() {
    if (apertura_) return;
    Sessione& s = sessione();
    const ValoriArchivio& a =
        cache_.valori(s.dati.resolve(kFileSelezione), tabelle(), s.sistema.StatoNumeriPronostico);
    // Only column 1 is written below. The labels in column 0 and the number of rows come from
    // preparaStatistiche, which must have run before.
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
        // labSt_ is created only in the points variant, so it may be touched only in this branch.
        labSt_->setText(q(st.etichetta));
        errore = st.errore;
    }
    g->setFilling(false);
    erroreStatistiche()->setText(q(errore));
    erroreStatistiche()->setVisible(!errore.empty());
}

// --- installation -------------------------------------------------------------

void installaFinestreLink(MainFrame& w) {
    // The names registered here are the ones the commands below pass on when they open a window,
    // so a renamed entry must change in both places. The factory makes a new dialog at each call.
    registraFinestraCondizione("Links", [](MainFrame& m) -> QDialog* {
        return new GroupConditionDialog(m, TipoGruppo::Link);
    });
    registraFinestraCondizione("LinksPunti", [](MainFrame& m) -> QDialog* {
        return new GroupConditionDialog(m, TipoGruppo::Punti);
    });
    for (const auto& [key, nome] : {std::pair{cmd::CondizioniLink, "Links"},
                                    std::pair{cmd::CondizioniPuntiTraCondizioni, "LinksPunti"}}) {
        // key and nome are copied because the loop variables are gone by the time the command is
        // used; w is held by reference and must outlive the connection.
        w.collega(key, [&w, key, nome] {
            apriVoceCondizioni(w, key, [&w, nome] { apriFinestraCondizione(w, nome, -1); });
        });
    }
}

}  // namespace klb::gui
