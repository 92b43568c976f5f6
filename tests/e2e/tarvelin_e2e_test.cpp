// The built program on a private X server, watched and driven from outside as a user and
// a window manager would: its window, a purchase click, the close box, and a start
// without any display.

#include "child_process.h"
#include "x_client.h"
#include "x_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;
using e2e::PixelRect;
using e2e::Pixels;
using e2e::Size;
using e2e::XClient;
using e2e::XServer;
using Clock = std::chrono::steady_clock;

const std::string kTitle = "Тарвелин";
constexpr Size kClientArea{713, 598};

// The hot spot of the first product (Label3) and the amount-due line (Label2), from
// their twip rectangles at 15 twips a pixel.
constexpr PixelRect kProductHotSpot{840 / 15, 0 / 15, 1455 / 15, 1935 / 15};
constexpr PixelRect kAmountDue{840 / 15, 7320 / 15, 2055 / 15, 855 / 15};

// Sanitizer builds on a busy machine start slowly; these bound waits, they are not sleeps.
constexpr auto kStartLimit = 20s;
constexpr auto kRepaintLimit = 10s;
// The user-visible promise: the window's close box ends the program at once.
constexpr auto kExitLimit = 2s;

// The program's environment: no way to a display but the one given, and, for sanitizer
// builds, the leaks of system libraries set aside.
std::vector<std::string> programEnvironment(const std::optional<std::string>& display)
{
    const char* lsan = std::getenv("LSAN_OPTIONS");
    std::vector<std::string> added{std::string("LSAN_OPTIONS=suppressions=") + TARVELIN_E2E_LSAN_SUPPRESSIONS +
                                   (lsan && *lsan ? std::string(":") + lsan : std::string())};
    if (display)
        added.push_back("DISPLAY=" + *display);
    return e2e::environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, added);
}

// Checks a condition until it holds or the time is up; each try is a round trip to the
// server or a look at the child, so the loop only needs a short breather.
template <typename Condition>
bool eventually(std::chrono::milliseconds limit, Condition condition)
{
    const auto deadline = Clock::now() + limit;
    while (true) {
        if (condition())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
}

class TarvelinOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        server_ = std::make_unique<XServer>();
        client_ = std::make_unique<XClient>(server_->display());
        program_ = std::make_unique<ChildProcess>(std::vector<std::string>{TARVELIN_EXECUTABLE},
                                                  programEnvironment(server_->display()));

        const bool shown = eventually(kStartLimit, [&] {
            window_ = client_->findTopLevel(kTitle);
            return window_ || !program_->running();
        }) && window_;
        ASSERT_TRUE(shown) << "no viewable window titled " << kTitle << " on " << server_->display() << "; "
                           << programState();
    }

    std::string programState()
    {
        const auto status = program_->waitFor(0ms);
        return (status ? "tarvelin ended with " + status->describe() : std::string("tarvelin still runs")) +
               "; its stderr:\n" + program_->stderrText();
    }

    // Before its first paint the window shows whatever the server left there, so wait
    // for the amount line's white text and for two equal looks in a row.
    Pixels amountDueOnceDrawn()
    {
        Pixels previous;
        Pixels current;
        const bool drawn = eventually(kStartLimit, [&] {
            previous = std::exchange(current, client_->grab(*window_, kAmountDue));
            return current.countNearWhite() > 0 && current == previous;
        });
        EXPECT_TRUE(drawn) << "the amount-due line never showed white text; " << programState();
        return current;
    }

    void expectClosesWithStatusZero()
    {
        ASSERT_TRUE(client_->takesDeleteWindow(*window_)) << "WM_PROTOCOLS lacks WM_DELETE_WINDOW";
        const auto sent = Clock::now();
        client_->requestClose(*window_);
        const auto status = program_->waitFor(kExitLimit);
        ASSERT_TRUE(status) << "still running " << kExitLimit.count() << " s after the close request; "
                            << programState();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        EXPECT_TRUE(status->exited() && status->code() == 0)
            << "ended with " << status->describe() << " after " << took.count() << " ms; " << programState();
    }

    // Declared in this order so the program goes first and the server last.
    std::unique_ptr<XServer> server_;
    std::unique_ptr<XClient> client_;
    std::unique_ptr<ChildProcess> program_;
    std::optional<e2e::WindowId> window_;
};

