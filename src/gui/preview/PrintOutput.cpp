/*
 * Carries recorded pages to a printer or a PDF file. `stampaPagineDocumento` checks the request,
 * lets `destinazioneStampa` settle the target, opens it with `apriStampante` and hands the sheets
 * to `stampaPagine`, which draws them through `disegnaPagina`. The other functions describe a
 * printer in the core's terms, ask for the PDF file and show the error message. The full-page mode
 * is the state to watch, since it decides whether margins appear in the measures read from a
 * printer.
 */
#include "gui/preview/PrintOutput.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <limits>

#include "gui/common/FileDialogs.h"
#include "gui/preview/PaintDisplayList.h"

namespace klb::gui {

// Size and offsets describe the printable area in device pixels. They depend on the printer's
// mode: in full-page mode the area is the whole sheet and both offsets are 0.
preview::InfoStampante infoStampante(const QPrinter& printer) {
    preview::InfoStampante info;
    info.nome = printer.outputFormat() == QPrinter::PdfFormat ? std::string(kStampantePdf)
                                                              : printer.printerName().toStdString();
    info.dpiX = info.dpiY = printer.resolution();
    QRect carta = printer.pageLayout().fullRectPixels(printer.resolution());
    QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    info.pixelX = area.width();
    info.pixelY = area.height();
    info.offsetX = area.left() - carta.left();
    info.offsetY = area.top() - carta.top();
    return info;
}

// Orientation, copies and colour are already applied when an unknown paper code returns false;
// only the paper stays as it was. Zero or negative copies, and colour modes other than 1 and 2,
// leave the printer's own setting.
bool applicaParametri(QPrinter& printer, const preview::ParametriStampante& par) {
    printer.setPageOrientation(par.orientamento == 2 ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    if (par.copie > 0) printer.setCopyCount(par.copie);
    if (par.modoColore == 1 || par.modoColore == 2)
        printer.setColorMode(par.modoColore == 2 ? QPrinter::Color : QPrinter::GrayScale);
    QPageSize::PageSizeId id = QPageSize::A4;
    switch (par.formatoCarta) {
        case 1:
            id = QPageSize::Letter;
            break;
        case 5:
            id = QPageSize::Legal;
            break;
        case 8:
            id = QPageSize::A3;
            break;
        case 9:
            id = QPageSize::A4;
            break;
        case 11:
            id = QPageSize::A5;
            break;
        default:
            return false;  // a paper code this layer does not know
    }
    return printer.setPageSize(QPageSize(id));
}

// An empty name means PDF. Only a failed preparation returns false: if the paper cannot be set,
// the printer is still opened with the one it has. It is left in full-page mode, so a caller that
// needs the margins must switch that off.
bool apriStampante(QPrinter& printer, const QString& nome, const QString& filePdf,
                   const preview::ParametriStampante& par) {
    SceltaStampante s;
    s.stampante = nome.isEmpty() ? QString::fromLatin1(kStampantePdf) : nome;
    if (!preparaStampante(printer, s, filePdf)) return false;
    if (s.pdf()) printer.setResolution(600);
    applicaParametri(printer, par);
    printer.setFullPage(true);
    return true;
}

preview::InfoStampante infoStampantePerNome(const QString& nome,
                                            const preview::ParametriStampante& par) {
    QPrinter printer(QPrinter::HighResolution);
    QString n = nome;
    // A name that is not installed is measured as the PDF printer, so the caller still gets usable
    // figures.
    if (n.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(n))
        n = QString::fromLatin1(kStampantePdf);
    apriStampante(printer, n, QString(), par);
    // Undoes the full-page mode set on opening; otherwise the offsets would read 0.
    printer.setFullPage(false);
    return infoStampante(printer);
}

bool stampaPagine(QPrinter& printer, int fogli,
                  const std::function<const preview::DocumentoVisuale*(int)>& lista,
                  const std::function<std::span<const preview::Primitiva>(int)>& pagina,
                  bool areaStampabile) {
    // The printable area is the one the margins leave, read from a copy of
    // the layout in the standard mode. The painter works on the whole sheet,
    // where a full page has no margins, for the job only: the caller's
    // printer gets its own mode back when the job ends.
    QPageLayout margini = printer.pageLayout();
    margini.setMode(QPageLayout::StandardMode);
    const QRectF area = margini.paintRectPixels(printer.resolution());
    const bool paginaIntera = printer.fullPage();
    printer.setFullPage(true);
    // The job runs in a lambda so that each early return still reaches the line that restores the
    // caller's mode.
    const bool ok = [&] {
        QPainter p;
        if (!p.begin(&printer)) return false;
        QRectF carta = printer.pageLayout().fullRectPixels(printer.resolution());
        // In full-page mode the painter's origin is the corner of the sheet.
        carta.moveTo(0, 0);
        for (int i = 0; i < fogli; ++i) {
            // Starting the painter already opens the first sheet, so a new one is requested only
            // from the second on.
            if (i > 0 && !printer.newPage()) {
                p.end();
                return false;
            }
            const preview::DocumentoVisuale* doc = lista(i);
            // Without a document the sheet comes out blank but still counts. `pagina` is called
            // only when there is one.
            if (doc) disegnaPagina(p, *doc, pagina(i), areaStampabile ? area : carta);
        }
        return p.end();
    }();
    printer.setFullPage(paginaIntera);
    return ok;
}

// `nome` and `pdf` are meaningful only when this returns true; `pdf` stays empty for a real
// printer. An empty file name for a PDF counts as giving up, with no message from here.
bool destinazioneStampa(QWidget* owner, const QString& stampante, const QString& filePdf,
                        QString& nome, QString& pdf) {
    if (!stampanteInstallata(owner, stampante)) return false;
    nome = stampante.trimmed();
    if (nome.isEmpty()) nome = kStampantePdf;  // an installed printer otherwise, checked above
    pdf.clear();
    if (nome == QLatin1String(kStampantePdf)) {
        pdf = chiediFilePdf(owner, filePdf);
        if (pdf.isEmpty()) return false;
    }
    return true;
}

bool stampaPagineDocumento(QWidget* owner, const preview::cPrinterPreview& doc,
                           const std::vector<int>& pagine, const QString& stampante,
                           const QString& filePdf, ModoStampa modo) {
    // These refusals return false without a message. The check for empty `pagine` also protects
    // the modulo below from dividing by zero.
    if (!doc.finito() || pagine.empty() || modo.copie < 1) return false;
    // Multiplied in 64 bits so that the limit can be tested before narrowing to int: 50,000 pages
    // in 50,000 copies make 2.5 billion sheets, above the 2,147,483,647 an int holds.
    const long long fogli = static_cast<long long>(pagine.size()) * modo.copie;
    if (fogli > std::numeric_limits<int>::max()) {  // more sheets than one job can count
        erroreStampante(owner);
        return false;
    }
    QString nome, pdf;
    if (!destinazioneStampa(owner, stampante, filePdf, nome, pdf)) return false;
    QPrinter printer(QPrinter::HighResolution);
    preview::ParametriStampante par;
    par.orientamento = doc.orientation().value_or(1);
    par.modoColore = modo.modoColore;
    const auto& info = doc.stampante();
    // A sheet wider than tall is printed as landscape whatever orientation the document states.
    if (info.larghezzaCartaMm() > info.altezzaCartaMm()) par.orientamento = 2;
    bool ok =
        apriStampante(printer, nome, pdf, par) &&
        stampaPagine(
            printer, static_cast<int>(fogli), [&](int) { return &doc.documento(); },
            [&](int i) {
                // Copies are whole repetitions of the selection: pages 3 and 5 in two copies make
                // four sheets, with indexes 0, 1, 0, 1, printed as 3, 5, 3, 5.
                return doc.documento().pagina(pagine[static_cast<std::size_t>(i) % pagine.size()]);
            },
            modo.areaStampabile);
    if (!ok) erroreStampante(owner);
    return ok;
}

void erroreStampante(QWidget* owner) {
    QMessageBox::warning(owner, preview::kTitoloErroreStampante,
                         QString::fromUtf8(preview::kErroreStampante));
}

QString chiediFilePdf(QWidget* owner, const QString& preimpostato) {
    // A preset file is used as it is, without opening the dialog.
    if (!preimpostato.isEmpty()) return preimpostato;
    return scegliFile(owner, ModoFile::Salva, "Stampa su file PDF", "stampa.pdf",
                      {FiltroFile{"File PDF (*.pdf)", "*.pdf"}}, cartellaProgramma(owner), ".pdf");
}

}  // namespace klb::gui
