/*
 * Records drawing calls as a list of primitives in printer pixels, which can be read back page by
 * page. An engine passes once from idle through startDoc to recording and through endDoc to
 * finished; drawing and attribute writes are ignored outside recording, while the orientation is
 * accepted only before it. User coordinates go through the scaleMode factors in aDispositivo, and
 * emetti then applies the scaleMode2 mapping, if one is set, before storing the primitive. Pen,
 * brush, font and current position are state shared by the calls, so each primitive takes a copy
 * of the values in force when it is drawn.
 */
#include "core/preview/printer_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace klb::preview {

const char* const kErroreStampante =
    "Esiste qualche problema che impedisce di eseguire la stampa. Cause e soluzioni "
    "dell'errore:\n\nNon è stata installata alcuna stampante nel Pannello di controllo di "
    "Windows.\n\nAprire il Pannello di controllo, fare doppio clic sull'icona Stampanti e "
    "scegliere il pulsante Aggiungi per installare una stampante.\n\nLa stampante non è in "
    "linea.\nAccendere la stampante.\n\nLa stampante è inceppata oppure la carta è "
    "esaurita.\nSbloccare la stampante o aggiungere carta.\nSi è cercato di stampare un form "
    "su una stampante che accetta solo testo.\nAttivare una stampante installata in cui sia "
    "possibile stampare grafica";

// There are 72 points to the inch. 8 points at 203 dpi give 1624 / 72 = 22.6, rounded to 23 and
// then raised to 24.
int cPrinterPreview::altezzaDaPunti(int punti, int dpiY) {
    // A rounding multiply-divide, then the height is made even.
    long long num = static_cast<long long>(dpiY) * punti;
    // Integer division truncates toward zero, so half the divisor is added away from zero to round
    // to the nearest value for either sign.
    long long h = (num >= 0 ? num + 36 : num - 36) / 72;
    // An odd height moves away from zero, so a nonzero height can't become 0 here.
    if (h % 2 != 0) h += (h > 0 ? 1 : -1);
    return static_cast<int>(h);
}

// A second call while recording succeeds but changes nothing, not even the printer. After endDoc
// it is refused.
bool cPrinterPreview::startDoc(const InfoStampante& stampante) {
    if (registrando_) return true;
    if (finito_) return false;  // one engine records one document
    // 32767 is the largest extent that survives the 16-bit narrowing in scaleMode, which is called
    // below with these sizes.
    if (stampante.pixelX <= 0 || stampante.pixelY <= 0 || stampante.pixelX > 32767 ||
        stampante.pixelY > 32767 || stampante.dpiX <= 0 || stampante.dpiY <= 0)
        return false;
    // Must be set before scaleMode, which does nothing while not recording. The printer data must
    // be stored before it too, because the factors are computed from them.
    registrando_ = true;
    stampante_ = stampante;
    if (!orientamento_) orientamento_ = 1;
    doc_ = DocumentoVisuale{};
    doc_.larghezza = stampante.pixelX;
    doc_.altezza = stampante.pixelY;
    // Until the caller chooses a scale, one user unit is one printer pixel.
    scaleMode(0, 0, stampante.pixelX, stampante.pixelY);
    // The stock system font, a solid black pen of width 0 and a white brush.
    font_ = Carattere{};
    // The font fields are set directly, so the cached index has to be dropped by hand as the
    // setters do.
    font_.nome = "System";
    altezzaCella_ = 16;
    font_.em = altezzaCella_ * kEmPerCella;
    indiceFont_ = -1;
    coloreMatita_ = 0;
    pennelloPieno_ = true;
    colorePennello_ = 0xFFFFFF;
    page_ = pages_ = 1;
    // inizi holds, for each page, the index of its first primitive; page 1 starts at 0.
    doc_.inizi.assign(1, 0);
    return true;
}

// The new page starts at the current end of the list, so a page without drawings is simply two
// equal starts. Scale, colours, font and current position carry over from the page before.
void cPrinterPreview::newPage() {
    if (!registrando_) return;
    ++page_;
    ++pages_;
    doc_.inizi.push_back(doc_.primitive.size());
}

// The extra entry closes the last page, so page n covers inizi[n - 1] up to but not including
// inizi[n]. Two pages with 5 and 3 primitives give 0, 5, 8.
void cPrinterPreview::endDoc() {
    if (!registrando_) return;
    registrando_ = false;
    finito_ = true;
    doc_.inizi.push_back(doc_.primitive.size());
}

