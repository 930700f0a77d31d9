#include "core/develop/orthogonal.h"

#include <algorithm>
#include <bit>

#include "core/base/binomial.h"
#include "core/base/popcount.h"
#include "core/base/portable_random.h"
#include "core/develop/coverage.h"
#include "core/develop/engine.h"
#include "core/develop/insieme90.h"
#include "core/develop/orthogonal_codes.h"

namespace klb {
namespace {

// The list of uncovered subsets is worked on once it holds more than this.
constexpr std::size_t kListaInAttesa = 50;
// Failed attempts in a row before a column is filled without the greedy rule.
constexpr int kTentativiMassimi = 20;

// A listed subset: its numbers ascending and the same as a set, so that the
// greedy pass counts and finds what a column lacks with a few word operations.
struct Sottoinsieme {
    std::array<std::uint8_t, 5> n{};
    Insieme90 insieme;
};

// The largest number of a set (0 when empty).
int massimo(Insieme90 s) {
    if (s.hi) return 64 + std::bit_width(s.hi);
    return std::bit_width(s.lo);
}

Insieme90 meno(Insieme90 a, Insieme90 b) { return {a.lo & ~b.lo, a.hi & ~b.hi}; }

// Coverage through the t-subsets of the kept columns: a prefix whose newest
// number closes a kept t-subset decides every subset under it.
class CoperturaIndice {
public:
    static constexpr bool salta = true;
    explicit CoperturaIndice(int t) : indice_(std::max(t, 2), t - 1), t_(t) {
        for (int len = 1; len <= 6; ++len)
            for (unsigned mask = 0; mask < (1u << len); ++mask)
                if (bits6(mask) == t && (mask >> (len - 1) & 1))
                    maschere_[static_cast<std::size_t>(len)].push_back(
                        static_cast<std::uint8_t>(mask));
    }
    bool prefisso(const std::uint8_t* sel, int len, int /*k*/) const {
        if (len < t_) return false;
        for (std::uint8_t mask : maschere_[static_cast<std::size_t>(len)])
            if (indice_.segnato(rangoMaschera(sel, mask))) return true;
        return false;
    }
    bool tutto(const std::uint8_t* sel, int len) const { return indice_.tocca(sel, len); }
    void aggiungi(const Colonna& c) { indice_.aggiungi(c.data()); }

private:
    IndiceCopertura indice_;
    int t_;
    std::array<std::vector<std::uint8_t>, 7> maschere_;
};

// The plain form: every whole subset against every stored column.
class CoperturaScansione {
public:
    static constexpr bool salta = false;
    explicit CoperturaScansione(int t) : maxComuni_(t - 1) {}
    bool prefisso(const std::uint8_t* sel, int len, int k) const {
        if (len < k) return false;
        const Insieme90 s = Insieme90::da(sel, sel + len);
        return withPopcount([&] {
            for (const Insieme90& c : colonne_)
                if (Insieme90::comuni(s, c) > maxComuni_) return true;
            return false;
        });
    }
    bool tutto(const std::uint8_t*, int) const { return false; }
    void aggiungi(const Colonna& c) { colonne_.push_back(Insieme90::daColonna(c)); }

private:
    int maxComuni_;
    std::vector<Insieme90> colonne_;
};

std::int64_t comb(int n, int k) { return binomiale(n, k); }

template <class Copertura>
class Costruzione {
public:
    Costruzione(const std::array<std::int32_t, 91>& stati, int codice, std::int32_t maxColonne,
                const ProgressSink& sink, std::stop_token stop)
        : cop_(kCodiciOrtogonali[static_cast<std::size_t>(codice)].punti),
          maxColonne_(maxColonne),
          sink_(sink),
          stop_(std::move(stop)) {
        const CodiceOrtogonaleInfo& info = kCodiciOrtogonali[static_cast<std::size_t>(codice)];
        t_ = info.punti;
        m_ = info.numeri;
        for (int x = 1; x <= 90; ++x) {
            const std::int32_t s = stati[static_cast<std::size_t>(x)];
            if (s < 1) continue;
            if (s == 2) ultimoFisso_ = static_cast<int>(numeri_.size());
            fisso_.push_back(s == 2);
            numeri_.push_back(static_cast<std::uint8_t>(x));
        }
        n_ = static_cast<int>(numeri_.size());
        primoFisso_.assign(static_cast<std::size_t>(n_) + 1, n_);
        for (int i = n_ - 1; i >= 0; --i)
            primoFisso_[static_cast<std::size_t>(i)] =
                fisso_[static_cast<std::size_t>(i)] ? i
                                                    : primoFisso_[static_cast<std::size_t>(i) + 1];
    }

