#pragma once
// "Imposta sistema:" (`Sviluppatore`): the development options. A thin view
// over `ModelloOpzioni`: the controls show the model's copies, the user's
// actions go to the model, and only "OK" writes the settings and the
// enabled states of the commands they drive. "Annulla" changes nothing.
#include <QDialog>
#include <array>
#include <memory>

#include "core/develop/options.h"
#include "gui/develop/ImpostaSistemaDialogForm.h"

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

class ImpostaSistemaDialog : public QDialog {
    Q_OBJECT
public:
    // `main` (optional) receives the command states on "OK".
    ImpostaSistemaDialog(Sessione& s, MainFrame* main, QWidget* parent = nullptr);
    ~ImpostaSistemaDialog() override;

    // Confirmed with "OK" (`confermato``).
    bool confermato() const { return confermato_; }
    // What the confirmation asked of the program (valid when confirmed).
    const EsitoConferma& esito() const { return esito_; }

    // Controls, for the tests.
    QRadioButton* sviluppo(int i) const { return ui_.sviluppo[static_cast<std::size_t>(i)]; }
    QLineEdit* percentuale() const { return ui_.testoPercentuale; }
    QSlider* slider() const { return ui_.slider; }
    QCheckBox* differenza() const { return ui_.differenza; }
    QSpinBox* valoreDifferenza() const { return ui_.valoreDifferenza; }
    QCheckBox* ortogonale() const { return ui_.ortogonale; }
    QComboBox* voci() const { return ui_.vociOrtogonali; }
    QCheckBox* calcoloImmediato() const { return ui_.calcoloImmediato; }
    // Elaboration 1 "Calcolo Reale", 2 "Previsioni calcolo ...".
    QRadioButton* elaborazione(int i) const {
        return i == 1 ? ui_.calcoloReale : i == 2 ? ui_.previsioniCalcolo : nullptr;
    }
    QCheckBox* visualizza() const { return ui_.visualizza; }
    QCheckBox* salvaColonne() const { return ui_.salvaColonne; }
    QCheckBox* avviso() const { return ui_.avviso; }
    // Sound 0 "B 1", 1 "B 2".
    QRadioButton* suono(int i) const {
        return i == 0 ? ui_.suonoB1 : i == 1 ? ui_.suonoB2 : nullptr;
    }
    QCheckBox* mescola() const { return ui_.mescola; }
    QPushButton* costo() const { return ui_.costo; }
    // Slip 0 Italian, 1 foreign.
    QRadioButton* schedina(int i) const {
        return i == 0 ? ui_.schedineItaliane : i == 1 ? ui_.schedineEstere : nullptr;
    }
    QLineEdit* concorso() const { return ui_.concorso; }
    QPushButton* ok() const { return ui_.ok; }
    QPushButton* annulla() const { return ui_.annulla; }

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

    ImpostaSistemaDialogForm ui_;
};

}  // namespace klb::gui
