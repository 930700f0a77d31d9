/*
 * Builds the controls for browsing and editing draws and arranges them in the given window,
 * leaving signals unconnected and the entry boxes empty. Widgets go in first as children of the
 * window, then the layouts take them up from the inside out: entry boxes, lower frame, left
 * column, whole window. The pointers kept in the form don't own anything, as Qt's parent tree
 * deletes the widgets. The two arrays are filled by enum value, so whoever uses the form must
 * index them by the same enums.
 */
#include "gui/archive/AggiornamentoArchivioWindowForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/base/twips.h"
#include "gui/archive/ArchiveStatsPanel.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

// To be called once, on a window that has no layout yet: Qt refuses to install a second one on the
// same widget.
void AggiornamentoArchivioWindowForm::setupUi(QWidget* window) {
    const QFontMetrics fm = window->fontMetrics();
    grid = new GridWidget(24, kColonneGrigliaArchivio, window);
    // Row 0 holds the headings and stays in place while the draws scroll under it.
    grid->setFixedRows(1);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    stats = new ArchiveStatsPanel(window);
    // The wider of the design width and the panel's joined headings plus 130 pixels, so a large
    // font widens the panel instead of cutting its columns.
    stats->setFixedWidth(qMax(
        twipsToPixels(4280), fm.horizontalAdvance("Val.UscitiFrequenzaRitardoRit.MaxCiclo") + 130));
    histo = new HistogramWidget(window);

    avviso = new QLabel(window);
    avviso->setStyleSheet("color: #b00000; font-weight: bold;");
    avviso->setWordWrap(true);

    // Entry controls: digits only, with the lengths the archive line allows.
    auto* entrata = new QWidget(window);
    auto* eg = new QGridLayout(entrata);
    eg->setContentsMargins(0, 0, 0, 0);
    // Makes a box and files it under its enum value in one go, so the order on screen can't drift
    // from the index used to read it.
    auto box = [this, entrata](int i, int lunghezza, int larghezza) {
        auto* e = new QLineEdit(entrata);
        e->setMaxLength(lunghezza);
        // The pattern limits characters, not values: an empty box and a day of 99 both pass here.
        // The validator is a child of its box and dies with it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
        e->setAlignment(Qt::AlignCenter);
        e->setFixedWidth(larghezza);
        caselle[static_cast<std::size_t>(i)] = e;
        return e;
    };
    // Three digits' width for two digits of text, plus 14 pixels for the frame.
    const int due = fm.horizontalAdvance("000") + 14;
    eg->addWidget(new QLabel("Data:", entrata), 0, 0);
    auto* dataRiga = new QHBoxLayout;
    dataRiga->addWidget(new QLabel("G.", entrata));
    dataRiga->addWidget(box(Giorno, 2, due));
    dataRiga->addWidget(new QLabel("M:", entrata));
    dataRiga->addWidget(box(Mese, 2, due));
    dataRiga->addWidget(new QLabel("A:", entrata));
    dataRiga->addWidget(box(Anno, 4, due + fm.horizontalAdvance("00")));
    dataRiga->addStretch();
    eg->addLayout(dataRiga, 0, 1);
    eg->addWidget(new QLabel("C. V.", entrata), 1, 0);
    auto* numeriRiga = new QHBoxLayout;
    // PrimoNumero + i runs from 3 to 8, just short of Jolly at 9.
    for (int i = 0; i < 6; ++i) numeriRiga->addWidget(box(PrimoNumero + i, 2, due));
    numeriRiga->addStretch();
    eg->addLayout(numeriRiga, 1, 1);
    auto* extraRiga = new QHBoxLayout;
    extraRiga->addWidget(new QLabel("Jolly", entrata));
    extraRiga->addWidget(box(Jolly, 2, due));
    extraRiga->addWidget(new QLabel("SuperStar", entrata));
    extraRiga->addWidget(box(SuperStar, 2, due));
    extraRiga->addStretch();
    eg->addLayout(extraRiga, 2, 1);
    const int otto = fm.horizontalAdvance("00000000") + 16;
    eg->addWidget(new QLabel("Montepremi:", entrata), 3, 0);
    eg->addWidget(box(Montepremi, 8, otto), 3, 1);
    eg->addWidget(new QLabel("Jackpot:", entrata), 4, 0);
    eg->addWidget(box(Jackpot, 8, otto), 4, 1);

    auto* colonnaBottoni = new QVBoxLayout;
    const char* etichette[] = {"Elimina", "Aggiungi", "Annulla", "OK"};
    // The labels are looked up by enum value, so their order in the array must follow Bottone.
    for (int i : {Elimina, Aggiungi, Annulla, Ok}) {
        bottoni[static_cast<std::size_t>(i)] = new QPushButton(etichette[i], window);
        // In a dialog push buttons are auto-default, and Enter in an entry box would press one of
        // them.
        bottoni[static_cast<std::size_t>(i)]->setAutoDefault(false);
        bottoni[static_cast<std::size_t>(i)]->setMinimumWidth(100);
        colonnaBottoni->addWidget(bottoni[static_cast<std::size_t>(i)]);
    }
    colonnaBottoni->addStretch();

    auto* grande = new QGroupBox(window);  // `FramGrande`
    auto* gl = new QHBoxLayout(grande);
    // The entry boxes keep their room; the histogram gives way first.
    entrata->setMinimumWidth(entrata->minimumSizeHint().width());
    gl->addWidget(entrata);
    auto* istoBox = new QGroupBox("Valori da 0 a 6 della colonna scelta", grande);
    auto* il = new QVBoxLayout(istoBox);
    il->setContentsMargins(4, 4, 4, 4);
    il->addWidget(histo);
    // Stretch 1 gives the histogram the spare width; the boxes and buttons keep theirs.
    gl->addWidget(istoBox, 1);
    gl->addLayout(colonnaBottoni);
    // The design's height, or what the histogram's frame needs to show whole.
    grande->setFixedHeight(std::max(twipsToPixels(2750) - 10, grande->minimumSizeHint().height()));

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(avviso);
    // Only the grid stretches downwards, so a taller window shows more draws.
    sinistra->addWidget(grid, 1);
    sinistra->addWidget(grande);
    layout = new QHBoxLayout(window);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(sinistra, 1);
    senzaStatistiche = new QLabel(window);
    senzaStatistiche->setWordWrap(true);
    senzaStatistiche->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    senzaStatistiche->setMargin(8);
    // The first page added is the one shown, so the panel is in front until the other is chosen.
    // Swapping pages keeps the column in place, where hiding the panel would let the grid spread
    // into its room.
    latoStatistiche = new QStackedWidget(window);
    latoStatistiche->addWidget(stats);
    latoStatistiche->addWidget(senzaStatistiche);
    layout->addWidget(latoStatistiche);
}

}  // namespace klb::gui
