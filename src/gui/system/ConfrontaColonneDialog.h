#pragma once
// "Confronta Colonne:": one or two saved systems, one of fourteen
// operators and a result name make a new saved system. The run is the
// core's `combinaSistemi` on the job runner; only "Annulla" acts on it, and
// the window refuses to close meanwhile. The current system is never
// touched.
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/base/portable_random.h"
#include "core/combine/combine.h"
#include "gui/system/ConfrontaColonneDialogForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class JobRunner;

class ConfrontaColonneDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConfrontaColonneDialog(Sessione& s, QWidget* parent = nullptr);
    ~ConfrontaColonneDialog() override;

    QComboBox* operatore() const { return ui_.operatore; }
    QComboBox* sistema(int i) const { return ui_.sistemi[static_cast<std::size_t>(i)]; }
    QLineEdit* destinazione() const { return ui_.destinazione; }
    QLineEdit* rangeDa() const { return ui_.rangeDa; }
    QLineEdit* rangeA() const { return ui_.rangeA; }
    QLineEdit* puntiDa(int i) const { return ui_.puntiDa[static_cast<std::size_t>(i)]; }
    QLineEdit* puntiA(int i) const { return ui_.puntiA[static_cast<std::size_t>(i)]; }
    QLineEdit* consecutivita(int i) const { return ui_.cons[static_cast<std::size_t>(i)]; }
    QLineEdit* daSostituire(int i) const { return ui_.tex1[static_cast<std::size_t>(i)]; }
    QLineEdit* sostituto(int i) const { return ui_.tex2[static_cast<std::size_t>(i)]; }
    QPushButton* avvia() const { return ui_.avvia; }
    QPushButton* annulla() const { return ui_.annulla; }
    QPushButton* nuovoCalcolo() const { return ui_.nuovo; }
    QPushButton* chiudi() const { return ui_.chiudi; }
    QPushButton* mostraSegni() const { return ui_.mostra; }
    QTableWidget* segni() const { return ui_.segni; }
    QLabel* risultato(int i) const;  // 2 file name, 3 columns, 5 dropped
    QGroupBox* puntiFrame() const { return ui_.frame6; }
    QGroupBox* sostituzioneFrame() const { return ui_.frame7; }
    QGroupBox* rangeFrame() const { return ui_.frame22; }
    JobRunner* runner() const { return runner_; }
    bool inCorso() const;

    // The system lists read again from the folder.
    void aggiornaListe();
    // The start command; the run goes on in the background.
    void avviaCalcolo();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void sceltaCambiata(int quale);
    // What a box does with its text when the focus leaves it.
    void correggi(QLineEdit* e);
    // Up and Down move to the same column's box of the row above or below.
    bool sposta(QLineEdit* e, int verso);
    void impostaRange(QLineEdit* a, long long n);
    long long conteggioScelto(int lista) const;
    std::string nomeScelto(int lista) const;
    void finito(bool interrotto);
    void azzeraElaborazione();
    void nuovoCalcolo_();
    void contaSegni();
    ParametriCombina parametri() const;

    Sessione& s_;
    JobRunner* runner_ = nullptr;
    ConfrontaColonneDialogForm ui_;
    bool aggiornando_ = false;
    long long massimo_ = 0;  // `MassimoIntervallo`
    // What the running job hands back.
    enum class Lavoro { Nessuno, Calcolo, Segni };
    Lavoro lavoro_ = Lavoro::Nessuno;
    std::shared_ptr<EsitoCombina> esito_;
    std::shared_ptr<std::optional<std::array<long long, 91>>> conteggio_;
    std::shared_ptr<PortableRandom> caso_;
};

}  // namespace klb::gui
