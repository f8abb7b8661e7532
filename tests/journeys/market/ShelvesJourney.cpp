#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/items/levels/LevelDescription.h"
#include "game/market/shop/ShopMenu.h"
#include "game/market/shop/panels/ShopPanel.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/production/functional/FunctionalBuildingUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"
#include "game/world/ground/GroundMap.h"
#include "game/world/rooms/RoomItemDescription.h"
#include "tests/support/EditingJourney.h"

namespace {

using testing::Contains;

/// Whatever the shop sells up to this level, a player can buy there.
constexpr int kLastLevel = 15;
/// Of the thoughts that stock the arcade, the jukebox and the cat café, enough for every stocking before an upgrade.
constexpr int kThoughtsEach = 12;
constexpr int kThoughts[] = {41001, 41002, 41003, 41105};
constexpr int kRoom = 270001;
/// The room that takes the doors, windows and pictures, with a wall on its near side at row 6.
const GridRect kRoomBounds(8, 6, 6, 4);
constexpr GridPosition kOnTheWall{10, 6};
/// Free cells around what is put down, so that it stands clear of the room and of the land's edge.
constexpr int kClearance = 1;
/// How far one drag scrolls a shelf, in pixels.
constexpr float kScrollStep = 160;

/// A thing on a shelf, and the name that its test takes.
struct Listing {
    int id;
    const char* name;
};

/// Every thing on the shelves up to level 15, shelf by shelf. Each is bought by a player at the level that unlocks
/// it, who has just its price, in the currency that it costs.
constexpr Listing kWares[] = {
    // Kitchens.
    {200001, "PancakeGriddle"},
    {200002, "JuiceStand"},
    {200003, "Bakery"},
    {200004, "SoupKitchen"},
    {200005, "Dairy"},
    {200006, "BurgerGrill"},
    {200007, "CoffeeCart"},
    {200008, "PizzaOven"},
    {200009, "IceCreamParlour"},
    {200010, "SushiBar"},
    // Furniture, by room.
    {250101, "BistroTable"},
    {250102, "BistroChair"},
    {250105, "CakeCounter"},
    {250104, "RoundRug"},
    {250106, "CosySofa"},
    {250107, "FloorLamp"},
    {250108, "Bookcase"},
    {250109, "QuiltedBed"},
    {250110, "BubbleBath"},
    {250103, "PottedFern"},
    {250205, "FruitPainting"},
    {250111, "Jukebox"},
    // Garden decorations.
    {250003, "ParkBench"},
    {250005, "WishingWell"},
    {250006, "StreetLamp"},
    {250021, "Sandcastle"},
    {250022, "Snowman"},
    {250009, "ParasolTable"},
    {250010, "PicnicBlanket"},
    {250012, "BirdHouse"},
    {250014, "Scarecrow"},
    {250016, "DuckPond"},
    {250017, "Gazebo"},
    {250024, "FlowerCart"},
    {250025, "Bandstand"},
    {250019, "Windmill"},
    {250027, "Carousel"},
    // Plants.
    {250001, "FlowerBed"},
    {250004, "AppleTree"},
    {250011, "Sunflowers"},
    {250013, "VegetablePatch"},
    {250015, "CherryTree"},
    {250026, "TopiarySwan"},
    // Fences, gates and hedges.
    {250002, "GardenFence"},
    {250007, "GardenGate"},
    {250008, "BoxHedge"},
    // The special things, which grow a level when they have worked enough, and the pets' houses.
    {20001, "Arcade"},
    {250023, "RoseArbour"},
    {20011, "Jukebox"},
    {20101, "CatCafe"},
    {250018, "GrandFountain"},
    {250112, "Aquarium"},
    {250020, "GoldenChef"},
    {20501, "PupHouse"},
    {20511, "KittyHouse"},
    // Doors and windows.
    {250201, "CottageDoor"},
    {250202, "CafeDoor"},
    {250203, "CottageWindow"},
    {250204, "ShopWindow"}};

BuildingItemDescription& Ware(int id) {
    return *DescriptionDatabase::FindDescription<BuildingItemDescription>(id);
}

/// An ingredient, a thought or a material.
ItemDescription& Thought(int id) {
    return *DescriptionDatabase::FindDescription<ItemDescription>(id);
}

/// The first level at which the shop lets him have one.
int LevelOf(const BuildingItemDescription& ware) {
    const Requirements::RequirementGroup* group = ware.GetRequirements();
    const auto* limit = group ? group->FindRequirement<Requirements::ItemCountBasedRequirement>() : nullptr;
    if (!limit) {
        return ware.Level();
    }
    int level = 1;
    while (level < kLastLevel && limit->GetItemCountAtLevel(level) == 0) {
        ++level;
    }
    return level;
}

/// The next level of a building that its stockings upgrade, or null.
const FunctionalBuildingDescription* NextLevelOf(const BuildingItemDescription& ware) {
    const auto* works = ware.GetItemComponentDescription<FunctionalBuildingDescription>();
    return works && !FunctionalBuildingUtils::IsPetBuilding(ware) ? works->GetNextLevelDescription() : nullptr;
}

class ShelvesJourney : public EditingJourney, public testing::WithParamInterface<Listing> {
protected:
    /// On a plot with one bare room, at the level of the ware, with its price and what its works and its upgrade cost.
    /// The game data are read only during the log-in, so the player is prepared there.
    void EnterAtItsLevel(int id) {
        EnterPlot({}, {.prepare = [id](LocalPlayer& owner) { PrepareFor(Ware(id), owner); }});
    }

