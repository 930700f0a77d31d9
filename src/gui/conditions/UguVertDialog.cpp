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

namespace {
QScrollBar* barra(QWidget* parent, const char* nome, int min, int max, int valore) {
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(nome);
    b->setRange(min, max);
    b->setPageStep(1);
    b->setValue(std::clamp(valore, min, max));
    b->setMinimumWidth(90);
    return b;
}
}  // namespace

UguVertDialog::UguVertDialog(MainFrame& w, QWidget* parent)
    : DigitConditionDialog(w, finestraUguVerticale(), false, parent) {
    Sessione& s = sessione();
    const int ultime = s.condizioni.UguVertEstrazioni == 0 ? 3 : s.condizioni.UguVertEstrazioni;
    const std::int32_t m = s.archivio.NumColVincenti;
    s.impostazioni.CouscitTre = m;

    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel("Ultime colonne uscite da confrontare:", this));
    n_ = barra(this, "HScroll1", 1, 10, ultime);
    labN_ = new QLabel(QString::number(n_->value()), this);
    labN_->setObjectName("Label2");
    riga->addWidget(n_);
    riga->addWidget(labN_);
    riga->addStretch(1);
    areaEditor()->addLayout(riga);
    connect(n_, &QScrollBar::valueChanged, this, [this](int v) {
        labN_->setText(QString::number(v));
        modificato();
        ricalcolaSeModificato();
    });
    errore_ = new QLabel(this);
    errore_->setObjectName("ErroreNumeri");
    errore_->setStyleSheet("color: rgb(192,0,0);");
    errore_->hide();
    areaEditor()->addWidget(errore_);

    // The range of the figures and the draws they compare.
    auto* statistiche = new QHBoxLayout;
    areaEditor()->addLayout(statistiche);
    auto* frame5 = new QGroupBox("Confronta colonne vincenti N\xC2\xB0:", this);
    frame5->setObjectName("Frame5");
    auto* f5 = new QVBoxLayout(frame5);
    auto* campi = new QHBoxLayout;
    f5->addLayout(campi);
    auto spin = [&](const char* testo, const char* nome, int valore) {
        campi->addWidget(new QLabel(testo, frame5));
        auto* b = new QSpinBox(frame5);
        b->setObjectName(nome);
        b->setRange(0, std::max(m, 0));
        b->setValue(valore);
        b->setStyleSheet("background: rgb(255,224,192);");
        campi->addWidget(b);
        return b;
    };
    const std::int32_t uno = s.impostazioni.CouscitUno, due = s.impostazioni.CouscitDue;
    da_ = spin("Da:", "TextColUsc2_0", due <= m ? due : 0);
    a_ = spin("A:", "TextColUsc2_1", std::min(uno, m));
    auto* bVai = new QPushButton("Vai", frame5);
    bVai->setObjectName("CommVai");
    bVai->setAutoDefault(false);
    f5->addWidget(bVai);
    connect(bVai, &QPushButton::clicked, this, &UguVertDialog::vai);
    connect(a_, &QSpinBox::valueChanged, this, [this](int) { mostraColonneConfronto(); });
    // Leaving one bound beyond the other brings the other along.
    connect(da_, &QSpinBox::editingFinished, this, [this] {
        if (a_->value() < da_->value()) a_->setValue(da_->value());
    });
    connect(a_, &QSpinBox::editingFinished, this, [this] {
        if (a_->value() < da_->value()) da_->setValue(a_->value());
    });
    statistiche->addWidget(frame5, 0, Qt::AlignTop);

    frame6_ = new QGroupBox(this);
    frame6_->setObjectName("Frame6");
    auto* f6 = new QVBoxLayout(frame6_);
    vincenti_ = new GridWidget(11, 6, frame6_);
    vincenti_->setObjectName("MSFlCVincenti");
    vincenti_->setSelectionMode(QAbstractItemView::NoSelection);
    for (int c = 0; c < 6; ++c) {
        vincenti_->setColumnWidthTwips(c, 450);
        vincenti_->setColumnAlignment(c, Qt::AlignCenter);
    }
    for (int r = 0; r < 11; ++r) vincenti_->setRowHeightTwips(r, 220);
    vincenti_->setFixedSize(6 * vincenti_->columnWidth(0) + 6, 11 * vincenti_->rowHeight(0) + 6);
    f6->addWidget(vincenti_);
    c_ = barra(frame6_, "Scrol1_2", 2, 11, leggiDistInVert(s.dati));
    f6->addWidget(c_);
    connect(c_, &QScrollBar::valueChanged, this, [this](int) {
        mostraColonneConfronto();
        archivioStatistiche().dimenticaValori();
        if (frameStatistiche()->isVisible()) calcolaStatisticheArchivio();
    });
    statistiche->addWidget(frame6_, 0, Qt::AlignTop);
    statistiche->addStretch(1);

    // The figures value the draws in blocks within the range.
    ParametriStatistiche st = parametriStatistiche();
    st.valori = [this](int r, std::span<const Estrazione> e) {
        return valutaUguVert(e, r, da_->value(), a_->value(), c_->value());
    };
    st.valoriFissi = true;
    impostaStatistiche(std::move(st));
    mostraColonneConfronto();
    completaApertura();
}

