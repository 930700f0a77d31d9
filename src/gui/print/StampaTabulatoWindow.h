#pragma once
// "Stampa tabulato:": the sections of the listing, its character size, the
// printer and the copies; composes the listing off the UI thread, then
// previews it or prints every copy as one job.
#include <QDialog>
#include <memory>

#include "core/print/listing_summary.h"
#include "gui/print/StampaTabulatoWindowForm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class JobRunner;

// What a run composes: the full listing, or the column pages alone for the
// windows that print slips (custom slips: the chosen size; national slips:
// the slips' layout with their SuperStar numbers).
enum class ModoTabulato { Prospetto, Colonne, ColonneSchedine };

class StampaTabulatoWindow : public QDialog {
    Q_OBJECT
public:
    // A column mode ticks "Stampa Colonne", previews the column pages as
    // soon as the window shows and closes with the preview.
    explicit StampaTabulatoWindow(Sessione& s, QWidget* parent = nullptr,
                                  ModoTabulato modo = ModoTabulato::Prospetto);
    ~StampaTabulatoWindow() override;

    QCheckBox* sezione(int i) const { return ui_.sezioni[i]; }
    QCheckBox* selezionaTutto() const { return ui_.tutto; }
    QRadioButton* carattere(int k) const { return ui_.caratteri[k]; }
    QSpinBox* copie() const { return ui_.copie; }
    QComboBox* stampanti() const { return ui_.stampanti; }
    QPushButton* anteprima() const { return ui_.anteprima; }
    QPushButton* stampa() const { return ui_.stampa; }
    QPushButton* annulla() const { return ui_.annulla; }
    bool inCorso() const;
    // Tests: where a print to "PDF" goes, and whether the preview is shown.
    void setFilePdf(const QString& f) { filePdf_ = f; }
    void setMostraAnteprima(bool v) { mostraAnteprima_ = v; }
    // The last document composed (tests).
    std::shared_ptr<preview::cPrinterPreview> documento() const { return doc_; }
    // Starts a run: a preview, or the copies on the printer. Returns when composing
    // has been handed to the job runner.
    void avviaRun(bool suStampante);
    void attendi();

    void reject() override;  // refused while a run composes

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void fine(bool interrotto);
    void abilita(bool v);
    int indiceCarattere() const;
    void chiusura();

    Sessione& s_;
    StampaTabulatoWindowForm ui_;
    JobRunner* runner_ = nullptr;
    std::shared_ptr<preview::cPrinterPreview> doc_;
    bool suStampante_ = false;
    bool riuscito_ = false;
    bool annullato_ = false;
    bool mostraAnteprima_ = true;
    QString filePdf_;
    ModoTabulato modo_;
    bool avviato_ = false;
    int errore_ = 0;  // the failure of the last run (avvisoErroreTabulato), 0 none
    print::AvvisoColonne avvisoColonne_;
};

// Opens the window modally for the current system.
void apriStampaTabulato(QWidget* parent, Sessione& s, ModoTabulato modo = ModoTabulato::Prospetto);

}  // namespace klb::gui
