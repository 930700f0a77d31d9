/*
 * Lets the user set up a listing, composes its pages on a JobRunner and passes them to the printer
 * or the preview. avviaRun copies the session's data, locks the controls and starts the run; the
 * run fills doc_ and leaves its outcome in riuscito_, errore_ and avvisoColonne_, which fine()
 * reads when the runner signals the end. In modes other than Prospetto the window starts a preview
 * itself when first shown and closes afterwards. Closing is refused while a run is going;
 * otherwise it saves the type size and the window's position.
 */
#include "gui/print/ListingWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <limits>

#include "core/print/listing_summary.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/JobRunner.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {
// The position matters more than the text: label i belongs to sezioni_[i] and to sez[i] in
// avviaRun, and index 4, the column listing, is enabled by a rule of its own.
const char* const kSezioni[6] = {"Numeri in gioco", "Condizioni", "Colonne filtro and",
                                 "Colonne filtro  AND OR", "Stampa Colonne",
                                 "Link Condizioni, e Punti tra Condizioni"};
constexpr int kPosizione = 17;  // `ParametriQuadri` 17 and 18

// `AvvisoErroreTabulato` shown.
void avvisoErrore(QWidget* parent, int numero) {
    print::AvvisoErrore a = print::AvvisoErroreTabulato(numero, print::kSitoTabulato);
    QStringList righe;
    for (const std::string& r : a.righe) righe << QString::fromStdString(r);
    if (righe.size() > 4) {  // the long printer notice: one text
        Avviso(parent, StileAvviso::Ok, QString::fromStdString(a.titolo), {}, righe.join("\n"));
        return;
    }
    while (righe.size() < 4) righe << QString();
    // The padding above makes these four reads valid for a short notice: two rows arrive as two
    // texts and two empty strings.
    Avviso(parent, StileAvviso::Ok, QString::fromStdString(a.titolo), righe[0], righe[1], righe[2], righe[3]);
}
}

