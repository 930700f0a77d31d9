/*
 * Loads the played system handed over in giocate\cedolina.txt, turns it into the slip's captions,
 * and keeps the slip's colours and advertising lines in piramide\cedolag.txt. The functions share
 * no state: compilaCedolina takes the record from leggiCedolinaGiocata together with cost, shares
 * and header lines supplied by the caller. The settings start from cedolinaIniziale, because
 * leggiCedolag overwrites just the values it can read and leaves the others standing. The captions
 * of elementiColore and the index lists of coloriElemento are tied by position, so a change to one
 * needs the same change in the other.
 */
#include "core/print/receipt_slip.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/print/receipt.h"

namespace klb::print {

// `errore` has to be empty on entry: it is never cleared here, and the loop over the closing
// numbers stops after one line as soon as it holds text.
CedolinaGiocata leggiCedolinaGiocata(const DataRoot& root, std::string& errore) {
    CedolinaGiocata c;
    auto righe = readTextLines(root.resolve("giocate\\cedolina.txt"));
    if (!righe || righe->empty()) return c;
    const std::vector<std::string>& r = *righe;
    auto guasto = [&](std::size_t riga) {
        errore = "Il file giocate\\cedolina.txt è incompleto o manomesso (riga " +
                 std::to_string(riga + 1) + ").";
    };
    c.letta = true;
    std::size_t i = 1;
    // The 90 states, however the writer spread them over lines.
    int n = 1;
    // Collected apart and copied once all 90 are there: a damaged block leaves `c.stato` at zero
    // instead of half filled.
    std::array<std::int32_t, 91> stato{};
    for (; i < r.size() && n <= 90; ++i) {
        std::istringstream in(r[i]);
        // Words after the 90th state on the same line are dropped; the outer loop then steps on,
        // so `i` stands at the description.
        for (std::string p; n <= 90 && in >> p;) {
            auto v = parseInt(p);
            if (!v || *v < 0 || *v > 2) {
                guasto(i);
                return c;
            }
            stato[static_cast<std::size_t>(n++)] = static_cast<std::int32_t>(*v);
        }
    }
    // The lines ran out first, so the message names the line after the last one: 6 for a file of 5
    // lines.
    if (n <= 90) {
        guasto(i);
        return c;
    }
    c.stato = stato;
    if (i >= r.size()) return c;
    c.descrizione = r[i];
    // This may step past the end of a short file; the loop below then does not run and the counts
    // stay at zero.
    i += 4;  // the description, the cost, the date and the time
    std::vector<long long> numeri;
    for (; i < r.size() && numeri.size() < 9; ++i) {
        std::istringstream in(r[i]);
        for (std::string p; numeri.size() < 9 && in >> p;) {
            auto v = parseInt(p);
            if (!v) {
                guasto(i);
                // Leaves the word loop only; the filled `errore` ends the line loop. Numbers read
                // before the bad word are kept.
                break;
            }
            numeri.push_back(*v);
        }
        if (!errore.empty()) break;
    }
    // Saturates instead of wrapping: 3000000000 becomes 2147483647.
    auto a32 = [](long long v) {
        return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    // The numbers 12 220 2 0 0 7 give 12 numbers, 220 columns, 2 fixed and progressive 7. The size
    // tests leave the fields of a shorter list at zero.
    if (numeri.size() > 0) c.numeri = a32(numeri[0]);
    if (numeri.size() > 1) c.colonne = a32(numeri[1]);
    if (numeri.size() > 2) c.fisse = a32(numeri[2]);
    if (numeri.size() > 5) c.progressivo = a32(numeri[5]);
    return c;
}

TestiCedolina compilaCedolina(const CedolinaGiocata& c, const std::string& costo,
                              std::optional<Currency> importo, std::int32_t quote,
                              const std::string& nomeSistema,
                              const std::array<std::string, 6>& intestazione) {
    TestiCedolina t;
    t.costo = "€ " + costo;
    // An amount past the money type has a share too: "fuori misura".
    if ((!importo || importo->units() > 0) && quote >= 2) {
        // With fewer than two shares, or an amount of zero or less, the box stays hidden and both
        // share texts empty.
        t.quote = true;
        t.quota = "€  " + quotaImporto(importo, quote);
        t.numeroQuote = conSegno(quote);
    }
    t.condiz[0] = intestazione[0];
    t.condiz[1] = c.descrizione;
    // conSegno puts a blank before a positive number, which trim removes at the start only: 12 and
    // 2 give "12 Numeri Con 2 Fisse".
    t.condiz[2] = trim(conSegno(c.numeri) + " Numeri Con" + conSegno(c.fisse) + " Fisse");
    t.condiz[3] = trim("Colonne            = " + conSegno(c.colonne));
    const std::string nome = c.progressivo != 0 ? "N" + std::to_string(c.progressivo) : nomeSistema;
    t.condiz[7] = trim("Nome Sistema = " + nome);
    t.condiz[4] = trim(intestazione[1]);
    t.condiz[5] = trim(intestazione[2]);
    t.condiz[6] = trim(intestazione[3]);
    t.condiz[8] = trim(intestazione[4]);
    t.condiz[9] = intestazione[5];
    return t;
}

const std::array<std::string, kElementiColore>& elementiColore() {
    static const std::array<std::string, kElementiColore> k = {
        "Numeri",         "Casella Numero:", "Scritta Personale:", "Dati Ricevitoria:",
        "Dati Sistema:",  "Costo:",          "Quota numeri",       "Quota Linea:",
        "Quota Scritta:", "Quota Totale:",   "Estralia:",          "Scritta Pubblic."};
    return k;
}

// The captions follow another order than the stored colours: element 2, the personal text, is
// entry 11, and elements 3 to 5 are entries 2 to 4. A number outside 0..11 gives an empty list.
std::vector<int> coloriElemento(int elemento) {
    switch (elemento) {
        case 0:
            return {0};
        case 1:
            return {1};
        case 2:
            return {11};
        case 3:
            return {2};
        case 4:
            return {3};
        case 5:
            return {4};
        case 6:
            return {5, 6};
        case 7:
            return {7};
        case 8:
            return {8};
        case 9:
            return {9};
        case 10:
            return {10};
        case 11:
            return {12};
        default:
            return {};
    }
}

// Red is the low byte: 0x0000FF in the second row is pure red, 0xFF0000 in the sixth pure blue.
const std::array<std::array<std::uint32_t, 5>, 8>& tavolozzaCedolina() {
    static const std::array<std::array<std::uint32_t, 5>, 8> k = {{
        {0xFFFFFF, 0xE0E0E0, 0xC0C0C0, 0x808080, 0x000001},
        {0xC0C0FF, 0x8080FF, 0x0000FF, 0x0000C0, 0x000080},
        {0xC0E0FF, 0x80C0FF, 0x0080FF, 0x004080, 0x404080},
        {0xC0FFFF, 0x80FFFF, 0x00FFFF, 0x00C0C0, 0x008080},
        {0xC0FFC0, 0x80FF80, 0x00FF00, 0x00C000, 0x008000},
        {0xFFC0C0, 0xFF8080, 0xFF0000, 0xC00000, 0x800000},
        {0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xC000C0, 0x800080},
        {0x719328, 0x299686, 0x2D89A4, 0x518080, 0xC78C12},
    }};
    return k;
}

ImpostazioniCedolina cedolinaIniziale() {
    ImpostazioniCedolina c;
    // Numbers black on grey; red costs; the personal text in its blue.
    c.colori = {0x000000, 0xA2A2A2, 0x000000, 0x000000, 0x0000FF, 0x000000, 0x000000,
                0x000000, 0x000000, 0x000000, 0x000000, 0xCD882C, 0x000000};
    c.pubblicita[0] = "Spazio Pubblicitario:";
    return c;
}

// True says that the file was there, not that it was whole; a caller who wants to know of damage
// has to pass `avviso`.
bool leggiCedolag(const DataRoot& root, ImpostazioniCedolina& c, std::string* avviso) {
    auto righe = readTextLines(root.resolve("piramide\\cedolag.txt"));
    if (!righe) return false;
    const std::vector<std::string>& r = *righe;
    std::size_t guasta = 0;  // the first damaged line, from 1; 0 none
    // The file's lines 3..13 hold the elements 2..12 in this order.
    for (std::size_t i = 0; i < 13; ++i) {
        double v = 0;
        std::istringstream in(i < r.size() ? trim(r[i]) : std::string());
        // Black would hide the boxes' numbers: a damaged colour keeps its own.
        if (!(in >> v) || !std::isfinite(v)) {
            if (guasta == 0) guasta = i + 1;
            continue;
        }
        // Going through a double lets "255.0" read as 255. The clamp comes before the cast because
        // converting a double outside the 32-bit range is undefined.
        c.colori[i] =
            static_cast<std::int32_t>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
    }
    for (std::size_t k = 0; k < 3 && 13 + k < r.size(); ++k) c.pubblicita[k] = trim(r[13 + k]);
    if (guasta == 0 && r.size() < 16) guasta = r.size() + 1;
    if (guasta != 0 && avviso)
        *avviso = "Il file piramide\\cedolag.txt è incompleto o manomesso (riga " +
                  std::to_string(guasta) + "): i colori non letti restano quelli della cedolina.";
    return true;
}

bool scriviCedolag(const DataRoot& root, const ImpostazioniCedolina& c, bool numeriInGioco,
                   std::string* errore, bool* sostituito) {
    std::vector<std::string> righe;
    for (std::size_t i = 0; i < 13; ++i) {
        if (i < 2 && !numeriInGioco) {
            righe.push_back("1");
            continue;
        }
        righe.push_back(conSegno(c.colori[i]));
    }
    for (const std::string& p : c.pubblicita) righe.push_back(p);
    return writeTextLines(root.resolve("piramide\\cedolag.txt"), righe, errore, sostituito);
}

}  // namespace klb::print
