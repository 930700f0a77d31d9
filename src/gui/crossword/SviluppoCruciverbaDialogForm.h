#pragma once
// The widgets and layout of "Sviluppo Cruciverba:": the question of the
// adoption with its two answers, and the development's counts, progress and
// commands. The dialog keeps the behaviour; this only builds.

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace klb::gui {

struct SviluppoCruciverbaDialogForm {
    QGroupBox* frame1 = nullptr;  // the question
    QPushButton* si = nullptr;
    QPushButton* no = nullptr;
    QGroupBox* frame2 = nullptr;  // "Sviluppo:"
    QLabel* sistemi = nullptr;    // the systems developed so far
    QLabel* totale = nullptr;     // ... of these
    QLabel* colonne = nullptr;
    QGroupBox* frame3 = nullptr;  // "Colonne Uguali:"
    QLabel* uguali = nullptr;
    QProgressBar* barra = nullptr;
    QPushButton* annulla = nullptr;
    QPushButton* chiudi = nullptr;

    void setupUi(QWidget* window);
};

}  // namespace klb::gui
