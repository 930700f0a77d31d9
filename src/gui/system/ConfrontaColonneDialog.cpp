#include "gui/system/ConfrontaColonneDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/JobRunner.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 11;  // vrel\quadri.csv pair of this window

// The number a box starts with (0 when none).
long long numero(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    long long v = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        v = std::min<long long>(v * 10 + c.digitValue(), 1000000000LL);
    }
    return v;
}

QLineEdit* casella(const QString& testo, int max, const QString& ammessi, QWidget* parent) {
    auto* e = new QLineEdit(testo, parent);
    e->setMaxLength(max);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(ammessi), e));
    return e;
}

void avviso(QWidget* w, const AvvisoSistemi& a) {
    Avviso(w, StileAvviso::Ok, q(a.titolo), q(a.righe[0]), q(a.righe[1]), q(a.righe[2]), q(a.righe[3]));
}

}  // namespace

ConfrontaColonneDialog::ConfrontaColonneDialog(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setObjectName("ConfrontaColonne");
    setWindowTitle("Confronta Colonne:");
    runner_ = new JobRunner(s_, this);
    caso_ = std::make_shared<PortableRandom>(std::random_device{}());

    auto* sinistra = new QVBoxLayout;
    auto* fOp = new QGroupBox("Operatore:", this);
    operatore_ = new QComboBox(fOp);
    operatore_->setObjectName("ComboS1_3");
    for (int i = 0; i < kOperatoriCombina; ++i)
        operatore_->addItem(nomeOperatore(static_cast<OperatoreCombina>(i)));
    (new QVBoxLayout(fOp))->addWidget(operatore_);
    sinistra->addWidget(fOp);

    auto* f3 = new QGroupBox("File da Confrontare:", this);
    auto* g3 = new QGridLayout(f3);
    g3->addWidget(new QLabel(" Sistema N° 1 -->", f3), 0, 0);
    labSecondo_ = new QLabel("Sistema N° 2 -->", f3);
    g3->addWidget(labSecondo_, 1, 0);
    for (int i = 0; i < 2; ++i) {
        sistemi_[i] = new QComboBox(f3);
        sistemi_[i]->setMinimumContentsLength(24);
        g3->addWidget(sistemi_[i], i, 1);
    }
    sinistra->addWidget(f3);

    frame22_ = new QGroupBox(this);
    auto* g22 = new QGridLayout(frame22_);
    rangeDa_ = casella("0", 5, "[0-9]*", frame22_);
    rangeA_ = casella("0", 5, "[0-9]*", frame22_);
    rangeA_->setMaxLength(9);
    g22->addWidget(new QLabel("Da:", frame22_), 0, 0);
    g22->addWidget(rangeDa_, 0, 1);
    g22->addWidget(new QLabel("A:", frame22_), 1, 0);
    g22->addWidget(rangeA_, 1, 1);
    sinistra->addWidget(frame22_);

    auto* fDest = new QGroupBox("File Destinazione:", this);
    auto* vDest = new QVBoxLayout(fDest);
    // Letters, digits, - _ % ' only: typed and pasted text alike.
    destinazione_ = casella("terzo", 8, "[A-Za-z0-9_%'\\-]*", fDest);
    destinazione_->setObjectName("Text2");
    barra_ = new QProgressBar(fDest);
    barra_->setRange(0, 1000);
    barra_->setTextVisible(false);
    barra_->setStyleSheet("QProgressBar { background: rgb(0,128,128); }");
    barra_->hide();
    vDest->addWidget(destinazione_);
    vDest->addWidget(barra_);
    sinistra->addWidget(fDest);
    sinistra->addStretch();

    auto* centro = new QVBoxLayout;
    auto* f1 = new QGroupBox("Nuovo Sistema Elaborato:", this);
    auto* g1 = new QGridLayout(f1);
    for (int i : {2, 3, 4, 5}) lab_[static_cast<std::size_t>(i)] = new QLabel(f1);
    lab_[4]->setText("Colonne Eliminate =");
    g1->addWidget(lab_[2], 0, 0);
    g1->addWidget(lab_[3], 0, 1);
    g1->addWidget(lab_[4], 1, 0);
    g1->addWidget(lab_[5], 1, 1);
    centro->addWidget(f1);
    auto* bottoni = new QGridLayout;
    avvia_ = new QPushButton("Avvia", this);
    avvia_->setToolTip(" Avvia Sviluppo ");
    annulla_ = new QPushButton("Annulla", this);
    annulla_->hide();
    nuovo_ = new QPushButton("Nuovo Calcolo", this);
    nuovo_->hide();
    chiudi_ = new QPushButton("Chiudi", this);
    bottoni->addWidget(avvia_, 0, 0);
    bottoni->addWidget(annulla_, 0, 1);
    bottoni->addWidget(nuovo_, 1, 0);
    bottoni->addWidget(chiudi_, 1, 1);
    centro->addLayout(bottoni);
    centro->addStretch();

    // "Punti da Realizzare:"
    frame6_ = new QGroupBox("Punti da Realizzare:", this);
    auto* g6 = new QGridLayout(frame6_);
    g6->addWidget(new QLabel("Da:", frame6_), 0, 1);
    g6->addWidget(new QLabel("A:", frame6_), 0, 2);
    g6->addWidget(new QLabel("Consecutivita Differenziata:", frame6_), 0, 3);
    const char* iniziali[6] = {"0", "01", "012", "0123", "01234", "012345"};
    for (int i = 0; i < 6; ++i) {
        g6->addWidget(new QLabel(QString::number(i) + " :", frame6_), i + 1, 0);
        // Leaving a box writes its number with a leading blank.
        puntiDa_[i] = casella("", 9, " ?[0-9]*", frame6_);
        puntiA_[i] = casella("", 9, " ?[0-9]*", frame6_);
        cons_[i] = casella(iniziali[i], 7, "[0-9]*", frame6_);
        g6->addWidget(puntiDa_[i], i + 1, 1);
        g6->addWidget(puntiA_[i], i + 1, 2);
        g6->addWidget(cons_[i], i + 1, 3);
    }

    // "Sostituzione Segni:"
    frame7_ = new QGroupBox("Sostituzione Segni:", this);
    auto* g7 = new QGridLayout(frame7_);
    g7->addWidget(new QLabel("il numero: con il numero:", frame7_), 0, 0, 1, 2);
    for (int i = 0; i < 5; ++i) {
        tex1_[i] = casella("", 2, "[0-9:]*", frame7_);
        tex2_[i] = casella("", 2, "[0-9:]*", frame7_);
        g7->addWidget(tex1_[i], i + 1, 0);
        g7->addWidget(tex2_[i], i + 1, 1);
    }
    mostra_ = new QPushButton("Mostra Segni:", frame7_);
    segni_ = new QTableWidget(91, 2, frame7_);
    segni_->horizontalHeader()->hide();
    segni_->verticalHeader()->hide();
    segni_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    segni_->setColumnWidth(0, 35);
    segni_->setColumnWidth(1, 90);
    for (int r = 0; r <= 90; ++r) segni_->setRowHeight(r, 20);
    g7->addWidget(mostra_, 0, 2);
    g7->addWidget(segni_, 1, 2, 6, 1);
    auto* f23 = new QGroupBox("Sostituisci dalla alla...", frame7_);
    auto* g23 = new QGridLayout(f23);
    sostDa_ = casella("0", 7, "[0-9]*", f23);
    sostA_ = casella("0", 7, "[0-9]*", f23);
    g23->addWidget(new QLabel("Da:", f23), 0, 0);
    g23->addWidget(sostDa_, 0, 1);
    g23->addWidget(new QLabel("A:", f23), 1, 0);
    g23->addWidget(sostA_, 1, 1);
    g7->addWidget(f23, 7, 0, 1, 3);

    auto* destra = new QVBoxLayout;
    destra->addWidget(frame6_);
    destra->addWidget(frame7_);
    destra->addStretch();

    auto* tutto = new QHBoxLayout(this);
    tutto->addLayout(sinistra);
    tutto->addLayout(centro);
    tutto->addLayout(destra);

    connect(operatore_, &QComboBox::currentIndexChanged, this, [this] { sceltaCambiata(3); });
    for (int i = 0; i < 2; ++i)
        connect(sistemi_[i], &QComboBox::currentIndexChanged, this, [this, i] { sceltaCambiata(i); });
    connect(avvia_, &QPushButton::clicked, this, &ConfrontaColonneDialog::avviaCalcolo);
    connect(annulla_, &QPushButton::clicked, this, [this] {
        runner_->interrompi();
        nuovoCalcolo_();
    });
    connect(nuovo_, &QPushButton::clicked, this, &ConfrontaColonneDialog::nuovoCalcolo_);
    connect(chiudi_, &QPushButton::clicked, this, [this] {
        if (!inCorso()) accept();
    });
    connect(mostra_, &QPushButton::clicked, this, &ConfrontaColonneDialog::contaSegni);
    connect(runner_, &JobRunner::progresso, this,
            [this](double f, qint64, qint64 accettati, const QString& testo) {
                barra_->setValue(static_cast<int>(f * 1000));
                if (lavoro_ != Lavoro::Calcolo) return;
                lab_[3]->setText(" " + QString::number(accettati));
                lab_[5]->setText(" " + testo);
            });
    connect(runner_, &JobRunner::finito, this, &ConfrontaColonneDialog::finito);

    // Range boxes never go past the count of the system they number.
    for (QLineEdit* e : {rangeDa_, rangeA_, sostDa_, sostA_}) {
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            if (numero(e) > massimo_) e->setText(QString::number(massimo_));
        });
        e->installEventFilter(this);
    }
    for (auto* gruppo : {&puntiDa_, &puntiA_, &cons_})
        for (QLineEdit* e : *gruppo) e->installEventFilter(this);
    for (auto* gruppo : {&tex1_, &tex2_})
        for (QLineEdit* e : *gruppo) e->installEventFilter(this);

    aggiornaListe();
    aggiornando_ = true;
    operatore_->setCurrentIndex(0);
    aggiornando_ = false;
    sceltaCambiata(3);
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
}

