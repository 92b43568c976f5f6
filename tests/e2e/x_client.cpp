// Xlib and XTest calls behind the test's view of the program's window.

#include "x_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <memory>
#include <stdexcept>

namespace e2e {

namespace {

// A window can vanish between listing and asking (the toolkit's hidden windows come
// and go); such errors must not end the test process as Xlib's default does.
int ignoreError(Display*, XErrorEvent*)
{
    // Xlib ignores the returned value. The failed request still shows in the result of the call
    // that made it, which is what the methods below test.
    return 0;
}

struct XFreeDeleter {
    void operator()(void* p) const
    {
        if (p)
            XFree(p);
    }
};

template <typename T>
using XPtr = std::unique_ptr<T, XFreeDeleter>;

std::uint32_t channel(unsigned long pixel, unsigned long mask)
{
    // An empty mask would lead to a shift by the full width of the type and a division by zero.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long max = mask >> shift;
    // Scales a channel of any width to 0..255. With mask 0xf800 the shift is 11 and max is 31, so
    // a value of 31 becomes 255 and 16 becomes 131.
    return static_cast<std::uint32_t>(value * 255 / max);
}

}  // namespace

std::size_t Pixels::countNearWhite() const
{
    std::size_t n = 0;
    // Each comparison adds 0 or 1, and all three channels must reach 0xf0: 0xf0f0f0 counts,
    // 0xffefff does not.
    for (const std::uint32_t p : rgb)
        n += ((p >> 16) & 0xff) >= 0xf0 && ((p >> 8) & 0xff) >= 0xf0 && (p & 0xff) >= 0xf0;
    return n;
}

// With MWM_FUNC_ALL set the listed functions are the ones taken away.
bool MotifHints::allowsFunction(unsigned long bit) const
{
    // Bit 0 of flags says whether the functions field is set at all; without it nothing is
    // restricted.
    if (!(flags & 1ul))
        return true;
    return (functions & 1ul) ? !(functions & bit) : (functions & bit) != 0;
}

bool MotifHints::hasDecoration(unsigned long bit) const
{
    if (!(flags & 2ul))
        return true;
    // The same inversion as for functions: decorations of 1 | 1 << 5 means everything but the
    // minimize button, while 1 << 5 alone means nothing but it.
    return (decorations & 1ul) ? !(decorations & bit) : (decorations & bit) != 0;
}

XClient::XClient(const std::string& display)
    : display_(XOpenDisplay(display.c_str()))
{
    if (!display_)
        throw std::runtime_error("cannot connect to the X server at " + display);
    // The handler applies to the whole process, not to this connection, and stays in place after
    // the destructor.
    XSetErrorHandler(ignoreError);
    int eventBase, errorBase, major, minor;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor)) {
        // The destructor does not run for an object whose constructor throws, so the connection is
        // closed by hand.
        XCloseDisplay(display_);
        throw std::runtime_error("the X server at " + display + " has no XTEST extension");
    }
}

XClient::~XClient()
{
    XCloseDisplay(display_);
}

int XClient::screenWidth() const
{
    return DisplayWidth(display_, DefaultScreen(display_));
}

int XClient::screenHeight() const
{
    return DisplayHeight(display_, DefaultScreen(display_));
}

unsigned long XClient::atom(const char* name)
{
    // False makes the server create an unknown atom, so a name it has not seen yet does not come
    // back as None.
    return XInternAtom(display_, name, False);
}

std::optional<std::string> XClient::utf8Name(WindowId window)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so up to 4096 bytes of the name are read.
    if (XGetWindowProperty(display_, window, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"), &type,
                           &format, &count, &after, &data) != Success)
        return std::nullopt;
    const XPtr<unsigned char> owned(data);
    // A window without the property also yields Success, but with type None, so this test catches
    // it.
    if (type != atom("UTF8_STRING") || format != 8 || !data)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(data), count);
}

std::optional<WindowId> XClient::findTopLevel(const std::string& name)
{
    Window root, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return std::nullopt;
    const XPtr<Window> owned(children);
    // Only direct children of the root are examined, so a window that a window manager has put
    // inside a frame would not be found. A window that vanished meanwhile fails the attribute
    // query and is passed over.
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable &&
            utf8Name(children[i]) == name)
            return children[i];
    }
    return std::nullopt;
}

Size XClient::size(WindowId window)
{
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window, &a))
        return {0, 0};
    return {a.width, a.height};
}

bool XClient::viewable(WindowId window)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable;
}

Position XClient::positionOnScreen(WindowId window)
{
    int x = 0, y = 0;
    Window child;
    // Translates the window's own corner to root coordinates; the x and y among its attributes
    // would be relative to its parent.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

std::optional<SizeHints> XClient::normalHints(WindowId window)
{
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display_, window, &hints, &supplied))
        return std::nullopt;
    // A min or max size means something only when its flag is set.
    return SizeHints{
        .hasMinSize = (hints.flags & PMinSize) != 0,
        .hasMaxSize = (hints.flags & PMaxSize) != 0,
        .hasPosition = (hints.flags & (USPosition | PPosition)) != 0,
        .min = {hints.min_width, hints.min_height},
        .max = {hints.max_width, hints.max_height},
    };
}

std::optional<MotifHints> XClient::motifHints(WindowId window)
{
    const Atom motif = atom("_MOTIF_WM_HINTS");
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, motif, 0, 5, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) != Success)
        return std::nullopt;
    const XPtr<unsigned char> owned(data);
    // Three longs are the least needed, since the return below reads the first three.
    if (type == None || format != 32 || count < 3)
        return std::nullopt;
    // Xlib hands format-32 properties over as longs.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    return MotifHints{longs[0], longs[1], longs[2]};
}

bool XClient::takesDeleteWindow(WindowId window)
{
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display_, window, &protocols, &count))
        return false;
    const XPtr<Atom> owned(protocols);
    const Atom wanted = atom("WM_DELETE_WINDOW");
    for (int i = 0; i < count; ++i)
        if (protocols[i] == wanted)
            return true;
    return false;
}

Pixels XClient::grab(WindowId window, const PixelRect& rect)
{
    // The server refuses a window that is not viewable or a rectangle reaching outside it. The
    // result is then null and the caller gets Pixels with an empty rgb.
    XImage* image = XGetImage(display_, window, rect.x, rect.y, static_cast<unsigned>(rect.width),
                              static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    Pixels pixels{rect.width, rect.height, {}};
    pixels.rgb.reserve(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // The image's own masks locate the channels, so the result is 0xRRGGBB whatever pixel
            // layout the server uses.
            pixels.rgb.push_back(channel(p, image->red_mask) << 16 | channel(p, image->green_mask) << 8 |
                                 channel(p, image->blue_mask));
        }
    XDestroyImage(image);
    return pixels;
}

void XClient::click(WindowId window, int x, int y)
{
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    // XTest works in screen coordinates, and button events land wherever the pointer is, so the
    // motion has to come before the press.
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    // Waits until the server has processed the events, not until the program has reacted; a caller
    // must still poll for the effect.
    XSync(display_, False);
}

void XClient::requestClose(WindowId window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

}  // namespace e2e
