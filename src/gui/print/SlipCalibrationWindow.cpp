/*
 * Runs the dialog in which the user moves, spaces and sizes the marks printed on a betting slip,
 * while a scaled picture shows where they will fall. A control changes v_, the working
 * calibration; where marks move, disponiVerticale() or disponiOrizzontale() then recomputes
 * segni_, and the picture reads both by reference at its next repaint. mostra() goes the other
 * way, from v_ to the controls, with aggiornando_ raised so that the slots stay quiet. The
 * printer, the alignment and the previewed positions enter the session before "OK", so the
 * constructor keeps the old values and reject() puts them back. conferma() saves the calibration
 * and closes.
 */
#include "gui/print/SlipCalibrationWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include "gui/print/UniversalCalibrationWindow.h"

namespace klb::gui {

// The slip in page units at a fixed reduced scale: the boxes where the slip
// has them (the original calibration), and the marks where they will print.
class ImmagineSchedina : public QWidget {
public:
    // The part of the page the slip takes, from its top-left corner.
    static constexpr double kScala = 0.0265, kLarghezza = 8000, kAltezza = 19800;
    // The outlines come from a default calibration and are placed once here, so they stay still as
    // a reference while the marks follow the user's changes.
    ImmagineSchedina(const print::SegniTaratura& segni, const print::TaraturaSchedine& v, QWidget* parent)
        : QWidget(parent), segni_(segni), v_(v) {
        setObjectName("Picture1");
        // At this scale 8000 x 19800 units give 212 x 524 pixels; the cast drops the fraction of
        // 524.7.
        setFixedSize(static_cast<int>(kLarghezza * kScala), static_cast<int>(kAltezza * kScala));
        print::TaraturaSchedine originale;
        print::PosizionaSegniVerticale(originale, caselle_);
        print::PosizionaSegniOrizzontale(originale, caselle_);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 250, 235));
        // From here on coordinates are page units, so sizes meant as pixels have to be divided by
        // kScala. The background above is filled before scaling because rect() is in pixels.
        p.scale(kScala, kScala);
        // The slip's own printing: box outlines and the areas' frames.
        p.setPen(QPen(QColor(230, 120, 140), 0));
        p.setBrush(Qt::NoBrush);
        // Visits the boxes in use: areas 1 to 5 have boxes 0 to 90, area 6 has 1 to 90 and area 7
        // has 1 to 8, which makes 455 + 90 + 8 = 553 calls. Outlines and marks share this walk, so
        // they cover the same boxes.
        auto perOgni = [](auto f) {
            for (int a = 1; a <= 7; ++a)
                for (int b = a == 7 ? 1 : 0; b <= (a == 7 ? 8 : 90); ++b)
                    if (!(a == 6 && b == 0)) f(static_cast<std::size_t>(a), static_cast<std::size_t>(b));
        };
        perOgni([&](std::size_t a, std::size_t b) {
            p.drawRect(QRectF(caselle_.sinistra[a][b], static_cast<double>(caselle_.alto[a][b]), 200, 150));
        });
        QFont f("Arial");
        // 300 page units come out about 8 pixels high on the screen.
        f.setPixelSize(300);
        p.setFont(f);
        p.setPen(QColor(180, 60, 90));
        static const char* const kAree[] = {"", "Giocata 1", "Giocata 2", "Giocata 3", "Giocata 4",
                                            "Giocata 5", "SuperStar", "Quante Estraz."};
        // Each caption hangs on box 1 of its area, with the baseline 60 units above the box, and
        // so stays with the outlines when the marks move.
        for (std::size_t a = 1; a <= 7; ++a) {
            p.drawText(QPointF(caselle_.sinistra[a][1], static_cast<double>(caselle_.alto[a][1]) - 60), kAree[a]);
        }
        // The marks, letting the boxes show through.
        QColor inchiostro = QColor::fromRgb(colore(v_.ConsumoInchiostro));
        inchiostro.setAlpha(190);
        // Zero is skipped like a negative: going down from 2 through 1 to 0, the picture goes on
        // drawing 1 while the window's label shows 0.
        if (v_.MarcatoreLarghezza > 0) larghezza_ = v_.MarcatoreLarghezza;
        if (v_.MarcatoreAltezza > 0) altezza_ = v_.MarcatoreAltezza;
        p.setPen(Qt::NoPen);
        p.setBrush(inchiostro);
        perOgni([&](std::size_t a, std::size_t b) {
            p.drawRect(QRectF(segni_.sinistra[a][b], static_cast<double>(segni_.alto[a][b]), larghezza_, altezza_));
        });
        // The comment line.
        p.setBrush(QColor(0, 0, 160));
        // Dividing by kScala undoes the painter's scale, so the bar is 52 x 7 pixels on the
        // screen; only its corner is in page units.
        p.drawRect(QRectF(v_.CommentoOrizzontale, v_.CommentoVerticale, 104 / kScala / 2, 14 / kScala / 2));
    }

