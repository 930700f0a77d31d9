#include "gui/conditions/ValueConditionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
const QColor kIntestazione[2] = {kRosa, kPesca};
const QColor kLivelli = kRosa;

void coloraBottone(QPushButton* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c.isValid() ? c : b->style()->standardPalette().color(QPalette::Button));
    b->setPalette(p);
    b->setAutoFillBackground(c.isValid());
}
}  // namespace

ValueConditionDialog::ValueConditionDialog(MainFrame& w, DescrizioneCondizione d, GrigliaValori g,
                                           ParametriStatistiche st, QWidget* parent)
    : ValueConditionDialog(w, std::move(d), std::move(g), std::move(st), SenzaApertura{}, parent) {
    completaApertura();
}

ValueConditionDialog::ValueConditionDialog(MainFrame& w, DescrizioneCondizione d, GrigliaValori g,
                                           ParametriStatistiche st, SenzaApertura, QWidget* parent)
    : ConditionDialog(w, std::move(d), parent), g_(std::move(g)) {
    impostaStatistiche(std::move(st));
    riga_ = ConditionDialog::rigaCorrente();
    costruisciEditor();
    mostraRiga(riga_);
}

QPair<int, int> ValueConditionDialog::cellaDelValore(int v) const {
    const int i = v - g_.primoValore(riga_);
    if (i < 0 || i >= g_.righe * g_.colonne) return {-1, -1};
    return {i / g_.colonne + 1, i % g_.colonne + 1};
}

