#pragma once
// Filling a filter-column sheet from outside, for the AND filter columns and
// for a quadro alike (the sheet's kind sets the limits, the dialogs' mode
// and the messages): the " Apri " / " Importa colonne " command with its
// source chooser, and each source on its own. Every function shows its own
// messages and returns the last row written (0 when nothing was written);
// the window then refreshes itself.
#include <QString>

#include "core/filter_windows/filter_tools.h"

class QWidget;

namespace klb {
struct Sessione;
}

namespace klb::gui {

// The source chooser `ColonneFiltroMatr`, then the import of the source.
int importaDaSorgente(QWidget* w, Sessione& s, FoglioFiltro& f);

// andor\<file> (".cac", or ".car" for a quadro).
int caricaMatriceNelFoglio(QWidget* w, Sessione& s, FoglioFiltro& f, const QString& file);
// A text file's filter columns; then their settings, from `imp` when given,
// else from the settings dialog.
int importaTestoNelFoglio(QWidget* w, Sessione& s, FoglioFiltro& f, const QString& percorso,
                          const ImpostazioniPresenze* imp = nullptr);
// Draws `da`..`a` of the working selection.
int importaVincentiNelFoglio(QWidget* w, Sessione& s, FoglioFiltro& f, int da, int a,
                             const ImpostazioniPresenze& imp);
// Columns `da`..`a` of the saved system klb\<nome>.cna.
int importaSistemaNelFoglio(QWidget* w, Sessione& s, FoglioFiltro& f, const QString& nome, int da,
                            int a, const ImpostazioniPresenze& imp);

}  // namespace klb::gui
