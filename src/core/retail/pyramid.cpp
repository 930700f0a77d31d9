/*
 * Keeps the slip's shape, picker, colours and texts in SchemaPiramide and the window's flags in
 * StatoPiramide, and changes both through free functions. Marking a number goes through
 * segnaNumero, which writes the picker and calls inserisciNumeri to refill the cells. The flags
 * and system list are then rebuilt by elencaRidottiPiramide, and scegliRidotto reads the chosen
 * item back, relying on the flags just set. The code it cuts out is what calcolaColonnePiramide
 * looks up in the catalogue. List items and scheme files are positional text, so
 * voceRidottoPiramide with scegliRidotto, and righePsc with leggiPsc, must change together.
 */
#include "core/retail/pyramid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/base/utility_services.h"
#include "core/develop/catalogue_key.h"
#include "core/reduced/catalogue/dispatch.h"
#include "core/reduced/lookup.h"
#include "core/reduced/name_list.h"

namespace klb::retail {

namespace {

// A twip is 1/1440 inch, so 1440 / 25.4 gives the twips in a millimetre.
constexpr double kTwipPerMm = 56.6929;
constexpr std::size_t kMassimoNomi = 5500;

// Cuts the fraction off toward zero. The range test comes first because converting a double that
// does not fit an int is undefined; it is written negated so that a NaN would also end up as 0.
int intero(const std::string& testo) {
    const double v = valoreTesto(testo);
    if (!(v > -2147483648.0 && v < 2147483647.0)) return 0;
    return static_cast<int>(v);
}

// A whole number as a value text: " 5", "-3".
std::string testoValore(long long v) { return (v >= 0 ? " " : "") + std::to_string(v); }
std::string testoValore(int v) { return testoValore(static_cast<long long>(v)); }

// A position as a value text: millimetres to the thousandth, no zero
// before the point (" 8.467", " .5", "-1.5").
std::string testoPosizione(float v) {
    // Rounding here makes -0.0004 a zero, which then prints without a minus sign; an infinity or
    // NaN is written as zero too.
    double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    if (r == 0 || !std::isfinite(r)) r = 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", std::fabs(r));
    std::string t = buf;
    while (t.back() == '0') t.pop_back();
    // The zero loop stops at the point, so "100.000" keeps its whole part. The point has to go
    // before the leading zero is tested: "0.000" becomes "0." and then "0", and would otherwise
    // lose its only digit. "0.500" becomes "0.5" and then ".5".
    if (t.back() == '.') t.pop_back();
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    return (r < 0 ? "-" : " ") + t;
}

// A line for a text field: a line break would end the field early.
std::string unaRiga(std::string t) {
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

// Keeps the earlier colour when the number lies outside 0..0xFFFFFF. A line with no leading number
// reads as 0 through valoreTesto and so gives black.
std::uint32_t colore(const std::string& riga, std::uint32_t prima) {
    const double v = valoreTesto(riga);
    if (!(v >= 0 && v <= 0xFFFFFF)) return prima;  // a system colour or garbage: keep it
    return static_cast<std::uint32_t>(v);
}

}  // namespace

// Rows and columns count from 0. A position outside the table gives 0, which is not the value of
// any entry.
std::uint32_t coloreTavolozza(int riga, int colonna) {
    static constexpr std::uint32_t k[8][5] = {{0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040, 0x000001},
                                              {0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000C0, 0x000080},
                                              {0xC0E0FF, 0x80C0FF, 0x0080FF, 0x004080, 0x404080},
                                              {0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080},
                                              {0xC0FFC0, 0x80FF80, 0x00FF00, 0x00C000, 0x008000},
                                              {0xFFC0C0, 0xFF8080, 0xFF0000, 0xC00000, 0x800000},
                                              {0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xC000C0, 0x800080},
                                              {0x719328, 0x299686, 0x2D89A4, 0x518080, 0xC78C12}};
    if (riga < 0 || riga > 7 || colonna < 0 || colonna > 4) return 0;
    return k[riga][colonna];
}

// The column counts from 0: column 0 is 480 twips, about 8.467 mm, and each further column adds
// 700 twips, about 12.347 mm.
float sinistraProgettata(int colonna) {
    return static_cast<float>((480.0 + 700.0 * colonna) / kTwipPerMm);
}
float altoProgettato(int riga) { return static_cast<float>((1200.0 + 480.0 * riga) / kTwipPerMm); }

SchemaPiramide::SchemaPiramide() {
    for (int k = 1; k <= kCellePiramide; ++k) {
        testi[static_cast<std::size_t>(k)] = "0";
        // Cells run row by row, nine to a row, so cell 10 has remainder 0 and starts the second
        // row at the left edge.
        sinistra[static_cast<std::size_t>(k)] = sinistraProgettata((k - 1) % 9);
    }
}

// The cell is used as an index without a check, so it must lie within the array; 1..81 are the
// real cells.
std::uint32_t SchemaPiramide::coloreCella(int cella) const {
    switch (CelleForma[static_cast<std::size_t>(cella)]) {
        case 0:
            return kColoreNascosto;
        case 2:
            return kColoreFisso;
        default:
            return ColoreNumeri;
    }
}

// Shape and picker are counted apart because they may disagree until inserisciNumeri has run. A
// fixed cell counts in both celle and fisse, while a fixed number counts in fisseNumeri only.
// Eight numbers in state 1 and two in state 2 give inGioco 8 and fisseNumeri 2, ten marks in all.
ConteggiPiramide contaPiramide(const SchemaPiramide& s) {
    ConteggiPiramide c;
    for (int k = 1; k <= kCellePiramide; ++k) {
        const int v = s.CelleForma[static_cast<std::size_t>(k)];
        c.celle += v >= 1;
        c.fisse += v == 2;
    }
    for (int n = 1; n <= 90; ++n) {
        const int v = s.StatoGriglia[static_cast<std::size_t>(n)];
        c.inGioco += v == 1;
        c.fisseNumeri += v == 2;
    }
    return c;
}

// Colours, heading, advertising lines, quotas and PronosticoModificato keep their values; only the
// shape, the picker, the choice of system and the other flags go back.
void azzeraPiramide(SchemaPiramide& s, StatoPiramide& st) {
    for (int k = 1; k <= kCellePiramide; ++k) {
        s.CelleForma[static_cast<std::size_t>(k)] = 0;
        s.testi[static_cast<std::size_t>(k)] = "0";
        s.sinistra[static_cast<std::size_t>(k)] = sinistraProgettata((k - 1) % 9);
    }
    s.StatoGriglia.fill(0);
    s.indiceRidotto = 0;
    st.inserisci = false;
    st.collegamenti = false;
    st.SistemaCalcolato = false;
    st.ColonneRidotto = 0;
}

void clickCella(SchemaPiramide& s, StatoPiramide& st, int cella) {
    if (cella < 1 || cella > kCellePiramide) return;
    st.PronosticoModificato = true;
    st.SistemaCalcolato = false;
    auto& v = s.CelleForma[static_cast<std::size_t>(cella)];
    // A fixed cell (2) leaves the shape just as a plain one does. The picker is untouched and the
    // other captions stay where they are until inserisciNumeri deals the numbers out again.
    v = v == 0 ? 1 : 0;
    s.testi[static_cast<std::size_t>(cella)] = "0";
    st.inserisci = false;
    st.collegamenti = false;
}

// Numbers and cells are both walked upward once, so the order of the numbers follows the order of
// the cells. With cells 5, 13 and 14 in the shape and 7, 20 (fixed) and 33 picked, 7 goes to cell
// 5, 20 to cell 13, which becomes state 2, and 33 to cell 14.
void inserisciNumeri(SchemaPiramide& s) {
    for (int k = 1; k <= kCellePiramide; ++k) {
        s.testi[static_cast<std::size_t>(k)] = "0";
        // A shape cell left without a number must not keep an old fixed mark.
        if (s.CelleForma[static_cast<std::size_t>(k)] >= 1)
            s.CelleForma[static_cast<std::size_t>(k)] = 1;
    }
    int cella = 0;
    for (int n = 1; n <= 90; ++n) {
        const int stato = s.StatoGriglia[static_cast<std::size_t>(n)];
        if (stato != 1 && stato != 2) continue;
        // The step comes before the test so that a cell just filled is not used again. The bound
        // is checked before the array is read, since cella can reach 82, one past the last
        // element.
        do ++cella;
        while (cella <= kCellePiramide && s.CelleForma[static_cast<std::size_t>(cella)] < 1);
        if (cella > kCellePiramide) return;  // more numbers than cells: the highest are dropped
        s.CelleForma[static_cast<std::size_t>(cella)] = stato;
        s.testi[static_cast<std::size_t>(cella)] = std::to_string(n);
    }
}

// Fills the cells first, then marks the forecast as taken over. The links open only if a real
// system is chosen, that is a list index above 0; otherwise the caller is told to move to the
// list.
bool premiInserisci(SchemaPiramide& s, StatoPiramide& st) {
    inserisciNumeri(s);
    st.PronosticoModificato = false;
    st.SistemaCalcolato = false;
    if (s.indiceRidotto > 0) {
        st.collegamenti = true;
        return false;
    }
    return true;
}

void spostaRiga(SchemaPiramide& s, int riga) {
    if (riga < 1 || riga > 9) return;
    const int f = 9 * (riga - 1) + 1;
    // The first cell of the row decides for all nine. The designed edge of 8.467 mm is above 6, so
    // the row goes left to 1.967; that is below 6, so the next call brings it back to 8.467.
    const float d = s.sinistra[static_cast<std::size_t>(f)] < 6.0f ? 6.5f : -6.5f;
    for (int k = f; k < f + 9; ++k) s.sinistra[static_cast<std::size_t>(k)] += d;
}

// Two elements paint more than one field: DatiSistema colours all four system lines and
// QuotaNumeri both quota numbers. Numeri is stored in the scheme itself, not in its colour group,
// because coloreCella reads it from there.
void applicaColore(SchemaPiramide& s, ElementoColore e, std::uint32_t c) {
    ColoriPiramide& k = s.colori;
    switch (e) {
        case ElementoColore::Numeri:
            s.ColoreNumeri = c;
            break;
        case ElementoColore::Scritta:
            k.scritta = c;
            break;
        case ElementoColore::Pubblicita:
            k.pubblicita = c;
            break;
        case ElementoColore::Convalida:
            k.convalida = c;
            break;
        case ElementoColore::DatiSistema:
            k.datiSistema.fill(c);
            break;
        case ElementoColore::Costo:
            k.costo = c;
            break;
        case ElementoColore::QuotaNumeri:
            k.quota1 = k.quota2 = c;
            break;
        case ElementoColore::QuotaLinea:
            k.linea = c;
            break;
        case ElementoColore::QuotaScritta:
            k.scrittaQuota = c;
            break;
        case ElementoColore::QuotaTotale:
            k.totale = c;
            break;
        case ElementoColore::Estralia:
            k.estralia = c;
            break;
    }
}

// An invalid number returns Fatto with nothing changed, and an empty shape is reported before any
// flag moves. Past those two checks the system counts as not calculated, even if the mark ends up
// the same.
EsitoSegno segnaNumero(SchemaPiramide& s, StatoPiramide& st, int numero, int modo) {
    if (numero < 1 || numero > 90) return EsitoSegno::Fatto;
    const ConteggiPiramide c = contaPiramide(s);
    if (c.celle == 0) return EsitoSegno::FormaVuota;
    st.PronosticoModificato = true;
    st.SistemaCalcolato = false;
    // The counts are taken before this change. With ten cells and ten marks each mode turns into
    // clearing, so a number already marked is freed and an unmarked one stays at 0; the picker
    // cannot outgrow the shape from here.
    if (c.inGioco + c.fisseNumeri >= c.celle) modo = 3;  // the shape is full: only freeing
    auto& v = s.StatoGriglia[static_cast<std::size_t>(numero)];
    switch (modo) {
        case 0:
            v = v == 0 ? 1 : 0;
            break;
        case 1:
            v = 1;
            break;
        case 2:
            v = c.fisseNumeri >= kMassimoFissePiramide ? 0 : 2;
            break;
        // At the limit of three fixed numbers this mode leaves the mark as it was.
        case 4:
            if (c.fisseNumeri < kMassimoFissePiramide) v = 2;
            break;
        default:
            v = 0;
            break;
    }
    inserisciNumeri(s);
    return EsitoSegno::Fatto;
}

// The cases are ASCII codes: space, '+', 'S' and 's' set a number; backspace, '-', 'C' and 'c'
// clear it; 'F' and 'f' fix it. The results are the modes that segnaNumero takes.
int modoDaTasto(int k) {
    switch (k) {
        case 32:
        case 43:
        case 83:
        case 115:
            return 1;
        case 8:
        case 45:
        case 67:
        case 99:
            return 3;
        case 70:
        case 102:
            return 4;
        default:
            return -1;
    }
}

int numeroSeguente(int numero) { return numero >= 90 || numero < 1 ? 1 : numero + 1; }

// The shape survives: with an empty picker inserisciNumeri sets the captions to "0" and turns
// fixed cells back into plain ones.
void azzeraNumeri(SchemaPiramide& s, StatoPiramide& st) {
    s.StatoGriglia.fill(0);
    st.PronosticoModificato = true;
    st.SistemaCalcolato = false;
    inserisciNumeri(s);
}

std::string caratteri(const std::string& testo, std::size_t da, std::size_t a) {
    // Position 0 must be refused before the subtraction below, which would wrap round in an
    // unsigned type.
    if (da < 1 || a < da) return {};
    const std::size_t i = byteDelCarattere(testo, da - 1);
    const std::size_t j = byteDelCarattere(testo, a);
    return i < j ? testo.substr(i, j - i) : std::string();
}

// Reads only an optional sign, digits and points, so "12abc" gives 12, "3,5" gives 3 and "1e5"
// gives 1. A lone sign or point gives 0, as does a number too large for a double.
double valoreTesto(const std::string& testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) ++i;
    std::size_t j = i;
    if (j < testo.size() && (testo[j] == '+' || testo[j] == '-')) ++j;
    const std::size_t cifre = j;
    while (j < testo.size() &&
           (std::isdigit(static_cast<unsigned char>(testo[j])) || testo[j] == '.'))
        ++j;
    if (j == cifre) return 0;
    std::string t = testo.substr(i, j - i);
    // std::from_chars takes a minus sign but not a plus, so the plus is removed first. It also
    // ignores the locale, so the point is the decimal mark on every machine.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() ? v : 0;
}

// Fields are compared as leading numbers, so "06", " 6" and a 6 followed by a letter all pass as
// six. The fixed numbers are not part of inGioco.
bool nomeAdatto(const std::string& nome, int inGioco, int fisse) {
    return intero(caratteri(nome, 2, 3)) == 6 && intero(caratteri(nome, 4, 5)) == inGioco &&
           intero(caratteri(nome, 7, 7)) == fisse;
}

// The widths matter, because scegliRidotto cuts this text by position. With a one-digit guarantee
// the part up to "N°" fills characters 1-23, "   Col." ends at 30 and the count starts at 31. For
// 84 columns the count ends at 33, fifteen blanks follow, and the name starts at 49, inside the
// 43-72 window.
std::string voceRidottoPiramide(const std::string& nome) {
    const int g12 = intero(caratteri(nome, 12, 13));
    const int g9 = intero(caratteri(nome, 9, 9));
    const int g10 = intero(caratteri(nome, 10, 10));
    const int colonne = intero(caratteri(nome, 15, 21));
    return "Gar.di" + testoValore(g12) + (g12 < 10 ? "  " : "") + " '" + std::to_string(g9) + "'" +
           " con" + testoValore(g10) + " N\u00B0" + "   Col." + testoValore(colonne) +
           std::string(15, ' ') + nome;
}

// Keeps a reference to the data root, which must outlive this object. Once the file exists it is
// the only source: even if it yields no names, adatti does not turn to the catalogue.
NomiRidottiPiramide::NomiRidottiPiramide(const DataRoot& dati) : dati_(dati) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dati.resolve("vrel\\nomir.rid"), ec)) return;
    daFile_ = true;
    // The list is given its full size for the reader to fill, then cut to the number of names
    // returned.
    nomi_.assign(kMassimoNomi, std::string());
    const std::size_t n = leggiNomiRidotti(dati, nomi_);
    nomi_.resize(n);
}

