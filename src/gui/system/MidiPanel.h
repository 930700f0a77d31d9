#pragma once
// The forecast window's music panel ("Musica Midi:"): the files of the
// folder "midi", a volume slider with its echo box and "Close Midi". This
// build has no MIDI synthesizer: choosing a file says so plainly; the
// slider sets the volume of the program's own sounds.
#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class GridWidget;

class MidiPanel : public QGroupBox {
    Q_OBJECT
public:
    MidiPanel(Sessione& s, QWidget* parent = nullptr);

    // `CaricaElencoMidi`: names of midi\*.mid, lower case, without ".mid".
    void caricaElenco();
    int numeroFile() const { return numeroFile_; }
    GridWidget* elenco() const { return list_; }
    QSlider* volume() const { return slider_; }
    QLineEdit* testoVolume() const { return text_; }
    QLabel* messaggio() const { return message_; }
    QPushButton* chiudi() const { return close_; }
    QPushButton* nonSiSente() const { return help_; }
    // Plays the file of a list row (reports that no synthesizer is present).
    void suona(int row);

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
};

}  // namespace klb::gui
