#pragma once
// Guarantee coverage of an orthogonal development: is every group of m
// numbers of a column already met in at least t numbers by another column?
//
// A group S is covered exactly when one of its t-subsets lies inside some
// column, so the indexes keep the t-subsets of the columns (a bit per subset
// for the growing system, a count per subset for the thinning). A check is
// then at most twenty look-ups, whatever the number of columns; nothing is
// allocated per column. The plain scans of the rows (`...Diretta`) are kept
// as the reference the indexes are tested against.
#include <cstdint>
#include <memory>
#include <stop_token>

#include "core/base/column_store.h"
#include "core/develop/insieme90.h"
#include "core/develop/subset_rank.h"

namespace klb {

// `CoperturaCinque` .. `CoperturaDue` for a growing system.
class IndiceCopertura {
public:
    // m = numbers of the orthogonal code (2..5), soglia = `SogliaCopertura`
    // (t - 1, 0..m-1). An invalid pair gives an index that covers nothing.
    IndiceCopertura(int m, int soglia);
    // Is every m-group of the column covered by the columns added so far?
    bool coperta(const std::uint8_t* colonna) const;
    // A kept column.
    void aggiungi(const std::uint8_t* colonna);
    void svuota();
    // The t-subset of rank `rango` (`rangoSottoinsieme`) lies in a kept column.
    bool segnato(std::uint32_t rango) const {
        return m_ != 0 && (bits_[rango >> 6] >> (rango & 63) & 1);
    }
    // t of the k ascending numbers (k <= 6) lie together in one kept column.
    bool tocca(const std::uint8_t* numeri, int k) const;
    int punti() const { return t_; }

private:
    int m_ = 0, t_ = 0;
    std::unique_ptr<std::uint64_t[], void (*)(void*)> bits_;
    std::uint32_t parole_ = 0;
};

// `VerificaCinque` .. `VerificaDue` for the thinning of a finished system:
// counts, per t-subset, the columns still in the system that hold it.
class IndiceVerifica {
public:
    IndiceVerifica(int m, int soglia);
    void aggiungi(const std::uint8_t* colonna);
    void rimuovi(const std::uint8_t* colonna);
    // The column, which must be in the index itself, is covered by the
    // others: every group that the guarantee counts (`fisse`: the places of
    // its fixed numbers, `gruppoContato` in engine_subsets.h).
    bool copertaDaAltre(const std::uint8_t* colonna, std::uint8_t fisse = 0) const;

private:
    int m_ = 0, t_ = 0;
    std::unique_ptr<std::uint32_t[], void (*)(void*)> conta_;
};

// The plain checks, as the rows are scanned: Copertura against rows
// 1..`righe`; Verifica against rows 1..numColonne except `propria` and the
// removed rows (first number 0).
bool coperturaDiretta(const std::uint8_t* colonna, const MatriceColonne& store, std::int32_t righe,
                      int m, int soglia);
bool verificaDiretta(const std::uint8_t* colonna, const MatriceColonne& store,
                     std::int32_t numColonne, std::int32_t propria, int m, int soglia);

// `EliminaColonneInPiu`: for rows numColonne down to 1, drops each row that
// the others still cover, then compacts the store. With fixed numbers in
// play (`fisse`) only the groups that hold them count. Returns the columns
// removed (`numColonne` is lowered by as many). A stop request leaves the
// store unchanged and returns -1.
std::int32_t eliminaColonneCoperte(MatriceColonne& store, std::int32_t& numColonne, int m,
                                   int soglia, const std::stop_token& stop = {},
                                   const Insieme90& fisse = {});

}  // namespace klb
