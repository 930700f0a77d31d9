#pragma once
// "Quote:": divides the cost of the current system into equal shares. The
// count is stored in `QuoteSistema` only by "OK", and 0 is refused.
#include <QDialog>

#include "core/system/shares.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class QuoteDialog : public QDialog {
    Q_OBJECT
public:
    explicit QuoteDialog(Sessione& s, QWidget* parent = nullptr);
    QLineEdit* quote() const { return quotes_; }
    QScrollBar* barra() const { return bar_; }
    QLabel* costo() const { return costo_; }
    QLabel* quota() const { return quota_; }
    void ok();

protected:
    void done(int r) override;

private:
    void calcolaQuota();
    Sessione& s_;
    CostoSistema costoSistema_;
    QLineEdit* quotes_ = nullptr;
    QScrollBar* bar_ = nullptr;
    QLabel* costo_ = nullptr;
    QLabel* quota_ = nullptr;
    bool inizializzando_ = true;
};

}  // namespace klb::gui
