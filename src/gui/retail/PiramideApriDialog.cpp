/*
 * Lists the saved pyramid schemes, previews the current one and returns a name, not a loaded
 * scheme. The table rows and schemi_ run in parallel, so nomeCorrente can turn the current row
 * into a name, which the preview, the opening and the deletion all use. Moving to another row
 * reads that scheme's file again and redraws the labels. Both ways out pass through done, which
 * stores the placement and drops the name unless the dialog was accepted.
 */
#include "gui/retail/PiramideApriDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/datapaths.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/Sounds.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WindowPlacement.h"

namespace klb::gui {

namespace {

// PiramideWindow uses the same number, so the two windows share one stored placement.
constexpr int kPosizione = 103;
constexpr int kCella = 22;  // preview cell, pixels

// The lowest byte is red and the third is blue: 0xC0DFFF gives red 255, green 223, blue 192.
QColor colore(std::uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

}  // namespace

// The signals are connected before elencaSchemi fills the table, so selecting the first row
// already updates the preview.
PiramideApriDialog::PiramideApriDialog(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("CedolinaConDisApri");
    setWindowTitle("Apri Sistema");
    auto* lay = new QHBoxLayout(this);
    auto* sinistra = new QVBoxLayout;
    elenco_ = new QTableWidget(0, 3, this);
    elenco_->setObjectName("MSFGestioneS");
    elenco_->horizontalHeader()->hide();
    elenco_->verticalHeader()->hide();
    elenco_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elenco_->setSelectionBehavior(QAbstractItemView::SelectRows);
    elenco_->setSelectionMode(QAbstractItemView::SingleSelection);
    elenco_->setColumnWidth(0, 100);
    elenco_->setColumnWidth(1, 110);
    elenco_->setColumnWidth(2, 150);
    elenco_->setMinimumWidth(380);
    sinistra->addWidget(elenco_, 1);
    text1_ = new QLineEdit(this);
    text1_->setReadOnly(true);
    sinistra->addWidget(text1_);
    lay->addLayout(sinistra, 1);

    auto* destra = new QVBoxLayout;
    riquadro_ = new QWidget(this);
    // Nine cells of 22 make 198 pixels; the extra 12 leave room for rows drawn half a cell, 11
    // pixels, to the right.
    riquadro_->setFixedSize(kCella * 9 + 12, kCella * 9);
    riquadro_->setAutoFillBackground(true);
    QPalette p = riquadro_->palette();
    p.setColor(QPalette::Window, Qt::white);
    riquadro_->setPalette(p);
    // Cells are numbered from 1, as in the scheme's own arrays; slot 0 of celle_ stays null.
    for (int k = 1; k <= retail::kCellePiramide; ++k) {
        auto* l = new QLabel("0", riquadro_);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        celle_[static_cast<std::size_t>(k)] = l;
    }
    destra->addWidget(riquadro_);
    auto* bottoni = new QHBoxLayout;
    auto* apriBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), "Apri", this);
    apriBtn->setObjectName("CommApri");
    apriBtn->setDefault(true);
    auto* elimina = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), "", this);
    elimina->setObjectName("CommGestione");
    elimina->setToolTip(" Elimina Sistema Evidenziato ");
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("ComChiudi");
    bottoni->addWidget(apriBtn);
    bottoni->addWidget(elimina);
    bottoni->addWidget(annulla);
    destra->addLayout(bottoni);
    destra->addStretch();
    lay->addLayout(destra);
    connect(apriBtn, &QPushButton::clicked, this, [this] { apri(); });
    connect(elimina, &QPushButton::clicked, this, [this] { this->elimina(); });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(elenco_, &QTableWidget::cellDoubleClicked, this, [this] { apri(); });
    connect(elenco_, &QTableWidget::currentCellChanged, this, [this] { mostraAnteprima(); });
    ripristinaPosizione(this, s_.impostazioni, kPosizione);
    elencaSchemi();
}

// Row i must stay the row of schemi_[i], because nomeCorrente looks names up by row number.
void PiramideApriDialog::elencaSchemi() {
    schemi_ = retail::elencaSchemi(s_.dati);
    elenco_->setRowCount(static_cast<int>(schemi_.size()));
    for (int i = 0; i < static_cast<int>(schemi_.size()); ++i) {
        const retail::VoceSchema& v = schemi_[static_cast<std::size_t>(i)];
        auto* a = new QTableWidgetItem("Schema Piramidi");
        a->setTextAlignment(Qt::AlignCenter);
        a->setBackground(colore(i % 2 == 0 ? 0xC0C0FF : 0xC0DFFF));
        auto* b = new QTableWidgetItem(q(v.nome));
        b->setTextAlignment(Qt::AlignCenter);
        auto* c =
            new QTableWidgetItem(QString("Numeri: %1   Fisse %2").arg(v.conti[0]).arg(v.conti[1]));
        elenco_->setItem(i, 0, a);
        elenco_->setItem(i, 1, b);
        elenco_->setItem(i, 2, c);
        elenco_->setRowHeight(i, 30);
    }
    // The explicit call after this one also covers an empty list, where no current cell is set and
    // the name box must be blank.
    if (!schemi_.empty()) elenco_->setCurrentCell(0, 1);
    mostraAnteprima();
}

