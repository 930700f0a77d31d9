/*
 * Turns contest text into system blocks, each opened by a "***" line, and appends, removes, prices
 * and scores those blocks. leggiBlocchi sets the block boundaries; senzaBlocco and dannoBlocco
 * walk the raw lines by the same marker rule, so block numbers agree between them. spoglioConcorso
 * relies on this when it pairs each parsed block with the damage check of its lines. Appending and
 * removing read the whole file, change the list of lines and write the whole list back. Nothing is
 * kept between calls: each function works from its arguments or reads the file again.
 */
#include "core/retail/counter_file.h"

#include <filesystem>
#include <limits>

#include "core/base/datapaths.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/system/system_state.h"

namespace klb::retail {

namespace {

// Returns "" on success and otherwise a message, which the append and remove functions pass on
// unchanged.
std::string scriviRighe(const DataRoot& root, const std::string& rel,
                        const std::vector<std::string>& righe) {
    auto p = root.resolve(rel);
    std::error_code ec;
    // The result in ec is not examined: if the folder could not be made, the write below fails and
    // supplies the message.
    std::filesystem::create_directories(p.parent_path(), ec);
    std::string errore;
    // The writer's own message wins; the fallback names the relative path, so a failure never
    // comes back as "", which would read as success.
    if (!writeTextLines(p, righe, &errore))
        return errore.empty() ? rel + ": il file non si può scrivere." : errore;
    return {};
}

}  // namespace

std::string fileConcorso(std::int32_t concorso) {
    return "giocate\\C" + std::to_string(concorso) + ".cna";
}

// Works in two steps per block: the head is at most seven lines, marker included, and the rest up
// to the next marker is the body. Each "***" opens a block, even one found where a head line was
// expected.
std::vector<BloccoSistema> leggiBlocchi(const std::vector<std::string>& righe) {
    std::vector<BloccoSistema> out;
    std::size_t i = 0;
    while (i < righe.size() && righe[i] != "***") ++i;
    while (i < righe.size()) {
        BloccoSistema b;
        // i is a 0-based index, while riga is the 1-based line number used in messages.
        b.riga = i + 1;
        b.testa = *leggiRecord(righe, i);
        std::size_t j = i + 1;
        // The seven lines of the head belong to it even when one reads "***"
        // only if it is the states line or later: a marker ends a short head.
        std::size_t fineTesta = std::min(righe.size(), i + 7);
        // Starts at i + 1 to step over the block's own marker. With markers at indexes 10 and 14
        // the head shrinks from 10..16 to 10..13, the body stays empty and the next block starts
        // at 14.
        for (std::size_t k = i + 1; k < fineTesta; ++k)
            if (righe[k] == "***") {
                fineTesta = k;
                break;
            }
        // Also true when the lines run out before the seventh head line, not just when a marker
        // cuts the head.
        if (fineTesta < i + 7) {
            // A short head: the fields after the marker are not its own.
            std::vector<std::string> testa(righe.begin() + static_cast<std::ptrdiff_t>(i),
                                           righe.begin() + static_cast<std::ptrdiff_t>(fineTesta));
            b.testa = *leggiRecord(testa, 0);
        }
        j = fineTesta;
        while (j < righe.size() && righe[j] != "***") b.corpo.push_back(righe[j++]);
        out.push_back(std::move(b));
        // j is at least i + 1, so the loop always advances, and it rests on a marker or on the end
        // of the lines.
        i = j;
    }
    return out;
}

// The inverse of leggiBlocchi for one block; riga is not written, since it only describes where
// the block was read.
std::vector<std::string> righeBlocco(const BloccoSistema& b) {
    auto r = righeRecord(b.testa);
    r.insert(r.end(), b.corpo.begin(), b.corpo.end());
    return r;
}

// Reads body lines from the first and stops at the first that is no column, so the result always
// matches an unbroken run at the start of the body. salvaBloccoComeSistema depends on this to copy
// the same lines by count alone.
std::vector<Colonna> colonneBlocco(const BloccoSistema& b, std::int32_t massimo) {
    if (massimo < 0) massimo = b.testa.conteggi[2];
    std::vector<Colonna> out;
    for (const std::string& riga : b.corpo) {
        if (static_cast<std::int32_t>(out.size()) >= massimo) break;
        // A column line is 18 characters; a longer one is a panel line.
        if (riga.find_last_not_of(' ') + 1 > 18) break;
        Colonna c{};
        bool ok = true;
        // Field k starts at character 3 * k, so " 5 12 23 34 45 90" is cut at 0, 3, 6, 9, 12 and
        // 15. The test a < riga.size() keeps substr from throwing on a short line; a missing field
        // counts as unreadable.
        for (int k = 0; k < 6 && ok; ++k) {
            const std::size_t a = static_cast<std::size_t>(3 * k);
            auto v = a < riga.size() ? parseInt(std::string_view(riga).substr(a, 3)) : std::nullopt;
            // The range check also protects later code: spoglioBlocco uses these numbers directly
            // as indexes into an array of 91.
            if (!v || *v < 1 || *v > 90)
                ok = false;
            else
                c[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(*v);
        }
        if (!ok) break;
        out.push_back(c);
    }
    return out;
}

std::string rigaColonna(const Colonna& c, bool spazioPrima) {
    std::string r;
    for (std::uint8_t n : c) {
        std::string f = (spazioPrima ? " " : "") + std::to_string(n);
        // Pads to three characters: 5 becomes " 5 " or "5  ", 12 becomes " 12" or "12 ". Six
        // numbers up to 90 thus give the 18 characters that colonneBlocco takes for a column line.
        f.resize(3, ' ');
        r += f;
    }
    return r;
}

std::vector<std::string> senzaBlocco(const std::vector<std::string>& righe, int k) {
    std::vector<std::string> out;
    int blocco = 0;
    for (const std::string& r : righe) {
        // The count rises before the test, so a marker is dropped or kept together with the block
        // it opens. With k = 2, the lines from the second marker up to the third are left out.
        if (r == "***") ++blocco;
        if (blocco != k) out.push_back(r);
    }
    return out;
}

std::string accodaBloccoConcorso(const DataRoot& root, std::int32_t concorso,
                                 const BloccoSistema& b) {
    const std::string rel = fileConcorso(concorso);
    std::vector<std::string> righe;
    auto p = root.resolve(rel);
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) {
        auto prima = readTextLines(p);
        // Returning here, before any write, keeps an existing file that cannot be read from being
        // replaced by the new block alone.
        if (!prima) return rel + ": il file non si può leggere.";
        righe = std::move(*prima);
    }
    auto nuove = righeBlocco(b);
    righe.insert(righe.end(), nuove.begin(), nuove.end());
    return scriviRighe(root, rel, righe);
}

std::string cancellaBloccoConcorso(const DataRoot& root, std::int32_t concorso, int k) {
    const std::string rel = fileConcorso(concorso);
    auto righe = readTextLines(root.resolve(rel));
    if (!righe) return rel + ": il file non si può leggere.";
    // k counts blocks as leggiBlocchi returns them, starting from 1. A k past the last block
    // rewrites the file with the same lines.
    return scriviRighe(root, rel, senzaBlocco(*righe, k));
}

// Compares whole texts, not prefixes, because the opening word does not decide the group: "Ridotto
// Gar. di 1 '5' con 6 N°" is Ridotti, but the same text with 5 in place of 6 is Ortogonali. The
// degree sign is spelled as its two UTF-8 bytes, so the description must be UTF-8 to match.
GruppoBanco gruppoDescrizione(std::string_view descrizione) {
    const std::string d = trim(descrizione);
    if (d == "Integrale") return GruppoBanco::Integrali;
    if (d == "Singole Schedine") return GruppoBanco::Singole;
    for (const char* t :
         {"Ridotto Garanzia 5", "Ridotto Garanzia 4", "Ridotto Garanzia 3",
          "Ridotto Gar. di 1 '5' con 6 N\xC2\xB0", "Ridotto Gar. di 1 '4' con 6 N\xC2\xB0",
          "Ridotto Gar. di 1 '3' con 6 N\xC2\xB0"})
        if (d == t) return GruppoBanco::Ridotti;
    for (const char* t :
         {"Ortogonale Garanzia 5", "Ortogonale Garanzia 4", "Ortogonale Garanzia 3",
          "Ridotto Gar. di 1 '5' con 5 N\xC2\xB0", "Ridotto Gar. di 1 '4' con 4 N\xC2\xB0",
          "Ridotto Gar. di 1 '3' con 3 N\xC2\xB0"})
        if (d == t) return GruppoBanco::Ortogonali;
    return GruppoBanco::Nessuno;
}

namespace {

// Keeps "no amount" apart from "too large": the summary counts the first as zero and reports the
// second as damage.
enum class EsitoImporto { Letto, NonImporto, FuoriScala };

// Reads digit by digit into a whole part and a four-digit decimal part; importo is set only when
// the result is Letto. "1.234,50" gives intero 1234 and decimi 50, padded to 5000.
EsitoImporto leggiImportoEsito(std::string_view testo, Currency& importo) {
    const std::string t = trim(testo);
    if (t.empty()) return EsitoImporto::NonImporto;
    std::int64_t intero = 0, decimi = 0;
    int cifreDecimali = 0;
    bool virgola = false, cifre = false, negativo = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char ch = t[i];
        // A minus is accepted only as the first character after trimming; anywhere else it falls
        // through to NonImporto.
        if (ch == '-' && i == 0) {
            negativo = true;
        } else if (ch == '.' && !virgola) {
            continue;  // thousands separator
        } else if (ch == ',' && !virgola) {
            virgola = true;
        } else if (ch >= '0' && ch <= '9') {
            cifre = true;
            if (!virgola) {
                // Past what 64 bits hold: not an amount.
                if (__builtin_mul_overflow(intero, 10, &intero) ||
                    __builtin_add_overflow(intero, ch - '0', &intero))
                    return EsitoImporto::FuoriScala;
            } else if (cifreDecimali < 4) {
                decimi = decimi * 10 + (ch - '0');
                ++cifreDecimali;
            }
        } else {
            return EsitoImporto::NonImporto;
        }
    }
    // Rejects texts made of signs and separators alone, such as "-" or ","; ",50" passes because
    // one digit on either side of the comma is enough.
    if (!cifre) return EsitoImporto::NonImporto;
    // Pads the decimals to four places so that they can be added as units: "5" after the comma
    // must become 5000, not 5.
    while (cifreDecimali < 4) {
        decimi *= 10;
        ++cifreDecimali;
    }
    // The magnitude in units, then the sign: an amount at either end of the
    // units or past them is refused like the money type refuses it.
    std::int64_t u = 0;
    if (__builtin_mul_overflow(intero, Currency::kScale, &u) ||
        __builtin_add_overflow(u, decimi, &u))
        return EsitoImporto::FuoriScala;
    // u is never negative here, so changing its sign cannot overflow.
    const std::optional<Currency> c = Currency::checkedFromUnits(negativo ? -u : u);
    if (!c) return EsitoImporto::FuoriScala;
    importo = *c;
    return EsitoImporto::Letto;
}

}  // namespace

