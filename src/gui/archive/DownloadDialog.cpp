/*
 * Updates the archive of winning draws from the internet, in two downloads and one installation
 * put off to the closing. The constructor reads the local lines; scarica() fetches the version
 * file, then scaricaCoda() fetches the tail of draws and merges it in memory into esito_, and
 * fine() reports the result. chiudi(), reached by every way of closing, writes the merged archive
 * if esito_ says Unito. inCorso_ covers both downloads and refuses a second start as well as the
 * closing.
 */
#include "gui/archive/DownloadDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "core/archive/backup.h"
#include "core/archive/working_selection.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/base/version_check.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/DesktopPrograms.h"
#include "gui/common/HttpFetch.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

// Gives the stored address when indirizzoWeb accepts it, and otherwise asks, proposing what is
// stored. Only an address that passes indirizzoWebValido is saved, so the question is not repeated
// next time. A refused address returns empty, just like a cancel.
QString indirizzoSito(MainFrame& w, QWidget* parent) {
    IndirizziSito s = leggiIndirizziSito(w.sessione().dati);
    if (indirizzoWeb(s.sito)) return QString::fromStdString(s.sito);
    bool ok = false;
    const QString text = QInputDialog::getText(
        parent, "Indirizzo del sito:",
        "Indirizzo del sito degli aggiornamenti (http://... oppure https://...):",
        QLineEdit::Normal, QString::fromStdString(s.sito), &ok);
    if (!ok) return {};
    if (!indirizzoWebValido(parent, "Indirizzo del sito:", text)) return {};
    s.sito = text.trimmed().toStdString();
    // The whole structure read above is written back with only the site changed, which keeps the
    // mail address.
    salvaIndirizziSito(w.sessione().dati, s);
    return text.trimmed();
}

