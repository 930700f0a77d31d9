/*
 * Hands work to other desktop programs through three replaceable hooks, and turns each outcome
 * into a bool plus, on failure, one box. The browser and mail functions check their address first;
 * then they, like the calculator one, pass `affidaAlDesktop` a lambda that calls a hook and
 * reports how it went. The hooks sit in one object shared by every hand-over, so a replaced hook
 * stays in force until `ripristinaProgrammiDesktop` runs.
 */
#include "gui/common/DesktopPrograms.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include "core/base/version_check.h"
#include "gui/common/AvvisoDialog.h"

namespace klb::gui {

namespace {
ProgrammiDesktop predefiniti() {
    return {[](const QString& p) { return QStandardPaths::findExecutable(p); },
            [](const QString& p) { return QProcess::startDetached(p, {}); },
            [](const QUrl& u) { return QDesktopServices::openUrl(u); }};
}
}  // namespace

ProgrammiDesktop& programmiDesktop() {
    // Built at the first call and returned by reference: assigning to a member changes what later
    // hand-overs call.
    static ProgrammiDesktop p = predefiniti();
    return p;
}

// Assigns into the shared object, so a reference already held sees the defaults too.
void ripristinaProgrammiDesktop() { programmiDesktop() = predefiniti(); }

bool affidaAlDesktop(QWidget* owner, const QString& titolo, const QString& nessuno,
                     const QString& consiglio, const std::function<EsitoAffido()>& avvia) {
    // Runs before this function returns, which is why callers' lambdas may capture their locals by
    // reference.
    const EsitoAffido e = avvia();
    switch (e.esito) {
        case Affido::Avviato:
            return true;
        case Affido::NonAvviato:
            Avviso(owner, StileAvviso::Ok, titolo, {}, "Impossibile avviare " + e.programma);
            return false;
        case Affido::Nessuno:
            break;
    }
    Avviso(owner, StileAvviso::Ok, titolo, {}, nessuno, consiglio);
    return false;
}

const QStringList& calcolatrici() {
    static const QStringList names = {"gnome-calculator", "kcalc", "galculator", "xcalc"};
    return names;
}

bool avviaCalcolatrice(QWidget* owner) {
    return affidaAlDesktop(
        owner, "Calcolatrice:", "Nessuna calcolatrice trovata.",
        QString::fromUtf8("Si può installare gnome-calculator, kcalc, galculator o xcalc."), [] {
            const ProgrammiDesktop& p = programmiDesktop();
            // The first name found decides. If kcalc is found but does not start, galculator is
            // not tried and the box names kcalc.
            for (const QString& nome : calcolatrici())
                if (!p.trova(nome).isEmpty())
                    return EsitoAffido{p.avvia(nome) ? Affido::Avviato : Affido::NonAvviato, nome};
            return EsitoAffido{};
        });
}

bool indirizzoWebValido(QWidget* owner, const QString& titolo, const QString& indirizzo) {
    // Blanks are dropped for the check alone: a caller that goes on to use the address must trim
    // it itself, as `apriNelBrowser` does.
    if (indirizzoWeb(indirizzo.trimmed().toStdString())) return true;
    Avviso(owner, StileAvviso::Ok, titolo, {}, "Indirizzo non valido:", indirizzo,
           "Deve iniziare con http:// o https://.");
    return false;
}

QString collegamentoWeb(const QString& indirizzo) {
    // Escaped before it is placed in the markup, quotes included, so the text cannot close the
    // href attribute early.
    const QString testo = indirizzo.toHtmlEscaped();
    if (!indirizzoWeb(indirizzo.toStdString())) return testo;
    return "<a href=\"" + testo + "\">" + testo + "</a>";
}

bool apriNelBrowser(QWidget* owner, const QString& indirizzo) {
    if (!indirizzoWebValido(owner, "Pagina web:", indirizzo)) return false;
    // The address checked, without the blanks around it, is the one handed over.
    const QString controllato = indirizzo.trimmed();
    return affidaAlDesktop(
        owner, "Pagina web:", "Nessun browser trovato per aprire " + controllato,
        QString::fromUtf8("Si può installare firefox-esr o chromium."), [&controllato] {
            // A false from the hook counts as `Nessuno`, so the box shown is the one suggesting
            // what to install.
            return EsitoAffido{
                programmiDesktop().apri(QUrl(controllato)) ? Affido::Avviato : Affido::Nessuno, {}};
        });
}

bool scriviPerPosta(QWidget* owner, const QString& indirizzo, const QString& oggetto) {
    if (indirizzo.trimmed().isEmpty()) {
        Avviso(owner, StileAvviso::Ok, "Posta:", {}, "Nessun indirizzo di posta.",
               QString::fromUtf8("Scriverlo nella seconda riga del file vrel\\sito.txt."));
        return false;
    }
    // Unlike the emptiness test above, this takes the address untrimmed, exactly as it goes into
    // the URL below.
    if (!indirizzoPostaSemplice(indirizzo.toStdString())) {
        Avviso(owner, StileAvviso::Ok, "Posta:", {}, "Indirizzo di posta non valido:", indirizzo);
        return false;
    }
    // Assembled from parts into the form mailto:address?SUBJECT=text, with the address as the path
    // since mailto has no host.
    QUrl u;
    u.setScheme("mailto");
    u.setPath(indirizzo);
    QUrlQuery q;
    q.addQueryItem("SUBJECT", oggetto);
    u.setQuery(q);
    return affidaAlDesktop(
        owner, "Posta:", "Nessun programma di posta trovato per scrivere a " + indirizzo,
        QString::fromUtf8("Si può installare thunderbird o evolution."), [&u] {
            return EsitoAffido{programmiDesktop().apri(u) ? Affido::Avviato : Affido::Nessuno, {}};
        });
}

}  // namespace klb::gui
