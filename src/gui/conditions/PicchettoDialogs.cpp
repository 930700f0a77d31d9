#include "gui/conditions/PicchettoDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <filesystem>

#include "core/archive/archive_file.h"
#include "core/condition_windows/delay_windows.h"
#include "core/session/session.h"
#include "gui/archive/RicercaWindow.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/CommandKeys.h"
#include "gui/common/GridWidget.h"
#include "gui/common/MainCommands.h"
#include "gui/common/MainFrame.h"
#include "gui/common/Palette.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"
#include "gui/conditions/ConditionOpener.h"
#include "gui/conditions/ConditionsPanel.h"
#include "gui/conditions/LimitsGrid.h"
#include "gui/system/ChooserDialog.h"
#include "gui/system/NameDialog.h"

namespace klb::gui {

namespace {

// The 90 numbers in six pairs of columns (number, value): rows 0..14, block b
// holds 15 b + 1 .. 15 b + 15.
void preparaGriglia90(GridWidget* g, int largNumero, int largValore, int altezza) {
    g->setDimensions(15, 12);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < 12; ++c) {
        g->setColumnWidthTwips(c, c % 2 ? largValore : largNumero);
        g->setColumnAlignment(c, c % 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    for (int r = 0; r < 15; ++r) {
        g->setRowHeightTwips(r, altezza);
        for (int b = 0; b < 6; ++b) {
            g->setText(r, 2 * b, QString::number(15 * b + r + 1));
            g->setCellForeground(r, 2 * b + 1, kRosso);
        }
    }
}
void mostraValori90(GridWidget* g, const std::array<std::int32_t, 91>& v) {
    g->setFilling(true);
    for (int n = 1; n <= 90; ++n) g->setText((n - 1) % 15, 2 * ((n - 1) / 15) + 1, q(testoPicchetto(v[static_cast<std::size_t>(n)])));
    g->setFilling(false);
}
}  // namespace

// ----- Generazione e inserimento Picchetto --------------------------------

PicchettoWindow::PicchettoWindow(MainFrame& w, QWidget* parent)
    : QDialog(parent ? parent : &w), w_(w), s_(w.sessione()) {
    setObjectName("PicchettoS");
    setWindowTitle("Generazione e inserimento Picchetto");
    setModal(true);
    auto& v = s_.condizioni.ValoriPicchetto;
    copia_ = v;
    // A system without picchetti starts from the file; one with its own
    // keeps them (they are saved with it).
    if (picchettiVuoti(v)) leggiPicchetti(s_.dati.resolve(kFilePicchetti), v);

    auto* l = new QVBoxLayout(this);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName("TabStrip1");
    for (int p = 1; p <= 10; ++p) tabs_->addTab(QString("%1").arg(p, 3));
    l->addWidget(tabs_);
    grid_ = new GridWidget(15, 12, this);
    grid_->setObjectName("Picchetto90");
    preparaGriglia90(grid_, 500, 840, 270);
    grid_->setMinimumSize(520, 15 * 18 + 8);
    l->addWidget(grid_, 1);
    editor_ = new CellEditor(grid_);
    editor_->suClick = false;
    editor_->editabile = [](int r, int c) { return r >= 0 && c % 2 == 1; };
    editor_->commit = [](int, int, const ValoreDigitato& x) { return q(x.testo); };
    connect(editor_, &CellEditor::valoreCambiato, this, [this] { salva_ = true; });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        memorizza(corrente_);
        corrente_ = i + 1;
        mostra(corrente_);
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        if (pr >= 0 && pc % 2 == 1) grid_->setCellBackground(pr, pc, QColor(Qt::black));
        if (r >= 0 && c % 2 == 1) grid_->setCellBackground(r, c, kCelestino);
    });

