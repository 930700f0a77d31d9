/*
 * Drives the dialog that turns one forecast and a list of catalogue entries into many small
 * systems, then previews, prints, checks or saves them. The copy counts in perVoce_ become
 * requests in richieste(), and avviaRun() hands these with the forecast to a job that works out
 * each system and draws it into one print document. fineRun() closes that document and offers the
 * follow-up commands, which read run_ and doc_. While the job runs, run_ belongs to it, so the
 * widgets are locked and commands and closing are refused. Changing the filter or resetting drops
 * the run, and the next print generates again.
 */
#include "gui/retail/RidottiAutomaticiWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "core/analysis/scrutiny.h"
#include "core/base/cost_text.h"
#include "core/base/textfile.h"
#include "core/print/receipt.h"
#include "core/print/slip_calibration.h"
#include "core/print/slip_run.h"
#include "core/reduced/name_list.h"
#include "core/retail/forecast_panel.h"
#include "core/session/retail_services.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/CedolinaCartaWindow.h"
#include "gui/print/SuperStarDialog.h"
#include "gui/print/TaraturaSchedineWindow.h"
#include "gui/retail/ForecastBoard.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

using F = RidottiAutomaticiWindowForm;

constexpr int kPosizione = 103;  // ParametriQuadri 103/104

}  // namespace

// The steps depend on each other: the job exists before costruisci() wires buttons to it, and the
// print settings are read before the totals, which need the columns per slip. The saved state
// comes last, over a grid that is already usable if there is none to read.
RidottiAutomaticiWindow::RidottiAutomaticiWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()), nomi_(elencoNomiRidotti()) {
    setObjectName("gestRidotti2");
    setWindowTitle("Ridotti Automatici:");
    job_ = new JobRunner(s_, this);
    // Counts are indexed by catalogue entry from 1, not by grid row, so they do not depend on
    // which rows the filter shows. Element 0 is unused.
    perVoce_.assign(nomi_.size() + 1, 0);
    // The check box writes straight into the session's system, so the value found at opening is
    // kept here for chiudi() to put back.
    giocaSuperStarSalvato_ = s_.sistema.GiocaSuperStar;
    costruisci();
    connect(job_, &JobRunner::progresso, this,
            [this](double, qint64, qint64, const QString& t) { ui_.labProgresso->setText(t); });
    connect(job_, &JobRunner::finito, this, &RidottiAutomaticiWindow::fineRun);

    // The three hooks are plain function members, and their callers test them before use. They
    // read filePdf_ when called, so a path set after construction still counts.
    apriCedolinaSistemino = [this](QWidget* p, bool subito) {
        OpzioniCedolina o;
        o.stampaSubito = subito;
        o.filePdf = filePdf_;
        return apriCedolina(p, s_, o);
    };
    apriSpoglioSistemini = [this] { apriSpoglio(w_, true); };
    mostraAnteprima = [this](std::shared_ptr<preview::cPrinterPreview> d) {
        mostraAnteprimaPagine(
            this, std::move(d),
            {.stampante = &s_.impostazioni.StampanteCorrente, .filePdf = filePdf_});
    };

    // --- opening ---
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    leggiImpostazioniStampa();
    riempiGriglia();
    std::string errore;
    if (const auto letto = retail::leggiFileStatoAutomatici(s_.dati, &errore)) {
        const auto& st = *letto;
        // The filter goes first because filtra() zeroes every copy count; the saved counts are
        // loaded after it.
        filtra(st.filtro);
        ui_.board->impostaStati(st.pronostico);
        // Both bounds are checked because the catalogue and the saved state may differ in length;
        // entries beyond the shorter one keep 0 copies.
        for (std::size_t e = 1; e < perVoce_.size() && e < st.perVoce.size(); ++e)
            perVoce_[e] = st.perVoce[e][0];
        // riempiGriglia() writes "Stampa No" in every row, so the loaded counts have to be shown
        // row by row.
        for (int r = 1; r < ui_.grid->rowCount(); ++r) mostraRiga(r);
        aggiornaTotali();
        if (!errore.empty()) w_.mostraStato(1, q(errore));
    }
    aggiornaContatore();
}

// The job writes into this object's members, so they must not be destroyed until it has ended.
RidottiAutomaticiWindow::~RidottiAutomaticiWindow() { job_->attendi(); }

