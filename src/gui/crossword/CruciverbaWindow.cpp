/*
 * Edits the crossword scheme kept in the session, by hand or by computer filling, and opens the
 * analysis and print windows on its developed columns. The scheme lives in s_.cruciverba and not
 * in the widgets: handlers change it through the core's functions, then aggiorna() recounts it and
 * refreshes the controls. aggiornando_ silences the grid's cell-change handler while the code
 * itself moves the cursor or resizes. Toolbar actions pass by name through comando(), and
 * analisi() has the columns developed before it opens anything. What the constructor takes from
 * apriCruciverba() must go back through done().
 */
#include "gui/crossword/CruciverbaWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/working_selection.h"
#include "core/base/cost_text.h"
#include "core/crossword/column_table.h"
#include "core/crossword/editing.h"
#include "core/crossword/filling.h"
#include "core/crossword/scheme.h"
#include "core/crossword/scheme_settings.h"
#include "core/print/crossword_report.h"
#include "core/print/summary.h"
#include "core/session/crossword_loan.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/analysis/DistribuzioneVinciteWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/crossword/ApriSchemaDialog.h"
#include "gui/crossword/CedolinaCruciverbaWindow.h"
#include "gui/crossword/CruciverbaSpoglioWindow.h"
#include "gui/crossword/SviluppoCruciverbaDialog.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/PrintCommands.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/system/NameDialog.h"
#include "gui/system/QuoteDialog.h"

