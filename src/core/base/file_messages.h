#pragma once
// How a message names a file and says why an operation on it failed. A file
// of a data folder is named by its path there, the way the program has always
// named its files ("vrel\Clienti.txt"); any other file (an export the user
// placed) by its full path. The reason is said in Italian, never in the
// system's own words.
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace klb {

// Makes `root` a data folder whose files messages name from it (every
// `DataRoot` does so when it is made).
void registerDataFolder(const std::filesystem::path& root);

// "vrel\Clienti.txt" for a file below a data folder (its names as on disk),
// the full path for any other, or for the folder itself.
std::string messageFileName(const std::filesystem::path& file);

// The reason of a failed file operation: "il disco è pieno", "al suo posto
// c'è una cartella", ...; an unusual code as "errore di sistema N° 71".
std::string errorReason(int errnum);
std::string errorReason(const std::error_code& ec);
// What stands in a file's place, by its type `mode` (a stat's st_mode), the
// one wording of every message: "una cartella", "una FIFO", "un socket",
// "un dispositivo", "un collegamento" (a link seen as such), "un file".
std::string whatIsThere(unsigned mode);
// "al suo posto c'è una FIFO", "... un file": what stands where something
// else was wanted (a folder where a file goes, or a file where a folder does).
std::string inPlace(unsigned mode);
// Why a file whose type is `mode` is not read as one: `inPlace`, empty for a
// plain file.
std::string notAPlainFile(unsigned mode);
// The same for what `file` leads to, asked without opening it; a link in its
// place that leads back to itself is "al suo posto c'è un collegamento
// circolare". Empty for a plain file, and when nothing is there or the place
// cannot be asked: `errnum` then receives the system's error (ENOENT for
// nothing there), 0 otherwise.
std::string notAPlainFileAt(const std::filesystem::path& file, int* errnum = nullptr);

// "Impossibile leggere il file vrel\\Clienti.txt: al suo posto c'è una
// cartella.": a file that could not be read, with the reason when the system
// gives one (no plain file in its place, no permission, no such file).
std::string readFailure(const std::filesystem::path& file);
// The same, naming the file `shownAs` (a file kept outside the data folders,
// such as "~/.config/KLB-Estralia/klb-estralia.conf").
std::string readFailure(const std::filesystem::path& file, const std::string& shownAs);

// `readFailure` for a file that does not open as a plain file now
// (`openPlainFile`), for a library that then opens it by its path; empty when
// it opens.
std::string openRefusal(const std::filesystem::path& file);
// The same for a file that is there (a link loop included); empty too when
// it is not there at all.
std::string readRefusal(const std::filesystem::path& file);

// "Impossibile salvare il file klb-estralia.conf: il disco è pieno": a file
// that could not be written, and why.
std::string saveFailure(const std::filesystem::path& file, const std::string& why);

// What a caught exception tells a message: a file system failure names its
// file and reason as above, exhausted memory and other system failures say
// so in Italian; the program's own exceptions keep their text.
std::string exceptionReason(const std::exception& e);

}  // namespace klb