// Builds the form and wires it. Where a signal handler writes to the session, the widget gets its
// starting value before the connection, so that filling the form does not count as a choice by the
// user.
void RidottiAutomaticiWindow::costruisci() {
    using C = F::Comando;
    ui_.setupUi(this);
    connect(ui_.board, &ForecastBoard::cambiato, this, &RidottiAutomaticiWindow::aggiornaContatore);
    connect(ui_.tutti, &QPushButton::clicked, this, [this] {
        retail::StatiNumeri s{};
        // Numbers index the state array directly from 1 to 90; element 0 stays 0.
        for (int n = 1; n <= 90; ++n) s[static_cast<std::size_t>(n)] = 1;
        ui_.board->impostaStati(s);
    });
    connect(ui_.nessuno, &QPushButton::clicked, this, [this] { ui_.board->impostaStati({}); });
    ui_.stat->impostaFrequenze([this] {
        const auto f = retail::frequenzeSelezione(s_.dati);
        return std::pair{f.frequenze, f.estrazioni};
    });

    ui_.grid->copia = [this](int r, int verso) { verso > 0 ? aggiungiCopia(r) : togliCopia(r); };
    connect(ui_.grid, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        // Row 0 is the header, and a click outside the copies column changes nothing.
        if (r < 1 || c != 0) return;
        ui_.grid->setCurrentCell(r, c);
        if (b == Qt::LeftButton)
            aggiungiCopia(r);
        else if (b == Qt::RightButton)
            togliCopia(r);
    });
    for (std::size_t i = 0; i < ui_.optRid.size(); ++i) {
        const int v = F::kFiltri[i];
        // Uses clicked and not toggled: filtra() checks the button from code, which would
        // otherwise start a second filter change inside the first.
        connect(ui_.optRid[i], &QRadioButton::clicked, this, [this, v] { impostaFiltro(v); });
    }

    connect(ui_.combNomi, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing the list sends index -1, and the run may already be empty by then; both cases
        // must not reach elaborati.
        if (i < 0 || static_cast<std::size_t>(i) >= run_.elaborati.size()) return;
        const int n = run_.elaborati[static_cast<std::size_t>(i)].schedine;
        ui_.dal->setRange(0, n);
        ui_.al->setRange(0, n);
        // The end is set before the start, so the start at 1 finds an end that is already high
        // enough. For a system of 6 slips the bars read 1 and 6; with 0 slips the range holds both
        // at 0.
        ui_.al->setValue(n);
        ui_.dal->setValue(1);
    });
    connect(ui_.dal, &QScrollBar::valueChanged, this, [this](int v) {
        ui_.labDal->setText(" " + QString::number(v));
        // The two bars push each other. With the range at 2 to 4, moving the start to 7 takes the
        // end to 7; the end's handler then finds 7 > 7 false and the exchange stops there.
        if (ui_.al->value() < v) ui_.al->setValue(v);  // first <= last
    });
    connect(ui_.al, &QScrollBar::valueChanged, this, [this](int v) {
        ui_.labAl->setText(" " + QString::number(v));
        if (ui_.dal->value() > v) ui_.dal->setValue(v);
    });

    for (std::size_t i = 0; i < 3; ++i)
        connect(ui_.opCedola[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of option sends two signals, one from the button going off and one from the
            // button going on; the second alone carries the new choice.
            if (!on) return;
            // The choice lives in the calibration data, so it is stored together with it by
            // salvaImpostazioniStampa().
            taratura_.OpzioneCedola = static_cast<std::int32_t>(i);
            ui_.cmd[C::ImpostaCedolina]->setVisible(i == F::CedolinaCarta);
            ui_.cmd[C::StampaCedoline]->setVisible(!run_.elaborati.empty() && i != F::SoloSchedine);
        });
    ui_.giocaSuperStar->setChecked(s_.sistema.GiocaSuperStar == 2);
    ui_.superStar->setVisible(ui_.giocaSuperStar->isChecked());
    connect(ui_.superStar, &QPushButton::clicked, this, [this] { apriSuperStar(s_, this); });
    connect(ui_.giocaSuperStar, &QCheckBox::toggled, this, [this](bool on) {
        // The session uses 2 for playing and 1 for not playing. Costs and slips read this value,
        // so it takes effect while the window is open.
        s_.sistema.GiocaSuperStar = on ? 2 : 1;
        ui_.superStar->setVisible(on);
    });
    const bool estera = s_.impostazioni.SchedinaEstera == 1;
    if (estera) {  // custom slips: no subscription, no SuperStar
        ui_.abbonamento->hide();
        ui_.giocaSuperStar->hide();
        ui_.superStar->hide();
    }
    elencaStampanti(ui_.stampanti, s_.impostazioni.StampanteCorrente);
    connect(ui_.stampanti, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // An empty text, as when the list has no current item, must not wipe the chosen printer's
        // name.
        if (!t.isEmpty()) s_.impostazioni.StampanteCorrente = t.toStdString();
    });
    auto* proprieta =
        pulsanteProprietaStampante(ui_.fStampa, ui_.stampanti, s_.impostazioni.StampanteCorrente);
    ui_.layoutStampa->addWidget(proprieta, 5, 1);
    // Made after the form: its place in the tab order is still beside the list.
    QWidget::setTabOrder(ui_.stampanti, proprieta);
    // Only re-reads the calibration: the slip layout may have changed on disk.
    connect(ui_.opVert, &QCheckBox::clicked, this, [this] { cinqueColonne(); });

    // Goes straight to the job and not through eseguiComando(), which refuses everything while a
    // job runs.
    connect(ui_.annullaStampa, &QPushButton::clicked, this, [this] { job_->interrompi(); });
    for (int i : {C::PronosticoStatistico, C::ChiudiStatistica, C::Genera, C::StampaSchedine,
                  C::Taratura, C::Chiudi, C::ImpostaCedolina, C::StampaDallaAlla, C::Salva,
                  C::Spoglio, C::Azzera, C::StampaCedoline, C::Annulla})
        connect(ui_.cmd[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { eseguiComando(i); });

    // The widgets that blocca() disables during a run or a print. The stop button annullaStampa is
    // not added here, since it has to answer while the job runs.
    bloccabili_ = {ui_.frame1, ui_.casuale, ui_.stat,    ui_.frame3, ui_.frame4,
                   ui_.frame6, ui_.fRist,   ui_.fStampa, ui_.grid};
    for (int i : {C::Azzera, C::StampaCedoline, C::Genera, C::StampaSchedine, C::Taratura,
                  C::Chiudi, C::ImpostaCedolina, C::Salva, C::Spoglio})
        bloccabili_.push_back(ui_.cmd[static_cast<std::size_t>(i)]);
}