    auto* basso = new QHBoxLayout;
    auto* frame1 = new QGroupBox("Generazione del picchetto:", this);
    frame1->setObjectName("Frame1");
    auto* f1 = new QHBoxLayout(frame1);
    const char* voci[] = {"Usciti", "Frequenza", "Ritardo", "Ritardo Massimo", "Ciclo"};
    for (int k = 0; k < 5; ++k) {
        opt_[static_cast<std::size_t>(k)] = new QRadioButton(voci[k], frame1);
        opt_[static_cast<std::size_t>(k)]->setObjectName(QString("OptGenerazione%1").arg(k));
        f1->addWidget(opt_[static_cast<std::size_t>(k)]);
        connect(opt_[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] { opzione_ = k; });
    }
    opt_[0]->setChecked(true);
    auto mk = [&](int i, const QString& testo, const QString& tip, QStyle::StandardPixmap ic) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(QString("Cancella%1").arg(i));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        if (testo.isEmpty()) b->setIcon(style()->standardIcon(ic));
        bottoni_[static_cast<std::size_t>(i)] = b;
        return b;
    };
    f1->addWidget(mk(2, "Inserisci", "", QStyle::SP_CustomBase));
    basso->addWidget(frame1, 1);
    basso->addWidget(mk(3, "", " Azzera picchetto  ", QStyle::SP_DialogResetButton));
    basso->addWidget(mk(6, "", "  Impostazione di ricerca dell'archivio  ", QStyle::SP_FileDialogContentsView));
    basso->addWidget(mk(0, "Annulla", "  Annulla modifiche apportate  ", QStyle::SP_CustomBase));
    basso->addWidget(mk(1, "OK", "  Salva modifiche apportate  ", QStyle::SP_CustomBase));
    l->addLayout(basso);
    connect(bottoni_[0], &QPushButton::clicked, this, &PicchettoWindow::premiAnnulla);
    connect(bottoni_[1], &QPushButton::clicked, this, &PicchettoWindow::premiOK);
    connect(bottoni_[2], &QPushButton::clicked, this, [this] {
        salva_ = true;
        genera();
    });
    connect(bottoni_[3], &QPushButton::clicked, this, [this] {
        s_.condizioni.ValoriPicchetto[static_cast<std::size_t>(corrente_)].fill(0);
        mostra(corrente_);
        salva_ = true;
    });
    connect(bottoni_[6], &QPushButton::clicked, this, [this] {
        RicercaWindow r(s_, false, this);
        r.exec();
        genera();
    });
    ripristinaPosizione(this, s_.impostazioni, 99);
    mostra(1);
    grid_->setCurrentCell(0, 1);
}

void PicchettoWindow::mostra(int p) {
    mostraValori90(grid_, s_.condizioni.ValoriPicchetto[static_cast<std::size_t>(p)]);
}

