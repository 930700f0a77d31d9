/*
 * Turns a run of played columns into drawn slips, one to a page. StampaSchedine drives the work:
 * for each slip it clears one shared marks table, fills it, and hands it to the panel drawing or
 * the national drawing with a caption that carries the cost. Row 0 of the table holds the
 * subscription code, rows from 1 the columns and, when SuperStar is played, row 6 its numbers. The
 * document must already be open, as apriDocumentoStampa leaves it, and is not closed here.
 */
#include "core/print/slip_run.h"

#include <vector>

#include "core/base/cost_text.h"
#include "core/print/slip_panels.h"

namespace klb::print {

// Codes outside 1 to 9 count as one, so a cost multiplied by this is never zeroed.
int concorsiAbbonamento(int codice) {
    switch (codice) {
        case 7:
            return 9;
        case 8:
            return 12;
        case 9:
            return 15;
        default:
            return codice >= 1 && codice <= 6 ? codice : 1;
    }
}

// Undoes concorsiAbbonamento: 12 gives 8, which that function turns back into 12. Counts without a
// case of their own pass through as they are.
int codiceAbbonamento(int concorsi) {
    switch (concorsi) {
        case 9:
            return 7;
        case 12:
            return 8;
        case 15:
            return 9;
        default:
            return concorsi;
    }
}

// The three bytes of each tone are equal, so the order of red and blue makes no difference.
std::uint32_t coloreTono(int tono) {
    if (tono == 2) return 0x808080;
    if (tono == 3) return 0xC0C0C0;
    return 0;
}

// Marks perSchedina different numbers, taken from those flagged 1 in scelti, in row 3 of segni.
// That is also the row of the third column, so StampaSchedine calls this before filling the
// columns, moves the marks to row 6 and clears row 3.
void superStarCasuale(SegniSchedina& segni, const std::array<std::uint8_t, 91>& scelti,
                      int perSchedina, PortableRandom& caso) {
    std::vector<int> lista;
    for (int i = 1; i <= 90; ++i)
        if (scelti[static_cast<std::size_t>(i)] == 1) lista.push_back(i);
    const int m = static_cast<int>(lista.size());
    if (perSchedina == 0 && m == 0) {
        // One number from the whole range: a draw of 0.5 gives 0.5 * 90 + 1 = 46. StampaSchedine
        // calls only with some number flagged, so it does not come this way.
        segni[3][static_cast<std::size_t>(caso.nextDouble() * 90 + 1)] = 1;
        return;
    }
    // Asking for more numbers than the list holds would keep the redraw loop below running for
    // ever, so nothing is marked.
    if (perSchedina > m || perSchedina <= 0) return;
    std::vector<bool> usata(static_cast<std::size_t>(m), false);
    for (int k = 0; k < perSchedina; ++k) {
        std::size_t x;
        do x = static_cast<std::size_t>(caso.nextDouble() * m);
        while (usata[x]);
        usata[x] = true;
        segni[3][static_cast<std::size_t>(lista[x])] = 1;
    }
}

std::int32_t numeroSchedine(std::int64_t colonne, int perSchedina) {
    if (perSchedina <= 0) perSchedina = 1;
    // Rounds up: 26 columns at 5 a slip give (26 + 4) / 5 = 6 slips, 25 give 5. Zero columns still
    // give 1.
    std::int64_t n = (colonne + perSchedina - 1) / perSchedina;
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(1, std::min<std::int64_t>(n, INT32_MAX)));
}

namespace {
// The slip's one-line caption, black on white; the national slip draws it
// at the angle in force and only then turns the font upright.
void didascaliaSchedina(preview::cPrinterPreview& doc, const TaraturaStampa& t,
                        const std::string& testo, bool drittaPrima) {
    if (drittaPrima) doc.setFontAngle(0);
    doc.drawText(t.DidascaliaX, t.DidascaliaY, 20000, 28700, testo, 256, 0, 0xFFFFFF);
    doc.setFontAngle(0);
}
}  // namespace