std::vector<std::string> NomiRidottiPiramide::adatti(int inGioco, int fisse) {
    std::vector<std::string> out;
    if (daFile_) {
        for (const std::string& n : nomi_)
            if (nomeAdatto(n, inGioco, fisse)) out.push_back(n);
        return out;
    }
    // The built-in catalogue: its six-number keys, and for a system with
    // fixed numbers the key whose core the catalogue holds. Only the keys
    // that fit are looked up for their column count.
    std::set<std::string> visti;
    for (const catalogue::Indice& ix : catalogue::Indici())
        for (const std::string& c : ix.codici()) {
            // The length test protects the fixed positions read below; keys that already carry
            // fixed numbers are passed over, since their form is built here.
            if (c.size() < 13 || c[6] != '0' || c[1] < '1' || c[1] > '6') continue;
            std::string chiave = c;
            if (fisse > 0) {
                // A system with fixed numbers is sought through its core, the smaller system
                // without them. With 2 fixed the core has '4' as its second character; that
                // becomes '6', the seventh becomes '2', and the ninth and tenth rise by 2, so '3'
                // and '4' turn into '5' and '6'. The numbers in play stay the same, as they
                // exclude the fixed ones.
                if (c[1] - '0' != 6 - fisse) continue;
                const int t = c[8] - '0' + fisse, m = c[9] - '0' + fisse;
                // Each of these positions holds a single digit, so a sum above 9 has no key.
                if (c[8] < '0' || c[9] < '0' || t > 9 || m > 9) continue;
                chiave[1] = '6';
                chiave[6] = static_cast<char>('0' + fisse);
                chiave[8] = static_cast<char>('0' + t);
                chiave[9] = static_cast<char>('0' + m);
            } else if (c[1] != '6') {
                continue;
            }
            // The set drops a key met twice, and the output keeps the catalogue's order. Keys with
            // other numbers in play are rejected before they enter the set.
            if (intero(caratteri(chiave, 4, 5)) != inGioco || !visti.insert(chiave).second)
                continue;
            // The key includes the fixed count, so it is enough to index the cache. A failed or
            // incompatible lookup is stored as 0, so it is neither listed nor opened again on the
            // next call.
            auto it = conteggi_.find(chiave);
            if (it == conteggi_.end()) {
                const RisultatoRidotto r = apriRidProgramma(chiave, fisse, dati_);
                it = conteggi_.emplace(chiave, r.trovato() && !r.nonCompatibile ? r.conteggio : 0)
                         .first;
            }
            if (it->second > 0) out.push_back(voceNomeRidotto(chiave, it->second));
        }
    return out;
}

