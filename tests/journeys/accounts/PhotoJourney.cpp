#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/TextInput.h"
#include "game/accounts/photos/PhotoMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/world/ground/GameGround.h"
#include "game/world/ground/PlayingModes.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/PretendSheet.h"
#include "sdk/device/ShareSheet.h"
#include "sdk/microblog/MicroblogSdk.h"
#include "tests/support/Journey.h"
#include "tools/drive/Unfinished.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class PhotoJourney : public Journey {
protected:
    using Journey::Journey;

    // A static_cast checks nothing at run time: these three hold only where the desktop or pretend
    // implementation is the current one, as these journeys need.
    static DesktopAndroidSystem& Phone() { return static_cast<DesktopAndroidSystem&>(AndroidSystem::Current()); }
    static DesktopShareSheet& Sheet() { return static_cast<DesktopShareSheet&>(ShareSheet::Current()); }
    static PretendMicroblog& Microblog() { return static_cast<PretendMicroblog&>(MicroblogSdk::Current()); }

    // Saved photos are files in a folder of this name, so the number of entries tells how many
    // photos were stored.
    static std::vector<std::filesystem::path> Album() { return Files::List(Files::DataFolder() / "Pellbrook"); }

    /// From the HUD's camera to the photo of the town.
    void TakePhoto() {
        // Needs a world in play with its HUD, and ends with the photo menu open and at rest, ready
        // for the next tap.
        game.Tap("PhotoButton");
        game.WaitFor("PhotoModeMenu");
        EXPECT_FALSE(game.Shows("SettingsButton")) << "the HUD is out of the picture";
        Shot("photo-mode");
        game.Tap("PhotoModeMenu/Content/Shutter");
        game.WaitFor("PhotoMenu");
        WaitUntilAtRest();
        Shot("photo-menu");
    }

    /// For a look at the screens, when PELLBROOK_SHOTS names a folder.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
            game.Wait(1);
            game.SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }

    // The picture is written here before it is handed on. The path is the same for each photo, so
    // a file from an earlier one has to be told apart by its time and not by its name.
    static std::string WrittenPhoto() { return (Files::DataFolder() / "cache" / "screenshot.jpg").string(); }
};

}  // namespace

TEST_F(PhotoJourney, APhotoOfTheTownGoesIntoTheAlbumOnceTheStorageMayBeWritten) {
    EnterWorld();
    Shot("photo-hud");
    TakePhoto();
    EXPECT_FALSE(game.Shows("PhotoModeMenu"));
    EXPECT_TRUE(GameGround::Instance()->GetGameMode<PlayingMode>()) << "back to playing, under the photo";
    EXPECT_TRUE(game.Shows("SettingsButton")) << "the HUD is back";

    // No permission may be there beforehand; otherwise the one found after the tap would not prove
    // that saving asked for it.
    ASSERT_TRUE(Phone().grantedPermissions.empty());
    game.Tap("PhotoMenu/Device/Save");
    game.WaitFor("PhotoUploadedMenu");
    EXPECT_TRUE(game.Shows("Your photo is in the album \"Pellbrook\"."));
    Shot("photo-saved");
    EXPECT_TRUE(Phone().grantedPermissions.contains("android.permission.WRITE_EXTERNAL_STORAGE"));
    ASSERT_THAT(Album(), SizeIs(1));
    const std::optional<Image> saved = Image::Load(Album().front());
    ASSERT_TRUE(saved) << "a picture the album can read";
    EXPECT_EQ(saved->Width(), 1280);
    EXPECT_EQ(saved->Height(), 720);
    const std::optional<std::string> bytes = Files::Read(WrittenPhoto());
    ASSERT_TRUE(bytes);
    // The first two bytes are enough: a JPEG begins with this start-of-image marker, whatever the
    // picture.
    EXPECT_EQ(bytes->substr(0, 2), "\xFF\xD8") << "a JPEG";
    game.Tap("PhotoUploadedMenu/Ok");

    // Sharing the same photo writes no file anew.
    const auto written = std::filesystem::last_write_time(WrittenPhoto());
    game.Tap("PhotoMenu/Device/Share");
    game.WaitFor("Share with");
    Shot("photo-share-sheet");
    for (PretendSheetRow* row : FindAllInScene<PretendSheetRow>()) {
        if (row->id == "com.phone.messages") {
            game.Tap(row->pickButton.Get());
            break;
        }
    }
    WaitUntilAtRest();
    ASSERT_THAT(Sheet().shared, SizeIs(1));
    EXPECT_EQ(Sheet().shared[0].package, "com.phone.messages");
    // An unchanged time of writing shows that the share used the file made for the album.
    EXPECT_EQ(std::filesystem::last_write_time(WrittenPhoto()), written);
}

