/*
 * Runs two windows over the condition tables: one fills lists of values for the numbers 1 to 90,
 * the other builds filter columns of marked numbers, each tied to the plain sum or to one of those
 * lists. PicchettoWindow works straight on the session's tables and keeps copia_ to go back to;
 * the visible page lives in the grid until memorizza reads it. PicchettoSommaDialog holds the
 * column being edited in riga_ and its list in scelta_, where 0 is the sum; its gestures change
 * the tables, redraw from them and recalculate through ricalcola.
 */
#include "gui/conditions/PicchettoDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/condition_windows/delay_windows.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/LimitsGrid.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

// The numbers run down six blocks of 15 rows, with the values in the odd columns: 47 goes to row
// 1, column 7. Entry 0 of the array is not used.
void mostraValori90(GridWidget* g, const std::array<std::int32_t, 91>& v) {
    g->setFilling(true);
    for (int n = 1; n <= 90; ++n)
        g->setText((n - 1) % 15, 2 * ((n - 1) / 15) + 1,
                   q(testoPicchetto(v[static_cast<std::size_t>(n)])));
    g->setFilling(false);
}
}  // namespace

// ----- Generazione e inserimento Picchetto --------------------------------

PicchettoWindow::PicchettoWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()) {
    setObjectName("PicchettoS");
    setWindowTitle("Generazione e inserimento Picchetto");
    setModal(true);
    auto& v = s_.condizioni.ValoriPicchetto;
    // The copy is taken before the file is read, so values loaded from the file count as a change
    // on OK and disappear on "Annulla".
    copia_ = v;
    // A system without picchetti starts from the file; one with its own
    // keeps them (they are saved with it).
    if (picchettiVuoti(v)) leggiPicchetti(s_.dati, v);

    ui_.setupUi(this);
    editor_ = new CellEditor(ui_.picchetto90);
    editor_->suClick = false;
    editor_->editabile = [](int r, int c) { return r >= 0 && c % 2 == 1; };
    // A finished edit stays as text in the grid; memorizza turns it into a value when the page is
    // left or the window confirmed.
    editor_->commit = [](int, int, const ValoreDigitato& x) { return q(x.testo); };
    connect(editor_, &CellEditor::valoreCambiato, this, [this] { salva_ = true; });
    connect(ui_.tabStrip1, &QTabBar::currentChanged, this, [this](int i) {
        // Order matters: corrente_ must still name the page being left, or its text would be
        // stored in the page being opened. Tabs count from 0 and pages from 1.
        memorizza(corrente_);
        corrente_ = i + 1;
        mostra(corrente_);
    });
    connect(ui_.picchetto90, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) {
                // The highlight is moved by hand, so the cell being left goes back to black before
                // the new one is coloured.
                if (pr >= 0 && pc % 2 == 1)
                    ui_.picchetto90->setCellBackground(pr, pc, QColor(Qt::black));
                if (r >= 0 && c % 2 == 1) ui_.picchetto90->setCellBackground(r, c, kCelestino);
            });
    for (int k = 0; k < 5; ++k)
        connect(ui_.optGenerazione[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { opzione_ = k; });
    connect(ui_.annulla, &QPushButton::clicked, this, &PicchettoWindow::premiAnnulla);
    connect(ui_.ok, &QPushButton::clicked, this, &PicchettoWindow::premiOK);
    connect(ui_.inserisci, &QPushButton::clicked, this, [this] {
        salva_ = true;
        genera();
    });
    connect(ui_.azzera, &QPushButton::clicked, this, [this] {
        // This clears the table itself and then redraws, while generating does the reverse and
        // fills only the grid.
        s_.condizioni.ValoriPicchetto[static_cast<std::size_t>(corrente_)].fill(0);
        mostra(corrente_);
        salva_ = true;
    });
    connect(ui_.ricercaArchivio, &QPushButton::clicked, this, [this] {
        RicercaWindow r(s_, false, this);
        r.exec();
        // The values are generated again however the search window was closed.
        genera();
    });
    // The number 99 is the key of the saved position and must match the one in chiudi.
    ripristinaPosizione(this, s_.impostazioni, 99);
    mostra(1);
    ui_.picchetto90->setCurrentCell(0, 1);
}

