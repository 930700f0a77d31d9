#include "gui/crossword/CedolinaCruciverbaWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "core/base/portable_random.h"
#include "core/crossword/line_systems.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {

constexpr int kPosizione = 103;  // shared by the crossword windows

// A colour number (red + 256 green + 65536 blue); a negative one is a
// system colour, shown as `difetto`.
QColor coloreDa(std::int32_t v, const QColor& difetto) {
    if (v < 0) return difetto;
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
std::int32_t numeroDa(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

constexpr int kTavolozza[8][5][3] = {
    {{255, 255, 255}, {224, 224, 224}, {192, 192, 192}, {128, 128, 128}, {1, 0, 0}},
    {{255, 192, 192}, {255, 128, 128}, {255, 0, 0}, {192, 0, 0}, {128, 0, 0}},
    {{255, 224, 192}, {255, 192, 128}, {255, 128, 0}, {128, 64, 0}, {128, 64, 64}},
    {{255, 255, 192}, {255, 255, 128}, {255, 255, 0}, {192, 192, 0}, {128, 128, 0}},
    {{192, 255, 192}, {128, 255, 128}, {0, 255, 0}, {0, 192, 0}, {0, 128, 0}},
    {{192, 192, 255}, {128, 128, 255}, {0, 0, 255}, {0, 0, 192}, {0, 0, 128}},
    {{255, 192, 255}, {255, 128, 255}, {255, 0, 255}, {192, 0, 192}, {128, 0, 128}},
    {{40, 147, 113}, {134, 150, 41}, {164, 137, 45}, {128, 128, 81}, {18, 140, 199}},
};
const char* const kOpzioni[] = {"Numeri:",        "Casella Numeri", "Numeri:",      "Casella Numeri:",
                                "Scritta Personale:", "Costo:",     "Quota numeri", "Quota Linea:",
                                "Quota Scritta:", "Quota Totale:",  "Diagonali:"};
// Which `Label1` each text colour 5, 6, 8, 9 paints.
constexpr int kEtichetteColore[10][2] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
                                         {22, -1}, {0, 21},  {-1, -1}, {20, -1}, {19, -1}};

void coloraTesto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

std::string senzaBordi(const std::string& s) { return QString::fromStdString(s).trimmed().toStdString(); }

}  // namespace

CedolinaCruciverbaWindow::CedolinaCruciverbaWindow(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("CruciverbaInformazioni");
    stato_ = numeriCruciverba(s_.cruciverba);
    costruisci();
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // The picture library: the category shown last and its tables.
    const std::string ultima = print::leggiCartellaFoto(s_.dati);
    cartella_ = print::cartellaCategoria(ultima.empty() ? std::string() : ultima.substr(0, ultima.size() - 1));
    if (!cartella_.empty()) {
        const auto& cat = print::categorieFoto();
        for (int i = 0; i < static_cast<int>(cat.size()); ++i)
            if (cat[static_cast<std::size_t>(i)] + "\\" == cartella_) list3_->setCurrentRow(i);
    }
    leggiCartac();
    elencaFoto();
    mostraFigure();
    colori_ = LeggiColoriCedolina(s_.dati);
    coloraNumeri();
    disegnaCruciverba();
    coloraEtichette();
    // The kept picture when the list holds it.
    if (foto_.FotoScelta >= 0 && foto_.FotoScelta < combFoto_->count()) combFoto_->setCurrentIndex(foto_.FotoScelta);
}

QLabel* CedolinaCruciverbaWindow::etichetta(int i) const {
    return i >= 0 && i < static_cast<int>(label1_.size()) ? label1_[static_cast<std::size_t>(i)] : nullptr;
}