void PicchettoWindow::memorizza(int p) {
    auto& v = s_.condizioni.ValoriPicchetto[static_cast<std::size_t>(p)];
    for (int n = 1; n <= 90; ++n)
        v[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(
            centesimiDaTesto(grid_->text((n - 1) % 15, 2 * ((n - 1) / 15) + 1).toStdString()));
}

void PicchettoWindow::genera() {
    LetturaEstrazioni l = leggiEstrazioni(s_.dati.resolve(kFileSelezione), kFileSelezione);
    const std::size_t n = std::min<std::size_t>(l.estrazioni.size(),
                                                static_cast<std::size_t>(std::max(s_.archivio.NumColVincenti, 0)));
    const auto testi = generaPicchetto(std::span<const Estrazione>(l.estrazioni).first(n), opzione_);
    grid_->setFilling(true);
    for (int x = 1; x <= 90; ++x) grid_->setText((x - 1) % 15, 2 * ((x - 1) / 15) + 1, q(testi[static_cast<std::size_t>(x)]));
    grid_->setFilling(false);
}

void PicchettoWindow::premiOK() {
    salva_ = true;
    chiudi(true);
}

void PicchettoWindow::premiAnnulla() { chiudi(false); }

void PicchettoWindow::reject() { chiudi(salva_); }

void PicchettoWindow::chiudi(bool ok) {
    salvaPosizione(this, s_.impostazioni, 99);
    auto& v = s_.condizioni.ValoriPicchetto;
    if (!ok || !salva_) {
        v = copia_;  // nothing of this opening stays
        QDialog::done(QDialog::Rejected);
        return;
    }
    memorizza(corrente_);
    compattaPicchetti(v, picchettiUsati(s_.condizioni));
    std::string errore;
    if (!scriviPicchetti(s_.dati.resolve(kFilePicchetti), v, &errore))
        Avviso(this, StileAvviso::Ok, "Picchetto:", "Impossibile salvare i picchetti:", q(errore),
               "I valori restano nel sistema corrente.");
    if (v != copia_) {
        if (auto* p = ConditionsPanel::istanza(w_)) p->segnalaCondizioniModificate();
        else s_.sistema.SistemaModificato = 1;
        w_.notificaCondizioni();
    }
    QDialog::done(QDialog::Accepted);
}

// ----- Somma + Somma Picchetto ----------------------------------------------

PicchettoSommaDialog::PicchettoSommaDialog(MainFrame& w) : ConditionDialog(w, descrizionePicchettoSomma()) {
    segnalaSempre = true;
    senzaAzzera();
    bottone(2)->hide();  // no statistics
    TabelleCondizioni& t = tabelle();
    auto* alto = new QHBoxLayout;
    areaEditor()->addLayout(alto);

    auto* sinistra = new QVBoxLayout;
    alto->addLayout(sinistra);
    quadrante_ = new GridWidget(9, 10, this);
    quadrante_->setObjectName("MSFQuadrante");
    quadrante_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quadrante_->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < 10; ++c) {
        quadrante_->setColumnWidthTwips(c, 420);
        quadrante_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) {
        quadrante_->setRowHeightTwips(r, 300);
        for (int c = 0; c < 10; ++c) quadrante_->setText(r, c, " " + QString::number(10 * r + c + 1));
    }
    quadrante_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadrante_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    quadrante_->setFixedSize(10 * quadrante_->columnWidth(0) + 6, 9 * quadrante_->rowHeight(0) + 6);
    quadrante_->installEventFilter(this);
    connect(quadrante_, &GridWidget::cellPressed, this, [this](int r, int c, Qt::MouseButton b) {
        if (b == Qt::LeftButton) segnaNumero(10 * r + c + 1);
    });
    connect(quadrante_, &GridWidget::cellHovered, this, [this](int r, int c, Qt::MouseButtons b) {
        const int n = 10 * r + c + 1;
        auto& cella = tabelle().NumeriColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(n)];
        if ((b & Qt::LeftButton) && cella == 0) segnaNumero(n);
        else if ((b & Qt::RightButton) && cella == 1) segnaNumero(n);
    });
    sinistra->addWidget(quadrante_);
    texstat_ = new QLabel("0", this);
    texstat_->setObjectName("texstat");
    sinistra->addWidget(texstat_);

    auto* frame3 = new QGroupBox(this);
    frame3->setObjectName("Frame3");
    auto* f3 = new QHBoxLayout(frame3);
    picc_ = new QRadioButton("Picchetto", frame3);
    picc_->setObjectName("Option10");
    somma_ = new QRadioButton("Somma", frame3);
    somma_->setObjectName("Option11");
    f3->addWidget(picc_);
    f3->addWidget(somma_);
    sinistra->addWidget(frame3);
    frame2_ = new QGroupBox("Picchetto N\u00B0:", this);
    frame2_->setObjectName("Frame2");
    auto* f2 = new QGridLayout(frame2_);
    for (int p = 1; p <= 10; ++p) {
        auto* o = new QRadioButton(QString::number(p), frame2_);
        o->setObjectName(QString("Option2%1").arg(p));
        opt2_[static_cast<std::size_t>(p)] = o;
        f2->addWidget(o, (p - 1) / 5, (p - 1) % 5);
        connect(o, &QRadioButton::clicked, this, [this, p] { scegliPicchetto(p); });
    }
    sinistra->addWidget(frame2_);
    connect(somma_, &QRadioButton::clicked, this, [this] { scegliPicchetto(0); });
    connect(picc_, &QRadioButton::clicked, this, [this] {
        int p = 1;
        for (int k = 1; k <= 10; ++k)
            if (opt2_[static_cast<std::size_t>(k)]->isChecked()) p = k;
        scegliPicchetto(p);
    });

    auto* destra = new QVBoxLayout;
    alto->addLayout(destra, 1);
    LimitsGrid::Schema sc;
    sc.titoliRighe = {"1)   OR", "2)   OR", "3)   OR", "4)   OR", "5)   OR"};
    sc.intestazioni = {"", "Min.", "Max.", "", "Min.", "Max."};
    sc.sfondi = {QColor(), kCelestino, kCelestino, QColor(), kRosso, kRosso};
    sc.larghezze = {800, 1000, 1000, 1000, 1000, 1000};
    sc.altezzaRiga = 400;
    sc.valoreColonna = {0, 1, 2, 0, 3, 4};
    sc.colonnaFissa = 3;
    sc.testoFisso = "Recupero";
    sc.livelli = true;
    punti_ = new LimitsGrid(sc, this);
    punti_->testo = [this](int r, int v) {
        return q(testoCentesimi(tabelle().IntervalliColPicchetto[static_cast<std::size_t>(riga_)]
                                                             [static_cast<std::size_t>(r + 1)]
                                                             [static_cast<std::size_t>(v)]));
    };
    punti_->commit = [this](int r, int v, const ValoreDigitato& x) {
        tabelle().IntervalliColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(r + 1)]
                                        [static_cast<std::size_t>(v)] = static_cast<std::int32_t>(x.centesimi);
        modificato();
        return q(x.testo);
    };
    connect(punti_, &LimitsGrid::editorChiuso, this, [this] { ricalcola(); });
    connect(punti_, &LimitsGrid::livelloScelto, this, [this](int r, int l) {
        tabelle().LivelliColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(r + 1)] =
            static_cast<std::uint8_t>(l);
        modificato();
    });
    destra->addWidget(punti_);
    frame1_ = new QLabel(this);
    frame1_->setObjectName("Frame1");
    destra->addWidget(frame1_);
    picchetto90_ = new GridWidget(15, 12, this);
    picchetto90_->setObjectName("Picchetto90");
    preparaGriglia90(picchetto90_, 300, 670, 240);
    picchetto90_->setMinimumHeight(160);
    destra->addWidget(picchetto90_, 1);

    grande_ = new GridWidget(kMaxColPicchetto + 1, 3, this);
    grande_->setObjectName("MSFGrande");
    grande_->setFixedRows(1);
    grande_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grande_->setText(0, 1, "Colonne filtro");
    grande_->setText(0, 2, "N\u00B0 Picc.");
    grande_->setColumnWidthTwips(0, 500);
    grande_->setColumnWidthTwips(1, 4670);
    grande_->setColumnWidthTwips(2, 800);
    grande_->setColumnAlignment(0, Qt::AlignCenter);
    grande_->setColumnAlignment(2, Qt::AlignCenter);
    grande_->setMinimumHeight(150);
    grande_->installEventFilter(this);
    connect(grande_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        if (r >= 1 && r != riga_) scegliRiga(r);
    });
    areaEditor()->addWidget(grande_, 1);

    auto* comandi = new QHBoxLayout;
    check_ = new QCheckBox("Attivazione", this);
    check_->setObjectName("CheckCol");
    check_->setChecked(t.CondAttiva[143] == 1);
    connect(check_, &QCheckBox::toggled, this, [this](bool on) {
        tabelle().CondAttiva[143] = on ? 1 : 0;
        modificato();
        ricalcola();
    });
    comandi->addWidget(check_);
    struct B {
        int i;
        const char* testo;
        const char* tip;
        QStyle::StandardPixmap ic;
    };
    for (const B& b : {B{0, "", " Elimina la colonnina evidenziata ", QStyle::SP_TrashIcon},
                       B{2, "Modifica Picchetti", "", QStyle::SP_CustomBase},
                       B{6, "", " Importa colonne ", QStyle::SP_DialogOpenButton},
                       B{7, "", "Salva le colonne del quadro ", QStyle::SP_DialogSaveButton}}) {
        auto* p = new QPushButton(b.testo, this);
        p->setObjectName(QString("Cancella%1").arg(b.i));
        p->setToolTip(b.tip);
        p->setAutoDefault(false);
        if (!*b.testo) p->setIcon(style()->standardIcon(b.ic));
        cancella_[static_cast<std::size_t>(b.i)] = p;
        comandi->addWidget(p);
    }
    avviso_ = new QLabel(this);
    avviso_->setObjectName("AvvisoCalcolo");
    avviso_->setStyleSheet("color: rgb(192,0,0);");
    comandi->addWidget(avviso_, 1);
    areaComandi()->addLayout(comandi);
    connect(cancella_[0], &QPushButton::clicked, this, [this] { elimina(true); });
    connect(cancella_[2], &QPushButton::clicked, this, [this] {
        PicchettoWindow p(principale(), this);
        p.exec();
        mostraSomma();
        modificato();
        ricalcola();
    });
    connect(cancella_[6], &QPushButton::clicked, this, [this] {
        if (auto n = scegliColonnare(sessione(), "PicchettoPiu", this)) importa(*n);
    });
    connect(cancella_[7], &QPushButton::clicked, this, [this] {
        if (!rigaHaNumeri(tabelle(), 1)) {
            Avviso(this, StileAvviso::Ok, "Colonne filtro mancante:", "Non ci sono colonne filtro",
                   "inserite nel quadro da salvare!");
            return;
        }
        if (auto n = NameDialog::chiedi(sessione().impostazioni, q(origine_), this)) salva(*n);
    });

    const int n = tabelle().NumColPicchetto;
    scelta_ = tabelle().PicchettoDellaColonna[1] == 0 && n > 0 ? 0 : std::max<int>(tabelle().PicchettoDellaColonna[1], 1);
    mostraLista();
    riga_ = 0;
    scegliRiga(n >= 21 ? n : 1);
    completaApertura();
    punti_->impostaEditorSuClick(framSviluppo()->isHidden());
}

