/*
 * Builds the widgets of the two-table window and arranges them in three columns: customers on the
 * left, the transfer and exit buttons in the middle, the sheet on the right. setupUi creates the
 * widgets and leaves them in the struct's pointers for the window to connect; no signal is wired
 * here. Both tables pass through impostaGriglia, which gives them the same headings, widths and
 * highlight. The cell editor is made last, outside the layouts, and starts hidden.
 */
#include "gui/retail/PartecipantiWindowForm.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/retail/participants.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

namespace {

// Twips are 1/1440 inch, so 350 is about 23 pixels at 96 dpi. There is one width per column, in
// the order of the headings, and impostaGriglia may widen them.
constexpr int kLarghezze[5] = {350, 2000, 1200, 1670, 4900};
constexpr int kAltezzaTitoli = 380;

// Buttons in a QDialog are auto-default unless told otherwise, and Enter typed in the cell editor
// could then press one.
QPushButton* bottone(const QString& testo, const char* nome, QWidget* parent) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// The style's standard icon stands in where the desktop theme has no printer icon. The button has
// no text, so the tooltip carries its name.
QPushButton* bottoneStampa(const char* nome, QWidget* parent) {
    auto* b = bottone(QString(), nome, parent);
    b->setIcon(QIcon::fromTheme("document-print",
                                parent->style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    b->setToolTip(" Stampa ");
    return b;
}

void impostaGriglia(GridWidget* g) {
    g->setFixedRows(1);
    g->setFixedCols(1);
    // The current cell shows light cyan, the selection included.
    QPalette p = g->palette();
    p.setColor(QPalette::Highlight, PartecipantiWindowForm::kCorrente);
    p.setColor(QPalette::HighlightedText, Qt::black);
    g->setPalette(p);
    QFont titoli = g->font();
    titoli.setBold(true);
    titoli.setPointSize(10);
    const QFontMetrics fm(titoli);
    // The five columns here must agree with kLarghezze and with the GridWidget(2, 5, ...) calls in
    // setupUi.
    for (int c = 0; c < 5; ++c) {
        g->setColumnWidthTwips(c, kLarghezze[c]);
        // A heading is never cut, whatever the screen's font.
        const QString t =
            QString::fromStdString(kIntestazioniPartecipanti[static_cast<std::size_t>(c)]);
        // The wider of the two wins: a column of 80 pixels under a heading that measures 100
        // becomes 112, the 12 being margin.
        g->setColumnWidth(c, std::max(g->columnWidth(c), fm.horizontalAdvance(t) + 12));
        if (c >= 1) g->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        g->setText(0, c, t);
        g->setCellBold(0, c, c >= 1);
        if (c >= 1) {
            // Starting from the item's own font keeps what is already set on it. The size must
            // match the one measured through fm, or the width computed above would not fit the
            // heading.
            QTableWidgetItem* it = g->item(0, c);
            QFont f = it->font();
            f.setPointSize(10);
            it->setFont(f);
        }
    }
    g->setRowHeightTwips(0, kAltezzaTitoli);
}

}  // namespace

// Call it once, on a window that has no layout yet: the main layout is installed on it near the
// end. The form's pointers are null until then.
void PartecipantiWindowForm::setupUi(QWidget* window) {
    // The customer table and its frame.
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel("Database:", window));
    gridClienti = new GridWidget(2, 5, window);
    gridClienti->setObjectName("MSFlNomiClienti");
    impostaGriglia(gridClienti);
    sinistra->addWidget(gridClienti, 1);
    auto* frameClienti = new QGroupBox(window);
    auto* rigaClienti = new QHBoxLayout(frameClienti);
    inserisci = bottone("Inserisci Riga", "ComPulsanti_0", frameClienti);
    eliminaClienti = bottone("Elimina Riga", "ComPulsanti_1", frameClienti);
    salvaDb = bottone("Salva Database", "ComPulsanti_2", frameClienti);
    stampaClienti = bottoneStampa("ComStampa_0", frameClienti);
    help = bottone(QString(), "ImageHelp", frameClienti);
    help->setIcon(window->style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setToolTip(" Help ");
    help->setFlat(true);
    for (QWidget* b : {static_cast<QWidget*>(inserisci), static_cast<QWidget*>(eliminaClienti),
                       static_cast<QWidget*>(salvaDb), static_cast<QWidget*>(stampaClienti)})
        rigaClienti->addWidget(b);
    rigaClienti->addStretch(1);
    rigaClienti->addWidget(help);
    sinistra->addWidget(frameClienti);

    // Between the frames: put into the sheet, and close.
    auto* centro = new QVBoxLayout;
    // With a stretch above and none below, the two buttons sit at the bottom of the column, near
    // the frames' own buttons.
    centro->addStretch(1);
    inserisciScheda = bottone(">  Inserisci  ^", "ComInserisci", window);
    centro->addWidget(inserisciScheda);
    chiudi = bottone(QString(), "ComPulsanti_4", window);
    chiudi->setIcon(QIcon::fromTheme("application-exit",
                                     window->style()->standardIcon(QStyle::SP_DialogCloseButton)));
    chiudi->setToolTip(" Esci ");
    chiudi->setIconSize({32, 32});
    centro->addWidget(chiudi);

    // The sheet and its frame.
    auto* destra = new QVBoxLayout;
    titolo = new QLabel(window);
    titolo->setObjectName("LabScheda");
    destra->addWidget(titolo);
    gridScheda = new GridWidget(2, 5, window);
    gridScheda->setObjectName("MSFlPartec");
    impostaGriglia(gridScheda);
    destra->addWidget(gridScheda, 1);
    auto* frameScheda = new QGroupBox(window);
    auto* rigaScheda = new QHBoxLayout(frameScheda);
    eliminaScheda = bottone("Elimina Riga", "ComPulsanti_3", frameScheda);
    salvaScheda = bottone("Salva Scheda", "ComSalva", frameScheda);
    stampaScheda = bottoneStampa("ComStampa_1", frameScheda);
    dataSchede = new QComboBox(frameScheda);
    dataSchede->setObjectName("DataSchede");
    dataSchede->setEditable(false);
    // Reserves room for about 18 characters, so the list keeps a usable width even while it is
    // empty.
    dataSchede->setMinimumContentsLength(18);
    legenda = new QLabel(frameScheda);
    legenda->setObjectName("LabLegenda");
    auto* lista = new QVBoxLayout;
    lista->addWidget(dataSchede);
    lista->addWidget(legenda);
    rigaScheda->addWidget(eliminaScheda);
    rigaScheda->addWidget(salvaScheda);
    rigaScheda->addWidget(stampaScheda);
    rigaScheda->addStretch(1);
    rigaScheda->addLayout(lista);
    destra->addWidget(frameScheda);

    // The side columns share the spare width equally through their stretch of 1; the middle one
    // keeps its natural width.
    auto* principale = new QHBoxLayout(window);
    principale->addLayout(sinistra, 1);
    principale->addLayout(centro);
    principale->addLayout(destra, 1);

    // As a child of the viewport the editor uses the same coordinates as the cells and is clipped
    // with them. No layout manages it, so whoever shows it must also set its geometry.
    editor = new QLineEdit(gridClienti->viewport());
    editor->setObjectName("TextModifica");
    editor->setFrame(false);
    QPalette p = editor->palette();
    p.setColor(QPalette::Base, kCorrente);
    editor->setPalette(p);
    editor->hide();
}

}  // namespace klb::gui
