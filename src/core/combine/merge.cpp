/*
 * Merges two saved systems into a new pair of files, a column list and a definition. unisciSistemi
 * checks the names, reads both column counts, then hands the run to a working struct that reads
 * columns, writes the survivors and keeps the written, dropped and stopped state that its methods
 * share. One path copies both systems, one drops columns of the second already in the first, and
 * one gathers columns in a bounded table and picks the best coverers greedily. A stop only sets a
 * flag, so control still reaches the forecast and the joint replacement of both files; a failure
 * is thrown and becomes a notice.
 */
#include "core/combine/merge.h"

#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/popcount.h"
#include "core/base/textfile.h"
#include "core/combine/combine_support.h"
#include "core/system/system_manager.h"

namespace klb {

namespace {

using combine::Guasto;
using combine::Interrotto;

Guasto nonElaborato(std::string dettaglio) {
    return {
        {"Sistema non elaborato:", {"", "Sistema non elaborato,", "inesistente o manomesso", ""}},
        std::move(dettaglio)};
}

// A column with what the guarantee test needs.
struct Voce {
    // The set `s` must come from the same `c`, because the guarantee test reads only the set while
    // the output is written from the column; voce() builds both together. `grado` stays 0 until
    // svuotaTabella sets it.
    Colonna c;
    Insieme90 s;
    int grado = 0;
};
Voce voce(const Colonna& c) { return {c, Insieme90::daColonna(c)}; }

// Within the guarantee: fewer than `m` numbers of `a` missing from `b`.
bool entro(const Voce& a, const Voce& b, int m) { return 6 - Insieme90::comuni(a.s, b.s) < m; }

struct Unione {
    const DataRoot& root;
    const RichiestaUnione& r;
    combine::Passo passo;
    AtomicFile& cna;
    long long n1 = 0, n2 = 0;
    long long scritte = 0, eliminate = 0;
    bool interrotta = false;

    // Asks the stop token directly, because the progress step looks at it only once in 256 calls.
    // The flag stays set once raised.
    bool fermo() {
        if (passo.stop.stop_requested()) interrotta = true;
        return interrotta;
    }
    void avanza(long long letti) {
        try {
            // The exception must not leave this method: unisciSistemi catches Guasto and
            // std::exception, and Interrotto is neither. Turning it into a flag lets the loops end
            // normally and the columns written so far be kept.
            passo(letti, scritte, eliminate);
        } catch (const Interrotto&) {
            interrotta = true;
        }
    }
    std::unique_ptr<LettoreSistemaSalvato> apri(const std::string& nome) {
        auto l = std::make_unique<LettoreSistemaSalvato>(root, nome);
        if (!l->aperto()) throw nonElaborato(l->messaggio());
        return l;
    }
    // The next column; a damaged file, or one that ends before `n`, ends the run.
    Colonna leggi(LettoreSistemaSalvato& l, long long letti, long long n) {
        // `letti` is the number of columns already taken from this reader and serves only the
        // message: a file that promises 10 columns and ends after 7 is reported with 7 and 10.
        Colonna c;
        const auto e = l.prossima(c);
        if (e != LettoreSistemaSalvato::Esito::Colonna)
            throw nonElaborato(e == LettoreSistemaSalvato::Esito::Errore
                                   ? l.messaggio()
                                   : combine::troppoCorto(l, letti, n));
        return c;
    }
    void scrivi(const Colonna& c) {
        cna.writeLine(rigaColonna(c.data()));
        ++scritte;
    }

    // Plain append (and the first part of "Garanzia 6"): lines as stored.
    template <class F>
    void copia(const std::string& nome, long long n, long long base, F&& f) {
        // `base` is the count of columns handled before this system, so progress runs on across
        // both files: with n1 = 300, the fifth column of the second reports 305. `f` sees the
        // parsed column before its stored line is written.
        auto l = apri(nome);
        for (long long j = 1; j <= n && !interrotta; ++j) {
            // Copied as written, but only a column the reader takes: never
            // damage into a result.
            f(leggi(*l, j - 1, n));
            cna.write(l->riga());
            cna.write("\r\n");
            ++scritte;
            avanza(base + j);
        }
    }

    void accoda() {
        copia(r.primo, n1, 0, [](const Colonna&) {});
        copia(r.secondo, n2, n1, [](const Colonna&) {});
    }