int RidottiAutomaticiWindow::righe() const { return ui_.grid->rowCount() - 1; }

// Fills the grid with the entries that pass the filter and rebuilds righeVoce_, which maps a grid
// row to its entry number. If the entries at positions 0, 3 and 7 pass, righeVoce_ becomes 0, 1,
// 4, 8: the leading 0 stands for the header row. Copy counts are not shown here; callers that
// restore them call mostraRiga() afterwards.
void RidottiAutomaticiWindow::riempiGriglia() {
    righeVoce_.assign(1, 0);
    ui_.grid->setUpdatesEnabled(false);
    std::vector<std::size_t> scelte;
    for (std::size_t e = 0; e < nomi_.size(); ++e) {
        const std::string& v = nomi_[e];
        // Lines under 11 characters are not parsed as entries. They still hold their place in the
        // numbering, so the numbers of the later entries do not shift.
        if (v.size() < 11) continue;
        if (filtro_ > 0 && retail::leggiVoce(v).punti != filtro_) continue;
        scelte.push_back(e);
    }
    // The rows are chosen in a first pass so that the grid is sized once, header included, before
    // any cell is written.
    ui_.grid->setRowCount(static_cast<int>(scelte.size()) + 1);
    int r = 0;
    for (std::size_t e : scelte) {
        const std::string& v = nomi_[e];
        const auto voce = retail::leggiVoce(v);
        const auto testi = retail::testiVoce(v);
        ++r;
        righeVoce_.push_back(static_cast<int>(e) + 1);
        ui_.grid->setRowHeightTwips(r, 320);
        ui_.grid->setText(r, 0, "Stampa No");
        ui_.grid->setText(r, 1, q(testi.nonFisse));
        ui_.grid->setText(r, 2, q(testi.fisse));
        ui_.grid->setText(r, 3, q(testi.garanzia));
        ui_.grid->setText(r, 4, q(testi.vincite));
        ui_.grid->setText(
            r, 5,
            q(costoColonne(voce.colonne, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar,
                           s_.layoutStampa.SuperStarPerSchedina)));
        ui_.grid->setCellBackground(r, 5, kVerdino);
        ui_.grid->setText(r, 6, q(" " + std::to_string(voce.colonne)));
        ui_.grid->setText(r, 7, q(testi.nome));
        ui_.grid->setText(r, 8, q(" " + std::to_string(e + 1)));
    }
    ui_.grid->widenColumnsToText();
    ui_.grid->setUpdatesEnabled(true);
    if (ui_.grid->rowCount() > 1) ui_.grid->setCurrentCell(1, 0);
}

// Switches the view to guarantee 2 to 5, or to 0 for all entries; other values count as 0. The
// radio buttons run from all down to 2, hence 6 - filtro: 5 gives button 1 and 2 gives button 4.
// Counts and run are dropped before the grid is refilled, and the totals are taken last, from the
// new rows.
void RidottiAutomaticiWindow::filtra(int filtro) {
    if (filtro != 0 && (filtro < 2 || filtro > 5)) filtro = 0;
    filtro_ = filtro;
    const int idx = filtro == 0 ? 0 : 6 - filtro;
    ui_.optRid[static_cast<std::size_t>(idx)]->setChecked(true);
    // A new view: the copies and the run go.
    std::fill(perVoce_.begin(), perVoce_.end(), 0);
    sistemini_.clear();
    run_ = {};
    azzeraRistampa();
    riempiGriglia();
    aggiornaTotali();
    ui_.cmd[F::Salva]->hide();
    ui_.cmd[F::Spoglio]->hide();
}

// Leaves one view and enters another: the current texts, forecast and counts are written under the
// old filter, filtra() empties the window, then the new filter's snapshot is read back. If the
// snapshot cannot be read, the new view stays with no copies, and the texts and forecast remain as
// they were.
void RidottiAutomaticiWindow::impostaFiltro(int filtro) {
    // The view left is kept in its snapshot; a failure is said but does not
    // stop the change.
    retail::VistaAutomatici v;
    v.differenza = ui_.text1->text().toStdString();
    v.nome = ui_.text2->text().toStdString();
    v.pronostico = ui_.board->stati();
    for (std::size_t e = 1; e < perVoce_.size() && e < v.perVoce.size(); ++e)
        v.perVoce[e][0] = perVoce_[e];
    for (std::size_t r = 1; r < righeVoce_.size(); ++r) {
        const auto n = perVoce_[static_cast<std::size_t>(righeVoce_[r])];
        if (r < v.perVoce.size()) v.perVoce[r][1] = n;
        v.perRiga.push_back(n);
    }
    std::string scrittura;
    // Must come before filtra(), since filtro_ still names the view being left and the counts are
    // still there.
    if (!retail::salvaFileVista(s_.dati, filtro_, v, &scrittura))
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(scrittura));
    filtra(filtro);
    std::string errore;
    const auto letta = retail::leggiFileVista(s_.dati, filtro_, &errore);
    if (!letta) return;
    const auto& l = *letta;
    ui_.text1->setText(q(l.differenza));
    ui_.text2->setText(q(l.nome));
    ui_.board->impostaStati(l.pronostico);
    for (std::size_t e = 1; e < perVoce_.size() && e < l.perVoce.size(); ++e)
        perVoce_[e] = l.perVoce[e][0];
    for (int r = 1; r < ui_.grid->rowCount(); ++r) mostraRiga(r);
    aggiornaTotali();
    if (!errore.empty()) w_.mostraStato(1, q(errore));
}

