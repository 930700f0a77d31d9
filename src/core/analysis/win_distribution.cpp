/*
 * Counts, for every outcome of k numbers taken from a system's numbers, how many columns score
 * each number of hits, and groups the outcomes into classes of wins. IndiceVincite holds the
 * prepared columns. contaVincite picks a counting method, prepares the index, splits the outcomes
 * into jobs by their first positions and merges the totals of the threads. The preparation has to
 * finish before the jobs start, because they read the index without a lock. The totals become
 * table rows, which are kept with a fingerprint, exported as text or workbook, or printed.
 */
#include "core/analysis/win_distribution.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "core/analysis/parallel.h"
#include "core/analysis/win_graph.h"
#include "core/base/binomial.h"
#include "core/base/few_sort.h"
#include "core/base/popcount.h"
#include "core/base/textfile.h"
#include "core/base/xlsx_file.h"
#include "core/develop/insieme90.h"
#include "core/preview/easy_print.h"

namespace klb::analysis {

namespace {

// Six-subsets would need C(90, 6) = 622614630 counters, so for them only the sorted ranks of the
// columns themselves are kept.
constexpr int kMaxT = 5;  // subset counts are kept up to 5-subsets

// C(n, j) for n 0..91 and j 0..7.
struct Binomiali {
    std::int64_t b[92][8]{};
    Binomiali() {
        for (int n = 0; n <= 91; ++n)
            for (int j = 0; j <= 7; ++j) b[n][j] = binomiale(n, j);
    }
};
const Binomiali& binomiali() {
    // Built on first use; the language makes the initialisation of a local static safe between
    // threads.
    static const Binomiali t;
    return t;
}

}  // namespace

// --- the prepared columns --------------------------------------------------

class IndiceVincite {
public:
    explicit IndiceVincite(const DatiVincite& d) : thread_(d.thread), metodo_(d.metodo) {
        std::array<bool, 91> inSistema{};
        for (int x : d.numeri)
            if (x >= 1 && x <= 90) inSistema[static_cast<std::size_t>(x)] = true;
        // Fixed numbers first, in their order, then the others ascending:
        // the outcomes holding the first r fixed numbers are then those
        // whose first r positions are 0..r-1, one block of the order.
        std::vector<int> fisse = d.capogiochi;
        // Sorted and without duplicates, so f_ counts distinct fixed numbers and a repeated one
        // does not demand an extra position.
        std::sort(fisse.begin(), fisse.end());
        fisse.erase(std::unique(fisse.begin(), fisse.end()), fisse.end());
        f_ = static_cast<int>(fisse.size());
        // f_ means that no fixed number is missing; otherwise this becomes the index of the first
        // one that is not a system number.
        primoMancante_ = f_;
        pos_.fill(-1);
        for (int i = 0; i < f_; ++i) {
            const int x = fisse[static_cast<std::size_t>(i)];
            if (x < 1 || x > 90 || !inSistema[static_cast<std::size_t>(x)]) {
                primoMancante_ = std::min(primoMancante_, i);
                continue;
            }
            pos_[static_cast<std::size_t>(x)] = static_cast<int>(ordine_.size());
            ordine_.push_back(x);
        }
        // For the system 3, 5, 8, 12 with 8 fixed, the order is 8, 3, 5, 12, so 8 has position 0.
        for (int x = 1; x <= 90; ++x)
            if (inSistema[static_cast<std::size_t>(x)] && pos_[static_cast<std::size_t>(x)] < 0) {
                pos_[static_cast<std::size_t>(x)] = static_cast<int>(ordine_.size());
                ordine_.push_back(x);
            }
        n_ = static_cast<int>(ordine_.size());
        if (!d.colonne.empty()) {
            // The index stores a pointer and not a copy, here and for the store, so the columns
            // must outlive it. Columns given directly take precedence over the store.
            diretto_ = d.colonne.data();
            prima_ = 1;
            ultima_ = static_cast<std::int32_t>(d.colonne.size());
        } else if (d.store && d.ultima >= d.prima) {
            store_ = d.store;
            prima_ = d.prima;
            ultima_ = d.ultima;
        }
    }

    // A column's numbers among the system's, as ascending positions (a
    // number given twice counts once); returns how many.
    int posizioni(std::int32_t j, std::array<int, 6>& v) const {
        const std::uint8_t* c = col(j);
        int q = 0;
        for (int i = 0; i < 6; ++i) {
            const int x = c[i];
            if (x < 1 || x > 90) continue;
            const int p = pos_[static_cast<std::size_t>(x)];
            // A position of -1 marks a number outside the system; it cannot be hit and is dropped
            // like a duplicate.
            if (p < 0 || std::find(v.begin(), v.begin() + q, p) != v.begin() + q) continue;
            v[static_cast<std::size_t>(q++)] = p;
        }
        // Fixed numbers come first in the order, so a column with ascending numbers may have
        // unsorted positions, while the ranks need ascending ones.
        ordinaPochi(v.begin(), v.begin() + q);
        return q;
    }

    // The columns as sets, for the plain scan.
    void preparaScansione() {
        // The sets do not depend on k, so later stages reuse them.
        if (!maschere_.empty() || colonne() == 0) return;
        maschere_.reserve(static_cast<std::size_t>(colonne()));
        for (std::int32_t j = prima_; j <= ultima_; ++j) {
            const std::uint8_t* c = col(j);
            Insieme90 m;
            for (int i = 0; i < 6; ++i) m.aggiungi(c[i]);
            maschere_.push_back(m);
        }
    }

    int n() const { return n_; }
    std::int64_t colonne() const {
        return (store_ || diretto_) ? static_cast<std::int64_t>(ultima_) - prima_ + 1 : 0;
    }
    unsigned thread() const { return thread_; }

