#include "core/archive/working_selection.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "core/archive/archive_file.h"
#include "core/archive/delay_scans.h"
#include "core/archive/personal_archives.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace klb {

namespace {

// Whole number of a text field; nullopt when it is not one.
std::optional<long long> number(std::string_view s) { return parseInt(trim(s)); }

constexpr std::size_t kLarghezzaSelezione = 31;
// What the selection is after a write, as a chosen personal archive that
// gives way to it is told.
constexpr std::string_view kOraTuttoArchivio = "ora è tutto l'archivio vrel\\archivio.cna";
constexpr std::string_view kOraImpostazioni =
    "ora sono le estrazioni dell'archivio vrel\\archivio.cna scelte dalle impostazioni di "
    "ricerca";
// Lines a notice names at most, a longer list cut short.
constexpr std::size_t kRigheNominate = 10;

// The archive's draws (their index in `estrazioni`) whose lines lie in the
// range; damaged lines are not among them.
std::pair<std::size_t, std::size_t> estrazioniNelRange(const LetturaEstrazioni& archivio,
                                                       const ImpostazioniRicerca& imp) {
    const auto& e = archivio.estrazioni;
    auto riga = [](const Estrazione& x, std::int64_t r) {
        return static_cast<std::int64_t>(x.riga) < r;
    };
    const auto da =
        std::lower_bound(e.begin(), e.end(), std::max<std::int64_t>(imp.primaRiga, 1), riga);
    const auto a = std::lower_bound(da, e.end(), imp.ultimaRiga + 1, riga);
    return {static_cast<std::size_t>(da - e.begin()), static_cast<std::size_t>(a - e.begin())};
}

// The draws of the archive's range that pass the filters, each given to
// `prendi` with its line, in file order, as the monthly count needs. The
// reading may be changed at the draws already given.
template <class Lettura, class Prendi>
void perOgniConcorsoScelto(Lettura& archivio, const ImpostazioniRicerca& imp, Prendi&& prendi) {
    FiltroConcorsi f(imp);
    const auto [da, a] = estrazioniNelRange(archivio, imp);
    for (std::size_t k = da; k < a; ++k) {
        auto& e = archivio.estrazioni[k];
        const std::string& riga = archivio.righe[e.riga - 1];
        if (f.passa(e, riga)) prendi(e, riga);
    }
}

// The line telling that a personal archive chosen as the selection gave way.
std::string selezioneNonPiu(const std::string& personale, std::string_view ora) {
    return "La selezione non è più l'archivio personale " + personale + ": " + std::string(ora) +
           ".";
}

// A selection taken from a reading, draw by draw in file order: its lines,
// each cut to 31 characters, and their draws, moved to the front of the
// reading's own draws as a reading of the written lines gives them (their
// line there, their place among its draws of the year, no prize text). So
// the selection is counted as it is made, never read back, and its draws
// take no room beside the archive's. Lines `daRiga`..`aRiga` of the reading
// are those it is taken from: a line among them that no reader takes is
// left out (it is no draw of the reading) and told.
class SelezioneInCorso {
public:
    // At most `quante` draws are taken.
    SelezioneInCorso(LetturaEstrazioni& l, std::size_t quante, std::size_t daRiga,
                     std::size_t aRiga)
        : l_(l), daRiga_(daRiga), aRiga_(aRiga) {
        testo_.reserve(quante * (kLarghezzaSelezione + 2));
    }
    // `e` is a draw of the reading not passed yet, `riga` its line.
    void prendi(Estrazione& e, const std::string& riga) {
        // The file's bytes as they are taken, not a string a line beside
        // them: the written text is all the selection keeps of its lines.
        testo_ += utf8ToCp1252(caratteri(riga, 1, kLarghezzaSelezione));
        testo_ += "\r\n";
        e.premi.clear();
        e.riga = prese_ + 1;
        numera_(e);
        Estrazione& posto = l_.estrazioni[prese_++];
        if (&posto != &e) posto = std::move(e);
    }
    // Writes the lines as the selection and, once they are written, makes
    // their draws the state's; returns what the user is told of it.
    // `personale` is the personal archive the lines come from ("" for the
    // archive); `ora` what the selection then is, told when it takes the
    // place of a personal archive chosen before.
    ScritturaSelezione scrivi(const DataRoot& root, StatoArchivio& s, std::string* errore,
                              const std::string& personale = {},
                              std::string_view ora = kOraTuttoArchivio) {
        std::string lasciateFuori = avvisoRigheLasciateFuori(l_, daRiga_, aRiga_, prese_);
        // The reading's lines and the draws not taken go before the write,
        // which needs room for the file's text: they are never held beside it.
        l_.estrazioni.resize(prese_);
        l_.righe = {};
        std::string err;
        bool sostituita = false;
        const bool scritta =
            saveFileAtomically(root.resolve(kFileSelezione), testo_, &err, &sostituita);
        testo_ = {};
        if (!scritta && !sostituita) {
            if (errore) *errore = err;
            return ScritturaSelezione::fallita();
        }
        // In the file's place, though the disk may have reported an error
        // after: the state follows the file, and the error is told.
        contaEstrazioni(std::move(l_), s);
        ScritturaSelezione w;
        w.lasciateFuori = std::move(lasciateFuori);
        w.erroreDisco = std::move(err);
        if (!s.archivioPersonale.empty() && s.archivioPersonale != personale)
            w.personaleLasciato = selezioneNonPiu(s.archivioPersonale, ora);
        s.archivioPersonale = personale;
        return w;
    }

private:
    LetturaEstrazioni& l_;
    std::size_t daRiga_, aRiga_;
    std::string testo_;
    std::size_t prese_ = 0;
    NumeraConcorsi numera_;
};

// The selection of the first `quante` draws of `l`.
ScritturaSelezione scriviPrime(const DataRoot& root, LetturaEstrazioni& l, std::size_t quante,
                               StatoArchivio& s, std::string* errore,
                               const std::string& personale = {}) {
    quante = std::min(quante, l.estrazioni.size());
    // The lines up to the first draw not taken.
    const std::size_t aRiga =
        quante < l.estrazioni.size() ? l.estrazioni[quante].riga - 1 : l.righe.size();
    SelezioneInCorso sel(l, quante, 1, aRiga);
    for (std::size_t k = 0; k < quante; ++k) {
        Estrazione& e = l.estrazioni[k];
        sel.prendi(e, l.righe[e.riga - 1]);
    }
    return sel.scrivi(root, s, errore, personale);
}

}  // namespace

