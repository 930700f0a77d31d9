#pragma once
// A printed page as a list of drawing primitives (text, lines, boxes, arcs,
// pictures) in the units of the engine that made it: printer pixels for the
// picture-per-page engine, millimetres for the command-recording one. The GUI
// replays a list onto a QPainter (screen, printer or PDF); nothing here knows
// about Qt. Layouts measure text with the estimates below, so that a page is
// laid out the same on every machine.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace klb::preview {

// Rounds halves to the even neighbour, as the printing code always has.
double arrotondaPari(double v);

// A picture that owns its pixels (0xAARRGGBB, row by row).
struct Immagine {
    int larghezza = 0;
    int altezza = 0;
    std::vector<std::uint32_t> pixel;
};

struct Carattere {
    std::string nome;
    double em = 0;  // em height in list units
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    bool barrato = false;
    int angolo = 0;          // tenths of a degree, counter-clockwise
    double larghezza = 1.0;  // horizontal factor of the glyphs (condensed below 1)
    bool operator==(const Carattere&) const = default;
};

enum class Figura : std::uint8_t {
    Testo,
    TestoInRettangolo,
    Linea,
    Rettangolo,
    Ellisse,
    Arco,
    Immagine
};
enum class Ancora : std::uint8_t { Sinistra, Destra, Centro };

// Colours are Windows RGB values: red in the low byte.
struct Primitiva {
    Figura figura = Figura::Linea;
    Ancora ancora = Ancora::Sinistra;
    std::uint8_t stileLinea = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    bool riempito = false;
    bool sfondoOpaco = false;
    // Linea: (x1,y1)-(x2,y2). Rettangolo/Ellisse/TestoInRettangolo: corners.
    // Testo: x1 is the anchor (left, right or centre), y1 the top of the cell.
    // Arco: centre (x1,y1), radius x2, from angle a1 to a2 (radians, ccw).
    // Immagine: top-left (x1,y1), bottom-right (x2,y2).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double a1 = 0, a2 = 0;
    std::uint32_t colore = 0;  // pen or text colour
    std::uint32_t riempimento = 0xFFFFFF;
    std::uint32_t sfondo = 0xFFFFFF;  // text cell background when opaque
    double spessore = 0;              // pen width (see DocumentoVisuale::penneCosmetiche)
    std::int32_t formato = 0;         // TestoInRettangolo: 1 centre, 2 right, 4 vcentre, 8 bottom
    std::int32_t carattere = -1;      // index into the document's fonts
    std::int32_t testo = -1;          // index into the document's texts
    std::int32_t immagine = -1;       // index into the document's pictures
};

// A document of pages. Pages lie one after the other in `primitive`;
// `inizi` holds the start of every page and, once the document is closed, one
// more entry just past the last page.
struct DocumentoVisuale {
    double larghezza = 0;  // page extent in list units
    double altezza = 0;
    // Pen widths in device dots of whatever shows the page (true) or in list
    // units (false).
    bool penneCosmetiche = false;
    std::vector<Carattere> caratteri;
    // Texts and pictures stay apart so that a primitive is plain data.
    std::vector<std::string> testi;
    std::vector<std::shared_ptr<const Immagine>> immagini;
    std::vector<Primitiva> primitive;
    std::vector<std::size_t> inizi;

    int pagine() const;                              // pages whose end is known
    std::span<const Primitiva> pagina(int n) const;  // 1-based; empty when out of range
    std::int32_t indiceCarattere(const Carattere& c);
    std::int32_t aggiungiTesto(std::string t);
    std::int32_t aggiungiImmagine(std::shared_ptr<const Immagine> img);
    const std::string& testo(const Primitiva& p) const;
    const Immagine* immagine(const Primitiva& p) const;
};

// The printer as the engines need it. Sizes of the printable area and the
// offset of that area from the paper's corner.
struct InfoStampante {
    std::string nome;
    int pixelX = 0, pixelY = 0;    // printable area in device pixels
    int dpiX = 600, dpiY = 600;    // device pixels per inch
    int offsetX = 0, offsetY = 0;  // physical offset of the printable area, pixels
    double dpiSchermoX = 96, dpiSchermoY = 96;
    double larghezzaCartaMm() const { return (pixelX + 2.0 * offsetX) * 25.4 / dpiX; }
    double altezzaCartaMm() const { return (pixelY + 2.0 * offsetY) * 25.4 / dpiY; }
    double larghezzaStampabileMm() const { return pixelX * 25.4 / dpiX; }
    double altezzaStampabileMm() const { return pixelY * 25.4 / dpiY; }
    // An A4 sheet at 600 dpi with 4 mm margins: what tests and benchmarks use.
    static InfoStampante a4();
};

// Average character width of a font whose cell is `altezzaCella` pixels high,
// as the font's metrics would give it (the page engine's `textWidth`` base).
int larghezzaMediaCarattere(const std::string& nome, int altezzaCella);
// The page engine's `textWidth`` rule before conversion: 1.5 times the
// average width for each capital A-Z, the average width for any other
// character, rounding the running total after each character.
long larghezzaTestoStimata(std::string_view testo, int media);
// Width of a text in a proportional or fixed-pitch font, in em units.
double larghezzaInEm(const std::string& nome, bool grassetto, std::string_view testo);
// The line height of a font in em units.
inline constexpr double kAltezzaRigaEm = 1.15;
// Cell height (positive font height) to em height.
inline constexpr double kEmPerCella = 0.88;

}  // namespace klb::preview
