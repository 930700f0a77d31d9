/*
 * Builds the widgets and modal dialogs that work on a sheet of filter columns: its table view, the
 * 9 by 10 number board, the yearly and distribution tables, and the choosers for sources, files,
 * ranges, settings and limits. The free functions create a widget or fill one from core data, and
 * keep no state of their own. The dialogs mostly collect a choice that the caller reads back
 * afterwards; the equal-points dialog differs, writing into the caller's tables as the user types
 * and undoing it in done(). Wherever hit values 0 to 6 lie across a grid, value v sits in column v
 * + 1, after the titles.
 */
#include "gui/filters/FilterToolDialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "core/archive/archive_stats.h"
#include "core/base/settings.h"
#include "core/condition_windows/condition_dialog.h"
#include "core/system/system_manager.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
// The two colours tell the measures apart in the titles and the level lists; the file manager
// reuses them just to alternate its rows.
const QColor kPunti = kRosa;
const QColor kConsecutivi = kPesca;
// The equal-points dialog saves and restores under this number too, so a change here affects three
// dialogs.
constexpr int kPosizioneDialoghi = 13;  // shared by the range and settings dialogs
constexpr int kPosizioneGestione = 19;

// Only the reject side is connected here. Each caller must connect accepted() itself, because some
// dialogs check their input before they close and others accept at once.
QDialogButtonBox* okAnnulla(QDialog* d) {
    auto* b = new QDialogButtonBox(d);
    auto* ok = b->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK");
    auto* no = b->addButton("Annulla", QDialogButtonBox::RejectRole);
    no->setObjectName("Annulla");
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

// A negative total is raised to 0, so the range stays valid and 0 is then the one value that can
// be entered. The field starts at 0, which is below the first row, since rows count from 1.
QSpinBox* campoRange(QWidget* parent, int totale, const char* nome) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(nome);
    s->setRange(0, std::max(totale, 0));
    s->setValue(0);
    return s;
}
}  // namespace

// Reads righe[0] to righe[3], so a notice must carry four lines even when some are blank.
void mostraAvviso(QWidget* parent, const AvvisoFiltro& a) {
    Avviso(parent, StileAvviso::Ok, q(a.titolo), q(a.righe[0]), q(a.righe[1]), q(a.righe[2]),
           q(a.righe[3]));
}

// Row 0 is points and row 1 consecutives, the same order as the `misura` index used by the
// settings dialog. Callers turn a pressed column c back into the value c - 1.
GridWidget* grigliaPresenze(QWidget* parent, int larghezzaTitoli, int larghezzaValori,
                            int altezza) {
    auto* g = new GridWidget(2, 8, parent);
    g->setObjectName("MSFColFilRis");
    g->setFixedCols(1);
    g->setText(0, 0, "Punti");
    g->setText(1, 0, "Consecutivi");
    g->setCellBackground(0, 0, kPunti);
    g->setCellBackground(1, 0, kConsecutivi);
    g->setColumnWidthTwips(0, larghezzaTitoli);
    for (int v = 0; v <= 6; ++v) {
        g->setText(0, v + 1, " " + QString::number(v));
        g->setText(1, v + 1, " " + QString::number(v));
        g->setColumnWidthTwips(v + 1, larghezzaValori);
        g->setColumnAlignment(v + 1, Qt::AlignCenter);
    }
    g->widenColumnsToText();  // "Consecutivi" whole at the font in use
    g->setRowHeightTwips(0, altezza);
    g->setRowHeightTwips(1, altezza);
    // Twips become pixels at 96 per inch, 1440 twips to the inch: with a height of 420 the two
    // rows take 2 * 420 * 96 / 1440 = 56 pixels, plus 4 for the border.
    g->setFixedHeight(2 * altezza * 96 / 1440 + 4);
    return g;
}

// The position in the list is the level itself, so the entries of vociLivello() must stay in level
// order, with "no level" first. The object name carries measure and value: points 3 is "CombRec3",
// consecutives 3 is "CombRec23".
QComboBox* listaLivelli(QWidget* parent, int misura, int valore) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString(misura == 0 ? "CombRec%1" : "CombRec2%1").arg(valore));
    for (const char* t : vociLivello()) c->addItem(t);
    QPalette p = c->palette();
    p.setColor(QPalette::Button, misura == 0 ? kPunti : kConsecutivi);
    c->setPalette(p);
    return c;
}

