/*
 * Edits the texts of the prize poster, previews them as a page and writes them back. The
 * constructor turns a TestiProspetto into one line edit per slot and testi() turns the edits back
 * into one, so while the window is open campi_ holds the working copy. Both anteprima() and ok()
 * start from testi(): the preview shows text that is not yet written, and the write happens in
 * ok() alone. The print:: slot constants index the texts and campi_ alike, so the order of the
 * slots must stay the same in both.
 */
#include "gui/retail/MontepremiWindow.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "core/session/session.h"
#include "gui/common/AvvisoDialog.h"
#include "gui/common/TextConversion.h"
#include "gui/common/WidgetBuilders.h"
#include "gui/preview/Anteprima.h"

namespace klb::gui {

namespace {

// The qualified name is needed: unqualified lookup would stop at this function in the anonymous
// namespace and not reach the one that takes a font family.
QFont carattere(double punti, bool grassetto, bool corsivo = false) {
    return klb::gui::carattere("Arial", punti, grassetto, corsivo);
}

// Joins the three build macros with dots: 2, 0 and 5 give "2.0.5". anteprima() hands it to the
// poster drawing.
std::string versione() {
    return std::to_string(KLB_VERSION_MAJOR) + "." + std::to_string(KLB_VERSION_MINOR) + "." +
           std::to_string(KLB_VERSION_PATCH);
}

}  // namespace

MontepremiWindow::MontepremiWindow(Sessione& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("Montepremi");
    setWindowTitle("Prospetto Montepremio:");
    predefiniti_ =
        print::testiProspettoPredefiniti(QDate::currentDate().toString("dd-MM-yyyy").toStdString());
    // The read starts from a copy of the defaults, which carry today's date, so a slot that it
    // leaves alone still shows its default text.
    print::TestiProspetto t = predefiniti_;
    print::leggiMontepremi(s_.dati, t);
    for (int i = 0; i < print::kCampiProspetto; ++i) {
        auto* e = new QLineEdit(q(t[static_cast<std::size_t>(i)]), this);
        e->setObjectName(QString("campo%1").arg(i));
        // Set after the text is in place: Qt cuts a text that is already longer than the limit, so
        // an overlong stored text is shown shortened.
        e->setMaxLength(print::lunghezzaMassimaCampo(i));
        campi_[static_cast<std::size_t>(i)] = e;
    }
    auto* lay = new QVBoxLayout(this);
    auto* titolo = new QLabel("Estralia", this);
    titolo->setFont(carattere(36, true));
    titolo->setAlignment(Qt::AlignCenter);
    lay->addWidget(titolo);

    auto* riga = new QHBoxLayout;
    auto* vinciteDel = new QLabel("Vincite del", this);
    vinciteDel->setFont(carattere(20, true));
    riga->addWidget(vinciteDel);
    campi_[print::kData]->setFont(carattere(20, true));
    campi_[print::kData]->setFixedWidth(190);
    riga->addWidget(campi_[print::kData]);
    riga->addStretch();
    auto* anteprimaBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), "", this);
    anteprimaBtn->setObjectName("PulsanteGiu0");
    anteprimaBtn->setToolTip(" Anteprima di stampa ");
    auto* annulla = new QPushButton("Annulla", this);
    annulla->setObjectName("PulsanteGiu2");
    auto* okBtn = new QPushButton("OK:", this);
    okBtn->setObjectName("PulsanteGiu1");
    riga->addWidget(anteprimaBtn);
    riga->addWidget(annulla);
    riga->addWidget(okBtn);
    lay->addLayout(riga);
    campi_[print::kStriscione]->setFont(carattere(20, true));
    campi_[print::kStriscione]->setAlignment(Qt::AlignCenter);
    lay->addWidget(campi_[print::kStriscione]);

    auto* griglia = new QGridLayout;
    static const char* const kCategorie[] = {"6", "5+", "5", "4", "3"};
    // Row i joins a category to two runs of five consecutive slots: i = 1 is "5+", with its
    // winners in kVincite + 1 and its amount in kImporti + 1. The order of kCategorie must
    // therefore follow the order of the slots.
    for (int i = 0; i < 5; ++i) {
        auto* c = new QLabel(kCategorie[i], this);
        c->setFont(carattere(20, true));
        QLineEdit* v = campi_[static_cast<std::size_t>(print::kVincite + i)];
        v->setFont(carattere(20, true));
        v->setAlignment(Qt::AlignCenter);
        v->setFixedWidth(90);
        auto* euro = new QLabel(QString::fromUtf8("\u20AC."), this);
        euro->setFont(carattere(20, true));
        QLineEdit* imp = campi_[static_cast<std::size_t>(print::kImporti + i)];
        imp->setFont(carattere(20, true, true));
        griglia->addWidget(c, i, 0);
        griglia->addWidget(v, i, 1);
        griglia->addWidget(euro, i, 2);
        griglia->addWidget(imp, i, 3);
    }
    lay->addLayout(griglia);
    campi_[print::kCombinazione]->setFont(carattere(22, true));
    lay->addWidget(campi_[print::kCombinazione]);
    campi_[print::kSlogan]->setFont(carattere(18, false));
    lay->addWidget(campi_[print::kSlogan]);
    connect(anteprimaBtn, &QPushButton::clicked, this, [this] { anteprima(); });
    connect(okBtn, &QPushButton::clicked, this, [this] { ok(); });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    resize(700, 560);
}

// Slot i of the result is the text of edit i as it stands now, converted to UTF-8.
print::TestiProspetto MontepremiWindow::testi() const {
    print::TestiProspetto t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = campi_[i]->text().toStdString();
    return t;
}

void MontepremiWindow::anteprima() {
    const QString nome = q(s_.impostazioni.StampanteTabulato);
    auto doc = std::make_shared<preview::cPrinterPreview>();
    doc->setOrientation(1);
    // A document that cannot be started is reported and the preview is not opened; the window and
    // its texts stay as they are.
    if (!doc->startDoc(infoStampantePerNome(nome))) {
        erroreStampante(this);
        return;
    }
    print::disegnaProspetto(*doc, testi(), s_.impostazioni, versione());
    // The document is ended before it is shown, since drawing is complete at this point.
    doc->endDoc();
    doc->showReport();
    OpzioniAnteprimaPagine opz;
    // A pointer to the session's own setting, not to a copy, so it stays valid after this method
    // returns.
    opz.stampante = &s_.impostazioni.StampanteTabulato;
    opz.filePdf = filePdf_;
    opz.modoColore = 2;  // a coloured poster
    mostraAnteprimaPagine(this, doc, opz);
}

void MontepremiWindow::ok() {
    std::string errore;
    bool sostituito = false;
    // Two kinds of failure come back. With sostituito false the window stays open, so the typed
    // texts are not lost; with sostituito true the file was replaced all the same, so the user is
    // told and the window closes as after a normal save.
    if (!print::scriviMontepremi(s_.dati, testi(), &errore, &sostituito)) {
        avvisoSalvataggio(this, sostituito ? "Prospetto:" : "Errore:",
                          "Impossibile salvare i testi del prospetto.", errore, sostituito);
        if (!sostituito) return;
    }
    accept();
}

// exec() blocks until the window closes, so the local object lives long enough. Its result is not
// needed, because ok() has already written the texts.
void apriProspettoMontepremio(Sessione& s, QWidget* parent) {
    MontepremiWindow w(s, parent);
    w.exec();
}

}  // namespace klb::gui
