/*
 * Runs a dialog in which the user marks a forecast, picks a catalogue system that fits it, and
 * then adopts, prints or analyses that system. A change on the board emits cambiato, which filters
 * the full catalogue tutte_ into righe_, refills the list and updates the cost. The commands and
 * views all go through carica, which loads the system named in the current list row and reports
 * failures. Adopting replaces the session's current system, while printing and viewing work on a
 * PrestitoSistema that lasts for one scope. Every way of closing ends in chiudi.
 */
#include "gui/retail/ImmediateReducedWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/base/contest_counter.h"
#include "core/base/cost_text.h"
#include "core/reduced/name_list.h"
#include "core/retail/counter_file.h"
#include "core/retail/forecast_panel.h"
#include "core/session/retail_services.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/print/PrintCommands.h"
#include "gui/print/SlipPrintWindow.h"
#include "gui/retail/ForecastBoard.h"
#include "gui/system/ForecastWindow.h"

namespace klb::gui {

namespace {

// Restoring in the constructor and saving in chiudi must use the same slot, or the window would
// reopen at another window's position.
constexpr int kPosizione = 39;  // ParametriQuadri 39/40

}  // namespace

ImmediateReducedWindow::ImmediateReducedWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()) {
    setObjectName("GestRidotti");
    setWindowTitle("Ridotti Immediati:");

    // --- the board ---
    frame1_ = new QGroupBox("Pronostico   ", this);
    board_ = new ForecastBoard(4, kNero, frame1_);
    board_->setObjectName("MSFlexGrid3");
    auto* canc = new QPushButton("Cancella", frame1_);
    canc->setObjectName("CommCanc");
    canc->setToolTip("  Cancella il pronostico  ");
    numComp_ = new QLineEdit(frame1_);
    numComp_->setObjectName("texNumComp");
    numComp_->setToolTip("Inserisci un numero da uno a Novanta ");
    numComp_->setMaxLength(2);
    numComp_->setFixedWidth(40);
    numComp_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), numComp_));
    auto* casuale = new QPushButton("Pronostico casuale", frame1_);
    casuale->setObjectName("commComputer");
    auto* f1 = new QGridLayout(frame1_);
    f1->addWidget(board_, 0, 0, 1, 4);
    f1->addWidget(canc, 1, 0);
    f1->addWidget(numComp_, 1, 1);
    f1->addWidget(new QLabel(" Da  1  a  90", frame1_), 1, 2);
    f1->addWidget(casuale, 1, 3);

    // --- the list of catalogue systems ---
    auto* frame2 = new QGroupBox("Inserisci  ridotto", this);
    list_ = new GridWidget(2, 8, frame2);
    list_->setObjectName("MSFGestioneS");
    list_->setFixedRows(1);
    const int largh[] = {900, 600, 800, 1100, 800, 2800, 800, 900};
    // The last three columns have no title but carry data that other methods read back from the
    // cells: 5 is the name carica loads, 6 the text shown in labCol_, 7 the kind compared with
    // "Ortogonale". Moving a column means changing those readers too.
    const char* titoli[] = {
        "Numeri In Gioco", "Fisse", "Vincite Garantite", "Punti", "N\xC2\xB0 Colonne", "", "", ""};
    for (int c = 0; c < 8; ++c) {
        list_->setColumnWidthTwips(c, largh[c]);
        list_->setText(0, c, QString::fromUtf8(titoli[c]));
        list_->setColumnAlignment(c,
                                  c == 5 ? (Qt::AlignHCenter | Qt::AlignBottom) : Qt::AlignCenter);
    }
    list_->setRowHeightTwips(0, 400);
    list_->setMinimumSize(560, 260);
    (new QVBoxLayout(frame2))->addWidget(list_);

    auto* frame3 = new QGroupBox("Distribuzione  vincite", this);
    distribuzione_ = new GridWidget(50, 8, frame3);
    distribuzione_->setObjectName("MSFlexGrid2");
    distribuzione_->setFixedRows(1);
    const int largh2[] = {700, 600, 800, 800, 1000, 1000, 1200, 800};
    const char* titoli2[] = {"Numeri", "Sei", "Cinque", "Quattro", "Tre", "Due", "Uno", "Per%"};
    for (int c = 0; c < 8; ++c) {
        distribuzione_->setColumnWidthTwips(c, largh2[c]);
        distribuzione_->setText(0, c, titoli2[c]);
        distribuzione_->setColumnAlignment(
            c, c == 7 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    distribuzione_->setRowHeightTwips(0, 350);
    distribuzione_->setMinimumHeight(120);
    (new QVBoxLayout(frame3))->addWidget(distribuzione_);

    // --- cost, shares, name ---
    auto* frame4 = new QGroupBox("Costo del Ridotto:", this);
    labCol_ = new QLabel(frame4);
    labCol_->setObjectName("LabNumCol");
    labPrezzo_ = new QLabel(frame4);
    labPrezzo_->setObjectName("LabPrezzo");
    for (QLabel* l : {labCol_, labPrezzo_}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignCenter);
    }
    quote_ = new QScrollBar(Qt::Horizontal, frame4);
    quote_->setObjectName("HScrQuoteS");
    quote_->setRange(1, 1000);
    labQuote_ = new QLabel("1", frame4);
    labQuote_->setObjectName("Quotes");
    nome_ = new QScrollBar(Qt::Horizontal, frame4);
    nome_->setObjectName("HScrNome");
    nome_->setRange(1, 32760);
    labNome_ = new QLabel(frame4);
    labNome_->setObjectName("Labnome");
    auto* f4 = new QGridLayout(frame4);
    f4->addWidget(new QLabel("Col N\xC2\xB0", frame4), 0, 0);
    f4->addWidget(labCol_, 0, 1);
    f4->addWidget(new QLabel("Lire, Euro", frame4), 1, 0);
    f4->addWidget(labPrezzo_, 1, 1);
    f4->addWidget(new QLabel("Quote:", frame4), 2, 0);
    f4->addWidget(labQuote_, 2, 1);
    f4->addWidget(quote_, 3, 0, 1, 2);
    f4->addWidget(new QLabel("Nome:", frame4), 4, 0);
    f4->addWidget(labNome_, 4, 1);
    f4->addWidget(nome_, 5, 0, 1, 2);

    // --- commands ---
    auto* frame5 = new QWidget(this);
    auto* f5 = new QHBoxLayout(frame5);
    // The position in this array is the command number that eseguiComando tests: 0 adopts, 1
    // prints, 2 closes.
    const char* capt[] = {"&Adatta al pronostico", "Imposta Per Stampa", "&Chiudi"};
    for (int i = 0; i < 3; ++i) {
        apri_[i] = new QPushButton(capt[i], frame5);
        apri_[i]->setObjectName(QString("CommApri%1").arg(i));
        connect(apri_[i], &QPushButton::clicked, this, [this, i] { eseguiComando(i); });
    }
    apri_[1]->setToolTip("  Imposta Per Stampa  ");
    // The order must match the switch in eseguiVista, which receives the same index; "Spoglio", at
    // 5, runs apriSpoglio.
    const char* vcapt[] = {"Tabulato",  "Distribuzione", "Grafico",
                           "Confronto", "Numeri",        "Spoglio"};
    const char* vtip[] = {"  Visualizza Ridotto  ", " Distribuzione vincite ", " Grafico vincite ",
                          " Grafico vincite ",      " Grafico vincite ",       " Grafico vincite "};
    for (int i = 0; i < 6; ++i) {
        viste_[i] = new QPushButton(vcapt[i], frame5);
        viste_[i]->setObjectName(QString("ComTabulato%1").arg(i));
        viste_[i]->setToolTip(vtip[i]);
        connect(viste_[i], &QPushButton::clicked, this, [this, i] { eseguiVista(i); });
        f5->addWidget(viste_[i]);
    }
    f5->addStretch(1);
    for (auto* b : apri_) f5->addWidget(b);

    auto* grid = new QGridLayout(this);
    grid->addWidget(frame1_, 0, 0, 2, 1);
    grid->addWidget(frame2, 0, 1);
    grid->addWidget(frame4, 0, 2);
    grid->addWidget(frame3, 1, 1, 1, 2);
    grid->addWidget(frame5, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    // --- behaviour ---
    connect(board_, &ForecastBoard::cambiato, this, [this] {
        aggiornaPronostico();
        mostraCosto();
    });
    // An empty state sets all numbers to 0, and the cambiato it emits refilters the list as well.
    connect(canc, &QPushButton::clicked, this, [this] { board_->impostaStati({}); });
    connect(numComp_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int v = retail::quantitaDaTesto(t.toStdString());
        const QString nuovo = v == 0 ? QString() : QString::number(v);
        if (nuovo != t) numComp_->setText(nuovo);
    });
    // The draw is made on a copy that reaches the board only on success; the current cell then
    // returns to number 1.
    connect(casuale, &QPushButton::clicked, this, [this] {
        auto st = board_->stati();
        const auto seme = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
        if (retail::pronosticoCasuale(st, retail::quantitaDaTesto(numComp_->text().toStdString()),
                                      seme)) {
            board_->impostaStati(st);
            board_->vaiA(1);
        }
    });
    connect(quote_, &QScrollBar::valueChanged, this,
            [this](int v) { labQuote_->setText(QString::number(v)); });
    connect(nome_, &QScrollBar::valueChanged, this,
            [this] { labNome_->setText(nomeSistemaRidotto()); });
    connect(list_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        // Puts the cell just left back to the plain background. The list may have shrunk since
        // then, so the old row is checked against the present row count.
        if (pr >= 1 && pc >= 0 && pr < list_->rowCount()) list_->setCellBackground(pr, pc, kNero);
        if (r < 1) return;
        // The current cell is kept within columns 0 to 4. A click on (3, 6) moves to (3, 4), which
        // calls this handler again; that inner call clears (3, 6), marks (3, 4) and shows the
        // cost, so the outer one just returns.
        if (c >= 5) {
            list_->setCurrentCell(r, 4);
            return;
        }
        list_->setCellBackground(r, c, kCiano);
        mostraCosto();
    });
    connect(list_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        // Row 0 is the title row, so pressing it sorts by that column.
        if (r == 0) ordina(c);
    });

    // --- opening ---
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // The catalogue must be loaded before impostaStati below, whose cambiato signal filters it
    // into the list.
    tutte_ = retail::caricaElencoRidotti(elencoNomiRidotti());
    retail::StatiNumeri st{};
    for (int n = 1; n <= 90; ++n) {
        // 2 stays 2 (fixed), any other value from 1 up becomes 1 (played), and the rest become 0.
        const auto v = s_.sistema.StatoNumeriPronostico[n];
        st[static_cast<std::size_t>(n)] = v == 2 ? 2 : v >= 1 ? 1 : 0;
    }
    board_->impostaStati(st);  // refills the list
    const std::int32_t prog = leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
    // Proposes the number after the contest's counter, starting again at 1 near the end of the
    // scroll bar's range: 41 gives 42, 32758 gives 32759, and 32759 gives 1.
    nome_->setValue(prog > 32758 ? 1 : prog + 1);
    // Set by hand because valueChanged is not emitted when the value stays the same: the bar
    // already stands at 1 after setRange, so a proposed 1 would leave the label empty.
    labNome_->setText(nomeSistemaRidotto());
    scegliRiga(1);
    resize(1100, 620);
}

