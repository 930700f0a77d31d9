#include "gui/reduced/RidottiWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/reduced/personal.h"
#include "core/session/session.h"
#include "core/system/system_manager.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {
const QColor kScelto = kRosso;
}  // namespace

RidottiWindow::RidottiWindow(Sessione& s, QWidget* parent) : QWidget(parent), s_(s) {
    setObjectName("Ridotti");
    const char* testi[10] = {"Apri", "Nuovo", "Salva", "Salva col nome", "Elimina",
                             "Modifica", "Inserisci", "Chiudi", "", "Annulla inserimento"};
    const char* suggerimenti[10] = {" Apri  ",
                                    " Nuovo  ",
                                    " Salva ",
                                    " Salva col nome ",
                                    " Elimina colonnina evidenziata ",
                                    " Modifica colonnina ",
                                    " Inserisci colonnina  ",
                                    "",
                                    " Inserisci modifica colonnina ",
                                    "Annulla l'inserimento o la modifica della colonnina "};
    auto* sinistra = new QVBoxLayout;
    for (int i = 0; i < 10; ++i) {
        tasti_[static_cast<std::size_t>(i)] = new QPushButton(testi[i], this);
        tasti_[static_cast<std::size_t>(i)]->setObjectName(QString("TastiColViveo%1").arg(i));
        tasti_[static_cast<std::size_t>(i)]->setToolTip(suggerimenti[i]);
        if (i < 8) sinistra->addWidget(tasti_[static_cast<std::size_t>(i)]);
    }
    sinistra->addStretch(1);
    tasti_[Conferma]->setEnabled(false);
    tasti_[Annulla]->setEnabled(false);

    list_ = new GridWidget(2, 2, this);
    list_->setObjectName("MSFlexGrid1");
    list_->setFixedRows(1);
    list_->setFixedCols(1);
    list_->setColumnWidthTwips(1, 2300);
    list_->setMinimumWidth(list_->columnWidth(0) + list_->columnWidth(1) + 30);

    board_ = new GridWidget(9, 10, this);
    board_->setObjectName("MSFCV");
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) board_->setText(r, c, q(testoNumeroRidotto(10 * r + c + 1)));
    for (int c = 0; c < 10; ++c) {
        board_->setColumnAlignment(c, Qt::AlignCenter);
        board_->setColumnWidthTwips(c, 3165 / 10);
    }
    for (int r = 0; r < 9; ++r) board_->setRowHeightTwips(r, 2715 / 9);
    board_->installEventFilter(this);
    frameBoard_ = new QGroupBox("Inserimento e modifica colonna", this);
    frameBoard_->setObjectName("FramCV0");
    auto* fb = new QVBoxLayout(frameBoard_);
    fb->addWidget(board_);
    frameBoard_->setEnabled(false);

    frameGar_ = new QGroupBox("Inserisci garanzia di vincita", this);
    frameGar_->setObjectName("FramCV5");
    auto* fg = new QVBoxLayout(frameGar_);
    for (int g = 5; g >= 2; --g) {
        auto* b = new QRadioButton(QString("Garanzia   %1").arg(g), frameGar_);
        b->setObjectName(QString("OptGar%1").arg(g - 2));
        b->setAutoFillBackground(true);
        QPalette p = b->palette();
        p.setColor(QPalette::Window, g % 2 ? QColor(255, 192, 192) : QColor(255, 224, 192));
        b->setPalette(p);
        gar_[static_cast<std::size_t>(g - 2)] = b;
        fg->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, g] { impostaGaranzia(g); });
    }
    gar_[3]->setChecked(true);

    auto conteggio = [this](const char* titolo, QLineEdit*& box, QColor colore) {
        auto* f = new QGroupBox(titolo, this);
        box = new QLineEdit("0", f);
        box->setReadOnly(true);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, colore);
        box->setPalette(p);
        auto* l = new QVBoxLayout(f);
        l->addWidget(box);
        return f;
    };
    auto* conti = new QHBoxLayout;
    conti->addWidget(conteggio("Numeri in gioco", inGioco_, QColor(255, 224, 192)));
    conti->addWidget(conteggio("Numeri capogiochi", capigioco_, QColor(255, 192, 192)));

    auto* centro = new QVBoxLayout;
    centro->addWidget(list_, 1);
    centro->addLayout(conti);
    auto* destra = new QVBoxLayout;
    destra->addWidget(frameBoard_);
    auto* conferme = new QHBoxLayout;
    conferme->addWidget(tasti_[Conferma]);
    conferme->addWidget(tasti_[Annulla]);
    destra->addLayout(conferme);
    destra->addWidget(frameGar_);
    destra->addStretch(1);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(sinistra);
    lay->addLayout(centro, 1);
    lay->addLayout(destra);

    connect(tasti_[Apri], &QPushButton::clicked, this, &RidottiWindow::apri);
    connect(tasti_[Nuovo], &QPushButton::clicked, this, &RidottiWindow::nuovo);
    connect(tasti_[Salva], &QPushButton::clicked, this, [this] {
        if (!colonne_.empty()) salva();  // nothing to write without a column
    });
    connect(tasti_[SalvaConNome], &QPushButton::clicked, this, &RidottiWindow::salvaConNome);
    connect(tasti_[Elimina], &QPushButton::clicked, this, &RidottiWindow::elimina);
    connect(tasti_[Modifica], &QPushButton::clicked, this, [this] { iniziaColonna(true); });
    connect(tasti_[Inserisci], &QPushButton::clicked, this, [this] { iniziaColonna(false); });
    connect(tasti_[Chiudi], &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    connect(tasti_[Conferma], &QPushButton::clicked, this, &RidottiWindow::conferma);
    connect(tasti_[Annulla], &QPushButton::clicked, this, &RidottiWindow::chiudiInserimento);
    connect(board_, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (b == Qt::LeftButton && frameBoard_->isEnabled()) segna(r, c, 0);
    });

    nome_ = nuovoNomeRidotto(s_.dati);
    mostra();
}

