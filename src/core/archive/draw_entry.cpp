/*
 * Turns the text of the entry boxes into a checked grid row, and adds or removes rows at the end
 * of the grid. The check stops at the first fault and returns its box and message, or else the
 * five finished cells, which the adding step hands to the grid without looking at them again. A
 * result therefore holds only for the grid it was checked against; after any change to the rows
 * the draw must be checked anew. Small helpers turn boxes and dates into numbers and lay out the
 * prize text.
 */
#include "core/archive/draw_entry.h"

#include <algorithm>
#include <utility>

#include "core/archive/working_selection.h"
#include "core/base/textfile.h"
#include "core/conditions/draw_values.h"

namespace klb {

namespace {

// The box read as a whole number; nullopt when empty or not only digits.
std::optional<int> numero(const std::string& box) {
    std::string t = trim(box, " ");
    // Nine digits at most keep the largest value, 999999999, within an int, so the loop below
    // cannot overflow.
    if (t.empty() || t.size() > 9) return std::nullopt;
    int v = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}

std::string due(int v) {
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
}

}  // namespace

std::optional<int> chiaveData(const std::string& data) {
    std::string t = trim(data, " ");
    if (t.size() != 10 || t[2] != '-' || t[5] != '-') return std::nullopt;
    auto g = numero(t.substr(0, 2)), m = numero(t.substr(3, 2)), a = numero(t.substr(6, 4));
    // Three numeric fields are not enough: 31-02-2026 parses, and only the weekday of 0 shows that
    // the day does not exist.
    if (!g || !m || !a || giornoSettimana(*g, *m, *a) == 0) return std::nullopt;
    // With the year first, integer order is date order: 31-12-2025 gives 20251231, below the
    // 20260101 of 01-01-2026.
    return *a * 10000 + *m * 100 + *g;
}

std::string raggruppaMigliaia(const std::string& cifre) {
    std::string d;
    for (char ch : cifre)
        if (ch >= '0' && ch <= '9') d += ch;
    auto first = d.find_first_not_of('0');
    if (first == std::string::npos) return {};
    d = d.substr(first);
    std::string out;
    for (std::size_t i = 0; i < d.size(); ++i) {
        // A dot goes in wherever a multiple of three digits is left: 1500000 has seven, so dots
        // fall before index 1 (6 left) and index 4 (3 left).
        if (i > 0 && (d.size() - i) % 3 == 0) out += '.';
        out += d[i];
    }
    return out;
}

std::string testoPremi(const std::string& montepremi, const std::string& jackpot) {
    std::string m = raggruppaMigliaia(montepremi);
    // A blank Montepremi is padded too, so a Jackpot alone still starts at character 20.
    if (m.size() < 19) m.append(19 - m.size(), ' ');
    return m + raggruppaMigliaia(jackpot);
}

ControlloEstrazione controllaEstrazione(const GrigliaArchivio& g, const InserimentoEstrazione& in) {
    ControlloEstrazione c;
    auto rifiuta = [&c](int casella, std::string errore) {
        c.casella = casella;
        c.errore = std::move(errore);
        return c;
    };
    auto giorno = numero(in.giorno), mese = numero(in.mese), anno = numero(in.anno);
    if (!giorno || *giorno < 1 || *giorno > 31)
        return rifiuta(0, "Il giorno deve essere da 1 a 31.");
    if (!mese || *mese < 1 || *mese > 12) return rifiuta(1, "Il mese deve essere da 1 a 12.");
    if (!anno || *anno < 1000 || *anno > 9999)
        return rifiuta(2, "L'anno deve avere quattro cifre.");
    const std::string data = due(*giorno) + "-" + due(*mese) + "-" + std::to_string(*anno);
    if (giornoSettimana(*giorno, *mese, *anno) == 0)
        return rifiuta(0, "La data " + data + " non esiste.");
    // The new draw goes at the end: it must come after the latest draw with a date.
    const int chiave = *anno * 10000 + *mese * 100 + *giorno;
    // Walks back over rows whose date cell is no date and compares with the first real one. An
    // equal date is refused as well; a grid with no dated row takes any date.
    for (auto it = g.righe.rbegin(); it != g.righe.rend(); ++it) {
        if (auto k = chiaveData(it->celle()[0])) {
            if (chiave <= *k)
                return rifiuta(0, "La data " + data + " non segue quella dell'ultima estrazione (" +
                                      trim(it->celle()[0], " ") + ").");
            break;
        }
    }
    // The six numbers, the Jolly and the SuperStar in the order of their boxes.
    const std::string* caselle[8] = {&in.numeri[0], &in.numeri[1], &in.numeri[2], &in.numeri[3],
                                     &in.numeri[4], &in.numeri[5], &in.jolly,     &in.superstar};
    std::array<int, 8> v{};
    for (int i = 0; i < 8; ++i) {
        const auto x = numero(*caselle[i]);
        if (!x || *x < 1 || *x > 90)
            return rifiuta(3 + i,
                           i < 6 ? "Il " + std::to_string(i + 1) + "° numero deve essere da 1 a 90."
                           : i == 6 ? std::string("Il Jolly deve essere da 1 a 90.")
                                    : std::string("Il SuperStar deve essere da 1 a 90."));
        v[i] = *x;
    }
    Colonna n{};
    for (int i = 0; i < 6; ++i) n[i] = static_cast<std::uint8_t>(v[i]);
    // Typed as a line of the archive holds them: a draw out of order is
    // refused, not sorted, as a line out of order is no draw to any reader.
    if (const int k = primoNonCrescente(n)) {
        // k is the index of the first number not above the one before it, so k - 1 is valid. For
        // 04-14-14 k is 2: box 5 is named and 14 reported as repeated; for 04-24-14 the 3° is said
        // not to exceed the 2°.
        if (n[k] == n[k - 1])
            return rifiuta(3 + k, "Il numero " + std::to_string(n[k]) + " è inserito due volte.");
        return rifiuta(3 + k, "I numeri vanno inseriti in ordine crescente: il " +
                                  std::to_string(k + 1) + "° (" + std::to_string(n[k]) +
                                  ") non supera il " + std::to_string(k) + "° (" +
                                  std::to_string(n[k - 1]) + ").");
    }
    // The SuperStar is held only to 1-90: it may equal the Jolly or one of the six.
    const int jolly = v[6], superstar = v[7];
    if (std::find(n.begin(), n.end(), jolly) != n.end())
        return rifiuta(9, "Il Jolly " + std::to_string(jolly) + " è uno dei sei numeri.");
    std::string numeri;
    for (int i = 0; i < 6; ++i) numeri += (i ? "-" : "") + due(n[i]);
    c.celle = {data, numeri, due(jolly), due(superstar), testoPremi(in.montepremi, in.jackpot)};
    // A repeat is no refusal: errore stays empty, and the latest matching row is reported. One
    // with no date still needs a text, because an empty ripetuta means no repeat.
    for (auto it = g.righe.rbegin(); it != g.righe.rend(); ++it) {
        if (trim(it->celle()[1], " ") == numeri) {
            c.ripetuta = trim(it->celle()[0], " ");
            if (c.ripetuta.empty()) c.ripetuta = "senza data";
            break;
        }
    }
    return c;
}

bool aggiungiEstrazione(GrigliaArchivio& g, const ControlloEstrazione& c) {
    if (!c.ok()) return false;
    return aggiungiRigaGriglia(g, c.celle);
}

bool eliminaUltimaEstrazione(GrigliaArchivio& g) { return eliminaRigaGriglia(g, g.RigheArchivio); }

}  // namespace klb
