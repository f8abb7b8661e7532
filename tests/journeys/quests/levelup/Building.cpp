/*
 * Does the building part of a level-up run through the game's own shop and menus: kitchens, land
 * and buildings that have to be built. BuyKitchens takes the cheapest kitchen first, asks FindRoom
 * for a plot, turns to BuyLand if there is none and leaves the dragging and tapping to Buy. Build
 * looks after the buildings under construction and spends on them only when no kitchen is left to
 * buy. Coins are looked at again before each purchase, since pop-ups and land can take them in
 * between.
 */
#include "tests/journeys/quests/levelup/LevelUpJourney.h"

#include <algorithm>

#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/production/foodbuildings/FoodBuildingDescription.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/expansions/ExpansionArea.h"
#include "game/world/expansions/ExpansionDescription.h"
#include "game/world/expansions/ExpansionManager.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"

namespace {

/// How far one drag moves a shelf of the shop, in pixels, and how many drags reach its end.
constexpr float kShelfStep = 360;
constexpr int kShelfDrags = 6;
/// Cells left free around a new kitchen, so that nobody is walled in.
constexpr int kClearance = 1;

}  // namespace

// Keeps back the price of the cheapest open kitchen. With 500 coins and a kitchen at 200, spending
// 300 is fine and 301 is not; with no kitchen open, the whole balance may go.
bool LevelUpJourney::CanSpare(int coins) {
    const std::vector<BuildingItemDescription*> kitchens = OpenKitchens();
    return Player().Coins() - coins >= (kitchens.empty() ? 0 : kitchens.front()->GetCoinCost());
}

std::vector<BuildingItemDescription*> LevelUpJourney::OpenKitchens() {
    std::vector<BuildingItemDescription*> kitchens;
    for (BuildingItemDescription* building : DescriptionDatabase::FindDescriptions<BuildingItemDescription>()) {
        // A kitchen the player already owns is left out, so he gets one of each kind.
        if (building->HasItemComponentDescription<FoodBuildingDescription>() && building->IsPurchasable() &&
            !building->IsHiddenInShop() && building->AreRequirementsSatisfied() && !Player().FindItem(building->id)) {
            kitchens.push_back(building);
        }
    }
    // CanSpare reads the first one as the cheapest, and BuyKitchens stops at the first it cannot
    // pay, so both depend on this order.
    std::ranges::sort(kitchens, {}, [](const BuildingItemDescription* kitchen) { return kitchen->GetCoinCost(); });
    return kitchens;
}

bool LevelUpJourney::IsOpenGround(const GridRect& plot) {
    const GroundMap& map = GameGrid::Map();
    // One bad cell rules out the whole plot: each has to take a building on the default layer and
    // belong to no room.
    return std::ranges::all_of(plot.GetGridPositions(), [&](GridPosition cell) {
        return map.IsValidForBuilding(cell, nullptr, GroundLayer::Default) && !map.GetRoom(cell);
    });
}

std::optional<GridPosition> LevelUpJourney::FindRoom(Vec2Int size) {
    const GridRect land = GameGrid::UnlockedBounds();
    std::optional<GridPosition> best;
    int bestDistance = 0;
    // The last column tried is the one where the building still fits: with an end of 10 and a
    // width of 2, that is 8.
    for (int x = land.XMin(); x + size.x <= land.XMax(); ++x) {
        for (int y = land.YMin(); y + size.y <= land.YMax(); ++y) {
            // The test covers the clearance too, so a 2 by 2 kitchen needs a free plot of 4 by 4.
            // The cell handed back is the corner of the kitchen itself, not of the grown plot.
            const GridRect plot = GridRect({x, y}, size).Grown(kClearance);
            if (!land.Contains(plot) || !IsOpenGround(plot)) {
                continue;
            }
            const int distance = plot.DistanceFromGridPosition(land.GetPositionInCentre());
            // Nearest to the centre of the land wins. On a tie the earlier one stays, which keeps
            // the choice the same from run to run on the same map.
            if (!best || distance < bestDistance) {
                best = GridPosition{x, y};
                bestDistance = distance;
            }
        }
    }
    // Empty if nothing fits, and the caller has to check for that.
    return best;
}