std::vector<std::string> elencaRidottiPiramide(const SchemaPiramide& s, StatoPiramide& st,
                                               NomiRidottiPiramide& nomi) {
    const ConteggiPiramide c = contaPiramide(s);
    // Numbers and cells must match exactly, with at least one cell: nine marks for ten cells leave
    // the button off. scegliRidotto later copies this flag to the links, so this function has to
    // run first after a change.
    st.inserisci = c.celle > 0 && c.inGioco + c.fisseNumeri == c.celle;
    std::vector<std::string> voci{kSelezionaRidotto};
    for (const std::string& n : nomi.adatti(c.inGioco, c.fisseNumeri))
        voci.push_back(voceRidottoPiramide(n));
    // The list comes back on "Seleziona Ridotto": no system, no links.
    st.collegamenti = false;
    st.SistemaCalcolato = false;
    st.ColonneRidotto = 0;
    return voci;
}

SceltaRidotto scegliRidotto(SchemaPiramide& s, StatoPiramide& st,
                            const std::vector<std::string>& voci, int indice,
                            const std::string& nomePiramide) {
    SceltaRidotto r;
    st.SistemaCalcolato = false;
    // A saved index may not fit the present list, so anything outside it falls back to the first
    // item.
    if (indice < 0 || static_cast<std::size_t>(indice) >= voci.size()) indice = 0;
    s.indiceRidotto = indice;
    const ConteggiPiramide c = contaPiramide(s);
    r.numeri = testoValore(c.inGioco) + " Numeri Con" + testoValore(c.fisseNumeri) + " Fisse";
    r.nome = "Nome          = " + nomePiramide;
    const std::string voce =
        voci.empty() ? std::string(kSelezionaRidotto) : voci[static_cast<std::size_t>(indice)];
    if (voce == kSelezionaRidotto) {
        r.descrizione = caratteri(voce, 1, 23);
        st.collegamenti = false;
    } else {
        r.descrizione = "Ridotto " + caratteri(voce, 1, 23);
        st.collegamenti = st.inserisci;
    }
    // Characters 31-40 are the count field laid out by voceRidottoPiramide; the trailing blanks
    // end the number.
    r.colonne = voce == kSelezionaRidotto ? 0 : intero(caratteri(voce, 31, 40));
    r.colonneTesto = "Colonne     =" + testoValore(r.colonne);
    r.codice = trim(caratteri(voce, 43, 72));
    st.ColonneRidotto = r.colonne;
    return r;
}

