/*
 * Builds the widgets of the slip window from measures in millimetres, turned into pixels by the
 * window's logical DPI. setupUi makes the white slip surface first, since the slip's labels and
 * fields and the two hidden side panels are its children, and then the toolbar below it. The
 * pyramid cells and the number picker report presses and marks through callbacks that may be
 * empty, so the form itself decides nothing about the game. Apart from the printer list, whose
 * growth resizes its own frame, no signal is connected here: the user of the form wires up the
 * buttons, lists and actions.
 */
#include "gui/retail/PiramideWindowForm.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "gui/common/GridWidget.h"
#include "gui/common/WidgetBuilders.h"

namespace klb::gui {

namespace {

// Left edge, in mm, shared by both side panels. They run from here to the right edge of the
// surface, so moving it changes their width as well: on a surface 205.3 mm wide they get 72.3 mm.
constexpr double kSinistraPannelli = 133.0;

// One toolbar entry. The key serves as the action's text and object name, so it has to match the
// keys listed at PiramideWindow::eseguiTasto; the tip is what the user reads.
struct TastoBarra {
    const char* chiave;
    const char* tip;
    QStyle::StandardPixmap icona;
};
// Empty keys are separators.
constexpr TastoBarra kBarraPiramide[] = {
    {"Nuovo", "  Nuovo ", QStyle::SP_FileIcon},
    {"Apri", "  Apri Disegno  ", QStyle::SP_DialogOpenButton},
    {"Salva", "  Salva Disegno  ", QStyle::SP_DialogSaveButton},
    {"SalvaColNome", "  Salva Col Nome  ", QStyle::SP_DriveFDIcon},
    {"", "", QStyle::SP_CustomBase},
    {"DistribuzioneSegni", "  Distribuzione Segni  ", QStyle::SP_FileDialogContentsView},
    {"ConfrontoSistema", "  Confronto Sistema  ", QStyle::SP_FileDialogDetailedView},
    {"GraficoVincite", "  Grafico  Vincite  ", QStyle::SP_FileDialogInfoView},
    {"DistribuzioneVincite", "  Distribuzione Vincite  ", QStyle::SP_FileDialogListView},
    {"Spoglio", "  Spoglio  ", QStyle::SP_DialogApplyButton},
    {"", "", QStyle::SP_CustomBase},
    {"StampaSchedine", "  Stampa Schedine  ", QStyle::SP_ComputerIcon},
    {"StampaTabulato", "  Stampa Tabulato  ", QStyle::SP_FileDialogDetailedView},
    {"StampaCedolina", "  Anteprima Cedolina  ", QStyle::SP_FileDialogStart},
    {"", "", QStyle::SP_CustomBase},
    {"SelezionaNumeri", "  Selezione del Sistema  ", QStyle::SP_ArrowRight},
    {"", "", QStyle::SP_CustomBase},
    {"CambiaColori", "  Modifica Colori  ", QStyle::SP_DesktopIcon},
    {"Chiudi", "  Chiudi  ", QStyle::SP_DialogCloseButton},
};
// The position in this list is the button's id in gruppoElementi and its row in the colour panel,
// so reordering the captions changes which element an id stands for. If kElementiColore grew
// without a new caption here, the extra entry would be a null pointer and its button would have no
// text.
const char* const kElementi[retail::kElementiColore] = {
    "Numeri",   "Scritta in Alto:", "Spazio Pubbliciario:", "Convalida:",     "Dati Sistema:",
    "Costo:",   "Quota numeri",     "Quota Linea:",         "Quota Scritta:", "Quota Totale:",
    "Estralia:"};

}  // namespace

// The lowest byte is red, then green, then blue, the reverse of the usual RRGGBB order: 0x0000FF
// gives (255, 0, 0), pure red. Bits above the 24th are ignored.
QColor PiramideWindowForm::colore(std::uint32_t v) {
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Sets two palette roles because labels draw their text with WindowText and line edits with Text;
// one call thus serves both kinds of widget. The rest of the widget's palette is kept.
void PiramideWindowForm::coloreTesto(QWidget* w, std::uint32_t v) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colore(v));
    p.setColor(QPalette::Text, colore(v));
    w->setPalette(p);
}