int RidottiWindow::scelti() const { return static_cast<int>(std::count(scelto_.begin() + 1, scelto_.end(), true)); }

void RidottiWindow::impostaGaranzia(int g) {
    garanzia_ = g;
    modificato_ = true;
}

void RidottiWindow::mostra() {
    const int n = static_cast<int>(colonne_.size());
    const int corrente = std::clamp(list_->currentRow(), 1, std::max(1, n));
    list_->setDimensions(std::max(1, n) + 1, 2);
    list_->setText(0, 0, q(testoNumeroRidotto(n)));
    list_->setText(0, 1, q(testataColonneRidotto(static_cast<std::size_t>(n))));
    list_->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int r = 1; r <= std::max(1, n); ++r) {
        list_->setText(r, 0, r <= n ? q(testoNumeroRidotto(r)) : QString());
        list_->setText(r, 1, r <= n ? q(testoColonnaRidotto(colonne_[static_cast<std::size_t>(r - 1)]))
                                    : QString());
    }
    list_->setCurrentCell(corrente, 1);
    const auto [inGioco, capigioco] = contaNumeriRidotto(colonne_);
    inGioco_->setText(QString::number(inGioco));
    capigioco_->setText(QString::number(capigioco));
    setWindowTitle(q(titoloRidotto(nome_)));
}

void RidottiWindow::mostraScelti() {
    for (int n = 1; n <= 90; ++n)
        board_->setCellBackground((n - 1) / 10, (n - 1) % 10,
                                  scelto_[static_cast<std::size_t>(n)] && modalita_ ? kScelto : QColor());
}

void RidottiWindow::segna(int row, int col, int modo) {
    const auto n = static_cast<std::size_t>(10 * row + col + 1);
    if (n < 1 || n > 90) return;
    if (modo == 0) {
        if (scelto_[n])
            scelto_[n] = false;
        else if (scelti() < 6)
            scelto_[n] = true;
    } else if (modo == 1) {
        if (scelti() >= 6) return;  // a seventh number is refused, the cursor stays
        scelto_[n] = true;
    } else {
        scelto_[n] = false;
    }
    mostraScelti();
    if (modo != 0) {
        const int next = static_cast<int>(n) % 90;  // after 90 comes 1
        board_->setCurrentCell(next / 10, next % 10);
    }
}

