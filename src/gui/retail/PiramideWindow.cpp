/*
 * Runs the pyramid slip editor: the user shapes cells, marks numbers, picks a reduced system and
 * then prints the slip or hands the system to the analysis windows. schema_ holds what is saved
 * and stato_ the progress of the work; the handlers let the retail functions change these two,
 * then call the aggiorna methods to redraw the widgets from them. The links open after the numbers
 * have been inserted, and the columns are computed at the first link and kept in colonne_.
 * segnaCambiato marks unsaved work, which salvaCambiamenti asks about before a new scheme, an
 * opening or a close. The slip's pictures follow a separate path, with settings stored per
 * category folder.
 */
#include "gui/retail/PiramideWindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/develop/reduced_fit.h"
#include "core/print/slip_pictures.h"
#include "core/session/retail_services.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisCommands.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/PlainFiles.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/PrintCommands.h"
#include "gui/print/StampaSchedineWindow.h"
#include "gui/retail/PiramideApriDialog.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 103;  // ParametriQuadri 103/104, shared with the open dialog
using F = PiramideWindowForm;

// These are object names of toolbar actions as well as the keys that eseguiTasto and collegamento
// compare, so a name changed here must change there too. StampaCedolina is in the list but is
// handled apart in both aggiornaCollegamenti and eseguiTasto.
const QStringList kCollegamenti = {"DistribuzioneSegni",   "ConfrontoSistema", "GraficoVincite",
                                   "DistribuzioneVincite", "Spoglio",          "StampaSchedine",
                                   "StampaTabulato",       "StampaCedolina"};

}  // namespace

PiramideWindow::PiramideWindow(MainFrame& w) : QDialog(&w), w_(w), s_(w.sessione()) {
    setObjectName("CedolinaConDisegno");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    nomi_ = std::make_unique<retail::NomiRidottiPiramide>(s_.dati);
    ui_.setupUi(this);
    // Both need the widgets made by setupUi. They also run before the loop that turns auto-default
    // off, so that it reaches the printer properties button created in collegaSuperficie.
    collegaSuperficie();
    collegaPannelli();
    // No default button: Enter typed in the slip's texts presses nothing
    // (it would open the printer's properties or close the window).
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // An action's object name is its command key; the lambda takes its own copy of it.
    for (QAction* a : ui_.barra->actions()) {
        if (a->isSeparator()) continue;
        const QString chiave = a->objectName();
        connect(a, &QAction::triggered, this, [this, chiave] { eseguiTasto(chiave); });
    }
    ripristinaPosizione(this, s_.impostazioni, kPosizione);

    // The name comes first because scegliRidotto passes it on with the selection. The list then
    // holds just the prompt, at index 0, in both voci_ and the combo box.
    nome_ = retail::nuovoNomePiramide(s_.dati);
    retail::azzeraPiramide(schema_, stato_);
    voci_ = {retail::kSelezionaRidotto};
    ui_.combRid->addItem(retail::kSelezionaRidotto);
    scegliRidotto(0);
    aggiornaTitolo();
    caricaCategorie();
    impostaCornice(0);
    // Decided once, when the window is made; nothing later in this class shows or hides the label.
    ui_.condiz[F::SuperStar]->setVisible(s_.sistema.GiocaSuperStar == 2);
    aggiornaCelle();
    aggiornaColori();
    aggiornaCollegamenti();
    // Cleared last, so that nothing done while setting up counts as a change by the user.
    modificato_ = false;
}

PiramideWindow::~PiramideWindow() = default;

int PiramideWindow::px(double mm) const { return F::px(this, mm); }

void PiramideWindow::piazza(QWidget* w, double x, double y, double larghezza,
                            double altezza) const {
    F::piazza(this, w, x, y, larghezza, altezza);
}

