#pragma once
// Plays one MIDI file at a time through FluidSynth and a General MIDI sound
// font. Playback runs on FluidSynth's own audio thread: nothing here waits
// for the music. Opening a new file closes the old one. Failures come back
// as the lines of a message, never as a crash or silence.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_audio_driver_t;

namespace klb::gui {

class MidiPlayer {
public:
    MidiPlayer();
    ~MidiPlayer();
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    // The sound font in use: the setting "midi/soundfont" when given, else
    // the largest General MIDI font Debian installs, else TimGM6mb.
    static QString soundFont();
    static QString soundFontInstallato();
    static void impostaSoundFont(const QString& path);  // empty: back to the installed one

    // Audio drivers tried in order (FluidSynth names). "null" plays on a
    // driver that discards the sound: servers and tests.
    static void impostaDriverAudio(const QStringList& nomi);

    // Plays `file`, shown to the user as `nome`. Empty on success, else the
    // lines of the message (the file or the sound font named).
    QStringList suona(const std::filesystem::path& file, const QString& nome);
    // Stops and closes whatever is open.
    void chiudi();
    bool staSuonando() const;
    QString inRiproduzione() const { return nome_; }

    // Music volume, 0..100 (the synthesizer's gain 0..1).
    void impostaVolume(int volume);
    double guadagno() const;

    // Renders up to `secondi` of `file` to memory, interleaved stereo, with
    // no audio device at all. Empty with `errore` set on failure.
    static std::vector<float> rendiInMemoria(const std::filesystem::path& file, const QString& nome,
                                             double secondi, QStringList* errore);

private:
    QStringList preparaSintetizzatore();
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    QString fontCaricato_;
    QString nome_;
    double guadagno_ = 0.5;
};

}  // namespace klb::gui
