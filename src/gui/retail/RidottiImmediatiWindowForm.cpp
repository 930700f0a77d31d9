/*
 * Builds the whole widget tree of the window once, in setupUi, and leaves the pointers in the
 * form's fields. Nothing is connected or filled with data here, so the owner must call setupUi
 * before it touches a field, and the fields are null until then. Each group box is a child of the
 * window and holds its own controls, so Qt's parent chain deletes them and the pointers own
 * nothing. The last step puts the groups into one grid layout.
 */
#include "gui/retail/RidottiImmediatiWindowForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/retail/ForecastBoard.h"

namespace klb::gui {

void RidottiImmediatiWindowForm::setupUi(QWidget* window) {
    // --- the board ---
    frame1 = new QGroupBox("Pronostico   ", window);
    board = new ForecastBoard(4, kNero, frame1);
    board->setObjectName("MSFlexGrid3");
    cancella = new QPushButton("Cancella", frame1);
    cancella->setObjectName("CommCanc");
    cancella->setToolTip("  Cancella il pronostico  ");
    numComp = new QLineEdit(frame1);
    numComp->setObjectName("texNumComp");
    numComp->setToolTip("Inserisci un numero da uno a Novanta ");
    numComp->setMaxLength(2);
    numComp->setFixedWidth(40);
    // The validator only limits the field to two digits, so empty text, 0 and 95 get through too.
    // Whoever reads the field has to check the range from 1 to 90.
    numComp->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), numComp));
    casuale = new QPushButton("Pronostico casuale", frame1);
    casuale->setObjectName("commComputer");
    auto* f1 = new QGridLayout(frame1);
    f1->addWidget(board, 0, 0, 1, 4);
    f1->addWidget(cancella, 1, 0);
    f1->addWidget(numComp, 1, 1);
    f1->addWidget(new QLabel(" Da  1  a  90", frame1), 1, 2);
    f1->addWidget(casuale, 1, 3);

    // --- the list of catalogue systems ---
    auto* frame2 = new QGroupBox("Inserisci  ridotto", window);
    // One heading row and one empty row to begin with; data rows count from 1.
    list = new GridWidget(2, 8, frame2);
    list->setObjectName("MSFGestioneS");
    list->setFixedRows(1);
    // Widths are in twips, 1440 to the inch: 900 twips are 60 pixels at 96 dpi.
    const int largh[] = {900, 600, 800, 1100, 800, 2800, 800, 900};
    const char* titoli[] = {
        "Numeri In Gioco", "Fisse", "Vincite Garantite", "Punti", "N\xC2\xB0 Colonne", "", "", ""};
    for (int c = 0; c < 8; ++c) {
        list->setColumnWidthTwips(c, largh[c]);
        list->setText(0, c, QString::fromUtf8(titoli[c]));
        list->setColumnAlignment(c,
                                 c == 5 ? (Qt::AlignHCenter | Qt::AlignBottom) : Qt::AlignCenter);
    }
    list->setRowHeightTwips(0, 400);
    list->setMinimumSize(560, 260);
    (new QVBoxLayout(frame2))->addWidget(list);

    auto* frame3 = new QGroupBox("Distribuzione  vincite", window);
    distribuzione = new GridWidget(50, 8, frame3);
    distribuzione->setObjectName("MSFlexGrid2");
    distribuzione->setFixedRows(1);
    const int largh2[] = {700, 600, 800, 800, 1000, 1000, 1200, 800};
    const char* titoli2[] = {"Numeri", "Sei", "Cinque", "Quattro", "Tre", "Due", "Uno", "Per%"};
    for (int c = 0; c < 8; ++c) {
        distribuzione->setColumnWidthTwips(c, largh2[c]);
        distribuzione->setText(0, c, titoli2[c]);
        distribuzione->setColumnAlignment(
            c, c == 7 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    // Comes after the headings and the widths are set, since it works from the text already in the
    // cells.
    distribuzione->widenColumnsToText();
    distribuzione->setRowHeightTwips(0, 350);
    distribuzione->setMinimumHeight(120);
    (new QVBoxLayout(frame3))->addWidget(distribuzione);

    // --- cost, shares, name ---
    auto* frame4 = new QGroupBox("Costo del Ridotto:", window);
    labCol = new QLabel(frame4);
    labCol->setObjectName("LabNumCol");
    labPrezzo = new QLabel(frame4);
    labPrezzo->setObjectName("LabPrezzo");
    for (QLabel* l : {labCol, labPrezzo}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignCenter);
    }
    quote = new QScrollBar(Qt::Horizontal, frame4);
    quote->setObjectName("HScrQuoteS");
    // A new scroll bar stands at 0, so setting the range moves it to 1, which is the text labQuote
    // starts with.
    quote->setRange(1, 1000);
    labQuote = new QLabel("1", frame4);
    labQuote->setObjectName("Quotes");
    nome = new QScrollBar(Qt::Horizontal, frame4);
    nome->setObjectName("HScrNome");
    nome->setRange(1, 32760);
    labNome = new QLabel(frame4);
    labNome->setObjectName("Labnome");
    auto* f4 = new QGridLayout(frame4);
    f4->addWidget(new QLabel("Col N\xC2\xB0", frame4), 0, 0);
    f4->addWidget(labCol, 0, 1);
    f4->addWidget(new QLabel("Lire, Euro", frame4), 1, 0);
    f4->addWidget(labPrezzo, 1, 1);
    f4->addWidget(new QLabel("Quote:", frame4), 2, 0);
    f4->addWidget(labQuote, 2, 1);
    f4->addWidget(quote, 3, 0, 1, 2);
    f4->addWidget(new QLabel("Nome:", frame4), 4, 0);
    f4->addWidget(labNome, 4, 1);
    f4->addWidget(nome, 5, 0, 1, 2);

    // --- commands ---
    auto* frame5 = new QWidget(window);
    auto* f5 = new QHBoxLayout(frame5);
    const char* capt[] = {"&Adatta al pronostico", "Imposta Per Stampa", "&Chiudi"};
    // The enum values index both the captions and apri, so their order has to agree. These buttons
    // are made before the views and so come first in the default tab order, although they are laid
    // out after them.
    for (int i : {Adatta, ImpostaStampa, Chiudi}) {
        apri[i] = new QPushButton(capt[i], frame5);
        apri[i]->setObjectName(QString("CommApri%1").arg(i));
    }
    apri[ImpostaStampa]->setToolTip("  Imposta Per Stampa  ");
    const char* vcapt[] = {"Tabulato",  "Distribuzione", "Grafico",
                           "Confronto", "Numeri",        "Spoglio"};
    const char* vtip[] = {"  Visualizza Ridotto  ", " Distribuzione vincite ", " Grafico vincite ",
                          " Grafico vincite ",      " Grafico vincite ",       " Grafico vincite "};
    // The views run without a gap from 0 to 5; a new one needs an entry in both text arrays and a
    // larger viste.
    for (int i = Tabulato; i <= Spoglio; ++i) {
        viste[i] = new QPushButton(vcapt[i], frame5);
        viste[i]->setObjectName(QString("ComTabulato%1").arg(i));
        viste[i]->setToolTip(vtip[i]);
        f5->addWidget(viste[i]);
    }
    // The stretch pushes the three commands to the right edge, away from the view buttons.
    f5->addStretch(1);
    for (auto* b : apri) f5->addWidget(b);

    // The board takes the left column over two rows, the win distribution spans the two columns
    // beside it and the buttons span the full width. Extra room goes to the middle column and the
    // top row.
    auto* grid = new QGridLayout(window);
    grid->addWidget(frame1, 0, 0, 2, 1);
    grid->addWidget(frame2, 0, 1);
    grid->addWidget(frame4, 0, 2);
    grid->addWidget(frame3, 1, 1, 1, 2);
    grid->addWidget(frame5, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
}

}  // namespace klb::gui