// The model must be complete enough to be measured: its headings, the font of its second column
// and its row count all go into the widths. Those are worked out once, here, and do not follow
// later changes of the model.
QTableView* vistaFoglio(QWidget* parent, QAbstractItemModel* modello,
                        std::initializer_list<int> larghezze) {
    auto* v = new QTableView(parent);
    v->setObjectName("MSFGrande");
    v->setModel(modello);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(18);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each column at least as wide as its heading in the font in use, the
    // numbers column as wide as a group of ten two-digit numbers in its own
    // font (a longer row shows whole in its tooltip).
    QHeaderView* h = v->horizontalHeader();
    // The font comes from the model's first row because that is what the cells are drawn with. If
    // the model gives none, value<QFont>() falls back to the default font.
    const QFont numeri = modello->index(0, 1).data(Qt::FontRole).value<QFont>();
    const int dieci = QFontMetrics(numeri).horizontalAdvance(QString::fromStdString(
                          testoNumeriInOrdine({81, 82, 83, 84, 85, 86, 87, 88, 89, 90}))) +
                      2 * v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int c = 0, totale = 0;
    for (int l : larghezze) {
        // The given width is a minimum in twips: 480 becomes 32 pixels, and the heading's own
        // width wins when it is larger.
        int w = std::max(l * 96 / 1440, h->sectionSizeHint(c));
        if (c == 0)  // the row's number, up to the last row's
            w = std::max(w,
                         v->fontMetrics().horizontalAdvance(QString::number(modello->rowCount())) +
                             2 * v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8);
        if (c == 1) w = std::max(w, dieci);
        v->setColumnWidth(c++, w);
        // The sum is taken after the widening, so the minimum width below fits the real columns
        // and not the requested ones.
        totale += w;
    }
    // Every column in view without scrolling sideways.
    v->setMinimumWidth(totale + v->verticalScrollBar()->sizeHint().width() + 2 * v->frameWidth());
    v->setMinimumHeight(200);
    return v;
}

// Fills da and a with one-based rows and returns whether the user said yes; both are set even when
// the answer is no. The range always includes the current row and runs unbroken between its ends:
// with row 5 current and rows 8 and 10 selected it is 5 to 10, and the question names those ends.
bool confermaEliminazione(QWidget* parent, QTableView* vista, int corrente, int& da, int& a) {
    da = a = corrente;
    for (const QModelIndex& i : vista->selectionModel()->selectedRows()) {
        da = std::min(da, i.row() + 1);
        a = std::max(a, i.row() + 1);
    }
    const QString riga = da == a
                             ? QString("Eliminare la colonne N°=  %1").arg(da)
                             : QString("Eliminare le colonne dalla=  %1 Alla=  %2").arg(da).arg(a);
    return Avviso(parent, StileAvviso::SiNo, "Elimina Colonne:", "", riga) == Bottone::Si;
}

// Number n lies at row (n - 1) / 10 and column (n - 1) % 10, so 37 is at row 3, column 6. The
// painting and the key handling rely on the same layout.
GridWidget* quadranteNumeri(QWidget* parent) {
    auto* g = new GridWidget(9, 10, parent);
    g->setObjectName("MSFQuadrante");
    for (int r = 0; r < 9; ++r) {
        g->setRowHeightTwips(r, 260);
        for (int c = 0; c < 10; ++c) g->setText(r, c, " " + QString::number(10 * r + c + 1));
    }
    for (int c = 0; c < 10; ++c) {
        g->setColumnWidthTwips(c, 480);
        g->setColumnAlignment(c, Qt::AlignCenter);
    }
    QFont f = g->font();
    f.setPointSize(8);
    g->setFont(f);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The size is read from the headers, so it has to follow the row heights and column widths set
    // above. With the scroll bars off, a smaller size would leave numbers out of reach.
    g->setFixedSize(g->horizontalHeader()->length() + 4, g->verticalHeader()->length() + 4);
    return g;
}

// Both arrays are indexed by the number itself, 1 to 90; element 0 is not read.
void dipingiQuadrante(GridWidget* g, const Appartenenza& numeri,
                      const std::array<std::int32_t, 91>& pronostico) {
    g->setFilling(true);
    for (std::size_t n = 1; n <= 90; ++n) {
        QColor c;
        // The row's own mark comes before the forecast: a number that is in both shows red, and
        // grey is left for forecast numbers not marked in the row.
        if (numeri[n] == 1)
            c = kRosso;
        else if (pronostico[n] >= 1)
            c = QColor(159, 159, 159);
        else
            c = Qt::black;
        g->setCellBackground(static_cast<int>(n - 1) / 10, static_cast<int>(n - 1) % 10, c);
        g->setCellForeground(static_cast<int>(n - 1) / 10, static_cast<int>(n - 1) % 10, Qt::white);
    }
    g->setFilling(false);
}

// Returns true when the key was used, so the caller can pass on the others. Space, + and S mark
// the current number; Backspace, - and C unmark it. Marking is explicit and not a toggle, so
// repeating a key on the same number does no harm.
bool tastoQuadrante(GridWidget* g, const QKeyEvent* e,
                    const std::function<void(int n, int stato)>& segna) {
    const QString t = testoBattuto(e);
    const bool togli = e->key() == Qt::Key_Backspace || t == "-" || t == "C" || t == "c";
    const bool metti = t == " " || t == "+" || t == "S" || t == "s";
    if (!togli && !metti) return false;
    const int n = 10 * g->currentRow() + g->currentColumn() + 1;
    segna(n, metti ? 1 : 0);
    // The one-based number is also the zero-based index of the next cell. From 37 the cursor goes
    // to row 3, column 7, which is 38; from 90 the remainder is 0 and it wraps to number 1.
    const int dopo = n % 90;
    g->setCurrentCell(dopo / 10, dopo % 10);
    return true;
}

