/*
 * Builds a fixed grid of 90 three-row blocks and refills it from a background ranking. carica
 * reads the draws into estrazioni_, calcola copies them with the ticks into a job, and fine,
 * called when the job ends, either starts another ranking or has mostra write the result. One job
 * runs at a time: changes made meanwhile set the single flag ancora_, so several clicks cost one
 * more run. The grid and the waiting sign trade places around the run.
 */
#include "gui/stats/NumeriSpiaWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/analysis/AnalysisSupport.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/GridWidget.h"
#include "gui/common/HelpWindow.h"
#include "gui/common/JobRunner.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/WindowPlacement.h"
#include "gui/stats/StatsWindow.h"

namespace klb::gui {

namespace {
const QColor kVerdeSpia = kVerdeScuro;  // 16384
const QColor kSeparatore = kCiano;      // QBColor(11)

// 13125 by 7350 twips, frame and title included.
QSize dimensioneSpia(const QWidget& w) {
    // Twips are 1440 to the inch, so at 96 dpi this gives 875 by 490 pixels; each axis uses its
    // own dpi.
    return {twipsToPixels(13125, w.logicalDpiX()), twipsToPixels(7350, w.logicalDpiY())};
}
}  // namespace

NumeriSpiaWindow::NumeriSpiaWindow(MainFrame& w) : QWidget(nullptr), w_(w), s_(w.sessione()) {
    setObjectName("NumeriSpia");
    setWindowTitle(" I primi 10 numeri Spia:");
    job_ = new JobRunner(s_, this);
    connect(job_, &JobRunner::finito, this, &NumeriSpiaWindow::fine);
    auto* fuori = new QVBoxLayout(this);
    problema_ = new QLabel(this);
    problema_->setObjectName("LabelSelezione");
    problema_->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
    problema_->setWordWrap(true);
    problema_->hide();
    fuori->addWidget(problema_);

    auto* sopra = new QHBoxLayout;
    auto* f2 = new QGroupBox("Estrazioni da elaborare dopo il numero Spia:", this);
    f2->setObjectName("Frame2");
    auto* l2 = new QGridLayout(f2);
    const char* nomi[6] = {"Prima Estrazione",  "Seconda Estrazione", "Terza Estrazione",
                           "Quarta Estrazione", "Quinta Estrazione",  "Sesta Estrazione"};
    for (int k = 0; k < 6; ++k) {
        auto* c = new QCheckBox(nomi[k], f2);
        c->setObjectName(QString("CheckQaleEstr%1").arg(k + 1));
        c->setChecked(k == 0);
        // Connected after setChecked, so ticking the first box during construction does not start
        // a ranking before the grid and the waiting sign exist.
        connect(c, &QCheckBox::toggled, this, [this] { calcola(); });
        check_[static_cast<std::size_t>(k)] = c;
        // Fills downwards, three boxes to a column: k = 4, the fifth draw, lands in row 1 of
        // column 1.
        l2->addWidget(c, k % 3, k / 3);
    }
    sopra->addWidget(f2);

    auto* f1 = new QGroupBox(this);
    f1->setObjectName("Frame1");
    auto* l1 = new QVBoxLayout(f1);
    piu_ = new QRadioButton("Più Frequenti", f1);
    piu_->setObjectName("OptionPiu");
    piu_->setChecked(true);
    meno_ = new QRadioButton("Meno Frequenti", f1);
    meno_->setObjectName("Option2Meno");
    l1->addWidget(piu_);
    l1->addWidget(meno_);
    // The two radio buttons exclude each other, so piu_ toggles whichever one is clicked.
    // Connecting meno_ as well would ask for every ranking twice.
    connect(piu_, &QRadioButton::toggled, this, [this] { calcola(); });
    sopra->addWidget(f1);

    auto* date = new QVBoxLayout;
    label1_ = new QLabel("Concorsi in Gioco:", this);
    label1_->setObjectName("Label1");
    label2_ = new QLabel(QString(27, '-'), this);
    label2_->setObjectName("Label2");
    label3_ = new QLabel(QString(27, '-'), this);
    label3_->setObjectName("Label3");
    for (QLabel* l : {label1_, label2_, label3_}) date->addWidget(l);
    sopra->addLayout(date);
    sopra->addStretch(1);

    auto* comandi = new QVBoxLayout;
    auto* help = bottoneHelp(this);
    comandi->addWidget(help, 0, Qt::AlignRight);
    auto* com = new QToolButton(this);
    com->setObjectName("Com");
    com->setToolTip("  Impostazione di ricerca dell'archivio  ");
    com->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    com->setText("Ricerca");
    com->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    com->setFixedSize(64, 48);
    connect(com, &QToolButton::clicked, this, [this] { impostaRicerca(); });
    comandi->addWidget(com, 0, Qt::AlignRight);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Cancella");
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { close(); });
    comandi->addWidget(ok, 0, Qt::AlignRight);
    sopra->addLayout(comandi);
    fuori->addLayout(sopra);