int quoteValide(const std::string& testo) {
    const double v = valoreTesto(testo);
    // The upper bound is open at 1001 so that fractions can still round: 1000.7 rounds to 1001 and
    // is clamped to 1000, 0.4 rounds to 0 and becomes 1, while 1001 itself gives 1.
    if (!(v > 0 && v < 1001)) return 1;
    return std::clamp(static_cast<int>(std::lround(v)), 1, 1000);
}

std::string costoQuota(std::optional<Currency> totale, const std::string& quote,
                       const std::string& totaleTesto) {
    const double q = valoreTesto(quote);
    // Past a billion quotas every share is 0,00: the count is held there.
    const long long n = q >= 1 ? static_cast<long long>(std::min(q, 1e9)) : 0;
    if (!totale || !totale->inRange())
        return n > 0 ? "\u20AC " + std::string(kFuoriMisura) : totaleTesto;
    if (totale->units() <= 0 || n <= 0) return totaleTesto;
    // Units are 1/10000: cents rounded half up, the remainder compared
    // rather than added so that a total at the top cannot overflow.
    const long long passo = 100 * n;
    const long long centesimi =
        totale->units() / passo + (totale->units() % passo >= 50 * n ? 1 : 0);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld,%02lld", centesimi / 100, centesimi % 100);
    return std::string("\u20AC ") + buf;
}

