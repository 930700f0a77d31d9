/*
 * Lays out the printed prospectus of a crossword system: titles, settings, totals, the grid and
 * the list of systems in play. stampaProspetto opens the document, sets a page of 2100 by 2970
 * units and draws the fixed parts, then passes the same document to the grid and last to the list,
 * the one part that can start new pages. Font, colours and line width are state of the document
 * that carries over from call to call, so the order of the calls matters. The figures come from
 * DatiProspettoCruciverba, whose g and imp pointers must not be null.
 */
#include "core/print/crossword_report.h"

#include <algorithm>
#include <cmath>

#include "core/base/cost_text.h"
#include "core/base/settings.h"
#include "core/crossword/column_table.h"
#include "core/crossword/guarantees.h"
#include "core/print/colours.h"
#include "core/print/receipt.h"

namespace klb::print {

namespace {

constexpr int kTesto = 256;  // no clipping, from the top-left corner

void testo(preview::cPrinterPreview& doc, int x, int y, const std::string& s,
           std::uint32_t colore = kNero) {
    doc.drawText(x, y, 2100, 2970, s, kTesto, colore);
}

// Takes a page position to whole units; a value exactly halfway goes to the even neighbour, so
// 100.5 becomes 100.
int tondo(double v) { return static_cast<int>(roundHalfEven(v)); }

// A guarantee type outside 0..6 counts as no columns instead of reaching the table with a bad
// index.
std::int64_t colonneLinea(int L, int t, int f) {
    return t >= 0 && t <= 6 ? tabellaColonneCruciverba()(L, t, f) : 0;
}

// Indexed by the number of fixed numbers, 0 to 3. kTipi below is indexed by direction, 1 to 4, and
// its empty entry 0 only fills the place.
const char* const kFisse[] = {"  Fisse 0", "  Fisse 1", "  Fisse 2", "  Fisse 3"};
const char* const kTipi[] = {"", "  Sistemi Orizzontali ", "  Sistemi Verticali  ",
                             " Sistemi Diagonali Principali  ", " Sistemi Diagonali Secondarie  "};

}  // namespace

int carattereStampaGriglia(int righe, int colonne) {
    // The longer side sets the size, as it gives the narrowest cells. Only from 16 to 18 does the
    // shape count as well: 17 rows by 12 columns give 16, 12 rows by 17 columns give 14. Sides
    // under 6 or over 18 get 10.
    const int m = std::max(righe, colonne);
    if (m >= 6 && m <= 10) return 26;
    if (m >= 11 && m <= 12) return 18;
    if (m >= 13 && m <= 15) return 14;
    if (m >= 16 && m <= 18) return righe >= colonne ? 16 : 14;
    return 10;
}

int diagonaliSecondarie(int righe, int colonne) {
    // Counts the diagonals of at least six cells in both directions, for sides of 6 or more. A 10
    // by 12 grid gives 8 + 12 + 2 = 22, eleven each way. A square one leaves out its two main
    // diagonals: 10 by 10 gives 16.
    return 2 * (righe - 6) + 2 * (colonne - 6) + (righe != colonne ? 2 : 0);
}

void disegnaGrigliaProspetto(preview::cPrinterPreview& doc, const DatiProspettoCruciverba& d) {
    const StatoCruciverba& g = *d.g;
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    const bool quadrata = R == C;
    // A colour setting of 0 stands for "not chosen" here and gives yellow, so black cannot be
    // picked for the diagonals.
    const std::uint32_t diagonale =
        d.colori.diagonali == 0 ? kGiallo : static_cast<std::uint32_t>(d.colori.diagonali);
    // The grid fills the same 1180 by 1180 area whatever its size, so cells are oblong when rows
    // and columns differ.
    const double h = 1180.0 / R, w = 1180.0 / C;
    doc.setLineWidth(2);
    doc.drawRect(true, 98, 749, 1282, 1932, kNero, kBianco);
    // Only the size is set here. The labels keep the font name and bold flag left by the caller,
    // which is bold Courier New when stampaProspetto calls.
    doc.setFontSize(carattereStampaGriglia(R, C));
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            std::uint32_t colore = kBianco;
            std::string etichetta;
            // The value carries both the number and the kind of cell: 45 and 145 are both labelled
            // 45 on white, while 245 is labelled 45 on black. A value of 0, 100 or 191 to 199
            // leaves the cell without a label.
            const int v = g.cellaValore(i, j);
            if (v >= 101 && v <= 190) {
                etichetta = std::to_string(v - 100);
            } else if (v >= 200) {
                colore = kNero;
                etichetta = " " + std::to_string(v - 200);
            } else if (v >= 1 && v <= 99) {
                etichetta = std::to_string(v);
            }
            // Comes after the value has chosen its colour, so on a main diagonal even a black cell
            // takes the diagonal colour. In a grid that is not square no cell is coloured this
            // way.
            if (g.DiagPrincipali == 1 && quadrata && (j == i || j == C - 1 - i)) colore = diagonale;
            // Both edges are rounded from the grid's origin, not from a rounded cell width, so
            // neighbouring cells share the same edge and the error does not add up along the row.
            doc.drawRect(true, tondo(100 + j * w), tondo(750 + i * h), tondo(100 + (j + 1) * w),
                         tondo(750 + (i + 1) * h), kNero, colore);
            if (!etichetta.empty())
                doc.drawText(tondo(100 + j * w + w / 7), tondo(750 + i * h + h / 11), 2100, 2970,
                             etichetta, kTesto, static_cast<std::uint32_t>(d.colori.numeri),
                             colore);
        }
    doc.setLineWidth(1);
    if (g.DiagSecondarie != 1) return;
    // Diagonals of at least six cells; a square grid's main ones are coloured instead.
    auto discendente = [&](int i, int j) {
        // dd is the same for all cells of one falling diagonal, and n is its length. In a 10 by 12
        // grid, dd = 6 gives min(10, 6) = 6 and is drawn; dd = 7 gives 5 and is not.
        const int dd = j - i;
        const int n = dd >= 0 ? std::min(R, C - dd) : std::min(R + dd, C);
        return n >= 6 && !(quadrata && dd == 0);
    };
    auto ascendente = [&](int i, int j) {
        // i + j is the same for all cells of one rising diagonal. In a 10 by 12 grid s = 5 gives 6
        // cells and is drawn, as does s = 15 at the other corner, while s = 16 gives 5 and is
        // skipped.
        const int s = i + j;
        const int n = std::min({s + 1, R, C, R + C - 1 - s});
        return n >= 6 && !(quadrata && s == C - 1);
    };
    auto x = [&](int j) { return tondo(100 + j * w); };
    auto y = [&](int i) { return tondo(750 + i * h); };
    // Draws just the piece of the diagonal that crosses cell (i, j). The passes below visit each
    // cell once per direction, and the pieces join because x and y round the shared corners alike.
    auto scendi = [&](int i, int j) {
        if (discendente(i, j)) doc.drawLine(x(j), y(i), x(j + 1), y(i + 1), kNero);
    };
    auto sali = [&](int i, int j) {
        if (ascendente(i, j)) doc.drawLine(x(j + 1), y(i), x(j), y(i + 1), kNero);
    };
    for (int j = 0; j < C; ++j) scendi(0, j);
    for (int j = C - 1; j >= 0; --j) sali(0, j);
    for (int i = 1; i < R; ++i)
        for (int j = 0; j < C; ++j) sali(i, j);
    for (int i = 1; i < R; ++i)
        for (int j = 0; j < C; ++j) scendi(i, j);
}