    auto* legenda = new QLabel(
        "In verde i numeri Spia, in Rosso i numeri che sono usciti di più dopo il numero Spia, in nero "
        "quante volte e uscito il singolo numero dopo il numero Spia. In azzurro i numeri che sono usciti "
        "di meno dopo il numero Spia.",
        this);
    legenda->setObjectName("Label4");
    legenda->setWordWrap(true);
    fuori->addWidget(legenda);

    // One heading row plus 90 blocks of three makes 271 rows; column 0 is for the spy and columns
    // 1 to 10 for the ranked numbers. mostra computes its rows from this layout, so the two must
    // change together.
    grid_ = new GridWidget(271, 11, this);
    grid_->setObjectName("MSFlexNP");
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    // Light green beyond the cells; the cells themselves stay white.
    QPalette pal = grid_->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
    grid_->setPalette(pal);
    QFont f = grid_->font();
    // Bold is the default for the whole grid, which is why mostra turns it off for the counts.
    f.setBold(true);
    grid_->setFont(f);
    for (int c = 0; c <= 10; ++c) {
        grid_->setColumnWidthTwips(c, 700);
        grid_->setColumnAlignment(c, Qt::AlignCenter);
        if (c > 0) grid_->setText(0, c, QString::number(c));
    }
    for (int r = 0; r < 271; ++r) {
        grid_->setRowHeightTwips(r, 255);
        // Rows divisible by 3 are the separators, which mostra colours, so they are left out here
        // along with the heading row.
        if (r > 0 && r % 3 != 0)
            for (int c = 1; c <= 10; ++c) grid_->setCellBackground(r, c, Qt::white);
    }
    fuori->addWidget(grid_, 1);
    // `ComAttesa`: stands in the grid's place while the ranking runs.
    auto* attesa = new QPushButton("Attendi:", this);
    attesa->setObjectName("ComAttesa");
    QFont fa = attesa->font();
    fa.setBold(true);
    fa.setPointSizeF(13.5);
    attesa->setFont(fa);
    attesa->setFixedSize(217, 145);  // 3255 by 2175 twips
    attesa->setFocusPolicy(Qt::NoFocus);
    attesa->hide();
    fuori->addWidget(attesa, 1, Qt::AlignCenter);
    attesa_ = attesa;
    resize(dimensioneSpia(*this));

    // These come last because carica writes the labels and calcola swaps grid_ with attesa_.
    // carica goes first, as calcola ranks whatever it left in estrazioni_.
    carica();
    calcola();
}

NumeriSpiaWindow::~NumeriSpiaWindow() {
    // The job is a child object, deleted by the base class after this class's members are gone.
    // Waiting here lets a run end while they still exist.
    if (job_) job_->attendi();
}

bool NumeriSpiaWindow::inCorso() const { return job_->inCorso(); }
void NumeriSpiaWindow::attendi() { attendiLavoro(*job_); }

void NumeriSpiaWindow::posiziona() {
    // Not the size its contents ask while "Attendi:" stands in for the grid.
    dimensionaFinestra(this, dimensioneSpia(*this));
    // The constructor sets no parent, but if the window has been put inside another widget it is
    // that outer one that gets placed. closeEvent makes the same choice, so the place saved and
    // the place restored belong to the same widget.
    QWidget* f = parentWidget() ? parentWidget() : this;
    ripristinaPosizione(f, s_.impostazioni, kPosizioneSpia);
}

