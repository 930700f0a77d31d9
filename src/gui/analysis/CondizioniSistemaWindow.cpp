#include "gui/analysis/CondizioniSistemaWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/analysis/condition_views.h"
#include "core/analysis/scrutiny.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/PrintPicture.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionOpener.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 83;

// Titles the small grids get when the window loads.
const char* const kTitoli[36] = {
    "",                 "Pari",             "Pari Consecut.",  "Dispari",
    "Dispari Consec.",  "Consecutivi 4",    "Consecutivi 3",   "Consecutivi 2",
    "Consecutivi 2  P.n", "Simm. totale",   "Simm. diretta",   "Simm. inversa",
    "Gemelli",          "Ponte",            "Ponte. Pn",       "Interruzioni",
    "Interruz. pari",   "Interr. dispari",  "Interr. consecut.", "Distanze pari",
    "Distanze dispari", "Gruppi Pari",      "Gruppi dispari",  "Diviso 2",
    "Diviso 3",         "Diviso 4",         "Diviso 5",        "Diviso 6",
    "Diviso 7",         "Diviso 8",         "Diviso 9",        "Diviso 10",
    "Diviso 11",        "",                 "Decine Differenti", "Unità Differenti"};

// The structural view: grid, header, row of `DistrSistemaVarie`.
struct GrigliaVarie {
    int griglia;
    const char* titolo;  // nullptr: the title written at load stays
    int riga;
};
constexpr GrigliaVarie kStrutturali[] = {
    {1, "Pari", 0},           {2, "Pari Consecut.", 1},     {3, "Dispari", 2},
    {4, "Dispari Consec.", 3}, {5, "Consecutivi 4", 4},     {6, "Consecutivi 3", 5},
    {7, "Consecutivi 2", 6},  {8, "Consec. 2 P.n", 7},      {9, "Simm. totale", 8},
    {10, "Simm. diretta", 9}, {11, "Simm. inversa", 10},    {12, "Gemelli", 11},
    {13, "Ponte", 12},        {14, "Ponte. Pn", 13},        {15, "Interruzioni", 14},
    {16, nullptr, 15},        {17, "Interr. dispari", 16},  {18, "Interr. consecut.", 17},
    {19, "Distanze pari", 18}, {20, "Distanze dispari", 19}, {21, "Gruppi Pari", 20},
    {22, nullptr, 21},        {34, "Decine Differenti", 33}, {35, "Unità Differenti", 39},
};
constexpr GrigliaVarie kVortice[] = {
    {1, "Vortice diretto", 22}, {2, "Bracci diretto", 23}, {3, "Vortice inverso", 24},
    {4, "Bracci inverso", 25},  {9, "Sequenze 1", 26},     {10, "Sequenze 2", 27},
    {11, "Sequenze 3", 28},     {12, "Sequenze 4", 29},    {17, "Consec. Tot", 40},
    {18, "Consec. max", 41},    {19, "Consec pron 4", 36}, {20, "Consec pron 3", 37},
    {21, "Consec pron 2", 38},
};

GridWidget* piccola(QWidget* parent, int righe) {
    auto* g = new GridWidget(righe, 1, parent);
    g->setFixedRows(1);
    grigliaSemplice(g);
    g->setColumnWidthTwips(0, 1210);
    for (int r = 0; r < righe; ++r) g->setRowHeightTwips(r, 230);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setFixedSize(g->columnWidth(0) + 4, g->rowHeight(0) * righe + 4);
    return g;
}

}  // namespace

CondizioniSistemaWindow* CondizioniSistemaWindow::di(MainFrame& w) {
    return w.findChild<CondizioniSistemaWindow*>("video");
}

