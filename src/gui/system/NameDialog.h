#pragma once
// "Salva col nome:": the user types the name under which something is saved.
// Typed characters are turned to lower case and only a-z, 0-9 and the blank
// are kept (at most 70), so a name can never hold a separator or a dot.
#include <QDialog>
#include <optional>

class QLineEdit;

namespace klb {
struct Impostazioni;
}

namespace klb::gui {

class NameDialog : public QDialog {
    Q_OBJECT
public:
    NameDialog(Impostazioni& settings, const QString& proposto, QWidget* parent = nullptr);
    QLineEdit* testo() const { return text_; }
    // The name after the dialog: trimmed on OK, empty when cancelled (Esc,
    // "Annulla" and the close box alike).
    QString nome() const { return nome_; }

    // Shows the dialog; nullopt when cancelled or the name is blank.
    static std::optional<QString> chiedi(Impostazioni& settings, const QString& proposto,
                                         QWidget* parent);

protected:
    void done(int r) override;

private:
    Impostazioni& settings_;
    QLineEdit* text_ = nullptr;
    QString nome_;
};

}  // namespace klb::gui
