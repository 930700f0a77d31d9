/*
 * Shows one played slip as a dialog, lets the user change its picture, caption, advertising lines
 * and colours, and prints it or previews it. The constructor reads the slip data and stored
 * settings; the slip widget then paints from references to the window's own structures, so an edit
 * changes the structure and calls update(). Caption texts belong to the picture on show and must
 * be taken from the field before the picture or category changes. Printing hides the controls,
 * renders the window into an image and shows them again. Chiudi saves the settings, Annulla leaves
 * without saving.
 */
#include "gui/print/ReceiptSlipWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableWidget>

#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/print/receipt.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/TextConversion.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {
// Twips on screen: 15 a pixel at 96 dots per inch.
constexpr int kTwipPixel = 15;
// Integer division drops the part below a pixel: tw(120, 0, 11265, 6825) gives 8, 0, 751, 455, and
// a height of 2750 gives 183.
QRect tw(int x, int y, int w, int h) { return {x / kTwipPixel, y / kTwipPixel, w / kTwipPixel, h / kTwipPixel}; }
QColor bgr(std::int32_t c) {
    const auto u = static_cast<std::uint32_t>(c);
    if (c < 0) return Qt::black;  // a system colour code: the text default
    // The lowest byte is red, the reverse of the usual RGB order: 0xCD882C gives red 0x2C, green
    // 0x88, blue 0xCD.
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}
// A font sized in points, for a painter working in twips (20 a point).
QFont carattere(const char* nome, double punti, bool grassetto) {
    QFont f(nome);
    // The size is set in pixels because the painter is scaled by 1/15, so one font pixel is one
    // twip. 9.75 points give 195 twips, which the scale brings to 13 screen pixels. A point size
    // would depend on the device's resolution instead.
    f.setPixelSize(static_cast<int>(punti * 20 + 0.5));
    f.setBold(grassetto);
    return f;
}
}  // namespace

