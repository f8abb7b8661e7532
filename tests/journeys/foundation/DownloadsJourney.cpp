/*
 * Publishes balance files and asset bundles on the local backend, then starts or restarts the game
 * to see what it fetches, shows and keeps. The price of skipping a minute tells which game data
 * are in use: 1 for the built-in data, 7 for the published ones. An object named Delivered in the
 * scene tells that the bundle was used. Requests are counted on the wire, and the count runs on
 * across restarts. What is published or switched on the backend has to be in place before the
 * start that should meet it.
 */
#include <fmt/core.h>

#include "app/LocalBackend.h"
#include "backend/services/Downloads.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextTable.h"
#include "game/foundation/assets/AssetBundleDatabase.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/items/Appointment.h"
#include "game/items/costs/AmountCostDescription.h"
#include "game/server/storage/DataStorage.h"
#include "tests/support/Journey.h"

using testing::Contains;
using testing::SizeIs;

namespace {

// The number in the path is the version handed to PublishBalance, so the two have to change
// together.
constexpr const char* kBalanceDownload = "/cms/zarvo_balance_2.bytes";
// Name, platform and version here match the decor entry that ListBundle adds to the game data.
constexpr const char* kBundleDownload = "/asset/decor_android_3.bundle";
constexpr const char* kRetry = "ServerErrorDialog/Confirm";
constexpr std::string_view kBundle = R"(<bundle>
  <template name="Gazebo"><object from="Buildings/Look"><object name="Delivered"/></object></template>
</bundle>)";

class DownloadsJourney : public Journey {
protected:
    void Publish(std::string_view path, std::string_view bytes) {
        GetBackend().server.WithStore([&](Backend::Store& store) { Backend::Publish(store, path, bytes); });
    }

    // The version inside the file equals the one it is published under; a file where they differ
    // is refused, as a later test shows.
    void PublishDearerSkips() {
        const std::string file = BalanceFileWith(R"(
            <serverSettings id="800001" gameEnabled="true" balanceVersion="2"/>
            <appointmentCost id="370001"><entry timeLeft="60"><cash amount="7"/></entry></appointmentCost>)");
        GetBackend().server.WithStore([&](Backend::Store& store) { Backend::PublishBalance(store, 2, file); });
    }

    /// The new player's tree stump takes its look from the bundle.
    void ListBundle() {
        // The checksum is computed from kBundle itself, so the bundle's text can change without
        // breaking the listing. The ios entry is there to be passed over: no request for it may
        // turn up on the wire.
        ChangeGameData(fmt::format(R"(
            <buildingItem id="225002" name="OldStump" prefab="decor/Gazebo" sizeX="1" sizeY="1"/>
            <assetBundles id="480001">
              <assetBundle name="decor" platform="android" version="3" crc="{}"/>
              <assetBundle name="other" platform="ios" version="1"/>
            </assetBundles>)",
                                   Crc32(kBundle)));
    }

    // A timer with 59 seconds left falls under the entry for 60, whose amount the published file
    // raises to 7. The cast result is used unchecked, so the skip cost has to be an amount cost.
    static int PriceOfSkippingAMinute() {
        Item::Appointment timer;
        timer.Start(NowUtc(), 59);
        return As<AmountCostDescription>(timer.GetSkipCost(NowUtc()))->amount;
    }

    void WaitForDownloadError() { game.WaitFor(TextTable::Get("ServerErrorBalanceData")); }
};

TEST_F(DownloadsJourney, NewerGameDataAreDownloadedOnceBehindAProgressBar) {
    EnterWorld();
    EXPECT_EQ(PriceOfSkippingAMinute(), 1);
    PublishDearerSkips();

    game.Restart();
    // Holds the answer back for a second so that the progress bar is up long enough to be seen.
    GetBackend().switches.DelayAnswer(kBalanceDownload, 1);
    game.WaitFor("Download");
    WaitForWorld();
    EXPECT_EQ(PriceOfSkippingAMinute(), 7);

    RestartIntoWorld();
    EXPECT_EQ(PriceOfSkippingAMinute(), 7);
    // One request over both restarts: the second start takes the new prices from the stored copy.
    EXPECT_THAT(game.Wire(kBalanceDownload), SizeIs(1));
}

TEST_F(DownloadsJourney, ACorruptDownloadWaitsBehindADialog) {
    PublishDearerSkips();
    // The replaced body serves for one answer only, so the retry below receives the real file.
    GetBackend().switches.GiveBody(kBalanceDownload, "BZh9 and then nonsense");
    PreparePlayer({});
    WaitForDownloadError();
    // Time passes with the dialog open to show that nothing is fetched again until the player
    // taps.
    game.Wait(3);
    EXPECT_THAT(game.Wire(kBalanceDownload), SizeIs(1));

    game.Tap(kRetry);
    WaitForWorld();
    EXPECT_EQ(PriceOfSkippingAMinute(), 7);
}

