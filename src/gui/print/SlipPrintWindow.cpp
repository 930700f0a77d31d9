/*
 * Lets the user choose how a system's slips are printed, then composes them into a document and
 * sends it to the printer or to the preview. The constructor loads the calibration into tar_ and
 * counts the slips; if either the column limit or the count refuses the job, rifiutata_ is set and
 * the window must not be run. stampa() and anteprima() both go through componi(), which keeps the
 * window alive during the run and can be cancelled. Choices go straight into tar_ or the session,
 * and reject() writes the print options to disk on closing.
 */
#include "gui/print/SlipPrintWindow.h"

#include "gui/print/ListingWindow.h"

#include <algorithm>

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
#include <QVBoxLayout>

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
#include "gui/print/ReceiptSlipWindow.h"
#include "gui/print/SlipCalibrationWindow.h"
#include "gui/print/SuperStarDialog.h"

namespace klb::gui {

namespace {
QString conBianco(long v) { return QString::fromStdString(conSegno(v)); }
}  // namespace

SlipPrintWindow::SlipPrintWindow(Sessione& s, std::string modoStampa, QWidget* parent)
    : QDialog(parent), s_(s), modoStampa_(std::move(modoStampa)) {
    setObjectName("ImpostaStampa");
    setWindowTitle("Stampa schedine:");
    auto& imp = s_.impostazioni;

    // All the options sit in one container so that avanzamento() can disable them together, while
    // the progress panel outside it keeps its cancel button working.
    opzioni_ = new QWidget(this);
    auto* col = new QVBoxLayout(opzioni_);
    col->setContentsMargins(0, 0, 0, 0);

    auto* fStampante = new QGroupBox("Stampante", opzioni_);
    auto* ls = new QHBoxLayout(fStampante);
    stampanti_ = new QComboBox(fStampante);
    stampanti_->setObjectName("Combo1");
    const QStringList nomi = stampantiDisponibili();
    stampanti_->addItems(nomi);
    // A blank name takes the first printer of the list, so the combo and the session agree from
    // the start.
    if (imp.StampanteCorrente.empty() && !nomi.isEmpty()) imp.StampanteCorrente = nomi.first().toStdString();
    stampanti_->setCurrentIndex(stampanti_->findText(QString::fromStdString(imp.StampanteCorrente), Qt::MatchExactly));
    connect(stampanti_, &QComboBox::textActivated, this,
            [this](const QString& t) { s_.impostazioni.StampanteCorrente = t.toStdString(); });
    auto* proprieta = new QPushButton("Propietà.", fStampante);
    proprieta->setObjectName("ComPropieta");
    connect(proprieta, &QPushButton::clicked, this, [this] {
        auto scelta = dialogoStampante(this, stampanti_->currentText());
        // Closing the printer dialog without a choice changes nothing.
        if (!scelta) return;
        s_.impostazioni.StampanteCorrente = scelta->stampante.toStdString();
        stampanti_->setCurrentIndex(stampanti_->findText(scelta->stampante, Qt::MatchExactly));
    });
    ls->addWidget(stampanti_, 1);
    ls->addWidget(proprieta);
    col->addWidget(fStampante);

    auto* fTipo = new QGroupBox("Stampa:", opzioni_);
    auto* lt = new QHBoxLayout(fTipo);
    const char* tipi[3] = {"Solo Schedine", "Con Cedolina", "Cedolina carta"};
    for (int i = 0; i < 3; ++i) {
        // The position in the array is the value of OpzioneCedola: 0 slips only, 1 with the
        // receipt, 2 the receipt on paper.
        opCedola_[i] = new QRadioButton(tipi[i], fTipo);
        opCedola_[i]->setObjectName(QString("OpCedola_%1").arg(i));
        lt->addWidget(opCedola_[i]);
    }
    // The receipt on paper prints from its own window.
    cedolinaCarta_ = new QPushButton("Anteprima e Stampa Cedolina", fTipo);
    cedolinaCarta_->setObjectName("PulsanteGiu_0");
    cedolinaCarta_->hide();
    connect(cedolinaCarta_, &QPushButton::clicked, this, [this] { apriCedolinaCarta(); });
    lt->addWidget(cedolinaCarta_);
    for (int i = 0; i < 3; ++i)
        connect(opCedola_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice also signals the button going off, which must not store its own
            // index.
            if (!on) return;
            tar_.OpzioneCedola = i;
            cedolinaCarta_->setVisible(i == 2);
        });
    col->addWidget(fTipo);

