/*
 * Lets the user choose the draws the program works on: the whole archive, a range of lines
 * filtered by the check boxes, or a personal archive. Each end of the range has a text box and a
 * scroll bar that follow each other, and a change to them or to a filter refreshes the preview
 * count. ok() and apriArchivioScelto() write the selection at once and add the outcome to
 * scritte_; done() adds a last write where needed and reports them together.
 */
#include "gui/archive/RicercaWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/archive/personal_archives.h"
#include "core/archive/working_selection.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/archive/ArchivioPersonaleWindow.h"
#include "gui/archive/SelectionNotices.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
constexpr int kPosizioneRicerca = 71;
// Stored form of a three-state box: 0 clear, 1 checked, 2 partially checked. impostaCasella() is
// the way back.
int valoreCasella(const QCheckBox* c) {
    switch (c->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}
// Any value other than 0 and 2 gives a checked box, so a stored 5 would be read back as 1.
// selezionaTutto() relies on this to pass a bool.
void impostaCasella(QCheckBox* c, int v) {
    c->setCheckState(v == 2 ? Qt::PartiallyChecked : v ? Qt::Checked : Qt::Unchecked);
}
}  // namespace

RicercaWindow::RicercaWindow(Sessione& s, bool dopoSalvataggioArchivio, QWidget* parent)
    : QDialog(parent), s_(s), dopoSalvataggio_(dopoSalvataggioArchivio) {
    setWindowTitle("Impostazione di Ricerca   -  Sull'archivio delle colonne vincenti:");
    setModal(true);
    // Default handlers; both are replaceable std::function members, and the rest of the window
    // shows its boxes through avviso.
    avviso = [this](StileAvviso stile, const QString& t, const QString& a, const QString& b,
                    const QString& c) { return Avviso(this, stile, t, a, b, c); };
    apriFinestraPersonale = [this] {
        ArchivioPersonaleWindow w(s_, this);
        w.exec();
    };
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, kPosizioneRicerca);

    // While this is set contaConcorsi() returns at once; otherwise each box changed by applica()
    // would scan the archive. One count follows when loading is over.
    caricamento_ = true;
    // `preparaIntervallo``: the archive's lines and the range bounds.
    archivio_ = leggiFileArchivio(s_.dati);
    indice_ = indiceArchivio(archivio_);
    const auto n = static_cast<int>(indice_.righe());
    ui_.dataLab[RicercaWindowForm::A]->setText("Anno " + q(indice_.ultimaData));
    // Must come before applica(), which checks the stored lines against these limits. With an
    // empty archive the bars can hold only 0.
    for (auto* b : ui_.barra) b->setRange(0, n);
    // `leggiImpostazioniRicerca`` over the defaults of a first opening.
    applica(impostazioniRicercaSalvate(s_.dati, n));
    caricamento_ = false;
    contaConcorsi();
    abilitaFiltri();
    elencaArchivi();
}