CondizioniSistemaWindow::CondizioniSistemaWindow(MainFrame& w, QWidget* parent)
    : QWidget(parent), main_(w) {
    setObjectName("video");
    setAttribute(Qt::WA_DeleteOnClose);
    Sessione& s = main_.sessione();
    auto* tutto = new QHBoxLayout(this);

    // The column of view buttons.
    auto* sinistra = new QVBoxLayout;
    tutto->addLayout(sinistra);
    const char* viste[] = {"Picchetto", "Sequele", "Resti", "Somma", "Baricentro", "Distanze",
                           "Casella", "Pari dispari", "Sequele pari disp.", "Vortice + sequenze",
                           "Esci", "Distanza Numeri"};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}) {
        auto* b = new QPushButton(viste[i], this);
        b->setObjectName(QString("Statvideo%1").arg(i));
        b->setAutoDefault(false);
        if (i == 10) b->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        connect(b, &QPushButton::clicked, this, [this, i] { vista(i); });
        statvideo_[static_cast<std::size_t>(i)] = b;
        sinistra->addWidget(b);
    }
    stampa_ = bottoneImmagine(this, "ComStampa", "  Anteprima di Stampa  ", QStyle::SP_FileDialogContentsView);
    connect(stampa_, &QToolButton::clicked, this, &CondizioniSistemaWindow::stampa);
    sinistra->addWidget(stampa_);
    sinistra->addStretch();

    auto* destra = new QVBoxLayout;
    tutto->addLayout(destra, 1);
    auto* testa = new QHBoxLayout;
    label5_ = new QLabel(this);
    label5_->setObjectName("Label5");
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    QFont f = label1_->font();
    f.setBold(true);
    label1_->setFont(f);
    testa->addWidget(label5_);
    testa->addWidget(label1_, 1);
    destra->addLayout(testa);

    pagine_ = new QStackedWidget(this);
    destra->addWidget(pagine_, 1);
    // Chart page: 91 bars, the count of value 0, the hover text, the table.
    pagGrafico_ = new QWidget(pagine_);
    auto* pg = new QVBoxLayout(pagGrafico_);
    grafico_ = new GraficoBarre(91, pagGrafico_);
    grafico_->setObjectName("Grafico");
    for (int v = 0; v <= 90; ++v) {
        static const QColor cicli[] = {{128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                       {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {128, 128, 128},
                                       {0, 0, 255},     {0, 255, 0},   {0, 255, 255}, {255, 0, 0},
                                       {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
        grafico_->setColore(v, cicli[v % 15]);
    }
    QStringList sotto;
    for (int v = 0; v <= 90; ++v) sotto << (v % 5 == 0 ? QString::number(v) : QString());
    grafico_->setEtichetteSotto(sotto);
    pg->addWidget(grafico_, 1);
    auto* note = new QHBoxLayout;
    label6_ = new QLabel(pagGrafico_);
    label6_->setObjectName("Label6");
    label2_ = new QLabel(pagGrafico_);
    label2_->setObjectName("Label2");
    label2_->setFont(f);
    note->addWidget(label6_);
    note->addWidget(label2_, 1);
    pg->addLayout(note);
    griglie_[0] = new GridWidget(10, 9, pagGrafico_);
    grigliaSemplice(griglie_[0]);
    for (int c = 0; c < 9; ++c) griglie_[0]->setColumnWidthTwips(c, 1050);
    for (int r = 0; r < 10; ++r) griglie_[0]->setRowHeightTwips(r, 220);
    griglie_[0]->setMinimumHeight(griglie_[0]->rowHeight(0) * 10 + 4);
    pg->addWidget(griglie_[0]);
    pagine_->addWidget(pagGrafico_);

    // Small grids of the count views.
    pagConteggi_ = new QWidget(pagine_);
    auto* gc = new QGridLayout(pagConteggi_);
    for (int i = 1; i <= 22; ++i) {
        griglie_[static_cast<std::size_t>(i)] = piccola(pagConteggi_, 8);
        gc->addWidget(griglie_[static_cast<std::size_t>(i)], (i - 1) / 8, (i - 1) % 8);
    }
    for (int i : {34, 35}) {
        griglie_[static_cast<std::size_t>(i)] = piccola(pagConteggi_, 8);
        gc->addWidget(griglie_[static_cast<std::size_t>(i)], 2, i - 28);
    }
    pagine_->addWidget(pagConteggi_);
    pagResti_ = new QWidget(pagine_);
    auto* gr = new QGridLayout(pagResti_);
    for (int i = 23; i <= 32; ++i) {
        griglie_[static_cast<std::size_t>(i)] = piccola(pagResti_, i <= 27 ? 11 : 12);
        gr->addWidget(griglie_[static_cast<std::size_t>(i)], (i - 23) / 5, (i - 23) % 5, Qt::AlignTop);
    }
    pagine_->addWidget(pagResti_);
    // The sums page.
    pagSomme_ = new QWidget(pagine_);
    auto* ps = new QVBoxLayout(pagSomme_);
    griglie_[33] = new GridWidget(26, 7, pagSomme_);
    grigliaSemplice(griglie_[33]);
    for (int c = 0; c < 7; ++c) griglie_[33]->setColumnWidthTwips(c, 1320);
    for (int r = 0; r < 26; ++r) griglie_[33]->setRowHeightTwips(r, 210);
    ps->addWidget(griglie_[33], 1);
    scrol_ = new QScrollBar(Qt::Horizontal, pagSomme_);
    scrol_->setObjectName("Scrol");
    scrol_->setRange(0, 350);
    scrol_->setSingleStep(1);
    scrol_->setPageStep(1);
    connect(scrol_, &QScrollBar::valueChanged, this, [this] { vistaSomme(); });
    ps->addWidget(scrol_);
    pagine_->addWidget(pagSomme_);
    for (std::size_t i = 0; i < griglie_.size(); ++i) {
        if (!griglie_[i]) continue;
        griglie_[i]->setObjectName(QString("MSFlex%1").arg(i));
        if (i >= 1 && i <= 32 && kTitoli[i][0]) griglie_[i]->setText(0, 0, kTitoli[i]);
        if (i >= 34) griglie_[i]->setText(0, 0, kTitoli[i]);
        const int indice = static_cast<int>(i);
        connect(griglie_[i], &GridWidget::cellReleased, this,
                [this, indice](int, int, Qt::MouseButton b) {
                    if (b == Qt::RightButton) cliccaDestro(indice);
                });
    }
    // "N° = v Quantita = n" for the bar under the pointer; it stays until
    // the pointer reaches another bar.
    grafico_->sopraBarra = [this](int v) {
        if (v < 0) return;
        const auto& t = main_.sessione().tabelleSviluppo.DistrSistemaCondizioni;
        label2_->setText("N° =" + q(analisi::numeroTesto(v)) + " Quantita =" +
                         q(analisi::numeroTesto(t[static_cast<std::size_t>(codiceVista_)][static_cast<std::size_t>(v)])));
    };

    // Sub-view buttons, the counting switch.
    auto* basso = new QGridLayout;
    for (int i = 1; i <= 15; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("Commvid%1").arg(i));
        b->setAutoDefault(false);
        b->setVisible(false);
        connect(b, &QPushButton::clicked, this, [this, i] { sottoVista(i); });
        commvid_[static_cast<std::size_t>(i)] = b;
        basso->addWidget(b, (i - 1) / 5, (i - 1) % 5);
    }
    check_ = new QCheckBox("Visualizza le condizioni del sistema elaborato:", this);
    check_->setObjectName("Check1");
    check_->setChecked(true);
    check_->setEnabled(s.CalcoloInCorso.load() != 1);
    connect(check_, &QCheckBox::toggled, this, [this](bool on) {
        std::int32_t& st = main_.sessione().impostazioni.StatoSviluppo;
        st = on ? (st | 1) : (st & ~1);
        abilitaCondizioniSulSistema(main_, on);
    });
    basso->addWidget(check_, 3, 0, 1, 5);
    destra->addLayout(basso);

    const bool previsione = s.impostazioni.TipoElaborazione == 2;
    setWindowTitle(QString(previsione ? "Previsioni sul sistema = " : "Condizioni sul sistema = ") +
                   q(s.sistema.NomeSistema) + ".cna");
    vista(1);
    s.analisi.PuntiSpoglio = 1;
    resize(900, 560);
}

CondizioniSistemaWindow::~CondizioniSistemaWindow() = default;

void CondizioniSistemaWindow::mostraPagina(QWidget* p) { pagine_->setCurrentWidget(p); }

void CondizioniSistemaWindow::bottoniSotto(const QStringList& l) {
    for (int i = 1; i <= 15; ++i) {
        QPushButton* b = commvid_[static_cast<std::size_t>(i)];
        b->setVisible(i <= l.size());
        if (i <= l.size()) b->setText(l[i - 1]);
    }
}

void CondizioniSistemaWindow::vista(int i) {
    const Sessione& s = main_.sessione();
    stampa_->setVisible(i != 3);
    label5_->setText(q(analisi::colonneElaborate(s.sistema.ColonneFinali, s.sistema.ColonneTrovate)));
    if (i == 10) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
        return;
    }
    ultimaScelta_ = i;
    label6_->setVisible(false);
    label2_->clear();
    bottoniSotto({});
    codiceVista_ = i;
    switch (i) {
        case 0: tipoVistaValori_ = 0; grafico(0); break;
        case 1: tipoVistaValori_ = 0; vistaConteggi(1); break;
        case 2: tipoVistaValori_ = 0; vistaConteggi(2); break;
        case 3:
            tipoVistaValori_ = 1;
            bottoniSotto({"S.Totale", "S.Pari", "S.Dispari", "S.Ritardi"});
            sommaScelta_ = 0;
            vistaSomme();
            break;
        case 4:
            tipoVistaValori_ = 3;
            bottoniSotto({"B.Totale", "B.Pari", "B.Dispari"});
            grafico(12);
            break;
        case 5:
            tipoVistaValori_ = 4;
            bottoniSotto({"D.estrema", "D. Min.", "D. Max.", "D. media"});
            grafico(2);
            break;
        case 6:
            tipoVistaValori_ = 2;
            bottoniSotto({"Casella 1", "Casella 2", "Casella 3", "Casella 4", "Casella 5", "Casella 6"});
            grafico(4);
            break;
        case 7: tipoVistaValori_ = 0; vistaConteggi(7); break;
        case 8: tipoVistaValori_ = 0; vistaConteggi(8); break;
        case 9: tipoVistaValori_ = 0; vistaConteggi(9); break;
        case 11: {
            tipoVistaValori_ = 5;
            QStringList l;
            for (int a = 1; a <= 5; ++a)
                for (int b = a + 1; b <= 6; ++b) l << QString("Dist. %1 %2").arg(a).arg(b);
            bottoniSotto(l);
            grafico(15);
            break;
        }
        default: break;
    }
}

void CondizioniSistemaWindow::sottoVista(int i) {
    switch (tipoVistaValori_) {
        case 1:
            if (i <= 4) {
                sommaScelta_ = i - 1;
                vistaSomme();
            }
            break;
        case 2: if (i <= 6) grafico(3 + i); break;
        case 3: if (i <= 3) grafico(11 + i); break;
        case 4: {
            static constexpr int righe[] = {2, 3, 1, 10};
            if (i <= 4) grafico(righe[i - 1]);
            break;
        }
        case 5: if (i <= 15) grafico(14 + i); break;
        default: break;
    }
}

void CondizioniSistemaWindow::grafico(int riga) {
    codiceVista_ = riga;
    mostraPagina(pagGrafico_);
    label1_->setText(q(analisi::titoloGrafico(riga)));
    const auto& t = main_.sessione().tabelleSviluppo.DistrSistemaCondizioni[static_cast<std::size_t>(riga)];
    std::int32_t massimo = 0;
    for (std::int32_t n : t) massimo = std::max(massimo, n);
    for (int v = 0; v <= 90; ++v) {
        const std::int32_t n = t[static_cast<std::size_t>(v)];
        grafico_->setBarra(v, massimo > 0 ? static_cast<double>(n) / massimo : 0, n != 0);
        grafico_->setSuggerimento(v, n != 0 ? q(analisi::numeroTesto(n)) + " " : QString());
        if (v >= 1) griglie_[0]->setText((v - 1) % 10, (v - 1) / 10, q(analisi::testoConteggio(v, n)));
    }
    label6_->setText("0 =" + q(analisi::numeroTesto(t[0])));
    // The even and odd baricentre are 0 for columns without such numbers.
    label6_->setVisible(riga == 13 || riga == 14);
    label2_->clear();
}

void CondizioniSistemaWindow::vistaConteggi(int codice) {
    const Sessione& s = main_.sessione();
    const TabelleSviluppo& t = s.tabelleSviluppo;
    for (GridWidget* g : griglie_)
        if (g) g->setVisible(false);
    auto riempi = [&](int griglia, const auto& valori, int n) {
        GridWidget* g = griglie_[static_cast<std::size_t>(griglia)];
        for (int k = 0; k < n; ++k)
            g->setText(k + 1, 0, q(analisi::testoConteggio(k, valori[static_cast<std::size_t>(k)])));
        g->setVisible(true);
    };
    auto varie = [&](const auto& tabella) {
        for (const GrigliaVarie& x : tabella) {
            if (x.titolo) griglie_[static_cast<std::size_t>(x.griglia)]->setText(0, 0, x.titolo);
            riempi(x.griglia, t.DistrSistemaVarie[static_cast<std::size_t>(x.riga)], 7);
        }
    };
    switch (codice) {
        case 1:
            mostraPagina(pagConteggi_);
            varie(kStrutturali);
            label1_->setText("  Condizioni uno:");
            break;
        case 2:
            mostraPagina(pagResti_);
            for (int d = 2; d <= 9; ++d) riempi(23 + d - 2, t.DistrSistemaResto[static_cast<std::size_t>(d)], d);
            label1_->setText("  Resti  ");
            break;
        case 7:
        case 8:
            mostraPagina(pagConteggi_);
            for (int p = 1; p <= 11; ++p) {
                const auto& c = s.condizioni;
                const std::string h =
                    codice == 7 ? analisi::intestazionePattern(c.PatternPariDispari[static_cast<std::size_t>(p)])
                                : analisi::intestazioneSequela(c.StatoCondSequele[static_cast<std::size_t>(p - 1)]);
                griglie_[static_cast<std::size_t>(p)]->setText(0, 0, q(h));
                riempi(p, codice == 7 ? t.DistrSistemaCondizTre[static_cast<std::size_t>(p)]
                                      : t.DistrSistemaSequele[static_cast<std::size_t>(p)], 7);
            }
            label1_->setText(codice == 7 ? "  Pari Dispari  " : " Condizioni Pari Dispari");
            break;
        case 9:
            mostraPagina(pagConteggi_);
            varie(kVortice);
            label1_->setText("  Vortice  + Sequenze + Consecutivita");
            break;
        default: break;
    }
}

void CondizioniSistemaWindow::vistaSomme() {
    if (sommaScelta_ < 0 || sommaScelta_ > 3) sommaScelta_ = 0;
    mostraPagina(pagSomme_);
    label1_->setText(q(analisi::titoloSomma(sommaScelta_)));
    const auto g = analisi::vistaSomme(main_.sessione().tabelleSviluppo, sommaScelta_, scrol_->value());
    GridWidget* griglia = griglie_[33];
    griglia->setFilling(true);
    for (int r = 0; r < 26; ++r)
        for (int c = 0; c < 7; ++c)
            if (scrol_->value() < 350 || r < 25)
                griglia->setText(r, c, q(g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    griglia->setFilling(false);
}

void CondizioniSistemaWindow::cliccaDestro(int griglia) {
    Sessione& s = main_.sessione();
    if (s.CalcoloInCorso.load() == 1) return;
    std::string nome;
    int indice = -1;  // -1: `IndiceCondizione` left as it is
    if (tipoVistaValori_ == 0) {
        switch (codiceVista_) {
            case 1:
                if (griglia == 1 || griglia == 2) nome = "ConBuconero", indice = 1;
                else if (griglia == 3 || griglia == 4) nome = "ConBuconero", indice = 3;
                else if (griglia == 13 || griglia == 14) nome = "ConBuconero", indice = 13;
                else if (griglia == 19 || griglia == 20) nome = "ConBuconero", indice = 19;
                else if (griglia == 21 || griglia == 22) nome = "ConBuconero", indice = 21;
                else if ((griglia >= 5 && griglia <= 11) || (griglia >= 15 && griglia <= 18))
                    nome = "CondizSequenze", indice = griglia;
                else if (griglia == 12) nome = "CondizSola", indice = 12;
                else if (griglia == 34 || griglia == 35) nome = "ConDecPiuUniDiff";
                break;
            case 2: nome = "CondResti"; break;
            case 7: nome = "CondizTre"; break;
            case 8: nome = "SequeleDue"; break;
            case 9:
                if (griglia == 1 || griglia == 2) nome = "ConBuconero", indice = 34;
                else if (griglia == 3 || griglia == 4) nome = "ConBuconero", indice = 36;
                else if (griglia >= 9 && griglia <= 12) nome = "CondizSequenze", indice = griglia + 29;
                else if (griglia == 17 || griglia == 18) nome = "ConBuconero", indice = 63;
                else if (griglia >= 19 && griglia <= 21) nome = "CondizSequenze", indice = griglia + 29;
                break;
            default: break;
        }
    } else {
        switch (tipoVistaValori_) {
            case 1: nome = "CondizioneDue", indice = sommaScelta_ + 1; break;
            case 2: nome = "Condizioni3", indice = codiceVista_ - 3; break;
            case 3: nome = "CondBaricentro", indice = codiceVista_ - 11; break;
            case 4:
                nome = "CondizioniTre";
                indice = codiceVista_ == 2 ? 1 : codiceVista_ == 3 ? 2 : codiceVista_ == 1 ? 3 : 4;
                break;
            case 5: nome = "Condizioni4", indice = codiceVista_ - 14; break;
            default: break;
        }
    }
    if (nome.empty()) return;
    apriFinestraCondizione(main_, nome, indice);
    if (ultimaScelta_ == 1 || ultimaScelta_ == 2 || ultimaScelta_ == 7 || ultimaScelta_ == 8 ||
        ultimaScelta_ == 9)
        vista(ultimaScelta_);
}

void CondizioniSistemaWindow::stampa() {
    StampaImmagine st;
    st.finestra = this;
    QList<QWidget*> nascondi;
    for (QPushButton* b : statvideo_) nascondi << b;
    for (QPushButton* b : commvid_)
        if (b) nascondi << b;
    nascondi << stampa_ << check_;
    st.nascondi = nascondi;
    st.stampabile = [this](bool on) {
        grafico_->setStampabile(on);
        for (GridWidget* g : griglie_) {
            if (!g) continue;
            QPalette p = g->palette();
            p.setColor(QPalette::Base, on ? QColor(Qt::white) : QColor(0xE0, 0xE0, 0xE0));
            g->setPalette(p);
        }
        sfondoStampa(this, on);
    };
    st.nomeSistema = q(main_.sessione().sistema.NomeSistema);
    st.x = -2;
    st.stampante = &main_.sessione().impostazioni.StampanteCorrente;
    st.filePdf = filePdf;
    stampaImmagineFinestra(st);
}

void CondizioniSistemaWindow::closeEvent(QCloseEvent* e) {
    Sessione& s = main_.sessione();
    salvaPosizione(window() == this ? this : parentWidget(), s.impostazioni, kPosizione);
    s.analisi.PuntiSpoglio = 0;
    e->accept();
    QWidget::closeEvent(e);
}

}  // namespace klb::gui