void ValueConditionDialog::costruisciEditor() {
    const DescrizioneCondizione& d = descrizione();
    valori_ = new GridWidget(g_.righe + 1, g_.colonne + 1, this);
    valori_->setObjectName("MSFlexGrid2");
    {
        QFont f = valori_->font();
        f.setPointSize(7);
        valori_->setFont(f);
    }
    valori_->setSelectionMode(QAbstractItemView::NoSelection);
    valori_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    valori_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int cw = g_.divLarghezza ? g_.larghezza / g_.divLarghezza : 360;
    const int ch = g_.divAltezza ? g_.altezza / g_.divAltezza : 240;
    for (int c = 0; c <= g_.colonne; ++c) {
        valori_->setColumnWidthTwips(c, cw);
        valori_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r <= g_.righe; ++r) valori_->setRowHeightTwips(r, ch);
    {
        int w = 2 * valori_->frameWidth(), h = 2 * valori_->frameWidth();
        for (int c = 0; c <= g_.colonne; ++c) w += valori_->columnWidth(c);
        for (int r = 0; r <= g_.righe; ++r) h += valori_->rowHeight(r);
        valori_->setFixedSize(w, h);
    }
    // Header cells alternate down column 0, then along row 0.
    int k = 0;
    for (int r = 0; r <= g_.righe; ++r) {
        valori_->setText(r, 0, r ? "--->" : "");
        valori_->setCellBackground(r, 0, kIntestazione[k++ % 2]);
    }
    for (int c = 1; c <= g_.colonne; ++c) {
        valori_->setText(0, c, "v");
        valori_->setCellBackground(0, c, kIntestazione[k++ % 2]);
    }
    valori_->installEventFilter(this);
    connect(valori_, &GridWidget::cellPressed, this,
            [this](int r, int c, Qt::MouseButton b) { premiCella(r, c, b); });
    connect(valori_, &GridWidget::cellHovered, this,
            [this](int r, int c, Qt::MouseButtons b) { trascina(r, c, b); });
    areaEditor()->addWidget(valori_, 0, Qt::AlignHCenter);
    extra_ = new QLabel(this);
    extra_->setObjectName("Label1");
    extra_->setAlignment(Qt::AlignCenter);
    extra_->setFrameShape(QFrame::Box);
    extra_->setAutoFillBackground(true);
    extra_->setFixedSize(twipsToPixels(cw) + 6, twipsToPixels(ch) + 6);
    extra_->installEventFilter(this);
    extra_->hide();
    areaEditor()->addWidget(extra_, 0, Qt::AlignRight);

    auto* sotto = new QHBoxLayout;
    areaEditor()->addLayout(sotto);
    lista_ = new GridWidget(d.numeroRighe(), 1, this);
    lista_->setObjectName("MSFlexGrid1");
    lista_->setColumnWidthTwips(0, 1730);
    lista_->setColumnAlignment(0, Qt::AlignCenter);
    auto* boxes = new QVBoxLayout;
    check_.resize(d.numeroRighe());
    for (int r = 0; r < d.numeroRighe(); ++r) {
        lista_->setText(r, 0, QString::fromStdString(d.righe[static_cast<std::size_t>(r)].testo));
        lista_->setRowHeightTwips(r, 300);
        auto* cb = new QCheckBox("Attivazione", this);
        cb->setObjectName(QString("CheckCol%1").arg(r));
        cb->setChecked(tabelle().CondAttiva[static_cast<std::size_t>(d.righe[static_cast<std::size_t>(r)].codice)] == 1);
        check_[r] = cb;
        boxes->addWidget(cb);
        connect(cb, &QCheckBox::toggled, this, [this, r](bool on) {
            if (caricamento_) return;
            tabelle().CondAttiva[static_cast<std::size_t>(descrizione().righe[static_cast<std::size_t>(r)].codice)] = on ? 1 : 0;
            modificato();
            ricalcolaSeModificato();
            aggiornaStatistiche();
        });
    }
    lista_->setFixedSize(twipsToPixels(1730) + 6, twipsToPixels(300) * d.numeroRighe() + 4);
    connect(lista_, &QTableWidget::currentCellChanged, this,
            [this](int r, int, int, int) {
                if (r >= 0) scegliRiga(r);
            });
    sotto->addWidget(lista_, 0, Qt::AlignTop);
    sotto->addLayout(boxes);

    auto* bottoni = new QGridLayout;
    sotto->addLayout(bottoni);
    auto* presenze = new QPushButton("Presenze", this);
    presenze->setObjectName("ComConRec0");
    presenze->setAutoDefault(false);
    coloraBottone(presenze, kCelestino);
    comConRec_[0] = presenze;
    bottoni->addWidget(presenze, 0, 0, 1, 2);
    combo_ = new QComboBox(this);
    combo_->setObjectName("Combos");
    for (const char* v : vociLivello()) combo_->addItem(v);
    {
        QPalette p = combo_->palette();
        p.setColor(QPalette::Base, kLivelli);
        p.setColor(QPalette::Button, kLivelli);
        combo_->setPalette(p);
    }
    combo_->hide();
    bottoni->addWidget(combo_, 0, 2, 1, 2);
    struct B {
        int i;
        const char* testo;
        const char* tip;
        int r, c, span;
    };
    for (const B& b : {B{1, "P", " Pari ", 1, 0, 1}, B{2, "D", " Dispari ", 1, 1, 1},
                       B{4, "R", " Resti ", 1, 2, 1}, B{6, "SB", " Solo bianche ", 2, 0, 1},
                       B{7, "TC", " Tutte le caselle ", 2, 1, 1}, B{3, "Cancella", "", 2, 2, 1},
                       B{5, "T", "Tutte ", 2, 3, 1}}) {
        auto* p = new QPushButton(b.testo, this);
        p->setObjectName(QString("ComConRec%1").arg(b.i));
        p->setAutoDefault(false);
        p->setToolTip(b.tip);
        p->setMaximumWidth(b.i == 3 ? 60 : 32);
        comConRec_[static_cast<std::size_t>(b.i)] = p;
        bottoni->addWidget(p, b.r, b.c, 1, b.span);
    }
    for (int i = 0; i < 8; ++i)
        connect(comConRec_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { comando(i); });
    for (int i = g_.ultimoComando + 1; i < 8; ++i) comConRec_[static_cast<std::size_t>(i)]->hide();
    connect(combo_, &QComboBox::activated, this, [this](int i) {
        const DescrizioneCondizione& dd = descrizione();
        if (i != dd.livello(tabelle(), riga_, 0)) {
            if (i >= 0) dd.impostaLivello(tabelle(), riga_, 0, i);
            mostraLivello();
            modificato();
            ricalcolaSeModificato();
        }
        aggiornaStatistiche();
    });
    sotto->addStretch(1);
    aggiornaAmbito();
}

void ValueConditionDialog::aggiornaAmbito() {
    const bool sb = sessione().impostazioni.SoloCaselleBianche == 1;
    coloraBottone(comConRec_[6], sb ? kRosso : QColor());
    coloraBottone(comConRec_[7], sb ? QColor() : kRosso);
}

