#include "gui/stats/RitardatariWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/stats/EsportaPronosticoDialog.h"
#include "gui/stats/StatsChart.h"
#include "gui/stats/StatsWindow.h"

namespace klb::gui {

namespace {

QFont grassetto(double punti) { return carattere("MS Sans Serif", punti, true); }

GridWidget* griglia(int righe, int colonne, const char* nome, QWidget* p) {
    auto* g = new GridWidget(righe, colonne, p);
    g->setObjectName(nome);
    g->setFont(grassetto(9.75));
    g->setFocusPolicy(Qt::NoFocus);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

// A grid's size fitted to its cells.
void adatta(GridWidget* g) {
    g->setFixedSize(g->horizontalHeader()->length() + 4, g->verticalHeader()->length() + 4);
}

QString dataDi(const Estrazione& e) { return QString::fromStdString(e.data); }

}  // namespace

RitardatariWindow::RitardatariWindow(MainFrame& w) : QWidget(nullptr), w_(w), s_(w.sessione()) {
    setObjectName("StatRitardatari");
    setWindowTitle("Giochiamo sui ritardi:");
    auto* fuori = new QVBoxLayout(this);
    problema_ = etichetta({}, this, "LabelArchivio");
    problema_->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
    problema_->setWordWrap(true);
    problema_->hide();
    fuori->addWidget(problema_);

    // Upper band: the numbers to play.
    auto* banda = new QGroupBox("I Numeri più Ritardatari da Giocare", this);
    banda->setObjectName("FrameDaGiocare");
    auto* lb = new QGridLayout(banda);
    lb->addWidget(etichetta("Ritardo:", banda), 0, 0, Qt::AlignRight);
    lb->addWidget(etichetta("Da giocare:", banda), 1, 0, Qt::AlignRight);
    ruota_ = griglia(2, 30, "MSFlRuota", banda);
    lb->addWidget(ruota_, 0, 1, 2, 1);
    auto* comandi = new QHBoxLayout;
    const char* testi[2] = {"Adatta al pronostico", "Adatta a colonne filtro"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(testi[i], banda);
        b->setObjectName(QString("Command2_%1").arg(i));
        b->setAutoDefault(false);
        comandi->addWidget(b);
        copia_[static_cast<std::size_t>(i)] = b;
    }
    connect(copia_[0], &QPushButton::clicked, this, &RitardatariWindow::adattaAlPronostico);
    connect(copia_[1], &QPushButton::clicked, this, &RitardatariWindow::adattaAColonneFiltro);
    comandi->addStretch(1);
    grid6_ = griglia(1, 1, "MSFlexGrid6", banda);
    comandi->addWidget(grid6_);
    comandi->addStretch(1);
    comandi->addWidget(etichetta("Ritardatari usciti: ", banda));
    label4_ = etichetta({}, banda, "Label4");
    label4_->setFont(grassetto(9.75));
    label4_->setAlignment(Qt::AlignCenter);
    label4_->setMinimumWidth(57);
    label4_->setStyleSheet("background-color: rgb(255,255,128)");
    comandi->addWidget(label4_);
    lb->addLayout(comandi, 2, 0, 1, 2);
    fuori->addWidget(banda);

    // Second band: the late numbers of the contest before.
    auto* banda2 = new QGroupBox("I Numeri più Ritardatari concorso precedente", this);
    banda2->setObjectName("FramePrecedente");
    auto* lb2 = new QGridLayout(banda2);
    lb2->addWidget(etichetta("Ritardo:", banda2), 0, 0, Qt::AlignRight);
    lb2->addWidget(etichetta("Usciti:", banda2), 1, 0, Qt::AlignRight);
    ruota1_ = griglia(2, 30, "MSFlRuota1", banda2);
    lb2->addWidget(ruota1_, 0, 1, 2, 1);
    grid5_ = griglia(1, 1, "MSFlexGrid5", banda2);
    lb2->addWidget(grid5_, 2, 1, Qt::AlignHCenter);
    fuori->addWidget(banda2);

    auto* basso = new QHBoxLayout;
    // Lower left: n, the hits of the contest shown, the contest before.
    auto* sinistra = new QGroupBox(this);
    sinistra->setObjectName("FrameQuanti");
    auto* ls = new QVBoxLayout(sinistra);
    auto* quanti = new QGroupBox("Quanti Ritardatari:", sinistra);
    auto* lq = new QHBoxLayout(quanti);
    combo_ = new QComboBox(quanti);
    combo_->setObjectName("Combo1");
    combo_->setFont(grassetto(9.75));
    combo_->setStyleSheet("QComboBox { background: rgb(255,255,192) }");
    for (int n = kMinRitardatari; n <= kMaxRitardatari; ++n) combo_->addItem(" " + QString::number(n));
    lq->addWidget(combo_);
    lq->addStretch(1);
    quanti->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ls->addWidget(quanti);
    vincite_ = griglia(7, 2, "MSFlexGrid3", sinistra);
    vincite_->setFixedRows(1);
    vincite_->setFixedCols(1);
    ls->addWidget(vincite_);
    grid4_ = griglia(2, 1, "MSFlexGrid4", sinistra);
    grid4_->setFixedRows(1);
    ls->addWidget(grid4_);
    ls->addStretch(1);
    basso->addWidget(sinistra);

    // Centre: the contest browser.
    auto* centro = new QVBoxLayout;
    auto* browser = new QGroupBox("Concorso del Estralia:", this);
    browser->setObjectName("FrameConcorso");
    auto* lc = new QGridLayout(browser);
    concorsi_ = griglia(1, 7, "MSFConcorsi", browser);
    concorsi_->setFixedCols(1);
    concorsi_->setFont(grassetto(8.25));
    lc->addWidget(concorsi_, 0, 0, 1, 4);
    vscroll_ = new QScrollBar(Qt::Horizontal, browser);
    vscroll_->setObjectName("VScroll1");
    vscroll_->setRange(1, 1);
    lc->addWidget(vscroll_, 1, 0, 1, 4);
    lc->addWidget(etichetta("N°", browser, "LabelConcorso"), 2, 0);
    label2_ = etichetta("Concorso", browser, "Label2");
    label2_->setFont(grassetto(12));
    lc->addWidget(label2_, 2, 1);
    lc->addWidget(etichetta("Data:", browser, "Labe"), 2, 2);
    label1_ = etichetta("Data", browser, "Label1");
    label1_->setFont(grassetto(12));
    lc->addWidget(label1_, 2, 3);
    centro->addWidget(browser);
    grafico_ = new PannelloGrafico(s_, 7, this);
    grafico_->setObjectName("GraficoVincite");
    centro->addWidget(grafico_, 1);
    basso->addLayout(centro, 1);

    // Lower right: the tally of a range of contests.
    auto* destra = new QGroupBox(this);
    destra->setObjectName("FrameRange");
    destra->setStyleSheet("QGroupBox#FrameRange { background-color: white }");
    auto* lr = new QGridLayout(destra);
    grid1_ = griglia(8, 2, "MSFlexGrid1", destra);
    grid1_->setFixedRows(1);
    grid1_->setFixedCols(1);
    lr->addWidget(grid1_, 0, 1, 3, 1);
    label33_ = etichetta({}, destra, "Label33");
    label33_->setFont(grassetto(9.75));
    label33_->setAlignment(Qt::AlignCenter);
    label33_->setStyleSheet("background-color: rgb(128,255,128)");
    label33_->setFixedSize(57, 29);  // 855 x 435 twips
    lr->addWidget(label33_, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    lr->addWidget(etichetta("Colonne da Esaminate", destra), 1, 0);
    label3_ = etichetta({}, destra, "Label3");
    label3_->setFont(grassetto(9.75));
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setStyleSheet("background-color: rgb(0,255,255)");
    label3_->setFixedSize(57, 29);
    lr->addWidget(label3_, 3, 0, Qt::AlignHCenter | Qt::AlignBottom);
    lr->addWidget(etichetta("Colonne Esaminate", destra), 4, 0);
    auto* imposta = new QGroupBox("Imposta concorsi:", destra);
    imposta->setObjectName("FrameImposta");
    auto* li = new QGridLayout(imposta);
    const char* nomi[2] = {"Da:", "A:"};
    for (int i = 0; i < 2; ++i) {
        li->addWidget(etichetta(nomi[i], imposta), 0, i);
        auto* t = new QLineEdit("1", imposta);
        t->setObjectName(QString("TextColUsc%1").arg(i));
        t->setFont(grassetto(9.75));
        t->installEventFilter(this);
        li->addWidget(t, 1, i);
        auto* b = new QScrollBar(Qt::Horizontal, imposta);
        b->setObjectName(QString("Scrol1_%1").arg(i));
        b->setRange(1, 1);
        b->installEventFilter(this);
        li->addWidget(b, 2, i);
        testo_[static_cast<std::size_t>(i)] = t;
        scrol_[static_cast<std::size_t>(i)] = b;
        connect(t, &QLineEdit::textChanged, this, [this, i] { testoCambiato(i); });
        connect(b, &QScrollBar::valueChanged, this, [this, i] { rangeCambiato(i); });
    }
    lr->addWidget(imposta, 3, 1, 2, 1);
    basso->addWidget(destra);
    fuori->addLayout(basso, 1);

    auto* piede = new QHBoxLayout;
    auto* help = bottoneHelp(this);
    piede->addWidget(help);
    piede->addStretch(1);
    auto* ok = new QPushButton(" OK", this);
    ok->setObjectName("Cancella3");
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    piede->addWidget(ok);
    fuori->addLayout(piede);

    connect(combo_, &QComboBox::activated, this, [this](int i) { scegliQuanti(kMinRitardatari + i); });
    connect(vscroll_, &QScrollBar::valueChanged, this, [this](int v) {
        concorso_ = v;
        mostraConcorso();
    });

    // Opening: n 10 and the tables made before anything is computed; the
    // archive, the newest contest, then the range over every contest.
    inCaricamento_ = true;
    scegliQuanti(kRitardatariIniziali);
    archivio_ = caricaArchivioRitardi(s_.dati.resolve(kFileArchivio), "vrel\\archivio.cna");
    const int N = numeroConcorsi();
    if (N == 0 && archivio_.problema.empty())
        archivio_.problema = "L'archivio vrel\\archivio.cna non contiene estrazioni.";
    problema_->setText(QString::fromStdString(archivio_.problema));
    problema_->setVisible(!archivio_.problema.empty());
    {
        const QSignalBlocker b(vscroll_);
        vscroll_->setRange(1, std::max(1, N));
        vscroll_->setValue(std::max(1, N));
    }
    vscroll_->setEnabled(N > 0);
    concorso_ = N;
    mostraConcorso();
    inCaricamento_ = false;
    calcolaRitardatari();
    for (QScrollBar* b : scrol_) {
        b->setEnabled(N > 0);
        b->setRange(1, std::max(1, N));
    }
    for (QLineEdit* t : testo_) t->setEnabled(N > 0);
    if (N > 1)
        scrol_[1]->setValue(N);
    else
        rangeCambiato(1);
}

void RitardatariWindow::posiziona() {
    QWidget* f = parentWidget() ? parentWidget() : this;
    ripristinaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
}

void RitardatariWindow::closeEvent(QCloseEvent* e) {
    const QWidget* f = parentWidget() ? parentWidget() : this;
    salvaPosizione(f, s_.impostazioni, kPosizioneStatistiche);
    e->accept();
}

void RitardatariWindow::scegliQuanti(int n) {
    n_ = std::clamp(n, kMinRitardatari, kMaxRitardatari);
    if (combo_->currentIndex() != n_ - kMinRitardatari) combo_->setCurrentIndex(n_ - kMinRitardatari);
    ruota_->hide();
    ruota1_->hide();
    preparaGriglie();
    if (!inCaricamento_) {
        calcolaRitardatari();
        analisiRange();
    }
    ruota_->show();
    ruota1_->show();
}

void RitardatariWindow::preparaGriglie() {
    for (GridWidget* g : {ruota_, ruota1_}) {
        g->setFixedRows(1);
        g->setRowHeightTwips(0, 350);
        g->setRowHeightTwips(1, 400);
        for (int c = 0; c < 30; ++c) {
            g->setColumnWidthTwips(c, 370);
            g->setColumnAlignment(c, Qt::AlignCenter);
            g->setText(0, c, {});
            g->setText(1, c, {});
            g->setCellBackground(1, c, QColor());
        }
        g->setFont(grassetto(8.25));
        adatta(g);
    }
    for (GridWidget* g : {grid4_, grid5_, grid6_}) {
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeightTwips(r, 350);
        g->setColumnWidthTwips(0, 2500);
        g->setColumnAlignment(0, Qt::AlignHCenter | Qt::AlignTop);
        adatta(g);
    }
    const char* righe[7] = {"Zero", "Uno", "due", "Tre", "Quattro", "Cinque", "Sei"};
    for (GridWidget* g : {vincite_, grid1_}) {
        const int primo = g == vincite_ ? 1 : 0;  // the contest's table has no "Zero"
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeightTwips(r, 280);
        g->setColumnWidthTwips(0, 1100);
        g->setColumnWidthTwips(1, 1400);
        g->setColumnAlignment(0, Qt::AlignCenter);
        g->setColumnAlignment(1, Qt::AlignCenter);
        g->setText(0, 1, "Vincite");
        for (int r = 1; r < g->rowCount(); ++r) g->setText(r, 0, righe[r - 1 + primo]);
        adatta(g);
    }
    concorsi_->setRowHeightTwips(0, 460);
    concorsi_->setColumnWidthTwips(0, 1400);  // a whole date in this font
    for (int c = 1; c <= 6; ++c) {
        concorsi_->setColumnWidthTwips(c, 460);
        concorsi_->setColumnAlignment(c, Qt::AlignCenter);
    }
    adatta(concorsi_);
}

void RitardatariWindow::mostraConcorso() {
    if (concorso_ >= 1 && concorso_ <= numeroConcorsi()) {
        label1_->setText(dataDi(archivio_.concorsi[static_cast<std::size_t>(concorso_ - 1)]));
        label2_->setText(" " + QString::number(concorso_));
    } else {
        label1_->clear();
        label2_->clear();
    }
    calcolaRitardatari();
}

void RitardatariWindow::calcolaRitardatari() {
    if (inCaricamento_) return;
    const int N = numeroConcorsi();
    for (GridWidget* g : {ruota_, ruota1_})
        for (int c = 0; c < 30; ++c) {
            g->setText(0, c, {});
            g->setText(1, c, {});
            g->setCellBackground(1, c, QColor());
        }
    for (int r = 1; r <= 6; ++r) vincite_->setText(r, 1, {});
    for (int c = 0; c < 7; ++c) {
        concorsi_->setText(0, c, {});
        concorsi_->setCellBackground(0, c, QColor());
    }
    label4_->clear();
    grid4_->setText(0, 0, {});
    grid4_->setText(1, 0, {});
    grid5_->setText(0, 0, {});
    grid6_->setText(0, 0, {});
    const bool ultimo = N > 0 && concorso_ >= N;
    for (QPushButton* b : copia_) b->setEnabled(ultimo);
    if (concorso_ < 1 || concorso_ > N) return;

    const RitardatariConcorso r = klb::calcolaRitardatari(archivio_.concorsi, concorso_, n_);
    for (std::size_t i = 0; i < r.correnti.size(); ++i) {
        ruota_->setText(0, static_cast<int>(i), QString::number(r.correnti[i].ritardo));
        ruota_->setText(1, static_cast<int>(i), QString::number(r.correnti[i].numero));
    }
    const Estrazione& e = archivio_.concorsi[static_cast<std::size_t>(concorso_ - 1)];
    grid6_->setText(0, 0, "Data: " + dataDi(e));
    concorsi_->setText(0, 0, dataDi(e));
    for (int p = 0; p < 6; ++p) concorsi_->setText(0, p + 1, " " + QString::number(e.numeri[static_cast<std::size_t>(p)]));
    // The first contest has no contest before it: nothing to compare.
    if (!r.conPrecedente) return;
    const Estrazione& prima = archivio_.concorsi[static_cast<std::size_t>(concorso_ - 2)];
    for (std::size_t i = 0; i < r.precedenti.size(); ++i) {
        ruota1_->setText(0, static_cast<int>(i), QString::number(r.precedenti[i].ritardo));
        ruota1_->setText(1, static_cast<int>(i), QString::number(r.precedenti[i].numero));
        if (r.precedentiUsciti[i]) ruota1_->setCellBackground(1, static_cast<int>(i), kCiano);
    }
    for (int p = 0; p < 6; ++p)
        if (r.posizioniUscite[static_cast<std::size_t>(p)]) concorsi_->setCellBackground(0, p + 1, kCiano);
    if (r.usciti >= 1 && r.usciti <= 6) vincite_->setText(r.usciti, 1, "1");
    label4_->setText(QString::number(r.usciti));
    grid4_->setText(0, 0, "Data: " + dataDi(prima));
    grid5_->setText(0, 0, "Data: " + dataDi(prima));
    QString numeri;
    for (std::uint8_t x : prima.numeri) numeri += " " + QString::number(x);
    grid4_->setText(1, 0, numeri);
}

void RitardatariWindow::analisiRange() {
    const int da = scrol_[0]->value(), a = scrol_[1]->value();
    analisi_ = numeroConcorsi() > 0 ? analisiRitardiConcorsi(archivio_.concorsi, da, a, n_) : AnalisiRitardi{};
    std::vector<long long> valori;
    QStringList etichette;
    for (int k = 0; k <= 6; ++k) {
        grid1_->setText(k + 1, 1, QString::number(analisi_.vincite[static_cast<std::size_t>(k)]));
        valori.push_back(analisi_.vincite[static_cast<std::size_t>(k)]);
        etichette << QString::number(k);
    }
    label3_->setText(QString::number(analisi_.esaminate));
    grafico_->mostra("Ritardatari usciti nei concorsi " + QString::number(da) + " - " + QString::number(a) + " (" +
                         QString::number(n_) + " ritardatari)",
                     valori, etichette);
}

void RitardatariWindow::rangeCambiato(int i) {
    QScrollBar* b = scrol_[static_cast<std::size_t>(i)];
    testo_[static_cast<std::size_t>(i)]->setText(QString::number(b->value()));
    const int da = scrol_[0]->value(), a = scrol_[1]->value();
    // Da never passes A: the other bar follows, and its change does the rest.
    if (a < da) {
        scrol_[static_cast<std::size_t>(1 - i)]->setValue(b->value());
        return;
    }
    label33_->setText(QString::number(a - da + 1));
    label3_->setText("1");
    analisiRange();
}

void RitardatariWindow::testoCambiato(int i) {
    if (!digitato_) return;
    QLineEdit* t = testo_[static_cast<std::size_t>(i)];
    int v = 0;
    const QString s = t->text().trimmed();
    int k = 0;
    while (k < s.size() && s[k].isDigit()) ++k;
    v = s.left(std::min(k, 9)).toInt();
    // A typed place goes no further than the contest shown.
    if (v > concorso_) {
        t->setText(QString::number(concorso_));
        return;  // the nested change has set the bar
    }
    // A box emptied or at 0 holds the range at its first contest.
    scrol_[static_cast<std::size_t>(i)]->setValue(std::max(1, v));
}

void RitardatariWindow::ordineRange(int i) {
    if (scrol_[1]->value() >= scrol_[0]->value()) return;
    if (i == 0)
        scrol_[1]->setValue(scrol_[0]->value());
    else
        scrol_[0]->setValue(scrol_[1]->value());
}

bool RitardatariWindow::eventFilter(QObject* o, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        if (o != testo_[static_cast<std::size_t>(i)] && o != scrol_[static_cast<std::size_t>(i)]) continue;
        if (e->type() == QEvent::FocusOut) {
            ordineRange(i);
            // What was left typed shows the bar's place again.
            if (o == testo_[static_cast<std::size_t>(i)]) {
                const QSignalBlocker b(testo_[static_cast<std::size_t>(i)]);
                testo_[static_cast<std::size_t>(i)]->setText(QString::number(scrol_[static_cast<std::size_t>(i)]->value()));
            }
        }
        if (e->type() == QEvent::KeyPress && o == testo_[static_cast<std::size_t>(i)]) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            if (k->key() == Qt::Key_Backspace || (!t.isEmpty() && t[0].isDigit())) {
                digitato_ = true;
                return false;
            }
            if (k->key() == Qt::Key_Space) {
                digitato_ = true;
                testo_[static_cast<std::size_t>(i)]->setText("0");
                return true;
            }
            if (!t.isEmpty() && t[0].isPrint()) {
                digitato_ = false;
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

std::vector<int> RitardatariWindow::numeriDaGiocare() const {
    std::vector<int> v;
    for (int c = 0; c < n_; ++c) {
        const int x = static_cast<int>(ruota_->value(1, c));
        if (x >= 1 && x <= 90) v.push_back(x);
    }
    return v;
}

void RitardatariWindow::adattaAlPronostico() {
    if (s_.CalcoloInCorso.load() != 0) {
        Avviso(this, StileAvviso::Ok, "Pronostico:", {}, "Elaborazione in corso:", "il pronostico si potra cambiare al suo termine.");
        return;
    }
    if (QMessageBox::warning(this, "Copia Ritardatari sulla finestra del Pronostico:",
                             "Vuoi inserire i ritardatari\nsulla finestra del Pronostico? :",
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    const std::vector<int> numeri = numeriDaGiocare();
    applicaPronostico(w_, pronosticoRitardatari(numeri), this);
}

void RitardatariWindow::adattaAColonneFiltro() {
    if (s_.CalcoloInCorso.load() != 0) {
        Avviso(this, StileAvviso::Ok, "Colonne filtro:", {}, "Elaborazione in corso:",
               "le colonne filtro si potranno cambiare al suo termine.");
        return;
    }
    if (QMessageBox::warning(this, "Copia Ritardatari sulla finestra Colonne filtro:",
                             "Vuoi inserire i ritardatari\nsulla finestra delle colonne filtro? :",
                             QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    const std::vector<int> numeri = numeriDaGiocare();
    aggiungiAColonnaFiltro(s_.filtri.colonne, s_.condizioni, numeri);
    w_.notificaCondizioni();
    apriFinestraCondizione(w_, "ColonneFiltro", -1);
}

}  // namespace klb::gui
