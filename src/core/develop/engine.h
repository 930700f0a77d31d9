#pragma once
// The column development engine (`sviluppaColonne``): every six-number column
// of the numbers in play, in lexicographic order, tested against the
// conditions in play; the accepted columns go to the column store and, once
// the store is full, to the working column file klb\klb.klb.
//
// A run works on a snapshot (`DatiSviluppo`) and fills its own result
// (`EsitoSviluppo`), so it can run off the UI thread while the session stays
// untouched; `applicaSviluppo` then makes the result the system's columns, or
// throws it all away when the run was interrupted or failed.
//
// The test chain runs on every core: the candidates are split by their
// leading numbers into tasks taken in order, and the accepted columns of each
// task are handed on in task order to one acceptance step, which alone
// decides what is kept (differences, closeness, guarantee, buffered
// reduction). So the result equals a single-threaded run exactly.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/currency.h"
#include "core/base/progress.h"
#include "core/conditions/tables.h"
#include "core/develop/develop_now.h"
#include "core/develop/distribution.h"
#include "core/develop/engine_plan.h"
#include "core/filters/filter_tables.h"

namespace klb {

struct SistemaConFile;
struct SistemaInLettura;
struct OpzioniSviluppo;
struct StatoArchivio;

// Everything a run reads, copied from the program's state before it starts.
struct DatiSviluppo {
    std::array<std::int32_t, 91> StatoNumeriPronostico{};
    std::int32_t TipoSviluppo = 1;       // 1 integral; 2..5 " Garanzia 5" .. " Garanzia 2"
    std::int32_t DifferenzaColonne = 0;  // 0 off, 2..6 the column difference
    std::int32_t CodiceGaranzia = 0;     // 0 none, 1..14
    std::int32_t GaranziaSistema = 0;    // points of a reduced development (catalogue key)
    float PercentualeRiduzione = 100.0f;
    std::int32_t StatoSviluppo = 0;
    bool SoloConteggio = false;  // `BarraSviluppoInCorso`: count, store nothing
    TabelleCondizioni condizioni;
    FiltriSistema filtri;
    // The archive's delays over the working selection.
    RitardiSviluppo ritardi;
    // Store capacity (`MaxColonne`); columns beyond it go to the working file.
    std::int32_t MaxColonne = 0;
    // The working column file; empty = none (a full store then stops the run).
    std::filesystem::path fileLavoro;
    // Worker threads; 0 = every core.
    unsigned thread = 0;
    // Columns already kept when the enumeration starts (`ColonneIniziali`):
    // stored first, never tested again, and every acceptance rule compares
    // the new candidates with them.
    std::vector<Colonna> ColonneIniziali;
    // Sizes of the buffered selection of a guarantee: a selection starts
    // above `SogliaAttesa` waiting columns and stops at or below `RestoAttesa`
    // (0: the enumeration's own sizes).
    std::int32_t SogliaAttesa = 0, RestoAttesa = 0;
    // A saved or imported system (`StatoCaricamentoSistema` not 0): its column
    // file klb\<name>.cna, read by the recalculation, the file's name for the
    // messages and the columns it holds (0 when unknown).
    std::filesystem::path fileSistema;
    std::string NomeFileSistema;
    std::int32_t ColonneDaElaborare = 0;
    // The system's name (whether a blank line of its column file is an
    // empty draw) and the lines of that file its header counts, which the
    // recalculation reads (nullopt: the definition holds no count).
    std::string NomeSistema;
    std::optional<std::int64_t> RigheSistema;
    std::string DifettoRigheSistema;  // why there is no count, when the header says
    // What the system holds when a recalculation starts: the store's columns
    // and how many lines of the working file come before them. Re-tested
    // instead when the column file is missing or damaged, so that a run never
    // loses the columns it could not read again.
    std::shared_ptr<const std::vector<Colonna>> ColonneTenute;
    std::int64_t RigheLavoroTenute = 0;
    // klb\klb2.klb: the percentage reduction's kept columns beyond its ring.
    std::filesystem::path fileRidotto;
};

// The snapshot of the current system for a run.
DatiSviluppo datiSviluppo(const SistemaInLettura& s, const OpzioniSviluppo& o,
                          const StatoArchivio& archivio);

// `Catalogo`: the catalogue refused the forecast or gave a damaged system.
// `Limite`: the store is full ("Interruzione calcolo:"). Both carry their
// message in `avvisoCatalogoTitolo` and `avvisoCatalogoRighe`.
enum class ErroreSviluppo { Nessuno, DiscoPieno, Imprevisto, Catalogo, Limite };

// Which road a run took.
enum class StradaSviluppo {
    Enumerazione,            // every combination of the numbers in play
    RidottoSenzaCondizioni,  // no condition: the catalogue system as it is
    RidottoIntero,           // every catalogue column passed the conditions
    RidottoPiuEnumerazione,  // the enumeration started from the surviving columns
};

struct EsitoSviluppo {
    MatriceColonne store;         // columns 1..NumColonne
    std::int32_t NumColonne = 0;  // columns in the store
    std::int32_t RigheFile = 0;   // columns written to the working file
    std::int32_t ColonneTrovate = 0;
    std::int32_t ColonneFinali = 0;
    std::int64_t ColonneEsaminate = 0;
    std::int32_t NumeriInGioco = 0;
    std::int64_t ColonneIntegrali = 0;  // C(n, 6)
    bool interrotto = false;            // stopped by the user or by a failure
    ErroreSviluppo errore = ErroreSviluppo::Nessuno;
    std::int32_t numeroErrore = 0;  // 61 = disk full
    std::string dettaglio;          // what failed, for the message box
    std::string dettaglio2;         // a further line of it (empty: none)
    std::string TipoSistema;        // the kind line the run gives the system
    bool SoloConteggio = false;
    // The kept columns go into the distribution tables (`StatoSviluppo` 1 or
    // more, on the integral and buffered roads; not on the percentage or
    // guarantee-code roads, nor when only counting).
    bool ContaDistribuzione = false;
    // The distribution counts of the run, made off the UI thread; none = the
    // tables are cleared.
    std::unique_ptr<TabelleSviluppo> distribuzione;
    StradaSviluppo strada = StradaSviluppo::Enumerazione;
    std::int32_t ColonneIniziali = 0;  // catalogue columns the enumeration started from
    // Conditioned columns the kept ones represent after a percentage
    // reduction (0: every found column, `ColonneTrovate`).
    std::int32_t ColonneRappresentate = 0;
    // A message of the catalogue lookup (a refusal, or a table not at hand).
    std::string avvisoCatalogoTitolo;
    std::vector<std::string> avvisoCatalogoRighe;
    // A notice of a run that completed in another way than asked (a
    // recalculation that re-tested the columns in memory); always shown.
    std::string avvisoTitolo;
    std::array<std::string, 4> avvisoRighe;
    // The orthogonal run adopted a catalogue system: the development options
    // follow it (no percentage, no column difference, the guarantee's kind).
    bool adottatoCatalogo = false;
    // An orthogonal run: no column counts as eliminated.
    bool ortogonale = false;

