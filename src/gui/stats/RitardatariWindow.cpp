/*
 * Shows, for the contest picked on a scroll bar, the n numbers absent longest and how many of the
 * previous contest's late numbers it drew, and tallies that count over a range of contests. Two
 * paths share the archive and n_: mostraConcorso leads to calcolaRitardatari for one contest,
 * rangeCambiato to analisiRange for the range, and scegliQuanti reruns both computations. The two
 * range bars hold the range; the text boxes show it and pass typed digits back, through a key
 * filter that sets digitato_. The constructor reads the archive once and keeps inCaricamento_ set
 * until it can be used.
 */
#include "gui/stats/RitardatariWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/archive/working_selection.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/stats/EsportaPronosticoDialog.h"
#include "gui/stats/StatsChart.h"
#include "gui/stats/StatsWindow.h"

namespace klb::gui {

namespace {

// A grid's size fitted to its cells.
void adatta(GridWidget* g) {
    // The header lengths are the sums of the section sizes, so widths and heights must be set
    // before this call. A later change would leave cells cut off, as these grids have no scroll
    // bars.
    g->setFixedSize(g->horizontalHeader()->length() + 4, g->verticalHeader()->length() + 4);
}

QString dataDi(const Estrazione& e) { return QString::fromStdString(e.data); }

}  // namespace

RitardatariWindow::RitardatariWindow(MainFrame& w) : QWidget(nullptr), w_(w), s_(w.sessione()) {
    setObjectName("StatRitardatari");
    setWindowTitle("Giochiamo sui ritardi:");
    ui_.setupUi(this, s_);
    connect(ui_.copia[kAlPronostico], &QPushButton::clicked, this,
            &RitardatariWindow::adattaAlPronostico);
    connect(ui_.copia[kAColonneFiltro], &QPushButton::clicked, this,
            &RitardatariWindow::adattaAColonneFiltro);
    // i is the EstremoRange index, so a box and its bar report to their handlers under the same
    // number. Both are filtered: eventFilter needs the loss of focus from either and the key
    // presses from the box.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* t = ui_.testo[static_cast<std::size_t>(i)];
        QScrollBar* b = ui_.scrol[static_cast<std::size_t>(i)];
        t->installEventFilter(this);
        b->installEventFilter(this);
        connect(t, &QLineEdit::textChanged, this, [this, i] { testoCambiato(i); });
        connect(b, &QScrollBar::valueChanged, this, [this, i] { rangeCambiato(i); });
    }
    connect(ui_.ok, &QPushButton::clicked, this, &QWidget::close);

    // activated comes only from a user's choice, so the setCurrentIndex in scegliQuanti does not
    // call back here.
    connect(ui_.combo, &QComboBox::activated, this,
            [this](int i) { scegliQuanti(kMinRitardatari + i); });
    connect(ui_.vscroll, &QScrollBar::valueChanged, this, [this](int v) {
        concorso_ = v;
        mostraConcorso();
    });

    // Opening: n 10 and the tables made before anything is computed; the
    // archive, the newest contest, then the range over every contest.
    inCaricamento_ = true;
    // With inCaricamento_ set, this fixes n_, the list and the empty tables but skips both
    // computations, which have no archive to work on yet.
    scegliQuanti(kRitardatariIniziali);
    archivio_ = caricaArchivioRitardi(s_.dati);
    const int N = numeroConcorsi();
    // An archive without contests gets the no-draws message when reading left no text of its own
    // or archivioVuoto holds; otherwise the text from reading stays.
    if (N == 0 && (archivio_.problema.empty() || archivioVuoto(s_.dati)))
        archivio_.problema = avvisoNessunaEstrazione(s_.dati);
    ui_.problema->setText(QString::fromStdString(archivio_.problema));
    ui_.problema->setVisible(!archivio_.problema.empty());
    {
        // Without the blocker, moving the bar to the newest contest would run mostraConcorso from
        // its signal as well as from the call below. With no contest the bar rests at 1, disabled,
        // while concorso_ is 0.
        const QSignalBlocker b(ui_.vscroll);
        ui_.vscroll->setRange(1, std::max(1, N));
        ui_.vscroll->setValue(std::max(1, N));
    }
    ui_.vscroll->setEnabled(N > 0);
    concorso_ = N;
    mostraConcorso();
    inCaricamento_ = false;
    calcolaRitardatari();
    // Both bars already stand at 1, so widening their range changes no value and starts no
    // analysis.
    for (QScrollBar* b : ui_.scrol) {
        b->setEnabled(N > 0);
        b->setRange(1, std::max(1, N));
    }
    for (QLineEdit* t : ui_.testo) t->setEnabled(N > 0);
    // Moving A from 1 to N fires rangeCambiato(1), which runs the first analysis over 1 to N. With
    // N 0 or 1 the bar would not move and no signal would come, so the call is made directly.
    if (N > 1)
        ui_.scrol[kA]->setValue(N);
    else
        rangeCambiato(1);
}