    auto* fAbb = new QGroupBox("Abbonamento:", opzioni_);
    auto* la = new QHBoxLayout(fAbb);
    la->addWidget(new QLabel("Per numero di concorsi:", fAbb));
    abbonamento_ = new QComboBox(fAbb);
    abbonamento_->setObjectName("Combos");
    // Each entry starts with one space, and impostaAbbonamento() builds its search text the same
    // way; a change here has to be made there too.
    for (const char* t : {" 1", " 2", " 3", " 4", " 5", " 6", " 9", " 12", " 15"}) abbonamento_->addItem(t);
    connect(abbonamento_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // The space is trimmed before converting, so " 12" gives 12, which is then turned into the
        // code the slips carry.
        codiceAbbonamento_ = print::codiceAbbonamento(t.trimmed().toInt());
    });
    la->addWidget(abbonamento_);
    col->addWidget(fAbb);
    if (imp.SchedinaEstera == 1) fAbb->hide();

    // SuperStar play and the numbers the slips carry; none on foreign slips.
    auto* fSuper = new QGroupBox("SuperStar", opzioni_);
    fSuper->setObjectName("Frame2");
    auto* lsu = new QHBoxLayout(fSuper);
    auto* gioca = new QCheckBox("Gioca SuperStar", fSuper);
    gioca->setObjectName("CheckItaEst");
    auto* numeri = new QPushButton("SuperStar", fSuper);
    numeri->setObjectName("ComSuperStar");
    // The session stores 2 for playing SuperStar and 1 for not playing. The box is set before its
    // slot is connected, so opening the window does not rewrite the value.
    gioca->setChecked(s_.sistema.GiocaSuperStar == 2);
    numeri->setVisible(s_.sistema.GiocaSuperStar == 2);
    connect(gioca, &QCheckBox::toggled, this, [this, numeri](bool on) {
        s_.sistema.GiocaSuperStar = on ? 2 : 1;
        numeri->setVisible(on);
    });
    connect(numeri, &QPushButton::clicked, this, [this] { apriSuperStar(s_, this); });
    lsu->addWidget(gioca);
    lsu->addWidget(numeri);
    lsu->addStretch();
    col->addWidget(fSuper);
    if (imp.SchedinaEstera == 1) fSuper->hide();

    numProgressivo_ = new QCheckBox("Stampa N° Schedina:", opzioni_);
    numProgressivo_->setObjectName("NumProgressivo");
    connect(numProgressivo_, &QCheckBox::toggled, this,
            [this](bool on) { tar_.StampaNumeroSchedina = on ? 1 : 0; });
    col->addWidget(numProgressivo_);

    auto* fRange = new QGroupBox(opzioni_);
    auto* lr = new QHBoxLayout(fRange);
    dal_ = new QSpinBox(fRange);
    dal_->setObjectName("Textboxx_5");
    al_ = new QSpinBox(fRange);
    al_->setObjectName("Textboxx_6");
    lr->addWidget(new QLabel("Stampa dal  N°", fRange));
    lr->addWidget(dal_);
    lr->addWidget(new QLabel("al N°", fRange));
    lr->addWidget(al_);
    // Leaving one end past the other brings the other along.
    connect(dal_, &QSpinBox::editingFinished, this, [this] { if (al_->value() < dal_->value()) al_->setValue(dal_->value()); });
    // Both ends wait for editingFinished because half-typed numbers must not count: with the start
    // at 8, typing 25 as the end passes through 2, which would pull the start down to 2.
    connect(al_, &QSpinBox::editingFinished, this, [this] { if (al_->value() < dal_->value()) dal_->setValue(al_->value()); });
    col->addWidget(fRange);

    auto* bottoni = new QHBoxLayout;
    auto* bStampa = new QPushButton(" Stampa schedine ", opzioni_);
    bStampa->setObjectName("PulsStampa_0");
    auto* bAnteprima = new QPushButton(" Anteprima di stampa ", opzioni_);
    bAnteprima->setObjectName("PulsStampa_1");
    auto* bTaratura = new QPushButton("Taratura Stampante", opzioni_);
    bTaratura->setObjectName("PulsStampa_2");
    connect(bTaratura, &QPushButton::clicked, this, [this] { taratura(); });
    auto* bTabulato = new QPushButton("Tabulato", opzioni_);
    bTabulato->setObjectName("Tabulato");
    // The column pages: custom slips at the listing's size, national slips
    // in the slips' layout with their SuperStar numbers.
    connect(bTabulato, &QPushButton::clicked, this, [this] {
        apriStampaTabulato(this, s_, s_.impostazioni.SchedinaEstera == 1 ? ModoTabulato::Colonne
                                                                          : ModoTabulato::ColonneSchedine);
    });
    connect(bStampa, &QPushButton::clicked, this, [this] { stampa(); });
    connect(bAnteprima, &QPushButton::clicked, this, [this] { anteprima(); });
    bottoni->addWidget(bStampa);
    bottoni->addWidget(bAnteprima);
    bottoni->addWidget(bTaratura);
    bottoni->addWidget(bTabulato);
    col->addLayout(bottoni);

    progresso_ = new QGroupBox(this);
    progresso_->setObjectName("Frames_4");
    auto* lp = new QHBoxLayout(progresso_);
    labStato_ = new QLabel(progresso_);
    labSchedina_ = new QLabel(progresso_);
    annullaBtn_ = new QPushButton("Annulla Stampa ", progresso_);
    annullaBtn_->setObjectName("PulsanteGiu_3");
    // Only raises a flag; the run notices it the next time it calls back from StampaSchedine().
    connect(annullaBtn_, &QPushButton::clicked, this, [this] { annulla_ = true; });
    lp->addWidget(labStato_);
    lp->addWidget(new QLabel(QString::fromStdString(s_.sistema.NomeSistema), progresso_));
    lp->addWidget(new QLabel("N° Schedine", progresso_));
    lp->addWidget(labSchedina_);
    lp->addWidget(annullaBtn_);
    progresso_->hide();

    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("PulsanteGiu_1");
    connect(chiudi, &QPushButton::clicked, this, &SlipPrintWindow::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(opzioni_);
    l->addWidget(progresso_);
    l->addWidget(chiudi, 0, Qt::AlignRight);

    // Load.
    const auto& sys = s_.sistema;
    // The limit is inclusive: with a maximum of 1000, a system of 1000 columns is refused and one
    // of 999 goes on. A maximum of 0 or the mode "CedolinaNo" switches the check off.
    if (modoStampa_ != "CedolinaNo" && sys.NumColonne >= s_.MaxColonne && s_.MaxColonne > 0) {
        Avviso(parent, StileAvviso::Ok, "Colonne N°= " + conBianco(sys.ColonneCaricate), {}, "Troppe colonne!",
               "Max colonne." + conBianco(sys.NumColonne));
        // A constructor cannot return a failure, so the caller has to ask rifiutata() before
        // running the window. The calibration has not been read at this point.
        rifiutata_ = true;
        return;
    }
    leggiTaratura(parent);
    // This must follow leggiTaratura(), which selects the receipt option found in the file and
    // would undo the choice made here.
    if (modoStampa_ == "Piramide") {
        opCedola_[0]->setChecked(true);
        opCedola_[2]->setEnabled(false);
    }
    // The count comes last because it needs the slip factors that were just read into tar_.
    rifiutata_ = !contaSchedine();
}