void RidottiAutomaticiWindow::mostraRiga(int r) {
    if (r < 1 || static_cast<std::size_t>(r) >= righeVoce_.size()) return;
    // Two steps: the row gives the entry number, and the entry number gives the count.
    const int n = perVoce_[static_cast<std::size_t>(righeVoce_[static_cast<std::size_t>(r)])];
    ui_.grid->setText(r, 0, n > 0 ? " " + QString::number(n) : QString("Stampa No"));
    ui_.grid->setCellBackground(r, 0, n > 0 ? kCiano : QColor());
}

// Adds one copy to the row's entry. The limit is tested before the increment, so a total already
// at kMassimoSistemini is refused and the count stays unchanged.
void RidottiAutomaticiWindow::aggiungiCopia(int r) {
    if (r < 1 || static_cast<std::size_t>(r) >= righeVoce_.size()) return;
    // The limit counts the copies of every entry.
    if (retail::copieTotali(richieste()) >= retail::kMassimoSistemini) {
        Avviso(this, StileAvviso::Ok, "Max 1000:", {},
               "Non si possono stampare pi\xC3\xB9 di 1000 Sistemini", "Per volta");
        return;
    }
    ++perVoce_[static_cast<std::size_t>(righeVoce_[static_cast<std::size_t>(r)])];
    mostraRiga(r);
    // Different copies make the reprint list out of date, so it is emptied.
    azzeraRistampa();
    aggiornaTotali();
}

void RidottiAutomaticiWindow::togliCopia(int r) {
    if (r < 1 || static_cast<std::size_t>(r) >= righeVoce_.size()) return;
    auto& n = perVoce_[static_cast<std::size_t>(righeVoce_[static_cast<std::size_t>(r)])];
    // The count stops at 0; a right click on a row without copies leaves it at "Stampa No".
    if (n >= 1) --n;
    mostraRiga(r);
    azzeraRistampa();
    aggiornaTotali();
}

// Turns the counts into requests, in grid order, leaving out rows without copies. Each request
// carries the first 22 characters of the entry, its copies and its row. If row 3 shows entry 8
// with 2 copies, the request holds the start of nomi_[7], then 2 and 3.
std::vector<retail::Richiesta> RidottiAutomaticiWindow::richieste() const {
    std::vector<retail::Richiesta> out;
    for (std::size_t r = 1; r < righeVoce_.size(); ++r) {
        const int e = righeVoce_[r];
        const int n = perVoce_[static_cast<std::size_t>(e)];
        if (n > 0)
            out.push_back(
                {nomi_[static_cast<std::size_t>(e - 1)].substr(0, 22), n, static_cast<int>(r)});
    }
    return out;
}

// Both the totals on screen and the run take the columns per slip from here, so the slips
// announced and the slips printed are cut by the same number.
int RidottiAutomaticiWindow::colonnePerSchedina() const {
    return analysis::colonneSchedina(s_.impostazioni.SchedinaEstera == 1 ? 1 : 0,
                                     taratura_.SchedinaFattore1, taratura_.SchedinaFattore2);
}

void RidottiAutomaticiWindow::aggiornaTotali() {
    // The slips as the run cuts them.
    const auto t = retail::totaliRichieste(richieste(), colonnePerSchedina());
    ui_.totali[F::Sistemi]->setText("Sist." + q(conSegno(t.sistemi)));
    ui_.totali[F::Schede]->setText("Sche." + q(conSegno(t.schede)));
    ui_.totali[F::Colonne]->setText("Colo." + q(conSegno(t.colonne)));
}

void RidottiAutomaticiWindow::aggiornaContatore() {
    ui_.labPron->setText(QString::number(retail::contaPronostico(ui_.board->stati()).giocati()));
}

// Empties the reprint controls. Clearing the list signals index -1, which its handler ignores, so
// the ranges are reset here by hand.
void RidottiAutomaticiWindow::azzeraRistampa() {
    ui_.combNomi->clear();
    ui_.dal->setRange(0, 0);
    ui_.al->setRange(0, 0);
    ui_.cmd[F::StampaCedoline]->hide();
}

void RidottiAutomaticiWindow::blocca(bool on) {
    for (QWidget* w : bloccabili_) w->setEnabled(!on);
    ui_.attesa->setVisible(on);
}

