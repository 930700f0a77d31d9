#include "core/archive/download_merge.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "core/archive/archive_file.h"
#include "core/archive/archive_tables.h"
#include "core/archive/backup.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

namespace {
// The date of a line (characters 20-29, DD-MM-YYYY) as a number that orders
// draws; 0 when the line has no date of the calendar there. Read whatever
// the numbers hold, so a local draw typed with a wrong number is still found
// by its date.
long dataRiga(std::string_view line) {
    const std::string d = caratteri(line, 20, 10);
    if (d.size() != 10 || d[2] != '-' || d[5] != '-') return 0;
    const int g = valoreCampo(d.substr(0, 2)), m = valoreCampo(d.substr(3, 2)),
              a = valoreCampo(d.substr(6, 4));
    return dataDelCalendario(g, m, a) ? a * 10000L + m * 100L + g : 0;
}

bool vuota(std::string_view line) { return trim(line).empty(); }

std::size_t ultimaPiena(const std::vector<std::string>& righe) {
    std::size_t n = righe.size();
    while (n > 0 && vuota(righe[n - 1])) --n;
    return n;
}
}  // namespace

std::optional<std::string> controllaRigaScaricata(std::string_view line) {
    if (trim(line).empty()) return std::string("riga vuota");
    // The one reading first: it names a field that is no number as such, and
    // numbers out of order, as every reader of the archive does.
    std::string problema;
    auto e = analizzaRiga(line, &problema);
    if (!e) return problema;
    // Then the rule of a draw that can be, the one F9's typed rows pass.
    return controllaRigaArchivio(line);
}

std::string chiaveEstrazione(std::string_view line) { return caratteri(line, 1, 29); }

std::vector<std::string> righeCodaScaricata(std::string_view bytes) {
    std::vector<std::string> out = splitLines(cp1252ToUtf8(bytes));
    // A file that begins with a UTF-8 mark is taken as the archive would be.
    togliMarcaBom(out);
    for (std::string& l : out) l = trim(l);
    return out;
}

namespace {
// Four bytes as a number in their order, so that numbers compare as the
// bytes do ("2025" < "2026" < "2100").
std::uint32_t quattroByte(const char* p) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(p[k]);
    return v;
}

// Whether a line may be dated in the years whose four digits, as
// `quattroByte` reads them, run from `da` to `a`: false only when it cannot.
// Read straight from the bytes, so that the archive's older lines cost next
// to nothing; a line with characters of more than one byte before its date
// is left to the full reading.
bool forseNegliAnni(std::string_view l, std::uint32_t da, std::uint32_t a) {
    if (l.size() < 29) return false;  // fewer than 29 characters: no date
    const std::uint32_t anno = quattroByte(l.data() + 25);
    std::uint64_t w[4];
    std::memcpy(&w[0], l.data(), 8);
    std::memcpy(&w[1], l.data() + 8, 8);
    std::memcpy(&w[2], l.data() + 16, 8);
    std::memcpy(&w[3], l.data() + 21, 8);
    const bool ascii = ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL) == 0;
    return !ascii || (anno >= da && anno <= a);
}

// The local lines the merge takes out, `cedono` before the stretch and the
// lines of the stretch [inizio, piene) that are not empty, as they stand in
// the merged archive: per published date, a line equal to the published one
// stands, or else the last of them is changed into it; every other is
// removed. `pubblicata` gives a date's place in `doveInCoda`.
template <typename Pubblicata>
std::vector<RigaLocaleTolta> righeTolte(const std::vector<std::string>& archivio,
                                        const std::vector<std::size_t>& cedono, std::size_t inizio,
                                        std::size_t piene, const std::vector<std::string>& tail,
                                        const std::vector<std::size_t>& doveInCoda,
                                        const Pubblicata& pubblicata) {
    std::vector<std::size_t> fuori = cedono;
    for (std::size_t i = inizio; i < piene; ++i)
        if (!vuota(archivio[i])) fuori.push_back(i);
    // The published date each line has (doveInCoda.size() when none), and
    // whether a local line already stands for that date.
    std::vector<std::size_t> k(fuori.size());
    std::vector<bool> presa(doveInCoda.size(), false), resta(fuori.size(), false);
    for (std::size_t j = 0; j < fuori.size(); ++j) {
        k[j] = pubblicata(dataRiga(archivio[fuori[j]]));
        if (k[j] < doveInCoda.size() && !presa[k[j]] &&
            tail[doveInCoda[k[j]]] == archivio[fuori[j]])
            presa[k[j]] = resta[j] = true;
    }
    std::vector<RigaLocaleTolta> out;
    for (std::size_t j = fuori.size(); j-- > 0;) {
        if (resta[j]) continue;
        RigaLocaleTolta t{fuori[j] + 1, archivio[fuori[j]], false};
        if (k[j] < doveInCoda.size() && !presa[k[j]]) presa[k[j]] = t.cambiata = true;
        out.push_back(std::move(t));
    }
    std::reverse(out.begin(), out.end());
    return out;
}
}  // namespace

