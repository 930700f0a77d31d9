/*
 * Checks columns against one drawn column and counts them by class, either slip by slip for the
 * current system or as one summary row per system. The drawn column is an array of flags that
 * board clicks, a test draw, a text file or an archive record can fill. The two scrutinies read it
 * through estratti() and jolly(), so the flag 2 and element 0 have to name the same Jolly. Columns
 * reach the counting code through callbacks that return false to end the walk and set a flag
 * saying whether damage or a stop was the cause.
 */
#include "core/analysis/scrutiny.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/system/saved_columns.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb::analysis {

namespace {

constexpr const char* kFileColonnaVincente = "vrel\\colonnavincente.txt";
// The date is the last field, 10 characters from position 20, so a record ends at position 29.
constexpr std::size_t kRecordArchivio = 29;
constexpr std::size_t kUltimeColonne = 5000;

// Run before a column is turned into a set or classified; one value outside 1..90 makes the whole
// column count as damaged.
bool colonnaValida(const Colonna& c) {
    return std::all_of(c.begin(), c.end(), [](std::uint8_t v) { return v >= 1 && v <= 90; });
}

}  // namespace

std::string numeroTesto(std::int64_t n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

// Only flag 1 is taken: the Jolly, flagged 2, must not turn into a hit.
Insieme90 ColonnaSpoglio::estratti() const {
    Insieme90 s;
    for (int n = 1; n <= 90; ++n)
        if (ConteggiPunti[n] == 1) s.aggiungi(n);
    return s;
}

// The count starts after element 0, because a Jolly with the number 1 stored there would look like
// one more drawn number.
int ColonnaSpoglio::numeriEstratti() const {
    return static_cast<int>(
        std::count(ConteggiPunti.begin() + 1, ConteggiPunti.end(), std::int32_t{1}));
}

// Exactly six flags also keep k inside the six places of the column; the numbers come out
// ascending.
std::optional<Colonna> ColonnaSpoglio::colonnaSei() const {
    if (numeriEstratti() != 6) return std::nullopt;
    Colonna c{};
    int k = 0;
    for (int n = 1; n <= 90; ++n)
        if (ConteggiPunti[n] == 1) c[k++] = static_cast<std::uint8_t>(n);
    return c;
}

bool segnaNumero(ColonnaSpoglio& c, int n, ModoTasto modo, int tasto) {
    if (n < 1 || n > 90) return false;
    auto& f = c.ConteggiPunti;
    // Measured before any flag changes. A Jolly is not counted, so the board is full with six
    // drawn numbers whether or not it has a Jolly.
    const bool pieno = c.numeriEstratti() >= 6;
    if (modo == ModoTasto::Mouse) {
        // A click on the Jolly first clears it. The left button then makes it a drawn number if
        // there is room, while the right button sets it as the Jolly again.
        if (f[n] == 2) {
            f[0] = 0;
            f[n] = 0;
        }
        if (tasto < 2) {
            if (f[n] == 1)
                f[n] = 0;
            else if (!pieno)
                f[n] = 1;
            return false;
        }
        // There is at most one Jolly, so the former one loses its flag first. A drawn number that
        // becomes the Jolly frees one of the six places.
        for (int k = 1; k <= 90; ++k)
            if (f[k] == 2) f[k] = 0;
        f[n] = 2;
        f[0] = n;
        return true;
    }
    // Both modes below may take the flag 2 away, so element 0 is cleared in advance; adding to a
    // full column puts it back.
    if (f[n] == 2) f[0] = 0;
    if (modo == ModoTasto::Aggiungi) {
        if (!pieno)
            f[n] = 1;
        else if (f[n] == 2)
            f[0] = n;  // nothing changes when the column is full
    } else {
        f[n] = 0;
    }
    return false;
}

void estrazioneDiProva(ColonnaSpoglio& c, const std::array<std::int32_t, 91>& pronostico,
                       int puntiSpoglio, bool conFisse, PortableRandom& rnd) {
    auto& f = c.ConteggiPunti;
    f.fill(0);
    int inGioco = 0;
    for (int n = 1; n <= 90; ++n) inGioco += pronostico[n] != 0;
    // How many numbers are still to be drawn. With 10 forecast numbers, puntiSpoglio 4 and 2 fixed
    // ones, it starts at 4 and falls to 2. With more fixed numbers than that it goes below zero,
    // and the drawing loop does not run.
    int scelte = std::min({inGioco, 6, puntiSpoglio});
    if (conFisse) {
        for (int n = 1; n <= 90; ++n)
            if (pronostico[n] == 2) {
                f[n] = 1;
                --scelte;
            }
    }
    // A number of the forecast not flagged yet, drawn uniformly; 0 when none.
    auto estrai = [&]() -> int {
        // The loop below repeats until it hits a usable number, so it can end only if one is left;
        // this check makes sure of that.
        bool resta = false;
        for (int n = 1; n <= 90; ++n) resta = resta || (pronostico[n] != 0 && f[n] == 0);
        if (!resta) return 0;
        for (;;) {
            // A value of 0.5 gives 46. Unusable numbers are drawn again instead of being moved to
            // a neighbour, which keeps the choice uniform.
            const int r = static_cast<int>(rnd.nextDouble() * 90.0) + 1;
            if (r >= 1 && r <= 90 && pronostico[r] != 0 && f[r] == 0) return r;
        }
    };
    for (int k = 0; k < scelte; ++k) {
        const int r = estrai();
        if (r == 0) return;
        f[r] = 1;
    }
    f[0] = 0;
    // Seven forecast numbers leave one over after six draws. If all of them were fixed, estrai()
    // returns 0 and there is no Jolly.
    if (puntiSpoglio >= 5 && inGioco >= 7) {
        if (const int r = estrai()) {
            f[r] = 2;
            f[0] = r;
        }
    }
}

bool salvaColonnaVincente(const DataRoot& root, const ColonnaSpoglio& c, std::string* errore) {
    std::vector<std::string> righe;
    righe.reserve(90);
    // Element 0 is not written; leggiColonnaVincente rebuilds it from the flag 2.
    for (int n = 1; n <= 90; ++n) righe.push_back(numeroTesto(c.ConteggiPunti[n]) + " ");
    return writeTextLines(root.resolve(kFileColonnaVincente), righe, errore);
}

void leggiColonnaVincente(const DataRoot& root, ColonnaSpoglio& c) {
    auto testo = readFileBytes(root.resolve(kFileColonnaVincente));
    if (!testo) return;
    const char* p = testo->data();
    const char* fine = p + testo->size();
    for (int n = 1; n <= 90; ++n) {
        while (p < fine && std::isspace(static_cast<unsigned char>(*p))) ++p;
        // Numbers after the end of the text keep the flags the caller passed in.
        if (p >= fine) break;
        long v = 0;
        auto [q, ec] = std::from_chars(p, fine, v);
        if (ec != std::errc{}) break;  // a damaged value ends the reading
        p = q;
        c.ConteggiPunti[n] = (v >= 1 && v <= 90) ? static_cast<std::int32_t>(v) : 0;
    }
    // The old Jolly number may no longer match the flags just read, so it is derived again; if
    // several flags are 2, the highest number wins.
    c.ConteggiPunti[0] = 0;
    for (int n = 1; n <= 90; ++n)
        if (c.ConteggiPunti[n] == 2) c.ConteggiPunti[0] = n;
}

std::vector<std::string> ultimeColonneArchivio(const DataRoot& root) {
    std::vector<std::string> out;
    // The archive's draws, an empty one included; a damaged line is left
    // out, or it would be checked as a draw.
    const LetturaEstrazioni l = leggiFileArchivio(root);
    std::size_t n = l.estrazioni.size();
    while (n > 0 && l.estrazioni[n - 1].riga > 100000) --n;
    // With 5200 draws the copy starts at index 200 and takes the last 5000.
    const std::size_t da = n > kUltimeColonne ? n - kUltimeColonne : 0;
    for (std::size_t k = da; k < n; ++k) {
        // riga counts lines from 1, hence the - 1. A shorter line is then padded with blanks to
        // the full record length.
        std::string r = caratteri(l.righe[l.estrazioni[k].riga - 1], 1, kRecordArchivio);
        r.resize(kRecordArchivio, ' ');
        out.push_back(std::move(r));
    }
    return out;
}

ColonnaSpoglio colonnaDaRecord(const std::string& record) {
    ColonnaSpoglio c;
    for (int k = 0; k < 6; ++k) {
        // The two-character fields start at positions 1, 4, 7, 10, 13 and 16. A value outside
        // 1..90 is skipped, so fewer than six numbers may be flagged.
        const int v = valoreCampo(caratteri(record, 1 + 3 * k, 2));
        if (v >= 1 && v <= 90) c.ConteggiPunti[v] = 1;
    }
    // Read after the six numbers, so a Jolly equal to one of them replaces its flag 1.
    const int j = valoreCampo(caratteri(record, 18, 2));
    if (j >= 1 && j <= 90) {
        c.ConteggiPunti[j] = 2;
        c.ConteggiPunti[0] = j;
    }
    return c;
}

std::string dataRecord(const std::string& record) { return "Del " + caratteri(record, 20, 10); }

int colonneSchedina(int schedinaEstera, int fattore1, int fattore2) {
    if (schedinaEstera == 0) return 5;
    // A factor below 1 counts as 1: factors 3 and 0 give 3 columns.
    return std::max(1, fattore1) * std::max(1, fattore2);
}

EsitoSpoglio spogliaSistema(const SistemaCorrente& sys, const MatriceColonne& store,
                            const DataRoot& root, const ColonnaSpoglio& col, int perSchedina,
                            const AvanzamentoSpoglio& avanzamento, std::stop_token stop) {
    EsitoSpoglio e;
    perSchedina = std::max(1, perSchedina);
    const Insieme90 estratti = col.estratti();
    const int jolly = col.jolly();
    RigaSchedina corrente;
    bool vincente = false;
    int nellaSchedina = 0;
    // The slip number rises for losing slips too, so a listed slip shows its true place in the
    // system. Winning slips past the row limit only set troppeVincite.
    auto chiudiSchedina = [&] {
        ++corrente.schedina;
        if (vincente) {
            if (e.schedine.size() < kMaxRigheSpoglio)
                e.schedine.push_back(corrente);
            else
                e.troppeVincite = true;
        }
        vincente = false;
        corrente.conti.fill(0);
    };
    if (sys.ColonneCaricate <= 0) return e;
    const bool ok = perOgniColonnaMemoriaPrima(root, sys, store, [&](const Colonna& c) {
        if (!colonnaValida(c)) {
            e.fileMancante = true;
            return false;
        }
        const int k = classeColonna(Insieme90::daColonna(c), estratti, jolly);
        ++e.totali[k];
        ++e.colonne;
        // Classes 0 and 1 do not win. Class 2 is stored at index 0 and class 7 at index 5.
        if (k >= 2) {
            ++corrente.conti[k - 2];
            vincente = true;
        }
        // With 5 columns per slip and 12 columns, slips 1 and 2 are closed here and slip 3,
        // holding 2 columns, after the walk.
        if (++nellaSchedina == perSchedina) {
            nellaSchedina = 0;
            chiudiSchedina();
        }
        if ((e.colonne & 4095) == 0) {
            if (avanzamento) avanzamento(e.totali, e.colonne);
            if (stop.stop_requested()) {
                e.fermato = true;
                return false;
            }
        }
        return true;
    });
    if (!ok) e.fileMancante = true;
    // The last, incomplete slip is listed too when it won.
    if (nellaSchedina > 0) chiudiSchedina();
    return e;
}

namespace {

// Counts one system's columns into `r`; false when a column is damaged.
// A stop request marks the row partial.
struct ContaSistema {
    Insieme90 estratti;
    int jolly = 0;
    const std::stop_token& stop;
    RigaSistema& r;
    std::int64_t lette = 0;
    // Kept apart from the return value, because a stop makes the call return false as well.
    bool danneggiata = false;
    bool operator()(const Colonna& c) {
        if (!colonnaValida(c)) {
            danneggiata = true;
            return false;
        }
        ++r.totali[classeColonna(Insieme90::daColonna(c), estratti, jolly)];
        if ((++lette & 4095) == 0 && stop.stop_requested()) {
            r.parziale = true;
            return false;
        }
        return true;
    }
};

}  // namespace

EsitoTuttiSistemi spogliaTuttiISistemi(const SistemaCorrente& sys, const MatriceColonne& store,
                                       const DataRoot& root, const ColonnaSpoglio& col,
                                       const ProgressSink& progress, std::stop_token stop) {
    EsitoTuttiSistemi out;
    const Insieme90 estratti = col.estratti();
    const int jolly = col.jolly();
    // The current system as it is in memory, with its true count; false
    // when its working file fails (no row then).
    auto sistemaCorrente = [&](const std::string& nome) {
        // Built locally and moved into the result only after a full or stopped walk, so a failing
        // file leaves no half-counted row.
        RigaSistema r;
        r.nome = nome;
        r.corrente = true;
        r.colonne = sys.ColonneCaricate;
        ContaSistema conta{estratti, jolly, stop, r};
        const bool ok = perOgniColonnaMemoriaPrima(root, sys, store,
                                                   [&](const Colonna& c) { return conta(c); });
        if (!ok || conta.danneggiata) {
            out.correnteMancante = true;
            return false;
        }
        out.righe.push_back(std::move(r));
        return true;
    };
    const std::string corrente = minuscolo(sys.NomeSistema);
    bool correnteVisto = false;
    const auto sistemi = elencoSistemi(root);
    std::int64_t fatti = 0;
    for (const SistemaSalvato& ss : sistemi) {
        if (stop.stop_requested()) {
            out.fermato = true;
            break;
        }
        ProgressReport pr;
        pr.done = fatti++;
        pr.total = static_cast<std::int64_t>(sistemi.size());
        pr.text = ss.nome;
        report(progress, pr);
        if (minuscolo(ss.nome) == corrente) {
            correnteVisto = true;
            if (!sistemaCorrente(ss.nome)) break;
        } else {
            const std::filesystem::path cna = root.resolve("klb\\" + ss.nome + ".cna");
            RigaSistema r;
            r.nome = ss.nome;
            std::error_code ec;
            if (!std::filesystem::exists(cna, ec)) {
                // Saved without its columns: listed, with nothing to count.
                r.senzaColonne = true;
                out.righe.push_back(std::move(r));
                continue;
            }
            // A header that counts no lines as it should: no row.
            if (!ss.righe) continue;
            LettoreSistemaSalvato in(cna, ss.nome, *ss.righe);
            if (!in.aperto()) continue;  // unreadable: no row
            ContaSistema conta{estratti, jolly, stop, r};
            // Damaged, or shorter than its header: no row.
            if (!in.perOgniColonna(conta) || conta.danneggiata) continue;
            // The header's line count includes empty lines: 100 lines with 3 empty ones are 97
            // columns.
            r.colonne = *ss.righe - in.vuote();
            out.righe.push_back(std::move(r));
        }
        // Only the row just added can be partial, because the walk ends at the first one.
        if (!out.righe.empty() && out.righe.back().parziale) {
            out.fermato = true;
            break;
        }
    }
    // A current system not saved yet is listed after the saved ones.
    if (!correnteVisto && !out.fermato && !out.correnteMancante && sys.ColonneCaricate > 0) {
        sistemaCorrente(sys.NomeSistema);
        if (!out.righe.empty() && out.righe.back().parziale) out.fermato = true;
    }
    return out;
}

}  // namespace klb::analysis