// The last row is written only when the statistics have averages. Its title "Media" is also the
// mark by which ordinaTabellaAnni() recognises it, so the two texts must stay equal.
void riempiTabellaAnni(GridWidget* g, const StatisticheCondizione& st) {
    g->setFilling(true);
    // One heading row, one row per year and perhaps the averages: five years with averages make 7
    // rows. The 8 columns are the year and the values 0 to 6.
    g->setDimensions(static_cast<int>(st.anni.size()) + 1 + (st.media.empty() ? 0 : 1), 8);
    g->setFixedRows(1);
    g->setText(0, 0, "Anno");
    for (int v = 0; v <= 6; ++v) {
        g->setText(0, v + 1, QString(" %1").arg(v));
        g->setColumnWidthTwips(v + 1, 460);
    }
    g->setColumnWidthTwips(0, 600);
    int r = 1;
    for (const ConteggioAnno& a : st.anni) {
        g->setText(r, 0, q(a.anno));
        for (int v = 0; v <= 6; ++v)
            g->setText(r, v + 1, QString::number(a.conteggi[static_cast<std::size_t>(v)]));
        ++r;
    }
    if (!st.media.empty()) {
        g->setText(r, 0, "Media");
        for (int v = 0; v <= 6; ++v)
            g->setText(r, v + 1, q(st.media[static_cast<std::size_t>(v)]).trimmed());
    }
    g->setFilling(false);
    g->widenColumnsToText();  // "Media" and its decimals whole
}

// `versi` holds one direction per column and belongs to the caller, which must keep it between
// clicks for the order to alternate. A column outside 0 to 7, or a table with nothing under its
// heading, leaves everything as it was.
void ordinaTabellaAnni(GridWidget* g, int colonna, std::array<int, 8>& versi) {
    if (colonna < 0 || colonna > 7 || g->rowCount() < 2) return;
    // "Media" stays the last row whatever the order.
    const int ultima = g->rowCount() - 1;
    QStringList media;
    const bool conMedia = g->text(ultima, 0) == "Media";
    // The averages are lifted out by shortening the grid before the sort, then written back below
    // it. Left in place, that row would be sorted among the years.
    if (conMedia) {
        for (int c = 0; c < 8; ++c) media << g->text(ultima, c);
        g->setRowCount(ultima);
    }
    auto& verso = versi[static_cast<std::size_t>(colonna)];
    g->sortNumeric(colonna, verso == 0);
    // Flipped after use, so a column whose entry is 0 sorts with true first, then false, then true
    // again.
    verso ^= 1;
    if (conMedia) {
        g->setRowCount(ultima + 1);
        for (int c = 0; c < 8; ++c) g->setText(ultima, c, media[c].trimmed());
    }
    g->setCurrentCell(g->rowCount() - 1, 0);
}

// Needs the heading and seven value rows; a smaller grid is left untouched.
void riempiDistribuzione(GridWidget* g, const DistribuzioneFiltro& d) {
    if (g->rowCount() < 8) return;
    g->setFilling(true);
    // The counts are written by position, value v into row v + 1. Sorting on column 1 first undoes
    // an order the user may have chosen, otherwise counts would land beside the wrong values.
    g->sortNumeric(1, false);
    // When there were too many columns to count, the first column carries a message over four rows
    // and d.conteggi is not read.
    if (d.troppe) {
        const char* t[] = {"Troppe", "Colonne", "Max:", "2000000"};
        for (int i = 0; i < 4; ++i) g->setText(i + 1, 0, t[i]);
    } else {
        for (int v = 0; v <= 6; ++v)
            g->setText(v + 1, 0, QString(" %1").arg(d.conteggi[static_cast<std::size_t>(v)]));
    }
    g->setFilling(false);
}

// --- source chooser --------------------------------------------------------

SorgenteImportDialog::SorgenteImportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("ColonneFiltroMatr");
    setWindowTitle("Inserisci Matrici Sistemi e Col. Vincenti:");
    auto* l = new QVBoxLayout(this);
    gruppo_ = new QButtonGroup(this);
    // The position of each entry becomes its button id, and scelta() casts that id to Sorgente.
    // The order here must therefore match the enum.
    const char* voci[] = {"Matrici", "Colonne Vincenti", "Sistemi",
                          "File Testo (solo colonne filtro)"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(voci[i], this);
        r->setObjectName(QString("Opzione%1").arg(i));
        gruppo_->addButton(r, i);
        l->addWidget(r);
    }
    // One source is checked from the start, so OK cannot be pressed without a choice.
    gruppo_->button(0)->setChecked(true);
    auto* b = okAnnulla(this);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    l->addWidget(b);
}

// The index must be one of the four button ids, 0 to 3; the group returns a null button for any
// other.
void SorgenteImportDialog::scegli(int i) { gruppo_->button(i)->setChecked(true); }

// Gives a source only after OK. Before the dialog has run, result() is still Rejected, so the
// answer is Nessuna then too.
SorgenteImportDialog::Sorgente SorgenteImportDialog::scelta() const {
    if (result() != QDialog::Accepted) return Nessuna;
    const int i = gruppo_->checkedId();
    return i >= Matrici && i <= FileTesto ? static_cast<Sorgente>(i) : Nessuna;
}

// --- manager of matrices and systems ---------------------------------------