private:
    static QRgb colore(int inchiostro) {
        // The tone has red in its lowest byte and blue in the third, the reverse of QRgb, so the
        // bytes are taken apart: 0x0000FF is pure red here but would be blue if used as a QRgb
        // directly.
        const std::uint32_t c = print::coloreTono(inchiostro);
        return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
    }
    // Both references point into the window that owns this widget: a change there needs only
    // update() to show, and the referred data must be alive at every repaint.
    const print::SegniTaratura& segni_;
    const print::TaraturaSchedine& v_;
    print::SegniTaratura caselle_;
    int larghezza_ = 1, altezza_ = 1;  // a negative size keeps the last one shown
};

namespace {
// Takes a long long so that the raw offsets kept from the file fit as well as the narrower
// calibration fields.
QString testo(long long v) { return QString::number(v); }

QPushButton* freccia(const QString& t, QWidget* parent) {
    auto* b = new QPushButton(t, parent);
    b->setFixedSize(26, 24);
    return b;
}

// Arrows up, down, left, right around an idle centre, as the window has them.
QWidget* croce(QWidget* parent, const QString& nome, const std::function<void(int)>& premi) {
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(1);
    const char* frecce[] = {"\u25B2", "\u25BC", "\u25C0", "\u25B6"};
    const int pos[4][2] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    for (int i = 0; i < 4; ++i) {
        auto* b = freccia(frecce[i], w);
        b->setObjectName(QString("%1_%2").arg(nome).arg(i + 1));
        // The lambda holds its own copy of premi, since the caller's function object is gone by
        // the time a button is pressed. With w as context the connection ends with the widget.
        QObject::connect(b, &QPushButton::clicked, w, [premi, i] { premi(i + 1); });
        g->addWidget(b, pos[i][0], pos[i][1]);
    }
    g->addWidget(freccia("", w), 1, 1);
    return w;
}

QSlider* cursore(int minimo, int massimo, QWidget* parent, const QString& nome) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    // Raising the minimum to 1 moves the slider off its initial 0 and emits valueChanged; nothing
    // hears it, because the constructor connects the slots later.
    s->setRange(minimo, massimo);
    s->setObjectName(nome);
    return s;
}
}  // namespace

