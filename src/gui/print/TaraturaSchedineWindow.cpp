/*
 * Calibrates where the marks fall on a betting slip, with a picture that follows each change. The
 * arrows, scroll bars and sliders edit the values in v_; where a value moves the marks, the
 * positions in segni_ are worked out again, and the picture repaints from both. A test page or
 * "OK" copies the positions into the session's layout, and "OK" also writes the files. Cancelling
 * puts back the alignment, printer and positions saved at opening. While mostra() loads the
 * controls, aggiornando_ keeps their signals from being taken for edits.
 */
#include "gui/print/TaraturaSchedineWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include "core/base/cost_text.h"
#include "core/base/textfile.h"
#include "core/print/slip_run.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"
#include "gui/print/TaraturaUniversaleWindow.h"

namespace klb::gui {

// The slip in page units at a fixed reduced scale: the boxes where the slip
// has them (the original calibration), and the marks where they will print.
class ImmagineSchedina : public QWidget {
public:
    // The part of the page the slip takes, from its top-left corner.
    static constexpr double kScala = 0.0265, kLarghezza = 8000, kAltezza = 19800;
    // Holds references to the window's positions and values, not copies: the window changes its
    // own data and calls update(), and the next paint shows it.
    ImmagineSchedina(const print::SegniTaratura& segni, const print::TaraturaSchedine& v,
                     QWidget* parent)
        : QWidget(parent), segni_(segni), v_(v) {
        setObjectName("Picture1");
        // Page units times the scale, cut to whole pixels: the height is 19800 * 0.0265 = 524.7,
        // so 524.
        setFixedSize(static_cast<int>(kLarghezza * kScala), static_cast<int>(kAltezza * kScala));
        // Default values stand for the original calibration. The boxes are placed from them once
        // and stay put, so the distance between box and mark shows how far the user has moved
        // away.
        print::TaraturaSchedine originale;
        print::posizionaSegniVerticale(originale, caselle_);
        print::posizionaSegniOrizzontale(originale, caselle_);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 250, 235));
        // From here on coordinates are page units. The outline pen has width 0, which Qt draws one
        // pixel wide at any scale; a width of 1 would shrink to almost nothing.
        p.scale(kScala, kScala);
        // The slip's own printing: box outlines and the areas' frames.
        p.setPen(QPen(QColor(230, 120, 140), 0));
        p.setBrush(Qt::NoBrush);
        // Visits the positions that exist: areas 1 to 5 have 0 to 90, area 6 has 1 to 90 and area
        // 7 has 1 to 8, which makes 553 in all. Boxes and marks both go through it, so they cannot
        // get out of step.
        auto perOgni = [](auto f) {
            for (int a = 1; a <= 7; ++a)
                for (int b = a == 7 ? 1 : 0; b <= (a == 7 ? 8 : 90); ++b)
                    if (!(a == 6 && b == 0))
                        f(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
        };
        perOgni([&](std::size_t a, std::size_t b) {
            p.drawRect(QRectF(caselle_.sinistra[a][b], static_cast<double>(caselle_.alto[a][b]),
                              200, 150));
        });
        QFont f("Arial");
        // In page units as well: 300 * 0.0265 is about 8 pixels on the screen.
        f.setPixelSize(300);
        p.setFont(f);
        p.setPen(QColor(180, 60, 90));
        static const char* const kAree[] = {"",          "Giocata 1",     "Giocata 2",
                                            "Giocata 3", "Giocata 4",     "Giocata 5",
                                            "SuperStar", "Quante Estraz."};
        // Areas count from 1, so the first title is empty and unused. Each title stands 60 units
        // above box 1 of its area.
        for (std::size_t a = 1; a <= 7; ++a) {
            p.drawText(
                QPointF(caselle_.sinistra[a][1], static_cast<double>(caselle_.alto[a][1]) - 60),
                kAree[a]);
        }
        // The marks, letting the boxes show through.
        QColor inchiostro = QColor::fromRgb(colore(v_.ConsumoInchiostro));
        inchiostro.setAlpha(190);
        // The arrows can bring a size to zero or below, and such a value is not taken over here:
        // going from 1 to 0 still draws 1. That is why the two sizes are members and not locals of
        // the paint.
        if (v_.MarcatoreLarghezza > 0) larghezza_ = v_.MarcatoreLarghezza;
        if (v_.MarcatoreAltezza > 0) altezza_ = v_.MarcatoreAltezza;
        p.setPen(Qt::NoPen);
        p.setBrush(inchiostro);
        perOgni([&](std::size_t a, std::size_t b) {
            p.drawRect(QRectF(segni_.sinistra[a][b], static_cast<double>(segni_.alto[a][b]),
                              larghezza_, altezza_));
        });
        // The comment line.
        p.setBrush(QColor(0, 0, 160));
        // Dividing by the scale undoes the painter's scaling, so the bar measures 52 by 7 pixels
        // whatever kScala is; only its position is in page units.
        p.drawRect(QRectF(v_.CommentoOrizzontale, v_.CommentoVerticale, 104 / kScala / 2,
                          14 / kScala / 2));
    }

private:
    // The tone has red in its lowest byte, then green, then blue, while QRgb has blue lowest.
    // 0x0000FF is therefore red and would turn blue if passed on unchanged.
    static QRgb colore(int inchiostro) {
        const std::uint32_t c = print::coloreTono(inchiostro);
        return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                    static_cast<int>((c >> 16) & 0xFF));
    }
    const print::SegniTaratura& segni_;
    const print::TaraturaSchedine& v_;
    print::SegniTaratura caselle_;
    int larghezza_ = 1, altezza_ = 1;  // a negative size keeps the last one shown
};