    // The final count as shown: `ColonneFinali` when above 0, else `ColonneTrovate`.
    std::int32_t colonneMostrate() const {
        return ColonneFinali > 0 ? ColonneFinali : ColonneTrovate;
    }
};

// Weight of one candidate in the progress tally (`pesoCandidato``).
std::int32_t pesoCandidato(const DatiSviluppo& r, std::int32_t filtriInGioco);

// The run. Progress is reported every 250000 weighted candidates and at the
// end; the stop token ends it at the next block of candidates. The kept
// columns are counted into `distribuzione` before it returns.
EsitoSviluppo sviluppaColonne(const DatiSviluppo& r, const ProgressSink& sink = {},
                              std::stop_token stop = {});
// The same, starting from `iniziali` in place of `r.ColonneIniziali`.
EsitoSviluppo sviluppaColonneDa(const DatiSviluppo& r, const std::vector<Colonna>& iniziali,
                                const ProgressSink& sink, std::stop_token stop);

// The acceptance step of the engine for columns judged elsewhere (the
// columns of a saved system): the same storing paths, buffered selection,
// column difference and working file, in the order the columns come.
class AccettazioneColonne {
public:
    // Fills the store of `e`, which the caller has allocated; `r` and `e`
    // must outlive the object.
    AccettazioneColonne(const DatiSviluppo& r, EsitoSviluppo& e, std::stop_token stop);
    ~AccettazioneColonne();
    AccettazioneColonne(const AccettazioneColonne&) = delete;
    AccettazioneColonne& operator=(const AccettazioneColonne&) = delete;
    // A column that passed every condition. False when the run must end: a
    // failure (written into `e`) or a stop during a selection.
    bool accetta(const Colonna& c);
    // The same for columns in order; on the plain integral road they are
    // copied into the store rows at once.
    bool accettaBlocco(const std::vector<Colonna>& colonne);
    // The same, with the store rows of the first `quante` columns only
    // reserved at `dove` (none off the plain integral road): the caller
    // copies them there, on whichever thread, before `concludi`.
    bool accettaBlocco(const std::vector<Colonna>& colonne, std::uint8_t*& dove,
                       std::size_t& quante);
    // End of a complete run: the last selection, the working file closed,
    // the counts into `e`. False on a failure (written into `e`) or a stop.
    bool concludi();
    // An interrupted or failed run: no column kept, the working file empty.
    void scarta();
    std::int32_t trovate() const;
    std::int32_t finali() const;

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};

// The system's title line for the options of a run (`TipoSistema`).
std::string tipoSistemaDi(const DatiSviluppo& r);

// What the windows show at the end of a run (`mostraColonneFinali``).
struct TestiFinali {
    std::string stato;          // status bar: "Colonne finali = " + count text
    std::string condizionate;   // `labba`` 4
    std::string ridotte;        // `labba`` 3
    std::string eliminate;      // `labba`` 5
    std::string costo;          // `labba`` 2
    std::string esaminate;      // the development window's columns examined (" 0" when stopped)
    std::string rappresentate;  // `labba`` 9 (empty: keep the previous caption)
    std::string fattore;        // `labba`` 8 (empty: keep the previous caption)
    bool interrotto = false;
    // The message box of a failed run, or the notice of a run that
    // completed otherwise than asked: caption and lines 1 to 4.
    std::string avvisoTitolo, avvisoRiga1, avvisoRiga2, avvisoRiga3, avvisoRiga4;
    // A notice that did not stop the run (a catalogue table not at hand).
    std::string notaTitolo;
    std::array<std::string, 4> notaRighe;
};

// Makes the run's result the current system's columns, or, for an
// interrupted or failed run, empties the store, the counts and the working
// file. All or nothing: the texts are made before anything is changed; the
// distribution tables then hold the counts the run made, or zeros when the
// run counts nothing.
TestiFinali applicaSviluppo(const SistemaConFile& s, OpzioniSviluppo& o, TabelleSviluppo& tabelle,
                            EsitoSviluppo&& e);

// What the progress display of a development writes (`avanzamentoSviluppo``):
// the caption under a condition window's bar ("Sistema 125") and the forecast
// window's counters of conditioned, reduced and eliminated columns.
struct TestiAvanzamento {
    bool disegna = false;  // nothing examined yet: nothing changes
    double frazione = 0;   // of the integral count, at most 1
    std::string segno, condizionate, ridotte, eliminate;
};
TestiAvanzamento testiAvanzamento(const ProgressReport& p);

// Count text: a blank (a minus for a negative number) and the digits.
std::string testoConteggio(std::int64_t n);
// The reduction factor as `labba`` 8 shows it (six characters, cut decimals).
std::string testoFattore(float r);
// Leaves the working column file empty (a run that keeps nothing in it).
void svuotaFileLavoro(const std::filesystem::path& file);
// One line of the working column file: " 1  7  8  9  10  11 " (no line end).
std::string rigaLavoro(const std::uint8_t* colonna);

}  // namespace klb
