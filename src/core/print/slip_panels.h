#pragma once
// Universal calibrations: a slip of any layout as a grid of identical panels,
// one panel per column played. The design grid (22 by 22 cells, numbered in
// a writing order, cells taken out of the panel), the panel tables rebuilt
// from it, and where each box of each panel falls on the page.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/print_layout.h"

namespace klb::print {

struct TaraturaStampa;

// (grid row, grid column) -> the number the cell shows, 0 for an empty cell.
using TestiGriglia = std::array<std::array<std::int32_t, 22>, 22>;

// The design of one panel as the calibration window holds it.
struct GrigliaPannello {
    // (line, place) in the writing order: 200 = the cell is no box.
    std::array<std::array<std::int32_t, 22>, 22> CaselleEscluse{};
    std::int32_t NumeriNellaScheda = 90;  // 1..90
    int orientamento = 0;                 // 0 "Orizontale" (a line is a row), 1 "Verticale:"
    int direzione = 0;                    // 1 forward (places 0..21), 0 backward (21..0)
};

// The grid cell (row, column) that a line and a place name.
std::array<int, 2> cellaGriglia(const GrigliaPannello& g, int linea, int posto);
// `numeraCaselle`: the first N cells in writing order that are boxes get 1..N.
TestiGriglia numeraCaselle(const GrigliaPannello& g);
// `cambiaCasella`: a click on grid cell (row, column) takes it out of the
// panel or puts it back.
void cambiaCasella(GrigliaPannello& g, int riga, int colonna);
// Whether grid cell (row, column) is out of the panel.
bool casellaEsclusa(const GrigliaPannello& g, int riga, int colonna);

// `ricostruisciPannelli`: the panel tables from the grid's numbers; the
// extents count 1 plus the last row (column) holding a number 1..199.
void ricostruisciPannelli(const TestiGriglia& celle, LayoutStampa& l);

// The panels file of a calibration from the design and the rebuilt tables.
FilePannelli filePannelliDa(const GrigliaPannello& g, const LayoutStampa& l);
// The design as the calibration window reads it back: the exclusions of the
// pairs read; count, orientation and direction when the file has them (a
// count of 0 is 90; values outside their range are left as they were).
void grigliaDa(const FilePannelli& f, GrigliaPannello& g);

// The panel geometry: for every panel row j, panel k, panel row of cells l
// and cell i whose box number n is 1..90 and `segnato`(panel number, n),
// `segno`(x, y) in page units; `segno` answering false stops the walk.
// Panels are numbered row by row from 1.
void percorriPannelli(const TaraturaStampa& t, const LayoutStampa& g,
                      const std::function<bool(std::int64_t, int)>& segnato,
                      const std::function<bool(std::int64_t, std::int64_t)>& segno);
// The panels some of whose marks fall off the 20000 by 28700 page, in
// order; empty when every panel fits.
std::vector<std::int64_t> pannelliFuoriPagina(const TaraturaStampa& t, const LayoutStampa& g);
// "I pannelli 4-6 escono dalla pagina..." for those panels; empty for none.
std::string avvisoPannelliFuori(const std::vector<std::int64_t>& fuori);

}  // namespace klb::print
