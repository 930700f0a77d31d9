/*
 * Turns the outcome of a single-column check into grid rows, printed lines and window lookups.
 * debugCondizioniColonna runs the check on a snapshot and passes its result to righeDebug, which
 * builds one row after another in the order of the check's items and uses testoNumero and
 * nomeCondizioneDebug for the texts. soloErrori then thins those rows by their segno flag, and
 * lineeStampaDebug and stampaLineeTesto carry them to paper. The codice stored in each row is the
 * link back: finestraDellaRiga maps it to a window, so a code written in righeDebug must have its
 * meaning there too.
 */
#include "core/check/debug_rows.h"

#include <array>

#include "core/base/textfile.h"
#include "core/conditions/levels.h"
#include "core/develop/engine.h"

namespace klb {

// The value is split by integer division, so no rounding occurs: 1250 with scale 100 gives 12 and
// remainder 50, written " 12.5". The sign is put in front of the text separately, which keeps it
// when the whole part is zero: -5 with scale 100 becomes "-0.05". A scale below 1 counts as 1.
std::string testoNumero(std::int64_t valore, std::int32_t scala) {
    if (scala < 1) scala = 1;
    const bool negativo = valore < 0;
    // Negating in unsigned arithmetic keeps the smallest 64-bit value valid; negating it as a
    // signed number would overflow.
    const std::uint64_t a = negativo ? std::uint64_t(0) - static_cast<std::uint64_t>(valore)
                                     : static_cast<std::uint64_t>(valore);
    const auto s = static_cast<std::uint64_t>(scala);
    std::string t = (negativo ? "-" : " ") + std::to_string(a / s);
    if (s > 1 && a % s != 0) {
        std::string dec = std::to_string(a % s);
        // The remainder loses its leading zeros in to_string, so they are put back: 1205 with
        // scale 100 leaves 5, which must become "05" to give " 12.05" and not " 12.5". The width
        // is the digits of the scale less one, which holds for powers of ten.
        dec.insert(0, std::to_string(s).size() - 1 - dec.size(), '0');
        while (!dec.empty() && dec.back() == '0') dec.pop_back();
        t += "." + dec;
    }
    return t;
}

// The numbered families are built by formula and the rest comes from two tables. The formula tests
// must stay ahead of the table lookups, because the tables hold empty strings at the places of
// those families. Codes 42 to 44 and any code that no test catches give an empty name.
std::string nomeCondizioneDebug(int k) {
    static const std::array<const char*, 65> kNomi = {"",
                                                      "Numeri pari",
                                                      "Pari consecutivi",
                                                      "Numeri dispari",
                                                      "Dispari consecutivi",
                                                      "Consecutivi 4",
                                                      "Consecutivi 3",
                                                      "Consecutivi 2",
                                                      "Consecutivi Passo n",
                                                      "Simmetrie totale",
                                                      "Simmetrie dirette",
                                                      "Simmetrie inverse",
                                                      "Gemelli",
                                                      "Ponte",
                                                      "Ponte Passo n",
                                                      "Interruzioni",
                                                      "Interruzioni pari",
                                                      "Interruzioni dispari",
                                                      "Interruzioni consecutivi",
                                                      "Distanze pari",
                                                      "Distanze dispari",
                                                      "Gruppi pari",
                                                      "Gruppi dispari",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",  // 23..33: sequele, numbered below
                                                      "Vortice diretto",
                                                      "Vortice diretto bracci",
                                                      "Vortice inverso",
                                                      "Vortice inverso bracci",
                                                      "Sequenze uno",
                                                      "Sequenze due",
                                                      "Sequenze tre",
                                                      "Sequenze quattro",
                                                      "",
                                                      "",
                                                      "",  // 42..44: no test
                                                      "Decine Differenti",
                                                      "Confronta Colonne Vin.",
                                                      "Confronta Colonne Vin. +1 -1",
                                                      "Consecutivita Pronostico MMMM",
                                                      "Consecutivita Pronostico MMM",
                                                      "Consecutivita Pronostico MM",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",  // 51..61: patterns, numbered below
                                                      "Unita Differenti",
                                                      "Consecutivita Tot.",
                                                      "Consecutivita Max."};
    // Entry 0 belongs to code 100 and the last entry to code 130, so a name added or removed here
    // shifts every later code.
    static const std::array<const char*, 31> kValori = {"Resti 2",
                                                        "Resti 3",
                                                        "Resti 4",
                                                        "Resti 5",
                                                        "Resti 6",
                                                        "Resti 7",
                                                        "Resti 8",
                                                        "Resti 9",
                                                        "Differenza tra somme Min",
                                                        "Differenza tra somme Max",
                                                        "Numero di Cifre",
                                                        "Somma Totale",
                                                        "Somma pari",
                                                        "Somma dispari",
                                                        "Somma Ritardi",
                                                        "Distanza estrema",
                                                        "Distanza minima",
                                                        "Distanza massima",
                                                        "Distanza Media",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",
                                                        "",  // 119..124: positions, numbered below
                                                        "Baricentro totale",
                                                        "Baricentro pari",
                                                        "Baricentro dispari",
                                                        "Somma Decine",
                                                        "Somma Unità",
                                                        "Somma Tot. Dec.+Uni."};
    // testoNumero puts a blank before the digit, so code 23 reads "Sequele pari dispari  = 1" and
    // code 33 ends in "= 11".
    if (k >= 23 && k <= 33) return "Sequele pari dispari  =" + testoNumero(k - 22);
    if (k >= 51 && k <= 61) return "Pari dispari  =" + testoNumero(k - 50);
    if (k >= 1 && k <= 64) return kNomi[static_cast<std::size_t>(k)];
    if (k == 79) return "Somma Unita+Decine Diff.";
    // Two codes per position, tens first: 88 is "Posizione 1° Decina", 91 gives (91 - 88) / 2 + 1
    // = 2 with an odd offset and so "Posizione 2° Unita", and 99 is the units of position 6.
    if (k >= 88 && k <= 99)
        return "Posizione " + std::to_string((k - 88) / 2 + 1) + "° " +
               ((k - 88) % 2 == 0 ? "Decina" : "Unita");
    // Must come before the kValori lookup, whose range 100 to 130 also contains these six codes.
    if (k >= 119 && k <= 124) return "Casella  " + std::to_string(k - 118) + "°";
    if (k >= 100 && k <= 130) return kValori[static_cast<std::size_t>(k - 100)];
    // The digit itself runs from 0 to 9, so code 131 stands for digit 0 and code 140 for digit 9.
    if (k >= 131 && k <= 140) return "Presenza Cifra N°" + testoNumero(k - 131);
    if (k == 141) return "Ritardo Somma Ambata";
    // 145..159: the pairs of positions (1,2) (1,3) ... (5,6).
    int codice = 145;
    // Counts codes along with the pairs instead of solving for them: i = 1 takes 145 to 149, i = 2
    // takes 150 to 153, and (5,6) ends at 159. Code 151 is thus the pair (2,4), named "Distanza
    // tra Numeri 2 4".
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 6; ++j, ++codice)
            if (codice == k) return "Distanza tra Numeri " + std::to_string(i) + testoNumero(j);
    return "";
}