    // Required positions for k, or -1 when no outcome can hold the fixed
    // numbers (one of them is not a system number).
    int richiesti(int k) const {
        // With more fixed numbers than k, an outcome is made of the first k of them. If the third
        // of three fixed numbers is missing, k = 2 still gives 2, but k = 3 gives -1.
        const int r = std::min(f_, k);
        return r > primoMancante_ ? -1 : r;
    }
    std::int64_t esiti(int k) const {
        const int r = richiesti(k);
        if (r < 0 || k > n_) return 0;
        // The required positions are settled and the rest is free: 10 system numbers with 2 fixed
        // and k = 6 give C(8, 4) = 70 outcomes.
        return binomiale(n_ - r, k - r);
    }

    // Compares rough step counts. For 20 numbers, k = 6, nothing fixed and 1000 columns, the scan
    // costs 38760 * 1000 = 38760000. Inclusion costs 38760 * 39 for the outcomes plus 83699 for
    // the tables, 1595339 in all, and is chosen. With 10 columns the scan costs 387600 and wins.
    MetodoConteggio metodo(int k) const {
        if (metodo_ != MetodoConteggio::Automatico) return metodo_;
        const double esiti = static_cast<double>(this->esiti(k));
        const double scansione = esiti * static_cast<double>(colonne());
        const int tMax = std::min(k, kMaxT);
        double somme = 8;
        // One read for each subset that contains the last position: for k = 6 that is 1 + 5 + 10 +
        // 10 + 5 = 31, and 39 with the fixed 8.
        for (int t = 1; t <= tMax; ++t) somme += static_cast<double>(binomiali().b[k - 1][t - 1]);
        double costruzione = 0;
        // Only tables not built yet are charged, so the answer for the same k can change once an
        // earlier stage has built some.
        for (int t = 1; t <= tMax; ++t)
            if (s_[t].empty())
                costruzione +=
                    static_cast<double>(binomiali().b[n_][t]) +
                    static_cast<double>(colonne()) * static_cast<double>(binomiali().b[6][t]);
        return esiti * somme + costruzione < scansione ? MetodoConteggio::Inclusione
                                                       : MetodoConteggio::Scansione;
    }

    // Lexicographic rank of the t-subset a[0..t-1] (ascending positions) up
    // to its last element: the rank is this plus the last element.
    std::int64_t base(const int* a, int s, int t) const {
        const auto& b = binomiali().b;
        std::int64_t r = 0;
        int prec = -1;
        for (int i = 0; i < s; ++i) {
            // Counts the subsets passed over because their element i lies between the previous
            // element and a[i].
            r += b[n_ - 1 - prec][t - i] - b[n_ - a[i]][t - i];
            prec = a[i];
        }
        return r - prec - 1;
    }

    // S_t for t = 1..tMax and, with k = 6, the ranks of the columns whose six
    // numbers are all system numbers.
    void preparaInclusione(int k) {
        const int tMax = std::min(k, kMaxT);
        for (int t = 1; t <= tMax; ++t) {
            // A table built for a smaller k is kept as it is; with fewer than t system numbers
            // there is no t-subset to count.
            if (!s_[t].empty() || n_ < t) continue;
            s_[t].alloca(static_cast<std::size_t>(binomiali().b[n_][t]));
            for (std::int32_t j = prima_; (store_ || diretto_) && j <= ultima_; ++j) {
                std::array<int, 6> p{};
                const int q = posizioni(j, p);
                if (q < t) continue;
                int idx[6], a[6];
                // idx picks t of the column's q positions, starting with the first t and moving on
                // in lexicographic order.
                for (int i = 0; i < t; ++i) idx[i] = i;
                while (true) {
                    for (int i = 0; i < t; ++i) a[i] = p[static_cast<std::size_t>(idx[i])];
                    ++s_[t].dati[static_cast<std::size_t>(base(a, t - 1, t) + a[t - 1])];
                    // Looks from the right for an index that can still rise; index i may go up to
                    // q - t + i. For q = 4 and t = 2 the picks are 01, 02, 03, 12, 13, 23, and
                    // then i falls below 0.
                    int i = t - 1;
                    while (i >= 0 && idx[i] == q - t + i) --i;
                    if (i < 0) break;
                    ++idx[i];
                    for (int j = i + 1; j < t; ++j) idx[j] = idx[j - 1] + 1;
                }
            }
        }
        // A flag of its own is needed because the list may rightly stay empty, when no column has
        // six system numbers.
        if (k == 6 && !sei_) {
            sei_ = true;
            for (std::int32_t j = prima_; (store_ || diretto_) && j <= ultima_; ++j) {
                std::array<int, 6> p{};
                if (posizioni(j, p) != 6) continue;
                // The highest rank is below C(90, 6) = 622614630, so 32 bits are enough. Equal
                // columns leave equal ranks, and each of them is counted.
                chiavi6_.push_back(static_cast<std::uint32_t>(base(p.data(), 5, 6) + p[5]));
            }
            std::sort(chiavi6_.begin(), chiavi6_.end());
        }
    }

    const std::uint32_t* s(int t) const { return s_[t].dati; }
    const std::vector<std::uint32_t>& chiavi6() const { return chiavi6_; }
    const std::vector<Insieme90>& maschere() const { return maschere_; }
    int numero(int p) const { return ordine_[static_cast<std::size_t>(p)]; }

private:
    unsigned thread_;
    MetodoConteggio metodo_;
    int n_ = 0;
    int f_ = 0;
    int primoMancante_ = 0;
    // Position to number; pos_ is the inverse, with -1 for a number outside the system.
    std::vector<int> ordine_;
    std::array<int, 91> pos_{};
    const MatriceColonne* store_ = nullptr;
    const Colonna* diretto_ = nullptr;  // columns 1..ultima_ given directly
    // The default range is empty, so loops over it do nothing when no columns were given.
    std::int32_t prima_ = 1, ultima_ = 0;

