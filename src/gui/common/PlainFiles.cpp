#include "gui/common/PlainFiles.h"

#include <unistd.h>

#include <string>

#include "core/base/file_messages.h"
#include "core/base/textfile.h"

namespace klb::gui {

bool checkPlainFile(const std::filesystem::path& file, QString* why) {
    if (const int fd = openPlainFile(file); fd >= 0) {
        ::close(fd);
        return true;
    }
    if (why) *why = QString::fromStdString(readFailure(file));
    return false;
}

QImage loadImage(const std::filesystem::path& file, QString* why) {
    QImage img;
    const std::optional<std::string> bytes = readFileBytes(file);
    if (!bytes) {
        if (why) *why = QString::fromStdString(readFailure(file));
        return img;
    }
    if (!img.loadFromData(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size()))) &&
        why)
        *why = QString::fromStdString("Il file " + messageFileName(file) +
                                      " non \xC3\xA8 un'immagine leggibile.");
    return img;
}

}  // namespace klb::gui