void RidottiWindow::iniziaColonna(bool modifica) {
    const int riga = list_->currentRow();
    modalita_ = modifica && !colonne_.empty() ? 1 : 2;
    scelto_.fill(false);
    if (modalita_ == 1 && riga >= 1 && riga <= static_cast<int>(colonne_.size()))
        for (std::uint8_t n : colonne_[static_cast<std::size_t>(riga - 1)]) scelto_[n] = true;
    frameGar_->setEnabled(false);
    for (int i = Apri; i <= Inserisci; ++i) tasti_[static_cast<std::size_t>(i)]->setEnabled(false);
    list_->setEnabled(false);
    tasti_[Conferma]->setText(modalita_ == 1 ? "Modifica colonna" : "Inserisci colonna");
    tasti_[Conferma]->setEnabled(true);
    tasti_[Annulla]->setEnabled(true);
    frameBoard_->setEnabled(true);
    mostraScelti();
    board_->setFocus();
}

void RidottiWindow::conferma() {
    const int k = scelti();
    if (k != 6) {
        Avviso(this, StileAvviso::Ok, "Avviso:", {}, {}, "Ai evidenziato = " + q(testoNumeroRidotto(k)),
               "caselle, ne devi evidenziare = 6");
        board_->setFocus();
        return;
    }
    Colonna c{};
    std::size_t i = 0;
    for (int n = 1; n <= 90; ++n)
        if (scelto_[static_cast<std::size_t>(n)]) c[i++] = static_cast<std::uint8_t>(n);
    const int riga = list_->currentRow();
    int nuova = riga;
    if (modalita_ == 1 && riga >= 1 && riga <= static_cast<int>(colonne_.size())) {
        colonne_[static_cast<std::size_t>(riga - 1)] = c;
    } else {
        colonne_.push_back(c);  // a new column goes at the end of the list
        nuova = static_cast<int>(colonne_.size());
    }
    modificato_ = true;
    chiudiInserimento();
    list_->setCurrentCell(nuova, 1);
    mostra();
}

void RidottiWindow::chiudiInserimento() {
    modalita_ = 0;
    mostraScelti();  // the colours go; the flags are cleared by the next start
    list_->setEnabled(true);
    for (int i = Apri; i <= Inserisci; ++i) tasti_[static_cast<std::size_t>(i)]->setEnabled(true);
    tasti_[Conferma]->setText(QString());
    tasti_[Conferma]->setEnabled(false);
    tasti_[Annulla]->setEnabled(false);
    frameBoard_->setEnabled(false);
    frameGar_->setEnabled(true);
}

void RidottiWindow::elimina() {
    const int riga = list_->currentRow();
    if (riga >= 1 && riga <= static_cast<int>(colonne_.size()))
        colonne_.erase(colonne_.begin() + (riga - 1));
    modificato_ = true;
    mostra();
}

void RidottiWindow::sostituisci(std::vector<Colonna> colonne, int garanzia, const std::string& nome) {
    colonne_ = std::move(colonne);
    nome_ = nome;
    garanzia_ = std::clamp(garanzia, 2, 5);
    gar_[static_cast<std::size_t>(garanzia_ - 2)]->setChecked(true);  // not a change of the user
    list_->setCurrentCell(1, 1);
    mostra();
}

bool RidottiWindow::chiediSalva() {
    if (!modificato_) return true;
    const QString nome = q(nome_);
    const RispostaAvviso r = Avviso(this, StileAvviso::SiNoAnnulla, "Nome sistema = " + nome, {}, {}, "Salvare le modifiche",
                         "al sistema = " + nome);
    if (r == Bottone::Si) return salva();  // a failed save keeps the work on screen
    return r == Bottone::No;
}

