/*
 * Plays the tutorial from the first morning through the running game and checks it from outside:
 * the requests on the wire, what a kill undoes, what the speech cards cover and what stray input
 * changes. A test waits for the world, then plays in stretches or hangs its checks on the
 * inherited onPrompt hook before PlayTutorial runs. The card tests also count the prompts that
 * their checks looked at, so that a path that no longer matches fails the test instead of passing
 * it unseen. ExpectAFreePlayer is the end state that an undisturbed, a killed and a pestered
 * tutorial must share.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/activities/ActorActivityUtils.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/ShopMenu.h"
#include "game/quests/model/QuestItem.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Covering.h"
#include "tests/support/TutorialJourney.h"
#include "tools/drive/ScreenCheck.h"
#include "tools/drive/WatchedMonkey.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kCookingLesson = 300102;
constexpr int kFirstQuest = 310001;
constexpr int kFlour = 41101;
constexpr int kFun = 41001;
/// Marigold, in the town, where the first lessons' speeches are hers.
constexpr int kMarigold = 1503;
/// Where a figure's face stands above its feet.
constexpr float kFaceHeight = 1.15f;

class NewPlayerJourney : public TutorialJourney {
protected:
    /// PELLBROOK_LANGUAGE plays the stray taps in another language; the other journeys here read English.
    NewPlayerJourney() : TutorialJourney(LaunchOptions{.language = MonkeyLanguage()}) {}

    /// The methods of each batch so far that ends a group.
    std::vector<std::vector<std::string>> ScriptBatches() {
        // What the journal still holds goes out first, or the latest group's batch could be
        // missing from the wire.
        FlushJournal();
        std::vector<std::vector<std::string>> batches;
        for (const Exchange& exchange : game.Wire("CollectScriptRewards")) {
            const JsonValue request = exchange.RequestJson();
            // An exchange gets its list before its commands are read, so a request with an empty
            // batch still counts in the size.
            batches.emplace_back();
            for (const JsonValue& command : request["batch"].Items()) {
                batches.back().push_back(command["method"].AsString());
            }
        }
        return batches;
    }

    // Callers carry plain counts across this, such as flour, and compare them with the player as
    // loaded again.
    void KillAndComeBack() {
        game.KillAndRestart();
        WaitForWorld();
    }

    // Needs the world with no menu open, and leaves it so. Exactly one stand and exactly level 2
    // also rule out a lesson whose effects were applied twice.
    void ExpectAFreePlayer() {
        EXPECT_FALSE(Scripts().IsPlayingScript());
        EXPECT_EQ(Player().LevelNumber(), 2);
        EXPECT_EQ(Player().GetItemCount(kJuiceStand), 1);
        EXPECT_TRUE(BuildingManager::Instance()->GetBuildingWithId(kJuiceStand)->IsBuildingCompleted());
        // The quest and the camera may come a little after the last script has ended, so each gets
        // up to five seconds.
        game.WaitUntil([] { return Player().GetQuestItem()->IsQuestActive(kFirstQuest); }, "the first quest", 5);
        game.WaitUntil([] { return GameGround::Instance()->IsDragEnabled(); }, "the camera's release", 5);

        // The shop opens at the very item that the lesson had the player buy, where a drag hand
        // left over from the lesson would show.
        Menus::shopMenu->ShowShopItem(kJuiceStand);
        game.Wait(1);
        EXPECT_THAT(Target("DragHand").Objects(), IsEmpty());
        game.Tap("OutdoorTab");
        EXPECT_TRUE(game.CanTap("ShopMenu/Exit"));
        // The coins' button is tried only once the shop is gone, since an open menu could still
        // take its taps.
        game.PressKey(Key::Escape);
        game.WaitUntilGone("ShopMenu", 3);
        EXPECT_TRUE(game.CanTap("Coins/Plus"));
    }
};

// Played in three stretches, each ending at a moment that only exists in the middle of a group: a
// speech, an arrow, the end menu. PlayTutorial then runs through the rest.
TEST_F(NewPlayerJourney, PlaysTheTutorialWhoseLessonsEachTravelAsOneBatch) {
    WaitForWorld();
    const int cash = Player().Cash();
    EXPECT_TRUE(GameGrid::IsBoundsValidForBuilding({kStandCell, {2, 2}})) << "a marked spot takes any building";
    PlayTutorialUntil(
        [this] { return game.Shows("Robin! What a fine name for a cook. It will look splendid on a sign."); });
    EXPECT_TRUE(game.Shows("SpeechMenu/Portrait/neighbour"));
    // A minute passes with the speech still open, and its group's opening command must not have
    // gone out: commands are held back until the group ends, then travel together.
    game.Skip(60);
    EXPECT_THAT(game.Wire("AddPersistedScript"), IsEmpty());

    PlayTutorialUntil([this] { return game.Shows("TutorialArrow"); });
    EXPECT_FALSE(game.CanTap("OrdersButton"));
    // The button refuses taps while the arrow points elsewhere, so the tap is aimed at its place
    // on the screen, flipped because the two coordinates count height from opposite edges.
    game.Tap(FlipVertically(Target("OrdersButton").Place().value()));
    game.Wait(1);
    EXPECT_FALSE(game.Shows("JobsMapMenu"));

    PlayTutorialUntil([this] { return game.Shows("TutorialEndMenu"); });
    // The reward is already owed while the end menu shows, and has been paid out once the tutorial
    // is over, which the cash confirms.
    EXPECT_THAT(Player().GetPendingLootRewards(), Not(IsEmpty()));
    PlayTutorial();
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
    EXPECT_GT(Player().Cash(), cash);
    ExpectAFreePlayer();

    const auto batches = ScriptBatches();
    // Nine matchers in order: a lesson split over two requests would make ten batches, two lessons
    // merged would make eight. Contains and IsSupersetOf leave room for other commands inside a
    // batch. A mismatch stops the test, because front() below needs a first batch that is not
    // empty.
    ASSERT_THAT(batches, ElementsAre(Contains("CreateGameActor"), Contains("StartThought"),
                                     IsSupersetOf({"StartProduction", "CollectThought"}),
                                     IsSupersetOf({"CollectProduction", "CompleteRestaurantOrder"}),
                                     IsSupersetOf({"PurchaseBuilding", "CompleteBuilding"}),
                                     IsSupersetOf({"StartProduction", "CollectProduction"}),
                                     Contains("CompleteRestaurantOrder"), Contains("LevelUp"),
                                     // Then Marigold points out the Trophy Hall's lot.
                                     Contains("AddPersistedScript")));
    // The order within a batch counts too: the group's own record opens it and the claim of its
    // rewards closes it.
    EXPECT_EQ(batches.front().front(), "AddPersistedScript");
    EXPECT_EQ(batches.front().back(), "CollectScriptRewards");
    // ElementsAre with one matcher asks for exactly one such exchange, and the long wait gives a
    // late second one time to appear.
    game.Wait(65);
    EXPECT_THAT(game.Wire("Tutorial_11_Done"), ElementsAre(testing::Truly([](const Exchange& exchange) {
                    return exchange.RequestJson().ToString().find("tutorialStep") != std::string::npos;
                })));
}

// Kills first in the middle of the first lesson, then in the middle of cooking, then once at the
// start of each lesson from cooking on.
TEST_F(NewPlayerJourney, AKillCostsOnlyTheLessonThatWasCutShort) {
    WaitForWorld();
    // Stops as soon as the cook exists in the running game, before her group has ended and so
    // before anything about her was sent.
    PlayTutorialUntil([] { return Player().GetGameActorItem() != nullptr; });
    KillAndComeBack();
    game.WaitFor("Welcome to Pellbrook!");
    EXPECT_FALSE(Player().GetGameActorItem());
    EXPECT_THAT(game.Wire("CreateGameActor"), IsEmpty());

    PlayTutorialUpTo(kCookingLesson);
    const int flour = Player().GetItemCount(kFlour);
    const int fun = Player().GetItemCount(kFun);
    // Stops once flour is spent, so the kill falls between the spending and the end of the lesson.
    // Both counts must then read as they did before it.
    PlayTutorialUntil([flour] { return Player().GetItemCount(kFlour) < flour; });
    KillAndComeBack();
    EXPECT_EQ(Player().GetItemCount(kFlour), flour);
    EXPECT_EQ(Player().GetItemCount(kFun), fun);
    EXPECT_THAT(game.Wire("StartProduction"), IsEmpty());

    // Relies on lesson ids being consecutive. The flush delivers the lessons already finished, so
    // the kill can only cost the one just begun, which must be active again afterwards. The
    // assertion ends the loop at the first lesson that is not.
    for (int lesson = kCookingLesson; lesson <= kLastLesson; ++lesson) {
        PlayTutorialUpTo(lesson);
        FlushJournal();
        KillAndComeBack();
        ASSERT_TRUE(Scripts().IsScriptActive(lesson)) << lesson;
    }
    PlayTutorial();
    // As many as in a tutorial without kills: the wire record spans the restarts, so a batch sent
    // twice would make ten.
    EXPECT_EQ(ScriptBatches().size(), 9u);
    const int coins = Player().Coins();

    // A restart after the end must not pay any reward again.
    RestartIntoWorld();
    EXPECT_EQ(Player().Coins(), coins);
    ExpectAFreePlayer();
}

/// Marigold speaks from a card at the foot of the screen while the camera shows her and the new cook in the town:
/// at every window size, neither face is under her card.
TEST_F(NewPlayerJourney, MarigoldsCardLeavesTheFacesInTheTownInSight) {
    WaitForWorld();
    // Lifts the point from the feet to the face, projects it to pixels and converts those to the
    // interface's coordinates, in which the card's rectangle is given. A point behind the camera
    // also gets an x and y, so its depth must be positive before they mean anything.
    const auto isUnderTheCard = [](const SceneObject& figure, const Rect& card) {
        const Vec3 pixels = Camera::Main()->WorldToScreen(figure.Position() + Axis::kUp * kFaceHeight);
        const InterfaceRoot& root = *InterfaceRoot::All().front();
        return pixels.z > 0 && card.Contains(Vec2(root.ScreenToWorld(Vec2(pixels))));
    };
    int speeches = 0;
    // The hook refers to locals of this test, so the tutorial has to be played before the body
    // ends.
    onPrompt = [&] {
        if (!game.Shows("SpeechMenu/Front/Normal")) {
            return;
        }
        ++speeches;
        const std::string words = game.TextOf("SpeechMenu/Front/Normal/Text");
        AtEverySize([&](const std::string& size) {
            // Measured anew at every size, since the layout moves with the window.
            const Rect card = game.Object("SpeechMenu/Front/Normal").Get<Widget>()->WorldRect();
            const SocialCharacterInterface* cook = Utils::ActorActivityUtils::GetLocalPlayerCharacter();
            // The first speeches come before the cook has been made, so there may be no figure to
            // check yet.
            if (cook && cook->GetGameActor()) {
                EXPECT_FALSE(isUnderTheCard(*cook->GetGameActor()->Object(), card))
                    << "the cook, at " << size << ": " << words;
            }
            if (const GameActor* marigold = GameActorManager::Instance()->FindGameActor(kMarigold)) {
                EXPECT_FALSE(isUnderTheCard(*marigold->Object(), card)) << "Marigold, at " << size << ": " << words;
            }
        });
    };
    PlayTutorial();
    EXPECT_GT(speeches, 3);
}

/// In the thoughts menu her small card stands aside from the cook in its middle, whose face stays in sight, and off
/// every slot, locked ones included, and every card of the tray.
TEST_F(NewPlayerJourney, MarigoldsSmallCardLeavesTheCooksFaceAndEverySlotInTheThoughtsMenuInSight) {
    WaitForWorld();
    // The glow stands behind the cook, whose face fills the middle third of it.
    constexpr const char* kGlow = "ThoughtsMenu/Window/Sky/Glow";
    int cards = 0;
    onPrompt = [&] {
        if (!game.Shows(kGlow) || !game.Shows("SmallSpeechPanel")) {
            return;
        }
        // Counts prompts, not window sizes, and numbers the screenshots.
        ++cards;
        const std::string words = game.TextOf("SmallSpeechPanel/Text");
        AtEverySize([&](const std::string& size) {
            KeepShot("thoughts-card-" + std::to_string(cards) + "-" + size);
            const Rect card = game.Object("SmallSpeechPanel").Get<Widget>()->WorldRect();
            const Rect glow = game.Object(kGlow).Get<Widget>()->WorldRect();
            // The middle third both ways: a glow of 300 by 240 at (100, 50) gives a face of 100 by
            // 80 at (200, 130).
            const Vec2 face = glow.Size() / 3.0f;
            EXPECT_FALSE(card.Overlaps(Rect{glow.x + face.x, glow.y + face.y, face.x, face.y}))
                << "at " << size << ": " << words;
            std::vector<SceneObject*> inSight = game.Object("ThoughtsMenu/Window/Sky/Slots").Children();
            for (SceneObject* thought : game.Object("ThoughtsMenu/Thoughts/View/Grid").Children()) {
                inSight.push_back(thought);
            }
            for (SceneObject* shown : inSight) {
                // Only what is active can be covered, so hidden children of either list are passed
                // over.
                if (shown->IsActiveInScene()) {
                    EXPECT_FALSE(Covering::Overlap(game, "SmallSpeechPanel", shown))
                        << shown->Path() << " at " << size << ": " << words;
                }
            }
        });
    };
    PlayTutorial();
    EXPECT_EQ(cards, 2) << "the planting and the harvest";
}

/// On the orders map her small card keeps off the window's title, the map's buildings and pins, whatever the counter
/// shows and the order that she asks to be served, and well clear of the coins and gems above the window.
TEST_F(NewPlayerJourney, MarigoldsSmallCardLeavesTheOrdersMapInSight) {
    // Room enough between her card and a counter that neither seems to touch the other.
    constexpr float kClearance = 24;
    WaitForWorld();
    int cards = 0;
    onPrompt = [&] {
        if (!game.Shows("JobsMapMenu") || !game.Shows("SmallSpeechPanel")) {
            return;
        }
        ++cards;
        const std::string words = game.TextOf("SmallSpeechPanel/Text");
        AtEverySize([&](const std::string& size) {
            KeepShot("orders-map-card-" + std::to_string(cards) + "-" + size);
            // The sights below are checked only if shown, so this one must be, or a changed path
            // would go unnoticed. A failure leaves this lambda alone, and the tutorial plays on.
            ASSERT_TRUE(game.Shows("JobsMapMenu/TitleBar/Title"));
            for (const char* sight : {"JobsMapMenu/TitleBar/Title", "JobsMapMenu/Map/Scenery", "JobsMapMenu/Map/Places",
                                      "JobsMapMenu/Counter/Neighbour", "JobsMapMenu/Counter/Speech",
                                      "JobsMapMenu/Counter/Quiet", "JobsMapMenu/Side/Regular"}) {
                if (game.Shows(sight)) {
                    EXPECT_FALSE(Covering::Overlap(game, "SmallSpeechPanel", sight))
                        << sight << " at " << size << ": " << words;
                }
            }
            const Rect card = game.Object("SmallSpeechPanel").Get<Widget>()->WorldRect();
            for (const char* counter : {"Counters/Coins", "Counters/Cash"}) {
                const Rect shown = game.Object(counter).Get<Widget>()->WorldRect();
                // Grows the counter by the clearance on all four sides: 100 by 40 at (500, 700)
                // becomes 148 by 88 at (476, 676).
                const Rect around{shown.x - kClearance, shown.y - kClearance, shown.width + 2 * kClearance,
                                  shown.height + 2 * kClearance};
                EXPECT_FALSE(card.Overlaps(around)) << counter << " at " << size << ": " << words;
            }
        });
    };
    PlayTutorial();
    EXPECT_EQ(cards, 4) << "a pin to pick and an order to serve, twice";
}

TEST_F(NewPlayerJourney, StrayTapsAndKeysCannotDerailTheTutorial) {
    WaitForWorld();
    // Stray input starts only with the first lesson; what comes before is played undisturbed.
    PlayTutorialUpTo(kFirstLesson);
    ScreenCheck check(game);
    WatchedMonkey monkey(game, MonkeySeed(1), check, {.name = "new-player", .burstsAtASize = 1});
    // Up to the last lesson, and not in the speeches that follow it.
    bool isPastLessons = false;
    onPrompt = [&] {
        // Stays true once the last lesson has been seen, even after that script ends. It is
        // updated before the input below, so the last lesson itself gets no stray taps either.
        isPastLessons = isPastLessons || Scripts().IsScriptActive(kLastLesson);
        if (!isPastLessons) {
            game.PressKey(Key::Escape);
            monkey.Play(game.CanTap("JuiceStand/Icon") ? 20 : 2);
        }
    };
    PlayTutorial();
    // The window gets its own size back before the final checks, which tap through the shop again.
    monkey.RestoreWindow();
    EXPECT_THAT(check.Seen(), IsEmpty());
    // Two orders are served in the tutorial, so a third would be the work of a stray tap, and one
    // would mean a lost serving.
    EXPECT_EQ(std::ranges::count(TakeMethods(), "CompleteRestaurantOrder"), 2);
    ExpectAFreePlayer();
}

}  // namespace
