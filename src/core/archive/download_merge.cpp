#include "core/archive/download_merge.h"

#include <algorithm>
#include <set>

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

long dataOrdinale(const Estrazione& e) { return e.anno * 10000L + e.mese * 100L + e.giorno; }

// The published lines, each trimmed: an empty draw is published as an
// empty line and kept as one.
std::vector<std::string> righePubblicate(std::string_view bytes) {
    std::vector<std::string> out = splitLines(cp1252ToUtf8(bytes));
    for (std::string& l : out) l = trim(l);
    return out;
}

std::size_t ultimaPiena(const std::vector<std::string>& righe) {
    std::size_t n = righe.size();
    while (n > 0 && trim(righe[n - 1]).empty()) --n;
    return n;
}
}  // namespace

std::optional<std::string> controllaRigaScaricata(std::string_view line) {
    if (trim(line).empty()) return std::string("riga vuota");
    // The one reading first: it names a field that is no number as such.
    std::string problema;
    auto e = analizzaRiga(line, &problema);
    if (!e) return problema;
    if (auto p = controllaRigaArchivio(line)) return p;
    for (int k = 1; k < 6; ++k)
        if (e->numeri[k] <= e->numeri[k - 1]) return std::string("numeri non crescenti o ripetuti");
    if (e->jolly < 1 || e->jolly > 90) return "Jolly " + std::to_string(e->jolly) + " non valido";
    const std::string ss = caratteri(line, 30, 2);
    if (!trim(ss).empty() && (e->superstar < 1 || e->superstar > 90))
        return "SuperStar " + trim(ss) + " non valido";
    if (!dataReale(e->giorno, e->mese, e->anno)) return "data " + e->data + " non valida";
    return std::nullopt;
}

std::string chiaveEstrazione(std::string_view line) { return caratteri(line, 1, 29); }

EsitoUnione unisciCoda(const std::vector<std::string>& archivio, std::string_view coda) {
    EsitoUnione r;
    // The local last draw that is not empty is where the published draws
    // continue; the empty lines after it are the publisher's to say.
    const std::size_t piene = ultimaPiena(archivio);
    if (piene == 0) {
        r.motivo = "l'archivio locale è vuoto: non si può sapere da dove continuare";
        return r;
    }
    const std::vector<std::string> tail = righePubblicate(coda);
    if (ultimaPiena(tail) == 0) {
        r.motivo = "il file scaricato è vuoto";
        return r;
    }
    long prima = 0;
    bool datata = false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (tail[i].empty()) continue;  // an empty draw: nothing to check
        if (auto p = controllaRigaScaricata(tail[i])) {
            r.motivo = "riga " + std::to_string(i + 1) + " del file scaricato non valida: " + *p;
            return r;
        }
        const long d = dataOrdinale(*analizzaRiga(tail[i]));
        if (datata && d <= prima) {
            r.motivo =
                "le date del file scaricato non sono crescenti alla riga " + std::to_string(i + 1);
            return r;
        }
        prima = d;
        datata = true;
    }
    const std::string chiave = chiaveEstrazione(archivio[piene - 1]);
    std::size_t trovata = tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (!tail[i].empty() && chiaveEstrazione(tail[i]) == chiave) trovata = i;
    if (trovata == tail.size()) {
        r.motivo = "l'ultima estrazione dell'archivio (" + trim(chiave) +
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
    // Every reader counts an empty line as a draw, so the lines after the
    // local last draw are exactly the publisher's: an empty draw both sides
    // hold is written once. Empty draws before that draw stay as they are.
    r.righe.assign(archivio.begin(), archivio.begin() + static_cast<std::ptrdiff_t>(piene));
    r.righe.insert(r.righe.end(), dopo, tail.end());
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
    return saveFileAtomically(root.resolve("vrel\\cambiasn.kbb"), bytes);
}

void eliminaFileScaricati(const DataRoot& root) {
    std::error_code ec;
    std::filesystem::remove(root.resolve("vrel\\cambiasn.kbb"), ec);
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
