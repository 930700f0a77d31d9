/*
 * Shows a played slip on a white page, lets the user change its picture, caption, colours and
 * advertising lines, and prints it. The constructor loads the slip data and the stored settings,
 * and DisegnoCedolina paints from references to the window's own members, so an edit needs only an
 * update of that widget. Printing renders the window's children into an image, so what is hidden
 * beforehand stays off the paper. Closing through chiudi writes the settings, while reject leaves
 * without writing; changing category also saves the one being left.
 */
#include "gui/print/CedolinaCartaWindow.h"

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
#include "core/print/slip_pictures.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/PlainFiles.h"
#include "gui/common/TextConversion.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {
// A font sized in points, for a painter working in twips (20 a point).
QFont carattere(const char* nome, double punti, bool grassetto) {
    QFont f(nome);
    // The painter is scaled to twips, so a pixel size here is a size in twips: 9.75 points become
    // 195. Adding a half rounds to the nearest whole number.
    f.setPixelSize(static_cast<int>(punti * 20 + 0.5));
    f.setBold(grassetto);
    return f;
}
}  // namespace

// The slip itself (`FramSchedinaX`), painted in twips.
class DisegnoCedolina : public QWidget {
public:
    // The slip data, texts and colours are kept by reference, so later changes by the window show
    // at the next repaint. The three objects must live as long as the widget paints.
    DisegnoCedolina(const print::CedolinaGiocata& c, const print::TestiCedolina& t,
                    const print::ImpostazioniCedolina& col, const DataRoot& root, bool superStar,
                    QWidget* parent)
        : QWidget(parent), c_(c), t_(t), col_(col), superStar_(superStar) {
        setObjectName("FramSchedinaX");
        setGeometry(rettangoloTwip(120, 0, 11265, 6825));
        for (int i = 0; i < 2; ++i)
            linee_[static_cast<std::size_t>(i)] = loadImage(print::fileLineaSchedina(root, i));
    }
    // Both fields are set by the window in mostraFoto; paintEvent draws the picture only when the
    // image is loaded and its size in twips is valid.
    QImage foto;
    QSize fotoTwip;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.fillRect(rect(), Qt::white);
        // From here on the coordinates are twips. The division must be in floating point, as a
        // whole-number one would give a scale of zero.
        p.scale(1.0 / kTwipPixel, 1.0 / kTwipPixel);
        decorazione(p, QRect(1680, 75, 2355, 255), 1);
        decorazione(p, QRect(1080, 6315, 8250, 315), 0);
        // Numbers frame.
        p.save();
        // The frame and the texts up to the matching restore are placed relative to this origin.
        p.translate(480, 1100);
        p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 15));
        p.drawRect(QRect(0, 100, 4440, 3770));
        p.setFont(carattere("Arial", 9.75, true));
        p.setPen(QColor(0, 0x80, 0));
        // The white patch interrupts the frame's top border, at height 100, behind the caption, in
        // the way of a group box title.
        p.fillRect(QRect(100, 0, 1500, 220), Qt::white);
        p.drawText(QRect(120, 0, 2000, 220), Qt::AlignLeft | Qt::AlignVCenter, "Numeri in Gioco:");
        // Tops of the nine rows of ten numbers. The steps between them are not equal, so they are
        // listed and not computed.
        static const int kAlto[9] = {230, 500, 760, 1030, 1310, 1580, 1850, 2120, 2390};
        p.setFont(carattere("Arial", 9.75, true));
        for (int n = 1; n <= 90; ++n) {
            // Number 57 gives column 6 and row 5, so its cell starts at 120 + 420 * 6 = 2640
            // across and 1580 + 30 = 1610 down. Cells are 430 wide at steps of 420, so neighbours
            // overlap by ten twips.
            const int col = (n - 1) % 10, riga = (n - 1) / 10;
            const int alto = (n >= 7 && n <= 9 ? 225 : kAlto[riga]) + 30;
            const QRect r(120 + 420 * col, alto, 430, 280);
            // The array is indexed by the number itself, from 1 to 90, so entry 0 is not read
            // here.
            const std::int32_t st = c_.stato[static_cast<std::size_t>(n)];
            QColor fondo = Qt::white, testo = Qt::black;
            // State 2 has a fixed yellow ground with black text, and other states from 1 up take
            // the two configurable colours. Below 1 the cell stays white and shows dashes in place
            // of its number. The test for 2 has to come first, since the next one would catch it
            // too.
            if (st == 2) {
                fondo = QColor(0xFF, 0xFF, 0x00);
            } else if (st >= 1) {
                fondo = coloreBgr(col_.colori[1]);
                testo = coloreBgr(col_.colori[0]);
            }
            p.fillRect(r, fondo);
            p.setPen(QPen(Qt::black, 10));
            p.drawRect(r);
            p.setPen(testo);
            p.drawText(r, Qt::AlignCenter, st < 1 ? QString("--") : QString::number(n));
        }
        // System data.
        p.setFont(carattere("Arial", 12, true));
        p.setPen(coloreBgr(col_.colori[3]));
        const int tops[4] = {10, 270, 530, 775};
        const int righe[4] = {1, 2, 3, 7};
        // Drawing at a point sets the baseline, not the top, so 240 twips, the height of the 12
        // point font, are added to each top.
        for (int i = 0; i < 4; ++i)
            p.drawText(QPoint(80 + 120, 2680 + tops[i] + 240),
                       q(t_.condiz[static_cast<std::size_t>(righe[i])]));
        p.restore();
        // Total cost (covered by the share box when there is one).
        p.setFont(carattere("Times New Roman", 48, true));
        p.setPen(coloreBgr(col_.colori[4]));
        // The box is widened by 1500 twips on both sides, which leaves its centre at 7890 and
        // gives a long amount room to grow evenly.
        p.drawText(QRect(6720 - 1500, 600, 2340 + 3000, 1095), Qt::AlignCenter, q(t_.costo));
        if (t_.quote) {
            p.save();
            p.translate(5520, 0);
            // Painting order matters: this white ground has to come after the large cost in order
            // to hide it. The cost is then written again, smaller, at the top of the box.
            p.fillRect(QRect(0, 0, 5655, 2100), Qt::white);
            p.setFont(carattere("Arial", 12, true));
            p.setPen(coloreBgr(col_.colori[9]));
            p.drawText(QPoint(1320, 240), q(t_.costo));
            p.setFont(carattere("Arial", 20.25, true));
            p.setPen(coloreBgr(col_.colori[8]));
            p.drawText(QRect(1180, 340, 1335, 480), Qt::AlignLeft | Qt::AlignVCenter, "Quota:");
            p.setFont(carattere("Times New Roman", 27.75, true));
            p.setPen(coloreBgr(col_.colori[5]));
            p.drawText(QRect(2800, 0, 685, 630), Qt::AlignCenter, "1");
            // The line is a fraction bar with the 1 above it and the number of shares below. Its
            // width is given in twips and comes to six pixels in the window's own scale.
            p.setPen(QPen(coloreBgr(col_.colori[7]), 6 * kTwipPixel));
            p.drawLine(2520, 600, 3960, 600);
            p.setPen(coloreBgr(col_.colori[6]));
            p.drawText(QRect(2565, 600, 1185, 630), Qt::AlignCenter, q(t_.numeroQuote).trimmed());
            p.setFont(carattere("Times New Roman", 48, true));
            p.setPen(coloreBgr(col_.colori[4]));
            p.drawText(QRect(1560 - 1000, 950, 2340 + 2000, 1095), Qt::AlignCenter, q(t_.quota));
            p.restore();
        }
        // The picture, centred on 8000.
        if (!foto.isNull() && fotoTwip.isValid())
            p.drawImage(
                QRect(8000 - fotoTwip.width() / 2, 2160, fotoTwip.width(), fotoTwip.height()),
                foto);
        // Version and shop header.
        p.setFont(carattere("Arial", 8.25, false));
        p.setPen(coloreBgr(col_.colori[2]));
        // These indexes and the four used in the numbers frame together take entries 0 to 9 of the
        // texts once each.
        const int header[6] = {0, 4, 5, 6, 8, 9};
        const int topHeader[6] = {5000, 5140, 5280, 5420, 5560, 5700};
        for (int i = 0; i < 6; ++i)
            p.drawText(QPoint(4560, topHeader[i] + 170),
                       q(t_.condiz[static_cast<std::size_t>(header[i])]));
        p.setFont(carattere("Arial", 20.25, true));
        p.setPen(coloreBgr(col_.colori[10]));
        p.drawText(QRect(4460, 5850, 2820, 480), Qt::AlignLeft | Qt::AlignVCenter, "Estralia");
        // Validation and advertising boxes.
        p.setPen(QPen(QColor(0x80, 0xFF, 0x80), 15));
        // Without this a brush could fill the two boxes and cover what lies under them; only their
        // outlines are wanted.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(7320, 5270, 3630, 1335));
        p.drawRect(QRect(550, 5380, 3885, 840));
        p.setFont(carattere("Arial", 8.25, false));
        p.setPen(Qt::black);
        p.drawText(QRect(7360, 5280, 1200, 210), Qt::AlignLeft | Qt::AlignVCenter, "Convalida:");
        if (superStar_) {
            p.setFont(carattere("Arial", 12, true));
            p.setPen(QColor(0xFF, 0, 0));
            p.drawText(QRect(2040, 6240, 2600, 285), Qt::AlignLeft | Qt::AlignVCenter,
                       "SuperStar in Gioco");
        }
    }

