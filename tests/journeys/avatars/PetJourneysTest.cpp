/*
 * Follows a pet from the shop to its house, on its walks, through new coats and a bigger house,
 * and into and out of the stash. The tests act through the menus, then compare the pet's
 * component, the figures in the town and the journalled methods. Most start from WithPup, which
 * prepares a built and named pup before the world runs. Time is moved with Skip for cooldowns and
 * with waits for animations, and a later step often relies on the time that has passed before it.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widget.h"
#include "game/actors/GameActor.h"
#include "game/actors/behaviours/PetBehaviour.h"
#include "game/avatars/pets/PetBuilding.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/ShopMenu.h"
#include "game/market/shop/cells/PetShopEntries.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"
#include "tests/support/TownRoads.h"
#include "tools/drive/PreparedPlayer.h"

namespace {

using testing::ElementsAre;

constexpr int kPupHouse = 20501;
// What the pup house turns into when it is upgraded; the tests reach it at bond level 3.
constexpr int kPupVilla = 20502;
// The swatches in the menus have names of their own: 0002 picks this coat and 0003 picks kBiscuit,
// while 0001 is a free one.
constexpr int kChestnut = 4500002;
constexpr int kBiscuit = 4500003;
constexpr int kBiscuitCoins = 150;
// In seconds, as game.Skip takes them: 1200 until the bond can be claimed, and 7200 below for the
// time that the treats last.
constexpr double kCooldown = 20 * 60;
constexpr double kStocked = 2 * 3600;
constexpr int kCollectCoins = 60;
// How long to wait until the shop cell shows another coat. If the cell turns more slowly than
// this, the first test fails.
constexpr double kColorPreviewSeconds = 3;

// Takes launch options so that the Spanish fixture can start the same journeys in another
// language.
class PetJourney : public Journey {
protected:
    explicit PetJourney(LaunchOptions options = {}) : Journey(std::move(options)) {}

    // House() and Pet() look the pet up at each call. A restart builds the town anew, so ask again
    // instead of keeping the result across one.
    static Building* House() { return TownRoads::FindPetHouse(); }
    static PetHouseBuildingComponent& Pet() { return TownRoads::PetOfTheTown(); }

    /// Without what the rest of the town journals meanwhile.
    std::vector<std::string> TakePetMethods() {
        std::vector<std::string> methods = TakeMethods();
        // Matches on "Pet" in the name, as in BuyPet or StartPet. Commands about buildings in
        // general, such as UnstashBuildingItem, do not pass, and the stash test reads the
        // unfiltered list for that reason.
        std::erase_if(methods, [](const std::string& method) { return method.find("Pet") == std::string::npos; });
        return methods;
    }

    /// A pup house that stands built and named at 10, 5.
    static void WithPup(LocalPlayer& player) {
        auto* pet = PlaceBuilt(player, kPupHouse, {12, 6}).FindComponent<PetHouseBuildingComponent>();
        // Coat and name are set on the component itself, without a menu. Tests that check the
        // journal call TakeMethods() after entering the world, so that nothing from the
        // preparation is left in it.
        pet->TryEquipItem(DescriptionDatabase::FindDescription<PetPartItemDescription>(kChestnut));
        pet->TryChangeName("Rex");
    }
};

TEST_F(PetJourney, APupIsBoughtInTheCoatThatWasPickedAndNamed) {
    EnterWorld({.level = 5, .coins = 3000});
    Menus::shopMenu->ShowShopItem(kPupHouse);
    game.Wait(1.5);
    KeepShot("shop");
    const auto* cell = game.Object("PupHouse").Get<PetBuildingShopEntry>();
    const PetPartItemDescription* shown = cell->PetColorItemSelected();
    ASSERT_TRUE(shown);
    game.Wait(kColorPreviewSeconds);
    EXPECT_NE(cell->PetColorItemSelected(), shown) << "the coats take turns";
    // Dragging the icon out of the shop onto the ground is what starts the placing of the house.
    // The two assertions below guard the steps that need it.
    game.Drag(game.Object("PupHouse").FindChild("Icon"), Vec2(660, 460));
    KeepShot("dragged");
    ASSERT_TRUE(GameGround::Instance()->GetGameMode<EditingMode>());
    ASSERT_TRUE(GameGround::Instance()->GetGameMode<EditingMode>()->GetEditBuilding());
    game.Tap("BuildingEditButtons/OK");
    game.Wait(0.5);
    KeepShot("purchase");
    game.Tap("Colors/0002");
    game.Tap("PetPurchaseConfirmMenu/Confirm");
    game.Wait(1);
    KeepShot("bought");
    auto* chestnut = DescriptionDatabase::FindDescription<PetPartItemDescription>(kChestnut);
    EXPECT_EQ(Pet().GetEquippedItem(ItemCategory::FurColor), chestnut);
    // The pet comes with a name drawn for it. It is kept because the refused name must fall back
    // to it and the purchase command must carry it.
    const std::string drawn = Pet().Name().value_or("");
    EXPECT_FALSE(drawn.empty());
    game.Tap("ShopMenu/Exit");
    game.Wait(1);
    game.Tap(House()->Object()->Name());
    game.Wait(2);
    KeepShot("unpacked");
    game.Tap("NameInput/Field");
    TextInput::Focused()->SetValue("");
    game.Type("R");
    game.PressKey(Key::Return);
    EXPECT_EQ(game.Object("NameInput/Field").Get<TextInput>()->Value(), drawn) << "too short, so the old name is back";
    game.Tap("NameInput/Field");
    TextInput::Focused()->SetValue("");
    // The emoji is dropped on the way, so the pet is called "Rex" in the town and in the command.
    game.Type("Rex🐶");
    game.PressKey(Key::Return);
    KeepShot("named");
    game.Tap("PetNameMenu/Done");
    game.Wait(1);
    KeepShot("home");
    EXPECT_EQ(Pet().Name(), "Rex");

    // The full commands are needed here and not just their names, so the journal is flushed before
    // they are taken.
    FlushJournal();
    std::vector<JsonValue> bought;
    std::vector<std::string> methods;
    for (const JsonValue& command : TakeCommands()) {
        const std::string method = command["method"].AsString();
        if (method.find("Pet") != std::string::npos) {
            // Both lists grow together, so bought[0] is the command behind methods[0]. The
            // assertion on the methods also guards the indices used after it.
            methods.push_back(method);
            bought.push_back(command);
        }
    }
    // The name that was too short must leave no command: there is one ChangePetName, and it holds
    // the accepted name.
    ASSERT_THAT(methods, ElementsAre("BuyPet", "ChangePetName"));
    EXPECT_EQ(bought[0]["name"].AsString(), drawn);
    EXPECT_EQ(bought[0]["equippedItemIds"][0].AsInt(), kChestnut);
    EXPECT_EQ(bought[1]["name"].AsString(), "Rex");
    EXPECT_TRUE(Pet().Owner());
    // The house keeps a figure of its own for the pet; it is active while the pet is at home.
    EXPECT_EQ(House()->Object()->Get<PetBuilding>()->Pet()->IsActiveSelf(), true) << "it waits at home";
}

TEST_F(PetJourney, AStockedPupWalksOutIsPettedAndGoesHomeCloserToItsOwner) {
    EnterWorld({.level = 5, .coins = 1000, .prepare = WithPup});
    TakeMethods();
    PetBuilding& building = *House()->Object()->Get<PetBuilding>();
    EXPECT_FALSE(building.WalkingPet());

    game.Tap(House()->Object());
    game.WaitFor("PetActivationMenu", 1);
    KeepShot("activation");
    // Rectangles in world space can be compared across different parents. A part lies inside the
    // well when its intersection with the well is the part itself.
    const auto rectOf = [&](const std::string& path) { return game.Object(path).Get<Widget>()->WorldRect(); };
    const Rect well = rectOf("PetActivationMenu/Left");
    for (const char* part : {"PetActivationMenu/Left/NameInput/Field", "PetActivationMenu/Left/NameInput/Dice"}) {
        EXPECT_EQ(rectOf(part).Intersection(well), rectOf(part)) << part << " stays inside the well around the pet";
    }
    EXPECT_EQ(game.TextOf("PetActivationMenu/Treats/Grid/CostEntry/Label"), "40") << "the price, not the purse";
    game.Tap("PetActivationMenu/Stock");
    game.WaitUntilGone("PetActivationMenu", 1);
    EXPECT_THAT(TakePetMethods(), ElementsAre("StartPet"));
    // Two figures share the role: the walking one exists while the pet is out, and the one in the
    // house is switched off for that time.
    ASSERT_TRUE(building.WalkingPet());
    EXPECT_FALSE(building.Pet()->IsActiveSelf()) << "the pet is out";
    EXPECT_FALSE(building.WalkingPet()->BondIndicator()) << "the bond has a cooldown";

    game.Skip(kCooldown);
    game.Wait(1);
    // Good only as long as the pup is out. Once it may have gone home, the test asks the building
    // again and leaves this reference alone.
    PetBehaviour& walker = *building.WalkingPet();
    EXPECT_TRUE(walker.BondIndicator());
    KeepShot("claimable");
    game.Tap(walker.GetGameActor()->ActorContent());
    game.Wait(1);
    EXPECT_THAT(TakePetMethods(), ElementsAre("ClaimPetBond"));
    // The claimed points are merely pending. They count toward the bond when the house is
    // collected, which lifts it to level 2 further down.
    EXPECT_EQ(Pet().PendingBondExp(), 5);
    EXPECT_FALSE(walker.BondIndicator());

    // Together with the cooldown this goes past the two hours of the treats, so the pup turns
    // back. The walk home takes time of its own, hence the wait.
    game.Skip(kStocked);
    game.WaitUntil([&] { return !building.WalkingPet(); }, "the pup to walk home");
    EXPECT_TRUE(building.Pet()->IsActiveSelf());

    // Read before the tap, because that tap already collects the coins.
    const int coins = Player().Coins();
    game.Tap(House()->Object());
    game.Wait(0.5);
    ASSERT_TRUE(building.BondLevelIndicator());
    KeepShot("collected");
    EXPECT_THAT(TakePetMethods(), ElementsAre("CollectPet"));
    EXPECT_EQ(Pet().BondLevel(), 2);
    game.WaitUntil([&] { return !building.BondLevelIndicator(); }, "the bond bar to finish");
    game.Wait(2);
    // Strictly more than the 60 for collecting: the new bond level pays coins as well, and they
    // land after the bar has finished.
    EXPECT_GT(Player().Coins(), coins + kCollectCoins) << "the level-up's coins have landed too";
    EXPECT_TRUE(Player().GetPendingLootRewards().empty());
}

TEST_F(PetJourney, ACloseFriendGetsANewCoatAndABiggerHouseAndKeepsThemAfterARestart) {
    EnterWorld({.level = 5, .coins = 3000, .prepare = [](LocalPlayer& player) {
                    WithPup(player);
                    // Level 3 is where the villa opens, so the upgrade button can be tapped in the
                    // same visit.
                    player.FindItemComponent<PetHouseBuildingComponent>()->SetBondLevel(3);
                }});
    TakeMethods();
    game.Tap(House()->Object());
    game.WaitFor("PetActivationMenu", 1);
    // The menu opens on the coat that the pet wears, so it offers to keep it. The test then goes
    // on to a free coat and to one with a price, to see the footer in each state.
    game.Tap("Coat/Entry");
    game.WaitFor("PetSwapColorConfirmMenu", 1);
    EXPECT_TRUE(game.Shows("PetSwapColorConfirmMenu/Keep"));
    EXPECT_FALSE(game.Shows("PetSwapColorConfirmMenu/Footer/Costs")) << "keeping the coat costs nothing";
    game.Tap("Colors/0001");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("PetSwapColorConfirmMenu/Confirm"));
    EXPECT_FALSE(game.Shows("PetSwapColorConfirmMenu/Footer/Costs")) << "a free coat leaves no empty price";
    game.Tap("Colors/0003");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("PetSwapColorConfirmMenu/Footer/Costs"));
    KeepShot("swap");
    game.Tap("PetSwapColorConfirmMenu/Confirm");
    game.WaitUntilGone("PetSwapColorConfirmMenu", 1);
    EXPECT_THAT(TakePetMethods(), ElementsAre("EquipPetPart"));
    EXPECT_EQ(Pet().GetEquippedItem(ItemCategory::FurColor)->id, kBiscuit);
    // Trying the other coats costs nothing: 3000 less 150 leaves 2850.
    EXPECT_EQ(Player().Coins(), 3000 - kBiscuitCoins);

    game.Wait(0.5);
    KeepShot("upgradable");
    game.Tap("Upgrade/Button");
    game.Wait(1);
    EXPECT_THAT(TakePetMethods(), ElementsAre("UpgradePet"));
    EXPECT_EQ(House()->GetBuildingItem()->description->id, kPupVilla);

    // Coat, name, bond and house must come from the saved state, as the objects of the first run
    // are gone.
    RestartIntoWorld();
    EXPECT_EQ(House()->GetBuildingItem()->description->id, kPupVilla);
    EXPECT_EQ(Pet().Name(), "Rex");
    EXPECT_EQ(Pet().BondLevel(), 3);
    EXPECT_EQ(Pet().GetEquippedItem(ItemCategory::FurColor)->id, kBiscuit);
}

/// The heart's bar fills toward the next bond level. A second bar shows the way to the next house only while that
/// waits for more than the next level; once the next level moves him, the heart's bar alone is the way there.
TEST_F(PetJourney, TheKennelShowsOneBarForEachGoal) {
    EnterWorld({.level = 5, .coins = 3000, .prepare = [](LocalPlayer& player) { WithPup(player); }});
    struct Case {
        int bondLevel;
        bool isTheMoveBarShown;
        bool canMove;
    };
    // The villa needs bond 3. At 1 it is two levels away, so the second bar shows; at 2 the next
    // level is enough, and the label remains without that bar; at 3 the label gives way to the
    // button.
    for (const Case row : {Case{1, true, false}, Case{2, false, false}, Case{3, false, true}}) {
        SCOPED_TRACE(row.bondLevel);
        // Set while the menu is closed, so that it opens with the new level.
        Pet().SetBondLevel(row.bondLevel);
        game.Tap(House()->Object());
        game.WaitFor("PetActivationMenu", 1);
        WaitUntilAtRest();
        EXPECT_TRUE(game.Shows("PetActivationMenu/Bond/Bar"));
        EXPECT_EQ(game.Shows("PetActivationMenu/Progress/Bar"), row.isTheMoveBarShown);
        EXPECT_EQ(game.Shows("PetActivationMenu/Progress/Label"), !row.canMove);
        EXPECT_EQ(game.Shows("PetActivationMenu/Upgrade/Button"), row.canMove);
        KeepShot("pet-house-bond-" + std::to_string(row.bondLevel));
        ExpectWholeAtEverySize("the kennel at bond level " + std::to_string(row.bondLevel));
        // Closes the menu, so that the next row can tap the house and open it afresh.
        game.PressKey(Key::Escape);
        game.WaitUntilGone("PetActivationMenu", 1);
    }
}

TEST_F(PetJourney, AStashedPetComesBackUnderItsOwnName) {
    EnterWorld({.level = 5, .prepare = [](LocalPlayer& player) {
                    // Made by hand because WithPup puts its house into the town, while this one
                    // has to go straight into the stash.
                    const Ptr<Item::BuildingItem> house =
                        As<BuildingItemDescription>(DescriptionDatabase::FindDescription<ItemDescription>(kPupHouse))
                            ->CreateBuildingItem();
                    house->FindComponent<Item::BuildableBuildingComponent>()->SetBuilt();
                    house->FindComponent<PetHouseBuildingComponent>()->TryChangeName("Rex");
                    player.StashNewItem(house);
                }});
    TakeMethods();
    game.Tap("BuildButton");
    game.Wait(1);
    game.Tap("PremiumTab");
    game.Tap("StashedPetsTab");
    game.Wait(1);
    KeepShot("stashed");
    EXPECT_EQ(game.TextOf("000/Name"), "Rex");
    game.Drag(game.Object("000").FindChild("Icon"), Vec2(660, 460));
    game.Tap("BuildingEditButtons/OK");
    game.Wait(1);
    // Other commands of the town may be in the list too, so the test asks whether this one is
    // among them.
    EXPECT_THAT(TakeMethods(), testing::Contains("UnstashBuildingItem"));
    EXPECT_EQ(Pet().Name(), "Rex");
    EXPECT_FALSE(game.Shows("StashedPetsTab")) << "the stash holds no pet now";
}

}  // namespace

namespace {

class SpanishPetJourney : public PetJourney {
protected:
    SpanishPetJourney() : PetJourney(LaunchOptions{.language = "Spanish"}) {}
};

}  // namespace

/// A pup not yet close enough for the villa: the house says, of him, when he moves into it, and says it whole.
TEST_F(SpanishPetJourney, ThePetHouseSaysWhenThePetMovesHouse) {
    // The bond is left as it starts, below 3, because the label gives way to the upgrade button
    // once the pet can move.
    EnterWorld({.level = 5, .coins = 3000, .prepare = [](LocalPlayer& player) { WithPup(player); }});
    game.Tap(House()->Object());
    game.WaitFor("PetActivationMenu", 1);
    game.Wait(0.5);
    KeepShot("pet-house-spanish");
    EXPECT_EQ(game.TextOf("PetActivationMenu/Progress/Label"), "Con el vínculo 3, tu mascota se muda");
    const SceneObject& label = game.Object("PetActivationMenu/Progress/Label");
    // The printed rectangle is in the label's own space and has to be carried into world space
    // before it can be compared with the widget's rectangle.
    const Rect printed = TransformRect(label.WorldMatrix(), label.Get<Label>()->PrintedRect());
    const Rect box = label.Get<Widget>()->WorldRect();
    // Text that ran over an edge would be cut by the intersection, and the two rectangles would
    // differ.
    EXPECT_EQ(box.Intersection(printed), printed) << "the whole text in its place";
}