    SistemaOrtogonale esegui() {
        if (n_ >= 6 && t_ >= 1) {
            // Packing: progress after each choice of the first three numbers.
            imballaggio_ = true;
            k_ = 6;
            livelloPunto_ = 2;
            if (scendi(0, 0)) {
                // Completion: the m-number subsets still short of t.
                imballaggio_ = false;
                k_ = m_;
                livelloPunto_ = m_ == 5 ? 1 : 0;
                esaminate_ = 0;
                if (scendi(0, 0)) completa(false);
            }
        }
        SistemaOrtogonale s;
        s.colonne = std::move(colonne_);
        s.esaminate = esaminate_;
        s.fine = fine_;
        return s;
    }

private:
    // The k-subsets under the chosen positions 0..d-1, in lexicographic
    // order; every subset, skipped or visited, counts once. False: the run ends.
    bool scendi(int d, int da) {
        const int ultimo = n_ - (k_ - d);
        const int pf = primoFisso_[static_cast<std::size_t>(da)];
        std::uint64_t vista = versione_;
        for (int i = da; i <= ultimo; ++i) {
            if (i > pf) {  // a fixed number left out: no subset from here on holds it
                esaminate_ += comb(n_ - i, k_ - d);
                break;
            }
            sel_[static_cast<std::size_t>(d)] = numeri_[static_cast<std::size_t>(i)];
            const int len = d + 1;
            if (len == k_ && i < ultimoFisso_) {
                ++esaminate_;
            } else if (cop_.prefisso(sel_.data(), len, k_)) {
                esaminate_ += comb(n_ - 1 - i, k_ - len);
            } else if (len == k_) {
                ++esaminate_;
                if (!foglia()) return false;
            } else if (!scendi(d + 1, i + 1)) {
                return false;
            }
            if (d == livelloPunto_ && !punto()) return false;
            // Columns kept below may have decided the whole prefix.
            if (Copertura::salta && d >= 1 && versione_ != vista) {
                vista = versione_;
                if (cop_.tutto(sel_.data(), d)) {
                    esaminate_ += comb(n_ - 1 - i, k_ - d);
                    break;
                }
            }
        }
        return true;
    }

    bool foglia() {
        if (imballaggio_) {
            Colonna c{};
            std::copy(sel_.begin(), sel_.end(), c.begin());
            return conserva(c);
        }
        Sottoinsieme s{};
        std::copy(sel_.begin(), sel_.begin() + k_, s.n.begin());
        s.insieme = Insieme90::da(sel_.begin(), sel_.begin() + k_);
        lista_.push_back(s);
        return lista_.size() <= kListaInAttesa || completa(true);
    }

    void riferisci() {
        ProgressReport pr;
        pr.done = esaminate_;
        pr.total = comb(n_, k_);
        pr.accepted = pr.kept = static_cast<std::int64_t>(colonne_.size());
        pr.found = esaminate_;  // shown beside the columns, as at the end
        report(sink_, pr);
    }

    bool punto() {
        riferisci();
        if (stop_.stop_requested()) {
            fine_ = FineOrtogonale::Interrotto;
            return false;
        }
        return true;
    }

    bool conserva(Colonna c) {
        if (maxColonne_ > 0 && colonne_.size() >= static_cast<std::size_t>(maxColonne_)) {
            fine_ = FineOrtogonale::Pieno;
            return false;
        }
        std::sort(c.begin(), c.end());
        colonne_.push_back(c);
        cop_.aggiungi(c);
        ++versione_;
        return true;
    }

    // Builds columns from the list. While the enumeration goes on it gives
    // up at the first failed attempt; at the end it empties the list.
    bool completa(bool inCorso) {
        rnd_.reset();  // every call draws the same sequence
        while (!lista_.empty()) {
            if (stop_.stop_requested()) {
                fine_ = FineOrtogonale::Interrotto;
                return false;
            }
            std::array<std::uint8_t, 6> col{};
            const std::size_t inizio = lista_.size() < 2 ? 0 : rnd_.below(lista_.size());
            std::copy(lista_[inizio].n.begin(), lista_[inizio].n.begin() + k_, col.begin());
            int posti = k_;
            Insieme90 in = lista_[inizio].insieme;
            // The walk in the kernel's own locals (popcount.h): the column's
            // bytes written through a reference would have them read again.
            withPopcount([&] {
                const Sottoinsieme* l = lista_.data();
                const std::size_t quanti = lista_.size();
                const int soglia = t_ - 1;
                Insieme90 dentro = in;
                int p = posti;
                for (std::size_t i = 0; i < quanti && p < 6; ++i) {
                    // Short of the threshold by one number: its last missing one.
                    const Insieme90 s = l[i].insieme;
                    if (Insieme90::comuni(s, dentro) != soglia) continue;
                    const int manca = massimo(meno(s, dentro));
                    col[static_cast<std::size_t>(p++)] = static_cast<std::uint8_t>(manca);
                    dentro.aggiungi(manca);
                }
                in = dentro;
                posti = p;
            });
            if (posti < 6) {
                if (inCorso) return true;
                if (++falliti_ <= kTentativiMassimi) continue;
                ripiego(col);
                in = Insieme90::daColonna(col);
            }
            falliti_ = 0;
            const std::size_t fine = lista_.size();
            for (std::size_t j = 0; j < fine && j < lista_.size();) {
                if (meno(lista_[j].insieme, in).vuoto()) {
                    lista_[j] = lista_.back();
                    lista_.pop_back();
                } else {
                    ++j;
                }
            }
            Colonna c{};
            std::copy(col.begin(), col.end(), c.begin());
            if (!conserva(c)) return false;
            // The last call can be long: the count of columns keeps moving.
            if (!inCorso && (colonne_.size() & 1023) == 0) riferisci();
        }
        return true;
    }