void PicchettoSommaDialog::mostraRigaLista(int c) {
    const TabelleCondizioni& t = tabelle();
    grande_->setText(c, 0, " " + QString::number(c));
    const bool piena = rigaHaNumeri(t, c);
    grande_->setText(c, 1, q(testoColonnaPicchetto(t, c)));
    const int p = t.PicchettoDellaColonna[static_cast<std::size_t>(c)];
    grande_->setText(c, 2, !piena ? QString() : p == 0 ? QString("Somma") : " " + QString::number(p));
    const int k = numeriMarcati(t, c);
    grande_->setRowHeightTwips(c, k <= 16 ? 230 : k <= 32 ? 420 : k <= 48 ? 630 : k <= 64 ? 830 : k <= 80 ? 1030 : 1230);
    grande_->setCellBackground(c, 1, c == riga_ ? kCelestino : QColor());
}

void PicchettoSommaDialog::mostraLista() {
    for (int c = 1; c <= kMaxColPicchetto; ++c) mostraRigaLista(c);
}

void PicchettoSommaDialog::scegliRiga(int c) {
    const int prima = riga_;
    riga_ = std::clamp(c, 1, kMaxColPicchetto);
    if (prima >= 1) mostraRigaLista(prima);
    mostraRigaLista(riga_);
    {
        const QSignalBlocker b(grande_);
        grande_->setCurrentCell(riga_, 1);
    }
    caricaRiga();
    ricalcola();
}

