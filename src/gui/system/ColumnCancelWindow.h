#pragma once
// The small child window shown while a column file is written or read: its
// "Annulla" raises the stop request of the running file job; it refuses to
// close while the file is open.
#include <QWidget>
#include <stop_token>

class QLabel;
class QPushButton;

namespace klb {
struct Impostazioni;
}

namespace klb::gui {

class ColumnCancelWindow : public QWidget {
    Q_OBJECT
public:
    ColumnCancelWindow(Impostazioni& settings, std::stop_source stop, QWidget* parent = nullptr);
    // Caption and the three text lines (`LabCarSal` 0..2).
    void imposta(const QString& caption, const QString& riga0, const QString& riga1);
    void avanzamento(long long fatte);
    // While the file is open the window cannot be closed.
    void setFileAperto(bool on) { aperto_ = on; }
    bool fileAperto() const { return aperto_; }
    QPushButton* annulla() const { return annulla_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Impostazioni& settings_;
    std::stop_source stop_;
    QLabel* righe_[3] = {};
    QPushButton* annulla_ = nullptr;
    bool aperto_ = true;
};

}  // namespace klb::gui
