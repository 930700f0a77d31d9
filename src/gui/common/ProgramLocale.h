#pragma once
// The program's one locale: every date and number the windows show or print
// is Italian whatever the environment, while the C library keeps the "C"
// numeric conventions the data files are written and read with.
namespace klb::gui {

// Called once at start-up, right after the application object is made.
void impostaLocaleProgramma();

// The decimal point of the program's locale, as the column texts write it.
char separatoreDecimale();

}  // namespace klb::gui
