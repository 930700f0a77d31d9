#pragma once
// `ImpostaStampa` ("Stampa schedine:"): the developed columns of the current
// system on national betting slips, a range of them, with a subscription and
// the slip caption; printed after confirmation or previewed in
// `frm_PrinterPreview`.
#include <QDialog>
#include <memory>
#include <string>

#include "core/preview/printer_preview.h"
#include "core/print/slip_calibration.h"
#include "gui/print/StampaSchedineWindowForm.h"

namespace klb {
struct Sessione;
}

namespace klb::gui {

class StampaSchedineWindow : public QDialog {
    Q_OBJECT
public:
    StampaSchedineWindow(Sessione& s, std::string modoStampa, QWidget* parent = nullptr);

    // `ContaSchedine` failed (no columns, too many slips): the window is not
    // to be shown; the message has been given.
    bool rifiutata() const { return rifiutata_; }
    std::int32_t numeroSchedine() const { return numeroSchedine_; }
    const std::string& modoStampa() const { return modoStampa_; }
    // The file of a print to "PDF" (tests and automation); empty asks.
    void impostaFilePdf(const QString& f) { filePdf_ = f; }
    void impostaIntervallo(int da, int a);
    void impostaAbbonamento(int concorsi);
    // "Solo Schedine", "Con Cedolina", "Cedolina carta" (0..2).
    void impostaCedola(int i);
    int colonnePerSchedina() const { return colonnePerSchedina_; }

    // " Stampa schedine " (after the confirmation) and " Anteprima di stampa ".
    bool stampa();
    void anteprima();

    // "Taratura Stampante": saves the options, opens the calibration window
    // of the slip in use, reads the options back and counts the slips again.
    void taratura();
    // "Anteprima e Stampa Cedolina": the receipt slip window; `subito` prints
    // it at once (the retail windows' way).
    void apriCedolinaCarta(bool subito = false);

    // Saves the options and closes; refused while slips are composed.
    void reject() override;

private:
    // Composes the range; null after a message when the run failed.
    std::shared_ptr<preview::cPrinterPreview> componi(bool stampando, int& pagine);
    bool contaSchedine();
    void leggiTaratura(QWidget* avviso);
    // The options and the calibration the window read well; a failed write
    // is reported.
    void salvaTaratura();
    void avanzamento(bool visibile, bool stampando);

    Sessione& s_;
    std::string modoStampa_;
    QString filePdf_;
    print::TaraturaStampa tar_;
    print::LetturaTaratura letta_;  // which files the close may write back
    std::int32_t numeroSchedine_ = 0;
    int codiceAbbonamento_ = 1;
    int colonnePerSchedina_ = 5;
    bool rifiutata_ = false;
    bool inCorso_ = false;
    bool annulla_ = false;
    StampaSchedineWindowForm ui_;
};

// The command: writes giocate\cedolina.txt, then opens the window.
void apriStampaSchedine(QWidget* parent, Sessione& s);
// The box of a system with no columns to print: develop it first.
void avvisaSenzaColonne(QWidget* parent, const Sessione& s);

}  // namespace klb::gui
