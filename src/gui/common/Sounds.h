#pragma once
// Playing the program's sounds and its own output volume. The volume stands
// in for the loudspeaker fader of a system mixer: it acts on what this
// program plays, and reading it fails (false) where no audio output exists.
#include <QObject>
#include <QString>
#include <filesystem>

#include "core/base/sounds.h"

namespace klb {
class DataRoot;
}

namespace klb::gui {

class Sounds {
public:
    // Plays in the background; missing audio devices fall back to a beep.
    static void suona(const DataRoot& root, Suono s);
    // The file `s` plays from, media\<name>, written when missing so that the
    // user may replace it; empty when it does not open as a plain file (the
    // start names it), `why` saying why.
    static std::filesystem::path fileDaSuonare(const DataRoot& root, Suono s,
                                               QString* why = nullptr);
    static void suonaFineCalcolo(const DataRoot& root, int scelta) {
        suona(root, klb::suonoFineCalcolo(scelta));
    }
    static void suonoCestino(const DataRoot& root) { suona(root, Suono::Recycle); }

    // `leggiVolume``: true with the volume 0..100 when an output exists.
    static bool leggiVolume(int* volume);
    // `impostaVolume``: true when the value was set (0..100).
    static bool impostaVolume(int volume);
    static bool audioDisponibile();
};

}  // namespace klb::gui
