/*
 * Drives the dialog that combines saved systems: the chosen operator decides which boxes show, the
 * boxes are copied into a request, and the request runs as a background job. The same runner also
 * serves a second job, the count of numbers in the first system, and lavoro_ tells the progress
 * and end handlers which of the two is running. Each job writes its result into a shared object
 * that finito() reads once the job has ended. Signals raised by code filling the lists are held
 * back by aggiornando_, and inCorso() guards whatever must not happen during a job.
 */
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
    // Reads leading digits only: "12x" gives 12, while an empty text or "-5" gives 0. The cap at
    // 1000000000 is applied at each digit, so a long entry can't overflow.
    const QString t = e->text().trimmed();
    long long v = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        v = std::min<long long>(v * 10 + c.digitValue(), 1000000000LL);
    }
    return v;
}

void avviso(QWidget* w, const AvvisoSistemi& a) {
    Avviso(w, StileAvviso::Ok, q(a.titolo), q(a.righe[0]), q(a.righe[1]), q(a.righe[2]),
           q(a.righe[3]));
}

}  // namespace

ConfrontaColonneDialog::ConfrontaColonneDialog(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setObjectName("ConfrontaColonne");
    setWindowTitle("Confronta Colonne:");
    runner_ = new JobRunner(s_, this);
    // Seeded once per dialog and kept across runs. Each request carries a raw pointer to this
    // generator, so it must outlive the job; the destructor sees to that by waiting.
    caso_ = std::make_shared<PortableRandom>(std::random_device{}());

    ui_.setupUi(this);

    // The argument says what changed: 0 or 1 for one of the system lists, 3 for the operator.
    connect(ui_.operatore, &QComboBox::currentIndexChanged, this, [this] { sceltaCambiata(3); });
    for (int i = 0; i < 2; ++i)
        connect(ui_.sistemi[i], &QComboBox::currentIndexChanged, this,
                [this, i] { sceltaCambiata(i); });
    connect(ui_.avvia, &QPushButton::clicked, this, &ConfrontaColonneDialog::avviaCalcolo);
    // The buttons are reset at once, though the job may still be winding down. That is why
    // avviaCalcolo() and "Chiudi" test inCorso() for themselves instead of relying on the buttons
    // being disabled.
    connect(ui_.annulla, &QPushButton::clicked, this, [this] {
        runner_->interrompi();
        nuovoCalcolo_();
    });
    connect(ui_.nuovo, &QPushButton::clicked, this, &ConfrontaColonneDialog::nuovoCalcolo_);
    connect(ui_.chiudi, &QPushButton::clicked, this, [this] {
        if (!inCorso()) accept();
    });
    connect(ui_.mostra, &QPushButton::clicked, this, &ConfrontaColonneDialog::contaSegni);
    connect(runner_, &JobRunner::progresso, this,
            [this](double f, qint64, qint64 accettati, const QString& testo) {
                ui_.barra->setValue(static_cast<int>(f * 1000));
                // The count of numbers moves the bar too, but must leave the labels of the last
                // calculation as they are.
                if (lavoro_ != Lavoro::Calcolo) return;
                ui_.lab[kLabColonne]->setText(" " + QString::number(accettati));
                ui_.lab[kLabEliminate]->setText(" " + testo);
            });
    connect(runner_, &JobRunner::finito, this, &ConfrontaColonneDialog::finito);

    // Range boxes never go past the count of the system they number.
    for (QLineEdit* e : {ui_.rangeDa, ui_.rangeA, ui_.sostDa, ui_.sostA}) {
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            // setText() doesn't emit textEdited, so the correction can't call itself again. One
            // limit serves all four boxes because the two range frames are never shown for the
            // same operator.
            if (numero(e) > massimo_) e->setText(QString::number(massimo_));
        });
        e->installEventFilter(this);
    }
    for (auto* gruppo : {&ui_.puntiDa, &ui_.puntiA, &ui_.cons})
        for (QLineEdit* e : *gruppo) e->installEventFilter(this);
    for (auto* gruppo : {&ui_.tex1, &ui_.tex2})
        for (QLineEdit* e : *gruppo) e->installEventFilter(this);

    aggiornaListe();
    // The handlers are already connected, so the index is set under the guard and the layout is
    // then worked out once, by the explicit call below.
    aggiornando_ = true;
    ui_.operatore->setCurrentIndex(0);
    aggiornando_ = false;
    sceltaCambiata(3);
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
}

