#include "gui/conditions/PatternConditionDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {
const QColor kStriscia[2] = {kPesca, kRosa};
const QColor kAttiva = kGrigio;

QString testoCella(TipoSchema tipo, std::uint8_t c) {
    switch (c) {
        case 0: return "D";
        case 1: return "P";
        case 2: return tipo == TipoSchema::Pattern ? "" : "PD";
        default: return "";
    }
}
}  // namespace

PatternConditionDialog::PatternConditionDialog(MainFrame& w, TipoSchema tipo, QWidget* parent)
    : ConditionDialog(w, descrizioneSchemi(tipo), parent), tipo_(tipo) {
    usaCopiaDiLavoro();
    segnalaSempre = true;
    senzaAzzera();
    senzaEsportazioni();
    impostaStatistiche(statisticheSchemi(tipo, [this]() -> const TabelleCondizioni& { return tabelle(); }));

    auto* riga = new QHBoxLayout;
    areaEditor()->addLayout(riga);
    auto griglia = [this](int cols, const char* nome) {
        auto* g = new GridWidget(11, cols, this);
        g->setObjectName(nome);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int r = 0; r < 11; ++r) g->setRowHeightTwips(r, 360);
        for (int c = 0; c < cols; ++c) {
            g->setColumnWidthTwips(c, 450);
            g->setColumnAlignment(c, Qt::AlignCenter);
        }
        g->installEventFilter(this);
        return g;
    };
    schemi_ = griglia(7, "MSFColFil");
    {
        QFont f = schemi_->font();
        f.setBold(true);
        schemi_->setFont(f);
    }
    schemi_->setColumnWidthTwips(0, 150);
    valori_ = griglia(8, "MSFColFilRis");
    valori_->setColumnWidthTwips(7, 700);
    cancella_ = griglia(1, "MSFlCancella");
    cancella_->setColumnWidthTwips(0, 700);
    cancella_->setText(0, 0, "<--Canc.");
    cancella_->widenColumnsToText();
    for (int r = 0; r < 11; ++r) {
        schemi_->setCellBackground(r, 0, kStriscia[r % 2]);
        cancella_->setText(r, 0, "<--Canc.");
        cancella_->setCellBackground(r, 0, kStriscia[r % 2]);
        for (int v = 0; v <= 6; ++v) valori_->setText(r, v, QString::number(v));
    }
    for (GridWidget* g : {schemi_, valori_, cancella_}) {
        int w = 4, h = 4;
        for (int c = 0; c < g->columnCount(); ++c) w += g->columnWidth(c);
        for (int r = 0; r < 11; ++r) h += g->rowHeight(r);
        g->setFixedSize(w, h);
    }
    auto* colSchemi = new QVBoxLayout;
    colSchemi->addWidget(new QLabel("   1      2      3      4      5      6", this));
    colSchemi->addWidget(schemi_);
    riga->addLayout(colSchemi);
    auto* colValori = new QVBoxLayout;
    colValori->addWidget(new QLabel(" ", this));
    colValori->addWidget(valori_);
    riga->addLayout(colValori);
    auto* colLivelli = new QGridLayout;
    colLivelli->setVerticalSpacing(0);
    colLivelli->addWidget(new QLabel("Livello -->", this), 0, 0, 1, 7);
    for (int r = 0; r < 11; ++r)
        for (int v = 0; v <= 6; ++v) {
            auto* c = new QComboBox(this);
            c->setObjectName(QString("CombRec%1_%2").arg(r + 1).arg(v));
            for (const char* t : vociLivello()) c->addItem(t);
            QPalette p = c->palette();
            p.setColor(QPalette::Button, (r % 2) ? kStriscia[1] : kStriscia[0]);
            p.setColor(QPalette::Base, (r % 2) ? kStriscia[1] : kStriscia[0]);
            c->setPalette(p);
            c->setFixedSize(46, schemi_->rowHeight(r));
            combo_.push_back(c);
            colLivelli->addWidget(c, r + 1, v);
            connect(c, &QComboBox::activated, this, [this, r, v](int i) {
                if (!blocca_) scegliLivello(r, v, i);
            });
        }
    riga->addLayout(colLivelli);
    auto* colCanc = new QVBoxLayout;
    colCanc->addWidget(new QLabel(" ", this));
    colCanc->addWidget(cancella_);
    riga->addLayout(colCanc);
    labSeg_ = new QLabel(this);
    labSeg_->setObjectName("LabSeg");
    {
        QFont f = labSeg_->font();
        f.setBold(true);
        labSeg_->setFont(f);
    }
    areaComandi()->addWidget(labSeg_);

    connect(schemi_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton b) { clicSchema(r, c, b); });
    connect(valori_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) { clicValore(r, c); });
    connect(cancella_, &GridWidget::cellPressed, this, [this](int r, int, Qt::MouseButton) { cancellaRiga(r); });
    connect(valori_, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) {
        // Dragging paints (left) or clears (right) the values crossed.
        if (r < 0 || c < 0 || c > 6 || !(b & (Qt::LeftButton | Qt::RightButton))) return;
        const std::int32_t st = descrizione().leggiStato(tabelle(), r, c);
        const bool sinistro = b & Qt::LeftButton;
        if ((sinistro && st != 1) || (!sinistro && st != 0)) {
            if (st == 2) descrizione().impostaLivello(tabelle(), r, c, 0);
            *descrizione().stato(tabelle(), r, c) = sinistro ? 1 : 0;
            modificato();
            ridisegna();
        }
    });
    ridisegna();
    mostraRiga(0);
    completaApertura();
}