    // A column for entry 1 without the greedy rule.
    void ripiego(std::array<std::uint8_t, 6>& col) {
        col.fill(0);
        std::copy(lista_[0].n.begin(), lista_[0].n.begin() + k_, col.begin());
        int posti = k_;
        Insieme90 in = Insieme90::da(col.begin(), col.begin() + k_);
        const Colonna& prima = colonne_.front();
        auto metti = [&](std::uint8_t x) {
            if (posti < 6 && x != 0 && !in.contiene(x)) {
                col[static_cast<std::size_t>(posti++)] = x;
                in.aggiungi(x);
            }
        };
        if (k_ == 5) {
            // The last number of stored column 1 that entry 1 lacks.
            std::uint8_t ultimo = 0;
            for (std::uint8_t x : prima)
                if (!in.contiene(x)) ultimo = x;
            metti(ultimo);
        } else if (k_ == 4) {
            // An entry with two of its numbers in the column gives the other two.
            for (const Sottoinsieme& s : lista_) {
                if (Insieme90::comuni(s.insieme, in) != 2) continue;
                for (int j = 0; j < 4; ++j) metti(s.n[static_cast<std::size_t>(j)]);
                break;
            }
        } else {
            // Entries with none of their numbers in the column give them all
            // (one such entry of three; as many pairs as fit).
            for (const Sottoinsieme& s : lista_) {
                if (posti + k_ > 6) break;
                if (Insieme90::comuni(s.insieme, in) != 0) continue;
                for (int j = 0; j < k_; ++j) metti(s.n[static_cast<std::size_t>(j)]);
                if (k_ == 3) break;
            }
        }
        // What is still free: stored column 1, then the numbers in play.
        for (std::uint8_t x : prima) metti(x);
        for (std::uint8_t x : numeri_) metti(x);
    }