SlipCalibrationWindow::SlipCalibrationWindow(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("ImpostaStampante");
    setWindowTitle("Taratura Schedine:");
    // These copies are what reject() restores, so they must be taken before the code below, which
    // can already change the alignment and fill in a printer.
    allineamento0_ = s_.impostazioni.AllineamentoStampa;
    stampante0_ = s_.impostazioni.StampanteCorrente;
    layout0_ = s_.layoutStampa;

    // The picture may be built before segni_ is filled, since it paints only once the window is
    // shown, and mostra() has placed the marks by then.
    immagine_ = new ImmagineSchedina(segni_, v_, this);
    for (int i = 0; i < 7; ++i) {
        // Slot 0 shows the skew, 1 and 2 the position, 3 and 4 the distances, 5 and 6 the mark's
        // height and width. The layouts below move each label into its group.
        labFinestre_[static_cast<std::size_t>(i)] = new QLabel(this);
        labFinestre_[static_cast<std::size_t>(i)]->setObjectName(QString("LabFinestre_%1").arg(i));
        labFinestre_[static_cast<std::size_t>(i)]->setMinimumWidth(44);
    }
    auto gruppo = [this](const QString& titolo) {
        auto* g = new QGroupBox(titolo, this);
        return g;
    };
    // Position and distances: a label per direction, the arrows, the step.
    auto* fPos = gruppo("Posizione di Stampa:");
    auto* lPos = new QGridLayout(fPos);
    lPos->addWidget(new QLabel("Vertical.", fPos), 0, 0);
    lPos->addWidget(labFinestre_[1], 0, 1);
    lPos->addWidget(new QLabel("Orizzon.", fPos), 1, 0);
    lPos->addWidget(labFinestre_[2], 1, 1);
    QWidget* frecce = croce(fPos, "ComPosStampa", [this](int i) { posizione(i); });
    lPos->addWidget(frecce, 0, 2, 2, 1);
    // The keypad's plus and minus repeat the focused arrow.
    for (QPushButton* b : frecce->findChildren<QPushButton*>()) b->installEventFilter(this);
    // The step starts at 1, so an arrow press is never a step of zero.
    slider_[0] = cursore(1, 10, fPos, "Slider1_0");
    lPos->addWidget(new QLabel("Incrementa:", fPos), 2, 0);
    lPos->addWidget(slider_[0], 2, 1, 1, 2);

    auto* fDist = gruppo("Distanza tra numeri:");
    auto* lDist = new QGridLayout(fDist);
    lDist->addWidget(new QLabel("Vertical.", fDist), 0, 0);
    lDist->addWidget(labFinestre_[3], 0, 1);
    lDist->addWidget(new QLabel("Orizzon.", fDist), 1, 0);
    lDist->addWidget(labFinestre_[4], 1, 1);
    lDist->addWidget(croce(fDist, "ComSpazAB", [this](int i) { spaziatura(i); }), 0, 2, 2, 1);
    slider_[1] = cursore(1, 10, fDist, "Slider1_1");
    lDist->addWidget(new QLabel("Incrementa:", fDist), 2, 0);
    lDist->addWidget(slider_[1], 2, 1, 1, 2);

    auto* fMarc = gruppo("Marcatore:");
    auto* lMarc = new QGridLayout(fMarc);
    lMarc->addWidget(labFinestre_[5], 0, 0);
    lMarc->addWidget(labFinestre_[6], 1, 0);
    // Height up (-1) and down (+1), width left (-1) and right (+1).
    lMarc->addWidget(croce(fMarc, "ComSpazABMarc", [this](int i) { spaziatura(i + 4); }), 0, 1, 2, 1);

    auto* fComm = gruppo("Posizione Commento:");
    auto* lComm = new QGridLayout(fComm);
    // Both comment sliders work in the picture's page units; a vertical value of 20000 lies just
    // past the 19800 units shown.
    slider_[2] = cursore(1, 6000, fComm, "Slider1_2");
    slider_[3] = cursore(1, 20000, fComm, "Slider1_3");
    lComm->addWidget(new QLabel("Orizzontale", fComm), 0, 0);
    lComm->addWidget(slider_[2], 0, 1);
    lComm->addWidget(new QLabel("Verticale", fComm), 1, 0);
    lComm->addWidget(slider_[3], 1, 1);

    auto* fInk = gruppo("Consumo Inchiostro:");
    auto* lInk = new QVBoxLayout(fInk);
    // The three stops stand over the three words of the label below: 1 is "Alta", 2 "Media" and 3
    // "Bassa".
    slider_[4] = cursore(1, 3, fInk, "Slider1_4");
    lInk->addWidget(slider_[4]);
    lInk->addWidget(new QLabel("Alta               Media            Bassa", fInk));

    auto* fDisc = gruppo("Discrepanza della stampante:");
    auto* lDisc = new QGridLayout(fDisc);
    // The same limits are applied again in impostaDiscrepanza(); the two ranges have to be changed
    // together.
    slider_[5] = cursore(-50, 50, fDisc, "Slider1_5");
    lDisc->addWidget(slider_[5], 0, 0);
    lDisc->addWidget(labFinestre_[0], 0, 1);
    lDisc->addWidget(new QLabel("Per controllare la discrepanza, premere il tasto Anteprima:", fDisc), 1, 0, 1, 2);

    // The area offsets.
    static const char* const kAree[] = {"Giocata 2", "Giocata 3", "Giocata 4", "Giocata 5", "SuperStar",
                                        "Quante Estraz."};
    auto* fVert = gruppo("Distanza Verticale:");
    auto* fOriz = gruppo("Distanza Orizzontale:");
    auto* lVert = new QGridLayout(fVert);
    auto* lOriz = new QGridLayout(fOriz);
    // One index runs through both groups: 1 to 6 are the vertical offsets and 7 to 12 the
    // horizontal ones. For i = 9 the row is (9 - 1) % 6 = 2, so it is the horizontal offset of
    // "Giocata 4". The first area has no row of its own.
    for (int i = 1; i <= 12; ++i) {
        QGroupBox* f = i <= 6 ? fVert : fOriz;
        QGridLayout* l = i <= 6 ? lVert : lOriz;
        const int r = (i - 1) % 6;
        auto* cap = new QLabel(kAree[r], f);
        if (r == 4) cap->setToolTip("  Importo, Quale Estrazione, Oro, Doppio Oro, Extra, Gong  ");
        auto* sb = new QScrollBar(Qt::Horizontal, f);
        sb->setObjectName(QString("Scro11_%1").arg(i));
        sb->setRange(-1000, 1000);
        sb->setMinimumWidth(140);
        auto* lab = new QLabel("0", f);
        lab->setObjectName(QString("LabP1_%1").arg(i));
        lab->setMinimumWidth(40);
        l->addWidget(cap, r, 0);
        l->addWidget(sb, r, 1);
        l->addWidget(lab, r, 2);
        scro_[static_cast<std::size_t>(i)] = sb;
        labP1_[static_cast<std::size_t>(i)] = lab;
        connect(sb, &QScrollBar::valueChanged, this, [this, i](int v) {
            // While mostra() fills the bars this slot must do nothing: impostaScostamento() would
            // replace the offset kept from the file with the bar's limited value before its label
            // is written.
            if (aggiornando_) return;
            impostaScostamento(i, v);
        });
    }

    auto* fAll = gruppo("");
    auto* lAll = new QHBoxLayout(fAll);
    allineamento_[1] = new QRadioButton("Stampa  Centrale", fAll);
    allineamento_[0] = new QRadioButton("Stampa a Sinistra", fAll);
    for (int i = 0; i < 2; ++i) {
        // The button's index is the value stored as AllineamentoStampa: 0 for left, 1 for centre.
        allineamento_[static_cast<std::size_t>(i)]->setObjectName(QString("OptionStASC_%1").arg(i));
        connect(allineamento_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A switch makes both buttons emit toggled, and only the one going on may write.
            if (on) s_.impostazioni.AllineamentoStampa = static_cast<std::int16_t>(i);
        });
    }
    lAll->addWidget(allineamento_[1]);
    lAll->addWidget(allineamento_[0]);

    auto* fStamp = gruppo("Stampante Schedine:");
    auto* lStamp = new QHBoxLayout(fStamp);
    stampanti_ = new QComboBox(fStamp);
    stampanti_->setObjectName("Combo1");
    auto* prop = new QPushButton("Propietà.", fStamp);
    prop->setObjectName("ComPropieta");
    lStamp->addWidget(stampanti_, 1);
    lStamp->addWidget(prop);
    // textActivated comes only from a choice by the user, so filling the list or selecting an
    // entry from code does not overwrite the session's printer.
    connect(stampanti_, &QComboBox::textActivated, this,
            [this](const QString& t) { s_.impostazioni.StampanteCorrente = t.toStdString(); });
    connect(prop, &QPushButton::clicked, this, [this] {
        if (trim(s_.impostazioni.StampanteCorrente).empty()) return;
        // An empty result leaves everything as it was. Otherwise the session is written here by
        // hand, because setCurrentIndex() does not emit textActivated.
        if (auto scelta = dialogoStampante(this, QString::fromStdString(s_.impostazioni.StampanteCorrente))) {
            s_.impostazioni.StampanteCorrente = scelta->stampante.toStdString();
            stampanti_->setCurrentIndex(stampanti_->findText(scelta->stampante, Qt::MatchExactly));
        }
    });

    // Sliders: steps, comment, ink, skew.
    connect(slider_[0], &QSlider::valueChanged, this, [this](int v) { passoPosizione_ = v; });
    connect(slider_[1], &QSlider::valueChanged, this, [this](int v) { passoDistanza_ = v; });
    connect(slider_[2], &QSlider::valueChanged, this, [this](int v) {
        // A slider limits what it is given, so without this check a v_ holding 7000 would come
        // back as 6000 just from being shown.
        if (aggiornando_) return;
        v_.CommentoOrizzontale = v;
        immagine_->update();
    });
    connect(slider_[3], &QSlider::valueChanged, this, [this](int v) {
        if (aggiornando_) return;
        v_.CommentoVerticale = v;
        immagine_->update();
    });
    connect(slider_[4], &QSlider::valueChanged, this, [this](int v) {
        if (aggiornando_) return;
        v_.ConsumoInchiostro = v;
        immagine_->update();
    });
    connect(slider_[5], &QSlider::valueChanged, this, [this](int v) {
        if (aggiornando_) return;
        // Unlike the comment and the ink, which the picture reads straight from v_, the skew needs
        // the marks placed again.
        impostaDiscrepanza(v);
    });

    // Commands.
    auto* bAnnulla = new QPushButton("Annulla", this);
    bAnnulla->setObjectName("CommChiudi_0");
    auto* bOk = new QPushButton("OK", this);
    bOk->setObjectName("CommChiudi_1");
    auto* bAnte = new QPushButton("Anteprima", this);
    bAnte->setObjectName("CommChiudi_2");
    bAnte->setToolTip(" Anteprima di stampa ");
    auto* bProva = new QPushButton("Prova Stampa", this);
    bProva->setObjectName("CommChiudi_3");
    bProva->setToolTip("  Prova Stampa  ");
    auto* bOrig = new QPushButton("Impostazioni Originali", this);
    bOrig->setObjectName("CommChiudi_4");
    bOrig->setToolTip("  Impostazioni Originali  ");
    connect(bAnnulla, &QPushButton::clicked, this, &SlipCalibrationWindow::reject);
    connect(bOk, &QPushButton::clicked, this, [this] { conferma(); });
    connect(bAnte, &QPushButton::clicked, this, [this] { anteprima(false); });
    connect(bProva, &QPushButton::clicked, this, [this] { anteprima(true); });
    connect(bOrig, &QPushButton::clicked, this, [this] { impostazioniOriginali(); });

    auto* destra = new QGridLayout;
    destra->addWidget(fPos, 0, 0);
    destra->addWidget(fDist, 0, 1);
    destra->addWidget(fMarc, 1, 0);
    destra->addWidget(fComm, 1, 1);
    destra->addWidget(fInk, 2, 0);
    destra->addWidget(fDisc, 2, 1);
    destra->addWidget(fVert, 3, 0);
    destra->addWidget(fOriz, 3, 1);
    destra->addWidget(fAll, 4, 0);
    destra->addWidget(fStamp, 4, 1);
    auto* bottoni = new QHBoxLayout;
    for (QPushButton* b : {bAnte, bProva, bOrig}) bottoni->addWidget(b);
    bottoni->addStretch();
    bottoni->addWidget(bOk);
    bottoni->addWidget(bAnnulla);
    destra->addLayout(bottoni, 5, 0, 1, 2);
    auto* l = new QHBoxLayout(this);
    l->addWidget(immagine_, 0, Qt::AlignTop);
    l->addLayout(destra, 1);

    // Opening: the files, each on its own; a damaged one is named and left
    // alone until "OK" writes it afresh.
    letta_ = print::LeggiTaraturaSchedine(s_.dati, opzioni_, v_);
    // The skew counts only when its own file was really read; with any other state it starts from
    // 0.
    v_.DiscrepanzaStampante = letta_.file.taratura == print::StatoFileTaratura::Letto ? v_.DiscrepanzaStampante : 0;
    // The check comes before mostra(), so the labels, the sliders and the marks all start from the
    // checked values.
    print::controllaTaraturaSchedine(v_);
    mostra();
    // Any value other than 1 selects the left alignment, and the toggled slot then writes 0 into
    // the session; the copy taken at the start still has the old value.
    allineamento_[s_.impostazioni.AllineamentoStampa == 1 ? 1 : 0]->setChecked(true);
    const QStringList nomi = stampantiDisponibili();
    stampanti_->addItems(nomi);
    // A blank name takes the first printer of the list, and with no printers at all it stays
    // blank.
    if (s_.impostazioni.StampanteCorrente.empty() && !nomi.isEmpty())
        s_.impostazioni.StampanteCorrente = nomi.first().toStdString();
    // A printer that is not in the list gives index -1: the combo shows no choice, while the
    // session keeps the name.
    stampanti_->setCurrentIndex(stampanti_->findText(QString::fromStdString(s_.impostazioni.StampanteCorrente), Qt::MatchExactly));
    // done() saves the placement under the same number, so the two have to match.
    ripristinaPosizione(this, s_.impostazioni, 101);
    // The warning belongs to the parent because this window is not on the screen yet. value()
    // gives a blank for a missing line, and only the first three warnings are shown.
    if (!letta_.avvisi.empty()) {
        QStringList righe;
        for (const std::string& a : letta_.avvisi) righe << QString::fromStdString(a);
        Avviso(parent, StileAvviso::Ok, "Taratura Schedine:", righe.value(0), righe.value(1), righe.value(2),
               "I valori mancanti sono quelli originali: \"OK\" riscrive i file.");
    }
}

