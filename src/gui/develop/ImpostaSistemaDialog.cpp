/*
 * Connects the controls of a ready-made form to a private ModelloOpzioni holding the development
 * options. The constructor fills the model from the session, costruisci() builds the form and
 * attaches the handlers, and mostra() brings the controls in line with the model. Handlers change
 * the model alone; the session receives the options in conferma(), through
 * confermaOpzioniSviluppo(). The window position is restored at the end of construction and saved
 * in done().
 */
#include "gui/develop/ImpostaSistemaDialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/develop/orthogonal_codes.h"
#include "core/session/develop_services.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
constexpr int kPosizioneImpostaSistema = 29;  // `ParametriQuadri` 29 and 30
}  // namespace

// The dialog works on the caller's session by reference, so the session has to live longer than
// the dialog. Without a main frame the options are still confirmed, but no command state is
// updated.
ImpostaSistemaDialog::ImpostaSistemaDialog(Sessione& s, MainFrame* main, QWidget* parent)
    : QDialog(parent), s_(s), main_(main) {
    setWindowTitle("Imposta sistema:");
    m_ = std::make_unique<ModelloOpzioni>(leggiValoriSviluppo(s_));
    costruisci();
    mostra();
    ripristinaPosizione(this, s_.impostazioni, kPosizioneImpostaSistema);
}

ImpostaSistemaDialog::~ImpostaSistemaDialog() = default;

void ImpostaSistemaDialog::costruisci() {
    // This has to come first: the connections below and mostra() use the widgets and button groups
    // it creates.
    ui_.setupUi(this);
    connect(ui_.gruppoSviluppo, &QButtonGroup::idClicked, this, [this](int i) {
        m_->scegliSviluppo(i);
        mostra();
    });
    // valueChanged is emitted for changes made by code too, so this handler relies on mostra()
    // blocking signals while it sets the slider.
    connect(ui_.slider, &QSlider::valueChanged, this, [this](int v) {
        m_->impostaSlider(v);
        mostra();
    });
    // textEdited reports typing but not setText(), so a text corrected by the model does not come
    // back here as input.
    connect(ui_.testoPercentuale, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_->impostaTestoPercentuale(t.toStdString());
        mostra();
    });
    connect(ui_.differenza, &QCheckBox::clicked, this, [this](bool on) {
        m_->impostaDifferenza(on);
        mostra();
    });
    // There is no redraw here: the spin box already shows the value the user has just set.
    connect(ui_.valoreDifferenza, &QSpinBox::valueChanged, this,
            [this](int v) { m_->impostaValoreDifferenza(v); });
    connect(ui_.ortogonale, &QCheckBox::clicked, this, [this](bool on) {
        m_->impostaOrtogonale(on);
        mostra();
    });
    connect(ui_.vociOrtogonali, &QComboBox::activated, this,
            [this](int i) { m_->scegliVoceOrtogonale(i); });
    connect(ui_.calcoloImmediato, &QCheckBox::clicked, this, [this](bool on) {
        // The answer is kept until the controls are redrawn, so that the notice appears over a
        // dialog already showing the new choice.
        const AvvisoOpzioni a = m_->impostaCalcoloImmediato(on);
        mostra();
        avvisa(a);
    });
    connect(ui_.gruppoElaborazione, &QButtonGroup::idClicked, this, [this](int i) {
        const AvvisoOpzioni a = m_->scegliElaborazione(i);
        mostra();
        avvisa(a);
    });
    connect(ui_.visualizza, &QCheckBox::clicked, this, [this](bool on) {
        const AvvisoOpzioni a = m_->impostaVisualizza(on);
        mostra();
        avvisa(a);
    });
    connect(ui_.salvaColonne, &QCheckBox::clicked, this,
            [this](bool on) { m_->impostaSalvaColonne(on); });
    connect(ui_.avviso, &QCheckBox::clicked, this, [this](bool on) {
        m_->impostaAvviso(on);
        mostra();
    });
    connect(ui_.gruppoSuono, &QButtonGroup::idClicked, this, [this](int i) { m_->scegliSuono(i); });
    connect(ui_.mescola, &QCheckBox::clicked, this, [this](bool on) { m_->impostaMescola(on); });
    // Price steps are made in eventFilter(), as the button has no clicked connection.
    ui_.costo->installEventFilter(this);
    connect(ui_.gruppoSchedina, &QButtonGroup::idClicked, this,
            [this](int i) { m_->scegliSchedina(i); });
    ui_.concorso->installEventFilter(this);
    connect(ui_.concorso, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_->impostaTestoConcorso(t.toStdString());
        mostra();
    });
    // Cancelling never reaches conferma(), so the model's changes are lost, while done() still
    // saves the position.
    connect(ui_.annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_.ok, &QPushButton::clicked, this, [this] { conferma(); });
}

