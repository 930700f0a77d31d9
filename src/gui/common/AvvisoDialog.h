#pragma once
// The program's own message box: a style chooses the buttons, the icon, the
// Esc and default buttons and the "Non visualizzare" check box; the answer
// names the button pressed and whether the check box was ticked.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QCheckBox;

namespace klb::gui {

// The boxes the program shows. "Sì" is the default button unless a name says
// otherwise; Esc presses "No", "Annulla" or "OK".
enum class StileAvviso {
    SiNo,                      // question: "Sì", "No"
    SiAnnullaNonVisualizzare,  // question: "Sì", "Annulla", with the check box
    SiNoPericolo,              // deletions: "Sì", "No", the skull
    SiAnnullaPericolo,         // "Sì", "Annulla", the skull
    SiAnnullaAttenzione,       // print runs: "Sì", "Annulla", the warning sign
    SiNoPredefinitoNo,         // question whose safe answer is "No" (the default)
    OkNonVisualizzare,         // notice with "OK" and the check box
    Ok,                        // every plain notice and error
    OkAttenzione,              // a refusal that asks nothing: "OK", the warning sign
    OkManomesso,               // "OK" with the skull; the title is always "Ridotto manomesso:"
    SiNoAnnulla,               // save-before-leaving: "Sì", "No", "Annulla" (Esc)
};

// The button that answered, by its caption. Nessuno: the box closed without
// one (a style with no buttons).
enum class Bottone { Nessuno, Si, No, Annulla, Ok };

struct RispostaAvviso {
    Bottone bottone = Bottone::Nessuno;
    bool nonVisualizzare = false;  // "Non visualizzare questo messaggio" was ticked

    friend bool operator==(const RispostaAvviso& r, Bottone b) { return r.bottone == b; }
};

class AvvisoDialog : public QDialog {
    Q_OBJECT
public:
    explicit AvvisoDialog(QWidget* parent = nullptr);

    // Shows the box modally and returns the answer.
    RispostaAvviso mostra(StileAvviso stile, const QString& titolo, const QString& riga1,
                          const QString& riga2, const QString& riga3, const QString& riga4);

    // Prepares the box without running it (tests drive it directly).
    void prepara(StileAvviso stile, const QString& titolo, const std::array<QString, 4>& righe);
    RispostaAvviso risposta() const { return risposta_; }
    // The buttons as placed on screen, 1 to 3 from the left.
    QPushButton* bottone(int i) const { return buttons_[i - 1]; }
    QCheckBox* casella() const { return check_; }
    QLabel* icona() const { return icon_; }

protected:
    void reject() override;  // Esc and the close box answer as the Cancel button
    bool event(QEvent* e) override;

private:
    void rispondi(int i);
    // Its width from its lines and its screen.
    void adattaLarghezza();
    // The widest box its screen shows whole, its frame left out.
    int spazioRighe() const;
    int cornice_ = -1;  // its frame's width when last fitted
    std::array<QLabel*, 4> lines_{};
    std::array<QPushButton*, 3> buttons_{};
    std::array<Bottone, 3> significati_{};  // what each button answers in this style
    QLabel* icon_ = nullptr;
    QCheckBox* check_ = nullptr;
    int cancel_ = 0;
    RispostaAvviso risposta_;
};

// Shorthand used by every window: `Avviso(parent, StileAvviso::Ok, "Titolo:", "", "riga")`.
RispostaAvviso Avviso(QWidget* parent, StileAvviso stile, const QString& titolo,
                      const QString& riga1 = {}, const QString& riga2 = {},
                      const QString& riga3 = {}, const QString& riga4 = {});
// The box of a save that did not end well, in the writer's own words (its
// `errore`, naming the file). A file in place though the disk reported an
// error after its rename (`sostituito`) is saved: the header `nonSalvato`
// ("Impossibile salvare la scheda prova") and `comeEra` (what stays as it
// was) would contradict it, and are left out.
void avvisoSalvataggio(QWidget* parent, const QString& titolo, const QString& nonSalvato,
                       const std::string& errore, bool sostituito, const QString& comeEra = {});
// A message box as the windows show one (style, title, three lines),
// replaceable in tests.
using MostraAvviso = std::function<RispostaAvviso(StileAvviso, const QString&, const QString&,
                                                  const QString&, const QString&)>;

}  // namespace klb::gui