// Wires the slip itself. The text boxes use textEdited, which fires for typing but not for
// setText, so filling them from a scheme does not mark it as changed.
void PiramideWindow::collegaSuperficie() {
    for (int k = 1; k <= retail::kCellePiramide; ++k)
        ui_.celle[static_cast<std::size_t>(k)]->premuta = [this](int n) { premiCella(n); };
    for (int i = 1; i <= 9; ++i)
        connect(ui_.righe[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { spostaRiga(i); });
    connect(ui_.scritta, &QLineEdit::textEdited, this, [this] { segnaCambiato(); });
    for (int i = 0; i < 2; ++i)
        ui_.linee[static_cast<std::size_t>(i)]->setPixmap(
            QPixmap::fromImage(loadImage(print::fileLineaSchedina(s_.dati, i))));
    for (QLineEdit* t : ui_.pubbl)
        connect(t, &QLineEdit::textEdited, this, [this] { segnaCambiato(); });
    connect(ui_.vscQuote, &QScrollBar::valueChanged, this, [this](int v) { impostaQuote(v); });
    // idClicked answers to the user's click and not to setChecked, so impostaCornice can check the
    // button itself without being called again.
    connect(ui_.gruppoCornici, &QButtonGroup::idClicked, this,
            [this](int i) { impostaCornice(i); });
    // The list is filled before its signal is connected, so filling it does not overwrite the
    // stored printer name through the lambda below.
    elencaStampanti(ui_.stampanti, s_.impostazioni.StampanteTabulato);
    connect(ui_.stampanti, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { s_.impostazioni.StampanteTabulato = u(t); });
    auto* proprieta =
        pulsanteProprietaStampante(ui_.frameS, ui_.stampanti, s_.impostazioni.StampanteTabulato);
    ui_.layoutStampante->addWidget(proprieta);
    // Made after the form: its place in the tab order is still beside the list.
    QWidget::setTabOrder(ui_.stampanti, proprieta);
    connect(ui_.chiudi, &QPushButton::clicked, this, [this] { chiudi(); });
}

void PiramideWindow::collegaPannelli() {
    // Both signals are needed: a click on the cell that is already current changes no current
    // cell, while moving by keyboard makes no click. A click on another cell may apply the same
    // colour twice, with the same result.
    connect(ui_.tavolozza, &QTableWidget::cellClicked, this,
            [this](int r, int c) { scegliColore(r, c); });
    // Row and column are -1 when the table has no current cell, and no colour belongs to that.
    connect(ui_.tavolozza, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (r >= 0 && c >= 0) scegliColore(r, c);
    });
    connect(ui_.gruppoElementi, &QButtonGroup::idClicked, this,
            [this](int i) { scegliElemento(i); });
    for (QPushButton* c : {ui_.chiudiColori, ui_.chiudiNumeri})
        connect(c, &QPushButton::clicked, this, [this] {
            ui_.frame1->hide();
            ui_.frame2->hide();
        });
    // The picker may add 100 to the mode; it is taken off here, so 102 and 2 reach segnaNumero
    // alike, as mode 2.
    ui_.picker->segna = [this](int n, int modo) {
        if (modo >= 100) {
            segnaNumero(n, modo - 100);
            return;
        }
        segnaNumero(n, modo);
    };
    connect(ui_.azzera, &QPushButton::clicked, this, [this] { azzeraNumeri(); });
    // activated fires on the user's choice and not on setCurrentIndex, so scegliRidotto can move
    // the combo box without calling itself.
    connect(ui_.combRid, &QComboBox::activated, this, [this](int i) { scegliRidotto(i); });
    connect(ui_.inserisci, &QPushButton::clicked, this, [this] { premiInserisci(); });
}

// Returns null when the toolbar has no action with that name, so test the result before using it.
QAction* PiramideWindow::azione(const QString& key) const {
    return ui_.barra->findChild<QAction*>(key);
}
QLabel* PiramideWindow::cella(int k) const { return ui_.celle[static_cast<std::size_t>(k)]; }

void PiramideWindow::aggiornaTitolo() {
    setWindowTitle(QString::fromLatin1(retail::kTitoloPiramide) + q(nome_) + ".psc");
}

// Redraws position, text, colour and frame of the cells from schema_ alone, so it can be called
// after whatever changed the scheme. Cells count from 1 in rows of nine: cell 10 gives (10 - 1) /
// 9 = 1, the second row.
void PiramideWindow::aggiornaCelle() {
    int n = 0;
    for (int k = 1; k <= retail::kCellePiramide; ++k) {
        CellaPiramide* c = ui_.celle[static_cast<std::size_t>(k)];
        const std::size_t i = static_cast<std::size_t>(k);
        piazza(c, schema_.sinistra[i], retail::altoProgettato((k - 1) / 9), retail::kLarghezzaCella,
               retail::kAltezzaCella);
        c->setText(q(schema_.testi[i]));
        F::coloreTesto(c, schema_.coloreCella(k));
        // Values 1 and above are in the shape, so fixed cells are counted too; the bool adds 1 or
        // 0 to the total shown in the label.
        const bool inForma = schema_.CelleForma[i] >= 1;
        n += inForma;
        // The box is drawn for cells of the shape and just with frame choice 0, which is why
        // impostaCornice must refresh the cells.
        c->setFrameShape(inForma && cornice_ == 0 ? QFrame::Box : QFrame::NoFrame);
    }
    ui_.labNT->setText(QString::fromUtf8("N\u00B0 ") + QString::number(n));
}