// The position is that of the parent widget when the window sits inside one, else of the window
// itself. closeEvent makes the same choice with the same key, so the place saved is the one
// restored.
void RitardatariWindow::posiziona() {
    QWidget* f = parentWidget() ? parentWidget() : this;
    ripristinaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
}

void RitardatariWindow::closeEvent(QCloseEvent* e) {
    const QWidget* f = parentWidget() ? parentWidget() : this;
    salvaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
    e->accept();
}

// n is clamped first, so the list index, n minus kMinRitardatari, stays within the list. Both the
// late numbers of a contest and the range's tally depend on n_, hence the two computations; the
// contest shown and the range do not move.
void RitardatariWindow::scegliQuanti(int n) {
    n_ = std::clamp(n, kMinRitardatari, kMaxRitardatari);
    if (ui_.combo->currentIndex() != n_ - kMinRitardatari)
        ui_.combo->setCurrentIndex(n_ - kMinRitardatari);
    ui_.ruota->hide();
    ui_.ruota1->hide();
    preparaGriglie();
    if (!inCaricamento_) {
        calcolaRitardatari();
        analisiRange();
    }
    ui_.ruota->show();
    ui_.ruota1->show();
}

// Runs again at each change of n. The 30 columns keep their width whatever n is: with n 10,
// columns 10 to 29 stay blank.
void RitardatariWindow::preparaGriglie() {
    for (GridWidget* g : {ui_.ruota, ui_.ruota1}) {
        g->setFixedRows(1);
        g->setFont(fontRitardi(8.25));
        // The 30 cells at their drawn width, which two digits fill: Qt's
        // least width follows the font's widest character and is wider.
        g->horizontalHeader()->setMinimumSectionSize(1);
        g->setRowHeightTwips(0, 350);
        g->setRowHeightTwips(1, 400);
        // The header's least size has to be lowered before these widths, because Qt bounds a
        // section resized by code to that least size.
        for (int c = 0; c < 30; ++c) {
            g->setColumnWidthTwips(c, 370);
            g->setColumnAlignment(c, Qt::AlignCenter);
            g->setText(0, c, {});
            g->setText(1, c, {});
            g->setCellBackground(1, c, QColor());
        }
        adatta(g);
    }
    for (GridWidget* g : {ui_.grid4, ui_.grid5, ui_.grid6}) {
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeightTwips(r, 350);
        g->setColumnWidthTwips(0, 2500);
        g->setColumnAlignment(0, Qt::AlignHCenter | Qt::AlignTop);
        adatta(g);
    }
    const char* righe[7] = {"Zero", "Uno", "due", "Tre", "Quattro", "Cinque", "Sei"};
    for (GridWidget* g : {ui_.vincite, ui_.grid1}) {
        const int primo = g == ui_.vincite ? 1 : 0;  // the contest's table has no "Zero"
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeightTwips(r, 280);
        g->setColumnWidthTwips(0, 1100);
        g->setColumnWidthTwips(1, 1400);
        g->setColumnAlignment(0, Qt::AlignCenter);
        g->setColumnAlignment(1, Qt::AlignCenter);
        g->setText(0, 1, "Vincite");
        // Row 0 is the heading, so row 1 reads righe[0], "Zero", in grid1 but righe[1], "Uno", in
        // vincite.
        for (int r = 1; r < g->rowCount(); ++r) g->setText(r, 0, righe[r - 1 + primo]);
        adatta(g);
    }
    ui_.concorsi->setRowHeightTwips(0, 460);
    ui_.concorsi->setColumnWidthTwips(0, 1400);  // a whole date in this font
    for (int c = 1; c <= 6; ++c) {
        ui_.concorsi->setColumnWidthTwips(c, 460);
        ui_.concorsi->setColumnAlignment(c, Qt::AlignCenter);
    }
    adatta(ui_.concorsi);
}

