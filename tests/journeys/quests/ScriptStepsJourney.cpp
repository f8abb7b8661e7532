/*
 * Plays steps of the script language in the running game and checks what they show, what ends them
 * and what they leave behind. Play puts the XML into a group, enters the world and starts it; the
 * test then steps, waits or taps until the group moves on. Whether a script is still playing tells
 * if a step has let go. Looks and positions are read before a step touches them and compared again
 * once it has ended.
 */
#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/settings/Prefs.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/cinematics/CinematicMenu.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/ScriptJourney.h"

namespace {

using ScriptStepsJourney = ScriptJourney;

const std::string kGriddle = R"(<findBuilding buildingId="200001"/>)";
// Finding comes before creating, so two bubbles in a row can belong to one and the same guest.
const std::string kGuest = R"(<findOrCreateActor actorId="1503" gridX="9" gridY="9"/>)";

std::string Spotlight(const std::string& finder) {
    return "<spotlight><target>" + finder + "</target></spotlight>";
}

TEST_F(ScriptStepsJourney, StepsWithNothingToWaitForLetTheGroupGoOn) {
    // These steps lack a target, a text, a prefab or a time, or have a condition that is already
    // false, and none may hold up the group. The 500 second wait, for one, ends at once because
    // its requirement does not hold. The preference set at the very end is the proof that the
    // group got there.
    Play(R"(<wait/> <wait seconds="-1"/> <waitEndOfFrame/> <satisfyRequirement/> <showLevelUpMenu/>
            <wait seconds="500"><waitRequirements><falseRequirement/></waitRequirements></wait>
            <spotlight/> <nudgeTarget><findBuilding/></nudgeTarget> <speech blocking="true"/>
            <actorSpeech text="Nobody" blocking="true"><findAnyActor/></actorSpeech>
            <createMenu prefab="UI/Nothing"/> <createBuildingLockedMenu/> <createGameObject/> <showStorageMenu/>
            <backgroundFadePanel/> <stopCinematic/> <unpackBuilding/> <playBuildingAnimation/> <createBuilding/>
            <queueActionForActor/> <setEditTarget/> <setEditBuildingFacing/> <gameIntroductionSelection/>
            <closeActiveMenu/> <hideMask/> <hideSmallSpeech/> <hideActorSpeech/> <stopMusic/>
            <setPref pref="GameGuide" enable="true"/>)");
    WaitForEnd();
    // One failure in all is allowed, about a missing menu template; a second one from any other
    // step fails the test.
    EXPECT_THAT(Log::TakeFailures(), testing::ElementsAre(testing::HasSubstr("no menu template")));
    EXPECT_TRUE(Prefs::GetBool(PrefName::GameGuide));
}

TEST_F(ScriptStepsJourney, NoFinderFailsWhenItsMenuIsClosed) {
    EnterWorld();
    // Goes by the registered names, so a finder added later is covered without touching the test.
    // They are parsed without attributes, which also tries them with nothing to go by.
    for (const std::string& name : FindGameObjectXmlToTypeMappings::Instance().Names()) {
        const auto finder = FindGameObjectXmlToTypeMappings::ParseXmlElement(XmlElement::Parse("<" + name + "/>"));
        EXPECT_NO_THROW(finder->FindGameObject()) << name;
    }
}

TEST_F(ScriptStepsJourney, AWaitLastsWhileItsRequirementsHold) {
    Play(R"(<wait><waitRequirements><ownSpecificItemRequirement itemId="145002" count="1"/></waitRequirements></wait>)",
         {.items = {{145002, 1}}});
    game.Wait(1);
    EXPECT_TRUE(Scripts().IsPlayingScript());
    // Losing the item makes the requirement false, and that alone ends the wait: no time was
    // given.
    Player().RemoveItem(145002, 1);
    game.Step(2);
    EXPECT_FALSE(Scripts().IsPlayingScript());
}

/// The spotlit button swells and shrinks back at its own colours, so that it looks the one thing to tap rather than
/// one that cannot be tapped, and once tapped it is its own size again.
TEST_F(ScriptStepsJourney, ASpotlightLetsOnlyItsTargetBeTappedAndPulsesItAtItsOwnColours) {
    Play(Spotlight(kGriddle) + Say("Look") + Spotlight("<findCloseButtonInFoodBuildingMenu/>"));
    game.WaitFor("TutorialArrow/Arrow");
    // The griddle is the target, so a tap on the settings button has to come to nothing.
    TapThrough("SettingsButton");
    EXPECT_FALSE(game.Shows("SettingsMenu"));
    TapThrough("PancakeGriddle");
    // Kept by reference because its scale and colours are read again after the menu has closed.
    const Ref<SceneObject> close = &game.Object("FoodBuildingMenu/Close");
    const auto colours = [&close] {
        std::vector<Color> all;
        for (const Widget* widget : close->GetAllInChildren<Widget>()) {
            all.push_back(widget->GetColor());
        }
        return all;
    };
    // Taken while "Look" is still up, before the second spotlight begins; any later and the pulse
    // would be part of the measure.
    const std::vector<Color> own = colours();
    const Vec3 ownScale = close->LocalScale();
    Read("Look");

    // Over a whole swell and back.
    constexpr int kFrames = 100;
    float largest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        game.Step();
        ASSERT_EQ(colours(), own) << "at frame " << frame;
        // Measured against its own scale, so 1.05 means five percent larger whatever size the
        // button has.
        largest = std::max(largest, close->LocalScale().x / ownScale.x);
    }
    EXPECT_GT(largest, 1.05f) << "it swells";
    TapThrough("FoodBuildingMenu/Close");
    EXPECT_FALSE(Scripts().IsPlayingScript());
    EXPECT_FALSE(game.Shows("FoodBuildingMenu") || game.Shows("TutorialArrow/Arrow"));
    EXPECT_EQ(close->LocalScale(), ownScale);
    EXPECT_EQ(colours(), own);
}