// Brings every control in line with v_ after it changed as a whole, on opening or on a return to
// the defaults. The flag is a plain bool, so no caller may hold it raised across this call
// expecting it to survive.
void SlipCalibrationWindow::mostra() {
    aggiornando_ = true;
    labFinestre_[0]->setText(testo(v_.DiscrepanzaStampante));
    labFinestre_[1]->setText(testo(v_.PosizioneStampaVerticale));
    labFinestre_[2]->setText(testo(v_.PosizioneStampaOrizzontale));
    labFinestre_[3]->setText(testo(v_.DistanzaNumeriVerticale));
    labFinestre_[4]->setText(testo(v_.DistanzaNumeriOrizzontale));
    labFinestre_[5]->setText(testo(v_.MarcatoreAltezza));
    labFinestre_[6]->setText(testo(v_.MarcatoreLarghezza));
    slider_[0]->setValue(passoPosizione_);
    slider_[1]->setValue(passoDistanza_);
    slider_[2]->setValue(v_.CommentoOrizzontale);
    slider_[3]->setValue(v_.CommentoVerticale);
    slider_[4]->setValue(v_.ConsumoInchiostro);
    slider_[5]->setValue(v_.DiscrepanzaStampante);
    for (std::size_t i = 1; i <= 12; ++i) {
        scro_[i]->setValue(v_.ScostamentiAree[i]);
        // An offset the file held beyond the range is shown as it was read.
        const long long f = letta_.scostamentiFile[i];
        labP1_[i]->setText(testo(f < -1000 || f > 1000 ? f : v_.ScostamentiAree[i]));
    }
    aggiornando_ = false;
    // Placing waits until all the fields are shown, and both axes are needed because any part of
    // v_ may be new.
    disponiVerticale();
    disponiOrizzontale();
}

