/*
 * Command actions here know whether some area has wired them, and that knowledge gates the
 * enabling. Each switch passes through abilita, which turns a request for an unwired command into
 * "off" and, while a development lock exists, files the state in the lock instead of touching the
 * action. The remaining functions wrap a menu step with the session changes, save question or
 * error report around it.
 */
#include "gui/common/MainCommands.h"

#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QToolBar>
#include <cstring>
#include <exception>

#include "core/base/file_messages.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/MainFrame.h"

namespace klb::gui {

ComandoAction::ComandoAction(const QString& text, Avvio avvio, QObject* parent)
    : QAction(text, parent), avvio_(avvio) {
    if (avvio == Avvio::Nascosto) setVisible(false);
}

void ComandoAction::connectNotify(const QMetaMethod& signal) {
    QAction::connectNotify(signal);
    // Connections made before arma() do not count, and collegata_ limits the effect to the first
    // one after it. MainFrame::collega enables the action before connecting, so the
    // setEnabled(false) below has the last word.
    if (!armata_ || collegata_ || signal != QMetaMethod::fromSignal(&QAction::triggered)) return;
    collegata_ = true;
    if (avvio_ == Avvio::Disabilitato) setEnabled(false);
}

bool comandoCollegato(const MainFrame& w, const char* key) {
    auto* a = qobject_cast<ComandoAction*>(w.azione(QString::fromLatin1(key)));
    return a && a->collegata();
}

namespace {
void abilita(MainFrame& w, const char* key, bool on) {
    QAction* a = w.azione(QString::fromLatin1(key));
    if (!a) return;
    on = on && comandoCollegato(w, key);
    // Under a run's lock the state waits for the end of the lock.
    if (BloccoComandi* b = w.bloccoComandi(); b && b->imposta(a, on)) return;
    a->setEnabled(on);
}
}  // namespace

void abilitaComandiColonne(MainFrame& w, bool on) {
    for (const VoceMenu& v : kVociMenu)
        if (v.key && v.serveColonne) abilita(w, v.key, on);
    for (const BottoneBarra& b : kBarra)
        if (b.key && b.serveColonne) abilita(w, b.key, on);
}

void abilitaCondizioniSulSistema(MainFrame& w, bool on) {
    abilita(w, cmd::ElaborazioneCondizioniSulSistema, on);
    abilita(w, cmd::BarStatistiches, on);
}

BloccoComandi::BloccoComandi(MainFrame& w) {
    // Every state is read before the first action is disabled, otherwise the table would record
    // the lock's own effect.
    for (QAction* a : w.azioni()) stati_.insert(a, a->isEnabled());
    for (QAction* m : w.menuBar()->actions()) stati_.insert(m, m->isEnabled());
    for (QAction* a : stati_.keys()) a->setEnabled(false);
    barra_ = w.findChild<QToolBar*>("Bar");
    if (barra_) barra_->setEnabled(false);
}

bool BloccoComandi::imposta(QAction* a, bool on) {
    if (!attivo_ || !stati_.contains(a)) return false;
    stati_[a] = on;
    return true;
}

void BloccoComandi::sblocca() {
    if (!attivo_) return;
    // Cleared first, so the destructor does not restore old states again after an explicit unlock.
    attivo_ = false;
    for (auto it = stati_.begin(); it != stati_.end(); ++it) it.key()->setEnabled(it.value());
    if (barra_) barra_->setEnabled(true);
}

std::optional<int> indiceCondizione(const char* key) {
    for (const IndiceVoceCondizione& v : kIndiciCondizione)
        if (std::strcmp(v.key, key) == 0) return v.indice;
    return std::nullopt;
}

void apriVoceCondizioni(MainFrame& w, const char* key, const std::function<void()>& apri) {
    Sessione& s = w.sessione();
    s.RichiestaChiusura = 0;
    if (auto i = indiceCondizione(key)) s.condizioni.IndiceCondizione = *i;
    if (apri) apri();
    // Stored after apri returns, so it also replaces a number written while the window was open.
    if (std::strcmp(key, cmd::CondizioniLivello) == 0)
        s.condizioni.IndiceCondizione = kIndiceLivello;
}

bool apriDopoDomanda(MainFrame& w, const std::function<void()>& gestioneSistemi) {
    // Annulla keeps the current system and its unsaved changes as they are.
    if (w.salvareIlFile()) return false;
    if (gestioneSistemi) gestioneSistemi();
    return true;
}

bool eseguiSistemi(MainFrame& w, const std::function<void()>& passo,
                   const std::function<void()>& ripristina) {
    QString errore;
    try {
        if (passo) passo();
    } catch (const std::exception& e) {
        errore = QString::fromStdString(exceptionReason(e));
    } catch (...) {
        errore = "Errore sconosciuto.";
    }
    // Runs before the message is shown and outside the try: an exception from ripristina itself
    // reaches the caller.
    if (ripristina) ripristina();
    if (errore.isNull()) return true;
    Avviso(&w, StileAvviso::Ok, "Errore:", {}, "L'operazione sul sistema non è riuscita:", errore,
           "Il programma resta aperto.");
    return false;
}

}  // namespace klb::gui