// Single entry point for the command buttons. A running job blocks them all, because the commands
// read or replace run_ and doc_, which the job and fineRun() are still filling.
void RidottiAutomaticiWindow::eseguiComando(int i) {
    if (job_->inCorso()) return;
    switch (i) {
        case F::PronosticoStatistico: {
            // isHidden() reads the widget's own flag, so the answer does not depend on whether the
            // parent is on screen.
            const bool mostra = ui_.casuale->isHidden();
            ui_.casuale->setVisible(mostra);
            ui_.stat->setVisible(mostra);
            return;
        }
        case F::ChiudiStatistica:
            ui_.casuale->hide();
            ui_.stat->hide();
            return;
        case F::Genera:
            avviaRun(DopoRun::Anteprima);
            return;
        case F::StampaSchedine:
            if (!confermaStampa("Accettarsi che le schedine siano inserite",
                                "nella stampante nel verso che si è selezionato."))
                return;
            // Without a finished run the print has to wait for one: the request is kept in dopo_
            // and fineRun() prints at the end. With a run in hand, its pages are printed without
            // generating again.
            if (run_.elaborati.empty())
                avviaRun(DopoRun::StampaSchedine);
            else
                stampaSchedine();
            return;
        case F::Taratura:
            // The calibration window receives the session and not this window's copy, so that copy
            // is saved first and read again afterwards. Without the second step the old values
            // would be used, and later written back.
            salvaImpostazioniStampa();
            apriTaraturaStampante(this, s_);
            leggiImpostazioniStampa();
            return;
        case F::Chiudi:
            chiudi(true);
            return;
        case F::ImpostaCedolina:
            stampaCedoline(true);
            return;
        case F::StampaDallaAlla:
            stampaDallaAlla();
            return;
        case F::Salva:
            salva();
            return;
        case F::Spoglio:
            spoglio();
            return;
        case F::Azzera:
            azzera();
            return;
        case F::StampaCedoline:
            stampaCedoline(false);
            return;
        case F::Annulla:
            chiudi(false);
            return;
        default:
            return;
    }
}

// Asks for consent before printing. It answers false without asking if the chosen printer is not
// installed, and only an explicit yes counts as consent. An empty second line selects the short
// message, without the words about paper direction.
bool RidottiAutomaticiWindow::confermaStampa(const QString& riga1, const QString& riga2) {
    if (!stampanteInstallata(this, q(s_.impostazioni.StampanteCorrente))) return false;
    const QString titolo = "Stampante in corso... " + q(s_.impostazioni.StampanteCorrente);
    const RispostaAvviso r = riga2.isEmpty()
                                 ? Avviso(this, StileAvviso::SiAnnullaAttenzione, titolo, {}, riga1,
                                          "Premere 'S\xC3\xAC' Per Procedere con la Stampa.:")
                                 : Avviso(this, StileAvviso::SiAnnullaAttenzione, titolo, riga1,
                                          riga2, "(Orizzontale o Verticale).",
                                          "Premere 'S\xC3\xAC' Per Procedere con la Stampa.:");
    return r == Bottone::Si;
}

// Checks the input, generates the systems, opens the document and starts the job. The job does the
// heavy work and the outcome is handled in fineRun(); dopo says what happens there.
void RidottiAutomaticiWindow::avviaRun(DopoRun dopo) {
    bool ok = false;
    // The text is rounded to the nearest whole number, halves away from zero: "2.5" becomes 3. The
    // conversion expects a decimal point, so "2,5" and an empty field are both refused.
    const int d = static_cast<int>(std::lround(ui_.text1->text().trimmed().toDouble(&ok)));
    if (!ok) return;  // not a number: nothing, as with no copies
    const auto rich = richieste();
    auto gen = retail::generaSistemini(ui_.board->stati(), rich, d);
    // The generator can refuse the forecast or the requests. Its notice is shown and the earlier
    // run is dropped, so that no command can work on results that no longer match.
    if (gen.fermato) {
        if (gen.primaCella) ui_.board->setCurrentCell(0, 0);
        std::array<QString, 4> l;
        for (std::size_t k = 0; k < 4 && k < gen.avviso.righe.size(); ++k)
            l[k] = q(gen.avviso.righe[k]);
        Avviso(this, StileAvviso::Ok, q(gen.avviso.titolo), {}, l[0], l[1], l[2]);
        sistemini_.clear();
        run_ = {};
        return;
    }
    sistemini_ = std::move(gen.sistemini);
    dopo_ = dopo;
    run_ = {};
    azzeraRistampa();
    erroreRun_.clear();

    auto& imp = s_.impostazioni;
    const print::TaraturaStampa taratura = taratura_;
    const bool estera = imp.SchedinaEstera == 1;
    const int perSchedina = colonnePerSchedina();
    // The document is shared: the job keeps its own reference while drawing, and doc_ keeps it
    // alive afterwards for preview and reprints.
    auto doc = std::make_shared<preview::cPrinterPreview>();
    if (!print::apriDocumentoStampa(*doc, infoStampantePerNome(q(imp.StampanteCorrente)))) {
        erroreStampante(this);
        return;
    }
    doc_ = doc;
    print::DatiRicevuta base =
        print::datiRicevuta(s_.sistema, imp, taratura, s_.layoutStampa.SuperStarPerSchedina);
    base.Quote = 1;
    base.ruotata = estera;
    print::OpzioniSchedine os;
    os.ColonnePerSchedina = perSchedina;
    os.estera = estera;
    os.CodiceAbbonamento =
        print::codiceAbbonamento(ui_.abbonamento->currentText().trimmed().toInt());
    os.centrale = imp.AllineamentoStampa == 1;
    os.GiocaSuperStar = s_.sistema.GiocaSuperStar;
    os.SuperStarPerSchedina = s_.layoutStampa.SuperStarPerSchedina;
    os.CostoColonna = imp.CostoColonna;
    const LayoutStampa layout = s_.layoutStampa;
    const std::string nomeBase = ui_.text2->text().toStdString();
    // The room for columns is taken as at least 1, even if the session gives 0 or less.
    const std::int64_t capienza = std::max<std::int64_t>(s_.MaxColonne, 1);
    // The job gets copies of the systems, the layout and the calibration, so it works on the
    // values at the start. The data root is passed by reference and has to outlive the job.
    const auto sistemini = sistemini_;
    const DataRoot& dati = s_.dati;
    // Locked before the job starts, so that no click can change the input or read run_ in between.
    blocca(true);
    ui_.progresso->show();
    ui_.labProgresso->setText({});
    job_->avvia([this, doc, base, os, taratura, layout, nomeBase, capienza, sistemini, rich,
                 perSchedina, &dati](const ProgressSink& sink, std::stop_token stop) {
        int fatti = 0;
        const int tutti = static_cast<int>(sistemini.size());
        std::string errore;
        // Called for each system once it is worked out; returning false stops the run. It draws
        // the front page and then the slips. The page lists for printing are later computed from
        // the slip counts alone, so this order must match what those functions expect.
        auto disegna = [&](const retail::SisteminoElaborato& el) {
            // The document already has its first page, so a new one is started only from the
            // second system on.
            if (fatti > 0) doc->newPage();
            print::DatiRicevuta d = base;
            d.StatoNumeri = el.stati;
            d.NumColonne = static_cast<std::int64_t>(el.colonne.size());
            d.NomeSistema = el.nome;
            d.TipoSistema = retail::tipoSistemaVoce(retail::leggiVoce(el.voce));
            print::stampaFrontespizio(*doc, d);
            print::OpzioniSchedine o = os;
            o.PrimaSchedina = 1;
            o.UltimaSchedina = el.schedine;
            o.NomeSistema = el.nome;
            const auto r = print::StampaSchedine(
                *doc, o, taratura, layout, static_cast<std::int32_t>(el.colonne.size()),
                [&el](std::int32_t j) { return el.colonne[static_cast<std::size_t>(j - 1)]; },
                [&stop] { return stop.stop_requested(); });
            ++fatti;
            report(sink, {fatti, tutti, fatti, 0, 0, "Sistemino " + el.nome});
            if (!r.errore.empty()) {
                errore = r.errore;
                return false;
            }
            // A stop request is checked here too, so a cancel that arrives after the last slip
            // still ends the run before the next system.
            return !r.annullata && !stop.stop_requested();
        };
        run_ = retail::elaboraSistemini(sistemini, rich, nomeBase, perSchedina, capienza,
                                        retail::catalogoAutomatici(dati), disegna);
        erroreRun_ = q(errore);
    });
}

