#include "gui/system/SystemCommands.h"

#include <QAction>
#include <QFileDialog>

#include "core/shell/services.h"
#include "core/shell/session.h"
#include "core/system/column_counters.h"
#include "core/system/column_text.h"
#include "core/system/system_files.h"
#include "gui/shell/AvvisoDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainCommands.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ImportaDaTestoDialog.h"
#include "gui/system/TrasferimentoDialog.h"

namespace klb::gui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

bool salvaSistemaConAvviso(MainWindow& w) {
    EsitoSistema e = salvaSistema(w.sessione());
    if (e.ok) return true;
    if (e.annullato) return false;
    if (!e.avviso[0].empty())
        Avviso(&w, 114, "Avviso:", q(e.avviso[0]), q(e.avviso[1]), q(e.avviso[2]), q(e.avviso[3]));
    else
        Avviso(&w, 113, "Salvataggio non riuscito:", {}, q(e.errore), {}, {});
    return false;
}

void aggiornaDopoCambioSistema(MainWindow& w) {
    Sessione& s = w.sessione();
    ContatoriColonne c = aggiornaColonneFinali(s);
    w.mostraStato(4, q(c.stato));
    abilitaComandiColonne(w, s.sistema.NumColonne > 0);
    w.aggiornaCapitolo();
}

bool apriSistemaConAvviso(MainWindow& w, const std::string& nome, bool versionePrecedente) {
    EsitoSistema e = apriSistema(
        w.sessione(), nome,
        versionePrecedente ? VersioneDefinizione::Precedente : VersioneDefinizione::Corrente);
    if (!e.ok) {
        if (!e.annullato)
            Avviso(&w, 114, "Avviso:", q(e.avviso[0]), q(e.avviso[1]), q(e.avviso[2]),
                   q(e.avviso[3]));
        return false;
    }
    aggiornaDopoCambioSistema(w);
    return true;
}

void esportaColonneDaMenu(MainWindow& w) {
    Sessione& s = w.sessione();
    const QString cartella = q(s.dati.resolve("klb").string());
    const QString path = QFileDialog::getSaveFileName(
        &w, "Salva ", cartella + "/" + q(s.sistema.NomeSistema), "File testo (*.txt)");
    if (path.isEmpty()) return;
    EsitoTesto e = esportaColonneTesto(s, path.toStdString());
    if (!e.ok)
        Avviso(&w, 113, q(e.titolo), q(e.avviso[0]), q(e.avviso[1]), q(e.avviso[2]),
               q(e.avviso[3]));
}

void nuovoSistemaDaMenu(MainWindow& w) {
    if (w.salvareIlFile()) return;  // "Annulla": nothing changes
    Sessione& s = w.sessione();
    s.sistema.NomeSistema = ceilFileSi(s.dati);
    nuovoSistema(s);
    s.sistema.StatoCaricamentoSistema = 0;
    w.mostraStato(1, "Previsione Colonne = 0");
    if (QAction* a = w.azione(cmd::BarSoloCalcolo))
        a->setEnabled(comandoCollegato(w, cmd::BarSoloCalcolo));
    aggiornaDopoCambioSistema(w);
}

void installaFileSistema(MainWindow& w) {
    w.salvaSistema = [&w] { return salvaSistemaConAvviso(w); };
    // "Nuovo" and "Salva" belong to the menus: they call nuovoSistemaDaMenu and
    // salvaSistemaConAvviso.
    auto trasferimento = [&w] {
        TrasferimentoDialog d(w.sessione(), &w);
        d.exec();
    };
    w.collega(cmd::SistemiImportExport, trasferimento);
    w.collega(cmd::StampaImportExport, trasferimento);
    w.collega(cmd::SistemiImportaColonneTesto, [&w] {
        ImportaDaTestoDialog d(w, &w);
        d.exec();
    });
    w.collega(cmd::SistemiSalvaColonneTesto, [&w] { esportaColonneDaMenu(w); });
}

}  // namespace klb::gui
