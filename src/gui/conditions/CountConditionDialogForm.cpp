/*
 * Builds the widgets of the count windows and places them in the frame's editor area. A kind of
 * window is first reduced to a shape (rows, name column, activation column), and the set-up step
 * reads that shape to size the grid before it lays out the level lists and boxes around it. The
 * same shape gives the column numbers used to address the grid, so the two functions must agree on
 * the columns. Set-up appends to the form's vectors without clearing them, so it is meant to run
 * once on a fresh form. No signal is connected here.
 */
#include "gui/conditions/CountConditionDialogForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/condition_windows/condition_dialog.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"

namespace klb::gui {

// Row 0 gets the first colour, row 1 the second, row 2 the first again. r must not be negative: -1
// % 2 is -1 in C++ and would index before the array.
QColor coloreRigaConteggio(int r) {
    static const QColor kCaption[2] = {kRosa, kPesca};
    return kCaption[r % 2];
}

// Sequences and twins both take the default of one row, because their grid shows one set of counts
// at a time.
FormaConteggio formaConteggio(FinestraConteggio tipo) {
    FormaConteggio f;
    f.tipo = tipo;
    switch (tipo) {
        case FinestraConteggio::Sequele1:
            f.righe = 28;
            break;
        case FinestraConteggio::Resti:
            f.righe = 8;
            break;
        case FinestraConteggio::Parita:
            f.righe = 2;
            break;
        default:
            f.righe = 1;
            break;
    }
    const bool colonna = tipo == FinestraConteggio::Sequele1 || tipo == FinestraConteggio::Resti;
    // The activation column is the last one: 8 of the 9 columns and 12 of the 13 that setupUi
    // creates. A change to either number needs the same change there.
    if (colonna) f.colonnaAttivazione = tipo == FinestraConteggio::Sequele1 ? 8 : 12;
    // With a name column in front, value 3 sits in column 4; without one it sits in column 3.
    f.scarto = (colonna || tipo == FinestraConteggio::Parita) ? 1 : 0;
    return f;
}

// Names and states are read with value(), so a vector shorter than the grid gives an empty name or
// "Disattivo" instead of an out-of-range read. The description d is used for the sequences alone,
// and there it must have at least one row.
void CountConditionDialogForm::setupUi(QWidget* window, QVBoxLayout* editore,
                                       const FormaConteggio& forma, const DescrizioneCondizione& d,
                                       const QVector<QString>& nomi, const QVector<bool>& attivi) {
    const FinestraConteggio tipo = forma.tipo;
    const int righe = forma.righe;
    const int scarto = forma.scarto;
    const int colonnaAttivazione = forma.colonnaAttivazione;
    // Name, values 0 to 6 and the switch make 9; the remainders have 11 value columns, so 1 + 11 +
    // 1 = 13; the pair has no switch, so 8; the last two kinds have just the 7 values.
    const int colonne = tipo == FinestraConteggio::Sequele1 ? 9
                        : tipo == FinestraConteggio::Resti  ? 13
                        : tipo == FinestraConteggio::Parita ? 8
                                                            : 7;
    valori = new GridWidget(righe, colonne, window);
    valori->setObjectName(tipo == FinestraConteggio::Sequele1   ? "MSFlFines2"
                          : tipo == FinestraConteggio::Resti    ? "MSFlResto"
                          : tipo == FinestraConteggio::Sequenze ? "MSFlCondizione"
                                                                : "MSFColFilRis");
    valori->setSelectionMode(QAbstractItemView::NoSelection);
    valori->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    valori->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int alto = tipo == FinestraConteggio::Sequenze ? 490
                     : tipo == FinestraConteggio::Parita ? 420
                                                         : 360;
    const int largo = tipo == FinestraConteggio::Sequele1 ? 400
                      : tipo == FinestraConteggio::Resti  ? 530
                      : tipo == FinestraConteggio::Parita ? 680
                                                          : 700;
    for (int r = 0; r < righe; ++r) valori->setRowHeightTwips(r, alto);
    // All columns get the common width first. The name and activation columns are then set again
    // below, so this loop has to come before them.
    for (int c = 0; c < colonne; ++c) {
        valori->setColumnWidthTwips(c, largo);
        valori->setColumnAlignment(c, Qt::AlignCenter);
    }
    if (scarto == 1)
        valori->setColumnWidthTwips(0, tipo == FinestraConteggio::Sequele1 ? 1500
                                       : tipo == FinestraConteggio::Resti  ? 1000
                                                                           : 1300);
    if (colonnaAttivazione > 0)
        valori->setColumnWidthTwips(colonnaAttivazione,
                                    tipo == FinestraConteggio::Resti ? 820 : 1000);
    for (int r = 0; r < righe; ++r) {
        if (scarto == 1) valori->setText(r, 0, nomi.value(r));
        if (colonnaAttivazione > 0)
            valori->setText(r, colonnaAttivazione, attivi.value(r) ? "Attivo" : "Disattivo");
    }
    // Comes after the texts and the set widths, and before columnWidth is read for the fixed size
    // and for the lists, so that those use the final widths.
    valori->widenColumnsToText();
    {
        // With both scroll bars off, the widget must be as large as the sum of its columns and
        // rows, plus 4 pixels. The size is fixed once: a column widened later would not enlarge
        // it.
        int w = 4, h = 4;
        for (int c = 0; c < colonne; ++c) w += valori->columnWidth(c);
        for (int r = 0; r < righe; ++r) h += valori->rowHeight(r);
        valori->setFixedSize(w, h);
    }

    // Each list goes into combRec and its place into postoLista in the same call, so one index
    // serves both. The order of the calls below therefore sets the index: in a window with seven
    // lists per row, row 2, value 3 is number 2 * 7 + 3 = 17; for the remainders it is the row
    // itself.
    auto nuovaLista = [&](const QString& nome, const QColor& fondo, int altezza, int larghezza,
                          int riga, int v) {
        auto* c = new QComboBox(window);
        c->setObjectName(nome);
        for (const char* t : vociLivello()) c->addItem(t);
        QPalette p = c->palette();
        // Both roles get the colour, because styles differ in which of the two they paint a combo
        // box with.
        p.setColor(QPalette::Button, fondo);
        p.setColor(QPalette::Base, fondo);
        c->setPalette(p);
        c->setFixedSize(larghezza, altezza);
        combRec.push_back(c);
        postoLista.push_back({riga, v});
        return c;
    };
    // Read after the grid has its final size. Lists take the row's height to line up with the
    // grid; the value width is read at scarto to skip the name column.
    const int hRiga = valori->rowHeight(0);
    const int wValore = valori->columnWidth(scarto);
    auto* riga = new QHBoxLayout;
    editore->addLayout(riga);
    switch (tipo) {
        case FinestraConteggio::Sequele1:
        case FinestraConteggio::Resti: {
            riga->addWidget(valori, 0, Qt::AlignTop);
            auto* liste = new QGridLayout;
            liste->setSpacing(0);
            // No spacing, and a top margin of half the grid's 4 extra pixels, keep each list level
            // with its grid row.
            liste->setContentsMargins(0, 2, 0, 0);
            for (int r = 0; r < righe; ++r) {
                // One list serves the whole remainder row, so its place is recorded with value 0.
                // Object names count from 0 here, but from 1 for the structural window, where row
                // 0, value 3 is "CombRec1_3".
                if (tipo == FinestraConteggio::Resti) {
                    liste->addWidget(nuovaLista(QString("CombRec%1").arg(r), coloreRigaConteggio(r),
                                                hRiga, 60, r, 0),
                                     r, 0);
                    continue;
                }
                for (int v = 0; v <= 6; ++v)
                    liste->addWidget(nuovaLista(QString("CombRec%1_%2").arg(r + 1).arg(v),
                                                coloreRigaConteggio(r), hRiga, 46, r, v),
                                     r, v);
            }
            riga->addLayout(liste);
            riga->addStretch(1);
            break;
        }
        case FinestraConteggio::Parita: {
            auto* colonnaGriglia = new QVBoxLayout;
            for (int r = 0; r < 2; ++r) {
                auto* linea = new QHBoxLayout;
                linea->setSpacing(0);
                // Skips the width of the name column, so that each list stands over or under the
                // grid column of its value.
                linea->addSpacing(valori->columnWidth(0) + 2);
                for (int v = 0; v <= 6; ++v)
                    linea->addWidget(
                        nuovaLista(QString(r == 0 ? "CombRec%1" : "CombRec2_%1").arg(v),
                                   coloreRigaConteggio(r), hRiga, wValore, r, v));
                linea->addStretch(1);
                // The grid is added just before the second line, which puts the lists of row 0
                // above it and those of row 1 below.
                if (r == 1) colonnaGriglia->addWidget(valori);
                colonnaGriglia->addLayout(linea);
            }
            riga->addLayout(colonnaGriglia);
            auto* live = new QGroupBox(window);
            live->setObjectName("FramLive");
            auto* lv = new QVBoxLayout(live);
            for (int r = 0; r < 2; ++r) {
                auto* b = new QCheckBox("Attivazione", live);
                b->setObjectName(QString("CheckCol%1").arg(r));
                lv->addWidget(b);
                checkCol.push_back(b);
            }
            riga->addWidget(live, 0, Qt::AlignVCenter);
            riga->addStretch(1);
            break;
        }
        case FinestraConteggio::Sequenze:
        case FinestraConteggio::Gemelli: {
            if (tipo == FinestraConteggio::Sequenze) {
                msfLexGrid6 = new GridWidget(4, 1, window);
                msfLexGrid6->setObjectName("MSFlexGrid6");
                msfLexGrid6->setSelectionMode(QAbstractItemView::NoSelection);
                msfLexGrid6->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                msfLexGrid6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                msfLexGrid6->setColumnWidthTwips(0, 1700);
                msfLexGrid6->setColumnAlignment(0, Qt::AlignCenter);
                // The first row's code is enough to find the texts of the whole group. Four texts
                // are read without a check, so the group must supply at least that many.
                const auto testi = righeGruppo(d.righe[0].codice);
                for (int r = 0; r < 4; ++r) {
                    msfLexGrid6->setRowHeightTwips(r, 300);
                    msfLexGrid6->setText(
                        r, 0, QString::fromStdString(testi[static_cast<std::size_t>(r)]));
                }
                msfLexGrid6->widenColumnsToText();
                msfLexGrid6->setFixedSize(msfLexGrid6->columnWidth(0) + 4,
                                          4 * msfLexGrid6->rowHeight(0) + 4);
                auto* lista = new QGridLayout;
                lista->setSpacing(0);
                // The code list spans four layout rows, so that each box in column 1 sits beside
                // its code.
                lista->addWidget(msfLexGrid6, 0, 0, 4, 1);
                for (int r = 0; r < 4; ++r) {
                    auto* b = new QCheckBox("Attivazione", window);
                    b->setObjectName(QString("CheckCol%1").arg(r));
                    // A box beyond the condition's rows is hidden but still created and appended,
                    // so the index in checkCol stays the row: with 3 rows, box 3 exists and is not
                    // shown.
                    b->setVisible(r < d.numeroRighe());
                    lista->addWidget(b, r, 1);
                    checkCol.push_back(b);
                }
                riga->addLayout(lista);
            }
            auto* colonnaGriglia = new QVBoxLayout;
            colonnaGriglia->addWidget(valori);
            auto* linea = new QHBoxLayout;
            linea->setSpacing(0);
            // These lists are bound to row -1, the current one, and not to a fixed row. The same
            // seven boxes can then serve whichever code is selected.
            for (int v = 0; v <= 6; ++v)
                linea->addWidget(nuovaLista(
                    QString(tipo == FinestraConteggio::Sequenze ? "Combos%1" : "CombRec%1").arg(v),
                    coloreRigaConteggio(1), hRiga, wValore, -1, v));
            linea->addStretch(1);
            colonnaGriglia->addLayout(linea);
            riga->addLayout(colonnaGriglia);
            // The twins have a single box, at index 0 of checkCol, to the right of the grid.
            if (tipo == FinestraConteggio::Gemelli) {
                auto* b = new QCheckBox("Attivazione", window);
                b->setObjectName("CheckCol");
                checkCol.push_back(b);
                riga->addWidget(b, 0, Qt::AlignVCenter);
            }
            riga->addStretch(1);
            break;
        }
    }
}

}  // namespace klb::gui
