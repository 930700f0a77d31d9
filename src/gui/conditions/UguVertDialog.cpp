/*
 * Runs the condition that compares winning columns vertically, over a range of draws chosen with
 * two bounds and a scroll bar for the number of columns. The constructor restores these from the
 * session and from disk, then hands the statistics a function that reads the controls whenever it
 * is called. Values already worked out therefore have to be forgotten when a control changes,
 * before the figures are calculated again. The drawn numbers are reloaded before a calculation and
 * again before confirming, when the number of comparisons is also saved.
 */
#include "gui/conditions/UguVertDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/archive/archive_file.h"
#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/GridWidget.h"

namespace klb::gui {

UguVertDialog::UguVertDialog(MainFrame& w, QWidget* parent)
    : DigitConditionDialog(w, finestraUguVerticale(), false, parent) {
    Sessione& s = sessione();
    // 0 means not set yet and opens with 3.
    const int ultime = s.condizioni.UguVertEstrazioni == 0 ? 3 : s.condizioni.UguVertEstrazioni;
    const std::int32_t m = s.archivio.NumColVincenti;
    s.impostazioni.CouscitTre = m;

    // CouscitDue keeps the lower bound and CouscitUno the upper one, as calcolaStatisticheArchivio
    // stores them. With 500 draws in the archive, a saved 600 to 700 reopens as 0 to 500.
    const std::int32_t uno = s.impostazioni.CouscitUno, due = s.impostazioni.CouscitDue;
    ui_.setupUi(this, areaEditor(), ultime, m, due <= m ? due : 0, std::min(uno, m),
                leggiDistInVert(s.dati));
    connect(ui_.hScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        ui_.label2->setText(QString::number(v));
        modificato();
        ricalcolaSeModificato();
    });
    connect(ui_.commVai, &QPushButton::clicked, this, &UguVertDialog::vai);
    // The table depends on the upper bound and the number of columns but not on the lower bound,
    // so da needs no such connection.
    connect(ui_.a, &QSpinBox::valueChanged, this, [this](int) { mostraColonneConfronto(); });
    // Leaving one bound beyond the other brings the other along.
    connect(ui_.da, &QSpinBox::editingFinished, this, [this] {
        // Done on leaving the field, so half-typed numbers do not drag the other bound. With da at
        // 50 and a at 20, leaving da raises a to 50, which also redraws the table; leaving a
        // lowers da to 20.
        if (ui_.a->value() < ui_.da->value()) ui_.a->setValue(ui_.da->value());
    });
    connect(ui_.a, &QSpinBox::editingFinished, this, [this] {
        if (ui_.a->value() < ui_.da->value()) ui_.da->setValue(ui_.a->value());
    });
    connect(ui_.scrol1_2, &QScrollBar::valueChanged, this, [this](int) {
        mostraColonneConfronto();
        archivioStatistiche().dimenticaValori();
        // With the statistics hidden the work is put off, but the old values are already dropped.
        if (frameStatistiche()->isVisible()) calcolaStatisticheArchivio();
    });

    // The figures value the draws in blocks within the range.
    ParametriStatistiche st = parametriStatistiche();
    // Reads the controls at call time, so a later change of bounds needs no new registration. It
    // captures the dialog, which must outlive its use.
    st.valori = [this](int r, std::span<const Estrazione> e) {
        return valutaUguVert(e, r, ui_.da->value(), ui_.a->value(), ui_.scrol1_2->value());
    };
    st.valoriFissi = true;
    impostaStatistiche(std::move(st));
    mostraColonneConfronto();
    completaApertura();
}

void UguVertDialog::mostraColonneConfronto() {
    // The title counts one less than the scroll value: 4 gives "3".
    const int k = ui_.scrol1_2->value() - 1;
    ui_.frame6->setTitle("Confronta colonne vincenti N\xC2\xB0: " + QString::number(k));
    const LetturaEstrazioni l = leggiSelezione(sessione().dati);
    const std::vector<Colonna> righe =
        klb::colonneConfronto(l.estrazioni, ui_.a->value(), ui_.scrol1_2->value());
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 6; ++c) {
            // All 11 rows are rewritten, blank past the end of the result, so a shorter result
            // leaves no old numbers or highlight behind. An empty result highlights no row.
            const bool piena = r < static_cast<int>(righe.size());
            ui_.msflCVincenti->setText(
                r, c,
                piena ? QString("%1").arg(
                            righe[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], 2, 10,
                            QChar('0'))
                      : QString());
            const bool ultima = r + 1 == static_cast<int>(righe.size());
            ui_.msflCVincenti->setCellForeground(r, c,
                                                 ultima ? QColor(255, 128, 0) : QColor(Qt::black));
            ui_.msflCVincenti->setCellBold(r, c, ultima);
        }
}

// Changing the bounds alone does not recalculate the figures; this does, whether or not the
// statistics are visible.
void UguVertDialog::vai() {
    mostraColonneConfronto();
    archivioStatistiche().dimenticaValori();
    calcolaStatisticheArchivio();
    mostraDistribuzioneSistema();
}

void UguVertDialog::calcolaStatisticheArchivio() {
    Sessione& s = sessione();
    // Stored before the base calculation, so the next opening starts from the bounds last used.
    s.impostazioni.CouscitDue = ui_.da->value();
    s.impostazioni.CouscitUno = ui_.a->value();
    ConditionDialog::calcolaStatisticheArchivio();
}

bool UguVertDialog::caricaNumeri() {
    Sessione& s = sessione();
    // An empty string means success. Otherwise the message stays in the label until a later load
    // succeeds.
    const std::string e =
        caricaUguVertNumeri(s.dati, ui_.hScroll1->value(), s.archivio.NumColVincenti, s.condizioni);
    ui_.erroreNumeri->setText(e.empty() ? QString()
                                        : "Numeri non aggiornati: " + QString::fromStdString(e));
    ui_.erroreNumeri->setVisible(!e.empty());
    return e.empty();
}

void UguVertDialog::primaDelCalcolo() {
    DigitConditionDialog::primaDelCalcolo();
    // The result is not used: a failed load shows in the label and does not stop the calculation
    // here.
    caricaNumeri();
}

void UguVertDialog::primaDiConfermare() {
    std::string e;
    bool sostituito = false;
    // The constructor reads this number back through leggiDistInVert. A failure gives a notice and
    // the reload still runs, so two notices can follow each other.
    if (!salvaDistInVert(sessione().dati, ui_.scrol1_2->value(), &e, &sostituito))
        avvisoSalvataggio(this, "Confronta colonne vincenti:",
                          "Impossibile salvare il numero di confronti:", e, sostituito);
    // The notice takes its detail from the label that caricaNumeri has just filled, so the call
    // has to come first.
    if (!caricaNumeri())
        Avviso(this, StileAvviso::Ok, "Confronta colonne vincenti:",
               "I numeri usciti non sono stati aggiornati:", ui_.erroreNumeri->text());
}

}  // namespace klb::gui
