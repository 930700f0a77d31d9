/*
 * Decides whether every group of m numbers in a column shares at least soglia + 1 numbers with
 * some column, and thins a system by that test. Both indexes turn a column into the ranks of its
 * t-subsets, with t = soglia + 1, gather the hits in a bit mask and let coperturaGruppi test the
 * mask against a schema shared by all instances. IndiceCopertura remembers only that a subset was
 * met, while IndiceVerifica counts its holders so that columns can be taken out again. The direct
 * checks reach their answer by scanning rows, and eliminaColonneCoperte drives the counting index
 * over a store.
 */
#include "core/develop/coverage.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

#include "core/base/popcount.h"
#include "core/develop/engine_subsets.h"

namespace klb {
namespace {

// The t-subsets and m-groups of the six positions of a column, as 6-bit
// position masks, and for each group the t-subsets it contains.
struct Schema {
    // There are C(6, t) subsets and C(6, m) groups, at most C(6, 3) = 20 of either, so arrays of
    // 20 suffice and a 32-bit word has a bit for each subset.
    int nt = 0, ng = 0;
    std::array<std::uint8_t, 20> sotto{};     // position masks of the t-subsets
    std::array<std::uint32_t, 20> gruppi{};   // per group: bit i = t-subset i inside it
    std::array<std::uint8_t, 20> maschere{};  // per group: its position mask
};

// Position masks are taken in ascending order, which fixes the bit given to each subset. For m =
// 3, t = 2 the first group is 000111 and its pairs 000011, 000101 and 000110 are subsets 0, 1 and
// 2, so gruppi[0] = 7.
Schema schema(int m, int t) {
    Schema s;
    std::array<std::uint8_t, 20> groups{};
    for (unsigned mask = 0; mask < 64; ++mask) {
        if (bits6(mask) == t) s.sotto[s.nt++] = static_cast<std::uint8_t>(mask);
        if (bits6(mask) == m) groups[s.ng++] = static_cast<std::uint8_t>(mask);
    }
    for (int g = 0; g < s.ng; ++g) {
        s.maschere[g] = groups[g];
        for (int i = 0; i < s.nt; ++i)
            if ((s.sotto[i] & groups[g]) == s.sotto[i]) s.gruppi[g] |= 1u << i;
    }
    return s;
}

// With soglia in 0..m-1, t = soglia + 1 lies in 1..m, the range for which schemaDi has a filled
// schema.
bool valido(int m, int soglia) { return m >= 2 && m <= 5 && soglia >= 0 && soglia < m; }

template <class T>
std::unique_ptr<T[], void (*)(void*)> zeri(std::size_t n) {
    // calloc: a large table costs address space until it is written.
    return {static_cast<T*>(std::calloc(n ? n : 1, sizeof(T))), std::free};
}

// `fisse`: the places of the column's fixed numbers; only the groups the
// guarantee counts are asked for.
bool coperturaGruppi(const Schema& s, std::uint32_t colpiti, std::uint8_t fisse = 0) {
    // One hit subset covers a group, and one uncovered group settles the answer. With fixed places
    // given, groups that gruppoContato rejects are skipped; if none is left to ask for, the column
    // passes as covered.
    for (int g = 0; g < s.ng; ++g)
        if ((s.gruppi[g] & colpiti) == 0 && (fisse == 0 || gruppoContato(s.maschere[g], fisse)))
            return false;
    return true;
}

// One schema per (m, t), built once.
const Schema& schemaDi(int m, int t) {
    // Built at the first call, which the language makes thread-safe for a local static. Pairs
    // outside 1 <= t <= m keep an empty schema, and with no groups coperturaGruppi would answer
    // true; that is why the callers test m_ first.
    static const auto tutti = [] {
        std::array<std::array<Schema, 7>, 7> a{};
        for (int mm = 1; mm <= 6; ++mm)
            for (int tt = 1; tt <= mm; ++tt) a[mm][tt] = schema(mm, tt);
        return a;
    }();
    return tutti[m][t];
}

}  // namespace

IndiceCopertura::IndiceCopertura(int m, int soglia) : bits_(nullptr, std::free) {
    if (!valido(m, soglia)) return;
    m_ = m;
    t_ = soglia + 1;
    // Rounds up to whole 64-bit words: 4005 subsets need 63.
    parole_ = (sottoinsiemi90(t_) + 63) / 64;
    bits_ = zeri<std::uint64_t>(parole_);
    // zeri returns null instead of throwing when memory runs out. m_ = 0 then marks the index
    // unusable, and the queries answer false just as for an invalid pair.
    if (!bits_) m_ = 0;
}

bool IndiceCopertura::coperta(const std::uint8_t* col) const {
    if (m_ == 0) return false;
    const Schema& s = schemaDi(m_, t_);
    std::uint32_t colpiti = 0;
    for (int i = 0; i < s.nt; ++i) {
        const std::uint32_t r = rangoMaschera(col, s.sotto[i]);
        // The rank splits into word and bit: rank 130 is word 2, bit 2. The bit found there moves
        // to position i, the numbering used by the schema's groups.
        colpiti |= static_cast<std::uint32_t>(bits_[r >> 6] >> (r & 63) & 1) << i;
    }
    return coperturaGruppi(s, colpiti);
}

void IndiceCopertura::aggiungi(const std::uint8_t* col) {
    if (m_ == 0) return;
    const Schema& s = schemaDi(m_, t_);
    for (int i = 0; i < s.nt; ++i) {
        const std::uint32_t r = rangoMaschera(col, s.sotto[i]);
        // Setting a bit twice changes nothing, so the index cannot tell how many columns hold a
        // subset and offers no removal of a single column.
        bits_[r >> 6] |= std::uint64_t{1} << (r & 63);
    }
}

bool IndiceCopertura::tocca(const std::uint8_t* numeri, int k) const {
    if (m_ == 0 || k < t_ || k > 6) return false;
    // Runs through the subsets of the first k positions only. One marked t-subset is enough here,
    // whereas `coperta` needs a hit in every group.
    for (unsigned mask = 0; mask < (1u << k); ++mask)
        if (bits6(mask) == t_ && segnato(rangoMaschera(numeri, static_cast<std::uint8_t>(mask))))
            return true;
    return false;
}

void IndiceCopertura::svuota() {
    for (std::uint32_t i = 0; i < parole_; ++i) bits_[i] = 0;
}

IndiceVerifica::IndiceVerifica(int m, int soglia) : conta_(nullptr, std::free) {
    if (!valido(m, soglia)) return;
    m_ = m;
    t_ = soglia + 1;
    conta_ = zeri<std::uint32_t>(sottoinsiemi90(t_));
    if (!conta_) m_ = 0;
}

void IndiceVerifica::aggiungi(const std::uint8_t* col) {
    if (m_ == 0) return;
    const Schema& s = schemaDi(m_, t_);
    for (int i = 0; i < s.nt; ++i) ++conta_[rangoMaschera(col, s.sotto[i])];
}

void IndiceVerifica::rimuovi(const std::uint8_t* col) {
    if (m_ == 0) return;
    const Schema& s = schemaDi(m_, t_);
    for (int i = 0; i < s.nt; ++i) {
        std::uint32_t& c = conta_[rangoMaschera(col, s.sotto[i])];
        // Stops at 0: an unsigned counter would wrap to its maximum and make the subset look held
        // by many columns.
        if (c > 0) --c;
    }
}

bool IndiceVerifica::copertaDaAltre(const std::uint8_t* col, std::uint8_t fisse) const {
    if (m_ == 0) return false;
    const Schema& s = schemaDi(m_, t_);
    std::uint32_t colpiti = 0;
    // The column itself accounts for one holder of each of its subsets, so two are needed for
    // another column to share it. On a column not in the index this would ask for two others.
    for (int i = 0; i < s.nt; ++i)
        colpiti |= static_cast<std::uint32_t>(conta_[rangoMaschera(col, s.sotto[i])] >= 2) << i;
    return coperturaGruppi(s, colpiti, fisse);
}

namespace {

// The rows' scan, group by group, as the checks have always worked.
template <class Salta>
bool scansione(const std::uint8_t* col, const MatriceColonne& store, std::int32_t righe, int m,
               int soglia, Salta salta) {
    std::array<std::uint8_t, 20> groups{};
    int ng = 0;
    for (unsigned mask = 0; mask < 64; ++mask)
        if (bits6(mask) == m) groups[ng++] = static_cast<std::uint8_t>(mask);
    for (int g = 0; g < ng; ++g) {
        bool coperto = false;
        // Rows are numbered from 1, and the scan for a group ends at the first row that covers it.
        // With no rows to look at, the first group stays uncovered and the result is false.
        for (std::int32_t j = 1; j <= righe && !coperto; ++j) {
            if (salta(j)) continue;
            const std::uint8_t* row = store.colonna(j);
            int comuni = 0;
            for (int p = 0; p < 6; ++p)
                if (groups[g] >> p & 1)
                    for (int k = 0; k < 6; ++k) comuni += row[k] == col[p];
            // With soglia = 1, the group 5, 12, 40 against a row holding 5 and 40 has 2 in common,
            // and 2 > 1 covers it.
            coperto = comuni > soglia;
        }
        if (!coperto) return false;
    }
    return true;
}

}  // namespace

bool coperturaDiretta(const std::uint8_t* col, const MatriceColonne& store, std::int32_t righe,
                      int m, int soglia) {
    // Also accepts m = 1 and m = 6, which the indexes refuse, so the two methods can be compared
    // only for m from 2 to 5.
    if (m < 1 || m > 6) return false;
    return scansione(col, store, righe, m, soglia, [](std::int32_t) { return false; });
}

bool verificaDiretta(const std::uint8_t* col, const MatriceColonne& store, std::int32_t numColonne,
                     std::int32_t propria, int m, int soglia) {
    if (m < 1 || m > 6) return false;
    return scansione(col, store, numColonne, m, soglia,
                     [&](std::int32_t j) { return j == propria || store.colonna(j)[0] == 0; });
}

std::int32_t eliminaColonneCoperte(MatriceColonne& store, std::int32_t& numColonne, int m,
                                   int soglia, const std::stop_token& stop,
                                   const Insieme90& fisse) {
    if (!valido(m, soglia) || numColonne <= 0) return 0;
    IndiceVerifica indice(m, soglia);
    for (std::int32_t j = 1; j <= numColonne; ++j) indice.aggiungi(store.colonna(j));
    // Marks first, so that an interruption can still leave the store as it was.
    std::vector<std::int32_t> via;
    for (std::int32_t j = numColonne; j >= 1; --j) {
        // Tested at row numbers that are multiples of 1024, so a store with fewer rows runs to the
        // end. Nothing has been written to the store at this point.
        if ((j & 0x3FF) == 0 && stop.stop_requested()) {
            return -1;
        }
        const std::uint8_t* row = store.colonna(j);
        if (indice.copertaDaAltre(row, postiFissi(row, fisse))) {
            // Taken out of the counts at once, so the rows still to come are judged against the
            // survivors only. Of two equal rows the later goes first; without this step each would
            // count as cover for the other and both would be dropped.
            indice.rimuovi(row);
            via.push_back(j);
        }
    }
    if (via.empty()) return 0;
    std::int32_t dest = 1;
    std::size_t k = via.size();  // ascending order from the back
    // With 5 rows and `via` = 4, 2, rows 1, 3 and 5 end in places 1, 2 and 3, and dest stops at 4.
    // Since dest never passes j, no row is overwritten before it has been read.
    for (std::int32_t j = 1; j <= numColonne; ++j) {
        if (k > 0 && via[k - 1] == j) {
            --k;
            continue;
        }
        if (dest != j) store.scrivi(dest, store.leggi(j));
        ++dest;
    }
    const auto tolte = static_cast<std::int32_t>(via.size());
    // Blanks the freed tail, rows 4 and 5 in that example, and therefore needs the old numColonne,
    // which is lowered only afterwards. A first number of 0 is what verificaDiretta takes as a
    // removed row.
    for (std::int32_t j = dest; j <= numColonne; ++j) store.scrivi(j, Colonna{});
    numColonne -= tolte;
    return tolte;
}

}  // namespace klb
