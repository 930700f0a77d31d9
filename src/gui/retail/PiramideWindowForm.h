#pragma once
// The widgets and layout of "Ridotti a Piramide": the slip surface with its
// cells, texts, quota, picture and editing controls, the colour and number
// panels, and the toolbar. Only the construction lives here; PiramideWindow
// wires and drives them. Positions are millimetres on the slip.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/retail/pyramid.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolBar;
class QVBoxLayout;

namespace klb::gui {

// A slip cell: its number, a click toggles it in or out of the shape.
class CellaPiramide : public QLabel {
public:
    CellaPiramide(int k, QWidget* parent);
    std::function<void(int)> premuta;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    int k_;
};

// The 90-number picker: a left click puts a number in play or frees it, a
// right or middle click makes it fixed; a key marks and moves on.
class GrigliaNumeriPiramide : public QTableWidget {
public:
    explicit GrigliaNumeriPiramide(QWidget* parent);
    // (number, mode): 0 or 2 from a click, the key's mode + 100 from a key.
    std::function<void(int, int)> segna;
    void colora(const retail::StatiNumeri& stati);
    int numeroCorrente() const;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

struct PiramideWindowForm {
    // The slip's size and the toolbar's strip, mm.
    static constexpr double kLarghezzaSuperficie = 205.3, kAltezzaSuperficie = 143.2,
                            kAltezzaBarra = 10.6;
    // The column of editing controls right of the slip, and how far the
    // printer frame may widen leftwards for a long printer name, mm.
    static constexpr double kLarghezzaStampante = 28.5, kAllargaStampante = 12.0;
    // The system's data lines (`condiz`).
    enum Dato { Descrizione = 0, Numeri = 1, Colonne = 2, Nome = 3, SuperStar = 4 };
    enum Cornice { ConCornice = 0, SenzaCornice = 1 };

    // A Windows colour value (red in the low byte) as a Qt colour.
    static QColor colore(std::uint32_t v);
    static void coloreTesto(QWidget* w, std::uint32_t v);
    // Millimetres at the screen's resolution of `rif`, and a widget placed so.
    static int px(const QWidget* rif, double mm);
    static void piazza(const QWidget* rif, QWidget* w, double x, double y, double larghezza,
                       double altezza);

    // --- the slip ---
    QWidget* superficie = nullptr;
    std::array<CellaPiramide*, retail::kCellePiramide + 1> celle{};  // 1..81
    std::array<QPushButton*, 10> righe{};                            // row shifts 1..9
    QLineEdit* scritta = nullptr;
    std::array<QLabel*, 2> linee{};  // the lower and upper decorative lines
    QLabel* totale = nullptr;
    QLabel* costo = nullptr;
    QLabel* labelQ = nullptr;
    QLabel* quota1 = nullptr;
    QFrame* linea = nullptr;
    QLabel* quota2 = nullptr;
    QLabel* foto = nullptr;
    QLabel* estralia = nullptr;
    std::array<QFrame*, 2> riquadri{};
    QLabel* convalida = nullptr;
    std::array<QLineEdit*, 3> pubbl{};
    std::array<QLabel*, 5> condiz{};
    // Editing controls (hidden while the slip prints).
    QScrollBar* vscQuote = nullptr;
    QLabel* labNT = nullptr;
    QListWidget* list3 = nullptr;
    QComboBox* combFoto = nullptr;
    QGroupBox* frame3 = nullptr;
    std::array<QRadioButton*, 2> cornici{};
    QButtonGroup* gruppoCornici = nullptr;
    QGroupBox* frameS = nullptr;
    QVBoxLayout* layoutStampante = nullptr;  // the printer list, then its properties
    QComboBox* stampanti = nullptr;
    QPushButton* chiudi = nullptr;

    // --- "Nuovi Colori:" ---
    QGroupBox* frame1 = nullptr;
    QTableWidget* tavolozza = nullptr;
    std::array<QRadioButton*, retail::kElementiColore> elementi{};
    QButtonGroup* gruppoElementi = nullptr;
    QPushButton* chiudiColori = nullptr;

    // --- "Selezione del sistema:" ---
    QGroupBox* frame2 = nullptr;
    GrigliaNumeriPiramide* picker = nullptr;
    QPushButton* azzera = nullptr;
    QComboBox* combRid = nullptr;
    QPushButton* inserisci = nullptr;
    QPushButton* chiudiNumeri = nullptr;

    // Its actions are named by their keys; separators have no name.
    QToolBar* barra = nullptr;

    void setupUi(QWidget* window);
    // The printer frame as wide as its list's longest name asks, within
    // its bounds; its right edge stays on the column's.
    void adattaStampante(const QWidget* window);

private:
    void superficieUi(QWidget* window);
    void pannelliUi(QWidget* window);
    void barraUi(QWidget* window);
};

}  // namespace klb::gui