namespace {

// Sets the red cell and the column 2 mark from one flag, so in rows built here the two agree.
// soloErrori depends on that mark to find the failures.
RigaDebug riga(std::string nome, std::string valore, bool rossa, int codice) {
    return RigaDebug{std::move(nome), std::move(valore), rossa, rossa, codice};
}

const char* const kRitardiVari[6] = {"Ritardi Vari 'Usciti'",  "Ritardi Vari 'Frequenza'",
                                     "Ritardi Vari 'Ritardi'", "Ritardi Vari 'Ritardi Max'",
                                     "Ritardi Vari 'Ciclo'",   "Ritardi Vari '%Usciti'"};

}  // namespace

// An incomplete check yields the header alone. Otherwise the items follow in their given order,
// except that the filter columns share one row until a second one fails.
std::vector<RigaDebug> righeDebug(const EsitoVerificaColonna& e) {
    std::vector<RigaDebug> r;
    const int intestazione = e.completa ? e.numeriNelPronostico : e.numeri;
    // The header turns red below six numbers but never gets the segno mark, so it is not taken for
    // a failed item.
    r.push_back({"Pronostico", testoNumero(intestazione), intestazione < 6, false, 0});
    if (!e.completa) return r;
    // The filter columns show one header row, which the first failure takes over.
    std::size_t rigaFiltri = 0;
    // Tells the first filter failure, which overwrites the "OK" row, from later ones, which are
    // appended. With three failed filters the grid shows three red rows and no "OK".
    bool filtriFalliti = false;
    // May be called repeatedly: it adds the row once and does nothing when no filter is in play.
    // rigaFiltri can use 0 for "not placed yet" because row 0 is already taken by the header.
    auto intestaFiltri = [&] {
        if (rigaFiltri || !e.filtriInGioco) return;
        rigaFiltri = r.size();
        r.push_back(riga("Colonne filtro", "OK", false, kRigaFiltri));
    };
    // The header row is placed even for a filter that passed, which fixes the position of the
    // group; passed filters add nothing else.
    auto filtro = [&](std::string nome, const VoceVerifica& v) {
        intestaFiltri();
        if (!v.fallita) return;
        RigaDebug f = riga(std::move(nome), testoNumero(v.valore), true, kRigaFiltri);
        if (filtriFalliti)
            r.push_back(std::move(f));
        else
            r[rigaFiltri] = std::move(f);
        filtriFalliti = true;
    };
    for (const VoceVerifica& v : e.voci) {
        const std::string n = testoNumero(v.valore, v.scala);
        // The steps after the filter columns come after their header.
        if (v.tipo >= TipoVoce::QuadriAndOr) intestaFiltri();
        // The comparison above relies on the declaration order of TipoVoce: the enumerators from
        // QuadriAndOr on must be the steps that follow the filter columns. A new kind has to be
        // inserted on the correct side of it.
        switch (v.tipo) {
            case TipoVoce::NumeriFissi:
                r.push_back(riga("Numeri fissi", n, v.fallita, 0));
                break;
            case TipoVoce::Condizione:
                // Condition 141 gets kRigaAmbata (144) as its row code, because 141 as a row code
                // already means kRigaLivelli and would open the levels window.
                r.push_back(riga(nomeCondizioneDebug(v.codice), n, v.fallita,
                                 v.codice == 141 ? kRigaAmbata : v.codice));
                break;
            // Keeps a blank row with its code in the grid; lineeStampaDebug later drops it for
            // having no name.
            case TipoVoce::SenzaValore:
                r.push_back(riga("", "", false, v.codice));
                break;
            // The remainder by 6 picks the label, so an index of 8 gets the label of index 2. All
            // of these rows share code 78, whatever their label.
            case TipoVoce::RitardiVari:
                // A sum of money: past the type it has no figure.
                r.push_back(riga(kRitardiVari[v.indice % 6],
                                 Currency::fromUnits(v.valore).inRange() ? n : kFuoriMisura,
                                 v.fallita, 78));
                break;
            // Index 0 is the total row, and other indices are shown as the number of the single
            // row.
            case TipoVoce::RitardoAmbo:
                r.push_back(riga(v.indice == 0 ? std::string("Ritardo Totale Ambo")
                                               : "Ritardo Ambo N°" + testoNumero(v.indice),
                                 n, v.fallita, kRigaAmbo));
                break;
            case TipoVoce::SommaPicchetto:
                r.push_back(riga("Somma + Somma Picchetto N°" + testoNumero(v.indice), n, v.fallita,
                                 kRigaPicchetto));
                break;
            case TipoVoce::FiltroPunti:
                filtro("Colonne filtro N°" + testoNumero(v.indice), v);
                break;
            case TipoVoce::FiltroConsecutivi:
                filtro("Colonna filtro Consecutivi N°" + testoNumero(v.indice), v);
                break;
            case TipoVoce::FiltroUgualiPunti:
                filtro("Col. Filtro Somma Punti" + testoNumero(v.indice), v);
                break;
            case TipoVoce::FiltroUgualiConsecutivi:
                filtro("Col. Filtro Somma Consec." + testoNumero(v.indice), v);
                break;
            case TipoVoce::QuadriAndOr:
                r.push_back(
                    riga("Quadri And Or", v.fallita ? "Errore" : "OK", v.fallita, kRigaQuadri));
                break;
            // The index goes straight into the table of letters, so it must lie within
            // lettereLiv().
            case TipoVoce::Livello:
                r.push_back(riga("Livello " + lettereLiv()[static_cast<std::size_t>(v.indice)], n,
                                 v.fallita, kRigaLivelli));
                break;
            case TipoVoce::LivelliMescolati:
                r.push_back(riga("Livelli Mescolati N°" + testoNumero(v.indice), n, v.fallita,
                                 kRigaLivelli));
                break;
            case TipoVoce::Link:
                r.push_back(riga("Link N° " + testoNumero(v.indice), n, v.fallita, kRigaLink));
                break;
            case TipoVoce::ErroriTraLink:
                r.push_back(riga("Errori ammessi tra tutte le Link", n, v.fallita, kRigaLink));
                break;
            case TipoVoce::LinkSbagliati:
                r.push_back(riga("Link Sbagliati ", n, v.fallita, kRigaLink));
                break;
            case TipoVoce::QuadroPunti:
                r.push_back(
                    riga("Link Punti N° " + testoNumero(v.indice), n, v.fallita, kRigaPunti));
                break;
            case TipoVoce::QuadriPuntiSbagliati:
                r.push_back(riga("Link Punti Sbagliati", n, v.fallita, kRigaPunti));
                break;
        }
    }
    // Needed when no item from the filter columns onward came up in the loop: the "OK" row would
    // otherwise be missing although filters are in play.
    intestaFiltri();
    // A listing of exactly 1500 rows stays whole. With 1501 or more the first 1500 remain and the
    // notice becomes row 1500, counted from 0.
    if (static_cast<int>(r.size()) > kMaxRigheDebug) {
        r.resize(kMaxRigheDebug);
        r.push_back(riga(kElencoTroncato, "", false, 0));
    }
    return r;
}

