/*
 * Supplies catalogue columns, as strings of two-character fields, from three sources: the
 * registry's named tables, a repeatable one-if-two generator, and text files sought first below
 * the user's data root and then in the distributed catalogue. The distributed folder is
 * process-wide state behind a mutex, so it has to be set before a load can fall back to it. A load
 * reduces the code to its core key, picks a path, then parses and checks column after column; it
 * ends with the full list and ok set, or with an error text and no columns. The manifest beside
 * those files explains excluded keys.
 */
#include "core/reduced/catalogue/tables.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/reduced/catalogue/registry.h"
#include "core/reduced/lookup.h"

namespace klb::catalogue {

std::optional<std::vector<std::string>> tabellaCatalogo(std::string_view nome) {
    return Registro::istanza().colonne(nome);
}

// Element 0 is not written, so c columns need c + 1 elements: three columns fit a table of four,
// while a table of three takes two strings and then gives false.
bool riempiTabella(std::vector<std::string>& TabellaRidotto,
                   const std::vector<std::string>& colonne, std::int32_t& conteggio) {
    for (std::size_t i = 1; i <= colonne.size(); ++i) {
        if (i >= TabellaRidotto.size()) return false;
        TabellaRidotto[i] = colonne[i - 1];
    }
    conteggio = static_cast<std::int32_t>(colonne.size());
    return true;
}

std::vector<std::string> tabelleDisponibili() { return Registro::istanza().nomi(); }

std::vector<std::string> generaUnoSuDue(int nn, int f) {
    std::vector<std::string> out;
    // Arguments out of range give no columns; f up to 4 keeps the width at 2 or more.
    if (nn < 1 || nn > 90 || f < 0 || f > 4) return out;
    const int larghezza = 6 - f;  // core positions per column; the lookup adds the fixed ones
    PortableRandom rnd;           // fixed starting state at every call
    std::vector<bool> libero(static_cast<std::size_t>(nn) + 1, true);
    libero[0] = false;
    int liberi = nn;
    // Rounded up so that every position finds a place: nn = 10 and f = 2 give width 4 and (10 + 3)
    // / 4 = 3 columns, dealt 4, 4 and 2 positions.
    const int colonne = (nn + larghezza - 1) / larghezza;
    std::vector<std::vector<int>> tab(static_cast<std::size_t>(colonne));
    auto estrai = [&] { return static_cast<int>(rnd.below(static_cast<std::uint64_t>(nn))) + 1; };
    for (auto& col : tab) {
        while (static_cast<int>(col.size()) < larghezza && liberi > 0) {
            // Taken positions are drawn again, which can end because liberi > 0 means a free one
            // exists. The redraws also advance rnd, so another way of dealing would change the
            // columns produced.
            int x = estrai();
            while (!libero[static_cast<std::size_t>(x)]) x = estrai();
            libero[static_cast<std::size_t>(x)] = false;
            --liberi;
            col.push_back(x);
        }
    }
    // The last column is completed with positions that repeat earlier ones.
    auto& ultima = tab.back();
    // With ten positions and width 4 the third column draws two more here, distinct within the
    // column. When nn is below the width there are too few distinct positions, and the second
    // condition leaves the column short instead of looping for ever.
    while (static_cast<int>(ultima.size()) < larghezza && nn >= larghezza) {
        int x = estrai();
        if (std::find(ultima.begin(), ultima.end(), x) == ultima.end()) ultima.push_back(x);
    }
    for (auto& col : tab) {
        std::sort(col.begin(), col.end());
        out.push_back(stringaColonna(col, true));
    }
    return out;
}

namespace {
// Guards the folder path. Setter and getter both take it, and the getter returns a copy, so no
// caller reads the path after the lock is released.
std::mutex mutexCatalogo;
std::filesystem::path& cartellaCatalogo() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

void impostaCatalogoDistribuito(std::filesystem::path cartella) {
    std::lock_guard<std::mutex> lock(mutexCatalogo);
    cartellaCatalogo() = std::move(cartella);
}

std::filesystem::path catalogoDistribuito() {
    std::lock_guard<std::mutex> lock(mutexCatalogo);
    return cartellaCatalogo();
}

std::optional<std::string> ridottoEscluso(std::string_view nucleo) {
    const std::filesystem::path cartella = catalogoDistribuito();
    if (cartella.empty()) return std::nullopt;
    const DataRoot distribuito(cartella);
    auto bytes = readFileBytes(distribuito.resolve("ridotti\\manifest.txt"));
    if (!bytes) return std::nullopt;
    // The semicolon makes the whole key match; a key that merely begins a longer one does not pick
    // up that line.
    const std::string chiave = std::string(nucleo) + ";";
    std::size_t i = 0;
    while (i < bytes->size()) {
        std::size_t fine = bytes->find('\n', i);
        if (fine == std::string::npos) fine = bytes->size();
        const std::string_view riga(bytes->data() + i, fine - i);
        i = fine + 1;
        if (riga.substr(0, chiave.size()) != chiave) continue;
        // The first line with the key settles the answer: listed without this mark means not
        // excluded.
        if (riga.find(";left out:") == std::string_view::npos) return std::nullopt;
        if (riga.find("200000") != std::string_view::npos)
            return std::string("supera le 200000 colonne: non è nel catalogo.");
        return std::string("non è nel catalogo di questa versione.");
    }
    return std::nullopt;
}

FileRidotto caricaRidottoEsterno(std::string_view codice, const DataRoot& dati) {
    FileRidotto r;
    std::string nome(codice.substr(0, 13));
    // Ten characters become thirteen with the suffix; eleven or twelve overshoot, hence the cut
    // that follows.
    if (nome.size() < 13) nome += "V01";
    nome = nome.substr(0, 13);
    const std::string nucleo = codiceNucleo(nome);
    const std::string relativo = "ridotti\\" + nucleo + ".cna";
    r.percorso = relativo;
    // A fixed count equal to or above the column size makes codiceNucleo write '0' or a character
    // below it here, so k becomes 0 and the code is refused.
    const int k = (nucleo.size() > 1 && nucleo[1] >= '1' && nucleo[1] <= '9') ? nucleo[1] - '0' : 0;
    const int nn = (nucleo.size() > 4 && nucleo[3] >= '0' && nucleo[3] <= '9' && nucleo[4] >= '0' &&
                    nucleo[4] <= '9')
                       ? (nucleo[3] - '0') * 10 + (nucleo[4] - '0')
                       : 0;
    if (k == 0 || nn == 0) {
        r.errore = "Codice del ridotto non valido: " + nome;
        return r;
    }
    // The user's own file first, then the catalogue shipped with the program.
    std::filesystem::path percorso = dati.resolve(relativo);
    std::error_code ec;
    const std::filesystem::path catalogo = catalogoDistribuito();
    if (!std::filesystem::exists(percorso, ec) && !catalogo.empty()) {
        const DataRoot distribuito(catalogo);
        percorso = distribuito.resolve(relativo);
        if (!std::filesystem::exists(percorso, ec)) {
            // When the list gives no reason, control goes on to the read below, whose failure
            // produces the general message.
            if (auto motivo = ridottoEscluso(nucleo)) {
                r.errore = "Il ridotto " + nome + " " + *motivo;
                return r;
            }
        }
    }
    auto bytes = readFileBytes(percorso);
    if (!bytes) {
        r.errore = "Il file " + relativo + " del ridotto " + nome + " manca o non si può leggere.";
        return r;
    }
    const std::string testo = cp1252ToUtf8(*bytes);
    constexpr std::size_t kMassimo = 200000;
    std::vector<int> pos;
    std::size_t i = 0;
    std::size_t voce = 0;
    while (i < testo.size()) {
        // Leading blanks of an item are not part of it.
        while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) ++i;
        std::string item;
        if (i < testo.size() && testo[i] == '"') {
            const std::size_t fine = testo.find('"', i + 1);
            // An opening quote with no closing one takes all the remaining text as a single item.
            item = testo.substr(i + 1, (fine == std::string::npos ? testo.size() : fine) - i - 1);
            i = fine == std::string::npos ? testo.size() : fine + 1;
            while (i < testo.size() && testo[i] != ',' && testo[i] != '\n' && testo[i] != '\r') ++i;
        } else {
            const std::size_t fine = testo.find_first_of(",\r\n", i);
            const std::size_t stop = fine == std::string::npos ? testo.size() : fine;
            item = testo.substr(i, stop - i);
            i = stop;
        }
        if (i < testo.size()) {
            if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
            ++i;
        }
        if (item.find_first_not_of(" \t") == std::string::npos) continue;  // blank line
        // Counts non-blank items, so the number in an error message is the column's order in the
        // file and not its text line.
        ++voce;
        // Tested before the item is stored: exactly 200000 columns are accepted and the next
        // non-blank item fails.
        if (r.colonne.size() >= kMassimo) {
            r.errore = "Il file " + relativo + " ha più di 200000 colonne.";
            r.colonne.clear();
            return r;
        }
        // Strict ascent also rules out repeats. With k = 3 and nn = 20, "1 5 12" is accepted,
        // while "1 5 5" and "1 5 21" are refused.
        bool buona = posizioniColonna(item, pos) && static_cast<int>(pos.size()) == k;
        for (std::size_t j = 0; buona && j < pos.size(); ++j)
            buona = pos[j] <= nn && (j == 0 || pos[j] > pos[j - 1]);
        if (!buona) {
            r.errore = "Il file " + relativo + " è danneggiato: la colonna " +
                       std::to_string(voce) + " (\"" + item + "\") non è valida.";
            r.colonne.clear();
            return r;
        }
        r.colonne.push_back(std::move(item));
    }
    if (r.colonne.empty()) {
        r.errore = "Il file " + relativo + " del ridotto " + nome + " è vuoto.";
        return r;
    }
    r.ok = true;
    return r;
}

PrimaVoceManifest primaVoceManifest(const std::filesystem::path& lista) {
    PrimaVoceManifest p;
    const auto bytes = readFileBytes(lista);
    if (!bytes) return p;
    p.letto = true;
    std::size_t i = 0;
    while (i < bytes->size()) {
        std::size_t fine = bytes->find('\n', i);
        if (fine == std::string::npos) fine = bytes->size();
        const std::string riga = bytes->substr(i, fine - i);
        i = fine + 1;
        if (riga.empty() || riga[0] == '#') continue;
        // Without a first ';' the sum a + 1 wraps to 0 and the second search fails as well, so
        // both results can be tested together afterwards.
        const std::size_t a = riga.find(';');
        const std::size_t b = riga.find(';', a + 1);
        if (a == std::string::npos || b == std::string::npos) break;
        p.voce = VoceManifest{riga.substr(0, a), riga.substr(a + 1, b - a - 1)};
        break;
    }
    return p;
}

}  // namespace klb::catalogue