// Fills tar_ from the files and sets the controls from it. letta_ is kept because salvaTaratura()
// needs to know how the reading went. The argument is the owner of the warning: the parent while
// this window is being built, the window itself afterwards.
void SlipPrintWindow::leggiTaratura(QWidget* avviso) {
    const auto& imp = s_.impostazioni;
    letta_ = print::LeggiTaratura(s_.dati, imp.SchedinaEstera == 1, imp.NomeTaratura, tar_);
    if (!letta_.errori.empty()) {
        const auto riga = [this](std::size_t i) {
            // At most two errors are shown; a missing second one becomes a blank line.
            return i < letta_.errori.size() ? QString::fromStdString(letta_.errori[i]) : QString();
        };
        Avviso(avviso, StileAvviso::Ok, "Taratura stampante:", {}, riga(0), riga(1),
               "Il file resta com'e: si corregge con \"Taratura Stampante\".");
    }
    numProgressivo_->setChecked(tar_.StampaNumeroSchedina == 1);
    // The value is limited before it is used as an index, so a 7 in the file selects the third
    // button and a -1 the first.
    opCedola_[std::clamp(tar_.OpzioneCedola, 0, 2)]->setChecked(true);
}

void SlipPrintWindow::salvaTaratura() {
    const bool estera = s_.impostazioni.SchedinaEstera == 1;
    // letta_ goes along so that the save can take the result of the last reading into account.
    if (print::SalvaTaratura(s_.dati, estera, s_.impostazioni.NomeTaratura, tar_, letta_)) return;
    // A national calibration whose marks have no size is kept off the disk on
    // purpose; anything else is a failed write.
    const bool rifiutata = !estera && letta_.taratura == print::StatoFileTaratura::Letto &&
                           (tar_.AltezzaSegno <= 0 || tar_.LarghezzaSegno <= 0);
    // Stays silent only for a national slip whose calibration was read and whose mark has a height
    // or width of zero or less.
    if (!rifiutata)
        Avviso(this, StileAvviso::Ok, "Taratura stampante:", {}, "Impossibile salvare le opzioni di stampa",
               "nella cartella vrel.");
}