TEST_F(DownloadsJourney, GameDataOfAnotherVersionAreFetchedAgainOnlyWhenThePlayerAsks) {
    // The file calls itself version 3 but is published as version 2, so each download arrives
    // intact and is still refused.
    const std::string file = BalanceFileWith(R"(<serverSettings id="800001" gameEnabled="true" balanceVersion="3"/>)");
    GetBackend().server.WithStore([&](Backend::Store& store) { Backend::PublishBalance(store, 2, file); });
    PreparePlayer({});
    // The first error comes after one download; the tap leads to a second download and the same
    // error, hence 1 and then 2.
    for (const int downloads : {1, 2}) {
        WaitForDownloadError();
        game.Wait(3);
        EXPECT_THAT(game.Wire(kBalanceDownload), SizeIs(downloads));
        game.Tap(kRetry);
    }
    EXPECT_FALSE(IsInWorld());
}

TEST_F(DownloadsJourney, ADamagedStoredCopyGivesWayToTheBuiltInData) {
    const std::string sound = BalanceFileWith("");
    EnterWorld();
    // Three kinds of damage: broken markup ahead of sound data, a file cut in half, and a single
    // stray byte.
    for (const std::string& damaged : {"<group><oops\n" + sound, sound.substr(0, sound.size() / 2), std::string("x")}) {
        game.Restart();
        const Ptr<DataStorage> storage = DataStorage::CreateLocalDataStorage();
        // Written after the restart but before the world loads, so that this very start reads the
        // damaged copy.
        storage->WriteAllBytes(DynamicDescriptionManager::STORAGE_NAME, damaged);
        WaitForWorld();
        EXPECT_EQ(PriceOfSkippingAMinute(), 1);
        // The damaged copy is also removed, so it can't trouble the next start.
        EXPECT_FALSE(storage->ReadAllBytes(DynamicDescriptionManager::STORAGE_NAME));
    }
}

TEST_F(DownloadsJourney, AFailedBundleIsFetchedAgainAndThenKept) {
    ListBundle();
    Publish(kBundleDownload, kBundle);
    GetBackend().switches.GiveStatus(kBundleDownload, 503);
    GetBackend().switches.DelayAnswer(kBundleDownload, 5);
    PreparePlayer({});
    WaitForDownloadError();
    EXPECT_FALSE(game.Shows("Download"));

    game.Tap(kRetry);
    // The retry is still held up by the five-second delay after 3.1 seconds, so the progress
    // stands at 0%.
    game.Wait(3.1);
    EXPECT_THAT(game.VisibleTexts(), Contains("Fetching fresh supplies... 0%"));
    WaitForWorld();
    EXPECT_TRUE(Scenes::Find("Delivered"));
    // A loaded bundle yields nothing for a template it doesn't contain.
    EXPECT_FALSE(AssetBundleDatabase::InstantiateSceneObject("decor/Nothing"));

    RestartIntoWorld();
    game.Pause();
    game.Resume();
    EXPECT_TRUE(AssetBundleDatabase::InstantiateSceneObject("decor/Gazebo"));
    // The failed request and its retry make two. The filter covers every bundle, so neither the
    // restart, the pause nor the ios entry added one.
    EXPECT_THAT(game.Wire("/asset/"), SizeIs(2));
}

TEST_F(DownloadsJourney, ABundleThatFailsItsChecksumIsNeitherUsedNorKept) {
    ListBundle();
    Publish(kBundleDownload, kBundle);
    // This body is well-formed, so only the checksum can tell it from the real bundle.
    GetBackend().switches.GiveBody(kBundleDownload, "<bundle/>");
    PreparePlayer({});
    WaitForDownloadError();
    EXPECT_FALSE(AssetBundleDatabase::ContainsAssetBundle("decor"));
    game.Tap(kRetry);
    WaitForWorld();

    // Spoils the copies on disk, so the next start has to find the mismatch and fetch once more:
    // bad answer, retry and replacement make the three requests counted below.
    for (const Files::Path& cached : Files::List(Files::DataFolder() / "bundles")) {
        Files::Write(cached, "<bundle/>");
    }
    RestartIntoWorld();
    EXPECT_TRUE(AssetBundleDatabase::InstantiateSceneObject("decor/Gazebo"));
    EXPECT_THAT(game.Wire(kBundleDownload), SizeIs(3));
}

}  // namespace