Vec3 LevelUpJourney::MiddleOf(GridRect plot) {
    // A cell's position already is its middle, hence the minus one: a width of 1 moves nothing, 2
    // moves half a cell and 3 a whole one. The grid's height runs along the world's z.
    const Vec2 middle = Vec2(plot.width - 1, plot.height - 1) * 0.5f;
    return GameGrid::ToWorldPosition(plot.Position()) + Vec3(middle.x, 0, middle.y);
}

void LevelUpJourney::Buy(const BuildingItemDescription& item, GridPosition cell, int copies) {
    const Vec3 place = MiddleOf(GridRect(cell, item.Size()));
    // Comes before the price check, because settling can close pop-ups that cost money.
    Settle();
    if (item.GetCoinCost() > Player().Coins()) {
        // What popped up meanwhile took the money: a recipe's star, say.
        return;
    }
    MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
    // The plot has to be on the screen before the shop opens, as the icon is dragged straight onto
    // it.
    camera.CenterZoomRotate(place.x, place.z, {}, {}, {}, 0);
    game.Wait(0.5);
    OpenShelfOf(item);
    const std::string icon = item.Name() + "/Icon";
    // Not finding the item is no failure here; the shop is closed again and the caller finds out
    // by looking at what the player owns.
    if (!SeekOnShelf(icon)) {
        CloseIfThere("ShopMenu/Exit");
        Settle();
        return;
    }
    game.Drag(icon, Target::InWorld(place));
    game.Wait(0.5);
    const EditingMode& editing = *GameGround::Instance()->GetGameMode<EditingMode>();
    const EditBuilding* floating = editing.GetEditBuilding();
    // The drop may land on another cell than the one asked for. The building is then picked up at
    // the middle of where it floats and dragged once more.
    if (floating && floating->EditingGridPosition() != cell) {
        game.Drag(Target::InWorld(MiddleOf(floating->GetEditingBoundsOnGrid())), Target::InWorld(place));
        game.Wait(0.5);
    }
    // Leaves only this method when it fails, so the caller still runs on to its own check.
    ASSERT_TRUE(floating && floating->IsPlaceable())
        << item.Name() << " at " << cell.x << ", " << cell.y << ": " << game.DescribeScreen();
    // Each copy is paid for as it is put down.
    for (int copy = 0; copy < copies && floating && floating->IsPlaceable() && item.GetCoinCost() <= Player().Coins();
         ++copy) {
        // Its buttons stand above it, so he looks at it squarely to find them, and from further off for a tall one.
        const Vec3 middle = MiddleOf(floating->GetEditingBoundsOnGrid());
        camera.CenterZoomRotate(middle.x, middle.z, {}, {}, {}, 0);
        game.Wait(0.5);
        // The wider view, at one and a half times the default distance, is used only if the button
        // cannot be reached from close by.
        if (!game.CanTap("BuildingEditButtons/OK")) {
            camera.CenterZoomRotate(middle.x, middle.z, camera.GetDefaultZoomDistance() * 1.5f, {}, {}, 0);
            game.Wait(0.5);
        }
        game.Tap("BuildingEditButtons/OK");
        game.Wait(1);
        // The next one floats beside it, until he has enough.
        floating = editing.GetEditBuilding();
    }
    // After the last copy the next one may still be floating, unpaid; cancelling keeps it from
    // being put down.
    CloseIfThere("BuildingEditButtons/Cancel");
    CloseIfThere("ShopMenu/Exit");
    Settle();
}

void LevelUpJourney::OpenShelfOf(const BuildingItemDescription& item) {
    TapWhenFree("BuildButton");
    game.Wait(1);
    // The category comes first, since its tab may bring up those of the subcategories. A tab that
    // cannot be tapped is passed over.
    for (const std::string& tab : {EnumName(item.category) + "Tab", EnumName(item.subcategory) + "Tab"}) {
        if (game.CanTap(tab)) {
            game.Tap(tab);
            game.Wait(0.5);
        }
    }
}

bool LevelUpJourney::SeekOnShelf(const std::string& icon) {
    // Looks before each drag, so an icon already in view costs none. Six drags of 360 make 2160
    // pixels at most.
    for (int drag = 0; drag < kShelfDrags && !game.CanTap(icon); ++drag) {
        // The shelf that is open, by the window of its list.
        if (!game.Shows("ShopMenu/List/View")) {
            return false;
        }
        DragAlong(game.Object("ShopMenu/List/View"), Vec2(-kShelfStep, 0));
    }
    // Looks once more, because the last drag may be the one that brought it into view.
    return game.CanTap(icon);
}

