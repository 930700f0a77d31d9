#pragma once
// Where each built catalogue table comes from: a rule in code, or a section of
// an embedded data file under data/embed/catalogue/. Immutable once built.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reduced/catalogue/construct.h"

namespace klb::catalogue {

using Regola = std::function<std::vector<std::string>()>;

// Data file format (Windows-1252 text, one item a line):
//   # comment
//   [O6N10F0G22V01]            a table, named by a key it answers
//   "1 2 3 4 5 6 "             its columns in order, exactly as stored
class Registro {
public:
    static const Registro& istanza();

    std::optional<std::vector<std::string>> colonne(std::string_view nome) const;
    std::vector<std::string> nomi() const;
    // True when the table is made by a rule (not read from data).
    bool perRegola(std::string_view nome) const;
    // The written columns of a table also made by rule, when the data hold them.
    std::optional<std::vector<std::string>> dati(std::string_view nome) const;

private:
    Registro();
    std::map<std::string, Regola, std::less<>> regole_;
    std::map<std::string, std::string_view, std::less<>> sezioni_;
    // The columns of each rule, made once on first use. A rule may ask for
    // another table, hence the recursive lock.
    mutable std::recursive_mutex fatteMutex_;
    mutable std::map<std::string, std::vector<std::string>, std::less<>> fatte_;
};

// Parses one data-file section body into its column strings.
std::vector<std::string> leggiSezione(std::string_view corpo);

// The rules, one registration function per family (defined with the family).
// Columns of the six-number 2-if-2 table on n numbers made by rule (empty when
// the table has no rule).
std::vector<std::vector<int>> o6G22Colonne(int n);
void registraRegoleO6G22(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO6G23(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO6G24(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO6G25(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO6G33(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO6G45(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO6G44G55(std::map<std::string, Regola, std::less<>>& regole);
// Four-number families.
void registraRegoleO4G23(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO4G33(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR4G14(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR4G24(std::map<std::string, Regola, std::less<>>& regole);
// Three-number 1 if 3 (table c of c columns) and two-number 1 if 2 (table c
// of c columns), and the six-number 3-if-3 tables with two fixed numbers.
Colonne r3G13Colonne(int c);
Colonne r2G12Colonne(int c);
void registraRegoleR3G13(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR2G12(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleF2G33(std::map<std::string, Regola, std::less<>>& regole);
// Three-number orthogonal 2 if 2 on n numbers (empty when not built).
Colonne o3G22Colonne(int n);
void registraRegoleO3G22(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR3G23(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO6G35(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR6G46(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR6G26(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR6G36(std::map<std::string, Regola, std::less<>>& regole);
// Five-number families.
Colonne r5G15Colonne(int c);
void registraRegoleO5G22(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR5G15(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR5G25(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO5G33(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO5G44(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO5G34(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR5G45(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleR5G35(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO5G23(std::map<std::string, Regola, std::less<>>& regole);
void registraRegoleO5G24(std::map<std::string, Regola, std::less<>>& regole);

}  // namespace klb::catalogue
