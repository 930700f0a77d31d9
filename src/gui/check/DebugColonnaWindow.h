#pragma once
// `DebuGG`, "Debug della colonna Vincente.!": mark six numbers on the grid of
// 1..90 and read the 90 values of the column (core/check/column_debug.h);
// save them as text, print them, or see the column's check under the
// conditions in play. The marked column is kept in vrel\colonnadebug.txt.
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/check/column_debug.h"
#include "gui/check/DebugColonnaWindowForm.h"

class QPushButton;

namespace klb::gui {

class MainFrame;
class GridWidget;

class DebugColonnaWindow : public QWidget {
    Q_OBJECT
public:
    explicit DebugColonnaWindow(MainFrame& w, QWidget* parent = nullptr);

    // The open window, or a new one shown in the main window.
    static DebugColonnaWindow* apri(MainFrame& w, bool focus);

    // `segnaNumero``: 0 toggles, 1 marks, 2 clears the number n.
    void segnaNumero(int n, int modo);
    // Button "clear": every number cleared.
    void pulisci();
    // "Salva in TXT" to `file` (empty: the save dialog asks); false on failure
    // (after a message) or when cancelled.
    bool salvaTesto(const QString& file = {});
    // The printed page, after the question; `filePdf` prints to "PDF".
    void stampa(const QString& filePdf = {});
    // Button "close" and the key "p".
    void chiudi();
    // The check of the marked column under the conditions in play.
    void verificaCondizioni();

    const ColonnaDebug& colonna() const { return colonna_; }
    GridWidget* numeri() const { return ui_.msfSpoglio; }
    GridWidget* valori() const { return ui_.msfLink1; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aggiornaValori();
    int segnati() const;

    MainFrame& w_;
    ColonnaDebug colonna_{};
    // The delays read when the window opened.
    std::array<std::int32_t, 91> ritardi_{}, ambate_{};
    std::array<std::int64_t, kRigheValoriDebug + 1> valoriCorrenti_{};
    DebugColonnaWindowForm ui_;
};

}  // namespace klb::gui
