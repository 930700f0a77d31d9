/*
 * Edits a named calibration for printing slips made of panels: a 22 x 22 grid says which box holds
 * which number, and a set of measures says where the marks fall on the page. The window works on
 * its own copies, `t_` for the measures and `g_` for the grid, and derives `lay_` from the grid,
 * so `lay_` has to be rebuilt after each grid change and before it is drawn, checked or saved. A
 * small widget draws the resulting marks straight from those members. Files change only through
 * the save commands or a deletion in the list dialog, and the session takes the layout only on
 * "OK".
 */
#include "gui/print/TaraturaUniversaleWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/print/slip_run.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/preview/Anteprima.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {}  // namespace

// ---------------------------------------------------------------- manager

ApriTaraturaDialog::ApriTaraturaDialog(const DataRoot& root, QWidget* parent,
                                       Impostazioni* impostazioni)
    : QDialog(parent), root_(root), impostazioni_(impostazioni) {
    // `impostazioni` may be null: the dialog then works the same but neither restores nor saves
    // its place.
    setObjectName("GestionePanello");
    setWindowTitle("Apri Tararura di stampa:");
    griglia_ = new QTableWidget(1, 2, this);
    griglia_->setObjectName("MSFGestioneS");
    griglia_->horizontalHeader()->hide();
    griglia_->verticalHeader()->hide();
    griglia_->setColumnWidth(0, 67);
    griglia_->setColumnWidth(1, 125);
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter lets Enter and Delete act on the selected row while the table has the focus,
    // before the table handles the key itself.
    griglia_->installEventFilter(this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    auto* bApri = new QPushButton("Apri", this);
    bApri->setObjectName("CommApri");
    bApri->setToolTip("Apri la taratura");
    auto* bElimina = new QPushButton("Elimina", this);
    bElimina->setObjectName("CommGestione");
    bElimina->setToolTip("Elimina la taratura");
    auto* bAnnulla = new QPushButton("Annulla", this);
    bAnnulla->setObjectName("CommApriEsci");
    connect(bApri, &QPushButton::clicked, this, &ApriTaraturaDialog::apri);
    connect(bElimina, &QPushButton::clicked, this, &ApriTaraturaDialog::elimina);
    connect(bAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(griglia_, &QTableWidget::cellDoubleClicked, this, [this] { apri(); });
    // The read-only field follows the current row, whichever column is clicked, because
    // nomeCorrente() always reads column 1.
    connect(griglia_, &QTableWidget::currentCellChanged, this,
            [this] { text1_->setText(nomeCorrente()); });
    auto* l = new QVBoxLayout(this);
    l->addWidget(griglia_);
    l->addWidget(text1_);
    auto* b = new QHBoxLayout;
    b->addWidget(bApri);
    b->addWidget(bElimina);
    b->addStretch();
    b->addWidget(bAnnulla);
    l->addLayout(b);
    resize(260, 320);
    elenca();
    // Done last, so that the default size set above cannot override a restored one. The number 19
    // must match the one in done().
    if (impostazioni_) ripristinaPosizione(this, *impostazioni_, 19);
}

// Both accept() and reject() end here, so the place is saved whichever way the dialog closes.
void ApriTaraturaDialog::done(int r) {
    if (impostazioni_) salvaPosizione(this, *impostazioni_, 19);
    QDialog::done(r);
}

void ApriTaraturaDialog::elenca() {
    const auto nomi = print::elencaTarature(root_);
    // At least one row is kept. With no names the table has a single row without items,
    // nomeCorrente() gives an empty string, and both "Apri" and "Elimina" do nothing.
    griglia_->setRowCount(std::max<int>(1, static_cast<int>(nomi.size())));
    for (int r = 0; r < static_cast<int>(nomi.size()); ++r) {
        auto* a = new QTableWidgetItem("Taratura");
        a->setTextAlignment(Qt::AlignCenter);
        a->setBackground(r % 2 == 0 ? QColor(255, 192, 192) : QColor(255, 224, 192));
        auto* b = new QTableWidgetItem(q(nomi[static_cast<std::size_t>(r)]));
        b->setTextAlignment(Qt::AlignCenter);
        griglia_->setItem(r, 0, a);
        griglia_->setItem(r, 1, b);
    }
    griglia_->setCurrentCell(0, 1);
    // Set explicitly, since currentCellChanged is not emitted when the current cell stays the
    // same.
    text1_->setText(nomeCorrente());
}

QString ApriTaraturaDialog::nomeCorrente() const {
    const int r = griglia_->currentRow();
    // No current row and a row without an item both come out as an empty name, which the callers
    // take as "nothing selected".
    auto* it = r >= 0 ? griglia_->item(r, 1) : nullptr;
    return it ? it->text() : QString();
}

void ApriTaraturaDialog::apri() {
    const QString n = nomeCorrente();
    if (n.isEmpty()) return;  // an empty row is no calibration
    // `scelta_` is set only here, so after "Annulla" it holds no name and the caller keeps the
    // calibration it had.
    scelta_ = n.toStdString();
    accept();
}

// Deletes the files first and touches the table only if that succeeded, so a calibration that
// could not be deleted stays listed.
void ApriTaraturaDialog::elimina() {
    const QString n = nomeCorrente();
    const int r = griglia_->currentRow();
    if (n.isEmpty() || r < 0) return;
    if (Avviso(this, StileAvviso::SiNoPericolo, "Nome Taratura di Stampa = " + n + ".txx", {},
               "Eliminare la taratura..?   = " + n + ".txx") != Bottone::Si)
        return;
    if (!print::eliminaTaratura(root_, n.toStdString())) {
        Avviso(this, StileAvviso::Ok,
               "Elimina taratura:", "Impossibile eliminare i file della taratura", n);
        return;
    }
    // The last row is blanked, not removed, to keep the one-row minimum of elenca(). setItem()
    // deletes the items it replaces.
    if (griglia_->rowCount() > 1) {
        griglia_->removeRow(r);
    } else {
        griglia_->setItem(r, 0, new QTableWidgetItem());
        griglia_->setItem(r, 1, new QTableWidgetItem());
    }
    // Blanking a row does not move the current cell and so emits no signal; without this line the
    // field would still show the deleted name.
    text1_->setText(nomeCorrente());
}

bool ApriTaraturaDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == griglia_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            apri();
            // Returning true ends the event here; otherwise the key would also reach the table and
            // perhaps the dialog, and apri() could run twice.
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            elimina();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Enter pressed outside the table, for instance in the read-only field, opens the selection too,
// instead of pressing the dialog's default button.
void ApriTaraturaDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        apri();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------- dots

// Where the marks of every box of every panel fall on the page, at a fixed
// reduced scale; at most 600 dots.
class PuntiniPannelli : public QWidget {
public:
    // Pixels per page unit: the 20000 x 28700 page area becomes a widget of 320 x 459 pixels.
    static constexpr double kScala = 0.016;
    // Keeps references, not copies: the caller's three objects must outlive the widget, and after
    // a change to them update() is enough to show it.
    PuntiniPannelli(const print::TaraturaStampa& t, const LayoutStampa& l, const bool& commento,
                    QWidget* parent)
        : QWidget(parent), t_(t), l_(l), commento_(commento) {
        setObjectName("Picture1");
        setFixedSize(static_cast<int>(20000 * kScala), static_cast<int>(28700 * kScala));
    }
    int disegnati = 0;

protected:
    // The painter is scaled, so everything is drawn in page units, the same ones as the
    // calibration measures.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.scale(kScala, kScala);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        // Counted anew at every paint, so `disegnati` tells how many dots the last paint drew.
        disegnati = 0;
        // A dot is at least two pixels, so that marks of no size still show.
        const double w = std::max(t_.LarghezzaSegno * kScala, 2.0) / kScala;
        // A height of 150 makes 2.4 pixels and stays 150. A height of 100 makes 1.6, is raised to
        // 2 and is drawn as 2 / 0.016 = 125 units. A negative height, which the arrows allow, also
        // ends at 125.
        const double h = std::max(t_.AltezzaSegno * kScala, 2.0) / kScala;
        // Panels numbered above 96 are left out, the same limit as the test page of anteprima().
        // Past 600 dots the second callback draws nothing more and returns false.
        print::percorriPannelli(
            t_, l_, [](std::int64_t pannello, int) { return pannello <= 96; },
            [&](std::int64_t x, std::int64_t y) {
                if (disegnati >= 600) return false;
                ++disegnati;
                p.drawRect(QRectF(static_cast<double>(x), static_cast<double>(y), w, h));
                return true;
            });
        // The blue bar stands for the caption: 2000 x 250 units, or 32 x 4 pixels, at the
        // caption's position.
        if (!commento_) return;
        p.setBrush(QColor(0, 0, 160));
        p.drawRect(QRectF(t_.DidascaliaX, t_.DidascaliaY, 2000, 250));
    }

private:
    const print::TaraturaStampa& t_;
    const LayoutStampa& l_;
    const bool& commento_;
};

// ---------------------------------------------------------------- window

TaraturaUniversaleWindow::TaraturaUniversaleWindow(Sessione& s, QWidget* parent)
    : QDialog(parent), s_(s) {
    setObjectName("PannelloCreazone");
    // Kept for reject(). `nome0_` stays empty if no calibration was chosen, while the window works
    // under the name "Prova"; "Annulla" must put back the empty name.
    layout0_ = s_.layoutStampa;
    nome0_ = s_.impostazioni.NomeTaratura;
    nome_ = nome0_.empty() ? std::string("Prova") : nome0_;

    ui_.setupUi(this);
    connect(ui_.tabella, &QTableWidget::cellClicked, this,
            &TaraturaUniversaleWindow::cliccaCasella);
    // Uses clicked, which setChecked() does not emit, so loading a calibration does not run these
    // handlers. The buttons are numbered by their value, from 1.
    for (int i = 1; i <= 9; ++i)
        connect(ui_.optPannelli[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] {
                    t_.SchedinaFattore1 = i;
                    modifica();
                });
    for (int i = 1; i <= 6; ++i)
        connect(ui_.optRighe[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            t_.SchedinaFattore2 = i;
            modifica();
        });
    // Each pair changes one setting and passes the other as it stands at the moment of the click.
    for (int i = 0; i < 2; ++i) {
        connect(ui_.optVerOri[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { impostaScrittura(i, g_.direzione); });
        connect(ui_.optScrittaN[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { impostaScrittura(g_.orientamento, i); });
    }
    connect(ui_.combNumeri, &QComboBox::activated, this, [this](int i) { impostaNumeri(i + 1); });
    connect(ui_.resetForma, &QPushButton::clicked, this, [this] {
        for (auto& r : g_.CaselleEscluse) r.fill(0);
        numera();
    });

    // Must exist before leggi() below, which ends up calling update() on it through numera() and
    // mostraValori().
    puntini_ = new PuntiniPannelli(t_, lay_, commento_, ui_.taratura);
    ui_.vistaPuntini->insertWidget(0, puntini_);
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 4; ++i)
            connect(ui_.frecce[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)],
                    &QPushButton::clicked, this, [this, k, i] { freccia(k, i + 1); });
    // valueChanged also fires when code sets a slider, hence the `caricando_` test: without it,
    // showing a value beyond the slider's range would write the limited value back into `t_` and
    // count as a user's change.
    for (int i = 0; i < 3; ++i) {
        connect(ui_.slider[static_cast<std::size_t>(i)], &QSlider::valueChanged, this,
                [this, i](int v) {
                    if (caricando_) return;
                    if (i == kDidascaliaX) t_.DidascaliaX = v;
                    if (i == kDidascaliaY) t_.DidascaliaY = v;
                    if (i == kTonoSegni) t_.TonoSegni = static_cast<std::uint8_t>(v);
                    modifica();
                    puntini_->update();
                });
    }
    // Resets only the measures and the caption position; the panel counts, the mark tone and the
    // grid stay as they are. The check runs before the values are shown, so the labels display
    // what it leaves in `t_`.
    connect(ui_.resetTaratura, &QPushButton::clicked, this, [this] {
        t_.TaraturaB = t_.TaraturaA = 500;
        t_.PassoCaselle = t_.PassoRighe = 300;
        t_.AltezzaSegno = t_.LarghezzaSegno = 150;
        t_.DidascaliaX = t_.DidascaliaY = 1;
        t_.TaraturaValore1 = t_.TaraturaValore2 = 1;
        print::controllaTaraturaUniversale(t_);
        mostraValori();
    });

    connect(ui_.apriTaratura, &QPushButton::clicked, this, [this] { apriTaratura(); });
    connect(ui_.salvaTaratura, &QPushButton::clicked, this, [this] { salva(); });
    // When the name dialog returns no name, nothing is saved and the current name stays.
    connect(ui_.salvaConNome, &QPushButton::clicked, this, [this] {
        if (auto n = NameDialog::chiedi(s_.impostazioni, q(nome_), this)) salvaConNome(*n);
    });
    connect(ui_.vista, &QPushButton::clicked, this, [this] { cambiaVista(); });
    connect(ui_.anteprima, &QPushButton::clicked, this, [this] { anteprima(false); });
    connect(ui_.provaStampa, &QPushButton::clicked, this, [this] { anteprima(true); });
    connect(ui_.ok, &QPushButton::clicked, this, [this] { ok(); });
    connect(ui_.annulla, &QPushButton::clicked, this, [this] { reject(); });

    // Starting selection, 6 across and 1 down. It remains visible if leggi() finds a count with no
    // button, above 9 or above 6.
    ui_.optPannelli[6]->setChecked(true);
    ui_.optRighe[1]->setChecked(true);
    ui_.optVerOri[0]->setChecked(true);
    ui_.optScrittaN[0]->setChecked(true);
    leggi();
    ripristinaPosizione(this, s_.impostazioni, 91);
}

// Loads the calibration `nome_` from its files into `t_` and `g_` and refreshes every control. It
// drops unsaved changes, so apriTaratura() offers to save them first. `caricando_` stays true
// throughout, so filling the controls does not count as an edit.
void TaraturaUniversaleWindow::leggi() {
    caricando_ = true;
    setWindowTitle("Taratura Universale  -  Nome taratura = " + q(nome_));
    // Reading into a fresh object keeps measures of the calibration shown before from surviving
    // where the file gives none.
    print::TaraturaStampa t;
    const print::LetturaTaratura l = print::LeggiTaratura(s_.dati, true, nome_, t);
    t_ = t;
    print::controllaTaraturaUniversale(t_);
    // The grid goes back to its defaults first; if there is no panel file, those defaults are what
    // is shown.
    g_ = print::GrigliaPannello{};
    if (auto f = leggiFilePannelli(s_.dati, nome_)) print::grigliaDa(*f, g_);
    if (t_.SchedinaFattore1 <= 9)
        ui_.optPannelli[static_cast<std::size_t>(t_.SchedinaFattore1)]->setChecked(true);
    if (t_.SchedinaFattore2 <= 6)
        ui_.optRighe[static_cast<std::size_t>(t_.SchedinaFattore2)]->setChecked(true);
    ui_.optVerOri[static_cast<std::size_t>(g_.orientamento)]->setChecked(true);
    ui_.optScrittaN[static_cast<std::size_t>(g_.direzione)]->setChecked(true);
    ui_.combNumeri->setCurrentIndex(g_.NumeriNellaScheda - 1);
    // Repeats the two choices just checked because it also sets the direction captions and calls
    // numera(), which fills the table and rebuilds `lay_`. mostraValori() has to follow, as its
    // page warning is computed from `lay_`.
    impostaScrittura(g_.orientamento, g_.direzione);
    mostraValori();
    modificata_ = false;
    caricando_ = false;
    // Shown only after the flags are settled, since the message waits for the user. The
    // constructor calls leggi() before this window is on screen, so the parent window is preferred
    // as owner. Only the first two errors are shown.
    if (!l.errori.empty())
        Avviso(parentWidget() ? parentWidget() : this, StileAvviso::Ok,
               "Taratura Universale:", q(l.errori[0]),
               l.errori.size() > 1 ? q(l.errori[1]) : QString(),
               "Si mostrano i valori originali: il salvataggio riscrive il file.");
}

void TaraturaUniversaleWindow::mostraValori() {
    // The former flag is put back, not simply cleared: when called from leggi(), loading is still
    // going on afterwards.
    const bool c = caricando_;
    caricando_ = true;
    // Indexed by the same constants as `labFinestre`, so the order here must follow them; slot 0
    // is filler.
    const long v[9] = {0,
                       t_.TaraturaA,
                       t_.TaraturaB,
                       t_.PassoCaselle,
                       t_.PassoRighe,
                       t_.AltezzaSegno,
                       t_.LarghezzaSegno,
                       t_.TaraturaValore1,
                       t_.TaraturaValore2};
    for (std::size_t i = kTaraturaA; i <= kTaraturaValore2; ++i)
        ui_.labFinestre[i]->setText(QString::number(v[i]));
    ui_.slider[kDidascaliaX]->setValue(t_.DidascaliaX);
    ui_.slider[kDidascaliaY]->setValue(t_.DidascaliaY);
    ui_.slider[kTonoSegni]->setValue(t_.TonoSegni);
    caricando_ = c;
    aggiornaAvvisoPagina();
    puntini_->update();
}

// Recomputes the number of every box and redraws the whole table, then rebuilds `lay_` from the
// same numbers, so table, page warning and dots agree. A box without a number is left blank; an
// excluded one is grey.
void TaraturaUniversaleWindow::numera() {
    const print::TestiGriglia testi = print::numeraCaselle(g_);
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 22; ++c) {
            const std::int32_t n = testi[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            auto* it = new QTableWidgetItem(n > 0 ? QString::number(n) : QString());
            it->setTextAlignment(Qt::AlignCenter);
            if (print::casellaEsclusa(g_, r, c)) it->setBackground(QColor(0xC0, 0xC0, 0xC0));
            // The table takes ownership of the new item and deletes the one it replaces, so
            // nothing has to be freed here.
            ui_.tabella->setItem(r, c, it);
        }
    print::ricostruisciPannelli(testi, lay_);
    aggiornaAvvisoPagina();
    puntini_->update();
}

void TaraturaUniversaleWindow::aggiornaAvvisoPagina() {
    if (!ui_.avvisoPagina) return;  // still being built
    // An empty text means that there is nothing to warn about, and the label is hidden. The result
    // depends on both `t_` and `lay_`, so it is asked again after a change of either.
    const std::string a = print::avvisoPannelliFuori(print::pannelliFuoriPagina(t_, lay_));
    ui_.avvisoPagina->setText(q(a));
    ui_.avvisoPagina->setVisible(!a.empty());
}

void TaraturaUniversaleWindow::cliccaCasella(int riga, int colonna) {
    print::cambiaCasella(g_, riga, colonna);
    numera();
}

void TaraturaUniversaleWindow::impostaNumeri(int n) {
    // Numbers outside 1..90 are brought to the nearer limit; the list starts at 0, so 90 is item
    // 89. setCurrentIndex() does not emit activated, so this does not call itself.
    g_.NumeriNellaScheda = std::clamp(n, 1, 90);
    ui_.combNumeri->setCurrentIndex(g_.NumeriNellaScheda - 1);
    modifica();
    numera();
}

void TaraturaUniversaleWindow::impostaPannelli(int across, int down) {
    // Limited to the buttons that exist, 1..9 across and 1..6 down, because the values are used as
    // indexes just below.
    t_.SchedinaFattore1 = std::clamp(across, 1, 9);
    t_.SchedinaFattore2 = std::clamp(down, 1, 6);
    ui_.optPannelli[static_cast<std::size_t>(t_.SchedinaFattore1)]->setChecked(true);
    ui_.optRighe[static_cast<std::size_t>(t_.SchedinaFattore2)]->setChecked(true);
    modifica();
    puntini_->update();
}

void TaraturaUniversaleWindow::impostaScrittura(int orientamento, int direzione) {
    // Any value other than 1 counts as 0, which keeps both usable as indexes of the two-button
    // arrays.
    g_.orientamento = orientamento == 1 ? 1 : 0;
    g_.direzione = direzione == 1 ? 1 : 0;
    ui_.optVerOri[static_cast<std::size_t>(g_.orientamento)]->setChecked(true);
    ui_.optScrittaN[static_cast<std::size_t>(g_.direzione)]->setChecked(true);
    // The same direction value reads differently by orientation: 1 is left to right, or top to
    // bottom when `orientamento` is 1; 0 is the reverse.
    if (g_.orientamento == 1) {
        ui_.optScrittaN[1]->setText("Dall'alto in Basso");
        ui_.optScrittaN[0]->setText("Dal basso in Alto");
    } else {
        ui_.optScrittaN[1]->setText("da Sinistra a destra");
        ui_.optScrittaN[0]->setText("da Destra a Sinistra");
    }
    // leggi() comes through here too, and loading is not an edit; the numbering below is needed in
    // both cases.
    if (!caricando_) modifica();
    numera();
}

// The arrows are numbered 1 up, 2 down, 3 left, 4 right. Up and left subtract, down and right add.
// In the position group, arrow 1 takes `TaraturaB` from 500 to 490.
void TaraturaUniversaleWindow::freccia(int gruppo, int i) {
    const bool meno = i == 1 || i == 3;
    auto passo = [&](std::int32_t& x, int d, std::int64_t minimo) {
        // Added in 64 bits, so a step beyond the 32-bit range is limited and does not overflow.
        // With a minimum of -1000, a position of -995 less 10 stops at -1000.
        const std::int64_t n = static_cast<std::int64_t>(x) + (meno ? -d : d);
        x = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, minimo, INT32_MAX));
    };
    const bool prima = i <= 2;  // up / down, else left / right
    switch (gruppo) {
        case kGruppoPosizione:
            passo(prima ? t_.TaraturaB : t_.TaraturaA, 10, -1000);
            break;
        case kGruppoDistanzaNumeri:
            passo(prima ? t_.PassoRighe : t_.PassoCaselle, 1, 0);
            break;
        case kGruppoMarcatore:
            // No lower limit of its own: a mark's size may go to zero and below, and the dots
            // widget still draws it at its smallest size.
            passo(prima ? t_.AltezzaSegno : t_.LarghezzaSegno, 1, INT32_MIN);
            break;
        case kGruppoDistanzaPannelli:
            passo(prima ? t_.TaraturaValore2 : t_.TaraturaValore1, 10, 1);
            break;
        default:
            // An unknown group leaves at once, so it neither changes a value nor counts as an
            // edit.
            return;
    }
    modifica();
    mostraValori();
}

