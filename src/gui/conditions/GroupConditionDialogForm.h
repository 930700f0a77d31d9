#pragma once
// The widgets and layout of the "Link" and "Punti tra Condizioni" windows
// inside the condition frame: the two lists with the move button, the Da/A
// ranges, the stepping / delete / sort / statistics buttons. Behaviour stays
// in GroupConditionDialog.
#include <array>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace klb::gui {

class GridWidget;

struct GroupConditionDialogForm {
    // The two lists, by `Elenco`.
    enum Elenco { Liberi = 0, Membri = 1 };
    std::array<QGroupBox*, 2> frame1{};
    std::array<GridWidget*, 2> msfLink{};  // `msfLink1``, `MSFLink2`
    // `ComTogAgg`(0..5).
    QPushButton* sposta = nullptr;       // "<>"
    QPushButton* precedente = nullptr;   // "--"
    QPushButton* successivo = nullptr;   // "+"
    QPushButton* elimina = nullptr;      // "Elimina Link" / "Elimina Quadro"
    QPushButton* ordina = nullptr;       // "Ordina"
    QPushButton* statistiche = nullptr;  // " Statistiche sulle colonne vincenti "
    // The Da/A lists, index coppia * 2 + k (k 0 Da, 1 A); coppia 1 only for links.
    std::array<QComboBox*, 6> combo{};
    QLabel* label1 = nullptr;  // "Numero = n"
    QLabel* labLinkNum = nullptr;
    QLabel* labSt = nullptr;  // quadri only, in the statistics frame

    // `link` the "Link" window (else the quadri); `editore` the frame's
    // editor area, `statistiche` its statistics frame.
    void setupUi(QWidget* window, bool link, QVBoxLayout* editore, QGroupBox* frameStatistiche);
};

inline constexpr int kRigheElenco = 201;

}  // namespace klb::gui
