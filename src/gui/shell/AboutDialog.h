#pragma once
// The about box ("Informazioni su  KLB-Estralia"); at start-up it serves as
// the wait box and cannot be closed until the program is ready.
#include <QDialog>

class QPushButton;

namespace klb::gui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr, bool attesa = false);
    void setAttesa(bool on);
    bool attesa() const { return attesa_; }
    static QString testoVersione();  // "Versione 1.0.0"

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool attesa_ = false;
    QPushButton* ok_ = nullptr;
    QWidget* wait_ = nullptr;
};

}  // namespace klb::gui