ImmediateReducedWindow::~ImmediateReducedWindow() = default;

QString ImmediateReducedWindow::nomeSistemaRidotto() const {
    return "N" + QString::number(nome_->value());
}

// Rebuilds all that depends on the board: the title count, parte_ (later needed by carica),
// adatti_, righe_ and the list. The rows are taken from tutte_ afresh, so a sort made by ordina is
// lost at the next change of the forecast.
void ImmediateReducedWindow::aggiornaPronostico() {
    const auto c = retail::contaPronostico(board_->stati());
    frame1_->setTitle("Pronostico   " + q(conSegno(c.inGioco)));
    parte_ = retail::parteChiave(c);
    const auto comp = retail::ridottiCompatibili(tutte_, parte_, c.giocati() == 0);
    adatti_ = comp.adatti;
    righe_.clear();
    for (std::size_t i : comp.righe) righe_.push_back(tutte_[i]);
    // Changing the row count can move the current cell, and the handler would then mark and price
    // a half-filled list. The block lasts to the end of the method.
    const QSignalBlocker blocca(list_);
    list_->setUpdatesEnabled(false);
    // One title row plus the systems, but never fewer than two rows: 5 systems give 6 rows, and
    // none gives a title and one blank row.
    list_->setRowCount(std::max<int>(2, static_cast<int>(righe_.size()) + 1));
    for (int r = 1; r < list_->rowCount(); ++r) {
        list_->setRowHeightTwips(r, 320);
        for (int col = 0; col < 8; ++col) {
            const bool c_ = static_cast<std::size_t>(r - 1) < righe_.size();
            list_->setText(
                r, col,
                c_ ? q(righe_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col)])
                   : QString());
            // Repaints all the cells, including the one that was marked as current.
            list_->setCellBackground(r, col, kNero);
            list_->setCellForeground(r, col, Qt::white);
        }
    }
    list_->widenColumnsToText();
    list_->setUpdatesEnabled(true);
    // The third command, closing, stays enabled when no system fits.
    for (auto* b : {apri_[0], apri_[1]}) b->setEnabled(adatti_);
    for (auto* b : viste_) b->setEnabled(adatti_);
}