/// The colours of what is drawn of an object in the world, surface by surface.
std::vector<Color> DrawnColours(const SceneObject& object) {
    // One entry for each material slot, in the order the renderers are found, so two readings of
    // the same object can be compared entry by entry.
    std::vector<Color> all;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            all.push_back(renderer->SharedMaterial(slot)->GetLook().color);
        }
    }
    return all;
}

// Adds up red, green and blue and leaves alpha out: a white and a mid-grey surface give 3 + 1.5 =
// 4.5. The sum grows with the number of surfaces, so it means something only as a share of another
// reading of the same object.
float Brightness(const std::vector<Color>& colours) {
    float sum = 0;
    for (const Color& colour : colours) {
        sum += colour.r + colour.g + colour.b;
    }
    return sum;
}

/// A spotlit building in the world has no buttons beside it to look disabled against: it blinks darker and back to its
/// own colours, so that it stands out among the others, and once tapped it keeps its own colours.
TEST_F(ScriptStepsJourney, ASpotlitBuildingBlinksAndGetsItsOwnColoursBack) {
    // The speech comes first to leave time for reading the building's colours before it starts to
    // blink.
    Play(Say("Look") + Spotlight(kGriddle));
    game.WaitFor("Look", Driver::kPatienceSeconds);
    const Ref<SceneObject> griddle = &game.Object("PancakeGriddle");
    const std::vector<Color> own = DrawnColours(*griddle);
    // The brightness is divided by below, so it must not be zero.
    ASSERT_GT(Brightness(own), 0);
    Read("Look");
    game.WaitFor("TutorialArrow/Arrow");

    // Over a whole blink.
    constexpr int kFrames = 100;
    // Each starts at the far end of its range, so that the first frames already move it.
    float darkest = 1;
    float brightest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        game.Step();
        const std::vector<Color> drawn = DrawnColours(*griddle);
        ASSERT_EQ(drawn.size(), own.size()) << "at frame " << frame;
        // With an own brightness of 6 and 3 drawn the share is 0.5, which is dark enough for the
        // limit of 0.55.
        const float share = Brightness(drawn) / Brightness(own);
        darkest = std::min(darkest, share);
        brightest = std::max(brightest, share);
    }
    EXPECT_LT(darkest, 0.55f) << "it darkens to about half";
    EXPECT_GT(brightest, 0.98f) << "and lights up again";
    TapThrough("PancakeGriddle");
    WaitForEnd();
    EXPECT_TRUE(game.Shows("FoodBuildingMenu")) << "the tap reached it";
    EXPECT_EQ(DrawnColours(*griddle), own);
}

TEST_F(ScriptStepsJourney, ASpotlightEndsWithItsTarget) {
    Play(Spotlight(kGriddle) + Spotlight("<findCloseButtonInFoodBuildingMenu/>"));
    TapThrough("PancakeGriddle");
    // Time for the menu to open and the second spotlight to settle on its close button.
    game.Wait(0.5);
    // Closes the menu without a tap on the button, so the spotlight loses its target and has to
    // let the group end.
    game.PressKey(Key::Escape);
    WaitForEnd();
}

TEST_F(ScriptStepsJourney, ANudgeTargetEndsOnAnyClickAndLeavesNoHandlerBehind) {
    const std::string nudge = "<nudgeTarget>" + kGriddle + "</nudgeTarget>";
    Play(nudge + Say("Dismissed") + nudge);
    CountClicks();
    game.WaitFor("TutorialArrow/Arrow");
    game.Tap("SettingsButton");
    // The tap that dismisses the nudge is swallowed: it neither counts as a click nor has to hit
    // the target.
    EXPECT_EQ(clicks, 0);
    Read("Dismissed");
    // The tap on the speech is counted again, so the first nudge has given the clicks back.
    EXPECT_EQ(clicks, 1);

    // The second nudge is left standing on purpose, so that the reload happens while it still
    // holds the clicks.
    game.WaitFor("TutorialArrow/Arrow");
    ExpectAReloadToFreeTheClicks();
}

