#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/items/LocalPlayer.h"
#include "tests/support/Covering.h"
#include "tests/support/Journey.h"
#include "tests/support/OpenClub.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/WindowSizes.h"

namespace {

using HudJourney = Journey;

int CountLayouts(const Driver& game) {
    int count = 0;
    for (const ChildLayout* layout : game.Object("Interface").GetAllInChildren<ChildLayout>(Inactive::Include)) {
        count += layout->LayoutCount();
    }
    return count;
}

constexpr double kOneDay = 24 * 3600;
constexpr int kMostStepsBack = 8;
/// The hamper that a neighbour sends, which opens four hours after it is first shown.
constexpr int kHamper = 100501;

/// The middle of the object's widget on the screen.
Vec2 MiddleOf(const Driver& game, const std::string& path) {
    return game.Object(path).Get<Widget>()->WorldRect().Center();
}

/// Every button of the HUD that shows.
std::vector<const SceneObject*> HudButtons(const Driver& game) {
    std::vector<const SceneObject*> buttons;
    for (const Button* button : game.Object("Hud/Content").GetAllInChildren<Button>()) {
        if (game.Shows(button->Object())) {
            buttons.push_back(button->Object());
        }
    }
    return buttons;
}

/// The pairs of buttons whose word boxes meet, though their letters may not yet: a longer word would.
std::vector<std::string> MeetingLabelBoxes(const std::vector<const SceneObject*>& buttons) {
    std::vector<std::pair<const SceneObject*, Rect>> boxes;
    for (const SceneObject* button : buttons) {
        const SceneObject* label = button->FindChild("Label");
        const Widget* widget = label && label->IsActiveInScene() ? label->Get<Widget>() : nullptr;
        if (widget) {
            boxes.emplace_back(button, widget->WorldRect());
        }
    }
    std::vector<std::string> meeting;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].second.Overlaps(boxes[j].second)) {
                meeting.push_back(boxes[i].first->Path() + " and " + boxes[j].first->Path());
            }
        }
    }
    return meeting;
}

/// Whether a button shows a picture of what it is: an emoji or a sprite of its own, not the ground that it, a pill or a
/// badge draws under a word.
bool ShowsAnIcon(const Driver& game, const SceneObject& button) {
    for (const Sprite* sprite : button.GetAllInChildren<Sprite>()) {
        SceneObject* drawn = sprite->Object();
        if (drawn != &button && !drawn->Get<Label>() && !drawn->GetInChildren<Label>() &&
            !sprite->SpriteName().empty() && game.Shows(drawn)) {
            return true;
        }
    }
    return false;
}

/// The buttons that a player cannot tell from a blank one, with neither an icon nor a word, and those with a word, a
/// count or a time left that is empty.
std::vector<std::string> ButtonsThatSayNothing(const Driver& game, const std::vector<const SceneObject*>& buttons) {
    std::vector<std::string> blank;
    for (const SceneObject* button : buttons) {
        bool hasWords = false;
        for (const Label* label : button->GetAllInChildren<Label>()) {
            if (!game.Shows(label->Object())) {
                continue;
            }
            if (label->Text().empty()) {
                blank.push_back(label->Object()->Path() + ", empty");
            } else if (label->Object()->Parent() == button) {
                hasWords = true;
            }
        }
        if (!hasWords && !ShowsAnIcon(game, *button)) {
            blank.push_back(button->Path() + ", with neither an icon nor a word");
        }
    }
    return blank;
}

/// Shows the buttons of the right column that wait for what the player has not got: a stall, the VIP invitation, an
/// invitation campaign. A gift's button shows only with the gift, whose icon and time it shows.
void ShowEveryButtonOnTheRight(const Driver& game) {
    for (SceneObject* entry : game.Object("Hud/Content/Play/Buttons/Own/Right").Children()) {
        if (entry->Name() == "DelayGift") {
            continue;
        }
        entry->SetActive(true);
        for (SceneObject* part : entry->Children()) {
            part->SetActive(part->Get<Button>() != nullptr || part->IsActiveSelf());
        }
    }
}

float LeftEdge(const SceneObject& entry) {
    return entry.LocalPosition().x + entry.Get<Widget>()->LocalRect().Min().x;
}

float RightEdge(const SceneObject& entry) {
    return entry.LocalPosition().x + entry.Get<Widget>()->LocalRect().Max().x;
}

TEST_F(HudJourney, AStillHudLaysOutNothingAndAChangeStillDoes) {
    EnterWorld({.level = 5});
    WaitUntilAtRest();
    game.Step();
    int layouts = CountLayouts(game);
    game.Step();
    EXPECT_EQ(CountLayouts(game), layouts) << "nothing moved";

    // A wider purse, with nothing added or hidden: it keeps its gap to the cash.
    SceneObject& coins = game.Object("Counters/Coins");
    SceneObject& cash = game.Object("Counters/Cash");
    const auto gap = [&] { return LeftEdge(cash) - RightEdge(coins); };
    const float gapBefore = gap();
    Widget& purse = *coins.Get<Widget>();
    purse.SetWidth(purse.Width() + 40);
    game.Step();
    EXPECT_GT(CountLayouts(game), layouts);
    EXPECT_FLOAT_EQ(gap(), gapBefore);

    // A hidden button, and those after it move up.
    layouts = CountLayouts(game);
    SceneObject& orders = game.Object("OrdersButton");
    SceneObject& thoughts = game.Object("ThoughtsButton");
    const float thoughtsAt = thoughts.LocalPosition().x;
    orders.SetActive(false);
    game.Step();
    EXPECT_GT(CountLayouts(game), layouts);
    EXPECT_LT(thoughts.LocalPosition().x, thoughtsAt);
}

