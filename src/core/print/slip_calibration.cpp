#include "core/print/slip_calibration.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>

#include "core/base/datapaths.h"
#include "core/base/print_layout.h"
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
const std::vector<Campo> kOtto32(8, k32);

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

StatoFileTaratura stato(bool letto, const std::string& errore) {
    if (letto) return StatoFileTaratura::Letto;
    return errore.empty() ? StatoFileTaratura::Mancante : StatoFileTaratura::Danneggiato;
}

void otto(const std::vector<long>& r, TaraturaStampa& t) {
    t.TaraturaB = static_cast<std::int32_t>(r[0]);
    t.TaraturaA = static_cast<std::int32_t>(r[1]);
    t.PassoCaselle = static_cast<std::int32_t>(r[2]);
    t.PassoRighe = static_cast<std::int32_t>(r[3]);
    t.AltezzaSegno = static_cast<std::int32_t>(r[4]);
    t.DidascaliaX = static_cast<std::int32_t>(r[5]);
    t.DidascaliaY = static_cast<std::int32_t>(r[6]);
    t.LarghezzaSegno = static_cast<std::int32_t>(r[7]);
}

std::string otto(const TaraturaStampa& t) {
    return riga({t.TaraturaB, t.TaraturaA, t.PassoCaselle, t.PassoRighe, t.AltezzaSegno,
                 t.DidascaliaX, t.DidascaliaY, t.LarghezzaSegno});
}

}  // namespace

std::string numeroTaratura(long v) { return numeroStampa(v); }

StatoFileTaratura leggiOpzioniStampa(const DataRoot& root, TaraturaStampa& t, std::string& errore) {
    auto v = leggi(root, "vrel\\variestampa.txt", {{k32, k32, kLibero, k8}}, errore);
    if (v) {
        const auto& r = (*v)[0];
        t.StampaNumeroSchedina = static_cast<std::int32_t>(r[0]);
        t.OpzioneCedola = static_cast<std::int32_t>(r[1]);
        t.TonoSegni = static_cast<std::uint8_t>(r[3]);
    }
    return stato(v.has_value(), errore);
}

StatoFileTaratura leggiTaraturaNazionale(const DataRoot& root, TaraturaStampa& t,
                                         std::string& errore) {
    std::vector<Campo> nove = kOtto32;
    nove.push_back(k16);
    auto v = leggi(root, "vrel\\generic.txt", {nove}, errore);
    if (v) {
        otto((*v)[0], t);
        t.DiscrepanzaStampante = static_cast<std::int16_t>((*v)[0][8]);
    }
    return stato(v.has_value(), errore);
}

StatoFileTaratura leggiTaraturaEstera(const DataRoot& root, const std::string& nomeTaratura,
                                      TaraturaStampa& t, std::string& errore) {
    auto v = leggi(root, "vrel\\" + nomeTaratura + ".txx", {kOtto32, {k32, k32, k32, k32}}, errore);
    if (v) {
        otto((*v)[0], t);
        const auto& r = (*v)[1];
        t.TaraturaValore1 = static_cast<std::int32_t>(r[0]);
        t.TaraturaValore2 = static_cast<std::int32_t>(r[1]);
        t.SchedinaFattore1 = static_cast<std::int32_t>(r[2]);
        t.SchedinaFattore2 = static_cast<std::int32_t>(r[3]);
    }
    return stato(v.has_value(), errore);
}

bool scriviOpzioniStampa(const DataRoot& root, const TaraturaStampa& t) {
    return writeTextLines(
        root.resolve("vrel\\variestampa.txt"),
        {riga({t.StampaNumeroSchedina, t.OpzioneCedola, 0, t.TonoSegni}), riga({}, 20)});
}

bool scriviTaraturaNazionale(const DataRoot& root, const TaraturaStampa& t) {
    if (t.AltezzaSegno <= 0 || t.LarghezzaSegno <= 0) return false;
    return writeTextLines(root.resolve("vrel\\generic.txt"),
                          {otto(t) + numeroTaratura(t.DiscrepanzaStampante), riga({}, 19)});
}

bool scriviTaraturaEstera(const DataRoot& root, const std::string& nomeTaratura,
                          const TaraturaStampa& t) {
    return writeTextLines(
        root.resolve("vrel\\" + nomeTaratura + ".txx"),
        {otto(t),
         riga({t.TaraturaValore1, t.TaraturaValore2, t.SchedinaFattore1, t.SchedinaFattore2}, 16)});
}

LetturaTaratura LeggiTaratura(const DataRoot& root, bool schedinaEstera,
                              const std::string& nomeTaratura, TaraturaStampa& t) {
    LetturaTaratura l;
    std::string errore;
    l.opzioni = leggiOpzioniStampa(root, t, errore);
    if (!errore.empty()) l.errori.push_back(errore);
    errore.clear();
    l.taratura = schedinaEstera ? leggiTaraturaEstera(root, nomeTaratura, t, errore)
                                : leggiTaraturaNazionale(root, t, errore);
    if (!errore.empty()) l.errori.push_back(errore);
    return l;
}

bool SalvaTaratura(const DataRoot& root, bool schedinaEstera, const std::string& nomeTaratura,
                   const TaraturaStampa& t, const LetturaTaratura& letta) {
    bool ok = true;
    if (letta.opzioni != StatoFileTaratura::Danneggiato) ok = scriviOpzioniStampa(root, t);
    if (letta.taratura == StatoFileTaratura::Letto)
        ok = (schedinaEstera ? scriviTaraturaEstera(root, nomeTaratura, t)
                             : scriviTaraturaNazionale(root, t)) &&
             ok;
    return ok;
}

