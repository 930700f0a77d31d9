#pragma once
// The working selection vrel\archivio2.cna: the archive lines (cut to 31
// characters, archive order) that statistics and conditions examine. It is
// written from the search settings (range, months, monthly contest numbers,
// weekdays), from the whole archive, or from a personal archive; each write
// replaces the file atomically and is followed by the delay scans.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive_state.h"
#include "core/archive/search_settings.h"

namespace klb {

class DataRoot;

// Weekday of a Gregorian date, 1 Monday .. 7 Sunday; 0 when day, month and
// year do not form a valid date.
int giornoSettimana(int giorno, int mese, int anno);

// The filter test over candidate lines, given in file order. The monthly
// contest number restarts at 1 whenever the month text differs from the
// previous candidate's, so every candidate must pass through `passa`.
class FiltroConcorsi {
public:
    explicit FiltroConcorsi(const ImpostazioniRicerca& imp) : imp_(imp) {}
    // `e` is the draw read from `riga`.
    bool passa(const Estrazione& e, std::string_view riga);

private:
    const ImpostazioniRicerca& imp_;
    std::string mesePrecedente_;
    int concorso_ = 0;
    bool primo_ = true;
};

// The archive's draws in the range that pass the filters, as lines cut to
// 31 characters. The range counts archive lines; a damaged line in it is
// left out, an empty draw passes.
std::vector<std::string> selezioneConcorsi(const LetturaEstrazioni& archivio,
                                           const ImpostazioniRicerca& imp);

// `contaConcorsiInGioco``: the preview of the window.
struct AnteprimaRicerca {
    std::int64_t conteggio = 0;
    std::string dataPrima;   // date of the first candidate line ("" when none)
    std::string dataUltima;  // date of line `ultimaRiga` ("" when there is none)
};
AnteprimaRicerca contaConcorsiInGioco(const LetturaEstrazioni& archivio,
                                      const ImpostazioniRicerca& imp);

// Writers, each from the archive or a personal archive (the selection is
// the program's own file). Each replaces vrel\archivio2.cna atomically,
// sets `NumColVincenti` and `selezione`, and returns the lines it left out;
// on failure the file and the state stay as they were and `errore` says
// why. A failed flush of the folder after the new file took its place is
// no failure: both are the new selection, and `erroreDisco` says what the
// disk reported. None runs the delay scans: see `aggiornaSelezione`.
// `scriviSelezioneConcorsi`` (a missing archive gives an empty selection).
ScritturaSelezione scriviSelezioneConcorsi(const DataRoot& root, const ImpostazioniRicerca& imp,
                                           StatoArchivio& s, std::string* errore = nullptr);
// `scriviTuttoArchivio``.
ScritturaSelezione scriviTuttoArchivio(const DataRoot& root, StatoArchivio& s,
                                       std::string* errore = nullptr);
// `apriArchivioPersonale``: the personal archive vrel\<nome>.cna ("archivio" is
// the archive itself), its first 1,000,000 draws. A missing or unreadable
// file is refused with a message and the selection is left as it was. A
// file with no draw (every line damaged) gives the whole archive at once,
// as an empty selection is never left (`tuttoArchivio`), and one message
// says why and what the selection holds.
ScritturaSelezione apriArchivioPersonale(const DataRoot& root, const std::string& nome,
                                         StatoArchivio& s, std::string* errore = nullptr);

// The search settings in effect: the saved ones over the defaults of a
// first opening for an archive of `righeArchivio` lines.
ImpostazioniRicerca impostazioniRicercaSalvate(const DataRoot& root, std::int64_t righeArchivio);
// Writes the selection of the settings' mode (the whole archive when the
// filters select nothing). No delay scan.
ScritturaSelezione scriviSelezioneDaImpostazioni(const DataRoot& root,
                                                 const ImpostazioniRicerca& imp, StatoArchivio& s,
                                                 std::string* errore = nullptr);
// The one rule for a line no reader takes in a file the selection is made
// from, the selection itself included: it is left out, every other line is
// kept as it stands, and it is never replaced by draws of another file or
// range. What the user is told of those among lines `daRiga`..`aRiga` (from
// 1), the selection keeping `tenute` lines: the file, the lines, and that
// they are left out; empty when there are none.
std::string avvisoRigheLasciateFuori(const LetturaEstrazioni& l, std::size_t daRiga,
                                     std::size_t aRiga, std::size_t tenute);
// The same for the selection's own lines no reader takes (`selezione` is its
// reading, an earlier version's or one edited by hand): each line named is
// followed by the line of the user's file it came from, which the user
// knows ("Viene dalla riga 302 di vrel\mio.cna"): the first line whose first
// 31 characters are that line, in a personal archive, else in the archive.
std::string avvisoRigheSelezione(const DataRoot& root, const LetturaEstrazioni& selezione);
// What the scans keep of those lines, and their notice without the origins,
// which cost a reading of every file the selection may come from.
RigheDanneggiateSelezione righeDanneggiateSelezione(const LetturaEstrazioni& selezione);
std::string avvisoRigheSelezione(const RigheDanneggiateSelezione& righe);
// What the last scans have to tell (`erroreScansione`), their damaged lines
// each named with the line it came from, looked up now: only when it is told.
std::string avvisoScansione(const DataRoot& root, const StatoArchivio& s);

// Start-up: a missing selection is made anew from the archive and the saved
// search settings, as their "OK" writes it. Nothing happens when the
// selection exists or there is no archive (missing, or unreadable:
// `erroreArchivio` says why). No delay scan.
ScritturaSelezione ripristinaSelezioneMancante(const DataRoot& root, StatoArchivio& s,
                                               std::string* errore = nullptr);
// A selection holding lines no reader takes (an earlier version's, one
// edited by hand) is written again without them, by the rule above, then
// scanned. The scans count it so before, and tell it (`erroreScansione`):
// this is called once the user has been told, so that the telling is not
// lost, and tells nothing. Nothing happens to a selection read whole or
// missing.
bool risanaSelezione(const DataRoot& root, StatoArchivio& s, std::string* errore = nullptr);

// "OK" of the search settings: writes the selection of the chosen mode (the
// whole archive when the filters select nothing), saves the settings, then
// runs the delay scans. Not `riuscita`, with a message, when a file could not
// be written; what the selection left out is returned all the same.
ScritturaSelezione confermaRicerca(const DataRoot& root, const ImpostazioniRicerca& imp,
                                   StatoArchivio& s, std::string* errore = nullptr);
// Closing the search settings without "OK": an empty selection, or one left
// behind after the archive was saved (`dopoSalvataggioArchivio`), becomes the
// whole archive; then the delays are recomputed. Returns nothing to tell when
// it wrote nothing.
ScritturaSelezione chiudiRicerca(const DataRoot& root, bool dopoSalvataggioArchivio,
                                 StatoArchivio& s, std::string* errore = nullptr);
// The delay scans after the selection changed (returns their result).
bool aggiornaSelezione(const DataRoot& root, StatoArchivio& s);

// The archive holds no line yet: its file is missing or empty.
bool archivioVuoto(const DataRoot& root);
// The one hint every window that counts draws shows when it has none: an
// empty or missing archive is named (vrel\archivio.cna) with how to enter
// draws; else the working selection (vrel\archivio2.cna) is named, with how
// to choose them.
std::string avvisoNessunaEstrazione(const DataRoot& root);
// What a reading of the selection could not take, as the scans keep it in
// `erroreSelezione` and `esitoSelezione`: no text when it was read whole;
// its damaged lines; the hint when neither it nor the archive exists; else
// that it is missing or unreadable.
struct ProblemaSelezione {
    EsitoSelezione esito = EsitoSelezione::Letta;
    std::string testo;
};
ProblemaSelezione problemaLetturaSelezione(const DataRoot& root, const LetturaEstrazioni& lettura);
// The archive and the selection that are there but cannot be read at all
// (anything but a plain file in their place, no permission), as the start
// tells them: one message a file, naming it and why. None when both read or
// are missing.
std::vector<std::string> estrazioniNonLette(const DataRoot& root);
// What a window that counts the selection's draws shows above its figures:
// the faults of the archive and of the selection, or, when it has no draw
// and nothing else is wrong (or the selection's fault is that there is no
// archive), the one hint.
std::string avvisoSelezione(const DataRoot& root, std::size_t estrazioni,
                            const std::string& erroreArchivio, const std::string& erroreSelezione,
                            EsitoSelezione esitoSelezione);

}  // namespace klb
