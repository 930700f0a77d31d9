#include "gui/conditions/CountConditionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/condition_windows/pattern_windows.h"
#include "core/session/session.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/system/ForecastWindow.h"

namespace klb::gui {

namespace {
const QColor kCaption[2] = {kRosa, kPesca};
const QColor kSpento = kGrigioSpento;

int righeGriglia(FinestraConteggio t) {
    switch (t) {
        case FinestraConteggio::Sequele1: return 28;
        case FinestraConteggio::Resti: return 8;
        case FinestraConteggio::Parita: return 2;
        default: return 1;
    }
}
int larghezzaAnno(FinestraConteggio t) {
    switch (t) {
        case FinestraConteggio::Sequele1: return 510;
        case FinestraConteggio::Resti: return 480;
        case FinestraConteggio::Parita: return 590;
        case FinestraConteggio::Sequenze: return 560;
        default: return 570;
    }
}
}  // namespace

void puntaSviluppa(MainFrame& w) {
    auto* f = ForecastWindow::di(w);
    QPushButton* b = f ? f->comando(0) : nullptr;
    if (!b || !b->isVisible()) return;
    QCursor::setPos(b->mapToGlobal(b->rect().center()));
}

CountConditionDialog::CountConditionDialog(MainFrame& w, FinestraConteggio tipo, QWidget* parent)
    : ConditionDialog(w, descrizioneConteggio(tipo, w.sessione().condizioni.IndiceCondizione), parent),
      tipo_(tipo) {
    const bool colonna = tipo == FinestraConteggio::Sequele1 || tipo == FinestraConteggio::Resti;
    if (colonna) {
        // The grid's activation column is a working flag: the tables see it
        // before each run and on "OK".
        usaCopiaDiLavoro();
        senzaAzzera();
        colonnaAttivazione_ = tipo == FinestraConteggio::Sequele1 ? 8 : 12;
    }
    scarto_ = (colonna || tipo == FinestraConteggio::Parita) ? 1 : 0;
    senzaEsportazioni();
    if (tipo == FinestraConteggio::Sequele1)
        bottone(2)->setToolTip(" Statistiche sulle colonne vincenti ");
    impostaStatistiche(statisticheConteggio(
        tipo, descrizione(), [this]() -> const std::array<std::int32_t, 91>& {
            return sessione().sistema.StatoNumeriPronostico;
        }));
    toccata_.fill(false, descrizione().numeroRighe());
    costruisciGriglia();
    int inizio = 0;
    // The sequences window opens on the code asked for (its group's first
    // code when the index names no code of a group).
    const int indice = sessione().condizioni.IndiceCondizione;
    if (tipo == FinestraConteggio::Sequenze && primoCodiceGruppo(indice) != 0)
        inizio = std::clamp(indice - descrizione().righe[0].codice, 0, descrizione().numeroRighe() - 1);
    riga_ = inizio;
    ridisegna();
    mostraRiga(inizio);
    valori_->setCurrentCell(grigliaDi(inizio), scarto_);
    completaApertura();
}

// --- geometry of the grid --------------------------------------------------

int CountConditionDialog::rigaDi(int r) const {
    if (tipo_ == FinestraConteggio::Sequenze) return riga_;
    if (tipo_ == FinestraConteggio::Gemelli) return 0;
    return r;
}

int CountConditionDialog::grigliaDi(int riga) const { return righeGriglia(tipo_) == 1 ? 0 : riga; }

int CountConditionDialog::valoreDi(int c) const {
    if (c == colonnaAttivazione_) return -1;
    const int v = c - scarto_;
    return v >= 0 && v <= descrizione().maxValore ? v : -1;
}

int CountConditionDialog::codice(int riga) const {
    return descrizione().righe[static_cast<std::size_t>(riga)].codice;
}

int CountConditionDialog::ultimoValore(int riga) const {
    if (tipo_ == FinestraConteggio::Resti) return riga + 1;
    if (tipo_ == FinestraConteggio::Sequenze) return conteggioMassimo(codice(riga));
    return 6;
}

bool CountConditionDialog::marcabile(int riga, int v) const { return v >= 0 && v <= ultimoValore(riga); }

std::uint8_t& CountConditionDialog::flag(int riga) {
    return tabelle().CondAttiva[static_cast<std::size_t>(codice(riga))];
}

bool CountConditionDialog::inGioco(int riga) { return flag(riga) == 1; }

QPair<int, int> CountConditionDialog::cella(int riga, int v) const {
    return {grigliaDi(riga), v + scarto_};
}

QComboBox* CountConditionDialog::livello(int riga, int v) const {
    if (tipo_ == FinestraConteggio::Resti) return combo_.value(riga);
    if (righeGriglia(tipo_) == 1) return combo_.value(v);
    return combo_.value(riga * 7 + v);
}

QCheckBox* CountConditionDialog::attivazione(int riga) const { return check_.value(riga); }

// --- building --------------------------------------------------------------

void CountConditionDialog::costruisciGriglia() {
    const DescrizioneCondizione& d = descrizione();
    const int righe = righeGriglia(tipo_);
    const int colonne = tipo_ == FinestraConteggio::Sequele1 ? 9
                        : tipo_ == FinestraConteggio::Resti  ? 13
                        : tipo_ == FinestraConteggio::Parita ? 8
                                                             : 7;
    valori_ = new GridWidget(righe, colonne, this);
    valori_->setObjectName(tipo_ == FinestraConteggio::Sequele1   ? "MSFlFines2"
                           : tipo_ == FinestraConteggio::Resti    ? "MSFlResto"
                           : tipo_ == FinestraConteggio::Sequenze ? "MSFlCondizione"
                                                                  : "MSFColFilRis");
    valori_->setSelectionMode(QAbstractItemView::NoSelection);
    valori_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    valori_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int alto = tipo_ == FinestraConteggio::Sequenze ? 490 : tipo_ == FinestraConteggio::Parita ? 420 : 360;
    const int largo = tipo_ == FinestraConteggio::Sequele1 ? 400
                      : tipo_ == FinestraConteggio::Resti  ? 530
                      : tipo_ == FinestraConteggio::Parita ? 680
                                                           : 700;
    for (int r = 0; r < righe; ++r) valori_->setRowHeightTwips(r, alto);
    for (int c = 0; c < colonne; ++c) {
        valori_->setColumnWidthTwips(c, largo);
        valori_->setColumnAlignment(c, Qt::AlignCenter);
    }
    if (scarto_ == 1)
        valori_->setColumnWidthTwips(0, tipo_ == FinestraConteggio::Sequele1 ? 1500
                                        : tipo_ == FinestraConteggio::Resti  ? 1000
                                                                             : 1300);
    if (colonnaAttivazione_ > 0) valori_->setColumnWidthTwips(colonnaAttivazione_, tipo_ == FinestraConteggio::Resti ? 820 : 1000);
    for (int r = 0; r < righe; ++r) {
        const int riga = rigaDi(r);
        if (scarto_ == 1) valori_->setText(r, 0, QString::fromStdString(d.righe[static_cast<std::size_t>(riga)].testo));
        if (colonnaAttivazione_ > 0) valori_->setText(r, colonnaAttivazione_, flag(riga) == 1 ? "Attivo" : "Disattivo");
    }
    valori_->widenColumnsToText();
    {
        int w = 4, h = 4;
        for (int c = 0; c < colonne; ++c) w += valori_->columnWidth(c);
        for (int r = 0; r < righe; ++r) h += valori_->rowHeight(r);
        valori_->setFixedSize(w, h);
    }
    valori_->installEventFilter(this);
    connect(valori_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) { clic(r, c, b); });
    connect(valori_, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) { muovi(r, c, b); });
    connect(valori_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (r >= 0) cambiaRigaGriglia(r);
    });

    auto nuovaLista = [this](const QString& nome, const QColor& fondo, int altezza, int larghezza) {
        auto* c = new QComboBox(this);
        c->setObjectName(nome);
        for (const char* t : vociLivello()) c->addItem(t);
        QPalette p = c->palette();
        p.setColor(QPalette::Button, fondo);
        p.setColor(QPalette::Base, fondo);
        c->setPalette(p);
        c->setFixedSize(larghezza, altezza);
        combo_.push_back(c);
        return c;
    };
    const int hRiga = valori_->rowHeight(0);
    const int wValore = valori_->columnWidth(scarto_);
    auto collegaLista = [this](QComboBox* c, int riga, int v) {
        connect(c, &QComboBox::activated, this, [this, riga, v](int i) { scegliLivello(riga, v, i); });
    };
    auto* riga = new QHBoxLayout;
    areaEditor()->addLayout(riga);
    switch (tipo_) {
        case FinestraConteggio::Sequele1:
        case FinestraConteggio::Resti: {
            riga->addWidget(valori_, 0, Qt::AlignTop);
            auto* liste = new QGridLayout;
            liste->setSpacing(0);
            liste->setContentsMargins(0, 2, 0, 0);
            for (int r = 0; r < righe; ++r) {
                if (tipo_ == FinestraConteggio::Resti) {
                    auto* c = nuovaLista(QString("CombRec%1").arg(r), kCaption[r % 2], hRiga, 60);
                    liste->addWidget(c, r, 0);
                    collegaLista(c, r, 0);
                    continue;
                }
                for (int v = 0; v <= 6; ++v) {
                    auto* c = nuovaLista(QString("CombRec%1_%2").arg(r + 1).arg(v), kCaption[r % 2], hRiga, 46);
                    liste->addWidget(c, r, v);
                    collegaLista(c, r, v);
                }
            }
            riga->addLayout(liste);
            riga->addStretch(1);
            break;
        }
        case FinestraConteggio::Parita: {
            auto* colonnaGriglia = new QVBoxLayout;
            for (int r = 0; r < 2; ++r) {
                auto* linea = new QHBoxLayout;
                linea->setSpacing(0);
                linea->addSpacing(valori_->columnWidth(0) + 2);
                for (int v = 0; v <= 6; ++v) {
                    auto* c = nuovaLista(QString(r == 0 ? "CombRec%1" : "CombRec2_%1").arg(v), kCaption[r], hRiga, wValore);
                    linea->addWidget(c);
                    collegaLista(c, r, v);
                }
                linea->addStretch(1);
                if (r == 1) colonnaGriglia->addWidget(valori_);
                colonnaGriglia->addLayout(linea);
            }
            riga->addLayout(colonnaGriglia);
            auto* live = new QGroupBox(this);
            live->setObjectName("FramLive");
            auto* lv = new QVBoxLayout(live);
            for (int r = 0; r < 2; ++r) {
                auto* b = new QCheckBox("Attivazione", live);
                b->setObjectName(QString("CheckCol%1").arg(r));
                lv->addWidget(b);
                check_.push_back(b);
            }
            riga->addWidget(live, 0, Qt::AlignVCenter);
            riga->addStretch(1);
            break;
        }
        case FinestraConteggio::Sequenze:
        case FinestraConteggio::Gemelli: {
            if (tipo_ == FinestraConteggio::Sequenze) {
                elenco_ = new GridWidget(4, 1, this);
                elenco_->setObjectName("MSFlexGrid6");
                elenco_->setSelectionMode(QAbstractItemView::NoSelection);
                elenco_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                elenco_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                elenco_->setColumnWidthTwips(0, 1700);
                elenco_->setColumnAlignment(0, Qt::AlignCenter);
                const auto testi = righeGruppo(descrizione().righe[0].codice);
                for (int r = 0; r < 4; ++r) {
                    elenco_->setRowHeightTwips(r, 300);
                    elenco_->setText(r, 0, QString::fromStdString(testi[static_cast<std::size_t>(r)]));
                }
                elenco_->widenColumnsToText();
                elenco_->setFixedSize(elenco_->columnWidth(0) + 4, 4 * elenco_->rowHeight(0) + 4);
                connect(elenco_, &GridWidget::cellPressed, this,
                        [this](int r, int, Qt::MouseButton) { selezionaCodice(r); });
                auto* lista = new QGridLayout;
                lista->setSpacing(0);
                lista->addWidget(elenco_, 0, 0, 4, 1);
                for (int r = 0; r < 4; ++r) {
                    auto* b = new QCheckBox("Attivazione", this);
                    b->setObjectName(QString("CheckCol%1").arg(r));
                    b->setVisible(r < descrizione().numeroRighe());
                    lista->addWidget(b, r, 1);
                    check_.push_back(b);
                }
                riga->addLayout(lista);
            }
            auto* colonnaGriglia = new QVBoxLayout;
            colonnaGriglia->addWidget(valori_);
            auto* linea = new QHBoxLayout;
            linea->setSpacing(0);
            for (int v = 0; v <= 6; ++v) {
                auto* c = nuovaLista(QString(tipo_ == FinestraConteggio::Sequenze ? "Combos%1" : "CombRec%1").arg(v),
                                     kCaption[1], hRiga, wValore);
                linea->addWidget(c);
                collegaLista(c, -1, v);
            }
            linea->addStretch(1);
            colonnaGriglia->addLayout(linea);
            riga->addLayout(colonnaGriglia);
            if (tipo_ == FinestraConteggio::Gemelli) {
                auto* b = new QCheckBox("Attivazione", this);
                b->setObjectName("CheckCol");
                check_.push_back(b);
                riga->addWidget(b, 0, Qt::AlignVCenter);
            }
            riga->addStretch(1);
            break;
        }
    }
    for (int i = 0; i < check_.size(); ++i)
        connect(check_[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (blocca_) return;
            flag(i) = on ? 1 : 0;
            modificato();
            if (tipo_ == FinestraConteggio::Parita) valori_->setCurrentCell(i, valori_->currentColumn() < 1 ? 1 : valori_->currentColumn());
            ricalcolaSeModificato();
            aggiornaStatistiche();
        });
}

