#pragma once
// "Ridotti Immediati:": a forecast of its own on a board, the catalogue
// systems that fit it, and the chosen system made the current system
// ("&Adatta al pronostico"), printed on slips ("  Imposta Per Stampa  ")
// or shown in the listing and analysis windows.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "core/retail/immediate.h"
#include "gui/retail/RidottiImmediatiWindowForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QGroupBox;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class ForecastBoard;
class GridWidget;
class MainFrame;

class RidottiImmediatiWindow : public QDialog {
    Q_OBJECT
public:
    RidottiImmediatiWindow(MainFrame& w, QWidget* parent = nullptr);
    ~RidottiImmediatiWindow() override;

    // The chosen system became the current system: the opener refreshes the
    // forecast window.
    bool adottato() const { return adottato_; }

    ForecastBoard* tabellone() const { return ui_.board; }
    GridWidget* elenco() const { return ui_.list; }
    QPushButton* comando(int i) const { return ui_.apri[i]; }
    QPushButton* vista(int i) const { return ui_.viste[i]; }
    QScrollBar* barraQuote() const { return ui_.quote; }
    QScrollBar* barraNome() const { return ui_.nome; }
    QLabel* colonne() const { return ui_.labCol; }
    QLabel* prezzo() const { return ui_.labPrezzo; }
    // Chooses list row r (1-based) as the current row.
    void scegliRiga(int r);
    // The name of the system as printed: "N" and the name bar.
    QString nomeSistemaRidotto() const;

    // The file a print to "PDF" goes to (tests and automation).
    void impostaFilePdf(const QString& f) { filePdf_ = f; }

    // `CommApri_Click`: 0 "&Adatta al pronostico", 1 the print button, 2 "&Chiudi".
    void eseguiComando(int i);
    // `ComTabulato_Click`: 0 listing, 1 win distribution, 2 win graph,
    // 3 comparison with the archive, 4 number distribution, 5 check.
    void eseguiVista(int i);

    // Replaces the views' windows (tests); by default the program's own.
    std::function<void(int)> apriVista;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void aggiornaPronostico();  // `AggiornaPronosticoRidotto`
    void mostraCosto();         // `MostraCostoRidotto`
    void ordina(int colonna);
    // The loading steps; false after the message of a refusal.
    bool carica(retail::RidottoCaricato& r);
    void chiudi();

    MainFrame& w_;
    Sessione& s_;
    std::vector<retail::RigaRidotto> tutte_;
    std::vector<retail::RigaRidotto> righe_;  // the rows listed
    // The entry shown on list row r (1-based), null for an empty row.
    const retail::RigaRidotto* rigaElencata(int r) const;
    std::string parte_;
    bool adatti_ = false;
    bool adottato_ = false;
    bool chiuso_ = false;
    int verso_[8] = {};
    QString filePdf_;

    RidottiImmediatiWindowForm ui_;
};

// The command of the menu and of the forecast window's button.
void apriRidottiImmediati(MainFrame& w);

}  // namespace klb::gui