QPushButton* PicchettoWindow::bottone(int i) const {
    switch (i) {
        case Annulla:
            return ui_.annulla;
        case OK:
            return ui_.ok;
        case Inserisci:
            return ui_.inserisci;
        case Azzera:
            return ui_.azzera;
        case RicercaArchivio:
            return ui_.ricercaArchivio;
        default:
            return nullptr;
    }
}

void PicchettoWindow::mostra(int p) {
    mostraValori90(ui_.picchetto90, s_.condizioni.ValoriPicchetto[static_cast<std::size_t>(p)]);
}

// Reads the 90 cells with the same row and column formula used to show them, and overwrites the
// whole page p. Values are stored as whole hundredths.
void PicchettoWindow::memorizza(int p) {
    auto& v = s_.condizioni.ValoriPicchetto[static_cast<std::size_t>(p)];
    for (int n = 1; n <= 90; ++n)
        v[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(centesimiDaTesto(
            ui_.picchetto90->text((n - 1) % 15, 2 * ((n - 1) / 15) + 1).toStdString()));
}

void PicchettoWindow::genera() {
    LetturaEstrazioni l = leggiSelezione(s_.dati);
    // At most NumColVincenti draws are used, counted from the first: 200 read with a limit of 150
    // gives 150. A negative limit counts as 0, which leaves no draws.
    const std::size_t n = std::min<std::size_t>(
        l.estrazioni.size(), static_cast<std::size_t>(std::max(s_.archivio.NumColVincenti, 0)));
    // The span points into l, which therefore has to live until the texts are made. The result
    // goes to the grid only and reaches the tables through memorizza.
    const auto testi =
        generaPicchetto(std::span<const Estrazione>(l.estrazioni).first(n), opzione_);
    ui_.picchetto90->setFilling(true);
    for (int x = 1; x <= 90; ++x)
        ui_.picchetto90->setText((x - 1) % 15, 2 * ((x - 1) / 15) + 1,
                                 q(testi[static_cast<std::size_t>(x)]));
    ui_.picchetto90->setFilling(false);
}

void PicchettoWindow::premiOK() {
    // chiudi drops everything while salva_ is false, so OK raises it even when nothing was typed;
    // values read from the file are then kept.
    salva_ = true;
    chiudi(true);
}

void PicchettoWindow::premiAnnulla() { chiudi(false); }

// Escape and the window's close button arrive here: they keep the work if something was edited and
// drop it otherwise, unlike "Annulla", which drops it in either case.
void PicchettoWindow::reject() { chiudi(salva_); }

// Single way out of the window, so the position is saved whether the values are kept or not.
void PicchettoWindow::chiudi(bool ok) {
    salvaPosizione(this, s_.impostazioni, 99);
    auto& v = s_.condizioni.ValoriPicchetto;
    if (!ok || !salva_) {
        v = copia_;  // nothing of this opening stays
        QDialog::done(QDialog::Rejected);
        return;
    }
    // The visible page is read first, since compacting and writing work on the tables and would
    // miss what is only in the grid.
    memorizza(corrente_);
    compattaPicchetti(v, picchettiUsati(s_.condizioni));
    std::string errore;
    bool sostituito = false;
    // A failed write is reported but does not stop the closing: the values remain in the session
    // and the dialog is still accepted.
    if (!scriviPicchetti(s_.dati, v, &errore, &sostituito))
        avvisoSalvataggio(this, "Picchetto:", "Impossibile salvare i picchetti:", errore,
                          sostituito, "I valori restano nel sistema corrente.");
    // Compared after compacting, so an OK that leaves the values as they were does not mark the
    // system as changed.
    if (v != copia_) {
        // The conditions panel, when there is one, is told of the change; without it the flag is
        // set directly.
        if (auto* p = ConditionsPanel::istanza(w_))
            p->segnalaCondizioniModificate();
        else
            s_.sistema.SistemaModificato = 1;
        w_.notificaCondizioni();
    }
    QDialog::done(QDialog::Accepted);
}

// ----- Somma + Somma Picchetto ----------------------------------------------

PicchettoSommaDialog::PicchettoSommaDialog(MainFrame& w)
    : ConditionDialog(w, descrizionePicchettoSomma()) {
    segnalaSempre = true;
    senzaAzzera();
    bottone(Analisi)->hide();  // no statistics
    TabelleCondizioni& t = tabelle();
    ui_.setupUi(this, areaEditor(), areaComandi());
    ui_.msfQuadrante->installEventFilter(this);
    connect(ui_.msfQuadrante, &GridWidget::cellPressed, this,
            [this](int r, int c, Qt::MouseButton b) {
                // The board has ten numbers to a row: row 4, column 6 is 47.
                if (b == Qt::LeftButton) segnaNumero(10 * r + c + 1);
            });
    connect(ui_.msfQuadrante, &GridWidget::cellHovered, this,
            [this](int r, int c, Qt::MouseButtons b) {
                const int n = 10 * r + c + 1;
                auto& cella = tabelle().NumeriColPicchetto[static_cast<std::size_t>(riga_)]
                                                          [static_cast<std::size_t>(n)];
                // segnaNumero toggles, so the state is tested first: dragging with the left button
                // only marks and with the right button only clears.
                if ((b & Qt::LeftButton) && cella == 0)
                    segnaNumero(n);
                else if ((b & Qt::RightButton) && cella == 1)
                    segnaNumero(n);
            });
    for (int p = 1; p <= 10; ++p)
        connect(ui_.option2[static_cast<std::size_t>(p)], &QRadioButton::clicked, this,
                [this, p] { scegliPicchetto(p); });
    connect(ui_.optSomma, &QRadioButton::clicked, this, [this] { scegliPicchetto(0); });
    connect(ui_.optPicchetto, &QRadioButton::clicked, this, [this] {
        // With none of the ten options checked, the first list is taken.
        int p = 1;
        for (int k = 1; k <= 10; ++k)
            if (ui_.option2[static_cast<std::size_t>(k)]->isChecked()) p = k;
        scegliPicchetto(p);
    });
    // Grid rows count from 0 and the ranges in the tables from 1, hence r + 1 here and in the
    // handlers below.
    ui_.punti->testo = [this](int r, int v) {
        return q(testoCentesimi(tabelle().IntervalliColPicchetto[static_cast<std::size_t>(
            riga_)][static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(v)]));
    };
    ui_.punti->commit = [this](int r, int v, const ValoreDigitato& x) {
        // The value is stored and marked at once, but the calculation waits for the editor to
        // close.
        tabelle().IntervalliColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(
            r + 1)][static_cast<std::size_t>(v)] = static_cast<std::int32_t>(x.centesimi);
        modificato();
        return q(x.testo);
    };
    connect(ui_.punti, &LimitsGrid::editorChiuso, this, [this] { ricalcola(); });
    connect(ui_.punti, &LimitsGrid::livelloScelto, this, [this](int r, int l) {
        tabelle()
            .LivelliColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(r + 1)] =
            static_cast<std::uint8_t>(l);
        modificato();
    });
    ui_.msfGrande->installEventFilter(this);
    connect(ui_.msfGrande, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        // Row 0 is the heading. The test against riga_ avoids loading the same column again.
        if (r >= 1 && r != riga_) scegliRiga(r);
    });
    // Set before the signal is connected, so that showing the stored state does not count as a
    // change.
    ui_.checkCol->setChecked(t.CondAttiva[143] == 1);
    connect(ui_.checkCol, &QCheckBox::toggled, this, [this](bool on) {
        tabelle().CondAttiva[143] = on ? 1 : 0;
        modificato();
        ricalcola();
    });
    connect(ui_.elimina, &QPushButton::clicked, this, [this] { elimina(true); });
    connect(ui_.modificaPicchetti, &QPushButton::clicked, this, [this] {
        PicchettoWindow p(principale(), this);
        p.exec();
        // The lists may have changed in that window, so the admissible sum is worked out again
        // whatever its outcome.
        mostraSomma();
        modificato();
        ricalcola();
    });
    connect(ui_.importa, &QPushButton::clicked, this, [this] {
        if (auto n = scegliColonnare(sessione(), "PicchettoPiu", this)) importa(*n);
    });
    connect(ui_.salva, &QPushButton::clicked, this, [this] {
        // Filter columns are contiguous, so a first row without numbers means there are none to
        // save.
        if (!rigaHaNumeri(tabelle(), 1)) {
            Avviso(this, StileAvviso::Ok, "Colonne filtro mancante:", "Non ci sono colonne filtro",
                   "inserite nel quadro da salvare!");
            return;
        }
        if (auto n = NameDialog::chiedi(sessione().impostazioni, q(origine_), this)) salva(*n);
    });

    const int n = tabelle().NumColPicchetto;
    // A stored 0 means the sum only if there are columns. With no columns and a stored 0 the
    // choice starts at list 1; with three columns and a stored 0 it is the sum; a stored 4 gives
    // list 4.
    scelta_ = tabelle().PicchettoDellaColonna[1] == 0 && n > 0
                  ? 0
                  : std::max<int>(tabelle().PicchettoDellaColonna[1], 1);
    mostraLista();
    // Row 0 tells scegliRiga that there is no earlier row to redraw.
    riga_ = 0;
    scegliRiga(n >= 21 ? n : 1);
    completaApertura();
    // Read after completaApertura; a click opens the editor only if the development frame is
    // hidden at this point.
    ui_.punti->impostaEditorSuClick(framSviluppo()->isHidden());
}

