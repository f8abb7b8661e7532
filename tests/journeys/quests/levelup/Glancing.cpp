#include "tests/journeys/quests/levelup/LevelUpJourney.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/widgets/ScrollView.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"

namespace {

/// What closes the menus that pop up by themselves, frontmost first.
constexpr const char* kDismissals[] = {
    "Next", "Collect Rewards", "LevelUpMenu/Confirm", "ProductMasteryUnlockMenu/OK", "ProductLevelUnlockMenu/Upgrade",
    "ProductLevelUpMenu/OK", "WorkstationLevelUpMenu/OK", "QuestCompleteMenu/Confirm", "QuestMenu/Close",
    "StorageAlert/BuyLevel", "StorageAlert/Close", "NotEnoughProductsMenu/Close", "PackMenu/Close", "TimedMenu/Close",
    "RateAppFirstTriggerMenu/No", "RateAppFirstTriggerNegativeMenu/No", "RateAppSubsequentTriggerMenu/No",
    "RateAppLastTriggerMenu/No", "SpeechMenu/Continue", "BackupReminderMenu/Buttons/No",
    "RelationshipLevelupMenu/Collect",
    // The boxes and prizes of the weekly events, which open at a tap and are then collected.
    "ChefChallengeTutorialGiftMenu/Collect", "ChefChallengeLevelUpMenu/Collect", "ChefChallengeLevelUpMenu",
    "ChefChallengeLeaderboardPrizeMenu/Collect", "ChefChallengeLeaderboardPrizeMenu",
    "BingoEventLeaderboardPrizeMenu/Collect", "BingoEventLeaderboardPrizeMenu", "GuildEventMysteryBoxMenu/Collect",
    "GuildEventMysteryBoxMenu",
    // The town's larder, which its welcome opens once a community event runs: this player gives nothing.
    "CommunityEventActiveMenu/Close"};

/// How long a player looks at the town before he decides that nothing more is coming.
constexpr double kGlanceSeconds = 0.3;

/// How long a drag along a list takes, and the longest that it may glide on afterwards.
constexpr double kDragSeconds = 0.4;
constexpr double kLongestGlideSeconds = 5;

/// The ways a player turns the view to reach a building: as it is, then from the front, behind and either side.
constexpr std::optional<float> kTurns[] = {std::nullopt, 0, 180, 90, 270};

}  // namespace

void LevelUpJourney::Settle() {
    for (int tap = 0, quiet = 0; tap < 40 && quiet < 3; ++tap) {
        game.Wait(kGlanceSeconds);
        if (onGlance) {
            onGlance(false);
        }
        // Whatever pops up is a menu, so a town without one needs no closer look.
        if (!UIController::Instance()->GetActiveMenu()) {
            quiet += 1;
            continue;
        }
        if (game.Shows("ProductMasteryInfoMenu/Close")) {
            quiet = 0;
            ImproveRecipe();
            continue;
        }
        std::vector<const char*> shown;
        std::ranges::copy_if(kDismissals, std::back_inserter(shown),
                             [&](const char* name) { return game.Shows(name); });
        const auto button = std::ranges::find_if(shown, [&](const char* name) { return game.CanTap(name); });
        if (button == shown.end()) {
            // One that is still on its way in does not take taps yet.
            quiet = shown.empty() ? quiet + 1 : 0;
            continue;
        }
        quiet = 0;
        game.Tap(*button);
    }
    if (onGlance) {
        onGlance(true);
    }
}

void LevelUpJourney::TapWhenFree(const char* button) {
    for (int attempt = 0; attempt < 3 && !game.CanTap(button); ++attempt) {
        game.Wait(1);
        Settle();
        if (attempt > 0) {
            // Whatever he left open is in the way.
            CloseMenus();
        }
    }
    game.Tap(button);
}

