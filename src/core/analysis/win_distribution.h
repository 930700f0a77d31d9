#pragma once
// The win distribution: for k drawn numbers among a system's numbers, every
// outcome (k-subset of those numbers) gets its exact counts c_1..c_k of
// columns holding 1..k of them, and a classifier gathers the outcomes into
// class rows by best level and by how many columns reach it.
//
// Two ways to the counts, equal by construction and by test: the plain scan
// of every column per outcome (kept for tests and tiny inputs), and the
// inclusion-exclusion over the counts S_t of the columns holding each
// t-subset of the system's numbers. Both run on every core; the per-thread
// class totals are merged, so the result equals one thread's.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/progress.h"

namespace klb::preview {
class EasyPrint;
}

namespace klb::analysis {

// Which levels are tallied and how the outcomes are classed.
enum class ModoClassi {
    // The distribution window: levels k..1; with k = 6 the best level 6 is
    // classed by the columns with six hits and, with one, those with five.
    Completa,
    // The columns window: levels k..2 (0 and 1 hits count nowhere).
    DaDue,
};

enum class MetodoConteggio { Automatico, Scansione, Inclusione };

// One class row: its outcomes and, per level, the least and the greatest
// count of columns over them.
struct ClasseVincite {
    std::int64_t conto = 0;
    std::array<std::int64_t, 7> minimo{};
    std::array<std::int64_t, 7> massimo{};
    bool operator==(const ClasseVincite&) const = default;
};

// The totals of one k. `classi[t][slot]`: best level t; for the ordinary
// classes slot 0 is "5 or more", 1..4 are the classes 4, 3, 2, 1 (the row
// order); for k = 6, t = 6 in `Completa` the six rows of the six-hit
// classes, in their order.
struct TotaliVincite {
    int k = 0;
    ModoClassi modo = ModoClassi::Completa;
    std::int64_t contati = 0;       // outcomes counted
    std::int64_t senzaVincite = 0;  // outcomes without a winning column
    std::array<std::array<ClasseVincite, 6>, 7> classi{};

