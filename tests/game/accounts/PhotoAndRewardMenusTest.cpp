/*
 * Tests the photo menus and the reward balloon through the scene they build. PhotoMenu saves its
 * picture as a file in the cache folder, and PhotoUploadedMenu reports how saving went.
 * FacebookIncentiveEntry fills its balloon from the loaded game data and hides it once the player
 * has the reward. The tests call Run after each change, so that the menus have caught up before
 * they are checked.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "game/accounts/photos/PhotoMenu.h"
#include "game/accounts/socialnetwork/FacebookIncentive.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/MenuFixture.h"

namespace {

// Must equal the id in the XML below, since the description is looked up by it.
constexpr int kIncentive = 1150102;

class PhotoMenus : public MenuFixture {
protected:
    PhotoMenu& OpenWithPhoto() {
        auto* menu = ui.CreateMenu<PhotoMenu>("UI/Menu/PhotoMenu");
        menu->Show(Make<Texture>(Image(1280, 720, Pixel{90, 160, 80, 255})));
        Run();
        return *menu;
    }

    static std::filesystem::path CacheFolder() { return Files::DataFolder() / "cache"; }
};

TEST_F(PhotoMenus, ThePhotoIsWrittenOnceAsAJpegInTheCache) {
    PhotoMenu& menu = OpenWithPhoto();
    const std::optional<std::string> path = menu.SaveScreenshotToFile();
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path(*path), CacheFolder() / "screenshot.jpg");
    const std::optional<Image> written = Image::Load(*path);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Width(), 1280);
    EXPECT_EQ(written->Height(), 720);

    // Removing the file shows where the second answer comes from: the menu returns the path it
    // remembers and does not write again, so the file stays gone.
    ASSERT_TRUE(Files::Remove(*path));
    EXPECT_EQ(menu.SaveScreenshotToFile(), path) << "the path is kept";
    EXPECT_FALSE(Files::Exists(*path)) << "and the file is not written again";
}

TEST_F(PhotoMenus, APhotoThatCannotBeWrittenGivesNoPath) {
    // A file where the folder should be.
    ASSERT_TRUE(Files::Remove(CacheFolder()));
    // With a plain file of that name in place the cache folder cannot be made, so the write fails.
    ASSERT_TRUE(Files::Write(CacheFolder(), "in the way"));
    PhotoMenu& menu = OpenWithPhoto();
    EXPECT_EQ(menu.SaveScreenshotToFile(), std::nullopt);
    ASSERT_TRUE(Files::Remove(CacheFolder()));
    // Only success is remembered. A failed attempt leaves no path behind, so the same menu can
    // save once the folder can be made.
    EXPECT_TRUE(menu.SaveScreenshotToFile()) << "a later try may still write it";
}

TEST_F(PhotoMenus, TheResultShowsItsTextAndOneIcon) {
    // Both results use the same object names, so the first menu must be gone before the second is
    // checked. The last expectation of each turn makes sure of that.
    for (const bool success : {true, false}) {
        PhotoUploadedMenu* menu = PhotoUploadedMenu::Create(success, "PhotoSavedSucceed", "PhotoSavedFail");
        ASSERT_TRUE(menu);
        Run();
        EXPECT_EQ(TextOf("PhotoUploadedMenu/Text"),
                  success ? "Your photo is in the album \"Pellbrook\"." : "The photo could not be saved.");
        EXPECT_EQ(IsShown("PhotoUploadedMenu/Success"), success);
        EXPECT_EQ(IsShown("PhotoUploadedMenu/Fail"), !success);
        Tap("PhotoUploadedMenu/Ok");
        Run();
        EXPECT_FALSE(IsShown("PhotoUploadedMenu")) << "it goes when closed";
    }
}

class RewardEntries : public MenuFixture {
protected:
    // Builds a small layout of the test's own. The "@" paths tie the entry's fields to the
    // balloon, its icon holder and its label, so a renamed object must be renamed in both places.
    SceneObject& Entry() {
        return Build(R"(
            <FacebookIncentiveEntry balloonContainer="@Balloon" rewardIconContainer="@Balloon/Icon"
                                    rewardAmountLabel="@Balloon/Count"/>
            <object name="Balloon">
              <object name="Icon"/>
              <object name="Count" from="UI/Kit/Body"/>
            </object>)");
    }
};

TEST_F(RewardEntries, TheBalloonShowsTheRewardOrNothingWhenTheRollGivesNone) {
    struct Case {
        const char* loot;
        const char* count;
        bool hasIcon;
    };
    // A minimum of 10 without a maximum gives exactly "10" and an icon. An entry with chance 0
    // never drops, so the label is empty and no icon is made, though the balloon itself still
    // shows.
    for (const Case& example : {Case{R"(<entry><cash min="10"/></entry>)", "10", true},
                                Case{R"(<entry chance="0"><cash min="10"/></entry>)", "", false}}) {
        // The data must be loaded before the entry is built, because the entry takes its reward
        // from it.
        GameData::Load(std::string(R"(<facebookIncentive id="1150102" name="FacebookIncentive"><loot>)") +
                       example.loot + "</loot></facebookIncentive>");
        SceneObject& entry = Entry();
        Run();
        EXPECT_TRUE(IsShown("Balloon")) << "not claimed yet";
        EXPECT_EQ(TextOf("Balloon/Count"), example.count);
        EXPECT_EQ(entry.FindChild("Balloon")->FindChild("Icon")->ChildCount() > 0, example.hasIcon) << example.loot;
        // Without this the next turn would have two objects called Balloon, and the lookups by
        // name could find the old one.
        Destroy(&entry);
        Run();
    }
}

TEST_F(RewardEntries, AClaimedRewardHidesTheBalloon) {
    GameData::Load(R"(<facebookIncentive id="1150102" name="FacebookIncentive"><loot><entry><cash min="10"/></entry>
                      </loot></facebookIncentive>)");
    // A reward counts as claimed when the player owns the item of its description. The item is
    // added first, so the entry finds it when it starts.
    player.FindOrAddItem(GameData::Find<FacebookIncentiveItemDescription>(kIncentive).Get());
    Entry();
    Run();
    EXPECT_FALSE(IsShown("Balloon"));
}

}  // namespace