// The order is the file format, which leggiPsc reads by line number: 3-83 cell states, 84-164
// captions, 165-245 left edges, 251-262 colours and quotas, 263-352 the picker, 353-360 the choice
// and the texts. Adding or moving a line shifts all that follow and must be matched there and in
// kRighePsc.
std::vector<std::string> righePsc(const SchemaPiramide& s) {
    std::vector<std::string> r;
    r.reserve(kRighePsc);
    const ConteggiPiramide c = contaPiramide(s);
    r.push_back(RecordWriter::printed(c.celle) + RecordWriter::printed(c.fisse));
    r.push_back(testoValore(static_cast<long long>(s.ColoreNumeri)));
    for (int k = 1; k <= kCellePiramide; ++k)
        r.push_back(RecordWriter::printed(s.CelleForma[static_cast<std::size_t>(k)]));
    for (int k = 1; k <= kCellePiramide; ++k)
        r.push_back(unaRiga(s.testi[static_cast<std::size_t>(k)]));
    for (int k = 1; k <= kCellePiramide; ++k)
        r.push_back(testoPosizione(s.sinistra[static_cast<std::size_t>(k)]));
    for (int k = 0; k < 5; ++k) r.push_back(r.back());
    const ColoriPiramide& k = s.colori;
    auto col = [&r](std::uint32_t v) { r.push_back(testoValore(static_cast<long long>(v))); };
    col(k.convalida);
    for (std::uint32_t v : k.datiSistema) col(v);
    col(k.costo);
    col(k.quota1);
    col(k.quota2);
    r.push_back(unaRiga(s.quote));
    col(k.linea);
    col(k.scrittaQuota);
    col(k.totale);
    for (int n = 1; n <= 90; ++n)
        r.push_back(RecordWriter::printed(s.StatoGriglia[static_cast<std::size_t>(n)]));
    r.push_back(testoValore(static_cast<long long>(s.indiceRidotto)));
    col(k.estralia);
    col(k.scritta);
    r.push_back(unaRiga(s.scritta));
    col(k.pubblicita);
    for (const std::string& t : s.pubblicita) r.push_back(unaRiga(t));
    return r;
}