// Rounds to the nearest pixel at the logical DPI of the reference widget. At 96 DPI, 7.0 mm is
// 26.46 and gives 26 pixels. Pass the same reference throughout a layout, or its parts may be
// scaled differently.
int PiramideWindowForm::px(const QWidget* rif, double mm) {
    return static_cast<int>(std::lround(mm * rif->logicalDpiX() / 25.4));
}

// The coordinates are relative to the parent of w, while rif only supplies the DPI. Position and
// size are rounded separately, and a size that rounds to 0 is raised to 1 pixel so that thin items
// stay visible.
void PiramideWindowForm::piazza(const QWidget* rif, QWidget* w, double x, double y,
                                double larghezza, double altezza) {
    w->setGeometry(px(rif, x), px(rif, y), std::max(1, px(rif, larghezza)),
                   std::max(1, px(rif, altezza)));
}

// The number k is fixed for the cell's life and is what its callback receives. The cell gets no
// position here.
CellaPiramide::CellaPiramide(int k, QWidget* parent) : QLabel(parent), k_(k) {
    setAlignment(Qt::AlignCenter);
}

// Other buttons do nothing. The test of premuta is needed because calling an empty std::function
// throws.
void CellaPiramide::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && premuta) premuta(k_);
}

// Lays out 1 to 90 row by row, ten to a row. Selection is switched off because the cell background
// shows a number's state, which a selection highlight would cover; the scroll bars are off because
// the stretched sections always fill the view.
GrigliaNumeriPiramide::GrigliaNumeriPiramide(QWidget* parent) : QTableWidget(9, 10, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c) {
            // Row 3, column 4 holds 10 * 3 + 4 + 1 = 35. The colouring, the mouse and the keyboard
            // code all rely on this same formula or its inverse.
            auto* it = new QTableWidgetItem(QString::number(10 * r + c + 1));
            it->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, it);
        }
    // Gives the keyboard a starting number. Without a current cell Qt reports row and column -1,
    // and numeroCorrente would return -10.
    setCurrentCell(0, 0);
}

// Repaints the whole grid from the states, indexed by the number itself, so entry 0 is not read.
// State 1 is red, 2 is yellow, and another value restores the default background. Number 35 is
// found at row 34 / 10 = 3, column 34 % 10 = 4.
void GrigliaNumeriPiramide::colora(const retail::StatiNumeri& stati) {
    for (int n = 1; n <= 90; ++n) {
        QTableWidgetItem* it = item((n - 1) / 10, (n - 1) % 10);
        const int v = stati[static_cast<std::size_t>(n)];
        it->setBackground(v == 1 ? QBrush(Qt::red) : v == 2 ? QBrush(Qt::yellow) : QBrush());
    }
}

int GrigliaNumeriPiramide::numeroCorrente() const {
    return currentRow() * 10 + currentColumn() + 1;
}

// A mark is made on release, for the cell under the pointer at that moment, so dragging before
// letting go changes the number marked. The cursor moves before segna is called, so a callback
// that asks for numeroCorrente gets the clicked number. The middle button counts as the right one.
void GrigliaNumeriPiramide::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    // A release outside the cells has no index and must stop here, or a number would be computed
    // from row and column -1.
    if (!i.isValid()) return;
    setCurrentCell(i.row(), i.column());
    const bool destro = e->button() == Qt::RightButton || e->button() == Qt::MiddleButton;
    if (segna) segna(i.row() * 10 + i.column() + 1, destro ? 2 : 0);
}

// The press is swallowed so that the table's own handling does not move the cursor or start a
// drag; the release does the work.
void GrigliaNumeriPiramide::mousePressEvent(QMouseEvent* e) { e->accept(); }