namespace klb::gui {

namespace {

// "Non visualizzare questo messaggio" of the filling (0) and of the
// whole-grid confirmations (1), for the program's run.
std::array<bool, 2> avvisiDisattivati{};

using F = CruciverbaWindowForm;

// A fixed number is stored with 100 added, so 37 and 137 both give 37. Black cells, 200 and above,
// must be ruled out first with cellaNumero().
int numeroCella(int v) { return v > 100 ? v - 100 : v; }

// ParametriQuadri pair shared by the crossword windows.
constexpr int kPosizioneCruciverba = 103;

}  // namespace

CruciverbaWindow::CruciverbaWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), s_(w.sessione()), w_(w) {
    // Seeded from the clock; domandaCasuale() may later put the fixed default seed in its place.
    rnd_ = std::make_unique<PortableRandom>(
        static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    // Taken before the window shows or changes anything, because done() hands it back to restore
    // the session.
    prima_ = apriCruciverba(s_);
    costruisci();
    mostraSchema();
    caption();
    ui_.grid->setCurrentCell(0, 0);
    // Its panels shown for the scheme's mode, on a screen too narrow for
    // them its buttons of two letters narrow, and the window takes the
    // width its contents ask where the screen has it (the fit on showing
    // cuts it to the screen).
    ensurePolished();
    // Measured after ensurePolished(), since the style's fonts and margins enter the hint.
    if (minimumSizeHint().width() > spazioInterno(this).width()) {
        ui_.restringiBottoni();
        resize(std::max(width(), sizeHint().width()), height());
    }
    ripristinaPosizione(this, s_.impostazioni, kPosizioneCruciverba);
}

CruciverbaWindow::~CruciverbaWindow() = default;

// Null both for an index out of range and for a slot without a button, so callers must test the
// result.
QPushButton* CruciverbaWindow::bottoneComputer(int k) const {
    return k >= 0 && k < static_cast<int>(ui_.computer.size())
               ? ui_.computer[static_cast<std::size_t>(k)]
               : nullptr;
}

void CruciverbaWindow::costruisci() {
    ui_.setupUi(this);
    for (QAction* a : ui_.toolbar->actions()) {
        if (a->isSeparator()) continue;
        const QString key = a->objectName();
        // An action's object name is its command: comando() compares it as text, and a name it
        // does not know falls through to analisi().
        connect(a, &QAction::triggered, this, [this, key] { comando(key); });
    }
    for (int k = 0; k < 4; ++k)
        connect(ui_.sposta[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this, k] { sposta(k); });
    // clicked, unlike toggled, is not raised by setChecked(), so the code can set a box without
    // starting the handler. The radio buttons and the equal-columns box rely on this too.
    for (int k = 0; k < 2; ++k)
        connect(ui_.check[static_cast<std::size_t>(k)], &QCheckBox::clicked, this,
                [this, k](bool on) { diagonale(k, on); });
    ui_.grid->installEventFilter(this);
    connect(ui_.grid, &QTableWidget::currentCellChanged, this, [this](int, int, int pr, int pc) {
        // Moves made by the code itself stop here; the methods that make them refresh through
        // aggiorna() afterwards.
        if (aggiornando_) return;
        if (pr >= 0 && pc >= 0 && !ui_.texNum->text().isEmpty()) {
            // The typed number goes to the cell being left.
            const int n = ui_.texNum->text().toInt();
            // Blocked, because going back to the cell just left would enter this handler again.
            // The cursor then stays on the cell that was typed into, not on the one chosen.
            const QSignalBlocker b(ui_.grid);
            ui_.grid->setCurrentCell(pr, pc);
            ui_.texNum->clear();
            ui_.texNum->hide();
            // Text that is no number reads as 0. That, a number outside 1 to 90 and one
            // numeriUsati() reports for this cell are dropped without a message.
            if (n >= 1 && n <= 90 &&
                numeriUsati(s_.cruciverba, pr, pc)[static_cast<std::size_t>(n)] == 0)
                inserisciNumero(s_.cruciverba, pr, pc, n, false);
            return aggiorna();
        }
        ui_.texNum->hide();
        coloraGriglia();
        coloraTavolozza();
    });
    connect(ui_.grid, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (b == Qt::RightButton || b == Qt::MiddleButton) {
            ui_.grid->setCurrentCell(r, c);
            annerisci(r, c);
        }
    });
    ui_.texNum->installEventFilter(this);
    ui_.palette->installEventFilter(this);
    connect(ui_.palette, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        // Row 4, column 6 of the palette is 47. The left button enters it plain, the right or
        // middle one fixed.
        inserisci(r * 10 + c + 1, b == Qt::RightButton || b == Qt::MiddleButton);
    });
    for (int k = 0; k < static_cast<int>(ui_.computer.size()); ++k)
        if (QPushButton* b = ui_.computer[static_cast<std::size_t>(k)])
            connect(b, &QPushButton::clicked, this, [this, k] { computer(k); });
    connect(ui_.rossoNero, &QPushButton::clicked, this, [this] {
        // A lock on computer filling: while it is on, the buttons listed below and the sliders are
        // disabled, but numbers can still be entered by hand.
        bloccato_ = !bloccato_;
        ui_.rossoNero->setStyleSheet(bloccato_ ? "background-color: rgb(255, 0, 0)"
                                               : "background-color: rgb(0, 255, 0)");
        for (int k : {F::InserisciSelezionati, F::PronosticoCasuale, F::RiempiVuote,
                      F::SelezionaNumeri, F::CancellaCelle})
            ui_.computer[static_cast<std::size_t>(k)]->setEnabled(!bloccato_);
        for (int k = 0; k < 3; ++k) {
            ui_.slider[static_cast<std::size_t>(k)]->setEnabled(!bloccato_);
            ui_.labelPro[static_cast<std::size_t>(k)]->setEnabled(!bloccato_);
        }
        // The loop above has just enabled InserisciSelezionati whatever the sliders say, so its
        // own condition is applied again.
        if (!bloccato_) controllaCursori();
    });
    for (int k = 0; k < 3; ++k)
        connect(ui_.slider[static_cast<std::size_t>(k)], &QSlider::valueChanged, this,
                [this, k](int v) {
                    ui_.labelPro[static_cast<std::size_t>(k)]->setText(QString::number(v));
                    // Not guarded by aggiornando_: when mostraSchema() sets the sliders, the value
                    // is written back and the check repeated at each change, so the last one sees
                    // all three in place.
                    s_.cruciverba.Slider[static_cast<std::size_t>(k)] = v;
                    controllaCursori();
                });
    ui_.casuale->installEventFilter(this);
    connect(ui_.casuale, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        // The mouse passes action 2 or 0; the keys in eventFilter() pass 1, 3 and 4.
        modificaCellaCasuale(s_.cruciverba.SelezioneCasuale, r, c,
                             b == Qt::RightButton || b == Qt::MiddleButton ? 2 : 0);
        coloraCasuale();
        controllaCursori();
    });
    connect(ui_.elimina, &QCheckBox::clicked, this,
            [this](bool on) { impostaEliminaUguali(s_.cruciverba, on); });
    connect(ui_.hScrQuota, &QScrollBar::valueChanged, this, [this](int v) {
        ui_.labQuota->setText(QString::number(v));
        impostaQuote(s_.cruciverba, s_.sistema, v);
    });
    connect(ui_.quantita, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        // The cells of the chosen number, orange (green when fixed).
        coloraGriglia();
        // The row is the number itself, with the header at 0. coloraGriglia() has already wiped
        // the highlight of the number chosen before.
        if (r < 1 || r > 90) return;
        const StatoCruciverba& g = s_.cruciverba;
        for (int c = 0; c < g.GrigliaColonne; ++c)
            for (int rr = 0; rr < g.GrigliaRighe; ++rr) {
                const int v = g.cellaValore(rr, c);
                if (cellaNumero(v) && numeroCella(v) == r)
                    ui_.grid->setCellBackground(rr, c, v > 100 ? kVerde : kArancio);
            }
    });
    for (int m = modo::kGlobale; m <= modo::kAvanzata; ++m)
        connect(ui_.option[static_cast<std::size_t>(m)], &QRadioButton::clicked, this,
                [this, m] { modo(m); });
    // activated comes only from the user's choice, so setCurrentIndex() in tipo() and
    // mostraSchema() does not lead back here.
    for (int k = F::Orizzontali; k <= F::Tutte; ++k)
        connect(ui_.comb[static_cast<std::size_t>(k)], qOverload<int>(&QComboBox::activated), this,
                [this, k](int t) { tipo(k, t); });
    connect(ui_.list3, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        // The list does not know its class: the row comes from the table's current cell, set by
        // the click that opened the list.
        tipoClasse(ui_.classi->currentRow(), tipoDaVoceClasse(it->text().toStdString()));
        ui_.list3->hide();
        ui_.classi->setFocus();
    });
    connect(ui_.classi, &QTableWidget::cellClicked, this, [this](int r, int c) {
        ui_.list3->hide();
        // Only the type column opens the list, and not on the header row.
        if (c != 2 || r < 1) return;
        const QRect rc = ui_.classi->visualRect(ui_.classi->model()->index(r, c));
        ui_.list3->setGeometry(rc.left(), rc.top(), rc.width() + 25, 120);
        // The type code doubles as the row in the list, so the list's entries must stay in code
        // order.
        ui_.list3->setCurrentRow(tipoDaVoceClasse(ui_.classi->text(r, c).toStdString()));
        ui_.list3->show();
        ui_.list3->setFocus();
    });
}

void CruciverbaWindow::caption() {
    setWindowTitle("Nome Sistema   = " + q(s_.cruciverba.NomeSchemaCruciverba) + ".sck");
}

