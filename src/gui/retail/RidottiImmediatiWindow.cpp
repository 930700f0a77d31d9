/*
 * Lets the user mark a forecast, lists the catalogue systems that fit it, and loads the chosen one
 * to adopt, print or analyse it. Each change on the board recomputes the key part and rebuilds the
 * visible rows, and the commands then work on the current row through carica. Adoption replaces
 * the session's system, whereas printing and the views put the loaded columns there only for the
 * life of a PrestitoSistema object. The different ways of closing meet in chiudi, which does its
 * work once.
 */
#include "gui/retail/RidottiImmediatiWindow.h"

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
#include "gui/print/StampaSchedineWindow.h"
#include "gui/retail/ForecastBoard.h"

namespace klb::gui {

namespace {

using F = RidottiImmediatiWindowForm;

constexpr int kPosizione = 39;  // ParametriQuadri 39/40

}  // namespace

// Connections are made before the opening values are set, because filling the list depends on the
// board's change signal. Without a parent of its own the dialog belongs to the main frame.
RidottiImmediatiWindow::RidottiImmediatiWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()) {
    setObjectName("GestRidotti");
    setWindowTitle("Ridotti Immediati:");

    ui_.setupUi(this);
    for (int i : {F::Adatta, F::ImpostaStampa, F::Chiudi})
        connect(ui_.apri[i], &QPushButton::clicked, this, [this, i] { eseguiComando(i); });
    // The loop assumes that the enum values from Tabulato to Spoglio are consecutive; i is
    // captured by value, so each button keeps its own number.
    for (int i = F::Tabulato; i <= F::Spoglio; ++i)
        connect(ui_.viste[i], &QPushButton::clicked, this, [this, i] { eseguiVista(i); });

    // --- behaviour ---
    connect(ui_.board, &ForecastBoard::cambiato, this, [this] {
        // The rows must be rebuilt first, since the cost is read from whichever entry now stands
        // in the current row.
        aggiornaPronostico();
        mostraCosto();
    });
    connect(ui_.cancella, &QPushButton::clicked, this, [this] { ui_.board->impostaStati({}); });
    // Rewrites the field to the number understood from it, or to nothing when that is 0. The
    // handler listens to textEdited, which setText does not emit, so the correction cannot call it
    // again.
    connect(ui_.numComp, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int v = retail::quantitaDaTesto(t.toStdString());
        const QString nuovo = v == 0 ? QString() : QString::number(v);
        if (nuovo != t) ui_.numComp->setText(nuovo);
    });
    connect(ui_.casuale, &QPushButton::clicked, this, [this] {
        auto st = ui_.board->stati();
        // The clock in milliseconds serves as seed, so separate clicks normally draw different
        // numbers. The draw works on a copy of the states, and the board is touched only if it
        // succeeds.
        const auto seme = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
        if (retail::pronosticoCasuale(
                st, retail::quantitaDaTesto(ui_.numComp->text().toStdString()), seme)) {
            ui_.board->impostaStati(st);
            ui_.board->vaiA(1);
        }
    });
    connect(ui_.quote, &QScrollBar::valueChanged, this,
            [this](int v) { ui_.labQuote->setText(QString::number(v)); });
    connect(ui_.nome, &QScrollBar::valueChanged, this,
            [this] { ui_.labNome->setText(nomeSistemaRidotto()); });
    connect(ui_.list, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) {
                // Takes the highlight off the cell just left. The header row is skipped, and the
                // row is checked against the present count because the list may have shrunk since.
                if (pr >= 1 && pc >= 0 && pr < ui_.list->rowCount())
                    ui_.list->setCellBackground(pr, pc, kNero);
                if (r < 1) return;
                // Columns from 5 on cannot hold the cursor. Selecting (3, 6) moves it to (3, 4),
                // which fires this handler again; that inner call does the painting and the cost,
                // so the outer one stops here.
                if (c >= 5) {
                    ui_.list->setCurrentCell(r, 4);
                    return;
                }
                ui_.list->setCellBackground(r, c, kCiano);
                mostraCosto();
            });
    connect(ui_.list, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r == 0) ordina(c);
    });

    // --- opening ---
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // Must precede impostaStati below, whose change signal filters this list.
    tutte_ = retail::caricaElencoRidotti(elencoNomiRidotti());
    retail::StatiNumeri st{};
    for (int n = 1; n <= 90; ++n) {
        const auto v = s_.sistema.StatoNumeriPronostico[n];
        // A stored 2 stays 2, any other value from 1 up becomes 1, and the rest become 0, so the
        // board receives just these three states.
        st[static_cast<std::size_t>(n)] = v == 2 ? 2 : v >= 1 ? 1 : 0;
    }
    ui_.board->impostaStati(st);  // refills the list
    const std::int32_t prog = leggiProgressivoConcorso(s_.dati, s_.impostazioni.NumeroConcorso);
    // Proposes the number after the last one filed for the contest: 7 gives 8, shown as "N8". The
    // highest count still incremented is 32758, giving 32759; beyond that the numbering starts
    // again at 1.
    ui_.nome->setValue(prog > 32758 ? 1 : prog + 1);
    // Set directly because a scroll bar emits valueChanged only when its value really changes, and
    // the proposal may equal the value it already had.
    ui_.labNome->setText(nomeSistemaRidotto());
    scegliRiga(1);
    resize(1100, 620);
}