// A key that yields a character marks the current number and moves on, so a run of numbers can be
// filled in by typing. Such a key is not passed to the base class, whose keyboard search would
// move the cursor by itself.
void GrigliaNumeriPiramide::keyPressEvent(QKeyEvent* e) {
    const int car = tastoBattuto(e).unicode();
    if (car == 0) {
        // Arrows, Tab and other keys only move the cursor as the grid does.
        QTableWidget::keyPressEvent(e);
        return;
    }
    const int n = numeroCorrente();
    // A negative mode means the character marks nothing, yet the cursor still advances below, so
    // such a key skips a number.
    const int modo = retail::modoDaTasto(car);
    if (modo >= 0 && segna) segna(n, modo + 100);  // +100: a key, not a click
    // Computed from the n read before the callback, so the next position does not depend on
    // whether segna moved the cursor. A result of 11 selects row 1, column 0.
    const int s = retail::numeroSeguente(n);
    setCurrentCell((s - 1) / 10, (s - 1) % 10);
}

// The order matters: superficieUi and pannelliUi create children of superficie, and the panels
// come second so that they lie above the slip's widgets. The toolbar exists only after barraUi,
// hence its late addition to the layout. The surface gives up kAltezzaBarra of its height to make
// room for the bar.
void PiramideWindowForm::setupUi(QWidget* window) {
    auto* lay = new QVBoxLayout(window);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    superficie = new QWidget(window);
    superficie->setObjectName("superficie");
    // A plain child widget does not paint its background by default; without this the white set in
    // the palette would not show.
    superficie->setAutoFillBackground(true);
    QPalette bianco = superficie->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    superficie->setPalette(bianco);
    superficie->setFixedSize(px(window, kLarghezzaSuperficie),
                             px(window, kAltezzaSuperficie - kAltezzaBarra));
    lay->addWidget(superficie);
    superficieUi(window);
    pannelliUi(window);
    barraUi(window);
    lay->addWidget(barra);
    window->setFixedSize(px(window, kLarghezzaSuperficie), px(window, kAltezzaSuperficie));
}