ConfrontaColonneDialog::~ConfrontaColonneDialog() {
    runner_->interrompi();
    runner_->attendi();
    salvaPosizione(this, s_.impostazioni, kPosizione);
}

QLabel* ConfrontaColonneDialog::risultato(int i) const { return lab_[static_cast<std::size_t>(i)]; }

bool ConfrontaColonneDialog::inCorso() const { return runner_->inCorso(); }

void ConfrontaColonneDialog::aggiornaListe() {
    std::array<QString, 2> scelti;
    for (int i = 0; i < 2; ++i) scelti[i] = sistemi_[i]->currentText();
    aggiornando_ = true;
    QString ultimo;
    for (QComboBox* c : sistemi_) c->clear();
    for (const VoceSistemaColonne& v : sistemiConColonne(s_.dati)) {
        ultimo = q(testoVoceSistema(v));
        for (QComboBox* c : sistemi_) c->addItem(ultimo, q(v.nomeFile));
    }
    for (int i = 0; i < 2; ++i)
        sistemi_[i]->setCurrentIndex(scelti[0].isEmpty() ? sistemi_[i]->findText(ultimo)
                                                         : sistemi_[i]->findText(scelti[i]));
    aggiornando_ = false;
}

long long ConfrontaColonneDialog::conteggioScelto(int lista) const {
    const QString t = sistemi_[lista]->currentText();
    const int uguale = t.indexOf('=');
    if (uguale < 0) return -1;
    return t.mid(uguale + 1, 12).trimmed().toLongLong();
}

