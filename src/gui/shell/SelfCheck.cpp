#include "gui/shell/SelfCheck.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QString>
#include <QTextBrowser>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/data_lock.h"
#include "core/base/datapaths.h"
#include "core/reduced/catalogue/tables.h"
#include "core/reduced/lookup.h"
#include "core/session/session.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/ProgramLocale.h"
#include "gui/common/ShippedData.h"
#include "gui/shell/MainWindow.h"

namespace fs = std::filesystem;

namespace klb::gui {

namespace {

QString testo(const fs::path& p) { return QString::fromStdString(p.string()); }

// Every shipped default has its copy in the data folder.
bool predefiniti(const fs::path& distribuiti, const DataRoot& dati, QTextStream& out) {
    const auto tutti = shippedDefaults(distribuiti);
    const auto mancanti = missingFromData(dati, tutti);
    for (const fs::path& rel : mancanti)
        out << "manca nella cartella dei dati: " << testo(rel) << "\n";
    const auto copiati = static_cast<int>(tutti.size() - mancanti.size());
    out << "predefiniti: " << copiati << " file in " << testo(dati.root()) << "\n";
    return copiati > 0 && mancanti.empty();
}

bool help(MainWindow& w, QTextStream& out) {
    HelpWindow* h = apriHelp(w);
    const bool ok = h && h->mostraPagina("index.html");
    out << "help: " << (h ? h->cartella() : QString()) << "/index.html"
        << (ok ? "" : " non trovata") << "\n";
    if (h) h->close();
    return ok;
}

// The first system of the catalogue's list, through the program's lookup.
bool catalogo(const fs::path& distribuiti, const DataRoot& dati, QTextStream& out) {
    const fs::path lista = distribuiti / "catalogo" / "ridotti" / "manifest.txt";
    const auto prima = klb::catalogue::primaVoceManifest(lista);
    if (!prima.letto) {
        out << "catalogo: " << testo(lista) << " non trovato\n";
        return false;
    }
    if (!prima.voce) {
        out << "catalogo: " << testo(lista) << " non elenca alcun sistema\n";
        return false;
    }
    const std::string& chiave = prima.voce->chiave;
    const std::string& colonne = prima.voce->colonne;
    const RisultatoRidotto r = cercaRidottoCatalogo(chiave, dati);
    const bool ok = r.trovato() && std::to_string(r.conteggio) == colonne;
    out << "catalogo: " << QString::fromStdString(chiave) << " " << r.conteggio << " colonne"
        << (ok ? "" : QString(" (attese %1) ").arg(QString::fromStdString(colonne)))
        << QString::fromStdString(r.messaggio) << "\n";
    return ok;
}

}  // namespace

bool controllaFileDistribuiti(MainWindow& w, const QString& traduzioniQt, QTextStream& out) {
    const fs::path distribuiti = shippedDataFolder();
    const DataRoot& dati = w.sessione().dati;
    out << "file distribuiti: " << testo(distribuiti) << "\n";
    const bool a = predefiniti(distribuiti, dati, out);
    const bool b = help(w, out);
    const bool c = catalogo(distribuiti, dati, out);
    if (traduzioniQt.isEmpty())
        out << "traduzioni di Qt: qt_it.qm non trovato in "
            << QLibraryInfo::path(QLibraryInfo::TranslationsPath) << "\n";
    else
        out << "traduzioni di Qt: " << traduzioniQt << "\n";
    const QString propria = traduzioneProgramma();
    if (propria.isEmpty())
        out << "traduzione del programma: klb-estralia_it.qm non trovato in "
            << testo(distribuiti / kCartellaTraduzioni) << "\n";
    else
        out << "traduzione del programma: " << propria << "\n";
    out.flush();
    return a && b && c && !traduzioniQt.isEmpty() && !propria.isEmpty();
}

bool chooseOffscreenWithoutDisplay(int argc, char** argv) {
    bool controllo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--self-check") controllo = true;
        if (a == "-platform" || a == "--platform" || a.starts_with("-platform=") ||
            a.starts_with("--platform="))
            return false;
    }
    if (!controllo || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (x11 || wayland) {
        // Qt tries the platforms in turn: a display that does not answer
        // leaves the next, and at last offscreen.
        qputenv("QT_QPA_PLATFORM", wayland ? "wayland;xcb;offscreen" : "xcb;offscreen");
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

namespace {

using Orologio = std::chrono::steady_clock;

// Set when X was left out for a display that did not answer.
bool gDisplayMuto = false;

int rimasti(Orologio::time_point fine) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(fine - Orologio::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
}

// Waits for `eventi` on `fd` until `fine`: whether they came.
bool attendi(int fd, short eventi, Orologio::time_point fine) {
    for (;;) {
        pollfd p{fd, eventi, 0};
        const int r = ::poll(&p, 1, rimasti(fine));
        if (r > 0) return true;
        if (r == 0 || errno != EINTR) return false;
    }
}

// The first request of the X protocol (little-endian, version 11.0, no
// authorisation): every server answers it, a refusal is an answer too.
DisplayAnswer richiestaIniziale(const sockaddr* indirizzo, socklen_t lunghezza, int famiglia,
                                Orologio::time_point fine) {
    const int fd = ::socket(famiglia, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return DisplayAnswer::Unreachable;
    const DisplayAnswer esito = [&] {
        for (;;) {
            if (::connect(fd, indirizzo, lunghezza) == 0) break;
            const int e = errno;
            if (e == EISCONN) break;
            if (e == EAGAIN) {
                // A local server whose queue of connections is full: silent,
                // unless it takes this one in time.
                if (rimasti(fine) == 0) return DisplayAnswer::Silent;
                ::poll(nullptr, 0, std::min(50, rimasti(fine)));
                continue;
            }
            if (e != EINPROGRESS && e != EINTR && e != EALREADY) return DisplayAnswer::Unreachable;
            if (!attendi(fd, POLLOUT, fine)) return DisplayAnswer::Silent;  // still pending
            int errore = 0;
            socklen_t l = sizeof errore;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &errore, &l);
            if (errore != 0) return DisplayAnswer::Unreachable;
            break;
        }
        static const unsigned char richiesta[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        if (::send(fd, richiesta, sizeof richiesta, MSG_NOSIGNAL) !=
            static_cast<ssize_t>(sizeof richiesta))
            return DisplayAnswer::Answers;  // closed at once: Qt finds that out by itself
        return attendi(fd, POLLIN, fine) ? DisplayAnswer::Answers : DisplayAnswer::Silent;
    }();
    ::close(fd);
    return esito;
}

}  // namespace

DisplayAnswer probeX11Display(const std::string& display, int timeoutMs) {
    const auto fine = Orologio::now() + std::chrono::milliseconds(timeoutMs);
    std::string_view d = display;
    std::string_view protocollo;
    if (const auto barra = d.find('/'); barra != std::string_view::npos && barra > 0) {
        protocollo = d.substr(0, barra);
        d.remove_prefix(barra + 1);
    }
    const auto duePunti = d.rfind(':');
    // A socket named by its path, or a DECnet display: not tried here.
    if (d.empty() || d[0] == '/' || duePunti == std::string_view::npos ||
        (duePunti > 0 && d[duePunti - 1] == ':'))
        return DisplayAnswer::Answers;
    const std::string host(d.substr(0, duePunti));
    std::string_view resto = d.substr(duePunti + 1);
    int numero = 0;
    const auto [fineNumero, ec] =
        std::from_chars(resto.data(), resto.data() + resto.size(), numero);
    if (ec != std::errc() || fineNumero == resto.data() || numero < 0 || numero > 59535)
        return DisplayAnswer::Answers;
    if (host.empty() || host == "unix" || protocollo == "unix") {
        // As libxcb tries them: the abstract socket, then the file.
        const std::string percorso = "/tmp/.X11-unix/X" + std::to_string(numero);
        for (const bool astratto : {true, false}) {
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            const std::size_t inizio = astratto ? 1 : 0;
            std::memcpy(a.sun_path + inizio, percorso.data(), percorso.size());
            const auto lunghezza = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + inizio +
                                                          percorso.size() + (astratto ? 0 : 1));
            const DisplayAnswer r =
                richiestaIniziale(reinterpret_cast<const sockaddr*>(&a), lunghezza, AF_UNIX, fine);
            if (r != DisplayAnswer::Unreachable) return r;
        }
        return DisplayAnswer::Unreachable;
    }
    addrinfo chiesto{};
    chiesto.ai_socktype = SOCK_STREAM;
    chiesto.ai_flags = AI_NUMERICSERV;
    addrinfo* trovati = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(6000 + numero).c_str(), &chiesto, &trovati) != 0)
        return DisplayAnswer::Unreachable;
    DisplayAnswer esito = DisplayAnswer::Unreachable;
    for (const addrinfo* a = trovati; a && esito == DisplayAnswer::Unreachable; a = a->ai_next)
        esito = richiestaIniziale(a->ai_addr, a->ai_addrlen, a->ai_family, fine);
    ::freeaddrinfo(trovati);
    return esito;
}

namespace {
QtMessageHandler gGestoreQt = nullptr;

void messaggioQt(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) gGestoreQt(tipo, contesto, testo);
}

// Qt's lines while the platform starts, held back until it is known whether it did.
struct Trattenuto {
    QtMsgType tipo;
    QByteArray categoria;
    QString testo;
};
QtMessageHandler gGestorePrima = nullptr;
std::mutex gTrattenutiMutex;  // a thread Qt starts meanwhile may log too
std::vector<Trattenuto>* gTrattenuti = nullptr;

std::string nomeDisplay() {
    std::string nomi;
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QByteArray v = qgetenv(var);
        if (!v.isEmpty())
            nomi += (nomi.empty() ? "" : ", ") + std::string(var) + "=" + v.toStdString();
    }
    return nomi;
}

