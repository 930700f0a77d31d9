#include "gui/common/AvvisoDialog.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/common/ScrollToFit.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
enum Icona { Nessuna, Domanda, Attenzione, Pericolo };

struct Stile {
    StileAvviso stile;
    bool b1, b2, b3;
    Bottone secondo;  // what the middle button says and answers
    int cancel;       // button pressed by Esc / close box
    int focus;
    Icona icon;
    bool check;
};

using enum Bottone;
constexpr Stile kStili[] = {
    {StileAvviso::SiNo, true, true, false, No, 2, 1, Domanda, false},
    {StileAvviso::SiAnnullaNonVisualizzare, true, true, false, Annulla, 2, 1, Domanda, true},
    {StileAvviso::SiNoPericolo, true, true, false, No, 2, 1, Pericolo, false},
    {StileAvviso::SiAnnullaPericolo, true, true, false, Annulla, 2, 1, Pericolo, false},
    {StileAvviso::SiAnnullaAttenzione, true, true, false, Annulla, 2, 1, Attenzione, false},
    {StileAvviso::SiNoPredefinitoNo, true, true, false, No, 2, 2, Domanda, false},
    {StileAvviso::OkNonVisualizzare, false, true, false, Ok, 2, 2, Domanda, true},
    {StileAvviso::Ok, false, true, false, Ok, 2, 2, Domanda, false},
    {StileAvviso::OkAttenzione, false, true, false, Ok, 2, 2, Attenzione, false},
    {StileAvviso::OkManomesso, false, true, false, Ok, 2, 2, Pericolo, false},
    {StileAvviso::SiNoAnnulla, true, true, true, No, 3, 1, Domanda, false},
};

const Stile* trovaStile(StileAvviso stile) {
    for (const Stile& s : kStili)
        if (s.stile == stile) return &s;
    return nullptr;
}

const char* didascalia(Bottone b) {
    switch (b) {
        case Annulla:
            return "Annulla";
        case Ok:
            return "OK";
        default:
            return "No";
    }
}

QPixmap disegnaIcona(Icona kind) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f("Sans", 18, QFont::Bold);
    p.setFont(f);
    switch (kind) {
        case Domanda:
            p.setBrush(QColor(255, 220, 0));
            p.setPen(Qt::black);
            p.drawEllipse(1, 1, 30, 30);
            p.drawText(pm.rect(), Qt::AlignCenter, "?");
            break;
        case Attenzione:
            p.setBrush(QColor(220, 0, 0));
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygon({QPoint(16, 1), QPoint(31, 30), QPoint(1, 30)}));
            p.setPen(Qt::white);
            p.drawText(QRect(0, 6, 32, 26), Qt::AlignCenter, "!");
            break;
        case Pericolo: {
            // A small skull: round head, two eyes, crossed bones.
            p.setPen(QPen(Qt::white, 3));
            p.drawLine(4, 24, 28, 30);
            p.drawLine(4, 30, 28, 24);
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            p.drawEllipse(7, 2, 18, 18);
            p.setBrush(Qt::black);
            p.drawEllipse(10, 8, 5, 5);
            p.drawEllipse(17, 8, 5, 5);
            break;
        }
        case Nessuna:
            break;
    }
    return pm;
}
}  // namespace

AvvisoDialog::AvvisoDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(103, 156, 134));
    setPalette(pal);

    auto* outer = new QVBoxLayout(this);
    QFont lineFont = font();
    lineFont.setBold(true);
    lineFont.setPointSizeF(10);
    for (auto& l : lines_) {
        l = new QLabel(this);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(lineFont);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(lp);
        outer->addWidget(l);
    }
    auto* row = new QHBoxLayout;
    icon_ = new QLabel(this);
    icon_->setFixedSize(32, 32);
    row->addWidget(icon_);
    row->addStretch();
    const char* captions[] = {"Sì", "No", "Annulla"};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons_[i]->setMinimumWidth(68);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { rispondi(i + 1); });
        row->addWidget(buttons_[i]);
    }
    row->addStretch();
    outer->addLayout(row);
    check_ = new QCheckBox("Non visualizzare questo messaggio", this);
    QPalette cp = check_->palette();
    cp.setColor(QPalette::WindowText, Qt::yellow);
    check_->setPalette(cp);
    QFont cf = check_->font();
    cf.setBold(true);
    check_->setFont(cf);
    outer->addWidget(check_, 0, Qt::AlignHCenter);
}

