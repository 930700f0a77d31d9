#pragma once
// The programs of the desktop some commands hand their work to (a
// calculator, the browser for the program's site), started detached, never
// awaited. Where none takes the work, one box says so and what can be
// installed. Tests replace the hooks so that nothing is started.
#include <QString>
#include <QStringList>
#include <functional>

class QUrl;
class QWidget;

namespace klb::gui {

struct ProgrammiDesktop {
    // The path of a program on PATH, or "" (default: QStandardPaths).
    std::function<QString(const QString&)> trova;
    // Starts a program detached (default: QProcess).
    std::function<bool(const QString&)> avvia;
    // Opens an address in the desktop's browser, false where it has none
    // (default: QDesktopServices).
    std::function<bool(const QUrl&)> apri;
};
// The hooks every hand-over goes through; `ripristina` puts the defaults back.
ProgrammiDesktop& programmiDesktop();
void ripristinaProgrammiDesktop();

// How a hand-over went: started, no program for it on the desktop, or the
// one found (`programma`) would not start.
enum class Affido { Avviato, Nessuno, NonAvviato };
struct EsitoAffido {
    Affido esito = Affido::Nessuno;
    QString programma;
};
// Runs `avvia`, which hands the work over; unless it started, a box titled
// `titolo` says so: `nessuno` and what can be installed (`consiglio`), or
// that the program found could not be started. True when it started.
bool affidaAlDesktop(QWidget* owner, const QString& titolo, const QString& nessuno,
                     const QString& consiglio, const std::function<EsitoAffido()>& avvia);

// The desktop calculators tried in order.
const QStringList& calcolatrici();
// "Calcolatrice": the first of them installed.
bool avviaCalcolatrice(QWidget* owner);
// Whether `indirizzo` is a web address (`indirizzoWeb`: http or https); if
// not, a box titled `titolo` names it and says what it must begin with.
bool indirizzoWebValido(QWidget* owner, const QString& titolo, const QString& indirizzo);
// `indirizzo` as rich text: a link when it is a web address, else its text
// alone, escaped either way.
QString collegamentoWeb(const QString& indirizzo);
// `indirizzo` (the program's site, a link) in the desktop's browser; only a
// web address is handed over (`indirizzoWebValido`), as it was checked:
// without the blanks around it.
bool apriNelBrowser(QWidget* owner, const QString& indirizzo);
// A message to `indirizzo` with the subject `oggetto` in the desktop's mail
// program. The address comes from the second line of vrel\sito.txt: only a
// plain one (`indirizzoPostaSemplice`) is handed over; another is named in a
// box, and none at all is told, and nothing is opened.
bool scriviPerPosta(QWidget* owner, const QString& indirizzo, const QString& oggetto);

}  // namespace klb::gui
