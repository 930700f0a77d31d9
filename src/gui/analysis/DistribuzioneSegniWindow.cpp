/*
 * Counts how many columns of the system hold each number from 1 to 90 and shows the counts as
 * bars, with a table that can be laid over them. avvia() runs the count as a job; concluso() keeps
 * a good result in the session, together with the system's name and column total, and mostra()
 * draws it. A window opened later finds that result in its constructor and shows it at once. A run
 * that ends without counts leaves the kept result alone and closes the window.
 */
#include "gui/analysis/DistribuzioneSegniWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

DistribuzioneSegniWindow::DistribuzioneSegniWindow(Sessione& s, QWidget* parent)
    : ChartWindowOf(s, "Tortaa", "Distribuzione segni:", kPosizioneGrafici, parent) {
    auto* main = new QVBoxLayout(this);
    // StackAll keeps both pages showing in the same place, so the frame's own visibility decides
    // whether the table covers the bars.
    auto* pila = new QStackedLayout;
    pila->setStackingMode(QStackedLayout::StackAll);
    main->addLayout(pila, 1);
    BarChart* barre = creaGrafico(90);
    QStringList sotto;
    // Only multiples of 5 get a label, 18 in all; the empty strings between them keep label n
    // under bar n.
    for (int n = 1; n <= 90; ++n) sotto << (n % 5 == 0 ? QString::number(n) : QString());
    barre->setEtichetteSotto(sotto);
    frame_ = new QGroupBox("Distribuzione Segni:", this);
    frame_->setAutoFillBackground(true);
    auto* fl = new QVBoxLayout(frame_);
    // A heading row plus 15, and six pairs of columns: 6 * 15 = 90 numbers, running down each
    // pair.
    griglia_ = new GridWidget(16, 12, frame_);
    griglia_->setObjectName("MSFLStatistiche");
    griglia_->setFixedRows(1);
    grigliaSemplice(griglia_);
    for (int c = 0; c < 12; ++c) {
        griglia_->setText(0, c, c % 2 == 0 ? "Val." : "Distribuz.");
        griglia_->setColumnWidthTwips(c, c % 2 == 0 ? 450 : 800);
        if (c <= 3) griglia_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 1; r <= 15; ++r) {
        griglia_->setRowHeightTwips(r, 250);
        // Pair k = 2, row 4 is labelled 15 * 2 + 4 = 34, in column 4. mostra() must use the
        // inverse of this formula to put the count beside its label.
        for (int k = 0; k < 6; ++k) griglia_->setText(r, 2 * k, testoNumero(15 * k + r) + " =");
    }
    // Twelve columns in the window's width: a smaller type, and columns as
    // wide as their texts at least, so "15 =" and "Distribuz." are not cut.
    QFont piccolo = griglia_->font();
    piccolo.setPointSizeF(piccolo.pointSizeF() * 0.85);
    griglia_->setFont(piccolo);
    // Has to follow the font change, since the texts are measured in the current font. The width
    // asked for is saved first because fitting to the contents replaces it, and may make the
    // column narrower.
    for (int c = 0; c < 12; ++c) {
        const int voluta = griglia_->columnWidth(c);
        griglia_->resizeColumnToContents(c);
        griglia_->setColumnWidth(c, std::max(voluta, griglia_->columnWidth(c)));
    }
    fl->addWidget(griglia_);
    pila->addWidget(barre);
    pila->addWidget(frame_);
    frame_->setVisible(false);

    auto* bottoni = new QHBoxLayout;
    main->addLayout(bottoni);
    bottoni->addWidget(creaStampa());
    bottoni->addStretch();
    tab_ = new QPushButton("Distribuzione", this);
    tab_->setObjectName("Esci2");
    tab_->setAutoDefault(false);
    connect(tab_, &QPushButton::clicked, this, &DistribuzioneSegniWindow::tabella);
    nonStampati_ = {tab_};
    bianchi_ = {frame_, griglia_};
    bottoni->addWidget(tab_);
    bottoni->addWidget(creaAvvia("Esci1"));
    bottoni->addWidget(creaChiudi("Esci0"));
    dimensioni(640, 440);

    // Comes last because mostra() writes to the chart, the grid and the frame's title, which must
    // exist by then.
    if (s_.analisi.distribuzione.valida) {
        mostra(s_.analisi.distribuzione);
        senzaAvvio_ = true;  // `SenzaAvvioAutomatico`
    }
}

