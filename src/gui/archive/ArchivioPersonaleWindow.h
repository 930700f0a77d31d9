#pragma once
// "Seleziona Archivio personale sulle Colonne Vincenti:": the draws of one
// archive with their even, odd and interruption counts; the user selects
// draws by hand or by those counts and saves them as a personal archive,
// opens another archive or deletes the one shown. A thin view over
// core/archive/personal_archives.h.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/personal_archives.h"
#include "gui/archive/ArchivioPersonaleWindowForm.h"
#include "gui/common/AvvisoDialog.h"

class QComboBox;
class QPushButton;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

class ArchivioPersonaleWindow : public QDialog {
    Q_OBJECT
public:
    explicit ArchivioPersonaleWindow(Sessione& s, QWidget* parent = nullptr);

    // Commands, callable by tests.
    void caricaArchivio(const std::string& nome);
    void cambiaRiga(int riga);                    // toggles draw `riga` (1-based)
    void cambiaCondizione(int riga, int valore);  // toggles a condition cell
    void azzeraSelezione();
    void salva();
    void elimina();

    // Name dialog and message box, replaceable in tests. `chiediNome` gets
    // the proposed name and returns the chosen one ("" when cancelled).
    std::function<QString(const QString&)> chiediNome;
    std::function<RispostaAvviso(StileAvviso, const QString&, const QString&, const QString&)>
        avviso;

    const std::string& nomeArchivio() const { return nome_; }
    const std::vector<bool>& selezionate() const { return selezionate_; }
    GridWidget* griglia() const { return ui_.griglia; }
    GridWidget* grigliaCondizioni() const { return ui_.condizioni; }
    QPushButton* bottoneSalva() const { return ui_.salva; }
    QComboBox* archivi() const { return ui_.archivi; }

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void elencaArchivi();
    void applicaCondizioniScelte();
    void coloraRiga(int riga);
    void aggiornaSalva();

    Sessione& s_;
    std::string nome_;
    std::vector<RigaPersonale> righe_;
    std::vector<bool> selezionate_;
    CondizioniPersonali scelte_{};
    ArchivioPersonaleWindowForm ui_;
    bool trascinato_ = false;
};

}  // namespace klb::gui