void ValueConditionDialog::mostraLivello() {
    const int l = descrizione().livello(tabelle(), riga_, 0);
    combo_->setCurrentIndex(l >= 0 && l <= 40 ? l : 0);
}

void ValueConditionDialog::scegliRiga(int riga) {
    if (riga == riga_ && lista_->currentRow() == riga) return;
    mostraRiga(riga);
    ricalcolaSeModificato();
    aggiornaStatistiche();
}

void ValueConditionDialog::mostraRiga(int riga) {
    riga_ = std::clamp(riga, 0, descrizione().numeroRighe() - 1);
    ConditionDialog::mostraRiga(riga_);
    {
        const QSignalBlocker b(lista_);
        lista_->setCurrentCell(riga_, 0);
    }
    for (int r = 0; r < lista_->rowCount(); ++r)
        lista_->setCellBackground(r, 0, r == riga_ ? kCelestino : QColor(Qt::white));
    mostraLivello();
    preparaGriglia();
}

void ValueConditionDialog::preparaGriglia() {
    const Sessione& s = sessione();
    ContestoBianco ctx{&s.sistema.StatoNumeriPronostico, &s.archivio.RitardoNumeri};
    bianco_ = {};
    if (g_.bianco && (g_.biancoFisso || ctx.inGioco().size() >= 6)) bianco_ = g_.bianco(riga_, ctx);
    valori_->setFilling(true);
    for (int r = 1; r <= g_.righe; ++r)
        for (int c = 1; c <= g_.colonne; ++c)
            valori_->setText(r, c, QString::number(g_.valoreCella(riga_, r, c)));
    coloraGriglia(true);
    valori_->setFilling(false);
    const int extra = g_.valoreExtra ? g_.valoreExtra(riga_) : -1;
    extra_->setVisible(extra >= 0);
    if (extra >= 0) extra_->setText(QString::number(extra));
    coloraExtra();
}

void ValueConditionDialog::coloraExtra() {
    const int v = g_.valoreExtra ? g_.valoreExtra(riga_) : -1;
    if (v < 0) return;
    const std::int32_t st = descrizione().leggiStato(tabelle(), riga_, v);
    QPalette p = extra_->palette();
    p.setColor(QPalette::Window, st == 1   ? kCelestino
                                 : st == 2 ? kRosso
                                 : bianco_.contiene(v) ? QColor(Qt::white)
                                                       : palette().color(QPalette::Button));
    extra_->setPalette(p);
}

void ValueConditionDialog::premiExtra(Qt::MouseButton b) {
    const int v = g_.valoreExtra ? g_.valoreExtra(riga_) : -1;
    if (v < 0 || (b != Qt::LeftButton && b != Qt::RightButton)) return;
    segnaValore(descrizione(), tabelle(), riga_, v, b == Qt::LeftButton ? kSegna : kTogli, modo_);
    coloraExtra();
    modificato();
    ricalcolaSeModificato();
}

void ValueConditionDialog::coloraCella(int r, int c) {
    const int v = g_.valoreCella(riga_, r, c);
    const DescrizioneCondizione& d = descrizione();
    const std::int32_t st = (v >= d.minValore && v <= d.maxValore) ? d.leggiStato(tabelle(), riga_, v) : 0;
    QColor back = st == 1 ? kCelestino : st == 2 ? kRosso : bianco_.contiene(v) ? QColor(Qt::white) : QColor(Qt::black);
    valori_->setCellBackground(r, c, back);
    valori_->setCellForeground(r, c, back == QColor(Qt::black) ? QColor(160, 160, 160) : QColor(Qt::black));
}

void ValueConditionDialog::coloraGriglia(bool) {
    // Every cell is repainted: a state 0 cell takes the colour of the white
    // range, so the grid always shows the table as it is.
    for (int r = 1; r <= g_.righe; ++r)
        for (int c = 1; c <= g_.colonne; ++c) coloraCella(r, c);
    coloraExtra();
}