QPushButton* PicchettoSommaDialog::comando(int i) const {
    switch (i) {
        case Elimina:
            return ui_.elimina;
        case ModificaPicchetti:
            return ui_.modificaPicchetti;
        case Importa:
            return ui_.importa;
        case Salva:
            return ui_.salva;
        default:
            return nullptr;
    }
}

// Redraws one line of the list from the tables. The highlight compares with riga_, so riga_ has to
// be updated before the old and the new line are drawn.
void PicchettoSommaDialog::mostraRigaLista(int c) {
    const TabelleCondizioni& t = tabelle();
    ui_.msfGrande->setText(c, 0, " " + QString::number(c));
    const bool piena = rigaHaNumeri(t, c);
    ui_.msfGrande->setText(c, 1, q(testoColonnaPicchetto(t, c)));
    const int p = t.PicchettoDellaColonna[static_cast<std::size_t>(c)];
    // A row without numbers shows no choice at all, because its stored 0 would otherwise read as
    // "Somma".
    ui_.msfGrande->setText(c, 2,
                           !piena   ? QString()
                           : p == 0 ? QString("Somma")
                                    : " " + QString::number(p));
    const int k = numeriMarcati(t, c);
    // The row grows by one step for each further 16 marked numbers, up to 80, to give the wrapped
    // text room: 40 numbers give 630 twips.
    ui_.msfGrande->setRowHeightTwips(c, k <= 16   ? 230
                                        : k <= 32 ? 420
                                        : k <= 48 ? 630
                                        : k <= 64 ? 830
                                        : k <= 80 ? 1030
                                                  : 1230);
    ui_.msfGrande->setCellBackground(c, 1, c == riga_ ? kCelestino : QColor());
}