// Marks the cell and shows the cost itself instead of leaving it to currentCellChanged, which
// stays silent when the cell is already current or when signals are blocked, as they are during
// ordina. Rows outside the list, and the title row, are ignored.
void ImmediateReducedWindow::scegliRiga(int r) {
    if (r < 1 || r >= list_->rowCount()) return;
    list_->setCurrentCell(r, 0);
    list_->setCellBackground(r, 0, kCiano);
    mostraCosto();
}

void ImmediateReducedWindow::mostraCosto() {
    const int r = list_->currentRow();
    if (r < 1 || r >= list_->rowCount()) return;
    labCol_->setText(list_->text(r, 6));
    // Text that is not a number converts to 0, and the price label is then left as it was.
    const int n = list_->text(r, 4).trimmed().toInt();
    if (n > 0)
        labPrezzo_->setText(
            q(costoColonne(n, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar,
                           s_.layoutStampa.SuperStarPerSchedina)));
}

void ImmediateReducedWindow::ordina(int colonna) {
    // The untitled columns 5 to 7 sort by column 4 and share its direction.
    const int c = std::min(colonna, 4);
    // The direction is kept per column and flips at each press: a stored 0 passes true and stores
    // 1, so the next press on that column passes false.
    const bool disc = verso_[c] == 0;
    verso_[c] = disc ? 1 : 0;
    retail::ordinaRighe(righe_, c, disc);
    // Stays in force through scegliRiga below, which therefore does the marking and pricing
    // without the signal.
    const QSignalBlocker blocca(list_);
    for (int r = 1; r < list_->rowCount() && static_cast<std::size_t>(r - 1) < righe_.size(); ++r)
        for (int col = 0; col < 8; ++col)
            list_->setText(
                r, col, q(righe_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col)]));
    scegliRiga(1);
}