LetturaPsc leggiPsc(const std::vector<std::string>& righe) {
    LetturaPsc out;
    if (righe.size() < static_cast<std::size_t>(kRighePsc)) {
        out.errore = "Il file ha " + std::to_string(righe.size()) + " righe invece di " +
                     std::to_string(kRighePsc) + ".";
        return out;
    }
    SchemaPiramide s;
    // Line n of the file (1-based).
    auto riga = [&righe](int n) -> const std::string& {
        return righe[static_cast<std::size_t>(n - 1)];
    };
    // A wrong state stops the read, unlike a colour or a position, which falls back. The value is
    // compared before conversion, so "1.5" is refused instead of being cut to 1; a blank line
    // reads as 0.
    auto stato = [&](int n, std::int32_t& dove) {
        const double v = valoreTesto(riga(n));
        if (v != 0 && v != 1 && v != 2) {
            out.errore = "Riga " + std::to_string(n) + ": stato \"" + trim(riga(n)) +
                         "\" non valido (0, 1 o 2).";
            return false;
        }
        dove = static_cast<std::int32_t>(v);
        return true;
    };
    s.ColoreNumeri = colore(riga(2), 0);
    for (int k = 1; k <= kCellePiramide; ++k)
        if (!stato(2 + k, s.CelleForma[static_cast<std::size_t>(k)])) return out;
    for (int k = 1; k <= kCellePiramide; ++k) {
        std::string t = trim(riga(83 + k));
        s.testi[static_cast<std::size_t>(k)] = t.empty() ? "0" : t;
    }
    for (int k = 1; k <= kCellePiramide; ++k) {
        const double v = valoreTesto(riga(164 + k));
        // A position off the slip keeps the designed one.
        if (v > -50 && v < 250) s.sinistra[static_cast<std::size_t>(k)] = static_cast<float>(v);
    }
    ColoriPiramide& c = s.colori;
    c.convalida = colore(riga(251), c.convalida);
    for (int i = 0; i < 4; ++i)
        c.datiSistema[static_cast<std::size_t>(i)] =
            colore(riga(252 + i), c.datiSistema[static_cast<std::size_t>(i)]);
    c.costo = colore(riga(256), c.costo);
    c.quota1 = colore(riga(257), c.quota1);
    c.quota2 = colore(riga(258), c.quota2);
    s.quote = std::to_string(quoteValide(riga(259)));
    c.linea = colore(riga(260), c.linea);
    c.scrittaQuota = colore(riga(261), c.scrittaQuota);
    c.totale = colore(riga(262), c.totale);
    for (int n = 1; n <= 90; ++n)
        if (!stato(262 + n, s.StatoGriglia[static_cast<std::size_t>(n)])) return out;
    // Only the lower bound can be checked here, as the list is not known yet; scegliRidotto deals
    // with an index past its end.
    s.indiceRidotto = std::max(0, intero(riga(353)));
    c.estralia = colore(riga(354), c.estralia);
    c.scritta = colore(riga(355), c.scritta);
    s.scritta = trim(riga(356));
    c.pubblicita = colore(riga(357), c.pubblicita);
    for (int i = 0; i < 3; ++i) s.pubblicita[static_cast<std::size_t>(i)] = trim(riga(358 + i));
    out.schema = std::move(s);
    return out;
}

