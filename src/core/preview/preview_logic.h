#pragma once
// The arithmetic of the preview windows and of the page-selection dialog,
// kept apart from the widgets so that it can be checked without a screen.
#include <optional>
#include <string>
#include <vector>

#include "core/preview/easy_print.h"

namespace klb::preview {

// Page selection ("Seleziona pagine da stampare:").
// "Pagina " and the number right-aligned in 7 characters.
std::string vocePagina(int pagina);
// The first rule that fails gives its message; "" when the choice is sound.
// `da` and `a` are the numbers typed (an empty box counts as 0).
std::string verificaIntervallo(int da, int a, int totale);
std::string verificaSelezione(const std::vector<bool>& selezionate);
// The pages a choice prints, in print order (ascending).
std::vector<int> pagineIntervallo(int da, int a);
std::vector<int> pagineSelezionate(const std::vector<bool>& selezionate);

// Zoom of the command preview: 49 entries, 10 % to 250 % in steps of 5.
inline constexpr int kVociZoom = 49;
inline constexpr int kIndiceZoom100 = 18;
inline int zoomDaIndice(int i) { return 10 + 5 * i; }
std::string testoZoom(int i);  // "100 %"
// `Adatta`: the entry whose zoom fits the printable height into the page
// area (both millimetres), capped at the last entry.
int indiceAdatta(double altezzaAreaMm, double altezzaStampabileMm);

// Size and place of the page picture in the page area (millimetres).
struct GeometriaPagina {
    double larghezza = 0, altezza = 0;  // the whole sheet at the zoom
    int baseX = 0, baseY = 0;           // left and top with both scroll values 0
    int maxScrollX = 0, maxScrollY = 0;
};
GeometriaPagina geometriaPagina(const EasyPrint& ep, int zoom, double areaLarghezzaMm,
                                double areaAltezzaMm);

// A printer switch carries five settings over. What may be applied to the
// new printer: orientation always, copies when above 0, quality only as
// -1..-4, colour mode only as 1 or 2, the paper size last.
struct ParametriDaApplicare {
    int orientamento = 1;
    std::optional<int> copie, qualita, modoColore;
    int formatoCarta = 9;
};
ParametriDaApplicare parametriDaApplicare(const ParametriStampante& memorizzati);
// "Impossibile impostare il formato di carta codice N su NAME".
std::string messaggioFormatoCarta(int codice, const std::string& stampante);

// Zoom of the picture-per-page previews: 20 % to 200 % in steps of 20.
int zoomPiu(int zoom);
int zoomMeno(int zoom);
// The page picture's size in twips for a paper size in twips at a zoom.
int latoTwipsZoom(int twips, int zoom);

}  // namespace klb::preview
