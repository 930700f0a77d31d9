/*
 * Shows the crossword slip, lets its colours and picture be changed, prints it and stores the
 * choices. The constructor builds the widgets, then fills them from the session and the stored
 * tables. Edits go to working copies, colori_ and foto_, which the drawing methods read. The
 * personal text belongs to the picture numbered fotoCorrente_, so it is taken from its box before
 * the picture changes, before a save and before a print. Picture tables are written on OK and on a
 * change of category, colours on OK alone.
 */
#include "gui/crossword/CedolinaCruciverbaWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "core/base/portable_random.h"
#include "core/crossword/line_systems.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/PlainFiles.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 103;  // shared by the crossword windows

// A colour number (red + 256 green + 65536 blue); a negative one is a
// system colour, shown as `difetto`.
QColor coloreDa(std::int32_t v, const QColor& difetto) {
    // The low byte is red, the next green, the third blue: 33023 is 255 + 256 * 128, so it gives
    // (255, 128, 0).
    if (v < 0) return difetto;
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
// The inverse of coloreDa; its result is never negative, so a picked colour cannot be taken for a
// system one.
std::int32_t numeroDa(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

using F = CedolinaCruciverbaWindowForm;

// Which `label1`` each text colour 5, 6, 8, 9 paints.
constexpr int kEtichetteColore[10][2] = {{-1, -1},
                                         {-1, -1},
                                         {-1, -1},
                                         {-1, -1},
                                         {-1, -1},
                                         {F::Importo, -1},
                                         {F::QuotaNumeri, F::Quote},
                                         {-1, -1},
                                         {F::DidascaliaQuote, -1},
                                         {F::Costo, -1}};

std::string senzaBordi(const std::string& s) {
    return QString::fromStdString(s).trimmed().toStdString();
}

}  // namespace

CedolinaCruciverbaWindow::CedolinaCruciverbaWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    // Taken once: coloraNumeri reads this array at each repaint, where a nonzero entry n means
    // that n is in play.
    stato_ = numeriCruciverba(s_.cruciverba);
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // The picture library: the category shown last and its tables.
    const std::string ultima = print::leggiCartellaFoto(s_.dati);
    cartella_ = print::cartellaCategoria(ultima.empty() ? std::string()
                                                        : ultima.substr(0, ultima.size() - 1));
    if (!cartella_.empty()) {
        // cartella_ is compared as category name plus a backslash. setCurrentRow does not emit
        // itemClicked, so marking the row here does not run cambiaCartella.
        const auto& cat = print::categorieFoto();
        for (int i = 0; i < static_cast<int>(cat.size()); ++i)
            if (cat[static_cast<std::size_t>(i)] + "\\" == cartella_) ui_.list3->setCurrentRow(i);
    }
    // The tables are read before the pictures are listed, because elencaFoto writes the folder's
    // names over foto_.NomiFoto and then shows the text of picture 0 from foto_.TestiFoto.
    leggiCartac();
    elencaFoto();
    mostraFigure();
    // Loaded before the three painting methods below, which take their colours from colori_.
    colori_ = LeggiColoriCedolina(s_.dati);
    coloraNumeri();
    disegnaCruciverba();
    coloraEtichette();
    // The kept picture when the list holds it.
    if (foto_.FotoScelta >= 0 && foto_.FotoScelta < ui_.combFoto->count())
        ui_.combFoto->setCurrentIndex(foto_.FotoScelta);
}

// Null for an index outside 0..32, and also for 9, 18 and 23, which the form does not create, so a
// caller has to test the result.
QLabel* CedolinaCruciverbaWindow::etichetta(int i) const {
    return i >= 0 && i < static_cast<int>(ui_.label1.size())
               ? ui_.label1[static_cast<std::size_t>(i)]
               : nullptr;
}

