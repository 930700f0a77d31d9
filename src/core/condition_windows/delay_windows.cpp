/*
 * Parses typed amounts, checks rows of limits, describes the delay windows for the common frame
 * and computes their archive statistics. Typed text passes through `normalizzaValore` and
 * `numeroConVirgola` into whole hundredths, and `testoCentesimi` writes hundredths back as text. A
 * row of limits is an array of nine with min/max pairs at 1-2, 3-4, 5-6 and 7-8, the last being
 * the recovery pair. The statistics keep the latest draws of the selection; two of them feed
 * per-draw delays to one shared counter, while the RitardiVari table makes two passes of its own.
 */
#include "core/condition_windows/delay_windows.h"

#include <algorithm>
#include <memory>

#include "core/archive/archive_stats.h"
#include "core/archive/delay_scans.h"
#include "core/condition_windows/value_windows.h"
#include "core/conditions/values_distances.h"
#include "core/develop/distribution.h"

namespace klb {

// --- typed values -------------------------------------------------------

std::string normalizzaValore(std::string_view t) {
    // Only spaces are trimmed, and both positions are npos for a text that is empty or all spaces,
    // hence the test before the substr.
    const auto a = t.find_first_not_of(' ');
    const auto b = t.find_last_not_of(' ');
    std::string s =
        a == std::string_view::npos ? std::string() : std::string(t.substr(a, b - a + 1));
    std::size_t z = 0;
    while (z < s.size() && s[z] == '0') ++z;
    // This also takes the zero in front of a separator, so "0,5" becomes ",5" for a moment; the
    // last step puts one zero back.
    s.erase(0, z);
    if (s.empty()) s = "0";
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The first comma or point becomes a comma and at most two characters after it are kept,
        // cut and not rounded: " 007.256 " gives "7,25". What is kept is not checked here, so
        // "1,2,3" gives "1,2,", which `numeroConVirgola` then refuses.
        if (s[i] == ',' || s[i] == '.') {
            r += ',';
            r += s.substr(i + 1, 2);
            break;
        }
        r += s[i];
    }
    if (!r.empty() && r[0] == ',') r = "0" + r;
    return r;
}

namespace {
// Digits, then an optional comma with at most two digits.
bool numeroConVirgola(const std::string& s, std::int64_t& intero, std::int64_t& centesimi) {
    std::size_t i = 0;
    intero = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        // Once the number reaches a thousand million, further digits are read but no longer added.
        // It therefore stays below 10,000,000,000, and the multiplication by 100 further down
        // cannot overflow.
        if (intero < 1'000'000'000) intero = intero * 10 + (s[i] - '0');
        ++i;
    }
    // At least one digit must come before the comma, which is why `normalizzaValore` writes ",5"
    // as "0,5".
    if (i == 0) return false;
    int dec = 0, cifre = 0;
    if (i < s.size() && s[i] == ',') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && cifre < 2) {
            dec = dec * 10 + (s[i] - '0');
            ++cifre, ++i;
        }
    }
    // Anything left over, such as a third decimal or a second comma, makes the whole text invalid.
    // By then `intero` has already been written, so the outputs count only when the result is
    // true.
    if (i != s.size()) return false;
    // A single decimal stands for tenths: "7,5" reads 5, becomes 50 and gives 750 hundredths. "7,"
    // has no decimals and gives 700.
    if (cifre == 1) dec *= 10;
    centesimi = intero * 100 + dec;
    return true;
}
}  // namespace

std::optional<ValoreDigitato> valoreDigitato(std::string_view testo, std::int64_t tetto,
                                             std::string_view sostituto) {
    ValoreDigitato v;
    // The cut to seven characters comes before the trimming, so leading spaces use up part of the
    // seven.
    v.testo = normalizzaValore(testo.substr(0, std::min<std::size_t>(testo.size(), 7)));
    if (!numeroConVirgola(v.testo, v.intero, v.centesimi)) return std::nullopt;
    // Only the whole part is compared: with a ceiling of 100, "100,5" is kept and "101" is
    // replaced. The substitute is parsed without being normalized and its result is not checked,
    // so the caller must pass it as digits with an optional comma and at most two decimals.
    if (v.intero > tetto) {
        v.testo = std::string(sostituto);
        numeroConVirgola(v.testo, v.intero, v.centesimi);
    }
    // Every spelling of zero, such as "0,00", ends up as the same text "0".
    if (v.centesimi == 0) v.testo = "0";
    return v;
}

