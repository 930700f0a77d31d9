#pragma once
// Counter systems generated from one forecast: single slips of up to five
// panels, integral systems, and reduced or orthogonal systems taken from the
// catalogue. Each system's numbers are drawn among the numbers in play and
// every fixed number is in every system (in every panel). The systems are
// drawn on the window's document and written as blocks through the print
// side (counter_print), one forecast line per system into prono.txt.
#include <array>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/progress.h"
#include "core/print/counter_print.h"
#include "core/print/receipt.h"
#include "core/retail/handover.h"

namespace klb {
class DataRoot;
}

namespace klb::retail {

// The 37 slip costs in columns, ascending (index 1..37).
const std::array<int, 38>& costiSchedina();
bool costoValido(int colonne);
// Panels 1..5 (6, 7 or 8 numbers, 0 empty) of a valid cost; all 0 otherwise.
std::array<int, 6> pannelliCosto(int colonne);
// `componiSchedina``: `valore` moved on to a valid cost (wrapping from above
// `massimo` back to `minimo`), its panels in `pannelli`. Returns the cost.
int componiSchedina(int valore, int minimo, int massimo, std::array<int, 6>& pannelli);
// The next value of a cycle min, min+1, ..., max, min, ... (`corrente` starts
// at min - 1); a fixed value when `fisso`.
int prossimoValore(int& corrente, bool fisso, int valoreFisso, int minimo, int massimo);

// The catalogue key of a counter system: "R6N07F2G56", "O6N12F0G44".
std::string codiceBanco(bool ortogonale, int nonFisse, int fisse, int garanzia);
// "Ridotto Gar. di 1 '5' con 6 N°" or, orthogonal, "... con 5 N°".
std::string descrizioneBanco(bool ortogonale, int garanzia);

enum class TipoBanco { Singole = 1, Ridotti = 2, Integrali = 4 };

struct ParametriBanco {
    TipoBanco tipo = TipoBanco::Singole;
    bool ortogonale = false;
    int garanzia = 5;  // 5, 4, 3
    int sistemi = 1;   // 1..100
    bool numeriMinMax = false;
    int numeri = 9, numeriMin = 9, numeriMax = 9;
    bool costoMinMax = false;
    int costoFisso = 2, costoMin = 2, costoMax = 2;
    int quote = 1;
    std::uint64_t seme = 1;
    // One catalogue lookup per key a run (off only to measure the gain).
    bool unaRicercaPerChiave = true;
};

struct EsitoGenerazione {
    int generati = 0;
    bool fermato = false;            // the user stopped it
    std::vector<std::string> prono;  // lines of giocate\prono.txt
    // A notice for the user ("Numeri Insufficienti:", "Presenze non
    // Sufficienti:", "Ridotto manomesso:"); empty title when none.
    std::string titolo;
    std::vector<std::string> righe;
    bool manomesso = false;          // the notice is about a damaged reduced system
    bool tornaImpostazioni = false;  // the setup view is shown again
};

// Runs one generation. `g` is fresh apart from its `NumeroProgressivoStampa`
// (the contest's counter); `doc` is started; `ricevuta` carries the shop
// header and prices for each system's page. The stop token is asked after
// every system (and every slip of a system).
EsitoGenerazione generaBanco(const StatiNumeri& pronostico, const ParametriBanco& p,
                             print::GenerazioneBanco& g, print::OpzioniBanco& o,
                             preview::cPrinterPreview& doc, const print::DatiRicevuta& ricevuta,
                             const DataRoot& dati, const ProgressSink& progresso = {},
                             std::stop_token stop = {});

}  // namespace klb::retail