void CedolinaCruciverbaWindow::costruisci() {
    ui_.setupUi(this);
    connect(ui_.texScritta, &QLineEdit::editingFinished, this, [this] { prendiScritta(); });
    connect(ui_.list3, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { cambiaCartella(ui_.list3->row(it)); });
    connect(ui_.combFoto, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing the list emits -1, which stands for no picture.
        if (i < 0) return;
        // The box still holds the text of the picture being left, so it is stored under the old
        // fotoCorrente_ before the index moves on.
        prendiScritta();
        fotoCorrente_ = i;
        mostraFoto();
    });
    for (int i = 0; i < 11; ++i)
        connect(ui_.optColora[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { scegliElemento(i); });
    connect(ui_.palette, &GridWidget::cellReleased, this,
            [this](int rr, int c, Qt::MouseButton) { applicaColore(rr, c); });
    for (int i = 0; i < 4; ++i)
        connect(ui_.comChiudi[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { comChiudi(i); });
    connect(ui_.comStampa, &QToolButton::clicked, this, [this] { stampa(); });
}

// Gathers the inputs, has figureCedolina turn them into finished strings and copies those to the
// labels. Only the constructor calls it, so the figures do not follow later changes in the
// session.
void CedolinaCruciverbaWindow::mostraFigure() {
    const StatoCruciverba& g = s_.cruciverba;
    const ColonneCruciverba& cc = s_.colonneCruciverba;
    DatiCedolina d;
    d.g = &g;
    d.imp = &s_.impostazioni;
    d.conteggio = contaSistemi(g);
    d.totali = totaliColonne(g, d.conteggio);
    d.sviluppato = cc.valide;
    // Valid developed columns give their own count; otherwise the total computed by totaliColonne
    // is shown.
    d.colonne = cc.valide ? cc.NumColonne : d.totali.totale;
    d.uguali = cc.ContaUguali;
    d.quote = g.QuoteSistema;
    d.giocaSuperStar = s_.sistema.GiocaSuperStar;
    d.versione = std::to_string(KLB_VERSION_MAJOR) + "." + std::to_string(KLB_VERSION_MINOR) + "." +
                 std::to_string(KLB_VERSION_PATCH);
    const FigureCedolina f = figureCedolina(d);
    setWindowTitle(q(f.caption));
    ui_.frame1->setTitle(q(f.numeriInGioco));
    ui_.label1[F::SuperStar]->setVisible(f.superStar);
    ui_.label1[F::Cruciverba]->setText(q(f.cruciverba));
    ui_.label1[F::Sistemi]->setText(q(f.sistemi));
    ui_.label1[F::DiagPrincipali]->setText(q(f.diagPrincipali));
    ui_.label1[F::DiagSecondarie]->setText(q(f.diagSecondarie));
    ui_.label1[F::Sviluppo]->setText(q(f.sviluppo));
    ui_.label1[F::Colonne]->setText(q(f.colonne));
    ui_.label1[F::Costo]->setText(q(f.costo));
    ui_.label1[F::Quote]->setText(q(f.quote));
    ui_.label1[F::Importo]->setText(q(f.importo));
    // k = 1 writes label 25 and k = 4 label 31; the even numbers between them are captions. Entry
    // 0 of f.direzioni is not read.
    for (int k = 1; k <= 4; ++k)
        ui_.label1[static_cast<std::size_t>(F::Direzioni + 2 * (k - 1))]->setText(
            q(f.direzioni[static_cast<std::size_t>(k)]));
    ui_.label1[F::Uguali]->setText(q(f.uguali));
    ui_.label1[F::Titolo]->setText(q(f.titolo));
    ui_.label1[F::Intestazione]->setText(q(f.intestazione));
    ui_.label1[F::Intestazione]->setVisible(f.intestazioneVisibile);
}

// Lays 1..90 out ten to a row, so 47 goes to row 4, column 6. A number not in play becomes a dash
// on white.
void CedolinaCruciverbaWindow::coloraNumeri() {
    const QColor testo = coloreDa(colori_.colori[0], Qt::black);
    // A stored 0 means white for a background, although as a number it would be black. The
    // palette's darkest cell is {1, 0, 0}, stored as 1, so picking it is not read as 0.
    const QColor casella =
        colori_.colori[1] == 0 ? QColor(Qt::white) : coloreDa(colori_.colori[1], Qt::white);
    for (int n = 1; n <= 90; ++n) {
        const int r = (n - 1) / 10, c = (n - 1) % 10;
        const bool gioco = stato_[static_cast<std::size_t>(n)] != 0;
        ui_.msCasuale->setText(r, c, gioco ? QString::number(n) : "-");
        ui_.msCasuale->setCellBackground(r, c, gioco ? casella : QColor(Qt::white));
        ui_.msCasuale->setCellForeground(r, c, testo);
    }
}

// The cell side is the largest that fits both ways: 10 rows by 15 columns give min(420 / 15, 330 /
// 10) = 28. It stops shrinking at 12, so 40 rows, which would give 8, make the grid taller than
// 330.
void CedolinaCruciverbaWindow::disegnaCruciverba() {
    const StatoCruciverba& g = s_.cruciverba;
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    ui_.msCruc->setDimensions(R, C);
    // Square cells in the slip's grid area.
    const int cella = std::max(12, std::min(420 / C, 330 / R));
    for (int r = 0; r < R; ++r) ui_.msCruc->setRowHeight(r, cella);
    for (int c = 0; c < C; ++c) {
        ui_.msCruc->setColumnWidth(c, cella);
        ui_.msCruc->setColumnAlignment(c, Qt::AlignCenter);
    }
    // The form switches the scroll bars off, so the widget must be as large as its cells together:
    // 15 columns of 28 need 420 pixels, plus 4.
    ui_.msCruc->setFixedSize(C * cella + 4, R * cella + 4);
    const QColor testo = coloreDa(colori_.colori[2], Qt::black);
    const QColor casella =
        colori_.colori[3] == 0 ? QColor(Qt::white) : coloreDa(colori_.colori[3], Qt::white);
    // Rounded first, because the cast alone would cut a fraction off and could land on the colour
    // number below.
    const std::int32_t d = static_cast<std::int32_t>(std::nearbyint(colori_.diagonali));
    const QColor diagonale = d == 0 ? QColor(Qt::white) : coloreDa(d, Qt::white);
    for (int c = 0; c < C; ++c)
        for (int r = 0; r < R; ++r) {
            const int v = g.cellaValore(r, c);
            QColor fondo = casella;
            // Diagonals are painted on square grids only: on 9 by 9, cell (2, 6) lies on the
            // second one, as 9 - 1 - 6 = 2. The test for blocked cells comes later and overrides
            // this colour.
            if (g.DiagPrincipali == 1 && R == C && (r == c || r == R - 1 - c)) fondo = diagonale;
            QString t;
            if (v >= cellaCruciverba::kNera)
                fondo = QColor(1, 0, 0);  // blocked cells show nothing
            else if (v >= 1 && v <= 90)
                t = QString::number(v);
            else if (v >= 101 && v <= 190)
                t = QString::number(v - 100);
            // Values 45 and 145 both print 45; a value outside 1..90 and 101..190 leaves the text
            // empty.
            ui_.msCruc->setText(r, c, t);
            ui_.msCruc->setCellBackground(r, c, fondo);
            ui_.msCruc->setCellForeground(r, c, testo);
        }
}

void CedolinaCruciverbaWindow::coloraEtichette() {
    F::coloraTesto(ui_.texScritta, coloreDa(colori_.colori[4], Qt::black));
    // Entries of -1 are empty slots. Index 7 has nothing else, because that colour belongs to the
    // fraction line, a plain widget painted through its Window colour below.
    for (int i = 5; i <= 9; ++i)
        for (int l : kEtichetteColore[i])
            if (l >= 0)
                F::coloraTesto(ui_.label1[static_cast<std::size_t>(l)],
                               coloreDa(colori_.colori[static_cast<std::size_t>(i)], Qt::black));
    QPalette p = ui_.linea->palette();
    p.setColor(QPalette::Window, coloreDa(colori_.colori[7], Qt::black));
    ui_.linea->setPalette(p);
}

// Checking the radio button here too keeps the colour frame and elemento_ in step when the call
// does not come from a click.
void CedolinaCruciverbaWindow::scegliElemento(int i) {
    if (i < 0 || i > 10) return;
    elemento_ = i;
    ui_.optColora[static_cast<std::size_t>(i)]->setChecked(true);
}

// Row 2, column 2 is {255, 128, 0}, kept as 33023. The bounds are those of kTavolozza and must
// change with it. The new colour is drawn at once but reaches the disk only through OK.
void CedolinaCruciverbaWindow::applicaColore(int riga, int col) {
    if (riga < 0 || riga >= 8 || col < 0 || col >= 5) return;
    const auto& x = F::kTavolozza[riga][col];
    const std::int32_t v = numeroDa(QColor(x[0], x[1], x[2]));
    if (elemento_ == 10)
        colori_.diagonali = v;
    else
        colori_.colori[static_cast<std::size_t>(elemento_)] = v;
    coloraNumeri();
    disegnaCruciverba();
    coloraEtichette();
}

void CedolinaCruciverbaWindow::leggiCartac() { print::leggiCartac(s_.dati, cartella_, foto_); }

// Takes the text box in first, so that words typed for the shown picture are part of what is
// written.
bool CedolinaCruciverbaWindow::salvaCartac(std::string* errore, bool* sostituito) {
    prendiScritta();
    return print::salvaImpostazioniFoto(s_.dati, cartella_, foto_, errore, sostituito);
}

void CedolinaCruciverbaWindow::elencaFoto() {
    // Emptying and filling the list emits currentIndexChanged. While this flag is set
    // prendiScritta does nothing, so the text still in the box is not stored over the tables just
    // read.
    cambiando_ = true;
    const std::vector<std::string> nomi = print::elencaFoto(s_.dati, cartella_);
    ui_.combFoto->clear();
    // kMassimoFoto is itself a usable index, so at most kMassimoFoto + 1 pictures are listed. An
    // item's text is its index in the tables.
    for (std::size_t i = 0; i < nomi.size() && i <= print::kMassimoFoto; ++i) {
        foto_.NomiFoto[i] = nomi[i];
        ui_.combFoto->addItem(QString::number(i));
    }
    // An empty folder still gets one entry, so index 0 exists for the calls below and for
    // scegliFoto.
    if (ui_.combFoto->count() == 0) ui_.combFoto->addItem("0");
    cambiando_ = false;
    fotoCorrente_ = 0;
    ui_.combFoto->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits nothing when the list already stands at 0.
    mostraFoto();
}

// The text is replaced even when the image is not: a picture without a name or one that fails to
// load leaves the previous image in place.
void CedolinaCruciverbaWindow::mostraFoto() {
    const std::size_t i =
        static_cast<std::size_t>(std::clamp(fotoCorrente_, 0, print::kMassimoFoto));
    ui_.texScritta->setText(QString::fromStdString(foto_.TestiFoto[i]).trimmed());
    const std::string nome = senzaBordi(foto_.NomiFoto[i]);
    if (nome.empty()) return;  // the image keeps the picture it held
    const QImage img = loadImage(print::fileFoto(s_.dati, cartella_, nome));
    if (img.isNull()) return;
    // Sized in twips as on the slip, then shown at the screen's scale.
    const auto [w, h] = dimensionaFotoCruciverba(img.width() * 15, img.height() * 15);
    // At 15 twips to a pixel, a picture 300 pixels wide is passed on as 4500, and a returned width
    // of 3000 is drawn at 200. The proportions are already settled, so the scaling ignores them.
    ui_.immagine->setPixmap(QPixmap::fromImage(
        img.scaled(w / 15, h / 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Keeps a stored choice that the list can hold and draws one at random otherwise: 7 entries and a
// draw of 0.5 give 3. The clamp holds the result within the list.
void CedolinaCruciverbaWindow::scegliFoto() {
    const int voci = ui_.combFoto->count();
    if (foto_.FotoScelta < 0 || foto_.FotoScelta >= voci) {
        PortableRandom rnd(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
        foto_.FotoScelta =
            std::clamp(static_cast<int>(voci * rnd.nextDouble()), 0, std::max(voci - 1, 0));
    }
    ui_.combFoto->setCurrentIndex(foto_.FotoScelta);
}

// Stores the box's trimmed text under the picture shown, so it has to run before fotoCorrente_
// changes.
void CedolinaCruciverbaWindow::prendiScritta() {
    if (cambiando_) return;
    const std::size_t i =
        static_cast<std::size_t>(std::clamp(fotoCorrente_, 0, print::kMassimoFoto));
    std::string t = ui_.texScritta->text().trimmed().toStdString();
    if (t.size() > 20) t.resize(20);
    foto_.TestiFoto[i] = t;
}

// The order is fixed: save under the old cartella_, then switch, read, list and choose. A failed
// save is reported but does not stop the switch.
void CedolinaCruciverbaWindow::cambiaCartella(int riga) {
    const auto& cat = print::categorieFoto();
    if (riga < 0 || riga >= static_cast<int>(cat.size())) return;
    // The tables shown so far go to their own folder's file (immagini\cartac.txt
    // when no category was chosen yet), never into the new category's.
    std::string errore;
    bool sostituito = false;
    if (!salvaCartac(&errore, &sostituito)) {
        // Files in place are saved: the disk's word alone is said.
        if (sostituito)
            Avviso(this, StileAvviso::Ok, "Immagini:", {}, q(errore) + ".");
        else
            Avviso(this, StileAvviso::Ok, "Immagini:", {}, "Le impostazioni delle immagini",
                   "non sono state salvate.");
    }
    // Cleared so that names of the old category do not linger past the end of a shorter new list.
    for (auto& n : foto_.NomiFoto) n.clear();
    cartella_ = print::cartellaCategoria(cat[static_cast<std::size_t>(riga)]);
    // Set before leggiCartac fills foto_; scegliFoto later checks whatever value is left against
    // the list.
    foto_.FotoScelta = 1;
    leggiCartac();
    elencaFoto();
    scegliFoto();
}

void CedolinaCruciverbaWindow::comChiudi(int indice) {
    switch (indice) {
        case F::Ok: {
            bool coloriInPosto = false, fotoInPosto = false;
            std::string erroreFoto;
            const std::string e = salvaColoriCedolina(s_.dati, colori_, &coloriInPosto);
            // Attempted even when the colours failed, so one message can report both results.
            const bool foto = salvaCartac(&erroreFoto, &fotoInPosto);
            if (!e.empty() || !foto) {
                Avviso(this, StileAvviso::Ok, "Cedolina Cruciverba:", {}, e.empty() ? "" : q(e),
                       foto          ? ""
                       : fotoInPosto ? q(erroreFoto) + "."
                                     : "Le impostazioni delle immagini non sono state salvate.");
                // Nothing is lost: the window stays open, unless every file
                // is in place (the disk's word said), as after a save.
                if (!(e.empty() || coloriInPosto) || !(foto || fotoInPosto)) return;
            }
            accept();
            break;
        }
        // Drops the colours and the tables as they stand, but tables already written by a change
        // of category stay on disk.
        case F::Annulla:
            reject();
            break;
        case F::Chiudi:
            ui_.frame7->setVisible(false);
            break;
        case F::CambiaColori:
            ui_.frame7->setVisible(!ui_.frame7->isVisible());
            break;
        default:
            break;
    }
}

// The text is stored and the colour frame hidden before anything is drawn. The slip is printed as
// one image of picture1, so the lists and buttons, which are not its children, stay out.
void CedolinaCruciverbaWindow::stampa(const QString& filePdf) {
    prendiScritta();
    ui_.frame7->setVisible(false);
    preview::EasyPrint ep(
        infoStampantePerNome(QString::fromStdString(s_.impostazioni.StampanteCorrente)));
    segnalaErroriStampa(this, ep);
    ep.parametri.qualita = -4;
    ep.parametri.modoColore = 1;
    ep.parametri.formatoCarta = 9;
    ep.parametri.orientamento = 1;
    ep.setAnteprima(true);
    // The slip alone, drawn off screen without its editing frames.
    const bool bordo = ui_.texScritta->hasFrame();
    ui_.texScritta->setFrame(false);
    ui_.framImmagine->setFlat(true);
    const QImage img = ui_.picture1->grab().toImage();
    // The frame state read before the drawing is put back, so the box looks editable again behind
    // the preview.
    ui_.texScritta->setFrame(bordo);
    ui_.framImmagine->setFlat(false);
    ep.printPicture(2, 7, img.isNull() ? nullptr : contenitoreImmagine(img, logicalDpiX()), 0, 0);
    OpzioniAnteprima opz;
    opz.stampante = &s_.impostazioni.StampanteCorrente;
    opz.filePdf = filePdf;
    concludiAnteprima(this, ep, opz);
}

// OK, Annulla and Escape all end here, so the position is kept whichever way the window closes. It
// is saved first, while the window is still shown.
void CedolinaCruciverbaWindow::done(int r) {
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::done(r);
}

}  // namespace klb::gui
