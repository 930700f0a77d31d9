/*
 * Turns the developed columns of the current system into a document of betting slips, then prints
 * or previews it. The constructor ties the controls to the session, reads the calibration and
 * counts the slips; if that fails it leaves a refusal flag, which the caller tests before showing
 * the window. Printing and previewing share one composing step, which reads the range, the options
 * and the calibration as they stand at that moment. The slip options live in `tar_`, are loaded
 * with the calibration and go back to disk when the window closes or before the calibration window
 * opens.
 */
#include "gui/print/StampaSchedineWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/analysis/scrutiny.h"
#include "core/base/cost_text.h"
#include "core/print/receipt.h"
#include "core/print/slip_run.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/SlipConfirmation.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/CedolinaCartaWindow.h"
#include "gui/print/StampaTabulatoWindow.h"
#include "gui/print/SuperStarDialog.h"
#include "gui/print/TaraturaSchedineWindow.h"

namespace klb::gui {

namespace {
QString conBianco(long v) { return QString::fromStdString(conSegno(v)); }
}  // namespace

// The controls are connected before the calibration is read, because checking an option button
// there has to run the handler that stores the option and shows or hides the receipt button.
// Messages given from here use `parent`, as this window is not on screen yet.
StampaSchedineWindow::StampaSchedineWindow(Sessione& s, std::string modoStampa, QWidget* parent)
    : QDialog(parent), s_(s), modoStampa_(std::move(modoStampa)) {
    setObjectName("ImpostaStampa");
    setWindowTitle("Stampa schedine:");
    auto& imp = s_.impostazioni;

    ui_.setupUi(this);
    elencaStampanti(ui_.stampanti, imp.StampanteCorrente);
    connect(ui_.stampanti, &QComboBox::textActivated, this,
            [this](const QString& t) { s_.impostazioni.StampanteCorrente = t.toStdString(); });
    connect(ui_.proprieta, &QPushButton::clicked, this, [this] {
        auto scelta = dialogoStampante(this, ui_.stampanti->currentText());
        if (!scelta) return;
        s_.impostazioni.StampanteCorrente = scelta->stampante.toStdString();
        // A change made by code does not emit `textActivated`, so the setting is stored separately
        // above. A printer that is not in the list gives index -1 and leaves the box without a
        // selection.
        ui_.stampanti->setCurrentIndex(
            ui_.stampanti->findText(scelta->stampante, Qt::MatchExactly));
    });
    connect(ui_.cedolinaCarta, &QPushButton::clicked, this, [this] { apriCedolinaCarta(); });
    for (int i = 0; i < 3; ++i)
        connect(ui_.opCedola[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    // A change of choice emits `toggled` twice, once for the button that goes off
                    // and once for the one that goes on; only the second carries the new option.
                    if (!on) return;
                    tar_.OpzioneCedola = i;
                    ui_.cedolinaCarta->setVisible(i == kCedolinaCarta);
                });
    connect(ui_.abbonamento, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // The entries begin with a blank, hence the trim. The entry selected while the form was
        // built came before this connection, so the code keeps its initial 1 until the choice
        // changes.
        codiceAbbonamento_ = print::codiceAbbonamento(t.trimmed().toInt());
    });
    // No subscription and no SuperStar on foreign slips.
    if (imp.SchedinaEstera == 1) ui_.abbonamentoFrame->hide();
    // Set before the connection below, so that loading the state does not write it back to the
    // system; the visibility of the numbers button therefore has to be set by hand. The value 2
    // means SuperStar is played, and unticking the box stores 1.
    ui_.giocaSuperStar->setChecked(s_.sistema.GiocaSuperStar == 2);
    ui_.numeriSuperStar->setVisible(s_.sistema.GiocaSuperStar == 2);
    connect(ui_.giocaSuperStar, &QCheckBox::toggled, this, [this](bool on) {
        s_.sistema.GiocaSuperStar = on ? 2 : 1;
        ui_.numeriSuperStar->setVisible(on);
    });
    connect(ui_.numeriSuperStar, &QPushButton::clicked, this, [this] { apriSuperStar(s_, this); });
    if (imp.SchedinaEstera == 1) ui_.superStarFrame->hide();
    connect(ui_.numProgressivo, &QCheckBox::toggled, this,
            [this](bool on) { tar_.StampaNumeroSchedina = on ? 1 : 0; });
    // Leaving one end past the other brings the other along.
    connect(ui_.dal, &QSpinBox::editingFinished, this, [this] {
        // Runs when the field is left or Enter is pressed, so a half-typed number moves nothing.
        // With a range of 1 to 5, entering 8 as the start gives 8 to 8.
        if (ui_.al->value() < ui_.dal->value()) ui_.al->setValue(ui_.dal->value());
    });
    connect(ui_.al, &QSpinBox::editingFinished, this, [this] {
        if (ui_.al->value() < ui_.dal->value()) ui_.dal->setValue(ui_.al->value());
    });
    connect(ui_.taratura, &QPushButton::clicked, this, [this] { taratura(); });
    // The column pages: custom slips at the listing's size, national slips
    // in the slips' layout with their SuperStar numbers.
    connect(ui_.tabulato, &QPushButton::clicked, this, [this] {
        apriStampaTabulato(this, s_,
                           s_.impostazioni.SchedinaEstera == 1 ? ModoTabulato::Colonne
                                                               : ModoTabulato::ColonneSchedine);
    });
    connect(ui_.stampa, &QPushButton::clicked, this, [this] { stampa(); });
    connect(ui_.anteprima, &QPushButton::clicked, this, [this] { anteprima(); });
    // Only raises the flag; the run sees it the next time it calls back from `componi`.
    connect(ui_.annulla, &QPushButton::clicked, this, [this] { annulla_ = true; });
    ui_.nomeSistema->setText(QString::fromStdString(s_.sistema.NomeSistema));
    connect(ui_.chiudi, &QPushButton::clicked, this, &StampaSchedineWindow::reject);

