// Every road that multiplies, adds or divides money, at the ends of the money
// type and one unit inside them: inside, the cost and the share are numbers;
// at an end or past it, "fuori misura" (or the damage named), never a
// wrapped number. Run under the undefined-behaviour checks too.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "core/base/binomial.h"
#include "core/base/cost_text.h"
#include "core/base/settings.h"
#include "core/crossword/crossword_testutil.h"
#include "core/print/crossword_report.h"
#include "core/print/listing_summary.h"
#include "core/print/prize_poster.h"
#include "core/print/receipt.h"
#include "core/print/summary.h"
#include "core/retail/counter_file.h"
#include "core/retail/pyramid.h"
#include "core/system/shares.h"
#include "core/system/system_state.h"

namespace klb {
namespace {

constexpr std::int64_t kTop = Currency::kMaxUnits, kLow = Currency::kMinUnits;
constexpr std::int64_t kEndHigh = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kEndLow = std::numeric_limits<std::int64_t>::min();

// What a road shows: the cost and the share of one of two quotas ("" where
// the road shows none).
struct Mostrato {
    std::string costo, quota;
};
using Strada = std::function<Mostrato(Currency prezzo, std::int32_t colonne)>;

std::vector<std::string> testiDocumento(const preview::cPrinterPreview& doc) {
    std::vector<std::string> out;
    for (const auto& p : doc.documento().primitive)
        if (p.testo >= 0) out.push_back(doc.documento().testo(p));
    return out;
}

// The first text holding `parte`, without what comes before it.
std::string dopo(const std::vector<std::string>& testi, const std::string& parte) {
    for (const auto& t : testi)
        if (auto p = t.find(parte); p != std::string::npos) return t.substr(p + parte.size());
    return "(" + parte + " not drawn)";
}

// A cost text as the shop writes it, for any 64-bit units (the ends too).
std::string testoCostoFile(std::int64_t u) {
    const bool neg = u < 0;
    std::uint64_t a = neg ? 0 - static_cast<std::uint64_t>(u) : static_cast<std::uint64_t>(u);
    std::string w = std::to_string(a / 10000), g;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (i && (w.size() - i) % 3 == 0) g += '.';
        g += w[i];
    }
    return (neg ? "-" : "") + g + "," + std::to_string(a % 10000 + 10000).substr(1);
}

std::map<std::string, Strada> strade() {
    std::map<std::string, Strada> s;
    s["costo delle colonne"] = [](Currency p, std::int32_t n) {
        return Mostrato{costoColonne(n, p), ""};
    };
    s["quote del sistema"] = [](Currency p, std::int32_t n) {
        SistemaCorrente sys;
        sys.ColonneFinali = n;
        Impostazioni imp;
        imp.CostoColonna = p;
        TabellaCombinazioni comb{};
        combinazioniSei(comb);
        const CostoSistema c = costoSistema(sys, imp, comb);
        return Mostrato{c.testo, testoQuota(c.daDividere, 2).value_or("")};
    };
    s["ricevuta"] = [](Currency p, std::int32_t n) {
        print::DatiRicevuta d;
        d.NumColonne = n;
        d.CostoColonna = p;
        d.Quote = 2;
        const auto t = print::testiFrontespizio(d);
        return Mostrato{t.prezzo, t.quota};
    };
    s["tabulato"] = [](Currency p, std::int32_t n) {
        SistemaCorrente sys;
        sys.ColonneFinali = n;
        sys.QuoteSistema = 2;
        Impostazioni imp;
        TabellaCombinazioni comb{};
        combinazioniSei(comb);
        print::DatiProspetto d;
        d.sistema = &sys;
        d.impostazioni = &imp;
        d.combinazioni = &comb;
        d.CostoColonna = p;
        std::string costo;
        print::righeRiepilogo(d, costo);
        preview::cPrinterPreview doc;
        print::StatoTabulato st;
        print::impostaCarattere(st, 1);
        EXPECT_TRUE(print::avviaTabulato(doc, preview::InfoStampante::a4(), st));
        EXPECT_TRUE(print::stampaProspetto(doc, st, d, {}, {}, {}));
        doc.endDoc();
        // The share block draws the cost first, then the share.
        std::vector<std::string> euro;
        for (const auto& t : testiDocumento(doc))
            if (auto k = t.find("€ "); k != std::string::npos) euro.push_back(t.substr(k + 4));
        return Mostrato{costo, euro.size() == 2 ? euro[1] : ""};
    };
    s["cedolina cruciverba"] = [](Currency p, std::int32_t n) {
        StatoCruciverba g = test::grigliaDistinta(7, 7);
        Impostazioni imp;
        imp.CostoColonna = p;
        DatiCedolina d;
        d.g = &g;
        d.imp = &imp;
        d.colonne = n;
        d.quote = 2;
        const auto f = figureCedolina(d);
        return Mostrato{f.costo, f.importo.substr(4)};
    };
    s["prospetto cruciverba"] = [](Currency p, std::int32_t n) {
        StatoCruciverba g = test::grigliaDistinta(7, 7);
        Impostazioni imp;
        imp.CostoColonna = p;
        print::DatiProspettoCruciverba d;
        d.g = &g;
        d.imp = &imp;
        d.conteggio = contaSistemi(g);
        d.colonne = n;
        d.quote = 2;
        preview::cPrinterPreview doc;
        EXPECT_TRUE(print::stampaProspetto(doc, preview::InfoStampante::a4(), d));
        const auto t = testiDocumento(doc);
        // The share is drawn just before its caption "Euro =".
        const auto e = std::find(t.begin(), t.end(), "Euro =");
        return Mostrato{dopo(t, "Euro:"), e == t.begin() || e == t.end() ? "" : *(e - 1)};
    };
    s["piramide"] = [](Currency p, std::int32_t n) {
        const std::string tot = "\u20AC " + costoColonne(n, p);
        return Mostrato{tot.substr(4),
                        retail::costoQuota(importoColonne(n, p, 1, 0), "2", tot).substr(4)};
    };
    s["riepilogo del concorso"] = [](Currency p, std::int32_t n) {
        // n blocks costing the price each; the damage of a refused one named.
        std::vector<std::string> righe;
        for (std::int32_t k = 0; k < n; ++k) {
            retail::BloccoSistema b;
            b.testa.descrizione = "Integrale";
            b.testa.costo = testoCostoFile(p.units());
            const auto r = retail::righeBlocco(b);
            righe.insert(righe.end(), r.begin(), r.end());
        }
        const auto r = retail::riepilogoConcorso(retail::leggiBlocchi(righe), "giocate\\C1.cna");
        return Mostrato{r.errore.empty() ? retail::testoEuroRiepilogo(r.euro[5]) : r.errore, ""};
    };
    return s;
}

struct Caso {
    const char* nome;
    std::int64_t prezzo;
    std::int32_t colonne;
    bool dentro;          // the cost fits the money type
    const char* intero;   // the whole euros shown inside
    const char* interoQ;  // those of one share of two ("" for none)
};

TEST(MoneyEdges, EveryRoadShowsANumberInsideAndFuoriMisuraPast) {
    const Caso casi[] = {
        {"the top, one unit inside", kTop, 1, true, "922337203685477", "461168601842738"},
        {"the top end", kEndHigh, 1, false, "", ""},
        {"two columns to one unit inside", kTop / 2, 2, true, "922337203685477", "461168601842738"},
        {"two columns past the top", kTop / 2 + 1, 2, false, "", ""},
        {"1.500.000 a column times 90 numbers", 15000000000, 622614630, false, "", ""},
        {"the bottom, one unit inside", kLow, 1, true, "-922337203685477", ""},
        {"one past the bottom", kLow - 1, 1, false, "", ""},
        {"the bottom end", kEndLow, 1, false, "", ""},
    };
    for (const auto& [nome, strada] : strade())
        for (const Caso& c : casi) {
            // The contest road adds one block per column: keep it small.
            if (nome == "riepilogo del concorso" && c.colonne > 2) continue;
            // Every road but these two shows the share of a positive cost.
            const bool quote = nome != "costo delle colonne" && nome != "riepilogo del concorso";
            const Mostrato m = strada(Currency::fromUnits(c.prezzo), c.colonne);
            SCOPED_TRACE(nome + std::string(": ") + c.nome + " -> " + m.costo + " / " + m.quota);
            if (c.dentro) {
                EXPECT_NE(m.costo.find(c.intero), std::string::npos);
                EXPECT_EQ(m.costo.find(kFuoriMisura), std::string::npos);
                EXPECT_EQ(m.quota.find(kFuoriMisura), std::string::npos);
                if (quote && *c.interoQ) EXPECT_NE(m.quota.find(c.interoQ), std::string::npos);
            } else {
                EXPECT_NE(m.costo.find(kFuoriMisura), std::string::npos);
                if (quote) EXPECT_NE(m.quota.find(kFuoriMisura), std::string::npos);
                // No road shows a number where the amount does not fit.
                EXPECT_EQ(m.costo.find("922337203685"), std::string::npos);
            }
        }
}

// The poster's amounts are the shop's own texts: printed as typed, whatever
// their size.
TEST(MoneyEdges, PrizePosterAmountsArePrintedAsTyped) {
    print::TestiProspetto t = print::testiProspettoPredefiniti("18-12-2026");
    t[print::kImporti] = "922.337.203.685.477";
    t[print::kImporti + 1] = "-922.337.203.685.477";
    preview::cPrinterPreview doc;
    doc.setOrientation(1);
    ASSERT_TRUE(doc.startDoc(preview::InfoStampante::a4()));
    print::disegnaProspetto(doc, t, Impostazioni{}, "1.2.3");
    doc.endDoc();
    const auto testi = testiDocumento(doc);
    for (int k : {0, 1}) {
        const std::string& importo = t[static_cast<std::size_t>(print::kImporti + k)];
        EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [&](const std::string& s) {
            return s.find(importo) != std::string::npos;
        })) << importo;
    }
}

}  // namespace
}  // namespace klb