// The scheme into every control.
void CruciverbaWindow::mostraSchema() {
    StatoCruciverba& g = s_.cruciverba;
    // Holds the grid's cell-change handler back while the controls do not yet agree with the
    // scheme.
    aggiornando_ = true;
    for (int k = F::Orizzontali; k <= F::Tutte; ++k) {
        const int t = g.GaranzieCruciverba[static_cast<std::size_t>(k)];
        if (t <= 6) ui_.comb[static_cast<std::size_t>(k)]->setCurrentIndex(t);
    }
    for (int m = 1; m <= 3; ++m)
        ui_.option[static_cast<std::size_t>(m)]->setChecked(g.ModoCruciverba == m);
    ui_.check[F::Principali]->setChecked(g.DiagPrincipali == 1);
    ui_.check[F::Secondarie]->setChecked(g.DiagSecondarie == 1);
    ui_.elimina->setChecked(g.EliminaColonneUguali == 1);
    // A stored 0 is shown as 1 and anything above 1000 as 1000. When the bar moves it signals, and
    // impostaQuote() then receives the clamped figure.
    ui_.hScrQuota->setValue(std::clamp<int>(g.HScrQuota, 1, 1000));
    for (int k = 0; k < 3; ++k)
        ui_.slider[static_cast<std::size_t>(k)]->setValue(g.Slider[static_cast<std::size_t>(k)]);
    // A plain flag and not a counter: impostaCaratteri() sets and clears it again, so it is
    // released before that call.
    aggiornando_ = false;
    impostaCaratteri();
    coloraCasuale();
    // Comes last, so that the counts and colours are put on a grid that already has the scheme's
    // size.
    aggiorna();
}

void CruciverbaWindow::impostaCaratteri() {
    const StatoCruciverba& g = s_.cruciverba;
    const int lato = std::max(g.GrigliaRighe, g.GrigliaColonne);
    // The longer side picks the size, and two thirds of it are used: a side of 14 gives 14 * 2 / 3
    // = 9 points. Above 18 the result would be 5, which the floor raises to 6.
    const int punti = lato <= 10 ? 24 : lato <= 12 ? 18 : lato <= 15 ? 14 : lato <= 18 ? 12 : 8;
    QFont f = ui_.grid->font();
    f.setPointSize(std::max(6, punti * 2 / 3));
    f.setBold(lato <= 18);
    ui_.grid->setFont(f);
    // New dimensions can move the current cell, and the handler would then run on a grid that is
    // only half set up.
    aggiornando_ = true;
    ui_.grid->setDimensions(g.GrigliaRighe, g.GrigliaColonne);
    aggiornando_ = false;
    // Both sides share 420 pixels: 12 rows give 35 each. The floor of 16 would take over from 27
    // rows on.
    const int h = std::max(16, 420 / g.GrigliaRighe), wd = std::max(16, 420 / g.GrigliaColonne);
    for (int r = 0; r < g.GrigliaRighe; ++r) ui_.grid->setRowHeight(r, h);
    for (int c = 0; c < g.GrigliaColonne; ++c) {
        ui_.grid->setColumnWidth(c, wd);
        ui_.grid->setColumnAlignment(c, Qt::AlignCenter);
    }
    ui_.labColonne->setText(" " + QString::number(g.GrigliaColonne));
    ui_.labRighe->setText(" " + QString::number(g.GrigliaRighe));
}

void CruciverbaWindow::coloraGriglia() {
    const StatoCruciverba& g = s_.cruciverba;
    ui_.grid->setFilling(true);
    for (int c = 0; c < g.GrigliaColonne; ++c)
        for (int r = 0; r < g.GrigliaRighe; ++r) {
            const int v = g.cellaValore(r, c);
            ui_.grid->setText(r, c, cellaNumero(v) ? QString::number(numeroCella(v)) : QString());
            // Black cells first, then fixed numbers in yellow; plain and empty cells get an unset
            // colour.
            ui_.grid->setCellBackground(r, c,
                                        v >= 200  ? kNeroCasella
                                        : v > 100 ? kGiallo
                                                  : QColor());
        }
    // The current cell is painted last, over its own colour: green when fixed, otherwise cyan. A
    // black cell stays black. The bounds are tested because a resize can leave no current cell.
    const int r = ui_.grid->currentRow(), c = ui_.grid->currentColumn();
    if (r >= 0 && c >= 0 && r < g.GrigliaRighe && c < g.GrigliaColonne && g.cellaValore(r, c) < 200)
        ui_.grid->setCellBackground(r, c, g.cellaValore(r, c) > 100 ? kVerde : kCiano);
    ui_.grid->setFilling(false);
}

void CruciverbaWindow::coloraTavolozza() {
    const int r = ui_.grid->currentRow(), c = ui_.grid->currentColumn();
    const NumeriUsati u = numeriUsati(s_.cruciverba, r, c);
    for (int n = 1; n <= 90; ++n) {
        // How the number stands towards the current cell: 0 is free, the only value consegna()
        // accepts, while 1 shows red and 2 yellow. It depends on the cell, so the palette is
        // coloured again at each move.
        const int x = u[static_cast<std::size_t>(n)];
        ui_.palette->setCellBackground((n - 1) / 10, (n - 1) % 10,
                                       x == 1   ? kRosso
                                       : x == 2 ? kGiallo
                                                : QColor());
    }
}

void CruciverbaWindow::coloraCasuale() {
    const auto& sel = s_.cruciverba.SelezioneCasuale;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) {
            const int v = sel[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            ui_.casuale->setCellBackground(r, c, v == 1 ? kRosso : v == 2 ? kGiallo : QColor());
        }
}

void CruciverbaWindow::controllaCursori() {
    const StatoCruciverba& g = s_.cruciverba;
    // The selection and the three sliders are judged together, so a change to any of them has to
    // be followed by this check.
    const bool ok = sceltaAmmessa(g.SelezioneCasuale, ui_.slider[0]->value(),
                                  ui_.slider[1]->value(), ui_.slider[2]->value());
    for (QLabel* l : ui_.labelPro) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ok ? Qt::white : QColor(255, 0, 0));
        l->setPalette(p);
    }
    // The lock is asked too; otherwise a change in the selection table would enable the button
    // while filling is locked.
    ui_.computer[F::InserisciSelezionati]->setEnabled(ok && !bloccato_);
}

