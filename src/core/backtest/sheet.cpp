/*
 * Keeps the property switches of the archive profile in small text files and carries a finished
 * profile into the condition tables. A sheet is read into a `FlagScheda`, `proprietaSpente` turns
 * that into the switches the profile takes, and `inserisciProfilo` marks the values of one
 * resulting group as accepted. Names are checked with `nomeSicuro` before a path is built from
 * them.
 */
#include "core/backtest/sheet.h"

#include <system_error>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/system/system_manager.h"

namespace klb {

namespace fs = std::filesystem;

std::array<bool, kProprietaProfilo + 1> proprietaSpente(const FlagScheda& f) {
    std::array<bool, kProprietaProfilo + 1> spente{};
    for (int k = 1; k <= kProprietaProfilo; ++k)
        spente[static_cast<std::size_t>(k)] = f[static_cast<std::size_t>(k)] != 0;
    return spente;
}

fs::path fileScheda(const DataRoot& root, const std::string& nome) {
    // Does not check `nome` itself; callers do that first.
    return findCaseInsensitive(root.resolve("giocate"), nome + ".cne");
}

bool esisteScheda(const DataRoot& root, const std::string& nome) {
    std::error_code ec;
    return nomeSicuro(nome) && fs::exists(fileScheda(root, nome), ec);
}

FlagScheda leggiScheda(const DataRoot& root, const std::string& nome) {
    FlagScheda f{};
    if (!nomeSicuro(nome)) return f;
    const auto righe = readTextLines(fileScheda(root, nome));
    if (!righe) return f;
    for (std::size_t k = 1; k <= kRigheScheda && k <= righe->size(); ++k) {
        const auto v = parseInt((*righe)[k - 1]);
        if (v && *v >= 0 && *v <= 255) f[k] = *v >= 2 ? 1 : static_cast<std::uint8_t>(*v);
    }
    return f;
}

bool salvaScheda(const DataRoot& root, const std::string& nome, const FlagScheda& f,
                 std::string* errore, bool* sostituito) {
    if (!nomeSicuro(nome)) {
        if (errore) *errore = "Nome della scheda non valido: " + nome;
        if (sostituito) *sostituito = false;
        return false;
    }
    RecordWriter w;
    for (std::size_t k = 1; k <= kRigheScheda; ++k) w.printedLine({static_cast<long long>(f[k])});
    std::error_code ec;
    // An error here is not reported on its own; the result comes from the save that follows.
    fs::create_directories(root.resolve("giocate"), ec);
    return w.save(fileScheda(root, nome), errore, sostituito);
}

std::string nuovoNomeScheda(const DataRoot& root) {
    for (int i = 0;; ++i) {
        // The name is not reserved: until a sheet is saved under it, a second call returns the
        // same one.
        const std::string nome = "scheda" + std::to_string(i);
        if (!esisteScheda(root, nome)) return nome;
    }
}

std::vector<std::string> elencaSchede(const DataRoot& root) {
    return nomiFile(root, "giocate", "cne");
}

bool eliminaScheda(const DataRoot& root, const std::string& nome, std::string* errore) {
    if (nomeSicuro(nome) &&
        (eliminaFile(root, "giocate", nome, "cne") || !esisteScheda(root, nome)))
        return true;
    if (errore) *errore = "Impossibile eliminare il file giocate\\" + nome + ".cne";
    return false;
}

void inserisciProfilo(TabelleCondizioni& t, const ProfiloArchivio& r, std::size_t p) {
    if (p >= r.profili.size()) return;
    const Profilo& x = r.profili[p];
    // Values pair with properties by position, as `profiloArchivio` stored them.
    for (std::size_t i = 0; i < r.proprieta.size() && i < x.valori.size(); ++i) {
        const int codice = codiceProprieta(r.proprieta[i]);
        const std::int64_t v = x.valori[i];
        // Code 110 has a table of its own; the others use the row of their code. Property 24 with
        // value 3 sets `StatoCondStruttura[45][3]`.
        if (codice == 110) {
            if (v < 0 || v >= static_cast<std::int64_t>(t.StatoNumeroCifre.size())) continue;
            t.StatoNumeroCifre[static_cast<std::size_t>(v)] = 1;
        } else {
            auto& stati = t.StatoCondStruttura[static_cast<std::size_t>(codice)];
            if (v < 0 || v >= static_cast<std::int64_t>(stati.size())) continue;
            stati[static_cast<std::size_t>(v)] = 1;
        }
        // Reached only when a value was accepted, so a skipped value does not put its condition in
        // play.
        t.CondAttiva[static_cast<std::size_t>(codice)] = 1;
    }
}

}  // namespace klb