    const std::uint8_t* col(std::int32_t j) const {
        return diretto_ ? diretto_[j - 1].data() : store_->colonna(j);
    }
    std::vector<Insieme90> maschere_;
    // Zeroed by the system page by page: only the pages a column touches
    // are ever written (C(90, 5) counts take 176 MB).
    struct Conti {
        std::uint32_t* dati = nullptr;
        std::size_t n = 0;
        Conti() = default;
        // The block is freed in the destructor, so a copy would free it twice.
        Conti(const Conti&) = delete;
        Conti& operator=(const Conti&) = delete;
        ~Conti() { std::free(dati); }
        void alloca(std::size_t quanti) {
            std::free(dati);
            n = quanti;
            // At least one element is requested, because a null pointer means both "not built" to
            // empty() and failure to the check below.
            dati = static_cast<std::uint32_t*>(
                std::calloc(std::max<std::size_t>(quanti, 1), sizeof(std::uint32_t)));
            if (!dati) throw std::bad_alloc();
        }
        bool empty() const { return dati == nullptr; }
    };
    // Indexed by subset size; element 0 is not used.
    std::array<Conti, kMaxT + 1> s_;
    bool sei_ = false;
    std::vector<std::uint32_t> chiavi6_;
};

PreparazioneVincite preparaVincite(const DatiVincite& d) {
    // Copies of the result share one index, and with it the tables built so far.
    return {std::make_shared<IndiceVincite>(d)};
}

MetodoConteggio metodoScelto(const PreparazioneVincite& p, int k) { return p.indice->metodo(k); }
std::int64_t esitiDaContare(const PreparazioneVincite& p, int k) { return p.indice->esiti(k); }

// --- the classifier ----------------------------------------------------------

void TotaliVincite::aggiungi(const std::int64_t* c) {
    // Without the full classes a single hit is no win, so an outcome whose best column has one hit
    // goes to senzaVincite.
    const int basso = modo == ModoClassi::Completa ? 1 : 2;
    int t = 0;
    // t becomes the best level that at least one column reaches.
    for (int l = k; l >= basso; --l)
        if (c[l] > 0) {
            t = l;
            break;
        }
    if (t == 0) {
        ++senzaVincite;
        return;
    }
    int slot;
    // A won six is split by the fives beside it: two or more sixes take slot 0, one six with four
    // or more fives slot 1, one six with no five slot 5. Otherwise the slot follows the count at
    // the best level, from slot 0 for five or more down to slot 4 for one.
    if (modo == ModoClassi::Completa && k == 6 && t == 6)
        slot = c[6] >= 2 ? 0 : 5 - static_cast<int>(std::min<std::int64_t>(c[5], 4));
    else
        slot = 5 - static_cast<int>(std::min<std::int64_t>(c[t], 5));
    ClasseVincite& cl = classi[static_cast<std::size_t>(t)][static_cast<std::size_t>(slot)];
    // The first outcome sets both limits. Starting from the zeros of an empty class would hold the
    // minimum at 0 for good.
    if (cl.conto++ == 0) {
        for (int l = basso; l <= t; ++l) cl.minimo[l] = cl.massimo[l] = c[l];
        return;
    }
    for (int l = basso; l <= t; ++l) {
        cl.minimo[l] = std::min(cl.minimo[l], c[l]);
        cl.massimo[l] = std::max(cl.massimo[l], c[l]);
    }
}

void TotaliVincite::unisci(const TotaliVincite& o) {
    contati += o.contati;
    senzaVincite += o.senzaVincite;
    for (std::size_t t = 0; t < classi.size(); ++t)
        for (std::size_t s = 0; s < classi[t].size(); ++s) {
            ClasseVincite& a = classi[t][s];
            const ClasseVincite& b = o.classi[t][s];
            if (b.conto == 0) continue;
            if (a.conto == 0) {
                // Copied whole for the same reason: the zero limits of an empty class must not
                // enter the minimum.
                a = b;
                continue;
            }
            a.conto += b.conto;
            for (std::size_t l = 0; l < 7; ++l) {
                a.minimo[l] = std::min(a.minimo[l], b.minimo[l]);
                a.massimo[l] = std::max(a.massimo[l], b.massimo[l]);
            }
        }
}

std::int64_t TotaliVincite::perLivello(int t) const {
    std::int64_t n = 0;
    for (const ClasseVincite& c : classi[static_cast<std::size_t>(t)]) n += c.conto;
    return n;
}

// --- the enumeration ---------------------------------------------------------

namespace {

// (-1)^(t-h) C(t, h), the weights of inclusion-exclusion.
constexpr std::array<std::array<std::int64_t, 7>, 7> kSegnati = [] {
    std::array<std::array<std::int64_t, 7>, 7> w{};
    // For h = 1 the weights at t = 1, 2 and 3 are 1, -2 and 3.
    for (int t = 0; t <= 6; ++t)
        for (int h = 0; h <= t; ++h) w[t][h] = ((t - h) & 1 ? -1 : 1) * binomiale(t, h);
    return w;
}();

// One worker's walk over the outcomes of a job: a prefix of positions is
// given, the rest is enumerated in lexicographic order.
class Camminatore {
public:
    Camminatore(const IndiceVincite& ix, int k, bool inclusione, TotaliVincite& tot,
                std::atomic<std::int64_t>& fatti, const std::stop_token& stop)
        : ix_(ix),
          k_(k),
          n_(ix.n()),
          tMax_(std::min(k, kMaxT)),
          incl_(inclusione),
          tot_(tot),
          fatti_(fatti),
          stop_(stop) {}