// The strict counterpart of `valoreDigitato`: it reports what is wrong where the other one cuts or
// substitutes. Exactly one of `errore` and `valore` is filled in. An empty text is no error; it
// normalizes to "0" and gives the value 0.
ControlloDigitato controllaDigitato(std::string_view testo, std::int64_t massimo, bool decimali) {
    ControlloDigitato r;
    const auto a = testo.find_first_not_of(' ');
    const auto b = testo.find_last_not_of(' ');
    const std::string_view t =
        a == std::string_view::npos ? std::string_view() : testo.substr(a, b - a + 1);
    const std::string ammessi = decimali ? "solo cifre e una virgola" : "solo cifre";
    std::size_t virgola = std::string_view::npos;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char ch = t[i];
        if (ch >= '0' && ch <= '9') continue;
        // A second separator, or any separator when decimals are not allowed, falls through to the
        // error below.
        if ((ch == ',' || ch == '.') && decimali && virgola == std::string_view::npos) {
            virgola = i;
            continue;
        }
        // The whole character, also when it takes several bytes (UTF-8).
        std::size_t n = 1;
        while (i + n < t.size() && (static_cast<unsigned char>(t[i + n]) & 0xC0) == 0x80) ++n;
        r.errore =
            "Carattere non ammesso: \"" + std::string(t.substr(i, n)) + "\" (" + ammessi + ")";
        return r;
    }
    // This has to be checked on the typed text, since `normalizzaValore` would drop the extra
    // digits without a word. "1,234" leaves 5 - 1 - 1 = 3 decimals and is refused.
    if (virgola != std::string_view::npos && t.size() - virgola - 1 > 2) {
        r.errore = "Al massimo due decimali";
        return r;
    }
    std::int64_t intero = 0;
    // The loop stops at the separator, so only the whole part is held against `massimo`. Comparing
    // after each digit ends a long number as soon as it is too high, before the sum can grow much
    // past ten times the maximum.
    for (std::size_t i = 0; i < t.size() && i != virgola; ++i) {
        intero = intero * 10 + (t[i] - '0');
        if (intero > massimo) {
            r.errore = "Valore troppo alto: " + std::string(t) + " (massimo " +
                       std::to_string(massimo) + ")";
            return r;
        }
    }
    ValoreDigitato v;
    v.testo = normalizzaValore(t);
    if (!numeroConVirgola(v.testo, v.intero, v.centesimi)) {
        r.errore = "Valore non valido: " + std::string(t);
        return r;
    }
    if (v.centesimi == 0) v.testo = "0";
    r.valore = v;
    return r;
}

std::string testoCentesimi(std::int64_t c) {
    // The sign is kept apart because the whole part loses it for small amounts: -5 has 0 units and
    // must read "-0,05".
    const std::string segno = c < 0 ? "-" : "";
    if (c < 0) c = -c;
    std::string s = segno + std::to_string(c / 100);
    const int f = static_cast<int>(c % 100);
    if (f == 0) return s;
    // A trailing zero is dropped and a leading one kept: 1250 reads "12,5", 1205 reads "12,05" and
    // 1200 just "12".
    if (f % 10 == 0) return s + "," + std::to_string(f / 10);
    return s + "," + (f < 10 ? "0" : "") + std::to_string(f);
}

// --- rows of limits -----------------------------------------------------

const char* const kTitoloRecuperoSenzaLivello = "inserito Recupero Senza Livello:";
const char* const kTestoRecuperoSenzaLivello =
    "Si è inserito un recupero (Casella Rossa), ma si è\n"
    "dimenticato di inserire un livello, se non si inserisce un\n"
    "livello la condizione verra processata come se fosse stata\n"
    " inserita normalmente (di Colore blu). Inserire il Livello?";

// `riga` is the 0-based row at fault, kept next to the title and the text of the message.
ErroreLimiti erroreIntervalliInvertiti(int riga) {
    return {riga, "Errore:",
            "Errore di intervalli..\nErrore di inserimento somma ammessa\n"
            "il valore Minimo è superiore a quello Massimo\n"};
}

