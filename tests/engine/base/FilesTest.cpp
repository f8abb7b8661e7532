/*
 * Checks file access, the preferences stored on top of it, and the logging of exceptions from
 * background work. The file tests work in the real data folder and expect to find nothing else
 * there.
 */
#include "engine/base/Files.h"

#include <gmock/gmock.h>

#include "engine/base/BackgroundThread.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/FrameLoop.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Files, WritesWholePrivateFilesAndLeavesNoDraft) {
    const Files::Path file = Files::DataFolder() / "deep/save";
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(Files::Write(file, "a longer first version"));
    // Shorter than the first version, so a tail left over from it would show in the read below.
    ASSERT_TRUE(Files::Write(file, bytes));
    EXPECT_FALSE(Files::Write(file.parent_path(), "a folder is in the way"));

    EXPECT_EQ(Files::Read(file), bytes);
    EXPECT_EQ(Files::Read(file.parent_path()), std::nullopt);
    // The listing reaches into subfolders, so a draft left by any of the three writes would
    // appear.
    EXPECT_THAT(Files::List(Files::DataFolder()), ElementsAre(file));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST(Files, ANameFromOutsideStaysInItsFolder) {
    EXPECT_EQ(Files::Inside("/data", "a/../b"), Files::Path("/data/b"));
    // Names that resolve to the folder itself are refused along with those that leave it.
    for (const char* name : {"", ".", "..", "a/..", "a/../../b", "/etc/passwd"}) {
        EXPECT_EQ(Files::Inside("/data", name), std::nullopt) << name;
    }
}

TEST(Preferences, KeepWhatWasFlushedWithItsType) {
    Preferences::SetString("name", "");
    Preferences::SetInt("count", 2);
    Preferences::SetFloat("volume", 2);
    Preferences::Flush();
    Preferences::SetInt("unflushed", 1);
    // Drops the values held in memory, so the reads below see what Flush stored.
    FrameLoop::Shutdown();

    EXPECT_EQ(Preferences::GetString("name", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 2);
    // Both numbers are 2, yet each is read back only as the type it was set with.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("count", -1), -1);
    EXPECT_FALSE(Preferences::Has("unflushed"));
}

TEST(Preferences, ADamagedFileIsKeptAside) {
    const std::string damaged = R"({"userId": "17)";
    // Must be written before the first use of Preferences, which loads the file.
    Files::Write(Files::DataFolder() / "preferences.json", damaged);
    EXPECT_FALSE(Preferences::Has("userId"));
    EXPECT_EQ(Files::Read(Files::DataFolder() / "preferences.json.damaged"), damaged);
}

TEST(BackgroundThread, LogsWhatEscapesItsWork) {
    std::vector<std::string> heard;
    const Log::ListenerId listener = Log::AddListener([&heard](Log::Level, const std::string& line) {
        heard.push_back(line);
        Log::Info("A listener may log");
    });
    BackgroundThread thread;
    thread.Start([] { throw std::runtime_error("burnt"); });
    // The list has no lock, so it is read only when the work is over.
    BackgroundThread::WaitForAll();
    Log::RemoveListener(listener);

    EXPECT_FALSE(thread.IsRunning());
    // One line only: what a listener logs does not come back to it.
    EXPECT_THAT(heard, ElementsAre(HasSubstr("burnt")));
    EXPECT_EQ(Log::TakeFailures(), heard);
}