void SlipCalibrationWindow::disponiVerticale() {
    print::PosizionaSegniVerticale(v_, segni_);
    immagine_->update();
}

void SlipCalibrationWindow::disponiOrizzontale() {
    print::PosizionaSegniOrizzontale(v_, segni_);
    immagine_->update();
}

// The reference picks the field: 1 and 2 act on the vertical position, 3 and 4 on the horizontal
// one, with the odd numbers going down in value.
void SlipCalibrationWindow::posizione(int f) {
    std::int32_t& x = f <= 2 ? v_.PosizioneStampaVerticale : v_.PosizioneStampaOrizzontale;
    const int passo = (f == 1 || f == 3) ? -passoPosizione_ : passoPosizione_;
    // The floor cuts the step short: from -995 with a step of 10, "up" gives -1000 instead of
    // -1005.
    x = std::max<std::int32_t>(-1000, x + passo);
    labFinestre_[f <= 2 ? 1 : 2]->setText(testo(x));
    f <= 2 ? disponiVerticale() : disponiOrizzontale();
}

void SlipCalibrationWindow::spaziatura(int f) {
    switch (f) {
    case 1:
    case 2:
        // A distance never goes below zero: 4 with a step of 5 becomes 0, not -1.
        v_.DistanzaNumeriVerticale = std::max(0, v_.DistanzaNumeriVerticale + (f == 1 ? -passoDistanza_ : passoDistanza_));
        labFinestre_[3]->setText(testo(v_.DistanzaNumeriVerticale));
        disponiVerticale();
        break;
    case 3:
    case 4:
        v_.DistanzaNumeriOrizzontale = std::max(0, v_.DistanzaNumeriOrizzontale + (f == 3 ? -passoDistanza_ : passoDistanza_));
        labFinestre_[4]->setText(testo(v_.DistanzaNumeriOrizzontale));
        disponiOrizzontale();
        break;
    case 5:  // the mark: up / down the height, left / right the width
    case 6:
        // The mark's size changes by one unit whatever the step sliders say. Its corner stays
        // where it is, so a repaint is enough and the positions are not computed again.
        v_.MarcatoreAltezza += f == 5 ? -1 : 1;
        labFinestre_[5]->setText(testo(v_.MarcatoreAltezza));
        immagine_->update();
        break;
    case 7:
    case 8:
        v_.MarcatoreLarghezza += f == 7 ? -1 : 1;
        labFinestre_[6]->setText(testo(v_.MarcatoreLarghezza));
        immagine_->update();
        break;
    default:
        break;
    }
}