    // Load.
    const auto& sys = s_.sistema;
    // A system that just reaches the limit is refused too, while a limit of 0 or less switches the
    // test off. The early return leaves the calibration unread and the range unset, so a refused
    // window must not be shown.
    if (modoStampa_ != "CedolinaNo" && sys.NumColonne >= s_.MaxColonne && s_.MaxColonne > 0) {
        Avviso(parent, StileAvviso::Ok, "Colonne N°= " + conBianco(sys.ColonneCaricate), {},
               "Troppe colonne!", "Max colonne." + conBianco(sys.NumColonne));
        rifiutata_ = true;
        return;
    }
    leggiTaratura(parent);
    if (modoStampa_ == "Piramide") {
        // Has to follow the reading of the calibration, which checks the stored option. The
        // handler then puts the new choice in `tar_`, so it is also what gets saved.
        ui_.opCedola[kSoloSchedine]->setChecked(true);
        ui_.opCedola[kCedolinaCarta]->setEnabled(false);
    }
    rifiutata_ = !contaSchedine();
}

// `avviso` is the parent of the message: the caller's window during construction, this one later.
// The outcome stays in `letta_` because the next save needs it.
void StampaSchedineWindow::leggiTaratura(QWidget* avviso) {
    const auto& imp = s_.impostazioni;
    letta_ = print::LeggiTaratura(s_.dati, imp.SchedinaEstera == 1, imp.NomeTaratura, tar_);
    if (!letta_.errori.empty()) {
        // The message has room for two errors; a missing second one becomes an empty line and
        // further ones are not shown.
        const auto riga = [this](std::size_t i) {
            return i < letta_.errori.size() ? QString::fromStdString(letta_.errori[i]) : QString();
        };
        Avviso(avviso, StileAvviso::Ok, "Taratura stampante:", {}, riga(0), riga(1),
               "Il file resta com'e: si corregge con \"Taratura Stampante\".");
    }
    ui_.numProgressivo->setChecked(tar_.StampaNumeroSchedina == 1);
    // A stored option outside the range picks the nearest button: 7 checks the third and -1 the
    // first.
    ui_.opCedola[static_cast<std::size_t>(std::clamp(tar_.OpzioneCedola, 0, 2))]->setChecked(true);
}

