#pragma once
// `frm_PrinterPreview` ("Anteprima di Stampa:    KLB-Marvesoft") and its twin
// `Frm_P2` ("Anteprima Tabulato:", no printer list): the pages of a finished
// picture-per-page document, with paging, zoom 20 to 200 %, print one page
// or all of them.
#include <QDialog>
#include <memory>
#include <string>

#include "core/preview/preview_logic.h"
#include "core/preview/printer_preview.h"
#include "gui/preview/PrinterPreviewWindowForm.h"

namespace klb::gui {

struct OpzioniAnteprimaPagine {
    bool tabulato = false;              // the listing twin
    bool stampaPaginaAbilitata = true;  // some print modes must not print single pages
    std::string* stampante = nullptr;   // `StampanteTabulato`, kept up to date
    std::string* modoStampa = nullptr;  // "Cedolina" becomes "Stampato" on "Stampa Tutto"
    QString filePdf;                    // the file of a print to "PDF"; empty asks
    int modoColore = 1;                 // 1 monochrome, 2 colour: how its prints go
};

class PrinterPreviewWindow : public QDialog {
    Q_OBJECT
public:
    PrinterPreviewWindow(std::shared_ptr<preview::cPrinterPreview> doc, OpzioniAnteprimaPagine opz,
                         QWidget* parent = nullptr);
    ~PrinterPreviewWindow() override;

    int zoom() const { return zoom_; }
    preview::cPrinterPreview& engine() { return *doc_; }
    // The toolbar keys: "StampaTutto", "StampaPagina", "PrimaPagina",
    // "PaginaMeno", "PaginaPiu", "UltimaPagina", "ZoomMeno", "ZoomPiu", "Chiudi".
    void eseguiTasto(const QString& key);
    QSize dimensionePagina() const;

private:
    void caricaStampanti();
    void applicaZoom();
    void mostraPagina(int n);
    bool stampa(const std::vector<int>& pagine);
    QString stampanteScelta() const;

    class Pagina;
    std::shared_ptr<preview::cPrinterPreview> doc_;
    OpzioniAnteprimaPagine opz_;
    int zoom_ = 100;
    PrinterPreviewWindowForm ui_;
    Pagina* pct_ = nullptr;
};

}  // namespace klb::gui
