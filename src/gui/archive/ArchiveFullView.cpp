/*
 * Loads the whole archive once, in the constructor, and lays it out in a read-only grid inside a
 * modal dialog. Row 0 takes the headings first, since intestazioniFisse copies them into the
 * header and hides the row; each loaded line then lands one row below its index. The highlight
 * handler is connected after the filling but before the last row is selected, so that selection is
 * already coloured. The placement is restored near the end of construction and stored again in
 * done, under the same key.
 */
#include "gui/archive/ArchiveFullView.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/archive_full_view.h"
#include "core/base/twips.h"
#include "core/session/session.h"
#include "gui/archive/ArchiveStatsPanel.h"
#include "gui/common/GridWidget.h"
#include "gui/common/Palette.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {
constexpr int kPosizione = 55;  // shared with the archive editor
const QColor kRossoDanno(255, 0, 0);
}  // namespace

ArchiveFullView::ArchiveFullView(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setWindowTitle("Visualizza tutto l'archivio");
    setModal(true);
    // The width never changes; the height only has a floor.
    setFixedWidth(twipsToPixels(5085));
    setMinimumHeight(twipsToPixels(7215));

    std::string problema;
    const auto righe = caricaArchivioTutto(s_.dati, &problema);
    // Damaged lines are counted too, so this is the number of lines shown, not of valid draws.
    estrazioni_ = static_cast<int>(righe.size());
    grid_ = new GridWidget(estrazioni_ + 1, 3, this);
    grid_->setFixedRows(1);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->setFilling(true);
    const char* intestazioni[] = {"Data", "Numeri usciti", "N° Jolly + SuperStar"};
    const int larghezze[] = {1220, 1800, 1220};
    const QFontMetrics fm(grid_->font());
    for (int c = 0; c < 3; ++c) {
        grid_->setText(0, c, QString::fromUtf8(intestazioni[c]));
        // The larger of the scaled width and a sample text plus padding, so a big font cannot clip
        // the dates or the six numbers.
        grid_->setColumnWidth(
            c, qMax(twipsToPixels(larghezze[c]),
                    fm.horizontalAdvance(c == 1 ? "00-00-00-00-00-00" : "00-00-0000") + 14));
        grid_->setColumnAlignment(c, Qt::AlignCenter);
    }
    intestazioniFisse(grid_);
    // Room for two lines of text, because the header wraps long headings.
    grid_->horizontalHeader()->setFixedHeight(qMax(twipsToPixels(450), fm.height() * 2 + 10));
    for (int r = 0; r < estrazioni_; ++r) {
        const RigaVistaCompleta& v = righe[static_cast<std::size_t>(r)];
        if (v.danneggiata) {
            // A line that is no draw: the whole line as it stands, across
            // the row, in red, the reason in its tip.
            grid_->setSpan(r + 1, 0, 1, 3);
            grid_->setText(r + 1, 0, QString::fromStdString(v.riga));
            grid_->setCellForeground(r + 1, 0, kRossoDanno);
            grid_->item(r + 1, 0)->setToolTip(QString::fromStdString(v.problema));
            continue;
        }
        grid_->setText(r + 1, 0, QString::fromStdString(v.data));
        grid_->setText(r + 1, 1, QString::fromStdString(v.numeri));
        grid_->setText(r + 1, 2, QString::fromStdString(v.jollyStella));
    }
    grid_->setFilling(false);

    auto* chiudi = new QPushButton("Chiudi", this);
    // A push button in a dialog is auto-default, so without this Enter pressed in the grid could
    // close the window.
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* lay = new QVBoxLayout(this);
    if (!problema.empty()) {
        // Damaged lines are shown in red: say which.
        const auto danneggiate =
            std::count_if(righe.begin(), righe.end(), [](const auto& v) { return v.danneggiata; });
        QString testo = QString::fromStdString(problema);
        if (danneggiate == 1) testo += QString::fromUtf8(" È mostrata in rosso.");
        if (danneggiate > 1) testo += QString::fromUtf8(" Sono mostrate in rosso.");
        auto* avviso = new QLabel(testo, this);
        avviso->setObjectName("LabelArchivio");
        avviso->setStyleSheet("color: rgb(255,0,0); font-weight: bold");
        avviso->setWordWrap(true);
        lay->addWidget(avviso);
    }
    lay->addWidget(grid_, 1);
    lay->addWidget(chiudi, 0, Qt::AlignHCenter);

    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int riga, int col, int, int) {
        // Takes the colour off the cell left behind. The range test skips the initial -1 and the
        // heading row.
        if (rigaEvidenziata_ >= 1 && rigaEvidenziata_ < grid_->rowCount())
            grid_->setCellBackground(rigaEvidenziata_, colEvidenziata_, QColor());
        rigaEvidenziata_ = riga;
        colEvidenziata_ = col;
        if (riga >= 1 && col >= 0) grid_->setCellBackground(riga, col, kCianoTenue);
    });
    resize(width(), qMax(minimumHeight(), 600));
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    // With an empty archive only the heading row exists, so there is nothing to select.
    if (estrazioni_ > 0) {
        grid_->setCurrentCell(estrazioni_, 0);
        grid_->scrollTo(grid_->model()->index(estrazioni_, 0), QAbstractItemView::PositionAtBottom);
    }
}

// Both accept and reject end here, so every way of closing through them stores the placement.
void ArchiveFullView::done(int r) {
    salvaPosizione(this, s_.impostazioni, kPosizione);
    QDialog::done(r);
}

}  // namespace klb::gui
