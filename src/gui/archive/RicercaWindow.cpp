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

#include "core/archive/personal_archives.h"
#include "core/archive/working_selection.h"
#include "core/base/textfile.h"
#include "core/session/session.h"
#include "gui/archive/ArchivioPersonaleWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
constexpr int kPosizioneRicerca = 71;
const char* const kMesi[12] = {"gennaio",   "Febbraio", "Marzo",    "Aprile",
                               "Maggio",    "Giugno",   "Luglio",   "Agosto",
                               "Settembre", "Ottobre",  "Novembre", "Dicembre"};
const char* const kGiorni[7] = {"Lunedi",  "Martedi", "Mercoledi", "Giovedi",
                                "Venerdi", "Sabato",  "Domenica"};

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
void impostaCasella(QCheckBox* c, int v) {
    c->setCheckState(v == 2 ? Qt::PartiallyChecked : v ? Qt::Checked : Qt::Unchecked);
}
}  // namespace

RicercaWindow::RicercaWindow(Sessione& s, bool dopoSalvataggioArchivio, QWidget* parent)
    : QDialog(parent), s_(s), dopoSalvataggio_(dopoSalvataggioArchivio) {
    setWindowTitle("Impostazione di Ricerca   -  Sull'archivio delle colonne vincenti:");
    setModal(true);
    avviso = [this](StileAvviso stile, const QString& t, const QString& a, const QString& b,
                    const QString& c) { return Avviso(this, stile, t, a, b, c); };
    apriFinestraPersonale = [this] {
        ArchivioPersonaleWindow w(s_, this);
        w.exec();
    };
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, kPosizioneRicerca);

    caricamento_ = true;
    // `PreparaIntervallo`: the archive's lines and the range bounds.
    if (auto lines = readTextLines(s_.dati.resolve(kFileArchivio))) righe_ = std::move(*lines);
    indice_ = indiceDaRighe(righe_);
    const auto n = static_cast<int>(indice_.righe());
    dataLab_[1]->setText("Anno " + q(indice_.ultimaData));
    for (auto* b : barra_) b->setRange(0, n);
    // `LeggiImpostazioniRicerca` over the defaults of a first opening.
    applica(impostazioniRicercaSalvate(s_.dati, n));
    caricamento_ = false;
    contaConcorsi();
    abilitaFiltri();
    elencaArchivi();
}

