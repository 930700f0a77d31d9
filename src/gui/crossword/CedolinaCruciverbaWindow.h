#pragma once
// "Cedolina Cruciverba:": the crossword slip. The grid, the numbers in play,
// the figures of the developed crossword, a picture from the slip picture
// library with its personal text, the colours of eleven elements ("Cambia
// Colori"), the print ("  Anteprima Stampa  ") of the slip alone, and "OK"
// storing the colours and the picture tables. Figures and files are
// core/print/summary and core/print/slip_pictures.
#include <QDialog>
#include <array>

#include "core/print/slip_pictures.h"
#include "core/print/summary.h"
#include "gui/crossword/CedolinaCruciverbaWindowForm.h"

namespace klb {
struct Sessione;
}

namespace klb::gui {

class CedolinaCruciverbaWindow : public QDialog {
    Q_OBJECT
public:
    explicit CedolinaCruciverbaWindow(Sessione& s, QWidget* parent = nullptr);

    // `comChiudi``, by CedolinaCruciverbaWindowForm::Comando.
    void comChiudi(int indice);
    // `comStampa``: the slip's preview; `filePdf` prints there at once (tests).
    void stampa(const QString& filePdf = {});
    // `optColora`` i, then a click on palette cell (row, column).
    void scegliElemento(int i);
    void applicaColore(int riga, int col);
    // A category of `list3`` chosen (`cambiaCartella``).
    void cambiaCartella(int riga);

    QWidget* cedolina() const { return ui_.picture1; }
    QLabel* etichetta(int i) const;  // `label1`` index i
    GridWidget* griglia() const { return ui_.msCruc; }
    GridWidget* numeri() const { return ui_.msCasuale; }
    QGroupBox* cornice() const { return ui_.frame1; }
    QGroupBox* colori() const { return ui_.frame7; }
    QComboBox* foto() const { return ui_.combFoto; }
    QListWidget* categorie() const { return ui_.list3; }
    QLineEdit* scritta() const { return ui_.texScritta; }
    const ColoriCedolina& coloreCorrente() const { return colori_; }

protected:
    void done(int r) override;

private:
    void costruisci();
    void mostraFigure();
    void coloraNumeri();
    void disegnaCruciverba();
    void coloraEtichette();
    void mostraFoto();
    void elencaFoto();
    void leggiCartac();
    bool salvaCartac(std::string* errore = nullptr, bool* sostituito = nullptr);
    void scegliFoto();
    void prendiScritta();

    Sessione& s_;
    std::array<std::int32_t, 91> stato_{};  // `StatoNumeriCedolina`
    ColoriCedolina colori_;
    int elemento_ = 0;  // `ElementoColore`
    // Pictures: the folder (`CartellaFoto`), its tables, the one shown.
    std::string cartella_;
    print::ImpostazioniFoto foto_;
    int fotoCorrente_ = 0;
    bool cambiando_ = false;

    CedolinaCruciverbaWindowForm ui_;
};

}  // namespace klb::gui
