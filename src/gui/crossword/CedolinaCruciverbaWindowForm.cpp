/*
 * Builds the slip and the controls beside it in a single setupUi call and leaves pointers to them
 * for the window. Whatever must be printed is a child of picture1, which the window draws as an
 * image; the lists, colour frame and commands hang on the window itself. Label, option and button
 * numbers are array indices that the window uses too, so both sides must agree on them. Texts and
 * colours set here are starting values, many of them replaced when the window fills the slip.
 */
#include "gui/crossword/CedolinaCruciverbaWindowForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/print/slip_pictures.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {

// The position is the element number: option i selects colori_.colori[i], except the last, 10,
// which selects colori_.diagonali. Reordering the captions would attach them to other colours.
const char* const kOpzioni[] = {
    "Numeri:",   "Casella Numeri", "Numeri:",      "Casella Numeri:", "Scritta Personale:",
    "Costo:",    "Quota numeri",   "Quota Linea:", "Quota Scritta:",  "Quota Totale:",
    "Diagonali:"};
}  // namespace

// Both roles are set because a label draws its text with WindowText and a line edit with Text.
void CedolinaCruciverbaWindowForm::coloraTesto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The darkest cell of the first row is {1, 0, 0} and not {0, 0, 0}: its number is then 1, while a
// stored 0 is shown as white for the backgrounds.
const int CedolinaCruciverbaWindowForm::kTavolozza[8][5][3] = {
    {{255, 255, 255}, {224, 224, 224}, {192, 192, 192}, {128, 128, 128}, {1, 0, 0}},
    {{255, 192, 192}, {255, 128, 128}, {255, 0, 0}, {192, 0, 0}, {128, 0, 0}},
    {{255, 224, 192}, {255, 192, 128}, {255, 128, 0}, {128, 64, 0}, {128, 64, 64}},
    {{255, 255, 192}, {255, 255, 128}, {255, 255, 0}, {192, 192, 0}, {128, 128, 0}},
    {{192, 255, 192}, {128, 255, 128}, {0, 255, 0}, {0, 192, 0}, {0, 128, 0}},
    {{192, 192, 255}, {128, 128, 255}, {0, 0, 255}, {0, 0, 192}, {0, 0, 128}},
    {{255, 192, 255}, {255, 128, 255}, {255, 0, 255}, {192, 0, 192}, {128, 0, 128}},
    {{40, 147, 113}, {134, 150, 41}, {164, 137, 45}, {128, 128, 81}, {18, 140, 199}},
};

