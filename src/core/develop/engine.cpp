#include "core/develop/engine.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/archive/archive_state.h"
#include "core/base/binomial.h"
#include "core/base/cost_text.h"
#include "core/base/file_messages.h"
#include "core/base/popcount.h"
#include "core/base/settings.h"
#include "core/base/worker_pool.h"
#include "core/conditions/values_incremental.h"
#include "core/develop/coverage.h"
#include "core/develop/develop_now.h"
#include "core/develop/develop_roads.h"
#include "core/develop/distribution.h"
#include "core/develop/engine_plan.h"
#include "core/develop/engine_subsets.h"
#include "core/develop/options.h"
#include "core/develop/reduced_fit.h"
#include "core/system/saved_columns.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb {

namespace {

constexpr std::int64_t kPassoAvanzamento = 250000;
// Candidates a worker must have for one more to pay: a woken pool thread
// starts some tens of microseconds later on an idle machine, milliseconds
// later on a busy one, and 65536 candidates under conditions take about two
// milliseconds on one thread.
constexpr std::int64_t kCandidatiPerThread = 65536;
constexpr int kSogliaAttesa = 600;  // a partial reduction starts above this
constexpr int kRestoAttesa = 400;   // and stops at or below this
constexpr std::int32_t kErroreDiscoPieno = 61;
constexpr std::int32_t kErroreMemoria = 7;
constexpr std::int32_t kErroreIO = 57;

// Guarantee codes 1..14: points t with m numbers.
constexpr int kGaranziaT[15] = {0, 5, 4, 3, 2, 4, 3, 2, 1, 3, 2, 1, 2, 1, 1};
constexpr int kGaranziaM[15] = {0, 5, 4, 3, 2, 5, 5, 5, 5, 4, 4, 4, 3, 3, 2};

int massimoComuni(int differenza) {
    return (differenza >= 2 && differenza <= 6) ? 6 - differenza : 0;
}

// A failure that ends the run: its number and its words.
struct Guasto {
    std::int32_t numero = 0;
    std::string testo;
};

// Where the kept columns go: store rows while there is room, then lines of
// the working column file. A full disk or any write failure is reported once.
static_assert(sizeof(Colonna) == 6, "columns are copied six bytes each");

class Uscita {
public:
    Uscita(MatriceColonne& store, std::int32_t capacita, const std::filesystem::path& file)
        : store_(store), capacita_(capacita), percorso_(file) {}
    ~Uscita() { chiudi(); }

    bool apri(Guasto& g) {
        if (percorso_.empty()) return true;
        file_ = std::fopen(percorso_.c_str(), "wb");
        if (!file_) {
            g = {kErroreIO,
                 "Impossibile scrivere " + messageFileName(percorso_) + ": " + errorReason(errno)};
            return false;
        }
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
        return true;
    }
    bool aggiungi(const std::uint8_t* c, Guasto& g) {
        if (numColonne_ < capacita_) {
            ++numColonne_;
            std::memcpy(store_.colonna(numColonne_), c, 6);
            return true;
        }
        if (!file_) {
            g = {kErroreMemoria, "Colonne oltre la capacità della memoria"};
            return false;
        }
        char riga[40];
        const std::string s = rigaLavoro(c);
        std::memcpy(riga, s.data(), s.size());
        riga[s.size()] = '\r';
        riga[s.size() + 1] = '\n';
        if (std::fwrite(riga, 1, s.size() + 2, file_) != s.size() + 2 || std::ferror(file_)) {
            g = guastoScrittura(errno);
            return false;
        }
        ++righe_;
        return true;
    }
    // Where the next row of the store is; nothing reserved.
    std::uint8_t* prossimaRiga() { return store_.colonna(numColonne_ + 1); }
    // Reserves the next rows of the store for up to n columns: how many fit
    // (`quante`) and where the first goes. Whoever made them writes them.
    std::uint8_t* riserva(std::size_t n, std::size_t& quante) {
        quante = std::min<std::size_t>(n, static_cast<std::size_t>(capacita_ - numColonne_));
        std::uint8_t* dove = store_.colonna(numColonne_ + 1);
        numColonne_ += static_cast<std::int32_t>(quante);
        return dove;
    }
    // Makes sure every line reached the disk.
    bool concludi(Guasto& g) {
        if (!file_) return true;
        errno = 0;
        const bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
        const int e = errno;
        const bool chiuso = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!ok || !chiuso) {
            g = guastoScrittura(e);
            return false;
        }
        return true;
    }
    // Interrupted or failed: the working file is left empty.
    void svuota() {
        chiudi();
        if (!percorso_.empty()) svuotaFileLavoro(percorso_);
    }
    bool piena() const { return numColonne_ >= capacita_; }
    std::size_t liberi() const { return static_cast<std::size_t>(capacita_ - numColonne_); }
    bool cresci(std::int32_t nuova) {
        if (!store_.cresci(nuova, numColonne_)) return false;
        capacita_ = nuova;
        return true;
    }
    std::int32_t numColonne() const { return numColonne_; }
    std::int32_t righe() const { return righe_; }
    std::int32_t capacita() const { return capacita_; }

private:
    static Guasto guastoScrittura(int e) {
        if (e == ENOSPC || e == EDQUOT)
            return {kErroreDiscoPieno, "Spazio sul disco esaurito elaborazione interrotta"};
        return {kErroreIO, std::string("Errore di scrittura: ") + errorReason(e)};
    }
    void chiudi() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }
    MatriceColonne& store_;
    std::int32_t capacita_;
    std::filesystem::path percorso_;
    FILE* file_ = nullptr;
    std::int32_t numColonne_ = 0;
    std::int32_t righe_ = 0;
};

// The acceptance step: runs on one thread, in candidate order.
class Accettazione {
public:
    Accettazione(const DatiSviluppo& r, Uscita& out, std::stop_token stop)
        : r_(r), out_(out), stop_(std::move(stop)) {
        tipo_ = r.TipoSviluppo < 1 ? 1 : r.TipoSviluppo;
        percentuale_ = r.PercentualeRiduzione < 100.0f && tipo_ >= 2;
        codice_ = (r.CodiceGaranzia >= 1 && r.CodiceGaranzia <= 14) ? r.CodiceGaranzia : 0;
        differenza_ = r.DifferenzaColonne >= 1;
        if (percentuale_) return;
        if (codice_ > 0) {
            copertura_.emplace(kGaranziaT[codice_]);
            fisse_ = numeriFissi(r.StatoNumeriPronostico);
        } else if (tipo_ >= 2) {
            vicini_.emplace(7 - tipo_);  // close = sharing 7 - TipoSviluppo numbers
            soglia_ = r.SogliaAttesa > 0 ? r.SogliaAttesa : kSogliaAttesa;
            resto_ = r.RestoAttesa > 0 ? r.RestoAttesa : kRestoAttesa;
            attesa_.reserve(static_cast<std::size_t>(soglia_) + 2);
        } else if (differenza_) {
            comuni_.emplace(massimoComuni(r.DifferenzaColonne) + 1);
        }
    }

    // The columns the run starts from: already kept, so every rule compares
    // the new candidates with them.
    void semina(const std::vector<Colonna>& colonne) {
        finali_ = static_cast<std::int32_t>(colonne.size());
        contaFinali_ = finali_ > 0;
        for (const Colonna& c : colonne) {
            if (copertura_) copertura_->aggiungi(c.data());
            if (vicini_) vicini_->aggiungi(c.data());
            if (comuni_) comuni_->aggiungi(c.data());
            iniziali_.push_back(chiave(c.data()));
        }
        std::sort(iniziali_.begin(), iniziali_.end());
    }

    // The plain integral road: every accepted column is kept as it comes,
    // so a task's columns only need their places.
    bool soloRiserva() const {
        return !percentuale_ && codice_ == 0 && tipo_ < 2 && !differenza_ && !r_.SoloConteggio &&
               iniziali_.empty();
    }

    // A whole task's accepted columns; `coperte` more were accepted by the
    // conditions but already covered by the guarantee when the task ran. On
    // the plain integral road the store rows the columns go to are reserved
    // (`dove`, `quante`: the caller writes them there) and the ones beyond
    // the store go to the working file; every other road takes them one by one.
    bool accettaBlocco(std::span<const Colonna> colonne, std::int64_t coperte, std::uint8_t*& dove,
                       std::size_t& quante) {
        quante = 0;
        trovate_ += static_cast<std::int32_t>(coperte);
        if (soloRiserva()) {
            dove = out_.riserva(colonne.size(), quante);
            trovate_ += static_cast<std::int32_t>(quante);
            for (std::size_t i = quante; i < colonne.size(); ++i)
                if (!accetta(colonne[i].data())) return false;
            return true;
        }
        for (const Colonna& c : colonne)
            if (!accetta(c.data())) return false;
        return true;
    }
    // The plain integral road with every candidate accepted: the rows of all
    // `n` columns at once, when the store holds them (nullptr otherwise, and
    // nothing is reserved).
    std::uint8_t* riservaTutte(std::size_t n) {
        if (!soloRiserva() || n > out_.liberi()) return nullptr;
        std::size_t quante = 0;
        // Counted as found once the columns are written.
        return out_.riserva(n, quante);
    }
    // The plain integral road: where the next rows are when the store holds
    // `n` more columns (nullptr otherwise). Nothing is reserved: the rows
    // written there are taken, once the run is complete, by `prendiRighe`.
    std::uint8_t* prossimeRighe(std::size_t n) {
        if (!soloRiserva() || n > out_.liberi()) return nullptr;
        return out_.prossimaRiga();
    }
    void prendiRighe(std::size_t n) {
        std::size_t quante = 0;
        out_.riserva(n, quante);
        trovate_ += static_cast<std::int32_t>(quante);
    }
    // The same, with the reserved rows written at once.
    bool accettaBlocco(std::span<const Colonna> colonne, std::int64_t coperte) {
        std::uint8_t* dove = nullptr;
        std::size_t quante = 0;
        const bool ok = accettaBlocco(colonne, coperte, dove, quante);
        if (quante > 0) std::memcpy(dove, colonne.data(), quante * 6);
        return ok;
    }

    // The guarantee index the workers may read to drop candidates already
    // covered (none on the other roads), and its group size.
    const IndiceCopertura90* copertura() const { return copertura_ ? &*copertura_ : nullptr; }
    int numeriGaranzia() const { return codice_ > 0 ? kGaranziaM[codice_] : 0; }
    // The kept columns already hold every t-subset of the numbers in play:
    // every candidate would be found covered.
    bool copreTutti(const std::vector<std::uint8_t>& numeri) const {
        return copertura_ && copertura_->copreTutti(numeri);
    }
    // Candidates accepted by the conditions without being enumerated.
    void aggiungiTrovate(std::int64_t n) { trovate_ += static_cast<std::int32_t>(n); }