int giornoSettimana(int giorno, int mese, int anno) {
    if (anno < 100 || anno > 9999 || mese < 1 || mese > 12 || giorno < 1 ||
        giorno > giorniDelMese(mese, anno))
        return 0;
    // Days from 1970-01-01 (a Thursday) by the civil-from-days inverse.
    int y = anno - (mese <= 2);
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    int doy = (153 * (mese + (mese > 2 ? -3 : 9)) + 2) / 5 + giorno - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    long long wd = ((days % 7) + 7 + 3) % 7;  // 0 Monday
    return static_cast<int>(wd) + 1;
}

bool FiltroConcorsi::passa(const Estrazione& e, std::string_view riga) {
    // An empty draw has no date: it passes, and takes no place in the
    // monthly contest count.
    if (e.vuota()) return true;
    const std::string data = caratteri(riga, 20, 10);
    const std::string giorno = caratteri(data, 1, 2), mese = caratteri(data, 4, 2),
                      anno = caratteri(data, 7, 4);
    concorso_ = (primo_ || mese != mesePrecedente_) ? 1 : concorso_ + 1;
    primo_ = false;
    mesePrecedente_ = mese;
    if (concorso_ >= 1 && concorso_ <= 14 && !imp_.concorsoAttivo(concorso_)) return false;
    auto g = number(giorno), m = number(mese), a = number(anno);
    if (g && m && a) {
        int wd = giornoSettimana(static_cast<int>(*g), static_cast<int>(*m), static_cast<int>(*a));
        if (wd != 0 && !imp_.giornoAttivo(wd)) return false;
    }
    int mv = valoreCampo(mese);
    if (mv >= 1 && mv <= 12 && !imp_.meseAttivo(mv)) return false;
    return true;
}