void TaraturaUniversaleWindow::cambiaVista() {
    // isVisible() is also false while the dialog itself is not shown, so a call before show()
    // opens the calibration side.
    const bool calibrazione = !ui_.taratura->isVisible();
    ui_.taratura->setVisible(calibrazione);
    ui_.design->setVisible(!calibrazione);
    ui_.vista->setText(calibrazione ? "Chiudi Imposta Taratura" : "Imposta Taratura");
    print::ricostruisciPannelli(print::numeraCaselle(g_), lay_);
    puntini_->update();
}

bool TaraturaUniversaleWindow::scrivi() {
    // The panel file is made from `lay_`, so it is brought in line with the grid first.
    print::ricostruisciPannelli(print::numeraCaselle(g_), lay_);
    bool sostituiti = false;
    QStringList errori;
    for (const std::string& e : print::salvaTaraturaUniversale(
             s_.dati, nome_, t_, print::filePannelliDa(g_, lay_), &sostituiti))
        errori << q(e);
    // Up to three errors are shown; value() gives an empty text past the end of the list. With
    // `sostituiti` true the files are in place despite the errors, so the save counts as done and
    // the method returns true.
    if (!errori.isEmpty()) {
        Avviso(this, StileAvviso::Ok, "Salva Taratura:", errori.value(0), errori.value(1),
               errori.value(2));
        // Files in place are saved, the disk's word said.
        if (!sostituiti) return false;
    }
    modificata_ = false;
    // Takes effect at a save, not before. The dots widget holds a reference to this flag and draws
    // or omits the caption bar by it.
    commento_ = t_.StampaNumeroSchedina == 1;
    return true;
}