    // False when the run must stop (failure, or a stop during a reduction).
    bool accetta(const std::uint8_t* c) {
        // The roads without a comparison would keep a starting column twice.
        if (!iniziali_.empty() && (percentuale_ || (codice_ == 0 && tipo_ < 2 && !differenza_)) &&
            std::binary_search(iniziali_.begin(), iniziali_.end(), chiave(c)))
            return true;
        ++trovate_;
        if (percentuale_) {
            if (contaFinali_) ++finali_;
            return salva(c);
        }
        if (codice_ > 0) {
            if (copertura_->coperta(c, kGaranziaM[codice_], postiFissi(c, fisse_))) return true;
            if (out_.piena() && !cresciStore()) return false;
            ++finali_;
            copertura_->aggiungi(c);
            return salva(c);
        }
        if (tipo_ >= 2) {
            if (finali_ >= 1 && vicini_->qualcuno(c)) return true;
            attesa_.push_back(Riga{1, {c[0], c[1], c[2], c[3], c[4], c[5]}});
            if (static_cast<int>(attesa_.size()) > soglia_) return riduci(true);
            return true;
        }
        if (differenza_) {
            if (comuni_->qualcuno(c)) return true;
            ++finali_;
            comuni_->aggiungi(c);
        } else if (contaFinali_) {
            ++finali_;
        }
        if (r_.SoloConteggio) return true;
        return salva(c);
    }

    // End of a complete run: the final reduction of the buffer.
    bool concludi() {
        if (!percentuale_ && codice_ == 0 && tipo_ >= 2 && !attesa_.empty()) return riduci(false);
        return true;
    }

    std::int32_t trovate() const { return trovate_; }
    std::int32_t finali() const { return finali_; }
    bool fermato() const { return fermato_; }
    const Guasto& guasto() const { return guasto_; }

private:
    struct Riga {
        std::int32_t peso;
        std::uint8_t n[6];
    };

    bool salva(const std::uint8_t* c) { return out_.aggiungi(c, guasto_); }
    static std::uint64_t chiave(const std::uint8_t* c) {
        std::uint64_t k = 0;
        for (int i = 0; i < 6; ++i) k = (k << 8) | c[i];
        return k;
    }

    bool cresciStore() {
        // The guarantee checks read the kept columns, so they stay in memory:
        // grow the store, or stop with a message before writing past it.
        const std::int64_t doppia = static_cast<std::int64_t>(out_.capacita()) * 2 + 1024;
        const std::int32_t nuova =
            static_cast<std::int32_t>(std::min<std::int64_t>(doppia, 700000000));
        if (nuova > out_.capacita() && out_.cresci(nuova)) return true;
        guasto_ = {kErroreMemoria, "Memoria insufficiente per le colonne del sistema"};
        return false;
    }

    bool vicine(const Riga& a, const Riga& b) const {
        int comuni = 0;
        for (int i = 0, j = 0; i < 6 && j < 6;) {
            if (a.n[i] == b.n[j]) {
                ++comuni;
                ++i;
                ++j;
            } else if (a.n[i] < b.n[j]) {
                ++i;
            } else {
                ++j;
            }
        }
        return comuni >= 7 - tipo_;
    }

    // `RiduciColonneInAttesa` and `SelezionaColonneInAttesa`.
    bool riduci(bool parziale) {
        const std::size_t n = attesa_.size();
        for (auto& r : attesa_) r.peso = 1;
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t k = j + 1; k < n; ++k)
                if (vicine(attesa_[j], attesa_[k])) {
                    ++attesa_[j].peso;
                    ++attesa_[k].peso;
                }
            if ((j + 1) % 201 == 0 && stop_.stop_requested()) {
                fermato_ = true;
                return false;
            }
        }
        for (;;) {
            std::size_t migliore = 0;
            std::int32_t peso = 0;
            for (std::size_t i = 0; i < attesa_.size(); ++i)
                if (attesa_[i].peso > peso) {
                    peso = attesa_[i].peso;
                    migliore = i;
                }
            if (peso == 0) return true;
            std::int32_t conta = 0;
            for (const Riga& r : attesa_) conta += vicine(attesa_[migliore], r);
            if (conta < peso) {
                attesa_[migliore].peso = conta;
                continue;
            }
            const Riga scelta = attesa_[migliore];
            ++finali_;
            vicini_->aggiungi(scelta.n);
            if (!salva(scelta.n)) return false;
            for (std::size_t i = 0; i < attesa_.size();) {
                if (vicine(scelta, attesa_[i])) {
                    attesa_[i] = attesa_.back();
                    attesa_.pop_back();
                } else {
                    ++i;
                }
            }
            if (parziale && static_cast<int>(attesa_.size()) <= resto_) return true;
        }
    }

    const DatiSviluppo& r_;
    Uscita& out_;
    std::stop_token stop_;
    int tipo_ = 1;
    int soglia_ = kSogliaAttesa, resto_ = kRestoAttesa;  // sizes of the buffered selection
    bool percentuale_ = false, differenza_ = false;
    int codice_ = 0;
    std::int32_t trovate_ = 0, finali_ = 0;
    bool fermato_ = false;
    Guasto guasto_;
    std::optional<IndiceSottoinsiemi> comuni_, vicini_;
    std::optional<IndiceCopertura90> copertura_;
    Insieme90 fisse_;  // the fixed numbers, whose groups the guarantee is about
    std::vector<Riga> attesa_;
    std::vector<std::uint64_t> iniziali_;  // sorted keys of the starting columns
    // With starting columns, `ColonneFinali` counts every kept column on the
    // roads that otherwise leave it at 0, so the final count is the system's.
    bool contaFinali_ = false;
};

// A task's columns. Room made for them is not zeroed first: every row is
// written at once, and zeroing the rows cost a third of writing them.
template <class T>
struct SenzaAzzerare : std::allocator<T> {
    SenzaAzzerare() = default;
    template <class U>
    SenzaAzzerare(const SenzaAzzerare<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};
using ColonneCompito = std::vector<Colonna, SenzaAzzerare<Colonna>>;

// One prefix of leading places; the task enumerates every candidate below it.
struct Compito {
    std::uint8_t posti[3];
};

// Columns of a task when every candidate is accepted: the rest of the six
// numbers chosen among the positions after the task's prefix.
std::size_t colonneDelCompito(const Compito& t, int n, int profondita) {
    const int dopo = profondita == 0 ? n : n - 1 - t.posti[profondita - 1];
    return static_cast<std::size_t>(binomiale(dopo, 6 - profondita));
}

// Where a task's accepted columns go: a growing buffer, or, when their
// places are known before the task runs, straight into the store's rows.
class Destinazione {
public:
    // Counts the accepted columns and keeps none.
    Destinazione() = default;
    explicit Destinazione(ColonneCompito& v) : v_(&v) {}
    explicit Destinazione(std::uint8_t* righe) : p_(reinterpret_cast<Colonna*>(righe)) {}
    void push_back(const Colonna& c) {
        if (p_)
            p_[scritte_++] = c;
        else if (v_)
            v_->push_back(c);
        else
            ++scritte_;
    }
    // The columns of the prefix n[0..4] with each sixth number of `sesti`,
    // in order: room made once for all of them.
    void aggiungiSesti(const std::uint8_t* n, Bit90 sesti) {
        const auto quante = static_cast<std::size_t>(sesti.conta());
        Colonna* dove = nullptr;
        if (p_) {
            dove = p_ + scritte_;
            scritte_ += quante;
        } else if (v_) {
            const std::size_t prima = v_->size();
            v_->resize(prima + quante);
            dove = v_->data() + prima;
        } else {
            scritte_ += quante;
            return;
        }
        Colonna c{n[0], n[1], n[2], n[3], n[4], 0};
        auto scrivi = [&](std::uint64_t parola, int base) {
            for (; parola; parola &= parola - 1) {
                c[5] = static_cast<std::uint8_t>(base + std::countr_zero(parola));
                *dove++ = c;
            }
        };
        scrivi(sesti.lo, 1);
        scrivi(sesti.hi, 65);
    }
    std::size_t scritte() const { return v_ ? v_->size() : scritte_; }

private:
    ColonneCompito* v_ = nullptr;
    Colonna* p_ = nullptr;
    std::size_t scritte_ = 0;
};
static_assert(sizeof(Colonna) == 6, "store rows and task buffers share one layout");

// Where the fixed numbers are in the list of the numbers in play: every
// accepted column holds all of them, so a prefix that left one out, or has
// fewer places left than fixed numbers missing, leads to no accepted column.
struct FisseInLista {
    FisseInLista(const std::vector<std::uint8_t>& lista, const std::array<std::uint8_t, 91>& fisso)
        : fino(lista.size() + 1, 0) {
        for (std::size_t i = 0; i < lista.size(); ++i) fino[i + 1] = fino[i] + fisso[lista[i]];
        numeri = fino.back();
    }
    // Places 0..k, the last at list position i, hold `fisse` fixed numbers:
    // one before i is missing (and stays so for every later i).
    bool lasciata(int i, int fisse) const { return fisse != fino[static_cast<std::size_t>(i) + 1]; }
    bool possibile(int k, int i, int fisse) const {
        return !lasciata(i, fisse) && numeri - fisse <= 5 - k;
    }
    std::vector<int> fino;  // fixed numbers among list positions 0..i-1
    int numeri = 0;
};

// The candidate loops of one thread.
class Enumeratore {
public:
    // `copertura`: the guarantee index of the run (none on the other
    // roads); the candidates it already covers with groups of m numbers are
    // only counted.
    Enumeratore(const PianoSviluppo& piano, const std::vector<std::uint8_t>& lista,
                const std::array<std::uint8_t, 91>& fisso,
                const IndiceCopertura90* copertura = nullptr, int m = 0)
        : piano_(piano),
          lista_(lista),
          fisso_(fisso),
          n_(static_cast<int>(lista.size())),
          copertura_(copertura),
          m_(m),
          fisseInLista_(lista, fisso) {
        if (piano.richiedeValori())
            valori_ = std::make_unique<ValoriIncrementali>(piano.contesto());
        maschere_ = piano.filtriPerMaschera();
        deciso_ = piano.decisoDalPrefisso() && copertura == nullptr;
        sestoValore_ = piano.richiedeSestoValore();
        for (auto n : lista) inGioco_ = inGioco_ | Bit90::di(n);
        for (int n = 1; n <= 90; ++n)
            if (fisso[static_cast<std::size_t>(n)]) fissi_ = fissi_ | Bit90::di(n);
        if (maschere_)
            for (auto& v : aperti_) v.dimensiona(piano.filtriIniziali().size());
        if (maschere_) {
            // The members of each filter column in play, ascending, with
            // their places in it and the member after each.
            std::array<int, 91> posto;
            posto.fill(-1);
            for (int i = 0; i < n_; ++i) posto[lista_[static_cast<std::size_t>(i)]] = i;
            const int nf = piano.filtriInGioco();
            inizioMembri_.assign(static_cast<std::size_t>(nf) + 1, 0);
            for (int f = 0; f < nf; ++f) {
                const auto filtro = static_cast<std::uint16_t>(f);
                const int q = piano.membriFiltro(filtro);
                for (int r = 1; r <= q; ++r)
                    if (const int p =
                            posto[static_cast<std::size_t>(piano.membroFiltro(filtro, r))];
                        p >= 0)
                        membri_.push_back(
                            {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(r),
                             static_cast<std::uint8_t>(r < q ? piano.membroFiltro(filtro, r + 1)
                                                             : 0)});
                inizioMembri_[static_cast<std::size_t>(f) + 1] =
                    static_cast<std::uint32_t>(membri_.size());
            }
            // Where each filter column's members from each list position on
            // begin.
            const auto righe = static_cast<std::size_t>(n_) + 1;
            primoDa_.assign(static_cast<std::size_t>(nf) * righe, 0);
            for (std::size_t f = 0; f < static_cast<std::size_t>(nf); ++f) {
                std::uint32_t x = inizioMembri_[f];
                for (int p = 0; p <= n_; ++p) {
                    while (x < inizioMembri_[f + 1] && membri_[x].posto < p) ++x;
                    primoDa_[f * righe + static_cast<std::size_t>(p)] =
                        static_cast<std::uint8_t>(x - inizioMembri_[f]);
                }
            }
        }
    }