void NumeriSpiaWindow::closeEvent(QCloseEvent* e) {
    const QWidget* f = parentWidget() ? parentWidget() : this;
    salvaPosizione(f, s_.impostazioni, kPosizioneSpia);
    e->accept();
}

void NumeriSpiaWindow::carica() {
    const SelezioneLetta l = leggiSelezione(s_);
    problema_->setText(l.problema);
    problema_->setVisible(!l.problema.isEmpty());
    // The ranking uses the draws estrazioniSpia picks from the selection, not the whole of it, and
    // the two period labels are taken from those same draws.
    const auto usate = estrazioniSpia(l.estrazioni);
    estrazioni_.assign(usate.begin(), usate.end());
    const auto periodo = periodoSpia(estrazioni_);
    label2_->setText(QString::fromStdString(periodo[0]));
    label3_->setText(QString::fromStdString(periodo[1]));
}

void NumeriSpiaWindow::calcola() {
    // Nothing is queued during a run. The flag is enough, because fine calls calcola again and
    // that reads the ticks, the choice and the draws as they are by then.
    if (job_->inCorso()) {
        ancora_ = true;
        return;
    }
    std::array<bool, 6> seguenti{};
    for (std::size_t k = 0; k < 6; ++k) seguenti[k] = check_[k]->isChecked();
    piuInCorso_ = piu_->isChecked();
    // A new result object for each run, shared with the job, so the worker fills memory that stays
    // alive whatever happens to risultato_.
    auto ris = std::make_shared<RisultatoSpia>();
    risultato_ = ris;
    grid_->hide();
    attesa_->show();
    // Draws, ticks and choice are captured by value. carica may replace estrazioni_ during the run
    // without disturbing the worker, which never reads the window.
    job_->avvia([ris, estrazioni = estrazioni_, seguenti, piu = piuInCorso_](const ProgressSink&,
                                                                             std::stop_token) {
        *ris = calcolaSpia(estrazioni, seguenti, piu);
    });
}

void NumeriSpiaWindow::fine(bool interrotto) {
    attesa_->hide();
    grid_->show();
    if (ancora_) {
        // Cleared before calcola, or the next end would start yet another ranking, and so on
        // without end. The result just finished is dropped, since it answers the old choices.
        ancora_ = false;
        calcola();
        return;
    }
    // An interrupted run leaves the grid as it was. The colour follows piuInCorso_, the choice the
    // run started with, rather than the button's present state.
    if (!interrotto && risultato_) mostra(*risultato_, piuInCorso_);
}

void NumeriSpiaWindow::mostra(const RisultatoSpia& r, bool piu) {
    label1_->setText(QString("Concorsi in Gioco:%1").arg(r.esaminate));

    grid_->setFilling(true);
    for (int s = 1; s <= 90; ++s) {
        const ClassificaSpia& c = r.spia[static_cast<std::size_t>(s)];
        // Spy 1 takes rows 1, 2 and 3, and spy 90 takes rows 268, 269 and 270, the last of the
        // grid.
        const int conta = 3 * s - 2, numeri = 3 * s - 1, sep = 3 * s;
        grid_->setText(conta, 0, QString::number(c.uscite));
        grid_->setText(numeri, 0, QString::number(s));
        grid_->setCellBold(numeri, 0, true);
        grid_->setCellForeground(numeri, 0, kVerdeSpia);
        for (int p = 0; p < 10; ++p) {
            grid_->setText(conta, p + 1, QString::number(c.conteggi[static_cast<std::size_t>(p)]));
            grid_->setCellBold(conta, p + 1, false);
            grid_->setText(numeri, p + 1, QString::number(c.numeri[static_cast<std::size_t>(p)]));
            grid_->setCellBold(numeri, p + 1, true);
            grid_->setCellForeground(numeri, p + 1, piu ? kRosso : kBlu);
        }
        for (int col = 0; col <= 10; ++col) grid_->setCellBackground(sep, col, kSeparatore);
    }
    grid_->setFilling(false);
}

void NumeriSpiaWindow::impostaRicerca() {
    RicercaWindow r(s_, false, this);
    r.exec();
    // Read again however the search window was closed. If a ranking is running, calcola only sets
    // ancora_ and the new draws are used in the following run.
    carica();
    calcola();
}

}  // namespace klb::gui