// Follows the end of the job, whether complete or cut short. The document is closed first and the
// widgets are unlocked before any message or print, because stampaPagine() does its own locking.
void RidottiAutomaticiWindow::fineRun(bool interrotto) {
    ui_.progresso->hide();
    blocca(false);
    if (doc_) {
        doc_->endDoc();
        doc_->showReport();
    }
    const bool fermato = run_.fermato || interrotto;
    if (!run_.avviso.titolo.empty()) {
        std::array<QString, 4> l;
        for (std::size_t k = 0; k < 4 && k < run_.avviso.righe.size(); ++k)
            l[k] = q(run_.avviso.righe[k]);
        Avviso(this, StileAvviso::OkManomesso, q(run_.avviso.titolo), l[0], l[1], l[2], l[3]);
    } else if (!erroreRun_.isEmpty()) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, erroreRun_);
    }
    if (fermato) {
        // A run cut short is not a document to print: the next print generates again.
        run_.elaborati.clear();
        sistemini_.clear();
        azzeraRistampa();
        // The systems are gone but the columns already collected remain, so checking and saving
        // them is still offered.
        ui_.cmd[F::Spoglio]->setVisible(!run_.colonne.empty());
        ui_.cmd[F::Salva]->setVisible(!run_.colonne.empty());
        return;
    }
    if (run_.pieno)
        Avviso(this, StileAvviso::Ok, "Colonne:", {},
               "L'archivio delle colonne è pieno:", "alcuni sistemini non sono nelle colonne",
               "da controllare o salvare.");
    {
        // Signals are held back because adding the first name already makes it current, before the
        // list is complete.
        const QSignalBlocker b(ui_.combNomi);
        for (const auto& el : run_.elaborati) ui_.combNomi->addItem(q(el.nome));
    }
    if (ui_.combNomi->count() > 0) {
        // The first name is already current, so selecting index 0 alone would signal nothing.
        // Going through -1 makes the handler run and set the slip range of the first system.
        ui_.combNomi->setCurrentIndex(-1);
        ui_.combNomi->setCurrentIndex(0);
    }
    ui_.cmd[F::Spoglio]->setVisible(!run_.elaborati.empty());
    ui_.cmd[F::Salva]->setVisible(!run_.elaborati.empty());
    ui_.cmd[F::StampaCedoline]->setVisible(!run_.elaborati.empty() &&
                                           !ui_.opCedola[F::SoloSchedine]->isChecked());
    if (dopo_ == DopoRun::Anteprima) {
        if (mostraAnteprima && doc_) mostraAnteprima(doc_);
    } else {
        stampaSchedine();
    }
}

// Prints the given pages of the current document with the window locked. With no document or an
// empty list it returns false and the printer is not touched.
bool RidottiAutomaticiWindow::stampaPagine(const std::vector<int>& pagine) {
    if (!doc_ || pagine.empty()) return false;
    blocca(true);
    const bool ok =
        stampaPagineDocumento(this, *doc_, pagine, q(s_.impostazioni.StampanteCorrente), filePdf_);
    blocca(false);
    return ok;
}