    // conta() hands over full blocks of 4096, so the remainder is added here: after 10000
    // outcomes, 8192 were reported and 1808 are left.
    ~Camminatore() { fatti_ += locali_ & 4095; }

    // Every outcome whose first positions are `prefisso`.
    // `ultimoMax`: the highest position the last one may take.
    bool percorri(const std::vector<int>& prefisso, int ultimoMax) {
        ultimoMax_ = ultimoMax;
        livello_[0].maschera = {};
        livello_[0].a.fill(0);
        // The empty subset: S_1 is read at the position itself.
        voci_[0] = Voce{0, -1, 0, {}};
        livello_[0].voci = 1;
        d_ = 0;
        // The given positions go through the same step as the recursion, so a job starts in the
        // state a full walk would have reached.
        for (int p : prefisso) estendi(p);
        // False means that a stop request ended the walk early.
        return ricorri();
    }

private:
    // A subset U of the prefix, of size s below tMax. With x after its last
    // position, U + {x} has the rank base + x in S_{s+1}; q[T] is U's part
    // of the rank of any T-subset that starts with U (T > s), so the ranks
    // of U + {x} follow in a few additions.
    struct Voce {
        int s;
        int ultimo;  // its last position, -1 when empty
        std::int64_t base;
        std::array<std::int64_t, kMaxT + 1> q;
    };
    struct Livello {
        std::array<std::int64_t, kMaxT + 1> a{};  // A_t of the prefix
        int voci = 0;  // its subsets are voci_[0..voci): each depth adds to the last
        Insieme90 maschera;
        // Set at depth 5 with k = 6: adding the sixth position gives the rank of the whole
        // outcome.
        std::int64_t base6 = 0;
    };

    // Adds position x to the prefix of depth d_.
    void estendi(int x) {
        // Each depth is written from the one above it, which stays untouched, so going back needs
        // no more than lowering d_.
        Livello& v = livello_[d_];
        Livello& w = livello_[d_ + 1];
        scelti_[d_] = x;
        w.maschera = v.maschera;
        w.maschera.aggiungi(ix_.numero(x));
        if (incl_) {
            const auto& b = binomiali().b;
            w.a = v.a;
            // New subsets go after those of the prefix, and the next sibling overwrites them.
            int fuori = v.voci;
            for (int i = 0; i < v.voci; ++i) {
                const Voce& u = voci_[static_cast<std::size_t>(i)];
                // Each subset of the prefix gives one new subset ending in x. With prefix {0, 2}
                // and x = 5 the counts of {5}, {0, 5}, {2, 5} and {0, 2, 5} are added.
                w.a[static_cast<std::size_t>(u.s + 1)] += ix_.s(u.s + 1)[u.base + x];
                // A subset that has reached tMax_ is counted but not stored, because no table
                // holds anything larger.
                if (u.s + 1 >= tMax_) continue;
                Voce& nu = voci_[static_cast<std::size_t>(fuori++)];
                nu.s = u.s + 1;
                nu.ultimo = x;
                // Adds the same term as IndiceVincite::base() does for one more element, so no
                // rank is worked out from its start.
                for (int t = nu.s + 1; t <= tMax_; ++t)
                    nu.q[static_cast<std::size_t>(t)] = u.q[static_cast<std::size_t>(t)] +
                                                        b[n_ - 1 - u.ultimo][t - u.s] -
                                                        b[n_ - x][t - u.s];
                nu.base = nu.q[static_cast<std::size_t>(nu.s + 1)] - x - 1;
            }
            w.voci = fuori;
            if (k_ == 6 && d_ + 1 == 5) w.base6 = ix_.base(scelti_.data(), 5, 6);
        }
        ++d_;
    }

    bool ricorri() {
        // The last position is left to a flat loop, where nearly all the work is done.
        if (d_ == k_ - 1) return ultimo();
        const int da = d_ == 0 ? 0 : scelti_[d_ - 1] + 1;
        // The limit leaves room for the positions still to come: with n_ = 10, k_ = 4 and depth 1,
        // x stops at 7 and 8 and 9 remain.
        for (int x = da; x <= n_ - k_ + d_; ++x) {
            estendi(x);
            const bool ok = ricorri();
            // Lowered before the result is tested, so the depth is right on a stop too.
            --d_;
            if (!ok) return false;
        }
        return true;
    }

    // The last position runs over the rest: the outcomes of one prefix.
    bool ultimo() {
        const Livello& v = livello_[d_];
        const int da = d_ == 0 ? 0 : scelti_[d_ - 1] + 1;
        std::int64_t c[7]{};
        if (incl_) {
            // Turns k into a template argument, which gives the inner loops constant bounds.
            switch (k_) {
                case 1:
                    return ultimoInclusione<1>(v, da);
                case 2:
                    return ultimoInclusione<2>(v, da);
                case 3:
                    return ultimoInclusione<3>(v, da);
                case 4:
                    return ultimoInclusione<4>(v, da);
                case 5:
                    return ultimoInclusione<5>(v, da);
                default:
                    return ultimoInclusione<6>(v, da);
            }
        } else {
            const auto& col = ix_.maschere();
            for (int x = da; x <= ultimoMax_; ++x) {
                Insieme90 m = v.maschera;
                m.aggiungi(ix_.numero(x));
                // The counts made in the kernel's own locals: a count kept
                // outside it could alias the set, reloaded at every column.
                const auto h = withPopcount([&col, m] {
                    std::array<std::int64_t, 7> h{};
                    for (const Insieme90& cm : col)
                        ++h[static_cast<std::size_t>(Insieme90::comuni(m, cm))];
                    return h;
                });
                // Columns with no hit are left out, since the classes start from one hit.
                for (int l = 1; l <= k_; ++l) c[l] = h[static_cast<std::size_t>(l)];
                if (!conta(c)) return false;
            }
        }
        return true;
    }