std::string ConfrontaColonneDialog::nomeScelto(int lista) const {
    // The real file name is the item's data: a listed name may have lost
    // characters (case, length).
    return sistemi_[lista]->currentData().toString().toStdString();
}

void ConfrontaColonneDialog::impostaRange(QLineEdit* a, long long n) {
    a->setText(QString::number(n));
}

void ConfrontaColonneDialog::sceltaCambiata(int quale) {
    if (aggiornando_ || inCorso()) return;
    for (int r = 0; r <= 90; ++r) {
        segni_->setItem(r, 0, new QTableWidgetItem);
        segni_->setItem(r, 1, new QTableWidgetItem);
    }
    frame7_->hide();
    frame6_->hide();
    sistemi_[1]->show();
    labSecondo_->show();
    frame22_->hide();
    const auto op = static_cast<OperatoreCombina>(operatore_->currentIndex());
    if (soloPrimoSistema(op)) {
        sistemi_[1]->hide();
        labSecondo_->hide();
    }
    if (op == OperatoreCombina::Sostituzione) {
        frame7_->show();
        if (const long long n = conteggioScelto(0); n >= 0) {
            massimo_ = n;
            impostaRange(sostA_, n);
        }
    } else if (op == OperatoreCombina::ConfrontaColonne) {
        frame6_->show();
        if (const long long n = conteggioScelto(1); n >= 0) {
            if (quale == 1 || quale == 3)
                for (int i = 0; i < 6; ++i) {
                    puntiA_[i]->setText(QString::number(n));
                    puntiDa_[i]->setText("0");
                }
            massimo_ = n;
            frame22_->setTitle("Secondo Sistema:");
            frame22_->show();
            impostaRange(rangeA_, n);
        }
    } else if (op == OperatoreCombina::Spezza) {
        if (const long long n = conteggioScelto(0); n >= 0) {
            massimo_ = n;
            frame22_->setTitle("Spezza Colonne:");
            frame22_->show();
            impostaRange(rangeA_, n);
        }
    }
    adjustSize();
}