// Takes i from 1 to 12 as the bars are numbered, limits the value, and keeps the calibration, the
// label, the bar and the picture in step.
void SlipCalibrationWindow::impostaScostamento(int i, int valore) {
    const auto k = static_cast<std::size_t>(i);
    v_.ScostamentiAree[k] = static_cast<std::int16_t>(std::clamp(valore, -1000, 1000));
    // The number kept from the file is replaced too, or the next mostra() would show an old
    // out-of-range offset again.
    letta_.scostamentiFile[k] = v_.ScostamentiAree[k];
    labP1_[k]->setText(testo(v_.ScostamentiAree[k]));
    // When the bar itself made the call it already agrees and is left alone; for a call from
    // elsewhere it is moved under the flag, so its slot does not come back in here.
    if (scro_[k]->value() != v_.ScostamentiAree[k]) {
        aggiornando_ = true;
        scro_[k]->setValue(v_.ScostamentiAree[k]);
        aggiornando_ = false;
    }
    i <= 6 ? disponiVerticale() : disponiOrizzontale();
}

void SlipCalibrationWindow::impostaDiscrepanza(int valore) {
    v_.DiscrepanzaStampante = static_cast<std::int16_t>(std::clamp(valore, -50, 50));
    labFinestre_[0]->setText(testo(v_.DiscrepanzaStampante));
    disponiOrizzontale();
}

