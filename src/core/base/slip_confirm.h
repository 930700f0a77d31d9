#pragma once
// The confirmation asked before slips or paper receipts go to the printer
// (`confermaStampaSchedine``): the right paper in the right printer, and a
// switch to the printer configured for the job when another one is in use.
#include <array>
#include <functional>
#include <string>

namespace klb {

// Print kinds of the option "OpCedola".
enum TipoStampaCedola { SoloSchedine = 0, ConCedolina = 1, CedolinaCarta = 2 };

struct MessaggioConferma {
    std::string titolo;
    std::array<std::string, 4> righe;
    bool caratterePiccolo = false;  // the long lines are shown in a smaller font
};

struct StampantiConferma {
    std::string inUso;     // the printer the program prints on now
    std::string cedolina;  // `StampanteCedolina`
    std::string schedine;  // `StampanteSchedine`
};

// Asks the confirmations of `tipo` in order through `chiedi` ("Sì"/"Annulla"; 1 is
// Sì) and stops at the first other answer. `seleziona` makes the named
// printer the one in use and returns the name now in use (unchanged when no
// such printer exists). Each check compares with the printer actually in use,
// so after the switch to the receipt printer the slip check switches back to
// the slip printer. Returns the last answer, or `rispostaPrecedente` when
// `tipo` asks nothing (above 2). `p.inUso` ends as the printer in use.
int confermaStampaSchedine(int tipo, StampantiConferma& p,
                           const std::function<int(const MessaggioConferma&)>& chiedi,
                           const std::function<std::string(const std::string&)>& seleziona,
                           int rispostaPrecedente = 0);

}  // namespace klb
