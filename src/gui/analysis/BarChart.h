#pragma once
// The bar chart of the analysis windows: n bars on a grid of ten per-cent
// lines, a text over each bar (count or share), a label under it, and the
// per-cent scale at the sides. Bars are painted, not child widgets.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace klb::gui {

class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(int barre, QWidget* parent = nullptr);

    int barre() const { return static_cast<int>(barre_.size()); }
    // Height as a share of the full scale (0..1); a hidden bar leaves only
    // the base line.
    void setBarra(int i, double quota, bool visibile = true);
    double quota(int i) const { return barre_[i].quota; }
    bool visibile(int i) const { return barre_[i].visibile; }
    void setTestoSopra(int i, const QString& t);
    QString testoSopra(int i) const { return barre_[i].sopra; }
    void setSuggerimento(int i, const QString& t) { barre_[i].suggerimento = t; }
    void setEtichetteSotto(const QStringList& l);
    void setColore(int i, const QColor& c) {
        barre_[i].colore = c;
        update();
    }
    // Every bar at zero height, texts cleared.
    void azzera();
    // White background for the printed picture.
    void setStampabile(bool on);
    QSize sizeHint() const override { return {520, 300}; }
    // Called with the bar under the pointer when it changes (-1 off the bars).
    std::function<void(int)> sopraBarra;
    int barraIn(const QPoint& p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    struct Barra {
        double quota = 0;
        bool visibile = false;
        QString sopra, suggerimento;
        QColor colore;
    };
    QRectF area() const;
    QRectF rettangoloBarra(int i) const;
    std::vector<Barra> barre_;
    QStringList sotto_;
    bool stampabile_ = false;
    int sotto_puntatore_ = -1;
};

// A fixed table of clearly distinct colours, cycled.
QColor coloreBarra(int i);

}  // namespace klb::gui
