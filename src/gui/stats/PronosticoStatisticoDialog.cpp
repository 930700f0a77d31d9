/*
 * Changes the forecast by chance or by how often numbers came out, then may start the immediate
 * recalculation and follow it on a progress bar. The random commands and the slider choice each
 * compute a full set of states and pass it to scrivi, the one way out of this dialog to the
 * forecast. Whether a run follows depends on the progress frame, which the constructor shows or
 * hides from the session's settings. inCorso_ marks a run started here: the progress handler and
 * closeEvent act only while it is set.
 */
#include "gui/stats/PronosticoStatisticoDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/stats/statistical_forecast.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"
#include "gui/stats/EsportaPronosticoDialog.h"
#include "gui/stats/StatsWindow.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 31;
constexpr int kCodiceAvvio = 19;
}  // namespace

PronosticoStatisticoDialog::PronosticoStatisticoDialog(MainFrame& w, QWidget* parent)
    : QDialog(parent), w_(w), s_(w.sessione()) {
    setObjectName("StatComputer");
    setWindowTitle("Pronostico statistico:");
    setModal(true);
    // Clock milliseconds by default. comandoCasuale asks for a seed at each command, so replacing
    // this function with a constant makes the draws repeatable.
    seme = [] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); };
    auto* main = new QVBoxLayout(this);
    auto* riga = new QHBoxLayout;
    main->addLayout(riga);

    auto* casuale = new QGroupBox("Pronostico Casuale:", this);
    casuale->setObjectName("FramStatistico");
    auto* lc = new QVBoxLayout(casuale);
    texNumComp_ = new QLineEdit(casuale);
    texNumComp_->setObjectName("texNumComp");
    texNumComp_->setToolTip("Inserisci un numero da uno a Novanta ");
    texNumComp_->setMaxLength(3);
    texNumComp_->setFixedWidth(48);
    // textEdited fires for typing but not for setText, so correcting the field here does not call
    // the handler again. Typing "9a5" leaves "95", which becomes "90"; "0" empties the field and
    // sets numeriCasuali_ to 0.
    connect(texNumComp_, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString cifre;
        for (QChar c : t)
            if (c.isDigit()) cifre += c;
        const int v = cifre.toInt();
        if (v > 90)
            cifre = "90";
        else if (v < 1)
            cifre.clear();
        // Written back only when different, because setText moves the cursor to the end and would
        // disturb an edit in the middle.
        if (cifre != t) texNumComp_->setText(cifre);
        numeriCasuali_ = cifre.toInt();
    });
    lc->addWidget(texNumComp_, 0, Qt::AlignHCenter);
    lc->addWidget(new QLabel(" Da  1  a  90", casuale), 0, Qt::AlignHCenter);
    const char* nomi[3] = {"Pronostico casuale", "Aggiungi casualmente", "Togli casualmente"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(nomi[i], casuale);
        b->setObjectName(QString("commComputer%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { comandoCasuale(i); });
        comandi_[static_cast<std::size_t>(i)] = b;
        lc->addWidget(b);
    }
    riga->addWidget(casuale);

    auto* frame2 = new QGroupBox("Frequenza Usciti:", this);
    frame2->setObjectName("Frame2");
    auto* lf = new QGridLayout(frame2);
    const char* tip[3] = {"  Numeri Più Frequenti  ", "  Numeri Media Frequenza  ",
                          "  Numeri Meno Frequenti  "};
    for (int i = 0; i < 3; ++i) {
        auto* s = new QSlider(Qt::Horizontal, frame2);
        s->setObjectName(QString("Slider1_%1").arg(i + 1));
        s->setRange(0, 90);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setToolTip(tip[i]);
        auto* l = new QLabel("0", frame2);
        l->setObjectName(QString("LabelPro%1").arg(i + 1));
        l->setToolTip(tip[i]);
        l->setAutoFillBackground(true);
        l->setFixedWidth(32);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet("background: white");
        connect(s, &QSlider::valueChanged, this, [this, i] { cursoreCambiato(i); });
        slider_[static_cast<std::size_t>(i)] = s;
        labelPro_[static_cast<std::size_t>(i)] = l;
        lf->addWidget(s, i, 0);
        lf->addWidget(l, i, 1);
    }
    commPron_ = new QPushButton("Inserisci", frame2);
    commPron_->setObjectName("CommPron");
    commPron_->setToolTip("  Inserisci Numeri Selezionati  ");
    commPron_->setAutoDefault(false);
    connect(commPron_, &QPushButton::clicked, this, &PronosticoStatisticoDialog::sceltaStatistica);
    lf->addWidget(commPron_, 3, 0, 1, 2);
    riga->addWidget(frame2);

    auto* basso = new QHBoxLayout;
    framSviluppo_ = new QGroupBox(this);
    framSviluppo_->setObjectName("FramSviluppo");
    auto* ls = new QVBoxLayout(framSviluppo_);
    pict_ = new QProgressBar(framSviluppo_);
    pict_->setObjectName("PictCalcolo");
    // The bar's full scale; the handlers below turn a fraction into steps of this range and set
    // 2400 at the end, so the figures must stay equal.
    pict_->setRange(0, 2400);
    pict_->setTextVisible(false);
    pict_->setStyleSheet("QProgressBar { background: rgb(255,255,128) }");
    ls->addWidget(pict_);
    labSegno_ = new QLabel(framSviluppo_);
    labSegno_->setObjectName("LabSegno");
    labSegno_->setFont(QFont("Arial"));
    ls->addWidget(labSegno_);
    framSviluppo_->hide();
    basso->addWidget(framSviluppo_);
    auto* help = bottoneHelp(this);
    basso->addStretch(1);
    basso->addWidget(help);
    auto* ricerca = new QPushButton(this);
    ricerca->setObjectName("commComputer4");
    ricerca->setToolTip("  Impostazione di ricerca dell'archivio  ");
    ricerca->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ricerca->setAutoDefault(false);
    // Only the search settings change here. The draws are read again at the next "Inserisci", in
    // sceltaStatistica.
    connect(ricerca, &QPushButton::clicked, this, [this] {
        RicercaWindow r(s_, false, this);
        r.exec();
    });
    comandi_[4] = ricerca;
    basso->addWidget(ricerca);
    auto* chiudi = new QPushButton("Chiudi", this);
    chiudi->setObjectName("commComputer3");
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);
    comandi_[3] = chiudi;
    basso->addWidget(chiudi);
    main->addLayout(basso);

    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // The progress frame only with the immediate calculation on and free.
    if (s_.impostazioni.CalcoloLibero == 1) {
        framSviluppo_->show();
        if (s_.impostazioni.TipoElaborazione == 1)
            labSegno_->setText("Sistema " + QString::number(s_.sistema.NumColonne));
        else if (s_.sistema.StatoCaricamentoSistema > 0 ||
                 s_.opzioniSviluppo.GaranziaSistema != 6 ||
                 s_.opzioniSviluppo.DifferenzaColonne > 0)
            framSviluppo_->hide();
        else
            labSegno_->setText("Previsioni " +
                               QString::number(s_.risultatoPrevisione.TestoProgresso));
    }
    fine_ = connect(&w_, &MainFrame::ricalcoloFinito, this, [this](bool) {
        inCorso_ = false;
        pict_->setValue(2400);
    });
    connect(&w_, &MainFrame::avanzamentoRicalcolo, this, [this](const ProgressReport& r) {
        // Progress of a recalculation that this dialog did not start is ignored.
        if (!inCorso_) return;
        // The floor of 30 matches the value scrivi sets at the start, so the bar does not step
        // back: a fraction of 0.01 gives 24 and shows 30, while 0.5 gives 1200.
        pict_->setValue(std::max(30, static_cast<int>(r.fraction() * 2400)));
        // Takes the first count above zero, in the order kept, found, accepted; accepted is also
        // the fallback, so 0 can be shown.
        const std::int64_t n = r.kept > 0 ? r.kept : (r.found > 0 ? r.found : r.accepted);
        labSegno_->setText((s_.impostazioni.TipoElaborazione == 2 ? "Previsione " : "Sistema ") +
                           QString::number(n));
    });
}

