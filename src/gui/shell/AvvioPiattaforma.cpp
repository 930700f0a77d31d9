#include "gui/shell/AvvioPiattaforma.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "gui/shell/DisplayProbe.h"

namespace klb::gui {

namespace {

// Qt's lines while the platform starts, held back until it is known whether it did.
struct Trattenuto {
    QtMsgType tipo;
    QByteArray categoria;
    QString testo;
};
QtMessageHandler gGestorePrima = nullptr;
std::mutex gTrattenutiMutex;  // a thread Qt starts meanwhile may log too
std::vector<Trattenuto>* gTrattenuti = nullptr;

// Whether Qt's line says that the display could not be reached.
bool colpaDelDisplay(const Trattenuto& t) {
    return (t.categoria == "qt.qpa.xcb" && t.testo.startsWith("could not connect to display")) ||
           (t.categoria.startsWith("qt.qpa.wayland") && t.testo.contains("wl_display"));
}

void passaOltre(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (gGestorePrima)
        gGestorePrima(tipo, contesto, testo);
    else
        qt_message_output(tipo, contesto, testo);
}

void messaggioAvvio(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    std::unique_lock lock(gTrattenutiMutex);
    if (!gTrattenuti) {
        // The platform started while this thread was on its way here.
        lock.unlock();
        passaOltre(tipo, contesto, testo);
        return;
    }
    if (tipo != QtFatalMsg) {
        gTrattenuti->push_back({tipo, QByteArray(contesto.category), testo});
        return;
    }
    // Qt cannot go on without a platform, and would abort: one line, exit
    // 1. A display out of reach is said so; any other failure (a plugin
    // that is missing or would not load) in Qt's words, which name it.
    bool display = false;
    QStringList righe;
    for (const Trattenuto& t : *gTrattenuti) {
        if (t.tipo == QtDebugMsg || t.tipo == QtInfoMsg) continue;
        display = display || colpaDelDisplay(t);
        righe << t.testo;
    }
    righe << testo;
    std::string riga = displayFailureLine();
    if (!display) {
        QString qt;
        for (const QString& r : righe) {
            const QString s = r.simplified();
            if (s.isEmpty()) continue;
            if (!qt.isEmpty()) qt += qt.endsWith('.') || qt.endsWith(':') ? " " : ". ";
            qt += s;
        }
        riga = "klb-estralia: La piattaforma grafica di Qt non si avvia: " + qt.toStdString() +
               (qt.endsWith('.') ? "" : ".") + "\n";
    }
    std::fputs(riga.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

AvvioPiattaforma::AvvioPiattaforma() {
    {
        const std::lock_guard lock(gTrattenutiMutex);
        gTrattenuti = new std::vector<Trattenuto>;
    }
    gGestorePrima = qInstallMessageHandler(messaggioAvvio);
}

AvvioPiattaforma::~AvvioPiattaforma() {
    qInstallMessageHandler(gGestorePrima);
    const std::lock_guard lock(gTrattenutiMutex);
    // The platform started: Qt's lines go where they would have gone.
    for (const Trattenuto& t : *gTrattenuti) {
        const QMessageLogContext contesto(nullptr, 0, nullptr, t.categoria.constData());
        passaOltre(t.tipo, contesto, t.testo);
    }
    delete gTrattenuti;
    gTrattenuti = nullptr;
}

}  // namespace klb::gui
