/*
 * Shows the distribution tables of the developed system as a bar chart, small count grids or a
 * page of sums. A view button enters vista, which records the kind of view, captions the sub-view
 * buttons and draws the first sub-view; sottoVista then switches within that kind. The drawing
 * methods read the counts from the session's tabelleSviluppo and keep no copy, so a view has the
 * counts of its last drawing. The kind, code and sum last chosen are also what cliccaDestro uses
 * to find the condition behind a grid.
 */
#include "gui/analysis/CondizioniSistemaWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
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

// The structural view: grid, header, row of `DistrSistemaVarie`.
struct GrigliaVarie {
    int griglia;
    const char* titolo;  // nullptr: the title written at load stays
    int riga;
};
// Grids 16 and 22 carry no caption here because no view overwrites the ones they got at load,
// "Interruz. pari" and "Gruppi dispari". Grid 1 and others are captioned again by kVortice and the
// pari dispari views, so their captions have to be written at each showing.
constexpr GrigliaVarie kStrutturali[] = {
    {1, "Pari", 0},
    {2, "Pari Consecut.", 1},
    {3, "Dispari", 2},
    {4, "Dispari Consec.", 3},
    {5, "Consecutivi 4", 4},
    {6, "Consecutivi 3", 5},
    {7, "Consecutivi 2", 6},
    {8, "Consec. 2 P.n", 7},
    {9, "Simm. totale", 8},
    {10, "Simm. diretta", 9},
    {11, "Simm. inversa", 10},
    {12, "Gemelli", 11},
    {13, "Ponte", 12},
    {14, "Ponte. Pn", 13},
    {15, "Interruzioni", 14},
    {16, nullptr, 15},
    {17, "Interr. dispari", 16},
    {18, "Interr. consecut.", 17},
    {19, "Distanze pari", 18},
    {20, "Distanze dispari", 19},
    {21, "Gruppi Pari", 20},
    {22, nullptr, 21},
    {34, "Decine Differenti", 33},
    {35, "Unità Differenti", 39},
};
// These reuse grids of kStrutturali on the same page with other table rows: grid 9 takes row 8
// there and row 26 here.
constexpr GrigliaVarie kVortice[] = {
    {1, "Vortice diretto", 22}, {2, "Bracci diretto", 23}, {3, "Vortice inverso", 24},
    {4, "Bracci inverso", 25},  {9, "Sequenze 1", 26},     {10, "Sequenze 2", 27},
    {11, "Sequenze 3", 28},     {12, "Sequenze 4", 29},    {17, "Consec. Tot", 40},
    {18, "Consec. max", 41},    {19, "Consec pron 4", 36}, {20, "Consec pron 3", 37},
    {21, "Consec pron 2", 38},
};

}  // namespace

CondizioniSistemaWindow* CondizioniSistemaWindow::di(MainFrame& w) {
    // The search goes by the object name that setupUi gives the window, so the two strings must
    // stay equal. The result is null when no such window exists.
    return w.findChild<CondizioniSistemaWindow*>("video");
}