LetturaPsc leggiFilePsc(const std::filesystem::path& file) {
    auto righe = readTextLines(file);
    if (!righe) {
        LetturaPsc out;
        out.errore = readFailure(file);
        return out;
    }
    return leggiPsc(*righe);
}

bool salvaPsc(const std::filesystem::path& file, const SchemaPiramide& s, std::string* errore,
              bool* sostituito) {
    std::error_code ec;
    // The error of this step is not examined: the result returned is that of the write.
    std::filesystem::create_directories(file.parent_path(), ec);
    return writeTextLines(file, righePsc(s), errore, sostituito);
}

// Splits on runs of blanks: " 45  2 " gives 45 and 2. When no blank follows the first number the
// loop ends and the second count stays 0.
std::array<int, 2> contiPsc(const std::string& riga1) {
    std::array<int, 2> c{};
    std::size_t i = 0;
    for (int k = 0; k < 2; ++k) {
        while (i < riga1.size() && riga1[i] == ' ') ++i;
        const std::size_t j = riga1.find(' ', i);
        c[static_cast<std::size_t>(k)] =
            intero(riga1.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos) break;
        i = j;
    }
    return c;
}

std::filesystem::path filePiramide(const DataRoot& dati, const std::string& nome) {
    return dati.resolve("piramide\\" + nome + ".psc");
}