// Saves, calibrates, reads again and recounts, in that order. The reading is needed because the
// calibration window works on its own values and tar_ would keep the old ones.
void SlipPrintWindow::taratura() {
    if (inCorso_) return;
    // The calibration window starts from this window's options and gives
    // back what it saved; a file this window could not read is not written.
    salvaTaratura();
    apriTaraturaStampante(this, s_);
    leggiTaratura(this);
    // The reading may have selected another receipt option, so this mode's fixed choice is made
    // again.
    if (modoStampa_ == "Piramide") opCedola_[0]->setChecked(true);
    // New factors can change the number of slips, so the range goes back to the whole run.
    contaSchedine();
}

// Opens the paper receipt's window with this system's shares and PDF file; subito asks it to print
// straight away.
void SlipPrintWindow::apriCedolinaCarta(bool subito) {
    OpzioniCedolina o;
    o.stampaSubito = subito;
    o.quote = s_.sistema.QuoteSistema;
    o.filePdf = filePdf_;
    apriCedolina(this, s_, o);
}

// Works out how many slips the system needs and offers them all as the range. On a refusal it
// tells the user why and returns false, leaving the range as it was.
bool SlipPrintWindow::contaSchedine() {
    const auto& sys = s_.sistema;
    if (sys.NumColonne == 0) {
        Avviso(parentWidget(), StileAvviso::Ok, "Colonne inesistenti:",
               "Il sistema  ''" + QString::fromStdString(sys.NomeSistema) + ".cna''",
               "Non e stato sviluppato!", "bisogna andare allo sviluppo",
               "prima di potere stampare le schedine:");
        return false;
    }
    // Custom slips carry one column per play area of the calibration.
    auto& lay = s_.layoutStampa;
    // A factor of zero or less counts as 1, so the product below is at least one column. The
    // corrected factors also go into the session's layout, keeping it equal to tar_.
    tar_.SchedinaFattore1 = std::max(tar_.SchedinaFattore1, 1);
    tar_.SchedinaFattore2 = std::max(tar_.SchedinaFattore2, 1);
    lay.SchedinaFattore1 = tar_.SchedinaFattore1;
    lay.SchedinaFattore2 = tar_.SchedinaFattore2;
    const bool estera = s_.impostazioni.SchedinaEstera == 1;
    // The product is taken in 64 bits so that two large factors cannot overflow before the test.
    // 200 x 163 = 32600 columns are accepted, 200 x 164 = 32800 are not.
    if (estera && static_cast<std::int64_t>(tar_.SchedinaFattore1) * tar_.SchedinaFattore2 > 32767) {
        Avviso(parentWidget(), StileAvviso::Ok, "Taratura stampante:", {}, "Troppe colonne per schedina:",
               conBianco(static_cast<long>(tar_.SchedinaFattore1) * tar_.SchedinaFattore2));
        return false;
    }
    colonnePerSchedina_ = analisi::colonneSchedina(estera ? 1 : 0, tar_.SchedinaFattore1, tar_.SchedinaFattore2);
    numeroSchedine_ = print::numeroSchedine(sys.NumColonne, colonnePerSchedina_);
    if (numeroSchedine_ > print::kMassimoSchedine) {
        Avviso(parentWidget(), StileAvviso::Ok, "Troppe Schedine da stampare:", {},
               "Troppe schedine da stampare: " + conBianco(numeroSchedine_), "massimo schedine che",
               "si possono stampare: = 32750");
        return false;
    }
    // The limits come before the values, because a spin box cuts a value to the range it has at
    // that moment.
    dal_->setRange(1, numeroSchedine_);
    al_->setRange(1, numeroSchedine_);
    dal_->setValue(1);
    al_->setValue(numeroSchedine_);
    return true;
}

