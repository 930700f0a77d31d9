#pragma once
// `F_Anteprima` ("Anteprima di stampa"): the pages a report recorded with the
// command engine, one at a time on a sheet at a zoom (10 to 250 %), with
// paging, fit, drag, a 5 mm grid, page deletion, print of the current page,
// of a selection (`F_SelPagine`) and the printer switch.
#include <QDialog>
#include <QPoint>
#include <string>

#include "core/preview/preview_logic.h"
#include "core/preview/printer_preview.h"
#include "gui/preview/AnteprimaWindowForm.h"
#include "gui/preview/SelPagineDialogForm.h"

namespace klb::gui {

struct OpzioniAnteprima {
    std::string* stampante = nullptr;  // the current printer's name, kept up to date
    QString filePdf;                   // the file of a print to "PDF"; empty asks
};

class AnteprimaWindow : public QDialog {
    Q_OBJECT
public:
    // Whether some page of the document reached a printer (or its PDF).
    bool stampato() const { return stampato_; }

    AnteprimaWindow(preview::EasyPrint& ep, OpzioniAnteprima opz, QWidget* parent = nullptr);

    // `init`` runs in the constructor; `showFirstPage` shows page 1.
    void showFirstPage();
    void visualizzaPagina();
    void gestioneLimitiScroll();
    void stampaConSelezione();
    // A click on a toolbar key ("Stampa", "PaginaCorrente", "Prima",
    // "Indietro", "Avanti", "Ultima", "Adatta", "Zoom", "Elimina", "Griglia",
    // "Margini", "ShowPrinter", "Chiudi").
    void eseguiTasto(const QString& key);
    // Selecting a printer in the list.
    void cambiaStampante(const QString& nome);
    // Typing a page number and Enter.
    void vaiAPagina(const QString& testo);

    int nPagina() const { return nPagina_; }
    int zoom() const;
    int nOffX() const { return nOffX_; }
    int nOffY() const { return nOffY_; }
    const preview::GeometriaPagina& geometria() const { return geo_; }
    const preview::EsitoReplay& paginaMostrata() const { return mostrata_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void layoutFinestra();
    void dimensionaPagina();
    void applicaScroll();
    void selezionaZoom(int indice);
    void reazioneZoom();
    void abilita();
    double pxPerMm() const;

    class Foglio;
    preview::EasyPrint& ep_;
    OpzioniAnteprima opz_;
    int nPagina_ = 0;
    int nOffX_ = 0, nOffY_ = 0;
    bool stampato_ = false;
    bool bTrascina_ = false;
    QPoint inizioTrascina_;
    int inizioH_ = 0, inizioV_ = 0;
    bool bCaricaZoom_ = false, bCaricaStampanti_ = false;
    preview::GeometriaPagina geo_;
    preview::EsitoReplay mostrata_;

    AnteprimaWindowForm ui_;
    Foglio* foglio_ = nullptr;
};

// `F_SelPagine` ("Seleziona pagine da stampare:").
class SelPagineDialog : public QDialog {
    Q_OBJECT
public:
    SelPagineDialog(preview::EasyPrint& ep, int offX, int offY, const QString& stampante,
                    const QString& filePdf, QWidget* parent = nullptr);
    // "CONFERMA": validates and prints; false when nothing was printed.
    bool conferma();
    bool stampato() const { return stampato_; }
    // The pages the current choice prints, or the message that refuses it.
    std::vector<int> pagineScelte(QString* messaggio) const;

private:
    void visualizzaFrameSelez();
    void aggiornaConteggio();

    preview::EasyPrint& ep_;
    int offX_, offY_;
    QString stampante_, filePdf_;
    bool bInStampa_ = false;
    bool stampato_ = false;
    SelPagineDialogForm ui_;
};

// One print job of recorded pages, in the order given, with the offsets.
// False (after a message) when the job failed; empty `pagine` prints nothing.
bool stampaPagineAnteprima(QWidget* owner, preview::EasyPrint& ep, const std::vector<int>& pagine,
                           int offX, int offY, const QString& stampante, const QString& filePdf);

}  // namespace klb::gui
