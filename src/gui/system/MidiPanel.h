#pragma once
// The forecast window's music panel ("Musica Midi:"): the files of the
// folder "midi", a volume slider with its echo box and "Close Midi". A click
// on a name plays that file (one at a time); the slider sets the music's
// volume and that of the program's own sounds. The sound font is chosen from
// the list's context menu.
#include <QGroupBox>
#include <filesystem>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;
class MidiPlayer;

class MidiPanel : public QGroupBox {
    Q_OBJECT
public:
    MidiPanel(Sessione& s, QWidget* parent = nullptr);
    ~MidiPanel() override;

    // `CaricaElencoMidi`: names of midi\*.mid, lower case, without ".mid".
    void caricaElenco();
    int numeroFile() const { return numeroFile_; }
    GridWidget* elenco() const { return list_; }
    QSlider* volume() const { return slider_; }
    QLineEdit* testoVolume() const { return text_; }
    QLabel* messaggio() const { return message_; }
    QPushButton* chiudi() const { return close_; }
    QPushButton* nonSiSente() const { return help_; }
    MidiPlayer& player() const { return *player_; }
    // Plays the file of a list row; an empty row only stops the music. A
    // file that cannot play is named in a message box.
    void suona(int row);
    // Stops the music (the window closes, "Close Midi").
    void ferma();
    // Lets the user pick another sound font, or go back to the installed one.
    void scegliSoundFont();

signals:
    void chiusa();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void volumeDaSlider();
    Sessione& s_;
    GridWidget* list_ = nullptr;
    QSlider* slider_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* help_ = nullptr;
    int numeroFile_ = 0;
    std::vector<std::filesystem::path> percorsi_;
    std::unique_ptr<MidiPlayer> player_;
};

}  // namespace klb::gui
