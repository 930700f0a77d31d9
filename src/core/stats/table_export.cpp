/*
 * Puts one table of texts out as a text file, a workbook or printed pages, each guided by its own
 * layout. Row 0 of the table holds the headings: the text file and the workbook write it, while
 * printing skips it and takes its headings from the layout. Text and print share formattaRiga(),
 * so both cut and pad cells by the same rules; the workbook reads the cells uncut through cella().
 */
#include "core/stats/table_export.h"

#include <xlsxwriter.h>

#include <algorithm>

#include "core/base/textfile.h"
#include "core/base/xlsx_file.h"
#include "core/preview/easy_print.h"

namespace klb {

namespace {

// A negative column or one beyond a short row gives an empty text, so rows of uneven length can be
// written.
std::string cella(const std::vector<std::string>& riga, int c) {
    return c >= 0 && static_cast<std::size_t>(c) < riga.size() ? riga[static_cast<std::size_t>(c)]
                                                               : std::string();
}

std::string rifila(const std::string& s) {
    const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// No selection means all columns, as many as the heading row has.
std::vector<int> colonneDi(const std::vector<int>& scelte, const TabellaTesti& t) {
    if (!scelte.empty()) return scelte;
    std::vector<int> tutte;
    const std::size_t n = t.empty() ? 0 : t[0].size();
    for (std::size_t c = 0; c < n; ++c) tutte.push_back(static_cast<int>(c));
    return tutte;
}

}  // namespace

std::string formattaRiga(const std::vector<std::string>& riga, const FormatoRiga& f) {
    std::string s = f.prefisso;
    for (std::size_t i = 0; i < f.colonne.size(); ++i) {
        // Separator i - 1 stands between columns i - 1 and i; gaps beyond the end of the list get
        // none.
        if (i > 0 && i - 1 < f.separatori.size()) s += f.separatori[i - 1];
        std::string c = cella(riga, f.colonne[i]);
        // Widths {12, 17} over six columns give 12 and then 17 five times. With no widths the
        // width is 0, which cuts each cell to nothing, so a format needs at least one.
        const int w = f.larghezze.empty()      ? 0
                      : i < f.larghezze.size() ? f.larghezze[i]
                                               : f.larghezze.back();
        // Cut by characters, not bytes: a "°" in a heading is one character.
        std::size_t byte = 0;
        int caratteri = 0;
        while (byte < c.size() && caratteri < w) {
            const unsigned char u = static_cast<unsigned char>(c[byte]);
            // The first byte of a UTF-8 character tells its length. "N°" is three bytes but two
            // characters, so at width 4 it gets two blanks.
            byte += u < 0x80 ? 1 : u < 0xE0 ? 2 : u < 0xF0 ? 3 : 4;
            ++caratteri;
        }
        // A character cut short at the end of the text would put the position past it; the minimum
        // keeps resize() from adding bytes.
        c.resize(std::min(byte, c.size()));
        // The loop stops at w characters at the latest, so the difference is not negative as long
        // as the width itself is not.
        c.append(static_cast<std::size_t>(w - caratteri), ' ');
        // Done after the padding, so the last column loses its filling blanks and any leading
        // ones.
        if (f.ultimaRifilata && i + 1 == f.colonne.size()) c = rifila(c);
        s += c;
    }
    return s + f.suffisso;
}

FormatoRiga formatoRiga(std::vector<int> colonne, std::vector<int> larghezze,
                        std::vector<std::string> separatori, std::string prefisso,
                        std::string suffisso, bool ultimaRifilata) {
    FormatoRiga f;
    f.colonne = std::move(colonne);
    f.larghezze = std::move(larghezze);
    f.separatori = std::move(separatori);
    f.prefisso = std::move(prefisso);
    f.suffisso = std::move(suffisso);
    f.ultimaRifilata = ultimaRifilata;
    return f;
}

LayoutXlsxTabella layoutXlsx(std::vector<int> colonne, double larghezza, int righeLette,
                             int ultimaRiga) {
    LayoutXlsxTabella l;
    l.colonne = std::move(colonne);
    l.larghezza = larghezza;
    l.righeLette = righeLette;
    l.ultimaRiga = ultimaRiga;
    return l;
}

std::string rigaVersioneEstralia() {
    return "KLB-Marvesoft   Estralia   Versione: " + std::to_string(KLB_VERSION_MAJOR) + "." +
           std::to_string(KLB_VERSION_MINOR) + "." + std::to_string(KLB_VERSION_PATCH);
}

std::vector<std::string> righeTestoTabella(const TabellaTesti& t, const LayoutTestoTabella& l) {
    std::vector<std::string> out{l.versione};
    out.insert(out.end(), l.testa.begin(), l.testa.end());
    for (std::size_t r = 0; r < t.size(); ++r)
        out.push_back((r == 0 ? l.prefissoTitoli : std::string()) + formattaRiga(t[r], l.riga));
    return out;
}

bool salvaTabellaTesto(const std::filesystem::path& file, const TabellaTesti& t,
                       const LayoutTestoTabella& l, std::string* errore, bool* sostituito) {
    return writeTextLines(file, righeTestoTabella(t, l), errore, sostituito);
}

bool salvaTabellaXlsx(const std::filesystem::path& file, const TabellaTesti& t,
                      const LayoutXlsxTabella& l, std::string* errore) {
    const std::vector<int> colonne = colonneDi(l.colonne, t);
    const int dati = std::max(0, static_cast<int>(t.size()) - 1);
    const int lette = l.righeLette < 0 ? dati : l.righeLette;
    // The bound is exclusive and counts the heading row. With both settings negative, a table of
    // 91 rows gives dati 90, lette 90 and ultima 91, so rows 1 to 90 are written.
    const int ultima = l.ultimaRiga < 0 ? lette + 1 : l.ultimaRiga;
    return salvaXlsxAtomico(
        file,
        [&](lxw_workbook* wb) {
            lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
            if (!ws) return false;
            const FormatiTabella formati = formatiTabella(wb);
            const int n = static_cast<int>(colonne.size());
            // The width applies from the second column on; the first keeps the sheet's default,
            // and a single column needs no call.
            if (n > 1)
                worksheet_set_column(ws, 1, static_cast<lxw_col_t>(n - 1), l.larghezza, nullptr);
            for (int c = 0; c < n; ++c) {
                const std::string titolo =
                    t.empty() ? std::string() : cella(t[0], colonne[static_cast<std::size_t>(c)]);
                worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), titolo.c_str(),
                                       formati.titoli);
            }
            for (int r = 1; r < ultima; ++r) {
                worksheet_set_row(ws, static_cast<lxw_row_t>(r), 12, formati.celle);
                for (int c = 0; c < n; ++c) {
                    // Rows past the table's end or past `lette` are written as blanks with the
                    // cell format, so the formatted area reaches `ultima` even when the table is
                    // shorter. A table longer than that is cut.
                    const bool piena = r <= lette && r < static_cast<int>(t.size());
                    const auto col = static_cast<lxw_col_t>(c);
                    if (piena)
                        worksheet_write_string(ws, static_cast<lxw_row_t>(r), col,
                                               cella(t[static_cast<std::size_t>(r)],
                                                     colonne[static_cast<std::size_t>(c)])
                                                   .c_str(),
                                               formati.celle);
                    else
                        worksheet_write_blank(ws, static_cast<lxw_row_t>(r), col, formati.celle);
                }
            }
            return true;
        },
        errore);
}