void applicaTaraturaSchedine(const TaraturaSchedine& v, TaraturaStampa& t) {
    t.TaraturaB = v.PosizioneStampaOrizzontale;
    t.TaraturaA = v.PosizioneStampaVerticale;
    t.PassoCaselle = v.DistanzaNumeriVerticale;
    t.PassoRighe = v.DistanzaNumeriOrizzontale;
    t.AltezzaSegno = v.MarcatoreAltezza;
    t.DidascaliaX = v.CommentoOrizzontale;
    t.DidascaliaY = v.CommentoVerticale;
    t.LarghezzaSegno = v.MarcatoreLarghezza;
    t.DiscrepanzaStampante = v.DiscrepanzaStampante;
    t.TonoSegni = static_cast<std::uint8_t>(v.ConsumoInchiostro);
}

TaraturaStampa taraturaIniziale() {
    TaraturaStampa t;
    applicaTaraturaSchedine(TaraturaSchedine{}, t);
    return t;
}

void CopiaPosizioniSegni(const TaraturaSchedine& v, LayoutStampa& l) {
    // Slip rows: each play area is six rows of fifteen boxes; the first rows
    // of the five plays, then of the SuperStar area; "Quante Estraz." on row 46.
    static constexpr int kPrimaRiga[7] = {0, 1, 8, 15, 22, 29, 38};
    // The skew grows by half a step a row: the first row of the plays by half
    // their row number, the SuperStar rows from 18, "Quante Estraz." by 22.
    static constexpr double kPrimoFattore[7] = {0, 0.5, 4, 7.5, 11, 14.5, 18};
    const auto& sc = v.ScostamentiAree;
    auto orizz = [&](int a) -> std::int64_t {
        return a == 1 ? 0 : sc[static_cast<std::size_t>(a + 5)];
    };
    auto vert = [&](int a) -> std::int64_t {
        return a == 1 ? 0 : sc[static_cast<std::size_t>(a - 1)];
    };
    // Stores one box; false when the position does not fit the tables.
    auto poni = [&](int a, int b, std::int64_t sinistra, double fattore, std::int64_t alto) {
        const double x =
            std::nearbyint(static_cast<double>(sinistra) + v.DiscrepanzaStampante * fattore);
        const std::int64_t y = alto - 400;  // the picture shows a mark 400 below where it prints
        if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return false;
        l.CaselleStampaX[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
            static_cast<std::int16_t>(x);
        l.CaselleStampaY[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
            static_cast<std::int16_t>(y);
        return true;
    };
    const std::int64_t x0 = v.PosizioneStampaOrizzontale, y0 = v.PosizioneStampaVerticale;
    const std::int64_t dx = v.DistanzaNumeriOrizzontale, dy = v.DistanzaNumeriVerticale;
    for (int b = 0; b <= 90; ++b)
        for (int a = 1; a <= 6; ++a) {
            if (b == 0 && a == 6) continue;  // never placed
            const int r = b == 0 ? 0 : (b - 1) / 15;
            const int c = b == 0 ? 15 : (b - 1) % 15;
            if (!poni(a, b, x0 + c * dx + orizz(a), kPrimoFattore[a] + 0.5 * r,
                      y0 + (kPrimaRiga[a] + r) * dy + vert(a)))
                return;
        }
    for (int j = 1; j <= 8; ++j)
        if (!poni(7, j, x0 + (j + 3) * dx + orizz(7), 22, y0 + 46 * dy + vert(7))) return;
}

std::string segniInvisibili(const TaraturaStampa& t, const LayoutStampa& l, bool schedinaEstera,
                            bool centrale) {
    if (t.AltezzaSegno <= 0 || t.LarghezzaSegno <= 0)
        return "I segni non hanno dimensione (altezza " + std::to_string(t.AltezzaSegno) +
               ", larghezza " + std::to_string(t.LarghezzaSegno) + ").";
    if (schedinaEstera) {
        const int righe = std::min(l.PannelliNumero, 22), celle = std::min(l.PannelliVoci, 22);
        for (int r = 1; r <= righe; ++r)
            for (int c = 1; c <= celle; ++c) {
                const auto n =
                    l.PannelliValori[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (n >= 1 && n <= 90) return {};
            }
        return "La schedina personalizzata non ha caselle con numeri.";
    }
    // The number boxes of the five plays: where the columns' marks go.
    const std::int64_t spostamento = centrale ? 5000 : 0;
    bool diverse = false, inPagina = false;
    const auto x1 = l.CaselleStampaX[1][1], y1 = l.CaselleStampaY[1][1];
    for (std::size_t a = 1; a <= 5; ++a)
        for (std::size_t b = 1; b <= 90; ++b) {
            const std::int64_t x = l.CaselleStampaX[a][b] + spostamento, y = l.CaselleStampaY[a][b];
            diverse = diverse || l.CaselleStampaX[a][b] != x1 || l.CaselleStampaY[a][b] != y1;
            inPagina = inPagina || (x + t.LarghezzaSegno > 0 && x < 20000 &&
                                    y + t.AltezzaSegno > 0 && y < 28700);
        }
    if (!diverse) return "Le caselle della schedina non sono state tarate.";
    if (!inPagina) return "Tutti i segni cadono fuori dalla pagina.";
    return {};
}

}  // namespace klb::print