ConfrontaColonneDialog::~ConfrontaColonneDialog() {
    // The job holds a reference to the session's data and a raw pointer to caso_, so it has to be
    // over before the members are destroyed.
    runner_->interrompiEAttendi();
    salvaPosizione(this, s_.impostazioni, kPosizione);
}

QLabel* ConfrontaColonneDialog::risultato(int i) const {
    return ui_.lab[static_cast<std::size_t>(i)];
}

bool ConfrontaColonneDialog::inCorso() const { return runner_->inCorso(); }

void ConfrontaColonneDialog::aggiornaListe() {
    // Clearing the combo boxes loses the selection, so both texts are saved first and looked up
    // again after the refill. On the first call nothing is selected yet, and both lists go to the
    // last entry. A text no longer found gives index -1, which leaves that list without a
    // selection.
    std::array<QString, 2> scelti;
    for (int i = 0; i < 2; ++i) scelti[i] = ui_.sistemi[i]->currentText();
    aggiornando_ = true;
    QString ultimo;
    for (QComboBox* c : ui_.sistemi) c->clear();
    for (const VoceSistemaColonne& v : sistemiConColonne(s_.dati)) {
        ultimo = q(testoVoceSistema(v));
        for (QComboBox* c : ui_.sistemi) c->addItem(ultimo, q(v.nomeFile));
    }
    for (int i = 0; i < 2; ++i)
        ui_.sistemi[i]->setCurrentIndex(scelti[0].isEmpty() ? ui_.sistemi[i]->findText(ultimo)
                                                            : ui_.sistemi[i]->findText(scelti[i]));
    aggiornando_ = false;
}

long long ConfrontaColonneDialog::conteggioScelto(int lista) const {
    // The count is read back from the entry's own text: "abc = 1200" gives 1200. Without an "="
    // the result is -1, which callers take as "no count known"; a part after the sign that isn't a
    // plain number gives 0.
    const QString t = ui_.sistemi[lista]->currentText();
    const int uguale = t.indexOf('=');
    if (uguale < 0) return -1;
    return t.mid(uguale + 1, 12).trimmed().toLongLong();
}

std::string ConfrontaColonneDialog::nomeScelto(int lista) const {
    // The real file name is the item's data: a listed name may have lost
    // characters (case, length).
    return ui_.sistemi[lista]->currentData().toString().toStdString();
}

void ConfrontaColonneDialog::impostaRange(QLineEdit* a, long long n) {
    a->setText(QString::number(n));
}