void PicchettoSommaDialog::caricaRiga() {
    const TabelleCondizioni& t = tabelle();
    if (rigaHaNumeri(t, riga_)) scelta_ = t.PicchettoDellaColonna[static_cast<std::size_t>(riga_)];
    {
        const QSignalBlocker a(somma_), b(picc_);
        (scelta_ == 0 ? somma_ : picc_)->setChecked(true);
        frame2_->setVisible(scelta_ != 0);
        if (scelta_ > 0) opt2_[static_cast<std::size_t>(scelta_)]->setChecked(true);
    }
    coloraQuadrante();
    punti_->aggiorna();
    for (int r = 0; r < 5; ++r)
        punti_->impostaLivello(r, t.LivelliColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(r + 1)]);
    mostraSomma();
}

void PicchettoSommaDialog::coloraQuadrante() {
    const TabelleCondizioni& t = tabelle();
    const Sessione& s = sessione();
    quadrante_->setFilling(true);
    for (int n = 1; n <= 90; ++n) {
        const bool segnato = t.NumeriColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(n)] == 1;
        const bool giocato = s.sistema.StatoNumeriPronostico[static_cast<std::size_t>(n)] >= 1;
        quadrante_->setCellBackground((n - 1) / 10, (n - 1) % 10, segnato ? kRosso : giocato ? kGrigio : QColor());
    }
    quadrante_->setFilling(false);
    texstat_->setText(QString::number(numeriMarcati(t, riga_)));
}