// `riga` is the 0-based index, `numero` the 1-based number shown to the user. The two escaped
// bytes are the degree sign in UTF-8.
ErroreLimiti erroreMinMax(int riga, int numero) {
    return {riga, "Il valore Max. e Minore del valore Min:",
            "Nella colonna N\xC2\xB0 " + std::to_string(numero) +
                "\nIl valore Min. è superiore a quello Max.\n"
                "Il valore Max deve essere superiore o uguale a quello Min.\n"};
}

namespace {
// A maximum of zero counts as not set here, so the pair 5 and 0 passes while 5 and 3 is reported.
// The first faulty row ends the search.
template <class T>
std::optional<ErroreLimiti> invertiti(std::span<const std::array<T, 9>> righe) {
    const T zero{};
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int k = 1; k <= 7; k += 2)
            if (righe[r][k + 1] > zero && righe[r][k + 1] < righe[r][k])
                return erroreIntervalliInvertiti(static_cast<int>(r));
    return std::nullopt;
}
// Stricter than `invertiti`: a pair is skipped only when both ends are unset, so 5 and 0 is an
// error here. An open minimum with a maximum, 0 and 5, is fine.
template <class T>
std::optional<ErroreLimiti> errati(std::span<const std::array<T, 9>> righe) {
    const T zero{};
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int k = 1; k <= 7; k += 2) {
            const T mn = righe[r][k], mx = righe[r][k + 1];
            if ((mn <= zero && mx <= zero) || mx >= mn) continue;
            return erroreMinMax(static_cast<int>(r), static_cast<int>(r) + 1);
        }
    return std::nullopt;
}
// Looks only at the recovery pair, slots 7 and 8. The result turns false when `chiedi` answers
// true for a row, which means the user wants to go back and enter a level; a refusal leaves the
// level at 0 and lets the row through. Without a `chiedi` no question is asked and the result is
// true. The loop does not stop at the first such row, so each one gets its question.
template <class T>
bool livelli(std::span<const std::array<T, 9>> righe, std::span<std::int32_t> liv,
             const std::function<bool(int)>& chiedi) {
    const T zero{};
    bool ok = true;
    for (std::size_t r = 0; r < righe.size() && r < liv.size(); ++r) {
        // A level without a recovery interval is reset, so a level left from earlier limits does
        // not linger.
        if (righe[r][7] <= zero && righe[r][8] <= zero) {
            liv[r] = 0;
        } else if (liv[r] == 0 && chiedi && chiedi(static_cast<int>(r))) {
            ok = false;
        }
    }
    return ok;
}
}  // namespace

std::optional<ErroreLimiti> intervalliInvertiti(std::span<const std::array<std::int32_t, 9>> r) {
    return invertiti(r);
}
std::optional<ErroreLimiti> intervalliInvertiti(std::span<const std::array<Currency, 9>> r) {
    return invertiti(r);
}
std::optional<ErroreLimiti> limitiErrati(std::span<const std::array<std::int32_t, 9>> r) {
    return errati(r);
}
std::optional<ErroreLimiti> limitiErrati(std::span<const std::array<Currency, 9>> r) {
    return errati(r);
}
bool livelliRecupero(std::span<const std::array<std::int32_t, 9>> r, std::span<std::int32_t> l,
                     const std::function<bool(int)>& chiedi) {
    return livelli(r, l, chiedi);
}
bool livelliRecupero(std::span<const std::array<Currency, 9>> r, std::span<std::int32_t> l,
                     const std::function<bool(int)>& chiedi) {
    return livelli(r, l, chiedi);
}

// --- descriptions -------------------------------------------------------

bool haLimitiAmbo(const TabelleCondizioni& t) {
    // Slot 0 of a row is no limit, so the search starts at 1. A single positive end of any pair is
    // enough.
    for (const auto& r : t.LimitiAmbo)
        for (int k = 1; k <= 8; ++k)
            if (r[static_cast<std::size_t>(k)] > 0) return true;
    return false;
}

bool haLimitiRitVari(const TabelleCondizioni& t) {
    for (const auto& r : t.LimitiRitVari)
        for (int k = 1; k <= 8; ++k)
            if (r[static_cast<std::size_t>(k)] > Currency{}) return true;
    return false;
}