void CountConditionDialog::ridisegna() {
    blocca_ = true;
    const DescrizioneCondizione& d = descrizione();
    TabelleCondizioni& t = tabelle();
    for (int r = 0; r < righeGriglia(tipo_); ++r) {
        const int riga = rigaDi(r);
        if (scarto_ == 1) valori_->setCellBackground(r, 0, kCaption[r % 2]);
        if (colonnaAttivazione_ > 0) {
            const bool on = flag(riga) == 1;
            if (toccata_[riga]) {
                valori_->setText(r, colonnaAttivazione_, on ? "Attiva" : "Disattiva");
                valori_->setCellBackground(r, colonnaAttivazione_, on ? kGrigio : QColor(Qt::black));
                valori_->setCellForeground(r, colonnaAttivazione_, on ? QColor(Qt::black) : QColor(Qt::white));
            } else {
                valori_->setText(r, colonnaAttivazione_, on ? "Attivo" : "Disattivo");
                valori_->setCellBackground(r, colonnaAttivazione_, on ? kGrigio : kCaption[r % 2]);
            }
        }
        for (int v = 0; v <= d.maxValore; ++v) {
            const int c = v + scarto_;
            if (!marcabile(riga, v)) {
                valori_->setText(r, c, tipo_ == FinestraConteggio::Sequenze ? "--" : "");
                valori_->setCellBackground(r, c, QColor());
                continue;
            }
            valori_->setText(r, c, tipo_ == FinestraConteggio::Resti ? QString::number(v) : " " + QString::number(v));
            const std::int32_t st = d.leggiStato(t, riga, v);
            valori_->setCellBackground(r, c, st == 1 ? kCelestino : st == 2 ? kRosso : QColor(Qt::black));
            valori_->setCellForeground(r, c, st ? QColor(Qt::black) : kSpento);
        }
    }
    auto indice = [](std::int32_t l) { return l >= 0 && l <= 40 ? l : 0; };
    if (tipo_ == FinestraConteggio::Resti) {
        for (int r = 0; r < 8; ++r) combo_[r]->setCurrentIndex(indice(d.livello(t, r, 0)));
    } else {
        for (int r = 0; r < righeGriglia(tipo_); ++r)
            for (int v = 0; v <= 6; ++v) livello(r, v)->setCurrentIndex(indice(d.livello(t, rigaDi(r), v)));
    }
    for (int i = 0; i < check_.size() && i < d.numeroRighe(); ++i) check_[i]->setChecked(flag(i) == 1);
    if (elenco_)
        for (int r = 0; r < 4; ++r)
            elenco_->setCellBackground(r, 0, r == riga_ ? kCelestino : QColor(Qt::white));
    blocca_ = false;
}