GestioneColFiltroDialog::GestioneColFiltroDialog(const DataRoot& root, Impostazioni& imp,
                                                 Elenco elenco, QWidget* parent)
    : QDialog(parent),
      root_(root),
      imp_(imp),
      elenco_(elenco),
      sistemi_(elenco == Elenco::Sistemi) {
    // `elenco` fixes folder and extension for the dialog's whole life, and through sistemi_ also
    // whether files may be deleted.
    setObjectName("GestioneColFiltro");
    setWindowTitle("Gestione matrici   ...Colonne filtro:");
    auto* l = new QVBoxLayout(this);
    auto* fr = new QGroupBox("Inserisci  matrici + sistemi:", this);
    auto* fl = new QVBoxLayout(fr);
    lista_ = new GridWidget(1, 2, fr);
    lista_->setObjectName("MSFGestioneS");
    lista_->setFixedCols(1);
    lista_->setColumnWidthTwips(0, 1200);
    lista_->setColumnWidthTwips(1, 1870);
    lista_->setColumnAlignment(0, Qt::AlignCenter);
    lista_->setColumnAlignment(1, Qt::AlignCenter);
    lista_->setMinimumHeight(220);
    fl->addWidget(lista_);
    nome_ = new QLineEdit(fr);
    nome_->setObjectName("Text1");
    nome_->setReadOnly(true);
    fl->addWidget(nome_);
    l->addWidget(fr);
    auto* riga = new QHBoxLayout;
    auto* apriB = new QPushButton("Apri", this);
    apriB->setObjectName("CommApri");
    elimina_ = new QPushButton("Elimina", this);
    elimina_->setObjectName("CommGestione");
    elimina_->setToolTip(" Elimina sistema evidenziato ");
    // A saved system's column file is part of the system: not deleted here.
    elimina_->setEnabled(!sistemi_);
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("CommApriEsci");
    // With auto-default off, a button that has the focus does not take Enter over from "Apri".
    for (auto* b : {apriB, elimina_, annulla}) {
        b->setAutoDefault(false);
        riga->addWidget(b);
    }
    // Enter in the list opens, as in the other list dialogs.
    apriB->setDefault(true);
    l->addLayout(riga);
    connect(apriB, &QPushButton::clicked, this, &GestioneColFiltroDialog::apri);
    connect(elimina_, &QPushButton::clicked, this, &GestioneColFiltroDialog::elimina);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(lista_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { apri(); });
    // The row is -1 when the grid loses its current cell, and the name is then cleared.
    connect(lista_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        nome_->setText(r >= 0 ? lista_->text(r, 1) : QString());
    });
    riempi();
    ripristinaPosizione(this, imp_, kPosizioneGestione);
}

// Listing, opening and deleting all take the extension from here, so they agree on the file meant:
// "cna" for systems, "car" for quadri matrices, "cac" for the filter ones.
QString GestioneColFiltroDialog::estensione() const {
    return sistemi_ ? "cna" : elenco_ == Elenco::MatriciQuadro ? "car" : "cac";
}

// Reads the names from disk again each time, so it also serves as the refresh after a deletion.
void GestioneColFiltroDialog::riempi() {
    const auto nomi = nomiFile(root_, sistemi_ ? "klb" : "andor", estensione().toStdString());
    // The grid keeps at least one row. With no files that row is blank, and apri() and elimina()
    // recognise it by its empty name.
    const int n = std::max<int>(1, static_cast<int>(nomi.size()));
    lista_->setDimensions(n, 2);
    for (int r = 0; r < n; ++r) {
        const bool c = r < static_cast<int>(nomi.size());
        lista_->setText(r, 0, c ? (sistemi_ ? "Sistemi" : "Matrice") : QString());
        lista_->setText(r, 1, c ? q(nomi[static_cast<std::size_t>(r)]) : QString());
        lista_->setCellBackground(r, 0, r % 2 ? kConsecutivi : kPunti);
        lista_->setRowHeightTwips(r, 350);
    }
    lista_->setCurrentCell(0, 1);
    // Set directly because currentCellChanged is not emitted when the first row was already the
    // current one, as can happen after a deletion.
    nome_->setText(lista_->text(0, 1));
}

// The result is the bare file name with its extension, so a matrix listed as "prova" gives
// "prova.cac". Double click and button both end here.
void GestioneColFiltroDialog::apri() {
    const QString n = lista_->text(std::max(lista_->currentRow(), 0), 1);
    if (n.isEmpty()) return;  // an empty list names no file
    scelto_ = n + "." + estensione();
    accept();
}

// Tests sistemi_ again although the button is disabled for systems, so the rule holds however the
// method is reached. The list is read again only after the file has really gone.
void GestioneColFiltroDialog::elimina() {
    if (sistemi_) return;
    const int r = std::max(lista_->currentRow(), 0);
    const QString n = lista_->text(r, 1);
    if (n.isEmpty()) return;
    const QString f = n + "." + estensione();
    if (Avviso(this, StileAvviso::SiNo, "Nome colonne filtro = " + f, "",
               "Eliminare le colonne filtro   = " + f) != Bottone::Si)
        return;
    if (!eliminaFile(root_, "andor", n.toStdString(), estensione().toStdString())) {
        // The row stays: the file is still there.
        Avviso(this, StileAvviso::Ok, "Elimina:", "Impossibile eliminare il file", f);
        return;
    }
    riempi();
}

// OK, Annulla and closing the window all pass through done(), so the position is saved in each
// case. Clearing scelto_ keeps a caller from reading a name after a cancel.
void GestioneColFiltroDialog::done(int r) {
    salvaPosizione(this, imp_, kPosizioneGestione);
    if (r != QDialog::Accepted) scelto_.clear();
    QDialog::done(r);
}