TEST_F(PhotoJourney, APhotoThatCannotBeStoredLeadsToTheSettings) {
    EnterWorld();
    TakePhoto();
    // The refusal has to be in place before "Save" is tapped, since that tap is what asks for the
    // permission.
    Phone().permissionAnswer = false;
    game.Tap("PhotoMenu/Device/Save");
    game.WaitFor("PhotoSaveFailPermissionMenu");
    EXPECT_THAT(Album(), IsEmpty());
    Shot("photo-save-failed");
    game.Tap("PhotoSaveFailPermissionMenu/Buttons/Settings");
    WaitUntilAtRest();
    EXPECT_EQ(Phone().appSettingsOpened, 1);
    EXPECT_FALSE(game.Shows("PhotoSaveFailPermissionMenu"));

    // A file where the cache folder should be: the photo cannot be written at all.
    game.Tap("PhotoMenu/Close");
    WaitUntilAtRest();
    // The folder has to go first, as a file cannot take the name of a folder that still exists.
    // With a file there, no screenshot.jpg can be created beneath it.
    Files::Remove(Files::DataFolder() / "cache");
    ASSERT_TRUE(Files::Write(Files::DataFolder() / "cache", "not a folder"));
    TakePhoto();
    game.Tap("PhotoMenu/FacebookTab");
    game.Tap("PhotoMenu/Facebook/Share");
    game.WaitFor("PhotoSaveFailPermissionMenu");
    // The share sheet must not open without a picture to give, so nothing may have been shared.
    EXPECT_THAT(Sheet().shared, IsEmpty());
}

TEST_F(PhotoJourney, APostToTheMicroblogCarriesTheCaptionAndTellsHowItWent) {
    EnterWorld();
    TakePhoto();
    game.Tap("PhotoMenu/TwitterTab");
    const std::string caption = game.TextOf("PhotoMenu/Twitter/Caption");
    // A player without a last name is named without the blank that his full name ends in.
    EXPECT_THAT(caption, testing::EndsWith("! " + Player().GetFirstName().value_or("")))
        << "the player's own world names him";

    // With the log-in failing, the post ends in the message before the composer opens. Once the
    // failure is cleared, the same photo and caption are posted from the menu that stayed open.
    Microblog().failing.insert("LogIn");
    game.Tap("PhotoMenu/Twitter/Post");
    game.WaitFor("PhotoUploadedMenu");
    EXPECT_TRUE(game.Shows("The photo could not be posted."));
    game.Tap("PhotoUploadedMenu/Ok");
    Microblog().failing.clear();

    game.Tap("PhotoMenu/Twitter/Post");
    game.WaitFor("Log in to post");
    game.Tap("Log in");
    game.WaitFor("New post");
    Shot("photo-microblog");
    game.Tap("Post");
    game.WaitFor("PhotoUploadedMenu");
    EXPECT_TRUE(game.Shows("Your photo is posted!"));
    ASSERT_THAT(Microblog().posts, SizeIs(1));
    EXPECT_EQ(Microblog().posts[0].text, caption);
    EXPECT_THAT(Microblog().posts[0].imageUri, testing::StartsWith("file:///"));
    EXPECT_THAT(Microblog().posts[0].imageUri, testing::EndsWith("screenshot.jpg"));
    // Two tries to post, one failed and one done, and still a single initialization.
    EXPECT_EQ(Microblog().initializations, 1);
}

TEST_F(PhotoJourney, APostWithoutWordsShowsTheMicroblogsComposerNoEmptyLine) {
    EnterWorld();
    TakePhoto();
    game.Tap("PhotoMenu/TwitterTab");
    // A blank rather than nothing at all: the caption is not an empty string, yet holds no words,
    // and must be treated as if there were none.
    game.Object("PhotoMenu/Twitter/Caption").Get<TextInput>()->SetValue(" ");
    game.Tap("PhotoMenu/Twitter/Post");
    game.WaitFor("Log in to post");
    game.Tap("Log in");
    game.WaitFor("New post");
    EXPECT_THAT(game.VisibleTexts(), testing::Contains("screenshot.jpg"));
    EXPECT_THAT(FindUnfinished(), IsEmpty());
}

/// "Guardar en el álbum" is longer than "Compartir", and both buttons take a word of one size.
class SpanishPhotoJourney : public PhotoJourney {
protected:
    // The language goes in with the launch options, through the constructor that PhotoJourney
    // takes over from Journey, so the game starts in Spanish.
    SpanishPhotoJourney() : PhotoJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishPhotoJourney, TheSaveAndShareButtonsSayTheirWordsAtOneSize) {
    EnterWorld();
    TakePhoto();
    // Makes sure that the long Spanish word is really there, as shorter words could pass the two
    // checks below without testing anything.
    ASSERT_EQ(game.TextOf("Device/Save/Label"), "Guardar en el álbum");
    EXPECT_THAT(FindUnevenRows(), IsEmpty());
    EXPECT_THAT(FindShrunkTexts(), IsEmpty());
}