// The slip itself (`FramSchedinaX`), painted in twips.
class DisegnoCedolina : public QWidget {
public:
    // The three structures are kept by reference, not copied: they must outlive every paint, and a
    // change made to them by the window shows at the next update(). The data root is needed only
    // here, to load the pictures.
    DisegnoCedolina(const print::CedolinaGiocata& c, const print::TestiCedolina& t,
                    const print::ImpostazioniCedolina& col, const DataRoot& root, bool superStar, QWidget* parent)
        : QWidget(parent), c_(c), t_(t), col_(col), superStar_(superStar) {
        setObjectName("FramSchedinaX");
        setGeometry(tw(120, 0, 11265, 6825));
        // A file that does not load leaves a null image, which decorazione() replaces with a drawn
        // rule.
        linee_[0] = QImage(QString::fromStdString(root.resolve("vrel\\Na_line20.gif").string()));
        linee_[1] = QImage(QString::fromStdString(root.resolve("vrel\\Na_line2.gif").string()));
    }
    // Both fields are filled by the window's mostraFoto(). The picture is painted only when the
    // image is not null and the size, in twips, is valid; a default QSize is not.
    QImage foto;
    QSize fotoTwip;

protected:
    // Painting order matters, since later parts cover earlier ones: the share box hides the total
    // cost by filling white over it. The caption and advertising texts are not painted here; they
    // are child line edits lying on top.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.fillRect(rect(), Qt::white);
        // From here on coordinates, pen widths and font sizes are all in twips, so a pen of 15 is
        // one screen pixel wide.
        p.scale(1.0 / kTwipPixel, 1.0 / kTwipPixel);
        decorazione(p, QRect(1680, 75, 2355, 255), 1);
        decorazione(p, QRect(1080, 6315, 8250, 315), 0);
        // Numbers frame.
        p.save();
        // Until the matching restore(), positions are relative to the corner of the numbers frame.
        p.translate(480, 1100);
        p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 15));
        p.drawRect(QRect(0, 100, 4440, 3770));
        p.setFont(carattere("Arial", 9.75, true));
        p.setPen(QColor(0, 0x80, 0));
        // White is laid over the frame's top border, drawn at 100, so that the caption interrupts
        // the line as in a group box.
        p.fillRect(QRect(100, 0, 1500, 220), Qt::white);
        p.drawText(QRect(120, 0, 2000, 220), Qt::AlignLeft | Qt::AlignVCenter, "Numeri in Gioco:");
        static const int kAlto[9] = {230, 500, 760, 1030, 1310, 1580, 1850, 2120, 2390};
        p.setFont(carattere("Arial", 9.75, true));
        for (int n = 1; n <= 90; ++n) {
            // Ten numbers a row, counted from zero: 47 gives column 6 and row 4, so its cell
            // starts at x 120 + 2520 = 2640 and y 1310 + 30 = 1340. Cells are 430 wide on a step
            // of 420, so neighbours overlap by the width of their 10-twip border.
            const int col = (n - 1) % 10, riga = (n - 1) / 10;
            const int alto = (n >= 7 && n <= 9 ? 225 : kAlto[riga]) + 30;
            const QRect r(120 + 420 * col, alto, 430, 280);
            const std::int32_t st = c_.stato[static_cast<std::size_t>(n)];
            QColor fondo = Qt::white, testo = Qt::black;
            // State 2 has a fixed yellow ground with black text and must be tested first, because
            // the next test would also accept it. The other states from 1 up use the configurable
            // colours; below 1 the cell stays white and shows "--" in place of the number.
            if (st == 2) {
                fondo = QColor(0xFF, 0xFF, 0x00);
            } else if (st >= 1) {
                fondo = bgr(col_.colori[1]);
                testo = bgr(col_.colori[0]);
            }
            p.fillRect(r, fondo);
            p.setPen(QPen(Qt::black, 10));
            p.drawRect(r);
            p.setPen(testo);
            p.drawText(r, Qt::AlignCenter, st < 1 ? QString("--") : QString::number(n));
        }
        // System data.
        p.setFont(carattere("Arial", 12, true));
        p.setPen(bgr(col_.colori[3]));
        const int tops[4] = {10, 270, 530, 775};
        // These four lines and the six of the shop header further down use entries 0 to 9 of
        // condiz once each. Moving an entry to one list means taking it out of the other.
        const int righe[4] = {1, 2, 3, 7};
        for (int i = 0; i < 4; ++i)
            p.drawText(QPoint(80 + 120, 2680 + tops[i] + 240), q(t_.condiz[static_cast<std::size_t>(righe[i])]));
        p.restore();
        // Total cost (covered by the share box when there is one).
        p.setFont(carattere("Times New Roman", 48, true));
        p.setPen(bgr(col_.colori[4]));
        // The box is widened by 1500 twips on both sides, so a long amount has room while the
        // centre stays where the 2340-wide box would put it.
        p.drawText(QRect(6720 - 1500, 600, 2340 + 3000, 1095), Qt::AlignCenter, q(t_.costo));
        if (t_.quote) {
            p.save();
            p.translate(5520, 0);
            // The white ground must come before the share texts and after the total cost, which it
            // paints over. The cost is then repeated in small type at the top of this box.
            p.fillRect(QRect(0, 0, 5655, 2100), Qt::white);
            p.setFont(carattere("Arial", 12, true));
            p.setPen(bgr(col_.colori[9]));
            p.drawText(QPoint(1320, 240), q(t_.costo));
            p.setFont(carattere("Arial", 20.25, true));
            p.setPen(bgr(col_.colori[8]));
            p.drawText(QRect(1180, 340, 1335, 480), Qt::AlignLeft | Qt::AlignVCenter, "Quota:");
            p.setFont(carattere("Times New Roman", 27.75, true));
            p.setPen(bgr(col_.colori[5]));
            p.drawText(QRect(2800, 0, 685, 630), Qt::AlignCenter, "1");
            // The bar of a fraction, 90 twips or six pixels thick: "1" stands above it and the
            // number of shares below.
            p.setPen(QPen(bgr(col_.colori[7]), 6 * kTwipPixel));
            p.drawLine(2520, 600, 3960, 600);
            p.setPen(bgr(col_.colori[6]));
            p.drawText(QRect(2565, 600, 1185, 630), Qt::AlignCenter, q(t_.numeroQuote).trimmed());
            p.setFont(carattere("Times New Roman", 48, true));
            p.setPen(bgr(col_.colori[4]));
            p.drawText(QRect(1560 - 1000, 950, 2340 + 2000, 1095), Qt::AlignCenter, q(t_.quota));
            p.restore();
        }
        // The picture, centred on 8000.
        if (!foto.isNull() && fotoTwip.isValid())
            p.drawImage(QRect(8000 - fotoTwip.width() / 2, 2160, fotoTwip.width(), fotoTwip.height()), foto);
        // Version and shop header.
        p.setFont(carattere("Arial", 8.25, false));
        p.setPen(bgr(col_.colori[2]));
        const int header[6] = {0, 4, 5, 6, 8, 9};
        const int topHeader[6] = {5000, 5140, 5280, 5420, 5560, 5700};
        for (int i = 0; i < 6; ++i)
            p.drawText(QPoint(4560, topHeader[i] + 170), q(t_.condiz[static_cast<std::size_t>(header[i])]));
        p.setFont(carattere("Arial", 20.25, true));
        p.setPen(bgr(col_.colori[10]));
        p.drawText(QRect(4460, 5850, 2820, 480), Qt::AlignLeft | Qt::AlignVCenter, "Estralia");
        // Validation and advertising boxes.
        p.setPen(QPen(QColor(0x80, 0xFF, 0x80), 15));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(7320, 5270, 3630, 1335));
        // This frame surrounds the three advertising fields, which the window places from 5400 to
        // 6160 twips; the two sets of coordinates must move together.
        p.drawRect(QRect(550, 5380, 3885, 840));
        p.setFont(carattere("Arial", 8.25, false));
        p.setPen(Qt::black);
        p.drawText(QRect(7360, 5280, 1200, 210), Qt::AlignLeft | Qt::AlignVCenter, "Convalida:");
        if (superStar_) {
            p.setFont(carattere("Arial", 12, true));
            p.setPen(QColor(0xFF, 0, 0));
            p.drawText(QRect(2040, 6240, 2600, 285), Qt::AlignLeft | Qt::AlignVCenter, "SuperStar in Gioco");
        }
    }

