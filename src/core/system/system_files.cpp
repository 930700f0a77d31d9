#include "core/system/system_files.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/system/definition_file.h"
#include "core/system/saved_columns.h"
#include "core/system/system_state.h"

namespace fs = std::filesystem;

namespace klb {

namespace {

constexpr const char* kFileLavoro = "klb\\klb.klb";

fs::path percorso(const DataRoot& root, const std::string& nome, const char* ext) {
    return root.resolve("klb\\" + nome + ext);
}

std::string nomeFile(const std::string& nome, const char* ext) { return nome + ext; }

// A system that does not open: the message names the definition when that is
// what failed; otherwise the system's column file, and then what was wrong
// ("mio.cna: riga 2 non valida"), since a damaged column file has nothing to
// do with an update of the program.
EsitoSistema fallito(const std::string& file, const std::string& errore,
                     const std::string& sistema) {
    EsitoSistema e;
    e.file = file;
    e.errore = file + ": " + errore;
    e.titolo = "Ridotto manomesso:";
    if (file == sistema + ".qdf")
        e.avviso = avvisoManomesso(file);
    else
        e.avviso = {avvisoManomesso(sistema + ".cna")[0], e.errore, "", ""};
    return e;
}

// A save that failed: the message names the file.
EsitoSistema nonSalvato(const std::string& file, const std::string& errore) {
    EsitoSistema e;
    e.file = file;
    e.errore = errore.empty() ? file + ": non si può scrivere" : errore;
    return e;
}

// A save that went well, or whose file is in place though the disk reported
// an error after the rename (`errore` says so): either way the file on disk
// is the saved one.
EsitoSistema salvatoSuDisco(const AtomicFile* f = nullptr) {
    EsitoSistema e;
    e.ok = true;
    if (f && !f->error().empty()) {
        e.file = f->path().filename().string();
        e.errore = f->error();
    }
    return e;
}

EsitoSistema annullato(const std::string& file) {
    EsitoSistema e;
    e.annullato = true;
    e.file = file;
    e.errore = file + ": interrotto";
    return e;
}

void riportaOgni1000(const ProgressSink& progress, std::int64_t done, std::int64_t total) {
    if (progress && done % 1000 == 0) report(progress, ProgressReport{done, total, 0, 0, 0, {}});
}

}  // namespace

std::array<std::string, 4> avvisoManomesso(const std::string& file) {
    return {"Il sistema ( " + file + " ) Non esiste o è stato manomesso!",
            "Questo potrebbe succedere anche scaricando un aggiornamento",
            "del programma, Può darsi che nell'aggiornamento",
            "sia stata aggiunta qualche altra condizione."};
}

bool sistemaEsiste(const DataRoot& root, const std::string& nome) {
    std::error_code ec;
    return fs::exists(root.resolve("klb\\" + nome + ".qdf"), ec);
}

std::string ceilFileSi(const DataRoot& root) {
    for (int n = 0;; ++n) {
        std::string name = "klb" + std::to_string(n);
        if (!sistemaEsiste(root, name)) return name;
    }
}

bool svuotaFileLavoro(const DataRoot& root) {
    return saveFileAtomically(root.resolve(kFileLavoro), "");
}

void azzeraColonne(const SistemaConFile& s) {
    SistemaCorrente& sys = s.sistema;
    sys.NumColonne = sys.ColonneCaricate = 0;
    sys.ColonneFinali = sys.ColonneTrovate = 0;
    sys.ColonneNuove = false;
    sys.ColonneSviluppate = false;
    sys.SistemaCaricato = false;
    sys.ApertoSenzaColonne = false;
    s.condizioni.FlagStatoSistema = 0;
    if (s.MaxColonne > 0) s.MatriceColonne_.alloca(s.MaxColonne);
}

void nuovoSistema(SistemaCorrente& sys, TabelleCondizioni& tab, FiltriSistema& fil) {
    // What a new system keeps.
    TabelleCondizioni t;
    t.RitardoAmbate = tab.RitardoAmbate;
    t.UguVertNumeri = tab.UguVertNumeri;
    t.UguVertEstrazioni = tab.UguVertEstrazioni;
    t.IndiceCondizione = tab.IndiceCondizione;
    tab = std::move(t);
    fil = FiltriSistema{};

    sys.StatoNumeriPronostico = {};
    sys.NumeriFissi = 0;
    sys.QuoteSistema = 0;
    sys.SistemaCaricato = false;
    sys.ApertoSenzaColonne = false;
    sys.SistemaModificato = 0;
    sys.TipoSviluppo = 1;
    sys.GaranziaSistema = 0;
    sys.CodiceOrtogonale = 0;
    sys.PercentualeRiduzione = 100.0f;
    sys.NumColonne = sys.ColonneCaricate = sys.ColonneFinali = 0;
    sys.ColonneTrovate = sys.ColonneRappresentate = 0;
}

void nuovoSistema(const SistemaConFile& s) {
    nuovoSistema(s.sistema, s.condizioni, s.filtri);
    if (s.MaxColonne > 0) s.MatriceColonne_.alloca(s.MaxColonne);
}

namespace {

// Checks the column file of system `sistema` against the counts and copies
// its first `spill` lines to a temporary working file. Nothing of the session
// changes.
struct ControlloColonne {
    bool ok = false;
    bool annullato = false;
    std::string errore;
    // Empty columns ("archivio"'s empty draws) among the lines for the
    // working file and for the store: passed over, so the system holds that
    // many columns fewer.
    std::int64_t vuoteLavoro = 0, vuoteMemoria = 0;
    // Where the lines for the store begin (the byte and the line after the
    // working file's last column), so that they are read from there.
    std::int64_t byteMemoria = 0, rigaMemoria = 1;
};

ControlloColonne controllaColonne(const std::string& sistema, const fs::path& cna,
                                  std::int64_t spill, std::int64_t store, AtomicFile* lavoro,
                                  const ProgressSink& progress, std::stop_token stop) {
    ControlloColonne r;
    const std::int64_t total = spill + store;
    LettoreSistemaSalvato in(cna, sistema, total);
    std::int64_t colonne = 0;
    // The lines up to `fino`, each handed to `f`; false when the check ends.
    auto leggi = [&](std::int64_t fino, auto&& f) {
        in.fermaDopo(fino);
        const bool letto = in.perOgniColonna([&](const Colonna&) {
            f();
            if (++colonne % 1000 == 0) {
                if (stop.stop_requested()) {
                    r.annullato = true;
                    return false;
                }
                riportaOgni1000(progress, colonne, total);
            }
            return true;
        });
        if (!letto) r.errore = in.errore();
        return letto && !r.annullato;
    };
    // Lines for the working file go there as they are.
    if (!leggi(spill, [&] {
            if (lavoro) lavoro->writeLine(in.riga());
        }))
        return r;
    // The store's lines begin here: the position asked once, not at every line.
    if (spill > 0) {
        r.byteMemoria = in.byteLetti();
        r.rigaMemoria = spill + 1;
    }
    r.vuoteLavoro = in.vuote();
    if (!leggi(total, [] {})) return r;
    r.vuoteMemoria = in.vuote() - r.vuoteLavoro;
    r.ok = true;
    return r;
}

// The working file's first `spill` lines, each checked and handed over as it
// is; false when the file is shorter or a line is not a column.
bool righeLavoro(const DataRoot& root, std::int64_t spill,
                 const std::function<bool(const std::string&, const Colonna&)>& f) {
    if (spill <= 0) return true;
    LineReader in(root.resolve(kFileLavoro));
    std::string line;
    for (std::int64_t j = 0; j < spill; ++j) {
        if (!in.next(line)) return false;
        auto c = leggiColonnaSistema(line);
        if (!c) return false;
        if (!f(line, *c)) return true;
    }
    return true;
}

// The columns of the current system into `out`: the working file's lines as
// they are, then the store's columns in the column-file layout.
EsitoSistema scriviColonne(const SistemaConFile& s, AtomicFile& out, const ProgressSink& progress,
                           std::stop_token stop) {
    const SistemaCorrente& sys = s.sistema;
    const std::string cna = nomeFile(sys.NomeSistema, ".cna");
    if (!out.isOpen()) return nonSalvato(cna, out.error());
    const std::int64_t total = std::max<std::int64_t>(sys.ColonneCaricate, sys.NumColonne);
    std::int64_t done = 0;
    bool fermato = false;
    auto passo = [&] {
        if (++done % 1000 == 0) {
            if (stop.stop_requested()) {
                fermato = true;
                return false;
            }
            riportaOgni1000(progress, done, total);
        }
        return true;
    };
    const bool ok =
        righeLavoro(s.dati, sys.righeFileLavoro(), [&](const std::string& line, const Colonna&) {
            out.writeLine(line);
            return passo();
        });
    if (fermato) return annullato(cna);
    if (!ok)
        return nonSalvato("klb.klb",
                          "klb.klb: il file di lavoro è più corto delle colonne del sistema");
    for (std::int32_t j = 1; j <= sys.NumColonne; ++j) {
        out.writeLine(rigaColonna(s.MatriceColonne_.leggi(j).data()));
        if (!passo()) return annullato(cna);
    }
    EsitoSistema e;
    e.ok = true;
    return e;
}

}  // namespace

EsitoSistema apriSistema(const SistemaConFile& s, const std::string& nome,
                         VersioneDefinizione versione, const ProgressSink& progress,
                         std::stop_token stop) {
    const std::string qdf = nomeFile(nome, ".qdf");
    const fs::path path = percorso(s.dati, nome, ".qdf");
    // A save of this system that was interrupted between its renames is
    // undone first: the system opens as it was saved before.
    const bool recuperato = !recoverInterruptedSave(path).empty();
    auto fallisci = [&](const std::string& file, const std::string& why) {
        return fallito(file, why, nome);
    };
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return fallisci(qdf, "non esiste");
    auto lines = readTextLines(path);
    if (!lines) return fallisci(qdf, "non si può leggere");
    // The head, refused as every reader of the system refuses it: the box
    // names the line, as no update of the program explains such a file.
    if (const RigheDefinizione testa = righeDefinizione(*lines); !testa.errore.empty()) {
        EsitoSistema e = fallisci(qdf, testa.errore);
        e.avviso = {e.avviso[0], e.errore, "", ""};
        return e;
    }

    std::string erroreLavoro;  // the working file in place, the disk's error after its rename
    auto riuscito = [&] {
        EsitoSistema e;
        e.ok = true;
        if (recuperato) {
            e.file = qdf;
            e.titolo = "Salvataggio interrotto:";
            e.avviso = {"L'ultimo salvataggio del sistema " + nome + " non è stato completato.",
                        "Il sistema è stato aperto come era salvato prima:",
                        "le modifiche di quel salvataggio sono andate perse.", erroreLavoro};
        } else if (!erroreLavoro.empty()) {
            e.titolo = "Sistema aperto:";
            e.avviso = {erroreLavoro + ".", "", "", ""};
        }
        return e;
    };

    const std::uint8_t modo = s.sistema.StatoCaricamentoSistema;

    // Read into copies: the current system stays as it is until all is read.
    SistemaCorrente sys = s.sistema;
    TabelleCondizioni tab = s.condizioni;
    FiltriSistema fil = s.filtri;
    if (modo < 10) nuovoSistema(sys, tab, fil);  // every table from its default
    EsitoDefinizione d = leggiDefinizione(*lines, {sys, tab, fil}, versione, modo == 1);
    if (d.esito == EsitoLayout::Fallito) return fallisci(qdf, d.errore);

    if (modo == 1) {
        sys.QuoteSistema = 1;
        sys.TipoSviluppo = sys.GaranziaSistema = sys.CodiceOrtogonale = 0;
        sys.ColonneRappresentate = 0;
        fil.colonne.NumColFiltro = 0;
    }
    if (sys.GiocaSuperStar > 1 || sys.GiocaSuperStar < 0) sys.GiocaSuperStar = 2;
    // The lines of the column file are the header's count (`ColonneCaricate`,
    // as every reader takes it); the store takes as many of them as it holds
    // and as the eighth value puts there, never more than those lines.
    sys.NumColonne =
        std::clamp(sys.NumColonne, 0, std::max(std::min(s.MaxColonne, sys.ColonneCaricate), 0));
    sys.NomeSistema = nome;
    sys.StatoCaricamentoSistema = modo;

    if (modo >= 10) {
        // Conditions of a second system: name, counts and columns stay.
        sys.NomeSistema = s.sistema.NomeSistema;
        sys.NumColonne = s.sistema.NumColonne;
        sys.ColonneCaricate = s.sistema.ColonneCaricate;
        sys.ColonneFinali = s.sistema.ColonneFinali;
        sys.ColonneTrovate = s.sistema.ColonneTrovate;
        s.sistema = std::move(sys);
        s.condizioni = std::move(tab);
        s.filtri = std::move(fil);
        return riuscito();
    }

    // Saved without its columns, the header still holds the counts of the
    // run that made them: the system holds none now, and every display
    // (counters, cost, shares, listing) is to say so until they are
    // developed again. The represented count stays as saved (no display
    // shows it without final columns), so that a save in place keeps it.
    sys.ApertoSenzaColonne = sys.ColonneCaricate <= 0 && sys.NumColonne <= 0;
    if (sys.ApertoSenzaColonne) sys.ColonneFinali = sys.ColonneTrovate = 0;

    // `CaricaColonne`: check the column file and prepare the working file
    // before anything of the current system changes.
    const std::int64_t spill = sys.righeFileLavoro();
    const std::string cna = nomeFile(nome, ".cna");
    const fs::path cnaPath = percorso(s.dati, nome, ".cna");
    AtomicFile lavoro(s.dati.resolve(kFileLavoro));
    if (!lavoro.isOpen()) return fallisci("klb.klb", "non si può scrivere");
    // The lines the header counts: those of the working file, then the store's.
    const std::int64_t righe = spill + sys.NumColonne;  // = ColonneCaricate
    ControlloColonne c;
    if (righe > 0) {
        c = controllaColonne(nome, cnaPath, spill, sys.NumColonne, &lavoro, progress, stop);
        if (c.annullato) return annullato(cna);
        if (!c.ok) return fallisci(cna, c.errore);
        const std::int64_t vuote = c.vuoteLavoro + c.vuoteMemoria;
        if (vuote > 0) {
            // The empty draws of the pseudo-system "archivio" are no columns.
            auto meno = [](std::int32_t& n, std::int64_t k) {
                n = static_cast<std::int32_t>(std::max<std::int64_t>(n - k, 0));
            };
            meno(sys.NumColonne, c.vuoteMemoria);
            meno(sys.ColonneCaricate, vuote);
            meno(sys.ColonneFinali, vuote);
            meno(sys.ColonneTrovate, vuote);
        }
    }
    // A working file renamed in is the opened system's: the open goes on.
    if (!lavoro.commit()) {
        if (!lavoro.replaced()) return fallisci("klb.klb", "non si può scrivere");
        erroreLavoro = lavoro.error();
    }

    // Commit.
    s.MatriceColonne_.alloca(s.MaxColonne);
    if (sys.NumColonne > 0) {
        // From the first line for the store: the working file's were read
        // and copied above.
        LettoreSistemaSalvato in(cnaPath, nome, righe, c.byteMemoria, c.rigaMemoria);
        for (std::int32_t j = 1; j <= sys.NumColonne; ++j) {
            Colonna col;
            if (in.prossima(col) != LettoreSistemaSalvato::Esito::Colonna) {
                // changed under us since the check: no columns
                sys.NumColonne = sys.ColonneCaricate = sys.ColonneFinali = sys.ColonneTrovate = 0;
                sys.ColonneNuove = false;
                s.MatriceColonne_.alloca(s.MaxColonne);
                svuotaFileLavoro(s.dati);
                break;
            }
            s.MatriceColonne_.scrivi(j, col);
        }
    }
    sys.SistemaCaricato = true;
    s.sistema = std::move(sys);
    s.condizioni = std::move(tab);
    s.filtri = std::move(fil);
    return riuscito();
}

bool perOgniColonna(const DataRoot& root, const SistemaCorrente& sys, const MatriceColonne& store,
                    const std::function<bool(const Colonna&)>& f) {
    bool fermato = false;
    if (!righeLavoro(root, sys.righeFileLavoro(), [&](const std::string&, const Colonna& c) {
            fermato = !f(c);
            return !fermato;
        }))
        return false;
    if (fermato) return true;
    for (std::int32_t j = 1; j <= sys.NumColonne; ++j)
        if (!f(store.leggi(j))) return true;
    return true;
}

bool perOgniColonnaMemoriaPrima(const DataRoot& root, const SistemaCorrente& sys,
                                const MatriceColonne& store,
                                const std::function<bool(const Colonna&)>& f) {
    const std::int32_t inMemoria = std::min(sys.NumColonne, sys.ColonneCaricate);
    for (std::int32_t j = 1; j <= inMemoria; ++j)
        if (!f(store.leggi(j))) return true;
    return righeLavoro(root, sys.righeFileLavoro(),
                       [&](const std::string&, const Colonna& c) { return f(c); });
}

bool aggiungiColonne(const SistemaConFile& s, const std::vector<Colonna>& nuove) {
    SistemaCorrente& sys = s.sistema;
    const std::int64_t dopo =
        static_cast<std::int64_t>(sys.NumColonne) + static_cast<std::int64_t>(nuove.size());
    if (dopo > s.MaxColonne || dopo > s.MatriceColonne_.capacita()) return false;
    std::int32_t j = sys.NumColonne;
    for (const Colonna& c : nuove) s.MatriceColonne_.scrivi(++j, c);
    sys.ColonneCaricate += static_cast<std::int32_t>(nuove.size());
    sys.NumColonne = j;
    return true;
}

EsitoSistema salvaColonne(const SistemaConFile& s, const ProgressSink& progress,
                          std::stop_token stop) {
    SistemaCorrente& sys = s.sistema;
    const std::string cna = nomeFile(sys.NomeSistema, ".cna");
    AtomicFile out(percorso(s.dati, sys.NomeSistema, ".cna"));
    EsitoSistema e = scriviColonne(s, out, progress, stop);
    if (!e.ok) return e;
    if (!out.commit() && !out.replaced()) return nonSalvato(cna, out.error());
    sys.ColonneSviluppate = false;
    sys.SistemaModificato = 0;
    sys.ColonneNuove = false;
    return salvatoSuDisco(&out);
}

bool colonneConSistema(const SistemaInLettura& s) {
    return s.impostazioni.SalvaColonneConSistema == 1 || s.sistema.colonneSonoIlSistema();
}

namespace {

// Definition and columns in place together, or neither; a failure names the
// file at fault.
EsitoSistema sostituisciCoppia(AtomicFile& def, AtomicFile& col, const std::string& qdf,
                               const std::string& cna) {
    std::string err;
    AtomicFile* coppia[] = {&def, &col};
    if (!replaceTogether(coppia, &err)) {
        const bool colpaCna =
            !col.error().empty() || (def.error().empty() && err.find(cna) != std::string::npos);
        return nonSalvato(colpaCna ? cna : qdf, err);
    }
    EsitoSistema e;
    e.ok = true;
    return e;
}

// "archivio" holds the draws: no system is saved under that name.
std::optional<EsitoSistema> nomeRiservato(const std::string& nome) {
    if (nome != "archivio") return std::nullopt;
    EsitoSistema e;
    e.file = "archivio.qdf";
    e.errore = "archivio: name reserved for the draw archive";
    e.titolo = "Ridotto manomesso:";
    e.avviso = {"Non è possibile salvare un sistema col nome ''archivio''",
                "Cambiare nome a questo sistema.. grazie!!",
                "L'archivio delle colonne vincenti, si puo caricare,",
                "e modificarlo, ma si deve salvare con un nome diverso!"};
    return e;
}

}  // namespace

std::vector<std::string> righeDefinizioneBreve(const DefinizioneBreve& d) {
    std::string testa;
    for (int k = 1; k <= 20; ++k) {
        testa += RecordWriter::printed(d.intestazione[static_cast<std::size_t>(k)]);
        if (k == d.zonaDopo) testa.append(14 - testa.size() % 14, ' ');
    }
    std::string stati;
    for (int n = 1; n <= 90; ++n)
        stati += RecordWriter::printed(d.stati[static_cast<std::size_t>(n)]);
    return {testa, stati, d.tipo};
}

EsitoSistema salvaSistemaBreve(const DataRoot& root, const std::string& nome,
                               const DefinizioneBreve& d,
                               const std::vector<std::string>& righeColonne) {
    if (auto r = nomeRiservato(nome)) return *r;
    const fs::path qdfPath = percorso(root, nome, ".qdf");
    const std::string qdf = nomeFile(nome, ".qdf");
    const std::string cna = nomeFile(nome, ".cna");
    recoverInterruptedSave(qdfPath);
    AtomicFile def(qdfPath);
    for (const std::string& r : righeDefinizioneBreve(d)) def.writeLine(utf8ToCp1252(r));
    if (!def.isOpen()) return nonSalvato(qdf, def.error());
    AtomicFile col(percorso(root, nome, ".cna"));
    for (const std::string& r : righeColonne) col.writeLine(r);
    if (!col.isOpen()) return nonSalvato(cna, col.error());
    if (EsitoSistema e = sostituisciCoppia(def, col, qdf, cna); !e.ok) return e;
    EsitoSistema e;
    e.ok = true;
    return e;
}

EsitoSistema salvaSistema(const SistemaConFile& s, const ProgressSink& progress,
                          std::stop_token stop) {
    SistemaCorrente& sys = s.sistema;
    if (auto r = nomeRiservato(sys.NomeSistema)) return *r;
    const fs::path qdfPath = percorso(s.dati, sys.NomeSistema, ".qdf");
    const fs::path cnaPath = percorso(s.dati, sys.NomeSistema, ".cna");
    const std::string qdf = nomeFile(sys.NomeSistema, ".qdf");
    const std::string cna = nomeFile(sys.NomeSistema, ".cna");
    // An earlier save of this system that was interrupted is undone first.
    recoverInterruptedSave(qdfPath);

    const bool conColonne = colonneConSistema(s);
    std::error_code ec;
    const bool mancaCna = !fs::exists(cnaPath, ec);
    const bool scriviCna =
        conColonne && (sys.ColonneNuove || (mancaCna && sys.ColonneCaricate > 0));

    // The header counts the lines its column file holds, the working file's
    // and the store's, which every reader takes: a store that held more
    // columns than the count (no road is known to leave one so) loses none.
    const std::int64_t righeCna = sys.righeSistema();
    if (righeCna > std::numeric_limits<std::int32_t>::max())
        return nonSalvato(qdf, "Impossibile salvare il file " + qdf + ": " +
                                   std::to_string(righeCna) +
                                   " colonne, l'intestazione ne conta al massimo " +
                                   std::to_string(std::numeric_limits<std::int32_t>::max()));
    SistemaCorrente scritto = sys;
    scritto.ColonneCaricate = static_cast<std::int32_t>(righeCna);
    std::string err;
    const std::vector<std::string> righe =
        scriviDefinizione(scritto, s.condizioni, s.filtri, conColonne, &err);
    if (!err.empty()) return nonSalvato(qdf, "Impossibile salvare il file " + qdf + ": " + err);
    AtomicFile def(qdfPath);
    for (const std::string& r : righe) def.writeLine(utf8ToCp1252(r));
    if (!def.isOpen()) return nonSalvato(qdf, def.error());

    const AtomicFile* conAvviso = nullptr;  // the file whose disk error is told
    if (!scriviCna) {
        if (!def.commit() && !def.replaced()) return nonSalvato(qdf, def.error());
        conAvviso = &def;
    } else {
        AtomicFile col(cnaPath);
        EsitoSistema c = scriviColonne(s, col, progress, stop);
        if (!c.ok) return c;
        if (EsitoSistema e = sostituisciCoppia(def, col, qdf, cna); !e.ok) return e;
        sys.ColonneSviluppate = false;
        sys.ColonneNuove = false;
    }
    sys.SistemaModificato = 0;
    return salvatoSuDisco(conAvviso);
}

EsitoSistema salvaSistemaConNome(const SistemaConFile& s, const std::string& nome,
                                 const ProgressSink& progress, std::stop_token stop) {
    const std::string vecchio = s.sistema.NomeSistema;
    const bool nuove = s.sistema.ColonneNuove;
    s.sistema.NomeSistema = nome;
    // Another name has no column file yet: write the columns there too.
    if (nome != vecchio) s.sistema.ColonneNuove = true;
    EsitoSistema e = salvaSistema(s, progress, stop);
    if (!e.ok) {
        s.sistema.NomeSistema = vecchio;
        s.sistema.ColonneNuove = nuove;
    } else if (!colonneConSistema(s)) {
        s.sistema.ColonneNuove = nuove;
    }
    return e;
}

std::vector<SistemaSalvato> elencoSistemi(const DataRoot& root) {
    std::vector<SistemaSalvato> out;
    std::error_code ec;
    const fs::path dir = root.resolve("klb");
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (name.size() < 5) continue;
        std::string ext = name.substr(name.size() - 4);
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (ext != ".qdf") continue;
        SistemaSalvato ss;
        ss.nome = name.substr(0, name.size() - 4);
        if (auto lines = readTextLines(it->path())) {
            if (const RigheDefinizione r = righeDefinizione(*lines); r.errore.empty()) {
                ss.righe = r.righe;
                ss.intestazione = r.valori;
                ss.TipoSistema = r.tipo.value_or("");
            }
        }
        out.push_back(std::move(ss));
    }
    std::sort(out.begin(), out.end(),
              [](const SistemaSalvato& a, const SistemaSalvato& b) { return a.nome < b.nome; });
    return out;
}

bool cancellaSistema(const DataRoot& root, const std::string& nome, std::string* errore) {
    bool ok = true;
    for (const char* ext : {".qdf", ".cna"}) {
        std::error_code ec;
        fs::path p = percorso(root, nome, ext);
        if (fs::exists(p, ec) && !fs::remove(p, ec)) {
            ok = false;
            if (errore)
                *errore =
                    "Impossibile eliminare il file " + messageFileName(p) + ": " + errorReason(ec);
        }
    }
    return ok;
}

}  // namespace klb
