#pragma once
// The test's own connection to the X server: finds the program's window, reads what it
// asks of a window manager, reads its pixels and drives it as a user and a window
// manager would.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display

namespace e2e {

struct PixelRect {
    int x;
    int y;
    int width;
    int height;
};

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row

    bool operator==(const Pixels&) const = default;
    std::size_t countNearWhite() const;
};

// _MOTIF_WM_HINTS as the five longs the property holds.
struct MotifHints {
    unsigned long flags = 0;
    unsigned long functions = 0;
    unsigned long decorations = 0;

    bool allowsFunction(unsigned long bit) const;
    bool hasDecoration(unsigned long bit) const;
};

inline constexpr unsigned long kMotifFunctionMinimize = 1ul << 3;
inline constexpr unsigned long kMotifFunctionMaximize = 1ul << 4;
inline constexpr unsigned long kMotifDecorationMinimize = 1ul << 5;
inline constexpr unsigned long kMotifDecorationMaximize = 1ul << 6;

struct Position {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
};

// WM_NORMAL_HINTS, as far as a fixed size and a placement go.
struct SizeHints {
    bool hasMinSize = false;
    bool hasMaxSize = false;
    bool hasPosition = false;  // by user or by program
    Size min{};
    Size max{};
};

// Xlib stays inside x_client.cpp: its macros (None, Bool, Status) clash with other headers.
using WindowId = unsigned long;

class XClient {
public:
    explicit XClient(const std::string& display);
    ~XClient();

    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    int screenWidth() const;
    int screenHeight() const;

    // A viewable top-level window whose _NET_WM_NAME is the given UTF-8 text.
    std::optional<WindowId> findTopLevel(const std::string& name);

    Size size(WindowId window);
    bool viewable(WindowId window);
    Position positionOnScreen(WindowId window);
    std::optional<SizeHints> normalHints(WindowId window);
    std::optional<MotifHints> motifHints(WindowId window);
    bool takesDeleteWindow(WindowId window);

    Pixels grab(WindowId window, const PixelRect& rect);

    // A press and release of the left button at a point of the window, through XTest.
    void click(WindowId window, int x, int y);

    // WM_PROTOCOLS / WM_DELETE_WINDOW, as a window manager sends for the close box.
    void requestClose(WindowId window);

private:
    unsigned long atom(const char* name);
    std::optional<std::string> utf8Name(WindowId window);

    _XDisplay* display_;
};

}  // namespace e2e