    // Classes one outcome by its counts c[1..k] (c[0] unused).
    void aggiungi(const std::int64_t* c);
    // Adds another part of the same enumeration (sum, least, greatest).
    void unisci(const TotaliVincite& o);
    // Outcomes whose best level is t.
    std::int64_t perLivello(int t) const;
    bool operator==(const TotaliVincite&) const = default;
};

// The columns and numbers a distribution is computed on.
struct DatiVincite {
    const MatriceColonne* store = nullptr;
    std::int32_t prima = 1;  // columns prima..ultima of the store
    std::int32_t ultima = 0;
    // Columns given directly instead of the store (then not read).
    std::span<const Colonna> colonne;
    std::vector<int> numeri;  // the system's numbers (1..90)
    // Fixed numbers, ascending: an outcome of k numbers is counted only when
    // it holds the first min(f, k) of them.
    std::vector<int> capogiochi;
    unsigned thread = 0;  // 0: every core
    MetodoConteggio metodo = MetodoConteggio::Automatico;
};

// The prepared columns of one distribution (kept across the stages of a
// run, so that the subset counts are built once).
class IndiceVincite;

struct PreparazioneVincite {
    std::shared_ptr<IndiceVincite> indice;
};
PreparazioneVincite preparaVincite(const DatiVincite& d);

// The totals for k (1..6); nullopt when stopped. Progress: outcomes done
// out of the outcomes to count.
std::optional<TotaliVincite> contaVincite(const PreparazioneVincite& p, int k, ModoClassi modo,
                                          const ProgressSink& progress = {},
                                          std::stop_token stop = {});
// Which way `contaVincite` takes for k (Scansione or Inclusione).
MetodoConteggio metodoScelto(const PreparazioneVincite& p, int k);
// Outcomes counted for k (every one the fixed numbers let through).
std::int64_t esitiDaContare(const PreparazioneVincite& p, int k);

// --- the table of the window --------------------------------------------

enum class TipoRiga { Classe, Separatore, Chiusura };

struct RigaVincite {
    std::array<std::string, 8> celle;
    TipoRiga tipo = TipoRiga::Classe;
    bool operator==(const RigaVincite&) const = default;
};

// The title row: "Numeri Indovinati", "Sei", ... "Per%".
const std::array<std::string, 8>& titoliVincite();
// The word of k: "Uno" .. "Sei".
const char* parolaVincite(int k);

// A count with the blank of its sign (" 4"); a range (" 3-12").
std::string testoConto(std::int64_t n);
std::string testoIntervallo(std::int64_t minimo, std::int64_t massimo);
// 100 x / m with the pattern "00.000"; `separatore` the decimal sign.
std::string testoQuota(std::int64_t x, std::int64_t m, char separatore = '.');

// The rows of one stage of the window (totals in `Completa`): the opening
// separator (k >= 2), the class rows, the no-win row, the closing row and,
// for k = 6, the trailing separator. With no outcome counted (fewer system
// numbers than k) the closing row holds its label alone.
std::vector<RigaVincite> righeVincite(const TotaliVincite& t, char separatore = '.');

// The whole chain k = 1..6 for the window: the rows of every stage that
// completed (a stop keeps the stages before it). `stadi` receives how many
// stages completed. Progress text: "1  Su  6" .. "6  Su  6". `stadioFinito`
// gets each stage's rows as soon as the stage is done.
using StadioFinito = std::function<void(int k, const std::vector<RigaVincite>& righe)>;
std::vector<RigaVincite> distribuzioneVincite(const DatiVincite& d, char separatore,
                                              int* stadi = nullptr,
                                              const ProgressSink& progress = {},
                                              std::stop_token stop = {},
                                              const StadioFinito& stadioFinito = {});

// The columns window's table: levels k..2 (`DaDue`), rows labelled "3",
// "4", "5", "Sei"; a separator before each stage after k = 3, then the class
// rows and the no-win row (the share in celle[7], level h in celle[7 - h]).
// No outcome counted: the separator alone.
const char* etichettaVinciteVideo(int k);
std::vector<RigaVincite> righeVinciteVideo(const TotaliVincite& t, char separatore = '.');
// Its chain k = 3..6, as `distribuzioneVincite`.
std::vector<RigaVincite> distribuzioneVinciteVideo(const DatiVincite& d, char separatore,
                                                   int* stadi = nullptr,
                                                   const ProgressSink& progress = {},
                                                   std::stop_token stop = {},
                                                   const StadioFinito& stadioFinito = {});

// --- the kept table -------------------------------------------------------

// A fingerprint of the columns, the forecast and the option a table was
// made for.
std::uint64_t improntaVincite(const MatriceColonne& store, std::int32_t prima, std::int32_t ultima,
                              const std::array<std::int32_t, 91>& pronostico, bool capogiochi);

// `DistribuzioneVinciteSalvata`: the last complete table of the current
// system, in memory only; emptied wherever the system's columns change.
struct DistribuzioneVinciteSalvata {
    std::vector<RigaVincite> righe;  // below the title row
    bool capogiochi = false;
    std::uint64_t impronta = 0;

    bool valida() const { return !righe.empty(); }
    void svuota() { righe.clear(); }
    // Kept only when the rows fit the grid's 125 rows.
    bool conserva(std::vector<RigaVincite> r, bool conCapogiochi, std::uint64_t imp);
    // The rows when they were made for these columns and this option.
    const std::vector<RigaVincite>* per(std::uint64_t imp, bool conCapogiochi) const;
};

// --- exports and report ---------------------------------------------------

// "KLB-Marvesoft   Estralia   Versione: 1.0.0".
std::string intestazioneVincite();
// The text export's lines: four heading lines, then a line per row (title
// row first): eight 15-character fields, or 111 hyphens for a separator.
std::vector<std::string> righeTestoVincite(const std::vector<RigaVincite>& righe);
// Writes them as Windows-1252 with CRLF, atomically.
bool salvaVinciteTesto(const std::filesystem::path& file, const std::vector<RigaVincite>& righe,
                       std::string* errore = nullptr, bool* sostituito = nullptr);
// The workbook: titles in A1:H1, rows 1..400 in A2:H401 ("--------" for a
// separator), every cell a string; the formats down to row 1432. Replaces
// `file` only once the workbook is whole.
bool salvaVinciteXlsx(const std::filesystem::path& file, const std::vector<RigaVincite>& righe,
                      std::string* errore = nullptr);

// One printed table line of a row: fields of 6 characters between fixed
// blanks, 105 characters.
std::string rigaStampaVincite(const std::array<std::string, 8>& celle);
// The printed report on A4 ("Courier New" 9): heading block, the title line
// and every row but a trailing separator; a table longer than a page goes
// on over further pages.
void stampaVincite(preview::EasyPrint& ep, const std::vector<RigaVincite>& righe,
                   const std::string& nomeSistema, const std::string& data);

}  // namespace klb::analysis