// Refreshes every control from the model, since one option can change the value or the enabled
// state of others. It may be called as often as needed, because it does not alter the model.
void ImpostaSistemaDialog::mostra() {
    const ModelloOpzioni& m = *m_;
    const QList<QWidget*> all = findChildren<QWidget*>();
    std::vector<std::unique_ptr<QSignalBlocker>> blocks;
    // Each child widget is silenced until the function ends. Otherwise setting the slider would
    // emit valueChanged and enter mostra() again before the remaining controls are updated.
    for (QWidget* w : all) blocks.push_back(std::make_unique<QSignalBlocker>(w));
    for (int i = 0; i < 5; ++i) {
        // The button that matches the model clears the previous one through the exclusive group. A
        // value outside 0 to 4 would match none and leave the old choice visible.
        ui_.sviluppo[static_cast<std::size_t>(i)]->setChecked(m.sviluppo() == i);
        ui_.sviluppo[static_cast<std::size_t>(i)]->setEnabled(m.sviluppoAbilitato());
    }
    ui_.slider->setValue(m.slider());
    // Rewriting an equal text would send the cursor to the end at every key, so the field is set
    // only when the model holds something different.
    if (ui_.testoPercentuale->text().toStdString() != m.testoPercentuale())
        ui_.testoPercentuale->setText(QString::fromStdString(m.testoPercentuale()));
    ui_.slider->setEnabled(m.percentualeAbilitata());
    ui_.testoPercentuale->setEnabled(m.percentualeAbilitata());
    ui_.differenza->setChecked(m.differenza());
    ui_.differenza->setEnabled(m.differenzaAbilitata());
    ui_.valoreDifferenza->setValue(m.valoreDifferenza());
    ui_.valoreDifferenza->setEnabled(m.spinAbilitato());
    ui_.ortogonale->setChecked(m.ortogonale());
    ui_.ortogonale->setEnabled(m.ortogonaleAbilitato());
    ui_.vociOrtogonali->setCurrentIndex(m.voceOrtogonale());
    ui_.vociOrtogonali->setEnabled(m.comboAbilitata());
    ui_.calcoloImmediato->setChecked(m.calcoloImmediato());
    // The model numbers these two choices 1 and 2, while the sound and slip pairs below count from
    // 0.
    ui_.calcoloReale->setChecked(m.elaborazione() == 1);
    ui_.previsioniCalcolo->setChecked(m.elaborazione() == 2);
    ui_.calcoloReale->setEnabled(m.elaborazione1Abilitata());
    ui_.previsioniCalcolo->setEnabled(m.elaborazione2Abilitata());
    ui_.visualizza->setChecked(m.visualizza());
    ui_.visualizza->setEnabled(m.visualizzaAbilitato());
    ui_.salvaColonne->setChecked(m.salvaColonne());
    ui_.avviso->setChecked(m.avviso());
    ui_.suonoB1->setChecked(m.suono() == 0);
    ui_.suonoB2->setChecked(m.suono() == 1);
    ui_.suonoB1->setEnabled(m.suonoAbilitato());
    ui_.suonoB2->setEnabled(m.suonoAbilitato());
    ui_.mescola->setChecked(m.mescola());
    ui_.costo->setText(QString::fromStdString(m.testoCosto()));
    ui_.schedineItaliane->setChecked(m.schedina() == 0);
    ui_.schedineEstere->setChecked(m.schedina() == 1);
    if (ui_.concorso->text().toStdString() != m.testoConcorso())
        ui_.concorso->setText(QString::fromStdString(m.testoConcorso()));
}