void StampaSchedineWindow::salvaTaratura() {
    const bool estera = s_.impostazioni.SchedinaEstera == 1;
    if (print::SalvaTaratura(s_.dati, estera, s_.impostazioni.NomeTaratura, tar_, letta_)) return;
    // A national calibration whose marks have no size is kept off the disk on
    // purpose; anything else is a failed write.
    const bool rifiutata = !estera && letta_.taratura == print::StatoFileTaratura::Letto &&
                           (tar_.AltezzaSegno <= 0 || tar_.LarghezzaSegno <= 0);
    // A national calibration that was read with a mark width of 0 therefore ends here silently,
    // while a failed save for foreign slips is reported whatever its mark sizes.
    if (!rifiutata)
        Avviso(this, StileAvviso::Ok, "Taratura stampante:", {},
               "Impossibile salvare le opzioni di stampa", "nella cartella vrel.");
}

void StampaSchedineWindow::taratura() {
    if (inCorso_) return;
    // The calibration window starts from this window's options and gives
    // back what it saved; a file this window could not read is not written.
    salvaTaratura();
    apriTaraturaStampante(this, s_);
    leggiTaratura(this);
    // Reading the calibration has just checked the stored option again, so this mode has to impose
    // its own once more.
    if (modoStampa_ == "Piramide") ui_.opCedola[kSoloSchedine]->setChecked(true);
    // The calibration may have changed the columns per slip, so the slips are counted anew, and a
    // successful count resets the range to all of them.
    contaSchedine();
}

void StampaSchedineWindow::apriCedolinaCarta(bool subito) {
    OpzioniCedolina o;
    o.stampaSubito = subito;
    o.quote = s_.sistema.QuoteSistema;
    o.filePdf = filePdf_;
    apriCedolina(this, s_, o);
}

// Gives its own message before returning false. On success the slip count, the columns per slip
// and the range fields agree with the calibration in `tar_`, which `componi` relies on.
bool StampaSchedineWindow::contaSchedine() {
    const auto& sys = s_.sistema;
    if (sys.NumColonne == 0) {
        avvisaSenzaColonne(parentWidget(), s_);
        return false;
    }
    // Custom slips carry one column per play area of the calibration.
    auto& lay = s_.layoutStampa;
    // A factor of 0 or less becomes 1 in `tar_` itself, so the layout, the count and the next save
    // all see the same value.
    tar_.SchedinaFattore1 = std::max(tar_.SchedinaFattore1, 1);
    tar_.SchedinaFattore2 = std::max(tar_.SchedinaFattore2, 1);
    lay.SchedinaFattore1 = tar_.SchedinaFattore1;
    lay.SchedinaFattore2 = tar_.SchedinaFattore2;
    const bool estera = s_.impostazioni.SchedinaEstera == 1;
    // The product is taken in 64 bits, so large factors cannot overflow before the comparison. For
    // example 181 x 181 = 32761 passes and 200 x 200 = 40000 is refused.
    if (estera &&
        static_cast<std::int64_t>(tar_.SchedinaFattore1) * tar_.SchedinaFattore2 > 32767) {
        Avviso(parentWidget(), StileAvviso::Ok, "Taratura stampante:", {},
               "Troppe colonne per schedina:",
               conBianco(static_cast<long>(tar_.SchedinaFattore1) * tar_.SchedinaFattore2));
        return false;
    }
    colonnePerSchedina_ =
        analysis::colonneSchedina(estera ? 1 : 0, tar_.SchedinaFattore1, tar_.SchedinaFattore2);
    numeroSchedine_ = print::numeroSchedine(sys.NumColonne, colonnePerSchedina_);
    // The message spells the limit out as text, so a change of `kMassimoSchedine` has to be made
    // there as well.
    if (numeroSchedine_ > print::kMassimoSchedine) {
        Avviso(parentWidget(), StileAvviso::Ok, "Troppe Schedine da stampare:", {},
               "Troppe schedine da stampare: " + conBianco(numeroSchedine_), "massimo schedine che",
               "si possono stampare: = 32750");
        return false;
    }
    // The ranges come before the values because a spin box cuts a value to its current range: with
    // the default maximum of 99, an end of 250 would become 99.
    ui_.dal->setRange(1, numeroSchedine_);
    ui_.al->setRange(1, numeroSchedine_);
    ui_.dal->setValue(1);
    ui_.al->setValue(numeroSchedine_);
    return true;
}

// The spin boxes cut both numbers to the slips available. Setting them by code does not emit
// `editingFinished`, so a reversed range is only put right in `componi`.
void StampaSchedineWindow::impostaIntervallo(int da, int a) {
    ui_.dal->setValue(da);
    ui_.al->setValue(a);
}

