#include "core/develop/reduced_fit.h"

#include <algorithm>

#include "core/base/datapaths.h"
#include "core/base/few_sort.h"
#include "core/base/textfile.h"
#include "core/reduced/personal.h"
#include "core/system/forecast.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb {

namespace {

// The columns as positions 1..90 (0 for an empty slot).
using Celle = std::vector<std::array<int, 6>>;
// The number each position receives (0 while it has none).
using TabellaPosizioni = std::array<int, 91>;

// Steps shared by both mappings once the fixed positions hold their numbers
// in `numero`: a position equal to a free number keeps it; the rest take the
// remaining free numbers in the order the positions first appear. Then every
// slot must hold a number. One pass over the columns finds the positions and
// their order, one more writes the numbers.
std::optional<std::vector<Colonna>> completa(const Celle& celle, TabellaPosizioni& numero,
                                             std::array<bool, 91>& libero) {
    std::array<bool, 91> presente{};
    std::vector<int> ordine;
    ordine.reserve(90);
    for (const auto& c : celle)
        for (int v : c)
            if (v >= 1 && v <= 90 && !presente[static_cast<std::size_t>(v)]) {
                presente[static_cast<std::size_t>(v)] = true;
                ordine.push_back(v);
            }
    for (int n = 1; n <= 90; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (!libero[i] || !presente[i] || numero[i] != 0) continue;
        numero[i] = n;
        libero[i] = false;
    }
    int n = 1;
    for (int p : ordine) {
        if (numero[static_cast<std::size_t>(p)] != 0) continue;
        while (n <= 90 && !libero[static_cast<std::size_t>(n)]) ++n;
        if (n > 90) break;  // nothing left to give; the remaining positions stay empty
        numero[static_cast<std::size_t>(p)] = n;
        libero[static_cast<std::size_t>(n)] = false;
    }
    std::vector<Colonna> out;
    out.reserve(celle.size());
    for (const auto& c : celle) {
        Colonna col{};
        for (std::size_t k = 0; k < 6; ++k) {
            const int p = c[k];
            const int v = p >= 1 && p <= 90 ? numero[static_cast<std::size_t>(p)] : 0;
            if (v < 1 || v > 90) return std::nullopt;
            col[k] = static_cast<std::uint8_t>(v);
        }
        out.push_back(col);
    }
    ordinaColonne(out);
    return out;
}

std::vector<int> fissiAscendenti(const StatiPronostico& stati) {
    std::vector<int> f;
    for (int n = 1; n <= 90; ++n)
        if (stati[static_cast<std::size_t>(n)] == 2) f.push_back(n);
    return f;
}

std::array<bool, 91> numeriLiberi(const StatiPronostico& stati) {
    std::array<bool, 91> l{};
    for (int n = 1; n <= 90; ++n)
        l[static_cast<std::size_t>(n)] = stati[static_cast<std::size_t>(n)] > 0;
    return l;
}

}  // namespace

void ordinaColonne(std::vector<Colonna>& colonne) {
    for (Colonna& c : colonne) ordinaPochi(c.begin(), c.end());
}

std::optional<std::vector<Colonna>> adattaRidotto(const std::vector<MappaPosizioni>& mappa,
                                                  const StatiPronostico& stati,
                                                  RegoleAdattamento regole) {
    if (mappa.empty()) return std::nullopt;
    const std::vector<int> fissi = fissiAscendenti(stati);
    if (mappa.size() == 1 && regole.colonnaUnica) {
        // One column: the fixed numbers, then the smallest numbers in play.
        Colonna c{};
        std::size_t k = 0;
        for (int n : fissi)
            if (k < 6) c[k++] = static_cast<std::uint8_t>(n);
        for (int n = 1; n <= 90 && k < 6; ++n)
            if (stati[static_cast<std::size_t>(n)] == 1) c[k++] = static_cast<std::uint8_t>(n);
        if (k < 6) return std::nullopt;  // not enough numbers for a column
        std::vector<Colonna> out{c};
        ordinaColonne(out);
        return out;
    }
    if (fissi.size() > std::min<std::size_t>(regole.massimoFisse, 6)) return std::nullopt;
    std::array<bool, 91> libero = numeriLiberi(stati);
    Celle celle(mappa.size());
    for (std::size_t l = 0; l < mappa.size(); ++l) {
        celle[l].fill(0);
        std::size_t k = 0;
        for (int p = 1; p <= 90 && k < 6; ++p)
            if (mappa[l][static_cast<std::size_t>(p)] == 1) celle[l][k++] = p;
    }
    TabellaPosizioni numero{};
    for (std::size_t k = 0; k < fissi.size(); ++k) {
        numero[k + 1] = fissi[k];
        libero[static_cast<std::size_t>(fissi[k])] = false;
    }
    return completa(celle, numero, libero);
}

