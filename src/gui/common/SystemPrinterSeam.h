#pragma once
// Where tests stand in for the print system: only tests include this header
// (the `sources` check holds them to it). While `nomiStampantiSistema` is
// set, every printer list of the program (`stampantiDisponibili`) takes its
// names in place of QPrinterInfo's; unset, the print system's own.
#include <QStringList>
#include <functional>

namespace klb::gui {

extern std::function<QStringList()> nomiStampantiSistema;

}  // namespace klb::gui