void StampaSchedineWindow::impostaAbbonamento(int concorsi) {
    // The blank belongs to the text of the entries, and the match is exact. A number that is not
    // listed, such as 7, clears the selection.
    ui_.abbonamento->setCurrentIndex(ui_.abbonamento->findText(" " + QString::number(concorsi)));
}

void StampaSchedineWindow::impostaCedola(int i) {
    // A click has no effect on a disabled button, so an option that the "Piramide" mode has
    // switched off cannot be chosen this way.
    ui_.opCedola[static_cast<std::size_t>(std::clamp(i, 0, 2))]->click();
}

void StampaSchedineWindow::avanzamento(bool visibile, bool stampando) {
    // The progress says what the run does: printing or previewing.
    ui_.labStato->setText(stampando ? "Stampa del sistema" : "Anteprima di stampa");
    ui_.annulla->setText(stampando ? "Annulla stampa" : "Annulla Anteprima");
    ui_.posto->setCurrentWidget(visibile ? static_cast<QWidget*>(ui_.progresso) : ui_.comandi);
    // Events are handled during a run, so the options are locked to keep the settings from
    // changing under it.
    ui_.opzioni->setEnabled(!visibile);
}

// Returns the finished document and sets `pagine` to its page count, receipt included; when it
// returns null there is nothing to print or show.
std::shared_ptr<preview::cPrinterPreview> StampaSchedineWindow::componi(bool stampando,
                                                                        int& pagine) {
    const auto& imp = s_.impostazioni;
    const auto& sys = s_.sistema;
    auto doc = std::make_shared<preview::cPrinterPreview>();
    if (!print::apriDocumentoStampa(
            *doc, infoStampantePerNome(QString::fromStdString(imp.StampanteCorrente)))) {
        erroreStampante(this);
        return nullptr;
    }
    // The receipt opens a run that starts at the first slip.
    int ricevuta = 0;
    if (ui_.dal->value() == 1) {
        print::DatiRicevuta d =
            print::datiRicevuta(sys, imp, tar_, s_.layoutStampa.SuperStarPerSchedina);
        d.ruotata = imp.SchedinaEstera == 1;
        ricevuta =
            print::paginaCedolina(*doc, d, tar_.OpzioneCedola, false, &s_.cruciverba) ? 1 : 0;
    }
    print::OpzioniSchedine o;
    o.ColonnePerSchedina = colonnePerSchedina_;
    o.estera = imp.SchedinaEstera == 1;
    o.PrimaSchedina = ui_.dal->value();
    // Guards against an end still lying before the start: 8 to 5 composes slip 8 alone.
    o.UltimaSchedina = std::max(ui_.dal->value(), ui_.al->value());
    o.CodiceAbbonamento = codiceAbbonamento_;
    o.centrale = imp.AllineamentoStampa == 1;
    o.GiocaSuperStar = sys.GiocaSuperStar;
    o.SuperStarPerSchedina = s_.layoutStampa.SuperStarPerSchedina;
    o.CostoColonna = imp.CostoColonna;
    o.NomeSistema = sys.NomeSistema;
    // Must be set before composing, since the run handles events: `reject` and `taratura` do
    // nothing while it is true. Clearing `annulla_` forgets a cancellation of an earlier run.
    inCorso_ = true;
    annulla_ = false;
    avanzamento(true, stampando);
    ui_.labSchedina->setText(conBianco(o.UltimaSchedina));
    print::EsitoSchedine e = print::StampaSchedine(
        *doc, o, tar_, s_.layoutStampa, sys.NumColonne,
        [this](std::int32_t k) { return s_.MatriceColonne_.leggi(k); },
        [this] {
            QApplication::processEvents();  // "Annulla Stampa" may be pressed
            return annulla_;
        });
    // The commands come back before any error box, so the window is usable again on every way out.
    avanzamento(false, stampando);
    inCorso_ = false;
    // Tested ahead of the general error because this case shows the error text too, together with
    // advice on calibrating.
    if (e.senzaSegni) {
        Avviso(this, StileAvviso::Ok, "Taratura stampante:", QString::fromStdString(e.errore),
               "Le schedine uscirebbero bianche.", "Tarare la stampa con \"Taratura Stampante\"",
               "prima di stampare le schedine.");
        return nullptr;
    }
    if (!e.errore.empty()) {
        Avviso(this, StileAvviso::Ok, "Errore:", QString::fromStdString(e.errore));
        return nullptr;
    }
    // Cancelled: the slips composed so far are dropped, nothing is printed
    // or previewed.
    if (e.annullata) return nullptr;
    doc->endDoc();
    doc->showReport();
    // A receipt and 20 pages of slips give 21.
    pagine = ricevuta + e.pagine;
    return pagine > 0 ? doc : nullptr;
}