RidottiImmediatiWindow::~RidottiImmediatiWindow() = default;

QString RidottiImmediatiWindow::nomeSistemaRidotto() const {
    return "N" + QString::number(ui_.nome->value());
}

// Turns the board's counts into the key part, asks which catalogue entries go with it and copies
// those into righe_. Sorting therefore never disturbs tutte_, and parte_ stays in step with the
// board for the later load.
void RidottiImmediatiWindow::aggiornaPronostico() {
    const auto c = retail::contaPronostico(ui_.board->stati());
    ui_.frame1->setTitle("Pronostico   " + q(conSegno(c.inGioco)));
    parte_ = retail::parteChiave(c);
    const auto comp = retail::ridottiCompatibili(tutte_, parte_, c.giocati() == 0);
    adatti_ = comp.adatti;
    righe_.clear();
    for (std::size_t i : comp.righe) righe_.push_back(tutte_[i]);
    // Resizing can move the current cell; with signals blocked, the cell handler does not run on
    // half-filled rows.
    const QSignalBlocker blocca(ui_.list);
    ui_.list->setUpdatesEnabled(false);
    // Keeps the header and at least one body row: 5 matches make 6 rows, while none still makes 2,
    // the second one blank.
    ui_.list->setRowCount(std::max<int>(2, static_cast<int>(righe_.size()) + 1));
    for (int r = 1; r < ui_.list->rowCount(); ++r) {
        ui_.list->setRowHeightTwips(r, 320);
        for (int col = 0; col < 8; ++col) {
            const bool c_ = static_cast<std::size_t>(r - 1) < righe_.size();
            ui_.list->setText(
                r, col,
                c_ ? q(righe_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col)])
                   : QString());
            ui_.list->setCellBackground(r, col, kNero);
            ui_.list->setCellForeground(r, col, Qt::white);
        }
    }
    ui_.list->widenColumnsToText();
    ui_.list->setUpdatesEnabled(true);
    // Without a suitable entry nothing can be adopted, printed or viewed. The close button is left
    // out on purpose, so the window can still be left.
    for (auto* b : {ui_.apri[F::Adatta], ui_.apri[F::ImpostaStampa]}) b->setEnabled(adatti_);
    for (auto* b : ui_.viste) b->setEnabled(adatti_);
}

// Paints the cell and updates the cost itself rather than relying on the cell signal, which is not
// emitted if the cell is already current or while ordina blocks the list.
void RidottiImmediatiWindow::scegliRiga(int r) {
    if (r < 1 || r >= ui_.list->rowCount()) return;
    ui_.list->setCurrentCell(r, 0);
    ui_.list->setCellBackground(r, 0, kCiano);
    mostraCosto();
}

