#pragma once
// `confermaStampaSchedine`` in the program's message box, for the print
// windows: returns the last answer (1 = Sì, print). `p.inUso` ends as the
// printer in use; `seleziona` makes a named printer current and returns the
// name in use afterwards.
#include <functional>
#include <string>

#include "core/base/slip_confirm.h"

class QWidget;

namespace klb::gui {

int confermaStampaSchedine(QWidget* owner, int tipo, StampantiConferma& p,
                           const std::function<std::string(const std::string&)>& seleziona,
                           int rispostaPrecedente = 0);

}  // namespace klb::gui