void stampaTabella(preview::EasyPrint& ep, const TabellaTesti& t, const LayoutStampaTabella& l) {
    preview::ParametriStampante& p = ep.parametri;
    p.qualita = -4;
    p.modoColore = 1;
    p.formatoCarta = 9;
    p.orientamento = 1;
    ep.setFontName(l.font);
    // Bold holds for the whole printout and is switched off at the end; the font name and size
    // stay as set here.
    ep.setFontBold(true);
    if (!l.titolo.testo.empty()) {
        ep.setFontSize(l.corpoTitolo);
        ep.printLeft(l.titolo.x, l.titolo.y, l.titolo.testo, 0, 0);
    }
    if (!l.sottotitolo.testo.empty()) {
        ep.setFontSize(l.corpoTitolo);
        ep.printLeft(l.sottotitolo.x, l.sottotitolo.y, l.sottotitolo.testo, 0, 0);
    }
    ep.setFontSize(l.corpo);
    if (!l.versione.testo.empty()) ep.printLeft(l.versione.x, l.versione.y, l.versione.testo, 0, 0);
    for (const TestoPosizionato& s : l.testa) ep.printLeft(s.x, s.y, s.testo, 0, 0);
    float y = l.primaY;
    int righe = 0;
    // The page break below tests for equality, which a limit of 0 or less would not meet properly,
    // so at least one row per page is assumed.
    int perPagina = std::max(1, l.righePrimaPagina);
    for (std::size_t r = 1; r < t.size(); ++r) {
        // Tested before a row is printed, not after, so 90 rows at 90 a page end on the first page
        // and only a 91st opens another.
        if (righe == perPagina) {
            ep.newPage();
            righe = 0;
            perPagina = std::max(1, l.righeAltrePagine);
            y = l.yNuovaPagina;
            for (const TestoPosizionato& s : l.testaSeguenti) ep.printLeft(s.x, s.y, s.testo, 0, 0);
        }
        // The step comes before the row, so primaY lies one step above the first row: 24 with a
        // step of 2.8 prints it at 26.8. The same holds for yNuovaPagina.
        y += l.passo;
        ep.printLeft(l.x, y, formattaRiga(t[r], l.riga), 0, 0);
        ++righe;
    }
    // Placed relative to the last printed row, or to primaY when the table has no data rows.
    if (!l.chiusura.empty()) ep.printLeft(l.xChiusura, y + l.dyChiusura, l.chiusura, 0, 0);
    ep.setFontBold(false);
}

}  // namespace klb