// --- points and consecutives settings --------------------------------------

PresenzeDialog::PresenzeDialog(Modo modo, int totaleRighe, Impostazioni& imp, QWidget* parent,
                               TipoFoglio tipo)
    : QDialog(parent), modo_(modo), tipo_(tipo), set_(imp) {
    const bool quadro = tipo == TipoFoglio::Quadro;
    // Text import counts as a system import for the object name; only the title tells the two
    // apart.
    const bool sistema = modo == Modo::Sistema || modo == Modo::Testo;
    setObjectName(quadro ? (sistema ? "ColAndOrUsciteSist" : "ColAndOrUscite")
                         : (sistema ? "ColFilUsciteSistem" : "ColFilUscite"));
    setWindowTitle(modo == Modo::Punteggio ? "Modifica Punteggi"
                   : modo == Modo::Testo   ? "Inserire i punti per le colonne di Testo:"
                   : modo == Modo::Sistema ? (quadro ? "Importa sistemi:" : "Importazione sistema:")
                                           : "Importazione colonne vincenti:");
    auto* l = new QVBoxLayout(this);
    auto combos = [] {
        auto* h = new QHBoxLayout;
        h->addSpacing(110);
        return h;
    };
    // The points lists go above the grid and the consecutives lists below it, each next to its own
    // row.
    std::array<QHBoxLayout*, 2> righe = {combos(), combos()};
    for (int m = 0; m < 2; ++m)
        for (int v = 0; v <= 6; ++v) {
            auto* c = listaLivelli(this, m, v);
            combo_[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)] = c;
            righe[static_cast<std::size_t>(m)]->addWidget(c);
            // activated() comes from the user's choice only, not from setCurrentIndex(). dipingi()
            // depends on that: resetting the list of an accepted value to 0 would otherwise call
            // sceltaLivello() and switch the value off.
            connect(c, &QComboBox::activated, this,
                    [this, m, v](int i) { sceltaLivello(m, v, i); });
        }
    griglia_ = grigliaPresenze(this, 1200, 700, 420);
    // Column 0 holds the titles and is ignored; from column 1 on, the value is the column less
    // one.
    connect(griglia_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (c >= 1) commuta(r, c - 1);
    });
    l->addLayout(righe[0]);
    l->addWidget(griglia_);
    l->addLayout(righe[1]);
    if (quadro) {
        // A quadro's filter column has its hit counts only: no consecutives,
        // no recovery, no levels.
        griglia_->setText(0, 0, "Presenze");
        griglia_->setRowHidden(1, true);
        griglia_->setFixedHeight(420 * 96 / 1440 + 4);
        // The lists are hidden but still created, because dipingi() sets the index of all fourteen
        // whatever the sheet type.
        for (auto& riga : combo_)
            for (QComboBox* c : riga) c->hide();
    }

    auto* fr = new QGroupBox(
        modo == Modo::Punteggio ? "Modifica dalla colonna alla .." : "Importa colonne vincenti",
        this);
    auto* fl = new QHBoxLayout(fr);
    da_ = campoRange(fr, totaleRighe, "TextColUsc0");
    a_ = campoRange(fr, totaleRighe, "TextColUsc1");
    fl->addWidget(new QLabel("Da:", fr));
    fl->addWidget(da_);
    fl->addWidget(new QLabel("A:", fr));
    fl->addWidget(a_);
    fl->addWidget(new QLabel(QString("Valori  inseribili  Min. 0  Max. %1").arg(totaleRighe), fr));
    // Text import shows no range. The fields still exist, so da() and a() answer 0 unless
    // impostaIntervallo() was called.
    fr->setVisible(modo != Modo::Testo);
    l->addWidget(fr);
    auto* b = okAnnulla(this);
    connect(b, &QDialogButtonBox::accepted, this, &PresenzeDialog::premiOK);
    l->addWidget(b);
    ripristinaPosizione(this, set_, kPosizioneDialoghi);
}

int PresenzeDialog::da() const { return da_->value(); }
// The end is never before the start: with 5 and 0 entered the range is 5 to 5, so a single row
// needs only the first field.
int PresenzeDialog::a() const { return std::max(a_->value(), da_->value()); }
// The spin boxes bring values outside 0 to the total back to the nearest limit.
void PresenzeDialog::impostaIntervallo(int da, int a) {
    da_->setValue(da);
    a_->setValue(a);
}

// A value is 0 (off), 1 (accepted) or 2 (recovery, with a level). A press takes 0 to 1, 1 to 0 and
// 2 to 1, so a recovery needs two presses to be switched off. A quadro sheet has the points row
// only, and measure 1 is refused there.
void PresenzeDialog::commuta(int misura, int valore) {
    if (misura < 0 || misura > (tipo_ == TipoFoglio::Quadro ? 0 : 1) || valore < 0 || valore > 6)
        return;
    auto& s = (misura == 0 ? imp_.punti : imp_.consecutivi)[static_cast<std::size_t>(valore)];
    auto& l = (misura == 0 ? imp_.livelliPunti
                           : imp_.livelliConsecutivi)[static_cast<std::size_t>(valore)];
    if (s == 2) l = 0;  // a recovery toggled becomes accepted without level
    s = s == 1 ? 0 : 1;
    dipingi();
}