std::vector<std::string> selezioneConcorsi(const LetturaEstrazioni& archivio,
                                           const ImpostazioniRicerca& imp) {
    std::vector<std::string> out;
    perOgniConcorsoScelto(archivio, imp, [&](const Estrazione&, const std::string& riga) {
        out.push_back(caratteri(riga, 1, kLarghezzaSelezione));
    });
    return out;
}

AnteprimaRicerca contaConcorsiInGioco(const LetturaEstrazioni& archivio,
                                      const ImpostazioniRicerca& imp) {
    AnteprimaRicerca a;
    const std::vector<std::string>& righe = archivio.righe;
    const auto n = static_cast<std::int64_t>(righe.size());
    const std::int64_t first = std::max<std::int64_t>(imp.primaRiga, 1);
    if (first <= imp.ultimaRiga && first <= n) a.dataPrima = caratteri(righe[first - 1], 20, 10);
    if (imp.ultimaRiga >= 1 && imp.ultimaRiga <= n)
        a.dataUltima = caratteri(righe[imp.ultimaRiga - 1], 20, 10);
    perOgniConcorsoScelto(archivio, imp,
                          [&](const Estrazione&, const std::string&) { ++a.conteggio; });
    return a;
}

ScritturaSelezione scriviSelezioneConcorsi(const DataRoot& root, const ImpostazioniRicerca& imp,
                                           StatoArchivio& s, std::string* errore) {
    LetturaEstrazioni l = leggiFileArchivio(root);
    s.erroreArchivio = l.errore;
    const auto [da, a] = estrazioniNelRange(l, imp);
    const auto primaRiga = static_cast<std::size_t>(std::max<std::int64_t>(imp.primaRiga, 1));
    const auto ultimaRiga = static_cast<std::size_t>(std::max<std::int64_t>(imp.ultimaRiga, 0));
    SelezioneInCorso sel(l, a - da, primaRiga, ultimaRiga);
    perOgniConcorsoScelto(l, imp,
                          [&](Estrazione& e, const std::string& riga) { sel.prendi(e, riga); });
    return sel.scrivi(root, s, errore, {}, kOraImpostazioni);
}

ScritturaSelezione scriviTuttoArchivio(const DataRoot& root, StatoArchivio& s,
                                       std::string* errore) {
    LetturaEstrazioni l = leggiFileArchivio(root);
    s.erroreArchivio = l.errore;
    return scriviPrime(root, l, l.estrazioni.size(), s, errore);
}

ScritturaSelezione apriArchivioPersonale(const DataRoot& root, const std::string& nome,
                                         StatoArchivio& s, std::string* errore) {
    auto fail = [&](const std::string& m) {
        if (errore) *errore = m;
        return ScritturaSelezione::fallita();
    };
    const std::string rel = "vrel\\" + nome + ".cna";
    if (nome.empty() || nome.find_first_of("/\\") != std::string::npos || nome == "archivio2")
        return fail("Nome di archivio non valido: " + nome);
    LetturaEstrazioni l = leggiEstrazioni(root.resolve(rel), rel);
    if (!l.aperto) {
        // One that is there is named with why it cannot be read (a FIFO in its place).
        std::error_code ec;
        if (std::filesystem::exists(root.resolve(rel), ec))
            return fail(readFailure(root.resolve(rel)));
        return fail("L'archivio " + rel + " non esiste o non si può leggere.");
    }
    // Chosen as every archive is: a line no reader takes is left out and
    // told (`ScritturaSelezione::lasciateFuori`), the others are the selection.
    constexpr std::size_t kMassimo = 1000000;
    // The user's own choice, which its box tells: no personal archive chosen
    // before is said to give way to it.
    if (!l.estrazioni.empty() || rel == kFileArchivio) {
        ScritturaSelezione w =
            scriviPrime(root, l, kMassimo, s, errore, rel == kFileArchivio ? "" : rel);
        w.personaleLasciato.clear();
        return w;
    }
    // No draw: the whole archive now, not an empty selection that the
    // window's closing would replace after telling it "senza estrazioni".
    ScritturaSelezione w = scriviTuttoArchivio(root, s, errore);
    if (!w.riuscita) return w;
    w.personaleLasciato.clear();
    std::string t = l.errore.empty() ? "" : l.errore + " ";
    t += "L'archivio " + rel + " non ha estrazioni: la selezione è tutto l'archivio " +
         kFileArchivio;
    if (!w.lasciateFuori.empty())
        t += ". " + w.lasciateFuori;
    else if (s.NumColVincenti == 0)
        t += ", che non ha estrazioni.";
    else
        t += s.NumColVincenti == 1 ? ", con la sua riga."
                                   : ", con le sue " + std::to_string(s.NumColVincenti) + " righe.";
    w.lasciateFuori = std::move(t);
    w.tuttoArchivio = true;
    return w;
}