// Fills bars and table from the same kept count. The counts are indexed by the number itself, 1 to
// 90, the bars from 0.
void DistribuzioneSegniWindow::mostra(const analysis::DistribuzioneSalvata& d) {
    // Bars are scaled by the columns the count was made of, so a kept count
    // never runs past the chart whatever system is current now.
    for (int n = 1; n <= 90; ++n) {
        const std::int64_t c = d.conti[static_cast<std::size_t>(n)];
        // A number held by 250 of 1000 columns gets a bar of 0.25. With no columns the height is 0
        // and nothing is divided.
        grafico()->setBarra(n - 1, d.colonne > 0 ? static_cast<double>(c) / d.colonne : 0, c > 0);
        grafico()->setSuggerimento(n - 1, c > 0 ? testoNumero(c) + " " : QString());
        // For 34: row 33 % 15 + 1 = 4, column 2 * (33 / 15) + 1 = 5, just right of its label.
        griglia_->setText((n - 1) % 15 + 1, 2 * ((n - 1) / 15) + 1, testoNumero(c));
    }
    frame_->setTitle("Distribuzione Segni: " + QString::fromStdString(d.nomeSistema) +
                     "  Colonne:" + testoNumero(d.colonne));
}

void DistribuzioneSegniWindow::avvia() {
    if (inCorso()) return;
    for (int i = 0; i < 90; ++i) grafico()->setBarra(i, 0, true);
    // The job works on copies of the system data and the root, but on the session's own column
    // matrix, which must not be replaced before the job ends. Only locals are captured, so the
    // worker does not touch the window.
    const SistemaCorrente sys = s_.sistema;
    const MatriceColonne* store = &s_.MatriceColonne_;
    const DataRoot root = s_.dati;
    calcola([=](EsitoSegni& e, const ProgressSink&, std::stop_token st) {
        e.conti = analysis::contaNumeri(sys, *store, root, &e.fileMancante, st);
    });
}

// The presence of the counts marks success and is tested first; fileMancante matters only without
// them.
void DistribuzioneSegniWindow::concluso(const EsitoSegni& e) {
    if (e.conti) {
        analysis::DistribuzioneSalvata d;
        d.valida = true;
        d.conti = *e.conti;
        // Name and column total are stored with the counts because the current system may differ
        // when they are shown again.
        d.nomeSistema = s_.sistema.NomeSistema;
        d.colonne = s_.sistema.ColonneCaricate;
        s_.analisi.distribuzione = d;
        mostra(d);
        return;
    }
    if (e.fileMancante) {
        const QString nome = QString::fromStdString(s_.sistema.NomeSistema);
        Avviso(this, StileAvviso::Ok, "Sistema senza sviluppato = " + nome + ".cna",
               "Il sistema  =  " + nome + ".cna", "non è sviluppato, sviluppa il sistema prima!");
    }
    // A stop or a failure: the kept distribution stays, the window closes.
    chiudiAllaFine_ = true;
}

void DistribuzioneSegniWindow::tabella() {
    // isHidden() reads the frame's own flag, while isVisible() would also be false whenever the
    // window itself is not shown.
    frame_->setVisible(frame_->isHidden());
    // The bars are the layout's current widget, raised over the table: the
    // table shown goes on top of them, or it would stay out of sight.
    if (!frame_->isHidden()) frame_->raise();
}

}  // namespace klb::gui
