/*
 * Checks a drawn column against the session's conditions, lists the outcome in a grid, opens the
 * window behind a row and prints the list. `impostaEstratti` stores the column and `aggiorna`
 * turns it into `righe_`, which the grid, the row codes and the print share; grid row i must
 * therefore stay entry i of `righe_`. Right and middle clicks and Enter meet in
 * `apriRigaCorrente`, which can run the check again. The dialog at the end wraps the same widget
 * for a single column.
 */
#include "gui/check/DebugGriglia.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/check/column_check.h"
#include "core/develop/engine.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

bool apriRigaDebug(MainFrame& w, int codiceRiga) {
    const auto f = finestraDellaRiga(codiceRiga);
    // `f` is tested first, so a code without a window returns before `f` is dereferenced.
    if (!f || !apriFinestraCondizione(w, f->finestra, f->indice)) return false;
    if (codiceRiga == kRigaLivelli) {
        // Written before the notice goes out, so whoever reacts to it already finds 87.
        w.sessione().condizioni.IndiceCondizione = 87;
        w.notificaCondizioni();
    }
    return true;
}

DebugGriglia::DebugGriglia(MainFrame& w, QWidget* parent) : QWidget(parent), w_(w) {
    setObjectName("DebugGriglia");
    ui_.setupUi(this);
    // Lets `eventFilter` see the grid's key presses before the grid handles them.
    ui_.msflCondizion->installEventFilter(this);
    connect(ui_.soloErrori, &QPushButton::clicked, this, &DebugGriglia::invertiSoloErrori);
    connect(ui_.stampaDebug, &QPushButton::clicked, this, [this] { stampa(false); });
    connect(ui_.stampaDebugErrori, &QPushButton::clicked, this, [this] { stampa(true); });
    connect(ui_.msflCondizion, &GridWidget::cellReleased, this,
            [this](int, int, Qt::MouseButton b) {
                // A left click only moves the cursor; the right button re-runs the
                // check after the window, the middle one does not.
                if (b == Qt::RightButton || b == Qt::MiddleButton)
                    apriRigaCorrente(b == Qt::RightButton);
            });
}

void DebugGriglia::impostaEstratti(const std::array<std::int32_t, 91>& estratti) {
    estratti_ = estratti;
    aggiorna();
}

// Asks the session for its data anew at each call, so conditions changed since the last check are
// taken into account.
void DebugGriglia::aggiorna() {
    righe_ = debugCondizioniColonna(datiSviluppo(w_.sessione()), estratti_, soloErrori_);

    ui_.msflCondizion->setFilling(true);
    ui_.msflCondizion->clearContents();
    // One empty row follows the last one written; no code is left over past it.
    ui_.msflCondizion->setRowCount(static_cast<int>(righe_.size()) + 1);
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
        const RigaDebug& x = righe_[static_cast<std::size_t>(i)];
        ui_.msflCondizion->setText(i, 0, q(x.nome));
        ui_.msflCondizion->setText(i, 1, q(x.valore));
        ui_.msflCondizion->setText(i, 2, x.segno ? "1" : "");
        // Only the value cell turns red; other rows get an invalid `QColor()`, which names no
        // colour.
        ui_.msflCondizion->setCellBackground(i, 1, x.rossa ? kRosso : QColor());
    }
    ui_.msflCondizion->setFilling(false);
    if (ui_.msflCondizion->currentRow() < 0) ui_.msflCondizion->setCurrentCell(0, 0);
}

void DebugGriglia::invertiSoloErrori() {
    soloErrori_ = !soloErrori_;
    aggiorna();
}

void DebugGriglia::senzaBottoneErrori() { ui_.soloErrori->hide(); }

// With 12 entries, rows 0 to 11 give their codes, while the empty row 12 and a missing cursor (-1)
// give 0.
int DebugGriglia::codiceRiga(int riga) const {
    return riga >= 0 && riga < static_cast<int>(righe_.size())
               ? righe_[static_cast<std::size_t>(riga)].codice
               : 0;
}

void DebugGriglia::apriRigaCorrente(bool riesegui) {
    // Read before anything opens or refills the grid, so the cursor can be put back afterwards.
    const int riga = ui_.msflCondizion->currentRow(), colonna = ui_.msflCondizion->currentColumn();
    // The header row and the rows past the listing open nothing.
    if (riga >= 1) apriRigaDebug(w_, codiceRiga(riga));
    if (riesegui) {
        // An owner's `riesame` replaces `aggiorna`, so it has to bring the grid up to date itself.
        if (riesame)
            riesame();
        else
            aggiorna();
        // The new list may be shorter: from row 20, with 15 rows left, the cursor lands on row 14.
        ui_.msflCondizion->setCurrentCell(std::min(riga, ui_.msflCondizion->rowCount() - 1),
                                          colonna);
    }
    ui_.msflCondizion->setFocus();
}

bool DebugGriglia::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.msflCondizion && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Arrow keys only move; Enter opens the row under the cursor.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            apriRigaCorrente(true);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void DebugGriglia::stampa(bool soloRosse, const QString& filePdf) {
    std::string& nome = w_.sessione().impostazioni.StampanteTabulato;
    // An empty setting is shown and checked as "PDF", but the calls further down receive the empty
    // name itself.
    const QString stampante = nome.empty() ? QString("PDF") : q(nome);
    if (!stampanteInstallata(this, stampante)) return;
    // Esc and the close box answer `Annulla` in this style, so only "Sì" goes on to print.
    if (Avviso(this, StileAvviso::SiAnnullaAttenzione, "Stampante in corso... " + stampante, "",
               "Accettarsi che la carta sia inserita", "è che la stampante sia accesa.",
               "Premere 'Sì' Per Procedere con la Stampa.") != Bottone::Si)
        return;
    preview::EasyPrint ep(infoStampantePerNome(q(nome)));
    segnalaErroriStampa(this, ep);
    // Takes `righe_` as last filled, without a new check, so the print follows the view chosen
    // with "<>".
    stampaLineeTesto(ep, lineeStampaDebug(righe_, soloRosse), 9);
    stampaDiretta(this, ep, q(nome), filePdf);
}

DebugColonnaDialog::DebugColonnaDialog(MainFrame& w, const std::array<std::int32_t, 91>& estratti,
                                       QWidget* parent)
    : QDialog(parent ? parent : &w) {
    setObjectName("DebugColonna");
    QString colonna;
    // Only entries equal to 1 reach the title; a Jolly (2) goes to the grid but is not named here.
    for (int n = 1; n <= 90; ++n)
        if (estratti[static_cast<std::size_t>(n)] == 1) colonna += QString(" %1").arg(n);
    setWindowTitle("Debug Condizioni Colonna:" + colonna);
    auto* lay = new QVBoxLayout(this);
    griglia_ = new DebugGriglia(w, this);
    lay->addWidget(griglia_);
    resize(420, 560);
    griglia_->impostaEstratti(estratti);
}

}  // namespace klb::gui