    static void PrepareFor(const BuildingItemDescription& ware, LocalPlayer& owner) {
        owner.SetLevel(&*LevelDatabase::Instance().GetLevelDescriptionFromLevel(LevelOf(ware)));
        owner.SetCoins(ware.GetCoinCost() + LaterCoins(ware));
        owner.SetPromoCash(ware.GetCashCost());
        for (const Ptr<CostDescription>& cost : LaterCosts(ware)) {
            if (const auto* item = As<ItemCostDescription>(cost)) {
                owner.AddItems(&Thought(item->ItemDescriptionId()), item->amount);
            }
        }
        if (NextLevelOf(ware)) {
            for (const int thought : kThoughts) {
                owner.AddItems(&Thought(thought), kThoughtsEach);
            }
        }
        const auto room = DescriptionDatabase::FindDescription<RoomItemDescription>(kRoom)->CreateRoomItem();
        room->CreateDefaultLayout(1, kRoomBounds).wallpapers.clear();
        owner.AddItem(room);
    }

    /// What its works and its upgrade cost beyond its price.
    static CostGroupDescription::Costs LaterCosts(const BuildingItemDescription& ware) {
        CostGroupDescription::Costs costs;
        if (const auto* works = ware.GetItemComponentDescription<BuildableBuildingDescription>();
            works && works->cost) {
            std::ranges::copy(works->cost->costs, std::back_inserter(costs));
        }
        if (const FunctionalBuildingDescription* next = NextLevelOf(ware); next && next->upgradeCost) {
            std::ranges::copy(next->upgradeCost->costs, std::back_inserter(costs));
        }
        return costs;
    }

    static int LaterCoins(const BuildingItemDescription& ware) {
        return CostGroupDescription(LaterCosts(ware)).GetCoinCost();
    }

    /// Its shelf, as a player finds it: the building button, the category, the sub tab.
    void OpenShelfOf(const BuildingItemDescription& ware) {
        game.Tap("BuildButton");
        game.Wait(1);
        for (const std::string& tab : {EnumName(ware.category) + "Tab", EnumName(ware.subcategory) + "Tab"}) {
            if (game.CanTap(tab)) {
                game.Tap(tab);
                game.Wait(0.5);
            }
        }
    }

    /// Drags the shelf along until the cell is wholly in view. The shelf makes its cells only as they come near.
    void ScrollTo(const std::string& cell) {
        const ScrollView& view =
            *Menus::shopMenu->GetCurrentShopPanel()->Object()->FindDescendant("View")->Get<ScrollView>();
        const Rect window = view.GetPanel().WorldViewRect();
        const Vec2 middle = FlipVertically(Target(view.Object()).Place().value());
        for (int drag = 0; drag < 20; ++drag) {
            const SceneObject* icon = game.Shows(cell + "/Icon") ? &game.Object(cell + "/Icon") : nullptr;
            const std::optional<Rect> place = icon ? WidgetBounds(*icon) : std::nullopt;
            if (place && place->y >= window.y && place->y + place->height <= window.y + window.height) {
                return;
            }
            // Up the screen to see what lies further down the shelf, whose y runs up.
            const bool isBelow = !place || place->y < window.y;
            const Vec2 step(0, isBelow ? -kScrollStep : kScrollStep);
            game.Drag(middle - step * 0.5f, middle + step * 0.5f, 0.4);
            game.Wait(0.6);
        }
        FAIL() << cell << " stays out of view";
    }

