/*
 * Links the core's page documents to the preview windows and the printer. Picture-per-page
 * documents are shared with their window, while a command document stays in the caller's EasyPrint
 * engine, which the preview only refers to. The modal windows run to their close inside these
 * calls, so the references handed over stay valid throughout.
 */
#include "gui/preview/Anteprima.h"

#include <QMessageBox>
#include <QPointer>
#include <QPrinter>

#include "gui/common/FileDialogs.h"

namespace klb::gui {

void mostraAnteprimaPagine(QWidget* parent, std::shared_ptr<preview::cPrinterPreview> doc,
                           OpzioniAnteprimaPagine opz) {
    // A null or unfinished document opens no window and gives no message.
    if (!doc || !doc->finito()) return;
    PrinterPreviewWindow w(std::move(doc), std::move(opz), parent);
    w.exec();
}

bool concludiPaginaDiProva(QWidget* parent, std::shared_ptr<preview::cPrinterPreview> doc,
                           bool stampa, const QString& stampante, std::string& stampanteCorrente,
                           const QString& filePdf) {
    // The document must be ended before its report is prepared, and both come before printing or
    // previewing.
    doc->endDoc();
    doc->showReport();
    if (stampa) return stampaPagineDocumento(parent, *doc, {1}, stampante, filePdf);
    OpzioniAnteprimaPagine opz;
    // The pointer reaches the caller's string, so a printer chosen in the preview can be written
    // back there; the modal call returns before the reference ends.
    opz.stampante = &stampanteCorrente;
    opz.filePdf = filePdf;
    mostraAnteprimaPagine(parent, std::move(doc), opz);
    return true;
}

bool stampaPagineDocumento(QWidget* parent, const preview::cPrinterPreview& doc,
                           const QString& stampante, const QString& filePdf) {
    std::vector<int> tutte;
    for (int i = 1; i <= doc.pages(); ++i) tutte.push_back(i);
    return stampaPagineDocumento(parent, doc, tutte, stampante, filePdf);
}

void segnalaErroriStampa(QWidget* parent, preview::EasyPrint& ep) {
    // The handler stays in the engine and may outlive the window; the guarded pointer then becomes
    // null and the boxes open without an owner.
    QPointer<QWidget> owner(parent);
    ep.segnalaErrore = [owner](int numero, const std::string& descrizione) {
        QMessageBox::critical(
            owner, "EasyPrint",
            QString::fromStdString(preview::testoErroreStampa(numero, descrizione)));
        return QMessageBox::question(owner, "EasyPrint", "Visualizzare ulteriori errori ?",
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
}

bool concludiAnteprima(QWidget* parent, preview::EasyPrint& ep, OpzioniAnteprima opz) {
    if (!ep.endDoc()) return false;
    bool stampato = false;
    {
        AnteprimaWindow w(ep, std::move(opz), parent);
        w.showFirstPage();
        w.exec();
        stampato = w.stampato();
    }
    ep.setAnteprima(false);
    return stampato;
}

bool stampaDiretta(QWidget* parent, preview::EasyPrint& ep, const QString& stampante,
                   const QString& filePdf) {
    // An engine already ended by the caller is not ended twice.
    if (!ep.finito()) ep.endDoc();
    const auto& doc = ep.documentoDiretto();
    QString nome, pdf;
    if (!destinazioneStampa(parent, stampante, filePdf, nome, pdf)) return false;
    QPrinter printer(QPrinter::HighResolution);
    bool ok = apriStampante(printer, nome, pdf, ep.parametri) &&
              stampaPagine(
                  printer, doc.pagine(), [&](int) { return &doc; },
                  [&](int i) { return doc.pagina(i + 1); }, false);
    if (!ok) erroreStampante(parent);
    return ok;
}

}  // namespace klb::gui
