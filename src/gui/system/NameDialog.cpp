/*
 * Asks for a name in a single line edit and remembers the answer when the dialog ends. A validator
 * rewrites the text at each edit, done() takes the result for every way of closing, and chiedi()
 * wraps the whole exchange in one blocking call.
 */
#include "gui/system/NameDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/base/settings.h"
#include "gui/common/DialogButtons.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
// Lower-cases what is typed and keeps letters a-z, digits and blanks.
class FiltroNome : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the input instead of refusing it, so the state is Acceptable every time. The cursor
    // moves back by one for each character dropped before it: "Ab.C" with the cursor at 4 becomes
    // "abc" with the cursor at 3.
    State validate(QString& input, int& pos) const override {
        QString out;
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            const QChar ch = input[i].toLower();
            const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == ' ';
            if (ok)
                out += ch;
            else if (i < pos)
                --newPos;
        }
        input = out;
        pos = newPos;
        return Acceptable;
    }
};
}  // namespace

NameDialog::NameDialog(Impostazioni& settings, const QString& proposto, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName("GestioneSalva");
    setWindowTitle("Salva col nome:");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    text_ = new QLineEdit(this);
    text_->setObjectName("TextNome");
    text_->setMaxLength(70);
    QFont f("Arial");
    f.setPointSize(11);
    text_->setFont(f);
    text_->setMinimumWidth(280);
    // The proposed name is put in as it stands; only typing is filtered.
    // Selected, so that a name typed at once replaces it.
    text_->setText(proposto);
    text_->selectAll();
    // validate() receives the whole line, so the first edit also cleans what is left of the
    // proposed name.
    text_->setValidator(new FiltroNome(text_));
    const DialogButtons b = bottoniOkAnnulla(this, "CommChiudi0", "CommChiudi1");
    connect(b.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b.annulla, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = b.riga;
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(text_);
    lay->addLayout(buttons);
    setFixedSize(sizeHint());
    // The number must be the same one done() saves with, or the position is not found again.
    ripristinaPosizione(this, settings_, 63);
}

// accept() and reject() both end here, so name and position are settled in one place, before
// QDialog::done() hides the dialog.
void NameDialog::done(int r) {
    nome_ = r == QDialog::Accepted ? text_->text().trimmed() : QString();
    salvaPosizione(this, settings_, 63);
    QDialog::done(r);
}

std::optional<QString> NameDialog::chiedi(Impostazioni& settings, const QString& proposto,
                                          QWidget* parent) {
    NameDialog d(settings, proposto, parent);
    d.exec();
    // A name of blanks only was trimmed to nothing, so it counts as cancelled.
    if (d.nome().isEmpty()) return std::nullopt;
    return d.nome();
}

}  // namespace klb::gui