// Expects a window without a layout. The widgets belong to their Qt parents, so the struct's
// pointers hold no ownership and are valid only while the window lives.
void CedolinaCruciverbaWindowForm::setupUi(QWidget* window) {
    window->setObjectName("CruciverbaInformazioni");
    auto* main = new QHBoxLayout(window);
    picture1 = new QWidget(window);
    picture1->setObjectName("Picture1");
    // A plain widget does not paint its palette background unless this is set, and the white of
    // the slip depends on it.
    picture1->setAutoFillBackground(true);
    QPalette bianco = picture1->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    picture1->setPalette(bianco);
    main->addWidget(picture1, 1);
    auto* pl = new QGridLayout(picture1);

    // Creates label i and files it in label1 under the same number. i must lie in 0..32, and using
    // a number twice would leave only the later label reachable.
    auto crea = [this](int i, const QString& t, QWidget* parent) {
        auto* l = new QLabel(t, parent);
        l->setObjectName(QString("Label1_%1").arg(i));
        label1[static_cast<std::size_t>(i)] = l;
        return l;
    };
    pl->addWidget(crea(7, "", picture1), 0, 0, 1, 2);
    // One cell is a placeholder; disegnaCruciverba sets the real rows, columns and size.
    msCruc = new GridWidget(1, 1, picture1);
    msCruc->setObjectName("MsCruc");
    grigliaSemplice(msCruc);
    msCruc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msCruc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pl->addWidget(msCruc, 1, 0, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
    frame1 = new QGroupBox("Numeri in Gioco", picture1);
    frame1->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1);
    msCasuale = new GridWidget(9, 10, frame1);
    msCasuale->setObjectName("MsCasuale");
    grigliaSemplice(msCasuale);
    for (int c = 0; c < 10; ++c) {
        msCasuale->setColumnWidth(c, 26);
        msCasuale->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) msCasuale->setRowHeight(r, 18);
    msCasuale->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msCasuale->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ten columns of 26 and nine rows of 18 give 260 by 162, and 6 more each way make 266 by 168,
    // so the numbers show without scroll bars.
    msCasuale->setFixedSize(26 * 10 + 6, 18 * 9 + 6);
    f1->addWidget(msCasuale);
    pl->addWidget(frame1, 1, 1);
    framImmagine = new QGroupBox(picture1);
    framImmagine->setObjectName("FramImmagine");
    auto* fi = new QVBoxLayout(framImmagine);
    immagine = new QLabel(framImmagine);
    immagine->setObjectName("ImagCheVoglio");
    immagine->setAlignment(Qt::AlignCenter);
    // Holds the place of the picture while none is loaded, so the slip does not collapse around an
    // empty label.
    immagine->setMinimumSize(270, 180);
    fi->addWidget(immagine);
    pl->addWidget(framImmagine, 2, 1);

    auto* frame2 = new QGroupBox(picture1);
    frame2->setObjectName("Frame2");
    auto* f2 = new QGridLayout(frame2);
    const struct {
        int didascalia;
        const char* testo;
        int valore;
    } righe[] = {{1, "Cruciverba:", 6},
                 {12, "Diagonali Principali:", 14},
                 {13, "Diagonali Secondarie:", 15},
                 {4, "Sviluppo:", 11},
                 {24, "Sistemi Orizzontali:", 25},
                 {26, "Sistemi Verticali:", 27},
                 {28, "Sistemi Diagonali:", 29},
                 {30, "Sist. Diag. Secondari", 31}};
    int r = 0;
    for (const auto& x : righe) {
        f2->addWidget(crea(x.didascalia, x.testo, frame2), r, 0);
        // From 25 up the values are counts by direction and start as dashes; the others start
        // empty. mostraFigure overwrites them.
        f2->addWidget(crea(x.valore, x.valore >= 25 ? "----" : "", frame2), r, 1);
        ++r;
    }
    label1[Sviluppo]->setText("Sviluppo");
    texScritta = new QLineEdit(frame2);
    texScritta->setObjectName("TexScritta");
    texScritta->setMaxLength(40);
    QFont fs("Arial", 18, QFont::Bold);
    texScritta->setFont(fs);
    f2->addWidget(texScritta, 0, 2, 2, 1);
    QLabel* ss = crea(2, "SuperStar in Gioco", frame2);
    ss->setFont(QFont("Arial", 12, QFont::Bold));
    coloraTesto(ss, Qt::red);
    // mostraFigure shows it when the figures call for it. Its red is fixed, as no colour element
    // paints label 2.
    ss->setVisible(false);
    f2->addWidget(ss, 2, 2);
    f2->addWidget(crea(8, "", frame2), 3, 2, 4, 1);
    auto* destra = new QGridLayout;
    destra->addWidget(crea(3, "Sistemi:", frame2), 0, 0);
    destra->addWidget(crea(10, "", frame2), 0, 1);
    destra->addWidget(crea(32, "Colonne Uguali Eliminate:", frame2), 1, 0);
    destra->addWidget(crea(5, "", frame2), 1, 1);
    destra->addWidget(crea(17, "Numero Colonne:", frame2), 2, 0);
    destra->addWidget(crea(16, "", frame2), 2, 1);
    QLabel* totale = crea(19, "", frame2);
    totale->setFont(QFont("Times New Roman", 15));
    destra->addWidget(totale, 3, 0, 1, 2);
    // The rows from here form a fraction: the upper 1 in row 4, the line in row 5 and the lower
    // number in row 6.
    destra->addWidget(crea(20, "Quote:", frame2), 4, 0, 2, 1);
    QFont quota("MS Sans Serif", 18, QFont::Bold);
    QLabel* uno = crea(0, "1", frame2);
    uno->setFont(quota);
    uno->setAlignment(Qt::AlignCenter);
    destra->addWidget(uno, 4, 1);
    linea = new QWidget(frame2);
    linea->setObjectName("Line1");
    linea->setFixedHeight(2);
    // The line is a filled widget 2 pixels high, so its colour is the Window role that
    // coloraEtichette sets.
    linea->setAutoFillBackground(true);
    destra->addWidget(linea, 5, 1);
    QLabel* quote = crea(21, "1", frame2);
    quote->setFont(quota);
    quote->setAlignment(Qt::AlignCenter);
    destra->addWidget(quote, 6, 1);
    QLabel* importo = crea(22, "", frame2);
    importo->setFont(QFont("Times New Roman", 27, QFont::Bold));
    // Only a starting colour: coloraEtichette repaints this label with colour 5.
    coloraTesto(importo, Qt::red);
    destra->addWidget(importo, 7, 0, 1, 2);
    f2->addLayout(destra, 0, 3, 8, 1);
    pl->addWidget(frame2, 3, 0, 1, 2);

    // The commands, outside the printed slip.
    auto* comandi = new QVBoxLayout;
    main->addLayout(comandi);
    list3 = new QListWidget(window);
    list3->setObjectName("List3");
    // The rows follow categorieFoto, and cambiaCartella uses the row as an index into it, so the
    // list must stay unsorted.
    for (const std::string& c : print::categorieFoto()) list3->addItem(QString::fromStdString(c));
    list3->setMaximumWidth(140);
    comandi->addWidget(list3);
    combFoto = new QComboBox(window);
    combFoto->setObjectName("CombFoto");
    comandi->addWidget(combFoto);
    frame7 = new QGroupBox("Nuovi Colori:", window);
    frame7->setObjectName("Frame7");
    auto* f7 = new QGridLayout(frame7);
    for (int i = 0; i < 11; ++i) {
        auto* o = new QRadioButton(kOpzioni[i], frame7);
        o->setObjectName(QString("OptColora_%1").arg(i));
        optColora[static_cast<std::size_t>(i)] = o;
        f7->addWidget(o, i, 0);
    }
    // Matches the window's elemento_, which starts at 0. Sharing the parent frame7 makes the
    // buttons exclusive.
    optColora[0]->setChecked(true);
    palette = new GridWidget(8, 5, frame7);
    palette->setObjectName("MSFlexColore");
    grigliaSemplice(palette);
    for (int c = 0; c < 5; ++c) palette->setColumnWidth(c, 20);
    for (int rr = 0; rr < 8; ++rr) {
        palette->setRowHeight(rr, 22);
        for (int c = 0; c < 5; ++c) {
            const auto& x = kTavolozza[rr][c];
            palette->setCellBackground(rr, c, QColor(x[0], x[1], x[2]));
        }
    }
    // Five columns of 20 and eight rows of 22, plus 4 each way, give 104 by 180.
    palette->setFixedSize(5 * 20 + 4, 8 * 22 + 4);
    f7->addWidget(palette, 0, 1, 11, 1);
    const char* testi[] = {"OK", "Annulla", "Chiudi", "Cambia Colori"};
    for (int i = 0; i < 4; ++i) {
        // Chiudi is a child of the colour frame and so appears and disappears with it; the other
        // three stay on the window.
        auto* b = new QPushButton(testi[i], i == Chiudi ? static_cast<QWidget*>(frame7) : window);
        b->setObjectName(QString("ComChiudi_%1").arg(i));
        comChiudi[static_cast<std::size_t>(i)] = b;
    }
    f7->addWidget(comChiudi[Chiudi], 11, 0);
    // Starts hidden; CambiaColori toggles it, and both Chiudi and a print hide it again.
    frame7->setVisible(false);
    comandi->addWidget(frame7);
    // The stretch takes the spare height, which keeps the buttons below it at the bottom of the
    // column.
    comandi->addStretch();
    comandi->addWidget(comChiudi[CambiaColori]);
    comStampa = bottoneImmagine(window, "ComStampa", "  Anteprima Stampa  ",
                                QStyle::SP_FileDialogContentsView);
    comandi->addWidget(comStampa);
    comandi->addWidget(comChiudi[Ok]);
    comandi->addWidget(comChiudi[Annulla]);
    // Enter therefore works as OK and saves the colours and picture tables.
    comChiudi[Ok]->setDefault(true);
}

}  // namespace klb::gui