namespace {
// One row whose "value" 0 reads 1 while limits are set: the frame then keeps
// the code in play, switches an empty one off at "OK" and for a run, exactly
// as for a grid of states. Writes to it go nowhere: the limits are the truth.
DescrizioneCondizione descrizioneLimiti(const char* finestra, const char* titolo, const char* riga,
                                        int codice, bool (*haLimiti)(const TabelleCondizioni&)) {
    DescrizioneCondizione d;
    d.finestra = finestra;
    d.titolo = titolo;
    d.righe = {{riga, codice}};
    d.minValore = d.maxValore = 0;
    d.livelli = LivelloDi::Riga;
    // The frame expects a pointer to a state byte, but here there is none in the tables. The
    // shared pointer keeps this byte alive as long as any copy of the description, and all copies
    // use the same one; it is computed afresh on each call, which wipes whatever was written to
    // it.
    auto scratch = std::make_shared<std::uint8_t>(0);
    d.stato = [scratch, haLimiti](TabelleCondizioni& t, int, int) {
        *scratch = haLimiti(t) ? 1 : 0;
        return scratch.get();
    };
    // The frame sees a constant level of 0 and its changes are dropped; the real levels travel
    // through `copiaAltro` of each window.
    d.livello = [](const TabelleCondizioni&, int, int) { return std::int32_t{0}; };
    d.impostaLivello = [](TabelleCondizioni&, int, int, std::int32_t) {};
    d.codiceAvvio = static_cast<std::uint8_t>(codice);
    d.slotPosizione = 27;
    return d;
}
}  // namespace

DescrizioneCondizione descrizioneAmbo() {
    DescrizioneCondizione d =
        descrizioneLimiti("CondizAmbo", "Ritardo Somma Ambo   (dell'ultima colonna vincente)",
                          "Ritardo Ambi", 142, &haLimitiAmbo);
    // `copiaAltro` and `altroUguale` must name the same tables. A table missing from the
    // comparison would let a change go unnoticed, and one missing from the copy would not be
    // carried over with the rest.
    d.copiaAltro = [](TabelleCondizioni& dst, const TabelleCondizioni& src) {
        dst.LimitiAmbo = src.LimitiAmbo;
        dst.LivelloAmbo = src.LivelloAmbo;
    };
    d.altroUguale = [](const TabelleCondizioni& a, const TabelleCondizioni& b) {
        return a.LimitiAmbo == b.LimitiAmbo && a.LivelloAmbo == b.LivelloAmbo;
    };
    return d;
}

DescrizioneCondizione descrizioneRitardiVari() {
    DescrizioneCondizione d =
        descrizioneLimiti("CondRitardiVari", "Ritardi Vari", "Ritardi Vari", 78, &haLimitiRitVari);
    d.copiaAltro = [](TabelleCondizioni& dst, const TabelleCondizioni& src) {
        dst.LimitiRitVari = src.LimitiRitVari;
        dst.LivelloRitVari = src.LivelloRitVari;
    };
    d.altroUguale = [](const TabelleCondizioni& a, const TabelleCondizioni& b) {
        return a.LimitiRitVari == b.LimitiRitVari && a.LivelloRitVari == b.LivelloRitVari;
    };
    return d;
}

namespace {
// Only row 1 of `NumeriColPicchetto` is looked at, and one number marked there is enough to put
// the condition in play.
bool haColonnePicchetto(const TabelleCondizioni& t) {
    for (int n = 1; n <= 90; ++n)
        if (t.NumeriColPicchetto[1][n] == 1) return true;
    return false;
}
}  // namespace

DescrizioneCondizione descrizionePicchettoSomma() {
    DescrizioneCondizione d =
        descrizioneLimiti("PicchettoSomma", "Somma + Somma Picchetto", "Somma + Somma Picchetto",
                          143, &haColonnePicchetto);
    // The copy "Annulla" puts back lives in memory; the picchetti themselves
    // are the picchetto window's (its own "OK" keeps them).
    d.copiaAltro = [](TabelleCondizioni& dst, const TabelleCondizioni& src) {
        dst.NumColPicchetto = src.NumColPicchetto;
        dst.NumeriColPicchetto = src.NumeriColPicchetto;
        dst.PicchettoDellaColonna = src.PicchettoDellaColonna;
        dst.IntervalliColPicchetto = src.IntervalliColPicchetto;
        dst.LivelliColPicchetto = src.LivelliColPicchetto;
    };
    d.altroUguale = [](const TabelleCondizioni& a, const TabelleCondizioni& b) {
        return a.NumColPicchetto == b.NumColPicchetto &&
               a.NumeriColPicchetto == b.NumeriColPicchetto &&
               a.PicchettoDellaColonna == b.PicchettoDellaColonna &&
               a.IntervalliColPicchetto == b.IntervalliColPicchetto &&
               a.LivelliColPicchetto == b.LivelliColPicchetto;
    };
    return d;
}