void ValueConditionDialog::segnaCasella(int azione) {
    const int r = valori_->currentRow(), c = valori_->currentColumn();
    if (r < 0 || c < 0) return;
    modificato();
    const bool sb = sessione().impostazioni.SoloCaselleBianche == 1;
    if (r == 0 || c == 0) {
        if (azione == kSegna || azione == kTogli) {
            segnaIntestazione(descrizione(), g_, tabelle(), riga_, r, c, azione, modo_, bianco_, sb);
            coloraGriglia(true);
        }
        return;
    }
    if (azione == kSegna || azione == kTogli)
        segnaValore(descrizione(), tabelle(), riga_, g_.valoreCella(riga_, r, c), azione, modo_);
    coloraCella(r, c);
    // The cursor moves on: next column, next row, back to the top.
    int nr = r, nc = c + 1;
    if (nc > g_.colonne) {
        nc = 1;
        nr = r + 1 > g_.righe ? 1 : r + 1;
    }
    valori_->setCurrentCell(nr, nc);
}

void ValueConditionDialog::premiCella(int r, int c, Qt::MouseButton b) {
    valori_->setCurrentCell(r, c);
    const int azione = b == Qt::LeftButton ? kSegna : b == Qt::RightButton ? kTogli : 4;
    segnaCasella(azione);
}

void ValueConditionDialog::tastoCella(QChar ch) {
    int azione = 0;
    if (ch == '\b' || ch == '-' || ch == 'C' || ch == 'c') azione = kTogli;
    else if (ch == ' ' || ch == '+' || ch == 'S' || ch == 's') azione = kSegna;
    if (!azione) return;
    const int r = valori_->currentRow(), c = valori_->currentColumn();
    segnaCasella(azione);
    if (r == 0 || c == 0) valori_->setCurrentCell(r, c);
}

void ValueConditionDialog::trascina(int r, int c, Qt::MouseButtons b) {
    if (r < 0 || c < 0) return;
    const int v = g_.valoreCella(riga_, r, c);
    if (v < 0 || !(b & (Qt::LeftButton | Qt::RightButton))) {
        ricalcolaSeModificato();
        return;
    }
    if (v == 0) return;  // dragging never changes the value 0
    const std::int32_t prima = descrizione().leggiStato(tabelle(), riga_, v);
    segnaValore(descrizione(), tabelle(), riga_, v, (b & Qt::LeftButton) ? kSegna : kTogli, modo_);
    if (descrizione().leggiStato(tabelle(), riga_, v) != prima) modificato();
    coloraCella(r, c);
}

bool ValueConditionDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == extra_ && e->type() == QEvent::MouseButtonPress) {
        premiExtra(static_cast<QMouseEvent*>(e)->button());
        return true;
    }
    if (o == valori_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Backspace) {
            tastoCella('\b');
            return true;
        }
        if (!k->text().isEmpty() && QString("-+CcSs ").contains(k->text().at(0))) {
            tastoCella(k->text().at(0));
            return true;
        }
    }
    if (o == valori_ && e->type() == QEvent::KeyRelease) ricalcolaSeModificato();
    return ConditionDialog::eventFilter(o, e);
}

void ValueConditionDialog::comando(int i) {
    const bool sb = sessione().impostazioni.SoloCaselleBianche == 1;
    switch (i) {
        case 0:
            if (modo_ == kModoPresenze) modoRecupero();
            else {
                modo_ = kModoPresenze;
                comConRec_[0]->setText("Presenze");
                coloraBottone(comConRec_[0], kCelestino);
                combo_->hide();
            }
            return;
        case 6:
        case 7:
            sessione().impostazioni.SoloCaselleBianche = i == 6 ? 1 : 0;
            aggiornaAmbito();
            return;
        default:
            comandoMassa(descrizione(), g_, tabelle(), riga_, i, modo_, bianco_, sb);
            valori_->setFilling(true);
            coloraGriglia(i == 3);
            valori_->setFilling(false);
            modificato();
            ricalcolaSeModificato();
    }
}

void ValueConditionDialog::modoRecupero() {
    modo_ = kModoRecupero;
    comConRec_[0]->setText("Recupero");
    coloraBottone(comConRec_[0], kRosso);
    combo_->show();
    combo_->setFocus();
}

void ValueConditionDialog::dopoAzzera() {
    const QSignalBlocker b(check_[riga_]);
    check_[riga_]->setChecked(true);
}

void ValueConditionDialog::calcoloAvviato(bool on) { lista_->setEnabled(!on); }

}  // namespace klb::gui