void PatternConditionDialog::ridisegna() {
    blocca_ = true;
    const DescrizioneCondizione& d = descrizione();
    TabelleCondizioni& t = tabelle();
    for (int r = 0; r < 11; ++r) {
        const bool attiva = t.CondAttiva[static_cast<std::size_t>(d.righe[static_cast<std::size_t>(r)].codice)] == 1;
        valori_->setText(r, 7, attiva ? "Attiva" : "Disattiva");
        valori_->setCellBackground(r, 7, attiva ? kAttiva : QColor(Qt::black));
        valori_->setCellForeground(r, 7, attiva ? QColor(Qt::black) : QColor(Qt::white));
        for (int v = 0; v <= 6; ++v) {
            const std::int32_t st = d.leggiStato(t, r, v);
            const QColor c = st == 1 ? kCelestino : st == 2 ? kRosso : QColor(Qt::black);
            valori_->setCellBackground(r, v, c);
            valori_->setCellForeground(r, v, st ? QColor(Qt::black) : QColor(160, 160, 160));
            const int l = d.livello(t, r, v);
            combo_[r * 7 + v]->setCurrentIndex(l >= 0 && l <= 40 ? l : 0);
        }
        const auto celle = celleSchema(t, tipo_, r);
        for (int p = 1; p <= 6; ++p) {
            const std::uint8_t c = celle[static_cast<std::size_t>(p - 1)];
            if (c <= 3) schemi_->setText(r, p, testoCella(tipo_, c));
        }
    }
    blocca_ = false;
}

void PatternConditionDialog::mostraRiga(int riga) {
    riga_ = std::clamp(riga, 0, 10);
    labSeg_->setText(QString::fromStdString(testoSchema(tabelle(), tipo_, riga_)));
}

void PatternConditionDialog::dopoModifica(int riga) {
    modificato();
    ridisegna();
    mostraRiga(riga);
    ricalcolaSeModificato();
    aggiornaStatistiche();
}

void PatternConditionDialog::cambiaParita(int riga, int c) {
    if (c < 1 || c > 6) return;
    if (tipo_ == TipoSchema::Pattern) {
        std::uint8_t& x = cellaSchema(tabelle(), tipo_, riga, c);
        x = cambiaParitaPattern(x, modo_);
    } else if (!cambiaParitaSequela(tabelle(), riga, c, modo_)) {
        Avviso(this, StileAvviso::Ok, "Informazione", "", "Le Sequele vanno inserite",
               "progressivamente incominciando dalla", "prima casella a sinistra:");
        return;
    }
    modificato();
}

void PatternConditionDialog::clicSchema(int riga, int c, Qt::MouseButton b) {
    if (riga < 0) return;
    schemi_->setCurrentCell(riga, c);
    modo_ = b == Qt::LeftButton ? 0 : (tipo_ == TipoSchema::Pattern ? 3 : 4);
    cambiaParita(riga, c);
    dopoModifica(riga);
}

