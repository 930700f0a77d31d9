/*
 * Lays out the pair-delay editor: a limits grid, an activation box, a choice among fifteen pairs
 * and the latest-draw block. The titles, captions and radio buttons all take their pair names from
 * one table of positions, so they stay in the same order. In titles and captions the total comes
 * first, which puts pair k at index k.
 */
#include "gui/conditions/AmboDialogForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/conditions/values_distances.h"
#include "gui/common/Palette.h"

namespace klb::gui {

QStringList etichetteAmbo() {
    QStringList e{"Tot. Ambi = "};
    for (const QString& t : titoliAmbi()) e << "Ambo " + t + " = ";
    return e;
}

LimitsGrid::Schema schemaLimitiRitardo(QStringList titoli, int larghezzaTitoli) {
    LimitsGrid::Schema s;
    s.titoliRighe = std::move(titoli);
    // This list and those for backgrounds, widths and value indexes run in parallel, ten entries
    // for the ten grid columns; a new column needs an entry in all four.
    s.intestazioni = {"", "Min.", "Max.", "Min.", "Max.", "Min.", "Max.", "", "Min.", "Max."};
    s.sfondi = {QColor(),   kCelestino, kCelestino, kCelestino, kCelestino,
                kCelestino, kCelestino, QColor(),   kRosso,     kRosso};
    s.larghezze = {larghezzaTitoli, 600, 600, 600, 600, 600, 600, 500, 600, 600};
    // Maps a grid column to its value. Column 0 has the row title and column 7 the fixed "Rec.",
    // so both map to 0, and column 8 holds value 7.
    s.valoreColonna = {0, 1, 2, 3, 4, 5, 6, 0, 7, 8};
    s.colonnaFissa = 7;
    s.testoFisso = "Rec.";
    s.livelli = true;
    return s;
}

QStringList titoliAmbi() {
    QStringList t;
    for (const auto& p : kCoppiePosizioni) t << QString("%1-%2").arg(p.i).arg(p.j);
    return t;
}

void AmboDialogForm::setupUi(QWidget* window, QVBoxLayout* editore, QGroupBox* frameStatistiche) {
    QStringList titoli{"Ritardo Totale Ambi"};
    for (const QString& t : titoliAmbi()) titoli << "Ritardo Ambo " + t;
    limiti = new LimitsGrid(schemaLimitiRitardo(titoli, 1700), window);
    editore->addWidget(limiti);

    auto* sotto = new QHBoxLayout;
    checkCol = new QCheckBox("Attivazione", window);
    checkCol->setObjectName("CheckCol");
    sotto->addWidget(checkCol, 0, Qt::AlignTop);
    auto* frame7 = new QGroupBox("Statistiche sull'ambo..", window);
    frame7->setObjectName("Frame7");
    auto* g7 = new QGridLayout(frame7);
    const QStringList ambi = titoliAmbi();
    for (int k = 1; k <= 15; ++k) {
        auto* o = new QRadioButton(ambi[k - 1], frame7);
        o->setObjectName(QString("Option1%1").arg(k));
        // Indexed by pair number, 1 to 15; entry 0 stays null.
        option1[static_cast<std::size_t>(k)] = o;
        // Five buttons to a row: pair 5 ends row 0 and pair 6 starts row 1.
        g7->addWidget(o, (k - 1) / 5, (k - 1) % 5);
    }
    option1[1]->setChecked(true);
    sotto->addWidget(frame7, 1);
    editore->addLayout(sotto);

    ultima.setupUi(frameStatistiche, etichetteAmbo(),
                   "Le statistiche vengono effettuate sulle ultime 5000 colonne uscite");
}

}  // namespace klb::gui