private:
    // A decoration picture stretched to its box, or a rule drawn in its place
    // when the picture is not there.
    void decorazione(QPainter& p, const QRect& r, int i) {
        // Index 0 is the picture of the lower band and index 1 that of the upper one; each falls
        // back to drawn rules on its own.
        if (!linee_[static_cast<std::size_t>(i)].isNull()) {
            p.drawImage(r, linee_[static_cast<std::size_t>(i)]);
            return;
        }
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(0x2C, 0x88, 0xCD));
        g.setColorAt(0.5, QColor(0xE0, 0xB0, 0x20));
        g.setColorAt(1, QColor(0x2C, 0x88, 0xCD));
        // A fifth of the box, but at least 30 twips: the upper band, 255 high, gives 51. The
        // second rule is half as thick, three quarters as wide, and lies below the first.
        const int h = std::max(30, r.height() / 5);
        p.fillRect(QRect(r.left(), r.center().y() - h, r.width(), h), g);
        p.fillRect(
            QRect(r.left() + r.width() / 8, r.center().y() + h / 2, r.width() * 3 / 4, h / 2), g);
    }
    const print::CedolinaGiocata& c_;
    const print::TestiCedolina& t_;
    const print::ImpostazioniCedolina& col_;
    bool superStar_;
    std::array<QImage, 2> linee_;
};

