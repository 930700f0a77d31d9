/*
 * Turns the state of a crossword into the texts its slip shows, and keeps the slip's eleven
 * colours in a small text file. `figureCedolina` does the first job in one pass, reading the
 * state, the settings and the counts it is handed and changing none of them. The colour functions
 * form a round trip: the text is parsed into ten whole numbers and one floating value, and written
 * back as eleven whole lines. Both directions round through `colore`, so an odd value in the file
 * ends as a valid 32-bit number.
 */
#include "core/print/summary.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/print/receipt.h"
#include "core/print/slip_pictures.h"

namespace klb {

namespace {

// Indexed directly by the guarantee code, so the order of the entries matters; the leading blanks
// are part of the text and separate it from what `figureCedolina` puts before it.
constexpr const char* kGaranzie[] = {"    Garanzia integrale",
                                     "    Garanzia 5 punti  su 6 Numeri",
                                     "    Garanzia 4 punti  su 6 Numeri",
                                     "    Garanzia 3 punti  su 6 Numeri",
                                     "    Garanzia 5 punti  su 5 Numeri",
                                     "    Garanzia 4 punti  su 4 Numeri",
                                     "    Garanzia 3 punti  su 3 Numeri"};

// Trims blanks only, not tabs; a string of blanks alone gives an empty one.
std::string senzaBordi(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The number a line begins with (blanks before it skipped); 0 when none.
double valoreRiga(std::string_view r) {
    while (!r.empty() && (r.front() == ' ' || r.front() == '\t')) r.remove_prefix(1);
    // `from_chars` does not accept a leading plus, so it is dropped here; a minus is left for it
    // to read.
    if (!r.empty() && r.front() == '+') r.remove_prefix(1);
    double v = 0;
    // The fixed format reads no exponent, so "1e3" gives 1. Text after the number is ignored, and
    // "inf" or "nan", which parse, are turned to 0 by the finite check.
    const auto [fine, ec] =
        std::from_chars(r.data(), r.data() + r.size(), v, std::chars_format::fixed);
    if (ec != std::errc{} || !std::isfinite(v)) return 0;
    return v;
}

// Clamps before the cast, because converting a double outside the 32-bit range is undefined.
// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
std::int32_t colore(double v) {
    const double r = std::nearbyint(v);  // ties to even
    if (r <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (r >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

}  // namespace

std::string testoConteggioSistemi(std::int64_t n) {
    std::string s = std::to_string(n);
    if (s.size() == 1) s += ' ';
    return s;
}

// The range check guards the table index; the empty result is also how `figureCedolina` recognises
// a code without a text.
std::string testoGaranziaCedolina(int tipo) {
    return tipo >= 0 && tipo <= 6 ? kGaranzie[tipo] : "";
}

std::string righeIntestazioneCedolina(const Impostazioni& imp) {
    if (imp.IntestazioneNome.empty()) return {};
    // The title line is the same as the receipt's.
    const std::array<std::string, 6> r = print::righeIntestazione(imp);
    return r[1] + "\n" + imp.IntestazioneNome + "\nVia: " + imp.IntestazioneVia + "\n " +
           imp.IntestazioneRiga3 + "\nTel. " + imp.IntestazioneTelefono;
}

// `d.g` and `d.imp` are dereferenced unchecked, so both must be set. Fields not assigned here keep
// the defaults of `FigureCedolina`, such as "----" for the directions.
FigureCedolina figureCedolina(const DatiCedolina& d) {
    FigureCedolina f;
    const StatoCruciverba& g = *d.g;
    f.caption = "Cedolina Cruciverba:  " + g.NomeSchemaCruciverba + ".sck";
    int inGioco = 0;
    for (int n = 1; n <= 90; ++n) inGioco += numeriCruciverba(g)[static_cast<std::size_t>(n)] != 0;
    f.numeriInGioco = "Numeri in Gioco" + std::to_string(inGioco);
    f.superStar = d.giocaSuperStar == 2;
    f.cruciverba = std::to_string(g.GrigliaRighe) + "  X " + std::to_string(g.GrigliaColonne);
    // The total stands alone, so the blank added to a one-digit count is trimmed off; the
    // directions below keep it.
    f.sistemi = senzaBordi(testoConteggioSistemi(d.conteggio.totale[0]));
    f.diagPrincipali = g.DiagPrincipali == 1 ? "Sì" : "No";
    f.diagSecondarie = g.DiagSecondarie == 1 ? "Sì" : "No";

    // A code outside the table keeps the text met before it.
    std::string garanzia;
    auto prendi = [&garanzia](int codice) {
        if (const std::string t = testoGaranziaCedolina(codice); !t.empty()) garanzia = t;
    };
    // Entry 5 goes first: it is the text of the global mode and also the fallback for direction 1
    // in normal mode.
    prendi(g.GaranzieCruciverba[5]);
    switch (g.ModoCruciverba) {
        case modo::kGlobale:
            f.sviluppo = "Globale" + garanzia;
            break;
        case modo::kNormale:
            f.sviluppo = "Normale";
            break;
        case modo::kAvanzata:
            f.sviluppo = "Avanzato";
            break;
        default:
            break;
    }
    const Currency costo = d.imp->CostoColonna;
    f.colonne = std::to_string(d.colonne);
    f.costo = senzaBordi(costoColonne(d.colonne, costo, d.giocaSuperStar));
    // Below two shares the full cost is the amount to pay and `f.quote` keeps its default "1".
    if (d.quote >= 2) {
        f.importo = "€ " + print::quotaImporto(costo.checkedTimes(d.colonne), d.quote);
        f.quote = std::to_string(d.quote);
    } else {
        f.importo = "€ " + f.costo;
    }
    // Entry 0 of the totals was used above for all systems, so the directions start at 1 and
    // `direzioni[0]` stays empty.
    for (int k = 1; k <= 4; ++k) {
        const std::string conto =
            testoConteggioSistemi(d.conteggio.totale[static_cast<std::size_t>(k)]);
        std::string& t = f.direzioni[static_cast<std::size_t>(k)];
        if (g.ModoCruciverba == modo::kNormale) {
            // An unknown code inherits the text of the direction before it: with codes 1 and 9 for
            // directions 1 and 2, both show "Garanzia 5 punti  su 6 Numeri".
            prendi(g.GaranzieCruciverba[static_cast<std::size_t>(k)]);
            t = conto + " - Colonne " +
                std::to_string(d.totali.perDirezione[static_cast<std::size_t>(k)]) + " -" +
                garanzia;
        } else if (g.ModoCruciverba == modo::kGlobale || g.ModoCruciverba == modo::kAvanzata) {
            t = conto;
        }
    }
    f.uguali = d.sviluppato ? std::to_string(d.uguali) : "0";
    f.titolo = "Nome Sistema: " + g.NomeSchemaCruciverba +
               "            CRUCIVERBA              KLB-Marvesoft " + d.versione;
    // In normal mode the header is only flagged as hidden; its text is filled in all the same.
    f.intestazioneVisibile = g.ModoCruciverba != modo::kNormale;
    f.intestazione = righeIntestazioneCedolina(*d.imp);
    return f;
}

ColoriCedolina leggiColoriCedolina(std::string_view testo) {
    ColoriCedolina c;
    const std::vector<std::string> righe = splitLines(testo);
    if (righe.empty()) return c;
    // A short file repeats the last line read.
    double v = 0;
    for (std::size_t i = 0; i < 11; ++i) {
        if (i < righe.size()) v = valoreRiga(righe[i]);
        if (i < 10)
            c.colori[i] = colore(v);
        else
            c.diagonali = v;
    }
    return c;
}

ColoriCedolina LeggiColoriCedolina(const DataRoot& root) {
    const auto b = readFileBytes(root.resolve("piramide\\cedolac.txt"));
    return b ? leggiColoriCedolina(*b) : ColoriCedolina{};
}

// The diagonals' colour is rounded only here, so a fraction read from the file is lost on saving:
// 12.5 is written as 12.
std::string testoColoriCedolina(const ColoriCedolina& c) {
    std::string s;
    for (std::int32_t v : c.colori) s += std::to_string(v) + "\r\n";
    return s + std::to_string(colore(c.diagonali)) + "\r\n";
}

std::string salvaColoriCedolina(const DataRoot& root, const ColoriCedolina& c, bool* sostituito) {
    std::string err;
    // A failure must never return an empty string, since that means success to the caller; hence
    // the fallback message.
    if (!saveFileAtomically(root.resolve("piramide\\cedolac.txt"), testoColoriCedolina(c), &err,
                            sostituito))
        return err.empty() ? "Impossibile scrivere il file piramide\\cedolac.txt" : err;
    return {};
}

// Takes the third of the ten colours for the numbers, and rounds the diagonals' value to a whole
// colour.
ColoriProspetto leggiColoriProspetto(const DataRoot& root) {
    const ColoriCedolina c = LeggiColoriCedolina(root);
    return {c.colori[2], colore(c.diagonali)};
}

std::array<std::int32_t, 2> dimensionaFotoCruciverba(std::int32_t larghezza, std::int32_t altezza) {
    return print::scalaFoto(larghezza, altezza, 2700, 2700, 3900);
}

}  // namespace klb
