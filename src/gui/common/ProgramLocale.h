#pragma once
// The program's one locale: every date and number the windows show or print
// is Italian whatever the environment, while the C library keeps the "C"
// numeric conventions the data files are written and read with.
#include <QString>
#include <filesystem>

namespace klb::gui {

// Called once at start-up, right after the application object is made.
void impostaLocaleProgramma();

// Installs Qt's own Italian translations (qt6-translations-l10n), so that the
// standard dialogs (files, printing, colours, the buttons of message boxes)
// speak Italian like the rest of the program, then the program's own
// translation of what they lack (installaTraduzioneProgramma, from the
// shipped files). Called once at start-up, after the application object is
// made; returns Qt's file installed, empty when none was found (the dialogs
// then stay in English).
QString installQtTranslations();

// The folder of the shipped files that holds the program's translation.
inline constexpr char kCartellaTraduzioni[] = "traduzioni";
// Installs the program's translation "klb-estralia_it.qm" of `cartella`,
// after Qt's: the texts of Qt's dialogs that Qt's Italian catalogue does not
// translate (the file dialog's "Folder" and "Drive"). Returns the file
// installed, empty when it was not found.
QString installaTraduzioneProgramma(const std::filesystem::path& cartella);
// The file the last installaTraduzioneProgramma installed (empty: none).
QString traduzioneProgramma();

// The decimal point of the program's locale, as the column texts write it.
char separatoreDecimale();

}  // namespace klb::gui
