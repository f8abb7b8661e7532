#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "app/RegisterAll.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/net/Transfer.h"
#include "engine/scene/FrameLoop.h"

namespace {

/// Gives every test a fresh engine and data folder, and fails it on a logged failure that it did not take.
class FreshEngine : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        dataFolder.emplace();
        Files::SetDataFolder(dataFolder->Path());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        FrameLoop::Shutdown();
        dataFolder.reset();
        for (const std::string& failure : Log::TakeFailures()) {
            ADD_FAILURE() << "Logged failure: " << failure;
        }
    }

    std::optional<TemporaryFolder> dataFolder;
};

/// "world;game" for a test in tests/game/world/.
std::string LabelsOf(const testing::TestInfo& test) {
    std::string labels;
    auto folder = std::filesystem::path(test.file()).parent_path();
    for (; folder.has_filename() && folder.filename() != "tests"; folder = folder.parent_path()) {
        labels += folder.filename().string() + ";";
    }
    return labels;
}

/// The slowest tests under the sanitizers, by the start of their names, the first that fits, with about how many
/// seconds each takes there on a busy machine. CTest starts the dearest first, so that the rest of the suite runs
/// beside them, until it has timed a run of its own.
constexpr std::pair<std::string_view, int> kSlowTests[] = {
    // The story's end plays on for several times as long as the other stretches.
    {"LateLevelsJourney/LateLevelsStretch.IsPlayedByTapsAndTimeAlone/FromLevel17At50", 300},
    {"LateLevelsJourney/LateLevelsStretch.IsPlayedByTapsAndTimeAlone/FromLevel17To", 150},
    {"LateLevelsJourney/", 110},
    {"LevelUpJourney/LevelUpStretch", 60},
    {"UnfinishedJourney.NothingInTheMenusOfAClubMember", 60},
    {"SpanishUnfinishedJourney.NothingInTheMenusOfAClubMember", 45},
    {"TourJourney.BringsTheNextMonday", 45},
    {"UnfinishedJourney.", 35},
    {"SpanishUnfinishedJourney.", 35},
    {"LevelUpJourney/", 35},
    {"WeekTwoGamesJourney.", 35},
    {"TourJourney.", 25},
    {"NeighboursLiveJourney.", 25},
    {"Seed/EnduranceJourney.", 15},
    {"NewPlayerJourney.AKillCosts", 10},
    {"KilledProcess.", 10},
};
/// Any other journey takes some seconds, far more than a test of one class.
constexpr int kJourneySeconds = 5;
/// On a machine busy with other work a test may take this many times as long, and the usual limit of ten minutes is
/// raised for one that would outlast it.
constexpr int kBusyFactor = 3;
constexpr int kUsualLimitSeconds = 600;

/// What CTest is told of the test's cost and time limit, if anything.
std::string CostOf(const std::string& name, const std::string& labels) {
    const auto slow = std::ranges::find_if(kSlowTests, [&](const auto& test) { return name.starts_with(test.first); });
    const bool isJourney = (";" + labels).find(";journeys;") != std::string::npos;
    const int seconds = slow != std::end(kSlowTests) ? slow->second : isJourney ? kJourneySeconds : 0;
    if (seconds == 0) {
        return "";
    }
    const std::string limit =
        seconds * kBusyFactor > kUsualLimitSeconds ? fmt::format(" TIMEOUT {}", seconds * kBusyFactor) : std::string();
    return fmt::format("set_tests_properties(\"{}\" PROPERTIES COST {}{})\n", name, seconds, limit);
}

void ListForCTest(const std::filesystem::path& file) {
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    std::ofstream list(file);
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            const std::string name = fmt::format("{}.{}", suite.name(), test.name());
            // Those are run by hand.
            if (name.find("DISABLED_") != std::string::npos) {
                continue;
            }
            list << fmt::format("add_test(\"{0}\" ./pellbrook-tests \"--gtest_filter={0}\")\n", name);
            const std::string labels = LabelsOf(test);
            list << fmt::format("set_tests_properties(\"{}\" PROPERTIES LABELS \"{}\")\n", name, labels);
            list << CostOf(name, labels);
        }
    }
}

/// A test's files last no longer than it does, yet its saves and the server's database wait for the disk at every
/// write, which took a sixth of a journey's time, and more while other work kept the disk busy. Where the machine keeps
/// a folder in memory with room for many tests, their temporary folders, and the servers' that they start, go there,
/// unless TMPDIR already names a place.
void KeepTemporaryFilesInMemory() {
    constexpr const char* kMemoryFolder = "/dev/shm";
    // A journey's folder holds a few MiB at most, and many run side by side.
    constexpr unsigned long long kLeastRoomBytes = 1ULL << 30;
    struct statfs room {};
    if (std::getenv("TMPDIR") || statfs(kMemoryFolder, &room) != 0 || room.f_type != TMPFS_MAGIC ||
        access(kMemoryFolder, W_OK | X_OK) != 0) {
        return;
    }
    if (static_cast<unsigned long long>(room.f_bavail) * static_cast<unsigned long long>(room.f_bsize) >=
        kLeastRoomBytes) {
        setenv("TMPDIR", kMemoryFolder, /*overwrite=*/0);
    }
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
/// The software renderer runs threads of its own that ThreadSanitizer cannot see into, and so takes their locking
/// for races. Only what that library does itself is let through.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\ncalled_from_lib:libgallium*\n";
}
#endif
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--list-for-ctest") {
        ListForCTest(argv[2]);
        return 0;
    }
    KeepTemporaryFilesInMemory();
    RegisterAll();
    // A test speaks to the servers it starts on this machine, and to nothing else.
    Transfer::KeepToThisMachine();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return RUN_ALL_TESTS();
}
