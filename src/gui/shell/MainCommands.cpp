/*
 * Lets a command be enabled only when something handles it. Each action notes the first connection
 * made to its triggered signal once it is armed, and the functions that switch groups of commands
 * consult that note.
 */
#include "gui/shell/MainCommands.h"

#include <QMetaMethod>

#include "gui/shell/MainWindow.h"

namespace klb::gui {

ComandoAction::ComandoAction(const QString& text, Avvio avvio, QObject* parent)
    : QAction(text, parent), avvio_(avvio) {
    if (avvio == Avvio::Nascosto) setVisible(false);
}

void ComandoAction::connectNotify(const QMetaMethod& signal) {
    QAction::connectNotify(signal);
    // Connections made before arming do not count, and a second handler does not disable the
    // action again.
    if (!armata_ || collegata_ || signal != QMetaMethod::fromSignal(&QAction::triggered)) return;
    collegata_ = true;
    if (avvio_ == Avvio::Disabilitato) setEnabled(false);
}

bool comandoCollegato(const MainWindow& w, const char* key) {
    auto* a = qobject_cast<ComandoAction*>(w.azione(QString::fromLatin1(key)));
    return a && a->collegata();
}

namespace {
void abilita(MainWindow& w, const char* key, bool on) {
    // Turning on a command that has no handler leaves it disabled.
    if (QAction* a = w.azione(QString::fromLatin1(key)))
        a->setEnabled(on && comandoCollegato(w, key));
}
}  // namespace

void abilitaComandiColonne(MainWindow& w, bool on) {
    for (const VoceMenu& v : kVociMenu)
        if (v.key && v.serveColonne) abilita(w, v.key, on);
    for (const BottoneBarra& b : kBarra)
        if (b.key && b.serveColonne) abilita(w, b.key, on);
}

void abilitaCondizioniSulSistema(MainWindow& w, bool on) {
    abilita(w, cmd::ElaborazioneCondizioniSulSistema, on);
    abilita(w, cmd::BarStatistiches, on);
}

}  // namespace klb::gui