void UguVertDialog::mostraColonneConfronto() {
    const int k = c_->value() - 1;
    frame6_->setTitle("Confronta colonne vincenti N\xC2\xB0: " + QString::number(k));
    const LetturaEstrazioni l = leggiEstrazioni(sessione().dati.resolve(kFileSelezione), "vrel\\archivio2.cna");
    const std::vector<Colonna> righe = klb::colonneConfronto(l.estrazioni, a_->value(), c_->value());
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 6; ++c) {
            const bool piena = r < static_cast<int>(righe.size());
            vincenti_->setText(r, c, piena ? QString("%1").arg(righe[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], 2, 10, QChar('0')) : QString());
            const bool ultima = r + 1 == static_cast<int>(righe.size());
            vincenti_->setCellForeground(r, c, ultima ? QColor(255, 128, 0) : QColor(Qt::black));
            vincenti_->setCellBold(r, c, ultima);
        }
}

void UguVertDialog::vai() {
    mostraColonneConfronto();
    archivioStatistiche().dimenticaValori();
    calcolaStatisticheArchivio();
    mostraDistribuzioneSistema();
}

void UguVertDialog::calcolaStatisticheArchivio() {
    Sessione& s = sessione();
    s.impostazioni.CouscitDue = da_->value();
    s.impostazioni.CouscitUno = a_->value();
    ConditionDialog::calcolaStatisticheArchivio();
}

bool UguVertDialog::caricaNumeri() {
    Sessione& s = sessione();
    const std::string e =
        caricaUguVertNumeri(s.dati.resolve(kFileSelezione), n_->value(), s.archivio.NumColVincenti, s.condizioni);
    errore_->setText(e.empty() ? QString() : "Numeri non aggiornati: " + QString::fromStdString(e));
    errore_->setVisible(!e.empty());
    return e.empty();
}

void UguVertDialog::primaDelCalcolo() {
    DigitConditionDialog::primaDelCalcolo();
    caricaNumeri();
}

void UguVertDialog::primaDiConfermare() {
    std::string e;
    if (!salvaDistInVert(sessione().dati, c_->value(), &e))
        Avviso(this, StileAvviso::Ok, "Confronta colonne vincenti:", "Impossibile salvare il numero di confronti:",
               QString::fromStdString(e));
    if (!caricaNumeri())
        Avviso(this, StileAvviso::Ok, "Confronta colonne vincenti:", "I numeri usciti non sono stati aggiornati:",
               errore_->text());
}

}  // namespace klb::gui