namespace {

// The lines a write leaves out, told by the one rule: `danno` names the
// first of `fuori` (from 1, ascending); `origine` gives where a line came
// from ("" when it is not known).
template <class Origine>
std::string righeLasciateFuori(const std::string& danno, const std::vector<std::size_t>& fuori,
                               std::size_t tenute, Origine&& origine) {
    if (fuori.empty()) return {};
    std::string t = danno;
    if (fuori.size() == 1) {
        if (const std::string o = origine(fuori.front()); !o.empty())
            t += " Viene dalla " + o + ".";
        t += " La riga è lasciata fuori dalla selezione";
    } else {
        // The lines are named, a long list cut short.
        t += " Non sono estrazioni " + std::to_string(fuori.size()) + " righe (";
        for (std::size_t k = 0; k < fuori.size() && k < kRigheNominate; ++k) {
            t += (k ? ", " : "") + std::to_string(fuori[k]);
            if (const std::string o = origine(fuori[k]); !o.empty()) t += " dalla " + o;
        }
        if (fuori.size() > kRigheNominate) t += ", ...";
        t += "): sono lasciate fuori dalla selezione";
    }
    if (tenute == 0) return t + ", che resta senza estrazioni.";
    if (tenute == 1) return t + ", che tiene l'altra riga.";
    return t + ", che tiene le altre " + std::to_string(tenute) + " righe.";
}

// The first `n` characters of `line`, as `caratteri` cuts them, without a copy.
std::string_view primiCaratteri(std::string_view line, std::size_t n) {
    return line.substr(0, byteDelCarattere(line, n));
}

// Where each of the lines `cercate` came from: "riga 302 di
// vrel\archivio.cna", the first line whose first 31 characters are that
// line, looked for first in the personal archives, in the order they are
// listed, then in the archive: a personal archive is cut from the archive,
// so its lines are in both, and the file to mend is the one the user chose
// the selection from. "" when none has it. Each file is read once, and only
// while a line is still sought.
std::vector<std::string> originiRighe(const DataRoot& root,
                                      const std::vector<std::string>& cercate) {
    std::vector<std::string> out(cercate.size());
    // The lines sought, each with its places in `cercate`.
    std::unordered_map<std::string_view, std::vector<std::size_t>> daTrovare;
    for (std::size_t k = 0; k < cercate.size(); ++k)
        daTrovare[primiCaratteri(cercate[k], kLarghezzaSelezione)].push_back(k);
    std::vector<std::string> nomi = elencaArchiviPersonali(root);
    std::stable_partition(nomi.begin(), nomi.end(),
                          [](const std::string& n) { return n != "archivio"; });
    for (const std::string& nome : nomi) {
        if (daTrovare.empty()) break;
        const std::string rel = "vrel\\" + nome + ".cna";
        auto linee = readTextLines(root.resolve(rel));
        if (!linee) continue;
        togliMarcaBom(*linee);
        for (std::size_t n = 0; n < linee->size() && !daTrovare.empty(); ++n) {
            const auto trovata = daTrovare.find(primiCaratteri((*linee)[n], kLarghezzaSelezione));
            if (trovata == daTrovare.end()) continue;
            const std::string origine =
                "riga " + std::to_string(n + 1) + " di " + messageFileName(root.resolve(rel));
            for (std::size_t k : trovata->second) out[k] = origine;
            daTrovare.erase(trovata);
        }
    }
    return out;
}

// The notice of the selection's own damaged lines, the first ones each
// followed by `origini`'s text of the same place ("" or none: not known).
std::string avvisoDanno(const RigheDanneggiateSelezione& d,
                        const std::vector<std::string>& origini) {
    return righeLasciateFuori(d.danno, d.righe, d.tenute, [&](std::size_t riga) {
        for (std::size_t k = 0; k < origini.size() && k < d.righe.size(); ++k)
            if (d.righe[k] == riga) return origini[k];
        return std::string();
    });
}

}  // namespace

