#pragma once
// "Imposta sistema:" (`Sviluppatore`): the development options. A thin view
// over `ModelloOpzioni`: the controls show the model's copies, the user's
// actions go to the model, and only "OK" writes the settings and the
// enabled states of the commands they drive. "Annulla" changes nothing.
#include <QDialog>
#include <array>
#include <memory>

#include "core/develop/options.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MainFrame;

class DevelopmentOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `main` (optional) receives the command states on "OK".
    DevelopmentOptionsDialog(Sessione& s, MainFrame* main, QWidget* parent = nullptr);
    ~DevelopmentOptionsDialog() override;

    // Confirmed with "OK" (`Confermato`).
    bool confermato() const { return confermato_; }
    // What the confirmation asked of the program (valid when confirmed).
    const EsitoConferma& esito() const { return esito_; }

    // Controls, for the tests.
    QRadioButton* sviluppo(int i) const { return sviluppo_[static_cast<std::size_t>(i)]; }
    QLineEdit* percentuale() const { return testoPerc_; }
    QSlider* slider() const { return slider_; }
    QCheckBox* differenza() const { return differenza_; }
    QSpinBox* valoreDifferenza() const { return spin_; }
    QCheckBox* ortogonale() const { return ortogonale_; }
    QComboBox* voci() const { return combo_; }
    QCheckBox* calcoloImmediato() const { return immediato_; }
    QRadioButton* elaborazione(int i) const { return elab_[static_cast<std::size_t>(i - 1)]; }
    QCheckBox* visualizza() const { return visualizza_; }
    QCheckBox* salvaColonne() const { return salva_; }
    QCheckBox* avviso() const { return avviso_; }
    QRadioButton* suono(int i) const { return suono_[static_cast<std::size_t>(i)]; }
    QCheckBox* mescola() const { return mescola_; }
    QPushButton* costo() const { return costo_; }
    QRadioButton* schedina(int i) const { return schedina_[static_cast<std::size_t>(i)]; }
    QLineEdit* concorso() const { return concorso_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* annulla() const { return annulla_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void costruisci();
    void mostra();  // the model into the controls
    void avvisa(AvvisoOpzioni a);
    void conferma();

    Sessione& s_;
    MainFrame* main_;
    std::unique_ptr<ModelloOpzioni> m_;
    bool confermato_ = false;
    EsitoConferma esito_;

    std::array<QRadioButton*, 5> sviluppo_{};
    QSlider* slider_ = nullptr;
    QLineEdit* testoPerc_ = nullptr;
    QCheckBox* differenza_ = nullptr;
    QSpinBox* spin_ = nullptr;
    QCheckBox* ortogonale_ = nullptr;
    QComboBox* combo_ = nullptr;
    QCheckBox* immediato_ = nullptr;
    std::array<QRadioButton*, 2> elab_{};
    QCheckBox* visualizza_ = nullptr;
    QCheckBox* salva_ = nullptr;
    QCheckBox* avviso_ = nullptr;
    std::array<QRadioButton*, 2> suono_{};
    QCheckBox* mescola_ = nullptr;
    QPushButton* costo_ = nullptr;
    std::array<QRadioButton*, 2> schedina_{};
    QLineEdit* concorso_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* annulla_ = nullptr;
};

}  // namespace klb::gui
