// The screens that a new player's levels bring him, as he meets them in free play: each level's box as it opens, its
// unlocks and its rewards, the town once they are collected, and whatever follows (a neighbour's lines, a new quest, a
// nudge), each judged at every size as a picture of the tour is, in English and in Spanish. With PELLBROOK_SHOTS
// naming a folder, each is kept there as LANGUAGE-NNN-LEVEL-MOMENT-WxH.png.
//
// The first levels, from the tutorial's box, are looked at on every run. The later ones, from the record that the
// level-up journey keeps at level 5, take a good while and are looked at by hand when what they bring has changed:
//
//     PELLBROOK_SHOTS=/somewhere ./pellbrook-tests --gtest_also_run_disabled_tests \
//         --gtest_filter="LevelUpJourney/LevelUpScreens.DISABLED_*"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screen.h"
#include "game/quests/model/QuestItem.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "tests/journeys/quests/levelup/LevelUpJourney.h"
#include "tools/drive/ScreenCheck.h"
#include "tools/drive/WindowSizes.h"

namespace {

/// The first levels, which the tutorial's box begins: from its level on, he plays on his own, and its speeches no
/// longer explain the menus that they stand over.
constexpr int kFirstFreeLevel = 2;
constexpr Milestone kLastLevel{5};
/// Where the later levels end, which the level-up journey's stretches reach from its record at the level above.
constexpr Milestone kLastLaterLevel{10};
/// The shop's shelves, each of whose tabs counts what is new on it.
constexpr const char* kShopTabs[] = {"WorkstationTab", "IndoorTab", "OutdoorTab", "PremiumTab", "ConstructionTab"};
/// Pictures of one menu at one level, of different texts, beyond which the rest are like them.
constexpr int kMostOfAMenu = 6;

class LevelUpScreens : public LevelUpJourney, public testing::WithParamInterface<const char*> {
protected:
    LevelUpScreens() : LevelUpJourney(LaunchOptions{.language = GetParam()}) {}

    void LookAround(bool settled);
    void LookAtTheBox(int level);
    /// At each size in turn: kept, and judged unless it is on its way.
    void Picture(int level, const std::string& moment, bool isMoving = false);
    /// Once a new level has settled: the shop, at each shelf that counts something new, and the quests, with each
    /// that has come since he last looked.
    void LookAtWhatIsNew(int level);
    void LookInTheShop(int level);
    void LookAtTheQuests(int level);
    void ExpectNothingUnfinished() const;
    /// Each level from `first` to `last` showed its box, its town once collected and its shop.
    void ExpectEveryLevelSeen(int first, int last) const;
    /// From now on, as each screen comes.
    void LookAtEachScreen();
    /// Plays on from where he stands until he has reached `last`, and then once it has
    /// quietened down.
    void PlayAndLookUntil(Milestone last);
    /// A neighbour has her say before whatever else pops up, or after it, never over it.
    void ExpectNoSpeechOverAMenu(const std::string& moment);

    ScreenCheck check{game};
    int pictures = 0;
    /// The moments already pictured, by level.
    std::set<std::pair<int, std::string>> seen;
    std::map<std::pair<int, std::string>, int> picturesOfMenu;
    /// The quests already looked at.
    std::set<int> questsSeen;
    /// The menus that a speech has been seen over, each told once.
    std::set<std::string> spokenOver;
    /// The last level whose box has been collected in view, and whose town has been seen once it had settled.
    int collectedLevel = 0;
    int settledLevel = 0;
    /// And whose news he has looked at in the shop and the quests.
    int newsLevel = 0;
};

void LevelUpScreens::Picture(int level, const std::string& moment, bool isMoving) {
    if (!seen.insert({level, moment}).second) {
        return;
    }
    pictures += 1;
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] : kWindowSizes) {
        const std::string size = fmt::format("{}x{}", width, height);
        Screen::SetSize(width, height);
        if (isMoving) {
            // The same moment of its way at every size.
            game.StepWithoutTime(2);
        } else {
            game.Step(2);
            check.SetWhere(fmt::format("  at level {}, {}, {}", level, moment, size));
            check.Look();
        }
        ExpectNoSpeechOverAMenu(fmt::format("level {}, {}, {}", level, moment, size));
        KeepShot(fmt::format("{}-{:03}-{:02}-{}-{}", GetParam(), pictures, level, moment, size));
    }
    Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
    game.Step(2);
}

void LevelUpScreens::LookAtTheBox(int level) {
    if (game.Shows("LevelUpMenu/Waiting")) {
        const bool isUnlocks = !game.Shows("LevelUpMenu/RewardGrid");
        Picture(level, isUnlocks ? "box-opening" : "box-rewards-coming", /*isMoving=*/true);
        return;
    }
    if (game.CanTap("LevelUpMenu/Confirm")) {
        Picture(level, game.Shows("LevelUpMenu/UnlockGrid") ? "box-unlocks" : "box-rewards");
    }
}