private:
    // A decoration picture stretched to its box, or a rule drawn in its place
    // when the picture is not there.
    void decorazione(QPainter& p, const QRect& r, int i) {
        if (!linee_[static_cast<std::size_t>(i)].isNull()) {
            p.drawImage(r, linee_[static_cast<std::size_t>(i)]);
            return;
        }
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(0x2C, 0x88, 0xCD));
        g.setColorAt(0.5, QColor(0xE0, 0xB0, 0x20));
        g.setColorAt(1, QColor(0x2C, 0x88, 0xCD));
        // The rule is a fifth of the box high but at least 30 twips, two pixels, so it stays
        // visible: a box of 255 gives 51. A second rule, half as thick and three quarters as wide,
        // goes below it.
        const int h = std::max(30, r.height() / 5);
        p.fillRect(QRect(r.left(), r.center().y() - h, r.width(), h), g);
        p.fillRect(QRect(r.left() + r.width() / 8, r.center().y() + h / 2, r.width() * 3 / 4, h / 2), g);
    }
    const print::CedolinaGiocata& c_;
    const print::TestiCedolina& t_;
    const print::ImpostazioniCedolina& col_;
    bool superStar_;
    std::array<QImage, 2> linee_;
};

// The order of the steps counts. The slip data and captions are ready before the slip widget takes
// references to them, the controls exist before the loading code fills them, and an immediate
// print comes last because it needs everything in place.
ReceiptSlipWindow::ReceiptSlipWindow(Sessione& s, OpzioniCedolina o, QWidget* parent)
    : QDialog(parent), s_(s), o_(std::move(o)) {
    setObjectName("InposCedolina");
    setWindowTitle("Anteprima Cedolina:");
    // This gives 761 by 523 pixels. The slip takes the upper 455, and the buttons stand in the
    // strip below.
    setFixedSize(11415 / kTwipPixel, 7845 / kTwipPixel);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The hand-over and the captions.
    std::string errore;
    ced0_ = print::leggiCedolinaGiocata(s_.dati, errore);
    // The session's number changes only when the slip data was read; after a failed read it keeps
    // its value, and the message in errore is shown once the window is built.
    if (ced0_.letta) s_.NumeroProgressivoStampa = ced0_.progressivo;
    const auto& imp = s_.impostazioni;
    const int giocaSS = s_.sistema.GiocaSuperStar, perSchedina = s_.layoutStampa.SuperStarPerSchedina;
    // The cost text here and the amount passed to compilaCedolina() take the same four arguments.
    // Change them together, or the total printed and the amount behind the shares could disagree.
    const std::string costo = costoColonne(ced0_.colonne, imp.CostoColonna, giocaSS, perSchedina);
    testi_ = print::compilaCedolina(ced0_, costo, importoColonne(ced0_.colonne, imp.CostoColonna, giocaSS, perSchedina),
                                    o_.quote, s_.sistema.NomeSistema, print::righeIntestazione(imp));
    ced_ = print::cedolinaIniziale();

    slip_ = new DisegnoCedolina(ced0_, testi_, ced_, s_.dati, giocaSS == 2, this);
    scritta_ = new QLineEdit(slip_);
    scritta_->setObjectName("TexScritta");
    scritta_->setGeometry(tw(240, 480, 5055, 510));
    scritta_->setAlignment(Qt::AlignCenter);
    scritta_->setMaxLength(40);
    QFont fs("Arial");
    fs.setPixelSize(24);
    fs.setBold(true);
    scritta_->setFont(fs);
    connect(scritta_, &QLineEdit::editingFinished, this, [this] { prendiTesti(); });
    // Arial 18 bold, smaller when a long text would not fit its box.
    connect(scritta_, &QLineEdit::textChanged, this, [this](const QString& t) {
        QFont f = scritta_->font();
        int px = 24;
        // Each change starts again from 24 pixels, so a shortened text grows back. The size drops
        // a pixel at a time until the text fits the field's 337 pixels less a margin of 10, or 9
        // is reached. textChanged also fires on setText(), so captions loaded by the program are
        // fitted too.
        for (f.setPixelSize(px); px > 9 && QFontMetrics(f).horizontalAdvance(t) > scritta_->width() - 10;) f.setPixelSize(--px);
        scritta_->setFont(f);
    });
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(slip_);
        e->setObjectName(QString("TextPublicita_%1").arg(i));
        e->setGeometry(tw(570, 5400 + 260 * i, 3855, 240));
        e->setFrame(false);
        e->setAlignment(Qt::AlignCenter);
        QFont f("Arial");
        f.setPixelSize(13);
        e->setFont(f);
        pubblicita_[static_cast<std::size_t>(i)] = e;
    }

    anteprima_ = new QPushButton("Anteprima", this);
    anteprima_->setObjectName("StampaSinglSistemi");
    anteprima_->setToolTip("  Anteprima di Stampa  ");
    anteprima_->setGeometry(tw(840, 6960, 1095, 555));
    connect(anteprima_, &QPushButton::clicked, this, [this] { eseguiStampa(true); });
    frame3_ = new QGroupBox("Disegno sulla cedolina:", this);
    frame3_->setObjectName("Frame3");
    frame3_->setGeometry(tw(4080, 6880, 3855, 735));
    // The array index is the value of ModoDisegno, while the order on screen is the reverse: 1 is
    // placed above 0.
    optionDis_[1] = new QRadioButton("Disegno sempre uguale.", frame3_);
    optionDis_[0] = new QRadioButton("Cambia disegno in ogni Cedolina.", frame3_);
    optionDis_[1]->setGeometry(4, 14, 240, 16);
    optionDis_[0]->setGeometry(4, 30, 240, 16);
    for (int i = 0; i < 2; ++i) {
        optionDis_[static_cast<std::size_t>(i)]->setObjectName(QString("OptionDis_%1").arg(i));
        // clicked is sent for the user's action but not for setChecked(), so impostaModo() can set
        // the button without calling itself again.
        connect(optionDis_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { impostaModo(i); });
    }
    cambiaColori_ = new QPushButton("Cambia Colori", this);
    cambiaColori_->setObjectName("ComChiudi_3");
    cambiaColori_->setGeometry(tw(8520, 6720, 1275, 360));
    annulla_ = new QPushButton("Annulla", this);
    annulla_->setObjectName("ComChiudi_1");
    annulla_->setGeometry(tw(9120, 7200, 915, 480));
    chiudi_ = new QPushButton("Chiudi", this);
    chiudi_->setObjectName("ComChiudi_0");
    chiudi_->setGeometry(tw(10200, 7200, 915, 480));
    connect(annulla_, &QPushButton::clicked, this, &ReceiptSlipWindow::reject);
    connect(chiudi_, &QPushButton::clicked, this, &ReceiptSlipWindow::chiudi);

    // The colour frame: the twelve elements and the palette.
    colori_ = new QGroupBox("Nuovi Colori:", this);
    colori_->setObjectName("Frame1");
    colori_->setGeometry(tw(8040, 3240, 3315, 3420));
    colori_->setAutoFillBackground(true);
    for (int i = 0; i < print::kElementiColore; ++i) {
        auto* r = new QRadioButton(q(print::elementiColore()[static_cast<std::size_t>(i)]), colori_);
        r->setObjectName(QString("OptColora_%1").arg(i));
        r->setGeometry(tw(120, 240 * (i + 1) - 60, 1640, 240));
        QFont f = r->font();
        f.setPixelSize(10);
        r->setFont(f);
        // Picking an element only records its index; the colour changes when a palette cell is
        // clicked.
        connect(r, &QRadioButton::clicked, this, [this, i] { elemento_ = i; });
        optColora_[static_cast<std::size_t>(i)] = r;
    }
    optColora_[0]->setChecked(true);
    auto* tav = new QTableWidget(8, 5, colori_);
    tav->setObjectName("MSFlexColore");
    tav->setGeometry(tw(1755, 120, 1515, 2750));
    tav->horizontalHeader()->hide();
    tav->verticalHeader()->hide();
    // The minimum section size is lowered so that cells of 19 by 21 pixels are allowed. Five
    // columns and eight rows then take 95 by 168 pixels and fit the table's 101 by 183, with the
    // scroll bars off.
    tav->horizontalHeader()->setMinimumSectionSize(1);
    tav->horizontalHeader()->setDefaultSectionSize(300 / kTwipPixel - 1);
    tav->verticalHeader()->setMinimumSectionSize(1);
    tav->verticalHeader()->setDefaultSectionSize(340 / kTwipPixel - 1);
    tav->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tav->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tav->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem;
            const std::uint32_t v = print::tavolozzaCedolina()[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            it->setBackground(bgr(static_cast<std::int32_t>(v)));
            // The colour number itself is kept with the cell, so a click returns exactly the value
            // of the palette, without turning a QColor back into the reversed byte order.
            it->setData(Qt::UserRole, static_cast<uint>(v));
            tav->setItem(r, c, it);
        }
    connect(tav, &QTableWidget::cellClicked, this, [this, tav](int r, int c) {
        coloraElemento(elemento_, tav->item(r, c)->data(Qt::UserRole).toUInt());
    });
    auto* chiudiColori = new QPushButton("Chiudi", colori_);
    chiudiColori->setObjectName("ComChiudi_2");
    chiudiColori->setGeometry(tw(120, 3120, 735, 270));
    connect(chiudiColori, &QPushButton::clicked, colori_, &QWidget::hide);
    connect(cambiaColori_, &QPushButton::clicked, this, [this] { colori_->setVisible(!colori_->isVisible()); });
    colori_->hide();

    combFoto_ = new QComboBox(this);
    combFoto_->setObjectName("CombFoto");
    combFoto_->setGeometry(tw(8400, 5280, 675, 315));
    list3_ = new QComboBox(this);
    list3_->setObjectName("List3");
    list3_->setGeometry(tw(9070, 5280, 1575, 315));
    for (const std::string& c : print::categorieFoto()) list3_->addItem(q(c));
    // Both signals are sent only for a choice by the user. The setCurrentIndex() and
    // setCurrentText() calls made while loading therefore do not start a change of picture or
    // category.
    connect(combFoto_, &QComboBox::activated, this, [this](int i) { mostraFoto(i); });
    connect(list3_, &QComboBox::textActivated, this, [this](const QString& c) { scegliCategoria(c); });

    // Load: the category, its pictures, the policy, the slip settings.
    cartella_ = print::leggiCartellaFoto(s_.dati);
    list3_->setCurrentIndex(-1);
    if (!cartella_.empty()) {
        // cartella_ ends with a path separator, since file names are appended straight to it; the
        // last character is dropped to match the name in the list.
        list3_->setCurrentText(q(cartella_.substr(0, cartella_.size() - 1)));
        print::leggiCartac(s_.dati, cartella_, foto_);
    }
    elencaFoto();
    // elencaFoto() must have run, because the choice depends on the number of entries in the list.
    // While caricando_ is set, mostraFoto() does not write over the stored FotoScelta.
    mostraFoto(print::ScegliFoto(foto_, combFoto_->count(), QRandomGenerator::global()->generateDouble()));
    optionDis_[static_cast<std::size_t>(foto_.ModoDisegno)]->setChecked(true);
    caricando_ = false;
    std::string avvisoColori;
    print::leggiCedolag(s_.dati, ced_, &avvisoColori);  // without the file the stored design stays
    applicaColori();
    // Without shares the share box is not painted, so these four elements cannot be picked.
    if (!testi_.quote)
        for (int i = 6; i <= 9; ++i) optColora_[static_cast<std::size_t>(i)]->setEnabled(false);
    // The messages are given to the parent because this window is not on screen yet.
    if (!errore.empty()) Avviso(parent, StileAvviso::Ok, "Anteprima Cedolina:", q(errore));
    if (!avvisoColori.empty()) Avviso(parent, StileAvviso::Ok, "Anteprima Cedolina:", q(avvisoColori));

    if (o_.stampaSubito) {
        eseguiStampa(false);
    }
}