TEST_F(ScriptStepsJourney, ANewSpeechRestartsTheTimerAndKeepsItsPortrait) {
    // "Two" starts at about 0.6 seconds and lasts until 1.6. After 1.3 seconds the timer of "One"
    // would have run out, yet "Two" is still there; after 1.8 it is gone and the group is done.
    Play(R"(<speech text="One" portrait="chef" duration="1"/> <wait seconds="0.6"/>
            <speech text="Two" portrait="chef" duration="1" flip="true" blocking="true"/>)");
    const Ref<SceneObject> portrait = &game.Object("Portrait/chef");
    const float x = portrait->Parent()->LocalPosition().x;
    game.Wait(1.3);
    EXPECT_TRUE(game.Shows("Two"));
    // The reference was taken during "One", so it holds only if the second speech reuses the
    // portrait instead of making a new one.
    ASSERT_TRUE(portrait);
    // The flip puts the portrait on the mirrored side, at the same distance from the middle.
    EXPECT_EQ(portrait->Parent()->LocalPosition().x, -x);
    game.Wait(0.5);
    EXPECT_FALSE(Scripts().IsPlayingScript());
}

TEST_F(ScriptStepsJourney, BubblesWaitForATapOrGoWithTheirActor) {
    Play(R"(<smallSpeech text="Psst" x="200" y="200" blocking="true"/>
            <actorSpeech text="Morning" blocking="true">)" +
         kGuest + R"(</actorSpeech> <actorSpeech text="Goodbye" blocking="true">)" + kGuest + "</actorSpeech>");
    Read("Psst");
    Read("Morning");
    game.WaitFor("Goodbye");
    // Nobody taps this last bubble: taking its actor away has to be enough to end the step.
    GameActorManager::Instance()->FindGameActor(1503)->DestroyGameActor();
    WaitForEnd();
}

TEST_F(ScriptStepsJourney, TheStageIsSetAndStruck) {
    Play(R"(<createBuilding buildingId="250005" gridX="12" gridY="4"/> <lockCamera/>
            <moveCamera duration="0.2"><findGameObject><findBuildingAtGridPosition x="12" y="4"/></findGameObject></moveCamera>
            <playCinematic cinematicPrefab="Shell/ChefPortrait"/> <playCinematic cinematicPrefab="UI/Kit/Rays"/>)" +
         Say("Action") + R"(<stopCinematic fadeOutDuration="0.3" fadeColor="FFFFFF"/> <fadeIn duration="0.1"/>
            <destroyBuilding buildingId="250005"/> <enableInputs disableCamera="true"/>)");
    game.Wait(0.5);
    const MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
    // The camera looks at about the middle of the building, not at its corner cell 12, 4.
    EXPECT_NEAR(camera.GetFocusedGroundPoint()->x, 13, 1);
    EXPECT_NEAR(camera.GetFocusedGroundPoint()->z, 4.5, 1);
    // Two cinematics were played in a row and one child is left, so the second took the place of
    // the first.
    EXPECT_EQ(game.Object("CinematicMenu/Cinematic").ChildCount(), 1);
    Read("Action");
    // The fade out lasts 0.3 seconds, and the menu has to stay alive for as long.
    EXPECT_TRUE(CinematicMenu::Instance());
    WaitForEnd();
    game.Step();
    EXPECT_FALSE(CinematicMenu::Instance());
    EXPECT_FALSE(BuildingManager::Instance()->GetBuildingWithId(250005));
    // Inputs come back with the camera left out, so the player still cannot move it.
    EXPECT_FALSE(camera.userInputEnabled);
}

TEST_F(ScriptStepsJourney, TheChoiceOfWhatIsNextStartsItsGroup) {
    // The menu starts its groups by fixed ids, so the data must offer both; the job choice leads
    // to 300202.
    ChangeGameData(Group(kGroup, R"(<createMenu prefab="UI/Tutorial/TutorialWhatsNextMenu"/>)") +
                   Group(300201, Say("Building")) + Group(300202, Say("Serving")));
    EnterWorld();
    Scripts().TryStartScriptGroup(kGroup);
    game.Tap("Take on a job");
    Read("Serving");
    // A few steps more, to see that the other choice does not follow.
    game.Step(3);
    EXPECT_FALSE(Scripts().IsPlayingScript());
}

}  // namespace
