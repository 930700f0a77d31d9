#pragma once
// Small services the condition windows share around a development.
#include <filesystem>
#include <string_view>

namespace klb {

// Captions of the statistics frame of the condition windows: the forecast's
// figures when immediate calculation runs the column-count forecast
// (`TipoElaborazione` = 2), the developed system's distribution otherwise.
constexpr std::string_view titoloPrevisioni() { return "Previsioni sul sistema in corso:"; }
constexpr std::string_view titoloDistribuzione() { return "Distribuzione del sistema in corso:"; }
constexpr std::string_view titoloStatistiche(int TipoElaborazione) {
    return TipoElaborazione == 2 ? titoloPrevisioni() : titoloDistribuzione();
}

// `cancellaFileScelto`: deletes the file the user chose in the save dialog
// before it is written again; a missing file or an empty name is no error.
void cancellaFileScelto(const std::filesystem::path& fileScelto);

}  // namespace klb