void PicchettoSommaDialog::mostraLista() {
    for (int c = 1; c <= kMaxColPicchetto; ++c) mostraRigaLista(c);
}

void PicchettoSommaDialog::scegliRiga(int c) {
    const int prima = riga_;
    // riga_ changes before either line is redrawn, so the old one loses its highlight and the new
    // one gains it.
    riga_ = std::clamp(c, 1, kMaxColPicchetto);
    if (prima >= 1) mostraRigaLista(prima);
    mostraRigaLista(riga_);
    {
        // Without the blocker, moving the current cell would send currentCellChanged back to this
        // window.
        const QSignalBlocker b(ui_.msfGrande);
        ui_.msfGrande->setCurrentCell(riga_, 1);
    }
    caricaRiga();
    ricalcola();
}

void PicchettoSommaDialog::caricaRiga() {
    const TabelleCondizioni& t = tabelle();
    // A column with numbers brings its own choice; an empty one leaves scelta_ alone, so a new
    // column starts with the choice of the one shown before.
    if (rigaHaNumeri(t, riga_)) scelta_ = t.PicchettoDellaColonna[static_cast<std::size_t>(riga_)];
    {
        const QSignalBlocker a(ui_.optSomma), b(ui_.optPicchetto);
        (scelta_ == 0 ? ui_.optSomma : ui_.optPicchetto)->setChecked(true);
        ui_.frame2->setVisible(scelta_ != 0);
        if (scelta_ > 0) ui_.option2[static_cast<std::size_t>(scelta_)]->setChecked(true);
    }
    coloraQuadrante();
    ui_.punti->aggiorna();
    // The five levels are entries 1 to 5 in the tables and rows 0 to 4 in the grid.
    for (int r = 0; r < 5; ++r)
        ui_.punti->impostaLivello(r, t.LivelliColPicchetto[static_cast<std::size_t>(riga_)]
                                                          [static_cast<std::size_t>(r + 1)]);
    mostraSomma();
}