// The refresh that follows a change of the scheme. It also stores conteggio_ and totale_, which
// comando(), sviluppa(), analisi() and prospetto() read later, so a change without this call
// leaves them stale.
void CruciverbaWindow::aggiorna() {
    StatoCruciverba& g = s_.cruciverba;
    coloraGriglia();
    // Counted once and passed on, so that texts, totals and the complete flag come from the same
    // count.
    conteggio_ = contaSistemi(g);
    // These texts sit one place lower than their labels, hence the k - 1 below; the totals by
    // direction are read with the label's own index.
    const auto testi = testiSistemi(g, conteggio_);
    for (int k = F::Orizzontali; k <= F::Tutte; ++k)
        ui_.labSistemi[static_cast<std::size_t>(k)]->setText(
            q(testi[static_cast<std::size_t>(k - 1)]));
    const TotaliCruciverba t = totaliColonne(g, conteggio_);
    for (int d = F::Orizzontali; d <= F::DiagonaliSecondarie; ++d)
        ui_.labSistCol[static_cast<std::size_t>(d)]->setText(
            QString::number(t.perDirezione[static_cast<std::size_t>(d)]));
    ui_.labSistCol[F::Tutte]->setText(QString::number(t.globale));
    for (int r = 1; r <= 80; ++r) {
        // Eighty rows cover n from 6 to 25 with four values of f each: row 1 is n 6 and f 0, row 6
        // is n 7 and f 1, row 80 is n 25 and f 3.
        const int n = 6 + (r - 1) / 4, f = (r - 1) % 4;
        ui_.classi->setText(
            r, 1,
            " " + QString::number(
                      conteggio_.classi[static_cast<std::size_t>(n)][static_cast<std::size_t>(f)]));
        ui_.classi->setText(r, 2,
                            q(voceClasse(g.TipoSistemaCruciverba[static_cast<std::size_t>(r)])));
        // A negative total leaves the cell blank, while 0 is written out.
        const std::int64_t v = t.classi[static_cast<std::size_t>(r)];
        ui_.classi->setText(r, 3, v >= 0 ? " " + QString::number(v) : QString());
    }
    totale_ = t.totale;
    ui_.colonne->setText(q(testoColonne(totale_)));
    ui_.euro->setText(
        q(testoEuro(totale_, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar)));
    // The three panels exclude one another: the one that matches the mode is shown.
    ui_.frame4->setVisible(g.ModoCruciverba == modo::kGlobale);
    ui_.fram4Imp->setVisible(g.ModoCruciverba == modo::kNormale);
    ui_.classi->setVisible(g.ModoCruciverba == modo::kAvanzata);
    // A diagonal's guarantee can be chosen only while that diagonal is switched on.
    ui_.comb[F::Diagonali]->setEnabled(g.DiagPrincipali == 1);
    ui_.comb[F::DiagonaliSecondarie]->setEnabled(g.DiagSecondarie == 1);
    coloraTavolozza();
    const QuantitaNumeri qn = quantitaNumeri(g);
    for (int n = 1; n <= 90; ++n)
        ui_.quantita->setText(n, 1, QString::number(qn.quantita[static_cast<std::size_t>(n)]));
    ui_.labInGioco->setText(QString::number(qn.presenti));
    const bool completa = conteggio_.completa;
    // Actions carrying the "completo" property work only on a complete grid; the others are left
    // as they are.
    for (QAction* a : ui_.toolbar->actions())
        if (a->property("completo").toBool()) a->setEnabled(completa);
}

// Null when no action has that name; comando() then goes on without the enabled test.
QAction* CruciverbaWindow::azione(const QString& key) const {
    for (QAction* a : ui_.toolbar->actions())
        if (a->objectName() == key) return a;
    return nullptr;
}

// --- editing ---------------------------------------------------------------

void CruciverbaWindow::inserisci(int n, bool fisso, bool daTastiera) {
    StatoCruciverba& g = s_.cruciverba;
    const int r = ui_.grid->currentRow(), c = ui_.grid->currentColumn();
    if (r < 0 || c < 0) return;
    const EsitoInserimento e = inserisciNumero(g, r, c, n, fisso);
    // Without `avanza` the cursor stays where it is and no refresh follows.
    if (!e.avanza) return;
    if (daTastiera) {
        // Positions start at 0 and numbers at 1, so n is already the place of the next number:
        // after 47 the cursor goes to row 4, column 7, which is 48.
        const int p = n % 90;  // after 90 comes 1
        ui_.palette->setCurrentCell(p / 10, p % 10);
    }
    const auto [nr, nc] = cellaSuccessiva(g, r, c);
    // The handler is kept quiet because aggiorna(), just below, colours grid and palette for the
    // new cell.
    aggiornando_ = true;
    ui_.grid->setCurrentCell(nr, nc);
    aggiornando_ = false;
    aggiorna();
}

void CruciverbaWindow::consegna() {
    // Read before the box is emptied. Text that is no number gives 0 and is dropped by the range
    // test below.
    const int n = ui_.texNum->text().toInt();
    // The grid takes the focus before the box is hidden: hiding the focused
    // box hands the focus on as a Tab would, which the grid takes as a move
    // to the next cell, and the number would land there.
    const int r = ui_.grid->currentRow(), c = ui_.grid->currentColumn();
    // Emptied before the focus moves: the cell-change handler enters whatever number it still
    // finds in the box.
    ui_.texNum->clear();
    ui_.grid->setFocus();
    ui_.texNum->hide();
    if (n < 1 || n > 90 || r < 0 || c < 0) return;
    // A number already reported for this cell is refused, and the cursor stays.
    if (numeriUsati(s_.cruciverba, r, c)[static_cast<std::size_t>(n)] != 0) return;
    // The palette's cursor follows the typed number, so a later key in the palette starts from
    // there.
    ui_.palette->setCurrentCell((n - 1) / 10, (n - 1) % 10);
    inserisci(n, false);
}

