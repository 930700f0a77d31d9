/*
 * Draws a clickable grid of the numbers 1 to 90 and two group boxes that fill it, one by random
 * draw and one from frequency counts. The board owns the state of the numbers; both boxes hold a
 * pointer to it, copy its state with stati(), change the copy and hand it back through
 * impostaStati. Single marks from mouse and keyboard go through applicaAzione instead. Both routes
 * end in the cambiato signal, by which a window learns that it must refresh what depends on the
 * forecast.
 */
#include "gui/retail/ForecastBoard.h"

#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>

#include "core/retail/forecast_panel.h"
#include "core/system/forecast.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

ForecastBoard::ForecastBoard(int limiteFisse, QColor sfondoLibero, QWidget* parent)
    : GridWidget(9, 10, parent), limiteFisse_(limiteFisse), libero_(sfondoLibero) {
    // With no title row or column, cell (0, 0) is number 1 and the arithmetic of rigaDi and
    // colonnaDi holds: number 37 sits at row 3, column 6.
    setFixedRows(0);
    setFixedCols(0);
    for (int c = 0; c < 10; ++c) {
        setColumnWidthTwips(c, 420);
        setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 9; ++r) setRowHeightTwips(r, 330);
    for (int n = 1; n <= 90; ++n) {
        setText(rigaDi(n), colonnaDi(n), " " + QString::number(n));
        colora(n);
    }
    // The size is summed from the actual rows and columns plus the frame on both sides, so this
    // must come after the widths and heights are set.
    int w = 2 * frameWidth(), h = 2 * frameWidth();
    for (int c = 0; c < 10; ++c) w += columnWidth(c);
    for (int r = 0; r < 9; ++r) h += rowHeight(r);
    setFixedSize(w, h);
    setCurrentCell(0, 0);
    connect(this, &GridWidget::cellReleased, this, [this](int r, int c, Qt::MouseButton b) {
        if (r < 0 || c < 0) return;
        setCurrentCell(r, c);
        // The inverse of rigaDi and colonnaDi: row 2, column 4 gives 25. The right and middle
        // buttons send mode 0, other buttons mode 5.
        applicaAzione(10 * r + c + 1, b == Qt::RightButton || b == Qt::MiddleButton ? 0 : 5);
    });
}

void ForecastBoard::impostaStati(const retail::StatiNumeri& s) {
    stati_ = s;
    // Painting is held back so that the 90 cells are redrawn together. The signal goes out once,
    // after the whole state is in place.
    setUpdatesEnabled(false);
    for (int n = 1; n <= 90; ++n) colora(n);
    setUpdatesEnabled(true);
    emit cambiato();
}

void ForecastBoard::applicaAzione(int n, int modo) {
    // The qualifier is needed, since a plain applicaAzione would find this member. The cell is
    // repainted only when the call returns true, but cambiato is emitted either way.
    if (klb::applicaAzione(stati_, modo, n, limiteFisse_)) colora(n);
    emit cambiato();
}

int ForecastBoard::numeroCorrente() const {
    // Qt reports -1 when no cell is current; that counts as 0 here, so the result never falls
    // below 1.
    const int r = std::max(currentRow(), 0), c = std::max(currentColumn(), 0);
    return 10 * r + c + 1;
}

void ForecastBoard::vaiA(int n) { setCurrentCell(rigaDi(n), colonnaDi(n)); }

void ForecastBoard::keyPressEvent(QKeyEvent* e) {
    const QChar ch = tastoBattuto(e);
    // Keys that give no character, and Esc and Enter, go to the base class instead of marking a
    // number.
    if (ch.isNull() || e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return ||
        e->key() == Qt::Key_Enter) {
        GridWidget::keyPressEvent(e);
        return;
    }
    // Taken once before the mark, so the step to the next number starts from here even if a
    // cambiato listener moves the current cell. A character with no action (negative mode) marks
    // nothing but still advances.
    const int n = numeroCorrente();
    const int modo = klb::azioneDaTasto(char32_t(ch.unicode()));
    if (modo >= 0) applicaAzione(n, modo);
    vaiA(klb::numeroSeguente(n));
    e->accept();
}

void ForecastBoard::colora(int n) {
    const auto s = stati_[static_cast<std::size_t>(n)];
    const QColor bg = s == 2 ? QColor(255, 255, 0) : s == 1 ? QColor(255, 0, 0) : libero_;
    setCellBackground(rigaDi(n), colonnaDi(n), bg);
    // Yellow and red have a lightness of about 127 and get black digits; white appears only when
    // libero_ is darker than 100.
    setCellForeground(rigaDi(n), colonnaDi(n), bg.lightness() < 100 ? Qt::white : Qt::black);
}