void ConfrontaColonneDialog::sceltaCambiata(int quale) {
    // Skipped while the lists are being refilled, when the selection is only half set, and during
    // a job, whose limits and frames must stay put.
    if (aggiornando_ || inCorso()) return;
    // Row r stands for number r, so row 0 stays blank. Old counts are wiped because they may
    // belong to another first system; setItem() deletes the item it replaces.
    for (int r = 0; r <= 90; ++r) {
        ui_.segni->setItem(r, 0, new QTableWidgetItem);
        ui_.segni->setItem(r, 1, new QTableWidgetItem);
    }
    // Everything optional goes back to its default state first, so each branch below only has to
    // state what its operator changes.
    ui_.frame7->hide();
    ui_.frame6->hide();
    ui_.sistemi[1]->show();
    ui_.labSecondo->show();
    ui_.frame22->hide();
    const auto op = static_cast<OperatoreCombina>(ui_.operatore->currentIndex());
    if (soloPrimoSistema(op)) {
        ui_.sistemi[1]->hide();
        ui_.labSecondo->hide();
    }
    if (op == OperatoreCombina::Sostituzione) {
        ui_.frame7->show();
        // The limit comes from the system the range numbers: the first for Sostituzione and
        // Spezza, the second for ConfrontaColonne. With no count known, the old limit and upper
        // bound stay.
        if (const long long n = conteggioScelto(0); n >= 0) {
            massimo_ = n;
            impostaRange(ui_.sostA, n);
        }
    } else if (op == OperatoreCombina::ConfrontaColonne) {
        ui_.frame6->show();
        if (const long long n = conteggioScelto(1); n >= 0) {
            // The score limits depend on the second system's count, so they restart at 0..n when
            // that system or the operator changes. A change of the first system alone keeps what
            // the user typed.
            if (quale == 1 || quale == 3)
                for (int i = 0; i < 6; ++i) {
                    ui_.puntiA[i]->setText(QString::number(n));
                    ui_.puntiDa[i]->setText("0");
                }
            massimo_ = n;
            ui_.frame22->setTitle("Secondo Sistema:");
            ui_.frame22->show();
            impostaRange(ui_.rangeA, n);
        }
    } else if (op == OperatoreCombina::Spezza) {
        if (const long long n = conteggioScelto(0); n >= 0) {
            massimo_ = n;
            ui_.frame22->setTitle("Spezza Colonne:");
            ui_.frame22->show();
            impostaRange(ui_.rangeA, n);
        }
    }
    adjustSize();
}

// Copies every box, hidden ones included, whatever the operator. Numeric boxes go through
// numero(), so an empty one counts as 0.
ParametriCombina ConfrontaColonneDialog::parametri() const {
    ParametriCombina p;
    p.da = numero(ui_.rangeDa);
    p.a = numero(ui_.rangeA);
    p.daSostituzione = numero(ui_.sostDa);
    p.aSostituzione = numero(ui_.sostA);
    for (int i = 0; i < 5; ++i) {
        p.daSostituire[i] = ui_.tex1[i]->text().toStdString();
        p.sostituto[i] = ui_.tex2[i]->text().toStdString();
    }
    for (int i = 0; i < 6; ++i) {
        p.puntiDa[i] = numero(ui_.puntiDa[i]);
        p.puntiA[i] = numero(ui_.puntiA[i]);
        p.consecutivita[i] = ui_.cons[i]->text().toStdString();
    }
    return p;
}

void ConfrontaColonneDialog::avviaCalcolo() {
    if (inCorso()) return;
    const auto op = static_cast<OperatoreCombina>(ui_.operatore->currentIndex());
    const std::string primo = nomeScelto(0);
    const std::string secondo = soloPrimoSistema(op) ? std::string() : nomeScelto(1);
    const std::string dest = ui_.destinazione->text().toStdString();
    // A returned notice means the run can't start; one with an empty title stops it without a
    // message.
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
    // The request holds copies of the box contents, so the job never has to read a widget; only
    // the generator is passed by pointer.
    r.caso = caso_.get();
    // A fresh result object for each run, so finito() can't pick up the outcome of an earlier one.
    esito_ = std::make_shared<EsitoCombina>();
    lavoro_ = Lavoro::Calcolo;
    ui_.lab[kLabFile]->setText(q(dest) + ".cna");
    ui_.lab[kLabColonne]->clear();
    ui_.lab[kLabEliminate]->clear();
    ui_.barra->setValue(0);
    ui_.barra->show();
    ui_.avvia->setEnabled(false);
    ui_.chiudi->setEnabled(false);
    ui_.annulla->show();
    ui_.annulla->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(ui_.sistemi[0]), static_cast<QWidget*>(ui_.sistemi[1]),
                       static_cast<QWidget*>(ui_.destinazione), static_cast<QWidget*>(ui_.frame6),
                       static_cast<QWidget*>(ui_.frame7), static_cast<QWidget*>(ui_.frame22),
                       static_cast<QWidget*>(ui_.operatore)})
        w->setEnabled(false);
    setCursor(Qt::WaitCursor);
    // Child widgets inherit the dialog's wait cursor; "Annulla" gets its own because it stays
    // usable.
    ui_.annulla->setCursor(Qt::ArrowCursor);
    const DataRoot& dati = s_.dati;
    auto esito = esito_;
    // The request and the result pointer are captured by value and stay valid after this method
    // returns. The data root is captured by reference and belongs to the session.
    runner_->avvia([&dati, r, esito](const ProgressSink& sink, std::stop_token st) {
        *esito = combinaSistemi(dati, r, sink, st);
    });
}