    // Runs one task; returns the candidates examined.
    std::int64_t esegui(const Compito& t, int profondita, ColonneCompito& out,
                        const std::atomic<bool>& ferma, std::atomic<std::int64_t>& esaminati) {
        Destinazione d(out);
        return esegui(t, profondita, d, ferma, esaminati);
    }
    std::int64_t esegui(const Compito& t, int profondita, Destinazione& out,
                        const std::atomic<bool>& ferma, std::atomic<std::int64_t>& esaminati) {
        out_ = &out;
        ferma_ = &ferma;
        contatore_ = &esaminati;
        conta_ = 0;
        coperte_ = 0;
        // Consecutive tasks mostly share their leading numbers: what the
        // loops placed for them is still in place. The first new number is
        // placed through the filter columns that hold it, prepared for the
        // tasks that follow with the same numbers before it.
        int k = 0;
        while (k < profondita && k < posati_ && postiPosati_[k] == t.posti[k]) ++k;
        if (maschere_ && k >= 1 && k < profondita) {
            const Livello& l = livelli_[k];
            if (!l.pronto || t.posti[k] < l.da || t.posti[k] > l.fino)
                prepara(k, t.posti[k], n_ - 6 + k);
        }
        for (; k < profondita; ++k) {
            colloca(k, t.posti[k]);
            postiPosati_[k] = t.posti[k];
        }
        posati_ = profondita;
        pubblicati_ = 0;
        const int da = profondita == 0 ? 0 : t.posti[profondita - 1] + 1;
        if (fisseInLista_.numeri > 0)
            ciclo<true>(profondita, da);
        else
            ciclo<false>(profondita, da);
        pubblica();
        return conta_;
    }
    // Accepted candidates of the last task left out as already covered.
    std::int64_t coperte() const { return coperte_; }

private:
    void pubblica() {
        contatore_->fetch_add(conta_ - pubblicati_, std::memory_order_relaxed);
        pubblicati_ = conta_;
    }

    // The places of the fixed numbers among the candidate's first `k`.
    std::uint8_t postiFissi(int k) const {
        if (fisseInLista_.numeri == 0) return 0;
        unsigned m = 0;
        for (int p = 0; p < k; ++p) m |= static_cast<unsigned>(fisso_[c_.n[p]]) << p;
        return static_cast<std::uint8_t>(m);
    }

    // Places the number at list position `i` as number k + 1.
    KLB_NO_STACK_PROTECTOR void colloca(int k, int i) {
        const std::uint8_t num = lista_[static_cast<std::size_t>(i)];
        c_.n[k] = num;
        if (valori_ && (k < 5 || sestoValore_)) valori_->poni(k + 1, num);
        estendiTratti(k == 0 ? TrattiColonna{} : tratti_[k - 1], tratti_[k], k + 1, num);
        fisse_[k] = (k == 0 ? 0 : fisse_[k - 1]) + fisso_[num];
        insieme_[k] = (k == 0 ? Bit90{} : insieme_[k - 1]) | Bit90::di(num);
        if (maschere_ && k < 5) {
            const Livello& l = livelli_[k];
            if (k > 0 && l.pronto && i >= l.da && i <= l.fino)
                avanzaColpiti(k, i);
            else
                avanzaTutti(k, num);
            if (k < 4) livelli_[k + 1].pronto = false;
        }
    }

    // The filter columns still open after number k + 1, each one advanced.
    void avanzaTutti(int k, std::uint8_t num) {
        const std::span<const StatoFiltro> prima =
            k == 0 ? std::span<const StatoFiltro>(piano_.filtriIniziali()) : aperti_[k - 1].tutti();
        Aperti& dopo = aperti_[k];
        StatoFiltro* scrivi = dopo.inizio();
        for (StatoFiltro f : prima) {
            piano_.avanzaFiltro(f, num);
            if (!piano_.filtroDeciso(f, 5 - k)) *scrivi++ = f;
        }
        dopo.fine(scrivi);
        if (k == 4) {
            ammessiFiltri_ = Bit90::tutti();
            for (const StatoFiltro& f : dopo.tutti())
                ammessiFiltri_ = ammessiFiltri_ & piano_.ammessiDalFiltro(f);
        }
    }

    // Number k + 1 (1..4) at list positions da..fino, on the filter columns
    // open before it (aperti_[k - 1]). A filter column without the number
    // keeps its state, so whether it stays open (and, for the fifth number,
    // the sixth numbers it then allows) is worked out once here; each number
    // then only advances the filter columns that hold it.
    void prepara(int k, int da, int fino) {
        Livello& l = livelli_[k];
        const std::span<const StatoFiltro> prima = aperti_[k - 1].tutti();
        const std::size_t m = prima.size();
        l.pronto = true;
        l.da = da;
        l.fino = fino;
        l.vuoto = m == 0 || da > fino;
        if (l.vuoto) return;
        const std::size_t parole = (m + 63) / 64;
        const auto posti = static_cast<std::size_t>(fino - da + 1);
        // The fifth number: the sixth numbers allowed after each one, the
        // filter columns that hold it first (`quinto`), and the open ones
        // in their order only when recoveries need them.
        const bool quinto = k == 4, elenco = k < 4 || piano_.filtriConRecupero();
        // Thousands of filter columns over many numbers: their states by
        // number would not fit the caches, and they are walked as they come.
        if (elenco && posti * m > kMaxStati) {
            l.pronto = false;
            return;
        }
        l.parole = parole;
        l.m = m;
        riempi(l.aperti, parole, std::uint64_t{0});
        const int restanti = 5 - k;
        // The fifth number without recoveries needs the hits only of the
        // filter columns that stay open without it, mostly none.
        auto primoAperto = [&] {
            if (!elenco) riempi(l.colpi, posti * parole, std::uint64_t{0});
            if (quinto) {
                if (l.maschere.size() < m) l.maschere.resize(m);
                riempi(l.blocchi, (m + kBlocco - 1) / kBlocco, Bit90::tutti());
                l.tutti = Bit90::tutti();
            }
        };
        if (elenco) {
            riempi(l.colpi, posti * parole, std::uint64_t{0});
            riempi(l.restano, posti * parole, std::uint64_t{0});
            if (l.stati.size() < posti * m) l.stati.resize(posti * m);
        }
        if (quinto) riempi(l.quinto, posti, Bit90::tutti());
        bool apertiSenza = false;
        // The states, the filter columns and the tables are read through
        // locals: the loop's byte stores would otherwise have them read
        // again after every store.
        const StatoFiltro* const stati = prima.data();
        const PianoSviluppo::FiltroDenso* const densi = piano_.densi();
        const Membro* const membri = membri_.data();
        const std::uint32_t* const inizioMembri = inizioMembri_.data();
        const std::uint8_t* const primoDa = primoDa_.data() + da;
        const std::size_t righe = static_cast<std::size_t>(n_) + 1;
        std::uint64_t* colpi = l.colpi.data();
        std::uint64_t* const restano = l.restano.data();
        StatoFiltro* const statiDopo = l.stati.data();
        Bit90* const quintoDi = l.quinto.data();
        for (std::size_t j = 0; j < m; ++j) {
            const StatoFiltro s = stati[j];
            const PianoSviluppo::FiltroDenso d = densi[s.filtro];
            const std::size_t parola = j >> 6;
            const std::uint64_t bitSlot = std::uint64_t{1} << (j & 63);
            // Its members among the numbers da..fino: no more points than
            // the members left can come.
            const Membro* const fine = membri + inizioMembri[s.filtro + 1u];
            const Membro* x = membri + inizioMembri[s.filtro] + primoDa[s.filtro * righe];
            const bool aperto = !PianoSviluppo::filtroDeciso(
                d, s, std::min<int>(restanti, static_cast<int>(fine - x)));
            if (aperto) {
                if (!apertiSenza) {
                    primoAperto();
                    colpi = l.colpi.data();
                }
                l.aperti[parola] |= bitSlot;
                apertiSenza = true;
                if (quinto) {
                    const Bit90 a = piano_.ammessiDalFiltro(s);
                    l.maschere[j] = a;
                    l.blocchi[j / kBlocco] &= a;
                    l.tutti &= a;
                }
            }
            if (quinto && !elenco) {
                // The fifth number without recoveries: the sixth numbers each
                // member allows. A filter column it decides lets every later
                // number in play through, so no test whether it does.
                for (; x != fine && x->posto <= fino; ++x) {
                    const Membro mb = *x;
                    const auto y = static_cast<std::size_t>(mb.posto - da);
                    if (aperto) colpi[y * parole + parola] |= bitSlot;
                    StatoFiltro t = s;
                    aggiungiAlPunteggio(t, mb.rango);
                    quintoDi[y] &= PianoSviluppo::ammessiDalFiltro(d, t, mb.prossimo);
                }
                continue;
            }
            for (; x != fine && x->posto <= fino; ++x) {
                const Membro mb = *x;
                const auto y = static_cast<std::size_t>(mb.posto - da);
                if (elenco || aperto) colpi[y * parole + parola] |= bitSlot;
                StatoFiltro t = s;
                aggiungiAlPunteggio(t, mb.rango);
                if (PianoSviluppo::filtroDeciso(
                        d, t, std::min<int>(restanti, static_cast<int>(fine - x) - 1)))
                    continue;
                if (elenco) {
                    restano[y * parole + parola] |= bitSlot;
                    statiDopo[y * m + j] = t;
                }
                if (quinto) quintoDi[y] &= PianoSviluppo::ammessiDalFiltro(d, t, mb.prossimo);
            }
        }
        if (!quinto || !apertiSenza) return;
        if (parole == 1) {
            // Up to 64 of them: the ones open without the number, taken one
            // by one where the number is in some of them.
            const std::uint64_t aperti = l.aperti[0];
            const Bit90 tutti = l.tutti;
            const Bit90* const maschere = l.maschere.data();
            const std::uint64_t* const colpi = l.colpi.data();
            for (std::size_t y = 0; y < posti; ++y) {
                const std::uint64_t colpo = colpi[y] & aperti;
                if (!colpo) {
                    quintoDi[y] &= tutti;
                    continue;
                }
                Bit90 resto = Bit90::tutti();
                for (std::uint64_t z = aperti & ~colpo; z; z &= z - 1)
                    resto &= maschere[std::countr_zero(z)];
                quintoDi[y] &= resto;
            }
            return;
        }
        for (std::size_t y = 0; y < posti; ++y) {
            // The AND of the ones that stay open without the number, leaving
            // out those that hold it: the blocks they fall in are done
            // again, the others taken whole.
            const std::uint64_t* const colpi = l.colpi.data() + y * parole;
            bool tocca = false;
            for (std::size_t w = 0; w < parole; ++w) tocca = tocca || (colpi[w] & l.aperti[w]);
            if (!tocca) {
                l.quinto[y] &= l.tutti;
                continue;
            }
            Bit90 resto = Bit90::tutti();
            for (std::size_t w = 0; w < parole; ++w)
                for (std::size_t b = 0; b < 64; b += kBlocco) {
                    const std::uint64_t aperto = (l.aperti[w] >> b) & 0xFF;
                    const std::uint64_t colpo = (colpi[w] >> b) & 0xFF;
                    if (!aperto) continue;
                    if (!(aperto & colpo)) {
                        resto &= l.blocchi[(w * 64 + b) / kBlocco];
                        continue;
                    }
                    for (std::uint64_t z = aperto & ~colpo; z; z &= z - 1)
                        resto &=
                            l.maschere[w * 64 + b + static_cast<std::size_t>(std::countr_zero(z))];
                }
            l.quinto[y] &= resto;
        }
    }