std::size_t EsitoUnione::rimosse() const {
    return static_cast<std::size_t>(std::count_if(
        tolte.begin(), tolte.end(), [](const RigaLocaleTolta& t) { return !t.cambiata; }));
}

std::string descriviEstrazione(std::string_view line) {
    const std::string data = trim(caratteri(line, 20, 10));
    const std::string numeri = trim(caratteri(line, 1, 17));
    const std::string jolly = trim(caratteri(line, 18, 2));
    return (data.empty() ? "senza data" : data) + (numeri.empty() ? "" : "  " + numeri) +
           (jolly.empty() ? "" : "  Jolly " + jolly);
}

std::string descriviRigaTolta(const RigaLocaleTolta& r) {
    return "riga " + std::to_string(r.riga) + ": " + descriviEstrazione(r.testo) +
           (r.cambiata ? " (cambiata)" : " (tolta)");
}

EsitoUnione unisciCoda(const std::vector<std::string>& archivio, std::string_view coda) {
    EsitoUnione r;
    // The local last draw that is not empty is where the published draws
    // continue; the empty lines after it are the publisher's to say.
    const std::size_t piene = ultimaPiena(archivio);
    if (piene == 0) {
        r.motivo = "l'archivio locale è vuoto: non si può sapere da dove continuare";
        return r;
    }
    std::vector<std::string> tail = righeCodaScaricata(coda);
    if (ultimaPiena(tail) == 0) {
        r.motivo = "il file scaricato è vuoto";
        return r;
    }
    GiudizioCoda giudizio = giudicaCoda(tail);
    if (const std::string riga = std::to_string(giudizio.rifiutata); giudizio.rifiutata != 0) {
        r.motivo = giudizio.problema.empty()
                       ? "le date del file scaricato non sono crescenti alla riga " + riga
                       : "riga " + riga + " del file scaricato non valida: " + giudizio.problema;
        return r;
    }
    // Of the published draws, ascending as checked: the dates, their lines
    // in `tail`, and the published file's first draw.
    const std::vector<long> date = std::move(giudizio.date);
    const std::vector<std::size_t> doveInCoda = std::move(giudizio.righe);
    const std::size_t primaPiena = doveInCoda.front();
    // Draws are found by their date, which no two published draws share: a
    // draw the publisher has corrected, or one typed here with a wrong
    // number, is still the same draw.
    const auto pubblicata = [&date](long d) {
        const auto it = std::lower_bound(date.begin(), date.end(), d);
        return it != date.end() && *it == d ? static_cast<std::size_t>(it - date.begin())
                                            : date.size();
    };
    const std::string& ultima = archivio[piene - 1];
    if (pubblicata(dataRiga(ultima)) == date.size()) {
        r.motivo = "l'ultima estrazione dell'archivio (" + descriviEstrazione(ultima) +
                   ") non si trova nel file scaricato";
        return r;
    }
    // The published draws the local archive holds, wherever it holds them.
    std::vector<bool> tenute(date.size(), false);
    // The stretch the published file covers: back from the local last draw
    // over every line that is empty, has no date, or is dated within the
    // file's dates, up to the first local draw dated outside them.
    std::size_t inizio = piene;
    for (; inizio > 0; --inizio) {
        const std::string& l = archivio[inizio - 1];
        if (vuota(l)) continue;
        const long d = dataRiga(l);
        if (d == 0) continue;
        if (d < date.front() || d > date.back()) break;
        if (const std::size_t k = pubblicata(d); k < date.size()) tenute[k] = true;
    }
    // The published file's empty draws before its first draw take the place
    // of as many local empty lines before that draw, never of a draw.
    std::size_t vuote = 0;
    while (inizio + vuote < piene && vuota(archivio[inizio + vuote])) ++vuote;
    if (inizio + vuote < piene && dataRiga(archivio[inizio + vuote]) == date.front())
        inizio += vuote - std::min(vuote, primaPiena);
    // A correction or empty lines alone are no news: the archive stays as
    // it is until a draw it lacks comes along.
    const auto nessunaNovita = [&r, &tenute] {
        r.nuoveEstrazioni =
            static_cast<std::size_t>(std::count(tenute.begin(), tenute.end(), false));
        if (r.nuoveEstrazioni == 0) r.stato = EsitoUnione::Stato::NessunaNovita;
        return r.nuoveEstrazioni == 0;
    };
    if (nessunaNovita()) return r;
    // Before the stretch a local line gives way only to the published draw
    // of its own date, which the stretch writes; every other stays where it
    // stood, whatever the order of the dates.
    const auto anno = [](long d) { return quattroByte(std::to_string(d / 10000).c_str()); };
    const std::uint32_t annoDa = anno(date.front()), annoA = anno(date.back());
    std::vector<std::size_t> cedono;
    for (std::size_t i = 0; i < inizio; ++i)
        if (forseNegliAnni(archivio[i], annoDa, annoA))
            if (const std::size_t k = pubblicata(dataRiga(archivio[i])); k < date.size()) {
                tenute[k] = true;
                cedono.push_back(i);
            }
    if (nessunaNovita()) return r;
    r.tolte = righeTolte(archivio, cedono, inizio, piene, tail, doveInCoda, pubblicata);
    std::size_t da = 0;
    cedono.push_back(inizio);
    for (const std::size_t fino : cedono) {
        r.righe.insert(r.righe.end(), archivio.begin() + static_cast<std::ptrdiff_t>(da),
                       archivio.begin() + static_cast<std::ptrdiff_t>(fino));
        da = fino + 1;
    }
    r.righe.insert(r.righe.end(), std::make_move_iterator(tail.begin()),
                   std::make_move_iterator(tail.end()));
    r.stato = EsitoUnione::Stato::Unito;
    return r;
}

