/*
 * Turns a system into its printed sheet: builds the boxed summary rows and the cost, then prints
 * the cost block, the header, the summary and the chosen sections, ending with the played columns.
 * It all runs through one StatoTabulato, whose position, row height and style carry over from one
 * print to the next, so each block sets or restores what it needs. The summary rows must be built
 * before the cost block, because the same call gives the cost text. A stop request is looked at
 * between sections and makes the print return false.
 */
#include "core/print/listing_summary.h"

#include <algorithm>
#include <cstdio>

#include "core/base/cost_text.h"
#include "core/print/colours.h"
#include "core/print/listing_sections.h"
#include "core/print/receipt.h"

namespace klb::print {

namespace {

std::string numero(long long v) { return conSegno(v); }

// Single-precision number as text, seven significant digits at most, a
// blank in the sign place.
std::string numeroSingolo(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
    std::string t = buf;
    // Drops the zero before the point, so 0.5 reads " .5" with the sign place; a negative number
    // starts with its minus and keeps the zero, "-0.5".
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    return f >= 0 ? " " + t : t;
}

// Puts the closing bar in column 51, the width of the border rows with their one blank and 50
// dashes. A longer row is not cut; its bar just moves right.
std::string chiusa(std::string r) {
    if (r.size() < 50) r.append(50 - r.size(), ' ');
    return r + "|";
}

// Unlike Tabulato::riga, this leaves the style set after the line, which is why it is put back to
// 0 before the sections start.
void riga(preview::cPrinterPreview& doc, StatoTabulato& st, std::string testo, int stile) {
    st.TestoRiga = std::move(testo);
    st.StileRiga = stile;
    stampaRiga(doc, st);
}

}  // namespace

// Cuts to two decimals, without rounding, and writes a comma: 20 / 7 is "2.857143" and comes out
// as "2,85" plus three blanks. The size of f tells where the point stands. From 10000 on, the
// first seven characters are returned as they are.
std::string testoFattore(float f) {
    std::string t = numeroSingolo(f);
    t.erase(0, t.find_first_not_of(' '));
    // The fixed length of 7 keeps every substr below inside the text; the furthest one starts at
    // 5.
    t.resize(7, ' ');
    auto parte = [&](std::size_t a, std::size_t n) { return t.substr(a, n); };
    std::string r = f < 10      ? parte(0, 1) + "," + parte(2, 2)
                    : f < 100   ? parte(0, 2) + "," + parte(3, 2)
                    : f < 1000  ? parte(0, 3) + "," + parte(4, 2)
                    : f < 10000 ? parte(0, 4) + "," + parte(5, 2)
                                : t;
    r.resize(7, ' ');
    return r;
}

// Returns the rows and hands the cost text back through costo. d.sistema and d.combinazioni are
// followed without a check, and the table must reach the count of numbers in play.
std::vector<std::string> righeRiepilogo(const DatiProspetto& d, std::string& costo) {
    const SistemaCorrente& s = *d.sistema;
    int inGioco = s.numeriInGioco();
    bool ortogonale = s.TipoSistema.rfind("Ortogonale", 0) == 0;
    // TipoSviluppo 3 gives 4 and 5 gives 2; the cap of 6 takes effect for values below 1.
    int garanzia = s.TipoSistema == "Sistema Cruciverba" ? 0 : std::min(7 - s.TipoSviluppo, 6);
    // Without final columns the cost is taken on the columns found.
    std::int64_t n = s.ColonneFinali < 1 ? s.ColonneTrovate : s.ColonneFinali;
    costo = costoColonne(n, d.CostoColonna, s.GiocaSuperStar, d.superStarPerSchedina);

    std::vector<std::string> r;
    const std::string bordo = " " + std::string(50, '-');
    r.push_back(bordo);
    r.push_back(chiusa(" | Concorso N.------------" + numero(d.NumeroConcorso)));
    // An orthogonal type loses its first ten characters, "Ortogonale", and shows "Ridotto" with up
    // to 16 of those after them: 27 + 7 + 16 fills the row to 50 before the bar.
    const std::string tipo = " | Tipo di sistema:------- ";
    if (ortogonale)
        r.push_back(tipo + "Ridotto" +
                    (s.TipoSistema.size() > 10 ? s.TipoSistema.substr(10, 16) : "") + "|");
    else if (s.TipoSistema.size() < 21)
        r.push_back(chiusa(tipo + s.TipoSistema));
    else
        r.push_back(tipo + s.TipoSistema);
    r.push_back(chiusa(" | Nome sistema:---------- " + s.NomeSistema));
    r.push_back(chiusa(" | Numeri in gioco:-------" + numero(inGioco)));
    r.push_back(chiusa(" | Fisse in gioco:--------" + numero(s.NumeriFissi)));
    r.push_back(chiusa(" | Colonne integrali:-----" +
                       numero((*d.combinazioni)[static_cast<std::size_t>(inGioco)])));
    r.push_back(chiusa(" | Colonne condizionate:--" + numero(s.ColonneTrovate)));
    r.push_back(chiusa(" | Colonne ridotte:-------" + numero(s.ColonneFinali)));
    r.push_back(chiusa(" | Garanzia di vincite:---" + numero(garanzia)));
    r.push_back(chiusa(" | Costo sistema:--------- Euro   " + costo));
    if (s.GiocaSuperStar == 2) r.push_back(chiusa(" | SuperStar:------------- In Gioco   "));
    // The test on ColonneFinali also keeps the division below from dividing by zero.
    if (s.ColonneRappresentate > 0 && s.ColonneFinali > 0) {
        r.push_back(chiusa(" | Colonne Rappresentate:-" + numero(s.ColonneRappresentate) + "  Su " +
                           numero(s.ColonneTrovate)));
        float f = static_cast<float>(s.ColonneRappresentate) / static_cast<float>(s.ColonneFinali);
        r.push_back(chiusa(" | Fattore di riduzione:-- " + testoFattore(f)));
    }
    if (s.GaranziaSistema >= 1 && s.GaranziaSistema <= 5 && s.TipoSistema != "Sistema Colonnare")
        r.push_back(
            chiusa(" | Copertura Sistema:-----" + numeroSingolo(s.PercentualeRiduzione) + "%"));
    r.push_back(bordo);
    return r;
}

// Returns false once a stop is seen. d.sistema and d.impostazioni must be set; colonna and
// avvisoColonne may be null, which leaves out the columns or their notice, and a null condizioni
// or filtri leaves out all the sections that need either.
bool stampaProspetto(preview::cPrinterPreview& doc, StatoTabulato& st, const DatiProspetto& d,
                     const SezioniTabulato& sezioni, const ProgressSink& progresso,
                     std::stop_token stop) {
    st.TagliaTreCaratteri = false;
    st.progresso = progresso;
    st.stop = stop;
    const SistemaCorrente& s = *d.sistema;
    const Impostazioni& imp = *d.impostazioni;
    std::string costo;
    std::vector<std::string> riepilogo = righeRiepilogo(d, costo);
    const bool grande = st.DimensioneCarattere == 14;
    const std::string rientro(grande ? 24 : 21, ' ');

    // The cost block.
    if (s.QuoteSistema < 2) {
        doc.setFontSize(32);
        st.PosizioneRiga = 38;
        riga(doc, st, rientro + "Euro", 5);
        st.PosizioneRiga = 47;
        riga(doc, st, rientro + costo, 5);
    } else {
        // The same choice of columns as in righeRiepilogo, so that the share and the full cost
        // count the same columns.
        std::int64_t n = s.ColonneFinali < 1 ? s.ColonneTrovate : s.ColonneFinali;
        // The share of the plain column price times the columns; past the
        // money type it reads "fuori misura".
        const std::string quota = quotaCedolina(d.CostoColonna, n, s.QuoteSistema);
        if (!quota.empty()) {
            st.PosizioneRiga = 18;
            doc.setFontSize(14);
            riga(doc, st, "", 1);
            riga(doc, st, "", 1);
            riga(doc, st, std::string(58, ' ') + "€ " + costo, 1);
            if (st.DimensioneCarattere == 9) ++st.PosizioneRiga;
            doc.setFontSize(24);
            // Written as a fraction, 1 over a rule over the number of shares, so four shares read
            // 1 over 4.
            riga(doc, st, std::string(38, ' ') + "1", 1);
            riga(doc, st, "", 1);
            riga(doc, st, std::string(34, ' ') + "---------", 1);
            riga(doc, st, "", 1);
            riga(doc, st, std::string(37, ' ') + numero(s.QuoteSistema), 1);
            riga(doc, st, "", 1);
            riga(doc, st, "", 1);
            doc.setFontSize(32);
            riga(doc, st, rientro + "€ " + quota, 5);
            riga(doc, st, "", 0);
        }
    }

    // The header boxes and the program's lines.
    doc.setFontSize(st.DimensioneCarattere);
    doc.drawRect(true, 4, 3, 70, 27, kBlu, kCianoChiaro);
    doc.drawRect(true, 5, 4, 69, 26, kBlu, 0xFFFFFF);
    doc.drawRect(true, 139, 3, 203, 27, kBlu, kCianoChiaro);
    doc.drawRect(true, 140, 4, 202, 26, kBlu, 0xFFFFFF);
    // The header has its own row height of 3. The saved one is put back before the summary, or the
    // rest of the listing would be printed at the header's height.
    const std::int32_t altezza = st.AltezzaRiga;
    st.AltezzaRiga = 3;
    st.PosizioneRiga = 2;
    doc.setFontName("Times New Roman");
    doc.setFontSize(14);
    doc.setFontBold(true);
    doc.drawText(76, 6, 210, 297, "Prospetto:", 256, 255);
    doc.setFontSize(28);
    doc.drawText(76, 11, 210, 297, "Estralia", 256, kBlu);
    doc.setFontName("Arial");
    doc.setFontSize(14);
    riga(doc, st,
         "  Estralia. " + std::to_string(d.versioneMaggiore) + "." +
             std::to_string(d.versioneMinore) + "." + std::to_string(d.revisione),
         4);
    st.PosizioneRiga += 3;
    riga(doc, st, "  " + d.sitoWeb, 4);
    st.PosizioneRiga += 3;
    riga(doc, st, "  " + d.contatto, 4);
    doc.setFontSize(10);
    st.PosizioneRiga = 7;
    if (!imp.IntestazioneNome.empty()) {
        static const char* tipi[] = {"",
                                     "Ricevitoria di:", "Bar di:", "Tabacchi di:", "Edicola di:"};
        std::string t = imp.IntestazioneTipo >= 1 && imp.IntestazioneTipo <= 4
                            ? tipi[imp.IntestazioneTipo]
                        : imp.IntestazioneTipo == 5 ? imp.IntestazioneTitolo
                                                    : std::string();
        // Types outside 1..5, and type 5 with an empty title, get a row of 20 dashes in place of
        // the title.
        if (t.empty()) t = std::string(26, ' ') + std::string(20, '-');
        riga(doc, st, t, 3);
        riga(doc, st, imp.IntestazioneNome, 3);
        riga(doc, st, "Via: " + imp.IntestazioneVia, 3);
        riga(doc, st, imp.IntestazioneRiga3, 3);
        riga(doc, st, "Telefono: " + imp.IntestazioneTelefono, 3);
    }
    st.AltezzaRiga = altezza;
    // A fixed position, so the summary starts at the same height whether or not the name and
    // address lines were printed.
    st.PosizioneRiga = 24;
    doc.setFontName("Courier New");
    doc.setFontSize(st.DimensioneCarattere);
    doc.setBackColor(0xFFFFFF);

    // The summary table; the SuperStar line is red.
    for (const std::string& r : riepilogo)
        riga(doc, st, r, r.find("SuperStar:") != std::string::npos ? 6 : 0);
    st.StileRiga = 0;
    report(progresso, {.done = st.NumeroFoglio, .text = "N° Foglio"});

    Tabulato tab{doc, st};
    auto fermo = [&] { return st.fermato(); };
    if (sezioni[0]) stampaNumeriInGioco(tab, s.StatoNumeriPronostico, s.NumeriFissi);
    if (fermo()) return false;
    const bool ortogonale = s.TipoSistema.rfind("Ortogonale", 0) == 0;
    // Orthogonal systems print no condition, filter or level sections, whatever the flags say; the
    // numbers in play and the columns are not affected.
    if (!ortogonale && d.condizioni && d.filtri) {
        const TabelleCondizioni& t = *d.condizioni;
        const NomiTabulato nomi = nomiCondizioni(t);
        if (sezioni[1]) {
            // The order of the array is the order on paper, and running the parts from a list puts
            // a stop check after each one.
            const std::function<void()> parti[] = {[&] { stampaCondizioniConteggio(tab, t, nomi); },
                                                   [&] { stampaRitardoAmbi(tab, t); },
                                                   [&] { stampaRitardiVari(tab, t); },
                                                   [&] { stampaCifreResti(tab, t, nomi); },
                                                   [&] { stampaSomme(tab, t, nomi); },
                                                   [&] { stampaSommaPicchetto(tab, t); },
                                                   [&] { stampaIntervalliValori(tab, t, nomi); }};
            for (const auto& parte : parti) {
                parte();
                if (fermo()) return false;
            }
        }
        // Links have flag 5 but come before the filter columns of flag 2: the flag numbers do not
        // give the print order.
        if (sezioni[5]) stampaLinkPunti(tab, t, nomi);
        if (fermo()) return false;
        if (sezioni[2]) stampaColonneFiltro(tab, t, d.filtri->colonne);
        if (fermo()) return false;
        if (sezioni[3]) {
            int larghezza = 0;
            stampaQuadriAndOr(tab, d.filtri->quadri, larghezza);
        }
        if (fermo()) return false;
        // Any one of flags 1, 2 and 3 is enough to bring the levels; stampaLivelli itself prints
        // nothing when no level is in use.
        if (sezioni[1] || sezioni[2] || sezioni[3]) stampaLivelli(tab, t, d.filtri->colonne);
        if (fermo()) return false;
    }

    if (sezioni[4] && d.colonne > 0 && d.colonna) {
        ColonneSchedine cs;
        cs.nomeSistema = s.NomeSistema;
        cs.n = d.colonne;
        cs.numColonne = s.NumColonne;
        cs.colonna = d.colonna;
        cs.giocaSuperStar = s.GiocaSuperStar;
        cs.superStarPerSchedina = d.superStarPerSchedina;
        cs.numeriSuperStar = d.numeriSuperStar;
        AvvisoColonne a = stampaColonneSchedine(doc, st, cs, kSitoTabulato);
        if (d.avvisoColonne) *d.avvisoColonne = a;
    }
    // Catches a stop that came while the columns were being printed.
    return !fermo();
}

// Every number gets a text: those without a case of their own fall to the general message, which
// shows the number and the contact given in assistenza.
AvvisoErrore avvisoErroreTabulato(int numero, const std::string& assistenza) {
    AvvisoErrore a;
    if (numero == 482 || numero == 484) {
        a.titolo = " Errore dalla stampante:";
        a.righe = {"     Esiste qualche problema che impedisce di eseguire la stampa.",
                   "     Causa e soluzione dell'errore:",
                   "",
                   "°  Non è stata installata nessuna stampante nel sistema.",
                   "            Aprire le impostazioni delle stampanti del sistema",
                   "            (CUPS) e aggiungere una stampante.",
                   "",
                   "°  La stampante non è in linea.",
                   "            Accendere la stampante.",
                   "",
                   "°  La stampante è inceppata oppure la carta è esaurita.",
                   "            Sbloccare la stampante o aggiungere la carta."};
    } else if (numero == 483) {
        a.titolo = "Errore dalla stampante:";
        a.righe = {"", "Il driver della stampante in uso non supportato dal programma.",
                   "Stampante dos non supportata.",
                   "Usare una stampante con un driver grafico del sistema."};
    } else if (numero == 53 || numero == 62) {
        a.titolo = "File manomesso o inesistente:";
        a.righe = {"", "Sistema non elaborato", "inesistente o manomesso.", ""};
    } else {
        a.titolo = "Errore:";
        a.righe = {"Errore Imprevisto  N° =" + conSegno(numero),
                   "mandare un E-Mail a  " + assistenza, "con il numero dell'errore e il nome",
                   "della finestra dove si è verificato grazie."};
    }
    return a;
}

}  // namespace klb::print