void ConfrontaColonneDialog::finito(bool interrotto) {
    const Lavoro fatto = lavoro_;
    lavoro_ = Lavoro::Nessuno;
    unsetCursor();
    ui_.barra->hide();
    // The two lists and the destination are not in this group: nuovoCalcolo_() unlocks them.
    for (QWidget* w : {static_cast<QWidget*>(ui_.frame6), static_cast<QWidget*>(ui_.frame7),
                       static_cast<QWidget*>(ui_.frame22), static_cast<QWidget*>(ui_.operatore)})
        w->setEnabled(true);
    if (fatto == Lavoro::Segni) {
        setEnabled(true);
        // Two tests on the result: the pointer must be set and the optional inside it must hold a
        // value. If either fails, or the count was interrupted, the table stays blank.
        if (!interrotto && conteggio_ && *conteggio_)
            for (int r = 1; r <= 90; ++r) {
                ui_.segni->setItem(r, 0, new QTableWidgetItem(" " + QString::number(r)));
                ui_.segni->setItem(r, 1, new QTableWidgetItem(QString::number((**conteggio_)[r])));
                ui_.segni->item(r, 0)->setTextAlignment(Qt::AlignCenter);
                ui_.segni->item(r, 1)->setTextAlignment(Qt::AlignCenter);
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
    // After a success "Avvia" stays disabled and the finished figures stay visible until "Nuovo"
    // clears them.
    ui_.nuovo->show();
    ui_.lab[kLabColonne]->setText(" " + QString::number(e.scritte));
    ui_.lab[kLabEliminate]->setText(" " + QString::number(e.eliminate));
    ui_.annulla->hide();
    ui_.chiudi->setEnabled(true);
    ui_.chiudi->setDefault(true);
    // A successful run may carry a notice as well; an empty title means there is none.
    if (!e.avviso.titolo.empty()) avviso(this, e.avviso);
    // Reads the folder again so that the system just written can be chosen as a source.
    aggiornaListe();
}

void ConfrontaColonneDialog::azzeraElaborazione() {
    ui_.annulla->hide();
    ui_.lab[kLabFile]->clear();
    ui_.lab[kLabColonne]->clear();
    ui_.lab[kLabEliminate]->clear();
    ui_.avvia->setEnabled(true);
    ui_.chiudi->setEnabled(true);
}

void ConfrontaColonneDialog::nuovoCalcolo_() {
    ui_.lab[kLabFile]->clear();
    ui_.lab[kLabColonne]->clear();
    ui_.lab[kLabEliminate]->clear();
    ui_.avvia->setEnabled(true);
    ui_.chiudi->setEnabled(true);
    ui_.nuovo->hide();
    ui_.annulla->hide();
    for (QWidget* w : {static_cast<QWidget*>(ui_.sistemi[0]), static_cast<QWidget*>(ui_.sistemi[1]),
                       static_cast<QWidget*>(ui_.destinazione)})
        w->setEnabled(true);
}

void ConfrontaColonneDialog::contaSegni() {
    if (inCorso()) return;
    const std::string nome = nomeScelto(0);
    if (nome.empty()) return;
    lavoro_ = Lavoro::Segni;
    conteggio_ = std::make_shared<std::optional<std::array<long long, 91>>>();
    ui_.barra->setValue(0);
    ui_.barra->show();
    // The whole window is locked during a count, "Annulla" included; finito() enables it again.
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
    // The text is corrected, but the event still goes on to the box, which needs it for its own
    // focus handling.
    if (box && e->type() == QEvent::FocusOut) correggi(box);
    if (box && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // The key is consumed only when the box belongs to a column of boxes; in the range boxes
        // it keeps its normal effect.
        if ((k == Qt::Key_Up || k == Qt::Key_Down) && sposta(box, k == Qt::Key_Up ? -1 : 1))
            return true;
    }
    return QDialog::eventFilter(o, e);
}

bool ConfrontaColonneDialog::sposta(QLineEdit* e, int verso) {
    auto giro = [&](auto& righe) {
        const int n = static_cast<int>(righe.size());
        for (int i = 0; i < n; ++i)
            if (righe[static_cast<std::size_t>(i)] == e) {
                // Wraps at both ends. With 6 boxes, Up from the first gives (0 - 1 + 6) % 6 = 5,
                // the last; without the added n the index would be -1, since % keeps the sign in
                // C++.
                righe[static_cast<std::size_t>((i + verso + n) % n)]->setFocus();
                return true;
            }
        return false;
    };
    return giro(ui_.puntiDa) || giro(ui_.puntiA) || giro(ui_.cons) || giro(ui_.tex1) ||
           giro(ui_.tex2);
}

void ConfrontaColonneDialog::correggi(QLineEdit* e) {
    // "Da:" after "A:": leaving one box of a range puts the pair in order.
    if (e == ui_.rangeDa || e == ui_.sostDa || e == ui_.rangeA || e == ui_.sostA) {
        QLineEdit* da = (e == ui_.rangeDa || e == ui_.rangeA) ? ui_.rangeDa : ui_.sostDa;
        QLineEdit* a = da == ui_.rangeDa ? ui_.rangeA : ui_.sostA;
        // The box just left wins and the other takes its text. With "Da" 8 and "A" 5, leaving "Da"
        // makes both 8, leaving "A" makes both 5.
        if (numero(a) < numero(da)) (e == da ? a : da)->setText(e->text());
        return;
    }
    for (int k = 0; k < 6; ++k) {
        if (e == ui_.puntiDa[static_cast<std::size_t>(k)] ||
            e == ui_.puntiA[static_cast<std::size_t>(k)]) {
            // Rewrites the entry as the number it will be read as: "12x" becomes " 12" and an
            // empty box " 0". numero() trims, so the leading space does no harm.
            e->setText(" " + QString::number(numero(e)));
            e->selectAll();
            return;
        }
        if (e == ui_.cons[static_cast<std::size_t>(k)]) {
            // Each digit 0..6 once, ascending; an empty box takes back its
            // first text.
            const QString t = e->text().trimmed();
            if (t.isEmpty()) {
                // The default grows with the row: k = 0 gives "0", k = 2 gives "012".
                e->setText(QString("0123456").left(k + 1));
                return;
            }
            // Marking digits in a table sorts them and removes repeats in one pass: "6220" becomes
            // "026". Digits 7 to 9 are marked but not copied out.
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
        if (e == ui_.tex1[static_cast<std::size_t>(i)] ||
            e == ui_.tex2[static_cast<std::size_t>(i)]) {
            const QString t = e->text();
            // Keeps 90 and clears 91. Zero is tested by its spelling because numero() also returns
            // 0 for an empty text or one that starts with no digit.
            if (numero(e) > 90 || t == "0" || t == "00") e->clear();
            return;
        }
}

void ConfrontaColonneDialog::reject() {
    if (inCorso()) {
        // Esc answers as "Annulla" while a run goes on; the window stays.
        if (lavoro_ == Lavoro::Calcolo) ui_.annulla->click();
        return;
    }
    QDialog::reject();
}

void ConfrontaColonneDialog::closeEvent(QCloseEvent* e) {
    // Has to come before the base class, whose closeEvent() calls reject(): closing the window
    // during a calculation would otherwise press "Annulla".
    if (inCorso()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

}  // namespace klb::gui
