#pragma once
// The "Link" window (`Links`) and the "Punti tra Condizioni" window
// (`LinksPunti`) on the one condition-dialog frame: the conditions in play
// beside the members of the current link or quadro, moves between the two
// lists, the Da/A ranges, stepping through, deleting and sorting groups, a
// listed condition's own window on the right button, and the share of past
// draws per count of failed members (links) or per score (quadri).
#include <QVector>
#include <array>

#include "core/condition_windows/link_stats.h"
#include "core/condition_windows/links.h"
#include "gui/conditions/ConditionDialog.h"
#include "gui/conditions/GroupConditionDialogForm.h"

class QComboBox;
class QLabel;

namespace klb::gui {

class GroupConditionDialog : public ConditionDialog {
    Q_OBJECT
public:
    GroupConditionDialog(MainFrame& w, TipoGruppo tipo, QWidget* parent = nullptr);

    TipoGruppo tipo() const { return tipo_; }
    int gruppoCorrente() const { return corrente_; }
    // `msfLink1`` (conditions in play) and `MSFLink2` (members).
    GridWidget* elencoLiberi() const { return ui_.msfLink[GroupConditionDialogForm::Liberi]; }
    GridWidget* elencoMembri() const { return ui_.msfLink[GroupConditionDialogForm::Membri]; }
    // `ComTogAgg`(i): "<>", "--", "+", "Elimina ...", "Ordina",
    // " Statistiche sulle colonne vincenti ".
    enum Comando {
        Sposta = 0,
        Precedente = 1,
        Successivo = 2,
        Elimina = 3,
        Ordina = 4,
        Statistiche = 5
    };
    QPushButton* comando(int i) const;
    // The Da/A lists: 0 the group's range (`combo1``), 1 the summed
    // deviation across links (`CombTra`, links only), 2 the failed groups
    // (`CombTraL`); `k` 0 Da, 1 A.
    QComboBox* limite(int coppia, int k) const {
        return ui_.combo[static_cast<std::size_t>(coppia * 2 + k)];
    }
    QLabel* etichettaNumero() const { return ui_.label1; }
    QLabel* etichettaScartate() const { return ui_.labSt; }

    // Gestures (the buttons and tests): select a row of a list (0 or 1),
    // move it, choose a value in a Da/A list as the user does, a right
    // click on a row.
    void selezionaRiga(int lista, int riga);
    void sposta();
    void scegliLimite(int coppia, int k, int valore);
    void apriRiga(int lista, int riga);

protected:
    void primaDelCalcolo() override;
    void primaDiConfermare() override;
    void preparaStatistiche() override;
    void calcolaStatisticheArchivio() override;
    void mostraDistribuzioneSistema() override {}

private:
    void costruisciEditor();
    void mostraGruppo();
    void riempiElenchi();
    void aggiornaIntervallo();
    void riempiCoppia(int coppia, int minimo, int massimo, CoppiaDaA valori);
    void cambiaGruppo(int passo);
    void elimina();
    void dopoModifica();
    int codiceRiga(int lista, int riga) const;

    TipoGruppo tipo_;
    int corrente_ = 1;
    int ultimoElenco_ = 0;  // `UltimoElenco` - 1
    bool apertura_ = true;
    std::vector<int> righe_[2];  // codes as listed
    GroupConditionDialogForm ui_;
    std::array<CoppiaDaA, 3> applicati_{};  // `UltimiValoriCombo`
    CacheValoriArchivio cache_;
};

// Registers both windows with the opener and wires their menu items.
void installaFinestreLink(MainFrame& w);

}  // namespace klb::gui