// Reads the names of the pictures in the current folder and numbers the list from 0. The list gets
// at least one entry: three pictures give 0, 1, 2, and an empty folder still gives 0, so there is
// always an index to select.
void ReceiptSlipWindow::elencaFoto() {
    nomiFoto_ = print::elencaFoto(s_.dati, cartella_);
    for (std::size_t k = 0; k < nomiFoto_.size(); ++k) foto_.NomiFoto[k] = nomiFoto_[k];
    combFoto_->clear();
    for (std::size_t k = 0; k < std::max<std::size_t>(1, nomiFoto_.size()); ++k) combFoto_->addItem(QString::number(k));
}

void ReceiptSlipWindow::mostraFoto(int indice) {
    // An edited caption belongs to the picture still on show, so it is stored before fotoCorrente_
    // moves on.
    if (scritta_->isModified()) prendiTesti();
    fotoCorrente_ = std::clamp(indice, 0, print::kMassimoFoto);
    if (!caricando_) foto_.FotoScelta = fotoCorrente_;
    combFoto_->setCurrentIndex(std::min(fotoCorrente_, combFoto_->count() - 1));
    scritta_->setText(q(trim(foto_.TestiFoto[static_cast<std::size_t>(fotoCorrente_)])));
    scritta_->setModified(false);
    // A picture that cannot be loaded leaves the previous one in place.
    if (static_cast<std::size_t>(fotoCorrente_) < nomiFoto_.size()) {
        QImage img(q(s_.dati.resolve("immagini\\" + cartella_ + nomiFoto_[static_cast<std::size_t>(fotoCorrente_)]).string()));
        if (!img.isNull()) slip_->foto = img;
    }
    if (!slip_->foto.isNull()) {
        // The size goes in as twips, 15 a pixel: an image of 200 by 100 is passed as 3000 by 1500.
        // The result is the size at which the slip draws it.
        const auto d = print::dimensionaFoto(slip_->foto.width() * kTwipPixel, slip_->foto.height() * kTwipPixel);
        slip_->fotoTwip = QSize(d[0], d[1]);
    }
    slip_->update();
}