// Positions are in mm from the slip's top left corner. Siblings created later are stacked above
// earlier ones, so the order of creation matters where boxes overlap. The window serves for the
// DPI and as parent of the button group.
void PiramideWindowForm::superficieUi(QWidget* window) {
    QWidget* sup = superficie;
    auto piazzaMm = [window](QWidget* w, double x, double y, double l, double a) {
        piazza(window, w, x, y, l, a);
    };
    auto etichetta = [&](const QString& t, const QFont& f, double x, double y, double w, double h,
                         Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = new QLabel(t, sup);
        l->setFont(f);
        l->setAlignment(a);
        piazzaMm(l, x, y, w, h);
        return l;
    };
    // Cells are stored under their own number, from 1, and element 0 is left unfilled. They are
    // created without a geometry, since their place depends on the shape being drawn.
    for (int k = 1; k <= retail::kCellePiramide; ++k) {
        auto* c = new CellaPiramide(k, sup);
        c->setObjectName(QString("LabNumeri%1").arg(k));
        QFont f = carattere("Arial", 24, true);
        // Replaces the 24 point size with a height in pixels, so the digits follow the same mm
        // scale as the slip.
        f.setPixelSize(px(window, 7.0));
        c->setFont(f);
        celle[static_cast<std::size_t>(k)] = c;
    }
    for (int i = 1; i <= 9; ++i) {
        auto* b = new QPushButton("<>", sup);
        b->setObjectName(QString("ComSinDest%1").arg(i));
        // Clicking a row button leaves the keyboard focus where it was, for instance in a text
        // being edited.
        b->setFocusPolicy(Qt::NoFocus);
        QFont fb = b->font();  // "<>" whole on the narrow button
        fb.setPointSizeF(fb.pointSizeF() * 0.85);
        b->setFont(fb);
        // Buttons count from 1 and altoProgettato takes rows from 0; the 1.5 mm sets the button
        // down from the row's top.
        piazzaMm(b, 0, retail::altoProgettato(i - 1) + 1.5, 6.5, 6.0);
        righe[static_cast<std::size_t>(i)] = b;
    }
    scritta = new QLineEdit(sup);
    scritta->setObjectName("TexScritta");
    scritta->setFont(carattere("Arial", 18, true));
    scritta->setAlignment(Qt::AlignCenter);
    scritta->setMaxLength(40);
    piazzaMm(scritta, 12.7, 10.6, 99.7, 9.0);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(sup);
        l->setScaledContents(true);
        linee[static_cast<std::size_t>(i)] = l;
    }
    piazzaMm(linee[0], 12.7, 125.4, 145.0, 6.4);
    piazzaMm(linee[1], 40.2, 2.1, 41.0, 5.6);
    totale = etichetta("Costo Totale", carattere("Arial", 12, true), 122.0, 0.0, 25.9, 5.0,
                       Qt::AlignCenter);
    totale->setObjectName("LabQSana");
    costo = etichetta("", carattere("Times New Roman", 48, true), 133.3, 16.9, 41.3, 19.3,
                      Qt::AlignCenter);
    costo->setObjectName("LabCosto");
    labelQ = etichetta("Quota:", carattere("Arial", 18, true), 122.8, 6.4, 21.0, 7.7);
    quota1 = etichetta("1", carattere("Times New Roman", 27.75, true), 155.0, 0.0, 5.0, 11.1);
    linea = new QFrame(sup);
    linea->setFrameShape(QFrame::NoFrame);
    // The frame has no border: the bar of the fraction is its filled background, so its colour
    // comes from the palette's Window role.
    linea->setAutoFillBackground(true);
    piazzaMm(linea, 143.9, 10.3, 27.6, 0.6);
    // As wide as the fraction bar: "1000" fits whole under it.
    quota2 = etichetta("1", carattere("Times New Roman", 27.75, true), 143.9, 9.9, 27.6, 11.1,
                       Qt::AlignCenter);
    quota2->setObjectName("LabQuota2");
    foto = new QLabel(sup);
    foto->setObjectName("ImagCheVoglio");
    foto->setScaledContents(true);
    piazzaMm(foto, 141.8, 38.1, 30.2, 48.2);
    estralia = etichetta("Estralia", carattere("Arial", 20.25, true), 80.4, 97.9, 49.7, 8.5);
    for (int i = 0; i < 2; ++i) {
        auto* f = new QFrame(sup);
        f->setFrameShape(QFrame::Box);
        f->setLineWidth(1);
        riquadri[static_cast<std::size_t>(i)] = f;
    }
    piazzaMm(riquadri[0], 135.5, 99.5, 63.9, 25.7);
    piazzaMm(riquadri[1], 5.1, 102.1, 68.4, 14.7);
    convalida = etichetta("Convalida:", QFont(), 136.2, 99.8, 20.0, 3.8);
    // These fields sit in the second box: the last ends at 112.0 + 4.8 = 116.8 mm, exactly the
    // box's lower edge at 102.1 + 14.7. Change the two together.
    const double alti[3] = {102.5, 107.1, 112.0}, altezze[3] = {4.2, 4.8, 4.8};
    for (int i = 0; i < 3; ++i) {
        auto* t = new QLineEdit(sup);
        t->setObjectName(QString("TextPublicita%1").arg(i));
        t->setFont(carattere("Arial", 9.75, false));
        t->setAlignment(Qt::AlignCenter);
        t->setFrame(false);
        piazzaMm(t, 5.3, alti[i], 68.0, altezze[i]);
        pubbl[static_cast<std::size_t>(i)] = t;
    }
    condiz[Descrizione] = etichetta("", carattere("Arial", 12, true), 76.2, 107.2, 58.0, 5.0);
    // Both arrays are indexed by the enumerator less one, so Numeri, Colonne and Nome must keep
    // the values 1 to 3; another value would read outside them.
    const double cx[3] = {75.0, 76.2, 76.2}, cy[3] = {111.5, 115.7, 119.9};
    for (int i : {Numeri, Colonne, Nome})
        condiz[static_cast<std::size_t>(i)] =
            etichetta("", carattere("Arial", 12, true), cx[i - 1], cy[i - 1], 58.0, 5.0);
    condiz[SuperStar] =
        etichetta("SuperStar In Gioco", carattere("Arial", 12, true), 27.5, 118.5, 45.0, 5.0);
    // Red, as colore takes the low byte for red. The label starts hidden and has to be shown when
    // it applies.
    coloreTesto(condiz[SuperStar], 0x0000FF);
    condiz[SuperStar]->hide();

    // Editing controls (hidden while the slip prints).
    vscQuote = new QScrollBar(Qt::Vertical, sup);
    vscQuote->setObjectName("VScQuote");
    vscQuote->setRange(1, 1000);
    vscQuote->setInvertedControls(true);
    // With the inverted appearance 1 lies at the bottom of the bar and 1000 at the top.
    vscQuote->setInvertedAppearance(true);
    piazzaMm(vscQuote, 173.0, 1.0, 4.0, 19.0);
    // The column of editing controls right of the slip, below the quota's
    // scroll bar: the category list holds six names and more whole, as wide
    // as the longest ("San Valentino"), so no horizontal scroll bar takes a
    // row.
    const double xc = 175.5, lc = kLarghezzaStampante;
    labNT = etichetta("N\u00B0 0", carattere("Arial", 9, true), xc, 92.5, lc, 5.0);
    labNT->setObjectName("LabNT");
    list3 = new QListWidget(sup);
    list3->setObjectName("List3");
    list3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    piazzaMm(list3, xc, 20.5, lc, 26.5);
    combFoto = new QComboBox(sup);
    combFoto->setObjectName("CombFoto");
    piazzaMm(combFoto, xc, 47.5, lc, 6.5);
    frame3 = new QGroupBox("Cornice:", sup);
    auto* h3 = new QHBoxLayout(frame3);
    h3->setContentsMargins(2, 0, 2, 0);
    gruppoCornici = new QButtonGroup(window);
    for (int i : {ConCornice, SenzaCornice}) {
        cornici[static_cast<std::size_t>(i)] =
            new QRadioButton(i == ConCornice ? "Si" : "No", frame3);
        h3->addWidget(cornici[static_cast<std::size_t>(i)]);
        // The id equals the index in cornici, so a clicked id can be used directly as the frame
        // choice. Neither button is checked here.
        gruppoCornici->addButton(cornici[static_cast<std::size_t>(i)], i);
    }
    piazzaMm(frame3, xc, 54.5, lc, 11.5);
    frameS = new QGroupBox("Stampante", sup);
    layoutStampante = new QVBoxLayout(frameS);
    layoutStampante->setSpacing(1);
    layoutStampante->setContentsMargins(2, 0, 2, 0);
    stampanti = new QComboBox(frameS);
    layoutStampante->addWidget(stampanti);
    // Room for the title, the list and "Propietà." below it.
    piazzaMm(frameS, xc, 66.5, lc, 17.5);
    // A printer's name reads whole: the frame grows leftwards over the slip
    // (it is hidden for the print) as far as its longest name asks, up to
    // 12 mm; a longer name is whole in the list and in the box's tooltip
    // (the printer lists' own), the box narrower than the name.
    stampanti->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // An explicit minimum replaces the combo box's own, which under AdjustToContents grows with
    // the longest name. This lets the layout squeeze the box into the frame once the frame has
    // reached its widest.
    stampanti->setMinimumWidth(px(window, kLarghezzaStampante) / 2);
    // Names are added after the form is built, so the width is worked out again at each insertion.
    // Using frameS as context ends the connection when the frame is destroyed.
    QObject::connect(stampanti->model(), &QAbstractItemModel::rowsInserted, frameS,
                     [this, window] { adattaStampante(window); });
    chiudi = new QPushButton("Chiudi", sup);
    chiudi->setObjectName("CommChiudi");
    piazzaMm(chiudi, xc, 84.5, lc, 7.0);
}

