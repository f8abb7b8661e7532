/*
 * Builds the player banner twice in one scene, first for the fixture's own player and then for a
 * second player who is set as the one being viewed, and reads back its texts and which of its two
 * portraits is shown. Names come from the avatar's component and the level from the player, so
 * both are set before the banner is built.
 */
#include "engine/templates/Template.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "tests/support/MenuFixture.h"

namespace {

using HudTest = MenuFixture;

constexpr int kPlayerAvatarActorId = 1001;
constexpr const char* kMarigoldsUserId = "3101";
constexpr int kLevelFour = 12004;

TEST_F(HudTest, TheBannerNamesWhoseWorldItIsAndDrawsCharactersFromStock) {
    auto* avatar = As<Item::GameActorItem>(Give(kPlayerAvatarActorId));
    ASSERT_TRUE(avatar);
    avatar->FindComponent<PlayerAvatarComponent>()->SetFirstName("Nell");
    avatar->FindComponent<PlayerAvatarComponent>()->SetLastName("Figgins");
    player.SetLevel(GameData::Find<LevelDescription>(kLevelFour));

    SceneObject& own = Build("<object from='UI/Hud/Visiting/10-PlayerBanner'/>");
    Run();
    EXPECT_EQ(TextOf("PlayerBanner/FirstName"), "Nell");
    EXPECT_EQ(TextOf("PlayerBanner/LastName"), "Figgins");
    EXPECT_EQ(TextOf("PlayerBanner/Level/Number"), std::to_string(player.LevelNumber()));
    EXPECT_TRUE(IsShown("PlayerBanner/Portrait/Picture"));
    EXPECT_FALSE(IsShown("PlayerBanner/Portrait/NpcPortrait"));

    // The first banner is destroyed and a frame run before the second is built, so the two never
    // stand in the scene together.
    Destroy(&own);
    Run();
    const Ptr<LocalPlayer> marigold = Make<LocalPlayer>();
    // The second player gets an id but no avatar or names, so this half looks at the portraits
    // alone.
    marigold->userId = kMarigoldsUserId;
    MainController::Instance()->SetCurrentlyViewedPlayer(marigold);
    Templates::Define("Test/Visited", "<object name='Visited' from='UI/Hud/Visiting/10-PlayerBanner'/>");
    ui.CreateUI("Test/Visited");
    Run();
    EXPECT_FALSE(IsShown("Visited/Portrait/Picture"));
    EXPECT_TRUE(IsShown("Visited/Portrait/NpcPortrait"));
}

}  // namespace
