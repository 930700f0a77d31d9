/*
 * Turns the filled lines of a crossword grid into columns of six numbers, stored one after
 * another, plus an index text that tells where each line's columns end. The main walk goes through
 * sections, lines and runs: integral runs are enumerated in full, reduced and orthogonal ones are
 * looked up in the catalogue by key. With several threads a first walk gathers the integral runs
 * for a group of workers, and the main walk collects their results by position, so both walks must
 * pick the same runs in the same order. Saving the index and adopting the columns are separate
 * calls made afterwards.
 */
#include "core/crossword/develop.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/base/binomial.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/base/worker_pool.h"
#include "core/crossword/guarantees.h"
#include "core/crossword/line_systems.h"
#include "core/develop/engine.h"

namespace klb {

namespace {

// Indexed by the kind of a line system: 0 integral, 1 to 3 reduced, 4 to 6 orthogonal. chiaveLinea
// derives the guarantee from the same numbering, so the order here cannot change alone.
constexpr const char* kEtichette[] = {
    "Sistema Integrale",
    "Sistema Ridotto Garanzia 5 su 6 Numeri",
    "Sistema Ridotto Garanzia 4 su 6 Numeri",
    "Sistema Ridotto Garanzia 3 su 6 Numeri",
    "Sistema Ortogonale Garanzia 5 su 5 Numeri",
    "Sistema Ortogonale Garanzia 4 su 4 Numeri",
    "Sistema Ortogonale Garanzia 3 su 3 Numeri",
};

// Columns below which one more worker costs more than it saves.
constexpr std::int64_t kColonnePerThread = 65536;

// Packs the six numbers into the low 48 bits, first number highest: 1 2 3 4 5 6 gives
// 0x010203040506. Two columns compare equal only when their numbers stand in the same order.
std::uint64_t chiave(const std::uint8_t* c) {
    std::uint64_t k = 0;
    for (int i = 0; i < 6; ++i) k = (k << 8) | c[i];
    return k;
}

// The columns of earlier line systems, for the equal-columns option: an open
// addressing set of packed columns (a packed column is never 0).
class InsiemeColonne {
public:
    bool contiene(std::uint64_t k) const {
        // Without this test the mask below would be computed from size 0 and wrap round to all
        // ones.
        if (t_.empty()) return false;
        // Linear probing: the first zero slot proves the key absent. The search ends because
        // aggiungi keeps at least half of the slots empty.
        for (std::size_t i = hash(k) & (t_.size() - 1);; i = (i + 1) & (t_.size() - 1)) {
            if (t_[i] == 0) return false;
            if (t_[i] == k) return true;
        }
    }
    void aggiungi(std::uint64_t k) {
        // Also makes the first allocation, since 2 > 0. With 1024 slots the 512th key still fits
        // (1024 > 1024 is false) and the 513th doubles the table.
        if ((n_ + 1) * 2 > t_.size()) cresci();
        for (std::size_t i = hash(k) & (t_.size() - 1);; i = (i + 1) & (t_.size() - 1)) {
            if (t_[i] == k) return;
            if (t_[i] == 0) {
                t_[i] = k;
                ++n_;
                return;
            }
        }
    }

private:
    // The slot is taken from the low bits, which in a packed column hold just the last numbers.
    // The shifts bring the high bits down, so columns that differ in their first numbers spread
    // out as well.
    static std::size_t hash(std::uint64_t k) {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdULL;
        k ^= k >> 33;
        return static_cast<std::size_t>(k);
    }
    void cresci() {
        std::vector<std::uint64_t> vecchia = std::move(t_);
        // The size starts at 1024 and doubles, so it stays a power of two, as the `size - 1` masks
        // require.
        t_.assign(vecchia.empty() ? 1024 : vecchia.size() * 2, 0);
        // aggiungi counts the keys again as they are put back. It cannot call cresci from here,
        // because the new table is twice the one that held them.
        n_ = 0;
        for (auto k : vecchia)
            if (k) aggiungi(k);
    }
    std::vector<std::uint64_t> t_;
    std::size_t n_ = 0;
};

// A number in a print zone of 14 characters: " 3" and blanks to column 14.
std::string zona(long long v) {
    std::string s = RecordWriter::printed(v);
    // Adds 1 to 14 blanks, never none: a text of 2 characters gets 12, one of exactly 14 gets a
    // further whole zone, so the next field is always set apart.
    s.append(14 - s.size() % 14, ' ');
    return s;
}

std::string frammento(const std::string& etichetta, int inGioco, int fisse) {
    std::string n = std::to_string(inGioco);
    // Pads the count in play to two characters; the fixed count is left as it is. For 7 and 2 the
    // text after the label is "Numeri 7  +  2 Fisse" and five blanks.
    if (n.size() < 2) n += ' ';
    return etichetta + "Numeri " + n + " + " + " " + std::to_string(fisse) + " Fisse     ";
}

// The integral columns of a line's numbers (1 in play, 2 fixed): every six
// of them that holds all the fixed ones, in ascending order, columns in
// lexicographic order, as the column engine gives them. Returns the count.
std::int32_t scriviIntegrale(const std::array<std::int32_t, 91>& stati, std::uint8_t* d) {
    std::uint8_t numeri[90];
    int m = 0, f = 0;
    // One bit per position in `numeri`, not per number. Up to 90 positions can be in use, hence
    // two words.
    std::uint64_t fisse[2] = {0, 0};
    for (int n = 1; n <= 90; ++n)
        if (stati[static_cast<std::size_t>(n)] != 0) {
            if (stati[static_cast<std::size_t>(n)] == 2) {
                fisse[m / 64] |= std::uint64_t{1} << (m % 64);
                ++f;
            }
            numeri[m++] = static_cast<std::uint8_t>(n);
        }
    // The same condition as in colonneIntegrali. The two must agree, since that count decides
    // where the next system's columns start.
    if (m < 6 || f > 6) return 0;
    // Positions in `numeri`, kept strictly ascending; this is the first combination in
    // lexicographic order.
    int i[6] = {0, 1, 2, 3, 4, 5};
    std::int32_t conta = 0;
    for (;;) {
        int presenti = 0;
        for (int k = 0; k < 6; ++k) presenti += (fisse[i[k] / 64] >> (i[k] % 64)) & 1;
        // All combinations are visited, but only those that hold every fixed number are written.
        // With 8 numbers of which 2 are fixed, 28 are visited and 15 written.
        if (presenti == f) {
            for (int k = 0; k < 6; ++k) d[k] = numeri[i[k]];
            d += 6;
            ++conta;
        }
        // Finds the rightmost position that can still move up. With m = 8, after 0 1 2 3 4 7 the
        // last one is at its limit, so the fifth moves to 5 and the sixth restarts just after it:
        // 0 1 2 3 5 6.
        int k = 5;
        while (k >= 0 && i[k] == m - 6 + k) --k;
        if (k < 0) return conta;
        ++i[k];
        for (int j = k + 1; j < 6; ++j) i[j] = i[j - 1] + 1;
    }
}

// Gives the count of scriviIntegrale without enumerating: the fixed numbers take f places and the
// others fill the remaining 6 - f. For 8 numbers with 2 fixed that is binomiale(6, 4) = 15.
std::int64_t colonneIntegrali(const std::array<std::int32_t, 91>& stati) {
    int m = 0, f = 0;
    for (int n = 1; n <= 90; ++n) {
        m += stati[static_cast<std::size_t>(n)] != 0;
        f += stati[static_cast<std::size_t>(n)] == 2;
    }
    return m >= 6 && f <= 6 ? binomiale(m - f, 6 - f) : 0;
}

// The integral line systems developed ahead, several at once, each on one
// thread of its own; the walk takes their columns in its own order, so the
// result is the one a single thread gives. A few systems per worker at most
// wait to be taken.
class Anticipo {
public:
    // With `destinazione`, the columns of system k go straight into it after
    // column `inizi[k]` (every system integral, none dropped as equal: the
    // places are known), and the result only counts them.
    Anticipo(std::vector<DatiSviluppo> lavori, unsigned thread, std::stop_token stop,
             MatriceColonne* destinazione = nullptr, std::vector<std::int64_t> inizi = {})
        : lavori_(std::move(lavori)),
          esiti_(lavori_.size()),
          pronti_(lavori_.size(), 0),
          stop_(stop),
          destinazione_(destinazione),
          inizi_(std::move(inizi)) {
        // Results that carry their own columns take memory until the walk collects them, so only
        // two per thread may be ahead. When the columns go straight into the store a result is
        // just a count, and no limit is needed.
        finestra_ = destinazione_ ? lavori_.size() : 2 * static_cast<std::size_t>(thread);
        // Started last, because lavora reads the other fields as soon as a worker runs.
        worker_.emplace(thread, [this](unsigned) { lavora(); });
    }
    ~Anticipo() {
        {
            // Set under the lock, so that a worker between testing its condition and going to
            // sleep cannot miss it. A system already begun is finished first.
            std::lock_guard l(m_);
            fine_ = true;
        }
        cv_.notify_all();
        worker_.reset();  // waits for the workers
    }
    // The result of the k-th integral system of the walk.
    EsitoSviluppo prendi(std::size_t k) {
        // To be called once for each k, in ascending order: the result is moved out, and `presi_`
        // moves the window on. With 4 threads the window is 8, so taking system 0 lets system 8
        // begin.
        std::unique_lock l(m_);
        cv_.wait(l, [&] { return pronti_[k] != 0; });
        presi_ = k + 1;
        cv_.notify_all();
        return std::move(esiti_[k]);
    }

private:
    // Each worker claims an index under the lock, develops that system without it, then takes the
    // lock again to hand over the result. Several systems can thus run at the same time and finish
    // in a different order.
    void lavora() {
        for (;;) {
            std::size_t k;
            {
                std::unique_lock l(m_);
                cv_.wait(l, [&] {
                    return fine_ || (prossimo_ < lavori_.size() && prossimo_ < presi_ + finestra_);
                });
                if (fine_) return;
                k = prossimo_++;
            }
            EsitoSviluppo e;
            try {
                // `inizi_[k]` is the number of columns before this system and store columns count
                // from 1, hence the + 1 below. The workers fill ranges that do not overlap, so
                // they write without the lock.
                if (destinazione_) {
                    if (stop_.stop_requested())
                        e.interrotto = true;
                    else
                        e.NumColonne = scriviIntegrale(
                            lavori_[k].StatoNumeriPronostico,
                            destinazione_->colonna(static_cast<std::int32_t>(inizi_[k] + 1)));
                } else {
                    e = sviluppaColonne(lavori_[k], {}, stop_);
                }
            } catch (const std::exception&) {
                // Handed to the walk as a failed run, as one thread would end.
                e = EsitoSviluppo{};
                e.interrotto = true;
                e.dettaglio = "Memoria insufficiente per le colonne del cruciverba";
            }
            {
                std::lock_guard l(m_);
                esiti_[k] = std::move(e);
                // Set together with the result under the lock: prendi moves `esiti_[k]` out as
                // soon as it sees this mark.
                pronti_[k] = 1;
            }
            // Workers and prendi wait on the same condition variable, so waking a single thread
            // could pick one whose condition is still false.
            cv_.notify_all();
        }
    }
    // `esiti_` and `pronti_` take their size from this member while the object is being built, so
    // it has to stay declared before them.
    std::vector<DatiSviluppo> lavori_;
    std::vector<EsitoSviluppo> esiti_;
    std::vector<char> pronti_;
    std::stop_token stop_;
    MatriceColonne* destinazione_ = nullptr;
    std::vector<std::int64_t> inizi_;
    // Next system to start, number of systems taken by the walk, and how far the first may run
    // ahead of the second. The first two change only under `m_`.
    std::size_t prossimo_ = 0, presi_ = 0, finestra_ = 2;
    bool fine_ = false;
    std::mutex m_;
    std::condition_variable cv_;
    std::optional<WorkerGroup> worker_;
};

}  // namespace

std::string etichettaSistema(int tipo) {
    // A kind outside 0..6 gives 45 blanks, which sviluppaCruciverba uses as the label before the
    // first system.
    std::string s = tipo >= 0 && tipo <= 6 ? kEtichette[tipo] : "";
    s.resize(45, ' ');
    return s;
}

std::string chiaveLinea(int tipo, int n, int f) {
    // Kinds 4, 5 and 6 pass 1, 2 and 3 to chiaveOrtogonale.
    if (tipo >= 4 && tipo <= 6) return chiaveOrtogonale(n, f, tipo - 3);
    const int t = 6 - tipo;  // 5, 4, 3 points if 6
    // A reduction needs more than six numbers and fewer fixed ones than the points guaranteed.
    // Kind 2 with 8 in play and none fixed asks for chiaveRidotta(8, 0, 4); with 4 fixed it gets
    // the no-system key.
    if (n + f > 6 && f < t) return chiaveRidotta(n, f, t);
    return std::string(kChiaveNessunSistema);
}

RisultatoCruciverba sviluppaCruciverba(const RichiestaCruciverba& req, const ProgressSink& sink,
                                       std::stop_token stop) {
    RisultatoCruciverba out;
    const StatoCruciverba& g = req.schema;
    // Tested before anything is allocated, from the expected total alone.
    if (req.totalePrevisto > req.MaxColonne) {
        out.esito = EsitoCruciverba::Capacita;
        out.titolo = "Memoria Insufficiente:";
        out.righe = {"", "Troppe Colonne " + std::to_string(req.totalePrevisto),
                     "Con questa memoria si possono",
                     "memorizzare Max = " + std::to_string(req.MaxColonne) + "   Colonne"};
        return out;
    }
    if (!grigliaCompleta(g)) {
        out.esito = EsitoCruciverba::Fallito;
        out.titolo = "Cruciverba incompleto:";
        out.righe = {"", "Il cruciverba ha delle caselle vuote:",
                     "riempirle o annerirle prima dello sviluppo.", ""};
        return out;
    }
    // Workers that develop ahead; they may write into the store, so they end
    // before it is let go.
    std::unique_ptr<Anticipo> anticipo;
    bool diretto = false;
    // The exit for failures from here on. It moves `out` away, so its value must be returned at
    // once. The index text and the two counters keep what they had reached and describe a whole
    // run only when completo() is true.
    auto fallisci = [&](EsitoCruciverba e, std::string titolo, std::array<std::string, 4> righe) {
        anticipo.reset();
        out.esito = e;
        out.titolo = std::move(titolo);
        out.righe = std::move(righe);
        out.store.rilascia();
        out.NumColonne = 0;
        return std::move(out);
    };
    // Room for the expected total, but at least 1024 columns unless MaxColonne is lower: 0
    // expected gives 1024, and 5000 expected gives 5000. accoda enlarges it if needed.
    std::int64_t capacita =
        std::min<std::int64_t>(std::max<std::int64_t>(req.totalePrevisto, 1024), req.MaxColonne);
    if (!out.store.alloca(static_cast<std::int32_t>(capacita)))
        return fallisci(EsitoCruciverba::Fallito, "Memoria Insufficiente:",
                        {"", "Memoria insufficiente per le colonne del cruciverba", "", ""});

    // Appends one line system's columns; false when the store is full.
    InsiemeColonne precedenti;
    // Keys of the system being walked. They join `precedenti` only when the system is finished, so
    // a column is compared with earlier systems and not with its own.
    std::vector<std::uint64_t> diLinea;
    const bool elimina = g.EliminaColonneUguali == 1;
    auto accoda = [&](const std::uint8_t* c) {
        if (elimina) {
            const std::uint64_t k = chiave(c);
            if (precedenti.contiene(k)) {
                ++out.ContaUguali;
                // A dropped column counts as success; false is kept for a store that cannot take
                // the column.
                return true;
            }
            diLinea.push_back(k);
        }
        if (out.NumColonne + 1 > capacita) {
            if (capacita >= req.MaxColonne) return false;
            // Doubles the room up to MaxColonne, so a long run enlarges the store only a few
            // times.
            const std::int64_t nuova = std::min<std::int64_t>(capacita * 2, req.MaxColonne);
            if (!out.store.cresci(static_cast<std::int32_t>(nuova), out.NumColonne)) return false;
            capacita = nuova;
        }
        // Raised before the column is fetched, because columns are numbered from 1.
        ++out.NumColonne;
        std::uint8_t* d = out.store.colonna(out.NumColonne);
        for (int i = 0; i < 6; ++i) d[i] = c[i];
        return true;
    };
    auto pieno = [&]() {
        return fallisci(EsitoCruciverba::Fallito, "Memoria Insufficiente:",
                        {"", "Le colonne del cruciverba superano", "la memoria del programma:",
                         "memorizzare Max = " + std::to_string(req.MaxColonne) + "   Colonne"});
    };

    const std::vector<SezioneGriglia> sezioni = sezioniGriglia(g);
    // Counts the runs that hold a system, by the same test as the main walk, so that `fatte` ends
    // equal to it.
    std::int64_t totaleLinee = 0;
    for (const auto& s : sezioni)
        for (const auto& l : s.linee)
            for (const auto& run : runLinea(g, l)) totaleLinee += run.sistema();

    DatiSviluppo base;
    base.thread = req.thread;
    // With several threads the integral systems are developed ahead, one per
    // thread, rather than each on every thread in turn. A grid of few columns
    // stays on this thread: handing its lines over costs more than they take.
    const unsigned thread = runThreads(req.thread, req.totalePrevisto, kColonnePerThread);

    if (thread > 1) {
        std::vector<DatiSviluppo> lavori;
        std::vector<std::int64_t> inizi;
        // Columns of the integral systems gathered so far. Systems of 28 and 7 columns start at 0
        // and 28 and fill columns 1..28 and 29..35.
        std::int64_t posto = 0;
        bool tutteIntegrali = true;
        DatiSviluppo uno;
        // The threads are spent on different systems, so each system is developed on one.
        uno.thread = 1;
        for (const auto& s : sezioni)
            for (const auto& l : s.linee)
                for (const auto& run : runLinea(g, l)) {
                    if (!run.sistema()) continue;
                    // The selection must match the `tipo == 0` branch of the main walk, which asks
                    // for results by their position in this list.
                    if (tipoLinea(g, s.direzione, run.numeri, run.fisse) != 0) {
                        tutteIntegrali = false;
                        continue;
                    }
                    uno.StatoNumeriPronostico = run.stati;
                    uno.MaxColonne = static_cast<std::int32_t>(binomiale(run.numeri, 6) + 1);
                    lavori.push_back(uno);
                    inizi.push_back(posto);
                    posto += colonneIntegrali(run.stati);
                }
        // Every system integral and none dropped: each has its place in the store.
        diretto = tutteIntegrali && !elimina && posto <= capacita;
        // A lone system is left to the main walk, which runs the engine with the requested
        // threads. Nothing is then written ahead, so `diretto` must go back to false or the walk
        // would count columns that are not there.
        if (lavori.size() > 1)
            anticipo = std::make_unique<Anticipo>(std::move(lavori), thread, stop,
                                                  diretto ? &out.store : nullptr, std::move(inizi));
        else
            diretto = false;
    }
    std::size_t integrali = 0;
    // Lives outside the loops: a run without a system, or with a negative kind, is described with
    // the label of the last system before it.
    std::string etichetta = etichettaSistema(-1);
    std::int64_t fatte = 0;
    for (const SezioneGriglia& s : sezioni) {
        out.s2k += std::to_string(s.codice) + std::string(10, ' ') + "0\r\n";
        for (const LineaGriglia& l : s.linee) {
            const std::int32_t prima = out.NumColonne;
            std::string descrizione;
            for (const RunLinea& run : runLinea(g, l)) {
                if (stop.stop_requested()) return fallisci(EsitoCruciverba::Interrotto, "", {});
                if (run.sistema()) {
                    ++out.ContaSistemi;
                    const int tipo = tipoLinea(g, s.direzione, run.numeri, run.fisse);
                    diLinea.clear();
                    if (tipo >= 0) etichetta = etichettaSistema(tipo);
                    if (tipo == 0) {
                        EsitoSviluppo e;
                        if (anticipo) {
                            e = anticipo->prendi(integrali++);
                        } else {
                            base.StatoNumeriPronostico = run.stati;
                            base.MaxColonne =
                                static_cast<std::int32_t>(binomiale(run.numeri, 6) + 1);
                            e = sviluppaColonne(base, {}, stop);
                        }
                        // The flag is also set for a failure inside a worker, so the stop token
                        // tells a stop asked for by the caller from a development that failed.
                        if (e.interrotto) {
                            if (stop.stop_requested())
                                return fallisci(EsitoCruciverba::Interrotto, "", {});
                            return fallisci(EsitoCruciverba::Fallito, "Sviluppo non riuscito:",
                                            {"", e.dettaglio, e.dettaglio2, ""});
                        }
                        // The starts were summed in this same order, so adding the count is enough
                        // to reach the end of this system's columns.
                        if (diretto)
                            out.NumColonne += e.NumColonne;  // already in their place
                        else
                            for (std::int32_t j = 1; j <= e.NumColonne; ++j)
                                if (!accoda(e.store.colonna(j))) return pieno();
                    } else if (tipo > 0) {
                        const int N = run.numeri - run.fisse, F = run.fisse;
                        const std::string k = chiaveLinea(tipo, N, F);
                        EsitoChiave ek;
                        ek.NumFisseRidotto = F;
                        std::vector<Colonna> col;
                        // With no lookup function every reduced or orthogonal system counts as
                        // missing.
                        const EsitoRicerca r =
                            req.cerca ? cercaNelCatalogo(ek, k, run.stati, req.cerca, col)
                                      : EsitoRicerca::No;
                        if (r != EsitoRicerca::Si) {
                            // A notice left by the lookup takes precedence over the general
                            // message below.
                            if (!ek.avvisoTitolo.empty()) {
                                std::array<std::string, 4> righe{};
                                for (std::size_t i = 0; i < 4 && i < ek.avvisoRighe.size(); ++i)
                                    righe[i] = ek.avvisoRighe[i];
                                return fallisci(EsitoCruciverba::Mancante, ek.avvisoTitolo, righe);
                            }
                            // Completes a short key for the message only; the lookup has already
                            // used `k` as it was.
                            std::string chiaveIntera = k.size() < 11 ? k + "V01" : k;
                            return fallisci(EsitoCruciverba::Mancante, "Ridotti Mancanti:",
                                            {"Mancano dei Ridotti:" + chiaveIntera,
                                             "Nell'aggiornamento non sono inseriti i ridotti",
                                             "si consiglia di scaricare l'intero programma.",
                                             "e reinstallare il programma."});
                        }
                        for (const Colonna& c : col)
                            if (!accoda(c.data())) return pieno();
                    }
                    for (auto k : diLinea) precedenti.aggiungi(k);
                    ++fatte;
                    ProgressReport p;
                    p.done = fatte;
                    p.total = totaleLinee;
                    p.accepted = out.NumColonne;
                    report(sink, p);
                }
                descrizione += frammento(etichetta, run.celle - run.celleFisse, run.celleFisse);
            }
            // A line that added nothing, for instance because all its columns were dropped as
            // equal, gets no entry. The number written is the first column after the line: 28
            // columns and then 7 give 29 and 36.
            if (out.NumColonne != prima) {
                out.s2k += zona(l.record) + RecordWriter::printed(out.NumColonne + 1) + "\r\n";
                out.s2k += descrizione + "\r\n";
            }
        }
    }
    // A stop that arrives during the last system still discards the run.
    if (stop.stop_requested()) return fallisci(EsitoCruciverba::Interrotto, "", {});
    out.esito = EsitoCruciverba::Completato;
    return out;
}

std::string scriviIndiceCruciverba(const DataRoot& dati, const std::string& s2k) {
    std::string err;
    if (!saveFileAtomically(dati.resolve("andor\\nomecruc.s2k"), s2k, &err))
        return err.empty() ? "Impossibile scrivere il file nomecruc.s2k" : err;
    return "";
}

void conservaSviluppo(RisultatoCruciverba& r, ColonneCruciverba& cc, StatoCruciverba& g) {
    // Only for a complete run: the columns are marked valid without looking at the outcome.
    // Afterwards `r` still has its counts but no longer owns the columns.
    cc.store = std::move(r.store);
    cc.NumColonne = r.NumColonne;
    cc.ContaUguali = r.ContaUguali;
    cc.valide = true;
    g.CruciverbaDaSviluppare = 0;
    g.ColonneUgualiEliminate = r.ContaUguali;
}

}  // namespace klb
