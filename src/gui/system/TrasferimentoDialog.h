#pragma once
// "Esporta,   Importa:": copies a saved system (definition and columns) or a
// crossword grid between the program's folders and another folder.
#include <QDialog>
#include <vector>

#include "core/system/transfer.h"

class QRadioButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class TrasferimentoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TrasferimentoDialog(Sessione& s, QWidget* parent = nullptr);
    ~TrasferimentoDialog() override;

    // The other side of the transfer (the "drive").
    void impostaCartella(const QString& path);
    void impostaModo(ModoTrasferimento modo);
    // Transfers the selected row; false when nothing was copied.
    bool trasferisciSelezione();

    QTableWidget* elenco() const { return grid_; }
    QLineEdit* nomeScelto() const { return nome_; }
    QPushButton* bottoneTrasferisci() const { return apri_; }
    QLabel* spiegazione() const { return label_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ricostruisci();
    void scegliCartella();
    Sessione& s_;
    ModoTrasferimento modo_ = ModoTrasferimento::Esporta;
    QString cartella_;
    std::vector<VoceTrasferimento> voci_;
    QRadioButton* esporta_ = nullptr;
    QRadioButton* importa_ = nullptr;
    QLineEdit* cartellaEdit_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* nome_ = nullptr;
    QLabel* label_ = nullptr;
    QLabel* attesa_ = nullptr;
    QPushButton* apri_ = nullptr;
};

}  // namespace klb::gui
