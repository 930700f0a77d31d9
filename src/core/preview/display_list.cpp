/*
 * Stores the pages of a document as primitives that refer to fonts, texts and pictures by index,
 * and estimates text widths without asking the system for font metrics. Callers add a font, text
 * or picture first and put the returned index into the primitive; the accessors turn it back into
 * the object when a page is shown. Entries are only appended here, so indices already handed out
 * stay right. The width estimates rest on fixed factors and one table, which keeps them equal on
 * every machine.
 */
#include "core/preview/display_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace klb::preview {

double arrotondaPari(double v) {
    double f = std::floor(v);
    double d = v - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    // Exactly halfway: 2.5 gives 2 and 3.5 gives 4. Negative values work too, as -2.5 has floor
    // -3, which is odd, and gives -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

int DocumentoVisuale::pagine() const {
    // With n + 1 entries there are n pages; a single entry is a page still open and counts as
    // none.
    return inizi.empty() ? 0 : static_cast<int>(inizi.size()) - 1;
}

std::span<const Primitiva> DocumentoVisuale::pagina(int n) const {
    if (n < 1 || n > pagine()) return {};
    // A view into `primitive`, not a copy: adding primitives may move the storage and leave the
    // span dangling.
    return std::span<const Primitiva>(primitive.data() + inizi[n - 1], inizi[n] - inizi[n - 1]);
}

std::int32_t DocumentoVisuale::indiceCarattere(const Carattere& c) {
    // Few fonts per document: a linear search from the most recent is enough.
    for (std::size_t i = caratteri.size(); i-- > 0;)
        if (caratteri[i] == c) return static_cast<std::int32_t>(i);
    caratteri.push_back(c);
    return static_cast<std::int32_t>(caratteri.size() - 1);
}

std::int32_t DocumentoVisuale::aggiungiTesto(std::string t) {
    testi.push_back(std::move(t));
    return static_cast<std::int32_t>(testi.size() - 1);
}

std::int32_t DocumentoVisuale::aggiungiImmagine(std::shared_ptr<const Immagine> img) {
    // Compares the pointer, not the pixels, and only with the last picture; one that returns after
    // another is listed again.
    if (!immagini.empty() && immagini.back() == img)
        return static_cast<std::int32_t>(immagini.size() - 1);
    immagini.push_back(std::move(img));
    return static_cast<std::int32_t>(immagini.size() - 1);
}

const std::string& DocumentoVisuale::testo(const Primitiva& p) const {
    static const std::string vuoto;
    // An index of -1, the default for primitives without text, ends up here.
    if (p.testo < 0 || p.testo >= static_cast<std::int32_t>(testi.size())) return vuoto;
    return testi[static_cast<std::size_t>(p.testo)];
}

const Immagine* DocumentoVisuale::immagine(const Primitiva& p) const {
    if (p.immagine < 0 || p.immagine >= static_cast<std::int32_t>(immagini.size())) return nullptr;
    // The document keeps its share of the ownership; the caller gets a plain pointer and must not
    // delete it.
    return immagini[static_cast<std::size_t>(p.immagine)].get();
}

InfoStampante InfoStampante::a4() {
    InfoStampante p;
    p.nome = "A4";
    p.dpiX = p.dpiY = 600;
    p.offsetX = p.offsetY = 94;  // 4 mm
    p.pixelX = 4960 - 2 * 94;    // 210 mm
    p.pixelY = 7016 - 2 * 94;    // 297 mm
    return p;
}

namespace {

bool passoFisso(const std::string& nome) {
    std::string n;
    // The cast matters: `std::tolower` is undefined for negative values, which accented bytes can
    // have.
    for (char c : nome) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* m : {"courier", "mono", "console", "consolas", "fixedsys", "terminal"})
        if (n.find(m) != std::string::npos) return true;
    return false;
}

// Advance widths of a common sans-serif face for the printable ASCII
// characters, in thousandths of an em.
constexpr short kLarghezze[95] = {
    278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556,  556, 556, 556,                                // 0-9
    278, 278, 584, 584, 584, 556, 1015,                                               // :..@
    667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833,                 // A-M
    722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611,                 // N-Z
    278, 278, 278, 469, 556, 333,                                                     // [..`
    556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833,                 // a-m
    556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500,                 // n-z
    334, 260, 334, 584};

}  // namespace

int larghezzaMediaCarattere(const std::string& nome, int altezzaCella) {
    if (nome.empty() || nome == "System") return 7 * altezzaCella / 16;  // the stock font: 7 by 16
    double em = altezzaCella * kEmPerCella;
    double media = passoFisso(nome) ? 0.6 : 0.441;
    // For a cell of 20 the em is 17.6, which gives 8 for a proportional face (7.76) and 11 for a
    // fixed one (10.56).
    return static_cast<int>(arrotondaPari(em * media));
}

long larghezzaTestoStimata(std::string_view testo, int media) {
    double totale = 0;
    for (char c : testo) {
        totale += (c >= 'A' && c <= 'Z') ? 1.5 * media : media;
        // Rounding at each step changes the sum: with an average of 7, "AB" goes 10.5 to 10, then
        // 20.5 to 20, not 21.
        totale = arrotondaPari(totale);
    }
    return static_cast<long>(totale);
}

double larghezzaInEm(const std::string& nome, bool grassetto, std::string_view testo) {
    bool fisso = passoFisso(nome);
    double somma = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(testo[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte of a UTF-8 character
        if (fisso) {
            somma += 600;
        } else if (c >= 32 && c < 127) {
            somma += kLarghezze[c - 32];
        } else {
            somma += 556;
        }
    }
    // Bold widens proportional faces only; fixed ones keep their pitch. "Ab" is 667 + 556, so
    // 1.223 em, or about 1.296 in bold, and 1.2 in a fixed face.
    if (grassetto && !fisso) somma *= 1.06;
    return somma / 1000.0;
}

}  // namespace klb::preview