void PatternConditionDialog::tastoSchema(int riga, int c, QChar ch) {
    const QChar k = ch.toUpper();
    const bool seq = tipo_ == TipoSchema::Sequela;
    int modo = -1;
    if (k == 'P') modo = 1;
    else if (k == 'D') modo = 2;
    else if (seq && k == 'T') modo = 3;
    else if (k == 'C' || ch == '\b') modo = seq ? 4 : 3;
    else if (k == 'F') modo = modo_;
    if (modo >= 0) {
        modo_ = modo;
        cambiaParita(riga, c);
    }
    // Every key moves the cursor on, edited or not.
    schemi_->setCurrentCell(riga, std::min(c + 1, 6));
    dopoModifica(riga);
}

void PatternConditionDialog::clicValore(int riga, int c) {
    if (riga < 0 || c < 0) return;
    if (c == 7) {
        auto& a = tabelle().CondAttiva[static_cast<std::size_t>(descrizione().righe[static_cast<std::size_t>(riga)].codice)];
        a = a == 1 ? 0 : 1;
    } else {
        segnaValoreSchema(descrizione(), tabelle(), riga, c, 0);
    }
    dopoModifica(riga);
}

void PatternConditionDialog::scegliLivello(int riga, int v, int livello) {
    impostaLivelloSchema(descrizione(), tabelle(), riga, v, std::max(livello, 0));
    dopoModifica(riga);
}

void PatternConditionDialog::cancellaRiga(int riga) {
    if (riga < 0) return;
    cancellaSchema(descrizione(), tabelle(), tipo_, riga);
    dopoModifica(riga);
}

void PatternConditionDialog::primaDelCalcolo() {
    compattaSchemi(descrizione(), tabelle(), tipo_);
    ridisegna();
    scriviCopiaDiLavoro();
    Sessione& s = sessione();
    spegniSchemiIndefiniti(descrizione(), s.condizioni, tipo_);
    if (tipo_ == TipoSchema::Sequela) aggiornaLunghezze(s.condizioni);
}

void PatternConditionDialog::primaDiConfermare() {
    compattaSchemi(descrizione(), tabelle(), tipo_);
    if (tipo_ == TipoSchema::Sequela) aggiornaLunghezze(tabelle());
}

void PatternConditionDialog::preparaStatistiche() { preparaStatisticheConteggi(0, 6, 580); }

void PatternConditionDialog::calcolaStatisticheArchivio() {
    const QString testo = QString::fromStdString(testoSchema(tabelle(), tipo_, riga_));
    labSeg_->setText(testo);
    frameStatistiche()->setTitle(testo);
    mostraStatisticheConteggi(statisticheConteggi(riga_));
}

void PatternConditionDialog::mostraDistribuzioneSistema() {
    labSeg_->setText(QString::fromStdString(testoSchema(tabelle(), tipo_, riga_)));
    for (int v = 0; v <= 6; ++v)
        grigliaStatistiche()->setText(
            v + 1, 0,
            QString::fromStdString(testoConteggioSegno(
                parametriStatistiche().distribuzione(sessione().tabelleSviluppo, riga_, v), true)));
}

bool PatternConditionDialog::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && (o == schemi_ || o == valori_)) {
        auto* g = static_cast<GridWidget*>(o);
        if (g->currentRow() >= 0 && g->currentRow() != riga_) {
            mostraRiga(g->currentRow());
            ricalcolaSeModificato();
            aggiornaStatistiche();
        }
    }
    if (o == schemi_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QChar ch = k->key() == Qt::Key_Backspace ? QChar('\b') : (k->text().isEmpty() ? QChar() : k->text().at(0));
        if (!ch.isNull() && schemi_->currentRow() >= 0) {
            tastoSchema(schemi_->currentRow(), std::max(schemi_->currentColumn(), 1), ch);
            return true;
        }
    }
    if (o == valori_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text().toUpper();
        int modo = -1;
        if (k->key() == Qt::Key_Backspace || t == "-" || t == "C") modo = 3;
        else if (t == " " || t == "+" || t == "S") modo = 1;
        else if (t == "R") modo = 2;
        const int r = valori_->currentRow(), c = valori_->currentColumn();
        if (r >= 0 && c >= 0) {
            if (modo >= 0) {
                if (c == 7) {
                    clicValore(r, 7);
                } else {
                    segnaValoreSchema(descrizione(), tabelle(), r, c, modo);
                    modificato();
                }
            }
            valori_->setCurrentCell(r, std::min(c + 1, 7));
            dopoModifica(r);
            return true;
        }
    }
    return ConditionDialog::eventFilter(o, e);
}

}  // namespace klb::gui
