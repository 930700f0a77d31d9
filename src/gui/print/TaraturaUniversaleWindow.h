#pragma once
// `PannelloCreazone` ("Taratura Universale:"): the calibration of slips of
// any layout, kept by name (vrel\<name>.txx, vrel\<name>.txr). The design
// view draws one panel on a 22 by 22 grid; the calibration view moves and
// spaces the marks over a dot picture; a preview and a test print mark every
// box of every panel. `GestionePanello` ("Apri Tararura di stampa:") lists,
// opens and deletes the saved calibrations.
#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "core/base/print_layout.h"
#include "core/print/slip_calibration.h"
#include "core/print/slip_panels.h"
#include "gui/print/TaraturaUniversaleWindowForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QWidget;

namespace klb {
struct Impostazioni;
struct Sessione;
class DataRoot;
}  // namespace klb

namespace klb::gui {

class ApriTaraturaDialog : public QDialog {
    Q_OBJECT
public:
    // `impostazioni`, when given, keeps the window's place.
    explicit ApriTaraturaDialog(const DataRoot& root, QWidget* parent = nullptr,
                                Impostazioni* impostazioni = nullptr);
    // The calibration opened; nullopt when the window closed without one.
    const std::optional<std::string>& scelta() const { return scelta_; }
    QTableWidget* griglia() const { return griglia_; }
    void apri();
    // Deletes the current row's calibration after "Sì".
    void elimina();

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void elenca();
    QString nomeCorrente() const;
    const DataRoot& root_;
    Impostazioni* impostazioni_ = nullptr;
    QTableWidget* griglia_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::optional<std::string> scelta_;
};

class PuntiniPannelli;

class TaraturaUniversaleWindow : public QDialog {
    Q_OBJECT
public:
    explicit TaraturaUniversaleWindow(Sessione& s, QWidget* parent = nullptr);

    const print::TaraturaStampa& valori() const { return t_; }
    const print::GrigliaPannello& griglia() const { return g_; }
    const LayoutStampa& pannelli() const { return lay_; }
    QTableWidget* tabella() const { return ui_.tabella; }
    bool modificata() const { return modificata_; }
    QLabel* avvisoPagina() const { return ui_.avvisoPagina; }
    void impostaFilePdf(const QString& f) { filePdf_ = f; }

    // The commands.
    void cliccaCasella(int riga, int colonna);
    void impostaNumeri(int n);
    void impostaPannelli(int across, int down);
    void impostaScrittura(int orientamento, int direzione);
    bool salva();                         // " Salva Taratura  "
    bool salvaConNome(const QString& n);  // "  Salva taratura col nome  " with the name given
    void apriTaratura();                  // "  Apri Taratura  "
    bool anteprima(bool stampa);          // "  Anteprima  ", "  Prova Stampa  "
    void cambiaVista();
    void freccia(int gruppo, int i);  // the calibration view's arrows
    void ok();
    void reject() override;
    void done(int r) override;  // keeps the window's place

private:
    void leggi();  // the calibration of the current name
    void mostraValori();
    void numera();
    void modifica() {
        modificata_ = true;
        aggiornaAvvisoPagina();
    }
    // Names the panels that would fall off the page (empty when all fit).
    void aggiornaAvvisoPagina();
    bool scrivi();

    Sessione& s_;
    std::string nome_;
    print::TaraturaStampa t_;
    print::GrigliaPannello g_;
    LayoutStampa lay_;
    bool modificata_ = false;
    bool caricando_ = false;
    // The comment is drawn from the opening to the first save, then as the
    // stored setting says.
    bool commento_ = true;
    QString filePdf_;
    // What "Annulla" restores.
    LayoutStampa layout0_;
    std::string nome0_, stampante0_;

    TaraturaUniversaleWindowForm ui_;
    PuntiniPannelli* puntini_ = nullptr;
};

}  // namespace klb::gui