// Both kinds of failure become nullopt; code that must tell them apart uses leggiImportoEsito.
std::optional<Currency> leggiImporto(std::string_view testo) {
    Currency c;
    if (leggiImportoEsito(testo, c) != EsitoImporto::Letto) return std::nullopt;
    return c;
}

std::string testoEuroRiepilogo(std::optional<Currency> importo) {
    if (!importo || !importo->inRange()) return " " + std::string(kFuoriMisura);
    const std::int64_t u = importo->units();
    const bool neg = u < 0;
    const std::int64_t a = neg ? -u : u;  // inside the range: every amount has its negation
    // A remainder of 5678 units gives 56 cents; 599 gives 5, which the zero added below turns into
    // "05".
    const std::int64_t centesimi = (a % Currency::kScale) / 100;  // truncated, not rounded
    std::string s = neg ? "-" : " ";
    s += std::to_string(a / Currency::kScale) + ",";
    if (centesimi < 10) s += "0";
    return s + std::to_string(centesimi);
}

namespace {

// Messages of several damaged places, one a line.
void aggiungiRiga(std::string& testo, const std::string& riga) {
    if (!testo.empty()) testo += "\n";
    testo += riga;
}

}  // namespace

// Each block goes to its group's row, 1 to 4, and row 5 is built from those rows at the end.
// Blocks whose description matches no group are in neither the rows nor the total.
RiepilogoConcorso riepilogoConcorso(const std::vector<BloccoSistema>& blocchi,
                                    const std::string& nomeFile) {
    RiepilogoConcorso r;
    auto fuori = [&](std::size_t riga, const std::string& motivo) {
        aggiungiRiga(r.errore, nomeFile + ", riga " + std::to_string(riga) + ": " + motivo);
    };
    for (const BloccoSistema& b : blocchi) {
        const auto g = static_cast<std::size_t>(gruppoDescrizione(b.testa.descrizione));
        if (g == 0) continue;
        // A cost text that is no amount counts as nothing, as it always has;
        // one past the money type, or a sum that would leave it, is damage.
        Currency costo;
        const EsitoImporto e = leggiImportoEsito(b.testa.costo, costo);
        if (e == EsitoImporto::FuoriScala) {
            fuori(b.riga + 3, "il costo " + trim(b.testa.costo) + " è fuori misura");
            continue;
        }
        if (e == EsitoImporto::NonImporto) costo = Currency();
        // The sum is checked before anything is stored, so a refused cost changes neither the
        // row's count nor its amount and the next blocks add to an intact row.
        const auto somma = checkedSum(r.euro[g], costo);
        if (!somma) {
            fuori(b.riga + 3, "il totale dei costi è fuori misura");
            continue;
        }
        ++r.sistemi[g];
        r.euro[g] = *somma;
    }
    // The grand total: every system is counted; an amount that does not fit
    // is shown "fuori misura" and named once.
    std::optional<Currency> totale = Currency();
    for (std::size_t g = 1; g <= 4; ++g) {
        r.sistemi[5] += r.sistemi[g];
        totale = checkedSum(totale, r.euro[g]);
    }
    if (!totale) aggiungiRiga(r.errore, nomeFile + ": il totale dei costi è fuori misura");
    r.euro[5] = totale;
    return r;
}