void LevelUpJourney::LookAt(Vec3 place, float turn) {
    MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
    game.WaitUntil([&] { return !camera.IsTweening(); }, "the camera", 5);
    camera.CenterZoomRotate(place.x, place.z, camera.GetDefaultZoomDistance(), turn, {}, 0);
    // Whoever strolls past would take the tap.
    for (GameActor* actor : GameActorManager::Instance()->GameActors()) {
        actor->SetActive(false);
    }
    game.Wait(0.5);
    CloseMenus();
}

bool LevelUpJourney::TapBuilding(Building& building, const std::function<bool()>& reached) {
    MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
    for (const std::optional<float> turn : kTurns) {
        if (turn) {
            LookAt(building.Object()->Position(), *turn);
        }
        game.WaitUntil([&] { return !camera.IsTweening(); }, "the camera", 5);
        game.Wait(0.3);
        for (const Target& spot : SpotsOn(building)) {
            if (!game.CanTap(spot) || IsOnTheInterface(spot)) {
                continue;
            }
            game.Tap(spot);
            game.Wait(0.5);
            if (!reached || reached()) {
                return true;
            }
            if (game.Shows("StorageAlert/Close")) {
                // The tap collected what was ready, and there is no room for it.
                MakeRoom();
                return false;
            }
            CloseMenus();
        }
    }
    return false;
}

bool LevelUpJourney::IsInMenuOf(const Building& kitchen) const {
    const std::string title = Utils::LocalizationUtils::Get(kitchen.baseItem->description->Name());
    return game.Shows("FoodBuildingMenu/Close") && game.TextOf("FoodBuildingMenu/TitleBar/Title") == title;
}

void LevelUpJourney::CloseMenus() {
    // The trophy hall opens its medals, whose rewards he takes while he is there.
    for (int medal = 0; medal < 10 && game.Shows("AchievementMenu/Close") && game.CanTap("Collect"); ++medal) {
        game.Tap("Collect");
        game.Wait(0.5);
    }
    for (int key = 0; key < 4 && UIController::Instance()->GetActiveMenu(); ++key) {
        game.PressKey(Key::Escape);
        game.Wait(0.6);
    }
}

std::vector<Target> LevelUpJourney::SpotsOn(Building& building) {
    std::vector<Target> spots{building.Object()};
    const GridRect plot = building.GetBoundsOnGrid();
    for (const GridPosition cell : plot.GetGridPositions()) {
        spots.push_back(Target::InWorld(GameGrid::ToWorldPosition(cell) + Axis::kUp * 0.3f));
    }
    return spots;
}

void LevelUpJourney::GoBackFrom(const char* menu) {
    const std::string close = fmt::format("{}/Close", menu);
    for (int key = 0; key < 6 && game.Shows(close); ++key) {
        // A neighbour who speaks up in front of the menu, as after an answer to the rating prompt, is heard out first.
        if (game.CanTap("SpeechMenu/Continue")) {
            game.Tap("SpeechMenu/Continue");
        } else {
            game.PressKey(Key::Escape);
        }
        game.Wait(0.6);
    }
    if (game.Shows(close)) {
        throw DriverError(fmt::format("{} stays open: {}", menu, game.DescribeScreen()));
    }
}

void LevelUpJourney::MakeRoom() {
    game.Wait(0.5);
    if (game.CanTap("StorageAlert/BuyLevel")) {
        game.Tap("StorageAlert/BuyLevel");
        game.Wait(1);
    }
    CloseIfThere("StorageAlert/Close");
    Settle();
}

void LevelUpJourney::DragAlong(SceneObject& list, Vec2 shift) {
    const Vec2 middle = FlipVertically(Target(&list).Place().value());
    game.Drag(middle - shift * 0.5f, middle + shift * 0.5f, kDragSeconds);
    const auto* scroll = list.Get<ScrollView>();
    game.WaitUntil([&] { return !scroll || !scroll->IsMoving(); }, list.Path() + " to come to rest",
                   kLongestGlideSeconds);
}

void LevelUpJourney::CloseIfThere(const char* button) {
    if (game.CanTap(button)) {
        game.Tap(button);
        game.Wait(0.5);
    }
}
