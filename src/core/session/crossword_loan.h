#pragma once
// The session around the crossword window, and the loan of the developed
// crossword to the windows of the current system.
//
// Lends the developed crossword to the windows of the current system (the
// scrutiny, the analyses, the listing, the slips, the shares): while the
// object lives the current system is the crossword (its columns, the grid's
// numbers in play, the scheme's name); at its end the system is put back as
// it was, columns and all.
#include <array>
#include <cstdint>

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

// What the crossword window changes in the current system while it is open
// and gives back when it closes.
struct SistemaPrimaDelCruciverba {
    std::array<std::int32_t, 91> pronostico{};
    std::int32_t quote = 1;
};
// Opening the crossword window: the scheme made usable (a size within the
// limits, a mode, the random selection and shares of its file, a new name
// and an empty grid when it has none) and shares of at least 1.
SistemaPrimaDelCruciverba apriCruciverba(Sessione& s);
// Closing it: the forecast and the receipt switch back as they were, the
// selection and the shares written to their file, the system's shares back.
void chiudiCruciverba(Sessione& s, const SistemaPrimaDelCruciverba& prima);

}  // namespace klb
