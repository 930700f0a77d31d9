#pragma once
// "Ridotti personali:": the editor of the user's own reduced systems. The
// user picks six numbers a column on the 1-90 board, inserts, modifies and
// deletes columns, declares the guarantee, and opens or saves
// ridotti\<name>.rid (or starts from the columns of a saved system). The
// columns and their texts are core data (core/reduced/personal.h); the window
// only shows them. Unsaved work is never lost without a question.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/base/column_store.h"
#include "gui/reduced/RidottiWindowForm.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

class RidottiWindow : public QWidget {
    Q_OBJECT
public:
    using Tasto = RidottiWindowForm::Tasto;
    using enum RidottiWindowForm::Tasto;
    explicit RidottiWindow(Sessione& s, QWidget* parent = nullptr);

    QPushButton* tasto(Tasto t) const { return ui_.tastiColViveo[t]; }
    GridWidget* elenco() const { return ui_.msFlexGrid1; }
    GridWidget* tavola() const { return ui_.msfcv; }
    QRadioButton* garanzia(int g) const { return ui_.optGar[static_cast<std::size_t>(g - 2)]; }
    QLineEdit* numeriInGioco() const { return ui_.numeriInGioco; }
    QLineEdit* numeriCapogiochi() const { return ui_.numeriCapogiochi; }
    const std::string& nome() const { return nome_; }
    const std::vector<Colonna>& colonne() const { return colonne_; }
    bool modificato() const { return modificato_; }
    int scelti() const;

    // The commands, also reached by the buttons.
    void apri();
    void nuovo();
    bool salva();  // false when the write failed or was refused
    void salvaConNome();
    // Loads a chosen entry ("<name>.rid" or "<name>.cna"): false when refused.
    bool carica(const std::string& nomeOrigine);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The save question; false when the user chose Annulla.
    bool chiediSalva();
    // Asks before replacing another file than the one this system came from.
    bool puoScrivere(const std::string& nome);
    void segna(int row, int col, int modo);
    void iniziaColonna(bool modifica);
    void conferma();
    void chiudiInserimento();
    void elimina();
    void mostra();
    void mostraScelti();
    void sostituisci(std::vector<Colonna> colonne, int garanzia, const std::string& nome);
    void impostaGaranzia(int g);

    Sessione& s_;
    RidottiWindowForm ui_;

    std::string nome_;
    std::string salvatoCome_;  // the file this system is bound to (empty: none yet)
    std::vector<Colonna> colonne_;
    std::array<bool, 91> scelto_{};
    int garanzia_ = 5;
    bool modificato_ = false;
    int modalita_ = 0;  // 0 idle, 1 modifying, 2 inserting
    bool chiusuraConfermata_ = false;
};

}  // namespace klb::gui
