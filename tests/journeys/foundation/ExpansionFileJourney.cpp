/*
 * Plays the start of the game on a simulated Android phone whose storage, permission answers and
 * locale are set by hand. The game stays in the bootstrap scene until it can read its expansion
 * file, and goes on by itself once the phone's state allows it. The phone's state is set after a
 * restart, never before it, because it starts afresh with each launch.
 */
#include "engine/base/Preferences.h"
#include "engine/base/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextTable.h"
#include "sdk/device/AndroidSystem.h"
#include "tests/support/Journey.h"

namespace {

class ExpansionFileJourney : public Journey {
protected:
    static DesktopAndroidSystem& Phone() { return static_cast<DesktopAndroidSystem&>(AndroidSystem::Current()); }

    // The first launch runs with open storage; the guard goes up only after the restart, before
    // the new launch takes its first frame.
    void RestartWithGuardedStorage() {
        game.Restart();
        Phone().guardsExternalStorage = true;
    }

    void ExpectToStayAtTheBootstrap() {
        game.Wait(1);
        EXPECT_EQ(Scenes::CurrentName(), "bootstrap");
    }
};

TEST_F(ExpansionFileJourney, OtherPlatformsNeedNone) {
    Settings::Set("device.platform", "IPhone");
    EnterWorld();
    EXPECT_EQ(Phone().expansionFileDownloads, 0);
}

TEST_F(ExpansionFileJourney, WaitsForTheStorageAndDownloadsTheFileOnce) {
    Phone().externalStorageState = "removed";
    ExpectToStayAtTheBootstrap();
    EXPECT_EQ(Phone().expansionFileDownloads, 0);

    Phone().externalStorageState = "mounted";
    EnterWorld();
    EXPECT_EQ(Phone().expansionFileDownloads, 1);

    RestartIntoWorld();
    // The count is that of the new launch alone, so zero means the file was found in place.
    EXPECT_EQ(Phone().expansionFileDownloads, 0);
    EXPECT_TRUE(Phone().grantedPermissions.empty());
}

TEST_F(ExpansionFileJourney, AsksInTheDevicesLanguageUntilThePermissionIsGranted) {
    EnterWorld();
    RestartWithGuardedStorage();
    Phone().locale = {"es", "ES"};
    // No value stands for a request the player hasn't answered yet, so no result may be stored
    // either.
    Phone().permissionAnswer = std::nullopt;
    ExpectToStayAtTheBootstrap();
    EXPECT_EQ(TextTable::Language(), "Spanish");
    EXPECT_FALSE(Preferences::Has("HasPermissionResult"));

    Phone().permissionAnswer = false;
    ExpectToStayAtTheBootstrap();
    // A plain refusal may be asked again; the final alert also needs showsRationale to be false,
    // as in the next test.
    EXPECT_FALSE(Phone().isShowingFinalAlert);

    Phone().permissionAnswer = true;
    WaitForWorld();
    // Spanish served only for the asking: the game returns to English, the language it had since
    // its first launch.
    EXPECT_EQ(TextTable::Language(), "English");
}

TEST_F(ExpansionFileJourney, AfterAFinalRefusalTheAlertRepeatsUntilTheFileCanBeRead) {
    EnterWorld();
    RestartWithGuardedStorage();
    Phone().permissionAnswer = false;
    Phone().showsRationale = false;
    ExpectToStayAtTheBootstrap();
    EXPECT_TRUE(Phone().isShowingFinalAlert);

    // A request would be granted now, but none is made.
    RestartWithGuardedStorage();
    Phone().showsRationale = false;
    ExpectToStayAtTheBootstrap();
    EXPECT_TRUE(Phone().isShowingFinalAlert);

    // Lifting the guard makes the file readable without any permission being granted, and that
    // alone ends the alert.
    Phone().guardsExternalStorage = false;
    WaitForWorld();
}

}  // namespace
