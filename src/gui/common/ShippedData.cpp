#include "gui/common/ShippedData.h"

#include <QCoreApplication>
#include <mutex>

#include "core/base/datapaths.h"

#ifndef KLB_SHARE_FROM_BIN
#define KLB_SHARE_FROM_BIN "../share/klb-estralia"
#endif

namespace klb::gui {

namespace {
std::mutex mutexFolder;
std::filesystem::path& folder() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

std::filesystem::path shippedDataFolder() {
    std::lock_guard<std::mutex> lock(mutexFolder);
    if (folder().empty())
        folder() = findShippedData(QCoreApplication::applicationDirPath().toStdString(),
                                   KLB_SHARE_FROM_BIN);
    return folder();
}

void setShippedDataFolder(std::filesystem::path f) {
    std::lock_guard<std::mutex> lock(mutexFolder);
    folder() = std::move(f);
}

}  // namespace klb::gui