// Covers the slip's texts and the line. The cells' colours are set in aggiornaCelle, so a colour
// change needs both calls, as scegliColore does.
void PiramideWindow::aggiornaColori() {
    const retail::ColoriPiramide& k = schema_.colori;
    F::coloreTesto(ui_.scritta, k.scritta);
    for (QLineEdit* p : ui_.pubbl) F::coloreTesto(p, k.pubblicita);
    F::coloreTesto(ui_.convalida, k.convalida);
    for (int i = F::Descrizione; i <= F::Nome; ++i)
        F::coloreTesto(ui_.condiz[static_cast<std::size_t>(i)],
                       k.datiSistema[static_cast<std::size_t>(i)]);
    F::coloreTesto(ui_.costo, k.costo);
    F::coloreTesto(ui_.quota1, k.quota1);
    F::coloreTesto(ui_.quota2, k.quota2);
    QPalette p = ui_.linea->palette();
    p.setColor(QPalette::Window, F::colore(k.linea));
    ui_.linea->setPalette(p);
    F::coloreTesto(ui_.labelQ, k.scrittaQuota);
    F::coloreTesto(ui_.totale, k.totale);
    F::coloreTesto(ui_.estralia, k.estralia);
}

// StampaCedolina is left alone because it prints a picture of the window and needs no computed
// columns. The insert button turns green while there is something to insert.
void PiramideWindow::aggiornaCollegamenti() {
    for (const QString& k : kCollegamenti)
        if (QAction* a = azione(k); a && k != "StampaCedolina") a->setEnabled(stato_.collegamenti);
    ui_.inserisci->setEnabled(stato_.inserisci);
    ui_.inserisci->setStyleSheet(stato_.inserisci ? "background-color: rgb(0, 255, 0);"
                                                  : QString());
}

void PiramideWindow::aggiornaPicker() { ui_.picker->colora(schema_.StatoGriglia); }

// Typed text stays in the widgets until this copies it to schema_. Call it before saving,
// previewing or lending the system, or the last edits would be missing.
void PiramideWindow::leggiTesti() {
    schema_.scritta = u(ui_.scritta->text());
    for (std::size_t i = 0; i < 3; ++i) schema_.pubblicita[i] = u(ui_.pubbl[i]->text());
    schema_.quote = u(ui_.quota2->text().trimmed());
}

// The quotas are not written here; apri restores them through impostaQuote, which also keeps the
// scroll bar, the font and the cost in step.
void PiramideWindow::scriviTesti() {
    ui_.scritta->setText(q(schema_.scritta));
    for (std::size_t i = 0; i < 3; ++i) ui_.pubbl[i]->setText(q(schema_.pubblicita[i]));
}

// A click on a cell can alter what is allowed next, so the links and the insert button are
// refreshed together with the cells.
void PiramideWindow::premiCella(int k) {
    retail::clickCella(schema_, stato_, k);
    segnaCambiato();
    aggiornaCelle();
    aggiornaCollegamenti();
}

void PiramideWindow::segnaNumero(int numero, int modo) {
    // Without a shape there are no cells to receive numbers. The user is told to make one first,
    // and the scheme is not marked as changed.
    if (retail::segnaNumero(schema_, stato_, numero, modo) == retail::EsitoSegno::FormaVuota) {
        Avviso(this, StileAvviso::Ok, "Crea la Forma da voler giocare:", {},
               "Premi sui zeri per dare la forma al", "ridotto che vuoi creare.");
        return;
    }
    segnaCambiato();
    aggiornaPicker();
    // The reduced systems on offer depend on the marked numbers, so the list is rebuilt and goes
    // back to its prompt at each mark.
    elenca();
    aggiornaCelle();
}

// Counts as a change even if no number was marked, and sends the list back to its prompt like a
// single mark does.
void PiramideWindow::azzeraNumeri() {
    ui_.picker->hide();
    retail::azzeraNumeri(schema_, stato_);
    segnaCambiato();
    aggiornaPicker();
    ui_.picker->show();
    elenca();
    aggiornaCelle();
}

// voci_ and the combo box are filled in the same order, because scegliRidotto uses the combo's
// index to look into voci_. The closing scegliRidotto(0) also renews the code, the texts, the cost
// and the links for the new list.
void PiramideWindow::elenca() {
    voci_ = retail::elencaRidottiPiramide(schema_, stato_, *nomi_);
    inAggiornamento_ = true;
    ui_.combRid->clear();
    for (const std::string& v : voci_) ui_.combRid->addItem(q(v));
    inAggiornamento_ = false;
    scegliRidotto(0);
}

void PiramideWindow::scegliRidotto(int indice) {
    const retail::SceltaRidotto r = retail::scegliRidotto(schema_, stato_, voci_, indice, nome_);
    // The retail function has the last word on the index; when it settles on another entry than
    // the one shown, the combo box follows.
    if (ui_.combRid->currentIndex() != schema_.indiceRidotto)
        ui_.combRid->setCurrentIndex(schema_.indiceRidotto);
    // Kept for later: calcolaSistema computes the columns from this code and collegamento derives
    // the guarantee from it.
    codice_ = r.codice;
    mostraScelta(r);
    // Index 0 is the prompt, not a system, so going back to it does not make the scheme unsaved.
    if (!inAggiornamento_ && indice != 0) segnaCambiato();
    aggiornaCollegamenti();
}