// The order of the steps matters: the data and texts are ready before the slip widget that refers
// to them, and the slip exists before setupUi, which takes it. Signals are connected next, then
// the stored picture and colours are loaded, and an immediate print comes last, when all of that
// is in place.
CedolinaCartaWindow::CedolinaCartaWindow(Sessione& s, OpzioniCedolina o, QWidget* parent)
    : QDialog(parent), s_(s), o_(std::move(o)) {
    setObjectName("InposCedolina");
    setWindowTitle("Anteprima Cedolina:");
    setFixedSize(11415 / kTwipPixel, 7845 / kTwipPixel);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The hand-over and the captions.
    std::string errore;
    ced0_ = print::leggiCedolinaGiocata(s_.dati, errore);
    // The progressive number in the session is replaced only when the hand-over was really read;
    // otherwise the old one stays. The error text is kept and shown at the end of the constructor.
    if (ced0_.letta) s_.NumeroProgressivoStampa = ced0_.progressivo;
    const auto& imp = s_.impostazioni;
    const int giocaSS = s_.sistema.GiocaSuperStar,
              perSchedina = s_.layoutStampa.SuperStarPerSchedina;
    const std::string costo = costoColonne(ced0_.colonne, imp.CostoColonna, giocaSS, perSchedina);
    testi_ = print::compilaCedolina(
        ced0_, costo, importoColonne(ced0_.colonne, imp.CostoColonna, giocaSS, perSchedina),
        o_.quote, s_.sistema.NomeSistema, print::righeIntestazione(imp));
    // Starting values, so that the design is complete even when the settings file read further
    // down is absent.
    ced_ = print::cedolinaIniziale();

    slip_ = new DisegnoCedolina(ced0_, testi_, ced_, s_.dati, giocaSS == 2, this);
    ui_.setupUi(this, slip_);
    connect(ui_.scritta, &QLineEdit::editingFinished, this, [this] { prendiTesti(); });
    // Arial 18 bold, smaller when a long text would not fit its box.
    connect(ui_.scritta, &QLineEdit::textChanged, this, [this](const QString& t) {
        QFont f = ui_.scritta->font();
        // 24 pixels are 18 points at 96 dpi. Each change starts again from this size, so a
        // shortened text grows back; shrinking stops at 9 pixels even if the text is still too
        // wide.
        int px = 24;
        for (f.setPixelSize(px);
             px > 9 && QFontMetrics(f).horizontalAdvance(t) > ui_.scritta->width() - 10;)
            f.setPixelSize(--px);
        ui_.scritta->setFont(f);
    });
    connect(ui_.anteprima, &QPushButton::clicked, this, [this] { eseguiStampa(true); });
    for (int i = 0; i < 2; ++i)
        connect(ui_.optionDis[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { impostaModo(i); });
    connect(ui_.annulla, &QPushButton::clicked, this, &CedolinaCartaWindow::reject);
    connect(ui_.chiudi, &QPushButton::clicked, this, &CedolinaCartaWindow::chiudi);
    for (int i = 0; i < print::kElementiColore; ++i)
        connect(ui_.optColora[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { elemento_ = i; });
    // Each palette cell carries its colour as item data, so the handler needs an item in the
    // clicked cell. The colour goes to the element last picked with the radio buttons.
    connect(ui_.tavolozza, &QTableWidget::cellClicked, this, [this](int r, int c) {
        coloraElemento(elemento_, ui_.tavolozza->item(r, c)->data(Qt::UserRole).toUInt());
    });
    connect(ui_.chiudiColori, &QPushButton::clicked, ui_.colori, &QWidget::hide);
    connect(ui_.cambiaColori, &QPushButton::clicked, this,
            [this] { ui_.colori->setVisible(!ui_.colori->isVisible()); });
    // activated is sent for user choices only, so the setCurrentIndex inside mostraFoto does not
    // call back into it. The category list relies on the same behaviour when its entry is set
    // during loading.
    connect(ui_.combFoto, &QComboBox::activated, this, [this](int i) { mostraFoto(i); });
    connect(ui_.list3, &QComboBox::textActivated, this,
            [this](const QString& c) { scegliCategoria(c); });

    // Load: the category, its pictures, the policy, the slip settings.
    cartella_ = print::leggiCartellaFoto(s_.dati);
    ui_.list3->setCurrentIndex(-1);
    if (!cartella_.empty()) {
        // The stored folder carries one more character at its end than the entry in the list,
        // hence the cut. The test for an empty name also keeps size() - 1 from wrapping round.
        ui_.list3->setCurrentText(q(cartella_.substr(0, cartella_.size() - 1)));
        print::leggiCartac(s_.dati, cartella_, foto_);
    }
    elencaFoto();
    mostraFoto(print::scegliFoto(foto_, ui_.combFoto->count(),
                                 QRandomGenerator::global()->generateDouble()));
    // The mode serves as an index, so it must be 0 or 1. setChecked does not send clicked, so
    // impostaModo is not run.
    ui_.optionDis[static_cast<std::size_t>(foto_.ModoDisegno)]->setChecked(true);
    // From here on, showing a picture also records it as the chosen one.
    caricando_ = false;
    std::string avvisoColori;
    print::leggiCedolag(s_.dati, ced_, &avvisoColori);  // without the file the stored design stays
    applicaColori();
    if (!testi_.quote)
        for (int i = 6; i <= 9; ++i) ui_.optColora[static_cast<std::size_t>(i)]->setEnabled(false);
    // The notices take the opener as parent because this window is not on screen yet.
    if (!errore.empty()) Avviso(parent, StileAvviso::Ok, "Anteprima Cedolina:", q(errore));
    if (!avvisoColori.empty())
        Avviso(parent, StileAvviso::Ok, "Anteprima Cedolina:", q(avvisoColori));

    if (o_.stampaSubito) {
        eseguiStampa(false);
    }
}

// Lists the pictures of the current folder and fills the combo with their positions, counted from
// 0. An empty folder still gets one entry, so that index 0 can be selected and its caption edited.
void CedolinaCartaWindow::elencaFoto() {
    nomiFoto_ = print::elencaFoto(s_.dati, cartella_);
    for (std::size_t k = 0; k < nomiFoto_.size(); ++k) foto_.NomiFoto[k] = nomiFoto_[k];
    ui_.combFoto->clear();
    for (std::size_t k = 0; k < std::max<std::size_t>(1, nomiFoto_.size()); ++k)
        ui_.combFoto->addItem(QString::number(k));
}

void CedolinaCartaWindow::mostraFoto(int indice) {
    // A caption still being edited belongs to the picture shown until now, so it must be stored
    // before fotoCorrente_ changes.
    if (ui_.scritta->isModified()) prendiTesti();
    fotoCorrente_ = std::clamp(indice, 0, print::kMassimoFoto);
    // While a category loads, the stored choice is left as read from its settings.
    if (!caricando_) foto_.FotoScelta = fotoCorrente_;
    // The caption index may go beyond the combo's entries; the selection is then held at the last
    // one.
    ui_.combFoto->setCurrentIndex(std::min(fotoCorrente_, ui_.combFoto->count() - 1));
    ui_.scritta->setText(q(trim(foto_.TestiFoto[static_cast<std::size_t>(fotoCorrente_)])));
    ui_.scritta->setModified(false);
    // A picture that cannot be loaded leaves the previous one in place.
    if (static_cast<std::size_t>(fotoCorrente_) < nomiFoto_.size()) {
        const QImage img = loadImage(print::fileFoto(
            s_.dati, cartella_, nomiFoto_[static_cast<std::size_t>(fotoCorrente_)]));
        if (!img.isNull()) slip_->foto = img;
    }
    // The size is worked out again even when the old picture stayed, from pixels converted to
    // twips, as dimensionaFoto returns width and height for the twip painter.
    if (!slip_->foto.isNull()) {
        const auto d = print::dimensionaFoto(slip_->foto.width() * kTwipPixel,
                                             slip_->foto.height() * kTwipPixel);
        slip_->fotoTwip = QSize(d[0], d[1]);
    }
    slip_->update();
}

// Stores the caption box under the current picture, trimmed and cut to 40 bytes. Clearing the
// modified mark tells mostraFoto that nothing is pending. The printing, closing and category steps
// call it first, so an edit in progress is not lost.
void CedolinaCartaWindow::prendiTesti() {
    std::string t = trim(ui_.scritta->text().toStdString());
    if (t.size() > 40) t.resize(40);
    foto_.TestiFoto[static_cast<std::size_t>(fotoCorrente_)] = t;
    ui_.scritta->setModified(false);
}

void CedolinaCartaWindow::impostaModo(int modo) {
    // Values other than 1 become 0, which keeps the index on the next line inside the two buttons.
    foto_.ModoDisegno = modo == 1 ? 1 : 0;
    ui_.optionDis[static_cast<std::size_t>(foto_.ModoDisegno)]->setChecked(true);
}

void CedolinaCartaWindow::scegliCategoria(const QString& categoria) {
    const std::string nuova = print::cartellaCategoria(categoria.toStdString());
    if (nuova.empty()) return;
    // This has to come before the switch: the text goes to the category being left, and the
    // cleared mark stops mostraFoto from putting it into the new one.
    prendiTesti();
    // The settings of the category left are kept; a file in place despite
    // the disk's error is not said unsaved.
    std::string errore;
    bool sostituito = false;
    // The second write is tried only when the first succeeds. A failure is reported, but the
    // change of category goes on.
    if (!cartella_.empty() &&
        (!print::scriviCartac(s_.dati, cartella_, foto_, &errore, &sostituito) ||
         !print::scriviCartellaFoto(s_.dati, cartella_, &errore, &sostituito)))
        avvisoSalvataggio(this, "Anteprima Cedolina:",
                          "Impossibile salvare le impostazioni della categoria " + q(cartella_),
                          errore, sostituito);
    cartella_ = nuova;
    // Set while the new category loads, so that the picture picked below is shown without
    // replacing the choice just read.
    caricando_ = true;
    // Emptied first because elencaFoto overwrites only as many names as the new folder has; the
    // rest would remain from the old one.
    foto_.NomiFoto = {};
    print::leggiCartac(s_.dati, cartella_, foto_);
    elencaFoto();
    mostraFoto(print::scegliFoto(foto_, ui_.combFoto->count(),
                                 QRandomGenerator::global()->generateDouble()));
    ui_.optionDis[static_cast<std::size_t>(foto_.ModoDisegno)]->setChecked(true);
    caricando_ = false;
}

void CedolinaCartaWindow::coloraElemento(int elemento, std::uint32_t colore) {
    // One element may stand for several colour entries, and all of them receive the colour. The
    // change is in memory only until chiudi writes the design.
    for (int k : print::coloriElemento(elemento))
        ced_.colori[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(colore);
    applicaColori();
}

// Entry 11 colours the caption and entry 12 the three advertising lines, which are real controls
// with palettes. Entries 0 to 10 are read by the slip's own painting, so the final update is
// enough for them.
void CedolinaCartaWindow::applicaColori() {
    QPalette p = ui_.scritta->palette();
    p.setColor(QPalette::Text, coloreBgr(ced_.colori[11]));
    p.setColor(QPalette::Base, Qt::white);
    ui_.scritta->setPalette(p);
    for (std::size_t i = 0; i < 3; ++i) {
        QPalette pp = ui_.pubblicita[i]->palette();
        pp.setColor(QPalette::Text, coloreBgr(ced_.colori[12]));
        pp.setColor(QPalette::Base, Qt::white);
        ui_.pubblicita[i]->setPalette(pp);
        if (ui_.pubblicita[i]->text().toStdString() != ced_.pubblicita[i])
            ui_.pubblicita[i]->setText(q(ced_.pubblicita[i]));
    }
    slip_->update();
}

// Renders the slip once and sends it to the preview or straight to the printer; true only when it
// was printed. All paths after the guard must reach the end, since that is where the hidden
// controls return and inCorso_ is released.
bool CedolinaCartaWindow::eseguiStampa(bool anteprima) {
    // Notices and the preview can process events while this runs, so a second click could enter
    // again; the flag turns it away and also blocks closing.
    if (inCorso_) return false;
    inCorso_ = true;
    prendiTesti();
    // The slip's own printer comes first; the general one serves when none is set.
    const std::string& nome = s_.impostazioni.StampanteCedolina.empty()
                                  ? s_.impostazioni.StampanteCorrente
                                  : s_.impostazioni.StampanteCedolina;
    preview::EasyPrint ep(infoStampantePerNome(q(nome)));
    segnalaErroriStampa(this, ep);
    ep.parametri.qualita = -4;
    ep.parametri.modoColore = 1;
    ep.parametri.formatoCarta = 9;
    ep.parametri.orientamento = 1;
    ep.setAnteprima(anteprima);
    // The editing controls are not part of the slip.
    const bool coloriVisibili = ui_.colori->isVisible();
    const QList<QWidget*> nascosti = {ui_.anteprima, ui_.chiudi,   ui_.annulla, ui_.cambiaColori,
                                      ui_.colori,    ui_.combFoto, ui_.frame3,  ui_.list3};
    for (QWidget* w : nascosti) w->hide();
    ui_.scritta->setFrame(false);
    // The next slip's picture, under the policy "Cambia disegno in ogni Cedolina.".
    if (foto_.ModoDisegno == 0)
        foto_.FotoScelta = print::scegliFoto(foto_, ui_.combFoto->count(),
                                             QRandomGenerator::global()->generateDouble());
    // The client area drawn at three times the screen's resolution.
    constexpr int kFattore = 3;
    // Drawn from the widgets at the larger scale, not enlarged from a screen capture, so text and
    // lines gain real detail.
    QImage img(size() * kFattore, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.scale(kFattore, kFattore);
        // Only the children are drawn, without the window's background, which is why the image was
        // filled with white beforehand.
        render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    bool ok = !img.isNull();
    if (ok) {
        // Passing three times 96 dpi cancels the enlargement: 300 window pixels become 900 image
        // pixels at 288 dpi, still 79.4 mm on paper.
        ep.printPicture(2, 5, contenitoreImmagine(img, 96.0 * kFattore), 0, 0);
        if (anteprima)
            ok = concludiAnteprima(
                this, ep, {.stampante = &s_.impostazioni.StampanteCedolina, .filePdf = o_.filePdf});
        else
            ok = stampaDiretta(this, ep, q(nome), o_.filePdf);
        // Whichever way it went to the printer, the opener learns it.
        stampata_ = stampata_ || ok;
    } else {
        Avviso(this, StileAvviso::Ok,
               "Anteprima Cedolina:", "Impossibile catturare la cedolina: niente da stampare.");
    }
    // Now that the image is done, the picture chosen for the next slip can appear. A window that
    // prints at once is about to go, so it is skipped there.
    if (foto_.ModoDisegno == 0 && !o_.stampaSubito) mostraFoto(foto_.FotoScelta);
    for (QWidget* w : nascosti) w->show();
    // The loop has just shown the colour panel along with the rest; it is closed again.
    ui_.colori->setVisible(false);
    (void)coloriVisibili;
    ui_.scritta->setFrame(true);
    inCorso_ = false;
    return ok;
}

// Gathers the pending texts, writes the three settings and closes. A failed write does not stop
// the others or keep the window open; the failures are shown together in one notice.
void CedolinaCartaWindow::chiudi() {
    if (inCorso_) return;
    prendiTesti();
    for (std::size_t i = 0; i < 3; ++i)
        ced_.pubblicita[i] = ui_.pubblicita[i]->text().toStdString();
    bool inGioco = false;
    // Only state 1 counts here: a slip whose numbers are all in state 2 or below 1 is saved as not
    // in play.
    for (int n = 1; n <= 90; ++n)
        inGioco = inGioco || ced0_.stato[static_cast<std::size_t>(n)] == 1;
    // Each writer's own words: the file, and whether it is in place.
    QStringList errori;
    std::string errore;
    if (!cartella_.empty()) {
        if (!print::scriviCartac(s_.dati, cartella_, foto_, &errore)) errori << q(errore) + ".";
        if (!print::scriviCartellaFoto(s_.dati, cartella_, &errore)) errori << q(errore) + ".";
    }
    if (!print::scriviCedolag(s_.dati, ced_, inGioco, &errore)) errori << q(errore) + ".";
    // At most three errors can be collected, one for each writer; value() gives an empty text for
    // the places not filled.
    if (!errori.isEmpty())
        Avviso(this, StileAvviso::Ok, "Anteprima Cedolina:", {}, errori.value(0), errori.value(1),
               errori.value(2));
    QDialog::accept();
}

// Reached from the cancel button, Escape and the window's close box. Settings changed since the
// last save are dropped.
void CedolinaCartaWindow::reject() {
    if (inCorso_) return;  // no closing while the slip prints
    QDialog::reject();
}

// Opens the slip window and reports whether a slip was printed. With stampaSubito the print has
// already happened in the constructor, so the result is ready without running the dialog.
bool apriCedolina(QWidget* parent, Sessione& s, const OpzioniCedolina& o) {
    CedolinaCartaWindow w(s, o, parent);
    if (!o.stampaSubito) w.exec();  // printed while opening, it closes at once
    return w.stampata();
}

}  // namespace klb::gui