// --- marking -----------------------------------------------------------------

void CountConditionDialog::cambiaStato(int r, int c) {
    const int riga = rigaDi(r);
    if (c == colonnaAttivazione_) {
        flag(riga) = flag(riga) == 1 ? 0 : 1;
        toccata_[riga] = true;
        modificato();
        ridisegna();
        return;
    }
    const int v = valoreDi(c);
    if (!marcabile(riga, v)) return;
    if (tipo_ == FinestraConteggio::Resti)
        cambiaStatoResto(tabelle(), riga, v, modo_, tipoMarc_);
    else
        segnaValoreSchema(descrizione(), tabelle(), riga, v, modo_);
    modificato();
    ridisegna();
}

void CountConditionDialog::cambiaRigaGriglia(int r) {
    if (righeGriglia(tipo_) == 1 || r == riga_ || r < 0 || r >= descrizione().numeroRighe()) return;
    mostraRiga(r);
    aggiornaStatistiche();
}

void CountConditionDialog::clic(int r, int c, Qt::MouseButton b) {
    if (r < 0 || c < 0 || (scarto_ == 1 && c == 0)) return;
    const int riga = rigaDi(r);
    if (tipo_ == FinestraConteggio::Sequenze && !marcabile(riga, valoreDi(c))) return;
    valori_->setCurrentCell(r, c);
    if (modo_ == 10) {
        // The drag that ends here already changed the cells.
        modo_ = 0;
    } else {
        if (tipo_ == FinestraConteggio::Resti) tipoMarc_ = b == Qt::LeftButton ? 1 : 2;
        modo_ = 0;
        cambiaStato(r, c);
    }
    ricalcolaSeModificato();
}

