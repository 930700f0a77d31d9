/*
 * Lets the user edit the development options on a private ModelloOpzioni, so the session's options
 * stay untouched until OK. The constructor loads the model from the session, costruisci() creates
 * and wires the controls, and mostra() copies the model into them. User actions go to the model
 * first, and most handlers then call mostra() so that dependent controls follow. conferma() writes
 * the values back and updates the main frame's commands, while done() stores the window position
 * however the dialog ends. The controls must exist before mostra() runs, because it dereferences
 * them without checks.
 */
#include "gui/develop/DevelopmentOptionsDialog.h"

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
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/develop/orthogonal_codes.h"
#include "core/session/session.h"
#include "core/system/system_files.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/MainFrame.h"

namespace klb::gui {

// The session is kept by reference, so it must outlive the dialog. main may be null; conferma()
// checks it before use.
DevelopmentOptionsDialog::DevelopmentOptionsDialog(Sessione& s, MainFrame* main, QWidget* parent)
    : QDialog(parent), s_(s), main_(main) {
    setWindowTitle("Imposta sistema:");
    // The model must exist before the two calls below: mostra() reads it, and every handler that
    // costruisci() connects goes through m_.
    m_ = std::make_unique<ModelloOpzioni>(leggiValoriSviluppo(s_));
    costruisci();
    mostra();
    // The stored position, when it leaves the window reachable.
    const auto& p = s_.impostazioni.ParametriQuadri;
    if (const QScreen* scr = screen()) {
        const QRect g = scr->geometry();
        // Elements 29 and 30 hold left and top in twips. The pair 0, 0 counts as nothing stored,
        // while 0, 300 is still tried because one value is not zero. The screen size is converted
        // to twips so that the check compares like with like.
        if (p[29] != 0 || p[30] != 0)
            if (storedPositionUsable(p[29], p[30], pixelsToTwips(g.width()),
                                     pixelsToTwips(g.height())))
                move(twipsToPixels(p[29]), twipsToPixels(p[30]));
    }
}

DevelopmentOptionsDialog::~DevelopmentOptionsDialog() = default;

void DevelopmentOptionsDialog::costruisci() {
    auto* root = new QVBoxLayout(this);

    auto* fSvil = new QGroupBox("Sviluppo:", this);
    auto* gs = new QGridLayout(fSvil);
    const char* kinds[5] = {"  Integrale", " Garanzia 5", " Garanzia 4", " Garanzia 3",
                            " Garanzia 2"};
    // The ids 0 to 4 given here are the numbers scegliSviluppo() receives and mostra() compares
    // with m.sviluppo(), so the order of the labels must not change alone.
    auto* kindGroup = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        sviluppo_[static_cast<std::size_t>(i)] = new QRadioButton(kinds[i], fSvil);
        kindGroup->addButton(sviluppo_[static_cast<std::size_t>(i)], i);
        gs->addWidget(sviluppo_[static_cast<std::size_t>(i)], 0, i);
    }
    // idClicked comes from a user's click and not from setChecked(), so the redraw cannot call
    // this handler again.
    connect(kindGroup, &QButtonGroup::idClicked, this, [this](int i) {
        m_->scegliSviluppo(i);
        mostra();
    });
    gs->addWidget(new QLabel("Copertura del sistema %", fSvil), 1, 0, 1, 2);
    slider_ = new QSlider(Qt::Horizontal, fSvil);
    slider_->setRange(kSliderMin, kSliderMax);
    gs->addWidget(slider_, 1, 2, 1, 2);
    testoPerc_ = new QLineEdit(fSvil);
    testoPerc_->setMaxLength(4);
    gs->addWidget(testoPerc_, 1, 4);
    // Unlike clicked or textEdited, valueChanged also fires when code calls setValue(). The signal
    // blockers in mostra() are what keep this handler from calling itself through the redraw.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        m_->impostaSlider(v);
        mostra();
    });
    connect(testoPerc_, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_->impostaTestoPercentuale(t.toStdString());
        mostra();
    });
    differenza_ = new QCheckBox("Differenza  tra Colonne:", fSvil);
    spin_ = new QSpinBox(fSvil);
    // A new spin box holds 0, so this range moves it to 2. Connecting the signal further down
    // keeps that jump from reaching the model as if the user had chosen it.
    spin_->setRange(2, 6);
    gs->addWidget(differenza_, 2, 0, 1, 2);
    gs->addWidget(spin_, 2, 2);
    connect(differenza_, &QCheckBox::clicked, this, [this](bool on) {
        m_->impostaDifferenza(on);
        mostra();
    });
    connect(spin_, &QSpinBox::valueChanged, this,
            [this](int v) { m_->impostaValoreDifferenza(v); });
    ortogonale_ = new QCheckBox("Sviluppo Ortogonale", fSvil);
    combo_ = new QComboBox(fSvil);
    combo_->setPlaceholderText("            Estratti");
    // The table is read from entry 1, so combo row 0 shows entry 1 and row 13 shows entry 14. The
    // handler below passes on the row, not the table index. The text length is given explicitly,
    // so no terminating null is relied on.
    for (int c = 1; c <= 14; ++c)
        combo_->addItem(QString::fromUtf8(
            kCodiciOrtogonali[static_cast<std::size_t>(c)].voce.data(),
            static_cast<qsizetype>(kCodiciOrtogonali[static_cast<std::size_t>(c)].voce.size())));
    gs->addWidget(ortogonale_, 3, 0, 1, 2);
    gs->addWidget(combo_, 3, 2, 1, 3);
    connect(ortogonale_, &QCheckBox::clicked, this, [this](bool on) {
        m_->impostaOrtogonale(on);
        mostra();
    });
    // activated fires only for a choice made by the user, so filling the list or setting the index
    // from mostra() does not reach the model.
    connect(combo_, &QComboBox::activated, this, [this](int i) { m_->scegliVoceOrtogonale(i); });
    root->addWidget(fSvil);

    auto* fRic = new QGroupBox("Ricalcolo automatico:", this);
    auto* gr = new QVBoxLayout(fRic);
    immediato_ = new QCheckBox("Calcolo Immediato:", fRic);
    elab_[0] = new QRadioButton("Calcolo Reale", fRic);
    elab_[1] = new QRadioButton("Previsioni calcolo  (Solo per Sistemi Condizionati)", fRic);
    auto* elabGroup = new QButtonGroup(this);
    // These ids start at 1, to match the values 1 and 2 that mostra() tests in m.elaborazione();
    // the array positions are one lower.
    elabGroup->addButton(elab_[0], 1);
    elabGroup->addButton(elab_[1], 2);
    gr->addWidget(immediato_);
    gr->addWidget(elab_[0]);
    gr->addWidget(elab_[1]);
    connect(immediato_, &QCheckBox::clicked, this, [this](bool on) {
        // The model says whether a notice is due. The redraw comes before the notice, so the
        // controls already show the new state while the user reads it.
        const AvvisoOpzioni a = m_->impostaCalcoloImmediato(on);
        mostra();
        avvisa(a);
    });
    connect(elabGroup, &QButtonGroup::idClicked, this, [this](int i) {
        const AvvisoOpzioni a = m_->scegliElaborazione(i);
        mostra();
        avvisa(a);
    });
    root->addWidget(fRic);

    auto* fVarie = new QGroupBox(this);
    auto* gv = new QGridLayout(fVarie);
    visualizza_ = new QCheckBox("Visualizza finestra: condizioni sul sistema.", fVarie);
    salva_ = new QCheckBox("Salva le Colonne insieme al sistema:", fVarie);
    avviso_ = new QCheckBox("Avvisa alla fine del calcolo", fVarie);
    suono_[0] = new QRadioButton("B 1", fVarie);
    suono_[1] = new QRadioButton("B 2", fVarie);
    auto* soundGroup = new QButtonGroup(this);
    soundGroup->addButton(suono_[0], 0);
    soundGroup->addButton(suono_[1], 1);
    mescola_ = new QCheckBox("Mescola le Colonne dello Sviluppo:", fVarie);
    gv->addWidget(visualizza_, 0, 0, 1, 3);
    gv->addWidget(salva_, 1, 0, 1, 3);
    gv->addWidget(avviso_, 2, 0);
    gv->addWidget(suono_[0], 2, 1);
    gv->addWidget(suono_[1], 2, 2);
    gv->addWidget(mescola_, 3, 0, 1, 3);
    connect(visualizza_, &QCheckBox::clicked, this, [this](bool on) {
        const AvvisoOpzioni a = m_->impostaVisualizza(on);
        mostra();
        avvisa(a);
    });
    connect(salva_, &QCheckBox::clicked, this, [this](bool on) { m_->impostaSalvaColonne(on); });
    connect(avviso_, &QCheckBox::clicked, this, [this](bool on) {
        m_->impostaAvviso(on);
        mostra();
    });
    connect(soundGroup, &QButtonGroup::idClicked, this, [this](int i) { m_->scegliSuono(i); });
    connect(mescola_, &QCheckBox::clicked, this, [this](bool on) { m_->impostaMescola(on); });
    root->addWidget(fVarie);

    auto* row = new QHBoxLayout;
    auto* fCosto = new QGroupBox("Costo della colonna:", this);
    auto* hc = new QHBoxLayout(fCosto);
    costo_ = new QPushButton(fCosto);
    // The button has no clicked handler: eventFilter() turns mouse buttons and the keypad plus and
    // minus into price steps.
    costo_->installEventFilter(this);
    hc->addWidget(costo_);
    hc->addWidget(new QLabel("Euro", fCosto));
    hc->addWidget(new QLabel(" +  -", fCosto));
    row->addWidget(fCosto);
    auto* fSch = new QGroupBox(this);
    auto* hs = new QVBoxLayout(fSch);
    schedina_[0] = new QRadioButton("Stampa Schedine Italiane", fSch);
    schedina_[1] = new QRadioButton("Stampa Schedine Estere", fSch);
    auto* schGroup = new QButtonGroup(this);
    schGroup->addButton(schedina_[0], 0);
    schGroup->addButton(schedina_[1], 1);
    hs->addWidget(schedina_[0]);
    hs->addWidget(schedina_[1]);
    connect(schGroup, &QButtonGroup::idClicked, this, [this](int i) { m_->scegliSchedina(i); });
    row->addWidget(fSch);
    root->addLayout(row);

    auto* rc = new QHBoxLayout;
    rc->addWidget(new QLabel("Concorso N.", this));
    concorso_ = new QLineEdit(this);
    concorso_->setMaxLength(3);
    // The filter sees each key before the field does, so an unwanted character is stopped before
    // it is ever inserted.
    concorso_->installEventFilter(this);
    rc->addWidget(concorso_);
    rc->addStretch();
    annulla_ = new QPushButton("Annulla", this);
    ok_ = new QPushButton("OK", this);
    // Enter pressed in a text field therefore confirms the dialog, unless another button has the
    // focus.
    ok_->setDefault(true);
    rc->addWidget(annulla_);
    rc->addWidget(ok_);
    root->addLayout(rc);
    connect(concorso_, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_->impostaTestoConcorso(t.toStdString());
        mostra();
    });
    // reject() ends in done(), so cancelling still stores the window position; the edited model is
    // simply dropped with the dialog.
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, [this] { conferma(); });
}