// concorso_ counts from 1 and the archive from 0, so contest 1 is element 0. With an empty archive
// concorso_ is 0 and the labels are cleared.
void RitardatariWindow::mostraConcorso() {
    if (concorso_ >= 1 && concorso_ <= numeroConcorsi()) {
        ui_.label1->setText(dataDi(archivio_.concorsi[static_cast<std::size_t>(concorso_ - 1)]));
        ui_.label2->setText(" " + QString::number(concorso_));
    } else {
        ui_.label1->clear();
        ui_.label2->clear();
    }
    calcolaRitardatari();
}

// Past the loading guard, the cells are cleared before the contest is checked, so an early return
// leaves blanks and not the figures of another contest.
void RitardatariWindow::calcolaRitardatari() {
    if (inCaricamento_) return;
    const int N = numeroConcorsi();
    for (GridWidget* g : {ui_.ruota, ui_.ruota1})
        for (int c = 0; c < 30; ++c) {
            g->setText(0, c, {});
            g->setText(1, c, {});
            g->setCellBackground(1, c, QColor());
        }
    for (int r = 1; r <= 6; ++r) ui_.vincite->setText(r, 1, {});
    for (int c = 0; c < 7; ++c) {
        ui_.concorsi->setText(0, c, {});
        ui_.concorsi->setCellBackground(0, c, QColor());
    }
    ui_.label4->clear();
    ui_.grid4->setText(0, 0, {});
    ui_.grid4->setText(1, 0, {});
    ui_.grid5->setText(0, 0, {});
    ui_.grid6->setText(0, 0, {});
    // An empty archive makes this false too, so the copy buttons are then disabled.
    const bool ultimo = N > 0 && concorso_ >= N;
    for (QPushButton* b : ui_.copia) b->setEnabled(ultimo);
    if (concorso_ < 1 || concorso_ > N) return;

    // The klb:: prefix is needed: inside the class the bare name finds the member, which takes no
    // arguments.
    const RitardatariConcorso r = klb::calcolaRitardatari(archivio_.concorsi, concorso_, n_);
    for (std::size_t i = 0; i < r.correnti.size(); ++i) {
        ui_.ruota->setText(0, static_cast<int>(i), QString::number(r.correnti[i].ritardo));
        ui_.ruota->setText(1, static_cast<int>(i), QString::number(r.correnti[i].numero));
    }
    const Estrazione& e = archivio_.concorsi[static_cast<std::size_t>(concorso_ - 1)];
    ui_.grid6->setText(0, 0, "Data: " + dataDi(e));
    ui_.concorsi->setText(0, 0, dataDi(e));
    for (int p = 0; p < 6; ++p)
        ui_.concorsi->setText(0, p + 1,
                              " " + QString::number(e.numeri[static_cast<std::size_t>(p)]));
    // The first contest has no contest before it: nothing to compare.
    if (!r.conPrecedente) return;
    // At contest 5 this is element 3, contest 4. The return above keeps the first contest from
    // reaching an index below 0.
    const Estrazione& prima = archivio_.concorsi[static_cast<std::size_t>(concorso_ - 2)];
    for (std::size_t i = 0; i < r.precedenti.size(); ++i) {
        ui_.ruota1->setText(0, static_cast<int>(i), QString::number(r.precedenti[i].ritardo));
        ui_.ruota1->setText(1, static_cast<int>(i), QString::number(r.precedenti[i].numero));
        // Cyan marks the same hits twice: here on the late number, and further down on the place
        // it was drawn in, at column p + 1 because column 0 holds the date.
        if (r.precedentiUsciti[i]) ui_.ruota1->setCellBackground(1, static_cast<int>(i), kCiano);
    }
    for (int p = 0; p < 6; ++p)
        if (r.posizioniUscite[static_cast<std::size_t>(p)])
            ui_.concorsi->setCellBackground(0, p + 1, kCiano);
    // The row is the count of hits: two late numbers drawn put a 1 in row 2, labelled "due". With
    // no hit the table stays blank, having no row for it, and label4 shows 0.
    if (r.usciti >= 1 && r.usciti <= 6) ui_.vincite->setText(r.usciti, 1, "1");
    ui_.label4->setText(QString::number(r.usciti));
    ui_.grid4->setText(0, 0, "Data: " + dataDi(prima));
    ui_.grid5->setText(0, 0, "Data: " + dataDi(prima));
    QString numeri;
    for (std::uint8_t x : prima.numeri) numeri += " " + QString::number(x);
    ui_.grid4->setText(1, 0, numeri);
}

