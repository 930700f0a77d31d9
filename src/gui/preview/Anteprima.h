#pragma once
// How a window prints. Build the pages in the core, then hand them here;
// the right preview opens modally and prints to a real printer or to PDF.
//
// Picture-per-page documents (slips, receipts, listings):
//
//     auto doc = std::make_shared<preview::cPrinterPreview>();
//     doc->setOrientation(1);
//     if (!doc->startDoc(infoStampantePerNome(nome))) { erroreStampante(this); return; }
//     doc->scaleMode(0, 0, 210, 297); ... doc->newPage(); ... doc->endDoc(); doc->showReport();
//     mostraAnteprimaPagine(this, doc, {.tabulato = true, .stampante = &imp.StampanteTabulato});
//
// Command documents (reports, pictures of windows: the condition exports,
// the debug print of the column check, the analysis pictures):
//
//     preview::EasyPrint ep(infoStampantePerNome(nome));
//     segnalaErroriStampa(this, ep);
//     ep.setAnteprima(true);
//     ep.setFontName("Arial"); ep.setFontSize(10);
//     ep.printLeft(20, 20, "Titolo", 0, 0);
//     ep.printPicture(20, 40, contenitoreImmagine(catturaForm(this)), 0, 0);
//     concludiAnteprima(this, ep, {.stampante = &imp.StampanteCorrente});
//
// `concludiAnteprima` ends the document, shows `F_Anteprima` and returns when
// the user closes it; the engine then leaves recording mode. A document made
// without recording (`setAnteprima(false)`) prints straight away with
// `stampaDiretta`.
#include <memory>
#include <string>

#include "core/preview/easy_print.h"
#include "core/preview/printer_preview.h"
#include "gui/preview/AnteprimaWindow.h"
#include "gui/preview/PrintOutput.h"
#include "gui/preview/PrinterPreviewWindow.h"
#include "gui/preview/WindowCapture.h"

class QWidget;

namespace klb::gui {

// Shows a finished picture-per-page document in `frm_PrinterPreview`, or in
// `Frm_P2` for listings; returns when the window closes.
void mostraAnteprimaPagine(QWidget* parent, std::shared_ptr<preview::cPrinterPreview> doc,
                           OpzioniAnteprimaPagine opz = {});
// Prints every page of a finished picture-per-page document on the named
// printer (or to `filePdf` for "PDF"); false after a message when it failed.
bool stampaPagineDocumento(QWidget* parent, const preview::cPrinterPreview& doc,
                           const QString& stampante, const QString& filePdf = {});
// Ends the one-page test print of a slip calibration: printed on
// `stampante` (to `filePdf` for "PDF") when `stampa`, else previewed with
// `stampanteCorrente` as the preview's printer. False when printing failed.
bool concludiPaginaDiProva(QWidget* parent, std::shared_ptr<preview::cPrinterPreview> doc,
                           bool stampa, const QString& stampante, std::string& stampanteCorrente,
                           const QString& filePdf);
// Makes the engine report its failures to the user ("EasyPrint": "Errore
// nella routine di stampa", then "Visualizzare ulteriori errori ?"). Every
// window that creates an engine calls it first.
void segnalaErroriStampa(QWidget* parent, preview::EasyPrint& ep);
// Ends a recorded command document and previews it modally; true when the
// user printed some of it from the preview.
bool concludiAnteprima(QWidget* parent, preview::EasyPrint& ep, OpzioniAnteprima opz = {});
// Prints a document drawn without recording.
bool stampaDiretta(QWidget* parent, preview::EasyPrint& ep, const QString& stampante,
                   const QString& filePdf = {});

}  // namespace klb::gui