std::string avvisoRigheLasciateFuori(const LetturaEstrazioni& l, std::size_t daRiga,
                                     std::size_t aRiga, std::size_t tenute) {
    std::vector<std::size_t> fuori;
    for (std::size_t r : l.scartate)
        if (r >= daRiga && r <= aRiga) fuori.push_back(r);
    if (fuori.empty()) return {};
    return righeLasciateFuori(l.dannoAllaRiga(fuori.front()), fuori, tenute,
                              [](std::size_t) { return std::string(); });
}

RigheDanneggiateSelezione righeDanneggiateSelezione(const LetturaEstrazioni& selezione) {
    RigheDanneggiateSelezione d;
    if (selezione.scartate.empty()) return d;
    d.danno = selezione.dannoAllaRiga(selezione.scartate.front());
    d.righe = selezione.scartate;
    d.tenute = selezione.estrazioni.size();
    for (std::size_t k = 0; k < d.righe.size() && k < kRigheNominate; ++k)
        d.nominate.push_back(selezione.righe[d.righe[k] - 1]);
    return d;
}

std::string avvisoRigheSelezione(const RigheDanneggiateSelezione& d) { return avvisoDanno(d, {}); }

std::string avvisoRigheSelezione(const DataRoot& root, const LetturaEstrazioni& selezione) {
    const RigheDanneggiateSelezione d = righeDanneggiateSelezione(selezione);
    return avvisoDanno(d, originiRighe(root, d.nominate));
}

std::string avvisoScansione(const DataRoot& root, const StatoArchivio& s) {
    const RigheDanneggiateSelezione& d = s.dannoSelezione;
    if (d.righe.empty()) return s.erroreScansione;
    return avvisoDanno(d, originiRighe(root, d.nominate));
}

bool aggiornaSelezione(const DataRoot& root, StatoArchivio& s) {
    return eseguiScansioniArchivio(root, s);
}

ImpostazioniRicerca impostazioniRicercaSalvate(const DataRoot& root, std::int64_t righeArchivio) {
    ImpostazioniRicerca imp = ImpostazioniRicerca::predefinite(righeArchivio);
    leggiImpostazioniRicerca(root, imp);
    return imp;
}

ScritturaSelezione scriviSelezioneDaImpostazioni(const DataRoot& root,
                                                 const ImpostazioniRicerca& imp, StatoArchivio& s,
                                                 std::string* errore) {
    const std::string personale = s.archivioPersonale;
    ScritturaSelezione w = imp.selezione ? scriviSelezioneConcorsi(root, imp, s, errore)
                                         : scriviTuttoArchivio(root, s, errore);
    // An empty selection is never left behind: it becomes the whole archive,
    // whose write tells every line left out, and the personal archive it
    // took the place of.
    if (w.riuscita && s.NumColVincenti == 0) {
        w = scriviTuttoArchivio(root, s, errore);
        if (w.riuscita && !personale.empty() && s.archivioPersonale.empty())
            w.personaleLasciato = selezioneNonPiu(personale, kOraTuttoArchivio);
    }
    return w;
}

ScritturaSelezione ripristinaSelezioneMancante(const DataRoot& root, StatoArchivio& s,
                                               std::string* errore) {
    std::error_code ec;
    if (std::filesystem::exists(root.resolve(kFileSelezione), ec) || ec) return {};
    const LetturaEstrazioni l = leggiFileArchivio(root);
    s.erroreArchivio = l.errore;
    if (!l.aperto) return {};  // nothing to make it from
    const ImpostazioniRicerca imp =
        impostazioniRicercaSalvate(root, static_cast<std::int64_t>(l.righe.size()));
    return scriviSelezioneDaImpostazioni(root, imp, s, errore);
}

bool risanaSelezione(const DataRoot& root, StatoArchivio& s, std::string* errore) {
    LetturaEstrazioni l = leggiSelezione(root);
    if (!l.aperto || l.scartate.empty()) return true;
    // The lines it leaves out are those the user has just been told; it
    // comes from where the selection came from.
    if (!scriviPrime(root, l, l.estrazioni.size(), s, errore, s.archivioPersonale).riuscita)
        return false;
    aggiornaSelezione(root, s);
    return true;
}

