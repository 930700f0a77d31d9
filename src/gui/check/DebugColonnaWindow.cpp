/*
 * Lets the user mark up to six numbers on a board of 1 to 90 and shows the values computed for
 * them. colonna_ is the state behind the board: segnaNumero and pulisci change it, then call
 * aggiornaValori, which repaints the cells, switches the buttons and recomputes valoriCorrenti_.
 * Saving as text, printing and the check of the conditions need exactly six numbers. The column is
 * loaded when the window is built and stored when it closes.
 */
#include "gui/check/DebugColonnaWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/textfile.h"
#include "core/check/debug_rows.h"
#include "core/session/session.h"
#include "gui/check/DebugGriglia.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 73;  // `ParametriQuadri` 73 and 74
}  // namespace

DebugColonnaWindow::DebugColonnaWindow(MainFrame& w, QWidget* parent) : QWidget(parent), w_(w) {
    setObjectName("DebuGG");
    setWindowTitle("Debug della colonna Vincente.!");
    // The window deletes itself once closed, so a pointer obtained from apri must not be kept
    // beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    Sessione& s = w.sessione();
    // Delays and column are loaded before the last line of the constructor, where aggiornaValori
    // needs them all.
    ritardi_ = s.archivio.RitardoNumeri;
    ambate_ = s.condizioni.RitardoAmbate;
    colonna_ = leggiColonnaDebug(s.dati);

    ui_.setupUi(this);
    ui_.msfSpoglio->installEventFilter(this);
    connect(ui_.msfSpoglio, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton) {
        ui_.msfSpoglio->setCurrentCell(r, c);
        // Ten numbers to a row: row 3, column 4 is number 35. Mode 0 toggles it.
        segnaNumero(r * 10 + c + 1, 0);
    });
    // The filter sits on the buttons as well, so that the "p" key closes the window whichever of
    // them has the focus.
    for (QPushButton* b : {ui_.stampa, ui_.salvaTxt, ui_.condizioni, ui_.pulisci, ui_.chiudi})
        b->installEventFilter(this);
    connect(ui_.stampa, &QPushButton::clicked, this, [this] { stampa(); });
    connect(ui_.salvaTxt, &QPushButton::clicked, this, [this] { salvaTesto(); });
    connect(ui_.condizioni, &QPushButton::clicked, this, &DebugColonnaWindow::verificaCondizioni);
    connect(ui_.pulisci, &QPushButton::clicked, this, &DebugColonnaWindow::pulisci);
    connect(ui_.chiudi, &QPushButton::clicked, this, &DebugColonnaWindow::chiudi);
    ui_.msfLink1->installEventFilter(this);

    resize(300, 640);
    aggiornaValori();
}

// Looks for an open window among the MDI children and makes a new one only if there is none. With
// `focus` false an open window is returned as it stands.
DebugColonnaWindow* DebugColonnaWindow::apri(MainFrame& w, bool focus) {
    for (QMdiSubWindow* sub : w.mdi()->subWindowList())
        if (auto* d = qobject_cast<DebugColonnaWindow*>(sub->widget())) {
            if (focus) w.apriFinestra(d);
            return d;
        }
    auto* d = new DebugColonnaWindow(w);
    w.apriFinestra(d);
    // Placed once its frame exists: the frame is what moves in the main window.
    ripristinaPosizione(d, w.sessione().impostazioni, kPosizione);
    return d;
}

int DebugColonnaWindow::segnati() const { return static_cast<int>(numeriSegnati(colonna_).size()); }

// `modo` is 0 to toggle, 1 to mark and 2 to clear. Clearing works at any count, while marking
// needs fewer than six marks. Numbers outside 1 to 90 are ignored, so a caller need not check the
// cell it computed.
void DebugColonnaWindow::segnaNumero(int n, int modo) {
    if (n < 1 || n > 90) return;
    int& x = colonna_[static_cast<std::size_t>(n)];
    if (modo == 2 || (modo == 0 && x == 1))
        x = 0;
    else if (segnati() < 6)  // a seventh number is refused silently
        x = 1;
    aggiornaValori();
}

void DebugColonnaWindow::pulisci() {
    colonna_.fill(0);
    aggiornaValori();
}

void DebugColonnaWindow::aggiornaValori() {
    // The inverse of the formula for the clicked cell: number 35 gives 34 / 10 = 3 and 34 % 10 =
    // 4, so row 3, column 4. An invalid QColor removes the red.
    for (int n = 1; n <= 90; ++n)
        ui_.msfSpoglio->setCellBackground(
            (n - 1) / 10, (n - 1) % 10,
            colonna_[static_cast<std::size_t>(n)] == 1 ? kRosso : QColor());
    const std::vector<int> v = numeriSegnati(colonna_);
    const bool sei = v.size() == 6;
    ui_.stampa->setEnabled(sei);
    ui_.salvaTxt->setEnabled(sei);
    ui_.condizioni->setEnabled(sei);
    // Reset first, so that with fewer than six numbers no values of an earlier column are left
    // behind.
    valoriCorrenti_ = {};
    if (sei) {
        Colonna c{};
        for (std::size_t i = 0; i < 6; ++i) c[i] = static_cast<std::uint8_t>(v[i]);
        ContestoValori ctx;
        ctx.RitardoNumeri = ritardi_;
        ctx.RitardoAmbate = ambate_;
        valoriCorrenti_ = valoriColonnaDebug(c, ctx);
    }
    // Row r shows the value at index r; without six numbers the cells are emptied.
    for (int r = 1; r <= kRigheValoriDebug; ++r)
        ui_.msfLink1->setText(
            r, 1, sei ? QString::number(valoriCorrenti_[static_cast<std::size_t>(r)]) : QString());
}