// The description is also stored, since collegamento passes it on with the lent system. The cost
// comes last and rests on the column count that the selection has left in stato_.
void PiramideWindow::mostraScelta(const retail::SceltaRidotto& r) {
    descrizione_ = r.descrizione;
    ui_.condiz[F::Descrizione]->setText(q(r.descrizione));
    ui_.condiz[F::Numeri]->setText(q(r.numeri));
    ui_.condiz[F::Colonne]->setText(q(r.colonneTesto));
    ui_.condiz[F::Nome]->setText(q(r.nome));
    aggiornaCosto();
}

// The total is worked out twice from the same inputs, as an optional amount to be divided and as
// text to be shown. The quota count is read from its label, so impostaQuote must write that label
// before calling here.
void PiramideWindow::aggiornaCosto() {
    const std::optional<Currency> totale =
        importoColonne(stato_.ColonneRidotto, s_.impostazioni.CostoColonna,
                       s_.sistema.GiocaSuperStar, s_.layoutStampa.SuperStarPerSchedina);
    const std::string tot =
        "\u20AC " + costoColonne(stato_.ColonneRidotto, s_.impostazioni.CostoColonna,
                                 s_.sistema.GiocaSuperStar, s_.layoutStampa.SuperStarPerSchedina);
    ui_.totale->setText(q(tot));
    ui_.costo->setText(q(retail::costoQuota(totale, u(ui_.quota2->text()), tot)));
}

// Bar and label are kept in step through a nested call. With the bar at 5, a request for 0 becomes
// 1; setValue raises valueChanged, the inner call writes "1", and the outer one then finds the
// text equal and just renews the cost.
void PiramideWindow::impostaQuote(int v) {
    v = std::clamp(v, 1, 1000);
    if (ui_.vscQuote->value() != v) ui_.vscQuote->setValue(v);
    const QString t = QString::number(v);
    if (ui_.quota2->text() != t) {
        ui_.quota2->setText(t);
        // Should a screen font run wider than the bar, the figure shrinks
        // rather than lose a digit.
        QFont f = ui_.quota1->font();
        // The size is worked out from quota1's font each time, so it grows back for a shorter
        // figure. A text needing 40 pixels where 30 are free takes a 12 point font to 9.
        const int spazio = ui_.quota2->contentsRect().width();
        const int serve = QFontMetrics(f).horizontalAdvance(t);
        if (serve > spazio && serve > 0) f.setPointSizeF(f.pointSizeF() * spazio / serve);
        ui_.quota2->setFont(f);
        schema_.quote = u(t);
        segnaCambiato();
    }
    aggiornaCosto();
}

// The step that collegamento asks for when the numbers have changed. The test repeats the button's
// disabled state, since this can also be called directly. The result of the retail call tells
// whether the user should be sent to the list of systems.
void PiramideWindow::premiInserisci() {
    if (!stato_.inserisci) return;
    const bool focusLista = retail::premiInserisci(schema_, stato_);
    segnaCambiato();
    aggiornaCelle();
    aggiornaCollegamenti();
    if (focusLista) ui_.combRid->setFocus();
}

// The move happens in schema_, where the left positions are kept; aggiornaCelle then carries the
// labels to their new places.
void PiramideWindow::spostaRiga(int riga) {
    retail::spostaRiga(schema_, riga);
    segnaCambiato();
    aggiornaCelle();
}

// The value is brought into range first, because it indexes the buttons here and is cast to
// ElementoColore in scegliColore.
void PiramideWindow::scegliElemento(int e) {
    elemento_ = std::clamp(e, 0, retail::kElementiColore - 1);
    ui_.elementi[static_cast<std::size_t>(elemento_)]->setChecked(true);
}

// The colour goes to the element last chosen in scegliElemento. The cells are redrawn as well,
// because their colour comes from the scheme too.
void PiramideWindow::scegliColore(int riga, int colonna) {
    retail::applicaColore(schema_, static_cast<retail::ElementoColore>(elemento_),
                          retail::coloreTavolozza(riga, colonna));
    segnaCambiato();
    aggiornaColori();
    aggiornaCelle();
}

// A value other than 1 counts as 0. The frame belongs to the window and not to the scheme, so it
// does not mark a change, and a new or opened scheme keeps it.
void PiramideWindow::impostaCornice(int i) {
    cornice_ = i == 1 ? 1 : 0;
    ui_.cornici[static_cast<std::size_t>(cornice_)]->setChecked(true);
    aggiornaCelle();
}

