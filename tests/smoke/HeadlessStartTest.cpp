#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/SharedLibrary.h"
#include "engine/base/TemporaryFolder.h"
#include "tests/support/Journey.h"

namespace {

/// What a game without a screen has no use for, with all it pulls in: 7 MiB.
constexpr const char* kMediaLibraries[] = {"libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_image-2.0.so.0",
                                           "libSDL2_mixer-2.0.so.0"};

std::vector<std::string> MediaInMemory() {
    std::vector<std::string> found;
    for (const char* library : kMediaLibraries) {
        if (SharedLibrary::IsInMemory(library)) {
            found.emplace_back(library);
        }
    }
    return found;
}

using HeadlessStart = Journey;

TEST_F(HeadlessStart, OpensTheMediaLibrariesOnlyForAPicture) {
    if (!MediaInMemory().empty()) {
        GTEST_SKIP() << "An earlier test in this process has drawn";
    }
    EnterWorld({.level = 3});
    game.Wait(2);
    EXPECT_TRUE(game.VisibleTexts().size() > 0);
    EXPECT_EQ(MediaInMemory(), std::vector<std::string>());

    const TemporaryFolder folder;
    game.SaveScreenshot(folder.Path() / "town.png");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "town.png"));
    // A PNG is packed by the game itself; the image library opens only to read a picture or to write a JPEG.
    EXPECT_TRUE(SharedLibrary::IsInMemory("libSDL2_ttf-2.0.so.0"));
}

TEST(SharedLibrary, NamesWhatIsMissing) {
    const SharedLibrary missing("libpellbrook-nowhere.so.7");
    EXPECT_FALSE(SharedLibrary::IsInMemory("libpellbrook-nowhere.so.7"));
    EXPECT_THROW(missing.Find<int()>("Anything"), std::runtime_error);
    const SharedLibrary c("libc.so.6");
    EXPECT_THROW(c.Find<int()>("pellbrook_nothing_here"), std::runtime_error);
    EXPECT_EQ(c.Find<int(int)>("abs")(-3), 3);
}

}  // namespace