// Puts the defaults back in v_ except for the ink, which the user keeps. The printer, the
// alignment and the arrow steps are not touched either, and nothing reaches the files until "OK".
void SlipCalibrationWindow::impostazioniOriginali() {
    const std::int32_t inchiostro = v_.ConsumoInchiostro;
    v_ = print::TaraturaSchedine{};
    v_.ConsumoInchiostro = inchiostro;
    // Cleared because mostra() prefers an out-of-range offset kept from the file to the new
    // default.
    letta_.scostamentiFile = {};
    print::controllaTaraturaSchedine(v_);
    mostra();
}

// Composes one test slip from the current, still unsaved calibration, then shows it or prints it
// according to stampa. Returns false when the positions cannot be copied or the printer document
// cannot be opened.
bool SlipCalibrationWindow::anteprima(bool stampa) {
    // The test slip is drawn from the session's layout, so the new positions have to be copied
    // there first. They remain after the preview, until conferma() confirms them or reject() takes
    // them back.
    const std::string errore = print::CopiaPosizioniSegni(segni_, s_.layoutStampa);
    if (!errore.empty()) {
        Avviso(this, StileAvviso::Ok, "Taratura Schedine:", QString::fromStdString(errore),
               "Le posizioni di stampa non sono cambiate.");
        return false;
    }
    print::SegniSchedina segni;
    // Fills rows 1 to 6 with numbers 1 to 90 and row 0 with 0 to 8, 549 marks in all, so that each
    // position can be compared with the paper.
    for (std::size_t c = 1; c <= 6; ++c)
        for (std::size_t n = 1; n <= 90; ++n) segni[c][n] = 1;
    for (std::size_t k = 0; k <= 8; ++k) segni[0][k] = 1;
    // The working values are laid over a copy, so a preview leaves opzioni_ as it was loaded.
    print::TaraturaStampa t = opzioni_;
    print::applicaTaraturaSchedine(v_, t);
    const QString stampante = QString::fromStdString(s_.impostazioni.StampanteCorrente);
    auto doc = std::make_shared<preview::cPrinterPreview>();
    if (!print::ApriDocumentoStampa(*doc, infoStampantePerNome(stampante))) {
        erroreStampante(this);
        return false;
    }
    doc->setFontSize(12);
    print::StampaSegniSchedina(*doc, true, segni, t, s_.layoutStampa, s_.impostazioni.AllineamentoStampa == 1, 2,
                               "Nome Schedina N° 8+");
    return concludiPaginaDiProva(this, doc, stampa, stampante, s_.impostazioni.StampanteCorrente,
                                 filePdf_);
}

