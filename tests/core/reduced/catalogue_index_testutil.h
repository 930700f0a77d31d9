#pragma once
// The catalogue tables off their stated count or shape, as the catalogue index
// lists them (tools/catalogue/INDEX.md, written from the tables themselves by
// tools/catalogue/index.sh): the one place the tests take a shipped count
// from, so that a smaller table changes the data and the index, never a test.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace klb::test {

struct VoceIndice {
    int dichiarate = 0;  // the count of the table it stands for
    int spedite = 0;     // the count shipped
    std::string nota;    // what it lacks of its stated shape ("" when only the count)
};

// The rows "| `KEY` | stated | shipped | note |" of the index's sections on
// the tables above their stated count and those short of their shape.
inline const std::map<std::string, VoceIndice, std::less<>>& indiceCatalogo() {
    static const auto voci = [] {
        std::map<std::string, VoceIndice, std::less<>> m;
        std::ifstream in(KLB_CATALOGUE_INDEX);
        std::string riga;
        bool sezione = false;
        while (std::getline(in, riga)) {
            if (riga.rfind("## ", 0) == 0) sezione = riga.find("stated") != std::string::npos;
            if (!sezione || riga.rfind("| `", 0) != 0) continue;
            std::istringstream campi(riga);
            std::string vuoto, chiave, dichiarate, spedite, nota;
            std::getline(campi, vuoto, '|');
            std::getline(campi, chiave, '|');
            std::getline(campi, dichiarate, '|');
            std::getline(campi, spedite, '|');
            std::getline(campi, nota, '|');
            const auto a = chiave.find('`'), b = chiave.rfind('`');
            const auto pulita = [](const std::string& s) {
                const auto i = s.find_first_not_of(' '), j = s.find_last_not_of(' ');
                return i == std::string::npos ? std::string() : s.substr(i, j - i + 1);
            };
            m[chiave.substr(a + 1, b - a - 1)] =
                VoceIndice{std::stoi(dichiarate), std::stoi(spedite), pulita(nota)};
        }
        return m;
    }();
    return voci;
}

// The index's row of a table, or none when it ships at its stated count and shape.
inline const VoceIndice* voceIndice(std::string_view chiave) {
    const auto& m = indiceCatalogo();
    const auto it = m.find(chiave);
    return it == m.end() ? nullptr : &it->second;
}

// The count the table under KEY ships: the index's when it lists the table
// (whose stated count must then be the one the test knows), else the stated.
inline int colonneSpedite(std::string_view chiave, int dichiarate) {
    const VoceIndice* v = voceIndice(chiave);
    if (!v) return dichiarate;
    EXPECT_EQ(v->dichiarate, dichiarate) << chiave;
    return v->spedite;
}

// True when the index says the table lacks what NOTA names ("telling columns").
inline bool senza(std::string_view chiave, std::string_view nota) {
    const VoceIndice* v = voceIndice(chiave);
    return v && v->nota.find(nota) != std::string::npos;
}

}  // namespace klb::test
