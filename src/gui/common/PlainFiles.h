#pragma once
// What the windows hand to Qt's loaders or to a library (pictures, sounds,
// the sound font) goes through the core's plain-file opener first
// (`openPlainFile`), never to a loader that opens the path itself: nothing
// waits on a FIFO or a device in a file's place, and a refusal names the
// file and why ("Impossibile leggere il file vrel\Na_line20.gif: al suo posto
// c'è una FIFO.").
#include <QImage>
#include <QString>
#include <filesystem>

namespace klb::gui {

// Whether `file` opens as a plain file now, for a library that then opens it
// by its path (the sound effects, the sound font); `why` says why not.
bool checkPlainFile(const std::filesystem::path& file, QString* why = nullptr);

// The picture in `file` (a GIF's first frame), decoded from the bytes the
// opener read; null when refused or no picture, `why` then naming the file.
QImage loadImage(const std::filesystem::path& file, QString* why = nullptr);

}  // namespace klb::gui