// Dispatches by the action's key; an unknown key does nothing. StampaCedolina has to be tested
// before the general link branch, because kCollegamenti contains it as well.
void PiramideWindow::eseguiTasto(const QString& k) {
    if (k == "Nuovo") {
        nuovo();
    } else if (k == "Apri") {
        apri();
    } else if (k == "Salva") {
        salvaSchema(nome_);
    } else if (k == "SalvaColNome") {
        const auto n = NameDialog::chiedi(s_.impostazioni, q(nome_), this);
        if (!n) return;
        const std::string nome = u(*n);
        // The question is for a name taken by another scheme; saving again under the current name
        // replaces the file without asking.
        if (retail::schemaEsiste(s_.dati, nome) && nome != nome_ &&
            Avviso(this, StileAvviso::SiNo, "Nome sistema = " + *n, {},
                   "File gia esistente     =  " + *n, "Sostituire il file?") != Bottone::Si)
            return;
        salvaSchema(nome);
    } else if (k == "CambiaColori") {
        // The colour and number panels exclude each other: opening one hides the other, and a
        // second press closes the one that is open.
        ui_.frame2->hide();
        ui_.frame1->setVisible(!ui_.frame1->isVisible());
        ui_.frame1->raise();
    } else if (k == "SelezionaNumeri") {
        ui_.frame1->hide();
        ui_.frame2->setVisible(!ui_.frame2->isVisible());
        ui_.frame2->raise();
    } else if (k == "StampaCedolina") {
        anteprimaCedolina();
    } else if (k == "Chiudi") {
        close();
    } else if (kCollegamenti.contains(k)) {
        collegamento(k);
    }
}

// Returns whether the scheme now stands in a file under this name. The current name changes just
// in that case, so a failed save leaves the old name and the unsaved mark.
bool PiramideWindow::salvaSchema(const std::string& nome) {
    if (!retail::nomeSchemaValido(nome)) {
        Avviso(this, StileAvviso::Ok, "Salva col nome:", {},
               "Il nome " + q(nome) + " non è valido.");
        return false;
    }
    leggiTesti();
    std::string errore;
    bool sostituito = false;
    // A failure has two kinds. With sostituito set, the file is in place despite the error, so
    // after the warning the scheme takes the name and counts as saved; otherwise nothing else
    // changes.
    if (!retail::salvaSchemaPiramide(s_.dati, nome, schema_, &errore, &sostituito)) {
        avvisoSalvataggio(this, sostituito ? "Salva col nome:" : "Errore:",
                          "Impossibile salvare lo schema " + q(nome) + ".", errore, sostituito);
        if (!sostituito) return false;  // a file in place is the scheme's, named so
    }
    nome_ = nome;
    aggiornaTitolo();
    ui_.condiz[F::Nome]->setText(q("Nome          = " + nome_));
    modificato_ = false;
    return true;
}

// True means the caller may go on and replace or close the scheme: nothing was changed, the save
// succeeded, or the user answered No. Cancel and a failed save give false, and the scheme stays.
bool PiramideWindow::salvaCambiamenti() {
    leggiTesti();
    if (!modificato_) return true;
    const RispostaAvviso r =
        Avviso(this, StileAvviso::SiNoAnnulla, "Schema modificato:", {},
               "Lo schema " + q(nome_) + " è stato modificato.", "Salvare le modifiche?");
    if (r == Bottone::Si) return salvaSchema(nome_);
    return r == Bottone::No;
}

void PiramideWindow::nuovo() {
    if (!salvaCambiamenti()) return;
    nome_ = retail::nuovoNomePiramide(s_.dati);
    retail::azzeraPiramide(schema_, stato_);
    // Makes collegamento ask for the insert step before it will compute a system from the new
    // scheme.
    stato_.PronosticoModificato = true;
    voci_ = {retail::kSelezionaRidotto};
    inAggiornamento_ = true;
    ui_.combRid->clear();
    ui_.combRid->addItem(retail::kSelezionaRidotto);
    inAggiornamento_ = false;
    scegliRidotto(0);
    aggiornaTitolo();
    aggiornaPicker();
    aggiornaCelle();
    modificato_ = false;
}