bool SlipCalibrationWindow::conferma() {
    // The positions are tried on a copy first, so an error here leaves the session's layout
    // untouched.
    LayoutStampa l = s_.layoutStampa;
    const std::string errore = print::CopiaPosizioniSegni(segni_, l);
    if (!errore.empty()) {
        Avviso(this, StileAvviso::Ok, "Taratura Schedine:", QString::fromStdString(errore), "La taratura non e stata salvata.");
        return false;
    }
    s_.layoutStampa.CaselleStampaX = l.CaselleStampaX;
    s_.layoutStampa.CaselleStampaY = l.CaselleStampaY;
    // If saving fails the window stays open with the new positions already in the session; the
    // user can try again, and "Annulla" still restores the old ones.
    const auto errori = print::SalvaTaraturaSchedine(s_.dati, opzioni_, v_, s_.layoutStampa);
    if (!errori.empty()) {
        QStringList r;
        for (const std::string& e : errori) r << QString::fromStdString(e);
        Avviso(this, StileAvviso::Ok, "Taratura Schedine:", r.value(0), r.value(1), r.value(2));
        return false;
    }
    QDialog::accept();
    return true;
}

// Escape and the title bar's close button end up here as well as "Annulla", so each of them undoes
// the changes.
void SlipCalibrationWindow::reject() {
    // Nothing of the session stays changed.
    s_.impostazioni.AllineamentoStampa = allineamento0_;
    s_.impostazioni.StampanteCorrente = stampante0_;
    // Undoes what anteprima() or an unsuccessful conferma() copied into the layout.
    s_.layoutStampa.CaselleStampaX = layout0_.CaselleStampaX;
    s_.layoutStampa.CaselleStampaY = layout0_.CaselleStampaY;
    QDialog::reject();
}

// Blocks until the chosen window closes, so the caller can read the calibration again right after
// it returns.
void apriTaraturaStampante(QWidget* parent, Sessione& s) {
    if (s.impostazioni.SchedinaEstera == 1) {
        UniversalCalibrationWindow w(s, parent);
        w.exec();
        return;
    }
    SlipCalibrationWindow w(s, parent);
    w.exec();
}

// Both accept() and reject() pass through here, so the placement is kept however the window
// closes.
void SlipCalibrationWindow::done(int r) {
    salvaPosizione(this, s_.impostazioni, 101);
    QDialog::done(r);
}

bool SlipCalibrationWindow::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* b = qobject_cast<QPushButton*>(o);
        // Only the keypad's keys count. Returning true ends the event here, so the dialog does not
        // handle the key as well; every other event goes on to the base class.
        if (b && (k->modifiers() & Qt::KeypadModifier) && (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus)) {
            b->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace klb::gui
