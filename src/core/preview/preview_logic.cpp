/*
 * Turns page choices, zoom levels and millimetre sizes into the strings, indices and positions the
 * preview windows show. Each function works only from its arguments and keeps no state, so there
 * is no call order to respect inside the functions. For a page range, verificaIntervallo is meant
 * to pass before pagineIntervallo expands it.
 */
#include "core/preview/preview_logic.h"

#include <cmath>
#include <cstdint>

namespace klb::preview {

// Page 12 gives five spaces before "12". The size test also keeps the unsigned subtraction from
// wrapping on numbers longer than 7 characters, which are left unpadded.
std::string vocePagina(int pagina) {
    std::string n = std::to_string(pagina);
    if (n.size() < 7) n.insert(0, 7 - n.size(), ' ');
    return "Pagina " + n;
}

// The order matters: once da is positive and a is not below da, a needs no lower check of its own.
// With 10 pages, 3 to 12 reaches the last message.
std::string verificaIntervallo(int da, int a, int totale) {
    if (da <= 0) return "Pagina DA non valida";
    if (a < da) return "Pagina DA non può essere maggiore di Pagina A";
    if (da > totale) return "Pagina DA non valida le pagine totali sono " + std::to_string(totale);
    if (a > totale) return "Pagina A non valida  le pagine totali sono " + std::to_string(totale);
    return {};
}

// An empty vector counts as nothing selected and gives the message.
std::string verificaSelezione(const std::vector<bool>& selezionate) {
    for (bool b : selezionate)
        if (b) return {};
    return "Nessun numero di pagina è stato selezionato";
}

// Both ends are included: 3 to 5 gives 3, 4, 5. With da above a the list is empty.
std::vector<int> pagineIntervallo(int da, int a) {
    std::vector<int> out;
    for (int p = da; p <= a; ++p) out.push_back(p);
    return out;
}

// Index 0 stands for page 1, hence the + 1.
std::vector<int> pagineSelezionate(const std::vector<bool>& selezionate) {
    std::vector<int> out;
    for (std::size_t i = 0; i < selezionate.size(); ++i)
        if (selezionate[i]) out.push_back(static_cast<int>(i) + 1);
    return out;
}

std::string testoZoom(int i) { return std::to_string(zoomDaIndice(i)) + " %"; }

int indiceAdatta(double altezzaAreaMm, double altezzaStampabileMm) {
    if (altezzaStampabileMm <= 0) return kIndiceZoom100;
    // The percentage that fits the height less 20 mm. Area 168.5 and height 297 give 148.5 / 297 =
    // 50 %.
    double a = 100.0 / altezzaStampabileMm * (altezzaAreaMm - 20);
    // Inverse of zoomDaIndice: 50 % gives 50 / 5 - 2 = 8, and 10 + 5 * 8 is 50 again.
    int i = static_cast<int>(arrotondaPari(a / 5 - 2));
    if (i < 0) i = 0;
    if (i > kVociZoom - 1) i = kVociZoom - 1;  // a short page in a tall area: the largest zoom
    return i;
}

GeometriaPagina geometriaPagina(const EasyPrint& ep, int zoom, double areaW, double areaH) {
    GeometriaPagina g;
    double w = ep.stampante().larghezzaStampabileMm(), h = ep.stampante().altezzaStampabileMm();
    // The offset is added on both sides, so the sheet is rebuilt as if its opposite margins were
    // equal.
    g.larghezza = EasyPrint::valoreZoom(w + 2 * std::fabs(ep.areaNonStampabileX()), zoom);
    g.altezza = EasyPrint::valoreZoom(h + 2 * std::fabs(ep.areaNonStampabileY()), zoom);
    int dx = static_cast<int>(arrotondaPari((areaW - 20 - g.larghezza) / 2));
    int dy = static_cast<int>(arrotondaPari((areaH - 20 - g.altezza) / 2));
    // A page larger than the area starts at 10; a smaller one is centred. Area 250 and width 210
    // give 10 + 10 = 20.
    g.baseX = std::max(dx, 0) + 10;
    g.baseY = std::max(dy, 0) + 10;
    // Area 200 and side 210 give 210 - 180 = 30, enough to bring the far edge into view with 10 mm
    // to spare.
    auto massimo = [](double area, double lato) {
        if (area - 20 >= lato) return 0;
        return static_cast<int>(static_cast<std::int16_t>(lato - (area - 20)));
    };
    g.maxScrollX = massimo(areaW, g.larghezza);
    g.maxScrollY = massimo(areaH, g.altezza);
    return g;
}

// Values outside the accepted ranges leave their optional empty, so a caller can tell "do not
// apply" from a real setting.
ParametriDaApplicare parametriDaApplicare(const ParametriStampante& m) {
    ParametriDaApplicare p;
    p.orientamento = m.orientamento;
    if (m.copie > 0) p.copie = m.copie;
    if (m.qualita >= -4 && m.qualita <= -1) p.qualita = m.qualita;
    if (m.modoColore == 1 || m.modoColore == 2) p.modoColore = m.modoColore;
    p.formatoCarta = m.formatoCarta;
    return p;
}

std::string messaggioFormatoCarta(int codice, const std::string& stampante) {
    return "Impossibile impostare il formato di carta codice " + std::to_string(codice) + " su " +
           stampante;
}

// The limits are met exactly only from multiples of 20, since the test looks at the zoom before
// the step.
int zoomPiu(int zoom) { return zoom < 200 ? zoom + 20 : zoom; }
int zoomMeno(int zoom) { return zoom > 20 ? zoom - 20 : zoom; }

// The fraction is cut off, not rounded: 11905 twips at 50 % is 5952.5 and gives 5952.
int latoTwipsZoom(int twips, int zoom) {
    return static_cast<int>(static_cast<double>(twips * zoom) / 100.0);
}

}  // namespace klb::preview
