#pragma once
// `EasyPrint`: the command-recording print engine of the report windows.
// Positions and sizes are millimetres from the paper's top-left corner. In
// recording mode (`setAnteprima(true)`) every call is stored as a command of
// the current page; a recorded page is replayed into a display list in
// millimetres (`visualizzaPaginaAnteprima` for the preview at a zoom,
// `stampaPaginaAnteprima` for the printer). Without recording the same calls
// draw straight into `documentoDiretto()`, which the GUI prints.
//
//     EasyPrint ep(info);               // info describes the printer
//     ep.setAnteprima(true);
//     ep.setFontName("Arial"); ep.setFontSize(10);
//     ep.printLeft(20, 30, "Titolo", 0, 0);
//     ep.NewPage(); ...
//     ep.EndDoc();                      // then the GUI shows F_Anteprima
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/preview/display_list.h"

namespace klb::preview {

// What `printPicture` prints: a picture and its own size in millimetres.
struct ContenitoreImmagine {
    std::shared_ptr<const Immagine> immagine;
    double altezzaMm = 0;
    double larghezzaMm = 0;
};

using Parametro = std::variant<std::monostate, double, std::string, bool,
                               std::shared_ptr<const ContenitoreImmagine>>;

// One recorded command: its code (1 to 22) and up to five parameters.
struct ClsComandi {
    std::int16_t Comando = 0;
    std::array<Parametro, 5> P;
};

// The settings in force where a page begins: a page replays from them, so
// that nothing of one page leaks into another or depends on viewing order.
struct ImpostazioniPagina {
    double spaziatura = 0;
    std::string fontName = "Arial";
    double fontSize = 10;
    bool bold = false, italic = false, underline = false;
    std::uint32_t foreColor = 0;
    int drawStyle = 0;
    int drawWidth = 1;
    double x = 0, y = 0;  // current position, printer coordinates
};

struct ClsPagina {
    ImpostazioniPagina inizio;
    std::vector<ClsComandi> Param;
};

// Printer settings a caller chooses; not recorded, applied by the GUI.
struct ParametriStampante {
    int orientamento = 1;  // 1 portrait, 2 landscape
    int formatoCarta = 9;  // Windows paper code, 9 = A4
    int copie = 1;
    int qualita = -4;    // -1 draft .. -4 high, or a resolution
    int modoColore = 1;  // 1 monochrome, 2 colour
};

// Colours of the preview window (Windows RGB).
struct ColoriAnteprima {
    std::uint32_t ColoreBordoRighelli = 0x800000;
    std::uint32_t ColoreGrigliaAnteprima = 0xC0C0C0;
    std::uint32_t ColoreLineeOffset = 0;
    std::uint32_t ColoreCursori = 0xFF;
    int BorderStyleRighelli = 0;
    std::uint32_t ColoreSfondoAreaAnteprima = 0x800000;
    std::uint32_t ColoreRighelli = 0xFF0000;
    std::uint32_t ColoreFontRighelli = 0x800000;
    std::uint32_t ColoreSfondoRighelli = 0xFFFFFF;
    std::uint32_t ColoreSfondoContainerRighelli = 0xFFFFFF;
    std::uint32_t ColoreSfondoFormAnteprima = 0xFFFFFF;
};

// The result of replaying one page.
struct EsitoReplay {
    bool ok = false;
    std::string errore;  // "number- description"
    DocumentoVisuale pagina;
};

class EasyPrint {
public:
    explicit EasyPrint(const InfoStampante& stampante = InfoStampante::a4());

    // A failure the engine reports (number, description). The handler
    // answers false when the user wants no further messages.
    std::function<bool(int, const std::string&)> segnalaErrore;

    ColoriAnteprima colori;
    ParametriStampante parametri;

    float areaNonStampabileX() const { return ax_; }
    float areaNonStampabileY() const { return ay_; }
    double pageWidth() const;
    double pageHeight() const;
    const InfoStampante& stampante() const { return stampante_; }
    // A new printer: the margins and the page scale follow it.
    void cambiaStampante(const InfoStampante& stampante);

    void setAnteprima(bool on);
    bool anteprima() const { return anteprima_; }
    bool documentoAnteprima() const { return documentoAnteprima_; }

    void setSpaziaturaLinea(float s);
    float spaziaturaLinea() const { return spaziatura_; }
    void setFontSize(int punti);
    double fontSize() const { return sup_.punti; }
    void setFontName(const std::string& n);
    const std::string& fontName() const { return sup_.font; }
    void setFontBold(bool b);
    bool fontBold() const { return sup_.bold; }
    void setFontItalic(bool b);
    bool fontItalic() const { return sup_.italic; }
    void setFontUnderLine(bool b);
    bool fontUnderLine() const { return sup_.underline; }
    void setForeColor(std::uint32_t c);
    std::uint32_t foreColor() const { return sup_.colore; }
    void setDrawStyle(int s);
    void setDrawWidth(int w);
    void setCurrentX(float x);
    void setCurrentY(float y);
    float currentX() const { return static_cast<float>(sup_.x - ax_); }
    float currentY() const { return static_cast<float>(sup_.y - ay_); }