GiudizioCoda giudicaCoda(const std::vector<std::string>& tail) {
    GiudizioCoda g;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (tail[i].empty()) continue;  // an empty draw: nothing to check
        if (auto p = controllaRigaScaricata(tail[i])) {
            g.rifiutata = i + 1;
            g.problema = std::move(*p);
            return g;
        }
        const long d = dataRiga(tail[i]);
        if (!g.date.empty() && d <= g.date.back()) {
            g.rifiutata = i + 1;
            return g;
        }
        g.date.push_back(d);
        g.righe.push_back(i);
    }
    return g;
}

std::string leggiNotaVersione(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(cp1252ToUtf8(bytes));
    return lines.size() >= 3 ? trim(lines[2]) : std::string();
}

bool installaArchivio(const DataRoot& root, const std::vector<std::string>& righe,
                      std::string* errore, std::filesystem::path* copia) {
    if (errore) errore->clear();
    if (!sostituisciArchivio(root, textLinesBytes(righe), errore, copia)) return false;
    // The archive is the new one all the same: what failed after is said,
    // after what the disk reported on the replacement.
    std::string err;
    if (!convertiArchivioInSistema(root, &err) && errore)
        *errore += (errore->empty() ? "" : "\n") + err;
    return true;
}

bool salvaVersioneScaricata(const DataRoot& root, std::string_view bytes, std::string* errore,
                            bool* sostituito) {
    return saveFileAtomically(root.resolve("vrel\\versione.kbb"), bytes, errore, sostituito);
}

bool salvaCodaScaricata(const DataRoot& root, std::string_view bytes, std::string* errore,
                        bool* sostituito) {
    return saveFileAtomically(root.resolve(kFileCoda), bytes, errore, sostituito);
}

void eliminaFileScaricati(const DataRoot& root) {
    std::error_code ec;
    std::filesystem::remove(root.resolve(kFileCoda), ec);
    std::filesystem::remove(root.resolve("vrel\\versione.kbb"), ec);
}

ArchivioPerCoda archivioPerCoda(std::vector<std::string> righe) {
    const std::size_t piene = ultimaPiena(righe);
    ArchivioPerCoda a;
    a.pronta = piene > 0 && !trim(chiaveEstrazione(righe[piene - 1]).substr(0, 19)).empty();
    a.righe = std::move(righe);
    return a;
}

}  // namespace klb
