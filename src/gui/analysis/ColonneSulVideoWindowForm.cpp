/*
 * Builds the window's whole widget tree in a single pass and leaves it in its resting state; no
 * signal is connected here, so behaviour has to be attached by the owner of the form. Every
 * command button is created first and stored under its command index, and only then do the layouts
 * pick the buttons up by that index. The right side stacks the number grid and range fields, the
 * analysis pages and the progress row. Layouts reparent what they receive, so Qt's parent
 * ownership frees the widgets, and the form's pointers are valid only while the window lives.
 */
#include "gui/analysis/ColonneSulVideoWindowForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/analysis/AnalysisSupport.h"
#include "gui/analysis/BarChart.h"
#include "gui/analysis/ColonneSulVideoWindow.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

namespace {

// The bar colours (RGB) of the graph and scrutiny bars by score, and of
// the sign bars by number.
constexpr unsigned kColoriPunti[8] = {0xFF8080, 0xFFE0C0, 0x00C0C0, 0x00C000,
                                      0x00C0C0, 0xFF8000, 0x80FF80, 0x00C0C0};
// Indexed from zero, so number n takes entry n - 1. QColor(QRgb) ignores the alpha byte, which is
// why six hex digits are enough for an opaque colour.
constexpr unsigned kColoriSegni[90] = {
    0xFF0000, 0x804000, 0x8080FF, 0xFFE0C0, 0x0000C0, 0xC00000, 0x808080, 0xC0FFFF, 0x00C000,
    0xFF8000, 0x008000, 0x80FFFF, 0xC000C0, 0xFFFF00, 0x804040, 0x80FFFF, 0x808000, 0xFFC0FF,
    0xFF8000, 0x808000, 0x80FF80, 0xC0C000, 0x800080, 0x808000, 0xC00000, 0x0000FF, 0x00C0C0,
    0x000000, 0xC0FFFF, 0xFFC080, 0xFF00FF, 0xC00000, 0xFFC0C0, 0x008080, 0x00FF00, 0xFF00FF,
    0xFFFFC0, 0xFFC0C0, 0xFF8080, 0x404040, 0x80FFFF, 0x00FF00, 0xFFC0FF, 0xFF0000, 0x800000,
    0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0x800080, 0x808000, 0x808080, 0xFFC080, 0x008080,
    0xFF80FF, 0xC04000, 0xC0FFC0, 0x00FFFF, 0x400000, 0xC04000, 0xC0FFFF, 0x000080, 0x404000,
    0xFFE0C0, 0x804040, 0xC0FFC0, 0x00FFFF, 0xC0C0FF, 0xC00000, 0xFF8080, 0xFFFF80, 0x80FF80,
    0x808080, 0xC0FFFF, 0xFF80FF, 0x808000, 0xFF80FF, 0xC0FFFF, 0x008080, 0xFF8080, 0xC04000,
    0x00FF00, 0x800080, 0xFFC0C0, 0x800000, 0xC0C0FF, 0x008080, 0x00FFFF, 0x008000, 0xFF8080};

// The index only feeds the object name. Auto-default is switched off because a push button in a
// QDialog otherwise answers Enter, so confirming a value in a range field could click one of
// these.
QPushButton* pron(QWidget* window, int indice, const char* testo, const char* suggerimento = "") {
    auto* b = new QPushButton(testo, window);
    b->setObjectName("Pron" + QString::number(indice));
    if (*suggerimento) b->setToolTip(suggerimento);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Call it once per window, with a model that already has its columns and outlives the list: the
// view does not take ownership of it.
void ColonneSulVideoWindowForm::setupUi(QWidget* window, QAbstractItemModel* modello) {
    using W = ColonneSulVideoWindow;
    window->setObjectName("ColonneSulVideo");
    window->setWindowTitle("Colonne sul video:");
    // Text widths below are measured with the font the window has now; a later font change does
    // not resize them.
    const QFontMetrics fm = window->fontMetrics();

    auto* main = new QHBoxLayout(window);

    // The commands on the left of the list.
    struct Tasto {
        int indice;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
    };
    // The row order here is free, since the index decides the slot: Apri is 6, so its button
    // becomes "TastiColViveo6" in tasti[6]. These ten and the two text buttons of the next loop
    // fill slots 0 to 11, and a new command needs a row in one of the two before a layout can
    // place it.
    const Tasto immagini[] = {
        {W::Apri, " Apri  ", QStyle::SP_DialogOpenButton},
        {W::Salva, " Salva ", QStyle::SP_DialogSaveButton},
        {W::SalvaColNome, " Salva col nome ", QStyle::SP_DriveFDIcon},
        {W::Elimina, " Elimina la colonnina evidenziata ", QStyle::SP_TrashIcon},
        {W::Modifica, " Modifica la colonnina evidenziata ", QStyle::SP_FileDialogContentsView},
        {W::Inserisci, " Inserisci una nuova colonnina ", QStyle::SP_FileDialogNewFolder},
        {W::Spoglio, " Spoglio ", QStyle::SP_DialogApplyButton},
        {W::Grafico, " Grafico vincite ", QStyle::SP_FileDialogInfoView},
        {W::Segni, " Grafico vincite ", QStyle::SP_FileDialogDetailedView},
        {W::Vincite, " Distribuzione vincite ", QStyle::SP_FileDialogListView},
    };
    for (const Tasto& t : immagini) {
        const QByteArray nome = "TastiColViveo" + QByteArray::number(t.indice);
        QToolButton* b = bottoneImmagine(window, nome.constData(), t.suggerimento, t.icona);
        b->setIconSize({28, 28});
        b->setMinimumSize(64, 40);
        tasti[static_cast<std::size_t>(t.indice)] = b;
    }
    for (int i : {W::SistemaInCorso, W::Chiudi}) {
        auto* b = new QToolButton(window);
        b->setObjectName("TastiColViveo" + QString::number(i));
        b->setText(i == W::Chiudi ? "Chiudi" : "S. In Corso");
        if (i == W::SistemaInCorso) b->setToolTip(" Visualizza  sistema in corso ");
        b->setMinimumWidth(64);
        tasti[static_cast<std::size_t>(i)] = b;
    }

    auto* sinistra = new QVBoxLayout;
    for (int i : {W::Apri, W::Salva, W::SalvaColNome, W::Elimina, W::Modifica, W::Inserisci})
        sinistra->addWidget(tasti[static_cast<std::size_t>(i)]);
    // The stretch takes the spare height, keeping the last two buttons at the bottom.
    sinistra->addStretch();
    sinistra->addWidget(tasti[W::Chiudi]);
    sinistra->addWidget(tasti[W::SistemaInCorso]);
    main->addLayout(sinistra);

    // The list.
    elenco = new QTableView(window);
    elenco->setObjectName("MSFlexGrid1");
    elenco->setModel(modello);
    elenco->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Keeps the selection one unbroken block of rows, which a first and a last row fully describe.
    elenco->setSelectionMode(QAbstractItemView::ContiguousSelection);
    elenco->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elenco->verticalHeader()->setVisible(false);
    elenco->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    elenco->verticalHeader()->setDefaultSectionSize(fm.height() + 4);
    // Must follow setModel: section 0 exists in the header only once the model supplies its
    // columns.
    elenco->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    elenco->horizontalHeader()->setStretchLastSection(true);
    elenco->setColumnWidth(0, fm.horizontalAdvance(" 100000 ") + 8);
    {
        QPalette p = elenco->palette();
        p.setColor(QPalette::Highlight, kCiano);
        p.setColor(QPalette::HighlightedText, Qt::black);
        elenco->setPalette(p);
    }
    elenco->setMinimumWidth(fm.horizontalAdvance(QString(44, 'x')));
    main->addWidget(elenco);

    auto* destra = new QVBoxLayout;
    main->addLayout(destra, 1);

    // The analysis commands and the panel's buttons, beside the number grid.
    auto* sopra = new QHBoxLayout;
    destra->addLayout(sopra);
    auto* comandi = new QGridLayout;
    sopra->addLayout(comandi);
    comandi->addWidget(tasti[W::Spoglio], 0, 0);
    comandi->addWidget(tasti[W::Grafico], 1, 0);
    comandi->addWidget(tasti[W::Segni], 2, 0);
    comandi->addWidget(tasti[W::Vincite], 3, 0);
    // The object-name indices are not contiguous (4 is unused), so don't derive them from
    // position.
    inser = pron(window, 0, "Inser.");
    inserisci = pron(window, 1, "Inserisci", " Inserisci modifica la colonnina ");
    annulla = pron(window, 2, "Annulla", "Annulla l'inserimento o la modifica della colonnina ");
    stop = pron(window, 3, "Stop", " Interrompi elaborazione ");
    can = pron(window, 5, "Can.");
    evidenzia = pron(window, 6, "Evidenzia", " Visualizza  sistema in corso ");
    auto* spoglioRiga = new QHBoxLayout;
    spoglioRiga->addWidget(can);
    spoglioRiga->addWidget(inser);
    comandi->addLayout(spoglioRiga, 4, 0);
    comandi->addWidget(stop, 5, 0);
    // The empty row 6 absorbs extra height, so the buttons above stay packed together.
    comandi->setRowStretch(6, 1);

    framCV = new QGroupBox(window);
    framCV->setObjectName("FramCV");
    auto* fl = new QVBoxLayout(framCV);
    numeri = new GridWidget(9, 10, framCV);
    numeri->setObjectName("MSFCV");
    grigliaSemplice(numeri);
    numeri->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < 10; ++c) {
        numeri->setColumnWidthTwips(c, 540);
        numeri->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) {
        numeri->setRowHeightTwips(r, 300);
        // Number n sits at row (n - 1) / 10, column (n - 1) % 10: 47 is at row 4, column 6, and 10
        // * 4 + 6 + 1 gives 47 back.
        for (int c = 0; c < 10; ++c) numeri->setText(r, c, " " + QString::number(10 * r + c + 1));
    }
    numeri->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numeri->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Has to come after the loops, because the header lengths are the sums of the widths and
    // heights set there. With both scroll bars off, a smaller size would cut off numbers.
    numeri->setFixedSize(numeri->horizontalHeader()->length() + 4,
                         numeri->verticalHeader()->length() + 4);
    fl->addWidget(numeri);
    // Adding this row to the frame's layout moves both buttons from the window into framCV, so
    // they disappear with it.
    auto* entrata = new QHBoxLayout;
    entrata->addWidget(inserisci);
    entrata->addWidget(annulla);
    fl->addLayout(entrata);
    framCV->hide();
    sopra->addWidget(framCV);

    // Capogiochi and the highlight range.
    auto* colonnaDx = new QVBoxLayout;
    sopra->addLayout(colonnaDx, 1);
    frame3 = new QGroupBox(window);
    frame3->setObjectName("Frame3");
    auto* f3 = new QVBoxLayout(frame3);
    check1 = new QCheckBox("Confronta il sistema con i capogiochi", frame3);
    check1->setObjectName("Check1");
    // Checked from the start although its frame is hidden, so isChecked() is true before the user
    // has ever seen the box.
    check1->setChecked(true);
    f3->addWidget(check1);
    frame3->hide();
    colonnaDx->addWidget(frame3);
    auto* frame4 = new QGroupBox("Evidenzia Colonne:", window);
    frame4->setObjectName("Frame4");
    auto* f4 = new QGridLayout(frame4);
    // Looping over the addresses of the two members lets one body create both fields; suffix 0 is
    // "Dalla:" and 1 is "Alla:", the same numbering as the window's intervallo().
    for (QLineEdit** campo : {&dalla, &alla}) {
        auto* t = new QLineEdit("0", frame4);
        t->setObjectName("TextColUsc" + QString::number(campo == &dalla ? 0 : 1));
        t->setMaximumWidth(fm.horizontalAdvance("0000000") + 12);
        *campo = t;
    }
    f4->addWidget(new QLabel("Dalla:", frame4), 0, 0);
    f4->addWidget(dalla, 0, 1);
    f4->addWidget(new QLabel("Alla:", frame4), 0, 2);
    f4->addWidget(alla, 0, 3);
    f4->addWidget(evidenzia, 1, 0, 1, 4);
    colonnaDx->addWidget(frame4);
    colonnaDx->addStretch();

    // The analysis views.
    titolo = new QLabel(window);
    titolo->setObjectName("InserisciModifica");
    destra->addWidget(titolo);
    analisi = new QStackedWidget(window);
    // The blank page comes first, so it is the one shown initially. The pages follow the order of
    // Vista: 0 Lista, 1 Grafico, 2 Segni, 3 Spoglio, 4 Vincite; keep the two in step when adding a
    // page.
    analisi->addWidget(new QWidget(analisi));
    barre = new BarChart(7, analisi);
    barre->setObjectName("GraficoVincite");
    barre->setEtichetteSotto({"0", "1", "2", "3", "4", "5", "6"});
    for (int i = 0; i < 7; ++i) barre->setColore(i, QColor(QRgb(kColoriPunti[i])));
    analisi->addWidget(barre);
    segni = new BarChart(90, analisi);
    segni->setObjectName("DistribuzioneSegni");
    {
        QStringList sotto;
        // Unlabelled bars still get an empty string, so the list keeps 90 entries and each label
        // stays under its bar: 1, 5, 10 and so on up to 90.
        for (int n = 1; n <= 90; ++n)
            sotto << (n == 1 || n % 5 == 0 ? QString::number(n) : QString());
        segni->setEtichetteSotto(sotto);
        for (int i = 0; i < 90; ++i) segni->setColore(i, QColor(QRgb(kColoriSegni[i])));
    }
    analisi->addWidget(segni);
    // One bar more than the win graph, since "5+" has its own. Colours go by position, not by
    // score: entry 6 paints "6" in the win graph but "5+" here, where "6" uses entry 7.
    spoglioBarre = new BarChart(8, analisi);
    spoglioBarre->setObjectName("Spoglio");
    spoglioBarre->setEtichetteSotto({"0", "1", "2", "3", "4", "5", "5+", "6"});
    for (int i = 0; i < 8; ++i) spoglioBarre->setColore(i, QColor(QRgb(kColoriPunti[i])));
    analisi->addWidget(spoglioBarre);
    frame2 = new QGroupBox("Distribuzione  vincite", analisi);
    frame2->setObjectName("Frame2");
    auto* f2 = new QVBoxLayout(frame2);
    // Only the header row exists at this point; result rows have to be added below it.
    vincite = new GridWidget(1, 7, frame2);
    vincite->setObjectName("MSFlexGrid2");
    grigliaSemplice(vincite);
    vincite->setFixedRows(1);
    const int larghezze[] = {550, 600, 900, 1150, 1150, 1150, 750};
    const char* titoli[] = {"Numeri", "Sei", "Cinque", "Quattro", "Tre", "Due", "Per%"};
    for (int c = 0; c < 7; ++c) {
        vincite->setColumnWidthTwips(c, larghezze[c]);
        // The | binds tighter than ?:, so the first six columns are centred and only "Per%" is
        // left-aligned.
        vincite->setColumnAlignment(c, c < 6 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        vincite->setText(0, c, titoli[c]);
    }
    vincite->setRowHeightTwips(0, 300);
    vincite->widenColumnsToText();
    f2->addWidget(vincite);
    analisi->addWidget(frame2);
    destra->addWidget(analisi, 1);

    auto* sotto = new QHBoxLayout;
    avanzamento = new QLabel(window);
    avanzamento->setObjectName("Label1");
    barra = new QProgressBar(window);
    // Progress must be scaled to thousandths before it is set: half done is 500.
    barra->setRange(0, 1000);
    trascorso = new QLabel(window);
    trascorso->setObjectName("Trascorso");
    sotto->addWidget(avanzamento);
    sotto->addWidget(barra, 1);
    sotto->addWidget(trascorso);
    destra->addLayout(sotto);
    barra->hide();

    // Hidden explicitly, not just through framCV: showing the frame leaves these two hidden until
    // they are shown themselves.
    inserisci->hide();
    annulla->hide();
    stop->hide();
    // These two are disabled rather than hidden, so they keep their place in the command column.
    inser->setEnabled(false);
    can->setEnabled(false);
    window->resize(1000, 560);
}

}  // namespace klb::gui
