#include "core/system/system_files.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/base/datapaths.h"
#include "core/session/session.h"
#include "core/base/textfile.h"
#include "core/system/definition_file.h"

namespace fs = std::filesystem;

namespace klb {

namespace {

constexpr const char* kFileLavoro = "klb\\klb.klb";

fs::path percorso(const DataRoot& root, const std::string& nome, const char* ext) {
    return root.resolve("klb\\" + nome + ext);
}

std::string nomeFile(const std::string& nome, const char* ext) { return nome + ext; }

EsitoSistema fallito(const std::string& file, const std::string& errore) {
    EsitoSistema e;
    e.file = file;
    e.errore = file + ": " + errore;
    e.titolo = "Ridotto manomesso:";
    e.avviso = avvisoManomesso(file);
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

// Strips a CR left by a file with CR LF ends read with getline.
void togliCr(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

FileAtomico::FileAtomico(fs::path path) : path_(std::move(path)) {
    tmp_ = path_;
    tmp_ += ".~tmp";
    out_ = std::make_unique<std::ofstream>(tmp_, std::ios::binary | std::ios::trunc);
}

FileAtomico::~FileAtomico() {
    if (!chiuso_) {
        out_->close();
        std::error_code ec;
        fs::remove(tmp_, ec);
    }
}

bool FileAtomico::aperto() const { return out_->is_open(); }

void FileAtomico::riga(const std::string& l) { *out_ << l << "\r\n"; }

bool FileAtomico::chiudi() {
    out_->flush();
    bool ok = static_cast<bool>(*out_);
    out_->close();
    chiuso_ = true;
    std::error_code ec;
    if (ok) fs::rename(tmp_, path_, ec);
    if (!ok || ec) {
        fs::remove(tmp_, ec);
        return false;
    }
    return true;
}

std::array<std::string, 4> avvisoManomesso(const std::string& file) {
    return {"Il sistema ( " + file + " ) Non esiste o e stato manomesso!",
            "Questo potrebbe succedere anche scaricando un aggiornamento",
            "del programma, Può darsi che nell'aggiornamento",
            "sia stata aggiunta qualche altra condizione."};
}


bool svuotaFileLavoro(const DataRoot& root) {
    return saveFileAtomically(root.resolve(kFileLavoro), "");
}

void azzeraColonne(Sessione& s) {
    SistemaCorrente& sys = s.sistema;
    sys.NumColonne = sys.ColonneCaricate = 0;
    sys.ColonneFinali = sys.ColonneTrovate = 0;
    sys.ColonneNuove = false;
    sys.ColonneSviluppate = false;
    sys.SistemaCaricato = false;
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
    sys.SistemaModificato = 0;
    sys.TipoSviluppo = 1;
    sys.GaranziaSistema = 0;
    sys.CodiceOrtogonale = 0;
    sys.PercentualeRiduzione = 100.0f;
    sys.NumColonne = sys.ColonneCaricate = sys.ColonneFinali = 0;
    sys.ColonneTrovate = sys.ColonneRappresentate = 0;
}

void nuovoSistema(Sessione& s) {
    nuovoSistema(s.sistema, s.condizioni, s.filtri);
    if (s.MaxColonne > 0) s.MatriceColonne_.alloca(s.MaxColonne);
}

namespace {

// Checks the column file against the counts and copies its first `spill`
// lines to a temporary working file. Nothing of the session changes.
struct ControlloColonne {
    bool ok = false;
    bool annullato = false;
    std::string errore;
};

ControlloColonne controllaColonne(const fs::path& cna, std::int64_t spill, std::int64_t store,
                                  FileAtomico* lavoro, const ProgressSink& progress,
                                  std::stop_token stop) {
    ControlloColonne r;
    std::ifstream in(cna, std::ios::binary);
    if (!in) {
        r.errore = "non esiste o non si puo leggere";
        return r;
    }
    const std::int64_t total = spill + store;
    std::string line;
    for (std::int64_t j = 1; j <= total; ++j) {
        if (!std::getline(in, line)) {
            r.errore =
                "ha " + std::to_string(j - 1) + " colonne, ne servono " + std::to_string(total);
            return r;
        }
        togliCr(line);
        if (!leggiRigaColonna(line)) {
            r.errore = "riga " + std::to_string(j) + " non valida";
            return r;
        }
        if (j <= spill && lavoro) lavoro->riga(line);
        if (j % 1000 == 0) {
            if (stop.stop_requested()) {
                r.annullato = true;
                return r;
            }
            riportaOgni1000(progress, j, total);
        }
    }
    r.ok = true;
    return r;
}

}  // namespace

EsitoSistema apriSistema(Sessione& s, const std::string& nome, VersioneDefinizione versione,
                         const ProgressSink& progress, std::stop_token stop) {
    const std::string qdf = nomeFile(nome, ".qdf");
    const fs::path path = percorso(s.dati, nome, ".qdf");
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return fallito(qdf, "non esiste");
    auto lines = readTextLines(path);
    if (!lines) return fallito(qdf, "non si puo leggere");

    const std::uint8_t modo = s.sistema.StatoCaricamentoSistema;
    if (lines->empty()) {
        // An empty definition is an empty system, not a failure.
        s.sistema.NomeSistema = nome;
        nuovoSistema(s);
        EsitoSistema e;
        e.ok = true;
        return e;
    }

    // Read into copies: the current system stays as it is until all is read.
    SistemaCorrente sys = s.sistema;
    TabelleCondizioni tab = s.condizioni;
    FiltriSistema fil = s.filtri;
    if (modo < 10) nuovoSistema(sys, tab, fil);  // every table from its default
    EsitoDefinizione d = leggiDefinizione(*lines, {sys, tab, fil}, versione, modo == 1);
    if (d.esito == EsitoLayout::Fallito) return fallito(qdf, d.errore);

    if (modo == 1) {
        sys.QuoteSistema = 1;
        sys.TipoSviluppo = sys.GaranziaSistema = sys.CodiceOrtogonale = 0;
        sys.ColonneRappresentate = 0;
        fil.colonne.NumColFiltro = 0;
    }
    if (sys.GiocaSuperStar > 1 || sys.GiocaSuperStar < 0) sys.GiocaSuperStar = 2;
    sys.NumColonne = std::clamp(sys.NumColonne, 0, std::max(s.MaxColonne, 0));
    if (sys.ColonneCaricate < sys.NumColonne) sys.ColonneCaricate = sys.NumColonne;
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
        EsitoSistema e;
        e.ok = true;
        return e;
    }

    // `CaricaColonne`: check the column file and prepare the working file
    // before anything of the current system changes.
    const std::int64_t spill = sys.ColonneCaricate - sys.NumColonne;
    const std::string cna = nomeFile(nome, ".cna");
    const fs::path cnaPath = percorso(s.dati, nome, ".cna");
    FileAtomico lavoro(s.dati.resolve(kFileLavoro));
    if (!lavoro.aperto()) return fallito("klb.klb", "non si puo scrivere");
    if (sys.ColonneCaricate > 0) {
        ControlloColonne c =
            controllaColonne(cnaPath, spill, sys.NumColonne, &lavoro, progress, stop);
        if (c.annullato) return annullato(cna);
        if (!c.ok) return fallito(cna, c.errore);
    }
    if (!lavoro.chiudi()) return fallito("klb.klb", "non si puo scrivere");

    // Commit.
    s.MatriceColonne_.alloca(s.MaxColonne);
    if (sys.NumColonne > 0) {
        std::ifstream in(cnaPath, std::ios::binary);
        std::string line;
        for (std::int64_t j = 0; j < spill; ++j) std::getline(in, line);
        for (std::int32_t j = 1; j <= sys.NumColonne; ++j) {
            std::optional<Colonna> c;
            if (std::getline(in, line)) {
                togliCr(line);
                c = leggiRigaColonna(line);
            }
            if (!c) {  // changed under us since the check: no columns
                sys.NumColonne = sys.ColonneCaricate = sys.ColonneFinali = sys.ColonneTrovate = 0;
                sys.ColonneNuove = false;
                s.MatriceColonne_.alloca(s.MaxColonne);
                svuotaFileLavoro(s.dati);
                break;
            }
            s.MatriceColonne_.scrivi(j, *c);
        }
    }
    sys.SistemaCaricato = true;
    s.sistema = std::move(sys);
    s.condizioni = std::move(tab);
    s.filtri = std::move(fil);
    EsitoSistema e;
    e.ok = true;
    return e;
}

bool perOgniColonna(const Sessione& s, const std::function<bool(const Colonna&)>& f) {
    const SistemaCorrente& sys = s.sistema;
    const std::int64_t spill = sys.ColonneCaricate - sys.NumColonne;
    if (spill > 0) {
        std::ifstream in(s.dati.resolve(kFileLavoro), std::ios::binary);
        std::string line;
        for (std::int64_t j = 0; j < spill; ++j) {
            if (!std::getline(in, line)) return false;
            togliCr(line);
            auto c = leggiRigaColonna(line);
            if (!c) return false;
            if (!f(*c)) return true;
        }
    }
    for (std::int32_t j = 1; j <= sys.NumColonne; ++j)
        if (!f(s.MatriceColonne_.leggi(j))) return true;
    return true;
}

bool aggiungiColonne(Sessione& s, const std::vector<Colonna>& nuove) {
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

EsitoSistema salvaColonne(Sessione& s, const ProgressSink& progress, std::stop_token stop) {
    SistemaCorrente& sys = s.sistema;
    const std::string cna = nomeFile(sys.NomeSistema, ".cna");
    FileAtomico out(percorso(s.dati, sys.NomeSistema, ".cna"));
    if (!out.aperto()) return fallito(cna, "non si puo scrivere");
    const std::int64_t total = sys.ColonneCaricate;
    std::int64_t done = 0;
    bool fermato = false;
    bool ok = perOgniColonna(s, [&](const Colonna& c) {
        out.riga(rigaColonna(c.data()));
        ++done;
        if (done % 1000 == 0) {
            if (stop.stop_requested()) {
                fermato = true;
                return false;
            }
            riportaOgni1000(progress, done, total);
        }
        return true;
    });
    if (fermato) return annullato(cna);
    if (!ok) return fallito("klb.klb", "il file di lavoro e piu corto delle colonne del sistema");
    if (!out.chiudi()) return fallito(cna, "non si puo scrivere");
    sys.ColonneSviluppate = false;
    sys.SistemaModificato = 0;
    sys.ColonneNuove = false;
    EsitoSistema e;
    e.ok = true;
    return e;
}

EsitoSistema salvaSistema(Sessione& s, const ProgressSink& progress, std::stop_token stop) {
    SistemaCorrente& sys = s.sistema;
    if (sys.NomeSistema == "archivio") {
        EsitoSistema e;
        e.file = "archivio.qdf";
        e.errore = "archivio: name reserved for the draw archive";
        e.titolo = "Ridotto manomesso:";
        e.avviso = {"Non e possibile salvare un sistema col nome ''archivio''",
                    "Cambiare nome a questo sistema.. grazie!!",
                    "L'archivio delle colonne vincenti, si puo caricare,",
                    "e modificarlo, ma si deve salvare con un nome diverso!"};
        return e;
    }
    const bool conColonne = s.impostazioni.SalvaColonneConSistema == 1;
    std::error_code ec;
    const bool mancaCna = !fs::exists(percorso(s.dati, sys.NomeSistema, ".cna"), ec);
    // Columns first: the definition must never count columns its file lacks.
    if (conColonne && (sys.ColonneNuove || (mancaCna && sys.ColonneCaricate > 0))) {
        EsitoSistema c = salvaColonne(s, progress, stop);
        if (!c.ok) return c;
    }
    const std::string qdf = nomeFile(sys.NomeSistema, ".qdf");
    std::string err;
    if (!writeTextLines(percorso(s.dati, sys.NomeSistema, ".qdf"),
                        scriviDefinizione(sys, s.condizioni, s.filtri, conColonne), &err)) {
        EsitoSistema e;
        e.file = qdf;
        e.errore = err.empty() ? qdf + ": non si puo scrivere" : err;
        return e;
    }
    sys.SistemaModificato = 0;
    EsitoSistema e;
    e.ok = true;
    return e;
}

EsitoSistema salvaSistemaConNome(Sessione& s, const std::string& nome, const ProgressSink& progress,
                                 std::stop_token stop) {
    const std::string vecchio = s.sistema.NomeSistema;
    const bool nuove = s.sistema.ColonneNuove;
    s.sistema.NomeSistema = nome;
    // Another name has no column file yet: write the columns there too.
    if (nome != vecchio) s.sistema.ColonneNuove = true;
    EsitoSistema e = salvaSistema(s, progress, stop);
    if (!e.ok) {
        s.sistema.NomeSistema = vecchio;
        s.sistema.ColonneNuove = nuove;
    } else if (s.impostazioni.SalvaColonneConSistema != 1) {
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
            if (!lines->empty()) {
                RecordReader r({(*lines)[0]});
                for (int k = 1; k <= 20; ++k) {
                    auto v = r.nextInt();
                    if (!v) break;
                    ss.intestazione[k] = static_cast<std::int32_t>(*v);
                }
            }
            if (lines->size() > 2) ss.TipoSistema = (*lines)[2];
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
            if (errore) *errore = p.string() + ": " + ec.message();
        }
    }
    return ok;
}

}  // namespace klb