    // The first `n` of `v` set to `x`. The vectors only grow: prepara runs
    // for every prefix, and an assign out of line cost more than the rest.
    template <class T>
    static void riempi(std::vector<T>& v, std::size_t n, const T& x) {
        if (v.size() < n) v.resize(n);
        std::fill_n(v.data(), n, x);
    }

    // The filter columns after number k + 1 at list position `i` (prepared):
    // open after it in their order, as avanzaTutti leaves them; for the
    // fifth number, the sixth numbers they allow, and the open ones only
    // when recoveries are in play.
    void avanzaColpiti(int k, int i) {
        const Livello& l = livelli_[k];
        Aperti& dopo = aperti_[k];
        dopo.fine(dopo.inizio());
        if (l.vuoto) {
            if (k == 4) ammessiFiltri_ = Bit90::tutti();
            return;
        }
        const auto y = static_cast<std::size_t>(i - l.da);
        if (k == 4) {
            ammessiFiltri_ = l.quinto[y];
            if (!piano_.filtriConRecupero()) return;
        }
        // Each one from the states before the number or from those after
        // it, chosen by an index: a branch could not learn which.
        const StatoFiltro* const fonti[2] = {aperti_[k - 1].tutti().data(),
                                             l.stati.data() + y * l.m};
        StatoFiltro* scrivi = dopo.inizio();
        const std::uint64_t* const colpi = l.colpi.data() + y * l.parole;
        const std::uint64_t* const restano = l.restano.data() + y * l.parole;
        for (std::size_t w = 0; w < l.parole; ++w) {
            const std::uint64_t resta = restano[w];
            for (std::uint64_t bit = (l.aperti[w] & ~colpi[w]) | resta; bit; bit &= bit - 1) {
                const int b = std::countr_zero(bit);
                const std::size_t j = w * 64 + static_cast<std::size_t>(b);
                *scrivi++ = fonti[(resta >> b) & 1][j];
            }
        }
        dopo.fine(scrivi);
    }

    // `Fisse`: fixed numbers in play. Without them (most runs) the loops
    // carry none of their checks.
    template <bool Fisse>
    KLB_NO_STACK_PROTECTOR void ciclo(int k, int da) {
        const int fino = n_ - 6 + k;
        if (k == 5) {
            std::int64_t visti = 0;
            // What the prefix alone decides of the sixth number: the filter
            // columns judged by points, and the parity and gap tables.
            const bool tabelle = piano_.tabelleInGioco();
            bool conMaschera = maschere_ || tabelle;
            Bit90 ammessi = maschere_ ? ammessiFiltri_ : Bit90::tutti();
            if (tabelle) {
                ammessi = ammessi & piano_.ammessiDalleTabelle(tratti_[4]);
                if (valori_ && !ammessi.vuoto())
                    ammessi = ammessi & piano_.ammessiDalSesto(*valori_);
            }
            const int mancanti = Fisse ? fisseInLista_.numeri - fisse_[4] : 0;
            if constexpr (Fisse) {
                // The sixth number completes the fixed numbers, or none is
                // missing: the others would only be refused.
                ammessi = mancanti == 0   ? ammessi & Bit90{~fissi_.lo, ~fissi_.hi}
                          : mancanti == 1 ? ammessi & fissi_
                                          : Bit90{};
                conMaschera = true;
            }
            const bool recuperi =
                maschere_ && piano_.filtriConRecupero() && !aperti_[4].tutti().empty();
            c_.filtriVerificati = maschere_;
            if (deciso_) {
                // The sixth numbers the masks allow are the accepted ones.
                const Bit90 resto = ammessi & inGioco_ & Bit90::da(c_.n[4] + 1);
                withPopcount([&] { out_->aggiungiSesti(c_.n, resto); });
                conta_ += fino - da + 1;
                return;
            }
            c_.tabelleVerificate = true;
            if (conMaschera && ammessi.vuoto()) {
                conta_ += fino - da + 1;
                return;
            }
            // The guarantee's look-ups within the first five numbers are the
            // same for every sixth one that is not fixed: made once, at the
            // first candidate the conditions accept.
            enum class Prefisso { Ignoto, Scoperto, Pronto } prefisso = Prefisso::Ignoto;
            for (int i = da; i <= fino; ++i) {
                if (conMaschera && !ammessi.ha(lista_[i])) {
                    ++visti;
                    continue;
                }
                colloca(5, i);
                const TrattiColonna& tr = tratti_[5];
                c_.tratti = tr;
                c_.somma = tr.somma;
                c_.sommaPari = tr.sommaPari;
                c_.pari = tr.numPari;
                c_.distMax = tr.maxGap;
                c_.distMin = tr.minGap;
                c_.fisse = fisse_[5];
                c_.insieme = insieme_[5];
                if (recuperi) piano_.recuperiFiltri(aperti_[4].tutti(), c_.n[5], acc_);
                if (piano_.accetta(c_, acc_, valori_.get())) {
                    if (copertura_ && mancanti == 0 && prefisso == Prefisso::Ignoto)
                        prefisso = coperturaPrefisso_.prepara(*copertura_, c_.n, m_,
                                                              Fisse ? postiFissi(5) : 0)
                                       ? Prefisso::Pronto
                                       : Prefisso::Scoperto;
                    const bool coperta =
                        copertura_ &&
                        (Fisse && mancanti != 0
                             ? copertura_->coperta(c_.n, m_, postiFissi(6))
                             : prefisso == Prefisso::Pronto && coperturaPrefisso_.coperta(c_.n[5]));
                    if (coperta)
                        ++coperte_;
                    else
                        out_->push_back({c_.n[0], c_.n[1], c_.n[2], c_.n[3], c_.n[4], c_.n[5]});
                }
                acc_.azzera();
                ++visti;
            }
            conta_ += visti;
            return;
        }
        if (maschere_ && k >= 1 && k <= 4) prepara(k, da, fino);
        for (int i = da; i <= fino; ++i) {
            if (k <= 3 && ferma_->load(std::memory_order_relaxed)) return;
            if constexpr (Fisse) {
                const int fisse = (k == 0 ? 0 : fisse_[k - 1]) + fisso_[lista_[i]];
                if (fisseInLista_.lasciata(i, fisse)) {
                    // A fixed number left out, for this place and every later one.
                    conta_ += binomiale(n_ - i, 6 - k);
                    break;
                }
                if (!fisseInLista_.possibile(k, i, fisse)) {
                    conta_ += binomiale(n_ - 1 - i, 5 - k);
                    continue;
                }
            }
            colloca(k, i);
            ciclo<Fisse>(k + 1, i + 1);
            // The shared tally is touched once per block, not per candidate.
            if (k <= 3) pubblica();
        }
    }

    const PianoSviluppo& piano_;
    const std::vector<std::uint8_t>& lista_;
    const std::array<std::uint8_t, 91>& fisso_;
    int n_;
    CandidatoCorrente c_{};
    Accumulatori acc_;
    std::unique_ptr<ValoriIncrementali> valori_;
    TrattiColonna tratti_[6];
    // The filter columns still open after positions 1..k+1.
    bool maschere_ = false;
    // Written through a pointer: the stores of the byte-sized states would
    // otherwise have a vector's ends read again after each one.
    class Aperti {
    public:
        void dimensiona(std::size_t n) { v_.resize(n); }
        StatoFiltro* inizio() { return v_.data(); }
        void fine(const StatoFiltro* p) { n_ = static_cast<std::size_t>(p - v_.data()); }
        std::span<const StatoFiltro> tutti() const { return {v_.data(), n_}; }