std::string rigaDisplay() {
    const std::string nomi = nomeDisplay();
    return nomi.empty() ? "klb-estralia: Nessun display: il programma non pu\xC3\xB2 aprire le sue "
                          "finestre.\n"
                        : "klb-estralia: Il display non risponde (" + nomi +
                              "): il programma non pu\xC3\xB2 aprire le sue finestre.\n";
}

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
    std::string riga = rigaDisplay();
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

bool skipSilentDisplay(int argc, char** argv, int timeoutMs) {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return true;
    // The platforms Qt will try, in its order: the command line's, else
    // QT_QPA_PLATFORM's, else its default (Wayland first in its sessions).
    QByteArray scelte;
    bool daRiga = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if ((a == "-platform" || a == "--platform") && i + 1 < argc) {
            scelte = argv[i + 1];
            daRiga = true;
        } else if (a.starts_with("-platform=") || a.starts_with("--platform=")) {
            scelte = QByteArray(a.substr(a.find('=') + 1).data());
            daRiga = true;
        }
    }
    if (!daRiga) scelte = qgetenv("QT_QPA_PLATFORM");
    QList<QByteArray> piattaforme;
    for (const QByteArray& p : scelte.split(';'))
        if (!p.trimmed().isEmpty()) piattaforme << p.trimmed();
    if (piattaforme.isEmpty()) {
        if (qgetenv("XDG_SESSION_TYPE") == "wayland" &&
            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            piattaforme << "wayland";
        piattaforme << "xcb";
    }
    // A platform may carry its options ("xcb:nomitshm").
    const auto x = [](const QByteArray& p) { return p == "xcb" || p.startsWith("xcb:"); };
    if (std::none_of(piattaforme.begin(), piattaforme.end(), x)) return true;
    if (probeX11Display(display.toStdString(), timeoutMs) != DisplayAnswer::Silent) return true;
    gDisplayMuto = true;
    piattaforme.removeIf(x);
    if (daRiga || piattaforme.isEmpty()) {
        std::fputs(rigaDisplay().c_str(), stderr);
        std::fflush(stderr);
        return false;
    }
    qputenv("QT_QPA_PLATFORM", piattaforme.join(';'));
    return true;
}