namespace {
QString testo(long long v) { return QString::number(v); }

}  // namespace

TaraturaSchedineWindow::TaraturaSchedineWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setObjectName("ImpostaStampante");
    setWindowTitle("Taratura Schedine:");
    // Taken before any control is connected, as the handlers below write straight into the
    // session. reject() restores from these three.
    allineamento0_ = s_.impostazioni.AllineamentoStampa;
    stampante0_ = s_.impostazioni.StampanteCorrente;
    layout0_ = s_.layoutStampa;

    immagine_ = new ImmagineSchedina(segni_, v_, this);
    ui_.setupUi(this);
    // Possible only after setupUi(), which creates the layout; index 0 puts the picture ahead of
    // the controls.
    ui_.principale->insertWidget(0, immagine_, 0, Qt::AlignTop);
    // The keypad's plus and minus repeat the focused arrow.
    for (QPushButton* b : ui_.posStampa[0]->parentWidget()->findChildren<QPushButton*>())
        b->installEventFilter(this);
    // Each group has its buttons at 0 to 3, while posizione() expects 1 to 4 and spaziatura() 1 to
    // 8: spazAB[3] gives 4 and spazABMarc[0] gives 5.
    for (int i = 0; i < 4; ++i) {
        connect(ui_.posStampa[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { posizione(i + 1); });
        connect(ui_.spazAB[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { spaziatura(i + 1); });
        // Height up (-1) and down (+1), width left (-1) and right (+1).
        connect(ui_.spazABMarc[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { spaziatura(i + 1 + 4); });
    }
    for (int i = 1; i <= 12; ++i)
        connect(ui_.scro[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, this,
                [this, i](int v) {
                    // Needed while mostra() sets the bars: impostaScostamento() would overwrite
                    // the offset read from the file with the limited one before mostra() could put
                    // it on the label.
                    if (aggiornando_) return;
                    impostaScostamento(i, v);
                });
    for (int i = 0; i < 2; ++i)
        connect(ui_.allineamento[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    // A change of choice toggles both buttons, one off and one on; only the one
                    // switched on may write its index.
                    if (on) s_.impostazioni.AllineamentoStampa = static_cast<std::int16_t>(i);
                });
    // textActivated reports only the user's own choices, so filling the list further down does not
    // touch the setting.
    connect(ui_.stampanti, &QComboBox::textActivated, this,
            [this](const QString& t) { s_.impostazioni.StampanteCorrente = t.toStdString(); });
    connect(ui_.proprieta, &QPushButton::clicked, this, [this] {
        if (trim(s_.impostazioni.StampanteCorrente).empty()) return;
        if (auto scelta =
                dialogoStampante(this, QString::fromStdString(s_.impostazioni.StampanteCorrente))) {
            s_.impostazioni.StampanteCorrente = scelta->stampante.toStdString();
            // Selecting by code does not raise textActivated, which is why the name is stored
            // explicitly just before.
            ui_.stampanti->setCurrentIndex(
                ui_.stampanti->findText(scelta->stampante, Qt::MatchExactly));
        }
    });

    // Sliders: steps, comment, ink, skew.
    connect(ui_.slider[kPassoPosizione], &QSlider::valueChanged, this,
            [this](int v) { passoPosizione_ = v; });
    // Like the slider before it, this only sets how far the next click on an arrow goes; no
    // calibration value changes, so nothing is redrawn.
    connect(ui_.slider[kPassoDistanza], &QSlider::valueChanged, this,
            [this](int v) { passoDistanza_ = v; });
    // The comment line and the ink do not affect where the marks fall, so these sliders need a
    // repaint but no new positions.
    connect(ui_.slider[kCommentoOrizzontale], &QSlider::valueChanged, this, [this](int v) {
        if (aggiornando_) return;
        v_.CommentoOrizzontale = v;
        immagine_->update();
    });
    connect(ui_.slider[kCommentoVerticale], &QSlider::valueChanged, this, [this](int v) {
        if (aggiornando_) return;
        v_.CommentoVerticale = v;
        immagine_->update();
    });
    connect(ui_.slider[kConsumoInchiostro], &QSlider::valueChanged, this, [this](int v) {
        if (aggiornando_) return;
        v_.ConsumoInchiostro = v;
        immagine_->update();
    });
    connect(ui_.slider[kDiscrepanzaStampante], &QSlider::valueChanged, this, [this](int v) {
        if (aggiornando_) return;
        // Unlike the sliders above, the skew takes part in the horizontal positions, so it goes
        // through a method that works them out again.
        impostaDiscrepanza(v);
    });

    // Commands.
    connect(ui_.annulla, &QPushButton::clicked, this, &TaraturaSchedineWindow::reject);
    connect(ui_.ok, &QPushButton::clicked, this, [this] { conferma(); });
    connect(ui_.anteprima, &QPushButton::clicked, this, [this] { anteprima(false); });
    connect(ui_.provaStampa, &QPushButton::clicked, this, [this] { anteprima(true); });
    connect(ui_.originali, &QPushButton::clicked, this, [this] { impostazioniOriginali(); });

    // Opening: the files, each on its own; a damaged one is named and left
    // alone until "OK" writes it afresh.
    letta_ = print::leggiTaraturaSchedine(s_.dati, opzioni_, v_);
    // The skew is kept only if its file was really read; in any other state it starts from 0. This
    // comes before the check and before mostra(), so the controls show the value that will be
    // used.
    v_.DiscrepanzaStampante =
        letta_.file.taratura == print::StatoFileTaratura::Letto ? v_.DiscrepanzaStampante : 0;
    print::controllaTaraturaSchedine(v_);
    mostra();
    // Any stored value other than 1 selects the first button.
    ui_.allineamento[s_.impostazioni.AllineamentoStampa == 1 ? 1 : 0]->setChecked(true);
    elencaStampanti(ui_.stampanti, s_.impostazioni.StampanteCorrente);
    // done() saves the position under the same number.
    ripristinaPosizione(this, s_.impostazioni, 101);
    if (!letta_.avvisi.empty()) {
        QStringList righe;
        for (const std::string& a : letta_.avvisi) righe << QString::fromStdString(a);
        // The notice belongs to `parent` because this window is not on the screen yet. value()
        // gives an empty text where there are fewer than three warnings.
        Avviso(parent, StileAvviso::Ok, "Taratura Schedine:", righe.value(0), righe.value(1),
               righe.value(2), "I valori mancanti sono quelli originali: \"OK\" riscrive i file.");
    }
}

// Loads every control from the current values. Needed whenever they are replaced as a whole, at
// opening and by impostazioniOriginali(); single edits update just their own label.
void TaraturaSchedineWindow::mostra() {
    aggiornando_ = true;
    ui_.labFinestre[kLabDiscrepanza]->setText(testo(v_.DiscrepanzaStampante));
    ui_.labFinestre[kLabPosizioneVerticale]->setText(testo(v_.PosizioneStampaVerticale));
    ui_.labFinestre[kLabPosizioneOrizzontale]->setText(testo(v_.PosizioneStampaOrizzontale));
    ui_.labFinestre[kLabDistanzaVerticale]->setText(testo(v_.DistanzaNumeriVerticale));
    ui_.labFinestre[kLabDistanzaOrizzontale]->setText(testo(v_.DistanzaNumeriOrizzontale));
    ui_.labFinestre[kLabMarcatoreAltezza]->setText(testo(v_.MarcatoreAltezza));
    ui_.labFinestre[kLabMarcatoreLarghezza]->setText(testo(v_.MarcatoreLarghezza));
    ui_.slider[kPassoPosizione]->setValue(passoPosizione_);
    ui_.slider[kPassoDistanza]->setValue(passoDistanza_);
    ui_.slider[kCommentoOrizzontale]->setValue(v_.CommentoOrizzontale);
    ui_.slider[kCommentoVerticale]->setValue(v_.CommentoVerticale);
    ui_.slider[kConsumoInchiostro]->setValue(v_.ConsumoInchiostro);
    ui_.slider[kDiscrepanzaStampante]->setValue(v_.DiscrepanzaStampante);
    for (std::size_t i = 1; i <= 12; ++i) {
        ui_.scro[i]->setValue(v_.ScostamentiAree[i]);
        // An offset the file held beyond the range is shown as it was read.
        const long long f = letta_.scostamentiFile[i];
        // A file offset of 1500 is shown as 1500 although the bar cannot go there; one of 300
        // gives way to the value in use. The first edit of that area replaces the number from the
        // file.
        ui_.labP1[i]->setText(testo(f < -1000 || f > 1000 ? f : v_.ScostamentiAree[i]));
    }
    aggiornando_ = false;
    // The handlers were silenced above, so the positions still have to be worked out for both
    // axes.
    disponiVerticale();
    disponiOrizzontale();
}

// The two axes are placed separately, so an edit works out again only the one it affects. The
// picture reads segni_ when it paints, hence the placing before the update().
void TaraturaSchedineWindow::disponiVerticale() {
    print::posizionaSegniVerticale(v_, segni_);
    immagine_->update();
}

void TaraturaSchedineWindow::disponiOrizzontale() {
    print::posizionaSegniOrizzontale(v_, segni_);
    immagine_->update();
}

// `f` is 1 or 2 for the vertical position and 3 or 4 for the horizontal one, the odd number moving
// back and the even one forward.
void TaraturaSchedineWindow::posizione(int f) {
    std::int32_t& x = f <= 2 ? v_.PosizioneStampaVerticale : v_.PosizioneStampaOrizzontale;
    const int passo = (f == 1 || f == 3) ? -passoPosizione_ : passoPosizione_;
    // Held at -1000 from below: from -995 a step of 10 back gives -1000, not -1005. There is no
    // upper limit here.
    x = std::max<std::int32_t>(-1000, x + passo);
    ui_.labFinestre[f <= 2 ? kLabPosizioneVerticale : kLabPosizioneOrizzontale]->setText(testo(x));
    f <= 2 ? disponiVerticale() : disponiOrizzontale();
}

void TaraturaSchedineWindow::spaziatura(int f) {
    switch (f) {
        case 1:
        case 2:
            // Distances stop at 0: with 3 left and a step of 5 the result is 0. The horizontal
            // case below follows the same rule.
            v_.DistanzaNumeriVerticale = std::max(
                0, v_.DistanzaNumeriVerticale + (f == 1 ? -passoDistanza_ : passoDistanza_));
            ui_.labFinestre[kLabDistanzaVerticale]->setText(testo(v_.DistanzaNumeriVerticale));
            disponiVerticale();
            break;
        case 3:
        case 4:
            v_.DistanzaNumeriOrizzontale = std::max(
                0, v_.DistanzaNumeriOrizzontale + (f == 3 ? -passoDistanza_ : passoDistanza_));
            ui_.labFinestre[kLabDistanzaOrizzontale]->setText(testo(v_.DistanzaNumeriOrizzontale));
            disponiOrizzontale();
            break;
        case 5:  // the mark: up / down the height, left / right the width
        case 6:
            // The mark's size changes by one unit a click, whatever the step sliders say, and has
            // no lower limit here; the picture goes on showing the last size above zero. Positions
            // do not depend on it, so a repaint is enough.
            v_.MarcatoreAltezza += f == 5 ? -1 : 1;
            ui_.labFinestre[kLabMarcatoreAltezza]->setText(testo(v_.MarcatoreAltezza));
            immagine_->update();
            break;
        case 7:
        case 8:
            v_.MarcatoreLarghezza += f == 7 ? -1 : 1;
            ui_.labFinestre[kLabMarcatoreLarghezza]->setText(testo(v_.MarcatoreLarghezza));
            immagine_->update();
            break;
        default:
            break;
    }
}

// `i` is the area offset's number, 1 to 12, the same in the bars, the labels and the values.
void TaraturaSchedineWindow::impostaScostamento(int i, int valore) {
    const auto k = static_cast<std::size_t>(i);
    v_.ScostamentiAree[k] = static_cast<std::int16_t>(std::clamp(valore, -1000, 1000));
    // Forgets what the file held, so that a later mostra() shows the edited offset and not an old
    // out-of-range one.
    letta_.scostamentiFile[k] = v_.ScostamentiAree[k];
    ui_.labP1[k]->setText(testo(v_.ScostamentiAree[k]));
    // Brings the bar back when the value was limited, for example 1200 to 1000. The flag keeps the
    // bar's own signal from calling this method again.
    if (ui_.scro[k]->value() != v_.ScostamentiAree[k]) {
        aggiornando_ = true;
        ui_.scro[k]->setValue(v_.ScostamentiAree[k]);
        aggiornando_ = false;
    }
    // Offsets 1 to 6 move the areas vertically, 7 to 12 horizontally.
    i <= 6 ? disponiVerticale() : disponiOrizzontale();
}

void TaraturaSchedineWindow::impostaDiscrepanza(int valore) {
    // Limited to 50 either way, so 70 becomes 50.
    v_.DiscrepanzaStampante = static_cast<std::int16_t>(std::clamp(valore, -50, 50));
    ui_.labFinestre[kLabDiscrepanza]->setText(testo(v_.DiscrepanzaStampante));
    disponiOrizzontale();
}

// Puts back the default calibration but keeps the ink chosen by the user. Printer, alignment and
// step sizes are left alone, and no file is written until "OK".
void TaraturaSchedineWindow::impostazioniOriginali() {
    const std::int32_t inchiostro = v_.ConsumoInchiostro;
    v_ = print::TaraturaSchedine{};
    v_.ConsumoInchiostro = inchiostro;
    // Zeros lie within the range, so mostra() labels the areas with the restored offsets; without
    // this an out-of-range number from the file would stay on show.
    letta_.scostamentiFile = {};
    print::controllaTaraturaSchedine(v_);
    mostra();
}

// Composes a page with the marks of the areas filled in, then prints it (true) or previews it
// (false). Returns false if the positions are refused or the printer's document cannot be opened.
bool TaraturaSchedineWindow::anteprima(bool stampa) {
    // Writes into the session's own layout, because stampaSegniSchedina() reads the positions
    // there. They stay after the test, and reject() takes them back.
    const std::string errore = print::copiaPosizioniSegni(segni_, s_.layoutStampa);
    if (!errore.empty()) {
        Avviso(this, StileAvviso::Ok, "Taratura Schedine:", QString::fromStdString(errore),
               "Le posizioni di stampa non sono cambiate.");
        return false;
    }
    print::SegniSchedina segni;
    // Marks 1 to 90 in each of the areas 1 to 6; row 0 holds the nine entries set next. With
    // everything marked, a shift shows anywhere on the slip.
    for (std::size_t c = 1; c <= 6; ++c)
        for (std::size_t n = 1; n <= 90; ++n) segni[c][n] = 1;
    for (std::size_t k = 0; k <= 8; ++k) segni[0][k] = 1;
    // Works on a copy, so a test leaves untouched the options that conferma() will save.
    print::TaraturaStampa t = opzioni_;
    print::applicaTaraturaSchedine(v_, t);
    const QString stampante = QString::fromStdString(s_.impostazioni.StampanteCorrente);
    auto doc = std::make_shared<preview::cPrinterPreview>();
    if (!print::apriDocumentoStampa(*doc, infoStampantePerNome(stampante))) {
        erroreStampante(this);
        return false;
    }
    doc->setFontSize(12);
    print::stampaSegniSchedina(*doc, true, segni, t, s_.layoutStampa,
                               s_.impostazioni.AllineamentoStampa == 1, 2, "Nome Schedina N° 8+");
    // The printer's name goes in twice: the copy this page was opened with, and the session's
    // setting itself.
    return concludiPaginaDiProva(this, doc, stampa, stampante, s_.impostazioni.StampanteCorrente,
                                 filePdf_);
}

// Saves the calibration and closes; false means that the window stays open. The positions are
// first copied into a local layout, so a refusal leaves the session as it was.
bool TaraturaSchedineWindow::conferma() {
    LayoutStampa l = s_.layoutStampa;
    const std::string errore = print::copiaPosizioniSegni(segni_, l);
    if (!errore.empty()) {
        Avviso(this, StileAvviso::Ok, "Taratura Schedine:", QString::fromStdString(errore),
               "La taratura non è stata salvata.");
        return false;
    }
    // Only the two position tables are taken from the local copy. They have to be in the session
    // before the save, which receives the session's layout.
    s_.layoutStampa.CaselleStampaX = l.CaselleStampaX;
    s_.layoutStampa.CaselleStampaY = l.CaselleStampaY;
    bool sostituiti = false;
    const auto errori =
        print::salvaTaraturaSchedine(s_.dati, opzioni_, v_, s_.layoutStampa, &sostituiti);
    if (!errori.empty()) {
        QStringList r;
        for (const std::string& e : errori) r << QString::fromStdString(e);
        Avviso(this, StileAvviso::Ok, "Taratura Schedine:", r.value(0), r.value(1), r.value(2));
        // Files in place are saved, the disk's word said: the window closes as after a save.
        if (!sostituiti) return false;
    }
    QDialog::accept();
    return true;
}

// "Annulla", Esc and the close box end here. Only what this window may have changed is put back:
// alignment, printer and the two position tables, the last possibly rewritten by a test page.
void TaraturaSchedineWindow::reject() {
    // Nothing of the session stays changed.
    s_.impostazioni.AllineamentoStampa = allineamento0_;
    s_.impostazioni.StampanteCorrente = stampante0_;
    s_.layoutStampa.CaselleStampaX = layout0_.CaselleStampaX;
    s_.layoutStampa.CaselleStampaY = layout0_.CaselleStampaY;
    QDialog::reject();
}

void apriTaraturaStampante(QWidget* parent, Sessione& s) {
    // The foreign slip has a calibration window of its own; any value other than 1 opens the one
    // above.
    if (s.impostazioni.SchedinaEstera == 1) {
        TaraturaUniversaleWindow w(s, parent);
        w.exec();
        return;
    }
    TaraturaSchedineWindow w(s, parent);
    w.exec();
}

// Both accept() and reject() of QDialog go through done(), so the position is saved whichever way
// the window closes.
void TaraturaSchedineWindow::done(int r) {
    salvaPosizione(this, s_.impostazioni, 101);
    QDialog::done(r);
}

bool TaraturaSchedineWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* b = qobject_cast<QPushButton*>(o);
        // Only the keypad's plus and minus count; the same signs on the main keys pass on as
        // usual. Either one clicks the focused button, so the direction comes from the button and
        // not from the sign, and holding the key down repeats the step.
        if (b && (k->modifiers() & Qt::KeypadModifier) &&
            (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus)) {
            b->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace klb::gui