ListingWindow::ListingWindow(Sessione& s, QWidget* parent, ModoTabulato modo)
    : QDialog(parent), s_(s), modo_(modo) {
    setObjectName("StampaTab");
    setWindowTitle("Stampa tabulato:");
    setModal(true);
    runner_ = new JobRunner(s, this);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel("Imposta  prospetto:"));

    auto* boxSez = new QGroupBox;
    auto* laySez = new QVBoxLayout(boxSez);
    for (int i = 0; i < 6; ++i) {
        sezioni_[i] = new QCheckBox(kSezioni[i]);
        laySez->addWidget(sezioni_[i]);
    }
    tutto_ = new QCheckBox("Seleziona Tutto");
    laySez->addWidget(tutto_);
    // A disabled section keeps its state, so ticking everything cannot select columns that may not
    // be listed.
    connect(tutto_, &QCheckBox::toggled, this, [this](bool v) {
        tutto_->setText(v ? "Deseleziona Tutto" : "Seleziona Tutto");
        for (QCheckBox* c : sezioni_)
            if (c->isEnabled()) c->setChecked(v);
    });
    // More columns than the store holds: the columns cannot be listed.
    if (s_.sistema.NumColonne < s_.sistema.ColonneCaricate) sezioni_[4]->setEnabled(false);
    lay->addWidget(boxSez);

    auto* boxCar = new QGroupBox("Carattere:");
    auto* layCar = new QHBoxLayout(boxCar);
    const char* nomi[3] = {"Piccolo", "Normale", "Grande"};
    for (int k = 0; k < 3; ++k) {
        caratteri_[k] = new QRadioButton(nomi[k]);
        layCar->addWidget(caratteri_[k]);
    }
    // leggiCarattereTabulato gives the button's index, 0 to 2, whereas chiusura() saves a type
    // size.
    caratteri_[print::leggiCarattereTabulato(s_.dati)]->setChecked(true);
    lay->addWidget(boxCar);

    auto* boxSt = new QGroupBox("Stampante");
    auto* laySt = new QHBoxLayout(boxSt);
    stampanti_ = new QComboBox;
    stampanti_->addItems(stampantiDisponibili());
    // A reference into the settings: with no printer stored, the assignment below makes the first
    // one listed the stored choice as well.
    std::string& nome = s_.impostazioni.StampanteTabulato;
    if (nome.empty() && stampanti_->count() > 0) nome = stampanti_->itemText(0).toStdString();
    stampanti_->setCurrentIndex(stampanti_->findText(QString::fromStdString(nome)));
    // Connected only after the list is filled and the stored printer selected. Filling an empty
    // combo box selects its first entry, and with the slot already in place that would overwrite
    // the stored name. Empty text, which comes with index -1 when a name is not in the list, is
    // ignored, so the stored name survives.
    connect(stampanti_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!t.isEmpty()) s_.impostazioni.StampanteTabulato = t.toStdString();
    });
    auto* proprieta = new QPushButton("Propietà.");
    connect(proprieta, &QPushButton::clicked, this, [this] {
        QString n = QString::fromStdString(s_.impostazioni.StampanteTabulato).trimmed();
        if (n.isEmpty()) return;
        // Nothing changes when the dialog returns no choice. The name is stored directly as well
        // as through the combo box, since a printer missing from the list only clears the
        // selection.
        if (auto sc = dialogoStampante(this, n)) {
            s_.impostazioni.StampanteTabulato = sc->stampante.toStdString();
            stampanti_->setCurrentIndex(stampanti_->findText(sc->stampante));
        }
    });
    laySt->addWidget(stampanti_, 1);
    laySt->addWidget(proprieta);
    lay->addWidget(boxSt);

    auto* layCopie = new QHBoxLayout;
    layCopie->addWidget(new QLabel("Numero copie"));
    copie_ = new QSpinBox;
    copie_->setRange(1, std::numeric_limits<int>::max());
    copie_->setValue(1);
    layCopie->addWidget(copie_);
    lay->addLayout(layCopie);

    pannello_ = new QFrame;
    auto* layPan = new QGridLayout(pannello_);
    layPan->addWidget(new QLabel("Numero fogli:"), 0, 0);
    fogli_ = new QLabel;
    layPan->addWidget(fogli_, 0, 1);
    layPan->addWidget(new QLabel("N° Foglio"), 1, 0);
    foglio_ = new QLabel;
    layPan->addWidget(foglio_, 1, 1);
    annulla_ = new QPushButton("Annulla:");
    layPan->addWidget(annulla_, 0, 2, 2, 1);
    pannello_->hide();
    lay->addWidget(pannello_);
    // The flag is set besides stopping the runner, so fine() treats the run as cancelled even if
    // it had already composed its last page.
    connect(annulla_, &QPushButton::clicked, this, [this] {
        annullato_ = true;
        runner_->interrompi();
    });

    auto* layBot = new QHBoxLayout;
    anteprima_ = new QPushButton(" Anteprima di stampa ");
    stampa_ = new QPushButton("Stampa");
    chiudi_ = new QPushButton("Chiudi");
    layBot->addWidget(anteprima_);
    layBot->addWidget(stampa_);
    layBot->addWidget(chiudi_);
    lay->addLayout(layBot);
    connect(anteprima_, &QPushButton::clicked, this, [this] { avviaRun(false); });
    // Only direct printing asks first; the preview button starts its run without a question.
    connect(stampa_, &QPushButton::clicked, this, [this] {
        QString nome = QString::fromStdString(s_.impostazioni.StampanteTabulato);
        const RispostaAvviso r = Avviso(this, StileAvviso::SiAnnullaAttenzione, "Stampante in corso... " + nome, {},
                       "Accettarsi che la carta sia inserita", " a sufficienza nella stampante.",
                       "Premere 'Sì' Per Procedere con la Stampa.:");
        if (r == Bottone::Si) avviaRun(true);
    });
    connect(chiudi_, &QPushButton::clicked, this, &QDialog::close);
    connect(runner_, &JobRunner::progresso, this,
            [this](double, qint64 fatti, qint64, const QString&) { foglio_->setText(" " + QString::number(fatti)); });
    connect(runner_, &JobRunner::finito, this, &ListingWindow::fine);
    // For display only: the ticks reach StampaProspetto alone, and the column modes never call it.
    if (modo_ != ModoTabulato::Prospetto) sezioni_[4]->setChecked(true);
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
}

// A dialog can be shown more than once, so avviato_ limits the automatic run to the first time.
// The zero timer lets this event finish before the run starts. If avviaRun gives up early, for
// instance on a printer error, no run is going and the window closes instead of staying open with
// nothing to do.
void ListingWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A column printer previews at once.
    if (modo_ != ModoTabulato::Prospetto && !avviato_) {
        avviato_ = true;
        QTimer::singleShot(0, this, [this] {
            avviaRun(false);
            if (!runner_->inCorso()) close();
        });
    }
}

// The run writes to members through its captured this, so it must have ended before they are
// destroyed. Asking it to stop first keeps the wait short.
ListingWindow::~ListingWindow() {
    runner_->interrompi();
    runner_->attendi();
}

// Falls back on 1, "Normale", if no button is checked, so the result is always a valid index for
// the size table in chiusura().
int ListingWindow::indiceCarattere() const {
    for (int k = 0; k < 3; ++k)
        if (caratteri_[k]->isChecked()) return k;
    return 1;
}

bool ListingWindow::inCorso() const { return runner_->inCorso(); }

