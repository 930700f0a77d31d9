/*
 * Turns a run of values into bars scaled against the largest one, and prints the result as a
 * picture. mostraFigure90 unpacks the statistics of the numbers 1 to 90 into parallel lists, then
 * hands them to mostra, which draws them. mostra also keeps the title, and stampa reads it back
 * and captures the chart as it stands, so a print shows what the last call to mostra drew.
 */
#include "gui/stats/StatsChart.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/session/session.h"
#include "gui/analysis/BarChart.h"
#include "gui/common/LargeGrid.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

StatsChart::StatsChart(Sessione& s, int barre, QWidget* parent) : QWidget(parent), s_(s) {
    setObjectName("StatsChart");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    grafico_ = new BarChart(barre, this);
    grafico_->setObjectName("BarChart");
    grafico_->setMinimumSize(420, 220);
    l->addWidget(grafico_, 1);
    stampa_ = new QPushButton("Stampa grafico", this);
    stampa_->setObjectName("StampaGrafico");
    stampa_->setAutoDefault(false);
    connect(stampa_, &QPushButton::clicked, this, [this] { stampa(); });
    l->addWidget(stampa_, 0, Qt::AlignRight);
}

void StatsChart::mostraFigure90(const QString& titolo, const std::vector<StatisticaUscite>& figure,
                                bool ritardo) {
    std::vector<long long> valori;
    std::vector<int> fasce;
    QStringList etichette;
    // The index is the number itself, so bar n - 1 shows number n; a vector with fewer than 91
    // entries gives default figures instead of a read past its end.
    for (std::size_t n = 1; n <= 90; ++n) {
        const StatisticaUscite f = n < figure.size() ? figure[n] : StatisticaUscite{};
        valori.push_back(ritardo ? f.Ritardo : f.Usciti);
        fasce.push_back(livelloCiclo(f.Ciclo));
        // Blank labels keep this list in step with the values: "10" must sit at index 9.
        etichette << (n % 10 == 0 ? QString::number(n) : QString());
    }
    mostra(titolo, valori, etichette, fasce);
}

void StatsChart::mostra(const QString& titolo, const std::vector<long long>& valori,
                        const QStringList& etichette, const std::vector<int>& fasce) {
    titolo_ = titolo;
    grafico_->azzera();
    // Values 5, 20 and 10 give heights 0.25, 1 and 0.5. With no value above zero the division is
    // skipped and the height is 0.
    const long long massimo = valori.empty() ? 0 : *std::max_element(valori.begin(), valori.end());
    const int n = std::min<int>(grafico_->barre(), static_cast<int>(valori.size()));
    for (int i = 0; i < n; ++i) {
        const long long v = valori[static_cast<std::size_t>(i)];
        grafico_->setBarra(
            i, massimo > 0 ? static_cast<double>(v) / static_cast<double>(massimo) : 0, v > 0);
        grafico_->setSuggerimento(
            i, (i < etichette.size() ? etichette[i] : QString()) + ": " + QString::number(v));
        // A bar beyond the end of `fasce` counts as band -1, which is how the default empty list
        // gives the chart's own colour.
        const int f =
            static_cast<std::size_t>(i) < fasce.size() ? fasce[static_cast<std::size_t>(i)] : -1;
        grafico_->setColore(i, f < 0    ? coloreBarra(0)
                               : f == 0 ? QColor(60, 60, 60)
                                        : coloreCiclo(f));
    }
    grafico_->setEtichetteSotto(etichette);
}

void StatsChart::stampa(const QString& filePdf) {
    preview::EasyPrint ep(
        infoStampantePerNome(QString::fromStdString(s_.impostazioni.StampanteCorrente)));
    segnalaErroriStampa(this, ep);
    ep.setAnteprima(true);
    grafico_->setStampabile(true);
    // Pending events run between the switch to the printable state and the capture, so a repaint
    // it has queued is done first.
    QApplication::processEvents();
    const QImage img = catturaForm(grafico_);
    grafico_->setStampabile(false);
    ep.setFontName("Arial");
    ep.setFontSize(12);
    ep.setFontBold(true);
    ep.printLeft(20, 12, titolo_.toStdString(), 0, 0);
    ep.setFontBold(false);
    ep.printPicture(20, 22, img.isNull() ? nullptr : contenitoreImmagine(img), 0, 0);
    concludiAnteprima(this, ep,
                      {.stampante = &s_.impostazioni.StampanteCorrente, .filePdf = filePdf});
}

}  // namespace klb::gui