    /// Until the shop sells it, if it sells it only in a season.
    void WaitForItsSeason(const BuildingItemDescription& ware) {
        if (ware.IsAvailableNow(NowUtc())) {
            return;
        }
        const std::optional<DateTime> opening = ware.GetUpcomingAvailableTime(NowUtc());
        ASSERT_TRUE(opening) << ware.Name() << " is never sold";
        game.SkipTo(opening->AddSeconds(60));
        game.Wait(0.5);
    }

    /// The cell nearest the middle of the land where it fits, clear of the room and of everything else.
    static GridPosition FreeSpotFor(const BuildingItemDescription& ware) {
        if (ware.GetWallBuilding()) {
            return kOnTheWall;
        }
        const GridRect land = GameGrid::UnlockedBounds();
        const GroundMap& map = GameGrid::Map();
        std::optional<GridPosition> best;
        int bestDistance = 0;
        for (int x = land.XMin(); x + ware.Size().x <= land.XMax(); ++x) {
            for (int y = land.YMin(); y + ware.Size().y <= land.YMax(); ++y) {
                const GridRect plot = GridRect({x, y}, ware.Size()).Grown(kClearance);
                const bool isFree =
                    land.Contains(plot) && std::ranges::all_of(plot.GetGridPositions(), [&](auto cell) {
                        return map.IsValidForBuilding(cell, nullptr, GroundLayer::Default) && !map.GetRoom(cell);
                    });
                const int distance = plot.DistanceFromGridPosition(land.GetPositionInCentre());
                if (isFree && (!best || distance < bestDistance)) {
                    best = GridPosition{x, y};
                    bestDistance = distance;
                }
            }
        }
        return best.value();
    }

    /// Out of its cell into the world, there moved to its spot, and put down.
    void DragOutAndPutDown(const BuildingItemDescription& ware, GridPosition spot) {
        // From the middle of its picture, where a player puts his finger, whatever lies in front of it there.
        game.Press(FlipVertically(Target(ware.Name() + "/Icon/Picture").Place().value()));
        game.MoveTo(At(spot));
        game.Release();
        game.Wait(0.5);
        const EditBuilding* floating = Floating();
        ASSERT_TRUE(floating) << ware.Name() << " does not leave its cell: " << game.DescribeScreen();
        if (floating->EditingGridPosition() != spot) {
            DragTo(spot);
        }
        ASSERT_TRUE(floating->IsPlaceable()) << ware.Name() << " at " << spot.x << ", " << spot.y;
        LookAtIt(spot);
        Confirm("BuildingEditButtons/OK");
        // A pet's house asks for the pet's coat.
        if (game.Shows("PetPurchaseConfirmMenu")) {
            Confirm("PetPurchaseConfirmMenu/Confirm");
        }
        if (game.CanTap("ShopMenu/Exit")) {
            game.Tap("ShopMenu/Exit");
            game.Wait(0.5);
        }
    }

    void LookAtIt(GridPosition spot) {
        const Vec3 middle = GameGrid::ToWorldPosition(spot);
        GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(middle.x, middle.z, {}, {}, {}, 0);
        game.Wait(0.3);
    }

    /// Pays for its works where they cost something, skips them, and unwraps it.
    void Build(int kind) {
        const auto* works = Player().FindItem(kind)->FindComponent<Item::BuildableBuildingComponent>();
        if (works->IsBuildingUnpacked()) {
            return;
        }
        if (!works->IsBuilding(NowUtc()) && !works->CanBeUnpacked(NowUtc())) {
            game.Tap(Find(kind)->Content());
            Confirm("BuildableRepairMenu/Build");
        }
        game.Skip(Ware(kind).GetItemComponentDescription<BuildableBuildingDescription>()->buildTime + 1);
        game.Wait(0.5);
        game.Tap(Find(kind)->Content());
        game.WaitUntil([&] { return works->IsBuildingUnpacked(); }, "the unwrapping", 5);
    }