// Loads the system of the current row into r and returns true only when its outcome is Ok;
// otherwise it shows the message and the caller must stop. The name comes from the visible cells,
// so it is right after a sort too. parte_ must belong to the present board, which
// aggiornaPronostico sees to at each change.
bool ImmediateReducedWindow::carica(retail::RidottoCaricato& r) {
    const int riga = list_->currentRow();
    const QString nome = riga >= 1 ? list_->text(riga, 5) : QString();
    r = retail::caricaRidotto(nome.toStdString(), list_->text(riga, 7) == "Ortogonale", parte_,
                              board_->stati(), s_.dati);
    if (r.esito == retail::RidottoCaricato::Esito::Ok) return true;
    std::array<QString, 4> l;
    // The message box takes four lines; shorter texts leave the rest empty and longer ones are
    // cut.
    for (std::size_t i = 0; i < 4 && i < r.righe.size(); ++i) l[i] = q(r.righe[i]);
    Avviso(this, r.esito == retail::RidottoCaricato::Esito::Manomesso ? StileAvviso::OkManomesso : StileAvviso::Ok, q(r.titolo),
           l[0], l[1], l[2], l[3]);
    return false;
}

void ImmediateReducedWindow::eseguiComando(int i) {
    // Closing is handled before carica, so it works even when no system can be loaded.
    if (i == 2) {
        chiudi();
        return;
    }
    retail::RidottoCaricato r;
    if (!carica(r)) return;
    if (i == 0) {
        // The current system gives way to the chosen one: a changed system is
        // offered for saving first.
        if (w_.salvareIlFile()) return;
        adottaRidottoImmediato(s_, r, board_->stati(), quote_->value());
        // Set before closing, since apriRidottiImmediati reads it once exec has returned.
        adottato_ = true;
        chiudi();
        return;
    }
    // The print button: the hand-over record, then the slips of the chosen
    // system on a borrowed current system; filed for the contest only after
    // a real print.
    QLocale loc;
    // Date and time are taken from one reading of the clock, so they cannot disagree around
    // midnight.
    const QDateTime ora = QDateTime::currentDateTime();
    retail::DatiVendita d;
    d.stati = board_->stati();
    d.nome = nome_->value();
    d.quote = quote_->value();
    d.costo =
        costoColonne(static_cast<std::int64_t>(r.colonne.size()), s_.impostazioni.CostoColonna,
                     s_.sistema.GiocaSuperStar, s_.layoutStampa.SuperStarPerSchedina);
    d.data = loc.toString(ora.date(), QLocale::ShortFormat).toStdString();
    d.ora = loc.toString(ora.time(), QLocale::LongFormat).toStdString();
    std::string errore;
    // The record must be written before any slip is offered; if that fails, nothing is printed or
    // filed. chiudi empties it again.
    if (!retail::scriviCedolina(s_.dati, retail::recordCedolinaRidotto(r, d), &errore)) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(errore));
        return;
    }
    bool stampato = false;
    {
        PrestitoSistema prestito(s_, r.colonne, d.stati, nomeSistemaRidotto().toStdString(),
                                 d.quote, tipoSviluppoDaGaranzia(r.t), "");
        SlipPrintWindow sw(s_, "Cedolina", this);
        if (!filePdf_.isEmpty()) sw.impostaFilePdf(filePdf_);
        if (!sw.rifiutata()) {
            sw.exec();
            // Any other mode, or a window that was refused and never shown, leaves stampato false
            // and files nothing.
            stampato = sw.modoStampa() == "Stampato";
        }
    }
    if (stampato) {
        // An empty text means success. A failure here is only reported, as the slips are already
        // printed.
        const std::string e = retail::accodaBloccoConcorso(s_.dati, s_.impostazioni.NumeroConcorso,
                                                           retail::bloccoRidotto(r, d));
        if (!e.empty()) Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
    }
}

