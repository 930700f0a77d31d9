/*
 * Supplies the parts a combining run is built from: a store of kept columns that tells whether a
 * new one is already covered, a filter that compares a column by points with a set of selected
 * ones, and the forecast line of the result. The filter takes its limits and digit table first,
 * then the selected columns, and after that judges candidates without changing its state. The
 * forecast is worked out apart from the columns, by reading the saved definitions again and
 * merging their 90 states according to the operator.
 */
#include "core/combine/combine_support.h"

#include <cctype>

#include "core/base/datapaths.h"
#include "core/base/popcount.h"
#include "core/base/textfile.h"
#include "core/system/definition_file.h"
#include "core/system/system_manager.h"

namespace klb::combine {

namespace {

Colonna ordinata(Colonna c) {
    std::sort(c.begin(), c.end());
    return c;
}

// Sorting first makes the key independent of file order: 6 5 4 3 2 1 and 1 2 3 4 5 6 give the same
// key.
std::uint64_t chiaveOrdinata(const Colonna& c) { return chiaveColonna(ordinata(c)); }

}  // namespace

Trattenute::Trattenute(int soglia) : soglia_(soglia) {
    // The index exists only below 5, so the other methods must repeat this same test before they
    // dereference it. From 5 up, only a column with the same six numbers counts as covered.
    if (soglia_ < 5) indice_.emplace(5, soglia_);
}

bool Trattenute::coperta(const Colonna& c) const {
    if (soglia_ >= 5) return uguali_.contiene(chiaveOrdinata(c));
    const Colonna n = ordinata(c);
    return indice_->tocca(n.data(), 6);
}

void Trattenute::aggiungi(const Colonna& c) {
    if (soglia_ >= 5)
        uguali_.inserisci(chiaveOrdinata(c));
    else
        indice_->aggiungi(ordinata(c).data());
}

bool ConfrontoPunti::imposta(const ParametriCombina& p) {
    for (int i = 0; i < 6; ++i) {
        da_[i] = p.puntiDa[i];
        a_[i] = p.puntiA[i];
    }
    // Six points have no row of their own. Row 6 of the table is never filled, so such comparisons
    // are dropped from the count and these zero limits always hold.
    da_[6] = a_[6] = 0;
    auto cifra = [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : 0;
    };
    differenziata_ = false;
    for (int i = 0; i < 6; ++i) {
        const std::string& t = p.consecutivita[i];
        for (int q = 1; q <= i + 1; ++q) {
            const int v =
                q <= static_cast<int>(t.size()) ? cifra(t[static_cast<std::size_t>(q - 1)]) : 0;
            // Row i is plain when its first i+1 digits run 0, 1, 2 and so on. For row 2, "012" is
            // plain, while "02" is not: its second digit is 2 instead of 1, and the missing third
            // reads as 0. One row that differs switches every comparison to the slower walk.
            if (v != q - 1) differenziata_ = true;
        }
    }
    for (auto& riga : tab_)
        for (bool& b : riga) b = false;
    for (int i = 0; i < 6; ++i)
        for (char ch : p.consecutivita[i]) {
            const int d = cifra(ch);
            // Digits 7 to 9 are refused, since a run cannot exceed six. By then the limits and
            // part of the table are already replaced, so the filter must not be used after false.
            if (d > 6) return false;
            tab_[i][d] = true;
        }
    return true;
}

// The column and its two bit words are stored together because the walk needs the order of the
// numbers, while the plain count needs only the set.
void ConfrontoPunti::seleziona(const Colonna& c) {
    sel_.push_back(c);
    const Insieme90 s = Insieme90::daColonna(c);
    lo_.push_back(s.lo);
    hi_.push_back(s.hi);
}

// Walks both columns, which must be ascending for the points to equal the numbers in common. A run
// grows while neighbours in one match neighbours in the other. With s = 1 2 3 4 5 6 and c = 1 2 4
// 7 8 9, 1 and 2 make a run of two, 3 breaks it and 4 starts again: 3 points, longest run 2.
std::pair<int, int> puntiEConsecutivi(const Colonna& s, const Colonna& c) {
    int punti = 0, run = 0, lungo = 0;
    int n = 0;
    while (n < 6) {
        bool fine = false;
        for (int p = 0; p < 6; ++p) {
            if (c[p] == s[n]) {
                ++run;
                ++punti;
                lungo = std::max(lungo, run);
                // Leaving here keeps n at 5 or less; one more step of the inner loop would read
                // past the end of s.
                if (n == 5) {
                    fine = true;
                    break;
                }
                ++n;
            } else {
                run = 0;
            }
        }
        if (fine) break;
        ++n;
    }
    return {punti, lungo};
}

bool ConfrontoPunti::accetta(const Colonna& c) const {
    long long conta[7] = {};
    if (differenziata_) {
        for (const Colonna& s : sel_) {
            const auto [punti, run] = puntiEConsecutivi(s, c);
            if (tab_[punti][run]) ++conta[punti];
        }
    } else {
        // Without the walk every comparison has run length 0: count them
        // all, then drop the rows whose 0 is not accepted.
        const Insieme90 sc = Insieme90::daColonna(c);
        const std::size_t n = lo_.size();
        // Counted in the kernel's own locals: counts kept outside it could
        // alias the sets, reloaded at every comparison.
        const auto perPunti = withPopcount([&] {
            std::array<long long, 7> h{};
            const std::uint64_t* lo = lo_.data();
            const std::uint64_t* hi = hi_.data();
            const std::uint64_t slo = sc.lo, shi = sc.hi;
            for (std::size_t i = 0; i < n; ++i)
                ++h[static_cast<std::size_t>(std::popcount(lo[i] & slo) +
                                             std::popcount(hi[i] & shi))];
            return h;
        });
        for (int p = 0; p <= 6; ++p) conta[p] += perPunti[static_cast<std::size_t>(p)];
        for (int p = 0; p <= 6; ++p)
            if (!tab_[p][0]) conta[p] = 0;
    }
    // Limits are inclusive and every row must hold. With 1 to 2 on row 3, one or two selected
    // columns must share exactly three numbers with c. With nothing selected all counts are 0, so
    // any lower limit above 0 rejects.
    for (int i = 0; i <= 6; ++i)
        if (conta[i] < da_[i] || conta[i] > a_[i]) return false;
    return true;
}

// Gives the state of number k at position k-1. An unusable name or an unreadable or empty
// definition gives nullopt; a definition with an error gives an empty list, which the caller turns
// into zeros.
std::optional<std::vector<long long>> statiPrevisione(const DataRoot& root,
                                                      const std::string& nome) {
    if (!nomeSicuro(nome)) return std::nullopt;
    const auto l = readTextLines(findCaseInsensitive(root.resolve("klb"), nome + ".qdf"));
    if (!l) return std::nullopt;
    const RigheDefinizione d = righeDefinizione(*l);
    if (d.vuoto) return std::nullopt;
    if (!d.errore.empty()) return std::vector<long long>{};
    return std::vector<long long>(d.pronostico.begin(), d.pronostico.end());
}

std::string rigaPrevisione(const std::array<int, 91>& stati) {
    std::string s;
    for (int i = 1; i <= 90; ++i) s += RecordWriter::printed(stati[i]);
    return s;
}

std::optional<std::string> previsioneCombinata(const DataRoot& root, OperatoreCombina op,
                                               const std::string& primo, const std::string& secondo,
                                               long long x, long long y) {
    using O = OperatoreCombina;
    std::array<int, 91> stati{};
    switch (op) {
        case O::Sostituzione: {
            const auto s1 = statiPrevisione(root, primo);
            if (!s1) return std::nullopt;
            // Only state 1 survives here; a 2 becomes 0.
            for (std::size_t i = 0; i < s1->size(); ++i) stati[i + 1] = (*s1)[i] == 1 ? 1 : 0;
            // The row that acts on the columns acts on the forecast too.
            if (x > 0 && x <= 90 && y > 0 && y <= 90 && stati[x] == 1) {
                stati[y] = 1;
                stati[x] = 0;
            }
            return rigaPrevisione(stati);
        }
        case O::Sottrazione:
        case O::Mescola:
        case O::Spezza:
        case O::ConfrontaColonne:
        case O::EliminaUguali: {
            const auto s1 = statiPrevisione(root, primo);
            if (!s1) return std::nullopt;
            for (std::size_t i = 0; i < s1->size(); ++i) stati[i + 1] = static_cast<int>((*s1)[i]);
            return rigaPrevisione(stati);
        }
        default: {
            const auto s1 = statiPrevisione(root, primo);
            const auto s2 = statiPrevisione(root, secondo);
            if (!s1 || !s2) return std::nullopt;
            const std::size_t n = std::min(s1->size(), s2->size());
            for (std::size_t i = 0; i < n; ++i) {
                const long long a = (*s1)[i], b = (*s2)[i];
                // State 2 wins over 1, and 1 over 0: 1 with 2 gives 2, 0 with 1 gives 1. If either
                // list is empty, n is 0 and the whole forecast stays 0, whatever the other holds.
                stati[i + 1] = a == 2 || b == 2 ? 2 : (a == 1 || b == 1 ? 1 : 0);
            }
            return rigaPrevisione(stati);
        }
    }
    return std::nullopt;
}

}  // namespace klb::combine
