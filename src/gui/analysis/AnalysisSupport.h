#pragma once
// Small pieces the analysis windows share.
#include <QChar>
#include <QString>
#include <QStyle>
#include <cstdint>
#include <functional>

class QToolButton;
class QWidget;

namespace klb::gui {

class GridWidget;
class JobRunner;

// A count as the analysis windows write it (right-aligned, `numeroTesto`).
QString testoNumero(std::int64_t n);
// Waits for the running job and handles its end on this thread (tests).
void attendiLavoro(JobRunner& job);
// White background for the printed picture, or the usual one back.
void sfondoStampa(QWidget* w, bool bianco);
// A read-only grid without the table's own headers (the grid's fixed rows
// and columns are the headers).
void grigliaSemplice(GridWidget* g);
// A picture button with its control name and tool tip.
QToolButton* bottoneImmagine(QWidget* parent, const char* nome, const QString& suggerimento,
                             QStyle::StandardPixmap icona);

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

}  // namespace klb::gui