CorniceCasuale::CorniceCasuale(ForecastBoard* board, const QString& suggerimento, bool scorciatoie,
                               QWidget* parent)
    : QGroupBox("Pronostico Casuale:", parent), board_(board) {
    numComp_ = new QLineEdit(this);
    numComp_->setObjectName("texNumComp");
    numComp_->setToolTip(suggerimento);
    numComp_->setMaxLength(2);
    numComp_->setFixedWidth(40);
    numComp_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), numComp_));
    // textEdited fires for typing but not for setText, so the correction below does not call this
    // handler again. A quantity of 0 leaves the box empty.
    connect(numComp_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int n = retail::quantitaDaTesto(t.toStdString());
        const QString nuovo = n == 0 ? QString() : QString::number(n);
        if (nuovo != t) numComp_->setText(nuovo);
    });
    auto* sl = new QGridLayout(this);
    sl->addWidget(numComp_, 0, 0);
    sl->addWidget(new QLabel(" Da  1  a  90", this), 0, 1);
    const char* conTasti[] = {"&Pronostico casuale", "&Aggiungi casualmente", "T&ogli casualmente"};
    const char* senza[] = {"Pronostico casuale", "Aggiungi casualmente", "Togli casualmente"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(scorciatoie ? conTasti[i] : senza[i], this);
        b->setObjectName(QString("commComputer%1").arg(i));
        pulsanti_[static_cast<std::size_t>(i)] = b;
        sl->addWidget(b, 1 + i, 0, 1, 2);
        connect(b, &QPushButton::clicked, this, [this, i] { esegui(i); });
    }
}

void CorniceCasuale::esegui(int i, std::uint64_t seme) {
    // The draw works on a copy: when it returns false the board keeps its state and no cambiato is
    // emitted.
    auto st = board_->stati();
    if (seme == 0) seme = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    const bool ok = i == 0 ? retail::pronosticoCasuale(
                                 st, retail::quantitaDaTesto(numComp_->text().toStdString()), seme)
                    : i == 1 ? retail::aggiungiCasuale(st, seme)
                             : retail::togliCasuale(st, seme);
    if (ok) board_->impostaStati(st);
}

CorniceStatistica::CorniceStatistica(ForecastBoard* board, const QString& titolo, bool scorciatoie,
                                     QWidget* parent)
    : QGroupBox(titolo, parent), board_(board) {
    const char* tip[] = {"  Numeri Pi\xC3\xB9 Frequenti  ", "  Numeri Media Frequenza  ",
                         "  Numeri Meno Frequenti  "};
    const char* capt[] = {"Numeri pi\xC3\xB9 Frequenti", "Numeri media Frequenza",
                          "Numeri Meno Frequenti"};
    auto* l = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QString("Slider1_%1").arg(i + 1));
        s->setRange(0, 90);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setToolTip(QString::fromUtf8(tip[i]));
        auto* v = new QLabel("0", this);
        v->setObjectName(QString("LabelPro%1").arg(i + 1));
        v->setToolTip(QString::fromUtf8(tip[i]));
        v->setAutoFillBackground(true);
        v->setMinimumWidth(36);
        v->setAlignment(Qt::AlignCenter);
        v->setStyleSheet("background-color: rgb(255,255,255);");
        slider_[static_cast<std::size_t>(i)] = s;
        valori_[static_cast<std::size_t>(i)] = v;
        l->addWidget(new QLabel(QString::fromUtf8(capt[i]), this), i, 0);
        l->addWidget(s, i, 1);
        l->addWidget(v, i, 2);
        // Connected after setRange, and it must not fire before the constructor ends:
        // controllaTotale reads all three sliders and inserisci_.
        connect(s, &QSlider::valueChanged, this, [this, v](int x) {
            v->setText(" " + QString::number(x));
            controllaTotale();
        });
    }
    inserisci_ = new QPushButton(scorciatoie ? "&Inserisci" : "Inserisci", this);
    inserisci_->setObjectName("CommPron");
    inserisci_->setToolTip("  Inserisci Numeri Selezionati  ");
    l->addWidget(inserisci_, 3, 0, 1, 3);
    connect(inserisci_, &QPushButton::clicked, this, &CorniceStatistica::esegui);
}

void CorniceStatistica::controllaTotale() {
    // The board's fixed numbers use up part of the 90. With 4 fixed, sliders at 30, 30 and 26 make
    // 90 and pass; one step more makes 91 and disables the button.
    const int tot = slider_[0]->value() + slider_[1]->value() + slider_[2]->value() +
                    retail::contaPronostico(board_->stati()).fisse;
    const bool ok = tot <= 90;
    inserisci_->setEnabled(ok);
    for (QLabel* v : valori_)
        v->setStyleSheet(ok ? "background-color: rgb(255,255,255);"
                            : "background-color: rgb(255,0,0);");
}

void CorniceStatistica::esegui() {
    std::array<std::int32_t, 91> f{};
    int estrazioni = 0;
    // The supplier is asked at each run, so the counts are those of the moment; with none set, the
    // counts and the number of draws stay 0.
    if (frequenze_) std::tie(f, estrazioni) = frequenze_();
    auto st = board_->stati();
    retail::pronosticoStatistico(st, f, estrazioni, slider_[0]->value(), slider_[1]->value(),
                                 slider_[2]->value());
    board_->impostaStati(st);
    board_->setCurrentCell(0, 0);
}

}  // namespace klb::gui
