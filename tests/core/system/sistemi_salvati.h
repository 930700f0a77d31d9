#pragma once
// Test helper: saved systems written straight to a data folder (definition
// with its column count and forecast, columns one a line), and random
// columns for the comparisons with the plain scans.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/datapaths.h"
#include "core/testutil.h"

namespace klb::test {

// Definition of `n` columns; `stati` the forecast of numbers 1..90 (all 0
// when empty).
inline std::string definizione(long long n, const std::vector<int>& stati = {}) {
    std::string s;
    for (int k = 1; k <= 20; ++k)
        s += " " + std::to_string(k == 9 || k == 6 || k == 8 ? n : 0) + " ";
    s += "\r\n";
    for (int i = 0; i < 90; ++i)
        s += " " +
             std::to_string(i < static_cast<int>(stati.size()) ? stati[static_cast<std::size_t>(i)]
                                                               : 0) +
             " ";
    return s + "\r\nSistema Colonnare\r\n";
}

// Definitions of `n` columns whose head is out of its places, each with the
// refusal every reader of a saved system gives it.
struct TestaFuoriPosto {
    const char* caso;
    std::string qdf;
    const char* errore;
};
inline std::vector<TestaFuoriPosto> testeFuoriPosto(long long n) {
    const std::string normale = definizione(n);
    const std::size_t fineTesta = normale.find("\r\n");
    const std::string testa = normale.substr(0, fineTesta);
    std::string pronostico =
        normale.substr(fineTesta + 2, normale.find("\r\n", fineTesta + 2) - fineTesta - 2);
    // Each value is written " v ": the tenth ends at the eleventh blank pair.
    std::size_t decimo = 0;
    for (int k = 0; k < 10; ++k) decimo = testa.find(' ', testa.find_first_not_of(' ', decimo)) + 1;
    const std::string dueRighe = testa.substr(0, decimo) + "\r\n" + testa.substr(decimo) + "\r\n";
    const std::string tipo = "Sistema Colonnare\r\n";
    std::string controllo = pronostico;
    controllo[3 * 45 - 1] = '\x01';  // right after the 45th value, all " 0 "
    return {
        {"a 21st header value alone on line 3", dueRighe + " 0 \r\n" + pronostico + "\r\n" + tipo,
         "riga 3: intestazione non valida, più di 20 valori"},
        {"empty lines before the kind text", testa + "\r\n" + pronostico + "\r\n\r\n\r\n" + tipo,
         "riga 5: testo fuori posto, il tipo del sistema è alla riga 3"},
        {"a control byte in the forecast", testa + "\r\n" + controllo + "\r\n" + tipo,
         "riga 2: stato del numero 45 non valido"},
    };
}

inline std::string righe(const std::vector<Colonna>& cs) {
    std::string s;
    for (const Colonna& c : cs) s += rigaColonna(c.data()) + "\r\n";
    return s;
}

// klb\<nome>.qdf (header count `n`, -1: the columns' count) and klb\<nome>.cna.
inline void salvato(const DataRoot& root, const std::string& nome, const std::vector<Colonna>& cs,
                    long long n = -1, const std::vector<int>& stati = {}) {
    writeFile(root.resolve("klb\\" + nome + ".qdf"),
              definizione(n < 0 ? static_cast<long long>(cs.size()) : n, stati));
    writeFile(root.resolve("klb\\" + nome + ".cna"), righe(cs));
}

// Positions of `k` whose number is one of the numbers of `c`: the points of
// the plain scans, counted number by number.
inline int puntiPosizione(const Colonna& k, const Colonna& c) {
    int n = 0;
    for (std::uint8_t v : k)
        if (std::find(c.begin(), c.end(), v) != c.end()) ++n;
    return n;
}

inline Colonna C(int a, int b, int c, int d, int e, int f) {
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
            static_cast<std::uint8_t>(e), static_cast<std::uint8_t>(f)};
}

// Random ascending columns of six different numbers of 1..`massimo` (a
// small range makes many shared numbers and repeats).
inline std::vector<Colonna> casuali(std::size_t n, int massimo, std::uint32_t seme) {
    std::mt19937 g(seme);
    std::vector<Colonna> out;
    for (std::size_t i = 0; i < n; ++i) {
        std::array<int, 6> v{};
        for (int k = 0; k < 6; ++k) {
            bool nuovo;
            do {
                v[static_cast<std::size_t>(k)] =
                    static_cast<int>(g() % static_cast<unsigned>(massimo)) + 1;
                nuovo = true;
                for (int q = 0; q < k; ++q)
                    nuovo =
                        nuovo && v[static_cast<std::size_t>(q)] != v[static_cast<std::size_t>(k)];
            } while (!nuovo);
        }
        std::sort(v.begin(), v.end());
        out.push_back(C(v[0], v[1], v[2], v[3], v[4], v[5]));
    }
    return out;
}

}  // namespace klb::test
