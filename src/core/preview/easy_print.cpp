/*
 * Turns print calls into drawing primitives, either at once or from recorded pages. Calls such as
 * printLeft first go to registra: while recording, the call is stored in corrente_ and nothing is
 * drawn; otherwise it draws through emettiTesto, linea or arco into the document sup_.uscita
 * points to. replay runs a finished page's commands through the same methods, with recording off
 * and a document of its own as target. Setters change the live state in both modes, since column
 * filling measures text while recording. sup_ holds positions shifted by the margins ax_ and ay_,
 * whereas primitives hold paper positions.
 */
#include "core/preview/easy_print.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/base/textfile.h"

namespace klb::preview {

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so a 10 pt font has an em of about 3.53 mm.
constexpr double kMmPerPunto = 25.4 / 72.0;

// The characters of a UTF-8 text, one string each.
std::vector<std::string> caratteri(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        // The lead byte tells the length: 0xE2 starts three bytes. A stray continuation byte (0x80
        // to 0xBF) counts as one character, so the scan still advances on malformed text.
        std::size_t n = 1;
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        // A sequence cut off by the end of the text yields just the bytes left.
        n = std::min(n, s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Keeps empty pieces, so there is one piece more than there are separators: "a\r" split at "\r"
// gives "a" and "", and an empty text gives one empty piece. sep must not be empty, or the search
// would stay where it is.
std::vector<std::string> dividi(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    std::size_t a = 0;
    for (;;) {
        std::size_t b = s.find(sep, a);
        if (b == std::string::npos) {
            out.push_back(s.substr(a));
            return out;
        }
        out.push_back(s.substr(a, b - a));
        a = b + sep.size();
    }
}

// A true flag counts as -1; texts, pictures and unset parameters count as 0.
double numero(const Parametro& p) {
    if (auto d = std::get_if<double>(&p)) return *d;
    if (auto b = std::get_if<bool>(&p)) return *b ? -1 : 0;
    return 0;
}
std::string testoDi(const Parametro& p) {
    if (auto s = std::get_if<std::string>(&p)) return *s;
    return {};
}
bool flagDi(const Parametro& p) {
    if (auto b = std::get_if<bool>(&p)) return *b;
    return numero(p) != 0;
}
// Rounds, then wraps to 16 bits: 40000 becomes -25536. setFontSize and setDrawWidth narrow in the
// same way, so replay starts from the value they applied.
int intero16(const Parametro& p) {
    return static_cast<std::int16_t>(static_cast<int>(arrotondaPari(numero(p))));
}

}  // namespace

int ContaRighe(const std::string& testo) {
    return static_cast<int>(std::count(testo.begin(), testo.end(), '\r'));
}

// An index out of range gives an empty string. The whole text is split again at each call.
std::string estraiRiga(const std::string& testo, int i) {
    std::vector<std::string> righe = dividi(testo, "\r");
    if (i < 0 || i >= static_cast<int>(righe.size())) return {};
    std::string r = righe[i];
    if (i > 0 && !r.empty() && r[0] == '\n') r.erase(0, 1);
    return trim(r, " ");
}

// Tests the first byte against ASCII: an accented letter gives false, so riempiColonna may break a
// line beside it.
bool isAlfanumerico(const std::string& testo) {
    if (testo.empty()) return false;
    unsigned char c = static_cast<unsigned char>(testo[0]);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

EasyPrint::EasyPrint(const InfoStampante& stampante) {
    cambiaStampante(stampante);
    sup_.x = 0, sup_.y = 0;  // page position (0, 0)
    // The paper's corner stands at (ax_, ay_) in printer coordinates, so currentX() and currentY()
    // start at 0. The margins must therefore be set before this.
    sup_.x = ax_, sup_.y = ay_;
    nuovoDiretto();
}

void EasyPrint::cambiaStampante(const InfoStampante& stampante) {
    stampante_ = stampante;
    // The offset in dots becomes a negated length: 100 dots at 600 dpi give about -4.23 mm. Adding
    // it to a paper position measures that position from the printable area's edge. A resolution
    // of 0 gives no margin instead of a division by zero.
    ax_ = stampante.dpiX > 0 ? static_cast<float>(stampante.offsetX * -25.4 / stampante.dpiX) : 0;
    ay_ = stampante.dpiY > 0 ? static_cast<float>(stampante.offsetY * -25.4 / stampante.dpiY) : 0;
    diretto_.larghezza = pageWidth();
    diretto_.altezza = pageHeight();
}

// Subtracting the negative ax_ twice adds a margin on each side: 200 mm printable with ax_ = -5
// makes a page of 210 mm.
double EasyPrint::pageWidth() const { return stampante_.larghezzaStampabileMm() - 2.0 * ax_; }
double EasyPrint::pageHeight() const { return stampante_.altezzaStampabileMm() - 2.0 * ay_; }

void EasyPrint::nuovoDiretto() {
    diretto_ = DocumentoVisuale{};
    diretto_.larghezza = pageWidth();
    diretto_.altezza = pageHeight();
    diretto_.penneCosmetiche = true;
    // Page boundaries are indexes into the primitives: the first page starts at 0, and newPage and
    // endDoc append the count reached.
    diretto_.inizi.assign(1, 0);
    sup_.uscita = &diretto_;
}

std::string testoErroreStampa(int numero, const std::string& descrizione) {
    return "Errore nella routine di stampa\nErrore numero: " + std::to_string(numero) + "\n" +
           descrizione;
}

// Once the handler answers false, later errors are neither stored nor reported until endDoc lifts
// the silence.
void EasyPrint::errore(int numero, const std::string& descrizione) {
    if (numero == 0 || nascondiErrori_) return;
    nUltimoErrore_ = numero;
    if (segnalaErrore && !segnalaErrore(numero, descrizione)) nascondiErrori_ = true;
}

// registrate_ lacks the current spacing and position, so they are copied in from where they live.
// The position stays in printer coordinates, as applicaImpostazioni expects.
void EasyPrint::iniziaPagina() {
    corrente_ = ClsPagina{};
    corrente_.inizio = registrate_;
    corrente_.inizio.spaziatura = spaziatura_;
    corrente_.inizio.x = sup_.x;
    corrente_.inizio.y = sup_.y;
}

// anteprima_ says that calls are being recorded now; documentoAnteprima_ says that the document is
// a recorded one and stays true after endDoc. Switching either way discards the recorded pages.
void EasyPrint::setAnteprima(bool on) {
    if (on) {
        colPagine_.clear();
        anteprima_ = true;
        documentoAnteprima_ = true;
        finito_ = false;
        nUltimoErrore_ = 0;
        // Settings made before recording began still reach the first page through this snapshot.
        iniziaPagina();
    } else {
        colPagine_.clear();
        corrente_ = ClsPagina{};
        anteprima_ = false;
        documentoAnteprima_ = false;
        nUltimoErrore_ = 0;
        sup_.uscita = &diretto_;
    }
}

// True means the call is stored and the caller must not draw; false means draw now. Parameter
// order is a contract with replay, which reads them back by index.
bool EasyPrint::registra(int codice, Parametro p1, Parametro p2, Parametro p3, Parametro p4,
                         Parametro p5) {
    if (!anteprima_) return false;
    // Built in place: a command made on the stack and moved in cost a second
    // move of its five parameters per command.
    ClsComandi& c = corrente_.Param.emplace_back();
    c.Comando = static_cast<std::int16_t>(codice);
    c.P[0] = std::move(p1);
    c.P[1] = std::move(p2);
    c.P[2] = std::move(p3);
    c.P[3] = std::move(p4);
    c.P[4] = std::move(p5);
    return true;
}

// Settings: recorded, and applied to the surface so that text measured
// while recording uses them.
void EasyPrint::setSpaziaturaLinea(float s) {
    // Zero is replaced before recording, so replay gets 1 too. The spacing is in millimetres,
    // added to the text height between lines.
    if (s == 0) s = 1;
    registra(codice::SpaziaturaLinea, double(s));
    spaziatura_ = s;
}
void EasyPrint::setFontSize(int punti) {
    registra(codice::FontSize, double(punti));
    // registrate_ feeds the starting settings of later pages, so a setter that skipped it would
    // lose its value at the next page when replayed.
    registrate_.fontSize = static_cast<std::int16_t>(punti);
    sup_.punti = registrate_.fontSize;
}
void EasyPrint::setFontName(const std::string& n) {
    registra(codice::FontName, n);
    registrate_.fontName = n;
    sup_.font = n;
}
void EasyPrint::setFontBold(bool b) {
    registra(codice::FontBold, b);
    registrate_.bold = sup_.bold = b;
}
void EasyPrint::setFontItalic(bool b) {
    registra(codice::FontItalic, b);
    registrate_.italic = sup_.italic = b;
}
void EasyPrint::setFontUnderLine(bool b) {
    registra(codice::FontUnderLine, b);
    registrate_.underline = sup_.underline = b;
}
void EasyPrint::setForeColor(std::uint32_t c) {
    registra(codice::ForeColor, double(c));
    registrate_.foreColor = sup_.colore = c & 0xFFFFFF;
}
void EasyPrint::setDrawStyle(int s) {
    registra(codice::DrawStyle, double(s));
    registrate_.drawStyle = sup_.stile = s;
}
void EasyPrint::setDrawWidth(int w) {
    registra(codice::DrawWidth, double(w));
    registrate_.drawWidth = static_cast<std::int16_t>(w);
    sup_.spessore = registrate_.drawWidth;
}
// The position is not kept in registrate_: iniziaPagina reads it from sup_. That lets replay call
// this setter without touching the settings of a page still being recorded.
void EasyPrint::setCurrentX(float x) {
    registra(codice::CurrentX, double(x));
    sup_.x = x + ax_;
}
void EasyPrint::setCurrentY(float y) {
    registra(codice::CurrentY, double(y));
    sup_.y = y + ay_;
}

int EasyPrint::page() const {
    // The page being recorded is not in colPagine_ yet, hence the plus one.
    if (documentoAnteprima_) return static_cast<int>(colPagine_.size()) + 1;
    return diretto_.pagine() + 1;
}

int EasyPrint::pagineTotAnteprima() const {
    return documentoAnteprima_ ? static_cast<int>(colPagine_.size()) : 0;
}

double EasyPrint::emMm() const { return sup_.punti * kMmPerPunto; }

Carattere EasyPrint::carattere(int angolo) const {
    Carattere c;
    c.nome = sup_.font;
    c.em = emMm();
    c.grassetto = sup_.bold;
    c.corsivo = sup_.italic;
    c.sottolineato = sup_.underline;
    c.angolo = angolo;
    return c;
}

float EasyPrint::textWidth(const std::string& s) const {
    return static_cast<float>(larghezzaInEm(sup_.font, sup_.bold, s) * emMm());
}

// Depends on the font size alone; the text is ignored.
float EasyPrint::textHeight(const std::string&) const {
    return static_cast<float>(emMm() * kAltezzaRigaEm);
}

// x is passed in because the anchor of right-aligned or centred text is not its left edge, while y
// comes from sup_. Both lose the margin shift here, going from printer to paper coordinates.
void EasyPrint::emettiTesto(const std::string& t, double x, Ancora a, int angolo) {
    if (!sup_.uscita) return;
    Primitiva p;
    p.figura = Figura::Testo;
    p.ancora = a;
    p.x1 = x - ax_;
    p.y1 = sup_.y - ay_;
    p.colore = sup_.colore;
    p.carattere = sup_.uscita->indiceCarattere(carattere(angolo));
    p.testo = sup_.uscita->aggiungiTesto(t);
    sup_.uscita->primitive.push_back(p);
}

// Prints a text at the current position and moves to the next line, at the
// left edge of the printable area.
void EasyPrint::stampaRiga(const std::string& t) {
    emettiTesto(t, sup_.x, Ancora::Sinistra);
    sup_.x = 0;
    sup_.y += textHeight(t);
}

void EasyPrint::linea(double x1, double y1, double x2, double y2, std::optional<std::uint32_t> c) {
    if (!sup_.uscita) return;
    Primitiva p;
    p.figura = Figura::Linea;
    p.x1 = x1 - ax_, p.y1 = y1 - ay_, p.x2 = x2 - ax_, p.y2 = y2 - ay_;
    p.colore = c.value_or(sup_.colore);
    p.spessore = sup_.spessore;
    p.stileLinea = static_cast<std::uint8_t>(sup_.stile);
    sup_.uscita->primitive.push_back(std::move(p));
}

void EasyPrint::arco(double cx, double cy, double r, double a1, double a2) {
    if (!sup_.uscita) return;
    Primitiva p;
    p.figura = Figura::Arco;
    // The radius travels in x2; being a length, it is not shifted by the margin.
    p.x1 = cx - ax_, p.y1 = cy - ay_, p.x2 = r;
    p.a1 = a1, p.a2 = a2;
    p.colore = sup_.colore;
    p.spessore = sup_.spessore;
    p.stileLinea = static_cast<std::uint8_t>(sup_.stile);
    sup_.uscita->primitive.push_back(std::move(p));
}

// Prints one or more lines aligned by tipo: 0 left, 1 right, anything else centred. A negative
// xPos or yPos means "from the current position", and a widthMax of 0 or less means no cutting.
void EasyPrint::allinea(int tipo, float xPos, float yPos, const std::string& testo, float rientro,
                        int widthMax) {
    int n = ContaRighe(testo);
    for (int i = 0; i <= n; ++i) {
        // A text without breaks keeps its outer spaces; lines of a longer one come trimmed from
        // estraiRiga.
        std::string riga = n == 0 ? testo : estraiRiga(testo, i);
        if (widthMax > 0) {
            std::vector<std::string> cs = caratteri(riga);
            while (!cs.empty() && textWidth(riga) > widthMax) {
                // Too wide a line loses whole characters: from the front when right-aligned, which
                // keeps the end of a number visible, otherwise from the back.
                if (tipo == 1)
                    cs.erase(cs.begin());
                else
                    cs.pop_back();
                riga.clear();
                for (auto& c : cs) riga += c;
            }
        }
        // The indent applies to the first line alone and moves inward: with xPos 100 and rientro
        // 5, the first line anchors at 105 when left-aligned, at 95 when right-aligned.
        double ancora = i == 0 ? (tipo == 1   ? xPos - rientro
                                  : tipo == 0 ? xPos + rientro
                                              : xPos)
                               : xPos;
        double w = textWidth(riga);
        Ancora a = Ancora::Sinistra;
        double xa = sup_.x;  // where the anchor stands
        if (xPos >= 0) {
            double base = ancora + ax_;
            if (tipo == 0)
                sup_.x = base, xa = base;
            else if (tipo == 1)
                sup_.x = base - w, xa = base, a = Ancora::Destra;
            else
                sup_.x = base - w / 2, xa = base, a = Ancora::Centro;
        } else {
            xa = sup_.x;
        }
        // With a given yPos each line is placed from the top: height 4, spacing 1 and yPos 30 give
        // 30, 35, 40. Without one, lines follow each other by the text height alone.
        if (yPos >= 0) sup_.y = yPos + ay_ + i * (textHeight(riga) + spaziatura_);
        // The anchor goes with the text so that the screen's own metrics
        // align it exactly.
        emettiTesto(riga, xPos >= 0 ? xa : sup_.x, xPos >= 0 ? a : Ancora::Sinistra);
        // A following line with negative xPos thus starts at the left edge of the printable area.
        sup_.x = 0;
        sup_.y += textHeight(riga);
    }
}

void EasyPrint::printLeft(float x, float y, const std::string& t, float rientro, int widthMax) {
    if (registra(codice::printLeft, double(x), double(y), t, double(rientro), double(widthMax)))
        return;
    allinea(0, x, y, t, rientro, widthMax);
}

void EasyPrint::printRight(float x, float y, const std::string& t, float rientro, int widthMax) {
    if (registra(codice::printRight, double(x), double(y), t, double(rientro), double(widthMax)))
        return;
    allinea(1, x, y, t, rientro, widthMax);
}

void EasyPrint::printCentre(float x, float y, const std::string& t, int widthMax) {
    // Centred text has no indent, so its width limit sits in P[3], not in P[4] as for the other
    // two alignments.
    if (registra(codice::printCentre, double(x), double(y), t, double(widthMax))) return;
    allinea(2, x, y, t, 0, widthMax);
}

void EasyPrint::stampaTestoXY(float x, float y, const std::string& t) {
    if (registra(codice::TestoXY, double(x), double(y), t)) return;
    sup_.x = x + ax_;
    sup_.y = y + ay_;
    stampaRiga(t);
}

// Recorded as one command, so the words are measured and spread again at replay, with the fonts in
// force there.
void EasyPrint::stampaGiustificata(float x, float y, int widthMax, const std::string& testo) {
    if (registra(codice::Giustificata, double(x), double(y), double(widthMax), testo)) return;
    std::string t = trim(testo, " ");
    std::vector<std::string> parole;
    for (auto& p : dividi(t, " "))
        if (!p.empty()) parole.push_back(p);
    std::string unito;
    for (std::size_t i = 0; i < parole.size(); ++i) unito += (i ? " " : "") + parole[i];
    // The words are measured joined by single spaces, and the rest is shared among the gaps. With
    // widthMax 100, three words 90 wide when joined and a space of 1, each gap is 1 + 10 / 2 = 6.
    // A text too wide gives a negative rest and narrower gaps; a single word is not stretched.
    double libero = widthMax - textWidth(unito);
    std::size_t spazi = parole.empty() ? 0 : parole.size() - 1;
    double passo = spazi > 0 ? textWidth(" ") + libero / spazi : 0;
    double xx = x;
    for (auto& p : parole) {
        stampaTestoXY(static_cast<float>(xx), y, p);
        xx += textWidth(p) + passo;
    }
}

// Sets one character per box, w apart. A w of 0 or less is replaced by the width of "X" and handed
// back to the caller, but not while recording, when w is stored as given.
void EasyPrint::printIncasellato(float x, float y, const std::string& testo, float& w) {
    if (registra(codice::printIncasellato, double(x), double(y), testo, double(w))) return;
    if (w <= 0) w = textWidth("X");
    double xx = x;
    for (auto& c : caratteri(testo)) {
        stampaTestoXY(static_cast<float>(xx), y, c);
        xx += w;
        // Stops when the next box would cross the right edge: on a 210 mm page, x 185 and w 10
        // print two characters, at 185 and 195. The first is printed in any case.
        if (xx + w > pageWidth()) break;
    }
}

void EasyPrint::printShape(float sx, float sy, float w, float h, float& rounded) {
    if (registra(codice::printShape, double(sx), double(sy), double(w), double(h), double(rounded)))
        return;
    // linea and arco expect printer coordinates; the plain rectangle below skips them and stores
    // the paper coordinates directly.
    double x = sx + ax_, y = sy + ay_;
    if (rounded <= 0) {
        if (sup_.uscita) {
            Primitiva p;
            p.figura = Figura::Rettangolo;
            p.x1 = sx, p.y1 = sy, p.x2 = sx + w, p.y2 = sy + h;
            p.colore = sup_.colore;
            p.spessore = sup_.spessore;
            p.stileLinea = static_cast<std::uint8_t>(sup_.stile);
            sup_.uscita->primitive.push_back(std::move(p));
        }
    } else {
        // The radius cannot exceed half the shorter side, or opposite corners would overlap: a 40
        // by 10 shape with radius 8 gets 5. The caller sees the reduced value when the shape is
        // drawn, not when it is recorded.
        double r = std::min<double>(rounded, std::min(w, h) / 2.0);
        rounded = static_cast<float>(r);
        constexpr double pi = std::numbers::pi;
        linea(x + r, y, x + w - r, y);
        // Angles are in radians, 0 pointing right and pi/2 to the top of the page, so this quarter
        // is the top right corner.
        arco(x + w - r, y + r, r, 0, pi / 2);
        linea(x + w, y + r, x + w, y + h - r);
        arco(x + w - r, y + h - r, r, 3 * pi / 2, 2 * pi);
        linea(x + w - r, y + h, x + r, y + h);
        arco(x + r, y + h - r, r, pi, 3 * pi / 2);
        linea(x, y + h - r, x, y + r);
        arco(x + r, y + r, r, pi / 2, pi);
    }
    // Leaves the current position at the bottom right corner of the shape.
    sup_.x = x + w;
    sup_.y = y + h;
}

void EasyPrint::printPicture(float x, float y, std::shared_ptr<const ContenitoreImmagine> pic,
                             float h, float w) {
    // Checked before recording, so a missing picture is reported at the call and leaves no command
    // behind.
    if (!pic || !pic->immagine) {
        errore(91, "Variabile oggetto o variabile del blocco With non impostata");
        return;
    }
    if (anteprima_) {
        // Missing sizes are settled here, from the picture's own. The command shares ownership of
        // the picture, which stays alive as long as the recorded page.
        registra(codice::printPicture, double(x), double(y), pic,
                 double(h <= 0 ? pic->altezzaMm : h), double(w <= 0 ? pic->larghezzaMm : w));
        return;
    }
    // A size given alone does not scale the other: a picture 30 wide and 20 high, printed with w
    // 60 and h 0, comes out 60 by 20.
    double ww = pic->larghezzaMm, hh = pic->altezzaMm;
    if (h > 0 && w > 0)
        ww = w, hh = h;
    else if (h == 0 && w > 0)
        ww = w;
    else if (h > 0 && w == 0)
        hh = h;
    if (!sup_.uscita) return;
    Primitiva p;
    p.figura = Figura::Immagine;
    p.x1 = x, p.y1 = y, p.x2 = x + ww, p.y2 = y + hh;
    p.immagine = sup_.uscita->aggiungiImmagine(pic->immagine);
    sup_.uscita->primitive.push_back(std::move(p));
}

void EasyPrint::printGriglia(int passo) {
    if (registra(codice::printGriglia, double(passo))) return;
    // A step of 0 would keep the loops below from ever ending.
    if (passo <= 0) return;
    int stile = sup_.stile;
    // linea takes its style from sup_, so the grid's style is set for the time of drawing and then
    // put back.
    sup_.stile = 2;
    double w = stampante_.larghezzaStampabileMm(), h = stampante_.altezzaStampabileMm();
    auto r = [](double v) { return arrotondaPari(v); };
    // The colour is read when drawing and is not recorded, so a change in colori shows at the next
    // replay.
    std::uint32_t c = colori.ColoreGrigliaAnteprima;
    for (double s = 0; s <= r(h); s += passo) linea(r(ax_), r(ay_ + s), r(w), r(ay_ + s), c);
    for (double s = 0; s <= r(w); s += passo) linea(r(ax_ + s), r(ay_), r(ax_ + s), r(h), c);
    sup_.stile = stile;
}

void EasyPrint::printRuotato(float x, float y, int angolo, const std::string& testo) {
    if (registra(codice::printRuotato, double(x), double(y), double(angolo), testo)) return;
    sup_.x = x + ax_;
    sup_.y = y + ay_;
    // The font receives ten times the given angle: 45 is stored as 450. The position is not
    // advanced, and line breaks in the text are not split.
    emettiTesto(testo, sup_.x, Ancora::Sinistra, angolo * 10);
}

// Fills one column from y downward and returns the text that did not fit, empty when all of it was
// placed. Full lines are justified, the last line of a paragraph is left-aligned, and an empty
// paragraph takes no height.
std::string EasyPrint::riempiColonna(float x, float y, const std::string& testo, int widthMax) {
    double passo = textHeight("X") + spaziatura_;
    // Another line is started only while y is below this value. The test follows each line, so one
    // goes out even when y begins past it.
    double limite = arrotondaPari(stampante_.altezzaStampabileMm() + ay_ - passo);
    std::vector<std::string> paragrafi = dividi(testo, "\r\n");
    // The paragraphs after k, each with its break in front, ready to be joined to the unfinished
    // part of paragraph k.
    auto seguenti = [&](std::size_t k) {
        std::string r;
        for (std::size_t j = k + 1; j < paragrafi.size(); ++j) r += "\r\n" + paragrafi[j];
        return r;
    };
    double yy = y;
    for (std::size_t k = 0; k < paragrafi.size(); ++k) {
        std::vector<std::string> cs = caratteri(paragrafi[k]);
        std::string riga;
        for (std::size_t j = 0; j < cs.size(); ++j) {
            const std::string& c = cs[j];
            // Trimmed before measuring, so spaces at the edge of a line never force a break.
            if (textWidth(trim(riga + c, " ")) <= widthMax) {
                riga += c;
                continue;
            }
            std::string resto;
            std::vector<std::string> rc = caratteri(riga);
            // Letters or digits on both sides mean the break would fall inside a word, so it moves
            // back to the last space: "uno due tr" before "e" prints "uno due" and carries "tr"
            // over, making "tre". With no space in the line, the word is cut here.
            if (!rc.empty() && isAlfanumerico(rc.back()) && isAlfanumerico(c)) {
                std::string senza = riga.substr(0, riga.find_last_not_of(' ') + 1);
                std::size_t sp = senza.rfind(' ');
                if (sp != std::string::npos) {
                    resto = riga.substr(sp + 1);
                    riga = riga.substr(0, sp);
                }
            }
            stampaGiustificata(x, static_cast<float>(yy), widthMax, trim(riga, " "));
            riga = resto + c;
            yy += passo;
            if (yy >= limite) {
                // The carried-over characters and the unread rest of the paragraph go back
                // together, so no text is lost between columns.
                std::string avanzo = riga;
                for (std::size_t m = j + 1; m < cs.size(); ++m) avanzo += cs[m];
                return avanzo + seguenti(k);
            }
        }
        if (!riga.empty()) {
            stampaTestoXY(x, static_cast<float>(yy), trim(riga, " "));
            yy += passo;
            if (yy >= limite) {
                std::string r = seguenti(k);
                // The paragraph is complete, so the break before the next one is dropped and the
                // next column starts directly with its text.
                return r.size() >= 2 ? r.substr(2) : r;
            }
        }
    }
    return {};
}

// Flows a text through columns and pages. It has no command of its own: the lines and page changes
// it produces are recorded one by one, with breaks decided by the live font settings.
void EasyPrint::printIncolonnato(float xPos, float yPos, const std::string& testo, int& nYBase,
                                 int widthMax, int /*heightMax*/, int nWidthTraCol, int xPaginaSucc,
                                 int yPaginaSucc) {
    if (widthMax <= 0) return;
    std::string resto = testo;
    double x = xPos, y = yPos;
    while (!resto.empty()) {
        std::string prima = resto;
        resto = riempiColonna(static_cast<float>(x), static_cast<float>(y), resto, widthMax);
        // A character wider than the column never fits: stop rather than
        // fill pages with empty columns.
        if (resto.empty() || resto == prima) break;
        x += widthMax + nWidthTraCol;
        y = nYBase;
        // With a 210 mm page, x 10, width 60 and gap 5, columns stand at 10, 75 and 140; the next,
        // at 205, would end at 265, so a new page begins.
        if (x + widthMax > pageWidth()) {
            // Further columns of the new page start at this height too, and the caller gets it
            // back through the reference.
            nYBase = yPaginaSucc;
            x = xPaginaSucc;
            y = yPaginaSucc;
            newPage();
        }
    }
}

void EasyPrint::newPage() {
    if (anteprima_) {
        // Must come before the move, because registra writes into corrente_. The command closes
        // the old page and draws nothing at replay.
        registra(codice::NewPage);
        colPagine_.push_back(std::move(corrente_));
        // The new page inherits the current settings and position; nothing moves back to the top.
        iniziaPagina();
        return;
    }
    if (!documentoAnteprima_) {
        diretto_.inizi.push_back(diretto_.primitive.size());
    }
}

bool EasyPrint::endDoc() {
    nascondiErrori_ = false;
    nUltimoErrore_ = 0;
    if (anteprima_) {
        // The last page is stored even if it holds no commands.
        colPagine_.push_back(std::move(corrente_));
        corrente_ = ClsPagina{};
        anteprima_ = false;  // the document is complete: further calls draw nothing into it
        finito_ = true;
        return true;
    }
    // For a recorded document that has already ended, a further call changes no pages and returns
    // false.
    if (!documentoAnteprima_) {
        diretto_.inizi.push_back(diretto_.primitive.size());
        finito_ = true;
    }
    return false;
}

// 10 at 150 percent gives 15. A result below 1 falls back to the unscaled value: 1 at 50 percent
// stays 1, so thin lines and small fonts do not vanish.
double EasyPrint::valoreZoom(double valore, double percento) {
    double r = valore + valore * (percento - 100) / 100;
    return r < 1 ? valore : r;
}

// n counts from 1, and later pages move down by one. Since each page carries its own starting
// settings, the others replay unchanged.
bool EasyPrint::eliminaPagina(int n) {
    if (n < 1 || n > static_cast<int>(colPagine_.size())) return false;
    colPagine_.erase(colPagine_.begin() + (n - 1));
    return true;
}

void EasyPrint::applicaImpostazioni(const ImpostazioniPagina& p, int zoom) {
    spaziatura_ = static_cast<float>(p.spaziatura);
    sup_.font = p.fontName;
    // The size is rounded to whole points at the zoomed scale, then scaled back because the page
    // stays in unzoomed millimetres: 11 pt at 75 percent is 8.25, rounded to 8, giving 10.67. zoom
    // must not be 0; replay ensures that.
    sup_.punti = arrotondaPari(valoreZoom(p.fontSize, zoom)) * 100.0 / zoom;
    sup_.bold = p.bold, sup_.italic = p.italic, sup_.underline = p.underline;
    sup_.colore = p.foreColor;
    sup_.stile = p.drawStyle;
    // Unlike the font size, the width is not scaled back: 2 at 150 percent stays 3 in the
    // primitive.
    sup_.spessore = arrotondaPari(valoreZoom(p.drawWidth, zoom));
    sup_.x = p.x, sup_.y = p.y;
}

// Draws recorded page n, counted from 1, into a new document, with positions moved by offX and
// offY millimetres. A bad n returns ok = false and a message opening with titolo.
EsitoReplay EasyPrint::replay(int n, int zoom, int offX, int offY, const char* titolo) {
    EsitoReplay esito;
    if (n < 1 || n > static_cast<int>(colPagine_.size())) {
        esito.errore = std::string(titolo) + ": 9- Indice non compreso nell'intervallo";
        return esito;
    }
    if (zoom <= 0) zoom = 100;
    esito.pagina.larghezza = pageWidth();
    esito.pagina.altezza = pageHeight();
    esito.pagina.penneCosmetiche = true;
    esito.pagina.inizi.assign(1, 0);
    // The replay leaves the engine as it found it.
    Superficie salvata = sup_;
    float spaziatura = spaziatura_;
    bool anteprima = anteprima_;
    sup_.uscita = &esito.pagina;
    // Otherwise the print methods called below would record the page again instead of drawing it.
    anteprima_ = false;
    const ClsPagina& pg = colPagine_[n - 1];
    applicaImpostazioni(pg.inizio, zoom);
    float dx = static_cast<float>(offX), dy = static_cast<float>(offY);
    for (const ClsComandi& c : pg.Param) {
        const auto& P = c.P;
        auto f = [&](int i) { return static_cast<float>(numero(P[i])); };
        switch (c.Comando) {
            case codice::SpaziaturaLinea:
                spaziatura_ = f(0);
                break;
            case codice::FontSize:
                // Settings go straight into sup_, not through the setters, which would also
                // overwrite registrate_; that is not among the state restored at the end.
                sup_.punti = arrotondaPari(valoreZoom(intero16(P[0]), zoom)) * 100.0 / zoom;
                break;
            case codice::FontName:
                sup_.font = testoDi(P[0]);
                break;
            case codice::FontBold:
                sup_.bold = flagDi(P[0]);
                break;
            case codice::FontItalic:
                sup_.italic = flagDi(P[0]);
                break;
            case codice::FontUnderLine:
                sup_.underline = flagDi(P[0]);
                break;
            case codice::ForeColor:
                sup_.colore = static_cast<std::uint32_t>(numero(P[0]));
                break;
            case codice::DrawStyle:
                sup_.stile = static_cast<int>(numero(P[0]));
                break;
            case codice::DrawWidth:
                sup_.spessore = arrotondaPari(valoreZoom(intero16(P[0]), zoom));
                break;
            case codice::CurrentX:
                setCurrentX(f(0) + dx);
                break;
            case codice::CurrentY:
                setCurrentY(f(0) + dy);
                break;
            case codice::printLeft:
                allinea(0, f(0) + dx, f(1) + dy, testoDi(P[2]), f(3), intero16(P[4]));
                break;
            case codice::printRight:
                allinea(1, f(0) + dx, f(1) + dy, testoDi(P[2]), f(3), intero16(P[4]));
                break;
            case codice::printCentre:
                allinea(2, f(0) + dx, f(1) + dy, testoDi(P[2]), 0, intero16(P[3]));
                break;
            case codice::printShape: {
                // A local copy, because printShape writes the reduced radius back and the recorded
                // command must stay as it is.
                float r = f(4);
                printShape(f(0) + dx, f(1) + dy, f(2), f(3), r);
                break;
            }
            case codice::printPicture: {
                auto pic = std::get_if<std::shared_ptr<const ContenitoreImmagine>>(&P[2]);
                printPicture(f(0) + dx, f(1) + dy, pic ? *pic : nullptr, f(3), f(4));
                break;
            }
            case codice::printGriglia:
                printGriglia(static_cast<int>(numero(P[0])));
                break;
            case codice::TestoXY:
                stampaTestoXY(f(0) + dx, f(1) + dy, testoDi(P[2]));
                break;
            case codice::printRuotato:
                printRuotato(f(0) + dx, f(1) + dy, intero16(P[2]), testoDi(P[3]));
                break;
            case codice::Giustificata:
                stampaGiustificata(f(0) + dx, f(1) + dy, intero16(P[2]), testoDi(P[3]));
                break;
            case codice::printIncasellato: {
                float w = f(3);
                printIncasellato(f(0) + dx, f(1) + dy, testoDi(P[2]), w);
                break;
            }
            default:
                break;  // 17 and unknown codes draw nothing
        }
    }
    // Closes the single page: inizi now holds 0 and the number of primitives.
    esito.pagina.inizi.push_back(esito.pagina.primitive.size());
    // Also puts back the output pointer, which until now led to the local result.
    sup_ = salvata;
    spaziatura_ = spaziatura;
    anteprima_ = anteprima;
    esito.ok = true;
    return esito;
}

EsitoReplay EasyPrint::visualizzaPaginaAnteprima(int n, int zoom, int offX, int offY) {
    return replay(n, zoom, offX, offY, "EasyPrint.VisualizzaPaginaAnteprima");
}

EsitoReplay EasyPrint::stampaPaginaAnteprima(int n, int offX, int offY) {
    // At zoom 100 whole font sizes and line widths pass through the rounding unchanged.
    return replay(n, 100, offX, offY, "EasyPrint.StampaPaginaAnteprima");
}

}  // namespace klb::preview