void CountConditionDialog::muovi(int r, int c, Qt::MouseButtons b) {
    if (r < 0 || c < 0) return;
    const int riga = rigaDi(r);
    const int v = valoreDi(c);
    const bool valore = marcabile(riga, v) && !(scarto_ == 1 && c == 0);
    if (tipo_ == FinestraConteggio::Sequenze && v >= 0 && !valore) {
        valori_->setCurrentCell(r, c);
        return;
    }
    valori_->setCurrentCell(r, c);
    if (valore && (b & (Qt::LeftButton | Qt::RightButton))) {
        if (trascinaValore(descrizione(), tabelle(), riga, v, b & Qt::LeftButton)) {
            modo_ = 10;
            modificato();
            ridisegna();
        }
        return;
    }
    if (tipo_ == FinestraConteggio::Resti && !valore && c != 0) return;
    if (modificheInSospeso()) ricalcolaSeModificato();
    // The parity window keeps a drag's 10 until the next click.
    if (tipo_ != FinestraConteggio::Parita) modo_ = 0;
}

void CountConditionDialog::tasto(QChar ch) {
    const int r = valori_->currentRow(), c = valori_->currentColumn();
    if (r < 0 || c < 0) return;
    const int riga = rigaDi(r);
    const int v = valoreDi(c);
    if (tipo_ == FinestraConteggio::Sequenze && v >= 0 && !marcabile(riga, v)) return;
    const QChar k = ch.toUpper();
    int modo = -1;
    if (ch == '\b' || k == '-' || k == 'C') modo = 3;
    else if (k == ' ' || k == '+' || k == 'S') modo = 1;
    else if (k == 'R') modo = 2;
    if (modo >= 0 && !(scarto_ == 1 && c == 0)) {
        modo_ = modo;
        cambiaStato(r, c);
    }
    if (tipo_ == FinestraConteggio::Resti) {
        // The cursor stops on the row's last remainder; there the run waits
        // for the next action.
        if (c == 0) valori_->setCurrentCell(r, 1);
        else if (c != colonnaAttivazione_) {
            if (c >= 11 || !restoMarcabile(riga, c)) return;
            valori_->setCurrentCell(r, c + 1);
        }
    } else if (tipo_ == FinestraConteggio::Sequele1) {
        if (c < 7) valori_->setCurrentCell(r, c + 1);
    } else if (v >= 0 && v < ultimoValore(riga)) {
        valori_->setCurrentCell(r, c + 1);
    }
    ricalcolaSeModificato();
}

