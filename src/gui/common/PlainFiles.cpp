/*
 * Reads files through the core's opener and turns a refusal into a message for the user. `why` may
 * be null and is written only on failure, so success leaves the caller's text untouched.
 */
#include "gui/common/PlainFiles.h"

#include <string>

#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace klb::gui {

bool checkPlainFile(const std::filesystem::path& file, QString* why) {
    const std::string no = openRefusal(file);
    if (!no.empty() && why) *why = QString::fromStdString(no);
    return no.empty();
}

QImage loadImage(const std::filesystem::path& file, QString* why) {
    QImage img;
    const std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) {
        if (why) *why = QString::fromStdString(readFailure(file));
        return img;
    }
    // The decoding stands left of the &&, so it runs even when `why` is null.
    if (!img.loadFromData(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size()))) &&
        why)
        *why = QString::fromStdString("Il file " + messageFileName(file) +
                                      " non \xC3\xA8 un'immagine leggibile.");
    return img;
}

}  // namespace klb::gui