// Row 0 is copied whether it is red or not, so the view has a header even without failures; an
// empty input gives an empty result.
std::vector<RigaDebug> soloErrori(const std::vector<RigaDebug>& tutte) {
    std::vector<RigaDebug> r;
    if (tutte.empty()) return r;
    RigaDebug testa = tutte.front();
    testa.segno = false;
    r.push_back(testa);
    int errori = 0;
    for (std::size_t i = 1; i < tutte.size(); ++i) {
        // Selects by segno and not by rossa. The notice of a cut listing has no mark, so it is not
        // carried over from the full view.
        if (!tutte[i].segno) continue;
        // The 1201st failure is replaced by the notice, so exactly 1200 failures appear without
        // one.
        if (++errori > kMaxErroriDebug) {
            r.push_back(riga(kElencoTroncato, "", false, 0));
            break;
        }
        RigaDebug f = tutte[i];
        // The copy stays red while its mark is cleared, so lineeStampaDebug can still pick it by
        // colour, but a second pass through soloErrori would drop it.
        f.rossa = true;
        f.segno = false;
        r.push_back(std::move(f));
    }
    return r;
}

// The options are derived from the same snapshot as the conditions and filters, so all three parts
// of the check describe one state of the system.
std::vector<RigaDebug> debugCondizioniColonna(const DatiSviluppo& r,
                                              const std::array<std::int32_t, 91>& NumeriEstratti,
                                              bool soloErrori) {
    const OpzioniPiano opz = opzioniPiano(r);
    const VerificaColonna check(r.condizioni, r.filtri, opz);
    std::vector<RigaDebug> righe = righeDebug(check.verificaEstratti(NumeriEstratti));
    // The parameter hides the function of the same name, hence the klb:: qualifier.
    return soloErrori ? klb::soloErrori(righe) : righe;
}