RiepilogoConcorso riepilogoFileConcorso(const DataRoot& root, std::int32_t concorso) {
    const std::string nome = fileConcorso(concorso);
    const auto righe = readTextLines(root.resolve(nome));
    return riepilogoConcorso(leggiBlocchi(righe.value_or(std::vector<std::string>{})), nome);
}

namespace {

// Multiplies before dividing, and each division is exact because after step i the value is itself
// a binomial. For n = 8, k = 6 it runs 3, 6, 10, 15, 21, 28. Zero for k > n lets the panel count
// ask for impossible splits without a special case.
std::int64_t binomiale(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// A five with the Jolly counts as "5+" and as a five.
void conta(std::array<std::int64_t, 5>& v, int punti, bool jolly, std::int64_t quante) {
    // Fewer than three points add nothing, and jolly matters only with exactly five.
    if (punti == 6)
        v[0] += quante;
    else if (punti == 5) {
        v[2] += quante;
        if (jolly) v[1] += quante;
    } else if (punti == 4)
        v[3] += quante;
    else if (punti == 3)
        v[4] += quante;
}

}  // namespace

// Tries the body as columns first and treats it as panels only when its first line is no column.
// Once one column has been read, the panel loop is never reached.
std::array<std::int64_t, 5> spoglioBlocco(const BloccoSistema& b,
                                          const std::array<bool, 91>& estratti, int jolly) {
    std::array<std::int64_t, 5> v{};
    // With no positive count in the head, the limit is set so high that every leading column line
    // is read.
    const auto colonne = colonneBlocco(b, b.testa.conteggi[2] > 0 ? b.testa.conteggi[2] : 1 << 30);
    if (!colonne.empty()) {
        for (const Colonna& c : colonne) {
            int punti = 0;
            bool j = false;
            for (std::uint8_t n : c) {
                punti += estratti[n];
                // A Jolly that is also among the drawn numbers is treated as a plain hit.
                j = j || (jolly >= 1 && jolly <= 90 && n == jolly && !estratti[n]);
            }
            conta(v, punti, j, 1);
        }
        return v;
    }
    for (const std::string& riga : b.corpo) {
        // Borrows the record parser by placing a marker before the line. Here the parsed values
        // are the panel's numbers in sequence, not a state for each number, so the first value
        // outside 1..90 ends the panel.
        RecordCedolina r = *leggiRecord({"***", riga});
        int numeri = 0, presi = 0;
        bool j = false;
        for (int k = 1; k <= 90; ++k) {
            const int n = r.stati[static_cast<std::size_t>(k)];
            if (n < 1 || n > 90) break;
            ++numeri;
            presi += estratti[static_cast<std::size_t>(n)];
            j = j || (n == jolly && !estratti[static_cast<std::size_t>(n)]);
        }
        // Fewer than six numbers cannot form a column.
        if (numeri < 6) continue;
        // Columns of the panel with h hits: the hits chosen, the rest from the misses.
        for (int h = 3; h <= 6; ++h) {
            // Counts columns without listing them. A panel of 8 numbers with 5 hits gives 10
            // threes, 15 fours, 3 fives and no six, which together are the 28 columns of 8
            // numbers.
            const std::int64_t tutte = binomiale(presi, h) * binomiale(numeri - presi, 6 - h);
            if (h == 5 && j) {
                // Of the fives, those with the Jolly have one possible sixth number, so each
                // choice of five hits gives one. In the panel of 8 with 5 hits, 1 of the 3 fives
                // is also a "5+".
                const std::int64_t conJolly =
                    binomiale(presi, 5);  // the sixth place taken by the Jolly
                conta(v, 5, false, tutte);
                v[1] += conJolly;
            } else {
                conta(v, h, false, tutte);
            }
        }
    }
    return v;
}

namespace {

// Runs of blanks, tabs and commas act as one separator, so "1,,2" gives two fields and no empty
// one.
std::vector<std::string> campiRecord(const std::string& riga) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < riga.size()) {
        while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t' || riga[i] == ',')) ++i;
        std::size_t j = i;
        while (j < riga.size() && riga[j] != ' ' && riga[j] != '\t' && riga[j] != ',') ++j;
        if (j > i) out.push_back(riga.substr(i, j - i));
        i = j;
    }
    return out;
}