PronosticoStatisticoDialog::~PronosticoStatisticoDialog() { disconnect(fine_); }

void PronosticoStatisticoDialog::closeEvent(QCloseEvent* e) {
    // Both tests are needed: a recalculation begun elsewhere does not hold the dialog open. After
    // a refusal nothing closes it later, since the end of the run only clears inCorso_, so the
    // user has to close it again.
    if (inCorso_ && w_.ricalcoloInCorso()) {
        // Refused while the development runs: it is asked to stop first.
        w_.interrompiRicalcolo();
        e->ignore();
        return;
    }
    salvaPosizione(this, s_.impostazioni, kPosizione);
    e->accept();
}

void PronosticoStatisticoDialog::cursoreCambiato(int i) {
    labelPro_[static_cast<std::size_t>(i)]->setText(
        " " + QString::number(slider_[static_cast<std::size_t>(i)]->value()));
    // The three amounts are judged together with the fixed numbers already in the forecast, so
    // moving one slider can make the whole choice invalid. That is why all three labels turn red
    // and the insert button is disabled.
    const bool ok = bandeAmmesse(slider_[0]->value(), slider_[1]->value(), slider_[2]->value(),
                                 s_.sistema.numeriFissi());
    commPron_->setEnabled(ok);
    for (QLabel* l : labelPro_)
        l->setStyleSheet(ok ? "background: white" : "background: rgb(255,0,0)");
}