void stampaSegniSchedina(preview::cPrinterPreview& doc, bool didascalia, const SegniSchedina& segni,
                         const TaraturaStampa& t, const LayoutStampa& pos, bool centrale,
                         int giocaSuperStar, const std::string& testo) {
    const std::uint32_t colore = coloreTono(t.TonoSegni);
    doc.setFillColor(colore);
    const int spostamento = centrale ? 5000 : 0;
    // Area a of the slip is row a + 1 of the position tables.
    auto segno = [&](int a, int b) {
        int x = pos.CaselleStampaX[static_cast<std::size_t>(a + 1)][static_cast<std::size_t>(b)] +
                spostamento;
        int y = pos.CaselleStampaY[static_cast<std::size_t>(a + 1)][static_cast<std::size_t>(b)];
        doc.drawRect(true, x, y, x + t.LarghezzaSegno, y + t.AltezzaSegno, std::nullopt, colore);
    };
    std::array<bool, 6> usata{};
    for (int c = 1; c <= 5; ++c)
        for (int n = 1; n <= 90; ++n)
            if (segni[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)] == 1) {
                segno(c - 1, n);
                usata[static_cast<std::size_t>(c)] = true;
            }
    if (giocaSuperStar == 2)
        for (int n = 1; n <= 90; ++n)
            if (segni[6][static_cast<std::size_t>(n)] == 1) segno(5, n);
    // Code 1 marks box 0 of each panel in turn and stops at the first column without numbers.
    for (int c = 1; c <= 5 && usata[static_cast<std::size_t>(c)]; ++c)
        if (segni[0][0] == 1) segno(c - 1, 0);
    for (int k = 1; k <= 8; ++k)
        if (segni[0][static_cast<std::size_t>(k)] == 1) segno(6, k);
    // Codes 2 to 9 mark boxes 1 to 8 of position row 7, so code 7 marks box 6.
    for (int k = 1; k <= 8; ++k)
        if (segni[0][0] == k + 1) segno(6, k);
    if (didascalia) didascaliaSchedina(doc, t, testo, false);
}

void disegnaSchedina(preview::cPrinterPreview& doc, bool didascalia, const SegniSchedina& segni,
                     const TaraturaStampa& t, const LayoutStampa& g, const std::string& testo) {
    const std::uint32_t colore = coloreTono(t.TonoSegni);
    doc.setFillColor(colore);
    percorriPannelli(
        t, g,
        // Past the marks table: no marks, the caption still follows.
        [&](std::int64_t colonna, int n) {
            return colonna <= segni.colonne() &&
                   segni[static_cast<std::size_t>(colonna)][static_cast<std::size_t>(n)] == 1;
        },
        [&](std::int64_t x, std::int64_t y) {
            doc.drawRect(true, static_cast<int>(x), static_cast<int>(y),
                         static_cast<int>(x + t.LarghezzaSegno),
                         static_cast<int>(y + t.AltezzaSegno), std::nullopt, colore);
            return true;
        });
    if (didascalia) didascaliaSchedina(doc, t, testo, true);
}

bool apriDocumentoStampa(preview::cPrinterPreview& doc, const preview::InfoStampante& stampante) {
    doc.setOrientation(1);
    if (!doc.startDoc(stampante)) return false;
    // Mark and caption coordinates are in these page units, so the scale has to be set before any
    // slip is drawn.
    doc.scaleMode(0, 0, 20000, 28700);
    doc.setFontName("Courier New");
    doc.setFontSize(14);
    doc.setForeColor(0);
    doc.setBackColor(0xFFFFFF);
    doc.setFontItalic(false);
    doc.setFontStrikethru(false);
    doc.setLineStyle(0);
    return true;
}