void RicercaWindow::costruisci() {
    using F = RicercaWindowForm;
    ui_.setupUi(this);
    // Da and A index the first and last line of the range; other methods write them as 0 and 1.
    for (int i : {F::Da, F::A}) {
        ui_.testo[i]->installEventFilter(this);
        ui_.barra[i]->installEventFilter(this);
        connect(ui_.barra[i], &QScrollBar::valueChanged, this,
                [this, i](int v) { rigaCambiata(i, v); });
        // textEdited reports only the user's typing, so the setText calls made by the window do
        // not come back here.
        connect(ui_.testo[i], &QLineEdit::textEdited, this, [this, i] { testoModificato(i); });
        connect(ui_.testo[i], &QLineEdit::editingFinished, this, [this, i] { lasciato(i); });
        connect(ui_.barra[i], &QScrollBar::sliderReleased, this, [this, i] { lasciato(i); });
    }
    auto hook = [this](QCheckBox* c) {
        // The arrays are used from index 1, so an entry may be null and is skipped.
        if (c) connect(c, &QCheckBox::stateChanged, this, [this] { contaConcorsi(); });
    };
    for (auto* c : ui_.mesi) hook(c);
    for (auto* c : ui_.concorsi) hook(c);
    for (auto* c : ui_.giorni) hook(c);
    connect(ui_.tutto[F::Seleziona], &QPushButton::clicked, this, [this] { selezionaTutto(true); });
    connect(ui_.tutto[F::Deseleziona], &QPushButton::clicked, this,
            [this] { selezionaTutto(false); });
    // toggled fires both when this option is chosen and when it is left, so one connection covers
    // the two states.
    connect(ui_.optTutti, &QRadioButton::toggled, this, [this] { abilitaFiltri(); });
    connect(ui_.apri, &QPushButton::clicked, this, [this] { apriArchivioScelto(); });
    connect(ui_.crea, &QPushButton::clicked, this, [this] { creaArchivioPersonale(); });
    connect(ui_.ok, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui_.annulla, &QPushButton::clicked, this, [this] { annulla(); });
}

void RicercaWindow::applica(const ImpostazioniRicerca& imp) {
    for (int m = 1; m <= 12; ++m) impostaCasella(ui_.mesi[m], imp.CheMese[m]);
    for (int c = 1; c <= 14; ++c) impostaCasella(ui_.concorsi[c], imp.CheSettimane[c]);
    for (int d = 1; d <= 7; ++d) impostaCasella(ui_.giorni[d], imp.CheGiorno[d]);
    (imp.selezione ? ui_.optSelezione : ui_.optTutti)->setChecked(true);
    // The boxes keep the stored numbers even when the bars cannot take them:
    // the range then runs to the end of the archive.
    const std::int64_t v[2] = {imp.primaRiga, imp.ultimaRiga};
    for (int i = 0; i < 2; ++i) {
        // Without the blocker, moving the bar would call rigaCambiata() and refresh the range
        // halfway through loading. With 1000 lines and a stored last line of 1200, the bar stays
        // where it is and the box shows 1200.
        QSignalBlocker block(ui_.barra[i]);
        if (v[i] >= ui_.barra[i]->minimum() && v[i] <= ui_.barra[i]->maximum())
            ui_.barra[i]->setValue(static_cast<int>(v[i]));
        ui_.testo[i]->setText(QString::number(v[i]));
    }
    // The blocked signals refreshed nothing, so the labels are brought up to date here.
    aggiornaIntervallo();
}

// The range is read from the text boxes, not from the bars, because a box can hold a stored number
// outside the bar's limits.
ImpostazioniRicerca RicercaWindow::impostazioni() const {
    ImpostazioniRicerca imp;
    for (int m = 1; m <= 12; ++m) imp.CheMese[m] = valoreCasella(ui_.mesi[m]);
    for (int c = 1; c <= 14; ++c) imp.CheSettimane[c] = valoreCasella(ui_.concorsi[c]);
    for (int d = 1; d <= 7; ++d) imp.CheGiorno[d] = valoreCasella(ui_.giorni[d]);
    imp.selezione = ui_.optSelezione->isChecked();
    imp.primaRiga = valoreTesto(0);
    imp.ultimaRiga = valoreTesto(1);
    return imp;
}

std::int64_t RicercaWindow::valoreTesto(int i) const {
    return static_cast<std::int64_t>(valoreCampo(ui_.testo[i]->text().toStdString()));
}

