#include "core/archive/draw_entry.h"

#include <algorithm>

#include "core/archive/working_selection.h"
#include "core/base/textfile.h"
#include "core/conditions/draw_values.h"

namespace klb {

namespace {

// The box read as a whole number; nullopt when empty or not only digits.
std::optional<int> numero(const std::string& box) {
    std::string t = trim(box, " ");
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
    if (!g || !m || !a || giornoSettimana(*g, *m, *a) == 0) return std::nullopt;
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
        if (i > 0 && (d.size() - i) % 3 == 0) out += '.';
        out += d[i];
    }
    return out;
}

std::string testoPremi(const std::string& montepremi, const std::string& jackpot) {
    std::string m = raggruppaMigliaia(montepremi);
    if (m.size() < 19) m.append(19 - m.size(), ' ');
    return m + raggruppaMigliaia(jackpot);
}

ControlloEstrazione controllaEstrazione(const GrigliaArchivio& g, const InserimentoEstrazione& in) {
    ControlloEstrazione c;
    auto giorno = numero(in.giorno), mese = numero(in.mese), anno = numero(in.anno);
    if (!giorno || *giorno < 1 || *giorno > 31) {
        c.errore = "Il giorno deve essere da 1 a 31.";
        return c;
    }
    if (!mese || *mese < 1 || *mese > 12) {
        c.errore = "Il mese deve essere da 1 a 12.";
        return c;
    }
    if (!anno || *anno < 1000 || *anno > 9999) {
        c.errore = "L'anno deve avere quattro cifre.";
        return c;
    }
    const std::string data = due(*giorno) + "-" + due(*mese) + "-" + std::to_string(*anno);
    if (giornoSettimana(*giorno, *mese, *anno) == 0) {
        c.errore = "La data " + data + " non esiste.";
        return c;
    }
    // The new draw goes at the end: it must come after the latest draw with a date.
    const int chiave = *anno * 10000 + *mese * 100 + *giorno;
    for (auto it = g.righe.rbegin(); it != g.righe.rend(); ++it) {
        if (auto k = chiaveData(it->celle[0])) {
            if (chiave <= *k) {
                c.errore = "La data " + data + " non segue quella dell'ultima estrazione (" +
                           trim(it->celle[0], " ") + ").";
                return c;
            }
            break;
        }
    }
    std::array<int, 6> n{};
    for (int i = 0; i < 6; ++i) {
        auto v = numero(in.numeri[i]);
        if (!v || *v < 1 || *v > 90) {
            c.errore = "Il " + std::to_string(i + 1) + "° numero deve essere da 1 a 90.";
            return c;
        }
        n[i] = *v;
    }
    std::sort(n.begin(), n.end());
    for (int i = 0; i < 5; ++i) {
        if (n[i] == n[i + 1]) {
            c.errore = "Il numero " + std::to_string(n[i]) + " è inserito due volte.";
            return c;
        }
    }
    auto jolly = numero(in.jolly), superstar = numero(in.superstar);
    if (!jolly || *jolly < 1 || *jolly > 90) {
        c.errore = "Il Jolly deve essere da 1 a 90.";
        return c;
    }
    if (std::find(n.begin(), n.end(), *jolly) != n.end()) {
        c.errore = "Il Jolly " + std::to_string(*jolly) + " è uno dei sei numeri.";
        return c;
    }
    if (!superstar || *superstar < 1 || *superstar > 90) {
        c.errore = "Il SuperStar deve essere da 1 a 90.";
        return c;
    }
    std::string numeri;
    for (int i = 0; i < 6; ++i) numeri += (i ? "-" : "") + due(n[i]);
    c.celle = {data, numeri, due(*jolly), due(*superstar), testoPremi(in.montepremi, in.jackpot)};
    for (auto it = g.righe.rbegin(); it != g.righe.rend(); ++it) {
        if (trim(it->celle[1], " ") == numeri) {
            c.ripetuta = trim(it->celle[0], " ");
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