    private:
        std::vector<StatoFiltro> v_;
        std::size_t n_ = 0;
    };
    Aperti aperti_[5];
    // What prepara keeps for numbers 2..5 (index 1..4), as sets of the `m`
    // slots of the filter columns open before the number (`parole` words
    // each): the ones a number outside keeps open (`aperti`), and by list
    // position from `da` the ones that hold the number (`colpi`), those of
    // them still open after it (`restano`) with their states (`stati`); for
    // the fifth number the sixth numbers each one open without it allows
    // (`maschere`), their AND by blocks of slots and in all, and the sixth
    // numbers every filter column allows after each fifth number (`quinto`).
    static constexpr std::size_t kBlocco = 8;
    static constexpr std::size_t kMaxStati = std::size_t{1} << 17;
    struct Livello {
        bool pronto = false, vuoto = true;
        int da = 0, fino = -1;
        std::size_t parole = 0, m = 0;
        std::vector<std::uint64_t> aperti, colpi, restano;
        std::vector<StatoFiltro> stati;
        std::vector<Bit90> maschere, blocchi, quinto;
        Bit90 tutti;
    };
    // A member of a filter column among the numbers in play: its list
    // position, its place in the filter column and the member after it.
    struct Membro {
        std::uint8_t posto, rango, prossimo;
    };
    std::vector<Membro> membri_;
    std::vector<std::uint32_t> inizioMembri_;
    // [filter column * (n_ + 1) + list position]: its members before it.
    std::vector<std::uint8_t> primoDa_;
    Livello livelli_[5];
    Bit90 ammessiFiltri_ = Bit90::tutti();  // after the fifth number
    // Places 0..k-1 of the last task, kept for the next.
    int posati_ = 0;
    std::uint8_t postiPosati_[3]{};
    bool deciso_ = false, sestoValore_ = false;
    Bit90 inGioco_, fissi_;
    std::int32_t fisse_[6]{};
    Bit90 insieme_[6];
    Destinazione* out_ = nullptr;
    const std::atomic<bool>* ferma_ = nullptr;
    std::atomic<std::int64_t>* contatore_ = nullptr;
    std::int64_t conta_ = 0;
    std::int64_t pubblicati_ = 0;
    const IndiceCopertura90* copertura_ = nullptr;
    int m_ = 0;
    std::int64_t coperte_ = 0;
    FisseInLista fisseInLista_;
    CoperturaPrefisso coperturaPrefisso_;
};

std::vector<Compito> compiti(int n, int profondita) {
    std::vector<Compito> v;
    if (profondita == 0) {
        v.push_back({});
        return v;
    }
    for (int a = 0; a <= n - 6; ++a) {
        if (profondita == 1) {
            v.push_back({{std::uint8_t(a), 0, 0}});
            continue;
        }
        for (int b = a + 1; b <= n - 5; ++b) {
            if (profondita == 2) {
                v.push_back({{std::uint8_t(a), std::uint8_t(b), 0}});
                continue;
            }
            for (int c = b + 1; c <= n - 4; ++c)
                v.push_back({{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c)}});
        }
    }
    return v;
}