// Labels are written one after the other, so a stop halfway leaves the later ones and the count as
// they were.
void RicercaWindow::aggiornaIntervallo() {
    const std::int64_t f = valoreTesto(0), l = valoreTesto(1);
    if (indice_.righe() == 0) {
        for (auto* lab : ui_.concorsoLab) lab->setText("nessuna estrazione in archivio");
        ui_.nellIntervallo->setText("0");
        return;
    }
    // A line number the year index cannot hold ends the update there. A
    // range from 0 is labelled as line 0: no year, count 0.
    const auto prima = klb::etichettaConcorso(indice_, f);
    if (!prima) return;
    ui_.concorsoLab[RicercaWindowForm::Da]->setText(q(*prima));
    const auto ultima = klb::etichettaConcorso(indice_, l);
    if (!ultima) return;
    ui_.concorsoLab[RicercaWindowForm::A]->setText(q(*ultima));
    ui_.nellIntervallo->setText(QString::number(estrazioniNellIntervallo(f, l)));
}

// A preview only: it counts on the lines read at opening with the controls as they stand, and the
// selection is written elsewhere.
void RicercaWindow::contaConcorsi() {
    if (caricamento_) return;
    const AnteprimaRicerca a = contaConcorsiInGioco(archivio_, impostazioni());
    ui_.conteggio->setText("Concorsi in Gioco = " + QString::number(a.conteggio));
    ui_.dataLab[RicercaWindowForm::Da]->setText("Anno " + q(a.dataPrima));
    ui_.dataLab[RicercaWindowForm::A]->setText("Anno " + q(a.dataUltima));
}

void RicercaWindow::abilitaFiltri() {
    const bool on = ui_.optSelezione->isChecked();
    ui_.frameRange->setEnabled(on);
    for (auto* f : ui_.frameFiltri) f->setEnabled(on);
    for (auto* b : ui_.tutto) b->setEnabled(on);
}

void RicercaWindow::elencaArchivi() {
    ui_.archivi->clear();
    for (const auto& n : elencaArchiviPersonali(s_.dati)) ui_.archivi->addItem(q(n));
    if (ui_.archivi->count() > 0) ui_.archivi->setCurrentIndex(0);
}

// No recount is called here: each box that changes state emits stateChanged, and that runs
// contaConcorsi().
void RicercaWindow::selezionaTutto(bool on) {
    for (int m = 1; m <= 12; ++m) impostaCasella(ui_.mesi[m], on);
    for (int c = 1; c <= 14; ++c) impostaCasella(ui_.concorsi[c], on);
    for (int d = 1; d <= 7; ++d) impostaCasella(ui_.giorni[d], on);
}

void RicercaWindow::rigaCambiata(int i, int value) {
    ui_.testo[i]->setText(QString::number(value));
    aggiornaIntervallo();
    contaConcorsi();
}

// The box is rewritten only if its text differs, since setText moves the cursor to the end. Moving
// the bar updates labels and count through rigaCambiata(); a bar already in place emits nothing,
// so the else branch does it. With the bar at 7 and "07" typed, a corrected value of 7 changes the
// box to "7" and takes the else branch.
void RicercaWindow::testoModificato(int i) {
    const std::int64_t n = indice_.righe();
    const std::int64_t v = correggiValoreIntervallo(valoreTesto(i), n);
    if (ui_.testo[i]->text() != QString::number(v)) ui_.testo[i]->setText(QString::number(v));
    if (ui_.barra[i]->value() != v) {
        ui_.barra[i]->setValue(static_cast<int>(v));
    } else {
        aggiornaIntervallo();
        contaConcorsi();
    }
}

// Restores first <= last. With 50 and 30, leaving the first box raises the last to 50, while
// leaving the last lowers the first to 30. It waits for the user to leave because typing 120
// passes through 1 and 12, which would drag the other end along.
void RicercaWindow::lasciato(int i) {
    // The box the user just left wins; the other one follows.
    if (ui_.barra[RicercaWindowForm::A]->value() >= ui_.barra[RicercaWindowForm::Da]->value())
        return;
    if (i == 0)
        ui_.barra[RicercaWindowForm::A]->setValue(ui_.barra[RicercaWindowForm::Da]->value());
    else
        ui_.barra[RicercaWindowForm::Da]->setValue(ui_.barra[RicercaWindowForm::A]->value());
}