// Locks or frees the controls around a run; the panel with the sheet counter and "Annulla:" shows
// exactly while they are locked. The column section is freed only under the same count test as in
// the constructor, or the end of a run would enable it wrongly.
void ListingWindow::abilita(bool v) {
    for (QWidget* w : std::initializer_list<QWidget*>{anteprima_, stampa_, chiudi_, stampanti_, copie_})
        w->setEnabled(v);
    for (QCheckBox* c : sezioni_) c->setEnabled(v && (c != sezioni_[4] || s_.sistema.NumColonne >= s_.sistema.ColonneCaricate));
    tutto_->setEnabled(v);
    for (QRadioButton* r : caratteri_) r->setEnabled(v);
    pannello_->setVisible(!v);
}

// Starts one run at a time; a call during a run does nothing. The outcome fields are cleared first
// because fine() would otherwise judge this run by the last one's results.
void ListingWindow::avviaRun(bool suStampante) {
    if (runner_->inCorso()) return;
    suStampante_ = suStampante;
    riuscito_ = false;
    annullato_ = false;
    errore_ = 0;
    avvisoColonne_ = {};
    auto st = std::make_shared<print::StatoTabulato>();
    print::impostaCarattere(*st, indiceCarattere());
    doc_ = std::make_shared<preview::cPrinterPreview>();
    // A printer that cannot be started ends the attempt here, before abilita(false), so the
    // controls never need unlocking on this path.
    if (!print::avviaTabulato(*doc_, infoStampantePerNome(QString::fromStdString(s_.impostazioni.StampanteTabulato)), *st)) {
        avvisoErrore(this, print::kErroreStampanteTabulato);
        doc_.reset();
        return;
    }
    // A snapshot: the run reads copies, so the system may not change under it.
    struct Istantanea {
        SistemaCorrente sistema;
        Impostazioni impostazioni;
        TabellaCombinazioni combinazioni;
        TabelleCondizioni condizioni;
        FiltriSistema filtri;
    };
    // Shared ownership matters: d holds bare pointers into this copy, and the run keeps it alive
    // by capturing snap. Dropping that capture, though the body never names snap, would leave
    // those pointers dangling.
    auto snap = std::make_shared<Istantanea>(
        Istantanea{s_.sistema, s_.impostazioni, s_.TabellaCombinazioni_, s_.condizioni, s_.filtri});
    print::DatiProspetto d;
    d.sistema = &snap->sistema;
    d.impostazioni = &snap->impostazioni;
    d.combinazioni = &snap->combinazioni;
    d.condizioni = &snap->condizioni;
    d.filtri = &snap->filtri;
    d.NumeroConcorso = s_.impostazioni.NumeroConcorso;
    d.CostoColonna = s_.impostazioni.CostoColonna;
    d.superStarPerSchedina = s_.layoutStampa.SuperStarPerSchedina;
    d.numeriSuperStar = s_.layoutStampa.NumeriSuperStar;
    d.versioneMaggiore = KLB_VERSION_MAJOR;
    d.versioneMinore = KLB_VERSION_MINOR;
    d.revisione = KLB_VERSION_PATCH;
    d.sitoWeb = print::kSitoTabulato;
    const SistemaCorrente& sys = s_.sistema;
    d.colonne = print::colonneDaStampare(sys.TipoSviluppo, s_.opzioniSviluppo.DifferenzaColonne,
                                         sys.ColonneTrovate, sys.ColonneFinali);
    // The plain column pages fall back on the reduced count.
    if (modo_ == ModoTabulato::Colonne && d.colonne == 0) d.colonne = sys.ColonneFinali;
    // The column store is not part of the snapshot. It is read in place, column by column, so the
    // session's matrix must outlive the run.
    const MatriceColonne* store = &s_.MatriceColonne_;
    d.colonna = [store](std::int32_t k) { return store->leggi(k); };
    print::SezioniTabulato sez{};
    for (int i = 0; i < 6; ++i) sez[static_cast<std::size_t>(i)] = sezioni_[i]->isChecked();
    abilita(false);
    foglio_->setText(" 0");
    fogli_->setText(" " + QString::number(copie_->value()));
    auto doc = doc_;
    const ModoTabulato modo = modo_;
    // Gives StampaProspetto somewhere to leave a notice about the columns; the other two modes
    // assign the same member from their return value. Either way fine() shows it.
    d.avvisoColonne = &avvisoColonne_;
    runner_->avvia([doc, st, snap, d, sez, modo, this](const ProgressSink& sink, std::stop_token stop) {
        try {
            if (modo == ModoTabulato::Prospetto) {
                riuscito_ = print::StampaProspetto(*doc, *st, d, sez, sink, stop);
            } else {
                // The column routines take their progress sink and stop token from st, while
                // StampaProspetto receives them as arguments.
                st->progresso = sink;
                st->stop = stop;
                const SistemaCorrente& s = *d.sistema;
                if (modo == ModoTabulato::Colonne) {
                    avvisoColonne_ = print::StampaColonne(*doc, *st, s.NomeSistema, d.colonne, s.NumColonne,
                                                          d.colonna, print::kSitoTabulato);
                } else {
                    print::ColonneSchedine cs;
                    cs.nomeSistema = s.NomeSistema;
                    cs.n = d.colonne;
                    cs.numColonne = s.NumColonne;
                    cs.colonna = d.colonna;
                    cs.giocaSuperStar = s.GiocaSuperStar;
                    cs.superStarPerSchedina = d.superStarPerSchedina;
                    cs.numeriSuperStar = d.numeriSuperStar;
                    avvisoColonne_ = print::StampaColonneSchedine(*doc, *st, cs, print::kSitoTabulato);
                }
                // These routines return a notice rather than success, so a run counts as
                // successful unless a stop was requested.
                riuscito_ = !stop.stop_requested();
            }
        } catch (const std::exception&) {
            // A column that cannot be read: the system's files are damaged.
            errore_ = print::kErroreFileTabulato;
            riuscito_ = false;
        }
        // Reached after success, a stop or a caught exception alike, so the document is closed
        // before fine() decides whether to use or drop it.
        doc->endDoc();
        doc->showReport();
    });
}

