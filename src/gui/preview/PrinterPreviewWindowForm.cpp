/*
 * Builds the page preview's widgets once and leaves pointers to them in the form's fields, for the
 * window to connect and fill. Both variants share the layout; the listing one gets no printer
 * list, so combo1 stays null and its users must test it.
 */
#include "gui/preview/PrinterPreviewWindowForm.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace klb::gui {

void PrinterPreviewWindowForm::setupUi(QWidget* window, bool tabulato) {
    window->setObjectName(tabulato ? "Frm_P2" : "frm_PrinterPreview");
    window->setWindowTitle(tabulato ? "Anteprima Tabulato:"
                                    : "Anteprima di Stampa:    KLB-Marvesoft");

    bar = new QToolBar(window);
    bar->setObjectName("Bar");
    struct Tasto {
        const char* key;
        const char* testo;
        const char* suggerimento;
    };
    // The first column becomes the object name of the action, which the window passes on to
    // eseguiTasto. A key changed here must change there too, or its button does nothing.
    const Tasto tasti[] = {{"StampaTutto", "  Stampa Tutto  ", nullptr},
                           {"StampaPagina", "  Stampa Pagina  ", nullptr},
                           {"PrimaPagina", "  Prima Pagina  ", nullptr},
                           {"PaginaMeno", "<", "Pagina precedente"},
                           {"PaginaPiu", ">", "Pagina successiva"},
                           {"UltimaPagina", "  Ultima Pagina  ", nullptr},
                           {"ZoomMeno", "-", "Riduci"},
                           {"ZoomPiu", "+", "Ingrandisci"},
                           {"Chiudi", "  Chiudi Finestra  ", nullptr}};
    for (const Tasto& t : tasti) {
        QAction* a = bar->addAction(QString::fromUtf8(t.testo));
        a->setObjectName(t.key);
        // Without a hint Qt derives the tooltip from the action's text, so only the bare signs
        // carry one of their own.
        if (t.suggerimento) a->setToolTip(t.suggerimento);
    }

    auto* stato = new QHBoxLayout;
    stato->addWidget(new QLabel("Pagine:", window));
    // The zero stands until the window writes the real count; read-only keeps it a display.
    text1 = new QLineEdit("0", window);
    text1->setObjectName("Text1");
    text1->setReadOnly(true);
    text1->setMaximumWidth(70);
    stato->addWidget(text1);
    stato->addWidget(new QLabel("Pagina:", window));
    text2 = new QLineEdit("0", window);
    text2->setObjectName("Text2");
    text2->setReadOnly(true);
    text2->setMaximumWidth(70);
    stato->addWidget(text2);
    if (!tabulato) {
        auto* t3 = new QLabel("Seleziona Stampante", window);
        t3->setObjectName("Text3");
        stato->addWidget(t3);
        combo1 = new QComboBox(window);
        combo1->setObjectName("Combo1");
        stato->addWidget(combo1, 1);
    } else {
        // The stretch takes the room the printer list would fill and keeps the close button at the
        // right edge.
        stato->addStretch(1);
    }
    chiudi = new QPushButton("Chiudi", window);
    chiudi->setObjectName("Command1");
    stato->addWidget(chiudi);

    area = new QScrollArea(window);
    area->setBackgroundRole(QPalette::Dark);
    // A page smaller than the viewport sits in the middle of the dark background; a larger one
    // scrolls.
    area->setAlignment(Qt::AlignCenter);

    auto* l = new QVBoxLayout(window);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(bar);
    l->addLayout(stato);
    // The page area alone has a stretch factor, so extra height goes to it and not to the rows
    // above.
    l->addWidget(area, 1);
    window->resize(900, 700);
}

}  // namespace klb::gui