    /// A price in gems takes a second tap.
    void Confirm(const Target& button) {
        game.WaitFor(button, 2);
        for (int tap = 0; tap < 2 && game.CanTap(button); ++tap) {
            game.Tap(button);
            game.Wait(1);
        }
    }

    /// Stocked and collected as often as the next level asks, then upgraded, built and unwrapped.
    void Upgrade(const BuildingItemDescription& ware, const FunctionalBuildingDescription& next) {
        const auto* works = ware.GetItemComponentDescription<FunctionalBuildingDescription>();
        for (int stocking = 0; stocking < next.upgradeRestockCount; ++stocking) {
            game.Tap(Find(ware.id)->Content());
            game.WaitFor("FunctionalBuildingActivationMenu/Stock", 2);
            game.Tap("FunctionalBuildingActivationMenu/Stock");
            game.WaitUntilGone("FunctionalBuildingActivationMenu", 2);
            game.Skip(works->duration + 1);
            game.Wait(0.5);
            game.Tap(Find(ware.id)->Content());
            game.Wait(2);
        }
        game.Tap(Find(ware.id)->Content());
        game.WaitFor("FunctionalBuildingActivationMenu/Upgrade", 2);
        game.Tap("FunctionalBuildingActivationMenu/Upgrade");
        game.Wait(1);
        if (game.CanTap("ReplaceBuildingInstruction/Confirm")) {
            game.Tap("ReplaceBuildingInstruction/Confirm");
            game.Wait(1);
        }
        const int nextId = works->nextLevelId;
        ASSERT_TRUE(Player().FindItem(nextId)) << ware.Name() << ": " << game.DescribeScreen();
        Build(nextId);
    }
};

TEST_P(ShelvesJourney, IsBoughtAtItsLevelWithItsCurrencyDraggedOutPutDownAndUpgraded) {
    EnterAtItsLevel(GetParam().id);
    const BuildingItemDescription& ware = Ware(GetParam().id);
    WaitForItsSeason(ware);
    OpenShelfOf(ware);
    ScrollTo(ware.Name());
    EXPECT_FALSE(game.Shows(ware.Name() + "/Lock")) << "at level " << Player().LevelNumber();
    const GridPosition spot = FreeSpotFor(ware);
    DragOutAndPutDown(ware, spot);
    ASSERT_TRUE(Player().FindItem(ware.id)) << game.DescribeScreen();
    EXPECT_THAT(TakeEdits(), Contains(testing::AnyOf("PurchaseBuilding", "BuyPet")));
    EXPECT_EQ(Player().Cash(), 0);
    EXPECT_EQ(Player().Coins(), LaterCoins(ware));
    const FunctionalBuildingDescription* next = NextLevelOf(ware);
    if (ware.GetItemComponentDescription<BuildableBuildingDescription>()) {
        Build(ware.id);
    }
    if (next) {
        Upgrade(ware, *next);
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, ShelvesJourney, testing::ValuesIn(kWares),
                         [](const testing::TestParamInfo<Listing>& ware) {
                             return fmt::format("{}{}", ware.param.name, ware.param.id);
                         });

using ShelvesListJourney = Journey;

TEST_F(ShelvesListJourney, NamesEveryBuildingThatTheShopSellsUpToLevelFifteen) {
    EnterWorld();
    std::set<std::pair<int, std::string>> sold;
    for (const BuildingItemDescription* ware : DescriptionDatabase::FindDescriptions<BuildingItemDescription>()) {
        if (ware->category != ItemCategory::None && ware->IsPurchasable() && !ware->IsHiddenInShop() &&
            LevelOf(*ware) <= kLastLevel) {
            sold.emplace(ware->id, ware->Name());
        }
    }
    std::set<std::pair<int, std::string>> listed;
    for (const Listing& ware : kWares) {
        listed.emplace(ware.id, ware.name);
    }
    EXPECT_EQ(sold, listed);
}

}  // namespace