bool RicercaWindow::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        // The event is not consumed, so the bar still handles its own loss of focus. The text
        // boxes get here through editingFinished instead.
        if (o == ui_.barra[i] && e->type() == QEvent::FocusOut) lasciato(i);
        if (o != ui_.testo[i] || e->type() != QEvent::KeyPress) continue;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (k->key() == Qt::Key_Space) {
            ui_.testo[i]->setText("0");
            // Called by hand because setText does not emit textEdited.
            testoModificato(i);
            return true;
        }
        if (t.isEmpty() || k->key() == Qt::Key_Backspace) return false;  // navigation keys
        if (t.size() == 1 && t[0].isDigit()) return false;
        return true;  // any other character is refused
    }
    return QDialog::eventFilter(o, e);
}

void RicercaWindow::ok() {
    // accept() leads into done(), which reads confermato_ and the last entry of scritte_, so both
    // are set first. The window closes even when the write fails.
    confermato_ = true;
    std::string err;
    scritte_.push_back(confermaRicerca(s_.dati, impostazioni(), s_.archivio, &err));
    if (!scritte_.back().riuscita) avviso(StileAvviso::Ok, "Errore:", {}, q(err), {});
    accept();
}

void RicercaWindow::annulla() { reject(); }

void RicercaWindow::apriArchivioScelto() {
    const std::string nome = ui_.archivi->currentText().toStdString();
    // With no personal archive in the list the current text is empty and the button does nothing.
    if (nome.empty()) return;
    std::string err;
    ScritturaSelezione scritta = apriArchivioPersonale(s_.dati, nome, s_.archivio, &err);
    if (!scritta.riuscita) {
        // The selection stays as it was; the window stays open.
        avviso(StileAvviso::Ok, "Errore:", "Archivio non cambiato:", q(err), {});
        return;
    }
    // Set only after a successful opening: a failed one must not count as a confirmation when the
    // window is closed later.
    confermato_ = true;
    aggiornaSelezione(s_.dati, s_.archivio);
    // Records on the entry the refresh just made, before done() hands it to the notices.
    scritta.scansionata = true;
    // A file with no draw gave the whole archive: its one box, told at the
    // closing, says so, and "Archivio cambiato" would not be true.
    if (!scritta.tuttoArchivio)
        avviso(StileAvviso::Ok, "Archivio Cambiato:", "Archivio cambiato.",
               "da questo momento il programma usera ",
               "questo archivio per fare Statistiche =  " + q(nome));
    // Moved last, because the test above still reads the entry.
    scritte_.push_back(std::move(scritta));
    accept();
}

void RicercaWindow::creaArchivioPersonale() {
    if (apriFinestraPersonale) apriFinestraPersonale();
    // The list is read again since archives may have been saved or deleted in that window; the
    // choice goes back to the first one.
    elencaArchivi();
}

void RicercaWindow::done(int r) {
    // Never leave an empty selection (a personal archive chosen whose every
    // line is damaged included), nor, without "OK", one older than a saved
    // archive; what the window's writes left out is told as every write
    // tells it, once the window is done with them.
    std::string err;
    // The whole archive just written is what the closing would write again.
    if (scritte_.empty() || !scritte_.back().tuttoArchivio) {
        // The second argument is true only if the window was opened after an archive was saved and
        // nothing was confirmed: cancelling then gives true, "OK" gives false.
        scritte_.push_back(
            chiudiRicerca(s_.dati, !confermato_ && dopoSalvataggio_, s_.archivio, &err));
        if (!scritte_.back().riuscita) avviso(StileAvviso::Ok, "Errore:", {}, q(err), {});
    }
    // exchange empties the list before the boxes appear, so another call of done() would not
    // repeat these notices. They come before QDialog::done because the default avviso uses this
    // window as parent.
    avvisaSelezioneScritta(std::exchange(scritte_, {}), s_, avviso);
    salvaPosizione(this, s_.impostazioni, kPosizioneRicerca);
    QDialog::done(r);
}

}  // namespace klb::gui
