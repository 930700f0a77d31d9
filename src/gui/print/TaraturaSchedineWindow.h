#pragma once
// `ImpostaStampante` ("Taratura Schedine:"): the calibration of the national
// slip on the user's printer. A picture of the slip shows a mark on every
// box where it will print; the marks move as a whole, are spaced, offset by
// area and skewed; a preview and a test print draw a slip with every box
// marked. "OK" saves vrel\variestampa.txt, vrel\generic.txt and
// vrel\stampaver.txt and keeps the new box positions; "Annulla" leaves the
// files, the skew, the alignment, the printer and the box positions as they
// were.
#include <QDialog>
#include <array>

#include "core/base/print_layout.h"
#include "core/print/slip_calibration.h"
#include "gui/print/TaraturaSchedineWindowForm.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class ImmagineSchedina;

class TaraturaSchedineWindow : public QDialog {
    Q_OBJECT
public:
    explicit TaraturaSchedineWindow(Sessione& s, QWidget* parent = nullptr);

    const print::TaraturaSchedine& valori() const { return v_; }
    const print::SegniTaratura& segni() const { return segni_; }
    // The file of a test print to "PDF" (tests and automation).
    void impostaFilePdf(const QString& f) { filePdf_ = f; }

    // " Anteprima di stampa " and "  Prova Stampa  ": false after a message
    // when the marks could not be captured or the page not made.
    bool anteprima(bool stampa);
    // "  Impostazioni Originali  ".
    void impostazioniOriginali();
    // "OK": capture, save; stays open after a message when either fails.
    bool conferma();
    void reject() override;
    void done(int r) override;  // keeps the window's place

    // The arrow commands: `ComPosStampa` 1..4, `ComSpazAB` 1..8.
    void posizione(int freccia);
    void spaziatura(int freccia);
    void impostaScostamento(int i, int valore);
    void impostaDiscrepanza(int valore);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostra();  // every value into its control, the picture laid out
    void disponiVerticale();
    void disponiOrizzontale();

    Sessione& s_;
    print::TaraturaStampa opzioni_;
    print::TaraturaSchedine v_;
    print::SegniTaratura segni_;
    print::LetturaSchedine letta_;
    int passoPosizione_ = 1, passoDistanza_ = 1;
    bool aggiornando_ = false;
    QString filePdf_;
    // What "Annulla" restores.
    std::int16_t allineamento0_ = 0;
    std::string stampante0_;
    LayoutStampa layout0_;

    ImmagineSchedina* immagine_ = nullptr;
    TaraturaSchedineWindowForm ui_;
};

// The command "Taratura stampante" and the print windows' "Taratura
// Stampante": the national or the universal calibration window by
// `SchedinaEstera`.
void apriTaraturaStampante(QWidget* parent, Sessione& s);

}  // namespace klb::gui