namespace {
// The slip count of each system in run order, from which the page numbers are computed.
std::vector<int> schedineDi(const retail::EsitoElaborazione& e) {
    std::vector<int> out;
    for (const auto& el : e.elaborati) out.push_back(el.schedine);
    return out;
}
}  // namespace

void RidottiAutomaticiWindow::stampaSchedine() {
    if (run_.elaborati.empty()) return;
    stampaPagine(retail::pagineSchedine(schedineDi(run_)));
}

void RidottiAutomaticiWindow::stampaDallaAlla() {
    if (run_.elaborati.empty()) return;
    if (!confermaStampa("Accettarsi che le schedine siano inserite",
                        "nella stampante nel verso che si è selezionato."))
        return;
    // Systems are counted from 1 for the page search. With the second name selected and the bars
    // at 2 and 4, the call asks for slips 2 to 4 of system 2.
    const int c = ui_.combNomi->currentIndex() + 1;
    stampaPagine(retail::pagineRistampa(schedineDi(run_), c, ui_.dal->value(), ui_.al->value()));
}

// Handles receipts in two ways. With the plain receipt option the front pages of the run's
// document are printed; with the paper option each system is written as a record and handed to the
// receipt window. With prepara set, the window opens for the user to arrange, whatever the option
// chosen.
void RidottiAutomaticiWindow::stampaCedoline(bool prepara) {
    if (ui_.opCedola[F::StampaCedolina]->isChecked() && !prepara) {
        if (run_.elaborati.empty() || !confermaStampa("Stampa delle solo cedoline..")) return;
        stampaPagine(retail::pagineFrontespizi(schedineDi(run_)));
        return;
    }
    if (!ui_.opCedola[F::CedolinaCarta]->isChecked() && !prepara) return;
    if (!prepara &&
        (run_.elaborati.empty() || !confermaStampa("Stampa delle solo cedoline con disegno.")))
        return;
    QLocale loc;
    // Date and time are taken once, so all the receipts of one print carry the same moment.
    const QDateTime ora = QDateTime::currentDateTime();
    const std::string data = loc.toString(ora.date(), QLocale::ShortFormat).toStdString();
    const std::string tempo = loc.toString(ora.time(), QLocale::LongFormat).toStdString();
    // Writes one system's record to the data folder. The receipt window is opened without being
    // given the system, so this has to succeed before it opens.
    auto consegna = [&](const retail::SisteminoElaborato& el) {
        const auto v = retail::leggiVoce(el.voce);
        const auto rec = retail::recordSistemino(
            el.stati, el.voce,
            costoColonne(v.colonne, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar,
                         s_.layoutStampa.SuperStarPerSchedina),
            data, tempo);
        std::string e;
        if (!retail::scriviCedolina(s_.dati, rec, &e)) {
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
            return false;
        }
        return true;
    };
    if (prepara) {
        // "Imposta Cedolina": the first sistemino handed over, the receipt window for the user.
        if (!run_.elaborati.empty() && !consegna(run_.elaborati.front())) return;
        if (apriCedolinaSistemino) apriCedolinaSistemino(this, false);
        return;
    }
    blocca(true);
    for (const auto& el : run_.elaborati) {
        if (!consegna(el)) break;
        // The receipt printed at once; a failure stops the rest.
        if (!apriCedolinaSistemino || !apriCedolinaSistemino(this, true)) break;
        // Lets the screen catch up between receipts; the widgets stay disabled, so clicks on them
        // start nothing.
        QApplication::processEvents();
    }
    blocca(false);
}

// Saves the columns of the whole run as one system. It works after an interrupted run too, as long
// as some columns were collected.
void RidottiAutomaticiWindow::salva() {
    if (run_.elaborati.empty() && run_.colonne.empty()) return;
    // When the store filled up, some systems are missing from the columns, and a partial file
    // would pass for a complete one.
    if (run_.pieno) {
        Avviso(this, StileAvviso::Ok, "Colonne:", {},
               "L'archivio delle colonne era pieno:", "i sistemini non sono tutti nelle colonne",
               "e non si possono salvare insieme.");
        return;
    }
    QString nome = ui_.text2->text().trimmed();
    // Accepted names have 1 to 70 lowercase letters, digits or spaces. "Roma 12" fails on its
    // capital, so the name dialog opens with "roma 12" proposed.
    static const QRegularExpression valido("^[a-z0-9 ]{1,70}$");
    if (!valido.match(nome).hasMatch()) {
        auto n = NameDialog::chiedi(s_.impostazioni, nome.toLower(), this);
        if (!n) return;
        nome = *n;
    }
    const std::string n = nome.toStdString();
    // The question comes up only if a system of that name exists; any answer but yes leaves the
    // old file alone.
    if (sistemaEsiste(s_.dati, n) &&
        Avviso(this, StileAvviso::SiNoPericolo, "Nome sistema = " + nome, {},
               "File gia esistente  = " + nome, "Sostituire il file?") != Bottone::Si)
        return;
    const auto e = retail::salvaSistemini(s_.dati, ui_.board->stati(), run_.colonne, n);
    if (!e.ok) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e.errore.empty() ? e.file : e.errore));
        return;
    }
    w_.mostraStato(1,
                   "Colonne salvate =" + q(conSegno(static_cast<long long>(run_.colonne.size()))));
}

