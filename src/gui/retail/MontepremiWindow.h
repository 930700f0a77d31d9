#pragma once
// "Prospetto Montepremio:": the texts of the shop's prize poster, kept in
// vrel\montepremi.txt; " Anteprima di stampa " draws the poster in the
// preview, "OK:" keeps the texts, "Annulla" drops them.
#include <QDialog>
#include <array>

#include "core/print/prize_poster.h"

class QLineEdit;

namespace klb {
struct Sessione;
}

namespace klb::gui {

class MontepremiWindow : public QDialog {
    Q_OBJECT
public:
    explicit MontepremiWindow(Sessione& s, QWidget* parent = nullptr);

    QLineEdit* campo(int i) const { return campi_[static_cast<std::size_t>(i)]; }
    print::TestiProspetto testi() const;
    // " Anteprima di stampa ", "OK:" and "Annulla".
    void anteprima();
    void ok();
    void impostaFilePdf(const QString& f) { filePdf_ = f; }

private:
    Sessione& s_;
    std::array<QLineEdit*, print::kCampiProspetto> campi_{};
    print::TestiProspetto predefiniti_;
    QString filePdf_;
};

void apriProspettoMontepremio(Sessione& s, QWidget* parent);

}  // namespace klb::gui
