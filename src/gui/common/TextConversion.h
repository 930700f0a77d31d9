#pragma once

// The program's text conversions between the core's UTF-8 std::string and Qt's QString,
// short because every window calls them on almost every line that shows core text.

#include <QString>
#include <string>

namespace klb::gui {

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string u(const QString& s) { return s.toStdString(); }

}  // namespace klb::gui
