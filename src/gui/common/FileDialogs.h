#pragma once
// The open and save dialogs and the printer choice every window uses.
//
//     QString f = scegliFile(this, ModoFile::Salva, "Salva ", nome, {filtroTesto()},
//                            cartellaProgramma(s.dati));
//     if (f.isEmpty()) return;  // cancelled
//
// Open requires an existing file; save asks before replacing one. The result
// is the chosen path exactly as picked (no extension is added), or the empty
// string when the user cancelled.
#include <QComboBox>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;
class QPrinter;

namespace klb {
class DataRoot;
}

namespace klb::gui {

// The dialog's mode: the callers pass 1 for open, anything else saves.
enum ModoFile : int { Salva = 0, Apri = 1 };

// A description and its patterns, "File testo (*.txt)" and "*.txt"; several
// patterns are separated by ';'.
struct FiltroFile {
    QString descrizione;
    QString schema;
};
FiltroFile filtroTesto();     // "File testo (*.txt)" / "*.txt"
FiltroFile filtroExcel();     // "File Excel (*.xlsx)" / "*.xlsx"
FiltroFile filtroImmagini();  // pictures for the background
// The filter as QFileDialog takes it: the description's own pattern list is
// replaced by the patterns that really apply.
QString filtroQt(const FiltroFile& f);

// Where file dialogs start: the data root ("the program folder") and its klb
// folder, never the process's current folder. The widget form finds the data
// root of the main window `owner` belongs to (the default data folder when
// there is none), for dialogs of windows that do not hold the session.
QString cartellaProgramma(const DataRoot& root);
QString cartellaKlb(const DataRoot& root);
QString cartellaProgramma(const QWidget* owner);

// Every file dialog of the program is Qt's own, set up here: Italian
// whatever the desktop's language (texts, sizes, dates); it opens with its
// columns and its sidebar's places whole, within the screen.
void preparaDialogoFile(QFileDialog& d);
// A folder to choose, starting in `cartella`; empty when cancelled.
// `nomeFinestra` names the dialog for its help page (F1).
QString scegliCartella(QWidget* owner, const QString& titolo, const QString& cartella,
                       const QString& nomeFinestra = {});
// `scegliFile`` / `scegliFileFiltro``. An empty `cartella` starts in the data
// root of `owner`.
QString scegliFile(QWidget* owner, int modo, const QString& titolo, const QString& nomePredefinito,
                   const QList<FiltroFile>& filtri, const QString& cartella,
                   const QString& estensione = {}, const QString& nomeFinestra = {});
// `scegliFile` for opening a file of a folder whose names say their order
// (the archive's numbered copies): each name shown whole, and `selezionato`
// (a path, the newest, or empty) selected and in view once the folder is read.
QString scegliFileInOrdine(QWidget* owner, const QString& titolo, const QList<FiltroFile>& filtri,
                           const QString& cartella, const QString& selezionato,
                           const QString& nomeFinestra = {});
QString scegliFileFiltro(QWidget* owner, int modo, const QString& titolo,
                         const QString& nomePredefinito, const QList<FiltroFile>& filtri,
                         const QString& cartella, const QString& estensione = {});
// `scegliSfondo``: the same dialog; a chosen picture is recorded in
// vrel\foto.txt. A file that is no readable picture is refused with a
// message and nothing is recorded. Returns the recorded path or "".
QString scegliSfondo(QWidget* owner, const DataRoot& root, int modo, const QString& titolo,
                     const QString& nomePredefinito, const QList<FiltroFile>& filtri,
                     const QString& cartella, const QString& estensione = {});

// Printers: the installed ones (QPrinterInfo) and always the PDF output.
inline constexpr char kStampantePdf[] = "PDF";
QStringList stampantiDisponibili();
// Every printer list of the program: `stampantiDisponibili` added to
// `elenco`, each name readable whole (`vociIntere`); returns the names added,
// so that a caller needs not ask the print system again.
QStringList aggiungiStampanti(QComboBox* elenco);
// Whether a print may go to `stampante`: an installed printer, or the PDF
// output (also an empty name). A printer that is gone (a saved setting, a
// printer removed since) is told ("Stampante non installata:") and false is
// returned: nothing prints until another one is chosen.
bool stampanteInstallata(QWidget* owner, const QString& stampante);
// `ElencaStampanti`: fills a window's printer list (`aggiungiStampanti`)
// and selects `stampante`, the setting the list shows. An empty setting (a
// fresh data folder) takes the system's default printer, else the first
// listed, so that the list always names the printer a print goes to.
void elencaStampanti(QComboBox* elenco, std::string& stampante);
struct SceltaStampante {
    QString stampante;  // a printer name or kStampantePdf
    QPageSize::PageSizeId pagina = QPageSize::A4;
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    bool pdf() const { return stampante == QLatin1String(kStampantePdf); }
};
// The print setup: printer, paper and orientation; nullopt when cancelled.
std::optional<SceltaStampante> dialogoStampante(QWidget* owner, const QString& preselezione = {});
// The shop windows' "Propietà." button: with a printer named in `stampante`,
// shows its dialog and takes the choice back into the setting and the list;
// with none, does nothing.
QPushButton* pulsanteProprietaStampante(QWidget* owner, QComboBox* elenco, std::string& stampante);
// Sets a printer up for a choice; for the PDF output `filePdf` names the
// file. False when the named printer is not installed.
bool preparaStampante(QPrinter& printer, const SceltaStampante& scelta,
                      const QString& filePdf = {});

}  // namespace klb::gui