void PronosticoStatisticoDialog::scrivi(const std::array<std::int32_t, 91>& stati) {
    // A refused write ends here, so no run starts on the old forecast. Past this point the
    // forecast stays written even if the recalculation does not start.
    if (!applicaPronostico(w_, stati, this)) return;
    // The immediate run, drawn on this window's frame.
    if (!framSviluppo_->isVisible() || !w_.ricalcoloDisponibile()) return;
    // Set before the start so that it is in place when the run begins, and put back to 0 if the
    // start fails.
    s_.esecuzioneSviluppo.FinestraDiAvvio = kCodiceAvvio;
    if (w_.avviaRicalcoloImmediato()) {
        inCorso_ = true;
        pict_->setValue(30);
    } else {
        s_.esecuzioneSviluppo.FinestraDiAvvio = 0;
    }
}

void PronosticoStatisticoDialog::sceltaStatistica() {
    // Counted afresh at each press, so a search changed from this dialog takes effect without
    // reopening it.
    const auto uscite = contaUsciteNumeri(leggiSelezione(s_).estrazioni);
    scrivi(pronosticoStatistico(s_.sistema.StatoNumeriPronostico, uscite, slider_[0]->value(),
                                slider_[1]->value(), slider_[2]->value()));
}

void PronosticoStatisticoDialog::comandoCasuale(int i) {
    // A new generator for each command: the same seed on the same states gives the same numbers.
    // An empty seme falls back to the fixed default seed.
    PortableRandom caso(seme ? seme() : PortableRandom::kDefaultSeed);
    const auto& stati = s_.sistema.StatoNumeriPronostico;
    std::optional<StatiNumeri> nuovi;
    // Only the first command uses the amount typed in the field; the other two work from the
    // present states and the generator alone.
    if (i == 0)
        nuovi = pronosticoCasuale(stati, numeriCasuali_, caso);
    else if (i == 1)
        nuovi = aggiungiCasuale(stati, caso);
    else
        nuovi = togliCasuale(stati, caso);
    if (nuovi) scrivi(*nuovi);  // a request that cannot be met does nothing
}

}  // namespace klb::gui