// Stores the trimmed caption in the slot of the current picture. Call it before fotoCorrente_ or
// foto_ changes, or the text lands under another picture. Clearing the modified flag keeps
// mostraFoto() from storing the same text again.
void ReceiptSlipWindow::prendiTesti() {
    std::string t = trim(scritta_->text().toStdString());
    if (t.size() > 40) t.resize(40);
    foto_.TestiFoto[static_cast<std::size_t>(fotoCorrente_)] = t;
    scritta_->setModified(false);
}

void ReceiptSlipWindow::impostaModo(int modo) {
    // Any value other than 1 becomes 0, so the mode is a valid index for the two buttons.
    foto_.ModoDisegno = modo == 1 ? 1 : 0;
    optionDis_[static_cast<std::size_t>(foto_.ModoDisegno)]->setChecked(true);
}

void ReceiptSlipWindow::scegliCategoria(const QString& categoria) {
    const std::string nuova = print::cartellaCategoria(categoria.toStdString());
    if (nuova.empty()) return;
    // Taken while foto_ still holds the old category. This also clears the modified flag, so the
    // later mostraFoto() does not write the old caption into the new category.
    prendiTesti();
    // The settings of the category left are kept.
    if (!cartella_.empty() && (!print::scriviCartac(s_.dati, cartella_, foto_) || !print::scriviCartellaFoto(s_.dati, cartella_)))
        Avviso(this, StileAvviso::Ok, "Anteprima Cedolina:", "Impossibile salvare le impostazioni della categoria",
               q(cartella_));
    // From here file access goes to the new category. The folder recorded on disk just above is
    // still the old one; the new one is written by chiudi() or at the next change of category.
    cartella_ = nuova;
    caricando_ = true;
    // The names are emptied first, because elencaFoto() fills only as many slots as there are
    // pictures and a shorter list would leave old names behind.
    foto_.NomiFoto = {};
    print::leggiCartac(s_.dati, cartella_, foto_);
    elencaFoto();
    mostraFoto(print::ScegliFoto(foto_, combFoto_->count(), QRandomGenerator::global()->generateDouble()));
    optionDis_[static_cast<std::size_t>(foto_.ModoDisegno)]->setChecked(true);
    caricando_ = false;
}

