// Helper of check_frame_openbox.sh: a window manager that loses the move a
// window asks for before it is first mapped, and never says so (no
// ConfigureNotify: the X server keeps the window where it was made, while
// the client believes it moved). Openbox does this now and then; here it
// happens to every window, so a test sees what the program does about it.
// Once a window is mapped, every request is carried out as asked. It frames
// nothing, maps what asks to be mapped and gives it the focus. Each move it
// loses is written to standard output ("lost WINDOW X,Y"), so the test
// knows the case was met. It gives up after five minutes, should the test
// that started it be gone.
#include <unistd.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

xcb_atom_t atomo(xcb_connection_t* c, const char* nome) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

// Takes the root's redirection, waiting (a bounded while) for the window
// manager before it to let it go.
bool prendiLaRadice(xcb_connection_t* c, xcb_window_t root) {
    const std::uint32_t mask =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    for (int volta = 0; volta < 200; ++volta) {
        xcb_generic_error_t* e = xcb_request_check(
            c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
        if (!e) return true;
        std::free(e);
        usleep(50000);
    }
    return false;
}

// The check window by which clients (and the test's script) see a window
// manager up.
void annuncia(xcb_connection_t* c, const xcb_screen_t* s) {
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t check = atomo(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t nome = atomo(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atomo(c, "UTF8_STRING");
    for (xcb_window_t dove : {s->root, w})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, dove, check, XCB_ATOM_WINDOW, 32, 1, &w);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, nome, utf8, 8, 8, "lossy-wm");
}

}  // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    alarm(300);
    int numero = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &numero);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "lossy-wm: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < numero; ++i) xcb_screen_next(&it);
    const xcb_screen_t* s = it.data;
    if (!prendiLaRadice(c, s->root)) {
        std::fprintf(stderr, "lossy-wm: another window manager holds the display\n");
        return 1;
    }
    annuncia(c, s);
    xcb_flush(c);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::set<xcb_window_t> mappate;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        switch (e->response_type & 0x7f) {
            case XCB_MAP_REQUEST: {
                const auto* m = reinterpret_cast<const xcb_map_request_event_t*>(e);
                mappate.insert(m->window);
                xcb_map_window(c, m->window);
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, m->window, XCB_CURRENT_TIME);
                break;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto* r = reinterpret_cast<const xcb_configure_request_event_t*>(e);
                std::uint16_t mask = r->value_mask;
                if (!mappate.count(r->window) &&
                    (mask & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y))) {
                    std::printf("lost 0x%x %d,%d\n", r->window, r->x, r->y);
                    mask &= ~(XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y);
                }
                // The values in the order of their bits, as the request wants them.
                std::vector<std::uint32_t> v;
                const auto metti = [&](std::uint16_t bit, std::int32_t valore) {
                    if (mask & bit) v.push_back(static_cast<std::uint32_t>(valore));
                };
                metti(XCB_CONFIG_WINDOW_X, r->x);
                metti(XCB_CONFIG_WINDOW_Y, r->y);
                metti(XCB_CONFIG_WINDOW_WIDTH, r->width);
                metti(XCB_CONFIG_WINDOW_HEIGHT, r->height);
                metti(XCB_CONFIG_WINDOW_BORDER_WIDTH, r->border_width);
                metti(XCB_CONFIG_WINDOW_SIBLING, static_cast<std::int32_t>(r->sibling));
                metti(XCB_CONFIG_WINDOW_STACK_MODE, r->stack_mode);
                if (mask) xcb_configure_window(c, r->window, mask, v.data());
                break;
            }
            case XCB_DESTROY_NOTIFY:
                mappate.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window);
                break;
            default:
                break;
        }
        std::free(e);
        xcb_flush(c);
    }
    return 0;
}