FinestraValori finestraAmbata() {
    FinestraValori f;
    DescrizioneCondizione& d = f.d;
    d.finestra = "CondizAmbata";
    d.titolo = "Ritardo Somma Ambata   (dell'ultima colonna vincente)";
    d.righe = {{"Ritardo Somma Ambata", 141}};
    d.minValore = 0;
    d.maxValore = 300;
    d.livelli = LivelloDi::Riga;
    d.stato = [](TabelleCondizioni& t, int, int v) {
        return &t.StatoAmbata[static_cast<std::size_t>(v)];
    };
    // The single row has one level for all its values, kept in slot 41 whatever row and value are
    // passed.
    d.livello = [](const TabelleCondizioni& t, int, int) { return t.LivelliCondValore[41]; };
    d.impostaLivello = [](TabelleCondizioni& t, int, int, std::int32_t l) {
        t.LivelliCondValore[41] = l;
    };
    d.codiceAvvio = 141;
    d.slotPosizione = 99;

    // 20 rows of 15 cells make 300, exactly the values 1..300.
    f.g.righe = 20;
    f.g.colonne = 15;
    f.g.larghezza = 16 * 450;
    f.g.altezza = 22 * 240;
    f.g.divLarghezza = 16;
    f.g.divAltezza = 22;
    f.g.primoValore = [](int) { return 1; };
    // The value 0 (a column equal to the last draw) has a cell of its own,
    // so the bulk buttons never change a value the user cannot see.
    f.g.valoreExtra = [](int) { return 0; };
    f.g.bianco = [](int, const ContestoBianco&) { return IntervalloBianco{0, 300}; };
    f.g.biancoFisso = true;

    f.st.primo = 0;
    f.st.ultimo = 300;
    f.st.distribuzione = [](const TabelleSviluppo& t, int, int v) {
        return t.DistrAmbata[static_cast<std::size_t>(v)];
    };
    f.st.distribuzioneConSegno = false;
    // The values 0..300 take 301 rows.
    f.st.righeXlsx = 301;
    f.st.ultimaRigaXlsx = 302;
    f.st.righePerPagina = 90;
    return f;
}

// --- archive statistics -------------------------------------------------

namespace {
// A number outside 0..90 becomes 0, which keeps the arrays of 91 slots and the pair keys within
// bounds.
int numero(int n) { return n >= 0 && n <= 90 ? n : 0; }
}  // namespace

std::vector<std::array<std::int32_t, 6>> ritardiAmbateEstrazioni(std::span<const Estrazione> f) {
    std::vector<std::array<std::int32_t, 6>> out(f.size());
    std::array<std::int32_t, 91> ultima{};  // 1-based index of the last draw holding n
    for (std::size_t j = 1; j <= f.size(); ++j) {
        const Colonna& c = f[j - 1].numeri;
        const auto prima = static_cast<std::int32_t>(j - 1);  // draws before j
        if (j >= 2)
            for (int i = 0; i < 6; ++i) {
                // Counts the draws between the last one holding the number and this one. A number
                // of draw 3 that comes back in draw 7 has 6 - 3 = 3 draws between, and one from
                // the draw just before gives 0. A 0 in `ultima` means not seen yet, and then all
                // earlier draws count. The first draw keeps its zeros.
                const std::int32_t m = ultima[static_cast<std::size_t>(numero(c[i]))];
                out[j - 1][static_cast<std::size_t>(i)] = m ? prima - m : prima;
            }
        // The draw is recorded only after all six delays are read: a value occurring twice in it
        // would otherwise find the draw itself and give -1.
        for (int i = 0; i < 6; ++i)
            ultima[static_cast<std::size_t>(numero(c[i]))] = static_cast<std::int32_t>(j);
    }
    return out;
}