// The length is counted in bytes, not characters. Bytes are read as unsigned so that those of
// accented UTF-8 letters do not turn negative and fail the control-character test.
bool nomeSchemaValido(const std::string& nome) {
    if (nome.empty() || nome == "." || nome == ".." || nome.size() > 200) return false;
    for (unsigned char c : nome)
        if (c < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            return false;
    return true;
}

// A file stored as "KLB0.PSC" is found for "klb0", so saving replaces it instead of adding a
// second one. With no match the path is built from the name as given, which is where a new scheme
// is created.
std::filesystem::path trovaSchema(const DataRoot& dati, const std::string& nome) {
    const std::filesystem::path trovato =
        findCaseInsensitive(dati.resolve("piramide"), nome + ".psc");
    return trovato.empty() ? filePiramide(dati, nome) : trovato;
}

bool schemaEsiste(const DataRoot& dati, const std::string& nome) {
    std::error_code ec;
    return std::filesystem::exists(trovaSchema(dati, nome), ec);
}

bool salvaSchemaPiramide(const DataRoot& dati, const std::string& nome, const SchemaPiramide& s,
                         std::string* errore, bool* sostituito) {
    return salvaPsc(trovaSchema(dati, nome), s, errore, sostituito);
}

std::string eliminaSchema(const DataRoot& dati, const std::string& nome) {
    std::error_code ec;
    const auto file = trovaSchema(dati, nome);
    if (std::filesystem::exists(file, ec) && !std::filesystem::remove(file, ec))
        return errorReason(ec);
    return {};
}

// Fills gaps: with klb0 and klb2 saved the answer is klb1. Going through trovaSchema makes a name
// that differs only in case count as taken.
std::string nuovoNomePiramide(const DataRoot& dati) {
    std::error_code ec;
    for (int n = 0;; ++n) {
        const std::string nome = "klb" + std::to_string(n);
        if (!std::filesystem::exists(trovaSchema(dati, nome), ec)) return nome;
    }
}

// Reads just the first line of each scheme; one that cannot be opened is still listed, with counts
// of 0. A folder that is missing or unreadable gives an empty list. Lower-casing loses nothing for
// later calls, as trovaSchema ignores case.
std::vector<VoceSchema> elencaSchemi(const DataRoot& dati) {
    std::vector<VoceSchema> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dati.resolve("piramide"), ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string n = it->path().filename().string();
        std::transform(n.begin(), n.end(), n.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        // The length test excludes a file called just ".psc", which would give an empty name.
        if (n.size() <= 4 || !n.ends_with(".psc")) continue;
        VoceSchema v;
        v.nome = n.substr(0, n.size() - 4);
        LineReader l(it->path());
        std::string prima;
        if (l.isOpen() && l.next(prima)) v.conti = contiPsc(prima);
        out.push_back(std::move(v));
    }
    std::sort(out.begin(), out.end(),
              [](const VoceSchema& a, const VoceSchema& b) { return a.nome < b.nome; });
    return out;
}

ColonnePiramide calcolaColonnePiramide(const std::string& codice, const StatiNumeri& stati,
                                       const DataRoot& dati) {
    ColonnePiramide r;
    // Only the first 13 characters identify the system; the column count further on in the name
    // takes no part in the search.
    const std::string chiave = caratteri(codice, 1, 13);
    if (chiave.empty()) {
        r.titolo = "Ridotto non disponibile:";
        r.righe = {"Nessun ridotto scelto."};
        return r;
    }
    EsitoChiave e;
    e.NumFisseRidotto = intero(caratteri(chiave, 7, 7));
    // The pyramid takes at most five fixed numbers and never builds a
    // one-column system from its numbers.
    const EsitoRicerca esito = cercaNelCatalogo(e, chiave, stati, catalogoDi(dati), r.colonne,
                                                RegoleAdattamento{5, false});
    switch (esito) {
        case EsitoRicerca::Si:
            // A key that is found but yields no columns is handled as not found, hence the fall
            // into the next case.
            r.ok = !r.colonne.empty();
            if (r.ok) return r;
            [[fallthrough]];
        case EsitoRicerca::No:
            r.titolo = "Ridotto non disponibile:";
            r.righe = {"Il ridotto non è nel catalogo.", "Nome ridotto = " + chiave};
            // A reason given by the search replaces the general sentence, while the line with the
            // key remains.
            if (!e.avvisoRighe.empty() && !e.avvisoRighe[0].empty()) r.righe[0] = e.avvisoRighe[0];
            break;
        case EsitoRicerca::Manomesso:
            r.manomesso = true;
            r.titolo = "Ridotto manomesso:";
            r.righe = {"Ridotto manomesso, o valore cambiato con un numero non valido,",
                       "Comunicare alla KLB-Marvesoft il nome del ridotto,",
                       "Ho provare a reinstallare il programma.", "Nome ridotto = " + chiave};
            break;
        case EsitoRicerca::Rifiutato:
            r.titolo = e.avvisoTitolo;
            r.righe = e.avvisoRighe;
            // The damage flag hangs on the exact title text, so a change of wording where the
            // notice is written must be repeated here.
            r.manomesso = r.titolo == "Ridotto manomesso:";
            break;
    }
    // The search writes straight into the result, so whatever it left there is dropped when the
    // outcome is a message.
    r.colonne.clear();
    return r;
}

// Reads one digit; a code too short to have a ninth character, or with no digit there, gives 0.
int garanziaCodice(const std::string& codice) {
    return static_cast<int>(valoreTesto(caratteri(codice, 9, 9)));
}

}  // namespace klb::retail
