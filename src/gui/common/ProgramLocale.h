#pragma once
// The program's one locale: every date and number the windows show or print
// is Italian whatever the environment, while the C library keeps the "C"
// numeric conventions the data files are written and read with.
#include <QString>

namespace klb::gui {

// Called once at start-up, right after the application object is made.
void impostaLocaleProgramma();

// Installs Qt's own Italian translations (qt6-translations-l10n), so that the
// standard dialogs (files, printing, colours, the buttons of message boxes)
// speak Italian like the rest of the program. Called once at start-up, after
// the application object is made; returns the file installed, empty when
// none was found (the dialogs then stay in English).
QString installQtTranslations();

// The decimal point of the program's locale, as the column texts write it.
char separatoreDecimale();

}  // namespace klb::gui