TEST_F(TarvelinOnX, WindowHasAFixedClientAreaOf713By598)
{
    EXPECT_EQ(client_->size(*window_), kClientArea);

    const auto hints = client_->normalHints(*window_);
    ASSERT_TRUE(hints) << "no WM_NORMAL_HINTS";
    EXPECT_TRUE(hints->hasMinSize && hints->hasMaxSize) << "WM_NORMAL_HINTS does not bound the size";
    EXPECT_EQ(hints->min, kClientArea);
    EXPECT_EQ(hints->max, kClientArea);
}

// With no window manager the server places the window where the program asked.
TEST_F(TarvelinOnX, WindowAsksToBePlacedInTheMiddleOfTheScreen)
{
    const auto hints = client_->normalHints(*window_);
    ASSERT_TRUE(hints);
    EXPECT_TRUE(hints->hasPosition) << "the program left the placement to the window manager";

    const e2e::Position at = client_->positionOnScreen(*window_);
    EXPECT_NEAR(at.x, (client_->screenWidth() - kClientArea.width) / 2, 1);
    EXPECT_NEAR(at.y, (client_->screenHeight() - kClientArea.height) / 2, 1);
}

TEST_F(TarvelinOnX, WindowAsksForNoMinimizeOrMaximize)
{
    const auto motif = client_->motifHints(*window_);
    if (!motif)
        GTEST_SKIP() << "the toolkit set no _MOTIF_WM_HINTS; nothing to check";
    EXPECT_FALSE(motif->allowsFunction(e2e::kMotifFunctionMinimize));
    EXPECT_FALSE(motif->allowsFunction(e2e::kMotifFunctionMaximize));
    EXPECT_FALSE(motif->hasDecoration(e2e::kMotifDecorationMinimize));
    EXPECT_FALSE(motif->hasDecoration(e2e::kMotifDecorationMaximize));
}

TEST_F(TarvelinOnX, ClickOnAProductRepaintsTheAmountDueThenCloseEndsWithStatusZero)
{
    const Pixels before = amountDueOnceDrawn();
    ASSERT_FALSE(HasFailure());

    client_->click(*window_, kProductHotSpot.x + kProductHotSpot.width / 2,
                   kProductHotSpot.y + kProductHotSpot.height / 2);
    Pixels after;
    const bool repainted = eventually(kRepaintLimit, [&] {
        after = client_->grab(*window_, kAmountDue);
        return !after.rgb.empty() && after != before;
    });
    ASSERT_TRUE(repainted) << "the amount-due line did not change after the click; " << programState();
    EXPECT_GT(after.countNearWhite(), 0u) << "the new amount is not drawn in white";

    expectClosesWithStatusZero();
}

TEST_F(TarvelinOnX, CloseRequestAtStartEndsWithStatusZero)
{
    amountDueOnceDrawn();
    expectClosesWithStatusZero();
}

TEST(TarvelinWithoutDisplay, EndsWithStatusOneAndOneLineOnStderr)
{
    ChildProcess program({TARVELIN_EXECUTABLE}, programEnvironment(std::nullopt));
    const auto status = program.waitFor(kStartLimit);
    ASSERT_TRUE(status) << "still running without a display";
    const std::string err = program.stderrText();
    EXPECT_FALSE(status->signalled()) << status->describe() << "; stderr:\n" << err;
    EXPECT_TRUE(status->exited() && status->code() == 1) << status->describe() << "; stderr:\n" << err;
    EXPECT_EQ(std::ranges::count(err, '\n'), 1) << "stderr:\n" << err;
    EXPECT_TRUE(err.size() > 1 && err.back() == '\n') << "stderr:\n" << err;
}

}  // namespace
