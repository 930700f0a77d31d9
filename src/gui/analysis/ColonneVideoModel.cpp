/*
 * Feeds a table view straight from a core column list: cells and headers are formatted on request
 * from the referenced list, which must outlive the model. Views learn of a change only through the
 * model reset in ricarica, so that call has to follow every edit of the list.
 */
#include "gui/analysis/ColonneVideoModel.h"

namespace klb::gui {

ColonneVideoModel::ColonneVideoModel(const analysis::ListaColonne& lista, QObject* parent)
    : QAbstractTableModel(parent), lista_(lista) {}

int ColonneVideoModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(1, static_cast<int>(lista_.numero()));
}

int ColonneVideoModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ColonneVideoModel::data(const QModelIndex& index, int role) const {
    // The one placeholder row of an empty list ends here: row 0 is not below a count of 0.
    if (!index.isValid() || index.row() >= lista_.numero()) return {};
    if (role == Qt::DisplayRole) {
        if (index.column() == 0) return " " + QString::number(index.row() + 1);
        return QString::fromStdString(
            analysis::testoColonnaVideo(lista_.colonne[static_cast<std::size_t>(index.row())]));
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant ColonneVideoModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const QString n = QString::number(lista_.numero());
    return section == 0 ? n : "Numero colonne = " + n;
}

void ColonneVideoModel::ricarica() {
    beginResetModel();
    endResetModel();
}

}  // namespace klb::gui
