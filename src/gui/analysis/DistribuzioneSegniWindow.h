#pragma once
// "Distribuzione segni:": how many columns of the system hold each of the 90
// numbers, as 90 bars and as a table.
#include <QDialog>
#include <memory>
#include <optional>

#include "core/analysis/number_count.h"

class QGroupBox;
class QPushButton;
class QToolButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GraficoBarre;
class GridWidget;
class JobRunner;

class DistribuzioneSegniWindow : public QDialog {
    Q_OBJECT
public:
    explicit DistribuzioneSegniWindow(Sessione& s, QWidget* parent = nullptr);
    ~DistribuzioneSegniWindow() override;

    void avvia();           // `Esci` (1)
    void fermaOChiudi();    // `Esci` (0)
    void tabella();         // `Esci` (2): shows or hides the table
    void stampa();          // `ComStampa`
    bool inCorso() const;
    void attendi();

    GraficoBarre* grafico() const { return grafico_; }
    GridWidget* griglia() const { return griglia_; }
    QGroupBox* cornice() const { return frame_; }
    QString filePdf;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void mostra(const analisi::DistribuzioneSalvata& d);
    void fine(bool interrotto);

    Sessione& s_;
    GraficoBarre* grafico_ = nullptr;
    GridWidget* griglia_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    QPushButton* tab_ = nullptr;
    QToolButton* avvia_ = nullptr;
    QToolButton* stampa_ = nullptr;
    JobRunner* job_ = nullptr;
    struct Esito {
        std::optional<analisi::ConteggioNumeri> conti;
        bool fileMancante = false;
    };
    std::shared_ptr<Esito> esito_;
    int senzaAvvio_ = 0;  // `SenzaAvvioAutomatico`
    bool chiudiAllaFine_ = false;
};

}  // namespace klb::gui