// The ends come from the bars and not from the boxes, whose text may be half typed. The result is
// kept in analisi_, which callers can read; without contests it is a default AnalisiRitardi.
void RitardatariWindow::analisiRange() {
    const int da = ui_.scrol[kDa]->value(), a = ui_.scrol[kA]->value();
    analisi_ = numeroConcorsi() > 0 ? analisiRitardiConcorsi(archivio_.concorsi, da, a, n_)
                                    : AnalisiRitardi{};
    std::vector<long long> valori;
    QStringList etichette;
    // k is how many late numbers a contest drew. Row 0 holds the headings, so the tally for k goes
    // to row k + 1, while bar k of the chart is labelled k.
    for (int k = 0; k <= 6; ++k) {
        ui_.grid1->setText(k + 1, 1,
                           QString::number(analisi_.vincite[static_cast<std::size_t>(k)]));
        valori.push_back(analisi_.vincite[static_cast<std::size_t>(k)]);
        etichette << QString::number(k);
    }
    ui_.label3->setText(QString::number(analisi_.esaminate));
    ui_.grafico->mostra("Ritardatari usciti nei concorsi " + QString::number(da) + " - " +
                            QString::number(a) + " (" + QString::number(n_) + " ritardatari)",
                        valori, etichette);
}

// Answers a change of bar i. Writing the box raises textChanged, but testoCambiato returns at once
// while digitato_ is false.
void RitardatariWindow::rangeCambiato(int i) {
    QScrollBar* b = ui_.scrol[static_cast<std::size_t>(i)];
    ui_.testo[static_cast<std::size_t>(i)]->setText(QString::number(b->value()));
    const int da = ui_.scrol[kDa]->value(), a = ui_.scrol[kA]->value();
    // Da never passes A: the other bar follows, and its change does the rest.
    if (a < da) {
        // Da moved to 12 with A at 10 takes A to 12. That change calls rangeCambiato for A, where
        // the ends are equal, and it writes the count and runs the analysis; without the return
        // the analysis would run twice.
        ui_.scrol[static_cast<std::size_t>(1 - i)]->setValue(b->value());
        return;
    }
    // Both ends count: 3 to 12 makes 10 contests.
    ui_.label33->setText(QString::number(a - da + 1));
    ui_.label3->setText("1");
    analisiRange();
}

// Carries a typed place to its bar. It acts only once eventFilter has seen a digit, Backspace or
// space and set digitato_, so the text written while the window opens does not move the bars.
void RitardatariWindow::testoCambiato(int i) {
    if (!digitato_) return;
    QLineEdit* t = ui_.testo[static_cast<std::size_t>(i)];
    int v = 0;
    const QString s = t->text().trimmed();
    int k = 0;
    while (k < s.size() && s[k].isDigit()) ++k;
    // Only the leading digits count: "12a" gives 12. Nine digits at most keep the value inside an
    // int, where a longer run could overflow and make toInt return 0.
    v = s.left(std::min(k, 9)).toInt();
    // A typed place goes no further than the contest shown.
    if (v > concorso_) {
        t->setText(QString::number(concorso_));
        return;  // the nested change has set the bar
    }
    // A box emptied or at 0 holds the range at its first contest.
    ui_.scrol[static_cast<std::size_t>(i)]->setValue(std::max(1, v));
}