std::vector<std::array<std::int32_t, 15>> ritardiAmbiEstrazioni(std::span<const Estrazione> f) {
    std::vector<std::array<std::int32_t, 15>> out(f.size());
    // The key is first number times 100 plus second, so 9090 is the highest and 9091 slots are
    // needed. 5 and 12 give 512 but 12 and 5 give 1205, so the numbers must stand in the same
    // order in every draw.
    std::vector<std::int32_t> ultima(9091, 0);
    for (std::size_t j = 1; j <= f.size(); ++j) {
        const Colonna& c = f[j - 1].numeri;
        const auto prima = static_cast<std::int32_t>(j - 1);
        for (int k = 0; k < 15; ++k) {
            // The positions in `kCoppiePosizioni` count from 1, hence the - 1 on each index.
            const auto p = kCoppiePosizioni[static_cast<std::size_t>(k)];
            const auto key =
                static_cast<std::size_t>(numero(c[p.i - 1]) * 100 + numero(c[p.j - 1]));
            if (j >= 2) {
                const std::int32_t m = ultima[key];
                out[j - 1][static_cast<std::size_t>(k)] = m ? prima - m : prima;
            }
        }
        // Recorded in a second loop so that no pair of this draw is taken for an earlier
        // appearance.
        for (int k = 0; k < 15; ++k) {
            const auto p = kCoppiePosizioni[static_cast<std::size_t>(k)];
            ultima[static_cast<std::size_t>(numero(c[p.i - 1]) * 100 + numero(c[p.j - 1]))] =
                static_cast<std::int32_t>(j);
        }
    }
    return out;
}

namespace {
// A sum of amounts as the RitardiVari cells show it: two decimals in the
// cells' form, `kFuoriMisura` past the money type.
std::string testoCentesimi(std::optional<Currency> importo) {
    if (!importo || !importo->inRange()) return kFuoriMisura;
    // After rounding, the units divided by 100 are hundredths: 12.50 is 125000 units, then 1250,
    // then "12,5". The `klb::` is needed because the plain name would find this overload and hide
    // the one for hundredths.
    return klb::testoCentesimi(arrotondaDueDecimali(*importo).units() / 100);
}

std::string testoNumeri(const Colonna& c) {
    std::string s;
    for (int i = 0; i < 6; ++i) {
        if (i) s += '-';
        // Two digits for each number, so 5 reads "05" and an invalid number "00".
        s += static_cast<char>('0' + numero(c[i]) / 10);
        s += static_cast<char>('0' + numero(c[i]) % 10);
    }
    return s;
}

// The counting shared by both statistics: a counted draw of value v steps the
// countdown and marks v; runs are counted for the values 0..`ultimoRun`.
struct Conteggio {
    // `N` is the number of draws in the window and stays fixed, `R` counts down from it, and
    // `contati` counts up over the counted draws only. The four vectors are indexed by value, so a
    // value passed to `conta` must lie below the size given to the constructor.
    std::int32_t N = 0, R = 0, contati = 0;
    std::vector<std::int32_t> usciti, marca, ultimo, piuLunga;
    Conteggio(std::int32_t n, int valori)
        : N(n), R(n), usciti(valori, 0), marca(valori, 0), ultimo(valori, 0), piuLunga(valori, 0) {}
    void conta(int v) {
        const auto i = static_cast<std::size_t>(v);
        ++usciti[i];
        --R;
        // The mark is the countdown at the latest appearance: with 5 draws and draws 2 to 5 all
        // counted, the marks are 4, 3, 2 and 1.
        marca[i] = R;
        ++contati;
        // The run is the number of counted draws between two appearances: a value counted third
        // and then seventh gives 7 - 1 - 3 = 3. Before its first appearance `ultimo` is 0, so the
        // run starts at the beginning.
        piuLunga[i] = std::max(piuLunga[i], contati - 1 - ultimo[i]);
        ultimo[i] = contati;
    }
    std::vector<RigaStatistica> righe(int ultimoValore) const {
        std::vector<RigaStatistica> out;
        for (int v = 0; v <= ultimoValore; ++v) {
            const auto i = static_cast<std::size_t>(v);
            RigaStatistica r;
            r.valore = v;
            r.usciti = usciti[i];
            // A value never drawn has waited for the whole window.
            r.ritardo = usciti[i] ? marca[i] : N;
            r.ritMax = piuLunga[i];
            Currency freq, ciclo, perc;
            // The guard avoids a division by zero; a value never drawn shows zero amounts. A
            // result the money type cannot hold becomes `pastRange` instead of a wrong figure.
            if (usciti[i] > 0) {
                freq = Currency::fromWhole(N).checkedDividedBy(usciti[i]).value_or(
                    Currency::pastRange());
                ciclo = cicloDa(r.ritardo, freq).value_or(Currency::pastRange());
                perc = percentualeUscite(usciti[i], N).value_or(Currency::pastRange());
            }
            r.frequenza = testoDueDecimali(freq);
            r.ciclo = testoCiclo(ciclo, 4);
            r.percentuale = testoCiclo(perc, 4);
            r.livelloCiclo = livelloCiclo(ciclo);
            out.push_back(std::move(r));
        }
        return out;
    }
};
}  // namespace