void elencaSistemiProspetto(preview::cPrinterPreview& doc, const DatiProspettoCruciverba& d) {
    const StatoCruciverba& g = *d.g;
    const ConteggioLinee& k = d.conteggio;
    // Sets its own font, since the grid leaves its label size in the document.
    doc.setFontName("Times New Roman");
    doc.setFontBold(true);
    doc.setFontSize(12);
    doc.setBackColor(kBianco);
    auto voce = [&](int y, const std::string& s) { testo(doc, 1310, y, s); };
    auto cornice = [&](int y1, int y2) { doc.drawRect(false, 1300, y1, 2000, y2, kNero); };
    auto corpo = [&] {
        doc.setFontSize(10);
        doc.setFontBold(false);
    };
    const std::string uguali = "Colonne Uguali Eliminate = " + conSegno(d.uguali);

    if (g.ModoCruciverba == modo::kAvanzata) {
        testo(doc, 1420, 760, "Condizioni: sul Sistema Avanzato");
        corpo();
        int y = 810, n = 0;
        for (int L = 6; L <= 25; ++L)
            for (int f = 0; f <= 3; ++f) {
                // Advances before the empty classes are skipped, because n is the class number
                // used to look up type and guarantee: L = 8 with f = 2 is always class 11,
                // whatever is in play.
                ++n;
                const std::int64_t sistemi =
                    k.classi[static_cast<std::size_t>(L)][static_cast<std::size_t>(f)];
                if (sistemi <= 0) continue;
                const std::int64_t colonne =
                    colonneLinea(L, g.TipoSistemaCruciverba[static_cast<std::size_t>(n)], f) *
                    sistemi;
                voce(y, conSegno(sistemi) + " Sistemi di Lunghezza" + conSegno(L) + kFisse[f] +
                            "  colonne " + conSegno(colonne) + "\n" + testoGaranziaClasse(g, n));
                y += 80;
                // Each entry takes two text lines, hence the step of 80. The first page starts at
                // 810 and holds 25 entries before y reaches 2810; the frame is then closed and the
                // list goes on at the top of a new page. Frames start at 750 under the heading on
                // page one and at 10 on later pages.
                if (y > 2760) {
                    cornice(doc.pages() == 1 ? 750 : 10, 2820);
                    doc.newPage();
                    y = 30;
                }
            }
        if (d.sviluppato) {
            y += 80;
            voce(y, uguali);
        }
        // On the first page the frame reaches at least 1930, level with the bottom of the grid
        // beside it, and grows only when the list runs below that.
        if (doc.pages() == 1)
            cornice(750, std::max(y, 1880) + 50);
        else
            cornice(10, y + 50);
    } else if (g.ModoCruciverba == modo::kGlobale) {
        testo(doc, 1420, 760, "Condizioni:  Sistema Globale");
        corpo();
        // Entry 5 holds the single guarantee applied to all directions in this mode; entries 1 to
        // 4 are the separate ones used by the mode below.
        const int t = g.GaranzieCruciverba[5];
        std::int64_t sistemi = 0, colonne = 0;
        for (int L = 6; L <= 25; ++L)
            for (int dir = 1; dir <= 4; ++dir)
                for (int f = 0; f <= 3; ++f) {
                    const std::int64_t q =
                        k.perDirezione[static_cast<std::size_t>(dir)][static_cast<std::size_t>(L)]
                                      [static_cast<std::size_t>(f)];
                    sistemi += q;
                    colonne += colonneLinea(L, t, f) * q;
                }
        if (sistemi > 0) {
            voce(810, conSegno(sistemi) + "  Sistemi  " + "  colonne  " + conSegno(colonne) + "\n" +
                          testoGaranzia(g, 5));
            cornice(750, 1930);
        }
        if (d.sviluppato) voce(890, uguali);
    } else if (g.ModoCruciverba == modo::kNormale) {
        // The same heading as "Globale".
        testo(doc, 1420, 760, "Condizioni:  Sistema Globale");
        corpo();
        int y = 810;
        for (int dir = 1; dir <= 4; ++dir) {
            const int t = g.GaranzieCruciverba[static_cast<std::size_t>(dir)];
            std::int64_t sistemi = 0, colonne = 0;
            for (int L = 6; L <= 25; ++L)
                for (int f = 0; f <= 3; ++f) {
                    const std::int64_t q =
                        k.perDirezione[static_cast<std::size_t>(dir)][static_cast<std::size_t>(L)]
                                      [static_cast<std::size_t>(f)];
                    sistemi += q;
                    colonne += colonneLinea(L, t, f) * q;
                }
            // A direction with no systems takes no space, so the entries that follow move up.
            if (sistemi <= 0) continue;
            voce(y, conSegno(sistemi) + kTipi[dir] + "  colonne  " + conSegno(colonne) + "\n" +
                        testoGaranzia(g, dir));
            y += 80;
        }
        if (d.sviluppato) {
            y += 80;
            voce(y, uguali);
        }
        cornice(750, std::max(y, 1880) + 50);
    }
}

