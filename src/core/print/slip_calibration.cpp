/*
 * Reads, checks and saves the print calibrations kept as text files under vrel, and works out from
 * them where the marks of a national slip fall. The readers here pass through leggi, which checks
 * counts and ranges before a value reaches a TaraturaStampa, and they report whether the file was
 * read, missing or damaged; SalvaTaratura needs that report to decide what it may overwrite. For
 * the calibration window, values go from file to TaraturaSchedine, from there to mark positions in
 * SegniTaratura, and then, rounded and range checked, into LayoutStampa. The two save functions at
 * the end of that path write their files in turn and gather one message per failure.
 */
#include "core/print/slip_calibration.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "core/base/datapaths.h"
#include "core/base/print_layout.h"
#include "core/base/textfile.h"

namespace klb::print {

namespace {

// Adds no separator of its own, so the text of numeroTaratura must keep neighbouring numbers
// apart. riga({}, 20) is a line of twenty zeros.
std::string riga(std::initializer_list<long> valori, int zeri = 0) {
    std::string r;
    for (long v : valori) r += numeroTaratura(v);
    for (int i = 0; i < zeri; ++i) r += numeroTaratura(0);
    return r;
}

// The whole numbers of a line; nullopt when something else stands there.
std::optional<std::vector<long>> numeri(const std::string& linea) {
    // An empty line gives an empty list, not nullopt; leggi refuses it through its count check.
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
// For a number that must be present but is not used, such as the third of variestampa.txt.
constexpr Campo kLibero{LLONG_MIN, LLONG_MAX};
const std::vector<Campo> kOtto32(8, k32);

// Reads the lines of a file and checks each holds at least as many numbers
// as it has fields, each within its field: a value that does not fit would
// be taken as another one. Missing file: nullopt and no message.
std::optional<std::vector<std::vector<long>>> leggi(const DataRoot& root, const std::string& rel,
                                                    std::initializer_list<std::vector<Campo>> campi,
                                                    std::string& errore) {
    // Rows are handed out only after all requested lines have passed, so a fault on the second
    // line of a .txx file leaves the caller's calibration untouched. Lines beyond those in `campi`
    // are not looked at.
    auto righe = readTextLines(root.resolve(rel));
    if (!righe) return std::nullopt;
    std::vector<std::vector<long>> out;
    std::size_t i = 0;
    for (const std::vector<Campo>& c : campi) {
        std::optional<std::vector<long>> n;
        // A line that is absent leaves `n` empty and gets the same message as one holding
        // something other than numbers.
        if (i < righe->size()) n = numeri((*righe)[i]);
        if (!n || n->size() < c.size()) {
            errore = "Il file " + rel + " è incompleto o manomesso (riga " + std::to_string(i + 1) +
                     ").";
            return std::nullopt;
        }
        // Numbers beyond the declared fields are not checked but stay in the row, like the sixteen
        // zeros scriviTaraturaEstera appends.
        for (std::size_t k = 0; k < c.size(); ++k)
            if ((*n)[k] < c[k].minimo || (*n)[k] > c[k].massimo) {
                errore = "Il file " + rel + " ha un valore fuori misura (riga " +
                         std::to_string(i + 1) + ", valore " + std::to_string(k + 1) + ").";
                return std::nullopt;
            }
        out.push_back(*n);
        ++i;
    }
    return out;
}

// Missing and damaged differ by the message alone, so `errore` must be empty before the read; old
// text in it would turn a missing file into a damaged one.
StatoFileTaratura stato(bool letto, const std::string& errore) {
    if (letto) return StatoFileTaratura::Letto;
    return errore.empty() ? StatoFileTaratura::Mancante : StatoFileTaratura::Danneggiato;
}

// The position in the line decides the field, with `TaraturaB` ahead of `TaraturaA`. The overload
// below writes the same order, so the two must change together. The row needs at least eight
// numbers, which kOtto32 guarantees.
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
        // Number 2 is passed over; scriviOpzioniStampa puts a 0 there. The k8 limit makes the cast
        // of number 3 lossless.
        t.StampaNumeroSchedina = static_cast<std::int32_t>(r[0]);
        t.OpzioneCedola = static_cast<std::int32_t>(r[1]);
        t.TonoSegni = static_cast<std::uint8_t>(r[3]);
    }
    return stato(v.has_value(), errore);
}

StatoFileTaratura leggiTaraturaNazionale(const DataRoot& root, TaraturaStampa& t,
                                         std::string& errore) {
    std::vector<Campo> nove = kOtto32;
    // The ninth number goes into 16 bits: 40000 is refused here, where a bare cast would turn it
    // into -25536.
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
    // The first line has the same eight numbers as the national file; the second has the four
    // values that only custom slips carry.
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

// The second line, twenty zeros, is not asked for by leggiOpzioniStampa, which checks the first
// line alone.
bool scriviOpzioniStampa(const DataRoot& root, const TaraturaStampa& t, std::string* errore,
                         bool* sostituito) {
    return writeTextLines(
        root.resolve("vrel\\variestampa.txt"),
        {riga({t.StampaNumeroSchedina, t.OpzioneCedola, 0, t.TonoSegni}), riga({}, 20)}, errore,
        sostituito);
}

bool scriviTaraturaNazionale(const DataRoot& root, const TaraturaStampa& t, std::string* errore,
                             bool* sostituito) {
    // Marks without height or width are refused before the file is touched. `sostituito` is set to
    // false so that a caller saving several files knows this one is not in place.
    if (t.AltezzaSegno <= 0 || t.LarghezzaSegno <= 0) {
        if (errore) *errore = "vrel\\generic.txt non è stato scritto: i segni non hanno dimensione";
        if (sostituito) *sostituito = false;
        return false;
    }
    return writeTextLines(root.resolve("vrel\\generic.txt"),
                          {otto(t) + numeroTaratura(t.DiscrepanzaStampante), riga({}, 19)}, errore,
                          sostituito);
}

bool scriviTaraturaEstera(const DataRoot& root, const std::string& nomeTaratura,
                          const TaraturaStampa& t, std::string* errore, bool* sostituito) {
    return writeTextLines(
        root.resolve("vrel\\" + nomeTaratura + ".txx"),
        {otto(t),
         riga({t.TaraturaValore1, t.TaraturaValore2, t.SchedinaFattore1, t.SchedinaFattore2}, 16)},
        errore, sostituito);
}

// Both files fill the same `t`, and a fault in the first does not stop the second. The returned
// states belong to this slip kind and name, and SalvaTaratura has to be called with the same ones.
LetturaTaratura LeggiTaratura(const DataRoot& root, bool schedinaEstera,
                              const std::string& nomeTaratura, TaraturaStampa& t) {
    LetturaTaratura l;
    std::string errore;
    l.opzioni = leggiOpzioniStampa(root, t, errore);
    if (!errore.empty()) l.errori.push_back(errore);
    // Without this, a damaged options file followed by a missing calibration would report the
    // calibration as damaged too and list the first message twice.
    errore.clear();
    l.taratura = schedinaEstera ? leggiTaraturaEstera(root, nomeTaratura, t, errore)
                                : leggiTaraturaNazionale(root, t, errore);
    if (!errore.empty()) l.errori.push_back(errore);
    return l;
}

bool SalvaTaratura(const DataRoot& root, bool schedinaEstera, const std::string& nomeTaratura,
                   const TaraturaStampa& t, const LetturaTaratura& letta) {
    bool ok = true;
    // A missing options file is created; a damaged one is left as it is, so its content is not
    // replaced by values that were never read from it.
    if (letta.opzioni != StatoFileTaratura::Danneggiato) ok = scriviOpzioniStampa(root, t);
    // Stricter than the options: a missing calibration is not created either. The write stands to
    // the left of `&& ok`, so it runs even when the options could not be written.
    if (letta.taratura == StatoFileTaratura::Letto)
        ok = (schedinaEstera ? scriviTaraturaEstera(root, nomeTaratura, t)
                             : scriviTaraturaNazionale(root, t)) &&
             ok;
    return ok;
}

// `TaraturaB` is the horizontal start and `TaraturaA` the vertical one, while `PassoCaselle` is
// the vertical distance and `PassoRighe` the horizontal. taraturaSchedineDa is the reverse mapping
// and must keep the same pairs. Fields not named here, such as `OpzioneCedola` and the custom slip
// factors, keep their values.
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

// The starting values have one source, the defaults of TaraturaSchedine; fields it does not cover
// keep those of TaraturaStampa.
TaraturaStampa taraturaIniziale() {
    TaraturaStampa t;
    applicaTaraturaSchedine(TaraturaSchedine{}, t);
    return t;
}

// The area offsets stay as they are, since a TaraturaStampa does not supply them.
void taraturaSchedineDa(const TaraturaStampa& t, TaraturaSchedine& v) {
    v.PosizioneStampaOrizzontale = t.TaraturaB;
    v.PosizioneStampaVerticale = t.TaraturaA;
    v.DistanzaNumeriVerticale = t.PassoCaselle;
    v.DistanzaNumeriOrizzontale = t.PassoRighe;
    v.MarcatoreAltezza = t.AltezzaSegno;
    v.CommentoOrizzontale = t.DidascaliaX;
    v.CommentoVerticale = t.DidascaliaY;
    v.MarcatoreLarghezza = t.LarghezzaSegno;
    v.DiscrepanzaStampante = t.DiscrepanzaStampante;
    v.ConsumoInchiostro = t.TonoSegni;
}

namespace {
// Slip rows: each area is six rows of fifteen boxes; the first rows of the
// five plays, then of the SuperStar area; "Quante Estraz." on row 46.
constexpr int kPrimaRiga[7] = {0, 1, 8, 15, 22, 29, 38};
// Area 1 is the reference and has no offset. Areas 2 to 7 take entries 1 to 6 here and entries 7
// to 12 in orizz.
std::int64_t vert(const TaraturaSchedine& v, int a) {
    return a == 1 ? 0 : v.ScostamentiAree[static_cast<std::size_t>(a - 1)];
}
std::int64_t orizz(const TaraturaSchedine& v, int a) {
    return a == 1 ? 0 : v.ScostamentiAree[static_cast<std::size_t>(a + 5)];
}
}  // namespace

// Box b lies (b - 1) / 15 rows below the first row of its area. With start 100, distance 30 and no
// offset, box 16 of area 2 is on row 8 + 1 = 9, at 100 + 270 = 370. The sums are made in 64 bits,
// so large settings do not overflow.
void posizionaSegniVerticale(const TaraturaSchedine& v, SegniTaratura& s) {
    const std::int64_t y0 = v.PosizioneStampaVerticale, dy = v.DistanzaNumeriVerticale;
    for (int a = 1; a <= 6; ++a) {
        auto& alto = s.alto[static_cast<std::size_t>(a)];
        // Box 0 exists in the five plays only, on the first row of each; area 6 has none.
        if (a <= 5) alto[0] = y0 + kPrimaRiga[a] * dy + vert(v, a);
        for (int b = 1; b <= 90; ++b)
            alto[static_cast<std::size_t>(b)] =
                y0 + (kPrimaRiga[a] + (b - 1) / 15) * dy + vert(v, a);
    }
    for (std::size_t j = 1; j <= 8; ++j) s.alto[7][j] = y0 + 46 * dy + vert(v, 7);
}

void posizionaSegniOrizzontale(const TaraturaSchedine& v, SegniTaratura& s) {
    const std::int64_t x0 = v.PosizioneStampaOrizzontale, dx = v.DistanzaNumeriOrizzontale;
    for (int a = 1; a <= 6; ++a) {
        auto& sin = s.sinistra[static_cast<std::size_t>(a)];
        // Column 15, one step to the right of the fifteen number columns 0 to 14.
        if (a <= 5) sin[0] = static_cast<double>(x0 + 15 * dx + orizz(v, a));
        for (int b = 1; b <= 90; ++b)
            sin[static_cast<std::size_t>(b)] =
                static_cast<double>(x0 + ((b - 1) % 15) * dx + orizz(v, a));
    }
    // The eight boxes stand on columns 4 to 11.
    for (int j = 1; j <= 8; ++j)
        s.sinistra[7][static_cast<std::size_t>(j)] =
            static_cast<double>(x0 + (j + 3) * dx + orizz(v, 7));
    // Comes last because it adds to finished positions. Recomputing first is what keeps a second
    // call of this function from adding the correction twice.
    if (v.DiscrepanzaStampante != 0) correggiDiscrepanza(v.DiscrepanzaStampante, s);
}

// With a discrepancy of 10, boxes 1 to 15 of area 1 move by 5, boxes 16 to 30 by 10 and boxes 76
// to 90 by 30; area 2 begins at factor 4, so 40. Area 7 ends up at factor 22, a shift of 220. Only
// horizontal positions change.
void correggiDiscrepanza(std::int16_t discrepanza, SegniTaratura& s) {
    // The factor grows by half a row each group of fifteen boxes, by another
    // half before each of areas 2..6 and by one before area 7.
    double fattore = 0.5;
    for (std::size_t a = 1; a <= 6; ++a) {
        if (a > 1) fattore += 0.5;
        // Box 0 takes the factor of the first row of its area, so this has to precede the loop
        // that raises it.
        if (a <= 5) s.sinistra[a][0] += discrepanza * fattore;
        for (std::size_t b = 1; b <= 90; ++b) {
            s.sinistra[a][b] += discrepanza * fattore;
            if (b % 15 == 0) fattore += 0.5;
        }
    }
    fattore += 1;
    for (std::size_t j = 1; j <= 8; ++j) s.sinistra[7][j] += discrepanza * fattore;
}

// Works on a copy, so `l` is unchanged when a box does not fit. An empty result means success;
// otherwise the text names the first box found out of range.
std::string copiaPosizioniSegni(const SegniTaratura& s, LayoutStampa& l) {
    LayoutStampa nuovo = l;
    auto poni = [&](std::size_t a, std::size_t b) {
        const double x = std::nearbyint(s.sinistra[a][b]);  // the default rounding: half to even
        // The 400 comes off before the range check, so the limits apply to the stored value, and
        // the message below shows that same value.
        const std::int64_t y = s.alto[a][b] - 400;
        if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return false;
        nuovo.CaselleStampaX[a][b] = static_cast<std::int16_t>(x);
        nuovo.CaselleStampaY[a][b] = static_cast<std::int16_t>(y);
        return true;
    };
    // Boxes are the outer loop, so the lowest box number is reported first, whatever its area.
    for (std::size_t b = 0; b <= 90; ++b)
        for (std::size_t a = 1; a <= 6; ++a) {
            if (b == 0 && a == 6) continue;  // never placed
            if (!poni(a, b))
                return "La casella " + std::to_string(b) + " dell'area " + std::to_string(a) +
                       " cade fuori dai limiti di stampa (" +
                       std::to_string(std::llround(s.sinistra[a][b])) + ", " +
                       std::to_string(s.alto[a][b] - 400) + ").";
        }
    for (std::size_t j = 1; j <= 8; ++j)
        if (!poni(7, j))
            return "La casella " + std::to_string(j) +
                   " di \"Quante Estraz.\" cade fuori dai limiti di stampa.";
    // Only the two position tables are taken over; the rest of the layout is not this function's
    // to change.
    l.CaselleStampaX = nuovo.CaselleStampaX;
    l.CaselleStampaY = nuovo.CaselleStampaY;
    return {};
}

// Both placements must fill `s` before it is copied; the discrepancy is already included by the
// horizontal one.
std::string copiaPosizioniSegni(const TaraturaSchedine& v, LayoutStampa& l) {
    SegniTaratura s;
    posizionaSegniVerticale(v, s);
    posizionaSegniOrizzontale(v, s);
    return copiaPosizioniSegni(s, l);
}

namespace {
// Replaces, does not clamp: a distance of 5000 against 1..4000 becomes the default 30, not 4000.
// Both limits are themselves allowed.
template <class T>
void entro(T& x, long long minimo, long long massimo, T difetto) {
    if (x < minimo || x > massimo) x = difetto;
}
}  // namespace

void controllaTaraturaSchedine(TaraturaSchedine& v) {
    entro(v.PosizioneStampaOrizzontale, -1000, 20000, 1);
    entro(v.PosizioneStampaVerticale, -1000, 20000, 1);
    entro(v.DistanzaNumeriVerticale, 1, 4000, 30);
    entro(v.DistanzaNumeriOrizzontale, 1, 4000, 30);
    entro(v.MarcatoreAltezza, 1, 400, 280);
    entro(v.CommentoOrizzontale, 1, 6000, 1);
    entro(v.CommentoVerticale, 1, 20000, 1);
    entro(v.ConsumoInchiostro, 1, 3, 1);
}

// Takes up to three files in turn, and a fault in one does not stop the next. Values in `v` that
// no file supplies stay as they came in, so the caller sets the defaults first.
LetturaSchedine leggiTaraturaSchedine(const DataRoot& root, TaraturaStampa& opzioni,
                                      TaraturaSchedine& v) {
    LetturaSchedine l;
    std::string errore;
    l.file.opzioni = leggiOpzioniStampa(root, opzioni, errore);
    if (!errore.empty()) l.file.errori.push_back(errore);
    if (l.file.opzioni == StatoFileTaratura::Letto) v.ConsumoInchiostro = opzioni.TonoSegni;
    errore.clear();
    TaraturaStampa g;
    // `g` starts from the window's values and is copied back only after a full read.
    applicaTaraturaSchedine(v, g);
    l.file.taratura = leggiTaraturaNazionale(root, g, errore);
    if (!errore.empty()) l.file.errori.push_back(errore);
    if (l.file.taratura == StatoFileTaratura::Letto) {
        // The national file has no ink value, yet taraturaSchedineDa sets that field too; the one
        // already settled from the options is put back afterwards.
        const auto inchiostro = v.ConsumoInchiostro;
        taraturaSchedineDa(g, v);
        v.ConsumoInchiostro = inchiostro;
    }
    // From here on warnings about the offsets go to `avvisi` only, so `l.file.errori` keeps just
    // the messages of the first two files.
    l.avvisi = l.file.errori;
    LayoutStampa scarto;  // the window takes the offsets only; the positions are the program's
    auto f = leggiFileStampaVerticale(root, scarto);
    if (f) {
        // Twelve is six vertical offsets plus six horizontal ones, the entries vert and orizz use.
        // With no file at all this state keeps its initial value.
        l.posizioni =
            f->scostamentiLetti == 12 ? StatoFileTaratura::Letto : StatoFileTaratura::Danneggiato;
        // The window takes the offsets only: a file short in the positions
        // is start-up's to name.
        if (f->scostamentiLetti < 12) l.avvisi.push_back(f->avviso);
        // Offsets count from 1, and only those really read are taken; the others in `v` stand.
        for (int i = 1; i <= f->scostamentiLetti; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // The file's own value is kept beside the one in use: 1500 is remembered as 1500 while
            // the window works with 0. The limits -1000 and 1000 are accepted.
            l.scostamentiFile[k] = f->scostamenti[k];
            if (f->scostamenti[k] >= -1000 && f->scostamenti[k] <= 1000) {
                v.ScostamentiAree[k] = static_cast<std::int16_t>(f->scostamenti[k]);
            } else {
                v.ScostamentiAree[k] = 0;
                l.avvisi.push_back("Lo spostamento " + std::to_string(i) +
                                   " di vrel\\stampaver.txt (" + std::to_string(f->scostamenti[k]) +
                                   ") è fuori da -1000..1000: vale 0 finche non si preme OK.");
            }
        }
    }
    return l;
}

namespace {

// Several files saved together, each writer's own words kept (the file, and
// whether it is in place): one message per file that did not end well.
struct Scritture {
    std::vector<std::string> errori;
    bool tutti = true;  // every file in place
    void operator()(const std::function<bool(std::string*, bool*)>& scrivi) {
        std::string errore;
        // Starts as false, so a writer that fails without saying anything counts as not in place.
        bool sostituito = false;
        if (scrivi(&errore, &sostituito)) return;
        errori.push_back(errore + ".");
        // A writer may fail and still have its file in place; that adds a message but leaves
        // `tutti` true.
        tutti = tutti && sostituito;
    }
    // Moves the messages out, so it is to be called once, after the last write.
    std::vector<std::string> fine(bool* sostituiti) {
        if (sostituiti) *sostituiti = tutti;
        return std::move(errori);
    }
};

}  // namespace

std::vector<std::string> salvaTaraturaSchedine(const DataRoot& root, const TaraturaStampa& opzioni,
                                               const TaraturaSchedine& v, const LayoutStampa& l,
                                               bool* sostituiti) {
    Scritture esito;
    // Starting from the options keeps `StampaNumeroSchedina` and `OpzioneCedola` for
    // variestampa.txt; the window's values, ink included, then go over the rest.
    TaraturaStampa t = opzioni;
    applicaTaraturaSchedine(v, t);
    esito([&](std::string* e, bool* s) { return scriviOpzioniStampa(root, t, e, s); });
    esito([&](std::string* e, bool* s) { return scriviTaraturaNazionale(root, t, e, s); });
    esito([&](std::string* e, bool* s) {
        return scriviStampaVerticale(root, v.ScostamentiAree, l, e, s);
    });
    return esito.fine(sostituiti);
}

std::vector<std::string> salvaTaraturaUniversale(const DataRoot& root, const std::string& nome,
                                                 const TaraturaStampa& t,
                                                 const FilePannelli& pannelli, bool* sostituiti) {
    // The three writes are independent: a failure in one is recorded and the others still run.
    Scritture esito;
    esito([&](std::string* e, bool* s) { return scriviOpzioniStampa(root, t, e, s); });
    esito([&](std::string* e, bool* s) { return scriviTaraturaEstera(root, nome, t, e, s); });
    esito([&](std::string* e, bool* s) { return scriviFilePannelli(root, nome, pannelli, e, s); });
    return esito.fine(sostituiti);
}

void controllaTaraturaUniversale(TaraturaStampa& t) {
    entro(t.SchedinaFattore1, 1, 12, 6);
    entro(t.SchedinaFattore2, 1, 8, 1);
    // entro deduces one type from both the field and the default, so a byte field with the plain
    // default 1 would not compile; the tone goes through a 32-bit copy.
    std::int32_t inchiostro = t.TonoSegni;
    entro(inchiostro, 1, 3, 1);
    t.TonoSegni = static_cast<std::uint8_t>(inchiostro);
    entro(t.TaraturaB, -1000, 20000, 1);
    entro(t.TaraturaA, -1000, 20000, 1);
    entro(t.PassoCaselle, 1, 4000, 30);
    entro(t.PassoRighe, 1, 4000, 30);
    entro(t.TaraturaValore1, 1, 1000, 200);
    entro(t.TaraturaValore2, 1, 1000, 200);
    entro(t.AltezzaSegno, 1, 400, 280);
    entro(t.DidascaliaX, 1, 9999, 1);
    entro(t.DidascaliaY, 1, 9999, 1);
}

// Returns an empty text for a usable name, otherwise the reason. The checks see the trimmed name,
// but the caller's string is not changed, so blanks around it are the caller's to remove.
std::string nomeTaraturaNonValido(const std::string& nome) {
    const std::string n = trim(nome);
    if (n.empty()) return "Il nome della taratura è vuoto.";
    // Compared in lower case, so "TARATURA" is refused as well.
    std::string minuscolo;
    for (char c : n) minuscolo += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (minuscolo == "taratura") return "\"Taratura\" non può essere il nome di una taratura.";
    // The cast matters where char is signed: the byte of an accented letter would be negative
    // there and pass for a control character.
    for (char c : n)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos ||
            static_cast<unsigned char>(c) < 32)
            return "Il nome della taratura non può contenere \\ / : * ? \" < > |";
    if (n == "." || n == "..") return "Nome della taratura non valido.";
    return {};
}

std::vector<std::string> elencaTarature(const DataRoot& root) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened sets `ec` and gives an empty list, not an exception.
    for (std::filesystem::directory_iterator it(root.resolve("vrel"), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string nome = it->path().filename().string();
        // Lower case lets the extension match however it is written, and names are returned that
        // way: "Prova.TXX" is listed as "prova". The length test drops a file called just ".txx".
        for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (nome.size() > 4 && nome.ends_with(".txx"))
            out.push_back(nome.substr(0, nome.size() - 4));
    }
    std::sort(out.begin(), out.end());
    // Names that differ only in case have become equal; unique removes neighbours only, hence the
    // sort before it.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// A file that does not exist is no failure, so deleting an unknown name gives true. When one of
// the two cannot be removed the other is still tried.
bool eliminaTaratura(const DataRoot& root, const std::string& nome) {
    bool ok = true;
    for (const char* est : {".txx", ".txr"}) {
        const auto p = root.resolve("vrel\\" + nome + est);
        std::error_code ec;
        if (std::filesystem::exists(p, ec) && !std::filesystem::remove(p, ec)) ok = false;
    }
    return ok;
}

// The .txx file alone decides; a .txr without it does not count.
bool taraturaEsiste(const DataRoot& root, const std::string& nome) {
    return std::filesystem::exists(root.resolve("vrel\\" + nome + ".txx"));
}

// Gives the reason why a print would show no marks, or an empty text when at least one would show.
// `centrale` matters to national slips only, because custom ones return before it is used.
std::string segniInvisibili(const TaraturaStampa& t, const LayoutStampa& l, bool schedinaEstera,
                            bool centrale) {
    if (t.AltezzaSegno <= 0 || t.LarghezzaSegno <= 0)
        return "I segni non hanno dimensione (altezza " + std::to_string(t.AltezzaSegno) +
               ", larghezza " + std::to_string(t.LarghezzaSegno) + ").";
    if (schedinaEstera) {
        // Rows and cells count from 1, and the layout's counts are cut at 22 before they serve as
        // indexes.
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
    // Box 1 of area 1 is the yardstick: if all 450 boxes share its position, as in a layout still
    // at zero, nothing was calibrated.
    const auto x1 = l.CaselleStampaX[1][1], y1 = l.CaselleStampaY[1][1];
    for (std::size_t a = 1; a <= 5; ++a)
        for (std::size_t b = 1; b <= 90; ++b) {
            // The central shift counts for the page test only. A mark partly on the page is
            // enough: at x -100 with width 150 it still reaches 50 into the page, while one
            // starting at 20000 is outside.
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

namespace klb {

// Fills `l` from several files and returns the warnings to show, none when nothing was found
// damaged. An empty `nomeTaratura` leaves the slip factors alone.
std::vector<std::string> leggiLayoutStampa(const DataRoot& root, const std::string& nomeTaratura,
                                           LayoutStampa& l) {
    std::vector<std::string> avvisi;
    leggiPannelliTaratura(root, nomeTaratura, l);
    if (std::string a = leggiStampaVerticale(root, l); !a.empty()) avvisi.push_back(std::move(a));
    // The slip factors of the custom calibration, through its one reader; a
    // damaged or missing file leaves them as they were.
    if (!nomeTaratura.empty()) {
        // The reader fills a whole calibration, of which only the two factors are wanted, so it
        // works on a temporary one. A missing file is passed over in silence; a damaged one adds
        // its message.
        print::TaraturaStampa t;
        t.SchedinaFattore1 = l.SchedinaFattore1;
        t.SchedinaFattore2 = l.SchedinaFattore2;
        std::string errore;
        const auto stato = print::leggiTaraturaEstera(root, nomeTaratura, t, errore);
        if (stato == print::StatoFileTaratura::Letto) {
            l.SchedinaFattore1 = t.SchedinaFattore1;
            l.SchedinaFattore2 = t.SchedinaFattore2;
        } else if (stato == print::StatoFileTaratura::Danneggiato && !errore.empty()) {
            avvisi.push_back(errore);
        }
    }
    leggiSuperStar(root, l);
    return avvisi;
}

}  // namespace klb
