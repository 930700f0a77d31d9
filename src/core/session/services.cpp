/*
 * Starts and ends a session, and gives the windows small shared tables, captions and file chores.
 * Start-up sizes the column store first, then repairs interrupted saves before it reads the
 * archive, the settings and the selection, since these may be among the files put back. Failures
 * in reading data are kept in the session as texts and do not stop the start; too little memory
 * does. Shutdown writes the settings, releases the store and deletes the working file.
 */
#include "core/session/services.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/archive/archive_tables.h"
#include "core/archive/delay_scans.h"
#include "core/archive/working_selection.h"
#include "core/base/atomic_file.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/settings.h"
#include "core/base/sounds.h"
#include "core/base/textfile.h"
#include "core/retail/handover.h"
#include "core/session/session.h"

namespace fs = std::filesystem;

namespace klb {

const std::array<std::string, 21>& lettereQuadri() {
    static const std::array<std::string, 21> t = [] {
        std::array<std::string, 21> a;
        // Index 0 stays an empty string, so a quadri number serves directly as the index: 1 gives
        // "A", 20 gives "T".
        for (int i = 1; i <= 20; ++i) a[i] = std::string(1, static_cast<char>('A' + i - 1));
        return a;
    }();
    return t;
}

const std::array<std::uint8_t, 91>& tabellaPari() {
    static const std::array<std::uint8_t, 91> t = [] {
        std::array<std::uint8_t, 91> a{};
        for (int n = 0; n <= 90; n += 2) a[n] = 1;
        return a;
    }();
    return t;
}

std::string capitoloPrincipale(const std::string& nomeSistema) {
    return "Programma del Estralia   ...Nome sistema = " + nomeSistema + ".cna";
}

std::string capitoloPronostico(const std::string& nomeSistema) {
    return "Pronostico   ...Nome sistema = " + nomeSistema + ".cna";
}

bool scriviCedolinaGiocata(const Sessione& s, const std::string& costo, const std::string& data,
                           const std::string& ora, std::string* errore) {
    const SistemaCorrente& sys = s.sistema;
    retail::RecordCedolina r;
    for (int i = 1; i <= 90; ++i)
        r.stati[static_cast<std::size_t>(i)] = sys.StatoNumeriPronostico[i];
    r.descrizione = sys.TipoSistema;
    r.costo = costo;
    r.data = data;
    r.ora = ora;
    r.conteggi = {
        0, sys.numeriInGioco(), sys.NumColonne, sys.numeriFissi(), 90, 0, 0, sys.QuoteSistema, 0,
        0};
    return retail::scriviCedolina(s.dati, r, errore);
}

int cancellaTemporanei(const DataRoot& root) {
    int n = 0;
    std::error_code ec;
    // Goes through the root folder itself and not its subfolders. An error while stepping ends the
    // scan, and the count so far is returned.
    for (fs::directory_iterator it(root.root(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (!name.empty() && name[0] == '~') {
            // A separate error code, so that a file that cannot be deleted is just not counted and
            // the loop goes on to the next.
            std::error_code rm;
            if (fs::remove(it->path(), rm)) ++n;
        }
    }
    return n;
}

std::vector<std::string> pulisciSalvataggiInterrotti(const DataRoot& root,
                                                     const fs::path& defaults) {
    std::vector<std::string> out;
    for (const fs::path& c : root.programFolders(defaults)) {
        for (const fs::path& p : recoverInterruptedSaves(c)) {
            // Named as the program names its files (klb\coppia.qdf), by the
            // path it was reached by, a link's included.
            std::string nome;
            // The separator goes in front of each part but the first, because `nome` is empty only
            // then: "klb" and "coppia.qdf" give "klb\coppia.qdf".
            for (const fs::path& parte : p.lexically_relative(root.root()))
                nome += (nome.empty() ? "" : "\\") + parte.string();
            out.push_back(std::move(nome));
        }
        // Comes after the recovery, which must find the folder as the interrupted run left it.
        removeTemporaries(c);
    }
    return out;
}

void cancellaFileLavoro(const DataRoot& root) {
    std::error_code ec;
    // The error code is not looked at: it keeps `remove` from throwing, and a file that stays
    // behind is not reported.
    fs::remove(root.resolve("klb\\klb.klb"), ec);
}

std::vector<std::string> fileDatiNonLetti(const DataRoot& root, const fs::path& defaults) {
    std::vector<std::string> out = estrazioniNonLette(root);
    // `estrazioniNonLette` has already dealt with these two, so the folder scan skips them. Both
    // sides of the comparison are normalised, as the same file may be spelled in different ways.
    const fs::path giaDetti[] = {fileArchivio(root).lexically_normal(),
                                 fileSelezione(root).lexically_normal()};
    for (const fs::path& c : root.programFolders(defaults)) {
        std::error_code ec;
        for (fs::directory_iterator it(c, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code e2;
            const fs::file_status st = it->status(e2);  // through a link, as the readers go
            // A link to nothing is a file that is not there; a link loop
            // (no status at all) is refused by every reader, and named.
            if (st.type() == fs::file_type::not_found || fs::is_regular_file(st) ||
                fs::is_directory(st))
                continue;
            const fs::path p = it->path().lexically_normal();
            if (p == giaDetti[0] || p == giaDetti[1]) continue;
            out.push_back(readFailure(it->path()));
        }
    }
    // The program's sounds, and the background picture vrel\foto.txt names,
    // wherever it is.
    std::vector<fs::path> altri;
    // These are asked for one by one, because the scan above passes over regular files without
    // trying to read them.
    for (Suono s : {Suono::Notify, Suono::Ding, Suono::Recycle})
        altri.push_back(root.resolve("media\\" + nomeSuono(s)));
    if (const std::string foto = leggiFoto(root); !foto.empty()) altri.emplace_back(foto);
    for (const fs::path& f : altri) {
        std::string detto = readRefusal(f);
        // An empty text means there is nothing to report. The search avoids naming twice a file
        // that the folder scan has already listed with the same message.
        if (!detto.empty() && std::find(out.begin(), out.end(), detto) == out.end())
            out.push_back(std::move(detto));
    }
    return out;
}

std::string fileNonLettiInBreve(const std::vector<std::string>& detti) {
    std::string testo;
    // With 7 messages the first 5 are joined by spaces and the text ends with " Altri 2 file non
    // si possono leggere."; with 5 or fewer there is no such ending, and with none the text is
    // empty.
    const std::size_t nominati = std::min(detti.size(), kFileNonLettiNominati);
    for (std::size_t i = 0; i < nominati; ++i) testo += (i ? " " : "") + detti[i];
    if (detti.size() > nominati)
        testo +=
            " Altri " + std::to_string(detti.size() - nominati) + " file non si possono leggere.";
    return testo;
}

EsitoAvvio avvioSessione(Sessione& s, double freeBytes, const fs::path& defaults) {
    s.MaxColonne = capacitaColonne(s.MatriceColonne_, freeBytes);
    // A capacity of 0 is replaced by a fixed size and goes through the same minimum check and
    // allocation as a computed one.
    if (s.MaxColonne == 0) s.MaxColonne = 500000;
    if (s.MaxColonne < kMinimaCapacita) return EsitoAvvio::PocaMemoria;
    // A store that already has the right size is kept, so a repeated start does not allocate
    // again. Both returns for low memory come before the current system is reset or a file is
    // touched.
    if (s.MatriceColonne_.capacita() != s.MaxColonne && !s.MatriceColonne_.alloca(s.MaxColonne))
        return EsitoAvvio::PocaMemoria;
    s.sistema = SistemaCorrente{};
    // Must come before the reads below, which would otherwise see half-saved files.
    s.salvataggiAnnullati = pulisciSalvataggiInterrotti(s.dati, defaults);
    // The pseudo-system "archivio" may lag behind an archive replaced just
    // before a crash.
    {
        // Read once, to serve both the check of the pseudo-system and the error text kept for
        // later.
        const LetturaEstrazioni archivio = leggiFileArchivio(s.dati);
        controllaArchivioInSistema(s.dati, archivio);
        s.archivio.erroreArchivio = archivio.errore;
    }
    leggiImpostazioni(s.dati, s.impostazioni);
    // Statistics, conditions and the back-test read the working selection:
    // one that went missing is written again as the search settings say.
    std::string erroreSelezione;
    s.selezioneAvvio = ripristinaSelezioneMancante(s.dati, s.archivio, &erroreSelezione);
    eseguiScansioniArchivio(s.dati, s.archivio);  // a failure is left for the GUI to show
    s.selezioneAvvio.scansionata = true;
    // A scan error takes precedence; the reason the selection could not be restored is stored only
    // when the scan left no text of its own.
    if (!s.selezioneAvvio.riuscita && s.archivio.erroreScansione.empty())
        s.archivio.erroreScansione = erroreSelezione;
    // Has to follow the reset of `s.sistema` above, which would wipe the name.
    s.sistema.NomeSistema = ceilFileSi(s.dati);
    leggiVarie(s.dati, s.impostazioni, &s.erroreImpostazioni);
    s.impostazioni.Foto = leggiFoto(s.dati);
    combinazioniSei(s.TabellaCombinazioni_);
    cancellaTemporanei(s.dati);
    return EsitoAvvio::Pronto;
}

bool chiusuraSessione(Sessione& s) {
    bool ok = salvaImpostazioni(s.dati, s.impostazioni, false);
    // `&=` does not short-circuit, so this file is written even when the first one failed. The
    // store is released and the working file deleted whatever the result.
    ok &= salvaVarie(s.dati, s.impostazioni);
    s.MatriceColonne_.rilascia();
    cancellaFileLavoro(s.dati);
    return ok;
}

}  // namespace klb