// A path in `scelto` skips the file dialog. Fewer than six numbers or a cancelled dialog give
// false, and nothing is written.
bool DebugColonnaWindow::salvaTesto(const QString& scelto) {
    if (segnati() != 6) return false;
    Sessione& s = w_.sessione();
    const QString file = !scelto.isEmpty()
                             ? scelto
                             : scegliFile(this, ModoFile::Salva, "Salva ", q(s.sistema.NomeSistema),
                                          {filtroTesto()}, cartellaProgramma(s.dati));
    if (file.isEmpty()) return false;
    std::string errore;
    bool sostituito = false;
    if (!writeTextLines(file.toStdString(), lineeEsportaDebug(valoriCorrenti_), &errore,
                        &sostituito)) {
        avvisoSalvataggio(this, "Salva in TXT:", "Impossibile salvare il file:", errore,
                          sostituito);
        // The write can report an error and still have replaced the file; the user is then warned,
        // but the result is true because the new file is in place.
        return sostituito;
    }
    return true;
}

void DebugColonnaWindow::stampa(const QString& filePdf) {
    if (segnati() != 6) return;
    std::string& nome = w_.sessione().impostazioni.StampanteCorrente;
    // With no printer configured the messages say "PDF", while the print calls below get the
    // configured name as it is, even when empty.
    const QString stampante = nome.empty() ? QString("PDF") : q(nome);
    if (!stampanteInstallata(this, stampante)) return;
    // Any answer other than Sì leaves before the print job is created.
    if (Avviso(this, StileAvviso::SiNo, " Stampa Debug:", "Stampante in corso... " + stampante,
               " Accettarsi che la carta sia inserita",
               " Premere 'Sì' Per Procedere con la Stampa.:") != Bottone::Si)
        return;
    preview::EasyPrint ep(infoStampantePerNome(q(nome)));
    segnalaErroriStampa(this, ep);
    stampaLineeTesto(ep, paginaStampaDebug(numeriSegnati(colonna_), valoriCorrenti_), 10);
    stampaDiretta(this, ep, q(nome), filePdf);
}

void DebugColonnaWindow::verificaCondizioni() {
    if (segnati() != 6) return;
    DebugColonnaDialog d(w_, colonna_, this);
    d.exec();
}

void DebugColonnaWindow::chiudi() { close(); }

void DebugColonnaWindow::closeEvent(QCloseEvent* e) {
    Sessione& s = w_.sessione();
    salvaPosizione(this, s.impostazioni, kPosizione);
    std::string errore;
    bool sostituito = false;
    // The column is stored whatever the count of its marks, so a half-filled one comes back next
    // time. A failed save is reported but does not keep the window open.
    if (!salvaColonnaDebug(s.dati, colonna_, &errore, &sostituito))
        avvisoSalvataggio(this, "Debug della colonna Vincente:", "Impossibile salvare la colonna:",
                          errore, sostituito);
    e->accept();
}

bool DebugColonnaWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Tested before the widget is looked at, so it works from the board, the values and the
    // buttons alike; a capital P does not match.
    if (k->text() == "p") {
        chiudi();
        return true;
    }
    if (o != ui_.msfSpoglio) return QWidget::eventFilter(o, e);
    const QString t = testoBattuto(k);
    const int n = ui_.msfSpoglio->currentRow() * 10 + ui_.msfSpoglio->currentColumn() + 1;
    // Space, plus and S mark the number, while Backspace, minus and C clear it. Any other
    // printable key changes no mark but still moves the cursor on.
    if (t == " " || t == "+" || t == "S" || t == "s")
        segnaNumero(n, 1);
    else if (k->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c")
        segnaNumero(n, 2);
    else if (t.isEmpty() || !t[0].isPrint())
        return QWidget::eventFilter(o, e);  // the grid's own cursor keys
    // After each typed key the cursor moves one cell on, wrapping round.
    const int prossimo = n % 90;
    // n counts from 1 and cells from 0, so n is already the index of the next cell: from number 35
    // the cursor goes to row 3, column 5, which is 36, and from 90 the remainder 0 leads back to
    // the first cell.
    ui_.msfSpoglio->setCurrentCell(prossimo / 10, prossimo % 10);
    return true;
}

}  // namespace klb::gui
