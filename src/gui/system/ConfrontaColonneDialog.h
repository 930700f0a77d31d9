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

    QComboBox* operatore() const { return operatore_; }
    QComboBox* sistema(int i) const { return sistemi_[static_cast<std::size_t>(i)]; }
    QLineEdit* destinazione() const { return destinazione_; }
    QLineEdit* rangeDa() const { return rangeDa_; }
    QLineEdit* rangeA() const { return rangeA_; }
    QLineEdit* puntiDa(int i) const { return puntiDa_[static_cast<std::size_t>(i)]; }
    QLineEdit* puntiA(int i) const { return puntiA_[static_cast<std::size_t>(i)]; }
    QLineEdit* consecutivita(int i) const { return cons_[static_cast<std::size_t>(i)]; }
    QLineEdit* daSostituire(int i) const { return tex1_[static_cast<std::size_t>(i)]; }
    QLineEdit* sostituto(int i) const { return tex2_[static_cast<std::size_t>(i)]; }
    QPushButton* avvia() const { return avvia_; }
    QPushButton* annulla() const { return annulla_; }
    QPushButton* nuovoCalcolo() const { return nuovo_; }
    QPushButton* chiudi() const { return chiudi_; }
    QPushButton* mostraSegni() const { return mostra_; }
    QTableWidget* segni() const { return segni_; }
    QLabel* risultato(int i) const;  // 2 file name, 3 columns, 5 dropped
    QGroupBox* puntiFrame() const { return frame6_; }
    QGroupBox* sostituzioneFrame() const { return frame7_; }
    QGroupBox* rangeFrame() const { return frame22_; }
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
    QComboBox* operatore_ = nullptr;
    std::array<QComboBox*, 2> sistemi_{};
    QLabel* labSecondo_ = nullptr;
    QGroupBox* frame22_ = nullptr;
    QLineEdit* rangeDa_ = nullptr;
    QLineEdit* rangeA_ = nullptr;
    QLineEdit* destinazione_ = nullptr;
    QProgressBar* barra_ = nullptr;
    std::array<QLabel*, 6> lab_{};
    QPushButton* avvia_ = nullptr;
    QPushButton* annulla_ = nullptr;
    QPushButton* nuovo_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    std::array<QLineEdit*, 6> puntiDa_{}, puntiA_{}, cons_{};
    QGroupBox* frame7_ = nullptr;
    std::array<QLineEdit*, 5> tex1_{}, tex2_{};
    QLineEdit* sostDa_ = nullptr;
    QLineEdit* sostA_ = nullptr;
    QPushButton* mostra_ = nullptr;
    QTableWidget* segni_ = nullptr;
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
