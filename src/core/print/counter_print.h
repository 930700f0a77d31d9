#pragma once
// The print side of the retailer's counter systems: the slips of one
// generation composed as pages of one document (single slips, integral
// systems, or reduced and orthogonal systems each after its description
// page), the blocks of giocate\cpova.txt and the rows of the systems grid;
// then which pages a print takes, and the filing of a printed system into
// giocate\cedolina.txt and the contest's giocate\C<n>.cna.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/binomial.h"
#include "core/base/column_store.h"
#include "core/base/currency.h"
#include "core/base/print_layout.h"
#include "core/preview/printer_preview.h"
#include "core/print/slip_calibration.h"

namespace klb {
class DataRoot;
}

namespace klb::print {

inline constexpr int kMassimoSistemiBanco = 100;

// The systems of one generation, as the generators leave them and as the
// drawing adds to them.
struct GenerazioneBanco {
    std::string TipoSistemaBanco = "Singole Schedine";
    std::int32_t SchedineDaGenerare = 0;
    // (slip 1..100)(column 1..5)(position 1..90): the column's numbers in
    // ascending order, 0 after the last.
    std::vector<std::array<std::array<std::uint8_t, 91>, 6>> SchedineBanco =
        std::vector<std::array<std::array<std::uint8_t, 91>, 6>>(kMassimoSistemiBanco + 1);
    std::array<std::int32_t, kMassimoSistemiBanco + 1> ColonneSchedineBanco{};
    std::array<std::int32_t, 91> PronosticoBanco{};
    std::uint8_t FisseBanco = 0;
    std::int32_t ColonneBanco = 0;
    std::int32_t NumeriSistemaBanco = 0;
    std::int32_t ContatoreSchedine = 1;
    std::string SistemaInStampa;
    // Per grid row: the first and last slip of its system over the generation.
    std::array<std::array<std::int32_t, 2>, kMassimoSistemiBanco + 1> IntervalliSistemi{};
    // The grid rows after the headings: "Nome S.", "Num. Fisse", "Schedine",
    // "Colonne", "Euro Lire".
    std::vector<std::array<std::string, 5>> righe;
    // The last progressive number given (read from the contest's counter
    // before the generation).
    std::int32_t NumeroProgressivoStampa = 0;
    // The lines of giocate\cpova.txt, one block per system.
    std::vector<std::string> cpova;
    // Rows already filed in the contest's archive by this generation.
    std::vector<bool> registrati = std::vector<bool>(kMassimoSistemiBanco + 1, false);
};

struct OpzioniBanco {
    TaraturaStampa taratura;
    LayoutStampa layout;
    bool estera = false;  // custom slips
    int ColonnePerSchedina = 5;
    Currency CostoColonna;
    int GiocaSuperStar = 1, SuperStarPerSchedina = 0;
    int quote = 1;     // the shares chosen
    int garanzia = 0;  // 5, 4, 3 from the guarantee options, 0 for none
    std::string data, ora;
    TabellaCombinazioni TabellaCombinazioni_{};
};

struct EsitoBanco {
    int pagine = 0;          // slip pages drawn
    bool annullata = false;  // the user stopped it, or a system ran out of columns
};

// `stampaSchedineBanco`: every generated slip (single slips or one-column
// integral systems) on a page of its own, with its block and grid row.
// `annulla` is asked after every slip; true ends the run before the next.
EsitoBanco stampaSchedineBanco(preview::cPrinterPreview& doc, GenerazioneBanco& g,
                               const OpzioniBanco& o, const std::function<bool()>& annulla = {});
// `stampaSistemaBanco`: one reduced or orthogonal system of `ColonneBanco`
// columns spread over slips; `stato` is the state of each number. Reading
// stops at `ColonneBanco` even when more columns are at hand.
EsitoBanco stampaSistemaBanco(preview::cPrinterPreview& doc, GenerazioneBanco& g,
                              const OpzioniBanco& o, const std::vector<Colonna>& colonne,
                              const std::array<std::int32_t, 91>& stato,
                              const std::function<bool()>& annulla = {});

// The range of the system of grid row r (1-based): its slips 1..n.
std::array<std::int32_t, 2> intervalloRiga(const GenerazioneBanco& g, int r);
// The pages a print of grid row r takes from the generation's document:
// `intero` prints the whole system, otherwise slips `prima`..`ultima`.
// `tipoGenerazione`: 1 single slips, 2 reduced or orthogonal systems, 4
// integral systems; `opzioneCedola` 1 puts a system's description page first.
std::vector<int> pagineBanco(int tipoGenerazione, int opzioneCedola, int prima, int ultima,
                             const GenerazioneBanco& g, int r, bool intero);

// giocate\cpova.txt, the folder created when missing.
bool scriviCpova(const DataRoot& root, const std::vector<std::string>& righe,
                 std::string* errore = nullptr);

// `registraSistemaBanco`: the block of grid row r of giocate\cpova.txt
// becomes giocate\cedolina.txt and is appended to giocate\C<concorso>.cna
// (once per generation: a reprint does not file it again); the contest's
// counter stores the generation's last number. "" or the failure.
std::string registraSistemaBanco(const DataRoot& root, GenerazioneBanco& g, int r,
                                 std::int32_t concorso);
// Its two halves, so that a print files its system only once the slips
// reached the printer: the hand-over of row r, then its filing.
std::string consegnaSistemaBanco(const DataRoot& root, int r);
std::string archiviaSistemaBanco(const DataRoot& root, GenerazioneBanco& g, int r,
                                 std::int32_t concorso);

// The message of a printer error of the counter window.
struct MessaggioErrore {
    bool nessuno = false;          // 76: the folder giocate is created, nothing shown
    bool finestraSistema = false;  // the system's message box, not `Avviso`
    std::string titolo;
    std::array<std::string, 4> righe;  // `Avviso` lines 1..4, or the box's text in [0]
};
MessaggioErrore messaggioErroreStampante(int codice);

}  // namespace klb::print