// Grid row r stands for righe_[r - 1]. The header and the blank filler row give null, so callers
// must test the result. The pointer is good only until the rows are refilled, and after a sort it
// refers to another entry.
const retail::RigaRidotto* RidottiImmediatiWindow::rigaElencata(int r) const {
    if (r < 1 || static_cast<std::size_t>(r - 1) >= righe_.size()) return nullptr;
    return &righe_[static_cast<std::size_t>(r - 1)];
}

void RidottiImmediatiWindow::mostraCosto() {
    const int r = ui_.list->currentRow();
    if (r < 1 || r >= ui_.list->rowCount()) return;
    ui_.labCol->setText(ui_.list->text(r, 6));
    const retail::RigaRidotto* voce = rigaElencata(r);
    const int n = voce ? retail::colonneRiga(*voce) : 0;
    if (n > 0)
        ui_.labPrezzo->setText(
            q(costoColonne(n, s_.impostazioni.CostoColonna, s_.sistema.GiocaSuperStar,
                           s_.layoutStampa.SuperStarPerSchedina)));
}

void RidottiImmediatiWindow::ordina(int colonna) {
    // Headings beyond column 4 sort by column 4 and share its direction flag.
    const int c = std::min(colonna, 4);
    // The flag flips at each use, so repeated clicks on one heading alternate the order,
    // independently of the other columns.
    const bool disc = verso_[c] == 0;
    verso_[c] = disc ? 1 : 0;
    retail::ordinaRighe(righe_, c, disc);
    const QSignalBlocker blocca(ui_.list);
    for (int r = 1; r < ui_.list->rowCount() && static_cast<std::size_t>(r - 1) < righe_.size();
         ++r)
        for (int col = 0; col < 8; ++col)
            ui_.list->setText(
                r, col, q(righe_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col)]));
    scegliRiga(1);
}

// Takes the name from the grid and the orthogonal flag from righe_ for the same row, which agree
// because filling and sorting write both. On failure it shows the loader's title and at most four
// of its lines, then returns false, and callers stop without a message of their own.
bool RidottiImmediatiWindow::carica(retail::RidottoCaricato& r) {
    const int riga = ui_.list->currentRow();
    const QString nome = riga >= 1 ? ui_.list->text(riga, retail::ColNome) : QString();
    const retail::RigaRidotto* voce = rigaElencata(riga);
    r = retail::caricaRidotto(nome.toStdString(), voce && retail::rigaOrtogonale(*voce), parte_,
                              ui_.board->stati(), s_.dati);
    if (r.esito == retail::RidottoCaricato::Esito::Ok) return true;
    std::array<QString, 4> l;
    for (std::size_t i = 0; i < 4 && i < r.righe.size(); ++i) l[i] = q(r.righe[i]);
    Avviso(this,
           r.esito == retail::RidottoCaricato::Esito::Manomesso ? StileAvviso::OkManomesso
                                                                : StileAvviso::Ok,
           q(r.titolo), l[0], l[1], l[2], l[3]);
    return false;
}