StatisticheRitardo statisticheAmbata(std::span<const Estrazione> sel) {
    constexpr std::size_t kFinestra = 10000;
    StatisticheRitardo st;
    st.finestraRidotta = sel.size() > kFinestra;
    // Keeps the last 10000 draws. The delays are then computed inside this window alone, so an
    // appearance before it does not count.
    const auto f = sel.subspan(sel.size() > kFinestra ? sel.size() - kFinestra : 0);
    st.N = static_cast<std::int32_t>(f.size());
    const auto d = ritardiAmbateEstrazioni(f);
    Conteggio c(st.N, 10001);
    // Starts at the second draw, since the first has nothing before it to wait for.
    for (std::size_t j = 2; j <= f.size(); ++j) {
        const auto& x = d[j - 1];
        std::int64_t v = 0;
        bool ripete = true;
        for (auto y : x) {
            v += y;
            ripete = ripete && y == 0;
        }
        // All six delays at 0 mean that each number was also in the draw before. A sum of 0 is
        // exactly this case, so the value 0 never reaches `conta`.
        if (ripete) {
            --c.R;  // a repeated draw is not counted, but time goes on
            continue;
        }
        // The counters have slots for 0..10000; a larger sum is left out and does not step the
        // countdown either.
        if (v > 10000) continue;
        c.conta(static_cast<int>(v));
    }
    // Only the values 1..300 keep runs; the shown rows are 0..300.
    st.righe = c.righe(300);
    st.righe[0].ritMax = 0;
    // Six delays of the last draw and their sum in slot 6. With fewer than two draws all seven
    // stay 0.
    st.etichette.assign(7, 0);
    if (f.size() >= 2) {
        for (int i = 0; i < 6; ++i) {
            st.etichette[static_cast<std::size_t>(i)] = d.back()[static_cast<std::size_t>(i)];
            st.etichette[6] += d.back()[static_cast<std::size_t>(i)];
        }
    }
    if (!f.empty()) {
        st.ultimaNumeri = testoNumeri(f.back().numeri);
        st.ultimaData = f.back().data;
    }
    return st;
}

StatisticheRitardo statisticheAmbo(std::span<const Estrazione> sel, int coppia) {
    StatisticheRitardo st;
    // `coppia` counts from 1; a value outside 1..15 is moved to the nearest end instead of
    // failing.
    const auto k = static_cast<std::size_t>(std::clamp(coppia, 1, 15) - 1);
    const std::size_t finestra = static_cast<std::size_t>(kFinestraRitardi);
    st.finestraRidotta = sel.size() > finestra;
    const auto f = sel.subspan(sel.size() > finestra ? sel.size() - finestra : 0);
    st.N = static_cast<std::int32_t>(f.size());
    // All 15 pairs are computed although only one is counted, because the labels show each pair of
    // the last draw and their sum in slot 15.
    const auto d = ritardiAmbiEstrazioni(f);
    Conteggio c(st.N, kMaxValoreAmbo + 1);
    for (std::size_t j = 2; j <= f.size(); ++j) {
        const std::int32_t v = d[j - 1][k];
        if (v > kMaxValoreAmbo) continue;
        c.conta(v);
    }
    st.righe = c.righe(kMaxValoreAmbo);
    st.etichette.assign(16, 0);
    if (f.size() >= 2) {
        for (std::size_t i = 0; i < 15; ++i) {
            st.etichette[i] = d.back()[i];
            st.etichette[15] += d.back()[i];
        }
    }
    if (!f.empty()) {
        st.ultimaNumeri = testoNumeri(f.back().numeri);
        st.ultimaData = f.back().data;
    }
    return st;
}