void PicchettoSommaDialog::mostraSomma() {
    const TabelleCondizioni& t = tabelle();
    if (scelta_ > 0) mostraValori90(picchetto90_, t.ValoriPicchetto[static_cast<std::size_t>(scelta_)]);
    frame1_->setText(q(testoSommaAmmessa(t, t.NumeriColPicchetto[static_cast<std::size_t>(riga_)], scelta_)));
}

void PicchettoSommaDialog::segnaNumero(int n) { impostaNumero(n, -1, true); }

bool PicchettoSommaDialog::eventFilter(QObject* o, QEvent* e) {
    if (o == quadrante_ && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        const int k = static_cast<QKeyEvent*>(e)->key();
        int azione = -2;
        if (k == Qt::Key_Backspace || t == "-" || t == "C" || t == "c") azione = 0;
        else if (t == " " || t == "+" || t == "S" || t == "s") azione = 1;
        if (azione == -2) return false;
        const int r = std::max(quadrante_->currentRow(), 0), c = std::max(quadrante_->currentColumn(), 0);
        impostaNumero(10 * r + c + 1, azione, false);  // emptied by keys, the row stays
        const int n = (10 * r + c + 1) % 90;  // the cursor moves on, from 90 back to 1
        quadrante_->setCurrentCell(n / 10, n % 10);
        ricalcola();
        return true;
    }
    if (o == grande_ && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        elimina(true);
        return true;
    }
    return ConditionDialog::eventFilter(o, e);
}

void PicchettoSommaDialog::impostaNumero(int n, int azione, bool eliminaSeVuota) {
    TabelleCondizioni& t = tabelle();
    // Filter columns stay contiguous: a new one goes to the first free row.
    const int libera = primaRigaSenzaNumeri(t);
    if (riga_ > libera) {
        const int prima = riga_;
        riga_ = libera;
        mostraRigaLista(prima);
        const QSignalBlocker b(grande_);
        grande_->setCurrentCell(riga_, 1);
    }
    auto& cella = t.NumeriColPicchetto[static_cast<std::size_t>(riga_)][static_cast<std::size_t>(n)];
    cella = static_cast<std::uint8_t>(azione < 0 ? (cella == 1 ? 0 : 1) : azione);
    t.PicchettoDellaColonna[static_cast<std::size_t>(riga_)] = static_cast<std::uint8_t>(scelta_);
    modificato();
    if (eliminaSeVuota && !rigaHaNumeri(t, riga_) && riga_ < libera) {
        elimina(false);  // a filter column emptied by clicks goes at once
        return;
    }
    mostraRigaLista(riga_);
    caricaRiga();
    if (eliminaSeVuota && rigaHaIntervalli(t, riga_)) ricalcola();
}

void PicchettoSommaDialog::scegliPicchetto(int p) {
    scelta_ = p;
    if (rigaHaNumeri(tabelle(), riga_))
        tabelle().PicchettoDellaColonna[static_cast<std::size_t>(riga_)] = static_cast<std::uint8_t>(p);
    frame2_->setVisible(p != 0);
    mostraRigaLista(riga_);
    mostraSomma();
    modificato();
    ricalcola();
}

void PicchettoSommaDialog::elimina(bool chiedi) {
    int da = riga_, a = riga_;
    const auto sel = grande_->selectedRanges();
    if (!sel.isEmpty() && sel.first().topRow() >= 1) {
        da = sel.first().topRow();
        a = sel.first().bottomRow();
    }
    if (chiedi) {
        const QString testo = da == a ? "Eliminare la colonne N\u00B0= " + q(testoConteggioSegno(da, true))
                                      : "Eliminare le colonne dalla= " + q(testoConteggioSegno(da, true)) +
                                            " Alla= " + q(testoConteggioSegno(a, true));
        if (Avviso(this, StileAvviso::SiNo, "Elimina Colonne:", testo) == Bottone::No) return;
    }
    eliminaColonnePicchetto(tabelle(), da, a);
    riga_ = std::min(da, kMaxColPicchetto);
    mostraLista();
    caricaRiga();
    if (chiedi) {
        modificato();
        ricalcola();
    }
}

