#include "gui/print/PrintCommands.h"

#include "core/print/listing_columns.h"
#include "core/session/session.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/ListingWindow.h"
#include "gui/print/SlipCalibrationWindow.h"
#include "gui/print/SlipPrintWindow.h"
#include "gui/print/SuperStarDialog.h"
#include "gui/shell/AvvisoDialog.h"
#include "gui/shell/CommandKeys.h"
#include "gui/shell/MainWindow.h"
#include "gui/system/ForecastWindow.h"

namespace klb::gui {

void stampaTabulatoColonne(MainWindow& w) {
    Sessione& s = w.sessione();
    const SistemaCorrente& sys = s.sistema;
    std::int32_t n = print::colonneDaStampare(sys.TipoSviluppo, s.opzioniSviluppo.DifferenzaColonne,
                                              sys.ColonneTrovate, sys.ColonneFinali);
    if (n == 0) n = sys.ColonneFinali;
    if (n <= 0 || sys.NumColonne <= 0) {
        Avviso(&w, 113, "Stampa tabulato:", {}, "Il sistema non ha colonne", "da stampare.");
        return;
    }
    print::StatoTabulato st;
    print::impostaCarattere(st, print::leggiCarattereTabulato(s.dati));
    auto doc = std::make_shared<preview::cPrinterPreview>();
    QString stampante = QString::fromStdString(s.impostazioni.StampanteTabulato);
    if (!print::avviaTabulato(*doc, infoStampantePerNome(stampante), st)) {
        erroreStampante(&w);
        return;
    }
    print::AvvisoColonne avviso = print::StampaColonne(
        *doc, st, sys.NomeSistema, n, sys.NumColonne,
        [&s](std::int32_t k) { return s.MatriceColonne_.leggi(k); }, print::kSitoTabulato);
    if (avviso.mostra)
        Avviso(&w, 113, QString::fromStdString(avviso.titolo), {},
               QString::fromStdString(avviso.righe[1]), QString::fromStdString(avviso.righe[2]));
    doc->endDoc();
    doc->showReport();
    OpzioniAnteprimaPagine opz;
    opz.tabulato = true;
    opz.stampante = &s.impostazioni.StampanteTabulato;
    mostraAnteprimaPagine(&w, doc, opz);
}

void installaComandiStampa(MainWindow& w) {
    auto tabulato = [&w] { apriStampaTabulato(&w, w.sessione()); };
    w.collega(cmd::StampaTabulato, tabulato);
    w.collega(cmd::BarStampaTabulato, tabulato);
    // The slip window may change SuperStar play: the forecast window follows.
    auto schedine = [&w] {
        apriStampaSchedine(&w, w.sessione());
        if (ForecastWindow* f = ForecastWindow::di(w)) f->aggiornaPronostico();
    };
    w.collega(cmd::StampaSchedine, schedine);
    w.collega(cmd::StampaTaratura, [&w] { apriTaraturaStampante(&w, w.sessione()); });
    w.collega(cmd::BarStampaSchedine, schedine);
    if (ForecastWindow* f = ForecastWindow::di(w))
        f->apriSuperStar = [&w] { apriSuperStar(w.sessione(), &w); };
}

}  // namespace klb::gui
