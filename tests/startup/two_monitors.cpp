// Helper of check_frame_openbox.sh: divides the X screen into two monitors
// side by side, each half its width (RandR 1.5 monitors), as a desktop with
// two screens shows itself to programs. The server must be started with
// -noreset: the monitors go with a reset. Exits 1, saying why, where the
// server cannot define monitors.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "two-monitors: no X display\n");
        return 1;
    }
    int evento = 0, errore = 0, maggiore = 0, minore = 0;
    if (!XRRQueryExtension(d, &evento, &errore) || !XRRQueryVersion(d, &maggiore, &minore) ||
        maggiore < 1 || (maggiore == 1 && minore < 5)) {
        std::fprintf(stderr, "two-monitors: no RandR 1.5 on the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(d);
    XRRScreenResources* risorse = XRRGetScreenResources(d, root);
    const int uscite = risorse ? risorse->noutput : 0;
    const int larghezza = DisplayWidth(d, DefaultScreen(d)) / 2;
    const int altezza = DisplayHeight(d, DefaultScreen(d));
    for (int i = 0; i < 2; ++i) {
        // The first takes the screen's output, so that the server's own
        // monitor of the whole screen gives way to it.
        const bool conUscita = i == 0 && uscite > 0;
        XRRMonitorInfo* m = XRRAllocateMonitor(d, conUscita ? 1 : 0);
        char nome[16];
        std::snprintf(nome, sizeof nome, "KLB-%d", i + 1);
        m->name = XInternAtom(d, nome, False);
        m->primary = i == 0;
        m->automatic = False;
        m->x = i * larghezza;
        m->y = 0;
        m->width = larghezza;
        m->height = altezza;
        m->mwidth = larghezza / 4;
        m->mheight = altezza / 4;
        if (conUscita) m->outputs[0] = risorse->outputs[0];
        XRRSetMonitor(d, root, m);
        XRRFreeMonitors(m);
    }
    if (risorse) XRRFreeScreenResources(risorse);
    XSync(d, False);
    int n = 0;
    XRRMonitorInfo* tutti = XRRGetMonitors(d, root, True, &n);
    if (tutti) XRRFreeMonitors(tutti);
    XCloseDisplay(d);
    if (n != 2) {
        std::fprintf(stderr, "two-monitors: the display shows %d monitors, not 2\n", n);
        return 1;
    }
    return 0;
}