ScritturaSelezione confermaRicerca(const DataRoot& root, const ImpostazioniRicerca& imp,
                                   StatoArchivio& s, std::string* errore) {
    ScritturaSelezione w = scriviSelezioneDaImpostazioni(root, imp, s, errore);
    std::string err2;
    const bool saved = salvaImpostazioniRicerca(root, imp, &err2);
    if (w.riuscita && !saved && errore) *errore = err2;
    // The selection may be written though the settings are not: what it
    // left out is told all the same.
    w.riuscita = w.riuscita && saved;
    aggiornaSelezione(root, s);
    w.scansionata = true;
    return w;
}

ScritturaSelezione chiudiRicerca(const DataRoot& root, bool dopoSalvataggioArchivio,
                                 StatoArchivio& s, std::string* errore) {
    if (s.NumColVincenti != 0 && !dopoSalvataggioArchivio) return {};  // nothing written
    ScritturaSelezione w = scriviTuttoArchivio(root, s, errore);
    aggiornaSelezione(root, s);
    w.scansionata = true;
    return w;
}

bool archivioVuoto(const DataRoot& root) {
    std::error_code ec;
    const auto path = fileArchivio(root);
    if (!std::filesystem::exists(path, ec)) return !ec;
    return std::filesystem::is_regular_file(path, ec) &&
           std::filesystem::file_size(path, ec) == 0 && !ec;
}

std::string avvisoNessunaEstrazione(const DataRoot& root) {
    // The file that lacks the draws is the one named: the archive itself
    // when it has none, else the selection taken from it.
    if (archivioVuoto(root))
        return "L'archivio delle estrazioni (" + std::string(kFileArchivio) +
               ") non ha ancora estrazioni: inserirle con \"Aggiornamento archivio\" (F9) o "
               "scaricarle con \"Aggiornamento tramite Internet\" (menu Archivio).";
    return "La selezione dell'archivio (" + std::string(kFileSelezione) +
           ") non contiene estrazioni: sceglierle con \"Impostazioni di Ricerca\" (menu "
           "Archivio).";
}

ProblemaSelezione problemaLetturaSelezione(const DataRoot& root, const LetturaEstrazioni& l) {
    if (l.aperto) return {EsitoSelezione::Letta, l.errore};
    std::error_code ec;
    if (!std::filesystem::exists(fileSelezione(root), ec) && !ec && archivioVuoto(root))
        return {EsitoSelezione::NessunArchivio, avvisoNessunaEstrazione(root)};
    // One that is there is named with why it cannot be read (a FIFO in its place).
    if (std::filesystem::exists(fileSelezione(root), ec))
        return {EsitoSelezione::Illeggibile, readFailure(fileSelezione(root))};
    return {EsitoSelezione::Illeggibile,
            "Il file " + std::string(kFileSelezione) + " manca o non si può leggere."};
}

std::vector<std::string> estrazioniNonLette(const DataRoot& root) {
    std::vector<std::string> out;
    // A missing one is made or told elsewhere.
    for (const std::filesystem::path& f : {fileArchivio(root), fileSelezione(root)})
        if (std::string detto = readRefusal(f); !detto.empty()) out.push_back(std::move(detto));
    return out;
}

std::string avvisoSelezione(const DataRoot& root, std::size_t estrazioni,
                            const std::string& erroreArchivio, const std::string& erroreSelezione,
                            EsitoSelezione esitoSelezione) {
    // The archive's own damage first: the selection is taken from it.
    std::string problema = erroreArchivio.empty() || erroreSelezione.empty()
                               ? erroreArchivio + erroreSelezione
                               : erroreArchivio + "\n" + erroreSelezione;
    // No draw, and nothing else wrong (or nothing but the lack of an
    // archive): the one hint of why and what to do.
    if (estrazioni == 0 && (problema.empty() || esitoSelezione == EsitoSelezione::NessunArchivio))
        return avvisoNessunaEstrazione(root);
    return problema;
}

}  // namespace klb