// The plain integral road under conditions, on `nt` workers: each runs its
// tasks into buffers of its own, reused while warm, and writes a task's
// columns into the store rows after those of every earlier task as soon as
// the earlier tasks are counted. Tasks are taken in order, so those rows are
// known a moment later; no hand-over, and the store's pages are first
// touched by the workers that fill them. `base`: the first free row, with
// room for every candidate; `contate`: the columns counted so far (all of
// them once the run is complete). One worker writes straight into the rows.
// False on a lack of memory.
template <class Avanzamento>
bool scriviInOrdine(const PianoSviluppo& piano, const std::vector<std::uint8_t>& lista,
                    const std::array<std::uint8_t, 91>& fisso, const std::vector<Compito>& elenco,
                    int profondita, unsigned nt, std::uint8_t* base, std::atomic<bool>& ferma,
                    std::atomic<std::int64_t>& esaminati, std::atomic<std::int64_t>& contate,
                    const std::stop_token& stop, Avanzamento&& avanzamento) {
    if (nt <= 1) {
        // One worker takes the tasks in order: each one's columns go
        // straight into the rows after the last task's.
        try {
            Enumeratore en(piano, lista, fisso);
            std::uint8_t* dove = base;
            for (const Compito& t : elenco) {
                if (stop.stop_requested()) ferma = true;
                if (ferma.load(std::memory_order_relaxed)) break;
                Destinazione d(dove);
                en.esegui(t, profondita, d, ferma, esaminati);
                dove += d.scritte() * 6;
                contate.fetch_add(static_cast<std::int64_t>(d.scritte()),
                                  std::memory_order_relaxed);
                avanzamento(false);
            }
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    const std::size_t quanti = elenco.size();
    std::vector<std::int64_t> conteggio(quanti, -1);
    std::vector<std::size_t> inizio(quanti + 1, 0);
    std::size_t fronte = 0;  // tasks before it have their rows (under m)
    std::atomic<std::size_t> prossimo{0}, scritti{0};
    std::mutex m;
    std::condition_variable cv, cvCoord;
    std::atomic<bool> senzaMemoria{false};
    // Finished tasks (and their columns) a worker may hold before it waits
    // for their rows. Tasks last tens of microseconds under filter columns,
    // about a wake-up's latency: a short hold made workers sleep most of the
    // run behind one long task at the front.
    constexpr std::size_t kInAttesa = 1024;
    constexpr std::size_t kColonneInAttesa = std::size_t{1} << 20;
    {
        WorkerGroup lavoratori(nt, [&](unsigned) {
            struct Fatto {
                std::size_t t;
                ColonneCompito colonne;
            };
            std::deque<Fatto> attesa;
            std::size_t tenute = 0;  // columns of the held tasks
            std::vector<ColonneCompito> liberi;
            // Writes the held tasks whose rows are known; with `aspetta`,
            // first waits until the oldest one's are.
            auto scarica = [&](bool aspetta) {
                std::size_t f;
                {
                    std::unique_lock lk(m);
                    if (aspetta)
                        cv.wait(lk, [&] { return ferma.load() || attesa.front().t < fronte; });
                    f = fronte;
                }
                while (!attesa.empty() && attesa.front().t < f && !ferma.load()) {
                    Fatto& x = attesa.front();
                    if (!x.colonne.empty())
                        std::memcpy(base + inizio[x.t] * 6, x.colonne.data(), x.colonne.size() * 6);
                    tenute -= x.colonne.size();
                    // A few warm buffers are enough; more would pin memory.
                    if (liberi.size() < 16) liberi.push_back(std::move(x.colonne));
                    attesa.pop_front();
                    if (scritti.fetch_add(1) + 1 == quanti) {
                        std::lock_guard lk(m);
                        cvCoord.notify_one();
                    }
                }
            };
            try {
                Enumeratore en(piano, lista, fisso);
                for (;;) {
                    if (ferma.load(std::memory_order_relaxed)) return;
                    const std::size_t t = prossimo.fetch_add(1);
                    if (t >= quanti) break;
                    ColonneCompito buf;
                    if (!liberi.empty()) {
                        buf = std::move(liberi.back());
                        liberi.pop_back();
                    }
                    buf.clear();
                    en.esegui(elenco[t], profondita, buf, ferma, esaminati);
                    if (ferma.load()) return;
                    {
                        std::lock_guard lk(m);
                        conteggio[t] = static_cast<std::int64_t>(buf.size());
                        const std::size_t prima = fronte;
                        while (fronte < quanti && conteggio[fronte] >= 0) {
                            inizio[fronte + 1] =
                                inizio[fronte] + static_cast<std::size_t>(conteggio[fronte]);
                            ++fronte;
                        }
                        if (fronte != prima) cv.notify_all();
                    }
                    contate.fetch_add(static_cast<std::int64_t>(buf.size()),
                                      std::memory_order_relaxed);
                    tenute += buf.size();
                    attesa.push_back({t, std::move(buf)});
                    scarica(false);
                    while ((attesa.size() >= kInAttesa || tenute >= kColonneInAttesa) &&
                           !ferma.load())
                        scarica(true);
                }
                while (!attesa.empty() && !ferma.load()) scarica(true);
            } catch (const std::bad_alloc&) {
                senzaMemoria = true;
                std::lock_guard lk(m);
                ferma = true;
                cv.notify_all();
                cvCoord.notify_one();
            }
        });
        std::unique_lock lk(m);
        while (scritti.load() < quanti && !ferma.load()) {
            cvCoord.wait_for(lk, std::chrono::milliseconds(40));
            if (stop.stop_requested()) {
                ferma = true;
                cv.notify_all();
            }
            lk.unlock();
            avanzamento(false);
            lk.lock();
        }
        if (scritti.load() < quanti) {
            ferma = true;
            cv.notify_all();
        }
    }  // the workers are joined here
    return !senzaMemoria.load();
}

}  // namespace

std::int32_t pesoCandidato(const DatiSviluppo& r, std::int32_t filtriInGioco) {
    std::int64_t somma = filtriInGioco;
    for (int q = 1; q <= kMaxQuadri; ++q) somma += r.filtri.quadri.QuadroNumColonne[q];
    // To the nearest, halves to the even one.
    std::int64_t peso = somma / 10;
    const std::int64_t resto = somma % 10;
    if (resto > 5 || (resto == 5 && (peso & 1))) ++peso;
    if (r.StatoSviluppo >= 1) peso += 5;
    if (r.CodiceGaranzia >= 1) peso += 500;
    return static_cast<std::int32_t>(peso);
}

DatiSviluppo datiSviluppo(const SistemaInLettura& s, const OpzioniSviluppo& o,
                          const StatoArchivio& a) {
    DatiSviluppo r;
    const SistemaCorrente& sis = s.sistema;
    r.StatoNumeriPronostico = sis.StatoNumeriPronostico;
    r.TipoSviluppo = sis.TipoSviluppo < 1 ? 1 : sis.TipoSviluppo;
    r.DifferenzaColonne = sis.GaranziaSistema >= 21 ? sis.GaranziaSistema - 20 : 0;
    if (r.DifferenzaColonne == 0 && o.DifferenzaColonneAttiva != 0)
        r.DifferenzaColonne = o.DifferenzaColonne;
    r.CodiceGaranzia = sis.CodiceOrtogonale;
    r.GaranziaSistema = sis.GaranziaSistema;
    r.PercentualeRiduzione = sis.PercentualeRiduzione;
    r.StatoSviluppo = s.impostazioni.StatoSviluppo;
    r.condizioni = s.condizioni;
    r.filtri = s.filtri;
    r.ritardi.RitardoNumeri = a.RitardoNumeri;
    r.ritardi.RitardoAmbi = a.RitardoAmbi;
    r.ritardi.RitVariUsciti = a.RitVariUsciti;
    r.ritardi.RitVariIntervallo = a.RitVariIntervallo;
    r.ritardi.RitVariRitardo = a.RitVariRitardo;
    r.ritardi.RitVariRitardoMax = a.RitVariRitardoMax;
    r.ritardi.RitVariRapporto = a.RitVariRapporto;
    r.ritardi.RitVariPercUscita = a.RitVariPercUscita;
    r.MaxColonne = s.MaxColonne;
    r.fileLavoro = s.dati.resolve("klb\\klb.klb");
    r.fileRidotto = s.dati.resolve("klb\\klb2.klb");
    r.NomeSistema = sis.NomeSistema;
    r.NomeFileSistema = sis.NomeSistema + ".cna";
    r.fileSistema = s.dati.resolve("klb\\" + r.NomeFileSistema);
    r.ColonneDaElaborare =
        sis.ColonneDaElaborare > 0 ? sis.ColonneDaElaborare : sis.ColonneCaricate;
    if (sis.StatoCaricamentoSistema != 0) {
        auto tenute = std::make_shared<std::vector<Colonna>>();
        const std::int32_t n = std::clamp(sis.NumColonne, 0, s.MatriceColonne_.capacita());
        tenute->reserve(static_cast<std::size_t>(n));
        for (std::int32_t j = 1; j <= n; ++j) tenute->push_back(s.MatriceColonne_.leggi(j));
        r.ColonneTenute = std::move(tenute);
        r.RigheLavoroTenute = sis.righeFileLavoro();
        RigheSalvate righe = righeSistemaSalvato(s.dati, sis.NomeSistema);
        r.RigheSistema = righe.righe;
        r.DifettoRigheSistema = std::move(righe.errore);
    }
    return r;
}

std::string tipoSistemaDi(const DatiSviluppo& r) {
    std::string t;
    const int tipo = r.TipoSviluppo < 1 ? 1 : r.TipoSviluppo;
    if (tipo < 2)
        t = "Sistema Condizionato";
    else if (r.CodiceGaranzia == 0)
        t = "Sistema Cond. + Rid.";
    if (r.DifferenzaColonne >= 1) t = "Differ. tra Colonne: " + std::to_string(r.DifferenzaColonne);
    return t;
}

EsitoSviluppo sviluppaColonne(const DatiSviluppo& r, const ProgressSink& sink,
                              std::stop_token stop) {
    return sviluppaColonneDa(r, r.ColonneIniziali, sink, std::move(stop));
}

EsitoSviluppo sviluppaColonneDa(const DatiSviluppo& r, const std::vector<Colonna>& iniziali,
                                const ProgressSink& sink, std::stop_token stop) {
    EsitoSviluppo e;
    e.ColonneIniziali = static_cast<std::int32_t>(iniziali.size());
    e.SoloConteggio = r.SoloConteggio;
    {
        const bool percentuale = r.PercentualeRiduzione < 100.0f && r.TipoSviluppo >= 2;
        const bool codice = r.CodiceGaranzia >= 1 && r.CodiceGaranzia <= 14;
        e.ContaDistribuzione = r.StatoSviluppo >= 1 && !r.SoloConteggio && !percentuale && !codice;
    }

    e.TipoSistema = tipoSistemaDi(r);

    std::vector<std::uint8_t> lista;
    std::array<std::uint8_t, 91> fisso{};
    for (int n = 1; n <= 90; ++n)
        if (r.StatoNumeriPronostico[n] >= 1) {
            lista.push_back(static_cast<std::uint8_t>(n));
            fisso[n] = r.StatoNumeriPronostico[n] == 2;
        }
    const int n = static_cast<int>(lista.size());
    e.NumeriInGioco = n;
    e.ColonneIntegrali = n >= 6 ? binomiale(n, 6) : 0;

    OpzioniPiano opz;
    opz.StatoNumeriPronostico = r.StatoNumeriPronostico;
    opz.ritardi = &r.ritardi;
    const PianoSviluppo piano(r.condizioni, r.filtri.colonne, opz, &r.filtri.quadri);
    const std::int64_t peso = pesoCandidato(r, piano.filtriInGioco()) + 1;

    // The store is sized from the count; past its capacity columns go to the
    // working file, so nothing is ever written beyond it.
    const std::int64_t voluta = e.ColonneIntegrali + 100001;
    std::int64_t capacita =
        r.MaxColonne > 0 ? std::min<std::int64_t>(r.MaxColonne, voluta) : voluta;
    if (r.SoloConteggio) capacita = 1;
    // The starting columns always fit: the guarantee checks read the store.
    capacita = std::max<std::int64_t>(capacita, e.ColonneIniziali);
    Guasto guasto;
    if (!e.store.alloca(static_cast<std::int32_t>(capacita))) {
        e.interrotto = true;
        e.errore = ErroreSviluppo::Imprevisto;
        e.numeroErrore = kErroreMemoria;
        e.dettaglio = "Memoria insufficiente per le colonne del sistema";
        return e;
    }
    Uscita out(e.store, static_cast<std::int32_t>(capacita),
               r.SoloConteggio ? std::filesystem::path{} : r.fileLavoro);
    bool ok = out.apri(guasto);
    Accettazione acc(r, out, stop);
    for (std::size_t i = 0; ok && i < iniziali.size(); ++i)
        ok = out.aggiungi(iniziali[i].data(), guasto);
    acc.semina(iniziali);

    std::atomic<bool> ferma{false};
    std::atomic<std::int64_t> esaminati{0};
    std::int64_t ultimoPasso = 0;
    // On the direct road every examined candidate is found: counted as it goes.
    bool diretta = false;
    // Candidates found by workers that only count them, not yet handed over.
    std::atomic<std::int64_t> contate{0};
    auto avanzamento = [&](bool sempre) {
        const std::int64_t fatti = esaminati.load(std::memory_order_relaxed);
        const std::int64_t passo = fatti * peso / kPassoAvanzamento;
        if (!sempre && passo == ultimoPasso) return;
        ultimoPasso = passo;
        ProgressReport pr;
        pr.done = fatti;
        pr.total = e.ColonneIntegrali;
        const std::int64_t trovate = (diretta ? acc.trovate() + fatti : acc.trovate()) +
                                     contate.load(std::memory_order_relaxed);
        pr.accepted = acc.finali() > 0 ? acc.finali() : trovate;
        pr.found = trovate;
        pr.kept = acc.finali();
        report(sink, pr);
    };

    // A guarantee whose starting columns already hold every t-subset of the
    // numbers in play finds every candidate covered: when the conditions
    // accept every candidate too, the enumeration would only count them.
    if (ok && n >= 6 && !stop.stop_requested() && piano.accettaTutto() && acc.copreTutti(lista)) {
        esaminati = e.ColonneIntegrali;
        acc.aggiungiTrovate(e.ColonneIntegrali);
    } else if (ok && n >= 6 && !stop.stop_requested()) {
        const int profondita = n >= 40 ? 3 : (n >= 12 ? 2 : (n >= 8 ? 1 : 0));
        std::vector<Compito> elenco = compiti(n, profondita);
        const FisseInLista fisseInLista(lista, fisso);
        if (fisseInLista.numeri > 0 && profondita > 0) {
            // The prefixes that cannot hold every fixed number are no task:
            // their candidates are only counted as examined.
            std::int64_t saltati = 0;
            std::erase_if(elenco, [&](const Compito& t) {
                int fisse = 0;
                for (int j = 0; j < profondita; ++j) fisse += fisso[lista[t.posti[j]]];
                const int ultimo = t.posti[profondita - 1];
                if (fisseInLista.possibile(profondita - 1, ultimo, fisse)) return false;
                saltati += binomiale(n - 1 - ultimo, 6 - profondita);
                return true;
            });
            esaminati += saltati;
        }
        // A small run stays on this thread: waking workers would cost more than its work.
        unsigned nt = runThreads(r.thread, e.ColonneIntegrali, kCandidatiPerThread);
        nt = static_cast<unsigned>(std::min<std::size_t>(nt, elenco.size()));
        const IndiceCopertura90* copertura = acc.copertura();
        const int mGaranzia = acc.numeriGaranzia();

        // Every candidate accepted on the plain integral road: each task's
        // columns and their rows are known before it runs, so the workers
        // write them straight into the store, once, with no hand-over.
        std::uint8_t* righe = nullptr;
        std::vector<std::size_t> inizio;
        if (copertura == nullptr && piano.numeriFissi() == 0 && acc.soloRiserva() &&
            piano.accettaTutto()) {
            inizio.assign(elenco.size() + 1, 0);
            for (std::size_t t = 0; t < elenco.size(); ++t)
                inizio[t + 1] = inizio[t] + colonneDelCompito(elenco[t], n, profondita);
            righe = acc.riservaTutte(inizio.back());
            diretta = righe != nullptr;
        }
        // The kept columns already hold every t-subset of the numbers in
        // play: every candidate the conditions accept is found covered and
        // nothing more is kept, so the workers only count them, in any order.
        const bool soloConta = copertura != nullptr && acc.copreTutti(lista);

        if (righe || soloConta) {
            std::atomic<std::size_t> prossimo{0}, finiti{0};
            std::atomic<bool> guastoLavoro{false}, senzaMemoria{false};
            std::mutex m;
            std::condition_variable cv;
            // `solo`: the only worker, on this thread, watching the stop
            // token and reporting progress itself between tasks.
            auto lavora = [&](bool solo) {
                Enumeratore en(piano, lista, fisso);
                for (;;) {
                    if (solo) {
                        if (stop.stop_requested()) ferma = true;
                        avanzamento(false);
                    }
                    if (ferma.load(std::memory_order_relaxed)) return;
                    const std::size_t t = prossimo.fetch_add(1);
                    if (t >= elenco.size()) return;
                    Destinazione d = righe ? Destinazione(righe + inizio[t] * 6) : Destinazione();
                    en.esegui(elenco[t], profondita, d, ferma, esaminati);
                    if (!righe) {
                        contate.fetch_add(static_cast<std::int64_t>(d.scritte()),
                                          std::memory_order_relaxed);
                    } else if (d.scritte() != inizio[t + 1] - inizio[t] && !ferma.load()) {
                        // Never expected: the rows would not match the columns.
                        guastoLavoro = true;
                        ferma = true;
                    }
                    if (finiti.fetch_add(1) + 1 == elenco.size()) {
                        std::lock_guard lk(m);
                        cv.notify_one();
                    }
                }
            };
            auto protetto = [&](bool solo) {
                try {
                    lavora(solo);
                } catch (const std::bad_alloc&) {
                    // Its task would never be counted: stop the others.
                    senzaMemoria = true;
                    std::lock_guard lk(m);
                    ferma = true;
                    cv.notify_one();
                }
            };
            if (nt <= 1) {
                protetto(true);
            } else {
                WorkerGroup lavoratori(nt, [&](unsigned) { protetto(false); });
                std::unique_lock lk(m);
                while (finiti.load() < elenco.size() && !ferma.load()) {
                    cv.wait_for(lk, std::chrono::milliseconds(40));
                    if (stop.stop_requested()) ferma = true;
                    lk.unlock();
                    avanzamento(false);
                    lk.lock();
                }
                lk.unlock();
            }  // the workers are joined here
            diretta = false;
            if (senzaMemoria) {
                guasto = {kErroreMemoria, "Memoria insufficiente"};
                ok = false;
            } else if (guastoLavoro) {
                guasto = {kErroreIO, "Colonne non corrispondenti alle righe riservate"};
                ok = false;
            } else if (finiti.load() == elenco.size()) {
                acc.aggiungiTrovate(righe ? static_cast<std::int64_t>(inizio.back())
                                          : contate.load());
            }
            contate = 0;
        } else if (std::uint8_t* base =
                       acc.prossimeRighe(static_cast<std::size_t>(e.ColonneIntegrali))) {
            ok = scriviInOrdine(piano, lista, fisso, elenco, profondita, nt, base, ferma, esaminati,
                                contate, stop, avanzamento);
            if (!ok) {
                guasto = {kErroreMemoria, "Memoria insufficiente"};
            } else if (!ferma.load()) {
                acc.prendiRighe(static_cast<std::size_t>(contate.load()));
            }
            contate = 0;
        } else if (nt <= 1) {
            Enumeratore en(piano, lista, fisso, copertura, mGaranzia);
            ColonneCompito buf;
            for (const Compito& t : elenco) {
                if (stop.stop_requested()) break;
                buf.clear();
                try {
                    en.esegui(t, profondita, buf, ferma, esaminati);
                } catch (const std::bad_alloc&) {
                    guasto = {kErroreMemoria, "Memoria insufficiente"};
                    ok = false;
                    break;
                }
                if (!acc.accettaBlocco(buf, en.coperte())) {
                    ok = false;
                    break;
                }
                avanzamento(false);
            }
        } else {
            // Task t fills ring slot t % finestra; a worker takes task t only
            // once task t - finestra has been consumed and its slot is free
            // again, so each slot has one user at a time and its buffer,
            // sized once for the largest task, is reused without reallocation
            // or fresh pages. On the plain integral road the acceptance step
            // only reserves the task's store rows; a worker then copies the
            // slot there, so the copying and the first touch of the store's
            // pages spread over every core.
            struct Slot {
                ColonneCompito colonne;
                std::size_t compito = 0;
                std::int64_t coperte = 0;
                bool pronto = false;
                bool libero = true;
            };
            struct Copia {
                Slot* slot;
                std::uint8_t* dove;
                std::size_t quante;
            };
            const std::size_t finestra = std::min<std::size_t>(elenco.size(), 16 * nt);
            const auto massimo =
                static_cast<std::size_t>(binomiale(n - profondita, 6 - profondita));
            std::vector<Slot> anello(finestra);
            std::deque<Copia> copie;
            std::size_t copieAperte = 0;
            std::mutex m;
            std::condition_variable cvLavoro, cvCoord;
            std::size_t prossimo = 0, consumati = 0;
            bool guastoLavoro = false;
            {
                // noexcept: a worker lost midway would leave the acceptance
                // step waiting for its slot; end as a thread would.
                WorkerGroup lavoratori(nt, [&](unsigned) noexcept {
                    Enumeratore en(piano, lista, fisso, copertura, mGaranzia);
                    for (;;) {
                        std::size_t t = 0;
                        std::optional<Copia> copia;
                        {
                            std::unique_lock lk(m);
                            cvLavoro.wait(lk, [&] {
                                return ferma.load() || !copie.empty() ||
                                       (prossimo < elenco.size() &&
                                        prossimo < consumati + finestra &&
                                        anello[prossimo % finestra].libero);
                            });
                            if (!copie.empty()) {
                                copia = copie.front();
                                copie.pop_front();
                            } else if (ferma.load()) {
                                return;
                            } else {
                                t = prossimo++;
                                anello[t % finestra].libero = false;
                            }
                        }
                        if (copia) {
                            std::memcpy(copia->dove, copia->slot->colonne.data(),
                                        copia->quante * 6);
                            {
                                std::lock_guard lk(m);
                                copia->slot->libero = true;
                                --copieAperte;
                            }
                            cvLavoro.notify_all();
                            cvCoord.notify_one();
                            continue;
                        }
                        Slot& s = anello[t % finestra];
                        bool fallito = false;
                        try {
                            s.colonne.clear();
                            s.colonne.reserve(massimo);
                            en.esegui(elenco[t], profondita, s.colonne, ferma, esaminati);
                        } catch (const std::bad_alloc&) {
                            fallito = true;
                        }
                        std::lock_guard lk(m);
                        if (fallito) {
                            guastoLavoro = true;
                            ferma = true;
                            cvLavoro.notify_all();
                        }
                        s.compito = t;
                        s.coperte = en.coperte();
                        s.pronto = true;
                        // Only the task the acceptance step waits for wakes it.
                        if (t == consumati || fallito) cvCoord.notify_one();
                    }
                });

                for (std::size_t t = 0; t < elenco.size() && ok; ++t) {
                    Slot& s = anello[t % finestra];
                    {
                        std::unique_lock lk(m);
                        while (!(s.pronto && s.compito == t) && !ferma.load()) {
                            cvCoord.wait_for(lk, std::chrono::milliseconds(40));
                            if (stop.stop_requested()) ferma = true;
                            lk.unlock();
                            avanzamento(false);
                            lk.lock();
                        }
                        if (ferma.load() || !(s.pronto && s.compito == t)) break;
                    }
                    // The slot is this step's until `consumati` moves past t.
                    std::uint8_t* dove = nullptr;
                    std::size_t quante = 0;
                    if (!acc.accettaBlocco(s.colonne, s.coperte, dove, quante)) ok = false;
                    {
                        std::lock_guard lk(m);
                        s.pronto = false;
                        consumati = t + 1;
                        if (quante > 0) {
                            copie.push_back({&s, dove, quante});
                            ++copieAperte;
                        } else {
                            s.libero = true;
                        }
                    }
                    cvLavoro.notify_all();
                    avanzamento(false);
                    if (stop.stop_requested()) break;
                }
                {
                    // A complete run waits for the last copies.
                    std::unique_lock lk(m);
                    while (ok && copieAperte > 0 && !ferma.load() && !stop.stop_requested())
                        cvCoord.wait_for(lk, std::chrono::milliseconds(40));
                    ferma = true;
                }
                cvLavoro.notify_all();
            }  // the workers are joined here
            if (guastoLavoro && ok) {
                guasto = {kErroreMemoria, "Memoria insufficiente"};
                ok = false;
            }
        }
        if (!ok && guasto.numero == 0) guasto = acc.guasto();
    }

    const bool fermato = stop.stop_requested() || acc.fermato();
    if (ok && !fermato) {
        if (!acc.concludi()) {
            ok = false;
            guasto = acc.guasto();
        }
    }
    if (ok && !(stop.stop_requested() || acc.fermato()) && !out.concludi(guasto)) ok = false;

    e.ColonneEsaminate = esaminati.load();
    if (!ok || stop.stop_requested() || acc.fermato()) {
        e.interrotto = true;
        if (!ok && guasto.numero != 0) {
            e.errore = guasto.numero == kErroreDiscoPieno ? ErroreSviluppo::DiscoPieno
                                                          : ErroreSviluppo::Imprevisto;
            e.numeroErrore = guasto.numero;
            e.dettaglio = guasto.testo;
        }
        out.svuota();
        e.store.rilascia();
        e.NumColonne = e.RigheFile = e.ColonneTrovate = e.ColonneFinali = 0;
        return e;
    }
    e.NumColonne = out.numColonne();
    e.RigheFile = out.righe();
    e.ColonneTrovate = acc.trovate();
    e.ColonneFinali = acc.finali();
    // `EliminaColonneInPiu`: with a guarantee of 5, 4, 3 or 2 points on as
    // many numbers, the kept columns that the others still cover are dropped.
    if (r.CodiceGaranzia >= 1 && r.CodiceGaranzia <= 4 && e.NumColonne > 0) {
        const int m = 6 - r.CodiceGaranzia;
        std::int32_t num = e.NumColonne;
        if (eliminaColonneCoperte(e.store, num, m, m - 1, stop,
                                  numeriFissi(r.StatoNumeriPronostico)) < 0) {
            e.interrotto = true;
            out.svuota();
            e.store.rilascia();
            e.NumColonne = e.RigheFile = e.ColonneTrovate = e.ColonneFinali = 0;
            return e;
        }
        e.NumColonne = num;
        e.ColonneFinali = num;
    }
    // The distribution counts, here on the worker: every kept column, those
    // in the working file too; with starting columns on a road that counts
    // nothing new, the starting columns alone.
    const bool contaIniziali =
        e.ColonneIniziali > 0 && r.CodiceGaranzia == 0 && r.StatoSviluppo >= 1 && !r.SoloConteggio;
    if (e.ContaDistribuzione || contaIniziali) {
        const bool tutte = e.ContaDistribuzione;
        e.distribuzione = contaSviluppo(r, e.store, tutte ? e.NumColonne : e.ColonneIniziali,
                                        tutte ? e.RigheFile : 0, stop);
        if (!e.distribuzione) {
            e.interrotto = true;
            if (!stop.stop_requested()) {
                e.errore = ErroreSviluppo::Imprevisto;
                e.numeroErrore = kErroreIO;
                e.dettaglio = "Errore di lettura: " + messageFileName(r.fileLavoro);
            }
            out.svuota();
            e.store.rilascia();
            e.NumColonne = e.RigheFile = e.ColonneTrovate = e.ColonneFinali = 0;
            return e;
        }
    }
    avanzamento(true);
    return e;
}

struct AccettazioneColonne::Stato {
    Stato(const DatiSviluppo& r, EsitoSviluppo& e, std::stop_token stop)
        : esito(e),
          out(e.store, e.store.capacita(),
              r.SoloConteggio ? std::filesystem::path{} : r.fileLavoro),
          acc(r, out, stop),
          stop(stop) {
        aperto = out.apri(guasto);
    }
    // The failure into the result, as the enumeration reports it.
    void segna() {
        if (guasto.numero == 0) guasto = acc.guasto();
        if (guasto.numero == 0) return;
        esito.errore = guasto.numero == kErroreDiscoPieno ? ErroreSviluppo::DiscoPieno
                                                          : ErroreSviluppo::Imprevisto;
        esito.numeroErrore = guasto.numero;
        esito.dettaglio = guasto.testo;
    }
    EsitoSviluppo& esito;
    Uscita out;
    Accettazione acc;
    std::stop_token stop;
    Guasto guasto;
    bool aperto = false;
};

AccettazioneColonne::AccettazioneColonne(const DatiSviluppo& r, EsitoSviluppo& e,
                                         std::stop_token stop)
    : s_(std::make_unique<Stato>(r, e, std::move(stop))) {}

AccettazioneColonne::~AccettazioneColonne() = default;

bool AccettazioneColonne::accetta(const Colonna& c) {
    if (s_->aperto && s_->acc.accetta(c.data())) return true;
    s_->segna();
    return false;
}

bool AccettazioneColonne::accettaBlocco(const std::vector<Colonna>& colonne) {
    if (s_->aperto && s_->acc.accettaBlocco(colonne, 0)) return true;
    s_->segna();
    return false;
}

bool AccettazioneColonne::accettaBlocco(const std::vector<Colonna>& colonne, std::uint8_t*& dove,
                                        std::size_t& quante) {
    dove = nullptr;
    quante = 0;
    if (s_->aperto && s_->acc.accettaBlocco(colonne, 0, dove, quante)) return true;
    s_->segna();
    return false;
}

bool AccettazioneColonne::concludi() {
    if (!s_->aperto || s_->stop.stop_requested() || s_->acc.fermato() || !s_->acc.concludi() ||
        s_->stop.stop_requested() || s_->acc.fermato() || !s_->out.concludi(s_->guasto)) {
        s_->segna();
        return false;
    }
    EsitoSviluppo& e = s_->esito;
    e.NumColonne = s_->out.numColonne();
    e.RigheFile = s_->out.righe();
    e.ColonneTrovate = s_->acc.trovate();
    e.ColonneFinali = s_->acc.finali();
    return true;
}

void AccettazioneColonne::scarta() {
    s_->out.svuota();
    EsitoSviluppo& e = s_->esito;
    e.interrotto = true;
    e.store.rilascia();
    e.NumColonne = e.RigheFile = e.ColonneTrovate = e.ColonneFinali = 0;
}

std::int32_t AccettazioneColonne::trovate() const { return s_->acc.trovate(); }
std::int32_t AccettazioneColonne::finali() const { return s_->acc.finali(); }

TestiAvanzamento testiAvanzamento(const ProgressReport& p) {
    TestiAvanzamento t;
    if (p.done < 1) return t;
    t.disegna = true;
    t.frazione = p.fraction();
    const std::int64_t mostrate = p.kept > 0 ? p.kept : p.found;
    t.segno = "Sistema" + testoConteggio(mostrate);
    t.condizionate = testoConteggio(p.found);
    t.ridotte = testoConteggio(p.kept);
    t.eliminate = testoConteggio(p.done - mostrate);
    return t;
}

std::string testoConteggio(std::int64_t n) { return conSegno(n); }

void svuotaFileLavoro(const std::filesystem::path& file) {
    if (FILE* f = std::fopen(file.c_str(), "wb")) std::fclose(f);
}

std::string rigaLavoro(const std::uint8_t* c) {
    std::string s;
    s.reserve(24);
    for (int k = 0; k < 6; ++k) {
        s += ' ';
        s += std::to_string(c[k]);
        s += ' ';
    }
    return s;
}

std::string testoFattore(float r) {
    // r with at most seven significant digits, point separator, no blank.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(r));
    std::string t = buf;
    t.resize(6, ' ');
    std::string out;
    if (r < 10)
        out = t.substr(0, 1) + "," + t.substr(2, 2);
    else if (r > 9.99f && r < 100)
        out = t.substr(0, 2) + "," + t.substr(3, 2);
    else if (r > 99.99f && r < 1000)
        out = t.substr(0, 3) + "," + t.substr(4, 2);
    else
        out = t;
    out.resize(6, ' ');
    return out;
}

TestiFinali applicaSviluppo(const SistemaConFile& s, OpzioniSviluppo& o, TabelleSviluppo& tabelle,
                            EsitoSviluppo&& e) {
    SistemaCorrente& sis = s.sistema;
    TestiFinali t;
    // Texts first: nothing below may fail once the session is changed.
    const bool rifiuto = e.errore == ErroreSviluppo::Catalogo || e.errore == ErroreSviluppo::Limite;
    if (!e.avvisoCatalogoTitolo.empty() && !rifiuto) {
        t.notaTitolo = e.avvisoCatalogoTitolo;
        for (std::size_t i = 0; i < 4 && i < e.avvisoCatalogoRighe.size(); ++i)
            t.notaRighe[i] = e.avvisoCatalogoRighe[i];
    }
    if (!e.avvisoTitolo.empty() && !e.interrotto) {
        t.avvisoTitolo = e.avvisoTitolo;
        t.avvisoRiga1 = e.avvisoRighe[0];
        t.avvisoRiga2 = e.avvisoRighe[1];
        t.avvisoRiga3 = e.avvisoRighe[2];
        t.avvisoRiga4 = e.avvisoRighe[3];
    }
    if (e.interrotto) {
        t.interrotto = true;
        t.stato = "Colonne finali = 0";
        t.condizionate = t.ridotte = t.eliminate = t.costo = "0";
        t.esaminate = " 0";
        if (e.errore == ErroreSviluppo::DiscoPieno) {
            t.avvisoTitolo = "Disco pieno:";
            t.avvisoRiga3 = "Spazio sul disco esaurito elaborazione interrotta";
        } else if (e.errore == ErroreSviluppo::Imprevisto) {
            t.avvisoTitolo = "Errore:";
            t.avvisoRiga1 = "Errore  imprevisto  N° = " + testoConteggio(e.numeroErrore);
            t.avvisoRiga3 = e.dettaglio;
            t.avvisoRiga4 = e.dettaglio2;
        } else if (rifiuto) {
            const auto& r = e.avvisoCatalogoRighe;
            auto riga = [&r](std::size_t i) { return i < r.size() ? r[i] : std::string(); };
            t.avvisoTitolo = e.avvisoCatalogoTitolo;
            t.avvisoRiga1 = riga(0);
            t.avvisoRiga2 = riga(1);
            t.avvisoRiga3 = riga(2);
            t.avvisoRiga4 = riga(3);
        }
        MatriceColonne vuoto;
        if (s.MaxColonne > 0) vuoto.alloca(s.MaxColonne);
        // Commit: the run leaves no column behind.
        sis.ColonneNuove = false;
        sis.ApertoSenzaColonne = false;
        sis.ColonneFinali = sis.ColonneTrovate = sis.NumColonne = sis.ColonneCaricate = 0;
        ricordaEliminate(sis, 0);
        sis.SistemaModificato = 1;
        if (!e.TipoSistema.empty()) sis.TipoSistema = e.TipoSistema;
        s.MatriceColonne_ = std::move(vuoto);
        tabelle.azzera();
        svuotaFileLavoro(s.dati.resolve("klb\\klb.klb"));
        return t;
    }
    const std::int32_t mostrate = e.colonneMostrate();
    t.stato = "Colonne finali = " + testoConteggio(mostrate);
    // The same counter the forecast window shows for a system opened later.
    t.condizionate = testoConteggio(e.ColonneTrovate);
    t.ridotte = testoConteggio(e.ColonneFinali);
    // The engine's own count at its end: progress reports are thinned out.
    t.esaminate = testoConteggio(e.ColonneEsaminate);
    const std::int64_t eliminate = e.ortogonale ? 0 : e.ColonneEsaminate - mostrate;
    t.eliminate = testoConteggio(eliminate);
    const std::int32_t rappresentate =
        e.ColonneRappresentate > 0 ? e.ColonneRappresentate : e.ColonneTrovate;
    if (e.ColonneFinali > 0) {
        t.rappresentate = testoConteggio(rappresentate);
        t.fattore =
            testoFattore(static_cast<float>(rappresentate) / static_cast<float>(e.ColonneFinali));
    }
    t.costo = costoColonne(mostrate, s.impostazioni.CostoColonna, sis.GiocaSuperStar);
    std::string tipo = e.TipoSistema;
    if (static_cast<std::int64_t>(e.NumColonne) == e.ColonneIntegrali && e.ColonneIntegrali > 0 &&
        (sis.TipoSviluppo <= 1) && sis.numeriFissi() == 0 && !e.SoloConteggio)
        tipo = "Sistema Integrale";
    // Commit.
    if (e.distribuzione)
        tabelle = std::move(*e.distribuzione);
    else
        tabelle.azzera();
    if (!e.SoloConteggio) {
        s.MatriceColonne_ = std::move(e.store);
        sis.NumColonne = e.NumColonne;
        sis.ColonneCaricate = mostrate;
        sis.ColonneNuove = true;
    }
    sis.ColonneTrovate = e.ColonneTrovate;
    sis.ColonneFinali = e.ColonneFinali;
    if (e.ColonneFinali > 0) sis.ColonneRappresentate = rappresentate;
    sis.SistemaModificato = 1;
    sis.ColonneSviluppate = true;
    sis.ApertoSenzaColonne = false;
    if (!tipo.empty()) sis.TipoSistema = tipo;
    ricordaEliminate(sis, eliminate);
    if (e.adottatoCatalogo) {
        sis.PercentualeRiduzione = 100.0f;
        sis.TipoSviluppo = tipoSviluppoDaGaranzia(sis.GaranziaSistema);
        o.DifferenzaColonne = 0;
        o.DifferenzaColonneAttiva = 0;
    }
    return t;
}

}  // namespace klb