    // The last position by the subset counts: A_t of every outcome of the
    // prefix summed slice by slice (contiguous reads), then the exact
    // counts by inclusion-exclusion.
    template <int K>
    bool ultimoInclusione(const Livello& v, int da) {
        const int quanti = ultimoMax_ - da + 1;
        if (quanti <= 0) return true;
        constexpr int T = K < kMaxT ? K : kMaxT;
        // The last position has at most 90 values, one for each system number.
        std::int64_t a[T + 1][90];
        // The subsets inside the prefix are common to all its outcomes, so their sums are the
        // starting value for each last position.
        for (int t = 1; t <= T; ++t)
            for (int i = 0; i < quanti; ++i) a[t][i] = v.a[static_cast<std::size_t>(t)];
        for (int j = 0; j < v.voci; ++j) {
            const Voce& u = voci_[static_cast<std::size_t>(j)];
            // Consecutive last positions have consecutive ranks, so the counts needed lie side by
            // side. The offset is summed before it is added to the pointer, because u.base alone
            // can be -1.
            const std::uint32_t* fetta = ix_.s(u.s + 1) + (u.base + da);
            std::int64_t* dest = a[u.s + 1];
            for (int i = 0; i < quanti; ++i) dest[i] += fetta[i];
        }
        const auto& chiavi = ix_.chiavi6();
        auto it = chiavi.begin();
        // The ranks of the outcomes rise by one with i, so after this search the iterator only
        // moves forward.
        if constexpr (K == 6)
            it = std::lower_bound(chiavi.begin(), chiavi.end(),
                                  static_cast<std::uint32_t>(v.base6 + da));
        std::int64_t c[7]{};
        for (int i = 0; i < quanti; ++i) {
            std::int64_t at[7]{};
            for (int t = 1; t <= T; ++t) at[t] = a[t][i];
            if constexpr (K == 6) {
                // Columns equal to the outcome, from their sorted ranks.
                const auto chiave = static_cast<std::uint32_t>(v.base6 + da + i);
                while (it != chiavi.end() && *it < chiave) ++it;
                while (it != chiavi.end() && *it == chiave) {
                    ++at[6];
                    ++it;
                }
            }
            // Exactly h hits: c_h = sum over t >= h of (-1)^(t-h) C(t,h) A_t.
            for (int h = 1; h <= K; ++h) {
                // With K = 2, A_1 = 5 and A_2 = 2, two columns hold both numbers and 5 - 2 * 2 = 1
                // column holds exactly one.
                std::int64_t somma = 0;
                for (int t = h; t <= K; ++t) somma += kSegnati[t][h] * at[t];
                c[h] = somma;
            }
            if (!conta(c)) return false;
        }
        return true;
    }

    bool conta(const std::int64_t* c) {
        ++tot_.contati;
        tot_.aggiungi(c);
        if ((++locali_ & 4095) == 0) {
            // The shared counter is touched once in 4096 outcomes, so the threads seldom compete
            // for it; the stop token is polled at the same rate.
            fatti_ += 4096;
            if (stop_.stop_requested()) return false;
        }
        return true;
    }