void LevelUpJourney::BuyKitchens() {
    for (BuildingItemDescription* kitchen : OpenKitchens()) {
        if (kitchen->GetCoinCost() > Player().Coins()) {
            // The list goes up in price, so whatever follows costs at least as much.
            return;
        }
        std::optional<GridPosition> cell = FindRoom(kitchen->Size());
        if (!cell) {
            BuyLand();
            cell = FindRoom(kitchen->Size());
        }
        // The price is checked a second time because the land may just have used up the coins.
        if (!cell || kitchen->GetCoinCost() > Player().Coins()) {
            return;
        }
        Buy(*kitchen, *cell);
        EXPECT_TRUE(Player().FindItem(kitchen->id)) << kitchen->Name() << " " << game.DescribeScreen();
    }
}

void LevelUpJourney::Build() {
    for (Building* building :
         BuildingManager::Instance()->GetBuildingsWithComponent<Item::BuildableBuildingComponent>()) {
        const auto* works = building->baseItem->FindComponent<Item::BuildableBuildingComponent>();
        // Neither a finished building nor one still at work has anything to tap.
        if (works->IsBuildingUnpacked() || works->IsBuilding(NowUtc())) {
            continue;
        }
        // A reference, so that the level noted below is remembered for the next call.
        int& lookedAt = levelLookedAt[building->baseItem->description->id];
        // Each kind of building is looked at once per level at most, so a menu that leads nowhere
        // is not opened again and again. Open kitchens have first call on the coins.
        if (works->CanStartBuilding() && works->CanAffordToStartBuilding() && OpenKitchens().empty() &&
            lookedAt < Player().LevelNumber()) {
            lookedAt = Player().LevelNumber();
            TapBuilding(*building);
            // A price asks to be confirmed.
            CloseIfThere("BuildableRepairMenu/Build");
            CloseIfThere("BuildableRepairMenu/Build");
            CloseMenus();
            CloseIfThere("BuildableLockedMenu/Close");
            Settle();
        }
        // Unpacking can take several taps; the limit of six keeps a building that never finishes
        // from holding up the run.
        for (int tap = 0; tap < 6 && works->CanBeUnpacked(NowUtc()); ++tap) {
            TapBuilding(*building);
            Settle();
        }
    }
}

void LevelUpJourney::BuyLand() {
    ExpansionArea* cheapest = nullptr;
    for (const Ref<ExpansionArea>& area : ExpansionManager::Instance()->ExpansionAreas()) {
        const ExpansionDescription& land = area->GetExpansionDescription();
        // Later land takes materials too.
        if (area && !area->IsLocked() && land.AreUnlockRequirementsSatisfied() && Player().CanAffordItem(&land) &&
            (!cheapest || land.GetCoinCost() < cheapest->GetExpansionDescription().GetCoinCost())) {
            cheapest = &*area;
        }
    }
    if (!cheapest) {
        // Nothing to buy is a normal outcome, which is why the caller looks for room again instead
        // of taking new land for granted.
        return;
    }
    const Vec3 sign = cheapest->Object()->Position();
    MoveCamera& camera = *GameGround::Instance()->GetMoveCamera();
    camera.CenterZoomRotate(sign.x, sign.z, camera.GetDefaultZoomDistance(), 0, {}, 0);
    game.Wait(0.5);
    // Aims one unit above the foot of the sign, to hit its body and not the ground.
    game.Tap(Target::InWorld(sign + Axis::kUp));
    game.Wait(0.5);
    // The price asks to be confirmed. The menu's own button, not a price's, which would pay for what he lacks in gems.
    for (int tap = 0; tap < 2 && game.Shows("ExpansionMenu/Close"); ++tap) {
        SceneObject* buy = game.Object("ExpansionMenu").FindChild("Buy");
        if (!buy || !game.CanTap(buy)) {
            break;
        }
        game.Tap(buy);
        game.Wait(0.5);
    }
    game.Wait(3);
    CloseMenus();
    Settle();
}
