#pragma once
// How a link or a points quadro would have fared on the draws of the working
// selection. Each draw is judged as if it were a column, with the one value
// evaluator (`calcolaValori`) and the state tables (`statoDelValore`), by the
// rule the development engine applies: a member is judged when it is in play
// and some value of it is accepted; an ambata sum above 300 is not judged;
// codes 48 to 50 read the current forecast; "Somma Ritardi" (114) takes the
// delays as they stood before each draw.
//
// The values of every draw are computed once per working selection (and
// per pattern, sequela, marks and forecast they read); a refresh after the
// user moves a condition is only table look-ups.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/condition_windows/links.h"
#include "core/conditions/tables.h"
#include "core/conditions/values.h"

namespace klb {

class DataRoot;

// The values of every code on every draw of a selection, oldest first.
struct ValoriArchivio {
    bool aperto = false;  // false: the selection could not be read (no draws)
    std::string errore;   // names the file or the damaged line; empty when fine
    std::vector<std::array<std::int32_t, kUltimoCodice + 1>> valori;
};

// The values of the draws (six ascending numbers each); `pronostico` is
// `StatoNumeriPronostico` (codes 48..50).
void calcolaValoriArchivio(std::span<const Colonna> estrazioni, const TabelleCondizioni& t,
                           std::span<const std::int32_t> pronostico, ValoriArchivio& out);

// Keeps the values of the last selection read; `valori` reads the file again
// only when it changed or the tables the values read changed.
class CacheValoriArchivio {
public:
    const ValoriArchivio& valori(const std::filesystem::path& selezione, const TabelleCondizioni& t,
                                 std::span<const std::int32_t> pronostico);
    // The same over the working selection of the data root.
    const ValoriArchivio& valori(const DataRoot& root, const TabelleCondizioni& t,
                                 std::span<const std::int32_t> pronostico);
    // Forgets the values (after the archive search settings).
    void invalida() { valida_ = false; }
    // How many times the draws were read and evaluated (tests).
    int letture() const { return letture_; }

private:
    struct Chiave {
        std::filesystem::path file;
        std::filesystem::file_time_type ora{};
        std::uintmax_t dimensione = 0;
        Tabella2<std::uint8_t, 11, 7> sequele{};
        Tabella2<std::uint8_t, 12, 7> pattern{};
        std::array<std::int32_t, 92> uguVert{};
        std::array<std::int32_t, 91> ambate{};
        std::array<std::int32_t, 91> pronostico{};
        bool operator==(const Chiave&) const = default;
    };
    Chiave chiave_;
    bool valida_ = false;
    int letture_ = 0;
    ValoriArchivio dati_;
};

// The members of a group that are judged, ascending (see above).
std::vector<int> membriGiudicati(const TabelleCondizioni& t, TipoGruppo tipo, int g);

// `valutaLink`: how many of the judged members fail (their value refused) on
// one draw's values.
int valutaLink(const TabelleCondizioni& t, std::span<const int> membri,
               std::span<const std::int32_t, kUltimoCodice + 1> valori);

// `valutaLinkPunti`: a draw passes when no judged member refuses its value;
// its score is then the sum of the members' values.
struct EsitoPunti {
    bool passa = true;
    std::int64_t punteggio = 0;
};
EsitoPunti valutaLinkPunti(const TabelleCondizioni& t, std::span<const int> membri,
                           std::span<const std::int32_t, kUltimoCodice + 1> valori);

// Share of `n` over `totale` as a fixed-point percentage, "###0.00" with a
// point; "0.00" when `totale` is 0.
std::string testoPercentuale(std::int64_t n, std::int64_t totale);

// `StatisticheLink`: per count of failed members 0..200 the draws and their
// share, the share cut to four characters ("25.0", "0.00", "100.").
constexpr int kRigheStatisticheLink = 201;
struct StatisticheLink {
    std::int32_t estrazioni = 0;
    std::array<std::int32_t, kRigheStatisticheLink> conteggi{};
    std::array<std::string, kRigheStatisticheLink> testi{};
    std::string errore;
};
StatisticheLink statisticheLink(const ValoriArchivio& a, const TabelleCondizioni& t, int link);

// `StatisticheLinkPunti`: per score 0..3000 the draws that passed with it
// (share in five characters then "%", or " 0" for none), a last row for the
// scores above 3000, and the share of rejected draws ("Condizioni
// Sbagliate= ").
constexpr int kMassimoPunteggio = 3000;
struct StatistichePunti {
    std::int32_t estrazioni = 0, scartate = 0, oltre = 0;
    std::vector<std::int32_t> conteggi = std::vector<std::int32_t>(kMassimoPunteggio + 1);
    std::vector<std::string> testi;  // rows 0..3000, then the row above 3000
    std::string etichetta;           // "Condizioni Sbagliate= 12.5 %"
    std::string errore;
};
StatistichePunti statistichePunti(const ValoriArchivio& a, const TabelleCondizioni& t, int quadro);

}  // namespace klb
