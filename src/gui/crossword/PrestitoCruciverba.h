#pragma once
// Lends the developed crossword to the windows of the current system (the
// scrutiny, the analyses, the listing, the slips, the shares): while the
// object lives the current system is the crossword (its columns, the grid's
// numbers in play, the scheme's name); at its end the system is put back as
// it was, columns and all.
#include "core/system/system_state.h"

namespace klb {
struct Sessione;
}

namespace klb::gui {

class PrestitoCruciverba {
public:
    explicit PrestitoCruciverba(Sessione& s);
    ~PrestitoCruciverba();
    PrestitoCruciverba(const PrestitoCruciverba&) = delete;
    PrestitoCruciverba& operator=(const PrestitoCruciverba&) = delete;

private:
    Sessione& s_;
    SistemaCorrente salvato_;
};

}  // namespace klb::gui