void PicchettoSommaDialog::coloraQuadrante() {
    const TabelleCondizioni& t = tabelle();
    const Sessione& s = sessione();
    ui_.msfQuadrante->setFilling(true);
    for (int n = 1; n <= 90; ++n) {
        const bool segnato =
            t.NumeriColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(n)] == 1;
        const bool giocato = s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] >= 1;
        // Being marked in this column takes precedence over being played in the system. The
        // position reverses the click formula: 47 goes to row 4, column 6.
        ui_.msfQuadrante->setCellBackground((n - 1) / 10, (n - 1) % 10,
                                            segnato   ? kRosso
                                            : giocato ? kGrigio
                                                      : QColor());
    }
    ui_.msfQuadrante->setFilling(false);
    ui_.texstat->setText(QString::number(numeriMarcati(t, riga_)));
}

void PicchettoSommaDialog::mostraSomma() {
    const TabelleCondizioni& t = tabelle();
    // With the sum chosen there is no list to show, so picchetto90 keeps its content; the
    // admissible sum is computed in both cases.
    if (scelta_ > 0)
        mostraValori90(ui_.picchetto90, t.ValoriPicchetto[static_cast<std::size_t>(scelta_)]);
    ui_.frame1->setText(
        q(testoSommaAmmessa(t, t.NumeriColPicchetto[static_cast<std::size_t>(riga_)], scelta_)));
}

// The -1 asks for a toggle, and true lets a column emptied this way be removed.
void PicchettoSommaDialog::segnaNumero(int n) { impostaNumero(n, -1, true); }

bool PicchettoSommaDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.msfQuadrante && e->type() == QEvent::KeyPress) {
        const QString t = testoBattuto(static_cast<QKeyEvent*>(e));
        const int k = static_cast<QKeyEvent*>(e)->key();
        // The value -2 stands for a key not handled here, because -1 already means toggle in
        // impostaNumero.
        int azione = -2;
        if (k == Qt::Key_Backspace || t == "-" || t == "C" || t == "c")
            azione = 0;
        else if (t == " " || t == "+" || t == "S" || t == "s")
            azione = 1;
        if (azione == -2) return false;
        // With no current cell the key acts on number 1.
        const int r = std::max(ui_.msfQuadrante->currentRow(), 0),
                  c = std::max(ui_.msfQuadrante->currentColumn(), 0);
        impostaNumero(10 * r + c + 1, azione, false);  // emptied by keys, the row stays
        const int n = (10 * r + c + 1) % 90;           // the cursor moves on, from 90 back to 1
        // The remainder is the next number's index from 0: after 47 it is 47, the cell of number
        // 48; after 90 it is 0, the cell of number 1.
        ui_.msfQuadrante->setCurrentCell(n / 10, n % 10);
        // impostaNumero does not recalculate when called with false, so it is done here once the
        // cursor has moved.
        ricalcola();
        return true;
    }
    if (o == ui_.msfGrande && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        elimina(true);
        return true;
    }
    return ConditionDialog::eventFilter(o, e);
}