bool TaraturaUniversaleWindow::salva() { return scrivi(); }

bool TaraturaUniversaleWindow::salvaConNome(const QString& n) {
    const std::string nome = trim(n.toStdString());
    // An empty answer means a valid name; otherwise the answer is the message to show.
    if (const std::string e = print::nomeTaraturaNonValido(nome); !e.empty()) {
        Avviso(this, StileAvviso::Ok, "Salva taratura col nome:", q(e));
        return false;
    }
    if (print::taraturaEsiste(s_.dati, nome) &&
        Avviso(this, StileAvviso::SiNo, q("Nome Taratura = " + nome),
               q("File gia esistente     =  " + nome), "Sostituire il file?") != Bottone::Si)
        return false;
    // scrivi() saves under `nome_`, so the name is changed before the call and put back if the
    // save fails. The title changes only after success, and the session learns the name only in
    // ok().
    const std::string prima = nome_;
    nome_ = nome;
    if (!scrivi()) {
        nome_ = prima;
        return false;
    }
    setWindowTitle("Taratura Universale  -  Nome taratura = " + q(nome_));
    return true;
}

void TaraturaUniversaleWindow::apriTaratura() {
    if (modificata_) {
        const RispostaAvviso r =
            Avviso(this, StileAvviso::SiNoAnnulla, q("Nome Taratura = " + nome_), {},
                   q("Salvare la Taratura?  " + nome_));
        // Closing the question without an answer counts as "Annulla". "No" goes on and gives up
        // the changes, since leggi() reads the files again; "Si" goes on only if the save worked.
        if (r == Bottone::Annulla || r == Bottone::Nessuno) return;
        if (r == Bottone::Si && !scrivi()) return;
    }
    ApriTaraturaDialog m(s_.dati, this, &s_.impostazioni);
    m.exec();
    if (m.scelta()) nome_ = *m.scelta();
    // Chosen or not, the calibration is read again from its files.
    leggi();
}