DownloadDialog::DownloadDialog(MainFrame& w, QWidget* parent) : QDialog(parent), w_(w) {
    setObjectName("Collegamento");
    setWindowTitle("Download da Internet:");
    http_ = new HttpFetch(this);
    auto* frame = new QGroupBox("Aggiornameto:", this);
    check_ = new QCheckBox("Archivio (Colonne vincenti)", frame);
    check_->setChecked(true);
    (new QVBoxLayout(frame))->addWidget(check_);
    scarica_ = new QPushButton("Scarica:", this);
    auto* chiudi = new QPushButton("Chiudi", this);
    label2_ = new QLabel(this);
    label2_->setWordWrap(true);
    label2_->hide();
    nota_ = new QTextEdit(this);
    nota_->setReadOnly(true);
    nota_->hide();
    tolte_ = new QTextEdit(this);
    tolte_->setObjectName("Tolte");
    tolte_->setReadOnly(true);
    tolte_->hide();
    auto* home = new QPushButton("Home  Page", this);
    auto* mail = new QPushButton("E-Mail", this);
    home->setFlat(true);
    mail->setFlat(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(home);
    buttons->addWidget(mail);
    buttons->addStretch();
    buttons->addWidget(scarica_);
    buttons->addWidget(chiudi);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(frame);
    lay->addWidget(label2_);
    lay->addWidget(tolte_, 1);
    lay->addWidget(nota_, 1);
    lay->addLayout(buttons);
    resize(460, 300);
    // The button follows the check box; fine() applies the same rule again after a download.
    connect(check_, &QCheckBox::toggled, scarica_, &QWidget::setEnabled);
    connect(scarica_, &QPushButton::clicked, this, &DownloadDialog::scarica);
    connect(chiudi, &QPushButton::clicked, this, &DownloadDialog::close);
    connect(home, &QPushButton::clicked, this, [this] {
        if (const QString s = indirizzoSito(w_, this); !s.isEmpty()) apriNelBrowser(this, s);
    });
    connect(mail, &QPushButton::clicked, this, [this] {
        scriviPerPosta(this, QString::fromStdString(leggiIndirizziSito(w_.sessione().dati).posta),
                       "Informazioni, Consigli, Richieste:");
    });
    ripristinaPosizione(this, w.sessione().impostazioni, 75);

    // The archive's last draw is where the published draws must continue.
    const DataRoot& root = w.sessione().dati;
    // Only the lines are moved out of the result, so its flag can still be read afterwards.
    auto locale = archivioPerCoda(righeArchivio(root));
    archivio_ = std::move(locale.righe);
    pronto_ = locale.pronta;
    // The box belongs to the parent because this dialog is not on screen yet. The caller must test
    // pronto() before opening it.
    if (!pronto_)
        Avviso(parent, StileAvviso::Ok, "Archivio:", {}, "Troppe colonne mancanti in Archivio",
               "Per scaricare da internet L'archivio", "prima reinstallare il Programma.");
}

// Folder and number of copies come from the core's constants, so the text follows them when they
// change.
QString testoCopie() {
    return QString::fromUtf8(
               "Alla chiusura l'archivio di prima è copiato in %1 con un numero, la data e l'ora "
               "nel nome "
               "(vi restano le ultime %2 copie, che \"Ripristina Archivio\" elenca).")
        .arg(QString::fromStdString(kCartellaCopie))
        .arg(kCopieTenute);
}

QString DownloadDialog::stato() const { return label2_->text(); }
// isVisible() is false while the window itself is not on screen, so the note reads as empty then,
// even if it was set.
QString DownloadDialog::nota() const {
    return nota_->isVisible() ? nota_->toPlainText() : QString();
}
// isHidden() looks only at the widget's own state, so unlike nota() this also answers while the
// window is not shown.
QString DownloadDialog::tolte() const {
    return tolte_->isHidden() ? QString() : tolte_->toPlainText();
}

void DownloadDialog::scarica() {
    if (inCorso_ || !pronto_) return;
    const QString sito = indirizzoSito(w_, this);
    if (sito.isEmpty()) return;
    // Set only once the address is known: an early return above this line must leave the window
    // free to close.
    inCorso_ = true;
    // Drops an earlier merge that is not installed yet; the closing then goes by the outcome of
    // this download alone.
    esito_ = EsitoUnione{};
    tolte_->hide();
    label2_->show();
    check_->setEnabled(false);
    scarica_->setEnabled(false);
    label2_->setText("Controllo per nuovo aggiornamento del Programma Estralia in corso...");
    const QUrl url(
        QString::fromStdString(indirizzoCompleto(sito.toStdString(), kPercorsoVersione)));
    // A failed version file is reported but does not stop the update: the draws are fetched either
    // way.
    http_->scarica(url, [this](const EsitoFetch& r) {
        if (r.ok) {
            salvaVersioneScaricata(w_.sessione().dati, r.dati.toStdString());
            const QString nota = QString::fromStdString(leggiNotaVersione(r.dati.toStdString()));
            if (!nota.isEmpty()) {
                nota_->setPlainText(nota);
                nota_->show();
            }
        } else {
            Avviso(this, StileAvviso::Ok, "Aggiornamento fallito", {},
                   "Non è stato possibile controllare se ci", "sono aggiornamenti disponibili:",
                   QString::fromUtf8("Errore N\xC2\xB0= ") + QString::number(r.codice) + "  " +
                       r.errore);
        }
        // Started from inside the callback, so the second download begins only after the first has
        // ended.
        scaricaCoda();
    });
}

void DownloadDialog::scaricaCoda() {
    label2_->setText("Aggiornamento dell'archivio (Colonne vincenti) in corso...");
    const std::string sito = leggiIndirizziSito(w_.sessione().dati).sito;
    const QUrl url(QString::fromStdString(indirizzoCompleto(sito, kPercorsoCoda)));
    http_->scarica(url, [this](const EsitoFetch& r) {
        if (!r.ok) {
            // Kept for fine(), which puts the reason in the window's label once the box is gone.
            esito_.motivo = r.errore.toStdString();
            Avviso(this, StileAvviso::Ok, "Aggiornamento archivio fallito.", {},
                   "Non è stato possibile effettuare", "l'aggiornamento dell'archivio",
                   QString::fromUtf8("(Colonne vincenti), Errore N\xC2\xB0= ") +
                       QString::number(r.codice) + "  " + r.errore);
            // Every path must reach fine(): without it inCorso_ stays true and chiudi() would
            // refuse to close the window for good.
            fine();
            return;
        }
        salvaCodaScaricata(w_.sessione().dati, r.dati.toStdString());
        // The merge works on the lines read by the constructor; the archive itself is not replaced
        // before chiudi().
        esito_ = unisciCoda(archivio_, r.dati.toStdString());
        switch (esito_.stato) {
            case EsitoUnione::Stato::NessunaNovita:
                Avviso(this, StileAvviso::Ok, "Aggiornamento non disponibile.", {}, {},
                       "Aggiornamento non disponibile.");
                break;
            case EsitoUnione::Stato::NonUnito:
                Avviso(this, StileAvviso::Ok, "Archivio non aggiornato:", {},
                       "Le estrazioni scaricate non sono state unite:",
                       QString::fromStdString(esito_.motivo) + ".", "L'archivio resta com'era.");
                break;
            // No box here, because fine() describes a successful merge in the window itself.
            case EsitoUnione::Stato::Unito:
                break;
        }
        fine();
    });
}

void DownloadDialog::fine() {
    // Cleared before finito() is emitted, so that a listener can close the window or start another
    // download at once.
    inCorso_ = false;
    if (esito_.stato == EsitoUnione::Stato::Unito) {
        // The archive is replaced at the close, which may still refuse: not said done before.
        label2_->setText(
            "Archivio (Colonne vincenti) scaricato regolarmente. Nuove estrazioni: " +
            QString::number(esito_.nuoveEstrazioni) +
            "  (estrazioni locali tolte o cambiate: " + QString::number(esito_.tolte.size()) +
            ")\nL'archivio sarà sostituito alla chiusura di questa finestra.");
        QString testo = testoCopie();
        if (!esito_.tolte.empty()) {
            testo += "\nEstrazioni locali tolte o cambiate (restano in quella copia):";
            for (const RigaLocaleTolta& t : esito_.tolte)
                testo += "\n" + QString::fromStdString(descriviRigaTolta(t));
        }
        tolte_->setPlainText(testo);
        tolte_->show();
    } else
        label2_->setText(esito_.motivo.empty() ? QString("Archivio non scaricato.")
                                               : "Archivio non scaricato: " +
                                                     QString::fromStdString(esito_.motivo) + ".");
    check_->setEnabled(true);
    scarica_->setEnabled(check_->isChecked());
    emit finito();
}

// Returns whether the window may close, not whether the archive was replaced: a failed
// installation is told to the user and still returns true.
bool DownloadDialog::chiudi() {
    if (inCorso_) return false;  // closing waits for the download
    Sessione& s = w_.sessione();
    salvaPosizione(this, s.impostazioni, 75);
    eliminaFileScaricati(s.dati);
    if (esito_.stato == EsitoUnione::Stato::Unito) {
        std::string errore;
        std::filesystem::path copia;
        // The message can be filled even when this succeeds, which is why it is searched and shown
        // again below.
        if (!installaArchivio(s.dati, esito_.righe, &errore, &copia)) {
            Avviso(this, StileAvviso::Ok, "Archivio:", {},
                   "L'archivio non è stato sostituito:", QString::fromStdString(errore));
            return true;
        }
        // Where the archive before is, and the draws the merge took away with it;
        // after a disk error the core's message names the copy already, not
        // after a pseudo-system that could not be rebuilt alone.
        if (errore.find(messageFileName(copia)) != std::string::npos) copia.clear();
        Avviso(this, StileAvviso::Ok, "Archivio aggiornato:", {},
               copia.empty() ? QString()
                             : (esito_.tolte.empty()
                                    ? QString("L'archivio di prima resta nella copia")
                                    : QString::fromUtf8("L'archivio di prima, con le estrazioni "
                                                        "locali tolte o cambiate, resta nella "
                                                        "copia")),
               copia.empty() ? QString()
                             : QString::fromStdString(messageFileName(copia)) +
                                   QString::fromUtf8(" (\"Ripristina Archivio\" la elenca)."),
               QString::fromStdString(errore));
        // Must follow the installation, so that the session's selection is refreshed against the
        // new archive.
        aggiornaSelezione(s.dati, s.archivio);
        // With the outcome reset, a further pass through chiudi() does not install the same lines
        // again.
        esito_ = EsitoUnione{};
        // The user chooses the working selection again with the new draws.
        if (QAction* a = w_.azione(cmd::ArchivioImpostazioniRicerca); a && a->isEnabled())
            QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
    }
    return true;
}

// The base handler is not called: QDialog's own calls reject(), which would run chiudi() a second
// time.
void DownloadDialog::closeEvent(QCloseEvent* e) {
    if (chiudi())
        e->accept();
    else
        e->ignore();
}

// Escape arrives here without a close event, so it needs the same check and the same installation.
void DownloadDialog::reject() {
    if (chiudi()) QDialog::reject();
}

}  // namespace klb::gui