void CruciverbaWindow::annerisci(int r, int c) {
    if (anneriscCella(s_.cruciverba, r, c)) aggiorna();
}

void CruciverbaWindow::svuota(int r, int c) {
    StatoCruciverba& g = s_.cruciverba;
    // Reopening a black cell in a grid with numbers needs consent, because confermaAzzera()
    // empties them all. Other cells are cleared without a question.
    if (g.cellaValore(r, c) >= 200 && grigliaConNumeri(g) &&
        !confermaAzzera("Avvertenza:.. Avendo inserito già un pronostico.",
                        "Verrà azzerato tutto il cruciverba."))
        return;
    svuotaCella(g, r, c);
    aggiorna();
}

bool CruciverbaWindow::confermaAzzera(const QString& riga2, const QString& riga3) {
    StatoCruciverba& g = s_.cruciverba;
    // With no numbers there is nothing to lose, so no question is asked. False means the user
    // refused; after true the grid holds no numbers and the caller may go on.
    if (!grigliaConNumeri(g)) return true;
    if (!avvisiDisattivati[1]) {
        const RispostaAvviso a = Avviso(this, StileAvviso::SiAnnullaNonVisualizzare,
                                        "Diagonali:", {}, riga2, riga3, "Confermare.");
        // From then on this method clears the numbers without asking, until the program ends.
        if (a.nonVisualizzare) avvisiDisattivati[1] = true;
        if (a != Bottone::Si) return false;
    }
    svuotaNumeri(g);
    return true;
}

void CruciverbaWindow::sposta(int k) {
    StatoCruciverba& g = s_.cruciverba;
    // With a diagonal on, a new size requires an emptied grid. Without diagonals the numbers are
    // not cleared here and ridimensiona() deals with them.
    if ((g.DiagPrincipali == 1 || g.DiagSecondarie == 1) &&
        !confermaAzzera("Attenzione:.. Avendo inserito le diagonali.",
                        "Verrà azzerato tutto il cruciverba.")) {
        g.CruciverbaDaSviluppare = 1;
        return;
    }
    // One side changes by one. At kMinLato or kMaxLato it stays as it was, and the steps below run
    // with the same size.
    int R = g.GrigliaRighe, C = g.GrigliaColonne;
    if (k == F::ColonneMeno && C > kMinLato) --C;
    if (k == F::ColonnePiu && C < kMaxLato) ++C;
    if (k == F::RigheMeno && R > kMinLato) --R;
    if (k == F::RighePiu && R < kMaxLato) ++R;
    ridimensiona(g, R, C);
    // Comes before aggiorna(), which writes into cells the widget must already have.
    impostaCaratteri();
    aggiorna();
}

void CruciverbaWindow::diagonale(int k, bool on) {
    StatoCruciverba& g = s_.cruciverba;
    if (!confermaAzzera("Attenzione:.. Aggiungendo o togliendo questa",
                        "funzione verrà azzerato tutto il cruciverba.")) {
        // The click has already changed the box, so a refusal has to put it back.
        const QSignalBlocker b(ui_.check[static_cast<std::size_t>(k)]);
        ui_.check[static_cast<std::size_t>(k)]->setChecked(!on);
        return;
    }
    ui_.check[static_cast<std::size_t>(k)]->setChecked(on);
    impostaDiagonali(g, k == F::Principali, on);
    aggiorna();
}

void CruciverbaWindow::modo(int m) {
    impostaModo(s_.cruciverba, m);
    ui_.option[static_cast<std::size_t>(m)]->setChecked(true);
    aggiorna();
}

void CruciverbaWindow::tipo(int k, int t) {
    if (!impostaGaranzia(s_.cruciverba, k, t)) return;
    ui_.comb[static_cast<std::size_t>(k)]->setCurrentIndex(t);
    aggiorna();
}

void CruciverbaWindow::tipoClasse(int r, int t) {
    if (impostaTipoClasse(s_.cruciverba, r, t)) aggiorna();
}

// --- computer filling and the selection ------------------------------------