// Marks or clears number n in the current column. A negative azione toggles, 0 clears and 1 marks;
// eliminaSeVuota tells clicks, which may remove the column and recalculate here, from keys, which
// do neither.
void PicchettoSommaDialog::impostaNumero(int n, int azione, bool eliminaSeVuota) {
    TabelleCondizioni& t = tabelle();
    // Filter columns stay contiguous: a new one goes to the first free row.
    const int libera = primaRigaSenzaNumeri(t);
    if (riga_ > libera) {
        const int prima = riga_;
        // With columns 1 to 3 filled and row 7 selected, the number goes to row 4. riga_ moves
        // before the old line is redrawn, and the signal is blocked so that the move does not load
        // the row halfway through the edit.
        riga_ = libera;
        mostraRigaLista(prima);
        const QSignalBlocker b(ui_.msfGrande);
        ui_.msfGrande->setCurrentCell(riga_, 1);
    }
    auto& cella =
        t.NumeriColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(n)];
    cella = static_cast<std::uint8_t>(azione < 0 ? (cella == 1 ? 0 : 1) : azione);
    // Stored at each mark, so a new column takes the current choice with its first number.
    t.PicchettoDellaColonna[static_cast<std::size_t>(riga_)] = static_cast<std::uint8_t>(scelta_);
    modificato();
    // libera was found before the change, so a row below it in number already held numbers and has
    // just lost its last one.
    if (eliminaSeVuota && !rigaHaNumeri(t, riga_) && riga_ < libera) {
        elimina(false);  // a filter column emptied by clicks goes at once
        return;
    }
    mostraRigaLista(riga_);
    caricaRiga();
    // A column without a range would only suspend the calculation, so it is not asked for until
    // one is set.
    if (eliminaSeVuota && rigaHaIntervalli(t, riga_)) ricalcola();
}

void PicchettoSommaDialog::scegliPicchetto(int p) {
    scelta_ = p;
    // An empty row stores nothing; the choice waits in scelta_ until impostaNumero writes it with
    // the first number.
    if (rigaHaNumeri(tabelle(), riga_))
        tabelle().PicchettoDellaColonna[static_cast<std::size_t>(riga_)] =
            static_cast<std::uint8_t>(p);
    ui_.frame2->setVisible(p != 0);
    mostraRigaLista(riga_);
    mostraSomma();
    modificato();
    ricalcola();
}

// Removes the selected rows of the list or, without a selection, the current column. Selecting
// rows 3 to 5 removes those three columns; a selection that starts at the heading is ignored and
// only the first selected range counts.
void PicchettoSommaDialog::elimina(bool chiedi) {
    int da = riga_, a = riga_;
    const auto sel = ui_.msfGrande->selectedRanges();
    if (!sel.isEmpty() && sel.first().topRow() >= 1) {
        da = sel.first().topRow();
        a = sel.first().bottomRow();
    }
    if (chiedi) {
        const QString testo =
            da == a ? "Eliminare la colonne N\u00B0= " + q(testoConteggioSegno(da, true))
                    : "Eliminare le colonne dalla= " + q(testoConteggioSegno(da, true)) +
                          " Alla= " + q(testoConteggioSegno(a, true));
        if (Avviso(this, StileAvviso::SiNo, "Elimina Colonne:", testo) == Bottone::No) return;
    }
    eliminaColonnePicchetto(tabelle(), da, a);
    // The current row becomes the first one removed, and the whole list is redrawn because the
    // later columns may have moved.
    riga_ = std::min(da, kMaxColPicchetto);
    mostraLista();
    caricaRiga();
    // Without the question the caller is impostaNumero, which has already marked the change; no
    // calculation is started then.
    if (chiedi) {
        modificato();
        ricalcola();
    }
}

void PicchettoSommaDialog::ricalcola() {
    // Nothing runs without pending changes or while the development frame is hidden.
    if (!modificheInSospeso() || framSviluppo()->isHidden()) return;
    TabelleCondizioni& t = tabelle();
    // Every filter column with numbers takes part; one without a range would
    // refuse every column, so it is reported and nothing runs.
    if (const int c = preparaColonnePicchetto(t)) {
        ui_.avvisoCalcolo->setText(
            QString("Colonna filtro N\u00B0 %1 senza somma ammessa: calcolo sospeso").arg(c));
        return;
    }
    ui_.avvisoCalcolo->clear();
    if (auto e = intervalliPicchettoInvertiti(t)) {
        scegliRiga(e->riga);
        mostraErroreLimiti(this, e->titolo, e->testo);
        return;
    }
    // With no filter columns there is nothing to calculate.
    if (t.NumColPicchetto == 0) return;
    ricalcolaSeModificato();
}