bool stampaProspetto(preview::cPrinterPreview& doc, const preview::InfoStampante& stampante,
                     const DatiProspettoCruciverba& d) {
    const StatoCruciverba& g = *d.g;
    const Impostazioni& imp = *d.imp;
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    doc.setOrientation(1);
    // If the document cannot be started the result is false and nothing has been drawn. The
    // orientation is set before this call, the page scale and fonts after it.
    if (!doc.startDoc(stampante)) return false;
    // On an A4 sheet one unit is a tenth of a millimetre.
    doc.scaleMode(0, 0, 2100, 2970);
    doc.setFontName("Courier New");
    doc.setFontSize(carattereStampaGriglia(R, C));
    doc.setForeColor(kNero);
    doc.setBackColor(kBianco);
    doc.setFontItalic(false);
    doc.setFontStrikethru(false);
    doc.setLineStyle(0);
    doc.setFontBold(true);

    // Title boxes and titles.
    doc.drawRect(true, 40, 30, 700, 270, kBlu, kCianoChiaro);
    // The white box lies 10 units inside the light blue one and covers its middle, leaving a
    // coloured band as border. The outer box must be drawn first.
    doc.drawRect(true, 50, 40, 690, 260, kBlu, kBianco);
    doc.drawRect(true, 1390, 30, 2030, 270, kBlu, kCianoChiaro);
    doc.drawRect(true, 1400, 40, 2020, 260, kBlu, kBianco);
    doc.setFontName("Times New Roman");
    doc.setFontSize(14);
    testo(doc, 760, 60, "Prospetto:", kRosso);
    doc.setFontSize(36);
    testo(doc, 760, 110, "Cruciverba", kBlu);
    doc.setFontName("Arial");
    doc.setFontSize(12);
    doc.setFontBold(false);
    testo(doc, 1500, 60, "  Estralia. " + d.versione);

    // The name decides for the whole heading: without it the address and telephone are not printed
    // either. An empty type line is replaced by a row of dashes.
    if (!imp.IntestazioneNome.empty()) {
        doc.setFontSize(10);
        std::string tipo = righeIntestazione(imp)[1];
        if (tipo.empty()) tipo = std::string(26, ' ') + std::string(20, '-');
        testo(doc, 60, 80, tipo);
        testo(doc, 60, 115, imp.IntestazioneNome);
        testo(doc, 60, 150, "Via: " + imp.IntestazioneVia);
        testo(doc, 60, 185, imp.IntestazioneRiga3);
        testo(doc, 60, 220, "Telefono: " + imp.IntestazioneTelefono);
    }

    doc.setFontName("Courier New");
    doc.setFontSize(14);
    testo(doc, 1150, 530, "  Sistemi in gioco = " + std::to_string(d.conteggio.totale[0]));
    doc.setFontBold(true);
    if (d.giocaSuperStar == 2) {
        doc.setFontSize(16);
        doc.drawText(1180, 290, 2150, 2970, "SuperStar in Gioco", kTesto, kVerde);
    }
    doc.setFontSize(12);
    const std::array<std::int32_t, 91> numeri = numeriCruciverba(g);
    int inGioco = 0;
    // Any state other than 0 counts as in play, so a number counts once however it is marked.
    for (int n = 1; n <= 90; ++n) inGioco += numeri[static_cast<std::size_t>(n)] != 0;
    testo(doc, 100, 290, "Nome del Sistema                  = " + g.NomeSchemaCruciverba);
    testo(doc, 100, 1980, "Numeri in Gioco  " + conSegno(inGioco));
    const std::array<std::string, 9> righe = righeNumeri(numeri, true, " --");
    for (int r = 0; r < 9; ++r)
        testo(doc, 15, 2030 + 50 * r, "    " + righe[static_cast<std::size_t>(r)]);
    doc.drawRect(false, 100, 2020, 830, 2500, kNero);
    doc.drawRect(false, 40, 285, 2030, 620);

    testo(doc, 100, 330, "Concorso                       N° =" + conSegno(imp.NumeroConcorso));
    testo(doc, 100, 370, "Dimensioni Cruciverba Orizzontale =" + conSegno(C));
    testo(doc, 100, 410, "Dimensioni Cruciverba Verticale   =" + conSegno(R));
    // Uses the same test as the colouring in disegnaGrigliaProspetto, so the printed count agrees
    // with the diagonals shown.
    testo(doc, 100, 450,
          std::string("Diagonali                         = ") +
              (g.DiagPrincipali == 1 && R == C ? "2" : "0"));
    testo(
        doc, 100, 490,
        "Diagonali Secondari               = " +
            (g.DiagSecondarie == 1 ? std::to_string(diagonaliSecondarie(R, C)) : std::string("0")));
    static const char* const kModi[] = {"", "Globale", "Normale", "Avanzata"};
    // The check keeps the index inside kModi; for another mode the line is left out.
    if (g.ModoCruciverba >= 1 && g.ModoCruciverba <= 3)
        testo(doc, 100, 530,
              std::string("Cruciverba con Sviluppo           = ") + kModi[g.ModoCruciverba]);
    testo(doc, 100, 570,
          "Colonne uguali eliminate          = " +
              (d.sviluppato ? std::to_string(d.uguali) : std::string("0")));

    // Big totals: the cost and the column count of the crossword.
    doc.setFontSize(28);
    testo(doc, 1150, 350, "Euro:" + costoColonne(d.colonne, imp.CostoColonna, d.giocaSuperStar),
          kRosso);
    doc.setFontSize(20);
    testo(doc, 1150, 450, "Combinazioni =" + conSegno(d.colonne), kBlu);
    doc.setFontSize(28);
    testo(doc, 650, 640, "(" + conSegno(C) + " x" + conSegno(R) + " )", kRosso);

    if (d.quote > 1) {
        // The share is worked out from the cost per column times all the columns, in Currency. An
        // empty result suppresses the whole box.
        const std::string quota = quotaImporto(imp.CostoColonna.checkedTimes(d.colonne), d.quote);
        if (!quota.empty()) {
            const bool avanzata = g.ModoCruciverba == modo::kAvanzata;
            doc.setFontSize(26);
            auto nero = [&](int x, int y, const std::string& s) {
                doc.drawText(x, y, 2050, 2970, s, kTesto, kNero, kBianco);
            };
            // Builds the fraction 1 over the number of shares, placed lower and further left in
            // the Avanzata mode, whose list can run down the right side of the page.
            nero(avanzata ? 850 : 1620, avanzata ? 2520 : 2040, "1");
            nero(avanzata ? 150 : 920, avanzata ? 2560 : 2080, "QUOTE = ");
            nero(avanzata ? 850 : 1620, avanzata ? 2620 : 2160, std::to_string(d.quote));
            const int x1 = avanzata ? 600 : 1390, x2 = avanzata ? 1150 : 1930,
                      y0 = avanzata ? 2600 : 2120;
            // Six lines one unit apart make up the thick bar of the fraction.
            for (int y = y0; y <= y0 + 5; ++y) doc.drawLine(x1, y, x2, y);
            if (avanzata) {
                doc.drawRect(false, 100, 2510, 1250, 2900);
            } else {
                doc.drawRect(false, 890, 2020, 2000, 2420);
                doc.drawRect(false, 100, 2020, 830, 2500);
            }
            doc.setFontSize(36);
            doc.drawText(910, 2270, 1200, 2970, "      " + quota, kTesto, kRosso);
            doc.setFontSize(26);
            doc.drawText(920, 2290, 1200, 2970, "Euro =", kTesto, kNero);
        }
    }

    // The grid has to come before the list: once the list has started a new page, anything drawn
    // later would land there instead of on page one.
    disegnaGrigliaProspetto(doc, d);
    elencaSistemiProspetto(doc, d);
    doc.endDoc();
    doc.showReport();
    return true;
}

}  // namespace klb::print
