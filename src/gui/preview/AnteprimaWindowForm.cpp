/*
 * Builds the widget tree of the preview window in one pass and leaves its pointers in the form's
 * fields. No signal is connected and no list is filled here, so the zoom and printer boxes start
 * empty and both page boxes show 0. The creation order is the toolbar's order from left to right
 * and, inside the area, the stacking order.
 */
#include "gui/preview/AnteprimaWindowForm.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QToolBar>

namespace klb::gui {

void AnteprimaWindowForm::setupUi(QWidget* window,
                                  const std::function<QWidget*(QWidget*)>& creaFoglio) {
    window->setObjectName("F_Anteprima");
    window->setWindowTitle("Anteprima di stampa");
    toolbar = new QToolBar(window);
    toolbar->setObjectName("Toolbar1");
    // The object name carries the command key and the text is only what the user reads, so a
    // caption can change but a key cannot without touching the code that matches it.
    auto tasto = [this](const char* key, const QString& testo, const QString& suggerimento) {
        QAction* a = toolbar->addAction(testo);
        a->setObjectName(key);
        a->setToolTip(suggerimento);
        return a;
    };
    tasto("Stampa", "Stampa", "  Stampa  ");
    tasto("PaginaCorrente", "Pagina", "  Stampa pagina Corrente  ");
    toolbar->addSeparator();
    tasto("Prima", "|<", "  Prima Pagina  ");
    tasto("Indietro", "<", "Indietro");
    txtPag = new QLineEdit("0", window);
    txtPag->setObjectName("TxtPag");
    txtPag->setMaximumWidth(60);
    // The pattern also accepts an empty box and sets no upper limit, so whoever reads the number
    // must handle both.
    txtPag->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), txtPag));
    toolbar->addWidget(txtPag);
    text1 = new QLineEdit("0", window);
    text1->setObjectName("Text1");
    text1->setReadOnly(true);
    text1->setMaximumWidth(60);
    toolbar->addWidget(text1);
    tasto("Avanti", ">", "Avanti");
    tasto("Ultima", ">|", "Ultima pagina");
    toolbar->addSeparator();
    tasto("Adatta", "Adatta", "Adatta dimensione");
    tasto("Zoom", "100%", "Zoom al 100 %");
    cmbZoom = new QComboBox(window);
    cmbZoom->setObjectName("CmbZoom");
    toolbar->addWidget(cmbZoom);
    tasto("Elimina", "Elimina", "Elimina pagina");
    griglia = tasto("Griglia", "Griglia", "Griglia");
    griglia->setCheckable(true);
    tasto("Margini", "Margini", "Reimposta margini");
    cmbPrinter = new QComboBox(window);
    cmbPrinter->setObjectName("CmbPrinter");
    toolbar->addWidget(cmbPrinter);
    tasto("ShowPrinter", "Stampante...", "Apri finestra selezione stampante");
    toolbar->addSeparator();
    tasto("Chiudi", "Chiudi", "  Chiudi Finestra  ");

    container = new QWidget(window);
    container->setObjectName("PicContainer");
    container->setAutoFillBackground(true);
    // Made before the sheet because later siblings stack on top: the shadows stay behind it. The
    // dark colour shows only with the background fill switched on.
    for (auto& o : ombra) {
        o = new QFrame(container);
        o->setAutoFillBackground(true);
        QPalette po = o->palette();
        po.setColor(QPalette::Window, QColor(64, 64, 64));
        o->setPalette(po);
    }
    foglio = creaFoglio(container);
    vScroll = new QScrollBar(Qt::Vertical, window);
    vScroll->setObjectName("VScroll1");
    hScroll = new QScrollBar(Qt::Horizontal, window);
    hScroll->setObjectName("HScroll1");
    esc = new QPushButton(window);
    esc->setObjectName("Command1");
    esc->hide();
    // Comes last, so a layout run on a size change finds the pointers above already set.
    window->resize(1000, 760);
}

}  // namespace klb::gui