void keepQtQuiet() { gGestoreQt = qInstallMessageHandler(messaggioQt); }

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

bool fellBackToOffscreen(bool offscreenChosen) {
    return !offscreenChosen && QGuiApplication::platformName() == "offscreen" &&
           (gDisplayMuto || qEnvironmentVariable("QT_QPA_PLATFORM").endsWith(";offscreen"));
}

void avvisoAvvio(bool soloControllo, QWidget* parent, StileAvviso stile, const QString& titolo,
                 const QStringList& righe) {
    if (soloControllo) {
        QStringList testo = righe;
        testo.removeAll(QString());
        QTextStream(stderr) << "klb-estralia: " << testo.join(' ') << "\n";
        return;
    }
    Avviso(parent, stile, titolo, righe.value(0), righe.value(1), righe.value(2), righe.value(3));
}

void avvisaBloccoNonPreso(bool soloControllo, const DataFolderLock& blocco) {
    QStringList righe{{}, QString::fromStdString(blocco.errore())};
    if (blocco.altraCopia())
        righe << "Si pu\u00F2 aprire una sola copia del programma per cartella dei dati:"
              << "chiudere l'altra prima di avviarne una nuova.";
    avvisoAvvio(soloControllo, nullptr, StileAvviso::OkAttenzione, "Avviso:", righe);
}

}  // namespace klb::gui
