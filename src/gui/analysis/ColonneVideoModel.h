#pragma once
// The column list of the columns window as a model over the core list: row
// numbers in column 0, the column text in column 1, the count in the
// headers. An empty list shows one empty row. Nothing is copied, so a list
// of 100,000 columns shows at once.
#include <QAbstractTableModel>

#include "core/analysis/colonne_video.h"

namespace klb::gui {

class ColonneVideoModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ColonneVideoModel(const analysis::ListaColonne& lista, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // The list changed as a whole (loaded, edited, deleted from).
    void ricarica();

private:
    const analysis::ListaColonne& lista_;
};

}  // namespace klb::gui
