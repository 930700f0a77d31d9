/*
 * Fetches the version file from the update site and tells whether it announces a version newer
 * than the running one. controlla() finds the address, starts the download and returns; the answer
 * comes later in a callback. Success, failure and a missing address all end in mostra(), which
 * compares the versions, fills the labels and emits finito(). An empty version string is what
 * mostra() gets when nothing was downloaded.
 */
#include "gui/archive/ControllaAggiornamentoDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/archive/download_merge.h"
#include "core/base/textfile.h"
#include "core/base/version_check.h"
#include "core/session/session.h"
#include "gui/archive/DownloadDialog.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/DesktopPrograms.h"
#include "gui/common/HttpFetch.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
QString pagina(const std::string& sito) {
    return QString::fromStdString(indirizzoCompleto(sito, "aggiornamento.html"));
}
}  // namespace

ControllaAggiornamentoDialog::ControllaAggiornamentoDialog(MainFrame& w, QWidget* parent)
    : QDialog(parent), w_(w) {
    setObjectName("CollegamentoAgg");
    setWindowTitle("Controlla aggiornamento Programma");
    http_ = new HttpFetch(this);
    label2_ = new QLabel(this);
    label2_->setWordWrap(true);
    label2_->setTextFormat(Qt::PlainText);  // it names the site as the file has it
    // The links, escaped (`collegamentoWeb`), are rich text whatever they hold.
    label3_ = new QLabel(this);
    label3_->setTextFormat(Qt::RichText);
    label3_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label1_ = new QLabel(this);
    label1_->setTextFormat(Qt::RichText);
    label1_->hide();
    auto* chiudi = new QPushButton("Chiudi", this);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(label2_, 1);
    lay->addWidget(label3_);
    lay->addWidget(label1_);
    lay->addWidget(chiudi, 0, Qt::AlignRight);
    resize(520, 260);
    // QLabel emits linkActivated only while openExternalLinks is off, its default; turning that on
    // would bypass apriNelBrowser.
    connect(label3_, &QLabel::linkActivated, this,
            [this](const QString& l) { apriNelBrowser(this, l); });
    connect(label1_, &QLabel::linkActivated, this,
            [this](const QString& l) { apriNelBrowser(this, l); });
    // done() saves the position under the same number, so the two must change together.
    // DownloadDialog uses it as well.
    ripristinaPosizione(this, w.sessione().impostazioni, 75);
}

QString ControllaAggiornamentoDialog::testo() const { return label2_->text(); }

// Returns before the download ends; a caller that needs the outcome waits for finito().
void ControllaAggiornamentoDialog::controlla() {
    // This may open an input box. Empty means the user cancelled or the address typed was refused,
    // and the window is then filled without any download.
    const QString sito = indirizzoSito(w_, this);
    if (sito.isEmpty()) {
        mostra({});
        return;
    }
    label2_->setText("Controllo per nuovo aggiornamento del Programma Estralia in corso...");
    const QUrl url(
        QString::fromStdString(indirizzoCompleto(sito.toStdString(), kPercorsoVersione)));
    http_->scarica(url, [this](const EsitoFetch& r) {
        QString scaricata;
        if (r.ok) {
            // The file is stored whole, while only its first element goes on to the comparison.
            salvaVersioneScaricata(w_.sessione().dati, r.dati.toStdString());
            scaricata = QString::fromStdString(primoElementoVersione(r.dati.toStdString()));
        } else {
            Avviso(this, StileAvviso::Ok, "Aggiornamento fallito", {},
                   "Non è stato possibile controllare se ci", "sono aggiornamenti disponibili:",
                   QString::fromUtf8("Errore N\xC2\xB0= ") + QString::number(r.codice) + "  " +
                       r.errore);
        }
        // Runs after a failure too, so that finito() is emitted on that path as well.
        mostra(scaricata);
    });
}

void ControllaAggiornamentoDialog::mostra(const QString& scaricata) {
    // Read again from the stored settings because indirizzoSito() may have just saved a new
    // address there.
    const std::string sito = leggiIndirizziSito(w_.sessione().dati).sito;
    const QString v = QString::fromStdString(
        versioneUnita(KLB_VERSION_MAJOR, KLB_VERSION_MINOR, KLB_VERSION_PATCH));
    // Only Nuova counts as an update; any other result of the comparison takes the else branch
    // below.
    aggiornamento_ =
        confrontaVersione(scaricata.toStdString(), KLB_VERSION_MAJOR, KLB_VERSION_MINOR,
                          KLB_VERSION_PATCH) == EsitoVersione::Nuova;
    const QString link = collegamentoWeb(pagina(sito));
    if (aggiornamento_) {
        label2_->setText(
            QString::fromUtf8(
                "Aggiornamento Programma..  Disponibile..! \n\nNuovo Aggiornamento del programma\n"
                "Questa Versione N\xC2\xB0= ") +
            v + QString::fromUtf8("\nNuova Versione  N\xC2\xB0=  ") + scaricata +
            "\nScaricarla dal sito: " + QString::fromStdString(sito) + "\n");
        label3_->setText("Per scaricare l'aggiornamento del programma andare sul sito:   " + link);
        label1_->hide();
    } else {
        label2_->setText(
            "Aggiornamento Programma.. Non Disponibile..! \n\nPer il momento non ci sono\n"
            "Aggiornamenti disponibili per questo programma.\n");
        label3_->setText("Sito ufficiale:   " + collegamentoWeb(QString::fromStdString(sito)));
        label1_->setText("Pagina  Aggiornamento " + link);
        // collegamentoWeb can give an empty string, and the caption would then stand without its
        // link, so the label is hidden.
        label1_->setVisible(!link.isEmpty());
    }
    // Comes last, so that a listener already finds the final values in testo() and
    // aggiornamento().
    emit finito();
}

// The button, Escape and the title bar's close all pass through done(), so the position is saved
// whichever way the window is left.
void ControllaAggiornamentoDialog::done(int r) {
    salvaPosizione(this, w_.sessione().impostazioni, 75);
    QDialog::done(r);
}

}  // namespace klb::gui