// The damage of the block whose marker is righe[i], if any; `fine` becomes
// the index of the next marker (or the end), where the next block starts,
// the same bounds as `leggiBlocchi` gives the block.
std::optional<DannoConcorso> dannoBlocco(const std::vector<std::string>& righe, std::size_t i,
                                         std::size_t& fine) {
    // The five text lines and the record of nine values.
    std::size_t k = i + 1;
    while (k < righe.size() && k <= i + 6 && righe[k] != "***") ++k;
    // Set before the first return, because callers move on to the next block even when this one is
    // damaged.
    fine = k;
    while (fine < righe.size() && righe[fine] != "***") ++fine;
    // k reaches i + 7 only if all six lines after the marker are present; stopping sooner means a
    // marker or the end of the lines cut the head.
    if (k <= i + 6) return DannoConcorso{i + 1, "il sistema finisce prima del suo record"};
    const auto valori = campiRecord(righe[i + 6]);
    // More than nine values are accepted, and only the first nine must be numbers.
    bool numeri = valori.size() >= 9;
    for (std::size_t v = 0; v < 9 && numeri; ++v) numeri = parseInt(valori[v]).has_value();
    if (!numeri) return DannoConcorso{i + 7, "il record del sistema non ha nove numeri"};
    for (std::size_t j = i + 7; j < fine; ++j) {
        const std::string& riga = righe[j];
        if (riga.find_last_not_of(' ') + 1 > 18) continue;  // a panel line
        for (std::size_t a = 0; a < riga.size(); a += 3) {
            // Only a readable number above 90 is damage here. A blank or unreadable field passes,
            // and colonneBlocco simply ends its reading at that line.
            const auto v = parseInt(trim(std::string_view(riga).substr(a, 3)));
            if (v && *v > 90)
                return DannoConcorso{j + 1, "il numero " + std::to_string(*v) + " supera 90"};
        }
    }
    return std::nullopt;
}