TEST_F(HudJourney, TheButtonsOfARowOrAColumnStandInLineThoughSomeLieInAHolder) {
    EnterWorld({.level = 5});
    WaitUntilAtRest();
    const Vec2 orders = MiddleOf(game, "OrdersButton");
    for (const char* button : {"ThoughtsButton", "FriendsButton/Content"}) {
        EXPECT_NEAR(MiddleOf(game, button).y, orders.y, 0.5f) << button << " on the bottom row";
    }
    EXPECT_NEAR(MiddleOf(game, "QuestButton/Content").x, MiddleOf(game, "GameGuideButton/Button").x, 0.5f)
        << "the left column";
}

/// A cook of level 15 in a club, with his stall, his club's hut, the offers that wait for him and a neighbour's hamper
/// on its way: the HUD's right column holds the club's chat, the market, the hamper, the offers and, at the weekend,
/// the chef challenge.
class CrowdedHudJourney : public Journey {
protected:
    explicit CrowdedHudJourney(LaunchOptions options = {}) : Journey(std::move(options)) {}

    void EnterAsBusyCook() {
        PreparedPlayer cook = TownRoads::ClubCook();
        cook.level = 15;
        cook.isPromptingDone = false;
        cook.items.emplace_back(kHamper, 1);
        EnterWorld(cook);
        FoundAnOpenClub(game, GetBackend(), Player().userId, "Pancake Pals");
        ClearTheWay();
    }

    /// Takes away what the town says of the events that opened or ended, and the offers that it puts up.
    void ClearTheWay() {
        game.Wait(1);
        for (int step = 0; step < kMostStepsBack && !game.CanTap("SettingsButton"); ++step) {
            if (game.CanTap("SpeechMenu/Front/Continue")) {
                game.Tap("SpeechMenu/Front/Continue");
            } else {
                game.PressKey(Key::Escape);
            }
            game.Wait(1);
        }
    }

    void ExpectClearAtEverySize(const std::string& when) {
        for (const auto& [width, height] : kWindowSizes) {
            Screen::SetSize(width, height);
            game.Wait(1);
            const std::vector<const SceneObject*> buttons = HudButtons(game);
            EXPECT_THAT(Covering::OverlappingPairs(buttons), testing::IsEmpty())
                << when << " at " << width << "x" << height;
            EXPECT_THAT(MeetingLabelBoxes(buttons), testing::IsEmpty()) << when << " at " << width << "x" << height;
            EXPECT_THAT(ButtonsThatSayNothing(game, buttons), testing::IsEmpty())
                << when << " at " << width << "x" << height;
            ExpectTheStayingButtonsInTheRightColumn(fmt::format("{} at {}x{}", when, width, height));
            KeepShot(fmt::format("hud-{}-{}-{}x{}", Options().language, when, width, height));
        }
    }

    /// The market and the club keep their places at the screen's right, above Build, whatever comes and goes in the
    /// column with them.
    void ExpectTheStayingButtonsInTheRightColumn(const std::string& when) {
        for (const char* staying : {"MarketButton", "ChatButton"}) {
            ASSERT_TRUE(game.Shows(staying)) << staying << ", " << when;
            EXPECT_NEAR(MiddleOf(game, staying).x, MiddleOf(game, "BuildButton").x, 0.5f) << staying << ", " << when;
        }
    }

    const LaunchOptions& Options() const { return game.Options(); }

    void ExpectClearOnEveryDayAndWithEveryButton() {
        EnterAsBusyCook();
        // Its first showing set the hamper going, and closed, it flew to its button.
        ASSERT_TRUE(game.Shows("DelayGift/Button/Time"));
        for (int day = 0; day < 7; ++day) {
            ExpectClearAtEverySize(fmt::format("day{}", day));
            game.Skip(kOneDay);
            ClearTheWay();
        }
        // A column with every button that it may hold goes on beside itself before it reaches the bottom.
        ShowEveryButtonOnTheRight(game);
        ExpectClearAtEverySize("full");
    }
};

TEST_F(CrowdedHudJourney, TheButtonsKeepClearOfEachOtherAtEverySizeOnEveryDayOfTheWeek) {
    ExpectClearOnEveryDayAndWithEveryButton();
}

class SpanishCrowdedHudJourney : public CrowdedHudJourney {
protected:
    SpanishCrowdedHudJourney() : CrowdedHudJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishCrowdedHudJourney, TheButtonsKeepClearOfEachOtherWithTheirLongerNames) {
    ExpectClearOnEveryDayAndWithEveryButton();
}

}  // namespace
