#pragma once
// The filter-column sheet (`msfGrande``) as a table model over the core's
// `FoglioFiltro`: 10000 rows, column 0 the row number and columns 1..7 the
// text fields; a quadro's sheet, 1000 rows of columns 0..2 (numbers and
// accepted hit counts). Nothing is stored here; a view of 10001 rows costs
// nothing.
#include <QAbstractTableModel>

#include "core/filter_windows/filter_sheet.h"

namespace klb::gui {

class FilterSheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FilterSheetModel(FoglioFiltro& foglio, QObject* parent = nullptr)
        : QAbstractTableModel(parent), foglio_(foglio) {}

    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : foglio_.capacita();
    }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : foglio_.quadro() ? 3 : 8;
    }
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Sheet row (1..10000) of a model row and back.
    static int riga(const QModelIndex& i) { return i.row() + 1; }
    // The sheet changed: rows `da`..`a` (all when 0).
    void righeCambiate(int da = 0, int a = 0);
    void tuttoCambiato();

private:
    FoglioFiltro& foglio_;
};

}  // namespace klb::gui