// The first entry of the list, level 0, switches the value off even if it was accepted; any other
// makes it a recovery. Choosing entry 2 for points 3 gives state 2 with level 2.
void PresenzeDialog::sceltaLivello(int misura, int valore, int livello) {
    auto& s = (misura == 0 ? imp_.punti : imp_.consecutivi)[static_cast<std::size_t>(valore)];
    auto& l = (misura == 0 ? imp_.livelliPunti
                           : imp_.livelliConsecutivi)[static_cast<std::size_t>(valore)];
    l = livello;
    s = livello == 0 ? 0 : 2;
    dipingi();
}

// Redraws everything from imp_, which is the only record of the choices; the widgets are never
// read back. A list shows its level in state 2 alone and returns to the first entry otherwise.
void PresenzeDialog::dipingi() {
    for (int m = 0; m < 2; ++m)
        for (int v = 0; v <= 6; ++v) {
            const int s = (m == 0 ? imp_.punti : imp_.consecutivi)[static_cast<std::size_t>(v)];
            const int l =
                (m == 0 ? imp_.livelliPunti : imp_.livelliConsecutivi)[static_cast<std::size_t>(v)];
            griglia_->setCellBackground(m, v + 1, s == 1 ? kCelestino : s == 2 ? kRosso : QColor());
            combo_[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)]->setCurrentIndex(
                s == 2 ? l : 0);
        }
}

// Settings that fail valida() bring up the notice and leave the dialog open with the choices as
// they were.
void PresenzeDialog::premiOK() {
    if (!imp_.valida()) {
        mostraAvviso(this, avvisoPresenzeMancanti(tipo_));
        return;
    }
    accept();
}

void PresenzeDialog::done(int r) {
    salvaPosizione(this, set_, kPosizioneDialoghi);
    QDialog::done(r);
}

// --- range and replacement -------------------------------------------------

IntervalloDialog::IntervalloDialog(bool sostituzione, int totaleRighe, Impostazioni& imp,
                                   QWidget* parent)
    : QDialog(parent), set_(imp) {
    // One class serves two forms. The search and replacement fields are created only for the
    // replacement, and the accessors give an empty string for the other.
    setObjectName(sostituzione ? "ColonneFiltroCambia" : "ColonneFiltroElimona");
    setWindowTitle(sostituzione ? "Sostituzione di Segni:" : "Elimina Colonne:");
    auto* l = new QVBoxLayout(this);
    if (sostituzione) {
        auto* g = new QGridLayout;
        // Lets through at most two digits and also an empty field, so callers can receive empty
        // text from either box.
        auto* numero = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), this);
        ricerca_ = new QLineEdit(this);
        ricerca_->setObjectName("TexPicche");
        ricerca_->setValidator(numero);
        sostituto_ = new QLineEdit(this);
        sostituto_->setObjectName("TexPiccheDue");
        sostituto_->setValidator(numero);
        g->addWidget(new QLabel("Ricerca:", this), 0, 0);
        g->addWidget(ricerca_, 0, 1);
        g->addWidget(new QLabel("Sostituisci con:", this), 1, 0);
        g->addWidget(sostituto_, 1, 1);
        l->addLayout(g);
    }
    auto* fr =
        new QGroupBox(sostituzione ? "Sostituisci dalla alla..." : "Elimina dalla alla...", this);
    auto* fl = new QHBoxLayout(fr);
    da_ = campoRange(fr, totaleRighe, "TextColUsc0");
    a_ = campoRange(fr, totaleRighe, "TextColUsc1");
    // A replacement proposes the sheet down to its last row, while a deletion starts with both
    // ends at 0 and the user has to name the rows.
    if (sostituzione) a_->setValue(totaleRighe);
    fl->addWidget(new QLabel("Da:", fr));
    fl->addWidget(da_);
    fl->addWidget(new QLabel("A:", fr));
    fl->addWidget(a_);
    l->addWidget(fr);
    auto* b = okAnnulla(this);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    l->addWidget(b);
    ripristinaPosizione(this, set_, kPosizioneDialoghi);
}

int IntervalloDialog::da() const { return da_->value(); }
// Same rule as in the settings dialog: an end smaller than the start becomes the start.
int IntervalloDialog::a() const { return std::max(a_->value(), da_->value()); }
QString IntervalloDialog::ricerca() const { return ricerca_ ? ricerca_->text() : QString(); }
QString IntervalloDialog::sostituto() const { return sostituto_ ? sostituto_->text() : QString(); }

void IntervalloDialog::done(int r) {
    salvaPosizione(this, set_, kPosizioneDialoghi);
    QDialog::done(r);
}

// --- equal points -----------------------------------------------------------

