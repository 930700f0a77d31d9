/*
 * Prints a system's listing line by line on A4 pages, and builds its tables of columns on top of
 * that. The caller chooses a size, opens the document with avviaTabulato, then fills TestoRiga and
 * StileRiga before each stampaRiga, which steps down the page and breaks it when full. Position,
 * size and style live in the shared StatoTabulato, so a section starts where the last one ended
 * and in the style it left. Both column printers gather columns into a band of six text rows,
 * print the band when it is full or the columns end, and look for a stop request between bands.
 */
#include "core/print/listing_columns.h"

#include <algorithm>

#include "core/base/datapaths.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/print/slip_run.h"

namespace klb::print {

namespace {

// The number-to-text conversion: a blank in the sign place.
std::string numeroTesto(long v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// Runs when the document opens and again after every page break in stampaRiga, so a new page takes
// the size that st holds at that moment. Bold is not set here because stampaRiga sets it for each
// line it draws.
void impostazioniPagina(preview::cPrinterPreview& doc, const StatoTabulato& st) {
    doc.scaleMode(0, 0, 210, 297);
    doc.setFontName("Courier New");
    doc.setFontSize(st.DimensioneCarattere);
    doc.setForeColor(0);
    doc.setBackColor(0xFFFFFF);
    doc.setFontItalic(false);
    doc.setFontStrikethru(false);
    doc.setFontStretch(fattoreCondensato(st.DimensioneCarattere));
}

}  // namespace

// The three values belong together and must change together: index 0 gives 9 points, a 3 mm step
// and 35 columns a band. stampaSeparatore, stampaColonne and fattoreCondensato choose their widths
// by these same sizes and band counts, so a new size needs an entry there too.
void impostaCarattere(StatoTabulato& st, int indice) {
    static constexpr int dim[3] = {9, 12, 14}, alt[3] = {3, 4, 5}, col[3] = {35, 25, 20};
    if (indice < 0 || indice > 2) indice = 1;
    st.DimensioneCarattere = static_cast<std::uint8_t>(dim[indice]);
    st.AltezzaRiga = alt[indice];
    st.ColonnePerRiga = col[indice];
}

int leggiCarattereTabulato(const DataRoot& root) {
    auto righe = readTextLines(root.resolve("andor\\caratt.txt"));
    if (!righe || righe->empty()) return 1;
    auto v = parseInt(trim((*righe)[0]));
    if (!v || *v < 0 || *v > 2) return 1;
    return static_cast<int>(*v);
}

// Takes the size in points, not the index, and turns it back into the index that
// leggiCarattereTabulato reads: 9 is stored as 0, 14 as 2, and any other size as 1.
bool scriviCarattereTabulato(const DataRoot& root, int dimensione, std::string* errore,
                             bool* sostituito) {
    int k = dimensione == 9 ? 0 : dimensione == 14 ? 2 : 1;
    return writeTextLines(root.resolve("andor\\caratt.txt"), {" " + std::to_string(k) + " "},
                          errore, sostituito);
}

// The orientation is set before startDoc and the scale and font after it. On false no page
// settings have been applied, so nothing should be printed. st is read but not reset:
// PosizioneRiga must already suit an empty page.
bool avviaTabulato(preview::cPrinterPreview& doc, const preview::InfoStampante& stampante,
                   const StatoTabulato& st) {
    doc.setOrientation(1);
    if (!doc.startDoc(stampante)) return false;
    impostazioniPagina(doc, st);
    return true;
}

void stampaRiga(preview::cPrinterPreview& doc, StatoTabulato& st) {
    // The test uses the position before the step: a page's last line may
    // stand one step beyond 275 mm.
    if (st.PosizioneRiga + st.RigheRiservate * st.AltezzaRiga > 275 || st.PosizioneRiga > 275) {
        // RigheRiservate keeps the lines that follow on the same page. With a 4 mm step and 6
        // lines reserved, a position of 248 stays (248 + 24 = 272) and the last reserved line
        // lands at 276, while 252 gives 276 and breaks first. The position goes back to 0 before
        // the step below.
        st.PosizioneRiga = 0;
        doc.newPage();
        ++st.NumeroFoglio;
        impostazioniPagina(doc, st);
        report(st.progresso, {.done = st.NumeroFoglio, .text = "N° Foglio"});
    }
    // The step comes before the drawing, so the first line of a page stands one AltezzaRiga from
    // the top.
    st.PosizioneRiga += st.AltezzaRiga;
    // The cut changes TestoRiga itself, so the text must be set again before each call: printing
    // the same string twice would lose six characters. A text of three characters or fewer becomes
    // empty.
    if (st.DimensioneCarattere == 9 && st.TagliaTreCaratteri)
        st.TestoRiga = st.TestoRiga.size() > 3 ? st.TestoRiga.substr(3) : std::string();
    struct Stile {
        bool grassetto;
        std::uint32_t colore;
        int sinistra, formato;
    };
    // Indexed by StileRiga; each entry holds bold, colour, left edge in mm and text format. Style
    // 2, used for the titles, is bold at 1 mm with format 1.
    static constexpr Stile stili[7] = {
        {false, 0, 1, 256},   {true, 0, 1, 256},   {true, 0, 1, 1},     {false, 0, 6, 256},
        {false, 0, 148, 256}, {true, 255, 1, 256}, {false, 255, 1, 256}};
    // An unknown style draws nothing, but the step down, and a page break if one was due, have
    // already happened, so the line stays blank.
    if (st.StileRiga < 0 || st.StileRiga > 6) return;
    const Stile& s = stili[st.StileRiga];
    doc.setFontBold(s.grassetto);
    doc.drawText(s.sinistra, st.PosizioneRiga, 210, 297, st.TestoRiga, s.formato, s.colore);
}

void stampaSeparatore(preview::cPrinterPreview& doc, StatoTabulato& st) {
    // With the leading blank these make 74, 83 and 118 characters, the widest lines that
    // fattoreCondensato allows for. The separator is drawn in whatever style the caller left in
    // StileRiga.
    int trattini = st.DimensioneCarattere == 14   ? 73
                   : st.DimensioneCarattere == 12 ? 82
                   : st.DimensioneCarattere == 9  ? 117
                                                  : -1;
    if (trattini > 0) st.TestoRiga = " " + std::string(static_cast<std::size_t>(trattini), '-');
    stampaRiga(doc, st);
}

std::int32_t colonneDaStampare(std::int32_t tipoSviluppo, std::int32_t differenzaColonne,
                               std::int32_t colonneTrovate, std::int32_t colonneFinali) {
    // A tipoSviluppo of 1 or less gives 6 and selects colonneTrovate; 2 gives 5 and selects
    // colonneFinali. A positive differenzaColonne overrides this and selects colonneFinali in
    // every case.
    std::int32_t tipo = std::min(7 - tipoSviluppo, 6);
    std::int32_t n = tipo == 6 ? colonneTrovate : colonneFinali;
    if (differenzaColonne > 0) n = colonneFinali;
    return n;
}

AvvisoColonne stampaColonne(preview::cPrinterPreview& doc, StatoTabulato& st,
                            const std::string& nomeSistema, std::int32_t n, std::int32_t numColonne,
                            const std::function<Colonna(std::int32_t)>& colonna,
                            const std::string& sito) {
    AvvisoColonne avviso;
    // Set before the early return and left set afterwards, so lines that later sections print at 9
    // points are cut too until someone clears it.
    st.TagliaTreCaratteri = true;
    if (n <= 0) return avviso;
    if (n > numColonne) {
        avviso.mostra = true;
        avviso.titolo = "Troppe Colonne...!";
        avviso.righe[1] = "Verranno visualizzate solamente";
        avviso.righe[2] = "N° Colonne" + numeroTesto(numColonne);
        n = numColonne;
    }
    const int perBanda = st.ColonnePerRiga;
    // The dashes match a full band: 35 columns take 2 characters of margin, 35 x 3 for the numbers
    // and 7 bars, 114 in all, which is one blank and 113 dashes.
    const int trattini = perBanda == 35 ? 113 : perBanda == 25 ? 81 : 65;
    const std::string separatore = " " + std::string(static_cast<std::size_t>(trattini), '-');
    st.TestoRiga = "   Nome = " + nomeSistema + "   Colonne N° =" + numeroTesto(n) + "   " + sito;
    st.StileRiga = 2;
    stampaRiga(doc, st);
    st.StileRiga = 0;

    // One list for each of the six number positions: columns arrive upright, but the page is
    // printed in rows, so a band has to be complete before its first row can be drawn.
    std::array<std::vector<std::string>, 6> banda;
    int contatore = 0;
    auto stampaBanda = [&](bool ultima) {
        int i = static_cast<int>(banda[0].size());
        st.TestoRiga = separatore;
        stampaRiga(doc, st);
        std::string intestazione = " |";
        // Rounds up, so 7 columns make two slips, the second with two columns. contatore lives
        // outside the lambda, which keeps the slip numbers running from band to band.
        for (int s = 0; s < (i + 4) / 5; ++s) {
            ++contatore;
            // The padding keeps each heading at 15 characters, the width of five cells of three:
            // slip 9 gets 4 blanks, slip 10 gets 3.
            int vuoti = contatore < 10      ? 4
                        : contatore < 100   ? 3
                        : contatore < 1000  ? 2
                        : contatore < 10000 ? 1
                                            : 0;
            intestazione += "  Sch. N°" + numeroTesto(contatore) +
                            std::string(static_cast<std::size_t>(vuoti), ' ') + "|";
        }
        st.TestoRiga = intestazione;
        // Reserves room for the six number rows, so that a page break falls before the heading and
        // not between it and its numbers. It goes back to 0 at once, or each row would ask for the
        // same room again.
        st.RigheRiservate = 6;
        stampaRiga(doc, st);
        st.RigheRiservate = 0;
        for (int j = 0; j < 6; ++j) {
            std::string riga = " |";
            for (int c = 0; c < i; ++c) {
                riga += banda[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
                if ((c + 1) % 5 == 0) riga += "|";
            }
            st.TestoRiga = riga;
            stampaRiga(doc, st);
        }
        if (ultima) {
            st.TestoRiga = separatore;
            stampaRiga(doc, st);
        }
        for (auto& r : banda) r.clear();
    };
    for (std::int32_t k = 1; k <= n; ++k) {
        Colonna c = colonna(k);
        for (int j = 0; j < 6; ++j) {
            std::string cella = numeroTesto(c[static_cast<std::size_t>(j)]);
            cella.resize(3, ' ');
            banda[static_cast<std::size_t>(j)].push_back(cella);
        }
        if (static_cast<int>(banda[0].size()) == perBanda) {
            // The closing separator is printed for the last band alone, since each band opens with
            // its own. A stop therefore leaves whole bands on the page, without a closing line.
            stampaBanda(k == n);
            if (k < n && st.fermato()) return avviso;
        }
    }
    // Prints the incomplete last band. When n is a multiple of perBanda the lists were just
    // cleared, and the test avoids an empty band.
    if (!banda[0].empty()) stampaBanda(true);
    return avviso;
}

double fattoreCondensato(int dimensione) {
    // The widest line of each size, in Liberation Mono (0.6 em a character)
    // at the em the page engine gives a size, must end within 191 mm: the
    // printable width of an A4 sheet on printers with margins up to 9 mm.
    const int larghe = dimensione <= 9 ? 118 : dimensione <= 12 ? 83 : 74;
    // Turns the height at 600 dots an inch into millimetres. The product below is the natural
    // length of the widest line; the result shrinks it to 190 mm and is capped at 1, so a line
    // that already fits is not stretched.
    const double cella = preview::cPrinterPreview::altezzaDaPunti(dimensione, 600) * 25.4 / 600;
    const double riga = larghe * 0.6001 * cella * preview::kEmPerCella;
    return std::min(1.0, (191.0 - 1.0) / riga);  // the lines start 1 mm in
}

std::array<std::string, 2> campiSuperStar(const std::vector<int>& numeri, int s) {
    std::array<std::string, 2> r;
    for (std::size_t i = 0; i < numeri.size() && i < 12; ++i) {
        std::string t = std::to_string(numeri[i]);
        t.resize(2, ' ');
        r[i < 6 ? 0 : 1] += t + (i == 5 || i == 11 ? "" : "-");
    }
    // Pads a row to 17 characters, the width of six numbers with five dashes. For s = 3 and the
    // numbers 5, 17 and 88 the row is "5 -17-88-", 9 characters, plus 8 blanks. The widths follow
    // s, so they line up when exactly s numbers are given.
    const int primi = s < 2 ? 14 : s == 2 ? 11 : s == 3 ? 8 : s == 4 ? 5 : s == 5 ? 2 : 0;
    const int secondi = s == 7 ? 14 : s == 8 ? 11 : s == 9 ? 8 : s == 10 ? 5 : s == 11 ? 2 : 0;
    r[0].append(static_cast<std::size_t>(primi), ' ');
    r[1].append(static_cast<std::size_t>(secondi), ' ');
    if (static_cast<int>(numeri.size()) >= s) {
        r[0] += "|";
        r[1] += "|";
    }
    return r;
}

AvvisoColonne stampaColonneSchedine(preview::cPrinterPreview& doc, StatoTabulato& st,
                                    const ColonneSchedine& d, const std::string& sito) {
    AvvisoColonne avviso;
    std::int32_t n = d.n;
    if (n <= 0) return avviso;
    // The small size is this call's own.
    const StatoTabulato prima = st;
    st.DimensioneCarattere = 9;
    st.AltezzaRiga = 3;
    st.ColonnePerRiga = 30;
    // The line above was set at the listing's own size: the title starts a
    // whole step of that size below it, so that the two do not touch.
    if (st.PosizioneRiga > 0 && prima.AltezzaRiga > st.AltezzaRiga)
        st.PosizioneRiga += prima.AltezzaRiga - st.AltezzaRiga;
    // The open page still has the caller's font, so the size is set on the document as well as in
    // st; later pages take it from st.
    doc.setFontSize(9);
    doc.setFontStretch(fattoreCondensato(9));
    if (n > d.numColonne) {  // never past the columns the store holds
        avviso.mostra = true;
        avviso.titolo = "Troppe Colonne...!";
        avviso.righe[1] = "Verranno visualizzate solamente";
        avviso.righe[2] = "N° Colonne" + numeroTesto(d.numColonne);
        n = std::max(0, d.numColonne);
    }
    // The numbers the slips get: a generator of this listing, started as the
    // slip run starts its own.
    bool superStar = false;
    // With no number marked, the draw is skipped and the slips get a blank field.
    if (d.giocaSuperStar == 2)
        for (int k = 1; k <= 90; ++k)
            superStar = superStar || d.numeriSuperStar[static_cast<std::size_t>(k)] == 1;
    // One generator serves the whole listing, so each slip's draw goes on from the one before. An
    // extra, missing or reordered draw would change the numbers of the slips after it.
    PortableRandom caso;
    SegniSchedina segni(5);

    const std::string separatore = "  " + std::string(107, '-');
    st.TestoRiga = "   Nome = " + d.nomeSistema + "   Colonne N° =" + numeroTesto(n) + "   " + sito;
    st.StileRiga = 2;
    stampaRiga(doc, st);
    st.StileRiga = 0;
    std::array<std::vector<std::string>, 6> banda;
    int contatore = 0;
    auto stampaBanda = [&](bool ultima) {
        const int i = static_cast<int>(banda[0].size());
        const int schedine = (i + 4) / 5;
        st.TestoRiga = separatore;
        stampaRiga(doc, st);
        std::string intestazione = " |";
        for (int k = 0; k < schedine; ++k) {
            const int c = contatore + k + 1;
            int vuoti = c < 10 ? 16 : c < 100 ? 15 : c < 1000 ? 14 : c < 10000 ? 13 : 0;
            intestazione +=
                std::to_string(c) + std::string(static_cast<std::size_t>(vuoti), ' ') + "|";
        }
        st.TestoRiga = intestazione;
        st.RigheRiservate = 6;
        stampaRiga(doc, st);
        st.RigheRiservate = 0;
        for (int j = 0; j < 6; ++j) {
            std::string riga = " | ";
            for (int c = 0; c < i; ++c) {
                riga += banda[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
                if ((c + 1) % 5 == 0) riga += " | ";
            }
            st.TestoRiga = riga;
            stampaRiga(doc, st);
        }
        if (d.giocaSuperStar == 2) {
            st.TestoRiga = separatore;
            stampaRiga(doc, st);
            std::array<std::string, 2> righe{" |", " |"};
            for (int k = 0; k < schedine; ++k) {
                std::vector<int> numeri;
                if (superStar) {
                    // The marks of the previous slip are wiped first. Reading the new ones back
                    // from 1 to 90 gives the ascending order that campiSuperStar expects.
                    segni.pulisci();
                    superStarCasuale(segni, d.numeriSuperStar, d.superStarPerSchedina, caso);
                    for (int x = 1; x <= 90; ++x)
                        if (segni[3][static_cast<std::size_t>(x)] == 1) numeri.push_back(x);
                }
                auto campi = campiSuperStar(numeri, d.superStarPerSchedina);
                righe[0] += campi[0];
                righe[1] += campi[1];
            }
            st.TestoRiga = righe[0];
            stampaRiga(doc, st);
            if (d.superStarPerSchedina > 6) {
                st.TestoRiga = righe[1];
                stampaRiga(doc, st);
            }
        }
        contatore += schedine;
        if (ultima) {
            st.TestoRiga = separatore;
            stampaRiga(doc, st);
        }
        for (auto& r : banda) r.clear();
    };
    bool fermato = false;
    for (std::int32_t k = 1; k <= n; ++k) {
        Colonna c = d.colonna(k);
        for (int j = 0; j < 6; ++j) {
            std::string cella = numeroTesto(c[static_cast<std::size_t>(j)]);
            cella.resize(3, ' ');
            banda[static_cast<std::size_t>(j)].push_back(cella);
        }
        if (static_cast<int>(banda[0].size()) == 30) {
            stampaBanda(k == n);
            if (k < n && st.fermato()) {
                // Leaves the loop instead of returning, so that the caller's size is still put
                // back below.
                fermato = true;
                break;
            }
        }
    }
    if (!fermato && !banda[0].empty()) stampaBanda(true);
    // Restores three fields and not the whole copy, because PosizioneRiga and NumeroFoglio must
    // keep the progress made here. The document's font is set back too, as the next section may go
    // on along the same page.
    st.DimensioneCarattere = prima.DimensioneCarattere;
    st.AltezzaRiga = prima.AltezzaRiga;
    st.ColonnePerRiga = prima.ColonnePerRiga;
    doc.setFontSize(st.DimensioneCarattere);
    doc.setFontStretch(fattoreCondensato(st.DimensioneCarattere));
    return avviso;
}

}  // namespace klb::print