bool StampaSchedineWindow::stampa() {
    auto& imp = s_.impostazioni;
    // The receipt on paper prints only from its own button.
    if (tar_.OpzioneCedola == 2) ui_.opCedola[kSoloSchedine]->setChecked(true);
    if (!stampanteInstallata(this, QString::fromStdString(imp.StampanteCorrente))) return false;
    StampantiConferma p{imp.StampanteCorrente, imp.StampanteCedolina, imp.StampanteSchedine};
    int risposta = confermaStampaSchedine(this, tar_.OpzioneCedola, p, [](const std::string& nome) {
        // Only an installed printer (or the PDF output) becomes the one in use.
        return stampantiDisponibili().contains(QString::fromStdString(nome)) ? nome : std::string();
    });
    if (risposta != 1) return false;
    // Has to precede `componi`, which opens the document for the current printer. An empty name
    // keeps the printer already in use.
    if (!p.inUso.empty()) imp.StampanteCorrente = p.inUso;
    int pagine = 0;
    auto doc = componi(true, pagine);
    if (!doc) return false;
    std::vector<int> tutte;
    // Pages are numbered from 1 and the receipt counts as one of them.
    for (int i = 1; i <= pagine; ++i) tutte.push_back(i);
    bool ok = stampaPagineDocumento(this, *doc, tutte,
                                    QString::fromStdString(imp.StampanteCorrente), filePdf_);
    // "Stampato" only once the slips really went to the printer.
    if (ok && (modoStampa_ == "Cedolina" || modoStampa_ == "Stampato")) modoStampa_ = "Stampato";
    return ok;
}

void StampaSchedineWindow::anteprima() {
    int pagine = 0;
    auto doc = componi(false, pagine);
    if (!doc) return;
    OpzioniAnteprimaPagine opz;
    // The printer and the print mode are passed by address, so the preview refers to the values of
    // the session and of this window rather than to copies.
    opz.stampante = &s_.impostazioni.StampanteCorrente;
    opz.modoStampa = &modoStampa_;
    opz.stampaPaginaAbilitata = tar_.OpzioneCedola != 2;
    opz.filePdf = filePdf_;
    mostraAnteprimaPagine(this, doc, opz);
}

void StampaSchedineWindow::reject() {
    // Escape, the close button of the frame and "Chiudi" all arrive here, so this one test covers
    // them.
    if (inCorso_) return;  // no closing while slips are composed
    salvaTaratura();
    QDialog::reject();
}

void avvisaSenzaColonne(QWidget* parent, const Sessione& s) {
    Avviso(parent, StileAvviso::Ok, "Colonne inesistenti:",
           "Il sistema  ''" + QString::fromStdString(s.sistema.NomeSistema) + ".cna''",
           QString::fromUtf8("Non è stato sviluppato!"), "bisogna andare allo sviluppo",
           "prima di potere stampare le schedine:");
}

void apriStampaSchedine(QWidget* parent, Sessione& s) {
    const auto& sys = s.sistema;
    QLocale loc;
    QDateTime ora = QDateTime::currentDateTime();
    std::string costo = costoColonne(sys.NumColonne, s.impostazioni.CostoColonna,
                                     sys.GiocaSuperStar, s.layoutStampa.SuperStarPerSchedina);
    std::string errore;
    // A failure to write the file is reported but does not keep the window from opening.
    if (!scriviCedolinaGiocata(
            s, costo, loc.toString(ora.date(), QLocale::ShortFormat).toStdString(),
            loc.toString(ora.time(), QLocale::LongFormat).toStdString(), &errore))
        Avviso(parent, StileAvviso::Ok, "Cedolina:", {}, QString::fromStdString(errore) + ".");
    StampaSchedineWindow w(s, "Cedolina", parent);
    // The constructor cannot return a result, so a refusal is read here; its message has already
    // been given.
    if (w.rifiutata()) return;
    w.exec();
}

}  // namespace klb::gui