// Gives an empty name when no row is current (Qt reports -1) or the row lies past the list;
// callers test for that.
std::string PiramideApriDialog::nomeCorrente() const {
    const int r = elenco_->currentRow();
    if (r < 0 || r >= static_cast<int>(schemi_.size())) return {};
    return schemi_[static_cast<std::size_t>(r)].nome;
}

// The name box and title change before the file's content is tested, so an unreadable scheme still
// shows its name there while the labels keep the previous drawing.
void PiramideApriDialog::mostraAnteprima() {
    const std::string nome = nomeCorrente();
    text1_->setText(q(nome));
    if (nome.empty()) return;
    const retail::LetturaPsc l = retail::leggiFilePsc(retail::trovaSchema(s_.dati, nome));
    setWindowTitle("Apri Sistema   = " + q(nome) + ".psc");
    if (!l.schema) return;  // the preview stays as it was
    const retail::SchemaPiramide& s = *l.schema;
    for (int k = 1; k <= retail::kCellePiramide; ++k) {
        QLabel* c = celle_[static_cast<std::size_t>(k)];
        const int r = (k - 1) / 9;
        // A row stored shifted is drawn shifted.
        const float primo = s.sinistra[static_cast<std::size_t>(9 * r + 1)];
        // The row's first cell decides for all nine. For k = 10 to 18, r is 1 and the cell looked
        // at is 10; a left position under 4, or exactly 180, means no shift.
        const int spostamento = primo < 4 || primo == 180 ? 0 : kCella / 2;
        c->setGeometry(spostamento + ((k - 1) % 9) * kCella, r * kCella, kCella, kCella);
        c->setText(q(s.testi[static_cast<std::size_t>(k)]));
        // Cells outside the shape (0) are written in white on the white panel and so vanish; fixed
        // ones (2) take their own colour, the others the scheme's number colour.
        const int stato = s.CelleForma[static_cast<std::size_t>(k)];
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, colore(stato == 0   ? 0xFFFFFF
                                                : stato == 2 ? retail::kColoreFisso
                                                             : s.ColoreNumeri));
        c->setPalette(p);
    }
}

// With no row selected this still accepts, with an empty name, which the caller treats as no
// choice.
void PiramideApriDialog::apri() {
    scelto_ = nomeCorrente();
    accept();
}

void PiramideApriDialog::elimina() {
    const std::string nome = nomeCorrente();
    const int r = elenco_->currentRow();
    if (nome.empty()) return;
    if (Avviso(this, StileAvviso::SiNo, "Eliminare il sistema  = " + q(nome), {},
               "Eliminare questo sistema = " + q(nome)) != Bottone::Si)
        return;
    // A non-empty string is the error message; the list is then left as it was.
    if (const std::string e = retail::eliminaSchema(s_.dati, nome); !e.empty()) {
        Avviso(this, StileAvviso::Ok, "Errore:", {},
               "Impossibile eliminare lo schema " + q(nome) + ".", q(e));
        return;
    }
    Sounds::suonoCestino(s_.dati);
    // The vector shrinks before the table, so a signal raised during removeRow may look up a
    // neighbouring row. The range test in nomeCorrente keeps that within bounds, and the later
    // mostraAnteprima shows the final row.
    schemi_.erase(schemi_.begin() + r);
    elenco_->removeRow(r);
    // The selection stays at the same row, or moves up when the last one went: deleting row 4 of
    // rows 0 to 4 leaves four schemes and selects row 3.
    if (!schemi_.empty())
        elenco_->setCurrentCell(std::min(r, static_cast<int>(schemi_.size()) - 1), 1);
    mostraAnteprima();
    if (schemi_.empty()) text1_->clear();
}

// Enter that reaches the dialog opens the current scheme directly; other keys, Escape included,
// keep QDialog's handling.
void PiramideApriDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        apri();
        return;
    }
    QDialog::keyPressEvent(e);
}

// accept and reject both end here, so the placement is saved either way and a name left from an
// earlier step cannot survive a cancel.
void PiramideApriDialog::done(int r) {
    salvaPosizione(this, s_.impostazioni, kPosizione);
    if (r != QDialog::Accepted) scelto_.clear();
    QDialog::done(r);
}

}  // namespace klb::gui