// Goes back to the first page, since recording leaves page_ on the last one.
void cPrinterPreview::showReport() {
    if (finito_) page_ = 1;
}

bool cPrinterPreview::showPage(int pagina) {
    if (!finito_ || pagina < 1 || pagina > pages_) return false;
    page_ = pagina;
    return true;
}

// Fixed once startDoc has run; startDoc fills in 1 if nothing was set before.
void cPrinterPreview::setOrientation(int o) {
    if (registrando_ || finito_) return;
    orientamento_ = o;
}

// Makes l, t the printer's top left pixel and r, b the far edges. With 2100 pixels across, l = 10
// and r = 220 give a factor of 10 and an offset of -100, so x = 10 lands on 0 and x = 15 on 50.
// What is already recorded doesn't move, as it is stored in pixels.
void cPrinterPreview::scaleMode(int l, int t, int r, int b) {
    if (!registrando_) return;
    auto i16 = [](int v) { return static_cast<int>(static_cast<std::int16_t>(v)); };
    // Values wrap at 16 bits: 40000 becomes -24536. The extent test must come after this, because
    // two different arguments may narrow to the same value.
    l = i16(l), t = i16(t), r = i16(r), b = i16(b);
    // Returning here keeps the previous scale whole and keeps the factors below from dividing by
    // zero.
    if (r == l || b == t) return;  // no extent on an axis: not a scale
    // Factors in single precision, as they were always kept.
    float fy = static_cast<float>(stampante_.pixelY) / static_cast<float>(b - t);
    float fx = static_cast<float>(stampante_.pixelX) / static_cast<float>(r - l);
    fy_ = fy;
    // The offset cancels the left or top value, so that user coordinate t maps to pixel 0.
    oy_ = static_cast<float>(-fy * t);
    fx_ = fx;
    ox_ = static_cast<float>(-fx * l);
    sl_ = l, st_ = t, sr_ = r, sb_ = b;
    sw_ = i16(r - l), sh_ = i16(b - t);
}

// Adds a second mapping on top of the scaleMode factors, which stay as they are. The scale values
// reported to callers change to the new rectangle.
void cPrinterPreview::scaleMode2(int l, int t, int r, int b) {
    if (!registrando_ || r == l || b == t) return;
    mappa2_ = true;
    m2l_ = l, m2t_ = t, m2w_ = r - l, m2h_ = b - t;
    sl_ = l, st_ = t, sr_ = r, sb_ = b, sw_ = r - l, sh_ = b - t;
}

// Applies the scaleMode factors only; the second mapping is left to emetti.
void cPrinterPreview::aDispositivo(double x, double y, long& xd, long& yd) const {
    xd = static_cast<long>(arrotondaPari(fx_ * x + ox_));
    yd = static_cast<long>(arrotondaPari(fy_ * y + oy_));
}

// Inverse of aDispositivo. The factors can't be zero, as startDoc demands positive pixel sizes and
// scaleMode refuses empty extents. Results are whole units, so a round trip through a coarse scale
// may not return the exact pixel.
void cPrinterPreview::daDispositivo(double xd, double yd, long& x, long& y) const {
    x = static_cast<long>(arrotondaPari((xd - ox_) / fx_));
    y = static_cast<long>(arrotondaPari((yd - oy_) / fy_));
}

// Corners are kept in the order given and not sorted, which preserves the direction of a line.
void cPrinterPreview::angoliDispositivo(Primitiva& p, double x1, double y1, double x2,
                                        double y2) const {
    long a, b, c, d;
    aDispositivo(x1, y1, a, b);
    aDispositivo(x2, y2, c, d);
    p.x1 = a, p.y1 = b, p.x2 = c, p.y2 = d;
}

// With 2100 pixels across and a scaleMode2 rectangle from 0 to 4200, 1000 becomes 500.
void cPrinterPreview::mappa2(long& xd, long& yd) const {
    if (!mappa2_) return;
    xd = static_cast<long>(arrotondaPari((xd - m2l_) * double(stampante_.pixelX) / m2w_));
    yd = static_cast<long>(arrotondaPari((yd - m2t_) * double(stampante_.pixelY) / m2h_));
}

// Last step of the drawing calls. It doesn't test for recording, so callers must have done so.
void cPrinterPreview::emetti(Primitiva p) {  // plain data: copied
    if (mappa2_ && p.figura != Figura::Arco) {
        long a = static_cast<long>(p.x1), b = static_cast<long>(p.y1);
        long c = static_cast<long>(p.x2), d = static_cast<long>(p.y2);
        mappa2(a, b);
        mappa2(c, d);
        p.x1 = a, p.y1 = b, p.x2 = c, p.y2 = d;
    }
    doc_.primitive.push_back(p);
}