// Values beyond the slip count are cut by the boxes. Setting them from code does not emit
// editingFinished, so neither end pulls the other: 5 and 3 stay as given, and componi() then takes
// slip 5 alone.
void SlipPrintWindow::impostaIntervallo(int da, int a) {
    dal_->setValue(da);
    al_->setValue(a);
}

void SlipPrintWindow::impostaAbbonamento(int concorsi) {
    // A number that is not offered, such as 7, is not found and leaves the combo without a choice.
    abbonamento_->setCurrentIndex(abbonamento_->findText(" " + QString::number(concorsi)));
}

// click() does nothing on a disabled button, so the third option stays out of reach in "Piramide"
// mode; setChecked() would select it all the same.
void SlipPrintWindow::impostaCedola(int i) { opCedola_[std::clamp(i, 0, 2)]->click(); }

void SlipPrintWindow::avanzamento(bool visibile, bool stampando) {
    // The progress says what the run does: printing or previewing.
    labStato_->setText(stampando ? "Stampa del sistema" : "Anteprima di stampa");
    annullaBtn_->setText(stampando ? "Annulla stampa" : "Annulla Anteprima");
    progresso_->setVisible(visibile);
    // With the options disabled, the events handled during a run cannot start a second one.
    opzioni_->setEnabled(!visibile);
}

// Composes the receipt and the chosen slips into a new document. Returns null on an error, on a
// cancel or when there are no pages; pagine is written only once the run has completed.
std::shared_ptr<preview::cPrinterPreview> SlipPrintWindow::componi(bool stampando, int& pagine) {
    const auto& imp = s_.impostazioni;
    const auto& sys = s_.sistema;
    auto doc = std::make_shared<preview::cPrinterPreview>();
    if (!print::ApriDocumentoStampa(*doc, infoStampantePerNome(QString::fromStdString(imp.StampanteCorrente)))) {
        erroreStampante(this);
        return nullptr;
    }
    // The receipt opens a run that starts at the first slip.
    int ricevuta = 0;
    // Reprinting slips 5 to 9, for instance, brings no second receipt. The page is counted only if
    // PaginaCedolina() reports that it made one.
    if (dal_->value() == 1) {
        print::DatiRicevuta d = print::datiRicevuta(sys, imp, tar_, s_.layoutStampa.SuperStarPerSchedina);
        d.ruotata = imp.SchedinaEstera == 1;
        ricevuta = print::PaginaCedolina(*doc, d, tar_.OpzioneCedola, false, &s_.cruciverba) ? 1 : 0;
    }
    print::OpzioniSchedine o;
    o.ColonnePerSchedina = colonnePerSchedina_;
    o.estera = imp.SchedinaEstera == 1;
    o.PrimaSchedina = dal_->value();
    // An end lower than the start is raised to it, so at least one slip is always asked for.
    o.UltimaSchedina = std::max(dal_->value(), al_->value());
    o.CodiceAbbonamento = codiceAbbonamento_;
    o.centrale = imp.AllineamentoStampa == 1;
    o.GiocaSuperStar = sys.GiocaSuperStar;
    o.SuperStarPerSchedina = s_.layoutStampa.SuperStarPerSchedina;
    o.CostoColonna = imp.CostoColonna;
    o.NomeSistema = sys.NomeSistema;
    // inCorso_ makes reject() and taratura() return at once while events are being handled.
    // annulla_ is cleared here, or a cancel from an earlier run would stop this one at its first
    // check.
    inCorso_ = true;
    annulla_ = false;
    avanzamento(true, stampando);
    labSchedina_->setText(conBianco(o.UltimaSchedina));
    // The run asks for each column through the first callback instead of receiving them all, and
    // stops when the second one returns true. Both capture this and are used only during the call.
    print::EsitoSchedine e = print::StampaSchedine(
        *doc, o, tar_, s_.layoutStampa, sys.NumColonne,
        [this](std::int32_t k) { return s_.MatriceColonne_.leggi(k); },
        [this] {
            QApplication::processEvents();  // "Annulla Stampa" may be pressed
            return annulla_;
        });
    // The controls come back before any message below, so each way out leaves the window usable.
    avanzamento(false, stampando);
    inCorso_ = false;
    // Checked before the general error because this case also fills e.errore and needs advice of
    // its own.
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
    // The receipt counts as a page of the document: with one receipt and 12 slip pages the total
    // is 13, and stampa() asks for pages 1 to 13.
    pagine = ricevuta + e.pagine;
    return pagine > 0 ? doc : nullptr;
}

