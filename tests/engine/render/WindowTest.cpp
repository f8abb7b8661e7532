/*
 * Opens real windows on a virtual X server started for the test, and judges them from outside by a
 * dump of the screen. VirtualDisplay must exist before the window opens, and it closes the window
 * before it ends the server. Clicks and resizes come from separate programs, and RunUntil steps
 * frames until their effect shows.
 */
#include "engine/render/Window.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"

namespace {

// The arguments point into the strings of command, which is a copy that lives until the call
// returns. Whoever calls this has to wait for the process, or it stays behind as a zombie.
pid_t Start(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("Cannot run " + command[0]);
    }
    return process;
}

// Waiting makes sure that the dump is written or the click sent before the test goes on. The exit
// status is not looked at.
void RunToEnd(std::vector<std::string> command) {
    waitpid(Start(std::move(command)), nullptr, 0);
}

/// An X server of its own, exactly as large as the window.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        // The server picks a free display number and writes it to the pipe once it is ready, so
        // reading it also waits for the start. With -noreset it doesn't start afresh when its last
        // client leaves.
        server = Start({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "640x360x24", "-noreset"});
        // While this end stayed open, the read below would never see the end of the pipe, and a
        // server that failed to start would hang the test.
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            name += digit;
        }
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
    }
    ~VirtualDisplay() {
        // The window goes first, while the server it is connected to still runs. This also covers
        // a test that an ASSERT has left early.
        Window::Close();
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        unsetenv("DISPLAY");
    }

    /// The blue, green and red of the screen's last pixel.
    static std::string Corner() {
        const Files::Path dump = Files::DataFolder() / "screen.xwd";
        RunToEnd({"xwd", "-root", "-silent", "-out", dump});
        const std::string bytes = Files::Read(dump).value();
        // The dump ends with the last pixel in four bytes, of which the fourth is not a colour. A
        // screen of 0x414243 gives CBA, the letters for 0x43, 0x42 and 0x41.
        return bytes.substr(bytes.size() - 4, 3);
    }

private:
    pid_t server = 0;
};

class WindowTest : public testing::Test {
protected:
    WindowTest() {
        // Clears what the surrounding desktop has set, so no test opens a window there and the
        // first one truly finds no display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
            unsetenv(name);
        }
    }

    static bool RunUntil(const std::function<bool()>& isDone) {
        using namespace std::chrono;
        // The condition is tried after each frame for up to 30 seconds, as the server and the
        // other programs answer in their own time.
        for (const auto end = steady_clock::now() + 30s; steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
            FrameLoop::Step();
            if (isDone()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
    EXPECT_THROW(Window::Open("Test"), std::runtime_error);
    EXPECT_FALSE(Window::IsOpen());
}

TEST_F(WindowTest, TakesARealClickShowsTheChangeAndFollowsAResize) {
    const VirtualDisplay display;
    Window::Open("Test", 640, 360);
    Camera* camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->SetBackground(Color::FromRgb(0x414243));
    ASSERT_TRUE(RunUntil([] { return VirtualDisplay::Corner() == "CBA"; }));

    RunToEnd({"xdotool", "mousemove", "100", "60", "click", "1"});
    EXPECT_TRUE(RunUntil([&] {
        for (const WindowEvent& event : Window::PollEvents()) {
            if (event.kind == WindowEvent::Kind::MouseUp) {
                // The click is 60 pixels below the top, and window positions count from the
                // bottom: 360 - 60 = 300.
                EXPECT_LT(glm::distance(event.position, Vec2(100, 300)), 1);
                // The new colour shows that the click came through and that a later frame reached
                // the screen.
                camera->SetBackground(Color::FromRgb(0x58595A));
            }
        }
        return VirtualDisplay::Corner() == "ZYX";
    }));

    RunToEnd({"xdotool", "search", "--name", "^Test$", "windowsize", "500", "300"});
    EXPECT_TRUE(RunUntil([] {
        // The new size is awaited while events are being taken in, so they are polled here though
        // none is looked at.
        Window::PollEvents();
        return Screen::Size() == Vec2(500, 300);
    }));

    // What the renderer compiled stays with the player, for his next start.
    Window::Close();
    EXPECT_FALSE(Files::List(Files::DataFolder() / "shader-cache").empty());
}

TEST_F(WindowTest, ShowsTheSmoothedWorld) {
    const VirtualDisplay display;
    Window::Open("Test", 640, 360);
    // The view is 20 units high and about 35.6 wide, so a shape of 40 covers it to the last pixel,
    // the one that Corner reads.
    Templates::Define("Test", R"(<object><object at="0 0 -20"><Camera orthographic="true" size="10"/></object>
        <Shape size="40 40 1" pivot="center" shader="Unlit" color="#616263"/></object>)");
    Instantiate("Test");
    EXPECT_TRUE(RunUntil([] { return VirtualDisplay::Corner() == "cba"; }));
}

}  // namespace
