/*
 * Moves columns between the current system and plain text files. The export passes each column
 * through rigaTesto into an AtomicFile and commits only once all have been written. The import
 * parses and checks the whole file into a ColonneDaTesto before it touches the system, then adds
 * the columns, resets the counters and saves. Results come back as an EsitoTesto, whose texts are
 * ready for a message box.
 */
#include "core/system/column_text.h"

#include <algorithm>
#include <fstream>

#include "core/base/textfile.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb {

namespace {

EsitoTesto troppeColonne(std::int32_t max) {
    EsitoTesto e;
    e.titolo = "Troppe Colonne:";
    e.avviso[1] = "Max Colonne = " + std::to_string(max);
    e.errore = "too many columns";
    return e;
}

EsitoTesto nonIdoneo(const std::string& file, std::size_t riga, const char* motivo) {
    EsitoTesto e;
    e.titolo = "Sistema non Idoneo:";
    e.avviso = {file + ", riga " + std::to_string(riga) + ":",
                "Le colonne memorizzate non sono valide:", motivo,
                "Le colonne non possono essere caricate."};
    e.errore = file + " line " + std::to_string(riga) + ": " + motivo;
    return e;
}

}  // namespace

std::string rigaTesto(const Colonna& c) {
    std::string line;
    for (std::uint8_t n : c) {
        // Both digits are written even below 10, so 7 becomes "07 "; a column of six numbers gives
        // 18 characters, the last one a blank.
        line += static_cast<char>('0' + (n / 10) % 10);
        line += static_cast<char>('0' + n % 10);
        line += ' ';
    }
    return line;
}

EsitoTesto esportaColonneTesto(const DataRoot& root, const SistemaCorrente& sys,
                               const MatriceColonne& store, const std::filesystem::path& path) {
    AtomicFile out(path);
    EsitoTesto e;
    // The save's own words name the file and say whether it is in place.
    auto nonScritto = [&](std::string perche) {
        e.titolo = "Errore:";
        e.avviso[1] = std::move(perche);
        e.errore = e.avviso[1];
        return e;
    };
    if (!out.isOpen())
        return nonScritto(out.error().empty() ? path.filename().string() + ": non si può scrivere"
                                              : out.error());
    bool completo = perOgniColonna(root, sys, store, [&](const Colonna& c) {
        out.writeLine(rigaTesto(c));
        return true;
    });
    // Returning here skips the commit, so a partial export does not replace an existing file.
    if (!completo) return nonScritto("klb.klb: il file di lavoro è più corto delle colonne");
    if (!out.commit()) {
        // A failed commit has two meanings: not replaced is an error, while replaced falls through
        // to ok with a warning text. A caller must therefore look at avviso even when ok is true.
        if (!out.replaced()) return nonScritto(out.error());
        // Written, the disk unsure to keep it: done, and said.
        e.titolo = "Colonne esportate:";
        e.avviso[1] = e.errore = out.error();
    }
    e.ok = true;
    return e;
}

std::vector<int> numeriRigaTesto(std::string_view line, std::size_t massimo) {
    std::vector<int> out;
    std::string t = trim(line);
    for (std::size_t i = 0; i < t.size() && out.size() < massimo;) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            continue;
        }
        int v = t[i] - '0';
        ++i;
        // A number takes at most two digits, so a longer run is split: "123" gives 12 and 3, and
        // "010203" gives 1, 2 and 3.
        if (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            v = v * 10 + (t[i] - '0');
            ++i;
        }
        out.push_back(v);
    }
    return out;
}

EsitoTesto leggiColonneTesto(const std::filesystem::path& path, ColonneDaTesto& out) {
    const std::string file = path.filename().string();
    auto lines = readTextLines(path);
    if (!lines) {
        EsitoTesto e;
        e.titolo = "Errore:";
        e.avviso[1] = file + ": non si può leggere";
        e.errore = e.avviso[1];
        return e;
    }
    ColonneDaTesto r;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        std::vector<int> nums = numeriRigaTesto((*lines)[i]);
        for (int v : nums) {
            // This check comes before the count of six, so a line that is no column can still
            // refuse the file: "Anno 1999" yields 19 and 99, and 99 is out of range.
            if (v < 1 || v > 90) return nonIdoneo(file, i + 1, "(qualche numero è superiore a 90)");
            r.numeri[static_cast<std::size_t>(v)] = true;
        }
        if (nums.size() < 6) continue;  // not a column
        // Sorting brings equal numbers together, which adjacent_find needs, and also gives the
        // stored column its ascending order.
        std::sort(nums.begin(), nums.end());
        if (std::adjacent_find(nums.begin(), nums.end()) != nums.end())
            return nonIdoneo(file, i + 1, "(qualche numero e uguale nel valore)");
        Colonna c{};
        for (int k = 0; k < 6; ++k) c[k] = static_cast<std::uint8_t>(nums[k]);
        r.colonne.push_back(c);
    }
    // The caller's object is assigned only here, so a refused file leaves it as it was.
    out = std::move(r);
    EsitoTesto e;
    e.ok = true;
    return e;
}

EsitoTesto importaColonneTesto(const SistemaConFile& s, const std::filesystem::path& path,
                               bool nuovo) {
    ColonneDaTesto letto;
    EsitoTesto e = leggiColonneTesto(path, letto);
    if (!e.ok) return e;
    const std::int64_t tenute = nuovo ? 0 : s.sistema.NumColonne;
    // The sum is made in 64 bits and tested before nuovoSistema runs, so a file that is too large
    // leaves the current system alone. A new system starts from 0 held columns, hence tenute
    // ignores NumColonne then.
    if (tenute + static_cast<std::int64_t>(letto.colonne.size()) > s.MaxColonne)
        return troppeColonne(s.MaxColonne);

    if (nuovo) {
        s.sistema.NomeSistema = ceilFileSi(s.dati);
        nuovoSistema(s);
    }
    if (!aggiungiColonne(s, letto.colonne)) return troppeColonne(s.MaxColonne);
    SistemaCorrente& sys = s.sistema;
    // Numbers are only switched on, never off, so an append keeps the marks already there. Those
    // read on lines too short to be a column count too.
    for (int n = 1; n <= 90; ++n)
        if (letto.numeri[static_cast<std::size_t>(n)]) sys.StatoNumeriPronostico[n] = 1;
    sys.GaranziaSistema = 6;
    // All three counts follow ColonneCaricate, so this must come after aggiungiColonne; for an
    // append they cover the old columns as well as the new.
    sys.ColonneFinali = sys.ColonneTrovate = sys.ColonneDaElaborare = sys.ColonneCaricate;
    sys.StatoCaricamentoSistema = 1;
    sys.ColonneNuove = true;
    sys.SistemaCaricato = true;
    sys.SistemaModificato = 1;

    EsitoSistema salvato = salvaSistema(s);
    if (!salvato.ok) {
        // The columns stay in memory; the user can save again.
        e.ok = false;
        e.titolo = salvato.titolo.empty() ? "Errore:" : salvato.titolo;
        e.avviso = salvato.avviso;
        // A save error without a first message line would show no reason in the box, so its errore
        // text goes on the second line.
        if (e.avviso[0].empty()) e.avviso[1] = salvato.errore;
        e.errore = salvato.errore;
        return e;
    }
    e.ok = true;
    return e;
}

}  // namespace klb