void ListingWindow::attendi() { runner_->attendi(); }

// Frees the controls, then shows any column notice before choosing one outcome. The order of the
// tests matters: a read error also leaves riuscito_ false, so it must be tested before the
// cancelled case or its own message would be lost.
void ListingWindow::fine(bool interrotto) {
    abilita(true);
    if (avvisoColonne_.mostra)
        Avviso(this, StileAvviso::Ok, QString::fromStdString(avvisoColonne_.titolo), {},
               QString::fromStdString(avvisoColonne_.righe[1]), QString::fromStdString(avvisoColonne_.righe[2]));
    if (errore_ != 0) {
        doc_.reset();
        avvisoErrore(this, errore_);
    } else if (interrotto || annullato_ || !riuscito_ || !doc_) {
        // A stopped run leaves nothing to show or print.
        doc_.reset();
        Avviso(this, StileAvviso::Ok, "Stampa tabulato:", {}, "Stampa annullata:", "nulla è stato stampato.");
    } else if (suStampante_) {
        // The listing's red and blue (the cost, the header boxes) need colour.
        std::vector<int> pagine;
        // Pages are numbered from 1, so a document of 3 pages gives 1, 2, 3.
        for (int i = 1; i <= doc_->Pages(); ++i) pagine.push_back(i);
        stampaPagineDocumento(this, *doc_, pagine, QString::fromStdString(s_.impostazioni.StampanteTabulato),
                              filePdf_, ModoStampa{2, copie_->value()});
    } else if (mostraAnteprima_) {
        OpzioniAnteprimaPagine opz;
        opz.tabulato = true;
        // A pointer to the session's own setting, not a copy, so the preview works on the same
        // printer name as this window.
        opz.stampante = &s_.impostazioni.StampanteTabulato;
        opz.filePdf = filePdf_;
        opz.modoColore = 2;
        mostraAnteprimaPagine(this, doc_, opz);
    }
    // A column printer closes with its preview.
    if (modo_ != ModoTabulato::Prospetto) close();
}

void ListingWindow::chiusura() {
    // Type sizes by button index: "Grande" is index 2 and is saved as 14.
    static constexpr int dim[3] = {9, 12, 14};
    print::scriviCarattereTabulato(s_.dati, dim[indiceCarattere()]);
    salvaPosizione(this, s_.impostazioni, kPosizione);
}

void ListingWindow::closeEvent(QCloseEvent* e) {
    if (runner_->inCorso()) {  // never while a run composes
        e->ignore();
        return;
    }
    // On a visible dialog QDialog::closeEvent goes through reject(), which calls chiusura() too.
    // It may therefore run more than once for one closing and must stay harmless to repeat.
    chiusura();
    QDialog::closeEvent(e);
}

// Esc arrives here without passing through closeEvent first, so the guard against a going run and
// the saving are needed here as well.
void ListingWindow::reject() {
    if (runner_->inCorso()) return;
    chiusura();
    QDialog::reject();
}

void apriStampaTabulato(QWidget* parent, Sessione& s, ModoTabulato modo) {
    ListingWindow w(s, parent, modo);
    // Blocks until the dialog closes, so the window can live on the stack; s and parent must last
    // as long as this call.
    w.exec();
}

}  // namespace klb::gui
