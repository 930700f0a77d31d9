#pragma once
// "Apri Sistema": the pyramid schemes saved in the folder piramide, each
// with its counts and a 9 x 9 preview of the selected one; "Apri" (also
// Enter or a double click) hands the name back, the bin deletes the
// scheme after a question.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/retail/pyramid.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class PiramideApriDialog : public QDialog {
    Q_OBJECT
public:
    explicit PiramideApriDialog(Sessione& s, QWidget* parent = nullptr);

    // The chosen name, "" when the dialog was left without a choice.
    const std::string& scelto() const { return scelto_; }
    QTableWidget* elenco() const { return elenco_; }
    QLabel* anteprima(int cella) const { return celle_[static_cast<std::size_t>(cella)]; }
    // "Apri" and the bin.
    void apri();
    void elimina();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void elencaSchemi();
    void mostraAnteprima();
    std::string nomeCorrente() const;

    Sessione& s_;
    std::string scelto_;
    std::vector<retail::VoceSchema> schemi_;
    QTableWidget* elenco_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<QLabel*, retail::kCellePiramide + 1> celle_{};
    QWidget* riquadro_ = nullptr;
};

}  // namespace klb::gui
