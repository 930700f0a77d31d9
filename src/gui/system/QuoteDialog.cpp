/*
 * Lets the user split the cost of a system into a number of shares and see at once what one share
 * costs. Typing in the field or moving the scroll bar ends in the same text change, which
 * recomputes the share. The chosen count reaches the session only through `ok`, while the window
 * position is saved however the dialog ends.
 */
#include "gui/system/QuoteDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/system/forecast.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/DialogButtons.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

QuoteDialog::QuoteDialog(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("Quote");
    setWindowTitle("Quote:");
    auto* frame = new QGroupBox("Divisione in quote:", this);
    quotes_ = new QLineEdit(frame);
    quotes_->setObjectName("Quotes");
    quotes_->setMaxLength(4);
    // Limits typing to four digits or blanks. An empty field passes too, so both readers of the
    // text deal with that case themselves.
    quotes_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[ 0-9]{0,4}"), quotes_));
    quotes_->setFixedWidth(60);
    bar_ = new QScrollBar(Qt::Horizontal, frame);
    bar_->setObjectName("HScrSequele2");
    bar_->setRange(1, 9999);
    bar_->setFixedWidth(40);
    costo_ = new QLabel(frame);
    costo_->setObjectName("Labba2");
    quota_ = new QLabel(frame);
    quota_->setObjectName("Labba4");
    for (QLabel* l : {costo_, quota_}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(120);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel("Dividi in quote da  =", frame), 0, 0);
    auto* qrow = new QHBoxLayout;
    qrow->addWidget(quotes_);
    qrow->addWidget(bar_);
    qrow->addStretch(1);
    g->addLayout(qrow, 0, 1);
    g->addWidget(new QLabel("Costo del sistema :", frame), 1, 0);
    g->addWidget(costo_, 1, 1);
    g->addWidget(new QLabel("Costo  singole quote:", frame), 2, 0);
    g->addWidget(quota_, 2, 1);
    const DialogButtons b = bottoniOkAnnulla(this, "CommQuote0", "CommQuote1");
    connect(b.ok, &QPushButton::clicked, this, &QuoteDialog::ok);
    connect(b.annulla, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = b.riga;
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(frame);
    lay->addLayout(buttons);

    // Worked out once, before the signals are connected, because `calcolaQuota` reads it on the
    // first text change.
    costoSistema_ = costoSistema(s_);
    costo_->setText(QString::fromStdString(costoSistema_.testo));
    // A count of zero or less cannot divide anything and becomes 1 straight in the session, even
    // if the dialog is then cancelled; the modified flag is left alone.
    if (s_.sistema.QuoteSistema <= 0) s_.sistema.QuoteSistema = 1;
    connect(quotes_, &QLineEdit::textChanged, this, [this] { calcolaQuota(); });
    connect(bar_, &QScrollBar::valueChanged, this, [this](int v) {
        // The scroll bar only proposes: the count is stored by "OK".
        if (!inizializzando_) quotes_->setText(QString::fromStdString(testoNumero(v)));
    });
    // The connection above is already in place, so filling the field also fills the share label.
    quotes_->setText(QString::fromStdString(testoNumero(s_.sistema.QuoteSistema)));
    if (s_.sistema.QuoteSistema <= 9999) bar_->setValue(s_.sistema.QuoteSistema);
    inizializzando_ = false;
    ripristinaPosizione(this, s_.impostazioni, 57);
}

// With no cost to divide, neither label nor field is touched. Otherwise a field left blank becomes
// "1": that `setText` calls this method again, and the inner call writes the share, so the outer
// one just returns.
void QuoteDialog::calcolaQuota() {
    if (costoSistema_.daDividere == Currency()) return;
    if (quotes_->text().trimmed().isEmpty()) {
        quotes_->setText("1");
        return;
    }
    const auto n = quoteDaTesto(quotes_->text().toStdString());
    if (!n) return;  // 0: the share keeps its last text
    if (auto t = testoQuota(costoSistema_.daDividere, *n))
        quota_->setText(QString::fromStdString(*t));
}

// Closes the dialog on an empty field or a valid count; a refused count leaves it open with the
// text selected, ready to be typed over.
void QuoteDialog::ok() {
    const QString t = quotes_->text().trimmed();
    if (t.isEmpty()) {
        accept();  // nothing to divide: the count stays as it was
        return;
    }
    const auto n = quoteDaTesto(t.toStdString());
    if (!n) {
        Avviso(this, StileAvviso::Ok, "Quote:", {}, "Il numero delle quote deve essere almeno 1.");
        quotes_->setFocus();
        quotes_->selectAll();
        return;
    }
    // Only a real change marks the system as modified: confirming 4 over 4 leaves the flag as it
    // was, 5 over 4 sets it.
    if (s_.sistema.QuoteSistema != *n) {
        s_.sistema.QuoteSistema = *n;
        s_.sistema.SistemaModificato = 1;
    }
    accept();
}

// OK, Cancel and the window's close button all pass through here, so one save covers them. The
// number 57 must match the one the constructor restores from.
void QuoteDialog::done(int r) {
    salvaPosizione(this, s_.impostazioni, 57);
    QDialog::done(r);
}

}  // namespace klb::gui