UgualiDialog::UgualiDialog(ColonneFiltro& t, Impostazioni& imp, std::function<void()> dopoModifica,
                           QWidget* parent)
    : QDialog(parent), t_(t), set_(imp), dopoModifica_(std::move(dopoModifica)) {
    setObjectName("ColonneFiltroUguali");
    setWindowTitle("Somma punti uguali:");
    // The limits are turned into the form shown to the user before copia_ is taken, so the copy is
    // in that form too. done() counts on this when it restores the copy and then converts.
    limitiPerDialogo(t_);
    copia_ = {t_.UgualiPuntiMin, t_.UgualiPuntiMax, t_.UgualiConsMin, t_.UgualiConsMax};
    // Computed once on opening; the labels and the check on OK use the same figures.
    inseribili_ = contaInseribili(t_);
    auto* l = new QHBoxLayout(this);
    auto* numero = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), this);
    for (int m = 0; m < 2; ++m) {
        auto* fr = new QGroupBox(m == 0 ? "Punti:" : "Consecutivi:", this);
        auto* g = new QGridLayout(fr);
        g->addWidget(new QLabel("Minimo", fr), 0, 1);
        g->addWidget(new QLabel("Massimo", fr), 0, 2);
        g->addWidget(new QLabel("Valori Inseribili", fr), 0, 3, 1, 2);
        for (int v = 0; v <= 6; ++v) {
            g->addWidget(
                new QLabel(m == 0 ? QString("Punti %1").arg(v) : QString("Consecutivi  %1").arg(v),
                           fr),
                v + 1, 0);
            for (int j = 0; j < 2; ++j) {
                // k numbers the four tables: 0 points minimum, 1 points maximum, 2 consecutives
                // minimum, 3 consecutives maximum. box_, copia_ and the list in letto() must all
                // keep this order.
                const int k = 2 * m + j;
                auto* e = new QLineEdit(fr);
                e->setObjectName(QString("Uguali%1_%2").arg(k).arg(v));
                e->setValidator(numero);
                e->setText(QString::number(
                    copia_[static_cast<std::size_t>(k)][static_cast<std::size_t>(v)]));
                box_[static_cast<std::size_t>(k)][static_cast<std::size_t>(v)] = e;
                g->addWidget(e, v + 1, j + 1);
                // textEdited() is emitted for typing but not for setText(), so filling or clearing
                // the boxes from code starts no calculation.
                connect(e, &QLineEdit::textEdited, this, [this, k, v] { letto(k, v); });
            }
            g->addWidget(new QLabel("0", fr), v + 1, 3);
            auto* in = new QLabel(
                QString(" %1").arg(m == 0 ? inseribili_.punti[static_cast<std::size_t>(v)]
                                          : inseribili_.consecutivi[static_cast<std::size_t>(v)]),
                fr);
            in->setObjectName(QString(m == 0 ? "LabIn2%1" : "LabCon2%1").arg(v));
            ins_[static_cast<std::size_t>(m)][static_cast<std::size_t>(v)] = in;
            g->addWidget(in, v + 1, 4);
        }
        auto* az = new QPushButton("Azzera", fr);
        az->setObjectName(QString("Command1%1").arg(m + 2));
        az->setToolTip(" Elimina la colonnina evidenziata ");
        az->setAutoDefault(false);
        connect(az, &QPushButton::clicked, this, [this, m] { azzera(m); });
        g->addWidget(az, 8, 0, 1, 5);
        l->addWidget(fr);
    }
    auto* destra = new QVBoxLayout;
    fram_ = new QGroupBox(this);
    fram_->setObjectName("FramSviluppo");
    auto* fl = new QVBoxLayout(fram_);
    barra_ = new QProgressBar(fram_);
    barra_->setObjectName("PictCalcolo");
    barra_->setTextVisible(false);
    barra_->setFixedHeight(14);
    segno_ = new QLabel(fram_);
    segno_->setObjectName("LabSegno");
    segno_->setAlignment(Qt::AlignCenter);
    fl->addWidget(barra_);
    fl->addWidget(segno_);
    // The progress frame stays out of sight until mostraAvanzamento() is first called.
    fram_->hide();
    destra->addWidget(fram_);
    destra->addStretch(1);
    auto* b = okAnnulla(this);
    b->setOrientation(Qt::Vertical);
    connect(b, &QDialogButtonBox::accepted, this, &UgualiDialog::premiOK);
    destra->addWidget(b);
    l->addLayout(destra);
    ripristinaPosizione(this, set_, kPosizioneDialoghi);
}

// Goes straight into the caller's table on every keystroke, so the recalculation sees the new
// limit. An emptied box reads as 0, which is "no limit" here.
void UgualiDialog::letto(int k, int v) {
    const std::int32_t x =
        box_[static_cast<std::size_t>(k)][static_cast<std::size_t>(v)]->text().toInt();
    std::array<std::int32_t, 7>* tab[] = {&t_.UgualiPuntiMin, &t_.UgualiPuntiMax, &t_.UgualiConsMin,
                                          &t_.UgualiConsMax};
    (*tab[k])[static_cast<std::size_t>(v)] = x;
    calcola();
}

// The limits must be in table form just while the callback runs and in dialog form before and
// after. Without a callback it returns before the first conversion, so the form stays the
// dialog's.
void UgualiDialog::calcola() {
    if (!dopoModifica_) return;
    // A run reads 11111 for "no limit"; the dialog shows and edits 0.
    limitiPerTabelle(t_);
    dopoModifica_();
    limitiPerDialogo(t_);
}

// Called with the state of a running calculation. A maximum of 0 makes Qt show a busy bar instead
// of a share done.
void UgualiDialog::mostraAvanzamento(int valore, int massimo, const QString& testo) {
    fram_->show();
    barra_->setRange(0, massimo);
    barra_->setValue(valore);
    segno_->setText(testo);
}

