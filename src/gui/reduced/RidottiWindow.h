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
    enum Tasto { Apri, Nuovo, Salva, SalvaConNome, Elimina, Modifica, Inserisci, Chiudi, Conferma, Annulla };
    explicit RidottiWindow(Sessione& s, QWidget* parent = nullptr);

    QPushButton* tasto(Tasto t) const { return tasti_[t]; }
    GridWidget* elenco() const { return list_; }
    GridWidget* tavola() const { return board_; }
    QRadioButton* garanzia(int g) const { return gar_[static_cast<std::size_t>(g - 2)]; }
    QLineEdit* numeriInGioco() const { return inGioco_; }
    QLineEdit* numeriCapogiochi() const { return capigioco_; }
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
    std::array<QPushButton*, 10> tasti_{};
    std::array<QRadioButton*, 4> gar_{};
    GridWidget* list_ = nullptr;
    GridWidget* board_ = nullptr;
    QGroupBox* frameBoard_ = nullptr;
    QGroupBox* frameGar_ = nullptr;
    QLineEdit* inGioco_ = nullptr;
    QLineEdit* capigioco_ = nullptr;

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