void CruciverbaWindow::computer(int k) {
    StatoCruciverba& g = s_.cruciverba;
    // Shared by the three fillings: the question on random numbers, the filling, the refresh and,
    // when numbers ran short, the warning. Only the Frequenza mode sets frequenze_ afresh
    // beforehand.
    auto riempi = [&](ModoRiempimento m) {
        domandaCasuale();
        const EsitoRiempimento e = riempiGriglia(g, m, frequenze_, *rnd_);
        // Refreshed even when the filling is incomplete, so the grid shows what was placed before
        // the warning appears.
        aggiorna();
        if (e.completo) return;
        // Only the message can be switched off; the user is still led to the control to correct.
        if (!avvisiDisattivati[0]) {
            const RispostaAvviso a =
                Avviso(this, StileAvviso::OkNonVisualizzare, "Selezione insufficiente:", {},
                       "La quantità di numeri selezionati è ", "insufficiente ");
            if (a.nonVisualizzare) avvisiDisattivati[0] = true;
        }
        // A shortage in the frequency filling points to the sliders, whose labels stay red until
        // controllaCursori() paints them again. The other two fillings open the selection table
        // instead.
        if (m == ModoRiempimento::Frequenza) {
            for (QLabel* l : ui_.labelPro) {
                QPalette p = l->palette();
                p.setColor(QPalette::Window, QColor(255, 0, 0));
                l->setPalette(p);
            }
            ui_.slider[0]->setFocus();
        } else {
            ui_.frame1->show();
            ui_.casuale->setFocus();
        }
    };
    switch (k) {
        case F::InserisciSelezionati: {
            ui_.frame1->hide();
            std::vector<Colonna> estr;
            for (const Estrazione& e : s_.archivio.selezione) estr.push_back(e.numeri);
            // A scan error is reported but does not stop the filling, which goes on with the
            // selection as it stands.
            if (!s_.archivio.erroreScansione.empty())
                Avviso(this, StileAvviso::Ok, "Archivio:", {},
                       q(avvisoScansione(s_.dati, s_.archivio)));
            // Has to come before riempi(), which passes frequenze_ to the filling.
            frequenze_ = sceltaPerFrequenza(estr, s_.archivio.NumColVincenti, g.SelezioneCasuale,
                                            ui_.slider[0]->value(), ui_.slider[1]->value(),
                                            ui_.slider[2]->value());
            riempi(ModoRiempimento::Frequenza);
            break;
        }
        case F::PronosticoCasuale:
            riempi(ModoRiempimento::Pronostico);
            break;
        case F::RiempiVuote:
            riempi(ModoRiempimento::Vuote);
            break;
        case F::CancellaCelle:
            // Clears at once, without the question confermaAzzera() would ask.
            svuotaNumeri(g);
            aggiorna();
            break;
        case F::OkSelezione:
        case F::AnnullaSelezione:
            ui_.frame1->hide();
            break;
        case F::Tutti:
            // The whole table is set to 1, the value coloraCasuale() shows in red.
            for (auto& r : g.SelezioneCasuale) r.fill(1);
            coloraCasuale();
            controllaCursori();
            break;
        case F::Azzera:
            for (auto& r : g.SelezioneCasuale) r.fill(0);
            coloraCasuale();
            controllaCursori();
            break;
        case F::SelezionaNumeri:
            ui_.frame1->setVisible(!ui_.frame1->isVisible());
            if (ui_.frame1->isVisible()) ui_.casuale->setFocus();
            break;
        case F::OkSviluppo:
            ui_.frame5->hide();
            ui_.grid->setFocus();
            break;
        default:
            break;
    }
}

// --- keys ------------------------------------------------------------------

