#include "core/print/slip_calibration.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <sstream>
#include <vector>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb::print {

namespace {

std::string riga(std::initializer_list<long> valori, int zeri = 0) {
    std::string r;
    for (long v : valori) r += numeroTaratura(v);
    for (int i = 0; i < zeri; ++i) r += numeroTaratura(0);
    return r;
}

// The whole numbers of a line; nullopt when something else stands there.
std::optional<std::vector<long>> numeri(const std::string& linea) {
    std::vector<long> out;
    std::istringstream in(linea);
    std::string parola;
    while (in >> parola) {
        auto v = parseInt(parola);
        if (!v) return std::nullopt;
        out.push_back(static_cast<long>(*v));
    }
    return out;
}

// The least and greatest value of a field, one per number of a line; a
// number beyond the line's fields is not read.
struct Campo {
    long long minimo, massimo;
};
constexpr Campo k32{INT32_MIN, INT32_MAX};
constexpr Campo k16{INT16_MIN, INT16_MAX};
constexpr Campo k8{0, UINT8_MAX};
constexpr Campo kLibero{LLONG_MIN, LLONG_MAX};

// Reads the lines of a file and checks each holds at least as many numbers
// as it has fields, each within its field: a value that does not fit would
// be taken as another one. Missing file: nullopt and no message.
std::optional<std::vector<std::vector<long>>> leggi(const DataRoot& root, const std::string& rel,
                                                    std::initializer_list<std::vector<Campo>> campi,
                                                    std::string& errore) {
    auto righe = readTextLines(root.resolve(rel));
    if (!righe) return std::nullopt;
    std::vector<std::vector<long>> out;
    std::size_t i = 0;
    for (const std::vector<Campo>& c : campi) {
        std::optional<std::vector<long>> n;
        if (i < righe->size()) n = numeri((*righe)[i]);
        if (!n || n->size() < c.size()) {
            errore = "Il file " + rel + " e incompleto o manomesso (riga " + std::to_string(i + 1) + ").";
            return std::nullopt;
        }
        for (std::size_t k = 0; k < c.size(); ++k)
            if ((*n)[k] < c[k].minimo || (*n)[k] > c[k].massimo) {
                errore = "Il file " + rel + " ha un valore fuori misura (riga " + std::to_string(i + 1) +
                         ", valore " + std::to_string(k + 1) + ").";
                return std::nullopt;
            }
        out.push_back(*n);
        ++i;
    }
    return out;
}

}  // namespace

std::string numeroTaratura(long v) { return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " "; }

std::string LeggiTaratura(const DataRoot& root, bool schedinaEstera,
                          const std::string& nomeTaratura, TaraturaStampa& t) {
    std::string errore;
    TaraturaStampa nuova = t;
    if (auto v = leggi(root, "vrel\\variestampa.txt", {{k32, k32, kLibero, k8}}, errore)) {
        const auto& r = (*v)[0];
        nuova.StampaNumeroSchedina = static_cast<std::int32_t>(r[0]);
        nuova.OpzioneCedola = static_cast<std::int32_t>(r[1]);
        nuova.TonoSegni = static_cast<std::uint8_t>(r[3]);
    } else if (!errore.empty()) {
        return errore;
    }
    auto otto = [&](const std::vector<long>& r) {
        nuova.TaraturaB = static_cast<std::int32_t>(r[0]);
        nuova.TaraturaA = static_cast<std::int32_t>(r[1]);
        nuova.PassoCaselle = static_cast<std::int32_t>(r[2]);
        nuova.PassoRighe = static_cast<std::int32_t>(r[3]);
        nuova.AltezzaSegno = static_cast<std::int32_t>(r[4]);
        nuova.DidascaliaX = static_cast<std::int32_t>(r[5]);
        nuova.DidascaliaY = static_cast<std::int32_t>(r[6]);
        nuova.LarghezzaSegno = static_cast<std::int32_t>(r[7]);
    };
    const std::vector<Campo> otto32(8, k32);
    std::vector<Campo> nove = otto32;
    nove.push_back(k16);
    if (schedinaEstera) {
        const std::string txx = "vrel\\" + nomeTaratura + ".txx";
        if (auto v = leggi(root, txx, {otto32, {k32, k32, k32, k32}}, errore)) {
            otto((*v)[0]);
            const auto& r = (*v)[1];
            nuova.TaraturaValore1 = static_cast<std::int32_t>(r[0]);
            nuova.TaraturaValore2 = static_cast<std::int32_t>(r[1]);
            nuova.SchedinaFattore1 = static_cast<std::int32_t>(r[2]);
            nuova.SchedinaFattore2 = static_cast<std::int32_t>(r[3]);
        } else if (!errore.empty()) {
            return errore;
        }
    } else {
        if (auto v = leggi(root, "vrel\\generic.txt", {nove}, errore)) {
            otto((*v)[0]);
            nuova.DiscrepanzaStampante = static_cast<std::int16_t>((*v)[0][8]);
        } else if (!errore.empty()) {
            return errore;
        }
    }
    t = nuova;
    return {};
}

bool SalvaTaratura(const DataRoot& root, bool schedinaEstera, const std::string& nomeTaratura,
                   const TaraturaStampa& t) {
    bool ok = writeTextLines(root.resolve("vrel\\variestampa.txt"),
                             {riga({t.StampaNumeroSchedina, t.OpzioneCedola, 0, t.TonoSegni}),
                              riga({}, 20)});
    std::string otto = riga({t.TaraturaB, t.TaraturaA, t.PassoCaselle, t.PassoRighe, t.AltezzaSegno,
                             t.DidascaliaX, t.DidascaliaY, t.LarghezzaSegno});
    if (schedinaEstera)
        return writeTextLines(root.resolve("vrel\\" + nomeTaratura + ".txx"),
                              {otto, riga({t.TaraturaValore1, t.TaraturaValore2, t.SchedinaFattore1,
                                           t.SchedinaFattore2}, 16)}) && ok;
    return writeTextLines(root.resolve("vrel\\generic.txt"),
                          {otto + numeroTaratura(t.DiscrepanzaStampante), riga({}, 19)}) && ok;
}

}  // namespace klb::print