// The first pass goes through the draws in order and fills the cells that depend on the counts up
// to each draw. Cells 4 and 6 need the final delay and count of each number, so they wait for a
// second pass.
std::vector<RigaRitardiVari> statisticheRitardiVari(std::span<const Estrazione> sel) {
    const std::size_t finestra = static_cast<std::size_t>(kFinestraRitardi);
    const auto f = sel.subspan(sel.size() > finestra ? sel.size() - finestra : 0);
    const auto L = static_cast<std::int32_t>(f.size());
    std::array<std::int32_t, 91> usciti{}, ritardo{}, buco{}, bucoMax{};
    std::vector<RigaRitardiVari> out(f.size());
    for (std::size_t i = 1; i <= f.size(); ++i) {
        const Colonna& c = f[i - 1].numeri;
        std::array<bool, 91> estratto{};
        for (int k = 0; k < 6; ++k) {
            const auto n = static_cast<std::size_t>(numero(c[k]));
            // A number occurring twice in a draw, as invalid ones read as 0 can, is counted once.
            if (estratto[n]) continue;
            estratto[n] = true;
            ++usciti[n];
            // Overwritten at each appearance, so after the pass it holds the draws that follow the
            // last one.
            ritardo[n] = L - static_cast<std::int32_t>(i);
        }
        for (std::size_t n = 0; n <= 90; ++n)
            if (!estratto[n]) ++buco[n];
        RigaRitardiVari& r = out[i - 1];
        r.celle[0] = std::to_string(i);
        r.celle[1] = testoNumeri(c);
        std::int64_t somma = 0, massimi = 0;
        std::optional<Currency> frequenza = Currency(), percentuale = Currency();
        // The gaps of all six numbers are closed before anything is added up, so this draw's own
        // gap already counts towards the longest one.
        for (int k = 0; k < 6; ++k) {
            const auto n = static_cast<std::size_t>(numero(c[k]));
            bucoMax[n] = std::max(bucoMax[n], buco[n]);
            buco[n] = 0;
        }
        for (int k = 0; k < 6; ++k) {
            const auto n = static_cast<std::size_t>(numero(c[k]));
            somma += usciti[n];
            massimi += bucoMax[n];
            // The count includes this draw, so it is at least 1 and the division is defined. `L`
            // is the whole window: with 100 draws, the fourth appearance of a number gives 25.
            const std::optional<Currency> fn = Currency::fromWhole(L).checkedDividedBy(usciti[n]);
            const std::optional<Currency> pn = percentualeUscite(usciti[n], L);
            // Each term is rounded before it is added, so the total agrees with the two-decimal
            // figures. An empty result is passed on as it is.
            frequenza = checkedSum(frequenza, fn ? arrotondaDueDecimali(*fn) : fn);
            percentuale = checkedSum(percentuale, pn ? arrotondaDueDecimali(*pn) : pn);
        }
        r.celle[2] = testoConteggioSegno(somma, true);
        r.celle[3] = testoCentesimi(frequenza);
        r.celle[5] = testoConteggioSegno(massimi, true);
        r.celle[7] = testoCentesimi(percentuale);
    }
    // Each number's Ciclo over the whole window, once: the rows only add them.
    std::array<std::optional<Currency>, 91> cicloNumero{};
    for (std::size_t n = 1; n <= 90; ++n) {
        // Skips the division for a number that never came out; its delay is the whole window.
        if (usciti[n] == 0) {
            ritardo[n] = L;
            cicloNumero[n] = Currency();
            continue;
        }
        const std::optional<Currency> m = Currency::fromWhole(L).checkedDividedBy(usciti[n]);
        cicloNumero[n] = m ? cicloDa(ritardo[n], *m) : m;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Colonna& c = f[i].numeri;
        std::int64_t rit = 0;
        std::optional<Currency> ciclo = Currency();
        for (int k = 0; k < 6; ++k) {
            const auto n = static_cast<std::size_t>(numero(c[k]));
            // Uses the delays at the end of the window, so a number has the same delay in every
            // row it appears in.
            rit += ritardo[n];
            ciclo = checkedSum(ciclo, cicloNumero[n]);
        }
        // Here the sum is rounded once at the end, unlike the frequencies. The level is taken from
        // the same rounded amount as the text, so the two cannot disagree at a threshold.
        const Currency mostrato = ciclo ? arrotondaDueDecimali(*ciclo) : Currency::pastRange();
        out[i].celle[4] = testoConteggioSegno(rit, true);
        out[i].celle[6] = testoCentesimi(mostrato);
        out[i].livelloCiclo = livelloCiclo(mostrato);
    }
    return out;
}

}  // namespace klb
