#pragma once
// The "OK" / "Annulla" row that the small dialogs share: OK is the default
// button, both are named so tests and stored layouts can find them.
#include <QHBoxLayout>
#include <QPushButton>

namespace klb::gui {

struct DialogButtons {
    QPushButton* ok;
    QPushButton* annulla;
    QHBoxLayout* riga;
};

inline DialogButtons bottoniOkAnnulla(QWidget* parent, const QString& nomeOk,
                                      const QString& nomeAnnulla) {
    DialogButtons b{new QPushButton("OK", parent), new QPushButton("Annulla", parent),
                    new QHBoxLayout};
    b.ok->setObjectName(nomeOk);
    b.ok->setDefault(true);
    b.annulla->setObjectName(nomeAnnulla);
    b.riga->addStretch(1);
    b.riga->addWidget(b.ok);
    b.riga->addWidget(b.annulla);
    return b;
}

}  // namespace klb::gui