// The font enters the document's table only when text needs it. Setters just reset the index to
// -1, so several changes between two texts cost one lookup.
std::int32_t cPrinterPreview::carattereCorrente() {
    if (indiceFont_ < 0) indiceFont_ = doc_.indiceCarattere(font_);
    return indiceFont_;
}

void cPrinterPreview::drawLine(int x1, int y1, int x2, int y2, std::optional<std::uint32_t> fore) {
    if (!registrando_) return;
    // The colour given here stays in force for later calls, as if set by setLineColor.
    if (fore) setLineColor(*fore);
    Primitiva p;
    p.figura = Figura::Linea;
    angoliDispositivo(p, x1, y1, x2, y2);
    p.colore = coloreMatita_;
    p.spessore = lineWidth_;
    p.stileLinea = static_cast<std::uint8_t>(lineStyle_);
    // The position is taken before emetti remaps its copy, so it stays in the units that currentX
    // and currentY convert back.
    curX_ = static_cast<long>(p.x2), curY_ = static_cast<long>(p.y2);
    emetti(std::move(p));
}

void cPrinterPreview::move(int x, int y) {
    if (!registrando_) return;
    aDispositivo(x, y, curX_, curY_);
}

// The two colours differ in how long they last: fore becomes the line colour for later figures
// too, while back colours the brush for this figure and leaves fillColor_ alone.
void cPrinterPreview::applicaRiempimento(std::optional<std::uint32_t> fore,
                                         std::optional<std::uint32_t> back, bool filled) {
    if (fore) setLineColor(*fore);
    pennelloPieno_ = filled;
    colorePennello_ = back ? *back : fillColor_;
}

void cPrinterPreview::forma(Figura f, bool filled, double x1, double y1, double x2, double y2,
                            std::optional<std::uint32_t> fore, std::optional<std::uint32_t> back) {
    if (!registrando_) return;
    // Must run before the primitive is filled, since pen and brush are read from the members it
    // updates.
    applicaRiempimento(fore, back, filled);
    Primitiva p;
    p.figura = f;
    angoliDispositivo(p, x1, y1, x2, y2);
    p.colore = coloreMatita_;
    p.spessore = lineWidth_;
    p.stileLinea = static_cast<std::uint8_t>(lineStyle_);
    p.riempito = pennelloPieno_;
    p.riempimento = colorePennello_;
    emetti(std::move(p));
}

// Coordinates wrap to 16 bits here, unlike in drawEllipse.
void cPrinterPreview::drawRect(bool filled, int x1, int y1, int x2, int y2,
                               std::optional<std::uint32_t> fore,
                               std::optional<std::uint32_t> back) {
    auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    forma(Figura::Rettangolo, filled, i16(x1), i16(y1), i16(x2), i16(y2), fore, back);
}

void cPrinterPreview::drawEllipse(bool filled, int x1, int y1, int x2, int y2,
                                  std::optional<std::uint32_t> fore,
                                  std::optional<std::uint32_t> back) {
    forma(Figura::Ellisse, filled, x1, y1, x2, y2, fore, back);
}

void cPrinterPreview::drawCircle(bool filled, int cx, int cy, int raggio,
                                 std::optional<std::uint32_t> fore,
                                 std::optional<std::uint32_t> back) {
    // The enclosing box is raggio wide, half on each side of the centre: cx = 100 and raggio = 40
    // give 80 to 120. It is built in user units, so different scales on the two axes make it an
    // ellipse on paper.
    double h = raggio / 2.0;
    forma(Figura::Ellisse, filled, arrotondaPari(cx - h), arrotondaPari(cy - h),
          arrotondaPari(cx + h), arrotondaPari(cy + h), fore, back);
}

// Shared end of drawText and printOut: the caller supplies the figure and its position, this adds
// the current colours, font and string. Colours passed to those calls must therefore be set
// beforehand.
void cPrinterPreview::testo(Primitiva p, const std::string& s) {
    p.colore = foreColor_;
    p.sfondoOpaco = true;  // text cells are always painted in the background colour
    p.sfondo = backColor_;
    p.carattere = carattereCorrente();
    p.testo = doc_.aggiungiTesto(s);
    emetti(p);
}

