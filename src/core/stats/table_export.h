#pragma once
// The one exporter of a statistics table, in its three forms: a fixed-width
// text file, a workbook and a printed report. What differs between windows
// (titles, field widths, which grid columns, print positions, rows a page,
// workbook ranges) is data, `LayoutTabella`; the table itself is the grid's
// texts in the order shown, row 0 the headings.
//
// Depends only on base and preview, so that every area with a table (the
// condition windows, the archive statistics) may use it.
#include <filesystem>
#include <string>
#include <vector>

namespace klb {

namespace preview {
class EasyPrint;
}

// The table as shown: row 0 the titles, then the data rows in grid order.
using TabellaTesti = std::vector<std::vector<std::string>>;

// A text at a place of the page (millimetres).
struct TestoPosizionato {
    float x = 0, y = 0;
    std::string testo;
};

// How one table row becomes one fixed-width line: the chosen grid columns,
// each cut or padded to its width, joined by the separators.
struct FormatoRiga {
    std::vector<int> colonne;             // grid columns, in line order
    std::vector<int> larghezze;           // one per column (one value: all alike)
    std::vector<std::string> separatori;  // between columns (none: joined)
    std::string prefisso, suffisso;
    bool ultimaRifilata = false;  // the last cell trimmed of blanks
};
std::string formattaRiga(const std::vector<std::string>& riga, const FormatoRiga& f);
FormatoRiga formatoRiga(std::vector<int> colonne, std::vector<int> larghezze,
                        std::vector<std::string> separatori = {}, std::string prefisso = {},
                        std::string suffisso = {}, bool ultimaRifilata = false);

struct LayoutTestoTabella {
    std::string versione;            // line 1
    std::vector<std::string> testa;  // the lines after it, before the table
    FormatoRiga riga;                // every row, the headings included
    std::string prefissoTitoli;      // put before the headings' line only
};

struct LayoutStampaTabella {
    std::string font = "Courier New";
    int corpo = 9;
    TestoPosizionato titolo;       // empty text: no title
    TestoPosizionato sottotitolo;  // a second line in the title's size (empty: none)
    int corpoTitolo = 16;
    TestoPosizionato versione;
    std::vector<TestoPosizionato> testa;          // rules and headings of page 1
    std::vector<TestoPosizionato> testaSeguenti;  // of every later page
    FormatoRiga riga;
    float x = 5;
    float primaY = 21;  // y before the first row (each row adds `passo` first)
    float passo = 2.8f;
    float yNuovaPagina = 11;  // y before the first row of a later page
    int righePrimaPagina = 90;
    int righeAltrePagine = 90;
    std::string chiusura;  // the closing rule, `dyChiusura` under the last row
    float xChiusura = 5, dyChiusura = 2.8f;
};

struct LayoutXlsxTabella {
    std::vector<int> colonne;  // grid columns in sheet order (empty: every column)
    double larghezza = 12;     // width of the columns after A
    int righeLette = -1;       // data rows written (-1: every row of the table)
    int ultimaRiga = -1;       // last formatted sheet row, 1-based (-1: the last written)
};

LayoutXlsxTabella layoutXlsx(std::vector<int> colonne, double larghezza, int righeLette = -1,
                             int ultimaRiga = -1);

struct LayoutTabella {
    LayoutTestoTabella testo;
    LayoutStampaTabella stampa;
    LayoutXlsxTabella xlsx;
};

// "KLB-Marvesoft   Estralia   Versione: 1.0.0", the version line of the
// archive statistics' exports.
std::string rigaVersioneEstralia();

std::vector<std::string> righeTestoTabella(const TabellaTesti& t, const LayoutTestoTabella& l);
// The text file, written atomically (an existing file stays whole on failure).
bool salvaTabellaTesto(const std::filesystem::path& file, const TabellaTesti& t,
                       const LayoutTestoTabella& l, std::string* errore,
                       bool* sostituito = nullptr);
// The workbook: headings on the first row, data from row 2, written atomically.
bool salvaTabellaXlsx(const std::filesystem::path& file, const TabellaTesti& t,
                      const LayoutXlsxTabella& l, std::string* errore);
// The printed report on an A4 portrait page, bold throughout.
void stampaTabella(preview::EasyPrint& ep, const TabellaTesti& t, const LayoutStampaTabella& l);

}  // namespace klb