void ImmediateReducedWindow::eseguiVista(int i) {
    retail::RidottoCaricato r;
    if (!carica(r)) return;
    // Lives until the method returns, so the view runs on the borrowed system. It is created
    // before the test of apriVista, so that callback sees the same system as the built-in views.
    PrestitoSistema prestito(s_, r.colonne, board_->stati(), nomeSistemaRidotto().toStdString(),
                             quote_->value(), tipoSviluppoDaGaranzia(r.t), "");
    if (apriVista) {
        apriVista(i);
        return;
    }
    switch (i) {
        case 0:
            stampaTabulatoColonne(w_);
            break;
        case 1:
            apriDistribuzioneVincite(w_);
            break;
        case 2:
            apriGraficoVincite(w_);
            break;
        case 3:
            apriConfrontoArchivio(w_);
            break;
        case 4:
            apriDistribuzioneSegni(w_);
            break;
        case 5:
            apriSpoglio(w_, true);
            break;
        default:
            break;
    }
}

// The single way out, reached from the close button, an adoption, Esc and the window's close box.
// chiuso_ lets the clean-up run once, however many of these follow one another.
void ImmediateReducedWindow::chiudi() {
    if (chiuso_) return;
    chiuso_ = true;
    retail::svuotaCedolina(s_.dati);
    salvaPosizione(this, s_.impostazioni, kPosizione);
    // The base version is called by name on purpose: the override would come back here, return at
    // the chiuso_ test and leave the dialog open. The dialog result is therefore the same after an
    // adoption, which is why adottato_ exists.
    QDialog::reject();
}

void ImmediateReducedWindow::reject() { chiudi(); }

void ImmediateReducedWindow::closeEvent(QCloseEvent* e) {
    chiudi();
    e->accept();
}

void apriRidottiImmediati(MainFrame& w) {
    ImmediateReducedWindow d(w);
    d.exec();
    // The dialog object is still alive after exec, so its flag can be read. The forecast window is
    // refreshed only after an adoption and if there is one; the frame is refreshed in either case.
    if (d.adottato())
        if (ForecastWindow* f = ForecastWindow::di(w)) f->aggiornaPronostico();
    w.aggiornaCapitolo();
}

}  // namespace klb::gui
