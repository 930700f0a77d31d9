#pragma once
// The program's own message box: a style code chooses the buttons, the icon,
// the Esc and default buttons and the "Non visualizzare" check box; the
// answer is 1, 2 or 3 (plus 10 with the check box ticked).
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QCheckBox;

namespace klb::gui {

class AvvisoDialog : public QDialog {
    Q_OBJECT
public:
    explicit AvvisoDialog(QWidget* parent = nullptr);

    // Shows the box modally and returns the answer code.
    int mostra(int stile, const QString& titolo, const QString& riga1, const QString& riga2,
               const QString& riga3, const QString& riga4);

    // Prepares the box without running it (tests drive it directly).
    void prepara(int stile, const QString& titolo, const std::array<QString, 4>& righe);
    int risposta() const { return risposta_; }
    QPushButton* bottone(int i) const { return buttons_[i - 1]; }
    QCheckBox* casella() const { return check_; }

protected:
    void reject() override;  // Esc and the close box answer as the Cancel button

private:
    void rispondi(int i);
    std::array<QLabel*, 4> lines_{};
    std::array<QPushButton*, 3> buttons_{};
    QLabel* icon_ = nullptr;
    QCheckBox* check_ = nullptr;
    int stile_ = 0;
    int cancel_ = 0;
    int risposta_ = 0;
};

// Shorthand used by every window: `Avviso(parent, 113, "Titolo:", "", "riga", "", "")`.
int Avviso(QWidget* parent, int stile, const QString& titolo, const QString& riga1 = {},
           const QString& riga2 = {}, const QString& riga3 = {}, const QString& riga4 = {});

}  // namespace klb::gui