    int page() const;
    int pagineTotAnteprima() const;

    void printLeft(float x, float y, const std::string& testo, float rientro, int widthMax);
    void printRight(float x, float y, const std::string& testo, float rientro, int widthMax);
    void printCentre(float x, float y, const std::string& testo, int widthMax);
    void printShape(float x, float y, float w, float h, float& rounded);
    void printPicture(float x, float y, std::shared_ptr<const ContenitoreImmagine> pic, float h,
                      float w);
    void printGriglia(int passo);
    void printRuotato(float x, float y, int angolo, const std::string& testo);
    void printIncasellato(float x, float y, const std::string& testo, float& widthCaselle);
    void printIncolonnato(float x, float y, const std::string& testo, int& nYBase, int widthMax,
                          int heightMax, int nWidthTraCol, int xPaginaSucc, int yPaginaSucc);
    float textWidth(const std::string& s) const;
    float textHeight(const std::string& s) const;

    void newPage();
    // Ends the document: a recorded one waits for its preview (true), a
    // direct one is ready in `documentoDiretto()` (false).
    bool endDoc();
    bool finito() const { return finito_; }

    // For the preview window and the page selection.
    static double valoreZoom(double valore, double percento);
    bool eliminaPagina(int n);
    EsitoReplay visualizzaPaginaAnteprima(int n, int zoom, int offX, int offY);
    EsitoReplay stampaPaginaAnteprima(int n, int offX, int offY);

    const std::vector<ClsPagina>& pagine() const { return colPagine_; }
    const DocumentoVisuale& documentoDiretto() const { return diretto_; }

private:
    struct Superficie {
        double x = 0, y = 0;  // printer coordinates
        std::string font = "Arial";
        double punti = 10;
        bool bold = false, italic = false, underline = false;
        std::uint32_t colore = 0;
        int stile = 0;
        double spessore = 1;
        DocumentoVisuale* uscita = nullptr;
    };

    bool registra(int codice, Parametro p1 = {}, Parametro p2 = {}, Parametro p3 = {},
                  Parametro p4 = {}, Parametro p5 = {});
    void errore(int numero, const std::string& descrizione);
    Carattere carattere(int angolo = 0) const;
    double emMm() const;
    void emettiTesto(const std::string& t, double x, Ancora a, int angolo = 0);
    void stampaRiga(const std::string& t);
    void linea(double x1, double y1, double x2, double y2, std::optional<std::uint32_t> c = {});
    void arco(double cx, double cy, double r, double a1, double a2);
    void allinea(int tipo, float x, float y, const std::string& testo, float rientro, int widthMax);
    void stampaTestoXY(float x, float y, const std::string& t);
    void stampaGiustificata(float x, float y, int widthMax, const std::string& t);
    std::string riempiColonna(float x, float y, const std::string& testo, int widthMax);
    EsitoReplay replay(int n, int zoom, int offX, int offY, const char* titolo);
    void applicaImpostazioni(const ImpostazioniPagina& p, int zoom);
    void iniziaPagina();
    void nuovoDiretto();

    InfoStampante stampante_;
    float ax_ = 0, ay_ = 0;
    float spaziatura_ = 0;
    bool anteprima_ = false, documentoAnteprima_ = false, finito_ = false;
    bool nascondiErrori_ = false;
    int nUltimoErrore_ = 0;
    ImpostazioniPagina registrate_;  // the settings as last set, unzoomed
    Superficie sup_;
    std::vector<ClsPagina> colPagine_;
    ClsPagina corrente_;
    DocumentoVisuale diretto_;
};

// The command codes.
namespace codice {
inline constexpr int SpaziaturaLinea = 1, FontSize = 2, FontName = 3, FontBold = 4, FontItalic = 5,
                     FontUnderLine = 6, ForeColor = 7, DrawStyle = 8, DrawWidth = 9, CurrentX = 10,
                     CurrentY = 11, printLeft = 12, printRight = 13, printCentre = 14,
                     printShape = 15, printPicture = 16, NewPage = 17, printGriglia = 18,
                     TestoXY = 19, printRuotato = 20, Giustificata = 21, printIncasellato = 22;
}

// The engine's error report: "Errore nella routine di stampa", the number,
// the description, on three lines.
std::string testoErroreStampa(int numero, const std::string& descrizione);

// Lines of a text as `printLeft` takes them: split at carriage returns, a
// line feed right after one dropped, each line trimmed.
std::string estraiRiga(const std::string& testo, int i);
int ContaRighe(const std::string& testo);
bool isAlfanumerico(const std::string& testo);

}  // namespace klb::preview