CondizioniSistemaWindow::CondizioniSistemaWindow(MainFrame& w, QWidget* parent)
    : QWidget(parent), main_(w) {
    setAttribute(Qt::WA_DeleteOnClose);
    Sessione& s = main_.sessione();
    // Has to come before the connections below, which use the widgets it creates.
    ui_.setupUi(this);
    for (int i = 0; i < 12; ++i)
        connect(ui_.statvideo[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { vista(i); });
    connect(ui_.stampa, &QToolButton::clicked, this, &CondizioniSistemaWindow::stampa);
    connect(ui_.scrol, &QScrollBar::valueChanged, this, [this] { vistaSomme(); });
    // The lambda keeps the grid's index, since cliccaDestro identifies a table by its place in
    // griglie and not by the cell clicked.
    for (std::size_t i = 0; i < ui_.griglie.size(); ++i) {
        if (!ui_.griglie[i]) continue;
        const int indice = static_cast<int>(i);
        connect(ui_.griglie[i], &GridWidget::cellReleased, this,
                [this, indice](int, int, Qt::MouseButton b) {
                    if (b == Qt::RightButton) cliccaDestro(indice);
                });
    }
    // "N° = v Quantita = n" for the bar under the pointer; it stays until
    // the pointer reaches another bar.
    ui_.grafico->sopraBarra = [this](int v) {
        if (v < 0) return;
        const auto& t = main_.sessione().tabelleSviluppo.DistrSistemaCondizioni;
        ui_.label2->setText(
            "N° =" + q(analysis::numeroTesto(v)) + " Quantita =" +
            q(analysis::numeroTesto(
                t[static_cast<std::size_t>(codiceVista_)][static_cast<std::size_t>(v)])));
    };
    for (int i = 1; i <= 15; ++i)
        connect(ui_.commvid[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { sottoVista(i); });
    ui_.check->setEnabled(s.CalcoloInCorso.load() != 1);
    // Only bit 0 of StatoSviluppo belongs to this box; the other bits are kept, so 6 becomes 7
    // when it is checked and 6 again when it is cleared. setupUi checks the box before this
    // connection exists, so opening the window does not run the handler.
    connect(ui_.check, &QCheckBox::toggled, this, [this](bool on) {
        std::int32_t& st = main_.sessione().impostazioni.StatoSviluppo;
        st = on ? (st | 1) : (st & ~1);
        abilitaCondizioniSulSistema(main_, on);
    });

    const bool previsione = s.impostazioni.TipoElaborazione == 2;
    setWindowTitle(QString(previsione ? "Previsioni sul sistema = " : "Condizioni sul sistema = ") +
                   q(s.sistema.NomeSistema) + ".cna");
    vista(1);
    // Stays 1 while the window is open; closeEvent sets it back to 0.
    s.analisi.PuntiSpoglio = 1;
}

CondizioniSistemaWindow::~CondizioniSistemaWindow() = default;

void CondizioniSistemaWindow::mostraPagina(QWidget* p) { ui_.pagine->setCurrentWidget(p); }

void CondizioniSistemaWindow::bottoniSotto(const QStringList& l) {
    // Button i takes caption i - 1. Four captions show buttons 1 to 4 and hide 5 to 15, and an
    // empty list hides them all.
    for (int i = 1; i <= 15; ++i) {
        QPushButton* b = ui_.commvid[static_cast<std::size_t>(i)];
        b->setVisible(i <= l.size());
        if (i <= l.size()) b->setText(l[i - 1]);
    }
}

void CondizioniSistemaWindow::vista(int i) {
    const Sessione& s = main_.sessione();
    ui_.stampa->setVisible(i != Somma);
    ui_.label5->setText(
        q(analysis::colonneElaborate(s.sistema.ColonneFinali, s.sistema.ColonneTrovate)));
    // Leaves before the view state changes, so Esci is never recorded as the last choice.
    if (i == Esci) {
        close();
        return;
    }
    ultimaScelta_ = i;
    ui_.label6->setVisible(false);
    ui_.label2->clear();
    bottoniSotto({});
    // The count views and the sums keep the Vista value here. For the chart views grafico replaces
    // it with the table row it draws, so the meaning of codiceVista_ depends on tipoVistaValori_.
    codiceVista_ = i;
    switch (i) {
        case Picchetto:
            tipoVistaValori_ = analysis::kVistaConteggi;
            grafico(0);
            break;
        case Sequele:
            tipoVistaValori_ = analysis::kVistaConteggi;
            vistaConteggi(Sequele);
            break;
        case Resti:
            tipoVistaValori_ = analysis::kVistaConteggi;
            vistaConteggi(Resti);
            break;
        case Somma:
            tipoVistaValori_ = analysis::kVistaSomme;
            bottoniSotto({"S.Totale", "S.Pari", "S.Dispari", "S.Ritardi"});
            sommaScelta_ = 0;
            vistaSomme();
            break;
        case Baricentro:
            tipoVistaValori_ = analysis::kVistaBaricentri;
            bottoniSotto({"B.Totale", "B.Pari", "B.Dispari"});
            // The row opened by each chart view must be the one sottoVista gives for button 1,
            // here 11 + 1, so that the first caption matches the chart.
            grafico(12);
            break;
        case Distanze:
            tipoVistaValori_ = analysis::kVistaDistanze;
            bottoniSotto({"D.estrema", "D. Min.", "D. Max.", "D. media"});
            grafico(2);
            break;
        case Casella:
            tipoVistaValori_ = analysis::kVistaCaselle;
            bottoniSotto(
                {"Casella 1", "Casella 2", "Casella 3", "Casella 4", "Casella 5", "Casella 6"});
            grafico(4);
            break;
        case PariDispari:
            tipoVistaValori_ = analysis::kVistaConteggi;
            vistaConteggi(PariDispari);
            break;
        case SequelePariDispari:
            tipoVistaValori_ = analysis::kVistaConteggi;
            vistaConteggi(SequelePariDispari);
            break;
        case VorticeSequenze:
            tipoVistaValori_ = analysis::kVistaConteggi;
            vistaConteggi(VorticeSequenze);
            break;
        case DistanzaNumeri: {
            tipoVistaValori_ = analysis::kVistaDistanzeNumeri;
            QStringList l;
            // The pairs a < b of six positions number 5 + 4 + 3 + 2 + 1 = 15, one for each button.
            // Their order is also the order of table rows 15 to 29: "Dist. 2 3" is button 6 and so
            // row 20.
            for (int a = 1; a <= 5; ++a)
                for (int b = a + 1; b <= 6; ++b) l << QString("Dist. %1 %2").arg(a).arg(b);
            bottoniSotto(l);
            grafico(15);
            break;
        }
        default:
            break;
    }
}

// Turns a button number into a row of DistrSistemaCondizioni, or into a sum index for the sums
// page. The same buttons serve several views, so tipoVistaValori_ decides the meaning: button 2 is
// row 5 for the caselle and row 13 for the baricentri. Numbers beyond the captions of a view are
// ignored.
void CondizioniSistemaWindow::sottoVista(int i) {
    switch (tipoVistaValori_) {
        case analysis::kVistaSomme:
            if (i <= 4) {
                sommaScelta_ = i - 1;
                vistaSomme();
            }
            break;
        case analysis::kVistaCaselle:
            if (i <= 6) grafico(3 + i);
            break;
        case analysis::kVistaBaricentri:
            if (i <= 3) grafico(11 + i);
            break;
        case analysis::kVistaDistanze: {
            // The distance rows do not follow the order of the captions, hence a lookup: "D. Max."
            // is button 3 and reads row 1.
            static constexpr int righe[] = {2, 3, 1, 10};
            if (i <= 4) grafico(righe[i - 1]);
            break;
        }
        case analysis::kVistaDistanzeNumeri:
            if (i <= 15) grafico(14 + i);
            break;
        default:
            break;
    }
}

void CondizioniSistemaWindow::grafico(int riga) {
    // The hover text in the constructor indexes the table with this value, so it must name the row
    // being drawn.
    codiceVista_ = riga;
    mostraPagina(ui_.pagGrafico);
    ui_.label1->setText(q(analysis::titoloGrafico(riga)));
    const auto& t =
        main_.sessione().tabelleSviluppo.DistrSistemaCondizioni[static_cast<std::size_t>(riga)];
    // Bars are scaled to the largest count of the row: with a maximum of 200, a count of 50 gives
    // a height of 0.25. A row of zeros keeps massimo at 0, and the test below then avoids a
    // division by zero.
    std::int32_t massimo = 0;
    for (std::int32_t n : t) massimo = std::max(massimo, n);
    for (int v = 0; v <= 90; ++v) {
        const std::int32_t n = t[static_cast<std::size_t>(v)];
        ui_.grafico->setBarra(v, massimo > 0 ? static_cast<double>(n) / massimo : 0, n != 0);
        ui_.grafico->setSuggerimento(v, n != 0 ? q(analysis::numeroTesto(n)) + " " : QString());
        // Values run down the columns in tens, so 37 goes to row 6, column 3, and 90 to row 9,
        // column 8. Value 0 has no cell and is written to label6 instead.
        if (v >= 1)
            ui_.griglie[0]->setText((v - 1) % 10, (v - 1) / 10, q(analysis::testoConteggio(v, n)));
    }
    ui_.label6->setText("0 =" + q(analysis::numeroTesto(t[0])));
    // The even and odd baricentre are 0 for columns without such numbers.
    ui_.label6->setVisible(riga == 13 || riga == 14);
    ui_.label2->clear();
}

void CondizioniSistemaWindow::vistaConteggi(int codice) {
    const Sessione& s = main_.sessione();
    const TabelleSviluppo& t = s.tabelleSviluppo;
    for (GridWidget* g : ui_.griglie)
        if (g) g->setVisible(false);
    // Writes the counts of values 0 to n - 1 under the heading in row 0, then shows the grid. The
    // grid needs at least n + 1 rows: the small grids of pagConteggi have 8 for the 7 values
    // passed.
    auto riempi = [&](int griglia, const auto& valori, int n) {
        GridWidget* g = ui_.griglie[static_cast<std::size_t>(griglia)];
        for (int k = 0; k < n; ++k)
            g->setText(k + 1, 0,
                       q(analysis::testoConteggio(k, valori[static_cast<std::size_t>(k)])));
        g->setVisible(true);
    };
    auto varie = [&](const auto& tabella) {
        for (const GrigliaVarie& x : tabella) {
            if (x.titolo) ui_.griglie[static_cast<std::size_t>(x.griglia)]->setText(0, 0, x.titolo);
            riempi(x.griglia, t.DistrSistemaVarie[static_cast<std::size_t>(x.riga)], 7);
        }
    };
    switch (codice) {
        case Sequele:
            mostraPagina(ui_.pagConteggi);
            varie(kStrutturali);
            ui_.label1->setText("  Condizioni uno:");
            break;
        case Resti:
            mostraPagina(ui_.pagResti);
            // Dividing by d leaves d possible remainders, so that many counts are written: d = 2
            // fills grid 23 with remainders 0 and 1, d = 9 fills grid 30 with 0 to 8.
            for (int d = 2; d <= 9; ++d)
                riempi(23 + d - 2, t.DistrSistemaResto[static_cast<std::size_t>(d)], d);
            ui_.label1->setText("  Resti  ");
            break;
        case PariDispari:
        case SequelePariDispari:
            mostraPagina(ui_.pagConteggi);
            // The patterns and both distribution tables are indexed from 1, but StatoCondSequele
            // from 0, hence p - 1 for that heading alone. The headings come from the current
            // conditions and are rebuilt at each drawing.
            for (int p = 1; p <= 11; ++p) {
                const auto& c = s.condizioni;
                const std::string h =
                    codice == PariDispari
                        ? analysis::intestazionePattern(
                              c.PatternPariDispari[static_cast<std::size_t>(p)])
                        : analysis::intestazioneSequela(
                              c.StatoCondSequele[static_cast<std::size_t>(p - 1)]);
                ui_.griglie[static_cast<std::size_t>(p)]->setText(0, 0, q(h));
                riempi(p,
                       codice == PariDispari ? t.DistrSistemaCondizTre[static_cast<std::size_t>(p)]
                                             : t.DistrSistemaSequele[static_cast<std::size_t>(p)],
                       7);
            }
            ui_.label1->setText(codice == PariDispari ? "  Pari Dispari  "
                                                      : " Condizioni Pari Dispari");
            break;
        case VorticeSequenze:
            mostraPagina(ui_.pagConteggi);
            varie(kVortice);
            ui_.label1->setText("  Vortice  + Sequenze + Consecutivita");
            break;
        default:
            break;
    }
}

// Runs both when a sum is chosen and at every move of the scroll bar, whose value tells
// analysis::vistaSomme which part of the distribution to return. The scroll position is kept when
// another sum is chosen.
void CondizioniSistemaWindow::vistaSomme() {
    if (sommaScelta_ < 0 || sommaScelta_ > 3) sommaScelta_ = 0;
    mostraPagina(ui_.pagSomme);
    ui_.label1->setText(q(analysis::titoloSomma(sommaScelta_)));
    const auto g =
        analysis::vistaSomme(main_.sessione().tabelleSviluppo, sommaScelta_, ui_.scrol->value());
    GridWidget* griglia = ui_.griglie[33];
    griglia->setFilling(true);
    for (int r = 0; r < 26; ++r)
        for (int c = 0; c < 7; ++c)
            if (ui_.scrol->value() < 350 || r < 25)
                griglia->setText(r, c,
                                 q(g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    griglia->setFilling(false);
}

void CondizioniSistemaWindow::cliccaDestro(int griglia) {
    Sessione& s = main_.sessione();
    // No condition is opened while a calculation is running.
    if (s.CalcoloInCorso.load() == 1) return;
    const analysis::CondizioneDaAprire c =
        analysis::condizioneDellaGriglia(tipoVistaValori_, codiceVista_, griglia, sommaScelta_);
    // An empty name means that the clicked grid has no condition to open.
    if (c.nome.empty()) return;
    apriFinestraCondizione(main_, c.nome, c.indice);
    // Only the count views are drawn again. Calling vista for a chart or the sums would throw the
    // user back to the first sub-view. The test uses ultimaScelta_ because codiceVista_ may hold a
    // table row: "D.estrema" sets it to 2, which is also the value of Resti.
    if (ultimaScelta_ == Sequele || ultimaScelta_ == Resti || ultimaScelta_ == PariDispari ||
        ultimaScelta_ == SequelePariDispari || ultimaScelta_ == VorticeSequenze)
        vista(ultimaScelta_);
}

void CondizioniSistemaWindow::stampa() {
    PrintPicture st;
    st.finestra = this;
    QList<QWidget*> nascondi;
    for (QPushButton* b : ui_.statvideo) nascondi << b;
    // Button numbers start at 1, so slot 0 of commvid can be null.
    for (QPushButton* b : ui_.commvid)
        if (b) nascondi << b;
    nascondi << ui_.stampa << ui_.check;
    st.nascondi = nascondi;
    // Called with true for white backgrounds suited to paper and with false to bring back the grey
    // of the screen.
    st.stampabile = [this](bool on) {
        ui_.grafico->setStampabile(on);
        for (GridWidget* g : ui_.griglie) {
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
    // When the window is embedded, the position that counts is that of the parent widget holding
    // it, not its own place inside that parent.
    salvaPosizione(window() == this ? this : parentWidget(), s.impostazioni, kPosizione);
    s.analisi.PuntiSpoglio = 0;
    e->accept();
    QWidget::closeEvent(e);
}

}  // namespace klb::gui
