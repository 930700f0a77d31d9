#pragma once
// What the rest of the program reads of the draw archive: the working
// selection (the draws every statistic and condition examines) and the delay
// tables computed over it at start-up and after each change of the selection.
// Owned by `Sessione` as `archivio`.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/base/currency.h"

namespace klb {

// Draws the delay scans look back over at most.
constexpr std::int32_t kFinestraRitardi = 5000;
// Size of the pair table: index a * 100 + b for a pair a < b.
constexpr std::size_t kIndiciAmbi = 9091;

// What a reading of the working selection came to, beside the text that
// tells it: the windows decide by this, never by the text.
enum class EsitoSelezione : std::uint8_t {
    Letta,           // read; its damaged lines, if any, are named
    NessunArchivio,  // missing, and the archive has no draw yet: the one hint tells it
    Illeggibile,     // missing or unreadable
};

// The working selection's own lines no reader takes, as the scans found
// them: what their notice names (`avvisoScansione`).
struct RigheDanneggiateSelezione {
    std::string danno;                  // the first one's fault, file and line named
    std::vector<std::size_t> righe;     // every one (from 1, ascending)
    std::vector<std::string> nominate;  // the first ones the notice names, as they stand
    std::size_t tenute = 0;             // the selection's other lines
};

struct StatoArchivio {
    // `NumColVincenti`: draws of vrel\archivio2.cna (its lines but the
    // damaged ones), set with `selezione` by `contaEstrazioni` alone.
    std::int32_t NumColVincenti = 0;
    // The draws of vrel\archivio2.cna as its one reading gives them, oldest
    // first (date, contest number in its year, six numbers ascending, Jolly,
    // SuperStar): what every statistic, delay and link counts. An empty line
    // is an empty draw; a damaged line is named in `erroreSelezione` and
    // left out.
    std::vector<Estrazione> selezione;

    // Over the last min(NumColVincenti, 5000) draws of the selection (M):
    // `RitardoAmbate`[n]: draws since number n came out (M when it did not).
    std::array<std::int32_t, 91> RitardoAmbate{};
    // `RitardoAmbi`[a*100+b]: draws since the pair a < b came out; M for a
    // pair that did not, and for every index that is no pair.
    std::vector<std::int32_t> RitardoAmbi = std::vector<std::int32_t>(kIndiciAmbi, 0);
    // `RitardiVari`: appearances, mean interval (M / appearances), current
    // delay, longest completed absence, delay in mean intervals, appearances
    // in percent of M. Currency values are rounded to two decimals; all 0 for
    // a number never drawn (its delay is M).
    std::array<std::int32_t, 91> RitVariUsciti{};
    std::array<Currency, 91> RitVariIntervallo{};
    std::array<std::int32_t, 91> RitVariRitardo{};
    std::array<std::int32_t, 91> RitVariRitardoMax{};
    std::array<Currency, 91> RitVariRapporto{};
    std::array<Currency, 91> RitVariPercUscita{};

    // `RitardoNumeri`: current delay of each number over the whole selection.
    std::array<std::int32_t, 91> RitardoNumeri{};

    // Why the selection could not be read whole (missing, unreadable, or
    // damaged at named lines), empty when it was; statistics show it
    // instead of figures of zero.
    std::string erroreSelezione;
    EsitoSelezione esitoSelezione = EsitoSelezione::Letta;

    // What the last reading of vrel\archivio.cna found wrong (a folder in its
    // place, lines that are no draws and so are not counted), empty when
    // nothing; the statistics and the archive's windows show it.
    std::string erroreArchivio;

    // What the last scans could not count (file and line named), empty when
    // fine; the GUI shows it, so no line is left out in silence, with where
    // each line came from (`avvisoScansione`, from `dannoSelezione`).
    std::string erroreScansione;
    RigheDanneggiateSelezione dannoSelezione;

    // The personal archive ("vrel\mio.cna") whose draws the selection is,
    // chosen with "Aprimi questo Archivio"; empty when the selection comes
    // from the archive. Kept by every writer of the selection, so that the
    // one that puts the archive in its place says so
    // (`ScritturaSelezione::personaleLasciato`); a start knows none.
    std::string archivioPersonale;
};

// What a road that writes the working selection returns for the user to be
// told, so that none can forget it: every writer gives it, and the GUI shows
// it in one place. A road that wrote nothing returns it empty. No
// conversion to bool: a caller that asks only whether it was written says
// so (`riuscita`), the lines left out in plain sight beside it.
struct [[nodiscard]] ScritturaSelezione {
    // False: a file could not be written (the road's `errore` says which).
    bool riuscita = true;
    // The lines the write left out of the file it was taken from, as
    // `avvisoRigheLasciateFuori` tells them; empty when none.
    std::string lasciateFuori;
    // The new selection is the file's and the state's, but the disk reported
    // an error on its folder after (it may not survive a crash): said, naming
    // the file; empty when none.
    std::string erroreDisco;
    // The scans ran after it: what they could not count is told too
    // (`avvisoScansione`).
    bool scansionata = false;
    // The file chosen held no draw: the selection is the whole archive, as
    // it would be at the window's closing, and `lasciateFuori` says so.
    bool tuttoArchivio = false;
    // The write put the archive's draws in the place of the personal archive
    // chosen as the selection (`StatoArchivio::archivioPersonale`): the one
    // line that names it and what the selection is now; empty otherwise.
    std::string personaleLasciato;
    static ScritturaSelezione fallita() {
        ScritturaSelezione w;
        w.riuscita = false;
        return w;
    }
};

}  // namespace klb