void RidottiAutomaticiWindow::spoglio() {
    if (run_.colonne.empty()) return;
    // The run's columns lent to the check; the current system comes back whole.
    PrestitoSistema prestito(s_, run_.colonne, ui_.board->stati(), ui_.text2->text().toStdString(),
                             1, 0, retail::kTipoAutomatici);
    if (apriSpoglioSistemini) apriSpoglioSistemini();
}

// Drops the copies, the run and its document. The forecast, the texts and the filter stay, so a
// new selection can start from them.
void RidottiAutomaticiWindow::azzera() {
    std::fill(perVoce_.begin(), perVoce_.end(), 0);
    for (int r = 1; r < ui_.grid->rowCount(); ++r) mostraRiga(r);
    sistemini_.clear();
    run_ = {};
    doc_.reset();
    azzeraRistampa();
    aggiornaTotali();
    ui_.cmd[F::Spoglio]->hide();
    ui_.cmd[F::Salva]->hide();
}

// Common way out for all closings. chiuso_ lets the work happen once, since closeEvent() may also
// arrive here. The window position is saved in any case; the print settings, counts and forecast
// only when salvaStato is true.
void RidottiAutomaticiWindow::chiudi(bool salvaStato) {
    if (chiuso_ || job_->inCorso()) return;
    chiuso_ = true;
    salvaPosizione(this, s_.impostazioni, kPosizione);
    if (salvaStato) {
        salvaImpostazioniStampa();
        retail::StatoAutomatici st;
        st.differenza = ui_.text1->text().toStdString();
        st.filtro = filtro_;
        st.pronostico = ui_.board->stati();
        for (std::size_t e = 1; e < perVoce_.size() && e < st.perVoce.size(); ++e)
            st.perVoce[e][0] = perVoce_[e];
        for (std::size_t r = 1; r < righeVoce_.size(); ++r) {
            const auto n = perVoce_[static_cast<std::size_t>(righeVoce_[r])];
            if (r < st.perVoce.size()) st.perVoce[r][1] = n;
            st.perRiga.push_back(n);
        }
        std::string e;
        if (!retail::salvaFileStatoAutomatici(s_.dati, st, &e))
            Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
    }
    // Put back on both ways out, so the choice made here does not leak into the current system.
    s_.sistema.GiocaSuperStar = giocaSuperStarSalvato_;
    accept();
}

// Reads the calibration and brings the receipt option into the form. While caricamento_ is set,
// cinqueColonne() does nothing, so loading cannot start another save and read.
void RidottiAutomaticiWindow::leggiImpostazioniStampa() {
    caricamento_ = true;
    letta_ = print::LeggiTaratura(s_.dati, s_.impostazioni.SchedinaEstera == 1,
                                  s_.impostazioni.NomeTaratura, taratura_);
    // The stored value indexes three buttons, so it is held within 0 to 2: a 7 in the file would
    // select the last one.
    const int o = std::clamp(taratura_.OpzioneCedola, 0, 2);
    ui_.opCedola[static_cast<std::size_t>(o)]->setChecked(true);
    // Set directly because checking a button that is already checked sends no signal, and the
    // button's visibility would stay as it was.
    ui_.cmd[F::ImpostaCedolina]->setVisible(o == 2);
    caricamento_ = false;
}

// Saves the current settings before reading the calibration again, since the read overwrites
// taratura_ and would lose a receipt option chosen in the meantime. Custom and national slips have
// separate readers.
void RidottiAutomaticiWindow::cinqueColonne() {
    if (caricamento_) return;
    salvaImpostazioniStampa();
    std::string errore;
    const auto& imp = s_.impostazioni;
    letta_.taratura = imp.SchedinaEstera == 1
                          ? print::leggiTaraturaEstera(s_.dati, imp.NomeTaratura, taratura_, errore)
                          : print::leggiTaraturaNazionale(s_.dati, taratura_, errore);
    if (!errore.empty()) Avviso(this, StileAvviso::Ok, "Errore:", {}, q(errore));
    aggiornaTotali();  // the slip's columns may have changed
}

// Writes the calibration along with letta_, the result of the last read. A failure shows in the
// status line and does not hold up the caller, which may be closing the window.
void RidottiAutomaticiWindow::salvaImpostazioniStampa() {
    if (!print::SalvaTaratura(s_.dati, s_.impostazioni.SchedinaEstera == 1,
                              s_.impostazioni.NomeTaratura, taratura_, letta_))
        w_.mostraStato(1, "Impostazioni di stampa non salvate.");
}

// The Esc key arrives here. It closes without saving the state, like the cancel button, and is
// ignored while a job runs.
void RidottiAutomaticiWindow::reject() {
    if (job_->inCorso()) return;
    chiudi(false);
}

// Closing from the title bar also discards the state. During a job the event is refused, so the
// window stays until the job ends or is stopped.
void RidottiAutomaticiWindow::closeEvent(QCloseEvent* e) {
    if (job_->inCorso()) {
        e->ignore();
        return;
    }
    chiudi(false);
    e->accept();
}

// The dialog lives on the stack and exec() blocks until it closes, so its destructor runs before
// control returns to the main window's command.
void apriRidottiAutomatici(MainFrame& w) {
    RidottiAutomaticiWindow d(w);
    d.exec();
}

}  // namespace klb::gui