std::string campoTesto(const std::string& testo, std::size_t larghezza) {
    // In code page 1252 each character is one byte, so resize counts characters. On the UTF-8 text
    // "°" would count as two and the columns would lose their alignment, or a cut could split a
    // character.
    std::string b = utf8ToCp1252(testo);
    b.resize(larghezza, ' ');
    return cp1252ToUtf8(b);
}

// The line is always 36 + 7 + 8 = 51 characters wide, since both fields are padded or cut.
std::string lineaStampaDebug(const RigaDebug& r) {
    return campoTesto(r.nome, 36) + "   \\   " + campoTesto(r.valore, 8);
}

std::vector<std::string> lineeStampaDebug(const std::vector<RigaDebug>& righe, bool soloRosse) {
    std::vector<std::string> out;
    for (const RigaDebug& r : righe) {
        // The two modes test different things: the red-only list ignores names, so it takes the
        // header only when that is red, while the full list drops rows whose name is blank.
        if (soloRosse ? !r.rossa : trim(r.nome).empty()) continue;
        out.push_back(lineaStampaDebug(r));
    }
    return out;
}

void stampaLineeTesto(preview::EasyPrint& ep, const std::vector<std::string>& linee, int punti) {
    ep.parametri.formatoCarta = 9;
    ep.parametri.orientamento = 1;
    ep.setFontName("Courier New");
    ep.setFontSize(punti);
    ep.setFontBold(false);
    constexpr float kMargine = 12;
    const float passo = static_cast<float>(punti) * 0.3528f * 1.25f;  // points to mm, with leading
    // The lowest position a line may reach. At 10 points a line takes 10 * 0.3528 * 1.25 = 4.41
    // mm, so a page 297 mm high, with 12 mm kept at top and bottom, holds 61 lines.
    const float fondo = static_cast<float>(ep.pageHeight()) - kMargine;
    float y = kMargine;
    for (const std::string& l : linee) {
        // Tested before a line is printed and not after, so a text that exactly fills a page does
        // not leave an empty one behind it.
        if (y + passo > fondo) {
            ep.newPage();
            y = kMargine;
        }
        ep.printLeft(kMargine, y, l, 0, 0);
        y += passo;
    }
}

// The special codes are matched first because 141 to 144 and 78 also lie within 1 to 159; the
// range test placed ahead would send them to finestraDelCodice.
std::optional<FinestraCodice> finestraDellaRiga(int codice) {
    switch (codice) {
        case kRigaLivelli:
            return FinestraCodice{"livellazione", -1};
        case kRigaLink:
            return FinestraCodice{"Links", -1};
        case kRigaPunti:
            return FinestraCodice{"LinksPunti", -1};
        case kRigaAmbata:
            return FinestraCodice{"CondizAmbata", -1};
        case kRigaQuadri:
            return FinestraCodice{"ColAndOr", 1};
        case kRigaAmbo:
            return FinestraCodice{"CondizAmbo", -1};
        case kRigaPicchetto:
            return FinestraCodice{"PicchettoSomma", -1};
        case kRigaFiltri:
            return FinestraCodice{"ColonneFiltro", 1};
        case 78:
            return FinestraCodice{"CondRitardiVari", -1};
        default:
            break;
    }
    // The condition rows: the window of the condition's own code.
    if (codice >= 1 && codice <= 159) return finestraDelCodice(codice);
    return std::nullopt;
}

}  // namespace klb
