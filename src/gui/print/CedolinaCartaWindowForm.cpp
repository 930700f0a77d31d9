/*
 * Creates and places the controls of the slip window, working from twip coordinates turned into
 * screen pixels. setupUi splits them between two parents: the text boxes belong to the drawn slip,
 * everything else to the window, and Qt's parent ownership deletes them with those parents. No
 * signals are connected here; the owner reaches the controls through the struct's pointers, which
 * stay null until setupUi has run. The palette cells carry their raw colour number along with the
 * painted colour.
 */
#include "gui/print/CedolinaCartaWindowForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/print/receipt_slip.h"
#include "core/print/slip_pictures.h"
#include "gui/common/TextConversion.h"

namespace klb::gui {

// Integer division drops the remainder of each value on its own: 5055 twips give 337 pixels
// exactly, while 1640 give 109. Position and size are cut separately, so a right or lower edge can
// fall a pixel short of the converted sum.
QRect rettangoloTwip(int x, int y, int w, int h) {
    return {x / kTwipPixel, y / kTwipPixel, w / kTwipPixel, h / kTwipPixel};
}

QColor coloreBgr(std::int32_t c) {
    // The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
    // The sign is tested on the signed value, the shifts use the unsigned copy.
    const auto u = static_cast<std::uint32_t>(c);
    if (c < 0) return Qt::black;  // a system colour code: the text default
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                  static_cast<int>((u >> 16) & 0xFF));
}

void CedolinaCartaWindowForm::setupUi(QWidget* window, QWidget* cedolina) {
    scritta = new QLineEdit(cedolina);
    scritta->setObjectName("TexScritta");
    scritta->setGeometry(rettangoloTwip(240, 480, 5055, 510));
    scritta->setAlignment(Qt::AlignCenter);
    scritta->setMaxLength(40);
    QFont fs("Arial");
    // Sizes in pixels keep the text in step with boxes that are also fixed in pixels; point sizes
    // would change with the screen's resolution.
    fs.setPixelSize(24);
    fs.setBold(true);
    scritta->setFont(fs);
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(cedolina);
        e->setObjectName(QString("TextPublicita_%1").arg(i));
        // The three lines start at pixel 360, 377 and 394 and are 16 high, which leaves one pixel
        // between them.
        e->setGeometry(rettangoloTwip(570, 5400 + 260 * i, 3855, 240));
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        QFont f("Arial");
        f.setPixelSize(13);
        e->setFont(f);
        pubblicita[static_cast<std::size_t>(i)] = e;
    }

    anteprima = new QPushButton("Anteprima", window);
    anteprima->setObjectName("StampaSinglSistemi");
    anteprima->setToolTip("  Anteprima di Stampa  ");
    anteprima->setGeometry(rettangoloTwip(840, 6960, 1095, 555));
    frame3 = new QGroupBox("Disegno sulla cedolina:", window);
    frame3->setObjectName("Frame3");
    frame3->setGeometry(rettangoloTwip(4080, 6880, 3855, 735));
    // The index is the policy's value, not the place on screen: entry 1 is the upper button, entry
    // 0 the lower. The object names below follow the index too.
    optionDis[1] = new QRadioButton("Disegno sempre uguale.", frame3);
    optionDis[0] = new QRadioButton("Cambia disegno in ogni Cedolina.", frame3);
    optionDis[1]->setGeometry(4, 14, 240, 16);
    optionDis[0]->setGeometry(4, 30, 240, 16);
    for (int i = 0; i < 2; ++i) {
        optionDis[static_cast<std::size_t>(i)]->setObjectName(QString("OptionDis_%1").arg(i));
    }
    cambiaColori = new QPushButton("Cambia Colori", window);
    cambiaColori->setObjectName("ComChiudi_3");
    cambiaColori->setGeometry(rettangoloTwip(8520, 6720, 1275, 360));
    annulla = new QPushButton("Annulla", window);
    annulla->setObjectName("ComChiudi_1");
    annulla->setGeometry(rettangoloTwip(9120, 7200, 915, 480));
    chiudi = new QPushButton("Chiudi", window);
    chiudi->setObjectName("ComChiudi_0");
    chiudi->setGeometry(rettangoloTwip(10200, 7200, 915, 480));

    // The colour frame: the twelve elements and the palette.
    colori = new QGroupBox("Nuovi Colori:", window);
    colori->setObjectName("Frame1");
    colori->setGeometry(rettangoloTwip(8040, 3240, 3315, 3420));
    // A group box does not paint its own background by default; filling it keeps whatever lies
    // beneath the frame from showing through.
    colori->setAutoFillBackground(true);
    // optColora has 12 slots, so kElementiColore must not exceed 12. The index i ties label,
    // button and element together.
    for (int i = 0; i < print::kElementiColore; ++i) {
        auto* r = new QRadioButton(q(print::elementiColore()[static_cast<std::size_t>(i)]), colori);
        r->setObjectName(QString("OptColora_%1").arg(i));
        // The first button sits at 180 twips, pixel 12, and each further one 16 pixels lower.
        r->setGeometry(rettangoloTwip(120, 240 * (i + 1) - 60, 1640, 240));
        QFont f = r->font();
        f.setPixelSize(10);
        r->setFont(f);
        optColora[static_cast<std::size_t>(i)] = r;
    }
    // One element is chosen from the start, in line with the window's elemento_, which begins at
    // 0.
    optColora[0]->setChecked(true);
    tavolozza = new QTableWidget(8, 5, colori);
    tavolozza->setObjectName("MSFlexColore");
    tavolozza->setGeometry(rettangoloTwip(1755, 120, 1515, 2750));
    tavolozza->horizontalHeader()->hide();
    tavolozza->verticalHeader()->hide();
    // The minimum goes down first, because a header's style minimum could otherwise hold the
    // sections above the small size set next. That gives columns of 300 / 15 - 1 = 19 pixels and
    // rows of 22 - 1 = 21.
    tavolozza->horizontalHeader()->setMinimumSectionSize(1);
    tavolozza->horizontalHeader()->setDefaultSectionSize(300 / kTwipPixel - 1);
    tavolozza->verticalHeader()->setMinimumSectionSize(1);
    tavolozza->verticalHeader()->setDefaultSectionSize(340 / kTwipPixel - 1);
    tavolozza->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tavolozza->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tavolozza->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem;
            const std::uint32_t v = print::tavolozzaCedolina()[static_cast<std::size_t>(r)]
                                                              [static_cast<std::size_t>(c)];
            it->setBackground(coloreBgr(static_cast<std::int32_t>(v)));
            // The raw number is kept beside the brush, so a reader of the cell gets the stored BGR
            // value without converting a QColor back.
            it->setData(Qt::UserRole, static_cast<uint>(v));
            tavolozza->setItem(r, c, it);
        }
    chiudiColori = new QPushButton("Chiudi", colori);
    chiudiColori->setObjectName("ComChiudi_2");
    chiudiColori->setGeometry(rettangoloTwip(120, 3120, 735, 270));
    colori->hide();

    combFoto = new QComboBox(window);
    combFoto->setObjectName("CombFoto");
    combFoto->setGeometry(rettangoloTwip(8400, 5280, 675, 315));
    list3 = new QComboBox(window);
    list3->setObjectName("List3");
    list3->setGeometry(rettangoloTwip(9070, 5280, 1575, 315));
    for (const std::string& c : print::categorieFoto()) list3->addItem(q(c));
}

}  // namespace klb::gui