bool CruciverbaWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    // Enter and Escape are consumed here; passed on, they would reach the dialog, where Escape
    // closes the window.
    if (o == ui_.texNum) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            consegna();
            return true;
        }
        if (key == Qt::Key_Escape) {
            ui_.texNum->clear();
            ui_.grid->setFocus();  // before hiding, as in consegna()
            ui_.texNum->hide();
            return true;
        }
        // Digits and editing keys go on to the box itself.
        return false;
    }
    if (o == ui_.grid) {
        const int r = ui_.grid->currentRow(), c = ui_.grid->currentColumn();
        if (r < 0 || c < 0) return false;
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Period ||
            key == Qt::Key_C) {
            svuota(r, c);
            return true;
        }
        if (key == Qt::Key_N) {
            annerisci(r, c);
            return true;
        }
        // A digit opens the entry box over the cell; the number is entered on Enter or when the
        // cursor moves to another cell. Black cells take no digits.
        if (key >= Qt::Key_0 && key <= Qt::Key_9 && s_.cruciverba.cellaValore(r, c) < 200) {
            const QRect rc = ui_.grid->visualRect(ui_.grid->model()->index(r, c));
            ui_.texNum->setGeometry(rc);
            // The key that opened the box is consumed, so its digit has to be put in by hand or it
            // would be lost.
            ui_.texNum->setText(k->text());
            ui_.texNum->show();
            ui_.texNum->setFocus();
            return true;
        }
        return false;
    }
    if (o == ui_.palette) {
        const int n = ui_.palette->currentRow() * 10 + ui_.palette->currentColumn() + 1;
        if (key == Qt::Key_Space || key == Qt::Key_Plus || key == Qt::Key_S) {
            // The last argument marks keyboard entry, which moves the palette on to the next
            // number, ready for another key.
            inserisci(n, false, true);
            return true;
        }
        if (key == Qt::Key_F) {
            inserisci(n, true, true);
            return true;
        }
        return false;
    }
    if (o == ui_.casuale) {
        const int r = ui_.casuale->currentRow(), c = ui_.casuale->currentColumn();
        // Minus one means that the key is not for this table, and the event then goes on to the
        // widget.
        int azione = -1;
        if (key == Qt::Key_Backspace || key == Qt::Key_Minus || key == Qt::Key_C)
            azione = 3;
        else if (key == Qt::Key_Space || key == Qt::Key_Plus || key == Qt::Key_S)
            azione = 1;
        else if (key == Qt::Key_F)
            azione = 4;
        if (azione < 0) return false;
        modificaCellaCasuale(s_.cruciverba.SelezioneCasuale, r, c, azione);
        coloraCasuale();
        controllaCursori();
        // Already the position of the next cell: from row 8, column 9 it is 90 % 90 = 0, back to
        // the first cell.
        const int p = (r * 10 + c + 1) % 90;
        ui_.casuale->setCurrentCell(p / 10, p % 10);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// --- toolbar ---------------------------------------------------------------

void CruciverbaWindow::comando(const QString& key) {
    StatoCruciverba& g = s_.cruciverba;
    ui_.frame1->hide();
    // Commands arrive by name, so the state aggiorna() gave the action is tested here as well.
    if (QAction* a = azione(key); a && !a->isEnabled()) return;
    if (key == "Chiudi") {
        done(QDialog::Accepted);
    } else if (key == "Nuovo") {
        g.NomeSchemaCruciverba = nuovoNomeSchema(s_.dati);
        azzeraSchema(g);
        caption();
        mostraSchema();
    } else if (key == "Apri") {
        ApriSchemaDialog d(s_, this);
        d.exec();
        g.CruciverbaDaSviluppare = 1;
        // Nothing chosen: the scheme and the controls stay as they are.
        if (d.scelto.empty()) return;
        const std::string e = leggiSchema(s_.dati, d.scelto, g);
        // An empty text means success. After an error the controls are not redrawn, in keeping
        // with the message.
        if (!e.empty()) {
            Avviso(this, StileAvviso::Ok, "Schema Cruciverba:", {}, q(e),
                   "Lo schema corrente resta invariato.");
            return;
        }
        // Mode 0 matches none of the three panels aggiorna() chooses from, so it becomes the
        // global one.
        if (g.ModoCruciverba == 0) g.ModoCruciverba = modo::kGlobale;
        // A side below kMinLato is enlarged before mostraSchema(), because impostaCaratteri()
        // divides by both sides.
        ridimensiona(g, std::max<int>(g.GrigliaRighe, kMinLato),
                     std::max<int>(g.GrigliaColonne, kMinLato));
        caption();
        mostraSchema();
        ui_.grid->setCurrentCell(0, 0);
        ui_.grid->setFocus();
        // The editor never lets a number stand twice in a line, but a file
        // may: the scheme opens so that it can be mended, and the user is told.
        if (const auto x = numeroRipetuto(g)) {
            auto cella = [](int r, int c) {
                // Cells count from 0 in the scheme and from 1 in the message: cell 0, 4 is told as
                // (1, 5).
                return "(" + QString::number(r + 1) + ", " + QString::number(c + 1) + ")";
            };
            Avviso(this, StileAvviso::Ok, "Schema Cruciverba:", {},
                   "Lo schema " + q(d.scelto) + ".sck ripete il numero " +
                       QString::number(x->numero) + ":",
                   "celle " + cella(x->riga, x->colonna) + " e " +
                       cella(x->rigaAltra, x->colonnaAltra) +
                       " (riga, colonna) della stessa linea.",
                   "Correggerlo prima dello sviluppo.");
        }
    } else if (key == "Salva" || key == "SalvaColNome") {
        std::string nome = g.NomeSchemaCruciverba;
        if (key == "SalvaColNome") {
            const auto scelto = NameDialog::chiedi(s_.impostazioni, q(nome), this);
            if (!scelto) return;
            nome = scelto->toStdString();
            // The question about overwriting belongs to saving under a chosen name; a plain save
            // rewrites the current scheme's file directly.
            if (schemaEsiste(s_.dati, nome) &&
                Avviso(this, StileAvviso::SiNo, "Nome sistema = " + q(nome), {},
                       "File gia esistente     =  " + q(nome),
                       "Sostituire il file?") != Bottone::Si)
                return;
        }
        // Tells apart two kinds of error: the file was replaced all the same, or nothing was
        // saved.
        bool sostituito = false;
        const std::string e = scriviSchema(s_.dati, g, nome, &sostituito);
        if (!e.empty()) {
            avvisoSalvataggio(this,
                              sostituito ? "Schema salvato:" : "Salvataggio non riuscito:", {}, e,
                              sostituito, "Lo schema resta nella finestra.");
            // An error after the file was replaced is only a warning, so the save counts as done
            // and the title is refreshed.
            if (!sostituito) return;
        }
        caption();
    } else if (key == "ImpostaSviluppo") {
        ui_.frame5->setVisible(!ui_.frame5->isVisible());
        if (ui_.frame5->isVisible()) ui_.elimina->setFocus();
    } else if (key == "SviluppaCruciverba") {
        sviluppa();
    } else if (key == "Quote") {
        // Without columns there is nothing to share out.
        if (totale_ <= 0) return;
        analisi(key);
    } else {
        analisi(key);
    }
}

void CruciverbaWindow::sviluppa() {
    // totale_ is the count expected from the scheme, so a crossword too large for memory is
    // refused before any column is built.
    if (totale_ > s_.MaxColonne) {
        Avviso(this, StileAvviso::Ok, "Memoria Insufficiente:", {},
               "Troppe Colonne " + QString::number(totale_), "Con questa memoria si possono",
               "memorizzare Max = " + QString::number(s_.MaxColonne) + "   Colonne");
        return;
    }
    if (!SviluppoCruciverbaDialog::sviluppa(w_, SviluppoCruciverbaDialog::Modo::Richiesta, this))
        return;
    // The count really developed replaces the expected one on the labels alone; totale_ is
    // unchanged, and the next aggiorna() shows the expected figures again.
    const std::int32_t n = s_.colonneCruciverba.NumColonne;
    ui_.labSistCol[F::Tutte]->setText(" " + QString::number(n));
    ui_.colonne->setText(q(testoColonne(n)));
    ui_.euro->setText(q(testoEuro(n, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar)));
}

// The analysis and print windows on the developed crossword.
void CruciverbaWindow::analisi(const QString& key) {
    // The same limit as in sviluppa(), since the call below may have to build the columns first.
    if (totale_ > s_.MaxColonne) {
        Avviso(this, StileAvviso::Ok, "Memoria Insufficiente:", {},
               "Troppe Colonne " + QString::number(totale_), "Con questa memoria si possono",
               "memorizzare Max = " + QString::number(s_.MaxColonne) + "   Colonne");
        return;
    }
    // Each window below reads the developed columns, so none opens when this fails.
    if (!SviluppoCruciverbaDialog::sviluppa(w_, SviluppoCruciverbaDialog::Modo::PrimaDiUsare, this))
        return;
    const ColonneCruciverba& cc = s_.colonneCruciverba;
    ui_.colonne->setText(q(testoColonne(cc.NumColonne)));
    ui_.euro->setText(
        q(testoEuro(cc.NumColonne, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar)));
    if (key == "DistribuzioneVincite") {
        FonteVincite f;
        // Points at the session's own columns and copies nothing; they must stay as they are until
        // the modal window closes.
        f.store = &cc.store;
        f.NumColonne = f.ColonneCaricate = cc.NumColonne;
        // The forecast is rebuilt from the grid, with 1 for each number in a cell: 37 and 137 both
        // set entry 37.
        const StatoCruciverba& g = s_.cruciverba;
        for (int c = 0; c < g.GrigliaColonne; ++c)
            for (int r = 0; r < g.GrigliaRighe; ++r)
                if (cellaNumero(g.cellaValore(r, c)))
                    f.pronostico[static_cast<std::size_t>(numeroCella(g.cellaValore(r, c)))] = 1;
        f.nome = g.NomeSchemaCruciverba;
        f.sistemaCorrente = false;
        DistribuzioneVinciteWindow d(s_, f, this);
        d.exec();
        return;
    }
    if (key == "CruciverbaSpoglio") {
        CruciverbaSpoglioWindow d(s_, this);
        d.exec();
        return;
    }
    if (key == "Informazioni") {
        CedolinaCruciverbaWindow d(s_, this);
        d.exec();
        return;
    }
    if (key == "AnteprimaProspetto") {
        prospetto();
        return;
    }
    // A scope object that lives until the function returns, so it spans the windows opened below.
    // The four cases above return earlier and use the crossword directly.
    PrestitoCruciverba prestito(s_);
    if (key == "Spoglio")
        apriSpoglio(w_, true);  // no all-systems, no debug, no "<>"
    else if (key == "ConfrontoSistema")
        apriConfrontoArchivio(w_);
    else if (key == "DistribuzioneSegni")
        apriDistribuzioneSegni(w_);
    else if (key == "GraficoVincite")
        apriGraficoVincite(w_);
    else if (key == "StampaTabulato")
        stampaTabulatoColonne(w_);
    else if (key == "StampaSchedine") {
        // Also tied to its scope: it lasts just as long as the ticket printing window.
        RicevutaCruciverba ricevuta(s_.cruciverba);
        apriStampaSchedine(this, s_);
    } else if (key == "Quote") {
        // The dialog is given the session and no count, so the developed count is placed there
        // first.
        s_.sistema.ColonneFinali = cc.NumColonne;
        QuoteDialog d(s_, this);
        d.exec();
        // Moving the bar signals impostaQuote(), which carries the share count left in the session
        // over to the crossword. It is clamped: 0 becomes 1 and 1200 becomes 1000.
        ui_.hScrQuota->setValue(std::clamp<int>(s_.sistema.QuoteSistema, 1, 1000));
    }
}

void CruciverbaWindow::prospetto(const QString& filePdf) {
    const StatoCruciverba& g = s_.cruciverba;
    const ColonneCruciverba& cc = s_.colonneCruciverba;
    print::DatiProspettoCruciverba d;
    d.g = &g;
    d.imp = &s_.impostazioni;
    d.conteggio = contaSistemi(g);
    // Before development the expected total stands in for the real count, and `sviluppato` tells
    // the report which of the two it has.
    d.colonne = cc.valide ? cc.NumColonne : totale_;
    d.sviluppato = cc.valide;
    d.uguali = cc.ContaUguali;
    d.quote = g.QuoteSistema;
    d.giocaSuperStar = s_.sistema.GiocaSuperStar;
    d.colori = leggiColoriProspetto(s_.dati);
    d.versione = std::to_string(KLB_VERSION_MAJOR) + "." + std::to_string(KLB_VERSION_MINOR) + "." +
                 std::to_string(KLB_VERSION_PATCH);
    // On the listing printer.
    auto doc = std::make_shared<preview::cPrinterPreview>();
    if (!print::stampaProspetto(
            *doc, infoStampantePerNome(QString::fromStdString(s_.impostazioni.StampanteTabulato)),
            d)) {
        // The pages could not be made, so the error is shown and no preview opens.
        erroreStampante(this);
        return;
    }
    OpzioniAnteprimaPagine opz;
    opz.tabulato = true;
    opz.stampante = &s_.impostazioni.StampanteTabulato;
    opz.filePdf = filePdf;
    mostraAnteprimaPagine(this, doc, opz);
}

// "Numeri casuali:": asked once per opening, before the first filling.
void CruciverbaWindow::domandaCasuale() {
    if (domandaFatta_) return;
    // Set before the question appears, so it is not asked again whatever the answer.
    domandaFatta_ = true;
    const RispostaAvviso a = Avviso(this, StileAvviso::SiNoPredefinitoNo, "Numeri casuali:", {},
                                    "Usare la stessa sequenza di numeri casuali,",
                                    "per i numeri inseriti dal computer sul cruciverba ?");
    // Yes restarts the generator from the fixed seed, so the same steps on the same scheme draw
    // the same numbers at each opening. No keeps the clock seed from the constructor.
    if (a == Bottone::Si) rnd_->reset(PortableRandom::kDefaultSeed);
}

void CruciverbaWindow::done(int r) {
    // QDialog's accept() and reject() both end in done(), so closing by Escape or the title bar
    // restores the session just as "Chiudi" does. The position is saved first, before
    // QDialog::done() hides the window.
    salvaPosizione(this, s_.impostazioni, kPosizioneCruciverba);
    // The forecast and the share count go back as they were.
    chiudiCruciverba(s_, prima_);
    QDialog::done(r);
}

}  // namespace klb::gui
