/*
 * Plays a sound from its file in the data folder, falling back to a beep, and keeps the program's
 * volume. The volume is read from the settings once and held in memory; a change updates both, so
 * the next sound uses it without reading the settings again.
 */
#include "gui/common/Sounds.h"

#include <QApplication>
#include <QFile>
#include <QUrl>
#include <filesystem>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "gui/common/PlainFiles.h"
#include "gui/common/ProgramSettings.h"

#ifdef KLB_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

namespace klb::gui {

namespace {
// The settings key of the volume, read at the first sound and written on a change.
constexpr char kVolumeKey[] = "audio/volume";

int& volumeCorrente() {
    // The first call fixes the value, so the settings file must already have been chosen by then.
    // Without a stored volume it is 80.
    static int v = ProgramSettings().value(kVolumeKey, 80).toInt();
    return v;
}
}  // namespace

bool Sounds::audioDisponibile() {
#ifdef KLB_HAVE_MULTIMEDIA
    return !QMediaDevices::audioOutputs().isEmpty();
#else
    return false;
#endif
}

std::filesystem::path Sounds::fileDaSuonare(const DataRoot& root, Suono s, QString* why) {
    std::filesystem::path file = root.resolve("media\\" + nomeSuono(s));
    std::error_code ec;
    // Written only when the file is surely absent: a replacement by the user is kept, and an error
    // while checking writes nothing.
    if (!std::filesystem::exists(file, ec) && !ec) saveFileAtomically(file, wavSuono(s));
    // The sound effect opens the file by its path, and would wait on a FIFO.
    return checkPlainFile(file, why) ? file : std::filesystem::path();
}

void Sounds::suona(const DataRoot& root, Suono s) {
    const std::filesystem::path file = fileDaSuonare(root, s);
#ifdef KLB_HAVE_MULTIMEDIA
    if (audioDisponibile() && !file.empty()) {
        auto* effect = new QSoundEffect(qApp);
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        effect->setVolume(volumeCorrente() / 100.0);
        // The effect outlives this call and deletes itself once playing stops; deleteLater waits
        // until its own signal has been handled.
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying()) effect->deleteLater();
        });
        effect->play();
        return;
    }
#endif
    QApplication::beep();
}

bool Sounds::leggiVolume(int* volume) {
    if (!audioDisponibile()) return false;
    if (volume) *volume = volumeCorrente();
    return true;
}

bool Sounds::impostaVolume(int volume) {
    if (!audioDisponibile() || volume < 0 || volume > 100) return false;
    volumeCorrente() = volume;
    ProgramSettings().setValue(kVolumeKey, volume);
    return true;
}

}  // namespace klb::gui