bool RidottiWindow::puoScrivere(const std::string& nome) {
    if (nome == salvatoCome_ || !esisteRidotto(s_.dati, nome)) return true;
    QMessageBox box(QMessageBox::Warning, q("Nome sistema = " + nome),
                    q("File gia esistente  = " + nome) + "\nSostituire il file?",
                    QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

bool RidottiWindow::salva() {
    if (!modificato_) return true;
    if (!puoScrivere(nome_)) return false;
    FileRidotto f;
    f.colonne = colonne_;
    std::tie(f.numeriInGioco, f.numeriCapogiochi) = contaNumeriRidotto(colonne_);
    f.garanzia = garanzia_;
    std::string errore;
    if (static_cast<long long>(colonne_.size()) > kMaxColonneRidotto) {
        Avviso(this, StileAvviso::Ok, "Colonne N°= " + q(testoNumeroRidotto(static_cast<long long>(colonne_.size()))),
               {}, "Il sistema non e stato salvato.", {}, "Troppe colonne max 10.000 colonne");
        return false;
    }
    if (!salvaRidotto(s_.dati, nome_, f, &errore)) {
        Avviso(this, StileAvviso::Ok, " Errore Scrittura:", {}, q(errore), "Il sistema non e stato salvato.");
        return false;
    }
    modificato_ = false;
    salvatoCome_ = nome_;
    setWindowTitle(q(titoloRidotto(nome_)));
    return true;
}

void RidottiWindow::salvaConNome() {
    if (colonne_.empty()) return;
    const auto scelto = NameDialog::chiedi(s_.impostazioni, q(nome_), this);
    if (!scelto) return;
    const std::string nuovo = scelto->toStdString();
    if (!puoScrivere(nuovo)) return;
    const std::string vecchio = nome_, legato = salvatoCome_;
    nome_ = nuovo;
    salvatoCome_ = nuovo;  // the question was asked already
    modificato_ = true;
    if (!salva()) {
        nome_ = vecchio;
        salvatoCome_ = legato;
        setWindowTitle(q(titoloRidotto(nome_)));
    }
}

void RidottiWindow::apri() {
    if (!chiediSalva()) return;
    ScegliRidottoDialog d(s_, this);
    d.exec();
    if (!d.nomeOrigine.empty()) carica(d.nomeOrigine);
}

bool RidottiWindow::carica(const std::string& nomeOrigine) {
    if (nomeOrigine.size() < 5) return false;
    const std::string nome = nomeOrigine.substr(0, nomeOrigine.size() - 4);
    const bool sistema = nomeOrigine.substr(nomeOrigine.size() - 3) == "cna";
    const LetturaRidotto l =
        sistema ? importaSistemaInRidotto(s_.dati, nome) : caricaRidotto(s_.dati, nome);
    if (l.difetto == DifettoRidotto::TroppeColonne) {
        Avviso(this, StileAvviso::Ok, "Colonne N°= " + q(testoNumeroRidotto(l.testa ? l.testa->colonne : 0)), {},
               q(l.motivo), {}, "Troppe colonne max 10.000 colonne");
        return false;
    }
    if (l.difetto != DifettoRidotto::Nessuno) {
        Avviso(this, StileAvviso::Ok, "File danneggiato:", {}, "Il file non si puo aprire:", q(l.motivo));
        return false;
    }
    sostituisci(l.ridotto.colonne, l.ridotto.garanzia, nome);
    // Columns taken from a saved system are new work; its name may belong
    // to a file already there, so the first save asks.
    modificato_ = sistema && !colonne_.empty();
    salvatoCome_ = sistema ? std::string() : nome;
    return true;
}

void RidottiWindow::nuovo() {
    if (!chiediSalva()) return;
    modificato_ = false;
    colonne_.clear();
    nome_ = nuovoNomeRidotto(s_.dati);
    salvatoCome_.clear();
    mostra();
}

void RidottiWindow::closeEvent(QCloseEvent* e) {
    if (!chiediSalva()) {
        e->ignore();
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        salvaPosizione(sub, s_.impostazioni, 71);
    e->accept();
}

bool RidottiWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == board_ && e->type() == QEvent::KeyPress && frameBoard_->isEnabled()) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        int modo = 0;
        if (k->key() == Qt::Key_Space || t == "+" || t == "s" || t == "S") modo = 1;
        if (k->key() == Qt::Key_Backspace || t == "-" || t == "c" || t == "C") modo = 2;
        if (modo) {
            segna(board_->currentRow(), board_->currentColumn(), modo);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            conferma();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace klb::gui