void AvvisoDialog::prepara(StileAvviso stile, const QString& titolo,
                           const std::array<QString, 4>& righe) {
    risposta_ = {};
    const Stile* st = trovaStile(stile);
    setWindowTitle(stile == StileAvviso::OkManomesso ? QStringLiteral("Ridotto manomesso:")
                                                     : titolo);
    for (int i = 0; i < 4; ++i)
        lines_[i]->setText(righe[i].isEmpty() ? QStringLiteral(" ") : righe[i]);
    significati_ = {Si, st ? st->secondo : No, Annulla};
    buttons_[0]->setText(QString::fromUtf8("Sì"));
    buttons_[1]->setText(QString::fromUtf8(didascalia(significati_[1])));
    buttons_[2]->setText("Annulla");
    buttons_[0]->setVisible(st && st->b1);
    buttons_[1]->setVisible(st && st->b2);
    buttons_[2]->setVisible(st && st->b3);
    for (auto* b : buttons_) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
    check_->setChecked(false);
    check_->setVisible(st && st->check);
    icon_->setVisible(st && st->icon != Nessuna);
    icon_->setPixmap(st ? disegnaIcona(st->icon) : QPixmap());
    cancel_ = st ? st->cancel : 0;
    if (st) {
        QPushButton* f = buttons_[st->focus - 1];
        f->setDefault(true);
        f->setFocus();
    }
    adattaLarghezza();
}

void AvvisoDialog::adattaLarghezza() {
    // As wide as the longest line (a text may hold several, one a line
    // break), never narrower than 5040 twips (336 px); lines longer than the
    // screen has room for wrap at its width.
    int widest = 0;
    for (QLabel* l : lines_) {
        const QFontMetrics fm(l->font());
        for (const QString& riga : l->text().split('\n'))
            widest = std::max(widest, fm.horizontalAdvance(riga));
    }
    // Beyond the longest line: 240 twips (16 px) and the layout's margins.
    const QMargins m = layout()->contentsMargins();
    const int margini = 16 + m.left() + m.right();
    const int spazio = std::max(1, spazioRighe() - margini);
    const bool aCapo = widest > spazio;
    for (QLabel* l : lines_) l->setWordWrap(aCapo);
    // Its title shown whole where the screen has room.
    const int perTitolo = larghezzaPerTitolo(this);
    const int larghezza =
        std::max({336, std::min(widest, spazio) + margini, std::min(perTitolo, spazioRighe())});
    setMinimumWidth(larghezza);
    setMaximumWidth(aCapo ? larghezza : QWIDGETSIZE_MAX);
    // Laid in a scroll area (taller than the screen): its content is what
    // its lines ask of.
    QWidget* c = contenutoDi(this);
    if (c == this) adjustSize();
    // Wrapped lines: as tall as they take at that width.
    if (aCapo || c != this)
        resize(aCapo ? larghezza : std::max(larghezza, c->sizeHint().width()),
               aCapo ? c->heightForWidth(larghezza) : c->sizeHint().height());
}

bool AvvisoDialog::event(QEvent* e) {
    const bool r = QDialog::event(e);
    // Once framed (some window managers frame it after it shows, moving it),
    // its own frame is the one left out of the screen's width: a box fitted
    // on another guess is fitted again and put back inside the screen.
    const auto t = e->type();
    if (isVisible() && (t == QEvent::Show || t == QEvent::Move || t == QEvent::WindowActivate)) {
        const int cornice = frameGeometry().width() - width();
        if (cornice != cornice_) {
            cornice_ = cornice;
            adattaLarghezza();
            entroLoSchermo(this);
        }
    }
    return r;
}

int AvvisoDialog::spazioRighe() const {
    // The room the fit inside the screen gives it (`entroLoSchermo`), its
    // frame counted as the fit counts it: a box laid out wider than that
    // room would be put in a scroll area.
    return spazioInterno(this).width();
}

RispostaAvviso AvvisoDialog::mostra(StileAvviso stile, const QString& titolo, const QString& r1,
                                    const QString& r2, const QString& r3, const QString& r4) {
    prepara(stile, titolo, {r1, r2, r3, r4});
    exec();
    return risposta_;
}

void AvvisoDialog::rispondi(int i) {
    risposta_ = {significati_[i - 1], check_->isVisible() && check_->isChecked()};
    accept();
}

void AvvisoDialog::reject() {
    // A style without buttons answers no button.
    if (cancel_ != 0)
        risposta_ = {significati_[cancel_ - 1], check_->isVisible() && check_->isChecked()};
    QDialog::reject();
}

RispostaAvviso Avviso(QWidget* parent, StileAvviso stile, const QString& titolo,
                      const QString& riga1, const QString& riga2, const QString& riga3,
                      const QString& riga4) {
    AvvisoDialog box(parent);
    return box.mostra(stile, titolo, riga1, riga2, riga3, riga4);
}

void avvisoSalvataggio(QWidget* parent, const QString& titolo, const QString& nonSalvato,
                       const std::string& errore, bool sostituito, const QString& comeEra) {
    const QString motivo = QString::fromStdString(errore) + (errore.ends_with('.') ? "" : ".");
    if (sostituito)
        Avviso(parent, StileAvviso::Ok, titolo, {}, motivo);
    else
        Avviso(parent, StileAvviso::Ok, titolo, nonSalvato, motivo, comeEra);
}

}  // namespace klb::gui
