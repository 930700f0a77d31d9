#include "core/develop/window_helpers.h"

#include <system_error>

namespace klb {

void cancellaFileScelto(const std::filesystem::path& fileScelto) {
    if (fileScelto.empty()) return;
    std::error_code ec;
    // Only a plain file: a folder chosen by mistake is never removed.
    if (std::filesystem::is_regular_file(fileScelto, ec)) std::filesystem::remove(fileScelto, ec);
}

}  // namespace klb
