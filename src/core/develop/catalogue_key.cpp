/*
 * Turns a forecast into candidate columns by building a catalogue key, looking it up and fitting
 * the positions found onto the numbers in play. chiaveRidotto drives this: without an orthogonal
 * code it makes one lookup, with one it may join a reduced system, an orthogonal system and random
 * columns. Each lookup goes through cercaNelCatalogo, which records the key and any message in the
 * shared EsitoChiave. NumFisseRidotto must be set there first, because the lookup reads it.
 */
#include "core/develop/catalogue_key.h"

#include <algorithm>

#include "core/base/currency.h"
#include "core/base/datapaths.h"
#include "core/base/portable_random.h"
#include "core/develop/catalogue_fit.h"
#include "core/develop/orthogonal_codes.h"

namespace klb {

// An invalid code keeps the default threshold of 4 and zero points and numbers. Otherwise the
// threshold is one below the points: 5 points give 4.
Garanzia etichettaGaranzia(int codice) {
    Garanzia g;
    if (!codiceOrtogonaleValido(codice)) {
        g.TipoSistema = "Ortogonale  L.6";
        return g;
    }
    const CodiceOrtogonaleInfo& i = kCodiciOrtogonali[static_cast<std::size_t>(codice)];
    g.punti = i.punti;
    g.numeri = i.numeri;
    g.SogliaCopertura = i.punti - 1;
    g.TipoSistema = "Ortogonale " + std::string(i.etichetta) + " L.6";
    return g;
}

std::string parteNumeri(int n) { return (n < 10 ? "N0" : "N") + std::to_string(n); }

std::string chiaveRidotta(int inGioco, int fisse, int garanzia) {
    return "R6" + parteNumeri(inGioco) + "F" + std::to_string(fisse) + "G" +
           std::to_string(garanzia) + "6";
}

std::string chiaveOrtogonale(int nonFissi, int fisse, int codice) {
    if (!codiceOrtogonaleValido(codice)) return std::string(kChiaveNessunSistema);
    const CodiceOrtogonaleInfo& i = kCodiciOrtogonali[static_cast<std::size_t>(codice)];
    // `nonFissi` leaves out the fixed numbers, so the two are added for the minimum of seven.
    if (nonFissi + fisse >= 7 && i.punti > fisse)
        return "O6" + parteNumeri(nonFissi) + "F" + std::to_string(fisse) + "G" +
               std::to_string(i.punti) + std::to_string(i.numeri);
    return std::string(kChiaveNessunSistema);
}

// The returned function holds a reference to `dati`, which must outlive it.
CercaCatalogo catalogoDi(const DataRoot& dati) {
    return [&dati](std::string_view chiave, int fisse) {
        return apriRidProgramma(chiave, fisse, dati);
    };
}

// `out` is written only when the answer is Si; on any other answer the caller's columns stay as
// they were.
EsitoRicerca cercaNelCatalogo(EsitoChiave& e, const std::string& chiave,
                              const std::array<std::int32_t, 91>& stati, const CercaCatalogo& fn,
                              std::vector<Colonna>& out, RegoleAdattamento regole) {
    using Trovato = EsitoRicerca;
    e.NomeOrigine = chiave;
    e.chiavi.push_back(chiave);
    const RisultatoRidotto r = fn(chiave, e.NumFisseRidotto);
    if (r.nonCompatibile) {
        e.avvisoTitolo = "Ridotto non compatibile:";
        e.avvisoRighe = {"", "Ridotto non compatibile al", "pronostico inserito!", ""};
        return Trovato::Rifiutato;
    }
    // Unlike a refusal, this leaves a message but answers No, so the caller can go on without the
    // system.
    if (r.esito == EsitoRidotto::NonDisponibile) {
        e.avvisoTitolo = "Ridotto non disponibile:";
        e.avvisoRighe = {r.messaggio, "", "", ""};
        return Trovato::No;
    }
    if (!r.trovato() || r.TabellaRidotto.empty()) return Trovato::No;
    std::vector<std::array<std::uint8_t, 91>> mappa(r.TabellaRidotto.size());
    std::vector<int> pos;
    for (std::size_t i = 0; i < r.TabellaRidotto.size(); ++i) {
        mappa[i].fill(0);
        // One unreadable column rejects the whole system, and the message gives its number
        // counting from 1.
        if (!posizioniColonna(r.TabellaRidotto[i], pos)) {
            e.avvisoTitolo = "Ridotto manomesso:";
            e.avvisoRighe = {
                "Il sistema " + r.codice, "del catalogo non è valido:",
                "colonna " + std::to_string(i + 1) + " \"" + r.TabellaRidotto[i] + "\"", ""};
            return Trovato::Rifiutato;
        }
        for (int p : pos) mappa[i][static_cast<std::size_t>(p)] = 1;
    }
    auto fitted = adattaPosizioniCatalogo(mappa, stati, regole);
    if (!fitted) {
        e.avvisoTitolo = "Ridotto non compatibile:";
        e.avvisoRighe = {"", "Ridotto non compatibile al", "pronostico inserito!", ""};
        return Trovato::Manomesso;
    }
    out = std::move(*fitted);
    return Trovato::Si;
}

namespace {

// A refusal of any kind stops the development.
EsitoRicerca cerca(EsitoChiave& e, const std::string& chiave,
                   const std::array<std::int32_t, 91>& stati, const CercaCatalogo& fn,
                   std::vector<Colonna>& out) {
    // Folds Manomesso into Rifiutato, which is why the orthogonal path below compares with
    // Rifiutato alone.
    const EsitoRicerca r = cercaNelCatalogo(e, chiave, stati, fn, out);
    return r == EsitoRicerca::Manomesso ? EsitoRicerca::Rifiutato : r;
}
using Trovato = EsitoRicerca;

}  // namespace

EsitoChiave chiaveRidotto(const std::array<std::int32_t, 91>& stati, std::int32_t G,
                          std::int32_t codice, const TabellaCombinazioni& comb,
                          const CercaCatalogo& fn) {
    EsitoChiave e;
    int F = 0, N = 0;
    for (int n = 1; n <= 90; ++n) {
        // State 2 is a fixed number and goes to F; state 1 goes to N, which therefore excludes the
        // fixed ones.
        F += stati[static_cast<std::size_t>(n)] == 2;
        N += stati[static_cast<std::size_t>(n)] == 1;
    }
    e.NumFisseRidotto = F;
    // With G = 5, F = 2 and N = 26 a reduced system is sought; with F = 5 it is not, as the fixed
    // numbers already reach the guarantee.
    const bool idoneo = G > F && F + N >= 7;
    // Drops columns and count but keeps the message and the keys asked, so the user can be told
    // why.
    auto rifiuto = [&]() {
        e.stato = StatoChiave::Rifiutato;
        e.colonne.clear();
        e.conteggio = 0;
        return e;
    };

    if (codice <= 0) {
        const std::string chiave =
            idoneo ? chiaveRidotta(N, F, G) : std::string(kChiaveNessunSistema);
        std::vector<Colonna> col;
        switch (cerca(e, chiave, stati, fn, col)) {
            case Trovato::Rifiutato:
            case Trovato::Manomesso:
                return rifiuto();
            case Trovato::No:
                e.stato = StatoChiave::NessunRidotto;
                e.conteggio = kNessunRidotto;
                return e;
            case Trovato::Si:
                break;
        }
        e.colonne = std::move(col);
        e.conteggio = static_cast<std::int32_t>(e.colonne.size());
        e.stato = StatoChiave::Colonne;
        return e;
    }

    // Orthogonal: the reduced system one point above, set aside first.
    std::vector<Colonna> aParte;
    if (codiceConCompletamento(codice) && idoneo) {
        // A guarantee of 4 looks up 5, while 5 stays 5. Finding nothing is no failure: aParte just
        // stays empty.
        const int tp = G < 5 ? G + 1 : G;
        if (cerca(e, chiaveRidotta(N, F, tp), stati, fn, aParte) == Trovato::Rifiutato)
            return rifiuto();
        e.StileMessaggio = static_cast<std::int32_t>(aParte.size());
    }
    e.garanzia = etichettaGaranzia(codice);
    const std::string chiave = chiaveOrtogonale(N, F, codice);
    std::vector<Colonna> col;
    if (cerca(e, chiave, stati, fn, col) == Trovato::Rifiutato) return rifiuto();
    e.colonne = std::move(col);
    // The orthogonal columns come first, then those set aside; duplicates between the two are
    // kept.
    e.colonne.insert(e.colonne.end(), aParte.begin(), aParte.end());

    // Random completion: C(N, 6) / 5 columns of the numbers in play, at most
    // 20000 columns in all.
    const auto count = static_cast<std::int32_t>(e.colonne.size());
    if (codiceConCompletamento(codice) && count < kMassimoCompletamento && F + N >= 7) {
        PortableRandom rnd;
        rnd.reset();
        // For N = 10 this is 210 / 5 = 42 columns. If 19990 are already there, the next line cuts
        // it to 10.
        std::int64_t extra =
            divideHalfEven(comb[static_cast<std::size_t>(std::clamp(N, 0, 90))], 5);
        if (count + extra > kMassimoCompletamento) extra = kMassimoCompletamento - count;
        for (std::int64_t j = 0; j < extra; ++j) {
            Colonna c{};
            for (int k = 0; k < 6; ++k) {
                int x = 0;
                // Redraws until the number is in play (fixed ones included) and not yet in this
                // column. The test for at least seven numbers above guarantees that six different
                // ones exist, so the loop can end.
                do {
                    x = static_cast<int>(rnd.nextDouble() * 90.0) + 1;
                } while (stati[static_cast<std::size_t>(x)] < 1 ||
                         std::find(c.begin(), c.begin() + k, static_cast<std::uint8_t>(x)) !=
                             c.begin() + k);
                c[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(x);
            }
            // Numbers are drawn in any order, but colonne holds them ascending.
            std::sort(c.begin(), c.end());
            e.colonne.push_back(c);
        }
        e.completate = static_cast<std::int32_t>(extra);
    }
    e.conteggio = static_cast<std::int32_t>(e.colonne.size());
    // Set even when no column was found; in this branch an empty result does not become
    // NessunRidotto.
    e.stato = StatoChiave::Colonne;
    return e;
}

}  // namespace klb
