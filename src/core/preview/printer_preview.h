#pragma once
// `cPrinterPreview`: the engine through which slips, receipts and listings
// print. A caller opens a document, draws each page in a coordinate system
// of its own choice (`scaleMode``), and closes it; every page is kept as a
// display list in printer pixels, and the preview windows or the printer
// replay any page of the finished document. Pages stay in memory: nothing is
// written to disk.
//
//     cPrinterPreview doc;
//     doc.setOrientation(1);
//     if (!doc.startDoc(info)) { /* report kErroreStampante, stop */ }
//     doc.scaleMode(0, 0, 210, 297);
//     doc.setFontName("Courier New"); doc.setFontSize(12);
//     doc.drawText(1, 4, 210, 297, "riga", 256);
//     doc.newPage(); ... doc.endDoc(); doc.showReport();
#include <cstdint>
#include <optional>
#include <string>

#include "core/preview/display_list.h"

namespace klb::preview {

// The printer error report, lines separated by a line feed.
extern const char* const kErroreStampante;
inline constexpr char kTitoloErroreStampante[] = "Errore Stampante:";

class cPrinterPreview {
public:
    // Document and pages.
    bool startDoc(const InfoStampante& stampante);  // false: the printer is not usable
    void newPage();
    void endDoc();
    void showReport();
    // Makes a page current (as showing it does); false outside 1..Pages.
    bool showPage(int pagina);
    bool registrazione() const { return registrando_; }
    bool finito() const { return finito_; }
    int page() const { return page_; }
    int pages() const { return pages_; }
    const DocumentoVisuale& documento() const { return doc_; }
    const InfoStampante& stampante() const { return stampante_; }
    // Start of each page in the page list; after endDoc one more entry.
    const std::vector<std::size_t>& inizi() const { return doc_.inizi; }

    void setOrientation(int o);
    std::optional<int> orientation() const { return orientamento_; }

    // User coordinates.
    void scaleMode(int l, int t, int r, int b);
    void scaleMode2(int l, int t, int r, int b);
    int scaleLeft() const { return sl_; }
    int scaleTop() const { return st_; }
    int scaleRight() const { return sr_; }
    int scaleBottom() const { return sb_; }
    int scaleWidth() const { return sw_; }
    int scaleHeight() const { return sh_; }
    // `aDispositivo`` / `daDispositivo``.
    void aDispositivo(double x, double y, long& xd, long& yd) const;
    void daDispositivo(double xd, double yd, long& x, long& y) const;
    // Both corners of a figure in device units, as the drawing calls record them.
    void angoliDispositivo(Primitiva& p, double x1, double y1, double x2, double y2) const;

    // Drawing.
    void drawLine(int x1, int y1, int x2, int y2, std::optional<std::uint32_t> fore = {});
    void move(int x, int y);
    void drawRect(bool filled, int x1, int y1, int x2, int y2,
                  std::optional<std::uint32_t> fore = {}, std::optional<std::uint32_t> back = {});
    void drawEllipse(bool filled, int x1, int y1, int x2, int y2,
                     std::optional<std::uint32_t> fore = {},
                     std::optional<std::uint32_t> back = {});
    void drawCircle(bool filled, int cx, int cy, int raggio, std::optional<std::uint32_t> fore = {},
                    std::optional<std::uint32_t> back = {});
    void drawText(int x1, int y1, int x2, int y2, const std::string& s, int formattazione,
                  std::optional<std::uint32_t> fore = {}, std::optional<std::uint32_t> back = {});
    void printOut(int x, int y, const std::string& s, std::optional<std::uint32_t> fore = {},
                  std::optional<std::uint32_t> back = {});
    // Copies a picture measured in screen pixels, keeping its physical size
    // when sx and sy are 1.
    void stretch(std::shared_ptr<const Immagine> img, int x, int y, int xSrc, int ySrc, int srcW,
                 int srcH, float sx, float sy);
    void clearPage();
    long textWidth(const std::string& s) const;
    long textHeight(const std::string& s) const;

    // Attributes: a write outside recording is lost.
    void setLineStyle(int v);
    int lineStyle() const { return lineStyle_; }
    void setLineWidth(int v);
    int lineWidth() const { return lineWidth_; }
    void setLineColor(std::uint32_t v);
    std::uint32_t lineColor() const { return lineColor_; }
    void setFillColor(std::uint32_t v);
    std::uint32_t fillColor() const { return fillColor_; }
    void setForeColor(std::uint32_t v);
    std::uint32_t foreColor() const { return foreColor_; }
    void setBackColor(std::uint32_t v);
    std::uint32_t backColor() const { return backColor_; }
    void setAlignment(int v);
    int alignment() const { return alignment_; }
    void setFontAngle(int v);
    int fontAngle() const { return font_.angolo; }
    void setFontBold(bool v);
    bool fontBold() const { return font_.grassetto; }
    void setFontItalic(bool v);
    bool fontItalic() const { return font_.corsivo; }
    void setFontUnderLine(bool v);
    bool fontUnderLine() const { return font_.sottolineato; }
    void setFontStrikethru(bool v);
    bool fontStrikethru() const { return font_.barrato; }
    // Horizontal factor of the glyphs (1 = as designed): a condensed font.
    void setFontStretch(double fattore);
    double fontStretch() const { return font_.larghezza; }
    void setFontSize(int punti);
    int fontSize() const { return fontSize_; }
    void setFontName(const std::string& n);
    const std::string& fontName() const { return font_.nome; }
    int altezzaFontPixel() const { return altezzaCella_; }
    void setCurrentX(int x);
    void setCurrentY(int y);
    long currentX() const;
    long currentY() const;
    void setPageWidth(int v) {
        if (registrando_) pageWidth_ = v;
    }
    void setPageHeight(int v) {
        if (registrando_) pageHeight_ = v;
    }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }

    // The height in printer pixels that a size in points gives on a printer
    // of `dpiY` (even heights only).
    static int altezzaDaPunti(int punti, int dpiY);

private:
    void emetti(Primitiva p);
    void applicaRiempimento(std::optional<std::uint32_t> fore, std::optional<std::uint32_t> back,
                            bool filled);
    void forma(Figura f, bool filled, double x1, double y1, double x2, double y2,
               std::optional<std::uint32_t> fore, std::optional<std::uint32_t> back);
    void testo(Primitiva p, const std::string& s);
    std::int32_t carattereCorrente();
    void mappa2(long& xd, long& yd) const;

    bool registrando_ = false, finito_ = false;
    int page_ = 0, pages_ = 0;
    std::optional<int> orientamento_;
    InfoStampante stampante_;
    DocumentoVisuale doc_;
    int sl_ = 0, st_ = 0, sr_ = 0, sb_ = 0, sw_ = 0, sh_ = 0;
    double fx_ = 1, ox_ = 0, fy_ = 1, oy_ = 0;
    bool mappa2_ = false;
    int m2l_ = 0, m2t_ = 0, m2w_ = 1, m2h_ = 1;
    long curX_ = 0, curY_ = 0;  // device pixels
    int lineStyle_ = 0, lineWidth_ = 0, alignment_ = 0, fontSize_ = 0;
    std::uint32_t lineColor_ = 0, fillColor_ = 0, foreColor_ = 0, backColor_ = 0;
    bool pennelloPieno_ = true;
    std::uint32_t coloreMatita_ = 0, colorePennello_ = 0xFFFFFF;
    Carattere font_;
    int altezzaCella_ = 16;
    int pageWidth_ = 0, pageHeight_ = 0;
    std::int32_t indiceFont_ = -1;
};

}  // namespace klb::preview
