#pragma once
// Lends the developed crossword to the windows of the current system (the
// scrutiny, the analyses, the listing, the slips, the shares): while the
// object lives the current system is the crossword (its columns, the grid's
// numbers in play, the scheme's name); at its end the system is put back as
// it was, columns and all.
#include "core/crossword/crossword_state.h"
#include "core/system/system_state.h"

namespace klb {

struct Sessione;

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

// While it lives the slip window's receipt is the crossword's (its grid and
// guarantees); everywhere else the standard receipt is printed, for an
// adopted crossword system too.
class RicevutaCruciverba {
public:
    explicit RicevutaCruciverba(StatoCruciverba& g);
    ~RicevutaCruciverba();
    RicevutaCruciverba(const RicevutaCruciverba&) = delete;
    RicevutaCruciverba& operator=(const RicevutaCruciverba&) = delete;

private:
    StatoCruciverba& g_;
};

}  // namespace klb