bool PicchettoSommaDialog::confermaPossibile() {
    // The check calls back with a column and a range counted from 1: that column is shown and its
    // level list focused before the user is asked, so the question refers to what is on screen.
    auto e = verificaColonnePicchetto(tabelle(), [this](int c, int r) {
        scegliRiga(c);
        ui_.punti->livello(r - 1)->setFocus();
        return chiediLivelloRecupero(this);
    });
    if (!e) return true;
    // An empty title means refusal without a message; otherwise the column at fault is selected
    // before the text is shown.
    if (!e->titolo.empty()) {
        scegliRiga(e->colonna);
        mostraErroreLimiti(this, e->titolo, e->testo);
    }
    return false;
}

void PicchettoSommaDialog::importa(const std::string& nome) {
    std::string errore;
    const auto f = leggiColonnePicchetto(sessione().dati, nome, &errore);
    if (!f) {
        Avviso(this, StileAvviso::Ok, "Importa colonne:", "Colonne non importate:", q(errore));
        return;
    }
    TabelleCondizioni& t = tabelle();
    // Marking numbers does not update the count, so it is taken again from the rows before adding
    // to them: a first free row of 4 gives 3 columns.
    t.NumColPicchetto = static_cast<std::uint8_t>(primaRigaSenzaNumeri(t) - 1);
    if (!importaColonnePicchetto(t, *f)) {
        Avviso(this, StileAvviso::Ok, "Importa colonne:", "Le colonne filtro supererebbero le 50:",
               "nessuna colonna importata.");
        return;
    }
    // Remembered as the name proposed at the next save.
    origine_ = nome;
    {
        // The box is brought in line with the imported tables; blocked, it does not mark a change
        // or start a calculation.
        const QSignalBlocker b(ui_.checkCol);
        ui_.checkCol->setChecked(t.CondAttiva[143] == 1);
    }
    mostraLista();
    scegliRiga(std::max<int>(t.NumColPicchetto, 1));
}

// Checks the name, then asks before replacing a file, then validates the columns, and only then
// writes. A refusal at one of these steps returns false with nothing written.
bool PicchettoSommaDialog::salva(const QString& nome) {
    const std::string n = nome.trimmed().toStdString();
    if (!nomeColonnePicchettoAmmesso(n)) {
        Avviso(this, StileAvviso::Ok,
               "Salva col nome:", "Il nome " + q(n) + " è riservato ai file del programma.",
               "Scegliere un altro nome.");
        return false;
    }
    // The question is asked only when the file exists, and an answer other than yes gives up.
    if (colonnePicchettoEsistono(sessione().dati, n) &&
        Avviso(this, StileAvviso::SiNo, "Nome sistema = " + q(n) + ".txt",
               "File gia esistente  = " + q(n) + ".txt", "Sostituire il file?") != Bottone::Si)
        return false;
    if (!confermaPossibile()) return false;
    std::string errore;
    bool sostituito = false;
    if (!salvaColonnePicchetto(sessione().dati, n, tabelle(), &errore, &sostituito)) {
        avvisoSalvataggio(this, "Salva colonne:", "Impossibile salvare le colonne filtro:", errore,
                          sostituito);
        // When sostituito is set the save goes on as done, despite the reported error.
        if (!sostituito) return false;
    }
    mostraLista();
    return true;
}

// ----- registration ----------------------------------------------------------

void installaFinestrePicchetto(MainFrame& w) {
    // The window is registered under the same name that the menu command below uses to open it;
    // the two strings must stay equal.
    registraFinestraCondizione(
        "PicchettoSomma", [](MainFrame& m) -> QDialog* { return new PicchettoSommaDialog(m); });
    w.collega(cmd::CondizioniSommaPiuSommaPicchetto, [&w] {
        apriVoceCondizioni(w, cmd::CondizioniSommaPiuSommaPicchetto,
                           [&w] { apriFinestraCondizione(w, "PicchettoSomma", -1); });
    });
    w.collega(cmd::ElaborazioneInserisciPicchetto, [&w] {
        // Lives only for the length of exec, so nothing of the window remains after it closes;
        // what was confirmed is in the session.
        PicchettoWindow p(w);
        p.exec();
    });
}

}  // namespace klb::gui
