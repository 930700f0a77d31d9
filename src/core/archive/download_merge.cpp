#include "core/archive/download_merge.h"

#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/archive/archive_tables.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

namespace {
bool annoBisestile(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool dataReale(int d, int m, int y) {
    static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1900 || y > 2999 || m < 1 || m > 12 || d < 1) return false;
    int max = giorni[m - 1] + (m == 2 && annoBisestile(y) ? 1 : 0);
    return d <= max;
}

// The date of a line (characters 20-29, DD-MM-YYYY) as a number that orders
// draws; 0 when the line has no real date there. Read whatever the numbers
// hold, so a local draw typed with a wrong number is still found by its date.
long dataRiga(std::string_view line) {
    const std::string d = caratteri(line, 20, 10);
    if (d.size() != 10 || d[2] != '-' || d[5] != '-') return 0;
    const int g = valoreCampo(d.substr(0, 2)), m = valoreCampo(d.substr(3, 2)),
              a = valoreCampo(d.substr(6, 4));
    return dataReale(g, m, a) ? a * 10000L + m * 100L + g : 0;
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
    if (auto p = controllaRigaArchivio(line)) return p;
    if (e->jolly < 1 || e->jolly > 90) return "Jolly " + std::to_string(e->jolly) + " non valido";
    const std::string ss = caratteri(line, 30, 2);
    if (!trim(ss).empty() && (e->superstar < 1 || e->superstar > 90))
        return "SuperStar " + trim(ss) + " non valido";
    if (!dataReale(e->giorno, e->mese, e->anno)) return "data " + e->data + " non valida";
    return std::nullopt;
}

std::string chiaveEstrazione(std::string_view line) { return caratteri(line, 1, 29); }

std::vector<std::string> righeCodaScaricata(std::string_view bytes) {
    // Read as every reader of the archive reads its lines, so a file that
    // begins with a UTF-8 mark is taken as the archive would be.
    std::vector<std::string> out = letturaRighe(splitLines(cp1252ToUtf8(bytes)), kFileCoda).righe;
    for (std::string& l : out) l = trim(l);
    return out;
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
    const std::vector<std::string> tail = righeCodaScaricata(coda);
    if (ultimaPiena(tail) == 0) {
        r.motivo = "il file scaricato è vuoto";
        return r;
    }
    long prima = 0;
    std::size_t primaPiena = tail.size();  // the published file's first draw
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (tail[i].empty()) continue;  // an empty draw: nothing to check
        if (auto p = controllaRigaScaricata(tail[i])) {
            r.motivo = "riga " + std::to_string(i + 1) + " del file scaricato non valida: " + *p;
            return r;
        }
        const long d = dataRiga(tail[i]);
        if (primaPiena < tail.size() && d <= prima) {
            r.motivo =
                "le date del file scaricato non sono crescenti alla riga " + std::to_string(i + 1);
            return r;
        }
        if (primaPiena == tail.size()) primaPiena = i;
        prima = d;
    }
    // Draws are found by their date, which no two draws share (the dates
    // grow, as checked above): a draw the publisher has corrected, or one
    // typed here with a wrong number, is still the same draw.
    const std::string& ultima = archivio[piene - 1];
    const long dataUltima = dataRiga(ultima);
    std::size_t trovata = tail.size();
    for (std::size_t i = 0; i < tail.size() && dataUltima != 0; ++i)
        if (!tail[i].empty() && dataRiga(tail[i]) == dataUltima) trovata = i;
    if (trovata == tail.size()) {
        r.motivo = "l'ultima estrazione dell'archivio (" + trim(chiaveEstrazione(ultima)) +
                   ") non si trova nel file scaricato";
        return r;
    }
    const auto dopo = tail.begin() + static_cast<std::ptrdiff_t>(trovata) + 1;
    const auto nuove = static_cast<std::size_t>(
        std::count_if(dopo, tail.end(), [](const std::string& l) { return !l.empty(); }));
    // Empty lines alone are no news: the archive stays as it is until the
    // next draw brings them along.
    if (nuove == 0) {
        r.stato = EsitoUnione::Stato::NessunaNovita;
        return r;
    }
    // Where the published file begins in the local archive: the first local
    // draw that is not older than the published file's first draw.
    const long dataPrima = dataRiga(tail[primaPiena]);
    std::size_t inizio = 0;
    while (inizio < piene && (vuota(archivio[inizio]) || dataRiga(archivio[inizio]) < dataPrima))
        ++inizio;
    const bool primaPresente = dataRiga(archivio[inizio]) == dataPrima;
    const bool nienteDavanti = std::all_of(archivio.begin(), archivio.begin() + inizio, vuota);
    if (primaPresente || nienteDavanti) {
        // From there on the lines are the publisher's: a draw corrected there,
        // or a line the publisher has not, gives way to the published line.
        // The published file's empty draws before its first draw take the
        // place of as many local empty lines before it, never of a draw, so
        // no draw is written twice and none older than the file is lost.
        // A file that reaches back before the local archive's first draw
        // replaces it whole, its empty lines too.
        std::size_t davanti = primaPiena;
        if (nienteDavanti && !primaPresente) inizio = 0;
        while (inizio > 0 && davanti > 0 && vuota(archivio[inizio - 1])) --inizio, --davanti;
        r.righe.assign(archivio.begin(), archivio.begin() + static_cast<std::ptrdiff_t>(inizio));
        r.righe.insert(r.righe.end(), tail.begin(), tail.end());
    } else {
        // The local archive lacks the published file's first draw: where the
        // two would line up is not known, so the local lines stay up to the
        // local last draw and the published lines after it follow.
        r.righe.assign(archivio.begin(), archivio.begin() + static_cast<std::ptrdiff_t>(piene));
        r.righe.insert(r.righe.end(), dopo, tail.end());
    }
    r.nuoveEstrazioni = nuove;
    r.stato = EsitoUnione::Stato::Unito;
    return r;
}

std::string leggiNotaVersione(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(cp1252ToUtf8(bytes));
    return lines.size() >= 3 ? trim(lines[2]) : std::string();
}

bool installaArchivio(const DataRoot& root, const std::vector<std::string>& righe,
                      std::string* errore) {
    if (!writeTextLines(root.resolve(kFileArchivio), righe, errore)) return false;
    convertiArchivioInSistema(root, errore);
    return true;
}

bool salvaVersioneScaricata(const DataRoot& root, std::string_view bytes) {
    return saveFileAtomically(root.resolve("vrel\\versione.kbb"), bytes);
}

bool salvaCodaScaricata(const DataRoot& root, std::string_view bytes) {
    return saveFileAtomically(root.resolve(kFileCoda), bytes);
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