    const IndiceVincite& ix_;
    int k_, n_, tMax_;
    bool incl_;
    // Each thread is given totals of its own, so adding to them needs no lock.
    TotaliVincite& tot_;
    std::atomic<std::int64_t>& fatti_;
    const std::stop_token& stop_;
    std::int64_t locali_ = 0;
    int d_ = 0;
    int ultimoMax_ = 0;
    std::array<int, 7> scelti_{};
    std::array<Livello, 7> livello_{};
    std::array<Voce, 32> voci_{};  // subsets of up to 5 positions, below 5 in size
};

}  // namespace

std::optional<TotaliVincite> contaVincite(const PreparazioneVincite& p, int k, ModoClassi modo,
                                          const ProgressSink& progress, std::stop_token stop) {
    // The preparation below writes to this shared index, so two counts on the same preparation
    // must not run at once.
    IndiceVincite& ix = *p.indice;
    TotaliVincite tot;
    tot.k = k;
    tot.modo = modo;
    const std::int64_t esiti = ix.esiti(k);
    // Nothing to count gives totals with contati 0, which the row builders test before they work
    // out shares; it is not a stop.
    if (k < 1 || k > 6 || esiti == 0) return tot;
    // Asked before the tables are built, since building them changes the estimate.
    const bool incl = ix.metodo(k) == MetodoConteggio::Inclusione;
    if (incl)
        ix.preparaInclusione(k);
    else
        ix.preparaScansione();

    // Jobs by the leading free positions: the required block 0..r-1, then
    // one or two free positions fixed per job, the rest walked by the job.
    const int r = ix.richiesti(k), n = ix.n(), q = k - r;
    std::vector<std::vector<int>> lavori;
    std::vector<int> fisso;
    for (int i = 0; i < r; ++i) fisso.push_back(i);
    int ultimoMax = n - 1;
    // All k positions are required, so there is a single outcome. The walk needs one position to
    // run over, so the last required one is held to r - 1.
    if (q == 0) {
        fisso.pop_back();  // the last required position is the walked one
        ultimoMax = r - 1;
        lavori.push_back(fisso);
    } else if (q == 1) {
        lavori.push_back(fisso);
    } else {
        // One free position is always left for the flat loop of the walker, so two free positions
        // allow only one to be fixed.
        const int liberi = std::min(q - 1, 2);
        // The limits leave room for the later positions. For 90 numbers, k = 6 and nothing fixed,
        // a ends at 84 and b at 85, which makes 3655 jobs.
        for (int a = r; a <= n - q; ++a) {
            if (liberi == 1) {
                auto l = fisso;
                l.push_back(a);
                lavori.push_back(std::move(l));
                continue;
            }
            for (int b = a + 1; b <= n - q + 1; ++b) {
                auto l = fisso;
                l.push_back(a);
                l.push_back(b);
                lavori.push_back(std::move(l));
            }
        }
    }
    const unsigned nt = threadDisponibili(ix.thread());
    // One slot per thread; perOgniLavoro may use fewer threads but gives no index beyond nt - 1.
    // Unused slots stay empty and change nothing in the merge.
    std::vector<TotaliVincite> parziali(nt, tot);
    std::atomic<std::int64_t> fatti{0};
    perOgniLavoro(
        static_cast<std::int64_t>(lavori.size()), nt,
        [&](std::int64_t i, unsigned w) {
            // Lives for one job, so its destructor passes on the last progress count as each job
            // ends.
            Camminatore c(ix, k, incl, parziali[w], fatti, stop);
            c.percorri(lavori[static_cast<std::size_t>(i)], ultimoMax);
        },
        [&] {
            ProgressReport rp;
            rp.done = std::min(fatti.load(), esiti);
            rp.total = esiti;
            report(progress, rp);
        },
        stop);
    // A stopped run gives no totals at all, even if the request came after the last job, since
    // partial counts would look like a full distribution.
    if (stop.stop_requested()) return std::nullopt;
    for (const TotaliVincite& t : parziali) tot.unisci(t);
    // The last periodic report may come before the end, so the full count is sent once more.
    ProgressReport rp;
    rp.done = rp.total = esiti;
    report(progress, rp);
    return tot;
}

// --- texts and rows ----------------------------------------------------------

const std::array<std::string, 8>& titoliVincite() {
    static const std::array<std::string, 8> t = {
        "Numeri Indovinati", "Sei", "Cinque", "Quattro", "Tre", "Due", "Uno", "Per%"};
    return t;
}

const char* parolaVincite(int k) {
    static const char* const p[] = {"", "Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"};
    return k >= 1 && k <= 6 ? p[k] : "";
}

std::string testoConto(std::int64_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string testoIntervallo(std::int64_t minimo, std::int64_t massimo) {
    if (minimo == massimo) return testoConto(massimo);
    // The sign blank is put before the lower limit only: 0 and 2 give " 0-2".
    return testoConto(minimo) + "-" + std::to_string(massimo);
}

std::string testoQuota(std::int64_t x, std::int64_t m, char separatore) {
    return percentuale(x, m, 2, 3, separatore);
}

namespace {

// The rows of each class with wins, levels `k` down to `basso`, then the row
// of the columns without wins; `slotSei` is how many classes the six holds.
void righeClassi(std::vector<RigaVincite>& out, const TotaliVincite& t, int basso, int slotSei,
                 const std::string& etichetta, char sep) {
    const int k = t.k;
    const std::int64_t m = t.contati;
    for (int b = k; b >= basso; --b) {
        // Levels below six have five slots, since aggiungi() uses slot 5 just for a six in the
        // full classes.
        const int slot = b == 6 ? slotSei : 5;
        for (int s = 0; s < slot; ++s) {
            const ClasseVincite& c =
                t.classi[static_cast<std::size_t>(b)][static_cast<std::size_t>(s)];
            if (c.conto == 0) continue;
            RigaVincite r;
            r.celle[0] = etichetta;
            // Level 6 goes to cell 1 and level 1 to cell 6. Levels above the best one stay blank.
            for (int l = b; l >= basso; --l)
                r.celle[static_cast<std::size_t>(7 - l)] = testoIntervallo(
                    c.minimo[static_cast<std::size_t>(l)], c.massimo[static_cast<std::size_t>(l)]);
            r.celle[7] = testoQuota(c.conto, m, sep);
            out.push_back(std::move(r));
        }
    }
    if (t.senzaVincite > 0) {
        RigaVincite r;
        r.celle[0] = etichetta;
        r.celle[7] = testoQuota(t.senzaVincite, m, sep);
        out.push_back(std::move(r));
    }
}

}  // namespace

std::vector<RigaVincite> righeVincite(const TotaliVincite& t, char sep) {
    std::vector<RigaVincite> out;
    const int k = t.k;
    if (k >= 2) out.push_back({{}, TipoRiga::Separatore});
    const std::int64_t m = t.contati;
    if (m > 0) righeClassi(out, t, 1, 6, parolaVincite(k), sep);
    RigaVincite chiusura;
    chiusura.tipo = TipoRiga::Chiusura;
    chiusura.celle[0] = "Di Fare..";
    // Without outcomes there is no share to work out, so the closing row carries its label alone.
    if (m > 0) {
        for (int b = k; b >= 1; --b)
            chiusura.celle[static_cast<std::size_t>(7 - b)] = testoQuota(t.perLivello(b), m, sep);
        chiusura.celle[7] = testoQuota(t.senzaVincite, m, sep);
    }
    out.push_back(std::move(chiusura));
    if (k == 6) out.push_back({{}, TipoRiga::Separatore});
    return out;
}

const char* etichettaVinciteVideo(int k) {
    static const char* const e[] = {"", "", "", "3", "4", "5", "Sei"};
    return k >= 3 && k <= 6 ? e[k] : "";
}

std::vector<RigaVincite> righeVinciteVideo(const TotaliVincite& t, char sep) {
    std::vector<RigaVincite> out;
    const int k = t.k;
    if (k > 3) out.push_back({{}, TipoRiga::Separatore});
    if (t.contati <= 0) return out;
    // The lowest level 2 matches ModoClassi::DaDue, with which catenaVincite counts these totals;
    // in that mode a six fills five slots at most.
    righeClassi(out, t, 2, 5, etichettaVinciteVideo(k), sep);
    return out;
}

namespace {

// The stages kDa..6 of a table, each counted with `modo` and turned into
// rows by `righe`; a stop keeps the stages before it.
std::vector<RigaVincite> catenaVincite(
    const DatiVincite& d, int kDa, ModoClassi modo,
    const std::function<std::vector<RigaVincite>(const TotaliVincite&)>& righeDi, int* stadi,
    const ProgressSink& progress, std::stop_token stop, const StadioFinito& stadioFinito) {
    std::vector<RigaVincite> righe;
    if (stadi) *stadi = 0;
    // Prepared once for all stages, so the tables of a smaller k serve the larger ones.
    const PreparazioneVincite p = preparaVincite(d);
    for (int k = kDa; k <= 6; ++k) {
        const std::string testo = std::to_string(k) + "  Su  6";
        ProgressReport inizio;
        inizio.text = testo;
        inizio.total = esitiDaContare(p, k);
        report(progress, inizio);
        // The counter knows nothing of stages, so the wrapper adds the stage text to each of its
        // reports.
        auto tot = contaVincite(
            p, k, modo,
            [&](const ProgressReport& r) {
                ProgressReport c = r;
                c.text = testo;
                report(progress, c);
            },
            stop);
        // A stopped stage adds no rows, and stadi keeps the last stage that was finished.
        if (!tot) break;
        auto nuove = righeDi(*tot);
        // Copied and not moved, because stadioFinito still needs the rows of this stage.
        righe.insert(righe.end(), nuove.begin(), nuove.end());
        if (stadi) *stadi = k;
        if (stadioFinito) stadioFinito(k, nuove);
    }
    return righe;
}

}  // namespace

std::vector<RigaVincite> distribuzioneVincite(const DatiVincite& d, char sep, int* stadi,
                                              const ProgressSink& progress, std::stop_token stop,
                                              const StadioFinito& stadioFinito) {
    return catenaVincite(
        d, 1, ModoClassi::Completa, [sep](const TotaliVincite& t) { return righeVincite(t, sep); },
        stadi, progress, std::move(stop), stadioFinito);
}

std::vector<RigaVincite> distribuzioneVinciteVideo(const DatiVincite& d, char sep, int* stadi,
                                                   const ProgressSink& progress,
                                                   std::stop_token stop,
                                                   const StadioFinito& stadioFinito) {
    return catenaVincite(
        d, 3, ModoClassi::DaDue,
        [sep](const TotaliVincite& t) { return righeVinciteVideo(t, sep); }, stadi, progress,
        std::move(stop), stadioFinito);
}

// --- the kept table ------------------------------------------------------------

std::uint64_t improntaVincite(const MatriceColonne& store, std::int32_t prima, std::int32_t ultima,
                              const std::array<std::int32_t, 91>& pronostico, bool capogiochi) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mescola = [&h](std::uint64_t v) {
        // Each step mixes in the hash so far, so the order of the values matters: the same columns
        // in another order give another fingerprint.
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0x100000001b3ull;
    };
    mescola(static_cast<std::uint64_t>(capogiochi));
    // Converted through 32 bits, so a negative value is not widened with set upper bits.
    for (std::int32_t s : pronostico) mescola(static_cast<std::uint32_t>(s));
    mescola(static_cast<std::uint64_t>(prima));
    mescola(static_cast<std::uint64_t>(ultima));
    if (store.valida())
        for (std::int32_t j = prima; j <= ultima && j <= store.capacita(); ++j) {
            const std::uint8_t* c = store.colonna(j);
            std::uint64_t v = 0;
            // Six bytes are copied into a zeroed word, so the two bytes after the column are
            // neither read nor mixed in.
            std::memcpy(&v, c, 6);
            mescola(v);
        }
    return h;
}

bool DistribuzioneVinciteSalvata::conserva(std::vector<RigaVincite> r, bool conCapogiochi,
                                           std::uint64_t imp) {
    // At most 124 rows are kept, as one more is counted against the limit of 125. A refused table
    // leaves the former one in place.
    if (r.empty() || r.size() + 1 > 125) return false;
    righe = std::move(r);
    capogiochi = conCapogiochi;
    impronta = imp;
    return true;
}

const std::vector<RigaVincite>* DistribuzioneVinciteSalvata::per(std::uint64_t imp,
                                                                 bool conCapogiochi) const {
    // Both the fingerprint and the fixed-number setting have to match. The pointer leads to the
    // member itself, so the next conserva() can make it invalid.
    if (!valida() || imp != impronta || conCapogiochi != capogiochi) return nullptr;
    return &righe;
}

// --- exports -------------------------------------------------------------------

namespace {

// The result has exactly w characters, so fixed-width columns line up whatever the text.
std::string campo(const std::string& s, std::size_t w) {
    std::string c = s.substr(0, std::min(s.size(), w));
    c.resize(w, ' ');
    return c;
}

// An empty cell counts as blank too; the exports know a separator row by its blank first cell, not
// by its type.
bool vuota(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::string intestazioneVincite() {
    return "KLB-Marvesoft   Estralia   Versione: " + std::to_string(KLB_VERSION_MAJOR) + "." +
           std::to_string(KLB_VERSION_MINOR) + "." + std::to_string(KLB_VERSION_PATCH);
}

std::vector<std::string> righeTestoVincite(const std::vector<RigaVincite>& righe) {
    std::vector<std::string> out{intestazioneVincite(), "",
                                 std::string(47, ' ') + "Distribuzione Vincite", " "};
    auto riga = [&out](const std::array<std::string, 8>& c) {
        if (vuota(c[0])) {
            out.push_back(std::string(111, '-'));
            return;
        }
        std::string s;
        // Eight fields of 15 characters make a line of 120.
        for (const std::string& x : c) s += campo(x, 15);
        out.push_back(std::move(s));
    };
    riga(titoliVincite());
    for (const RigaVincite& r : righe) riga(r.celle);
    return out;
}

bool salvaVinciteTesto(const std::filesystem::path& file, const std::vector<RigaVincite>& righe,
                       std::string* errore, bool* sostituito) {
    return writeTextLines(file, righeTestoVincite(righe), errore, sostituito);
}

bool salvaVinciteXlsx(const std::filesystem::path& file, const std::vector<RigaVincite>& righe,
                      std::string* errore) {
    return salvaXlsxAtomico(
        file,
        [&](lxw_workbook* wb) {
            lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
            if (!ws) return false;
            constexpr int kUltima = 1432;  // the formatted area, whatever the table
            const FormatiTabella formati = formatiTabella(wb);
            lxw_format* const titoli = formati.titoli;
            lxw_format* const celle = formati.celle;
            worksheet_set_column(ws, 0, 0, LXW_DEF_COL_WIDTH, celle);
            // Cells 1 to 7 get a fixed width of 12, the label column keeps the library's default.
            worksheet_set_column(ws, 1, 7, 12, celle);
            for (int c = 0; c < 8; ++c)
                worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c),
                                       titoliVincite()[static_cast<std::size_t>(c)].c_str(),
                                       titoli);
            for (int r = 1; r < kUltima; ++r)
                worksheet_set_row(ws, static_cast<lxw_row_t>(r), 12, celle);
            // At most 400 table rows are written, below the title in row 0.
            const std::size_t quante = std::min<std::size_t>(righe.size(), 400);
            for (std::size_t i = 0; i < quante; ++i) {
                const auto& c = righe[i].celle;
                const bool separatore = vuota(c[0]);
                for (int j = 0; j < 8; ++j) {
                    // A write error fails the export only for a cell with text; an empty string
                    // may be refused without harm.
                    const std::string& v =
                        separatore ? std::string("--------") : c[static_cast<std::size_t>(j)];
                    // Strings only: a range such as "0-2" must stay text.
                    if (worksheet_write_string(ws, static_cast<lxw_row_t>(i + 1),
                                               static_cast<lxw_col_t>(j), v.c_str(),
                                               celle) != LXW_NO_ERROR &&
                        !v.empty())
                        return false;
                }
            }
            return true;
        },
        errore);
}

// --- the printed report ----------------------------------------------------------

std::string rigaStampaVincite(const std::array<std::string, 8>& c) {
    // Cut to 6 characters, so the first title prints as "Numeri". Fields, gaps and borders add up
    // to 105 characters, the same as the rule and the dashed line.
    auto f = [&c](int i) { return campo(c[static_cast<std::size_t>(i)], 6); };
    return "   |    " + f(0) + std::string(5, ' ') + f(1) + std::string(6, ' ') + f(2) +
           std::string(7, ' ') + f(3) + std::string(7, ' ') + f(4) + std::string(7, ' ') + f(5) +
           std::string(7, ' ') + f(6) + std::string(7, ' ') + f(7) + "  |";
}

void stampaVincite(preview::EasyPrint& ep, const std::vector<RigaVincite>& righe,
                   const std::string& nomeSistema, const std::string& data) {
    // A reference into the print job, so the settings are in place before the first line is
    // printed.
    preview::ParametriStampante& p = ep.parametri;
    p.qualita = -4;
    p.modoColore = 1;
    p.formatoCarta = 9;
    p.orientamento = 1;
    ep.setFontBold(false);
    ep.setFontName("Courier New");
    ep.setFontSize(9);
    const std::string regola = "   " + std::string(102, '-');
    std::string tratteggio = "   --";  // 26 pairs of hyphens, 105 characters
    for (int i = 1; i < 26; ++i) tratteggio += "  --";
    ep.printLeft(30, 3, intestazioneVincite(), 0, 0);
    ep.printLeft(15, 8, "Nome Sistema = " + nomeSistema, 0, 0);
    ep.printLeft(15, 11, data, 0, 0);
    ep.printLeft(5, 14, std::string(39, ' ') + "DISTRIBUZIONE  VINCITE" + std::string(44, ' '), 0,
                 0);
    ep.printLeft(5, 17, regola, 0, 0);
    // The title row, then every row but a trailing separator: the last row
    // of a stopped run is printed too.
    std::vector<std::array<std::string, 8>> linee{titoliVincite()};
    std::size_t fine = righe.size();
    if (fine > 0 && vuota(righe[fine - 1].celle[0])) --fine;
    for (std::size_t i = 0; i < fine; ++i) linee.push_back(righe[i].celle);
    constexpr float kFondo = 285.0f;  // the last line of a page stands above this
    float y = 16;
    for (const auto& c : linee) {
        // Starting from 16 in steps of 2.8, the first page takes 96 lines, title included; the
        // next would stand at 287.6.
        if (y + 2.8f > kFondo) {
            // Further pages: the rule and the title line again.
            ep.printLeft(5, y + 2.8f, regola, 0, 0);
            ep.newPage();
            ep.printLeft(5, 8, regola, 0, 0);
            y = 8;
            // The title takes the line at 10.8, and the row that caused the break follows at 13.6.
            ep.printLeft(5, y += 2.8f, rigaStampaVincite(titoliVincite()), 0, 0);
        }
        y += 2.8f;
        // Tests the label as cut for printing, so a separator row becomes the dashed line.
        ep.printLeft(5, y, vuota(campo(c[0], 6)) ? tratteggio : rigaStampaVincite(c), 0, 0);
    }
    ep.printLeft(5, y + 2.8f, regola, 0, 0);
}

}  // namespace klb::analysis