EsitoSchedine StampaSchedine(preview::cPrinterPreview& doc, const OpzioniSchedine& o,
                             const TaraturaStampa& t, const LayoutStampa& pos,
                             std::int32_t numColonne,
                             const std::function<Colonna(std::int32_t)>& colonna,
                             const std::function<bool()>& annulla) {
    EsitoSchedine e;
    const int perSchedina = o.ColonnePerSchedina;
    if (perSchedina < 1) {
        e.errore = "Una schedina non può avere " + std::to_string(perSchedina) + " colonne.";
        return e;
    }
    // Asked before anything is drawn, so a refusal leaves no page behind.
    e.errore = segniInvisibili(t, pos, o.estera, o.centrale);
    if (!e.errore.empty()) {
        e.senzaSegni = true;
        return e;
    }
    // j counts the columns already passed. With 5 a slip and PrimaSchedina 3 it reaches 10, and
    // the first slip drawn starts at column 11.
    std::int64_t j = 0;
    for (std::int32_t s = 1; s < o.PrimaSchedina; ++s) {
        j += perSchedina;
        if (j > numColonne) return e;  // the range starts past the columns: nothing to draw
    }
    // SuperStar numbers only when played and some are allowed; the same
    // slips get the same numbers on every run.
    bool superStar = false;
    if (o.GiocaSuperStar == 2 && !o.estera)
        for (int n = 1; n <= 90; ++n)
            superStar = superStar || pos.NumeriSuperStar[static_cast<std::size_t>(n)] == 1;
    PortableRandom caso;
    SegniSchedina segni(perSchedina);
    for (std::int32_t s = o.PrimaSchedina; s <= o.UltimaSchedina; ++s) {
        // The table is reused; without this the previous slip's marks would be drawn again.
        segni.pulisci();
        segni[0][0] = o.CodiceAbbonamento;
        if (superStar) {
            superStarCasuale(segni, pos.NumeriSuperStar, o.SuperStarPerSchedina, caso);
            for (std::size_t n = 1; n <= 90; ++n) {
                segni[6][n] = segni[3][n];
                segni[3][n] = 0;
            }
        }
        int sulla = 0;
        bool finite = false;
        for (int c = 1; c <= perSchedina; ++c) {
            // Columns may run out in mid-slip: the slip is still drawn, and sulla keeps how many
            // were placed so that the caption charges only for those.
            if (++j > numColonne) {
                finite = true;
                break;
            }
            for (std::uint8_t n : colonna(static_cast<std::int32_t>(j))) {
                // Keeps the index within cells 0..90 of a row. Slips drawn before the bad column
                // stay in the document and in pagine.
                if (n > 90) {
                    e.errore = "Sistema inesistente o manomesso.";
                    return e;
                }
                segni[static_cast<std::size_t>(c)][n] = 1;
            }
            sulla = c;
        }
        if (sulla == 0) break;  // no column left for this slip
        // 3 columns with code 7 are charged as 3 * 9 = 27; codes 0 and 1 charge the columns once.
        std::int64_t perCosto =
            static_cast<std::int64_t>(sulla) *
            (o.CodiceAbbonamento > 1 ? concorsiAbbonamento(o.CodiceAbbonamento) : 1);
        std::string testo =
            o.NomeSistema + " =" + std::to_string(s) + "= €" +
            costoColonne(perCosto, o.CostoColonna, o.GiocaSuperStar, o.SuperStarPerSchedina);
        if (o.estera)
            disegnaSchedina(doc, t.StampaNumeroSchedina == 1, segni, t, pos, testo);
        else
            stampaSegniSchedina(doc, t.StampaNumeroSchedina == 1, segni, t, pos, o.centrale,
                                o.GiocaSuperStar, testo);
        ++e.pagine;
        // The test on j catches columns that run out exactly at a slip's end, which would
        // otherwise leave an empty page. annulla is asked only when another slip could follow, so
        // a cancelled run ends on a complete slip and a finished one is not reported as cancelled.
        bool stop = finite || j >= numColonne || s == o.UltimaSchedina;
        if (!stop && annulla && annulla()) {
            e.annullata = true;
            break;
        }
        // Every slip but the last composed gets a fresh page after it.
        if (!stop)
            doc.newPage();
        else
            break;
    }
    return e;
}

}  // namespace klb::print