// Keeps the right edge fixed and moves the left one. A frame at x 600 and 100 pixels wide ends at
// 700; if the clamped width is 130, its new x is 570.
void PiramideWindowForm::adattaStampante(const QWidget* window) {
    const int destra = frameS->x() + frameS->width();
    const int minima = px(window, kLarghezzaStampante);
    const int larghezza = std::clamp(frameS->sizeHint().width(), minima,
                                     px(window, kLarghezzaStampante + kAllargaStampante));
    frameS->setGeometry(destra - larghezza, frameS->y(), larghezza, frameS->height());
}

// Both panels take the same rectangle over the right part of the slip and start hidden, so they
// are meant to be shown one at a time. They fill their background, or the slip would show through.
void PiramideWindowForm::pannelliUi(QWidget* window) {
    // "Nuovi Colori:": the palette and the element it paints.
    frame1 = new QGroupBox("Nuovi Colori:", superficie);
    frame1->setObjectName("Frame1");
    frame1->setAutoFillBackground(true);
    auto* g1 = new QGridLayout(frame1);
    tavolozza = new QTableWidget(8, 5, frame1);
    tavolozza->horizontalHeader()->hide();
    tavolozza->verticalHeader()->hide();
    tavolozza->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tavolozza->setSelectionMode(QAbstractItemView::SingleSelection);
    tavolozza->horizontalHeader()->setDefaultSectionSize(px(window, 5.3));
    tavolozza->verticalHeader()->setDefaultSectionSize(px(window, 6.0));
    tavolozza->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tavolozza->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem;
            // An item carries just a background, no text or value, so its row and column are what
            // identify the colour.
            it->setBackground(colore(retail::coloreTavolozza(r, c)));
            tavolozza->setItem(r, c, it);
        }
    // Multiplies the rounded section sizes instead of rounding the total, so that the cells fit
    // exactly. At 96 DPI a row is 23 pixels and eight make 184, while 48 mm rounded at once would
    // give 181 and cut the last row. The 4 pixels leave room for the border.
    tavolozza->setFixedSize(px(window, 5.3) * 5 + 4, px(window, 6.0) * 8 + 4);
    // Spans one grid row per element, so the radio buttons line up beside the palette and the
    // close button falls in the row after them.
    g1->addWidget(tavolozza, 0, 0, retail::kElementiColore, 1);
    gruppoElementi = new QButtonGroup(window);
    for (int i = 0; i < retail::kElementiColore; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kElementi[i]), frame1);
        elementi[static_cast<std::size_t>(i)] = b;
        gruppoElementi->addButton(b, i);
        g1->addWidget(b, i, 1);
    }
    elementi[0]->setChecked(true);
    chiudiColori = new QPushButton("Chiudi", frame1);
    g1->addWidget(chiudiColori, retail::kElementiColore, 1);
    piazza(window, frame1, kSinistraPannelli, 0, kLarghezzaSuperficie - kSinistraPannelli, 100.0);
    frame1->hide();

    // "Selezione del sistema:": numbers, system, "Inserisci".
    frame2 = new QGroupBox("Selezione del sistema:", superficie);
    frame2->setObjectName("Frame2");
    frame2->setAutoFillBackground(true);
    auto* v2 = new QVBoxLayout(frame2);
    picker = new GrigliaNumeriPiramide(frame2);
    picker->setObjectName("MsCasuale");
    // The stretch of 1 gives the picker the height left over by the buttons and the list.
    v2->addWidget(picker, 1);
    azzera = new QPushButton("Azzera", frame2);
    azzera->setObjectName("CommAzzera");
    v2->addWidget(azzera);
    combRid = new QComboBox(frame2);
    combRid->setObjectName("CombRid");
    v2->addWidget(combRid);
    inserisci = new QPushButton("Inserisci", frame2);
    inserisci->setObjectName("commInserisci");
    v2->addWidget(inserisci);
    chiudiNumeri = new QPushButton("Chiudi", frame2);
    v2->addWidget(chiudiNumeri);
    piazza(window, frame2, kSinistraPannelli, 0, kLarghezzaSuperficie - kSinistraPannelli, 100.0);
    frame2->hide();
}

void PiramideWindowForm::barraUi(QWidget* window) {
    barra = new QToolBar(window);
    barra->setObjectName("Toolbar2");
    barra->setFixedHeight(px(window, kAltezzaBarra));
    barra->setIconSize(QSize(px(window, 6), px(window, 6)));
    for (const TastoBarra& t : kBarraPiramide) {
        // The test looks at the key's first character; for a separator the tip and icon of the
        // entry are not used.
        if (!*t.chiave) {
            barra->addSeparator();
            continue;
        }
        QAction* a =
            barra->addAction(window->style()->standardIcon(t.icona), QString::fromLatin1(t.chiave));
        // The object name lets the action be found again by its key; it is not translated or
        // padded as the tooltip is.
        a->setObjectName(QString::fromLatin1(t.chiave));
        a->setToolTip(QString::fromLatin1(t.tip));
    }
}

}  // namespace klb::gui
