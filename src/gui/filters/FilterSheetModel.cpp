/*
 * Answers the view directly from the sheet at each request, so after an edit a dataChanged signal
 * is enough to show the new text. Model rows count from 0 and sheet rows from 1, and the
 * conversion is made here in both directions.
 */
#include "gui/filters/FilterSheetModel.h"

#include <QFont>

namespace klb::gui {

QVariant FilterSheetModel::data(const QModelIndex& i, int role) const {
    if (!i.isValid()) return {};
    const int r = riga(i);
    if (role == Qt::DisplayRole) {
        if (i.column() == 0) return QString::number(r);
        return QString::fromStdString(foglio_[r].campo[static_cast<std::size_t>(i.column())]);
    }
    if (role == Qt::ToolTipRole && i.column() == 1) {
        const QString t = QString::fromStdString(foglio_[r].campo[1]).trimmed();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    if (role == Qt::TextAlignmentRole)
        return int(i.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (role == Qt::FontRole && i.column() >= 1) {
        // The fields are column-aligned texts: a fixed-pitch font keeps them so.
        QFont f("Courier New");
        f.setStyleHint(QFont::TypeWriter);
        return f;
    }
    return {};
}

QVariant FilterSheetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    static const char* titoli[] = {
        "", "", " Punti", "  Recupero", "Livello", "Consecutivi", "  Recupero", "Livello"};
    // Tested before the title table, since a quadro has a title over column 2 alone.
    if (foglio_.quadro()) return section == 2 ? QString(" Presenze") : QString();
    return section >= 0 && section < 8 ? QString(titoli[section]) : QString();
}

// A start of 0 or less refreshes the whole sheet. The end is never taken below the start, so 5 and
// 0 refresh row 5 alone.
void FilterSheetModel::righeCambiate(int da, int a) {
    if (da <= 0) return tuttoCambiato();
    emit dataChanged(index(da - 1, 0), index(std::max(da, a) - 1, columnCount() - 1));
}

void FilterSheetModel::tuttoCambiato() {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace klb::gui
