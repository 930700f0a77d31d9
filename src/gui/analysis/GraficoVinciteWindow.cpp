/*
 * Draws seven bars, one for each best score from 0 to 6, with the share of the examined draws that
 * reached it. avvia() collects the inputs from the session and hands them to a calculation;
 * concluso() receives the outcome, keeps a good one in the session and passes it to mostra(). The
 * constructor uses mostra() too, so a kept chart appears at once when the window is opened again.
 * Outcomes that give no chart raise a flag that closes the window or holds back a new run.
 */
#include "gui/analysis/GraficoVinciteWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/common/AvvisoDialog.h"

namespace klb::gui {

GraficoVinciteWindow::GraficoVinciteWindow(Sessione& s, QWidget* parent)
    : ChartWindowOf(s, "Comfronto", "Grafico vincite:", kPosizioneGrafici, parent) {
    auto* main = new QVBoxLayout(this);
    titolo_ = new QLabel(this);
    titolo_->setObjectName("Titolo");
    main->addWidget(titolo_);
    auto* riga = new QHBoxLayout;
    main->addLayout(riga, 1);
    BarChart* barre = creaGrafico(7);
    barre->setEtichetteSotto(
        {"Punti  0", "Punti  1", "Punti  2", "Punti  3", "Punti  4", "Punti  5", "Punti  6"});
    riga->addWidget(barre, 1);
    auto* colonna = new QVBoxLayout;
    riga->addLayout(colonna);
    colonna->addStretch();
    for (QToolButton* b : {creaStampa(), creaAvvia("Esci1"), creaEsci("Esci0")}) {
        b->setIconSize({32, 32});
        colonna->addWidget(b);
    }
    auto* sotto = new QHBoxLayout;
    main->addLayout(sotto);
    check_ = new QCheckBox("Confronta il sistema con i capogiochi", this);
    check_->setObjectName("Check1");
    check_->setVisible(false);
    nonStampati_ = {check_};
    sotto->addWidget(check_);
    sotto->addStretch();
    sotto->addWidget(creaBarraCalcolo());
    dimensioni(620, 420);

    // Without fixed numbers the box stays hidden and unchecked, so avvia() passes conCapogiochi as
    // false.
    if (s_.sistema.numeriFissi() > 0) {
        check_->setVisible(true);
        check_->setChecked(true);
    }
    if (s_.analisi.grafico.valido) {
        mostra(s_.analisi.grafico);
        senzaAvvio_ = true;  // `GraficoRipristinato`
    }
}

void GraficoVinciteWindow::mostra(const analysis::GraficoSalvato& g) {
    // toLatin1() gives 0 for a decimal sign outside Latin-1; the test below then falls back to a
    // point.
    const char sep = QLocale().decimalPoint().at(0).toLatin1();
    for (int m = 0; m <= 6; ++m) {
        // The bar takes a share between 0 and 1: 25 of 200 draws give 0.125. With no draw examined
        // it is 0, which avoids dividing by zero.
        const double q = g.esaminate > 0 ? static_cast<double>(g.conti[m]) / g.esaminate : 0;
        grafico()->setBarra(m, q, g.conti[m] > 0);
        grafico()->setTestoSopra(m, QString::fromStdString(analysis::percentuale(
                                        g.conti[m], g.esaminate, 3, 4, sep ? sep : '.')));
    }
    // A kept chart says which system and how many columns it was made for.
    titolo_->setText("Sistema: " + QString::fromStdString(g.nomeSistema) +
                     "   Colonne:" + testoNumero(g.colonne) +
                     "   Estrazioni esaminate:" + testoNumero(g.esaminate));
}

void GraficoVinciteWindow::avvia() {
    if (inCorso() || s_.sistema.NumColonne <= 0) return;
    check_->setEnabled(false);
    grafico()->azzera();
    analysis::DatiGrafico d;
    // DatiGrafico holds a bare pointer to the marks, so the lambda below also captures the shared
    // copy to keep it alive during the run. The columns are not copied: store points into the
    // session, and they must not change meanwhile.
    auto pron = std::make_shared<std::array<std::int32_t, 91>>(s_.sistema.StatoNumeriPronostico);
    d.pronostico = pron.get();
    d.conCapogiochi = check_->isChecked();
    d.store = &s_.MatriceColonne_;
    d.NumColonne = s_.sistema.NumColonne;
    d.ColonneCaricate = s_.sistema.ColonneCaricate;
    calcola([d, pron](analysis::EsitoGrafico& e, const ProgressSink& p, std::stop_token st) {
        e = analysis::graficoVincite(d, p, st);
    });
}

// Only success replaces the chart kept in the session, so an earlier one survives the other
// outcomes.
void GraficoVinciteWindow::concluso(const analysis::EsitoGrafico& e) {
    check_->setEnabled(true);
    using E = analysis::EsitoGrafico::Errore;
    const SistemaCorrente& sys = s_.sistema;
    switch (e.errore) {
        case E::Nessuno: {
            analysis::GraficoSalvato g;
            g.valido = true;
            g.conti = e.conti;
            g.esaminate = e.esaminate;
            g.nomeSistema = sys.NomeSistema;
            g.colonne = sys.ColonneCaricate;
            s_.analisi.grafico = g;
            mostra(g);
            break;
        }
        case E::TroppeColonne:
            Avviso(this, StileAvviso::Ok, "Colonne N°=" + testoNumero(sys.ColonneCaricate),
                   "Troppe colonne,", "troppo tempo per il calcolo!",
                   "Max colonne." + testoNumero(sys.NumColonne));
            chiudiAllaFine_ = true;
            break;
        case E::TroppiCapogiochi:
            Avviso(this, StileAvviso::Ok, "Troppi capogiochi:", {}, "Troppe Fisse: Max 4 fisse !");
            chiudiAllaFine_ = true;
            break;
        case E::PocheNumeri:
        case E::NessunaEstrazione:
            Avviso(this, StileAvviso::Ok, "Grafico vincite:", {},
                   "Servono almeno sei numeri in gioco.");
            senzaAvvio_ = true;  // no new run when the message closes
            // avvia() cleared the bars, so the earlier chart is drawn again if there is one.
            if (s_.analisi.grafico.valido) mostra(s_.analisi.grafico);
            break;
        // A stopped run, or one without columns, closes the window with no message.
        case E::Fermato:
        case E::NessunaColonna:
            chiudiAllaFine_ = true;
            break;
    }
}

}  // namespace klb::gui
