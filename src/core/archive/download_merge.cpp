#include "core/archive/download_merge.h"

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

std::vector<std::string> righeNonVuote(std::string_view bytes) {
    std::vector<std::string> out;
    for (std::string& l : splitLines(cp1252ToUtf8(bytes)))
        if (!trim(l).empty()) out.push_back(trim(l));
    return out;
}
}  // namespace

std::optional<std::string> controllaRigaScaricata(std::string_view line) {
    if (trim(line).empty()) return std::string("riga vuota");
    if (auto p = controllaRigaArchivio(line)) return p;
    std::string problema;
    auto e = analizzaRiga(line, &problema);
    if (!e) return problema;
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
    // The local lines stay as they are, empty draws included; the new draws
    // follow the last line that is not empty.
    std::vector<std::string> locali = archivio;
    while (!locali.empty() && trim(locali.back()).empty()) locali.pop_back();
    if (locali.empty()) {
        r.motivo = "l'archivio locale è vuoto: non si può sapere da dove continuare";
        return r;
    }
    const std::vector<std::string> tail = righeNonVuote(coda);
    if (tail.empty()) {
        r.motivo = "il file scaricato è vuoto";
        return r;
    }
    long prima = 0;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (auto p = controllaRigaScaricata(tail[i])) {
            r.motivo = "riga " + std::to_string(i + 1) + " del file scaricato non valida: " + *p;
            return r;
        }
        const long d = dataOrdinale(*analizzaRiga(tail[i]));
        if (i > 0 && d <= prima) {
            r.motivo =
                "le date del file scaricato non sono crescenti alla riga " + std::to_string(i + 1);
            return r;
        }
        prima = d;
    }
    const std::string chiave = chiaveEstrazione(locali.back());
    std::size_t trovata = tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (chiaveEstrazione(tail[i]) == chiave) trovata = i;
    if (trovata == tail.size()) {
        r.motivo = "l'ultima estrazione dell'archivio (" + trim(chiave) +
                   ") non si trova nel file scaricato";
        return r;
    }
    if (trovata + 1 == tail.size()) {
        r.stato = EsitoUnione::Stato::NessunaNovita;
        return r;
    }
    r.righe = locali;
    for (std::size_t i = trovata + 1; i < tail.size(); ++i) r.righe.push_back(tail[i]);
    r.nuoveEstrazioni = tail.size() - trovata - 1;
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
    while (!righe.empty() && trim(righe.back()).empty()) righe.pop_back();
    ArchivioPerCoda a;
    a.pronta = !righe.empty() && !trim(chiaveEstrazione(righe.back()).substr(0, 19)).empty();
    a.righe = std::move(righe);
    return a;
}

}  // namespace klb