    void garanzia6() {
        // With threshold 5 a column is covered only by one sharing all 6 numbers. Only the first
        // system's columns are added to this set, so columns repeated inside the second system are
        // not dropped against each other.
        combine::Trattenute primo(5);
        copia(r.primo, n1, 0, [&](const Colonna& c) { primo.aggiungi(c); });
        if (interrotta) return;
        auto l = apri(r.secondo);
        for (long long j = 1; j <= n2 && !interrotta; ++j) {
            const Colonna c = leggi(*l, j - 1, n2);
            if (primo.coperta(c))
                ++eliminate;
            else
                scrivi(c);
            avanza(n1 + j);
        }
    }

    // --- the reduction ---
    int m = 0;
    // `tabella` holds columns read but not yet decided, in no fixed order; `memoria` holds columns
    // already written, against which later candidates are tested.
    std::vector<Voce> tabella{};
    std::vector<Voce> memoria{};
    std::size_t posizione = 0;  // last row overwritten once the memory is full
    long long lettePrimo = 0, letteSecondo = 0;

    void ricorda(const Voce& v) {
        if (memoria.size() < static_cast<std::size_t>(kRigheTabellaUnione)) {
            memoria.push_back(v);
        } else {
            // Once full, the memory works as a ring: the first overflow replaces row 0, the next
            // row 1, and after the last row the remainder brings the index back to 0. The oldest
            // written column is thus forgotten first.
            posizione = posizione % memoria.size();
            memoria[posizione++] = v;
        }
    }

    // The scans of the tables are where a merge spends its time, counting
    // shared numbers: they run on the processor's popcount.
    // The first of `righe` within the guarantee of `c` (righe.size() if none).
    std::size_t primaEntro(const std::vector<Voce>& righe, const Voce& c) const {
        return withPopcount([&righe, &c, m = m] {
            for (std::size_t q = 0; q < righe.size(); ++q)
                if (entro(righe[q], c, m)) return q;
            return righe.size();
        });
    }
    // The waiting columns within the guarantee of `c`.
    int quanteEntro(const Voce& c) const {
        // When `c` is itself a waiting row it is counted too, which matches the degrees, as these
        // also start from 1.
        return withPopcount([this, &c] {
            int n = 0;
            for (const Voce& v : tabella) n += entro(v, c, m) ? 1 : 0;
            return n;
        });
    }

    void svuotaTabella(bool altreColonne) {
        // Degrees: 1 plus the other waiting columns within the guarantee.
        for (Voce& v : tabella) v.grado = 1;
        for (std::size_t j = 0; j < tabella.size(); ++j) {
            // Each pair is tested once and credited to both rows, the later one inside the loop
            // and the earlier one through the returned sum. Three rows all within the guarantee of
            // each other end with degree 3.
            tabella[j].grado += withPopcount([this, j] {
                int g = 0;
                for (std::size_t k = j + 1; k < tabella.size(); ++k)
                    if (entro(tabella[j], tabella[k], m)) {
                        ++g;
                        ++tabella[k].grado;
                    }
                return g;
            });
            if (fermo()) return;
        }
        for (;;) {
            std::size_t a = 0;
            int migliore = 0;
            // The strict comparison leaves ties to the lowest index. Degrees are at least 1 for a
            // waiting row, so `migliore` stays 0 only when the table is empty.
            for (std::size_t i = 0; i < tabella.size(); ++i)
                if (tabella[i].grado > migliore) {
                    migliore = tabella[i].grado;
                    a = i;
                }
            if (migliore <= 0) return;
            // Rows only leave during this loop, so a stored degree can be too high but never too
            // low. If the recount equals the stored maximum, no other row can do better; if it is
            // lower, it is stored and the choice is made again, without recounting the whole
            // table.
            const int c = quanteEntro(tabella[a]);
            if (c < tabella[a].grado) {
                tabella[a].grado = c;  // degrees go stale as rows leave
                continue;
            }
            // This must be a copy: the removal below moves rows about and also removes the chosen
            // row, so a reference would change under the test.
            const Voce presa = tabella[a];
            ricorda(presa);
            scrivi(presa.c);
            withPopcount([this, &presa] {
                for (std::size_t i = 0; i < tabella.size();) {
                    if (entro(tabella[i], presa, m)) {
                        // The last row fills the gap and `i` stays put, so that the moved row is
                        // tested as well.
                        tabella[i] = tabella.back();
                        tabella.pop_back();
                    } else {
                        ++i;
                    }
                }
            });
            eliminate = lettePrimo + letteSecondo - static_cast<long long>(tabella.size());
            avanza(lettePrimo + letteSecondo);
            if (fermo()) return;
            // While more columns are to come, emptying stops at 1000 rows or fewer, which makes
            // room and leaves the rest to compete with later columns. On the last call it goes on
            // until no row waits.
            if (!(tabella.size() > 1000 || !altreColonne)) return;
        }
    }

