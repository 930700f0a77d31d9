#pragma once
// The chart of a statistics window: one bar per row of its table (numbers,
// years), coloured by a band, with a "Stampa grafico" button that prints it
// as a picture on one page under a title.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "core/archive/archive_stats.h"

class QPushButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class BarChart;

class StatsChart : public QWidget {
    Q_OBJECT
public:
    StatsChart(Sessione& s, int barre, QWidget* parent = nullptr);

    // Bars proportional to `valori` (the largest full), labels under them,
    // colours by band (0 black, 1 orange, 2 red; -1 the chart's own colour).
    void mostra(const QString& titolo, const std::vector<long long>& valori,
                const QStringList& etichette, const std::vector<int>& fasce = {});
    // The values 1..90 of `figure` (index 0 left out, missing ones zero):
    // Usciti, or Ritardo when `ritardo`, coloured by the Ciclo band, every
    // tenth number labelled.
    void mostraFigure90(const QString& titolo, const std::vector<StatisticaUscite>& figure,
                        bool ritardo);
    BarChart* grafico() const { return grafico_; }
    QPushButton* bottoneStampa() const { return stampa_; }
    void stampa(const QString& filePdf = {});

private:
    Sessione& s_;
    BarChart* grafico_ = nullptr;
    QPushButton* stampa_ = nullptr;
    QString titolo_;
};

}  // namespace klb::gui
