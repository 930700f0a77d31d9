#pragma once
// What the program knows of the place of each window's frame, and how a
// frame is read: the pieces the window placement's parts share (the fit to
// the main window's area, the moves of a native window, the stored places).
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <optional>
#include <vector>

namespace klb::gui::placement {

// The frame that moves for window `w`: an MDI child's subwindow, else `w`.
QWidget* frameOf(QWidget* w);
const QWidget* frameOf(const QWidget* w);
// The MDI area's rectangle a child's frame `f` lies in (an empty one for a
// window of its own).
QRect areaMdi(const QWidget* f);
// Where frame `f` is to lie: inside the main window's area for an MDI child,
// inside the screen's available area for a window of its own.
QRect areaDi(const QWidget* f);
// The screen window `f` lies on: the one its inside's centre is on, else
// that of the window it belongs to, else the one it names.
const QScreen* schermoDi(const QWidget* f);
// Where frame `g` lies inside `area`: its own place where it fits, else as
// near as it fits (its top-left corner inside when it is the larger).
QPoint dentro(const QRect& g, const QRect& area);

// What the program knows of the place of a window's frame (an MDI child's
// subwindow, or a window of its own), one record for each: the fit, the
// refit once framed and the place stored at the end all read it.
struct Posto {
    // A child window's own place (the stored one, or the one its opener
    // chose), kept while the main window's area is too small for it: the
    // main window takes its final size only once shown and maximised (by
    // the window manager, later still), and a place cut to the area before
    // then would be the one stored at the end. `dato` is where the frame was
    // last put for it: a frame found elsewhere was moved by the user or a
    // command, and that place is its own from then on.
    std::optional<QPoint> voluto;
    QPoint dato;
    // Likewise a child window's own size, and the size the area's fit last
    // gave it (`adattaAllArea`).
    std::optional<QSize> propria;
    QSize data;
    // Where the window's native window was made, in the X server's device
    // pixels: a window manager may show the window there, taking no notice
    // of a move the program (or Qt, centring a dialog) made before the
    // window showed.
    std::optional<QPoint> nativo;
    // Where the program (or Qt) had the inside as the window showed, till
    // the window system shows it somewhere.
    std::optional<QPoint> mostrato;
    // Whether the X server was asked where the window just shown lies.
    bool guardatoSulServer = false;
    // Till the window is framed and activated (`DopoLaCornice`): where its
    // frame is meant to be, and every place the program (or Qt for it)
    // gave its inside, the last one last. A window found at none of them
    // was moved by the user or the window manager.
    std::optional<QPoint> meta;
    std::vector<QPoint> dati;
    // A window that keeps its centre as the program resizes it
    // (`restaAlCentro`): its size as it showed, before the program first
    // resized it. It opens at that size again.
    std::optional<QSize> aperta;
};

class RecordDelPosto : public QObject {
public:
    explicit RecordDelPosto(QObject* f) : QObject(f) { setObjectName(kNome); }
    static constexpr char kNome[] = "klbPosto";
    Posto posto;
};

// The record of frame `f`, if one was written.
RecordDelPosto* recordDi(const QWidget* f);
// Made where a place is first written; a reader of a window the program
// never placed (a menu, a tooltip) finds the empty record and makes none.
Posto& postoDi(QWidget* f);
const Posto& postoDi(const QWidget* f);

// The margins of the frame the window manager drew around `f` (read from
// the native window), or of an MDI child's frame.
QMargins marginiDi(const QWidget* f);
bool incorniciata(const QWidget* f);
bool aPienoSchermo(const QWidget* f);
// The frame last seen around a window of the program framed at a size of
// its own.
extern QMargins corniceVista;
// The frame's margins around window `f`: its own once framed, else the
// ones it is going to get (none for an MDI child, whose frame is `f`).
QMargins cornice(const QWidget* f);
// Whether places `a` and `b` of window `f`, one of them as the window system
// gave it back, are the same (a pixel apart where Qt scales pixels).
bool stessoPosto(const QWidget* f, QPoint a, QPoint b);
// Frame `f`'s rectangle: where it is, or will be once framed.
QRect rettangoloCornice(const QWidget* f);
bool haPostoProprio(const QWidget* f);
// Where frame `f` is to be: its own place while nothing else moved it, else
// where it is.
QPoint postoVoluto(const QWidget* f);

}  // namespace klb::gui::placement
