#pragma once
// "Pronostico statistico:": fills the forecast from the selection's
// frequencies (three bands of numbers: most, medium, least frequent) or at
// random, fixed numbers never touched; with the immediate calculation on,
// each change develops the system (or its column forecast) at once, drawn
// on the window's own progress frame.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "core/base/portable_random.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QToolButton;
class QGroupBox;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;

class PronosticoStatisticoDialog : public QDialog {
    Q_OBJECT
public:
    explicit PronosticoStatisticoDialog(MainFrame& w, QWidget* parent = nullptr);
    ~PronosticoStatisticoDialog() override;

    // The seed of every random command; the clock unless a test sets it.
    std::function<std::uint64_t()> seme;

    QSlider* cursore(int i) const { return slider_[static_cast<std::size_t>(i - 1)]; }
    QLabel* valoreCursore(int i) const { return labelPro_[static_cast<std::size_t>(i - 1)]; }
    QPushButton* inserisci() const { return commPron_; }
    QPushButton* comando(int i) const { return comandi_[static_cast<std::size_t>(i)]; }
    QLineEdit* quanti() const { return texNumComp_; }
    QGroupBox* framSviluppo() const { return framSviluppo_; }
    QProgressBar* barra() const { return pict_; }
    int numeriCasuali() const { return numeriCasuali_; }

    void sceltaStatistica();     // "Inserisci"
    void comandoCasuale(int i);  // 0 random forecast, 1 add one, 2 remove one

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void cursoreCambiato(int i);
    void scrivi(const std::array<std::int32_t, 91>& stati);
    MainFrame& w_;
    Sessione& s_;
    std::array<QSlider*, 3> slider_{};
    std::array<QLabel*, 3> labelPro_{};
    std::array<QPushButton*, 5> comandi_{};
    QPushButton* commPron_ = nullptr;
    QLineEdit* texNumComp_ = nullptr;
    QGroupBox* framSviluppo_ = nullptr;
    QProgressBar* pict_ = nullptr;
    QLabel* labSegno_ = nullptr;
    int numeriCasuali_ = 0;
    bool inCorso_ = false;
    QMetaObject::Connection fine_;
};

}  // namespace klb::gui