// Returns the number of lines when there is no marker, so the callers' loops do not start.
std::size_t primoMarcatore(const std::vector<std::string>& righe) {
    std::size_t i = 0;
    while (i < righe.size() && righe[i] != "***") ++i;
    return i;
}

}  // namespace

std::optional<DannoConcorso> dannoConcorso(const std::vector<std::string>& righe) {
    // dannoBlocco fills fine, which becomes the next i; it lies past the current marker, so the
    // walk always ends.
    for (std::size_t i = primoMarcatore(righe), fine = 0; i < righe.size(); i = fine)
        if (auto d = dannoBlocco(righe, i, fine)) return d;
    return std::nullopt;
}

// Walks the parsed blocks and the raw lines in step: blocchi gives the content, while i follows
// the markers for the damage check. Each block reached adds one entry to blocchi, vincite and
// danni, so the same index refers to the same block in all three.
SpoglioConcorso spoglioConcorso(const std::vector<std::string>& righe, const std::string& nomeFile,
                                const std::array<bool, 91>& estratti, int jolly,
                                const ProgressSink& sink, std::stop_token stop) {
    SpoglioConcorso out;
    const std::vector<BloccoSistema> blocchi = leggiBlocchi(righe);
    const auto tutti = static_cast<std::int64_t>(blocchi.size());
    std::size_t i = primoMarcatore(righe), fine = 0;
    // A damaged block is named and scored as nothing; the blocks after it
    // are still checked, so one bad block never hides the rest of the contest.
    for (const BloccoSistema& b : blocchi) {
        // Tested before anything is added for the block, so a stop leaves the three lists equal in
        // length.
        if (stop.stop_requested()) break;
        const auto danno = dannoBlocco(righe, i, fine);
        // Must happen for damaged blocks too, or the following checks would look at the lines of
        // the wrong block.
        i = fine;
        std::array<std::int64_t, 5> v{};
        if (danno) {
            const std::string motivo = "riga " + std::to_string(danno->riga) + ": " + danno->motivo;
            aggiungiRiga(out.errore, nomeFile + ", " + motivo);
            out.danni.push_back(motivo);
        } else {
            v = spoglioBlocco(b, estratti, jolly);
            // The empty entry marks a checked block and keeps danni aligned with vincite.
            out.danni.emplace_back();
            const auto g = static_cast<std::size_t>(gruppoDescrizione(b.testa.descrizione));
            // A block of no known group keeps its own wins in vincite but enters no total.
            if (g >= 1 && g <= 4)
                for (std::size_t c = 0; c < 5; ++c) out.totali[g][c] += v[c];
        }
        out.blocchi.push_back(b);
        out.vincite.push_back(v);
        const auto fatti = static_cast<std::int64_t>(out.vincite.size());
        report(sink, {fatti, tutti, fatti, 0, 0, {}});
    }
    // Damaged blocks count as reached, so only a stop makes this false; a file without blocks is
    // complete.
    out.completo = out.vincite.size() == static_cast<std::size_t>(tutti);
    if (out.completo)
        for (std::size_t g = 1; g <= 4; ++g)
            for (std::size_t c = 0; c < 5; ++c) out.totali[5][c] += out.totali[g][c];
    return out;
}