// Each notice belongs to one answer of the model; for other answers the function returns without
// showing anything.
void ImpostaSistemaDialog::avvisa(AvvisoOpzioni a) {
    if (a == AvvisoOpzioni::Previsione)
        Avviso(
            this, StileAvviso::Ok, "Attenzione!",
            "fare attenzione fra Previsione e Calcolo Reale!!!",
            "Previsione non dara quasi mai il numero esatto delle colonne",
            "ma in compenso dara subito la previsione del numero delle colonne.",
            "Solamente premendo il tasto ''Avvia Sviluppo'' dara l'esatto numero delle colonne.");
    else if (a == AvvisoOpzioni::VisualizzaCondizioni)
        Avviso(this, StileAvviso::Ok, "Visualizza condizioni",
               "Selezionando questa casella si ridurra di molto",
               QString::fromUtf8("la velocità dello sviluppo o calcolo del programma,"),
               "per il semplice motivo che il programma dovra trovare",
               "in base al pronostico inserito tutti i valori delle condizioni.");
}

// Handles the price button and the contest field, the two widgets this filter is installed on.
// Events it does not consume continue on their normal way.
bool ImpostaSistemaDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == ui_.costo) {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            // One step up for the left button, one step down for any other.
            m_->cambiaCosto(me->button() == Qt::LeftButton ? 1 : -1);
            mostra();
            return true;
        }
        // Without press events the button does not go down or emit clicked; the step is made on
        // release. A double click therefore makes two steps.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return true;
        if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // The modifier tells the keypad plus and minus from those of the main keyboard, which
            // are not handled here. Other keypad keys are swallowed too, with no change of price.
            if (ke->modifiers() & Qt::KeypadModifier) {
                if (ke->key() == Qt::Key_Plus) m_->cambiaCosto(1);
                if (ke->key() == Qt::Key_Minus) m_->cambiaCosto(-1);
                mostra();
                return true;
            }
        }
    }
    if (o == ui_.concorso && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const QString t = ke->text();
        // Editing keys and shortcuts carry no printable character, so they skip the filter and
        // work as usual in the field.
        if (t.size() == 1 && t[0].unicode() >= 0x20 && t[0].unicode() < 0x7F) {
            const char c = ModelloOpzioni::filtraTastoConcorso(static_cast<char>(t[0].unicode()));
            if (c == 0) return true;  // dropped
            // A printable key may be mapped to a backspace. The deletion is then done by hand, and
            // the model gets the shortened text before the redraw compares the two.
            if (c == '\b') {
                ui_.concorso->backspace();
                m_->impostaTestoConcorso(ui_.concorso->text().toStdString());
                mostra();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void ImpostaSistemaDialog::conferma() {
    // The result is stored before accept(), since the caller reads esito() once exec() has
    // returned.
    esito_ = confermaOpzioniSviluppo(s_, *m_);
    if (main_) {
        auto set = [this](const char* key, bool on) {
            // Looking up the action may give null, in which case that command is left out.
            if (QAction* a = main_->azione(key)) a->setEnabled(on);
        };
        set(cmd::BarSoloCalcolo, esito_.comandi.SoloCalcolo);
        set(cmd::BarStatistiches, esito_.comandi.Statistiches);
        set(cmd::ElaborazioneCondizioniSulSistema, esito_.comandi.CondizioniSulSistema);
    }
    confermato_ = true;
    accept();
}

// OK, Annulla and the window's close button all pass through here.
void ImpostaSistemaDialog::done(int r) {
    // The position is kept on every closing, confirmed or not.
    salvaPosizione(this, s_.impostazioni, kPosizioneImpostaSistema);
    // The base call hides the dialog and ends exec() with the result r; without it the dialog
    // would stay open.
    QDialog::done(r);
}

}  // namespace klb::gui