void cPrinterPreview::drawText(int x1, int y1, int x2, int y2, const std::string& s,
                               int formattazione, std::optional<std::uint32_t> fore,
                               std::optional<std::uint32_t> back) {
    if (!registrando_) return;
    if (fore) setForeColor(*fore);
    if (back) setBackColor(*back);
    Primitiva p;
    p.figura = Figura::TestoInRettangolo;
    angoliDispositivo(p, x1, y1, x2, y2);
    // The layout flags are stored as given for whoever replays the page; nothing is measured or
    // wrapped here.
    p.formato = formattazione;
    testo(std::move(p), s);
}

void cPrinterPreview::printOut(int x, int y, const std::string& s,
                               std::optional<std::uint32_t> fore,
                               std::optional<std::uint32_t> back) {
    if (!registrando_) return;
    if (fore) setForeColor(*fore);
    if (back) setBackColor(*back);
    long xd, yd;
    aDispositivo(x, y, xd, yd);
    // With bit 1 set the x and y arguments are ignored and the text starts where the last one
    // ended.
    if (alignment_ & 1) xd = curX_, yd = curY_;  // update-current-position mode
    Primitiva p;
    p.figura = Figura::Testo;
    // Bits 2 and 4 form one field: 6 is centre, 2 right, anything else left. In the same way 24 is
    // baseline and 8 bottom in the vertical field, so 30 means centred on the baseline.
    int orizz = alignment_ & 6;
    p.ancora = orizz == 6 ? Ancora::Centro : orizz == 2 ? Ancora::Destra : Ancora::Sinistra;
    int vert = alignment_ & 24;
    // The stored y is the top of the text cell, so other reference points are moved up. For a cell
    // of 100 pixels the baseline lies 80 below the top.
    if (vert == 24)
        yd -= static_cast<long>(arrotondaPari(altezzaCella_ * 0.8));  // baseline
    else if (vert == 8)
        yd -= altezzaCella_;  // bottom
    p.x1 = xd, p.y1 = yd;
    // Only x advances, by the same width estimate that textWidth uses; the vertical shift above
    // stays local, so the next string keeps the same reference line.
    if (alignment_ & 1)
        curX_ = xd + larghezzaTestoStimata(s, larghezzaMediaCarattere(font_.nome, altezzaCella_));
    testo(std::move(p), s);
}

void cPrinterPreview::stretch(std::shared_ptr<const Immagine> img, int x, int y, int xSrc, int ySrc,
                              int srcW, int srcH, float sx, float sy) {
    if (!registrando_ || !img || srcW <= 0 || srcH <= 0) return;
    // The whole picture is shared through its pointer; only a partial source is copied into a new
    // one.
    if (xSrc != 0 || ySrc != 0 || srcW != img->larghezza || srcH != img->altezza) {
        auto parte = std::make_shared<Immagine>();
        parte->larghezza = srcW;
        parte->altezza = srcH;
        // Pixels of the source rectangle that fall outside the picture keep this value, as the
        // loop skips them.
        parte->pixel.assign(static_cast<std::size_t>(srcW) * srcH, 0xFFFFFFFF);
        for (int r = 0; r < srcH; ++r)
            for (int c = 0; c < srcW; ++c) {
                int sr = ySrc + r, sc = xSrc + c;
                if (sr >= 0 && sr < img->altezza && sc >= 0 && sc < img->larghezza)
                    parte->pixel[static_cast<std::size_t>(r) * srcW + c] =
                        img->pixel[static_cast<std::size_t>(sr) * img->larghezza + sc];
            }
        img = std::move(parte);
    }
    long xd, yd;
    aDispositivo(x, y, xd, yd);
    // Printer pixels per screen pixel. At 600 dpi against 96 the ratio is 6.25, so 96 screen
    // pixels become 600, one inch on both.
    float rx = static_cast<float>(stampante_.dpiX) / static_cast<float>(stampante_.dpiSchermoX);
    float ry = static_cast<float>(stampante_.dpiY) / static_cast<float>(stampante_.dpiSchermoY);
    Primitiva p;
    p.figura = Figura::Immagine;
    p.x1 = xd, p.y1 = yd;
    // The size depends on the resolutions and not on scaleMode; only the corner goes through the
    // user scale.
    p.x2 = xd + arrotondaPari(srcW * sx * rx);
    p.y2 = yd + arrotondaPari(srcH * sy * ry);
    p.immagine = doc_.aggiungiImmagine(std::move(img));
    emetti(p);
}

