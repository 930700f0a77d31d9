/*
 * Shows rows of text in a table view and sorts them without moving them. The model keeps the rows
 * in the order received, and ordine_ maps each shown position to a row; testo and data go through
 * that map, while the Ciclo levels are indexed by the row itself, so colours follow their rows
 * after a sort. Each change resets the model, and the view answers a reset by applying its stored
 * column widths again.
 */
#include "gui/common/LargeGrid.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/base/twips.h"

namespace klb::gui {

namespace {
// The leading number of a text ("4,50" as 4.5, " 12" as 12); 0 when none.
double valore(const std::string& s) {
    std::string t;
    for (char c : s) t += c == ',' ? '.' : c;
    return std::strtod(t.c_str(), nullptr);
}
}  // namespace

// Levels of 2 and above are red, 1 is orange, and 0 or less is black.
QColor coloreCiclo(int livello) {
    return livello >= 2   ? QColor(255, 0, 0)
           : livello == 1 ? QColor(0xFF, 0x80, 0x00)
                          : QColor(Qt::black);
}

void LargeGridModel::setTitoli(const QStringList& t) {
    beginResetModel();
    titoli_ = t;
    endResetModel();
}

void LargeGridModel::setRighe(std::vector<std::vector<std::string>> righe, std::vector<int> livelli,
                              int colonnaCiclo) {
    beginResetModel();
    righe_ = std::move(righe);
    livelli_ = std::move(livelli);
    colonnaCiclo_ = colonnaCiclo;
    ordine_.resize(righe_.size());
    // Back to the identity order: new rows appear as given, and an earlier sort is not applied to
    // them.
    std::iota(ordine_.begin(), ordine_.end(), 0);
    endResetModel();
}

// The defaults of setRighe also drop the levels and the coloured column; the titles, and so the
// columns, stay.
void LargeGridModel::svuota() { setRighe({}); }

// Sorts the current order, not the original one, so ties keep their previous places: sorting by
// column 2 and then by column 1 leaves equal values of column 1 ordered by column 2.
void LargeGridModel::ordina(int col, bool discendente, bool comeTesto) {
    beginResetModel();
    auto cella = [&](int r) -> const std::string& {
        // Rows may be shorter than the titles; a missing cell sorts as empty text, or as 0 by
        // number.
        static const std::string vuota;
        const auto& riga = righe_[static_cast<std::size_t>(r)];
        return static_cast<std::size_t>(col) < riga.size() ? riga[static_cast<std::size_t>(col)]
                                                           : vuota;
    };
    if (comeTesto) {
        auto chiave = [&](int r) { return QString::fromStdString(cella(r)).toLower(); };
        std::stable_sort(ordine_.begin(), ordine_.end(), [&](int a, int b) {
            return discendente ? chiave(b) < chiave(a) : chiave(a) < chiave(b);
        });
    } else {
        // Numbers are parsed once per row, not at each comparison; v is indexed by the stored row,
        // as the values in ordine_ are.
        std::vector<double> v(righe_.size());
        for (std::size_t r = 0; r < righe_.size(); ++r) v[r] = valore(cella(static_cast<int>(r)));
        std::stable_sort(ordine_.begin(), ordine_.end(), [&](int a, int b) {
            const double x = v[static_cast<std::size_t>(a)], y = v[static_cast<std::size_t>(b)];
            // Descending swaps the operands instead of reversing the result, which keeps the order
            // of ties.
            return discendente ? y < x : x < y;
        });
    }
    endResetModel();
}

QString LargeGridModel::testo(int riga, int col) const {
    if (riga < 0 || riga >= rowCount()) return {};
    const auto& r = righe_[static_cast<std::size_t>(ordine_[static_cast<std::size_t>(riga)])];
    return static_cast<std::size_t>(col) < r.size() && col >= 0
               ? QString::fromStdString(r[static_cast<std::size_t>(col)])
               : QString();
}

QVariant LargeGridModel::data(const QModelIndex& i, int role) const {
    if (!i.isValid()) return {};
    const int r = ordine_[static_cast<std::size_t>(i.row())];
    // -1 means no colour of its own: another column, or a row beyond the end of livelli_. Level 0
    // still sets black explicitly.
    const int livello = i.column() == colonnaCiclo_ && static_cast<std::size_t>(r) < livelli_.size()
                            ? livelli_[static_cast<std::size_t>(r)]
                            : -1;
    switch (role) {
        case Qt::DisplayRole:
            return testo(i.row(), i.column());
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::ForegroundRole:
            return livello >= 0 ? QVariant(coloreCiclo(livello)) : QVariant();
        case Qt::FontRole:
            if (livello >= 1) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        default:
            return {};
    }
}

QVariant LargeGridModel::headerData(int s, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return s < titoli_.size() ? titoli_[s] : QString();
    return {};
}

LargeGrid::LargeGrid(QWidget* parent) : QTableView(parent), modello_(new LargeGridModel(this)) {
    setModel(modello_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(false);
    // Connected after setModel, so it runs after the view's own handling of the reset, which would
    // otherwise undo these widths.
    connect(modello_, &QAbstractItemModel::modelReset, this, [this] {
        for (auto it = larghezze_.cbegin(); it != larghezze_.cend(); ++it)
            setColumnWidth(it.key(), it.value());
    });
}

void LargeGrid::setColumnWidthTwips(int col, int twips) {
    // Stored as well as applied, so a width given before the titles exist takes effect at the
    // reset made by setTitoli.
    larghezze_[col] = twipsToPixels(twips, logicalDpiX());
    setColumnWidth(col, larghezze_[col]);
}

}  // namespace klb::gui
