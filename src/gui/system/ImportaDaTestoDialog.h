#pragma once
// "Importa da testo..": brings columns from a text file into the current
// system, added to it or as a new system, and saves them with the system.
#include <QDialog>

class QRadioButton;
class QCheckBox;
class QLabel;
class QPushButton;

namespace klb::gui {

class MainFrame;

class ImportaDaTestoDialog : public QDialog {
    Q_OBJECT
public:
    ImportaDaTestoDialog(MainFrame& main, QWidget* parent = nullptr);
    ~ImportaDaTestoDialog() override;

    // Imports `path` in the chosen mode; false when nothing was imported.
    bool importaFile(const QString& path);

    QRadioButton* opzioneAggiungi() const { return aggiungi_; }
    QRadioButton* opzioneNuovo() const { return nuovo_; }
    QCheckBox* rielaborazione() const { return rical_; }
    QLabel* spiegazione() const { return label_; }
    QLabel* attesa() const { return attesa_; }
    // What went wrong in the last import (empty after a good one).
    const QString& ultimoErrore() const { return errore_; }

private:
    void aggiornaTesto();
    void scegliFile();
    MainFrame& main_;
    QRadioButton* aggiungi_ = nullptr;
    QRadioButton* nuovo_ = nullptr;
    QCheckBox* rical_ = nullptr;
    QLabel* label_ = nullptr;
    QLabel* attesa_ = nullptr;
    int salvaColonnePrima_ = 0;
    QString errore_;
};

}  // namespace klb::gui
