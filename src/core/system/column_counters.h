#pragma once
// The column counters of the forecast window and the final count of the
// status bar, from the current system (`aggiornaColonneFinali``), and the
// guarantee shown for a development.
#include <cstdint>
#include <string>

namespace klb {

struct Impostazioni;
struct SistemaCorrente;

struct ContatoriColonne {
    std::string condizionate;   // "Col. condizionate": ColonneTrovate
    std::string ridotte;        // "Col. ridotte": ColonneFinali
    std::string eliminate;      // "Col. Eliminate": `colonneEliminate`, "0" without one
    std::string garanzia;       // "Gar."
    std::string su;             // "Su."
    std::string fattore;        // "Fatt. Riduz."
    std::string rappresentate;  // "Col. Rappr."
    std::string costo;          // "Lire, Euro": cost of the columns held
    // The cost above stands in for the forecast's integral cost: the system
    // holds columns, or is to be developed again and holds none.
    bool costoColonneTenute = false;
    std::string stato;  // status bar: `testoColonneFinali`
    // "Col. ridotte" light cyan for a reduced system (guarantee neither 0
    // nor 6), else pale red.
    bool ridottoColorato = false;
};

// Guarantee and hit count of an orthogonal code 1..14 (0 outside).
int garanziaOrtogonale(int codice);
int suOrtogonale(int codice);

// "Fatt. Riduz.": rappresentate / finali cut to two decimals with a comma
// ("333,33", "3,75", "2,"); "0" unless both are above 0.
std::string testoFattoreRiduzione(std::int32_t rappresentate, std::int32_t finali);

// The status bar's final count, "Colonne finali = N"; for a system opened
// without its columns, the line that says F5 develops them again.
std::string testoColonneFinali(const SistemaCorrente& sys);

// Also marks the columns as developed when the system holds some.
ContatoriColonne aggiornaColonneFinali(SistemaCorrente& sys, const Impostazioni& imp);

}  // namespace klb