std::int32_t tipoSviluppoDaGaranzia(std::int32_t g) {
    switch (g) {
        case 2:
            return 5;
        case 3:
            return 4;
        case 4:
            return 3;
        case 5:
            return 2;
        default:
            return 1;
    }
}

RidottoPersonale mappaRidottoPersonale(const std::vector<std::string>& lines,
                                       const StatiPronostico& stati) {
    RidottoPersonale r;
    r.esito = EsitoInserimentoRidotto::Inesistente;
    // The insertion takes up to 15000 columns, more than the editor writes.
    const LetturaRidotto letto = leggiRidotto(lines, 15000);
    if (!letto.testa) return r;
    const TestaRidotto& h = *letto.testa;
    int inGioco = 0, fissi = 0;
    for (int n = 1; n <= 90; ++n) {
        inGioco += stati[static_cast<std::size_t>(n)] > 0;
        fissi += stati[static_cast<std::size_t>(n)] == 2;
    }
    if (h.numeriInGioco != inGioco || h.numeriCapogiochi != fissi) return r;
    if (letto.difetto == DifettoRidotto::TroppeColonne ||
        letto.difetto == DifettoRidotto::NumeroInvalido) {
        // A number that can never be a forecast's: the file was tampered with.
        r.esito = EsitoInserimentoRidotto::Manomesso;
        return r;
    }
    if (letto.difetto != DifettoRidotto::Nessuno || h.colonne < 1) return r;
    Celle celle(letto.ridotto.colonne.size());
    for (std::size_t l = 0; l < celle.size(); ++l)
        for (std::size_t k = 0; k < 6; ++k) celle[l][k] = letto.ridotto.colonne[l][k];
    const std::vector<int> listaFissi = fissiAscendenti(stati);
    if (listaFissi.size() > 5) return r;
    // Fixed positions: present in every column, at any place.
    std::vector<int> posFisse;
    for (int p = 1; p <= 90 && posFisse.size() < listaFissi.size(); ++p) {
        bool ovunque = true;
        for (const auto& c : celle)
            if (std::find(c.begin(), c.end(), p) == c.end()) {
                ovunque = false;
                break;
            }
        if (ovunque) posFisse.push_back(p);
    }
    if (posFisse.size() < listaFissi.size()) return r;  // the file's fixed count is false
    std::array<bool, 91> libero = numeriLiberi(stati);
    TabellaPosizioni numero{};
    for (std::size_t k = 0; k < posFisse.size(); ++k) {
        numero[static_cast<std::size_t>(posFisse[k])] = listaFissi[k];
        libero[static_cast<std::size_t>(listaFissi[k])] = false;
    }
    auto cols = completa(celle, numero, libero);
    if (!cols) return r;
    r.esito = EsitoInserimentoRidotto::Inserito;
    r.colonne = std::move(*cols);
    r.garanzia = letto.ridotto.garanzia;
    return r;
}

RidottoPersonale leggiRidottoPersonale(const std::filesystem::path& file,
                                       const StatiPronostico& stati) {
    auto lines = readTextLines(file);
    if (!lines) return {};
    return mappaRidottoPersonale(*lines, stati);
}

RidottoPersonale leggiRidottoPersonale(const DataRoot& dati, const std::string& nomeFile,
                                       const StatiPronostico& stati) {
    return leggiRidottoPersonale(dati.resolve("ridotti\\" + nomeFile), stati);
}

void applicaRidottoPersonale(const SistemaConFile& s, StatoPronostico& p,
                             const RidottoPersonale& r) {
    if (r.esito != EsitoInserimentoRidotto::Inserito) return;
    const auto n = static_cast<std::int32_t>(r.colonne.size());
    azzeraColonne(s);  // the old columns go only now that the new ones are whole
    svuotaFileLavoro(s.dati);
    MatriceColonne& m = s.MatriceColonne_;
    if (!m.valida() || m.capacita() < n) m.alloca(std::max(n, s.MaxColonne));
    for (std::int32_t j = 0; j < n; ++j) m.scrivi(j + 1, r.colonne[static_cast<std::size_t>(j)]);
    SistemaCorrente& sys = s.sistema;
    sys.NumColonne = n;
    sys.ColonneCaricate = n;
    sys.ColonneFinali = n;
    sys.ColonneTrovate = 0;
    sys.ColonneNuove = true;
    sys.ColonneSviluppate = true;
    sys.GaranziaSistema = r.garanzia;
    sys.CodiceOrtogonale = 0;
    sys.StatoCaricamentoSistema = 0;
    sys.PercentualeRiduzione = 100.0f;
    sys.TipoSviluppo = tipoSviluppoDaGaranzia(r.garanzia);
    sys.TipoSistema = "Ridotto Personale";
    sys.SistemaModificato = 1;
    p.ColonneRidotto = n;
    p.GaranziaRidotto = r.garanzia;
}

}  // namespace klb