void CountConditionDialog::scegliLivello(int riga, int v, int livello) {
    if (blocca_ || livello < 0) return;
    const DescrizioneCondizione& d = descrizione();
    TabelleCondizioni& t = tabelle();
    if (tipo_ == FinestraConteggio::Resti) {
        // A remainder level belongs to the row and leaves its cells alone.
        if (livello != d.livello(t, riga, 0)) modificato();
        d.impostaLivello(t, riga, 0, livello);
        ridisegna();
        valori_->setCurrentCell(riga, 1);
        ricalcolaSeModificato();
        mostraDistribuzioneSistema();
        return;
    }
    if (riga < 0) riga = rigaDi(0);
    const auto prima = std::pair(d.leggiStato(t, riga, v), d.livello(t, riga, v));
    impostaLivelloSchema(d, t, riga, v, livello);
    if (prima != std::pair(d.leggiStato(t, riga, v), d.livello(t, riga, v))) modificato();
    ridisegna();
    valori_->setCurrentCell(grigliaDi(riga), v + scarto_);
    ricalcolaSeModificato();
    if (tipo_ == FinestraConteggio::Parita) aggiornaStatistiche();
}

void CountConditionDialog::selezionaCodice(int riga) {
    if (!elenco_ || riga < 0 || (elenco_ && !elenco_->isEnabled())) return;
    // The dashes row of a group of three selects its third code.
    mostraRiga(std::min(riga, descrizione().numeroRighe() - 1));
    aggiornaStatistiche();
}