ParametriCombina ConfrontaColonneDialog::parametri() const {
    ParametriCombina p;
    p.da = numero(rangeDa_);
    p.a = numero(rangeA_);
    p.daSostituzione = numero(sostDa_);
    p.aSostituzione = numero(sostA_);
    for (int i = 0; i < 5; ++i) {
        p.daSostituire[i] = tex1_[i]->text().toStdString();
        p.sostituto[i] = tex2_[i]->text().toStdString();
    }
    for (int i = 0; i < 6; ++i) {
        p.puntiDa[i] = numero(puntiDa_[i]);
        p.puntiA[i] = numero(puntiA_[i]);
        p.consecutivita[i] = cons_[i]->text().toStdString();
    }
    return p;
}

void ConfrontaColonneDialog::avviaCalcolo() {
    if (inCorso()) return;
    const auto op = static_cast<OperatoreCombina>(operatore_->currentIndex());
    const std::string primo = nomeScelto(0);
    const std::string secondo = soloPrimoSistema(op) ? std::string() : nomeScelto(1);
    const std::string dest = destinazione_->text().toStdString();
    if (auto a = controllaAvvioCombina(op, primo, secondo, dest)) {
        if (!a->titolo.empty()) avviso(this, *a);
        return;
    }
    if (sistemaSalvatoEsiste(s_.dati, dest)) {
        const QString f = q(dest) + ".cna";
        if (Avviso(this, StileAvviso::SiNo, "Nome sistema = " + f, "", "File gia esistente  = " + f,
                   "Sostituire il file?") != Bottone::Si)
            return;
    }
    RichiestaCombina r;
    r.operatore = op;
    r.primo = primo;
    r.secondo = secondo;
    r.destinazione = dest;
    r.parametri = parametri();
    r.MaxColonne = s_.MaxColonne;
    r.caso = caso_.get();
    esito_ = std::make_shared<EsitoCombina>();
    lavoro_ = Lavoro::Calcolo;
    lab_[2]->setText(q(dest) + ".cna");
    lab_[3]->clear();
    lab_[5]->clear();
    barra_->setValue(0);
    barra_->show();
    avvia_->setEnabled(false);
    chiudi_->setEnabled(false);
    annulla_->show();
    annulla_->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(sistemi_[0]), static_cast<QWidget*>(sistemi_[1]),
                       static_cast<QWidget*>(destinazione_), static_cast<QWidget*>(frame6_),
                       static_cast<QWidget*>(frame7_), static_cast<QWidget*>(frame22_),
                       static_cast<QWidget*>(operatore_)})
        w->setEnabled(false);
    setCursor(Qt::WaitCursor);
    annulla_->setCursor(Qt::ArrowCursor);
    const DataRoot& dati = s_.dati;
    auto esito = esito_;
    runner_->avvia([&dati, r, esito](const ProgressSink& sink, std::stop_token st) {
        *esito = combinaSistemi(dati, r, sink, st);
    });
}

void ConfrontaColonneDialog::finito(bool interrotto) {
    const Lavoro fatto = lavoro_;
    lavoro_ = Lavoro::Nessuno;
    unsetCursor();
    barra_->hide();
    for (QWidget* w : {static_cast<QWidget*>(frame6_), static_cast<QWidget*>(frame7_),
                       static_cast<QWidget*>(frame22_), static_cast<QWidget*>(operatore_)})
        w->setEnabled(true);
    if (fatto == Lavoro::Segni) {
        setEnabled(true);
        if (!interrotto && conteggio_ && *conteggio_)
            for (int r = 1; r <= 90; ++r) {
                segni_->setItem(r, 0, new QTableWidgetItem(" " + QString::number(r)));
                segni_->setItem(r, 1, new QTableWidgetItem(QString::number((**conteggio_)[r])));
                segni_->item(r, 0)->setTextAlignment(Qt::AlignCenter);
                segni_->item(r, 1)->setTextAlignment(Qt::AlignCenter);
            }
        return;
    }
    if (!esito_ || fatto != Lavoro::Calcolo) return;
    const EsitoCombina e = *esito_;
    // A run that committed its result before the stop request counts as done.
    if (e.stato == EsitoCombina::Stato::Annullato ||
        (interrotto && e.stato != EsitoCombina::Stato::Fatto)) {
        azzeraElaborazione();
        return;
    }
    if (e.stato != EsitoCombina::Stato::Fatto) {
        avviso(this, conDettaglio(e.avviso, e.dettaglio));
        azzeraElaborazione();
        return;
    }
    nuovo_->show();
    lab_[3]->setText(" " + QString::number(e.scritte));
    lab_[5]->setText(" " + QString::number(e.eliminate));
    annulla_->hide();
    chiudi_->setEnabled(true);
    chiudi_->setDefault(true);
    if (!e.avviso.titolo.empty()) avviso(this, e.avviso);
    aggiornaListe();
}

