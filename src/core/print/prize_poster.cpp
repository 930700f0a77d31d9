#include "core/print/prize_poster.h"

#include <algorithm>

#include "core/base/datapaths.h"
#include "core/base/settings.h"
#include "core/base/textfile.h"
#include "core/preview/display_list.h"

namespace klb::print {

namespace {

constexpr char kFile[] = "vrel\\montepremi.txt";

}  // namespace

TestiProspetto testiProspettoPredefiniti(const std::string& data) {
    TestiProspetto t;
    t[kData] = data;
    t[kStriscione] = "Realizzate in questa Ricevitoria!!!";
    t[kSlogan] = "Per Vincere bisogna Giocare!!!";
    t[kCombinazione] = "04-22-55-63-71-88--30";
    for (int i = 0; i < 5; ++i) {
        t[static_cast<std::size_t>(kImporti + i)] = "1.234.567";
        t[static_cast<std::size_t>(kVincite + i)] = "0";
    }
    return t;
}

int lunghezzaMassimaCampo(int campo) {
    switch (campo) {
        case kData:
            return 10;
        case kStriscione:
            return 39;
        case kSlogan:
        case kCombinazione:
            return 36;
        default:
            // The figures: room for "1.234.567,89 euro" and a little more;
            // longer would only shrink the row past reading.
            return campo >= kVincite ? kMassimoVincite : kMassimoImporto;
    }
}

bool leggiMontepremi(const DataRoot& dati, TestiProspetto& t) {
    auto righe = readTextLines(dati.resolve(kFile));
    if (!righe) return false;
    for (std::size_t i = 0; i < t.size() && i < righe->size(); ++i) {
        std::string v = trim((*righe)[i]);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
        else if (v.size() == 1 && v == "\"")
            v.clear();
        if (!v.empty()) t[i] = v;
    }
    return true;
}

bool scriviMontepremi(const DataRoot& dati, const TestiProspetto& t, std::string* errore,
                      bool* sostituito) {
    std::vector<std::string> righe;
    for (std::string v : t) {
        for (char& c : v)
            if (c == '\r' || c == '\n') c = ' ';
        righe.push_back("\"" + v + "\"");
    }
    return writeTextLines(dati.resolve(kFile), righe, errore, sostituito);
}

std::string riempiCentrato(std::string testo, std::size_t n) {
    while (charCount(testo) < n) {
        testo.insert(testo.begin(), ' ');
        testo.push_back(' ');
    }
    return testo;
}

std::array<std::string, 5> intestazioneProspetto(const Impostazioni& imp) {
    if (imp.IntestazioneNome.empty()) return {};
    static const char* const kTipi[] = {
        "", "Ricevitoria di:", "Bar di:", "Tabacchi di:", "Edicola di:"};
    std::string tipo = imp.IntestazioneTipo == 5  ? imp.IntestazioneTitolo
                       : imp.IntestazioneTipo < 5 ? kTipi[imp.IntestazioneTipo]
                                                  : "";
    if (tipo.empty()) tipo = std::string(26, ' ') + std::string(20, '-');
    return {tipo, imp.IntestazioneNome, "Via: " + imp.IntestazioneVia, imp.IntestazioneRiga3,
            "Telefono: " + imp.IntestazioneTelefono};
}

int puntiRigaCategoria(const std::string& riga, double larghezzaPaginaMm) {
    constexpr int kPunti = 72;
    // The row starts at 20 of the page's 2100 and keeps the same margin
    // short of the right edge. A font's em is kEmPerCella of its height.
    const double spazioMm = (2100 - 2 * 20) * larghezzaPaginaMm / 2100;
    const double emMm =
        preview::larghezzaInEm("Ariel", true, riga) * 25.4 / 72 * preview::kEmPerCella;
    if (emMm * kPunti <= spazioMm) return kPunti;
    return std::max(1, static_cast<int>(spazioMm / emMm));
}

void disegnaProspetto(preview::cPrinterPreview& doc, const TestiProspetto& t,
                      const Impostazioni& imp, const std::string& versione) {
    constexpr int kNoClip = 256;
    doc.scaleMode(0, 0, 2100, 2970);
    doc.setFontName("Courier New");
    doc.setForeColor(0);
    doc.setBackColor(0xFFFFFF);
    doc.setFontItalic(false);
    doc.setFontStrikethru(false);
    doc.setLineStyle(0);
    doc.setFontBold(true);
    // Two framed boxes in the top corners.
    doc.drawRect(true, 40, 30, 700, 270, 0xC00000, 0xFFFF80);
    doc.drawRect(true, 50, 40, 690, 260, 0xC00000, 0xFFFFFF);
    doc.drawRect(true, 1390, 30, 2030, 270, 0xC00000, 0xFFFF80);
    doc.drawRect(true, 1400, 40, 2020, 260, 0xC00000, 0xFFFFFF);
    auto testo = [&doc](const char* faccia, int punti, bool grassetto, int x, int y,
                        const std::string& s, std::uint32_t fore,
                        std::optional<std::uint32_t> back = {}) {
        doc.setFontName(faccia);
        doc.setFontSize(punti);
        doc.setFontBold(grassetto);
        doc.drawText(x, y, 2100, 2970, s, kNoClip, fore, back);
    };
    // "Ariel" as the poster always asked for it; the platform substitutes.
    testo("Ariel", 48, true, 800, 70, "Vincite", 0xC00000);
    testo("Ariel", 72, true, 170, 280, "Estralia", 0x808000);
    testo("Ariel", 12, false, 1500, 60, "  Estralia. " + versione, 0);
    const auto righe = intestazioneProspetto(imp);
    if (!imp.IntestazioneNome.empty())
        for (std::size_t i = 0; i < righe.size(); ++i)
            testo("Ariel", 10, false, 60, 80 + 35 * static_cast<int>(i), righe[i], 0);
    testo("Ariel", 24, true, 1150, 550, "Vincite del    " + t[kData], 0);
    static const char* const kCategorie[] = {"6   ", "5+ ", "5   ", "4   ", "3   "};
    static const std::uint32_t kColori[] = {0x0000FF, 0x0080FF, 0x80C0FF, 0x00C000, 0x80FF80};
    for (int i = 0; i < 5; ++i) {
        const std::string riga = kCategorie[i] + t[static_cast<std::size_t>(kVincite + i)] +
                                 "    \u20AC." + t[static_cast<std::size_t>(kImporti + i)];
        testo("Ariel", puntiRigaCategoria(riga, doc.stampante().larghezzaStampabileMm()), true, 20,
              800 + 300 * i, riga, kColori[i]);
    }
    testo("Ariel", 36, true, 50, 650, riempiCentrato(t[kStriscione], 40), 0x00FFFF, 0x0000FF);
    testo("Courier New", 36, true, 20, 2600, riempiCentrato(t[kSlogan], 30), 0xFF8080, 0xFFFFFF);
    testo("Courier New", 48, true, 20, 2400, riempiCentrato(t[kCombinazione], 20), 0x0000FF,
          0x00FFFF);
    doc.setFontName("Times New Roman");
    doc.setFontBold(true);
    doc.setFontSize(12);
}

}  // namespace klb::print