void RicercaWindow::costruisci() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top);

    auto* frame2 = new QGroupBox("Concorsi da Esaminare:");
    auto* f2 = new QVBoxLayout(frame2);
    optTutti_ = new QRadioButton("Tutti i concorsi in Archivio");
    optSelezione_ = new QRadioButton("Selezione dei concorsi");
    f2->addWidget(optTutti_);
    f2->addWidget(optSelezione_);
    frameRange_ = new QGroupBox("Confronta colonne vincenti N°:");
    auto* f3 = new QGridLayout(frameRange_);
    const char* const capt[2] = {"Da:", "A:"};
    for (int i = 0; i < 2; ++i) {
        testo_[i] = new QLineEdit("0");
        testo_[i]->setMaximumWidth(90);
        testo_[i]->installEventFilter(this);
        barra_[i] = new QScrollBar(Qt::Horizontal);
        barra_[i]->setMinimumWidth(180);
        barra_[i]->installEventFilter(this);
        dataLab_[i] = new QLabel;
        concorsoLab_[i] = new QLabel;
        f3->addWidget(new QLabel(capt[i]), i * 2, 0);
        f3->addWidget(testo_[i], i * 2, 1);
        f3->addWidget(barra_[i], i * 2, 2);
        f3->addWidget(
            new QLabel(i == 0 ? "Estrazione iniziale Anno:" : "Estrazione finale   Anno:"),
            i * 2 + 1, 0, 1, 2);
        f3->addWidget(dataLab_[i], i * 2 + 1, 2);
        f3->addWidget(concorsoLab_[i], i * 2 + 1, 3);
        connect(barra_[i], &QScrollBar::valueChanged, this,
                [this, i](int v) { rigaCambiata(i, v); });
        connect(testo_[i], &QLineEdit::textEdited, this, [this, i] { testoModificato(i); });
        connect(testo_[i], &QLineEdit::editingFinished, this, [this, i] { lasciato(i); });
        connect(barra_[i], &QScrollBar::sliderReleased, this, [this, i] { lasciato(i); });
    }
    dataLab_[0]->setText("Anno 02-05-1874");
    f2->addWidget(frameRange_);
    auto* nel = new QHBoxLayout;
    nel->addWidget(new QLabel("Estrazioni  Nell'intervallo:"));
    nellIntervallo_ = new QLabel;
    nel->addWidget(nellIntervallo_);
    nel->addStretch();
    f2->addLayout(nel);
    conteggio_ = new QLabel("Concorsi in gioco ");
    f2->addWidget(conteggio_);
    top->addWidget(frame2);

    auto* filtri = new QVBoxLayout;
    frameFiltri_[0] = new QGroupBox("Estrazioni del mese:");
    auto* gm = new QGridLayout(frameFiltri_[0]);
    for (int m = 1; m <= 12; ++m) {
        mesi_[m] = new QCheckBox(kMesi[m - 1]);
        gm->addWidget(mesi_[m], (m - 1) % 6, (m - 1) / 6);
    }
    frameFiltri_[1] = new QGroupBox("Concorso mensile:");
    auto* gc = new QGridLayout(frameFiltri_[1]);
    for (int c = 1; c <= 14; ++c) {
        concorsi_[c] = new QCheckBox(QString::number(c) + "° Concorso Mensile");
        gc->addWidget(concorsi_[c], (c - 1) % 7, (c - 1) / 7);
    }
    frameFiltri_[2] = new QGroupBox("Giorni della settimana");
    auto* gg = new QVBoxLayout(frameFiltri_[2]);
    for (int d = 1; d <= 7; ++d) {
        giorni_[d] = new QCheckBox(kGiorni[d - 1]);
        gg->addWidget(giorni_[d]);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(frameFiltri_[0]);
    row->addWidget(frameFiltri_[2]);
    filtri->addLayout(row);
    filtri->addWidget(frameFiltri_[1]);
    auto* sel = new QHBoxLayout;
    tutto_[0] = new QPushButton("Seleziona Tutto");
    tutto_[1] = new QPushButton("Deseleziona Tutto");
    sel->addWidget(tutto_[0]);
    sel->addWidget(tutto_[1]);
    filtri->addLayout(sel);
    top->addLayout(filtri);
    auto hook = [this](QCheckBox* c) {
        if (c) connect(c, &QCheckBox::stateChanged, this, [this] { contaConcorsi(); });
    };
    for (auto* c : mesi_) hook(c);
    for (auto* c : concorsi_) hook(c);
    for (auto* c : giorni_) hook(c);
    connect(tutto_[0], &QPushButton::clicked, this, [this] { selezionaTutto(true); });
    connect(tutto_[1], &QPushButton::clicked, this, [this] { selezionaTutto(false); });
    connect(optTutti_, &QRadioButton::toggled, this, [this] { abilitaFiltri(); });

    auto* frame4 = new QGroupBox("Archivi Personali::");
    auto* f4 = new QHBoxLayout(frame4);
    f4->addWidget(new QLabel("Seleziona Archivio:"));
    archivi_ = new QComboBox;
    archivi_->setMinimumWidth(160);
    f4->addWidget(archivi_);
    auto* apri = new QPushButton("Aprimi questo Archivio");
    auto* crea = new QPushButton("Crea Archivio Personale");
    f4->addWidget(apri);
    f4->addWidget(crea);
    root->addWidget(frame4);
    connect(apri, &QPushButton::clicked, this, [this] { apriArchivioScelto(); });
    connect(crea, &QPushButton::clicked, this, [this] { creaArchivioPersonale(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* okB = new QPushButton("OK");
    auto* annB = new QPushButton("Annulla");
    okB->setDefault(true);
    buttons->addWidget(okB);
    buttons->addWidget(annB);
    root->addLayout(buttons);
    connect(okB, &QPushButton::clicked, this, [this] { ok(); });
    connect(annB, &QPushButton::clicked, this, [this] { annulla(); });
}

void RicercaWindow::applica(const ImpostazioniRicerca& imp) {
    for (int m = 1; m <= 12; ++m) impostaCasella(mesi_[m], imp.CheMese[m]);
    for (int c = 1; c <= 14; ++c) impostaCasella(concorsi_[c], imp.CheSettimane[c]);
    for (int d = 1; d <= 7; ++d) impostaCasella(giorni_[d], imp.CheGiorno[d]);
    (imp.selezione ? optSelezione_ : optTutti_)->setChecked(true);
    // The boxes keep the stored numbers even when the bars cannot take them:
    // the range then runs to the end of the archive.
    const std::int64_t v[2] = {imp.primaRiga, imp.ultimaRiga};
    for (int i = 0; i < 2; ++i) {
        QSignalBlocker block(barra_[i]);
        if (v[i] >= barra_[i]->minimum() && v[i] <= barra_[i]->maximum())
            barra_[i]->setValue(static_cast<int>(v[i]));
        testo_[i]->setText(QString::number(v[i]));
    }
    aggiornaIntervallo();
}

ImpostazioniRicerca RicercaWindow::impostazioni() const {
    ImpostazioniRicerca imp;
    for (int m = 1; m <= 12; ++m) imp.CheMese[m] = valoreCasella(mesi_[m]);
    for (int c = 1; c <= 14; ++c) imp.CheSettimane[c] = valoreCasella(concorsi_[c]);
    for (int d = 1; d <= 7; ++d) imp.CheGiorno[d] = valoreCasella(giorni_[d]);
    imp.selezione = optSelezione_->isChecked();
    imp.primaRiga = valoreTesto(0);
    imp.ultimaRiga = valoreTesto(1);
    return imp;
}

std::int64_t RicercaWindow::valoreTesto(int i) const {
    return static_cast<std::int64_t>(valoreCampo(testo_[i]->text().toStdString()));
}

void RicercaWindow::aggiornaIntervallo() {
    const std::int64_t f = valoreTesto(0), l = valoreTesto(1);
    // A line number the year index cannot hold ends the update there.
    const auto prima = klb::etichettaConcorso(indice_, f);
    if (!prima) return;
    concorsoLab_[0]->setText(q(*prima));
    const auto ultima = klb::etichettaConcorso(indice_, l);
    if (!ultima) return;
    concorsoLab_[1]->setText(q(*ultima));
    nellIntervallo_->setText(QString::number(estrazioniNellIntervallo(f, l)));
}

void RicercaWindow::contaConcorsi() {
    if (caricamento_) return;
    const AnteprimaRicerca a = contaConcorsiInGioco(righe_, impostazioni());
    conteggio_->setText("Concorsi in Gioco = " + QString::number(a.conteggio));
    dataLab_[0]->setText("Anno " + q(a.dataPrima));
    dataLab_[1]->setText("Anno " + q(a.dataUltima));
}

void RicercaWindow::abilitaFiltri() {
    const bool on = optSelezione_->isChecked();
    frameRange_->setEnabled(on);
    for (auto* f : frameFiltri_) f->setEnabled(on);
    for (auto* b : tutto_) b->setEnabled(on);
}

void RicercaWindow::elencaArchivi() {
    archivi_->clear();
    for (const auto& n : elencaArchiviPersonali(s_.dati)) archivi_->addItem(q(n));
    if (archivi_->count() > 0) archivi_->setCurrentIndex(0);
}

void RicercaWindow::selezionaTutto(bool on) {
    for (int m = 1; m <= 12; ++m) impostaCasella(mesi_[m], on);
    for (int c = 1; c <= 14; ++c) impostaCasella(concorsi_[c], on);
    for (int d = 1; d <= 7; ++d) impostaCasella(giorni_[d], on);
}

void RicercaWindow::rigaCambiata(int i, int value) {
    testo_[i]->setText(QString::number(value));
    aggiornaIntervallo();
    contaConcorsi();
}

void RicercaWindow::testoModificato(int i) {
    const std::int64_t n = indice_.righe();
    const std::int64_t v = correggiValoreIntervallo(valoreTesto(i), n);
    if (testo_[i]->text() != QString::number(v)) testo_[i]->setText(QString::number(v));
    if (barra_[i]->value() != v) {
        barra_[i]->setValue(static_cast<int>(v));
    } else {
        aggiornaIntervallo();
        contaConcorsi();
    }
}

void RicercaWindow::lasciato(int i) {
    // The box the user just left wins; the other one follows.
    if (barra_[1]->value() >= barra_[0]->value()) return;
    if (i == 0)
        barra_[1]->setValue(barra_[0]->value());
    else
        barra_[0]->setValue(barra_[1]->value());
}

bool RicercaWindow::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        if (o == barra_[i] && e->type() == QEvent::FocusOut) lasciato(i);
        if (o != testo_[i] || e->type() != QEvent::KeyPress) continue;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (k->key() == Qt::Key_Space) {
            testo_[i]->setText("0");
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
    confermato_ = true;
    std::string err;
    const bool good = confermaRicerca(s_.dati, impostazioni(), s_.archivio, &err);
    if (!good) avviso(StileAvviso::Ok, "Errore:", {}, q(err), {});
    if (!s_.archivio.erroreScansione.empty())
        avviso(StileAvviso::Ok, "Errore:", {}, q(s_.archivio.erroreScansione), {});
    accept();
}

void RicercaWindow::annulla() { reject(); }

void RicercaWindow::apriArchivioScelto() {
    const std::string nome = archivi_->currentText().toStdString();
    if (nome.empty()) return;
    std::string err;
    if (!apriArchivioPersonale(s_.dati, nome, s_.archivio, &err)) {
        // The selection stays as it was; the window stays open.
        avviso(StileAvviso::Ok, "Errore:", "Archivio non cambiato:", q(err), {});
        return;
    }
    confermato_ = true;
    aggiornaSelezione(s_.dati, s_.archivio);
    avviso(StileAvviso::Ok, "Archivio Cambiato:", "Archivio cambiato.", "da questo momento il programma usera ",
           "questo archivio per fare Statistiche =  " + q(nome));
    if (!s_.archivio.erroreScansione.empty())
        avviso(StileAvviso::Ok, "Errore:", {}, q(s_.archivio.erroreScansione), {});
    accept();
}

void RicercaWindow::creaArchivioPersonale() {
    if (apriFinestraPersonale) apriFinestraPersonale();
    elencaArchivi();
}

void RicercaWindow::done(int r) {
    if (!confermato_) {
        // Never leave an empty selection, nor one older than a saved archive.
        std::string err;
        if (!chiudiRicerca(s_.dati, dopoSalvataggio_, s_.archivio, &err))
            avviso(StileAvviso::Ok, "Errore:", {}, q(err), {});
    }
    salvaPosizione(this, s_.impostazioni, kPosizioneRicerca);
    QDialog::done(r);
}

}  // namespace klb::gui