void RidottiImmediatiWindow::eseguiComando(int i) {
    if (i == F::Chiudi) {
        chiudi();
        return;
    }
    retail::RidottoCaricato r;
    if (!carica(r)) return;
    if (i == F::Adatta) {
        // The current system gives way to the chosen one: a changed system is
        // offered for saving first.
        if (w_.salvareIlFile()) return;
        adottaRidottoImmediato(s_, r, ui_.board->stati(), ui_.quote->value());
        // Read by apriRidottiImmediati after the dialog ends, to decide whether the main frame
        // must be told of a new system.
        adottato_ = true;
        chiudi();
        return;
    }
    // The print button: the hand-over record, then the slips of the chosen
    // system on a borrowed current system; filed for the contest only after
    // a real print.
    QLocale loc;
    // Read once, so that date and time in the record belong to the same instant even around
    // midnight.
    const QDateTime ora = QDateTime::currentDateTime();
    retail::DatiVendita d;
    d.stati = ui_.board->stati();
    d.nome = ui_.nome->value();
    d.quote = ui_.quote->value();
    d.costo =
        costoColonne(static_cast<std::int64_t>(r.colonne.size()), s_.impostazioni.CostoColonna,
                     s_.sistema.GiocaSuperStar, s_.layoutStampa.SuperStarPerSchedina);
    d.data = loc.toString(ora.date(), QLocale::ShortFormat).toStdString();
    d.ora = loc.toString(ora.time(), QLocale::LongFormat).toStdString();
    std::string errore;
    // The record has to be written before the slip window opens; if that fails, nothing is printed
    // or filed.
    if (!retail::scriviCedolina(s_.dati, retail::recordCedolinaRidotto(r, d), &errore)) {
        Avviso(this, StileAvviso::Ok, "Errore:", {}, q(errore));
        return;
    }
    // Stays false if the slip window refuses to open or ends in any mode other than "Stampato",
    // and then no block is added to the contest.
    bool stampato = false;
    {
        // The braces set the length of the loan: it outlives the slip window, which is declared
        // after it and so destroyed first, and it is over before the contest block is filed.
        PrestitoSistema prestito(s_, r.colonne, d.stati, nomeSistemaRidotto().toStdString(),
                                 d.quote, tipoSviluppoDaGaranzia(r.t), "");
        StampaSchedineWindow sw(s_, "Cedolina", this);
        if (!filePdf_.isEmpty()) sw.impostaFilePdf(filePdf_);
        if (!sw.rifiutata()) {
            sw.exec();
            stampato = sw.modoStampa() == "Stampato";
        }
    }
    if (stampato) {
        const std::string e = retail::accodaBloccoConcorso(s_.dati, s_.impostazioni.NumeroConcorso,
                                                           retail::bloccoRidotto(r, d));
        if (!e.empty()) Avviso(this, StileAvviso::Ok, "Errore:", {}, q(e));
    }
}

void RidottiImmediatiWindow::eseguiVista(int i) {
    retail::RidottoCaricato r;
    if (!carica(r)) return;
    // Declared at function level so that the loan covers both the replaceable hook and the
    // built-in views, and ends on whichever return is taken.
    PrestitoSistema prestito(s_, r.colonne, ui_.board->stati(), nomeSistemaRidotto().toStdString(),
                             ui_.quote->value(), tipoSviluppoDaGaranzia(r.t), "");
    if (apriVista) {
        apriVista(i);
        return;
    }
    switch (i) {
        case F::Tabulato:
            stampaTabulatoColonne(w_);
            break;
        case F::Distribuzione:
            apriDistribuzioneVincite(w_);
            break;
        case F::Grafico:
            apriGraficoVincite(w_);
            break;
        case F::Confronto:
            apriConfrontoArchivio(w_);
            break;
        case F::Numeri:
            apriDistribuzioneSegni(w_);
            break;
        case F::Spoglio:
            apriSpoglio(w_, true);
            break;
        default:
            break;
    }
}

// Escape, the close button and a finished adoption all arrive here. The flag lets the record be
// emptied and the position saved just once, even if closing triggers a second call.
void RidottiImmediatiWindow::chiudi() {
    if (chiuso_) return;
    chiuso_ = true;
    retail::svuotaCedolina(s_.dati);
    salvaPosizione(this, s_.impostazioni, kPosizione);
    // The base version is named explicitly: a plain reject() would come back through the override,
    // stop at the flag and leave the dialog open.
    QDialog::reject();
}

void RidottiImmediatiWindow::reject() { chiudi(); }

void RidottiImmediatiWindow::closeEvent(QCloseEvent* e) {
    chiudi();
    e->accept();
}

void apriRidottiImmediati(MainFrame& w) {
    RidottiImmediatiWindow d(w);
    d.exec();
    // Notified only once the dialog has ended, and only after an adoption; the chapter is
    // refreshed in either case.
    if (d.adottato()) w.notificaSistema();
    w.aggiornaCapitolo();
}

}  // namespace klb::gui
