/*
 * Opens the billboard menu of a video campaign and checks which entries and arrows appear. The
 * campaign comes from inline data, TryCreate turns it into a menu, and Run lets the scene catch up
 * before anything is looked for.
 */
#include <gmock/gmock.h>

#include "game/monetization/video/VideoBillboardMenus.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kCampaign = 920681;

/// Three videos for the menu's two places; the second is not for this player.
constexpr const char* kCampaignOfThree = R"(
  <videoCampaign id="920681" name="" menuPrefab="UI/VideoCampaigns/CampaignMenu">
    <videos>
      <video id="7" name="Trailer" videoPrefab="UI/VideoCampaigns/VideoEntry" youtubeId="a"/>
      <video id="8" name="Hidden" videoPrefab="UI/VideoCampaigns/VideoEntry" youtubeId="b">
        <requirements><falseRequirement/></requirements>
      </video>
      <video id="9" name="Third" videoPrefab="UI/VideoCampaigns/VideoEntry" youtubeId="c"/>
    </videos>
  </videoCampaign>)";

class VideoBillboardMenusTest : public MenuFixture {
protected:
    VideoBillboardMenusTest() { GameData::Load(kCampaignOfThree); }

    // Looks the campaign up anew on each call; the pointer is borrowed from the game data.
    static VideoCampaignDescription* Campaign() { return GameData::Find<VideoCampaignDescription>(kCampaign).Get(); }
};

TEST_F(VideoBillboardMenusTest, EachVideoKeepsItsPlaceAndThoseBeyondThePlacesAreLeftOut) {
    ASSERT_TRUE(VideoBillboardMenu::TryCreate(Campaign()));
    Run();
    // An entry is named by its id padded to two digits and its name, so id 7 and Trailer give
    // 07_Trailer.
    EXPECT_TRUE(IsShown("Video1/07_Trailer"));
    EXPECT_FALSE(IsShown("Video2/08_Hidden")) << "its place stays empty";
    EXPECT_FALSE(IsShown("09_Third")) << "two places, two videos at most";
    EXPECT_EQ(Campaign()->AnalyticsName(), "None");

    auto* menu = ui.GetActiveMenu()->Object()->GetInChildren<VideoBillboardMenu>();
    ASSERT_TRUE(menu);
    // Video 9 exists in the campaign but got no place, so the arrow has nothing to point at and
    // the call must do nothing.
    menu->StartArrow(9, 5);
    Run();
    EXPECT_FALSE(IsShown("TutorialArrow")) << "no entry shows that video";
    menu->StartArrow(7, 5);
    Run();
    EXPECT_TRUE(IsShown("TutorialArrow"));
    menu->TryDestroyArrow();
    Run();
    EXPECT_FALSE(IsShown("TutorialArrow"));
}

TEST_F(VideoBillboardMenusTest, ACampaignWithoutItsMenuOpensNothing) {
    // The description itself loads; it is the prefab path that leads to no menu, so TryCreate has
    // to report failure.
    GameData::Load(R"(<videoCampaign id="920682" name="Lost" menuPrefab="UI/VideoCampaigns/NoSuchMenu"/>)");
    EXPECT_FALSE(VideoBillboardMenu::TryCreate(GameData::Find<VideoCampaignDescription>(920682).Get()));
    Run();
    EXPECT_EQ(TopMenu(), "");
}

}  // namespace
