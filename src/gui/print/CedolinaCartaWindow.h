#pragma once
// `InposCedolina` ("Anteprima Cedolina:"): the receipt slip of the system
// handed over in giocate\cedolina.txt, laid out in twips as it prints: the
// numbers in play, the system's data, the cost or the share, the shop's
// header, a picture of the catalogue with its personal text, three
// advertising lines and the validation box. The user picks the picture, the
// policy and the colours; "Chiudi" keeps them. The print run renders the
// window's client area and prints it on A4, previewed or at once.
#include <QDialog>
#include <QImage>
#include <array>
#include <string>

#include "core/print/receipt_slip.h"
#include "core/print/slip_pictures.h"
#include "gui/print/CedolinaCartaWindowForm.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class DisegnoCedolina;

struct OpzioniCedolina {
    bool stampaSubito = false;  // print while opening, then close
    std::int32_t quote = 1;     // `QuoteRidotto`: the shares of the system
    QString filePdf;            // the file of a print to "PDF" (tests and automation)
};

class CedolinaCartaWindow : public QDialog {
    Q_OBJECT
public:
    CedolinaCartaWindow(Sessione& s, OpzioniCedolina o, QWidget* parent = nullptr);

    // The print run: previewed, or straight to the printer. False after a
    // message when nothing could be printed.
    bool eseguiStampa(bool anteprima);
    // Whether the slip went to a printer (at once, or from the preview).
    bool stampata() const { return stampata_; }

    // "Chiudi": saves the picture settings, the category and the slip
    // settings, then closes; "Annulla" closes without saving.
    void chiudi();
    void reject() override;

    // The palette applied to an element (`ElementoColore` 0..11).
    void coloraElemento(int elemento, std::uint32_t colore);
    void scegliCategoria(const QString& categoria);
    void mostraFoto(int indice);
    void impostaModo(int modo);

    const print::ImpostazioniCedolina& impostazioni() const { return ced_; }
    const print::ImpostazioniFoto& foto() const { return foto_; }
    const print::TestiCedolina& testi() const { return testi_; }
    const std::string& cartella() const { return cartella_; }
    int fotoCorrente() const { return fotoCorrente_; }
    QLineEdit* scritta() const { return ui_.scritta; }
    std::array<QLineEdit*, 3> pubblicita() const { return ui_.pubblicita; }

private:
    void elencaFoto();
    void applicaColori();
    void prendiTesti();  // the personal text and advertising lines into the settings

    Sessione& s_;
    OpzioniCedolina o_;
    print::CedolinaGiocata ced0_;
    print::TestiCedolina testi_;
    print::ImpostazioniCedolina ced_;
    print::ImpostazioniFoto foto_;
    std::string cartella_;
    std::vector<std::string> nomiFoto_;
    int fotoCorrente_ = 0;
    int elemento_ = 0;
    bool caricando_ = true;
    bool inCorso_ = false;
    bool stampata_ = false;

    DisegnoCedolina* slip_ = nullptr;
    CedolinaCartaWindowForm ui_;
};

// The slip window's "Anteprima e Stampa Cedolina" and the retail windows'
// receipt: opens the receipt slip window (at once: prints it and closes).
// True when the receipt reached a printer, at once or from its preview.
bool apriCedolina(QWidget* parent, Sessione& s, const OpzioniCedolina& o);

}  // namespace klb::gui