// Clears minimum and maximum of one measure, boxes and tables together, since setText() does not
// reach letto(). The recalculation then runs once for all fourteen fields.
void UgualiDialog::azzera(int m) {
    for (int j = 0; j < 2; ++j)
        for (int v = 0; v <= 6; ++v) {
            box_[static_cast<std::size_t>(2 * m + j)][static_cast<std::size_t>(v)]->setText("0");
            (j == 0 ? (m == 0 ? t_.UgualiPuntiMin : t_.UgualiConsMin)
                    : (m == 0 ? t_.UgualiPuntiMax
                              : t_.UgualiConsMax))[static_cast<std::size_t>(v)] = 0;
        }
    calcola();
}

// A limit that fails the check keeps the dialog open and puts the cursor in the minimum box of the
// value concerned: consecutives 3 leads to box_[2][3].
void UgualiDialog::premiOK() {
    if (auto e = verificaLimitiUguali(t_, inseribili_)) {
        mostraAvviso(this, avvisoLimiteErrato());
        QLineEdit* b =
            box_[static_cast<std::size_t>(2 * e->misura)][static_cast<std::size_t>(e->valore)];
        b->setFocus();
        b->selectAll();
        return;
    }
    // Must come before accept(), which runs done() at once; done() would otherwise put the old
    // limits back.
    convalidati_ = true;
    accept();
}

void UgualiDialog::done(int r) {
    salvaPosizione(this, set_, kPosizioneDialoghi);
    // Any way out other than a valid OK restores the limits held on opening. This precedes
    // limitiPerTabelle() because copia_ is in dialog form, and the caller must get the table form
    // back in both cases.
    if (!convalidati_) {
        t_.UgualiPuntiMin = copia_[0];
        t_.UgualiPuntiMax = copia_[1];
        t_.UgualiConsMin = copia_[2];
        t_.UgualiConsMax = copia_[3];
    }
    limitiPerTabelle(t_);
    QDialog::done(r);
}

// --- frequency -------------------------------------------------------------

FrequenzaDialog::FrequenzaDialog(const FrequenzaArchivio& f, QWidget* parent) : QDialog(parent) {
    setObjectName("FramFrequenza");
    setWindowTitle("Frequenza Numeri:");
    auto* l = new QVBoxLayout(this);
    // A failed reading puts its error above the grid; the grid is still built, from whatever
    // f.numeri holds.
    if (!f.letto) {
        auto* e = new QLabel(q(f.errore), this);
        e->setObjectName("ErroreFrequenza");
        e->setStyleSheet("color: rgb(192,0,0);");
        e->setWordWrap(true);
        l->addWidget(e);
    }
    griglia_ = new GridWidget(91, 6, this);
    griglia_->setObjectName("MSFrequenza");
    griglia_->setFixedRows(1);
    griglia_->setFixedCols(1);
    const char* titoli[] = {"Val", "Usciti", "Frequenza", "Ritardo", "Rit.Max", "Ciclo"};
    const int larghezze[] = {350, 650, 850, 650, 650, 520};
    griglia_->setFilling(true);
    for (int c = 0; c < 6; ++c) {
        griglia_->setText(0, c, titoli[c]);
        // The extra 120 twips add 8 pixels to each column.
        griglia_->setColumnWidthTwips(c, larghezze[c] + 120);
        griglia_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int n = 1; n <= 90; ++n) {
        // Grid row and array index are both the number itself, because row 0 holds the headings
        // and element 0 of the array is not used.
        const StatisticaUscite& s = f.numeri[static_cast<std::size_t>(n)];
        griglia_->setText(n, 0, QString(" %1").arg(n));
        griglia_->setText(n, 1, QString(" %1").arg(s.Usciti));
        griglia_->setText(n, 2, q(testoDueDecimali(s.Frequenza)));
        griglia_->setText(n, 3, QString(" %1").arg(s.Ritardo));
        griglia_->setText(n, 4, QString(" %1").arg(s.RitMax));
        griglia_->setText(n, 5, q(testoCiclo(s.Ciclo, 4)));
        // Level 2 shows the cycle in red and level 1 in orange, both bold; level 0 stays plain
        // black.
        const int c = livelloCiclo(s.Ciclo);
        griglia_->setCellForeground(n, 5,
                                    c == 2   ? QColor(255, 0, 0)
                                    : c == 1 ? QColor(255, 128, 0)
                                             : QColor(Qt::black));
        griglia_->setCellBold(n, 5, c > 0);
        griglia_->setRowHeightTwips(n, 210);
    }
    griglia_->widenColumnsToText();
    griglia_->setFilling(false);
    griglia_->setMinimumSize(420, 420);
    // The headings are ordinary cells in row 0, so a sort starts from a cell press there, and
    // presses on the number rows are ignored.
    connect(griglia_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton) {
        if (r != 0 || c < 0 || c > 7) return;
        // Each header click sorts the other way round.
        griglia_->sortNumeric(c, ordine_[static_cast<std::size_t>(c)] == 0);
        ordine_[static_cast<std::size_t>(c)] ^= 1;
    });
    l->addWidget(griglia_);
}

}  // namespace klb::gui