void CedolinaCruciverbaWindow::costruisci() {
    auto* main = new QHBoxLayout(this);
    picture1_ = new QWidget(this);
    picture1_->setObjectName("Picture1");
    picture1_->setAutoFillBackground(true);
    QPalette bianco = picture1_->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    picture1_->setPalette(bianco);
    main->addWidget(picture1_, 1);
    auto* pl = new QGridLayout(picture1_);

    auto crea = [this](int i, const QString& t, QWidget* parent) {
        auto* l = new QLabel(t, parent);
        l->setObjectName(QString("Label1_%1").arg(i));
        label1_[static_cast<std::size_t>(i)] = l;
        return l;
    };
    pl->addWidget(crea(7, "", picture1_), 0, 0, 1, 2);
    msCruc_ = new GridWidget(1, 1, picture1_);
    msCruc_->setObjectName("MsCruc");
    grigliaSemplice(msCruc_);
    msCruc_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msCruc_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pl->addWidget(msCruc_, 1, 0, 2, 1, Qt::AlignTop | Qt::AlignHCenter);
    frame1_ = new QGroupBox("Numeri in Gioco", picture1_);
    frame1_->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(frame1_);
    msCasuale_ = new GridWidget(9, 10, frame1_);
    msCasuale_->setObjectName("MsCasuale");
    grigliaSemplice(msCasuale_);
    for (int c = 0; c < 10; ++c) {
        msCasuale_->setColumnWidth(c, 26);
        msCasuale_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) msCasuale_->setRowHeight(r, 18);
    msCasuale_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msCasuale_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msCasuale_->setFixedSize(26 * 10 + 6, 18 * 9 + 6);
    f1->addWidget(msCasuale_);
    pl->addWidget(frame1_, 1, 1);
    framImmagine_ = new QGroupBox(picture1_);
    framImmagine_->setObjectName("FramImmagine");
    auto* fi = new QVBoxLayout(framImmagine_);
    immagine_ = new QLabel(framImmagine_);
    immagine_->setObjectName("ImagCheVoglio");
    immagine_->setAlignment(Qt::AlignCenter);
    immagine_->setMinimumSize(270, 180);
    fi->addWidget(immagine_);
    pl->addWidget(framImmagine_, 2, 1);

    auto* frame2 = new QGroupBox(picture1_);
    frame2->setObjectName("Frame2");
    auto* f2 = new QGridLayout(frame2);
    const struct {
        int didascalia;
        const char* testo;
        int valore;
    } righe[] = {{1, "Cruciverba:", 6},          {12, "Diagonali Principali:", 14}, {13, "Diagonali Secondarie:", 15},
                 {4, "Sviluppo:", 11},           {24, "Sistemi Orizzontali:", 25},  {26, "Sistemi Verticali:", 27},
                 {28, "Sistemi Diagonali:", 29}, {30, "Sist. Diag. Secondari", 31}};
    int r = 0;
    for (const auto& x : righe) {
        f2->addWidget(crea(x.didascalia, x.testo, frame2), r, 0);
        f2->addWidget(crea(x.valore, x.valore >= 25 ? "----" : "", frame2), r, 1);
        ++r;
    }
    label1_[11]->setText("Sviluppo");
    texScritta_ = new QLineEdit(frame2);
    texScritta_->setObjectName("TexScritta");
    texScritta_->setMaxLength(40);
    QFont fs("Arial", 18, QFont::Bold);
    texScritta_->setFont(fs);
    connect(texScritta_, &QLineEdit::editingFinished, this, [this] { prendiScritta(); });
    f2->addWidget(texScritta_, 0, 2, 2, 1);
    QLabel* ss = crea(2, "SuperStar in Gioco", frame2);
    ss->setFont(QFont("Arial", 12, QFont::Bold));
    coloraTesto(ss, Qt::red);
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
    destra->addWidget(crea(20, "Quote:", frame2), 4, 0, 2, 1);
    QFont quota("MS Sans Serif", 18, QFont::Bold);
    QLabel* uno = crea(0, "1", frame2);
    uno->setFont(quota);
    uno->setAlignment(Qt::AlignCenter);
    destra->addWidget(uno, 4, 1);
    linea_ = new QWidget(frame2);
    linea_->setObjectName("Line1");
    linea_->setFixedHeight(2);
    linea_->setAutoFillBackground(true);
    destra->addWidget(linea_, 5, 1);
    QLabel* quote = crea(21, "1", frame2);
    quote->setFont(quota);
    quote->setAlignment(Qt::AlignCenter);
    destra->addWidget(quote, 6, 1);
    QLabel* importo = crea(22, "", frame2);
    importo->setFont(QFont("Times New Roman", 27, QFont::Bold));
    coloraTesto(importo, Qt::red);
    destra->addWidget(importo, 7, 0, 1, 2);
    f2->addLayout(destra, 0, 3, 8, 1);
    pl->addWidget(frame2, 3, 0, 1, 2);

    // The commands, outside the printed slip.
    auto* comandi = new QVBoxLayout;
    main->addLayout(comandi);
    list3_ = new QListWidget(this);
    list3_->setObjectName("List3");
    for (const std::string& c : print::categorieFoto()) list3_->addItem(q(c));
    list3_->setMaximumWidth(140);
    connect(list3_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { cambiaCartella(list3_->row(it)); });
    comandi->addWidget(list3_);
    combFoto_ = new QComboBox(this);
    combFoto_->setObjectName("CombFoto");
    connect(combFoto_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        prendiScritta();
        fotoCorrente_ = i;
        mostraFoto();
    });
    comandi->addWidget(combFoto_);
    frame7_ = new QGroupBox("Nuovi Colori:", this);
    frame7_->setObjectName("Frame7");
    auto* f7 = new QGridLayout(frame7_);
    for (int i = 0; i < 11; ++i) {
        auto* o = new QRadioButton(kOpzioni[i], frame7_);
        o->setObjectName(QString("OptColora_%1").arg(i));
        connect(o, &QRadioButton::clicked, this, [this, i] { scegliElemento(i); });
        optColora_[static_cast<std::size_t>(i)] = o;
        f7->addWidget(o, i, 0);
    }
    optColora_[0]->setChecked(true);
    palette_ = new GridWidget(8, 5, frame7_);
    palette_->setObjectName("MSFlexColore");
    grigliaSemplice(palette_);
    for (int c = 0; c < 5; ++c) palette_->setColumnWidth(c, 20);
    for (int rr = 0; rr < 8; ++rr) {
        palette_->setRowHeight(rr, 22);
        for (int c = 0; c < 5; ++c) {
            const auto& x = kTavolozza[rr][c];
            palette_->setCellBackground(rr, c, QColor(x[0], x[1], x[2]));
        }
    }
    palette_->setFixedSize(5 * 20 + 4, 8 * 22 + 4);
    connect(palette_, &GridWidget::cellReleased, this, [this](int rr, int c, Qt::MouseButton) { applicaColore(rr, c); });
    f7->addWidget(palette_, 0, 1, 11, 1);
    const char* testi[] = {"OK", "Annulla", "Chiudi", "Cambia Colori"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(testi[i], i == 2 ? static_cast<QWidget*>(frame7_) : this);
        b->setObjectName(QString("ComChiudi_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { comChiudi(i); });
        comChiudi_[static_cast<std::size_t>(i)] = b;
    }
    f7->addWidget(comChiudi_[2], 11, 0);
    frame7_->setVisible(false);
    comandi->addWidget(frame7_);
    comandi->addStretch();
    comandi->addWidget(comChiudi_[3]);
    comStampa_ = bottoneImmagine(this, "ComStampa", "  Anteprima Stampa  ", QStyle::SP_FileDialogContentsView);
    connect(comStampa_, &QToolButton::clicked, this, [this] { stampa(); });
    comandi->addWidget(comStampa_);
    comandi->addWidget(comChiudi_[0]);
    comandi->addWidget(comChiudi_[1]);
    comChiudi_[0]->setDefault(true);
}

void CedolinaCruciverbaWindow::mostraFigure() {
    const StatoCruciverba& g = s_.cruciverba;
    const ColonneCruciverba& cc = s_.colonneCruciverba;
    DatiCedolina d;
    d.g = &g;
    d.imp = &s_.impostazioni;
    d.conteggio = contaSistemi(g);
    d.totali = totaliColonne(g, d.conteggio);
    d.sviluppato = cc.valide;
    d.colonne = cc.valide ? cc.NumColonne : d.totali.totale;
    d.uguali = cc.ContaUguali;
    d.quote = g.QuoteSistema;
    d.giocaSuperStar = s_.sistema.GiocaSuperStar;
    d.versione = std::to_string(KLB_VERSION_MAJOR) + "." + std::to_string(KLB_VERSION_MINOR) + "." +
                 std::to_string(KLB_VERSION_PATCH);
    const FigureCedolina f = figureCedolina(d);
    setWindowTitle(q(f.caption));
    frame1_->setTitle(q(f.numeriInGioco));
    label1_[2]->setVisible(f.superStar);
    label1_[6]->setText(q(f.cruciverba));
    label1_[10]->setText(q(f.sistemi));
    label1_[14]->setText(q(f.diagPrincipali));
    label1_[15]->setText(q(f.diagSecondarie));
    label1_[11]->setText(q(f.sviluppo));
    label1_[16]->setText(q(f.colonne));
    label1_[19]->setText(q(f.costo));
    label1_[21]->setText(q(f.quote));
    label1_[22]->setText(q(f.importo));
    for (int k = 1; k <= 4; ++k) label1_[static_cast<std::size_t>(23 + 2 * k)]->setText(q(f.direzioni[static_cast<std::size_t>(k)]));
    label1_[5]->setText(q(f.uguali));
    label1_[7]->setText(q(f.titolo));
    label1_[8]->setText(q(f.intestazione));
    label1_[8]->setVisible(f.intestazioneVisibile);
}

void CedolinaCruciverbaWindow::coloraNumeri() {
    const QColor testo = coloreDa(colori_.colori[0], Qt::black);
    const QColor casella = colori_.colori[1] == 0 ? QColor(Qt::white) : coloreDa(colori_.colori[1], Qt::white);
    for (int n = 1; n <= 90; ++n) {
        const int r = (n - 1) / 10, c = (n - 1) % 10;
        const bool gioco = stato_[static_cast<std::size_t>(n)] != 0;
        msCasuale_->setText(r, c, gioco ? QString::number(n) : "-");
        msCasuale_->setCellBackground(r, c, gioco ? casella : QColor(Qt::white));
        msCasuale_->setCellForeground(r, c, testo);
    }
}

void CedolinaCruciverbaWindow::disegnaCruciverba() {
    const StatoCruciverba& g = s_.cruciverba;
    const int R = g.GrigliaRighe, C = g.GrigliaColonne;
    msCruc_->setDimensions(R, C);
    // Square cells in the slip's grid area.
    const int cella = std::max(12, std::min(420 / C, 330 / R));
    for (int r = 0; r < R; ++r) msCruc_->setRowHeight(r, cella);
    for (int c = 0; c < C; ++c) {
        msCruc_->setColumnWidth(c, cella);
        msCruc_->setColumnAlignment(c, Qt::AlignCenter);
    }
    msCruc_->setFixedSize(C * cella + 4, R * cella + 4);
    const QColor testo = coloreDa(colori_.colori[2], Qt::black);
    const QColor casella = colori_.colori[3] == 0 ? QColor(Qt::white) : coloreDa(colori_.colori[3], Qt::white);
    const std::int32_t d = static_cast<std::int32_t>(std::nearbyint(colori_.diagonali));
    const QColor diagonale = d == 0 ? QColor(Qt::white) : coloreDa(d, Qt::white);
    for (int c = 0; c < C; ++c)
        for (int r = 0; r < R; ++r) {
            const int v = g.cellaValore(r, c);
            QColor fondo = casella;
            if (g.DiagPrincipali == 1 && R == C && (r == c || r == R - 1 - c)) fondo = diagonale;
            QString t;
            if (v >= cellaCruciverba::kNera) fondo = QColor(1, 0, 0);  // blocked cells show nothing
            else if (v >= 1 && v <= 90) t = QString::number(v);
            else if (v >= 101 && v <= 190) t = QString::number(v - 100);
            msCruc_->setText(r, c, t);
            msCruc_->setCellBackground(r, c, fondo);
            msCruc_->setCellForeground(r, c, testo);
        }
}

void CedolinaCruciverbaWindow::coloraEtichette() {
    coloraTesto(texScritta_, coloreDa(colori_.colori[4], Qt::black));
    for (int i = 5; i <= 9; ++i)
        for (int l : kEtichetteColore[i])
            if (l >= 0) coloraTesto(label1_[static_cast<std::size_t>(l)], coloreDa(colori_.colori[static_cast<std::size_t>(i)], Qt::black));
    QPalette p = linea_->palette();
    p.setColor(QPalette::Window, coloreDa(colori_.colori[7], Qt::black));
    linea_->setPalette(p);
}

void CedolinaCruciverbaWindow::scegliElemento(int i) {
    if (i < 0 || i > 10) return;
    elemento_ = i;
    optColora_[static_cast<std::size_t>(i)]->setChecked(true);
}

void CedolinaCruciverbaWindow::applicaColore(int riga, int col) {
    if (riga < 0 || riga >= 8 || col < 0 || col >= 5) return;
    const auto& x = kTavolozza[riga][col];
    const std::int32_t v = numeroDa(QColor(x[0], x[1], x[2]));
    if (elemento_ == 10) colori_.diagonali = v;
    else colori_.colori[static_cast<std::size_t>(elemento_)] = v;
    coloraNumeri();
    disegnaCruciverba();
    coloraEtichette();
}

void CedolinaCruciverbaWindow::leggiCartac() {
    print::leggiCartac(s_.dati, cartella_, foto_);
}

bool CedolinaCruciverbaWindow::salvaCartac() {
    prendiScritta();
    // A category without its folder holds no pictures: nothing to keep there.
    std::error_code ec;
    const bool cartella = std::filesystem::is_directory(s_.dati.resolve("immagini\\" + cartella_), ec);
    bool ok = !cartella || print::scriviCartac(s_.dati, cartella_, foto_);
    ok = print::scriviCartellaFoto(s_.dati, cartella_) && ok;
    return ok;
}

void CedolinaCruciverbaWindow::elencaFoto() {
    cambiando_ = true;
    const std::vector<std::string> nomi = print::elencaFoto(s_.dati, cartella_);
    combFoto_->clear();
    for (std::size_t i = 0; i < nomi.size() && i <= print::kMassimoFoto; ++i) {
        foto_.NomiFoto[i] = nomi[i];
        combFoto_->addItem(QString::number(i));
    }
    if (combFoto_->count() == 0) combFoto_->addItem("0");
    cambiando_ = false;
    fotoCorrente_ = 0;
    combFoto_->setCurrentIndex(0);
    mostraFoto();
}

void CedolinaCruciverbaWindow::mostraFoto() {
    const std::size_t i = static_cast<std::size_t>(std::clamp(fotoCorrente_, 0, print::kMassimoFoto));
    texScritta_->setText(QString::fromStdString(foto_.TestiFoto[i]).trimmed());
    const std::string nome = senzaBordi(foto_.NomiFoto[i]);
    if (nome.empty()) return;  // the image keeps the picture it held
    const QString path = QString::fromStdString(s_.dati.resolve("immagini\\" + cartella_ + nome).string());
    QImageReader lettore(path);
    const QImage img = lettore.read();
    if (img.isNull()) return;
    // Sized in twips as on the slip, then shown at the screen's scale.
    const auto [w, h] = dimensionaFotoCruciverba(img.width() * 15, img.height() * 15);
    immagine_->setPixmap(QPixmap::fromImage(img.scaled(w / 15, h / 15, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CedolinaCruciverbaWindow::scegliFoto() {
    const int voci = combFoto_->count();
    if (foto_.FotoScelta < 0 || foto_.FotoScelta >= voci) {
        PortableRandom rnd(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
        foto_.FotoScelta = std::clamp(static_cast<int>(voci * rnd.nextDouble()), 0, std::max(voci - 1, 0));
    }
    combFoto_->setCurrentIndex(foto_.FotoScelta);
}

void CedolinaCruciverbaWindow::prendiScritta() {
    if (cambiando_) return;
    const std::size_t i = static_cast<std::size_t>(std::clamp(fotoCorrente_, 0, print::kMassimoFoto));
    std::string t = texScritta_->text().trimmed().toStdString();
    if (t.size() > 20) t.resize(20);
    foto_.TestiFoto[i] = t;
}

void CedolinaCruciverbaWindow::cambiaCartella(int riga) {
    const auto& cat = print::categorieFoto();
    if (riga < 0 || riga >= static_cast<int>(cat.size())) return;
    // The tables shown so far go to their own folder's file (immagini\cartac.txt
    // when no category was chosen yet), never into the new category's.
    if (!salvaCartac())
        Avviso(this, StileAvviso::Ok, "Immagini:", {}, "Le impostazioni delle immagini", "non sono state salvate.");
    for (auto& n : foto_.NomiFoto) n.clear();
    cartella_ = print::cartellaCategoria(cat[static_cast<std::size_t>(riga)]);
    foto_.FotoScelta = 1;
    leggiCartac();
    elencaFoto();
    scegliFoto();
}

void CedolinaCruciverbaWindow::comChiudi(int indice) {
    switch (indice) {
        case 0: {
            const std::string e = SalvaColoriCedolina(s_.dati, colori_);
            const bool foto = salvaCartac();
            if (!e.empty() || !foto) {
                Avviso(this, StileAvviso::Ok, "Cedolina Cruciverba:", {}, e.empty() ? "" : q(e),
                       foto ? "" : "Le impostazioni delle immagini non sono state salvate.");
                return;  // nothing is lost: the window stays open
            }
            accept();
            break;
        }
        case 1: reject(); break;
        case 2: frame7_->setVisible(false); break;
        case 3: frame7_->setVisible(!frame7_->isVisible()); break;
        default: break;
    }
}

void CedolinaCruciverbaWindow::stampa(const QString& filePdf) {
    prendiScritta();
    frame7_->setVisible(false);
    preview::EasyPrint ep(infoStampantePerNome(QString::fromStdString(s_.impostazioni.StampanteCorrente)));
    segnalaErroriStampa(this, ep);
    ep.parametri.qualita = -4;
    ep.parametri.modoColore = 1;
    ep.parametri.formatoCarta = 9;
    ep.parametri.orientamento = 1;
    ep.setAnteprima(true);
    // The slip alone, drawn off screen without its editing frames.
    const bool bordo = texScritta_->hasFrame();
    texScritta_->setFrame(false);
    framImmagine_->setFlat(true);
    const QImage img = picture1_->grab().toImage();
    texScritta_->setFrame(bordo);
    framImmagine_->setFlat(false);
    ep.PrintPicture(2, 7, img.isNull() ? nullptr : contenitoreImmagine(img, logicalDpiX()), 0, 0);
    OpzioniAnteprima opz;
    opz.stampante = &s_.impostazioni.StampanteCorrente;
    opz.filePdf = filePdf;
    concludiAnteprima(this, ep, opz);
}

void CedolinaCruciverbaWindow::done(int r) {
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::done(r);
}

}  // namespace klb::gui