bool TaraturaUniversaleWindow::anteprima(bool stampa) {
    // The test page uses the values on screen, saved or not, with `lay_` rebuilt to match the
    // grid.
    print::ricostruisciPannelli(print::numeraCaselle(g_), lay_);
    // All 90 numbers of all 96 panels are marked, so every box position can be compared with the
    // paper. Both indexes count from 1.
    print::SegniSchedina segni(96);
    for (std::size_t c = 1; c <= 96; ++c)
        for (std::size_t n = 1; n <= 90; ++n) segni[c][n] = 1;
    const QString stampante = q(s_.impostazioni.StampanteCorrente);
    auto doc = std::make_shared<preview::cPrinterPreview>();
    // If the document cannot be opened on the current printer, the user is told and the method
    // returns false with nothing drawn.
    if (!print::apriDocumentoStampa(*doc, infoStampantePerNome(stampante))) {
        erroreStampante(this);
        return false;
    }
    doc->setFontSize(12);
    print::disegnaSchedina(*doc, commento_, segni, t_, lay_, "Nome Schedina N° 6+");
    return concludiPaginaDiProva(this, doc, stampa, stampante, s_.impostazioni.StampanteCorrente,
                                 filePdf_);
}

// Asks about unsaved changes as apriTaratura() does. "No" still closes with OK and hands the
// values to the session without writing them to file.
void TaraturaUniversaleWindow::ok() {
    if (modificata_) {
        const RispostaAvviso r =
            Avviso(this, StileAvviso::SiNoAnnulla, q("Nome Taratura = " + nome_), {},
                   q("Salvare la Taratura?  " + nome_));
        if (r == Bottone::Annulla || r == Bottone::Nessuno) return;
        if (r == Bottone::Si && !scrivi()) return;
    }
    // What slip printing uses from now on, saved or not.
    print::ricostruisciPannelli(print::numeraCaselle(g_), lay_);
    // Only these five fields are copied, not the whole of `lay_`, so the rest of the session's
    // layout keeps its values.
    s_.layoutStampa.PannelliValori = lay_.PannelliValori;
    s_.layoutStampa.PannelliVoci = lay_.PannelliVoci;
    s_.layoutStampa.PannelliNumero = lay_.PannelliNumero;
    s_.layoutStampa.SchedinaFattore1 = t_.SchedinaFattore1;
    s_.layoutStampa.SchedinaFattore2 = t_.SchedinaFattore2;
    s_.impostazioni.NomeTaratura = nome_;
    QDialog::accept();
}

// The Esc key and the title bar's close button come here too, as in any QDialog. Files already
// written by a save command stay as they are; only the session's layout and calibration name go
// back.
void TaraturaUniversaleWindow::reject() {
    // "Annulla" saves nothing and leaves the session as it was.
    s_.layoutStampa = layout0_;
    s_.impostazioni.NomeTaratura = nome0_;
    QDialog::reject();
}

// Reached from both ok() and reject(), so the place is kept in either case. The number 91 must
// match the one the constructor restores with.
void TaraturaUniversaleWindow::done(int r) {
    salvaPosizione(this, s_.impostazioni, 91);
    QDialog::done(r);
}

}  // namespace klb::gui
