#pragma once
// "Unisci sistemi:": two saved systems picked with the column-system
// chooser, a mode, and "Salva col nome" merge them into a new saved system
// (the core's `unisciSistemi` on the job runner). A picked current system
// with unsaved changes is saved first, when the user agrees. One merge per
// opening; the window refuses to close while it runs.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/combine/merge.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace klb::gui {

class JobRunner;
class MainFrame;

// The labels (`lab`` 0..6): the two systems, then the merged one.
enum EtichettaUnione : int {
    kUnioneSistema1 = 0,
    kUnioneSistema2 = 1,
    kUnioneFile = 2,
    kUnioneColonne = 3,
    kUnioneTitoloEliminate = 4,  // "Eliminate ="
    kUnioneEliminate = 5,
    kUnioneAnnullato = 6,  // "Calcolo annullato "
};
// How equal columns are dropped (`opt`` 0..3).
enum EliminaUguali : int { kGaranzia6 = 0, kGaranzia5 = 1, kGaranzia4 = 2, kGaranzia3 = 3 };

class UnisciColonneDialog : public QDialog {
    Q_OBJECT
public:
    explicit UnisciColonneDialog(MainFrame& w, QWidget* parent = nullptr);
    ~UnisciColonneDialog() override;

    // Test hooks: the chooser ("<name>.cna", nullopt for nothing chosen)
    // and the name dialog (nullopt when cancelled).
    std::function<std::optional<std::string>()> scegli;
    std::function<std::optional<QString>()> chiediNome;

    QPushButton* sistema(int i) const { return bottoni_[static_cast<std::size_t>(i)]; }
    QPushButton* salvaColNome() const { return salva_; }
    QPushButton* azzera() const { return azzera_; }
    QPushButton* annulla() const { return annulla_; }
    QPushButton* chiudi() const { return chiudi_; }
    QCheckBox* elimina() const { return check1_; }
    QRadioButton* opzione(int i) const { return opt_[static_cast<std::size_t>(i)]; }
    QLabel* etichetta(int i) const { return lab_[static_cast<std::size_t>(i)]; }
    JobRunner* runner() const { return runner_; }
    bool inCorso() const;

    void azzeraUnione();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void scegliSistema(int quale);
    void salvaEUnisci();
    void finito(bool interrotto);
    ModoUnione modo() const;

    MainFrame& w_;
    JobRunner* runner_ = nullptr;
    std::array<QPushButton*, 2> bottoni_{};
    QPushButton* salva_ = nullptr;
    QPushButton* azzera_ = nullptr;
    QPushButton* annulla_ = nullptr;
    QPushButton* chiudi_ = nullptr;
    QCheckBox* check1_ = nullptr;
    std::array<QRadioButton*, 4> opt_{};  // "Garanzia 6", then 5, 4, 3
    std::array<QLabel*, 7> lab_{};
    std::array<std::string, 2> nomi_;
    std::string unito_;
    std::shared_ptr<EsitoUnioneSistemi> esito_;
};

}  // namespace klb::gui