    void riduci() {
        // `m` is one more than the numbers that may be missing: 5 points allow 1 and give 2, 4
        // points give 3, 3 points give 4.
        m = r.modo == ModoUnione::Ridotto5 ? 2 : (r.modo == ModoUnione::Ridotto4 ? 3 : 4);
        auto l1 = apri(r.primo);
        auto l2 = apri(r.secondo);
        // The extra row is for the column pushed just before the size check, which can bring the
        // table to 2001 rows.
        tabella.reserve(kRigheTabellaUnione + 1);
        const long long t = n1 + n2;
        std::size_t fermata = 0;  // 1-based row where the last full search stopped
        for (long long giro = 0; giro < t; ++giro) {
            Voce cand;
            // The first system is read to its end before the second. Its columns enter the table
            // without a test against the waiting rows, while a column of the second is skipped at
            // once if a waiting row covers it.
            if (lettePrimo < n1) {
                cand = voce(leggi(*l1, lettePrimo, n1));
                ++lettePrimo;
            } else {
                bool trovata = false;
                while (letteSecondo < n2) {
                    cand = voce(leggi(*l2, letteSecondo, n2));
                    ++letteSecondo;
                    if (primaEntro(tabella, cand) == tabella.size()) {
                        trovata = true;
                        break;
                    }
                }
                if (!trovata) break;
            }
            avanza(lettePrimo + letteSecondo);
            if (fermo()) break;
            if (scritte > 0) {
                // Tries the row that covered the last dropped column before scanning the whole
                // memory. The row may have been overwritten since, but the test is made on its
                // present content, so a hit is still valid.
                if (fermata > 0 && fermata < memoria.size() && entro(memoria[fermata - 1], cand, m))
                    continue;
                if (const std::size_t q = primaEntro(memoria, cand); q < memoria.size()) {
                    eliminate = lettePrimo + letteSecondo - static_cast<long long>(tabella.size());
                    fermata = q + 1;
                    continue;
                }
                fermata = memoria.size() + 1;
            }
            tabella.push_back(cand);
            if (tabella.size() > static_cast<std::size_t>(kRigheTabellaUnione)) svuotaTabella(true);
            if (fermo()) break;
        }
        if (!interrotta && !tabella.empty()) svuotaTabella(false);
        tabella.clear();  // an interruption drops the waiting columns
        // The final figure replaces the running one: 100 columns in all with 30 written give 70.
        if (t > 0) eliminate = t - scritte;
    }
};

}  // namespace

std::optional<RifiutoNome> controllaNomeUnione(const std::string& primo, const std::string& secondo,
                                               const std::string& unito) {
    // The reserved name is tested first and ends the command, while the other refusals set
    // `ripeti` so that the user can enter another name.
    if (combine::uguali(unito, "archivio")) return RifiutoNome{combine::avvisoArchivio(), false};
    if (combine::uguali(unito, primo) || combine::uguali(unito, secondo))
        return RifiutoNome{
            {"Unisci sistemi:",
             {"Non è possibile cambiare con lo stesso", "nome di uno dei due sistemi,",
              "immettere un nome diverso dai due", "sistemi da voler unire!"}},
            true};
    if (!nomeSicuro(unito) || unito.find('.') != std::string::npos)
        return RifiutoNome{{"Unisci sistemi:", {"", "Nome non valido: " + unito, "", ""}}, true};
    return std::nullopt;
}

EsitoUnioneSistemi unisciSistemi(const DataRoot& root, const RichiestaUnione& r,
                                 const ProgressSink& progress, std::stop_token stop) {
    EsitoUnioneSistemi e;
    if (r.primo.empty() || r.secondo.empty() || combine::uguali(r.primo, r.secondo)) {
        e.avviso = {"Unisci sistemi:",
                    {"", "Apri prima i sistemi da voler unire",
                     "non aprire due volte lo stesso sistema!", ""}};
        return e;
    }
    if (auto rifiuto = controllaNomeUnione(r.primo, r.secondo, r.unito)) {
        e.avviso = rifiuto->avviso;
        return e;
    }
    AtomicFile cna(root.resolve("klb\\" + r.unito + ".cna"));
    // The struct keeps references to the request and to the output file, so both must outlive it.
    Unione u{root, r, combine::Passo(progress, stop), cna};
    try {
        for (int i = 0; i < 2; ++i) {
            const std::string& nome = i == 0 ? r.primo : r.secondo;
            // Both counts are read before any column is, so an empty or oversized system ends the
            // run early. The limit holds for the first system alone, and exactly 20000 columns
            // still pass.
            const TestaLetta t = leggiConteggio(root, nome);
            if (t.vuota)
                throw Guasto{{"Un sistema non è stato elaborato:",
                              {"", "Uno dei due sistemi non contiene nessuna",
                               "colonna, operazione annullata.", ""}},
                             t.errore};
            if (!t.letta) throw nonElaborato(t.errore);
            if (i == 0 && t.colonne > kMaxPrimoUnione)
                throw Guasto{{"Colonne N° = " + combine::conSegno(t.colonne),
                              {"", "Il primo sistema non deve", "superare le 20.000 colonne.", ""}},
                             ""};
            (i == 0 ? u.n1 : u.n2) = t.colonne;
        }
        u.passo.totale = u.n1 + u.n2;
        switch (r.modo) {
            case ModoUnione::Accoda:
                u.accoda();
                break;
            case ModoUnione::Garanzia6:
                u.garanzia6();
                break;
            default:
                u.riduci();
                break;
        }
        // The merged forecast: 2 over 1 over 0; a forecast that ends early
        // leaves every number out.
        const auto s1 = combine::statiPrevisione(root, r.primo);
        const auto s2 = combine::statiPrevisione(root, r.secondo);
        if (!s1 || !s2) throw nonElaborato("klb\\" + r.primo + ".qdf: non leggibile");
        std::array<int, 91> stati{};
        if (s1->size() == 90 && s2->size() == 90)
            for (int i = 0; i < 90; ++i) {
                const long long a = (*s1)[static_cast<std::size_t>(i)];
                const long long b = (*s2)[static_cast<std::size_t>(i)];
                // The source lists start at index 0 and `stati` at 1, so entry 0 is number 1. A
                // number marked 2 in one system and 0 in the other becomes 2. Lists of another
                // length leave the zeros set above.
                stati[i + 1] = a == 2 || b == 2 ? 2 : (a == 1 || b == 1 ? 1 : 0);
            }
        std::vector<long long> testa(20, 0);
        testa[5] = testa[7] = testa[8] = u.scritte;
        RecordWriter def;
        def.printedLine(testa);
        AtomicFile qdf(root.resolve("klb\\" + r.unito + ".qdf"));
        qdf.writeLine(def.lines()[0]);
        qdf.writeLine(combine::rigaPrevisione(stati));
        qdf.writeLine("Sistema Unito");
        // The definition and the columns are replaced as a pair, since the count in the definition
        // must match the lines of the column file. `fatto` is set only after this has succeeded.
        AtomicFile* coppia[] = {&qdf, &cna};
        std::string errore;
        if (!replaceTogether(coppia, &errore)) throw nonElaborato(errore);
    } catch (const Guasto& g) {
        e.avviso = g.avviso;
        e.dettaglio = g.dettaglio;
        return e;
    } catch (const std::exception& x) {
        // Exhausted memory or a file system failure: nothing is written.
        const Guasto g = nonElaborato(exceptionReason(x));
        e.avviso = g.avviso;
        e.dettaglio = g.dettaglio;
        return e;
    }
    e.fatto = true;
    e.interrotta = u.interrotta;
    e.scritte = u.scritte;
    e.eliminate = u.eliminate;
    report(progress, {u.n1 + u.n2, u.n1 + u.n2, u.scritte, 0, 0, std::to_string(u.eliminate)});
    return e;
}

}  // namespace klb