// The file is read and tested before anything is replaced, so a scheme that cannot be opened
// leaves the current one on screen as it was.
void PiramideWindow::apri() {
    if (!salvaCambiamenti()) return;
    PiramideApriDialog d(s_, this);
    d.exec();
    const std::string scelto = d.scelto();
    if (scelto.empty()) return;
    const retail::LetturaPsc l = retail::leggiFilePsc(retail::trovaSchema(s_.dati, scelto));
    if (!l.schema) {
        Avviso(this, StileAvviso::Ok,
               "Apri Disegno:", "Lo schema " + q(scelto) + " non si può aprire:", q(l.errore));
        return;
    }
    schema_ = *l.schema;
    nome_ = scelto;
    stato_ = retail::StatoPiramide();
    aggiornaTitolo();
    scriviTesti();
    aggiornaColori();
    aggiornaPicker();
    // Both are copied out first, since elenca ends by selecting entry 0 and that choice would
    // replace the saved one in schema_.
    const int indice = schema_.indiceRidotto;
    const int quote = retail::quoteValide(schema_.quote);
    inAggiornamento_ = true;
    elenca();
    // The list is rebuilt now and may be shorter than when the scheme was saved: a saved index 3
    // with entries 0 to 2 falls back to the prompt.
    scegliRidotto(indice < static_cast<int>(voci_.size()) ? indice : 0);
    inAggiornamento_ = false;
    // The saved numbers are already in the cells: the links work at once.
    stato_.PronosticoModificato = false;
    // colonne_ may still hold the previous scheme's columns, so the first link has to compute them
    // again.
    stato_.SistemaCalcolato = false;
    schema_.quote = std::to_string(quote);
    // An empty label differs from the figure about to be set, so impostaQuote rewrites text and
    // font even when the number equals the one shown before.
    ui_.quota2->clear();
    impostaQuote(quote);
    aggiornaCelle();
    aggiornaCollegamenti();
    // Last, because the calls above can mark the scheme as changed: impostaQuote does so when it
    // rewrites the label, and scegliRidotto for an index other than 0.
    modificato_ = false;
}

QImage PiramideWindow::immagineCedolina() {
    // Editing controls out of the picture, and the focus too (a text box
    // would print its cursor); everything comes back however the capture
    // ends.
    const QPointer<QWidget> fuoco = focusWidget();
    std::vector<std::pair<QWidget*, bool>> nascosti;
    // The state is recorded before hiding, so that the restore brings back what was visible and
    // not a control that was hidden already.
    auto nascondi = [&nascosti](QWidget* w) {
        nascosti.emplace_back(w, w->isVisible());
        w->hide();
    };
    for (int i = 1; i <= 9; ++i) nascondi(ui_.righe[static_cast<std::size_t>(i)]);
    for (int k = 1; k <= retail::kCellePiramide; ++k)
        if (schema_.CelleForma[static_cast<std::size_t>(k)] == 0)
            nascondi(ui_.celle[static_cast<std::size_t>(k)]);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.frameS, ui_.frame1, ui_.frame2, ui_.list3,
                                                      ui_.combFoto, ui_.vscQuote, ui_.labNT,
                                                      ui_.chiudi, ui_.frame3})
        nascondi(w);
    ui_.scritta->setFrame(false);
    // The focus is asked for again instead of using fuoco, as hiding the earlier holder may have
    // passed it to another widget.
    if (QWidget* f = focusWidget()) f->clearFocus();
    // The destructor does the restoring, so it also runs on an early exit. It holds references to
    // nascosti and fuoco and must be declared after them, in order to be destroyed first.
    struct Ripristino {
        std::vector<std::pair<QWidget*, bool>>& v;
        QLineEdit* s;
        std::array<QWidget*, 2> pannelli;
        const QPointer<QWidget>& fuoco;
        ~Ripristino() {
            // The colour and number panels are left out on purpose: after a capture they stay
            // closed, and their toolbar buttons open them again.
            for (auto& [w, vis] : v)
                if (vis && w != pannelli[0] && w != pannelli[1]) w->show();
            s->setFrame(true);
            // The holder may have been deleted or may sit in a panel that stays hidden, in which
            // case the focus is left where it is.
            if (fuoco && fuoco->isVisible()) fuoco->setFocus();
        }
    } ripristino{nascosti, ui_.scritta, {ui_.frame1, ui_.frame2}, fuoco};
    QImage img(ui_.superficie->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    // QImage wants dots per metre: 96 dpi divided by 0.0254 is 3779.5, rounded to 3780. This lets
    // the picture keep its physical size when printed.
    img.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    QPainter p(&img);
    ui_.superficie->render(&p);
    // The painter must finish before its image is used as the source for the second one.
    p.end();
    // The full slip height: the toolbar's strip prints white.
    QImage piena(px(F::kLarghezzaSuperficie), px(F::kAltezzaSuperficie), QImage::Format_RGB32);
    piena.fill(Qt::white);
    piena.setDotsPerMeterX(img.dotsPerMeterX());
    piena.setDotsPerMeterY(img.dotsPerMeterY());
    QPainter p2(&piena);
    p2.drawImage(0, 0, img);
    return piena;
}

// The texts are read first and the picture is taken next. The output goes to the tabulation
// printer chosen in the window's list, and preview mode is set before printPicture, so the page
// goes to the preview first.
void PiramideWindow::anteprimaCedolina() {
    leggiTesti();
    const QImage img = immagineCedolina();
    const QString nome = q(s_.impostazioni.StampanteTabulato);
    preview::ParametriStampante par;
    par.modoColore = 1;
    par.formatoCarta = 9;
    par.orientamento = 1;
    par.qualita = -4;
    preview::EasyPrint ep(infoStampantePerNome(nome, par));
    ep.parametri = par;
    segnalaErroriStampa(this, ep);
    ep.setAnteprima(true);
    ep.printPicture(3, 10, contenitoreImmagine(img, logicalDpiX()), 0, 0);
    concludiAnteprima(this, ep,
                      {.stampante = &s_.impostazioni.StampanteTabulato, .filePdf = filePdf_});
}