    Copertura cop_;
    std::int32_t maxColonne_;
    const ProgressSink& sink_;
    std::stop_token stop_;
    int t_ = 0, m_ = 0, n_ = 0, k_ = 6;
    std::vector<std::uint8_t> numeri_;  // the numbers in play, ascending
    std::vector<bool> fisso_;
    std::vector<int> primoFisso_;  // first fixed place at or after each place
    int ultimoFisso_ = -1;
    bool imballaggio_ = true;
    int livelloPunto_ = 2;
    std::array<std::uint8_t, 6> sel_{};
    std::int64_t esaminate_ = 0;
    std::uint64_t versione_ = 0;  // grows with every kept column
    std::vector<Colonna> colonne_;
    std::vector<Sottoinsieme> lista_;
    int falliti_ = 0;
    PortableRandom rnd_;
    FineOrtogonale fine_ = FineOrtogonale::Completo;
};

// The kept columns into the run's store (sized like the engine's, so later
// work on the system has room). No condition is in play on this road: every
// column of the integral system (`integrali`) counts as conditioned, and the
// orthogonal system stands for all of them.
bool riempiStore(EsitoSviluppo& e, const std::vector<Colonna>& colonne, std::int32_t maxColonne,
                 std::int64_t integrali) {
    const auto k = static_cast<std::int32_t>(colonne.size());
    if (!e.store.alloca(std::max({k, maxColonne, std::int32_t{1}}))) {
        e.interrotto = true;
        e.errore = ErroreSviluppo::Imprevisto;
        e.numeroErrore = 7;
        e.dettaglio = "Memoria insufficiente per le colonne del sistema";
        return false;
    }
    for (std::int32_t j = 0; j < k; ++j)
        e.store.scrivi(j + 1, colonne[static_cast<std::size_t>(j)]);
    e.NumColonne = e.ColonneFinali = k;
    e.ColonneTrovate = static_cast<std::int32_t>(std::min<std::int64_t>(integrali, INT32_MAX));
    e.ColonneRappresentate = 0;  // the conditioned columns
    return true;
}

}  // namespace

SistemaOrtogonale costruisciOrtogonale(const std::array<std::int32_t, 91>& stati, int codice,
                                       std::int32_t maxColonne, const ProgressSink& sink,
                                       std::stop_token stop) {
    if (!codiceOrtogonaleValido(codice)) return {};
    return Costruzione<CoperturaIndice>(stati, codice, maxColonne, sink, std::move(stop)).esegui();
}

SistemaOrtogonale costruisciOrtogonaleDiretto(const std::array<std::int32_t, 91>& stati, int codice,
                                              std::int32_t maxColonne) {
    if (!codiceOrtogonaleValido(codice)) return {};
    const ProgressSink nessuno;
    return Costruzione<CoperturaScansione>(stati, codice, maxColonne, nessuno, {}).esegui();
}

EsitoSviluppo sviluppaOrtogonale(const DatiSviluppo& r, const CercaCatalogo& cerca,
                                 const ProgressSink& sink, std::stop_token stop) {
    EsitoSviluppo e;
    e.ortogonale = true;
    e.SoloConteggio = r.SoloConteggio;  // "Solo Calcolo": the columns stay as they are
    const int codice = r.CodiceGaranzia;
    if (!codiceOrtogonaleValido(codice)) {
        e.interrotto = true;
        e.errore = ErroreSviluppo::Imprevisto;
        e.numeroErrore = 5;
        e.dettaglio = "Garanzia ortogonale non valida: " + std::to_string(codice);
        return e;
    }
    const CodiceOrtogonaleInfo& info = kCodiciOrtogonali[static_cast<std::size_t>(codice)];
    e.TipoSistema = "Ortogonale " + std::string(info.etichetta);
    int nonFissi = 0, fisse = 0;
    for (int x = 1; x <= 90; ++x) {
        nonFissi += r.StatoNumeriPronostico[static_cast<std::size_t>(x)] == 1;
        fisse += r.StatoNumeriPronostico[static_cast<std::size_t>(x)] == 2;
    }
    e.NumeriInGioco = nonFissi + fisse;
    if (stop.stop_requested()) {
        e.interrotto = true;
        return e;
    }
    if (e.NumeriInGioco < 6) return e;  // no column can be made

    EsitoChiave chiave;
    chiave.NumFisseRidotto = fisse;
    std::vector<Colonna> catalogo;
    switch (cercaNelCatalogo(chiave, chiaveOrtogonale(nonFissi, fisse, codice),
                             r.StatoNumeriPronostico, cerca, catalogo)) {
        case EsitoRicerca::Rifiutato:
            e.interrotto = true;
            e.errore = ErroreSviluppo::Catalogo;
            e.avvisoCatalogoTitolo = chiave.avvisoTitolo;
            e.avvisoCatalogoRighe = chiave.avvisoRighe;
            return e;
        case EsitoRicerca::Manomesso:
            // A position that finds no number: the system keeps no column.
            e.interrotto = true;
            e.errore = ErroreSviluppo::Catalogo;
            e.avvisoCatalogoTitolo = "Ridotto manomesso:";
            e.avvisoCatalogoRighe = {
                "Ridotto manomesso, o valore cambiato con un numero non valido,", "",
                "Ho provare a reinstallare il programma.", "Nome ridotto = " + chiave.NomeOrigine};
            return e;
        case EsitoRicerca::Si:
            if (riempiStore(e, catalogo, r.MaxColonne, colonneIntegrali(e.NumeriInGioco, fisse)))
                e.adottatoCatalogo = true;
            return e;
        case EsitoRicerca::No:
            break;
    }
    // No system at hand (a table the catalogue lacks included): it is built,
    // with nothing to tell the user.
    SistemaOrtogonale s =
        costruisciOrtogonale(r.StatoNumeriPronostico, codice, r.MaxColonne, sink, std::move(stop));
    e.ColonneEsaminate = s.esaminate;
    if (s.fine == FineOrtogonale::Interrotto) {
        e.interrotto = true;
        return e;
    }
    if (s.fine == FineOrtogonale::Pieno) {
        e.interrotto = true;
        e.errore = ErroreSviluppo::Limite;
        e.avvisoCatalogoTitolo = "Interruzione calcolo:";
        e.avvisoCatalogoRighe = {"", "È stato superato il numero di",
                                 "colonne accettate:" + testoConteggio(r.MaxColonne),
                                 "Calcolo interrotto"};
        return e;
    }
    riempiStore(e, s.colonne, r.MaxColonne, colonneIntegrali(e.NumeriInGioco, fisse));
    return e;
}

}  // namespace klb
