/*
 * Builds the about box and lets one flag, attesa_, decide whether the user can dismiss it.
 * setAttesa changes the flag together with what is visible, while closeEvent and reject both
 * consult it.
 */
#include "gui/shell/AboutDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace klb::gui {

QString AboutDialog::testoVersione() {
    return QString("Versione %1.%2.%3")
        .arg(KLB_VERSION_MAJOR)
        .arg(KLB_VERSION_MINOR)
        .arg(KLB_VERSION_PATCH);
}

AboutDialog::AboutDialog(QWidget* parent, bool attesa) : QDialog(parent) {
    setWindowTitle("Informazioni su  KLB-Estralia");
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel("<h2>KLB-Estralia</h2>", this);
    lay->addWidget(title);
    lay->addWidget(new QLabel(testoVersione(), this));
    lay->addWidget(new QLabel("Programma per il gioco al Estralia", this));
    lay->addWidget(new QLabel("Elaborato da: gli sviluppatori di KLB-Estralia", this));
    auto* licenza = new QLabel(
        "Software libero: licenza GNU GPL versione 3 o successiva (GPL-3.0-or-later).", this);
    licenza->setObjectName("lblLicenza");
    lay->addWidget(licenza);
    wait_ = new QLabel("<b>Attendi:</b> preparazione del programma...", this);
    lay->addWidget(wait_);
    ok_ = new QPushButton("OK", this);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    lay->addWidget(ok_, 0, Qt::AlignRight);
    // Comes last because setAttesa dereferences ok_ and wait_, which must exist by then.
    setAttesa(attesa);
}

void AboutDialog::setAttesa(bool on) {
    attesa_ = on;
    ok_->setVisible(!on);
    wait_->setVisible(on);
}

void AboutDialog::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the dialog open when the title bar's close button is pressed.
    if (attesa_)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void AboutDialog::reject() {
    // Esc reaches reject without a close event, so the flag needs checking here as well.
    if (!attesa_) QDialog::reject();
}

}  // namespace klb::gui
