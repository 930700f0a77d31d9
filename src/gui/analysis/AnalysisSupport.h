#pragma once
// Small pieces the analysis windows share.
#include <QChar>
#include <QString>
#include <QStyle>
#include <cstdint>
#include <functional>

#include "core/analysis/scrutiny.h"

class QToolButton;
class QWidget;

namespace klb::gui {

class GridWidget;
class JobRunner;

// A count as the analysis windows write it (right-aligned, `numeroTesto`).
QString testoNumero(std::int64_t n);
// Waits for the job running or queued to start, and handles its end on this
// thread (tests).
void attendiLavoro(JobRunner& job);
// White background for the printed picture, or the usual one back.
void sfondoStampa(QWidget* w, bool bianco);
// A read-only grid without the table's own headers (the grid's fixed rows
// and columns are the headers).
void grigliaSemplice(GridWidget* g);
// A picture button with its control name and tool tip.
QToolButton* bottoneImmagine(QWidget* parent, const char* nome, const QString& suggerimento,
                             QStyle::StandardPixmap icona);

// A check window's run (`StatoSpoglio`): idle, running, stopped (the run
// ends at its next check), closing once stopped.
enum class StatoSpoglio { Inattivo, Avvio, Stop, Esci };

// The keys of a check window's number board, the same in every check window:
// Enter starts the check, Backspace and printable keys go to the board, "p"
// on a tool button draws a trial. True when the key was taken.
struct TastiTabelloneSpoglio {
    QWidget* tabellone = nullptr;
    std::function<bool()> inCorso;
    std::function<void()> inizia, prova;
    std::function<void(QChar)> tasto;
};
bool tastoTabelloneSpoglio(QObject* o, QEvent* e, const TastiTabelloneSpoglio& t);

// The 9 x 10 board of the numbers 1..90 of a check window ("MSFSpoglio"):
// its keys go to `finestra`'s event filter, its clicks to `clic(riga,
// colonna, tasto)` (tasto 1 for the left button, 2 for the others).
GridWidget* creaTabelloneSpoglio(QWidget* finestra, std::function<void(int, int, int)> clic);
// The number under the board's cursor (1 when none is current).
int numeroTabellone(const GridWidget* g);
// Moves the board's cursor to the next number, from 90 back to 1.
void avanzaTabellone(GridWidget* g);
// A key typed on the board, on the number under its cursor: Backspace, "-"
// or "C" take it off, blank, "+" or "S" put it on (`segna` with the mode
// and tasto 0), "F" makes it the Jolly (as a right click: Mouse, 2; the
// cursor stays), "P" asks `prova`. The cursor then moves to the next number.
void tastoSulTabellone(GridWidget* g, QChar ch,
                       const std::function<void(int n, analysis::ModoTasto modo, int tasto)>& segna,
                       const std::function<void(int n)>& prova);

}  // namespace klb::gui