void LevelUpScreens::LookAround(bool settled) {
    const int level = Player().LevelNumber();
    if (level >= kFirstFreeLevel) {
        ExpectNoSpeechOverAMenu(fmt::format("level {}", level));
    }
    if (game.Shows("LevelUpMenu")) {
        LookAtTheBox(level + 1);
        return;
    }
    // The tutorial's own screens before its box have been looked at on their own.
    if (level < kFirstFreeLevel) {
        return;
    }
    if (level > collectedLevel) {
        collectedLevel = level;
        Picture(level, "collected", /*isMoving=*/true);
    }
    if (const MenuBase* menu = UIController::Instance()->GetActiveMenu()) {
        const std::string name = menu->Object()->Name();
        std::string texts;
        for (const std::string& text : game.VisibleTexts()) {
            texts += text + "|";
        }
        if (seen.contains({level, name + texts})) {
            return;
        }
        seen.insert({level, name + texts});
        int& ofMenu = picturesOfMenu[{level, name}];
        if (ofMenu < kMostOfAMenu) {
            ofMenu += 1;
            Picture(level, fmt::format("{}-{}", name, ofMenu));
        }
        return;
    }
    if (settled && level > settledLevel) {
        settledLevel = level;
        Picture(level, "town");
    }
    // Once nobody speaks and nothing is open, as a player looks around when a new level has quietened down.
    if (settled && level > newsLevel && game.CanTap("BuildButton")) {
        newsLevel = level;
        LookAtWhatIsNew(level);
    }
}

void LevelUpScreens::LookAtWhatIsNew(int level) {
    LookInTheShop(level);
    CloseMenus();
    LookAtTheQuests(level);
    CloseMenus();
}

void LevelUpScreens::LookInTheShop(int level) {
    if (!game.CanTap("BuildButton")) {
        return;
    }
    game.Tap("BuildButton");
    game.Wait(1);
    Picture(level, "shop");
    for (const char* tab : kShopTabs) {
        const std::string count = fmt::format("Tabs/{}/KeyItemCategoryIndicator/Marker/Count", tab);
        if (game.Shows(count) && game.CanTap(fmt::format("Tabs/{}", tab))) {
            game.Tap(fmt::format("Tabs/{}", tab));
            game.Wait(0.5);
            Picture(level, fmt::format("shop-{}", tab));
        }
    }
}

void LevelUpScreens::LookAtTheQuests(int level) {
    const std::vector<Ptr<Quest>> quests = Player().GetQuestItem()->GetActiveQuests();
    const bool isAnyNew = std::ranges::any_of(
        quests, [&](const Ptr<Quest>& quest) { return !questsSeen.contains(quest->description->id); });
    if (!isAnyNew || !game.CanTap("QuestButton/Content")) {
        return;
    }
    game.Tap("QuestButton/Content");
    game.Wait(0.6);
    Picture(level, "quests");
    for (int card = 0; card < std::ssize(quests); ++card) {
        const int id = quests[card]->description->id;
        const std::string name = fmt::format("Cards/{:02}", card);
        if (!questsSeen.insert(id).second || !game.CanTap(name)) {
            continue;
        }
        game.Tap(name);
        game.Wait(0.6);
        Picture(level, fmt::format("quest-{}", id));
        game.PressKey(Key::Escape);
        game.Wait(0.6);
    }
}

void LevelUpScreens::ExpectNoSpeechOverAMenu(const std::string& moment) {
    if (!game.Shows("SpeechMenu/Continue")) {
        return;
    }
    for (const MenuBase* menu : UIController::Instance()->ShownMenus()) {
        const std::string name = menu->Object()->Name();
        if (name != "SpeechMenu" && spokenOver.insert(name).second) {
            ADD_FAILURE() << "at " << moment << ", a speech over " << name << ": " << game.TextOf("SpeechMenu");
        }
    }
}

void LevelUpScreens::ExpectEveryLevelSeen(int first, int last) const {
    for (const std::string moment : {"box-unlocks", "box-rewards", "collected", "town", "shop"}) {
        for (int level = first; level <= last; ++level) {
            EXPECT_TRUE(seen.contains({level, moment})) << "no " << moment << " at level " << level;
        }
    }
}

void LevelUpScreens::LookAtEachScreen() {
    onPrompt = [this] { LookAround(false); };
    onGlance = [this](bool settled) { LookAround(settled); };
}

void LevelUpScreens::PlayAndLookUntil(Milestone last) {
    const int rounds = PlayUntil([&] { return HasReached(last); }, [&](int round) { Play(round); });
    ASSERT_TRUE(HasReached(last)) << "after " << rounds << " rounds: " << game.DescribeScreen();
    Settle();
}

void LevelUpScreens::ExpectNothingUnfinished() const {
    for (const std::string& fault : check.Seen()) {
        ADD_FAILURE() << fault;
    }
}

TEST_P(LevelUpScreens, FromTheTutorialsBoxToLevelFiveEachScreenIsWholeAtEverySize) {
    LookAtEachScreen();
    WaitForWorld();
    PlayTutorial();
    PlayAndLookUntil(kLastLevel);
    ExpectEveryLevelSeen(kFirstFreeLevel, kLastLevel.level);
    ExpectNothingUnfinished();
}

TEST_P(LevelUpScreens, DISABLED_FromLevelFiveToLevelTenEachScreenIsWholeAtEverySize) {
    StartFrom(RecordAt(kLastLevel));
    // What level 5 brought, its quests among it, has been looked at on the way there.
    collectedLevel = settledLevel = newsLevel = kLastLevel.level;
    for (const Ptr<Quest>& quest : Player().GetQuestItem()->GetActiveQuests()) {
        questsSeen.insert(quest->description->id);
    }
    LookAtEachScreen();
    PlayAndLookUntil(kLastLaterLevel);
    ExpectEveryLevelSeen(kLastLevel.level + 1, kLastLaterLevel.level);
    ExpectNothingUnfinished();
}

INSTANTIATE_TEST_SUITE_P(LevelUpJourney, LevelUpScreens, testing::Values("English", "Spanish"),
                         [](const testing::TestParamInfo<const char*>& language) { return language.param; });

}  // namespace