// Computes the columns in a background job while a local event loop keeps this method waiting. The
// code and the numbers are copied for the job, and r is shared by reference, which works because
// the method does not go on before the job has ended.
bool PiramideWindow::calcolaSistema() {
    retail::ColonnePiramide r;
    const std::string codice = codice_;
    const retail::StatiNumeri stati = schema_.StatoGriglia;
    const DataRoot& dati = s_.dati;
    JobRunner runner(s_, this);
    QEventLoop attesa;
    // Connected before the job starts, so that its end cannot be missed. The loop is entered just
    // when avvia reports a start, since nothing would end it otherwise.
    connect(&runner, &JobRunner::finito, &attesa, &QEventLoop::quit);
    // The event loop still delivers input, so the window is disabled to keep the user from
    // changing the scheme or starting a second calculation meanwhile.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (runner.avvia([&r, codice, stati, &dati](const ProgressSink&, std::stop_token) {
            r = retail::calcolaColonnePiramide(codice, stati, dati);
        }))
        attesa.exec();
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (!r.ok) {
        std::array<QString, 4> l;
        // The message box takes four lines: missing ones stay empty and further ones are dropped.
        for (std::size_t i = 0; i < 4 && i < r.righe.size(); ++i) l[i] = q(r.righe[i]);
        Avviso(this, r.manomesso ? StileAvviso::OkManomesso : StileAvviso::Ok, q(r.titolo), l[0],
               l[1], l[2], l[3]);
        return false;
    }
    // Reached on success alone, so a failed calculation leaves the earlier columns untouched;
    // collegamento turns the links off in that case.
    colonne_ = std::move(r.colonne);
    return true;
}

// A link passes three steps: numbers changed since the last insert stop it and open the number
// panel, a system not yet computed is computed, and then the system is lent and the window opened.
// Later links reuse colonne_ as long as SistemaCalcolato stays true.
void PiramideWindow::collegamento(const QString& k) {
    if (stato_.PronosticoModificato) {
        ui_.frame1->hide();
        ui_.frame2->show();
        ui_.frame2->raise();
        QMessageBox::information(
            this, "Pronostico Modificato:",
            "Per procedere al calcolo premere il pulsante\n ''Inserisci'' nella finestra "
            "''Seleziona il Sistema''.");
        // The links are switched off, which points the user to the insert button as the next step.
        stato_.collegamenti = false;
        aggiornaCollegamenti();
        return;
    }
    if (!stato_.SistemaCalcolato) {
        if (!calcolaSistema()) {
            // No system to lend: nothing opens until the system changes.
            stato_.SistemaCalcolato = false;
            stato_.collegamenti = false;
            aggiornaCollegamenti();
            return;
        }
        stato_.SistemaCalcolato = true;
    }
    leggiTesti();
    const int t = retail::garanziaCodice(codice_);
    // A local object, so the loan lasts until this method returns and covers the modal windows run
    // below. The texts were read just before, so the quota count passed here is the current one.
    PrestitoSistema prestito(s_, colonne_, schema_.StatoGriglia, nome_,
                             retail::quoteValide(schema_.quote), tipoSviluppoDaGaranzia(t),
                             descrizione_);
    // When this hook is set it receives the key in place of the real windows, with the system
    // already lent.
    if (apriCollegamento) {
        apriCollegamento(k);
        return;
    }
    if (k == "StampaSchedine") {
        StampaSchedineWindow sw(s_, "Piramide", this);
        if (!filePdf_.isEmpty()) sw.impostaFilePdf(filePdf_);
        // The window can refuse while it is being constructed, so that is tested before it is run.
        if (!sw.rifiutata()) sw.exec();
    } else if (k == "StampaTabulato") {
        stampaTabulatoColonne(w_);
    } else if (k == "ConfrontoSistema") {
        apriConfrontoArchivio(w_);
    } else if (k == "DistribuzioneSegni") {
        apriDistribuzioneSegni(w_);
    } else if (k == "GraficoVincite") {
        apriGraficoVincite(w_);
    } else if (k == "DistribuzioneVincite") {
        apriDistribuzioneVincite(w_);
    } else if (k == "Spoglio") {
        apriSpoglio(w_, true);
    }
}

