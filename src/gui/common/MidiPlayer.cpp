/*
 * Plays a MIDI file from memory through a FluidSynth chain of settings, synthesizer, player and
 * audio driver, or renders it to a buffer without a driver. Playing closes the previous file,
 * checks the new bytes, prepares a synthesizer with the current font, starts the player and opens
 * the driver last. Helpers that can fail return message lines, an empty list meaning success, and
 * callers pass on the first failure. The synthesizer outlives a file and is rebuilt when the font
 * path changes. The driver list and last error are shared by the whole process; a mutex guards
 * only the error.
 */
#include "gui/common/MidiPlayer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>

#include "core/base/midifile.h"
#include "core/base/textfile.h"
#include "gui/common/PlainFiles.h"
#include "gui/common/ProgramSettings.h"

namespace klb::gui {

namespace {

const char* const kChiaveFont = "midi/soundfont";

QStringList& driverAudio() {
    // Jack is left out on purpose: it may try to start a sound server.
    static QStringList nomi{"pulseaudio", "alsa"};
    return nomi;
}

// FluidSynth reports through a log; its last error completes our messages
// and nothing reaches the terminal.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
std::string& ultimoErrore() {
    static std::string e;
    return e;
}
void registra(int livello, const char* testo, void*) {
    // FluidSynth's levels grow as severity falls, so this keeps panics, errors and warnings and
    // drops information and debug lines.
    if (livello > FLUID_WARN || !testo) return;
    std::lock_guard lock(logMutex());
    ultimoErrore() = testo;
}
void installaLog() {
    static std::once_flag fatto;
    // The log functions belong to the whole process, so one installation serves all players and
    // the static renderer.
    std::call_once(fatto, [] {
        for (int l : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(l, registra, nullptr);
    });
}
QString prendiErrore() {
    std::lock_guard lock(logMutex());
    QString e = QString::fromStdString(ultimoErrore());
    // Taking the text also clears it, so an old error cannot complete a later, unrelated message.
    ultimoErrore().clear();
    return e;
}

QString virgolette(const QString& s) { return "\"" + s + "\""; }

// The file's bytes when it is a sound MIDI file; otherwise the message.
QStringList leggiMidi(const std::filesystem::path& file, const QString& nome, std::string& bytes) {
    auto letti = readFileBytes(file);
    if (!letti) return {"Impossibile leggere il file MIDI", virgolette(nome)};
    if (std::string d = difettoFileMidi(*letti); !d.empty())
        return {virgolette(nome) + " non è un file MIDI valido:", QString::fromStdString(d)};
    bytes = std::move(*letti);
    return {};
}

QStringList nessunFont(const QString& font) {
    QStringList m{"Sound font non trovato:"};
    m << (font.isEmpty() ? QString("nessun sound font General MIDI installato (timgm6mb-soundfont)")
                         : virgolette(font));
    m << "Scegliere un sound font con il tasto destro del mouse sull'elenco dei file.";
    return m;
}

QStringList caricaFont(fluid_synth_t* synth, const QString& font) {
    std::error_code ec;
    const std::filesystem::path p(font.toStdString());
    // The error_code overload does not throw: a path that cannot be examined counts as not found.
    if (font.isEmpty() || !std::filesystem::exists(p, ec)) return nessunFont(font);
    // FluidSynth opens the font by its path: what is there is judged first.
    if (QString why; !checkPlainFile(p, &why)) return {"Sound font illeggibile:", why};
    // Success returns the font's id rather than FLUID_OK, hence the test against FLUID_FAILED. The
    // 1 resets the channels' presets so that they use the new font.
    if (fluid_synth_sfload(synth, p.c_str(), 1) == FLUID_FAILED)
        return {"Sound font illeggibile:", virgolette(font), prendiErrore()};
    return {};
}

}  // namespace

QString MidiPlayer::soundFontInstallato() {
    // The largest installed General MIDI font sounds best; default-GM is the
    // one Debian's alternatives chose.
    static const char* const candidati[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                            "/usr/share/sounds/sf3/MuseScore_General.sf3",
                                            "/usr/share/sounds/sf2/MuseScore_General.sf2",
                                            "/usr/share/sounds/sf3/default-GM.sf3",
                                            "/usr/share/sounds/sf2/default-GM.sf2",
                                            "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    QString migliore;
    std::uintmax_t dimensione = 0;
    for (const char* c : candidati) {
        std::error_code ec;
        const std::uintmax_t n = std::filesystem::file_size(c, ec);  // follows links
        // Missing and empty files never win, and on equal sizes the earlier name stays. With sizes
        // missing, 38, 206, 38, 206 and 6, the third candidate is returned; with none found the
        // result is empty.
        if (!ec && n > dimensione) {
            dimensione = n;
            migliore = QString::fromUtf8(c);
        }
    }
    return migliore;
}

QString MidiPlayer::soundFont() {
    const QString scelto = ProgramSettings().value(kChiaveFont).toString();
    // A chosen font that has since disappeared is still returned. caricaFont then reports it by
    // name instead of silently using another one.
    return scelto.isEmpty() ? soundFontInstallato() : scelto;
}

void MidiPlayer::impostaSoundFont(const QString& path) {
    if (path.isEmpty())
        ProgramSettings().remove(kChiaveFont);
    else
        ProgramSettings().setValue(kChiaveFont, path);
}

void MidiPlayer::impostaDriverAudio(const QStringList& nomi) { driverAudio() = nomi; }

MidiPlayer::MidiPlayer() { installaLog(); }

MidiPlayer::~MidiPlayer() {
    // Driver and player use the synthesizer, which uses the settings, so they are destroyed in
    // that order.
    chiudi();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

QStringList MidiPlayer::preparaSintetizzatore() {
    const QString font = soundFont();
    // Only the path is compared: a font file replaced under the same name is not reloaded while
    // this synthesizer lives. The caller must have run chiudi first, because a player or driver
    // may not outlive the synthesizer deleted below.
    if (synth_ && font == fontCaricato_) return {};
    if (synth_) {
        delete_fluid_synth(synth_);
        synth_ = nullptr;
    }
    if (!settings_) settings_ = new_fluid_settings();
    if (!settings_) return {"Impossibile avviare il sintetizzatore MIDI."};
    synth_ = new_fluid_synth(settings_);
    if (!synth_) return {"Impossibile avviare il sintetizzatore MIDI.", prendiErrore()};
    // Applies a volume that was set before any synthesizer existed.
    fluid_synth_set_gain(synth_, float(guadagno_));
    if (QStringList e = caricaFont(synth_, font); !e.isEmpty()) {
        // Dropping the synthesizer forces a fresh load next time. If A was loaded and B fails,
        // fontCaricato_ still says A, but going back to A finds no synth_ and loads it again.
        delete_fluid_synth(synth_);
        synth_ = nullptr;
        return e;
    }
    fontCaricato_ = font;
    return {};
}

QStringList MidiPlayer::suona(const std::filesystem::path& file, const QString& nome) {
    // Comes before any check, so the old music stops even when the new file is refused.
    chiudi();
    std::string bytes;
    if (QStringList e = leggiMidi(file, nome, bytes); !e.isEmpty()) return e;
    if (QStringList e = preparaSintetizzatore(); !e.isEmpty()) return e;
    player_ = new_fluid_player(synth_);
    // The player copies the buffer, so bytes may go out of scope while the music plays.
    if (!player_ || fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK) {
        chiudi();
        return {"Impossibile suonare " + virgolette(nome), prendiErrore()};
    }
    for (const QString& d : driverAudio()) {
        if (d == "null") {
            // FluidSynth's file driver paces itself like a sound card.
            fluid_settings_setstr(settings_, "audio.driver", "file");
            fluid_settings_setstr(settings_, "audio.file.name", "/dev/null");
            fluid_settings_setstr(settings_, "audio.file.type", "raw");
        } else {
            fluid_settings_setstr(settings_, "audio.driver", d.toUtf8().constData());
        }
        // The driver reads its name from the settings at creation, so they are rewritten for each
        // attempt; the first driver that opens is kept.
        driver_ = new_fluid_audio_driver(settings_, synth_);
        if (driver_) break;
    }
    if (!driver_) {
        chiudi();
        // The text is thrown away on purpose: the message below does not use it, and it must not
        // surface in a later one.
        prendiErrore();
        return {"Nessuna uscita audio disponibile:",
                "impossibile suonare " + virgolette(nome) + "."};
    }
    nome_ = nome;
    return {};
}

void MidiPlayer::chiudi() {
    // The driver goes first: once its thread has stopped nobody else touches
    // the player.
    if (driver_) {
        delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
    if (player_) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    // The synthesizer is kept for the next file, so held notes and controller changes are cleared
    // here.
    if (synth_) fluid_synth_system_reset(synth_);
    nome_.clear();
}

bool MidiPlayer::staSuonando() const {
    // Turns false when the music ends by itself, whereas nome_ keeps the name until chiudi.
    return driver_ && player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

void MidiPlayer::impostaVolume(int volume) {
    // Out-of-range volumes are clamped: 150 gives 1.0, -5 gives 0 and 35 gives 0.35.
    guadagno_ = std::clamp(volume, 0, 100) / 100.0;
    if (synth_) fluid_synth_set_gain(synth_, float(guadagno_));
}

double MidiPlayer::guadagno() const { return synth_ ? fluid_synth_get_gain(synth_) : guadagno_; }

std::vector<float> MidiPlayer::rendiInMemoria(const std::filesystem::path& file,
                                              const QString& nome, double secondi,
                                              QStringList* errore) {
    // Needed here too, since this static method can run before any MidiPlayer is constructed. It
    // builds its own chain and leaves the synthesizer at its default gain, not at guadagno_.
    installaLog();
    std::vector<float> out;
    QStringList e;
    std::string bytes;
    e = leggiMidi(file, nome, bytes);
    fluid_settings_t* settings = e.isEmpty() ? new_fluid_settings() : nullptr;
    fluid_synth_t* synth = settings ? new_fluid_synth(settings) : nullptr;
    if (e.isEmpty() && !synth) e = QStringList{"Impossibile avviare il sintetizzatore MIDI."};
    if (e.isEmpty()) e = caricaFont(synth, soundFont());
    fluid_player_t* player = e.isEmpty() ? new_fluid_player(synth) : nullptr;
    if (player && fluid_player_add_mem(player, bytes.data(), bytes.size()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        double rate = 44100;
        fluid_settings_getnum(settings, "synth.sample-rate", &rate);
        // Counts frames, while out holds two floats per frame. Whole blocks are rendered, so the
        // result can pass the limit by less than one block: 1 second at 44100 takes 44 blocks,
        // 45056 frames or 90112 floats.
        const std::size_t massimo = std::size_t(secondi * rate);
        constexpr int kBlocco = 1024;
        std::vector<float> l(kBlocco), r(kBlocco);
        // The player advances as the synthesizer renders: no clock involved.
        while (out.size() / 2 < massimo &&
               fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
            fluid_synth_write_float(synth, kBlocco, l.data(), 0, 1, r.data(), 0, 1);
            for (int i = 0; i < kBlocco; ++i) {
                out.push_back(l[std::size_t(i)]);
                out.push_back(r[std::size_t(i)]);
            }
        }
    } else if (e.isEmpty()) {
        e = QStringList{"Impossibile suonare " + virgolette(nome), prendiErrore()};
    }
    if (player) delete_fluid_player(player);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
    // Also written on success, where the empty list clears what the caller had there.
    if (errore) *errore = e;
    return out;
}

}  // namespace klb::gui