// Puts the ends in order when a control loses focus: the one being left keeps its value and the
// other moves. With Da 9 and A 5, leaving Da gives 9 to 9, leaving A gives 5 to 5.
void RitardatariWindow::ordineRange(int i) {
    if (ui_.scrol[kA]->value() >= ui_.scrol[kDa]->value()) return;
    if (i == 0)
        ui_.scrol[kA]->setValue(ui_.scrol[kDa]->value());
    else
        ui_.scrol[kDa]->setValue(ui_.scrol[kA]->value());
}

// Returning true swallows the event, so a typed letter or sign does not reach the box; false lets
// it go on. Keys without printable text, such as the arrows, fall through to the base class.
bool RitardatariWindow::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        if (o != ui_.testo[static_cast<std::size_t>(i)] &&
            o != ui_.scrol[static_cast<std::size_t>(i)])
            continue;
        if (e->type() == QEvent::FocusOut) {
            ordineRange(i);
            // What was left typed shows the bar's place again.
            if (o == ui_.testo[static_cast<std::size_t>(i)]) {
                // Without the blocker this text would pass through testoCambiato while digitato_
                // may still be set from the typing, and a place beyond concorso_ would move the
                // very bar it was copied from.
                const QSignalBlocker b(ui_.testo[static_cast<std::size_t>(i)]);
                ui_.testo[static_cast<std::size_t>(i)]->setText(
                    QString::number(ui_.scrol[static_cast<std::size_t>(i)]->value()));
            }
        }
        if (e->type() == QEvent::KeyPress && o == ui_.testo[static_cast<std::size_t>(i)]) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            if (k->key() == Qt::Key_Backspace || (!t.isEmpty() && t[0].isDigit())) {
                digitato_ = true;
                return false;
            }
            if (k->key() == Qt::Key_Space) {
                digitato_ = true;
                // Space restarts the entry: the "0" goes through testoCambiato, which sets the bar
                // to 1, and if the bar moves, rangeCambiato writes "1" in the box.
                ui_.testo[static_cast<std::size_t>(i)]->setText("0");
                return true;
            }
            if (!t.isEmpty() && t[0].isPrint()) {
                digitato_ = false;
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// Reads the grid and computes nothing, so what is copied is what the user sees. The 1 to 90 test
// drops cells without such a number, so the result can be shorter than n_, or empty.
std::vector<int> RitardatariWindow::numeriDaGiocare() const {
    std::vector<int> v;
    for (int c = 0; c < n_; ++c) {
        const int x = static_cast<int>(ui_.ruota->value(1, c));
        if (x >= 1 && x <= 90) v.push_back(x);
    }
    return v;
}

// CalcoloInCorso is tested before the question, so a running calculation brings a notice and
// nothing else. Cancel leaves the forecast as it was.
void RitardatariWindow::adattaAlPronostico() {
    if (s_.CalcoloInCorso.load() != 0) {
        Avviso(this, StileAvviso::Ok, "Pronostico:", {},
               "Elaborazione in corso:", "il pronostico si potra cambiare al suo termine.");
        return;
    }
    if (QMessageBox::warning(this, "Copia Ritardatari sulla finestra del Pronostico:",
                             "Vuoi inserire i ritardatari\nsulla finestra del Pronostico? :",
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    const std::vector<int> numeri = numeriDaGiocare();
    applicaPronostico(w_, pronosticoRitardatari(numeri), this);
}

void RitardatariWindow::adattaAColonneFiltro() {
    if (s_.CalcoloInCorso.load() != 0) {
        Avviso(this, StileAvviso::Ok, "Colonne filtro:", {},
               "Elaborazione in corso:", "le colonne filtro si potranno cambiare al suo termine.");
        return;
    }
    if (QMessageBox::warning(this, "Copia Ritardatari sulla finestra Colonne filtro:",
                             "Vuoi inserire i ritardatari\nsulla finestra delle colonne filtro? :",
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    const std::vector<int> numeri = numeriDaGiocare();
    // The session changes first; the main frame is told and the window opened afterwards, so both
    // steps find the new numbers in place.
    aggiungiAColonnaFiltro(s_.filtri.colonne, s_.condizioni, numeri);
    w_.notificaCondizioni();
    apriFinestraCondizione(w_, "ColonneFiltro", -1);
}

}  // namespace klb::gui