// Copies the whole model each time rather than just what changed, so a handler need not know which
// other controls its option enables or disables.
void DevelopmentOptionsDialog::mostra() {
    const ModelloOpzioni& m = *m_;
    const QList<QWidget*> all = findChildren<QWidget*>();
    std::vector<std::unique_ptr<QSignalBlocker>> blocks;
    // The blockers last until the function returns. Without them slider_->setValue() would emit
    // valueChanged, and its handler would start a second redraw in the middle of this one.
    for (QWidget* w : all) blocks.push_back(std::make_unique<QSignalBlocker>(w));
    for (int i = 0; i < 5; ++i) {
        // In an exclusive group, unchecking the checked button has no effect; checking another one
        // clears it. Going from 0 to 3, the call for button 0 does nothing and the call for button
        // 3 clears button 0.
        sviluppo_[static_cast<std::size_t>(i)]->setChecked(m.sviluppo() == i);
        sviluppo_[static_cast<std::size_t>(i)]->setEnabled(m.sviluppoAbilitato());
    }
    slider_->setValue(m.slider());
    // The text is replaced only when it differs, because setText() moves the cursor to the end and
    // would disturb typing in the middle of the field.
    if (testoPerc_->text().toStdString() != m.testoPercentuale())
        testoPerc_->setText(QString::fromStdString(m.testoPercentuale()));
    slider_->setEnabled(m.percentualeAbilitata());
    testoPerc_->setEnabled(m.percentualeAbilitata());
    differenza_->setChecked(m.differenza());
    differenza_->setEnabled(m.differenzaAbilitata());
    spin_->setValue(m.valoreDifferenza());
    spin_->setEnabled(m.spinAbilitato());
    ortogonale_->setChecked(m.ortogonale());
    ortogonale_->setEnabled(m.ortogonaleAbilitato());
    // An index of -1 selects no row and leaves the placeholder text showing.
    combo_->setCurrentIndex(m.voceOrtogonale());
    combo_->setEnabled(m.comboAbilitata());
    immediato_->setChecked(m.calcoloImmediato());
    elab_[0]->setChecked(m.elaborazione() == 1);
    elab_[1]->setChecked(m.elaborazione() == 2);
    elab_[0]->setEnabled(m.elaborazione1Abilitata());
    elab_[1]->setEnabled(m.elaborazione2Abilitata());
    visualizza_->setChecked(m.visualizza());
    visualizza_->setEnabled(m.visualizzaAbilitato());
    salva_->setChecked(m.salvaColonne());
    avviso_->setChecked(m.avviso());
    suono_[0]->setChecked(m.suono() == 0);
    suono_[1]->setChecked(m.suono() == 1);
    suono_[0]->setEnabled(m.suonoAbilitato());
    suono_[1]->setEnabled(m.suonoAbilitato());
    mescola_->setChecked(m.mescola());
    costo_->setText(QString::fromStdString(m.testoCosto()));
    schedina_[0]->setChecked(m.schedina() == 0);
    schedina_[1]->setChecked(m.schedina() == 1);
    if (concorso_->text().toStdString() != m.testoConcorso())
        concorso_->setText(QString::fromStdString(m.testoConcorso()));
}