// Asks for confirmation, composes the slips and prints every page. With the paper receipt selected
// it first goes back to slips only, and through the button's slot that changes tar_ as well, so
// the confirmation already sees the new option.
bool SlipPrintWindow::stampa() {
    auto& imp = s_.impostazioni;
    // The receipt on paper prints only from its own button.
    if (tar_.OpzioneCedola == 2) opCedola_[0]->setChecked(true);
    // The confirmation works on copies of the printer names, so refusing it leaves the session's
    // printer as it was.
    StampantiConferma p{imp.StampanteCorrente, imp.StampanteCedolina, imp.StampanteSchedine};
    int risposta = confermaStampaSchedine(this, tar_.OpzioneCedola, p, [](const std::string& nome) {
        // Only an installed printer (or the PDF output) becomes the one in use.
        return stampantiDisponibili().contains(QString::fromStdString(nome)) ? nome : std::string();
    });
    if (risposta != 1) return false;
    // An empty name means that no usable printer was picked, and the current one stays.
    if (!p.inUso.empty()) imp.StampanteCorrente = p.inUso;
    int pagine = 0;
    auto doc = componi(true, pagine);
    if (!doc) return false;
    std::vector<int> tutte;
    // Document pages are numbered from 1.
    for (int i = 1; i <= pagine; ++i) tutte.push_back(i);
    bool ok = stampaPagineDocumento(this, *doc, tutte, QString::fromStdString(imp.StampanteCorrente), filePdf_);
    // "Stampato" only once the slips really went to the printer.
    if (ok && (modoStampa_ == "Cedolina" || modoStampa_ == "Stampato")) modoStampa_ = "Stampato";
    return ok;
}

void SlipPrintWindow::anteprima() {
    int pagine = 0;
    auto doc = componi(false, pagine);
    if (!doc) return;
    OpzioniAnteprimaPagine opz;
    // These are pointers to the session's printer and to this window's mode, so what the preview
    // changes through them is seen here too.
    opz.stampante = &s_.impostazioni.StampanteCorrente;
    opz.modoStampa = &modoStampa_;
    // With the paper receipt selected the preview may not print pages, in line with stampa(),
    // which never prints slips under that option.
    opz.stampaPaginaAbilitata = tar_.OpzioneCedola != 2;
    opz.filePdf = filePdf_;
    mostraAnteprimaPagine(this, doc, opz);
}

// "Chiudi", Escape and the title bar all arrive here. The print options are saved on each of these
// ways out, so closing does not discard them.
void SlipPrintWindow::reject() {
    if (inCorso_) return;  // no closing while slips are composed
    salvaTaratura();
    QDialog::reject();
}

// Writes the text receipt of the play first, then opens the window. A failed write is only
// reported and the slips can still be printed.
void apriStampaSchedine(QWidget* parent, Sessione& s) {
    const auto& sys = s.sistema;
    QLocale loc;
    // The clock is read once, so the date and the time on the receipt cannot fall on either side
    // of midnight.
    QDateTime ora = QDateTime::currentDateTime();
    std::string costo = costoColonne(sys.NumColonne, s.impostazioni.CostoColonna, sys.GiocaSuperStar,
                                     s.layoutStampa.SuperStarPerSchedina);
    if (!scriviCedolinaGiocata(s, costo, loc.toString(ora.date(), QLocale::ShortFormat).toStdString(),
                               loc.toString(ora.time(), QLocale::LongFormat).toStdString()))
        Avviso(parent, StileAvviso::Ok, "Errore:", {}, "giocate\\cedolina.txt: non si puo scrivere");
    SlipPrintWindow w(s, "Cedolina", parent);
    // A refused window has already told the user the reason, so it is dropped without being shown.
    if (w.rifiutata()) return;
    w.exec();
}

}  // namespace klb::gui