PronosticoLetto leggiPronosticoBanco(const std::vector<std::string>& righe,
                                     const StatiNumeri& prima) {
    PronosticoLetto p;
    p.stati = prima;
    int n = 0;
    for (const std::string& riga : righe) {
        std::size_t i = 0;
        // n runs on across lines, so the 90 values may be laid out one per line or many per line;
        // whatever follows the ninetieth is ignored.
        while (n < 90) {
            while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t' || riga[i] == ',')) ++i;
            if (i >= riga.size()) break;
            std::size_t j = i;
            while (j < riga.size() && riga[j] != ' ' && riga[j] != '\t' && riga[j] != ',') ++j;
            auto v = parseInt(std::string_view(riga).substr(i, j - i));
            if (!v) return p;  // an unreadable value ends the reading
            ++n;
            const std::int32_t s = *v < 0 || *v >= 3 ? 0 : static_cast<std::int32_t>(*v);
            p.stati[static_cast<std::size_t>(n)] = s;
            i = j;
        }
        if (n >= 90) break;
    }
    p.letti = n;
    // Counts over all 90 states, so fixed numbers kept from prima are included along with those
    // read.
    for (int k = 1; k <= 90; ++k) p.fisse += p.stati[static_cast<std::size_t>(k)] == 2;
    return p;
}

std::vector<std::string> righePronosticoBanco(const StatiNumeri& stati) {
    std::vector<std::string> r;
    // One value per line, starting from number 1; index 0 is not written, and leggiPronosticoBanco
    // likewise starts at 1.
    for (int n = 1; n <= 90; ++n) r.push_back(std::to_string(stati[static_cast<std::size_t>(n)]));
    return r;
}