void CountConditionDialog::mostraRiga(int riga) {
    riga_ = std::clamp(riga, 0, descrizione().numeroRighe() - 1);
    if (tipo_ == FinestraConteggio::Sequele1) sessione().condizioni.IndiceCondizione = riga_ + 1;
    if (elenco_) {
        elenco_->setCurrentCell(riga_, 0);
        ridisegna();
    }
    if (righeGriglia(tipo_) > 1 && valori_->currentRow() != riga_)
        valori_->setCurrentCell(riga_, std::max(valori_->currentColumn(), scarto_));
}

void CountConditionDialog::modoRecupero() {
    const auto p = cercaRecuperoSenzaLivello(descrizione(), tabelle(), riga_, -1);
    if (QComboBox* c = livello(riga_, p ? p->valore : 0)) c->setFocus();
}

void CountConditionDialog::dopoAzzera() {
    // The parity window clears both rows of its pair.
    if (tipo_ == FinestraConteggio::Parita) azzeraRiga(descrizione(), tabelle(), 1 - riga_);
    ridisegna();
}

void CountConditionDialog::calcoloAvviato(bool inCorso) {
    if (elenco_) elenco_->setEnabled(!inCorso);
    if (tipo_ == FinestraConteggio::Sequele1) comandoStatistiche(4)->setEnabled(!inCorso);
}

// --- statistics --------------------------------------------------------------

void CountConditionDialog::preparaStatistiche() {
    const ParametriStatistiche& p = parametriStatistiche();
    preparaStatisticheConteggi(p.primo, p.ultimo, larghezzaAnno(tipo_));
}

void CountConditionDialog::calcolaStatisticheArchivio() {
    const bool didascalia = tipo_ != FinestraConteggio::Sequenze && tipo_ != FinestraConteggio::Gemelli;
    frameStatistiche()->setTitle(
        didascalia ? QString::fromStdString(descrizione().righe[static_cast<std::size_t>(riga_)].testo)
                   : QString("Statistiche sulle colonne in archivio"));
    mostraStatisticheConteggi(statisticheConteggi(riga_));
}

void CountConditionDialog::mostraDistribuzioneSistema() {
    const ParametriStatistiche& p = parametriStatistiche();
    GridWidget* g = grigliaStatistiche();
    for (int v = p.primo; v <= p.ultimo; ++v) {
        // Values no column can have under this divisor show nothing, not
        // what a larger divisor left there.
        const bool oltre = tipo_ == FinestraConteggio::Resti && v > riga_ + 1;
        g->setText(v - p.primo + 1, 0,
                   oltre ? QString()
                         : QString::number(p.distribuzione(sessione().tabelleSviluppo, riga_, v)));
    }
}

bool CountConditionDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == valori_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QChar ch = k->key() == Qt::Key_Backspace ? QChar('\b')
                                                       : (k->text().isEmpty() ? QChar() : k->text().at(0));
        if (!ch.isNull()) {
            tasto(ch);
            return true;
        }
    }
    if (o == valori_ && e->type() == QEvent::FocusIn && tipo_ == FinestraConteggio::Sequele1)
        ricalcolaSeModificato();
    return ConditionDialog::eventFilter(o, e);
}

}  // namespace klb::gui