void PicchettoSommaDialog::ricalcola() {
    if (!modificheInSospeso() || framSviluppo()->isHidden()) return;
    TabelleCondizioni& t = tabelle();
    // Every filter column with numbers takes part; one without a range would
    // refuse every column, so it is reported and nothing runs.
    if (const int c = preparaColonnePicchetto(t)) {
        avviso_->setText(QString("Colonna filtro N\u00B0 %1 senza somma ammessa: calcolo sospeso").arg(c));
        return;
    }
    avviso_->clear();
    if (auto e = intervalliPicchettoInvertiti(t)) {
        scegliRiga(e->riga);
        mostraErroreLimiti(this, e->titolo, e->testo);
        return;
    }
    if (t.NumColPicchetto == 0) return;
    ricalcolaSeModificato();
}

bool PicchettoSommaDialog::confermaPossibile() {
    auto e = verificaColonnePicchetto(tabelle(), [this](int c, int r) {
        scegliRiga(c);
        punti_->livello(r - 1)->setFocus();
        return chiediLivelloRecupero(this);
    });
    if (!e) return true;
    if (!e->titolo.empty()) {
        scegliRiga(e->colonna);
        mostraErroreLimiti(this, e->titolo, e->testo);
    }
    return false;
}

void PicchettoSommaDialog::importa(const std::string& nome) {
    std::string errore;
    const auto f = leggiColonnePicchetto(sessione().dati.resolve("picchetto\\" + nome + ".txt"), &errore);
    if (!f) {
        Avviso(this, StileAvviso::Ok, "Importa colonne:", "Colonne non importate:", q(errore));
        return;
    }
    TabelleCondizioni& t = tabelle();
    t.NumColPicchetto = static_cast<std::uint8_t>(primaRigaSenzaNumeri(t) - 1);
    if (!importaColonnePicchetto(t, *f)) {
        Avviso(this, StileAvviso::Ok, "Importa colonne:", "Le colonne filtro supererebbero le 50:",
               "nessuna colonna importata.");
        return;
    }
    origine_ = nome;
    {
        const QSignalBlocker b(check_);
        check_->setChecked(t.CondAttiva[143] == 1);
    }
    mostraLista();
    scegliRiga(std::max<int>(t.NumColPicchetto, 1));
}

bool PicchettoSommaDialog::salva(const QString& nome) {
    const std::string n = nome.trimmed().toStdString();
    if (!nomeColonnePicchettoAmmesso(n)) {
        Avviso(this, StileAvviso::Ok, "Salva col nome:", "Il nome " + q(n) + " e riservato ai file del programma.",
               "Scegliere un altro nome.");
        return false;
    }
    const auto file = sessione().dati.resolve("picchetto\\" + n + ".txt");
    if (std::filesystem::exists(file) &&
        Avviso(this, StileAvviso::SiNo, "Nome sistema = " + q(n) + ".txt", "File gia esistente  = " + q(n) + ".txt",
               "Sostituire il file?") != Bottone::Si)
        return false;
    if (!confermaPossibile()) return false;
    std::string errore;
    if (!salvaColonnePicchetto(file, tabelle(), &errore)) {
        Avviso(this, StileAvviso::Ok, "Salva colonne:", "Impossibile salvare le colonne filtro:", q(errore));
        return false;
    }
    mostraLista();
    return true;
}

// ----- registration ----------------------------------------------------------

void installaFinestrePicchetto(MainFrame& w) {
    registraFinestraCondizione("PicchettoSomma",
                               [](MainFrame& m) -> QDialog* { return new PicchettoSommaDialog(m); });
    w.collega(cmd::CondizioniSommaPiuSommaPicchetto, [&w] {
        apriVoceCondizioni(w, cmd::CondizioniSommaPiuSommaPicchetto,
                           [&w] { apriFinestraCondizione(w, "PicchettoSomma", -1); });
    });
    w.collega(cmd::ElaborazioneInserisciPicchetto, [&w] {
        PicchettoWindow p(w);
        p.exec();
    });
}

}  // namespace klb::gui