// Values other than the two tested here show nothing, so handlers can pass on the model's answer
// without checking it first.
void DevelopmentOptionsDialog::avvisa(AvvisoOpzioni a) {
    if (a == AvvisoOpzioni::Previsione)
        Avviso(
            this, StileAvviso::Ok, "Attenzione!", "fare attenzione fra Previsione e Calcolo Reale!!!",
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

// Returning true ends the handling of an event here; whatever is not consumed goes on to the base
// class and then to the widget.
bool DevelopmentOptionsDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == costo_) {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            // The left button raises the price by one step, and any other button lowers it.
            m_->cambiaCosto(me->button() == Qt::LeftButton ? 1 : -1);
            mostra();
            return true;
        }
        // Presses are swallowed so that the button never starts a click of its own. A double click
        // still brings two releases, and so two steps.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return true;
        if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Only keypad keys are taken. Keypad keys other than plus and minus, Enter included,
            // are consumed without changing the price, while the plus of the main keyboard goes on
            // to normal handling.
            if (ke->modifiers() & Qt::KeypadModifier) {
                if (ke->key() == Qt::Key_Plus) m_->cambiaCosto(1);
                if (ke->key() == Qt::Key_Minus) m_->cambiaCosto(-1);
                mostra();
                return true;
            }
        }
    }
    if (o == concorso_ && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const QString t = ke->text();
        // Just single printable ASCII characters go through the filter. Backspace, arrows and
        // control shortcuts have other or no text, so they reach the field unchanged.
        if (t.size() == 1 && t[0].unicode() >= 0x20 && t[0].unicode() < 0x7F) {
            const char c = ModelloOpzioni::filtraTastoConcorso(static_cast<char>(t[0].unicode()));
            if (c == 0) return true;  // dropped
            // The filter can answer a printable key with a backspace, and the key then deletes
            // instead of typing. With any other nonzero answer the original key event goes on to
            // the field.
            if (c == '\b') {
                concorso_->backspace();
                m_->impostaTestoConcorso(concorso_->text().toStdString());
                mostra();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void DevelopmentOptionsDialog::conferma() {
    // The values are read again from the session, passed through the model and written back, in
    // that order; writing before m_->conferma(v) would store them without the user's choices.
    ValoriSviluppo v = leggiValoriSviluppo(s_);
    esito_ = m_->conferma(v);
    scriviValoriSviluppo(s_, v);
    // The flag is only ever raised here, so a system already marked as modified stays marked when
    // the options did not change.
    if (esito_.OpzioniModificate) s_.sistema.SistemaModificato = 1;
    if (esito_.ScartaColonne) azzeraColonne(s_);
    if (main_) {
        // A command missing from the frame is skipped, and without a frame the command states are
        // left as they are.
        auto set = [this](const char* key, bool on) {
            if (QAction* a = main_->azione(key)) a->setEnabled(on);
        };
        set(cmd::BarSoloCalcolo, esito_.comandi.SoloCalcolo);
        set(cmd::BarStatistiches, esito_.comandi.Statistiches);
        set(cmd::ElaborazioneCondizioniSulSistema, esito_.comandi.CondizioniSulSistema);
    }
    // Set before accept(), because accept() ends exec() and the caller then reads confermato() and
    // esito().
    confermato_ = true;
    accept();
}

// accept(), reject() and the window's close button all end here, which makes it the one place to
// store the position.
void DevelopmentOptionsDialog::done(int r) {
    // The position is kept on every closing, confirmed or not.
    if (const QScreen* scr = screen()) {
        const QRect g = scr->geometry();
        const int l = pixelsToTwips(x()), t = pixelsToTwips(y());
        // An unusable position leaves the earlier pair in place; left and top are written
        // together, so they belong to the same closing.
        if (storedPositionUsable(l, t, pixelsToTwips(g.width()), pixelsToTwips(g.height()))) {
            s_.impostazioni.ParametriQuadri[29] = l;
            s_.impostazioni.ParametriQuadri[30] = t;
        }
    }
    QDialog::done(r);
}

}  // namespace klb::gui