// Pictures.
void PiramideWindow::caricaCategorie() {
    // The categories are filled and the stored one selected before the signals are connected at
    // the end; otherwise the selection would run cambiaCategoria and write settings during
    // loading. Folder names are stored with a trailing backslash, hence the one added for the
    // comparison.
    for (const std::string& c : print::categorieFoto()) ui_.list3->addItem(q(c));
    cartella_ = print::leggiCartellaFoto(s_.dati);
    if (!cartella_.empty())
        for (int i = 0; i < ui_.list3->count(); ++i)
            if (u(ui_.list3->item(i)->text()) + "\\" == cartella_) ui_.list3->setCurrentRow(i);
    print::ImpostazioniFoto f;
    if (print::leggiCartac(s_.dati, cartella_, f)) {
        fotoScelta_ = f.FotoScelta;
        fileFoto_ = f.NomiFoto;
    }
    elencaFoto();
    connect(ui_.list3, &QListWidget::currentRowChanged, this, [this] { cambiaCategoria(); });
    connect(ui_.combFoto, &QComboBox::activated, this, [this](int i) { mostraFoto(i); });
}

// The combo box shows plain numbers, and entry i stands for fileFoto_[i]. Names found in the
// folder overwrite those read from the settings. An empty folder gives a lone "0" and leaves the
// picture shown as it is.
void PiramideWindow::elencaFoto() {
    ui_.combFoto->clear();
    const std::vector<std::string> foto = print::elencaFoto(s_.dati, cartella_);
    for (std::size_t i = 0; i < foto.size(); ++i) {
        ui_.combFoto->addItem(QString::number(i));
        fileFoto_[i] = foto[i];
    }
    if (foto.empty()) ui_.combFoto->addItem("0");
    // setCurrentIndex does not raise activated, so the first picture has to be shown by an
    // explicit call.
    ui_.combFoto->setCurrentIndex(0);
    if (!foto.empty()) mostraFoto(0);
}

void PiramideWindow::mostraFoto(int i) {
    // kMassimoFoto itself is accepted as an index. An empty name is passed over too, which covers
    // the lone "0" of an empty folder when no name is stored for it.
    if (i < 0 || i > print::kMassimoFoto) return;
    const std::string nome = trim(fileFoto_[static_cast<std::size_t>(i)]);
    if (nome.empty()) return;
    const QImage img = loadImage(print::fileFoto(s_.dati, cartella_, nome));
    if (img.isNull()) return;  // the previous picture stays
    // Pixels become millimetres at the screen's resolution: at 96 dpi one is 0.2646 mm, so a
    // picture 960 pixels wide counts as 254 mm before it is fitted.
    const double mmPerPx = 25.4 / logicalDpiX();
    const auto d = print::dimensionaFotoPiramide(img.width() * mmPerPx, img.height() * mmPerPx);
    ui_.foto->setPixmap(QPixmap::fromImage(img));
    // Centred on the picture axis: a fitted width of 40 mm starts 20 mm to the left of it. The top
    // edge is fixed.
    piazza(ui_.foto, print::kAsseFotoPiramide - d[0] / 2, 38.1, d[0], d[1]);
    ui_.foto->show();
}

void PiramideWindow::cambiaCategoria() {
    const int r = ui_.list3->currentRow();
    if (r < 0) return;
    // Must come before cartella_ changes, since it writes to the folder named there; later, the
    // old category's names would end up in the new one.
    salvaSceltaFoto();
    // Emptied so that names of the previous category do not remain in slots the new one does not
    // fill.
    fileFoto_ = {};
    cartella_ = u(ui_.list3->item(r)->text()) + "\\";
    print::ImpostazioniFoto f;
    if (print::leggiCartac(s_.dati, cartella_, f)) {
        fotoScelta_ = f.FotoScelta;
        fileFoto_ = f.NomiFoto;
    }
    elencaFoto();
}

void PiramideWindow::salvaSceltaFoto() {
    // Without a category there is no folder to write to.
    if (cartella_.empty()) return;
    print::scriviCartpir(s_.dati, cartella_, fotoScelta_, fileFoto_);
    print::scriviCartellaFoto(s_.dati, cartella_);
}

// The path of the window's own close button. The toolbar's Chiudi and reject call close directly,
// without writing the picture choice first.
void PiramideWindow::chiudi() {
    salvaSceltaFoto();
    close();
}

// Escape arrives here; passing it to close makes it go through the question in closeEvent.
void PiramideWindow::reject() { close(); }

// The one place that asks about unsaved work, whichever way the window is closed. chiuso_ keeps a
// further close event from asking again once the answer was given.
void PiramideWindow::closeEvent(QCloseEvent* e) {
    if (!chiuso_ && !salvaCambiamenti()) {
        e->ignore();
        return;
    }
    chiuso_ = true;
    salvaPosizione(this, s_.impostazioni, kPosizione);
    e->accept();
    // Named with its class to reach the base version, which ends exec; this class's own reject
    // would call close again.
    QDialog::reject();
}

// Runs the window until it is closed, then refreshes the main window, whose session the editor has
// been working on.
void apriRidottiPiramide(MainFrame& w) {
    PiramideWindow d(w);
    d.exec();
    w.aggiornaCapitolo();
}

}  // namespace klb::gui