void ConfrontaColonneDialog::azzeraElaborazione() {
    annulla_->hide();
    lab_[2]->clear();
    lab_[3]->clear();
    lab_[5]->clear();
    avvia_->setEnabled(true);
    chiudi_->setEnabled(true);
}

void ConfrontaColonneDialog::nuovoCalcolo_() {
    lab_[2]->clear();
    lab_[3]->clear();
    lab_[5]->clear();
    avvia_->setEnabled(true);
    chiudi_->setEnabled(true);
    nuovo_->hide();
    annulla_->hide();
    for (QWidget* w : {static_cast<QWidget*>(sistemi_[0]), static_cast<QWidget*>(sistemi_[1]),
                       static_cast<QWidget*>(destinazione_)})
        w->setEnabled(true);
}

void ConfrontaColonneDialog::contaSegni() {
    if (inCorso()) return;
    const std::string nome = nomeScelto(0);
    if (nome.empty()) return;
    lavoro_ = Lavoro::Segni;
    conteggio_ = std::make_shared<std::optional<std::array<long long, 91>>>();
    barra_->setValue(0);
    barra_->show();
    setEnabled(false);
    const DataRoot& dati = s_.dati;
    auto out = conteggio_;
    // A count has a stop token of its own: an earlier "Annulla" plays no part.
    runner_->avvia([&dati, nome, out](const ProgressSink& sink, std::stop_token st) {
        *out = klb::contaSegni(dati, nome, sink, st);
    });
}

bool ConfrontaColonneDialog::eventFilter(QObject* o, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(o);
    if (box && e->type() == QEvent::FocusOut) correggi(box);
    if (box && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && sposta(box, k == Qt::Key_Up ? -1 : 1)) return true;
    }
    return QDialog::eventFilter(o, e);
}

bool ConfrontaColonneDialog::sposta(QLineEdit* e, int verso) {
    auto giro = [&](auto& righe) {
        const int n = static_cast<int>(righe.size());
        for (int i = 0; i < n; ++i)
            if (righe[static_cast<std::size_t>(i)] == e) {
                righe[static_cast<std::size_t>((i + verso + n) % n)]->setFocus();
                return true;
            }
        return false;
    };
    return giro(puntiDa_) || giro(puntiA_) || giro(cons_) || giro(tex1_) || giro(tex2_);
}

void ConfrontaColonneDialog::correggi(QLineEdit* e) {
    // "Da:" after "A:": leaving one box of a range puts the pair in order.
    if (e == rangeDa_ || e == sostDa_ || e == rangeA_ || e == sostA_) {
        QLineEdit* da = (e == rangeDa_ || e == rangeA_) ? rangeDa_ : sostDa_;
        QLineEdit* a = da == rangeDa_ ? rangeA_ : sostA_;
        if (numero(a) < numero(da)) (e == da ? a : da)->setText(e->text());
        return;
    }
    for (int k = 0; k < 6; ++k) {
        if (e == puntiDa_[static_cast<std::size_t>(k)] || e == puntiA_[static_cast<std::size_t>(k)]) {
            e->setText(" " + QString::number(numero(e)));
            e->selectAll();
            return;
        }
        if (e == cons_[static_cast<std::size_t>(k)]) {
            // Each digit 0..6 once, ascending; an empty box takes back its
            // first text.
            const QString t = e->text().trimmed();
            if (t.isEmpty()) {
                e->setText(QString("0123456").left(k + 1));
                return;
            }
            bool cifre[10] = {};
            for (QChar c : t) cifre[c.isDigit() ? c.digitValue() : 0] = true;
            QString out;
            for (int d = 0; d <= 6; ++d)
                if (cifre[d]) out += QChar('0' + d);
            e->setText(out);
            return;
        }
    }
    for (int i = 0; i < 5; ++i)
        if (e == tex1_[static_cast<std::size_t>(i)] || e == tex2_[static_cast<std::size_t>(i)]) {
            const QString t = e->text();
            if (numero(e) > 90 || t == "0" || t == "00") e->clear();
            return;
        }
}

void ConfrontaColonneDialog::reject() {
    if (inCorso()) {
        // Esc answers as "Annulla" while a run goes on; the window stays.
        if (lavoro_ == Lavoro::Calcolo) annulla_->click();
        return;
    }
    QDialog::reject();
}

void ConfrontaColonneDialog::closeEvent(QCloseEvent* e) {
    if (inCorso()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

}  // namespace klb::gui
