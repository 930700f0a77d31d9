#pragma once
// Pages of a core display list to a printer or a PDF file: one print job,
// one sheet a page.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/preview/display_list.h"
#include "core/preview/easy_print.h"
#include "core/preview/printer_preview.h"

class QPrinter;
class QWidget;

namespace klb::gui {

// The printer as the core engines see it (printable area, margins, dpi).
preview::InfoStampante infoStampante(const QPrinter& printer);
// The named printer (or the PDF output when the name is empty, "PDF" or not
// installed) with the given settings; A4 portrait unless they say otherwise.
preview::InfoStampante infoStampantePerNome(const QString& nome,
                                            const preview::ParametriStampante& par = {});
// Applies the five settings a document asks for; false when the printer
// refused the paper size (the rest stays applied).
bool applicaParametri(QPrinter& printer, const preview::ParametriStampante& par);

// Prepares `printer` for the named printer or, for the PDF output, for the
// file `filePdf`. False when the named printer is not installed.
bool apriStampante(QPrinter& printer, const QString& nome, const QString& filePdf,
                   const preview::ParametriStampante& par = {});

// One job: each page a sheet, in the order given. `pagina(i)` gives the
// display list of the i-th sheet, drawn inside the area the printer's
// margins leave when `areaStampabile`, else over the whole sheet; false
// when the job could not start. The printer's full-page mode is as it was
// when the call returns.
bool stampaPagine(QPrinter& printer, int fogli,
                  const std::function<const preview::DocumentoVisuale*(int)>& lista,
                  const std::function<std::span<const preview::Primitiva>(int)>& pagina,
                  bool areaStampabile);

// Where a print goes: the named printer, or the PDF output and its file
// when none is named. False, after saying so, when the named printer is not
// installed, and when the user cancelled the file choice.
bool destinazioneStampa(QWidget* owner, const QString& stampante, const QString& filePdf,
                        QString& nome, QString& pdf);
// How a finished document goes to the printer: its colour mode (1
// monochrome, 2 colour) and how many times the pages are repeated in the
// one job (collated copies).
struct ModoStampa {
    int modoColore = 1;
    int copie = 1;
    // Pages laid out as lines of text (the listing) print inside the area
    // the printer's margins leave; the others on the whole sheet, where the
    // slips' calibration places its marks.
    bool areaStampabile = false;
};
// Prints pages of a finished picture-per-page document as one job; false
// after the printer error report when it failed.
bool stampaPagineDocumento(QWidget* owner, const preview::cPrinterPreview& doc,
                           const std::vector<int>& pagine, const QString& stampante,
                           const QString& filePdf = {}, ModoStampa modo = {});

// The printer error report ("Errore Stampante:").
void erroreStampante(QWidget* owner);

// The PDF file for a print to "PDF": `preimpostato` when given (tests and
// automation), otherwise the save dialog; empty when cancelled.
QString chiediFilePdf(QWidget* owner, const QString& preimpostato);

}  // namespace klb::gui
