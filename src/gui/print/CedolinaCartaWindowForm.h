#pragma once
// The controls of "Anteprima Cedolina:", placed in twips as the slip is
// drawn: the texts on the slip, the preview command, the picture policy,
// the colour frame with its palette, the picture lists and the closing
// commands. CedolinaCartaWindow keeps the behaviour; the slip itself is drawn
// by the window and carries the text boxes.
#include <QColor>
#include <QRect>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace klb::gui {

// Twips on screen: 15 a pixel at 96 dots per inch.
inline constexpr int kTwipPixel = 15;
QRect rettangoloTwip(int x, int y, int w, int h);
// A colour stored as a BGR number (a negative one is a system colour: black).
QColor coloreBgr(std::int32_t c);

struct CedolinaCartaWindowForm {
    QLineEdit* scritta = nullptr;  // the text under the picture
    std::array<QLineEdit*, 3> pubblicita{};
    QPushButton* anteprima = nullptr;
    QGroupBox* frame3 = nullptr;               // "Disegno sulla cedolina:"
    std::array<QRadioButton*, 2> optionDis{};  // by `ModoDisegno`
    QPushButton* cambiaColori = nullptr;
    QPushButton* annulla = nullptr;
    QPushButton* chiudi = nullptr;
    QGroupBox* colori = nullptr;                // "Nuovi Colori:"
    std::array<QRadioButton*, 12> optColora{};  // by element of the slip
    QTableWidget* tavolozza = nullptr;
    QPushButton* chiudiColori = nullptr;
    QComboBox* combFoto = nullptr;
    QComboBox* list3 = nullptr;  // the picture categories

    // `cedolina` is the drawn slip the text boxes sit on.
    void setupUi(QWidget* window, QWidget* cedolina);
};

}  // namespace klb::gui
