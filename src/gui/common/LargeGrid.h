#pragma once
// The grid of tables too large for a widget per cell (thousands of
// combinations): a view over a model of texts. Rows are kept as the core
// made them and shown through a permutation, so a sort moves no text; one
// column may carry the Ciclo colours (black, orange bold, red bold).
#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <string>
#include <vector>

namespace klb::gui {

class LargeGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTitoli(const QStringList& t);
    // Replaces every row; `livelli` (optional, one per row) colours `colonnaCiclo`.
    void setRighe(std::vector<std::vector<std::string>> righe, std::vector<int> livelli = {},
                  int colonnaCiclo = -1);
    void svuota();
    // Stable sort by a column: by numeric value, or as case-insensitive text.
    void ordina(int col, bool discendente, bool comeTesto = false);
    // The text of a cell in the order shown.
    QString testo(int riga, int col) const;

    int rowCount(const QModelIndex& = {}) const override {
        return static_cast<int>(ordine_.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return titoli_.size(); }
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int s, Qt::Orientation o, int role) const override;

private:
    QStringList titoli_;
    std::vector<std::vector<std::string>> righe_;
    std::vector<int> livelli_;
    std::vector<int> ordine_;
    int colonnaCiclo_ = -1;
};

class LargeGrid : public QTableView {
    Q_OBJECT
public:
    explicit LargeGrid(QWidget* parent = nullptr);
    LargeGridModel* modello() const { return modello_; }
    void setColumnWidthTwips(int col, int twips);

private:
    LargeGridModel* modello_;
    QHash<int, int> larghezze_;  // kept across the model's resets
};

// The colour of a Ciclo band: black, orange (bold), red (bold).
QColor coloreCiclo(int livello);

}  // namespace klb::gui
