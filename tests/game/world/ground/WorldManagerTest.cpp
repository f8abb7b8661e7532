/*
 * Checks how the world picks its season and how the water sheet follows a target. A season is
 * chosen when a WorldManager is created, so each check builds a world, reads the result and
 * destroys it again. Seasons loaded earlier stay in play and supply the default.
 */
#include "game/world/ground/WorldManager.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Template.h"
#include "game/foundation/shell/MainController.h"
#include "game/world/ground/SeasonDescription.h"
#include "tests/support/PlayerFixture.h"

class SeasonTest : public PlayerFixture {
protected:
    static int ChosenSeason() {
        auto* world = SceneObject::Create("World")->Add<WorldManager>();
        const int chosen = world->ActiveSeason()->id;
        // Holds even where the chosen season names a template that was never defined.
        EXPECT_NE(world->Object()->FindChild("Meadow"), nullptr) << "the default season's scenery stands in";
        DestroyNow(world->Object());
        return chosen;
    }
};

TEST_F(SeasonTest, TheFirstSeasonInForceWinsAndOneWithoutTimesIsOnlyTheDefault) {
    Templates::Define("Plain", R"(<object name="Meadow"/>)");
    GameData::Load(R"(<season id="171001" worldPrefab="Plain"/> <season id="171002" worldPrefab="Missing"/>)");
    EXPECT_EQ(ChosenSeason(), 171001);

    // Seven days from weekday 1 cover the whole week, so the outcome does not depend on the clock.
    const std::string always = R"(<times><everyWeek weekDay="1" durationDays="7"/></times>)";
    GameData::Load(R"(<season id="171003" worldPrefab="Missing">)" + always +
                   R"(<requirements><playerLevelRequirement level="9"/></requirements></season>
                      <season id="171004" worldPrefab="Missing">)" +
                   always + "</season>");
    // The fixture's player does not meet level 9, so the earlier season 171003 is passed over.
    EXPECT_EQ(ChosenSeason(), 171004);

    // With another player in view, the level no longer holds 171003 back, and being first it wins.
    MainController::Instance()->SetCurrentlyViewedPlayer(Make<LocalPlayer>());
    EXPECT_EQ(ChosenSeason(), 171003);
}

TEST(WaterTest, TheSheetFollowsItsTargetInWholeSegments) {
    Templates::Define("Sea", R"(<object><object name="Boat" at="1 0 1" turn="0 90 0"/>
        <object name="Water" at="0 -1 0" scale="220 1 220">
          <Shape kind="tile" material="World/Water"/><WaterWave/><ToonWaterFollow target="@Boat"/>
        </object></object>)");
    const SceneObject* sea = Instantiate("Sea");
    const SceneObject* water = sea->FindChild("Water");
    FrameLoop::Step();
    EXPECT_EQ(water->Position(), Vec3(-10, -1, -110));
    // The boat moves by 4 and 8, which stays within one segment, so the sheet must not move. Its
    // height of -1 is its own, not the boat's.
    sea->FindChild("Boat")->SetPosition({5, 0, 9});
    FrameLoop::Step();
    EXPECT_EQ(water->Position(), Vec3(-10, -1, -110));

    const Material* material = water->Get<Renderer>()->SharedMaterial();
    // The offset repeats the sheet's x and z, so the waves' pattern is tied to the world and not
    // to the sheet.
    EXPECT_EQ(material->GetVector("WaveOffset"), Vec4(-10, 0, -110, 0));
    EXPECT_GT(material->GetVector("_WaveOffset").z, 0.9f) << "a negative speed wraps round";
}
