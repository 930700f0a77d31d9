/*
 * Builds a new saved system by combining one or two existing ones. combinaSistemi checks the
 * request, reads both column counts, and has one method of Corsa stream the result into a new
 * column file; only then does it write the definition, whose header needs the final count, and put
 * both files in place together. Corsa carries the shared state of a run: sources, output file,
 * counters and progress. Failures travel as Guasto and a stop as Interrotto, both turned into an
 * EsitoCombina at the end. The other functions list, name, check and count saved systems for the
 * callers.
 */
#include "core/combine/combine.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <optional>

#include "core/analysis/parallel.h"
#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/base/worker_pool.h"
#include "core/combine/combine_support.h"
#include "core/develop/coverage.h"
#include "core/develop/insieme90.h"
#include "core/system/saved_columns.h"
#include "core/system/system_manager.h"

namespace klb {

namespace fs = std::filesystem;

namespace {

// nomeOperatore indexes this table with the value of OperatoreCombina, so the order must match the
// enumerators.
constexpr const char* kNomi[kOperatoriCombina] = {
    "Confronta Colonne",
    "OR",
    "XOR",
    "AND",
    "Sottrazione",
    "Copertura N.1",
    "Copertura N.2",
    "Copertura N.3",
    "Copertura N.4",
    "Mescola Colonne",
    "Somma Colonne",
    "Spezza Colonne",
    "Sostituzione di Segni",
    "Elimina colonne uguali",
};

using combine::Guasto;
using combine::Interrotto;

// The number a box starts with, 0 when it starts with none; nullopt when the
// box holds text but no number.
std::optional<long long> numeroCasella(const std::string& testo) {
    const std::string t = trim(testo);
    if (t.empty()) return 0;
    // A sign counts as "no number" as well, so "-5" is refused, while "12abc" reads as 12.
    if (!std::isdigit(static_cast<unsigned char>(t[0]))) return std::nullopt;
    long long v = 0;
    // The cap is applied at each digit, so a long run of digits cannot overflow. The capped value
    // is far above 90 and is still refused by the caller's range check.
    for (std::size_t i = 0; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
        v = std::min<long long>(v * 10 + (t[i] - '0'), 1000000000LL);
    return v;
}

AvvisoSistemi avvisoTroppeColonne(long long n, const std::string& riga2, std::int32_t max) {
    return {"Colonne N° = " + combine::conSegno(n),
            {"", riga2, "non deve superare le" + combine::conSegno(max), ""}};
}

// The run: both source systems, the result's column file being written, the
// counts and the progress.
struct Corsa {
    // Both are references, so the root and the request must outlive the run.
    const DataRoot& root;
    const RichiestaCombina& r;
    combine::Passo passo;
    // Column counts taken from the definitions. n2 stays 0 for the operators that use the first
    // system only.
    long long n1 = 0, n2 = 0;
    long long scritte = 0, eliminate = 0, nonModificate = 0;
    // Not owned. combinaSistemi sets it before it calls an operator, and each writing method needs
    // it set.
    AtomicFile* cna = nullptr;

    // Writes the column in the form rigaColonna gives it, whereas scriviRiga passes on the source
    // line as it was. Both raise scritte, which later becomes the count in the new definition, so
    // every column has to be written through one of them.
    void scriviChiave(const Colonna& c) {
        cna->writeLine(rigaColonna(c.data()));
        ++scritte;
    }
    void scriviRiga(const std::string& line) {
        cna->write(line);
        cna->write("\r\n");
        ++scritte;
    }
    void avanza(long long fatto) { passo(fatto, scritte, eliminate); }

    // Throws when the file cannot be opened, so callers can use the reader without testing it.
    std::unique_ptr<LettoreSistemaSalvato> apri(const std::string& nome) {
        auto l = std::make_unique<LettoreSistemaSalvato>(root, nome);
        if (!l->aperto()) throw Guasto::manomesso(l->messaggio());
        return l;
    }
    // A loading loop: exactly `n` columns, the notice when the file is short.
    std::vector<Colonna> carica(const std::string& nome, long long n) {
        auto l = apri(nome);
        std::vector<Colonna> out;
        // A damaged header may claim any count: the table grows with what is read.
        out.reserve(static_cast<std::size_t>(std::clamp<long long>(n, 0, 1 << 20)));
        Colonna c;
        // When a read fails, k - 1 is the number of columns really obtained: with 10 announced and
        // 7 present, the eighth read fails and the notice gets 7 and 10.
        for (long long k = 1; k <= n; ++k) {
            if (!combine::prossima(*l, c))
                throw Guasto::manomesso(combine::troppoCorto(*l, k - 1, n));
            out.push_back(c);
            passo(k, scritte, eliminate);
        }
        return out;
    }
    // A scanning loop: exactly `n` columns, one at a time; a file shorter
    // than its header is refused as the loading loop refuses it.
    template <class F>
    void scorri(const std::string& nome, long long n, F&& f) {
        auto l = apri(nome);
        Colonna c;
        for (long long k = 1; k <= n; ++k) {
            if (!combine::prossima(*l, c))
                throw Guasto::manomesso(combine::troppoCorto(*l, k - 1, n));
            // The callback runs before the progress call, so the counts reported for column k
            // already include it.
            f(k, c);
            avanza(k);
        }
    }

    // --- set operations ---
    void insiemi() {
        // The second system is held in memory and the first is streamed against its keys. With
        // first {A, B} and second {B, C}: And gives B, Sottrazione gives A, Or gives A, B, C and
        // Xor gives A, C. Only membership is tested, so a column repeated within one source may
        // appear repeatedly in the result.
        const auto op = r.operatore;
        std::vector<Colonna> tab = carica(r.secondo, n2);
        combine::InsiemeChiavi chiavi(tab.size());
        for (const Colonna& c : tab) chiavi.inserisci(chiaveColonna(c));
        scorri(r.primo, n1, [&](long long, const Colonna& c) {
            const bool trovata = chiavi.contiene(chiaveColonna(c));
            // And keeps the columns that are found; the other three operators keep those that are
            // not. For Or this drops the shared columns here, because the whole second system is
            // appended afterwards.
            if ((op == OperatoreCombina::And) == trovata)
                scriviChiave(c);
            else
                ++eliminate;
        });
        if (op == OperatoreCombina::Or) {
            for (const Colonna& c : tab) scriviChiave(c);
        } else if (op == OperatoreCombina::Xor) {
            // The table of the second system is released before the first is loaded, so the two
            // are not in memory together; clear alone would keep the allocation. The second pass
            // then streams the second system against the first. A shared column is counted in
            // eliminate in both passes.
            tab.clear();
            tab.shrink_to_fit();
            std::vector<Colonna> primo = carica(r.primo, n1);
            combine::InsiemeChiavi chiaviPrimo(primo.size());
            for (const Colonna& c : primo) chiaviPrimo.inserisci(chiaveColonna(c));
            scorri(r.secondo, n2, [&](long long, const Colonna& c) {
                if (chiaviPrimo.contiene(chiaveColonna(c)))
                    ++eliminate;
                else
                    scriviChiave(c);
            });
        }
    }

    // --- "Copertura N.1" .. "N.4" ---
    void copertura() {
        // Copertura1 gives 5, Copertura2 gives 4, Copertura3 gives 3 and Copertura4 gives 2. This
        // needs the four enumerators to be consecutive.
        const int soglia =
            5 - (static_cast<int>(r.operatore) - static_cast<int>(OperatoreCombina::Copertura1));
        if (n1 > r.MaxColonne)
            throw Guasto{avvisoTroppeColonne(n1, "Il primo sistema nella riduzione", r.MaxColonne),
                         ""};
        // Columns of the first system only take part as covering columns and are not written. The
        // result therefore holds just those columns of the second system that nothing retained so
        // far covers.
        combine::Trattenute tenute(soglia);
        scorri(r.primo, n1, [&](long long, const Colonna& c) { tenute.aggiungi(c); });
        scorri(r.secondo, n2, [&](long long, const Colonna& c) {
            if (tenute.coperta(c)) {
                ++eliminate;
            } else {
                // A kept column covers later ones too, so the outcome depends on the order of the
                // second system. The test has to come before the insertion, or the column would be
                // compared with itself.
                tenute.aggiungi(c);
                scriviChiave(c);
            }
        });
    }

    // --- "Elimina colonne uguali" ---
    void eliminaUguali() {
        // The count from the header is only a size hint and is capped at 1,048,576, so a damaged
        // header cannot demand a huge allocation.
        combine::InsiemeChiavi viste(
            static_cast<std::size_t>(std::clamp<long long>(n1, 0, 1 << 20)));
        scorri(r.primo, n1, [&](long long, const Colonna& c) {
            // inserisci reports whether the key was new. The first occurrence is kept, so the
            // result follows the order of the source.
            if (viste.inserisci(chiaveColonna(c)))
                scriviChiave(c);
            else
                ++eliminate;
        });
    }

    // --- transforms ---
    // Exactly `n` lines of a system, each a column of 1..90, given to `f` as
    // written with its position.
    template <class F>
    void righeEsatte(const std::string& nome, long long n, F&& f) {
        auto l = apri(nome);
        Colonna c;
        for (long long k = 1; k <= n; ++k) {
            if (!combine::prossima(*l, c))
                throw Guasto::manomesso(combine::troppoCorto(*l, k - 1, n));
            // The line is copied into its own string, so the callback's text does not depend on
            // the reader's next step.
            f(k, std::string(l->riga()));
            avanza(k);
        }
    }

    void mescola() {
        std::vector<std::string> righe;
        // All the lines are held in memory, since they are written in an order unrelated to the
        // file. They go out unchanged through scriviRiga.
        righeEsatte(r.primo, n1, [&](long long, const std::string& l) { righe.push_back(l); });
        PortableRandom proprio;
        // A generator given in the request takes precedence, so a caller that supplies one
        // controls the sequence of draws.
        PortableRandom& caso = r.caso ? *r.caso : proprio;
        const long long n = static_cast<long long>(righe.size());
        // An entry becomes true once its line has been written. This is what makes each line come
        // out exactly once, in the random phase or in the final loop.
        std::vector<bool> libera(static_cast<std::size_t>(n), false);
        // Random draws until misses in a row pass the threshold; then the
        // lines not reached, in file order.
        if (n1 > 0 && n > 0) {
            long long mancate = 0;
            long long rimaste = n;
            while (rimaste > 0) {
                // Scales a draw to a 0-based index. The test m < n below guards the access to
                // libera and righe.
                const long long m =
                    static_cast<long long>(caso.nextDouble() * static_cast<double>(n1));
                if (m < n && !libera[static_cast<std::size_t>(m)]) {
                    scriviRiga(righe[static_cast<std::size_t>(m)]);
                    libera[static_cast<std::size_t>(m)] = true;
                    --rimaste;
                    mancate = 0;
                } else if ((mancate += n1) > 5000000) {
                    // Each miss adds n1 and a hit resets the sum. With 1000 columns the 5001st
                    // miss in a row ends the draws, as 5000 misses reach 5,000,000 but do not
                    // exceed it; with more than 5,000,000 columns a single miss is enough.
                    break;
                }
                // Also reached after a miss, so progress is still called while the draws find
                // nothing new.
                avanza(scritte);
            }
        }
        for (long long k = 0; k < n; ++k)
            if (!libera[static_cast<std::size_t>(k)])
                scriviRiga(righe[static_cast<std::size_t>(k)]);
    }

    void somma() {
        // The two sources are simply joined, first then second, and repeated columns stay. The
        // position given to progress starts again from 1 with the second source.
        righeEsatte(r.primo, n1, [&](long long, const std::string& l) { scriviRiga(l); });
        righeEsatte(r.secondo, n2, [&](long long, const std::string& l) { scriviRiga(l); });
    }

    void spezza() {
        const long long da = r.parametri.da, a = r.parametri.a;
        // The bounds are 1-based and both included: from 3 to 5 writes three lines, and a start
        // beyond the end writes none. The file is read to its announced end even after the range,
        // so a short one is refused in any case. Skipped lines are not added to eliminate.
        righeEsatte(r.primo, n1, [&](long long k, const std::string& l) {
            if (da <= k && k <= a) scriviRiga(l);
        });
    }

    // Only the first pair is exchanged; the other rows contribute their replacement numbers to the
    // test for numbers already present. combinaSistemi has checked that values are at most 90 and
    // that x[0] and y[0] are both set or both 0. Columns outside the range are written as well, so
    // the result has as many columns as the source.
    void sostituzione(const std::array<long long, 5>& x, const std::array<long long, 5>& y) {
        const long long da = r.parametri.daSostituzione, a = r.parametri.aSostituzione;
        auto l = apri(r.primo);
        Colonna c;
        for (long long k = 1; k <= n1; ++k) {
            if (!combine::prossima(*l, c))
                throw Guasto::manomesso(combine::troppoCorto(*l, k - 1, n1));
            if (da <= k && k <= a) {
                // The number is replaced unless a replacement number of any
                // row is in the column already: the column then stays and
                // counts among those not modified.
                const auto n = x[0] > 0 ? std::find(c.begin(), c.end(), x[0]) : c.end();
                // A column that lacks the number passes through unchanged and is not counted in
                // nonModificate, which covers only the blocked replacements.
                if (n != c.end()) {
                    const bool gia = std::any_of(y.begin(), y.end(), [&c](long long v) {
                        return v > 0 && std::find(c.begin(), c.end(), v) != c.end();
                    });
                    if (gia)
                        ++nonModificate;
                    else
                        *n = static_cast<std::uint8_t>(y[0]);
                }
                // Restores ascending order after a replacement: 5 12 30 44 61 90 with 12 changed
                // to 70 becomes 5 30 44 61 70 90.
                std::sort(c.begin(), c.end());
            }
            scriviChiave(c);
            avanza(k);
        }
    }

    // --- "Confronta Colonne" by points ---
    void confronta() {
        // The limit applies to the second system, whose selected columns are compared with each
        // column of the first. It is tested on the whole count n2, not on the selected range.
        if (n2 > r.MaxColonne)
            throw Guasto{
                avvisoTroppeColonne(n2, "Il secondo sistema nel confronta colonne", r.MaxColonne),
                ""};
        combine::ConfrontoPunti conf;
        if (!conf.imposta(r.parametri))
            throw Guasto::manomesso("Consecutivita Differenziata: cifra oltre 6");
        {
            auto l = apri(r.secondo);
            Colonna c;
            for (long long k = 1; k <= n2; ++k) {
                if (!combine::prossima(*l, c))
                    throw Guasto::manomesso(combine::troppoCorto(*l, k - 1, n2));
                // The range picks columns of the second system, 1-based with both ends included.
                // The loop still reads all n2 columns, so a short file is noticed.
                if (r.parametri.da <= k && k <= r.parametri.a) conf.seleziona(c);
                passo(k, scritte, eliminate);
            }
        }
        const unsigned nt = analysis::threadDisponibili(r.thread);
        auto l = apri(r.primo);
        // Blocks of about 32 million comparisons (the run-length walk costs
        // some eight times more), so that a stop is seen within a block.
        const std::size_t costo =
            std::max<std::size_t>(1, conf.selezionate()) * (conf.differenziata() ? 8 : 1);
        // Examples without the run-length walk: up to 512 selected columns give the largest block,
        // 65,536; 2,000 give 33,554,432 / 2,000 = 16,777; 100,000 would give 335 and are raised to
        // 1,024.
        const std::size_t kBlocco =
            std::clamp<std::size_t>((std::size_t{1} << 25) / costo, 1024, 1 << 16);
        constexpr std::int64_t kLavoro = 256;
        long long letti = 0;
        bool fine = false;
        // Fills the given block up to kBlocco. The count is tested before prossima is called, so
        // nothing beyond n1 is read. Once fine is set, further calls return an empty block, which
        // the main loop uses as its end mark.
        auto leggi = [&](std::vector<Colonna>& blocco) {
            blocco.clear();
            Colonna c;
            while (!fine && blocco.size() < kBlocco && letti < n1 && combine::prossima(*l, c)) {
                blocco.push_back(c);
                ++letti;
            }
            fine = fine || blocco.size() < kBlocco || letti >= n1;
        };
        // Walks the block in reading order, so the result keeps the order of the first system
        // whatever thread compared which column.
        auto scrivi = [&](const std::vector<Colonna>& blocco,
                          const std::vector<std::uint8_t>& presa) {
            for (std::size_t j = 0; j < blocco.size(); ++j) {
                if (presa[j])
                    scriviChiave(blocco[j]);
                else
                    ++eliminate;
            }
        };
        // On several threads the reading of the next block and the writing
        // of the one before run beside the comparisons: done in turn they
        // were the part that did not scale.
        const bool accanto = nt > 1;
        // Three blocks take turns: blocco is being compared, prossimo is being read and fatto
        // waits to be written. presa and presaFatto hold the verdicts that go with blocco and
        // fatto.
        std::vector<Colonna> blocco, prossimo, fatto;
        std::vector<std::uint8_t> presa, presaFatto;
        leggi(blocco);
        bool ultimo = false;
        while (!ultimo) {
            std::optional<WorkerGroup> io;
            // no
            if (accanto)
                io.emplace(1, [&](unsigned) {
                    scrivi(fatto, presaFatto);
                    leggi(prossimo);
                });
            // One byte per column lets threads set neighbouring entries at the same time, which a
            // vector<bool> would not allow because its entries share bytes.
            presa.assign(blocco.size(), 0);
            // Rounds up so that the last partial job is included: 1000 columns make 4 jobs, the
            // last with 232 columns.
            const std::int64_t lavori =
                (static_cast<std::int64_t>(blocco.size()) + kLavoro - 1) / kLavoro;
            analysis::perOgniLavoro(
                lavori, nt,
                [&](std::int64_t i, unsigned) {
                    const std::size_t a = static_cast<std::size_t>(i * kLavoro);
                    const std::size_t b =
                        std::min(blocco.size(), a + static_cast<std::size_t>(kLavoro));
                    for (std::size_t j = a; j < b; ++j) presa[j] = conf.accetta(blocco[j]);
                },
                {}, passo.stop);
            // The worker uses fatto, presaFatto, prossimo and the counters, while the comparisons
            // touch only blocco and presa. It has to finish before the code below looks at
            // prossimo or swaps the blocks.
            if (io) io->wait();
            // A stop may leave verdicts unset, so the run ends here before presa is used for
            // writing.
            if (passo.stop.stop_requested()) throw Interrotto{};
            if (!accanto) {
                scrivi(blocco, presa);
                leggi(prossimo);
            }
            // Must be worked out before the swaps. A short block is the last one; when the count
            // is an exact multiple of the block size the last block is full, and only the empty
            // prossimo shows the end.
            ultimo = blocco.size() < kBlocco || prossimo.empty();
            // After the three swaps fatto holds the block just compared, blocco the one just read,
            // and prossimo an old buffer that leggi clears and fills again.
            fatto.swap(blocco);
            presaFatto.swap(presa);
            blocco.swap(prossimo);
            // On one thread the block has been written already; without the clear the call after
            // the loop would write the last one twice.
            if (!accanto) fatto.clear();
            passo.subito(letti, scritte, eliminate);
        }
        // With the side worker the last compared block is still waiting here, since each block is
        // written during the following pass.
        scrivi(fatto, presaFatto);
        passo.subito(letti, scritte, eliminate);
    }
};

}  // namespace

const char* nomeOperatore(OperatoreCombina op) { return kNomi[static_cast<int>(op)]; }

// Decides for the whole module whether a second system is needed: the start check then ignores its
// name, and combinaSistemi does not read its definition.
bool soloPrimoSistema(OperatoreCombina op) {
    return op == OperatoreCombina::Mescola || op == OperatoreCombina::Spezza ||
           op == OperatoreCombina::Sostituzione || op == OperatoreCombina::EliminaUguali;
}

std::vector<VoceSistemaColonne> sistemiConColonne(const DataRoot& root) {
    std::vector<VoceSistemaColonne> out;
    for (const FileElencato& f : fileElencati(root, "klb", "cna")) {
        const std::string nomeFile = f.percorso.stem().string();
        const auto t = leggiTestaSistema(root, nomeFile);
        // A system with an unreadable or empty definition is left out silently, and so is one
        // whose column count is missing or not positive. The list thus offers only systems with
        // something to combine.
        if (!t || t->vuoto) continue;
        const auto n = colonneSistema(root, nomeFile, *t);
        if (!n || *n <= 0) continue;
        out.push_back({f.nome, nomeFile, *n});
    }
    return out;
}

std::string testoVoceSistema(const VoceSistemaColonne& v) {
    return v.nome + "   N° Colonne=" + combine::conSegno(v.colonne);
}

std::optional<AvvisoSistemi> controllaAvvioCombina(OperatoreCombina op, const std::string& primo,
                                                   const std::string& secondo,
                                                   const std::string& destinazione) {
    // nullopt means the run may start. The checks go from missing sources to the target's name,
    // and the first that applies decides the notice. combinaSistemi calls this again itself, so it
    // does not depend on the caller having done so.
    const bool solo = soloPrimoSistema(op);
    if (primo.empty() || (!solo && secondo.empty()))
        return AvvisoSistemi{"Unisci sistemi:",
                             {"", "", "Apri prima i sistemi da voler confrontare.", ""}};
    // An empty target name refuses the run with a blank notice: the optional is set, but there is
    // no text to show.
    if (destinazione.empty()) return AvvisoSistemi{};
    if (combine::uguali(destinazione, "archivio")) return combine::avvisoArchivio();
    if (!combine::nomeDestinazioneValido(destinazione))
        return AvvisoSistemi{
            "Avviso:",
            {"", "Nome non valido: " + destinazione, "usare lettere, cifre, - _ % '", ""}};
    if (combine::uguali(destinazione, primo) || (!solo && combine::uguali(destinazione, secondo)))
        return AvvisoSistemi{
            "Unisci sistemi:",
            {"Non è possibile cambiare con", "lo stesso nome di uno dei due sistemi,",
             "Immettere un nome diverso dai", "due sistemi da voler confrontare!"}};
    return std::nullopt;
}

bool sistemaSalvatoEsiste(const DataRoot& root, const std::string& nome) {
    // The name becomes part of a path, so it is checked before the path is built; an unsuitable
    // name counts as not existing.
    if (!nomeSicuro(nome)) return false;
    std::error_code ec;
    // Either file of the pair is enough. The error_code overload reports a file system error as
    // "not there" instead of throwing.
    return fs::exists(root.resolve("klb\\" + nome + ".cna"), ec) ||
           fs::exists(root.resolve("klb\\" + nome + ".qdf"), ec);
}

// Twenty fields, with the column count in the sixth, eighth and ninth and 0 in the others.
std::string testaSistemaColonne(long long n) {
    std::string s;
    for (int k = 1; k <= 20; ++k) {
        s += RecordWriter::printed(k == 6 || k == 8 || k == 9 ? n : 0);
        // Fills up to the next multiple of 14 after the tenth field: a text 30 long gets 12 blanks
        // and becomes 42. One already at a multiple gets 14 more, so there is always a gap.
        if (k == 10) s.append(14 - s.size() % 14, ' ');
    }
    return s;
}

TestaLetta leggiConteggio(const DataRoot& root, const std::string& nome) {
    TestaLetta t;
    const auto h = leggiTestaSistema(root, nome);
    if (!h) {
        t.errore = "klb\\" + nome + ".qdf: non leggibile";
        return t;
    }
    t.vuota = h->vuoto;
    // An empty definition counts as read, so callers have to look at vuota too. One with content
    // but no saved column count is not accepted.
    t.letta = h->vuoto || h->colonneSalvate.has_value();
    t.errore = h->errore;
    // The columns, "archivio"'s empty draws counted out: the reader passes
    // over them.
    t.colonne = std::max<long long>(0, colonneSistema(root, nome, *h).value_or(0));
    return t;
}

// Goes further than leggiConteggio: it also walks through all the columns, so damage in the column
// file shows up here and not only during a run. An empty system is reported as not read.
TestaLetta leggiSistemaDaUnire(const DataRoot& root, const std::string& nome) {
    TestaLetta t = leggiConteggio(root, nome);
    if (t.vuota) t.letta = false;  // "il file è vuoto", as F3 says it
    if (!t.letta) return t;
    // Every counted column, read by the one reader of saved systems.
    LettoreSistemaSalvato l(root, nome);
    if (!l.aperto() || !l.perOgniColonna([](const Colonna&) { return true; })) {
        t.letta = false;
        t.errore = l.messaggio();
    }
    return t;
}

AvvisoSistemi conDettaglio(AvvisoSistemi a, const std::string& dettaglio) {
    // The detail goes only into a free fourth line, so it never displaces text of the notice.
    if (!dettaglio.empty() && a.righe[3].empty()) a.righe[3] = dettaglio;
    return a;
}

EsitoCombina combinaSistemi(const DataRoot& root, const RichiestaCombina& r,
                            const ProgressSink& progress, std::stop_token stop) {
    EsitoCombina e;
    if (auto a = controllaAvvioCombina(r.operatore, r.primo, r.secondo, r.destinazione)) {
        e.avviso = *a;
        return e;
    }
    const bool solo = soloPrimoSistema(r.operatore);
    // Declared outside the try block, because the handler for a stopped run still reads its
    // counters.
    Corsa corsa{root, r, combine::Passo(progress, stop), 0, 0};
    try {
        // The definitions first: an empty one is reported before any column.
        for (int i = 0; i < (solo ? 1 : 2); ++i) {
            const std::string& nome = i == 0 ? r.primo : r.secondo;
            // An empty system and an unreadable one lead to different notices, so vuota is tested
            // first; letta is true for an empty definition as well.
            const TestaLetta t = leggiConteggio(root, nome);
            if (t.vuota) throw Guasto{combine::avvisoVuoto(), t.errore};
            if (!t.letta) throw Guasto::manomesso(t.errore);
            (i == 0 ? corsa.n1 : corsa.n2) = t.colonne;
        }
        corsa.passo.totale = corsa.n1;
        // Substitution rows are checked before anything is read.
        std::array<long long, 5> x{}, y{};
        if (r.operatore == OperatoreCombina::Sostituzione) {
            // An empty box gives 0 and a box with text but no leading digit gives nullopt, which
            // is refused with the number of its row.
            for (int i = 0; i < 5; ++i) {
                const auto a = numeroCasella(r.parametri.daSostituire[i]);
                const auto b = numeroCasella(r.parametri.sostituto[i]);
                if (!a || !b)
                    throw Guasto::manomesso("Sostituzione Segni: riga " + std::to_string(i + 1));
                if (*a > 90 || *b > 90)
                    throw Guasto::manomesso("Sostituzione Segni: riga " + std::to_string(i + 1) +
                                            ", numero oltre 90");
                x[i] = *a;
                y[i] = *b;
            }
            // Each row must have both boxes filled or both empty. 12 with an empty box beside it
            // is refused, and so is the reverse.
            for (int i = 0; i < 5; ++i)
                if ((x[i] > 0) != (y[i] > 0))
                    throw Guasto{
                        {"Segno Mancante o Uguale",
                         {"", "Controllare la sostituzione dei segni.",
                          "inserire nella casella accanto il segno", "che si vuole cambiare"}},
                        ""};
        }
        // The operators write into this file during the run. Taking the final name is left to
        // replaceTogether, so an exception before that point skips the replacement.
        AtomicFile cna(root.resolve("klb\\" + r.destinazione + ".cna"));
        corsa.cna = &cna;
        switch (r.operatore) {
            case OperatoreCombina::Or:
            case OperatoreCombina::And:
            case OperatoreCombina::Xor:
            case OperatoreCombina::Sottrazione:
                corsa.insiemi();
                break;
            case OperatoreCombina::Copertura1:
            case OperatoreCombina::Copertura2:
            case OperatoreCombina::Copertura3:
            case OperatoreCombina::Copertura4:
                corsa.copertura();
                break;
            case OperatoreCombina::EliminaUguali:
                corsa.eliminaUguali();
                break;
            case OperatoreCombina::Mescola:
                corsa.mescola();
                break;
            case OperatoreCombina::Somma:
                corsa.somma();
                break;
            case OperatoreCombina::Spezza:
                corsa.spezza();
                break;
            case OperatoreCombina::Sostituzione:
                corsa.sostituzione(x, y);
                break;
            case OperatoreCombina::ConfrontaColonne:
                corsa.confronta();
                break;
        }
        // A last look at the stop before the definition is prepared, since an operator may finish
        // its work without having noticed it.
        if (stop.stop_requested()) throw Interrotto{};
        // The definition: its forecast from the sources, then the pair in one step.
        const auto previsione =
            combine::previsioneCombinata(root, r.operatore, r.primo, r.secondo, x[0], y[0]);
        if (!previsione) throw Guasto::manomesso("klb\\" + r.primo + ".qdf: non leggibile");
        // Can only be written now, because its first line contains the number of columns actually
        // written.
        AtomicFile qdf(root.resolve("klb\\" + r.destinazione + ".qdf"));
        qdf.writeLine(testaSistemaColonne(corsa.scritte));
        qdf.writeLine(utf8ToCp1252(*previsione));
        qdf.writeLine("Sistema Colonnare");
        AtomicFile* coppia[] = {&qdf, &cna};
        std::string errore;
        if (!replaceTogether(coppia, &errore)) throw Guasto::manomesso(errore);
    } catch (const Interrotto&) {
        // The counts reached so far are returned, although no result has been put in place.
        e.stato = EsitoCombina::Stato::Annullato;
        e.scritte = corsa.scritte;
        e.eliminate = corsa.eliminate;
        return e;
    } catch (const Guasto& g) {
        e.stato = EsitoCombina::Stato::Avviso;
        e.avviso = g.avviso;
        e.dettaglio = g.dettaglio;
        return e;
    } catch (const std::exception& x) {
        // Exhausted memory or a file system failure: the run is not done.
        const Guasto g = Guasto::manomesso(exceptionReason(x));
        e.stato = EsitoCombina::Stato::Avviso;
        e.avviso = g.avviso;
        e.dettaglio = g.dettaglio;
        return e;
    }
    // Reached only after both files were replaced. Blocked substitutions leave the state at Fatto
    // and merely add a notice.
    e.stato = EsitoCombina::Stato::Fatto;
    e.scritte = corsa.scritte;
    e.eliminate = corsa.eliminate;
    e.nonModificate = corsa.nonModificate;
    if (corsa.nonModificate > 0)
        e.avviso = {"Avviso:",
                    {"non è stato possibile Modificare",
                     "il numero in = [" + combine::conSegno(corsa.nonModificate) + "]  Colonne",
                     "Per il semplice motivo che il numero ",
                     "che si vuole inserire è presente nella colonna."}};
    // Closes the progress with position equal to total, whatever the last regular report showed.
    report(progress, {corsa.n1, corsa.n1, corsa.scritte, 0, 0, std::to_string(corsa.eliminate)});
    return e;
}

std::optional<std::array<long long, 91>> contaSegni(const DataRoot& root, const std::string& nome,
                                                    const ProgressSink& progress,
                                                    std::stop_token stop) {
    // A system that is empty or cannot be read gives nullopt, so a caller can tell it from a tally
    // of zeros.
    const TestaLetta t = leggiConteggio(root, nome);
    if (!t.letta || t.vuota) return std::nullopt;
    LettoreSistemaSalvato l(root, nome);
    if (!l.aperto()) return std::nullopt;
    combine::Passo passo(progress, stop);
    passo.totale = t.colonne;
    std::array<long long, 91> conta{};
    Colonna c;
    try {
        for (long long k = 1; k <= t.colonne && combine::prossima(l, c); ++k) {
            // The number is its own index: the column 5 12 30 44 61 90 adds one to each of those
            // six entries.
            for (std::uint8_t v : c) ++conta[v];
            passo(k, 0, 0);
        }
    } catch (const Guasto&) {
        // A damaged file and a stop end the same way, and the partial tally is discarded in both
        // cases.
        return std::nullopt;
    } catch (const Interrotto&) {
        return std::nullopt;
    }
    return conta;
}

}  // namespace klb