void ReceiptSlipWindow::coloraElemento(int elemento, std::uint32_t colore) {
    // One element can drive several entries of the colour table. The change stays in memory until
    // chiudi() writes it.
    for (int k : print::coloriElemento(elemento)) ced_.colori[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(colore);
    applicaColori();
}

// Entry 11 colours the caption and entry 12 the advertising lines, which are widgets and need a
// palette. The painted parts read the table through the slip's reference, so a repaint is enough
// for them.
void ReceiptSlipWindow::applicaColori() {
    QPalette p = scritta_->palette();
    p.setColor(QPalette::Text, bgr(ced_.colori[11]));
    p.setColor(QPalette::Base, Qt::white);
    scritta_->setPalette(p);
    for (std::size_t i = 0; i < 3; ++i) {
        QPalette pp = pubblicita_[i]->palette();
        pp.setColor(QPalette::Text, bgr(ced_.colori[12]));
        pp.setColor(QPalette::Base, Qt::white);
        pubblicita_[i]->setPalette(pp);
        if (pubblicita_[i]->text().toStdString() != ced_.pubblicita[i]) pubblicita_[i]->setText(q(ced_.pubblicita[i]));
    }
    slip_->update();
}

bool ReceiptSlipWindow::eseguiStampa(bool anteprima) {
    // Preview and messages can let other events in while this runs, so a second click is turned
    // away; chiudi() and reject() test the same flag.
    if (inCorso_) return false;
    inCorso_ = true;
    prendiTesti();
    // Without a printer set for the slip, the current printer is used.
    const std::string& nome = s_.impostazioni.StampanteCedolina.empty() ? s_.impostazioni.StampanteCorrente
                                                                        : s_.impostazioni.StampanteCedolina;
    preview::EasyPrint ep(infoStampantePerNome(q(nome)));
    segnalaErroriStampa(this, ep);
    ep.parametri.qualita = -4;
    ep.parametri.modoColore = 1;
    ep.parametri.formatoCarta = 9;
    ep.parametri.orientamento = 1;
    ep.setAnteprima(anteprima);
    // The editing controls are not part of the slip.
    const bool coloriVisibili = colori_->isVisible();
    // render() draws the visible children, so whatever must stay off the paper is hidden first.
    // The caption and advertising fields are absent from this list because they are part of the
    // slip.
    const QList<QWidget*> nascosti = {anteprima_, chiudi_, annulla_, cambiaColori_, colori_, combFoto_, frame3_, list3_};
    for (QWidget* w : nascosti) w->hide();
    scritta_->setFrame(false);
    // The next slip's picture, under the policy "Cambia disegno in ogni Cedolina.".
    if (foto_.ModoDisegno == 0)
        foto_.FotoScelta = print::ScegliFoto(foto_, combFoto_->count(), QRandomGenerator::global()->generateDouble());
    // The client area drawn at three times the screen's resolution.
    constexpr int kFattore = 3;
    QImage img(size() * kFattore, QImage::Format_RGB32);
    // The fill is needed because a new QImage has undefined contents and render() is asked for the
    // children only, not the window's background.
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.scale(kFattore, kFattore);
        render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    bool ok = !img.isNull();
    if (ok) {
        // The image is declared at 288 dots per inch, three times 96, so the extra pixels give
        // detail and not size: 2283 pixels come out as wide as 761 on screen, about 7.9 inches.
        ep.PrintPicture(2, 5, contenitoreImmagine(img, 96.0 * kFattore), 0, 0);
        if (anteprima)
            ok = concludiAnteprima(this, ep, {.stampante = &s_.impostazioni.StampanteCedolina, .filePdf = o_.filePdf});
        else
            ok = stampaDiretta(this, ep, q(nome), o_.filePdf);
        // Whichever way it went to the printer, the opener learns it.
        stampata_ = stampata_ || ok;
    } else {
        Avviso(this, StileAvviso::Ok, "Anteprima Cedolina:", "Impossibile catturare la cedolina: niente da stampare.");
    }
    if (foto_.ModoDisegno == 0 && !o_.stampaSubito) mostraFoto(foto_.FotoScelta);
    // This also shows the colour panel, which the next line hides again: after a print it is
    // closed, even if it was open before.
    for (QWidget* w : nascosti) w->show();
    colori_->setVisible(false);
    (void)coloriVisibili;
    scritta_->setFrame(true);
    inCorso_ = false;
    return ok;
}

void ReceiptSlipWindow::chiudi() {
    if (inCorso_) return;
    prendiTesti();
    // The advertising lines are copied into the settings only at this point, just before they are
    // written.
    for (std::size_t i = 0; i < 3; ++i) ced_.pubblicita[i] = pubblicita_[i]->text().toStdString();
    bool inGioco = false;
    // True when at least one number has state 1; state 2 does not count. The result goes to
    // scriviCedolag() with the settings.
    for (int n = 1; n <= 90; ++n) inGioco = inGioco || ced0_.stato[static_cast<std::size_t>(n)] == 1;
    QStringList errori;
    // Without a category there is no folder to write to. Each write is tried even if an earlier
    // one failed; the failures, three at most, are listed in one message and the window closes all
    // the same.
    if (!cartella_.empty()) {
        if (!print::scriviCartac(s_.dati, cartella_, foto_)) errori << q("immagini\\" + cartella_ + "cartac.txt");
        if (!print::scriviCartellaFoto(s_.dati, cartella_)) errori << "Immagini\\Cartella.txt";
    }
    if (!print::scriviCedolag(s_.dati, ced_, inGioco)) errori << "piramide\\cedolag.txt";
    if (!errori.isEmpty())
        Avviso(this, StileAvviso::Ok, "Anteprima Cedolina:", "Impossibile salvare:", errori.value(0), errori.value(1),
               errori.value(2));
    QDialog::accept();
}

// Annulla, the Esc key and the title bar's close button all come through here, so one test covers
// them.
void ReceiptSlipWindow::reject() {
    if (inCorso_) return;  // no closing while the slip prints
    QDialog::reject();
}

// Returns true if the slip went to the printer at least once, whether from the constructor or from
// the open window. With stampaSubito the constructor has already printed, so the dialog is never
// shown.
bool apriCedolina(QWidget* parent, Sessione& s, const OpzioniCedolina& o) {
    ReceiptSlipWindow w(s, o, parent);
    if (!o.stampaSubito) w.exec();  // printed while opening, it closes at once
    return w.stampata();
}

}  // namespace klb::gui