// Paints a white rectangle over the current scale area. Earlier primitives stay in the list
// underneath it, so the page's start index remains valid.
void cPrinterPreview::clearPage() {
    if (!registrando_) return;
    std::uint32_t linea = lineColor_, riempi = fillColor_;
    setLineColor(0xFFFFFF);
    setFillColor(0xFFFFFF);
    drawRect(true, sl_, st_, sr_, sb_);
    // Restored through the setters, so that the pen and brush return to the old colours along with
    // the properties.
    setLineColor(linea);
    setFillColor(riempi);
}

// Converts a pixel length to user units. The converted origin is subtracted to cancel the scale's
// offset: with factor 10 and offset -100, 300 pixels give 40 - 10 = 30.
long cPrinterPreview::textWidth(const std::string& s) const {
    if (!registrando_) return 0;
    long totale = larghezzaTestoStimata(s, larghezzaMediaCarattere(font_.nome, altezzaCella_));
    long a, b, c, d;
    daDispositivo(totale, 0, a, b);
    daDispositivo(0, 0, c, d);
    return a - c;
}

// Depends on the font alone: the string is ignored, so line breaks in it don't add height.
long cPrinterPreview::textHeight(const std::string&) const {
    if (!registrando_) return 0;
    long a, b, c, d;
    daDispositivo(0, altezzaCella_, a, b);
    daDispositivo(0, 0, c, d);
    return b - d;
}

void cPrinterPreview::setLineStyle(int v) {
    if (registrando_) lineStyle_ = v;
}
void cPrinterPreview::setLineWidth(int v) {
    if (registrando_) lineWidth_ = v;
}
// Updates both the property and the pen that figures read.
void cPrinterPreview::setLineColor(std::uint32_t v) {
    if (!registrando_) return;
    lineColor_ = v;
    coloreMatita_ = v;
}
void cPrinterPreview::setFillColor(std::uint32_t v) {
    if (!registrando_) return;
    fillColor_ = v;
    colorePennello_ = v;  // the brush keeps its style
}
void cPrinterPreview::setForeColor(std::uint32_t v) {
    if (registrando_) foreColor_ = v;
}
void cPrinterPreview::setBackColor(std::uint32_t v) {
    if (registrando_) backColor_ = v;
}
void cPrinterPreview::setAlignment(int v) {
    if (registrando_) alignment_ = v;
}

// Generates the setters for plain font fields. Resetting the index is essential: without it, later
// text would go on using the font entry registered before the change.
#define KLB_FONT_SETTER(nome, campo, valore) \
    void cPrinterPreview::nome(valore v) {   \
        if (!registrando_) return;           \
        font_.campo = v;                     \
        indiceFont_ = -1;                    \
    }
KLB_FONT_SETTER(setFontAngle, angolo, int)
KLB_FONT_SETTER(setFontBold, grassetto, bool)
KLB_FONT_SETTER(setFontItalic, corsivo, bool)
KLB_FONT_SETTER(setFontUnderLine, sottolineato, bool)
KLB_FONT_SETTER(setFontStrikethru, barrato, bool)
KLB_FONT_SETTER(setFontStretch, larghezza, double)
#undef KLB_FONT_SETTER

void cPrinterPreview::setFontSize(int punti) {
    // The size needs the printer's resolution, which is known only once startDoc has run.
    if (!registrando_) return;
    fontSize_ = static_cast<std::int16_t>(punti);
    // Cell height, em and index change together: printOut and the measuring calls use the cell
    // height, while the recorded font carries the em.
    altezzaCella_ = altezzaDaPunti(punti, stampante_.dpiY);
    font_.em = altezzaCella_ * kEmPerCella;
    indiceFont_ = -1;
}

void cPrinterPreview::setFontName(const std::string& n) {
    if (!registrando_) return;
    font_.nome = n.substr(0, 31);  // the face name holds 31 bytes and a terminator
    indiceFont_ = -1;
}

// The position is stored in pixels, so the same point reads differently after a new scaleMode:
// pixel 500 is 50 at factor 10 and 25 at factor 20.
long cPrinterPreview::currentX() const {
    long x, y;
    daDispositivo(curX_, curY_, x, y);
    return x;
}

long cPrinterPreview::currentY() const {
    long x, y;
    daDispositivo(curX_, curY_, x, y);
    return y;
}

// The other axis gets a dummy 0 whose result is dropped, so the current y stays untouched.
void cPrinterPreview::setCurrentX(int x) {
    if (!registrando_) return;
    long xd, yd;
    aDispositivo(x, 0, xd, yd);
    curX_ = xd;
}

void cPrinterPreview::setCurrentY(int y) {
    if (!registrando_) return;
    long xd, yd;
    aDispositivo(0, y, xd, yd);
    curY_ = yd;
}

}  // namespace klb::preview