std::optional<StatiNumeri> statiProno(const std::vector<std::string>& righe, int r) {
    if (r < 1 || static_cast<std::size_t>(r) > righe.size()) return std::nullopt;
    // The marker makes the single line look like the start of a record, so the same parser serves;
    // here position k holds the state of number k.
    RecordCedolina rec = *leggiRecord({"***", righe[static_cast<std::size_t>(r - 1)]});
    return rec.stati;
}

StatiNumeri leggiFilePronosticoBanco(const DataRoot& root) {
    const auto righe = readTextLines(root.resolve(kFilePronostico));
    return leggiPronosticoBanco(righe.value_or(std::vector<std::string>{}), {}).stati;
}

bool salvaFilePronosticoBanco(const DataRoot& root, const StatiNumeri& stati, std::string* errore) {
    return writeTextLines(root.resolve(kFilePronostico), righePronosticoBanco(stati), errore);
}

std::vector<std::string> righeFileConcorso(const DataRoot& root, std::int32_t concorso) {
    return readTextLines(root.resolve(fileConcorso(concorso))).value_or(std::vector<std::string>{});
}

std::optional<StatiNumeri> statiPronoFile(const DataRoot& root, int r) {
    const auto righe = readTextLines(root.resolve(kFileProno));
    if (!righe) return std::nullopt;
    return statiProno(*righe, r);
}

bool scriviProno(const DataRoot& root, const std::vector<std::string>& righe, std::string* errore) {
    return writeTextLines(root.resolve(kFileProno), righe, errore);
}

std::optional<BloccoSistema> bloccoCpova(const DataRoot& root, int r) {
    const auto righe = readTextLines(root.resolve(kFileCpova));
    if (!righe) return std::nullopt;
    auto blocchi = leggiBlocchi(*righe);
    if (r < 1 || static_cast<std::size_t>(r) > blocchi.size()) return std::nullopt;
    // The block can be moved out because blocchi is a local list, discarded on return.
    return std::move(blocchi[static_cast<std::size_t>(r - 1)]);
}

std::int32_t tipoSviluppoBanco(std::int32_t garanzia) {
    switch (garanzia) {
        case 6:
            return 1;
        case 5:
            return 2;
        case 4:
            return 3;
        case 3:
            return 4;
        default:
            return 0;
    }
}

EsitoSalvaBanco salvaBloccoComeSistema(const DataRoot& dati, const BloccoSistema& b,
                                       const std::string& nome) {
    // The block's column lines present, unchanged (a marker or a line that
    // is no column ends them early): the header counts what is written, so
    // that the system opens.
    const auto n = static_cast<std::int32_t>(colonneBlocco(b).size());
    // Safe to slice by count: the n columns came from the first n body lines, so n never exceeds
    // the body's size.
    const std::vector<std::string> righe(b.corpo.begin(), b.corpo.begin() + n);
    const auto& c = b.testa.conteggi;
    DefinizioneBreve d;
    d.intestazione[1] = c[4];
    d.intestazione[3] = tipoSviluppoBanco(c[4]);
    // At least one share is written, even when the block's count is zero or negative.
    d.intestazione[4] = std::max(c[7], 1);
    d.intestazione[5] = d.intestazione[8] = d.intestazione[9] = n;
    for (int k = 1; k <= 90; ++k) {
        const auto v = b.testa.stati[static_cast<std::size_t>(k)];
        // Any state outside 0..2 is saved as 0.
        d.stati[static_cast<std::size_t>(k)] = v >= 0 && v <= 2 ? v : 0;
    }
    d.tipo = trim(b.testa.descrizione);
    // Removes one enclosing pair of quotes, so a quoted "Integrale" is saved bare. The size test
    // keeps a lone quote from being taken as both ends of a pair.
    if (d.tipo.size() >= 2 && d.tipo.front() == '"' && d.tipo.back() == '"')
        d.tipo = d.tipo.substr(1, d.tipo.size() - 2);
    EsitoSalvaBanco out;
    out.esito = salvaSistemaBreve(dati, nome, d, righe);
    // A failed save reports no columns, whatever the block held.
    out.colonne = out.esito.ok ? n : 0;
    return out;
}

std::string nomeBlocco(const BloccoSistema& b) { return "N" + std::to_string(b.testa.conteggi[6]); }

}  // namespace klb::retail
