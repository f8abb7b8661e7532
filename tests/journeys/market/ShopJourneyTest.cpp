/*
 * Plays the game's shop from the outside: each test enters a world at a chosen level, works the
 * shop by taps, drags and typed text or by calls on Menus::shopMenu, and then checks the screen,
 * the player's state or the requests that went to the backend. Widgets are found by name paths
 * such as "TestGnome/Lock", so renaming one breaks the tests that use it. Tests that need their
 * own item call ChangeGameData before EnterWorld. Waits stand between an action and its check
 * because panels and cards take time to slide into place.
 */
#include "app/LocalBackend.h"
#include "backend/services/Downloads.h"
#include "engine/render/Screen.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/market/shop/ShopMenu.h"
#include "game/market/shop/panels/ShopPanel.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "game/world/editing/EditBuilding.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"
#include "tools/drive/Unfinished.h"

namespace {

using testing::Contains;
using testing::Not;

// The drag test relies on its price of 50 coins, and both tests that use it on the widget name
// JuiceStand.
constexpr int kJuiceStand = 200002;
// Has to match the id written out as text in kGnomeRecord and in the themed record further down.
constexpr int kGnome = 259001;

/// A Limited ornament that level 3 unlocks, at the far end of its shelf.
constexpr std::string_view kGnomeRecord = R"(
  <buildingItem id="259001" name="TestGnome" prefab="Buildings/Garden/ParkBench" sizeX="1" sizeY="1" stashable="true"
                category="Outdoor" subcategory="Decorations" itemType="Limited" shopOrder="9999">
    <cost><coin amount="40"/></cost>
    <requirements><playerLevelRequirement level="3"/></requirements>
  </buildingItem>)";

// Holds the steps the shop tests share. Inheriting Journey's constructors lets a derived fixture
// start the game with other launch options.
class ShopJourney : public Journey {
protected:
    using Journey::Journey;

    // Needs a shelf to be open. GetCurrentShopPanel() gives null while the shop is collapsed, as
    // it is while a building is being dragged out, and this dereferences it unchecked.
    static ShopPanel& CurrentPanel() { return *Menus::shopMenu->GetCurrentShopPanel(); }

    // Leaves the spared item as the one unviewed badge. The list is edited before it is handed
    // back, so {5, 259001, 9} with 259001 spared marks 5 and 9 as viewed. If the spared id is not
    // in the list, every badge is marked.
    static void SeeAllBadgesBut(int spared) {
        std::vector<int> ids = Player().GetUnviewedBadgedItems();
        std::erase(ids, spared);
        Player().SetBadgedItemsViewed(ids);
    }

    /// Through the level-up menu, and what follows it.
    void LevelUp() {
        // The extra three seconds let whatever follows the menu finish before the next tap or
        // check.
        LevelUpByTheMenu();
        game.Wait(3);
    }

    // Goes straight to the item's cell, then waits for the panel to settle so that the cell can be
    // looked up and pressed.
    void ShowItem(int itemId) {
        Menus::shopMenu->ShowShopItem(itemId);
        game.Wait(1.5);
    }

    // Tells whether a badge change for the item was sent, where the list is "unviewIds" for a new
    // badge or "viewIds" for one that has been seen. A request carries a batch of commands, so
    // every command of every exchange is searched until the id turns up.
    bool WasJournalled(const std::string& list, int itemId) {
        // Comes first so that badge changes still waiting to be sent are among the exchanges
        // searched.
        FlushJournal();
        for (const Exchange& exchange : game.Wire("UpdateBadgeStates")) {
            const JsonValue request = exchange.RequestJson();
            for (const JsonValue& command : request["batch"].Items()) {
                if (std::ranges::count(command[list].Items(), JsonValue(itemId)) > 0) {
                    return true;
                }
            }
        }
        return false;
    }
};

// The gnome stands at the end of its shelf, so its label is on screen after a plain tap on the
// build button only if the shop opened at it by itself.
TEST_F(ShopJourney, OpensAtWhatALevelUnlockedUntilItHasBeenSeen) {
    ChangeGameData(kGnomeRecord);
    // One level below the gnome's requirement of 3, so the single level-up is what unlocks it.
    EnterWorld({.level = 2});
    game.Wait(0.2);
    LevelUp();
    EXPECT_TRUE(WasJournalled("unviewIds", kGnome));
    // With other badges left, the shop could open at one of those instead.
    SeeAllBadgesBut(kGnome);

    game.Tap("BuildButton");
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("TestGnome/NewLabel"));
    game.Tap("ShopMenu/Exit");
    EXPECT_TRUE(GameGround::Instance()->IsPlaying());
    EXPECT_TRUE(WasJournalled("viewIds", kGnome));

    // A fresh start shows that the viewed state was kept and does not merely live in the running
    // menu.
    RestartIntoWorld();
    ShowItem(kGnome);
    // Without this check the next one would also pass if the cell were missing altogether.
    EXPECT_TRUE(game.Shows("TestGnome"));
    EXPECT_FALSE(game.Shows("TestGnome/NewLabel"));
}

// Follows one building through press, drag, release and confirmation, checking the coins and the
// requests both before and after the confirmation.
TEST_F(ShopJourney, ABuildingIsDraggedOutFollowsTheFingerAndIsPaidOnlyWhenItIsPutDown) {
    EnterWorld({.level = 3, .coins = 500});
    ShowItem(kJuiceStand);
    game.Press("JuiceStand/Icon");
    game.MoveTo(Target::InWorld(GameGrid::ToWorldPosition({14, 10})));
    EXPECT_FALSE(Menus::shopMenu->GetCurrentShopPanel()) << "the panel collapses";
    // The pointer is kept to compare with after the release: the same object must still be in
    // editing then, neither placed nor dropped.
    const EditBuilding* stand = GameGround::Instance()->GetGameMode<EditingMode>()->GetEditBuilding();
    ASSERT_TRUE(stand);
    const GridPosition first = stand->EditingGridPosition();
    // From cell (14, 10) to (10, 6) is four cells back on both axes. With the tolerance of 1, a
    // shift from -5 to -3 passes.
    game.MoveTo(Target::InWorld(GameGrid::ToWorldPosition({10, 6})));
    // The finger holds the stand where it took it, which is a cell either way.
    EXPECT_NEAR(stand->EditingGridPosition().x - first.x, -4, 1);
    EXPECT_NEAR(stand->EditingGridPosition().y - first.y, -4, 1);
    game.Release();
    EXPECT_EQ(GameGround::Instance()->GetGameMode<EditingMode>()->GetEditBuilding(), stand) << "it floats";
    EXPECT_EQ(Player().Coins(), 500);
    EXPECT_THAT(TakeMethods(), Not(Contains("PurchaseBuilding")));

    // This tap is what pays: 500 coins less the stand's 50 leaves 450, and only now may
    // PurchaseBuilding be among the requests.
    game.Tap("BuildingEditButtons/OK");
    game.Wait(1);
    EXPECT_EQ(Player().Coins(), 450);
    EXPECT_TRUE(game.Shows("WorkstationPanel")) << "the tab it came from slides back";
    EXPECT_THAT(TakeMethods(), Contains("PurchaseBuilding"));
}

TEST_F(ShopJourney, AnArcadeIsDraggedOutOfThePremiumShelfByTheMiddleOfItsPicture) {
    constexpr int kArcade = 20001;
    EnterWorld({.level = 7, .coins = 1000});
    game.Tap("BuildButton");
    game.Tap("PremiumTab");
    game.Wait(0.5);
    // Where a player puts his finger, whatever lies in front of it there.
    game.Press(FlipVertically(Target("Arcade/Picture").Place().value()));
    game.MoveTo(Target::InWorld(GameGrid::ToWorldPosition({10, 6})));
    game.Release();
    // Stops the test here if the drag took nothing, since the OK button tapped next belongs to a
    // building being edited.
    ASSERT_TRUE(GameGround::Instance()->GetGameMode<EditingMode>()->GetEditBuilding()) << game.DescribeScreen();
    game.Tap("BuildingEditButtons/OK");
    game.Wait(1);
    // The arcade costs 250 of the 1000 coins.
    EXPECT_EQ(Player().Coins(), 750);
    EXPECT_TRUE(Player().FindItem(kArcade));
    EXPECT_THAT(TakeMethods(), Contains("PurchaseBuilding"));
}

// The lock is looked at before and after the level-up within one session, with no restart between,
// so the shop has to pick up the new level by itself.
TEST_F(ShopJourney, ALevelUpUnlocksAnItemWithoutAReload) {
    ChangeGameData(kGnomeRecord);
    EnterWorld({.level = 2, .coins = 500});
    ShowItem(kGnome);
    EXPECT_TRUE(game.Shows("TestGnome/Lock"));
    game.Tap("ShopMenu/Exit");

    LevelUp();
    ShowItem(kGnome);
    EXPECT_FALSE(game.Shows("TestGnome/Lock"));
    // A missing lock picture alone would not prove much; the gnome must also come off the shelf
    // when dragged into the world.
    game.Drag("TestGnome/Icon", Vec2(800, 400));
    EXPECT_TRUE(GameGround::Instance()->GetGameMode<EditingMode>()->GetEditBuilding());
}

TEST_F(ShopJourney, AThemedItemIsListedOnlyInItsHour) {
    // Ties the gnome to a theme tag that is valid for one hour. It has no level requirement, so
    // the hour alone decides whether it is listed.
    ChangeGameData(R"(
      <themeTag id="179901" name="Elevenses">
        <times><specificTime startDate="2025-06-03T10:00:00Z" endDate="2025-06-03T11:00:00Z"/></times>
      </themeTag>
      <buildingItem id="259001" name="TestGnome" prefab="Buildings/Garden/ParkBench" sizeX="1" sizeY="1"
                    category="Outdoor" subcategory="Decorations" itemType="Limited">
        <cost><coin amount="40"/></cost>
        <themeTags><themeTag id="179901"/></themeTags>
      </buildingItem>)");
    EnterWorld({.level = 3});
    // The record's start date has to stay exactly one day after Driver::StartTime(), or the
    // minutes below no longer fall around the opening.
    const DateTime opening = Driver::StartTime() + TimeSpan::FromDays(1);
    // Probes one minute either side of both ends of the hour. The minutes rise, so the clock is
    // only ever moved forwards.
    for (const auto& [minute, isListed] : {std::pair(-1, false), {1, true}, {59, true}, {61, false}}) {
        game.SkipTo(opening.AddSeconds(minute * 60));
        // Opened by subcategory and not by item, because outside the hour the gnome has no cell to
        // go to.
        Menus::shopMenu->ShowSubcategory(ItemCategory::Outdoor, ItemSubcategory::Decorations);
        game.Wait(1);
        const auto isGnome = [](const ShopItemDescription* item) { return item->id == kGnome; };
        EXPECT_EQ(std::ranges::any_of(CurrentPanel().ShopItems(), isGnome), isListed) << minute;
        // Closes the shop so that the next round opens it anew at the later time.
        game.Tap("ShopMenu/Exit");
    }
}

// Publishes a second set of game data while the game is running, then restarts twice: the first
// start has to fetch it, the second has to manage with what was kept.
TEST_F(ShopJourney, APriceFromNewerGameDataShowsAndIsDownloadedOnce) {
    const auto showsPrice = [&](const char* price) {
        ShowItem(kGnome);
        return game.TextOf("TestGnome/Price") == price;
    };
    ChangeGameData(kGnomeRecord);
    EnterWorld({.level = 3});
    EXPECT_TRUE(showsPrice("40"));

    std::string dearer(kGnomeRecord);
    // Replaces the first "40" in the record, which is the coin amount. An earlier attribute
    // containing "40" would be changed in its place, and a record without it would make replace
    // throw.
    dearer.replace(dearer.find("40"), 2, "75");
    // The balanceVersion in the settings and the version given to PublishBalance below are both 2
    // and have to be changed together.
    const std::string file =
        BalanceFileWith(dearer + R"(<serverSettings id="800001" gameEnabled="true" balanceVersion="2"/>)");
    GetBackend().server.WithStore([&](Backend::Store& store) { Backend::PublishBalance(store, 2, file); });
    for (int start = 0; start < 2; ++start) {
        RestartIntoWorld();
        EXPECT_TRUE(showsPrice("75"));
    }
    // One exchange over two starts means that the second start did not download the file again.
    EXPECT_EQ(game.Wire("zarvo_balance_2").size(), 1u);
}

TEST_F(ShopJourney, AVerticalDragOnlyScrolls) {
    EnterWorld({.level = 3, .coins = 500});
    ShowItem(kJuiceStand);
    // Read after ShowItem has settled, because going to an item may itself scroll the shelf.
    const Vec2 before = CurrentPanel().GetScrollPosition();
    game.Press("JuiceStand/Icon");
    // The first move starts the scroll. The second then runs 780 units sideways at the same
    // height, a distance that would carry a building well into the world, yet the gesture must
    // remain a scroll and take nothing out.
    game.MoveTo(Vec2(20, 10), 0.2);
    game.MoveTo(Vec2(800, 10), 0.2);
    game.Release();
    EXPECT_FALSE(GameGround::Instance()->GetGameMode<EditingMode>()->GetEditBuilding());
    EXPECT_GT(CurrentPanel().GetScrollPosition().y, before.y);
}

// The shop stands on Plants while the only match is under Decorations. That tells the count over
// all tabs apart from the marks on single tabs and from the message on the open shelf.
TEST_F(ShopJourney, TheFilterCountsEverySubTabAndTakesAnyText) {
    ChangeGameData(kGnomeRecord);
    EnterWorld({.level = 7});
    Menus::shopMenu->ShowSubcategory(ItemCategory::Outdoor, ItemSubcategory::Plants);
    game.Wait(1);
    game.Tap("ShopMenu/Search");
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("CurrentFilter")) << "no empty word beside the glass";
    EXPECT_FALSE(game.Shows("Results")) << "nor an empty line under the field";
    // Typed in capitals to show that case does not matter; the label gives it back in small
    // letters.
    game.Type("TESTGN");
    EXPECT_EQ(game.TextOf("Results"), "1 found");
    EXPECT_EQ(game.TextOf("CurrentFilter/Label"), "testgn");
    EXPECT_TRUE(game.Shows("OutdoorTab/Match"));
    EXPECT_TRUE(game.Shows("OutdoorPanel/DecorationsTab/Match"));
    EXPECT_FALSE(game.Shows("PlantsTab/Match"));
    EXPECT_TRUE(game.Shows("OutdoorPanel/NoMatch"));

    // The space makes it more than one word, which is answered with a hint in place of a count.
    game.Type(" x");
    EXPECT_EQ(game.TextOf("Results"), "One word at a time, please");
    game.Type("%[FF0000]\\İ🍕{}");
    // Tapping the shown filter drops it: the marks go and the shelf has its items again.
    game.Tap("CurrentFilter");
    EXPECT_FALSE(game.Shows("OutdoorTab/Match"));
    EXPECT_FALSE(game.Shows("FilterMenu"));
    EXPECT_FALSE(CurrentPanel().ShopItems().empty());
}

// Wallpaper is bought with a button in its own cell and never dragged, so the request is
// PurchaseItems and not PurchaseBuilding.
TEST_F(ShopJourney, AWallpaperIsBoughtInItsLockedCell) {
    EnterWorld({.level = 7, .coins = 500});
    Menus::shopMenu->ShowSubcategory(ItemCategory::Construction, ItemSubcategory::Wallpaper);
    game.Wait(1.5);
    game.Tap("ShopMenu/Search");
    game.Wait(0.5);
    game.Type("cherry");
    EXPECT_EQ(game.TextOf("Results"), "2 found") << "the wallpaper and the cherry tree";
    EXPECT_TRUE(game.Shows("OutdoorTab/Match"));
    EXPECT_TRUE(game.Shows("ConstructionTab/Match"));
    EXPECT_TRUE(game.Shows("WallpaperTab/Match"));
    EXPECT_FALSE(game.Shows("TilesTab/Match"));
    // Closing the search box keeps the filter, unlike tapping CurrentFilter, so the wallpaper
    // shelf is down to its one match.
    game.Tap("CloseFilter");
    game.Wait(0.5);
    EXPECT_EQ(CurrentPanel().ShopItems().size(), 1u);
    game.Tap("CherryPrint/Buy");
    game.WaitFor("CherryPrint/Owned", 1);
    // The print costs 300 of the 500 coins.
    EXPECT_EQ(Player().Coins(), 200);
    EXPECT_THAT(TakeMethods(), Contains("PurchaseItems"));
}

TEST_F(ShopJourney, LeavingTheShopReportsItsMinutesAndPurchasesAndAPauseStartsAfresh) {
    EnterWorld({.level = 7, .coins = 500});
    Menus::shopMenu->ShowSubcategory(ItemCategory::Construction, ItemSubcategory::Wallpaper);
    game.Wait(1.5);
    game.Tap("RoseDots/Buy");
    game.WaitFor("RoseDots/Owned", 1);
    // With the 1.5 seconds above and up to one second for the purchase, the first visit lasts
    // about 30 seconds, or 0.5 minutes. The tolerance of 0.03 is 1.8 seconds.
    game.Wait(28);
    // The pause ends the first visit and reports it; the resume begins another with its time and
    // purchases at zero.
    game.Pause();
    game.Resume();
    game.Wait(6);
    game.Tap("ShopMenu/Exit");

    // One report from the pause and one from the exit. The second covers the 6 seconds since the
    // resume, which is 0.1 minutes.
    const std::vector<JsonValue> exits = Collected("exitShop");
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_NEAR(exits[0]["minsInShop"].AsDouble(), 0.5, 0.03);
    EXPECT_EQ(exits[0]["itemsShopPurchased"].AsInt(), 1);
    EXPECT_NEAR(exits[1]["minsInShop"].AsDouble(), 0.1, 0.02) << "counted from the resume";
    EXPECT_EQ(exits[1]["itemsShopPurchased"].AsInt(), 0);
    const std::vector<JsonValue> purchases = Collected("purchaseDecorItem");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]["decorName"].AsString(), "RoseDots");
    EXPECT_EQ(purchases[0]["decorSubCategory"].AsString(), "Wallpaper");
}

TEST_F(ShopJourney, OpensCollapsedWithNoShelfOutAndItsHelpExplainsDecorating) {
    EnterWorld({.level = 7});
    // Opens a shelf and leaves it first, so that opening collapsed afterwards has an earlier shelf
    // it must not bring back.
    Menus::shopMenu->ShowCategory(ItemCategory::Outdoor);
    game.Wait(1.5);
    game.Tap("ShopMenu/Exit");
    game.Wait(1);
    // As a long press on a building does: the building is picked up first.
    GameGround::Instance()->StartGameMode<EditingMode>();
    Menus::shopMenu->ShowCollapsed();
    game.Wait(1);
    EXPECT_EQ(Menus::shopMenu->GetCurrentShopPanel(), nullptr);
    EXPECT_TRUE(game.CanTap("OutdoorTab"));

    game.Tap("ShopMenu/Help");
    game.WaitFor("DecorShopInfoMenu", 2);
    EXPECT_TRUE(game.Shows("DecorShopInfoMenu/Drag"));
}

TEST_F(ShopJourney, ABuildingsInformationCardFillsAStarForEachLevelAndClosesByItself) {
    EnterWorld({.level = 9});
    Menus::shopMenu->ShowSubcategory(ItemCategory::Premium, ItemSubcategory::PremiumStandard);
    game.Wait(1.5);
    game.Tap("Arcade/Front/Info");
    game.Wait(1.2);
    EXPECT_THAT(game.TextOf("FunctionalItemInfoPanel/Description"), testing::HasSubstr("queues for a go"));
    // Counts the stars that are completely full; one still filling is left out. The card has to be
    // on screen, because the first match is taken without a check.
    const auto filledStars = [] {
        int filled = 0;
        for (const SceneObject* star : Target("FunctionalItemInfoPanel/Stars").Objects().front()->Children()) {
            filled += star->FindChild("Fill")->Get<Sprite>()->FillAmount() > 0.99f;
        }
        return filled;
    };
    EXPECT_EQ(Target("FunctionalItemInfoPanel/Stars").Objects().front()->Children().size(), 3u)
        << "the arcade's levels";
    // Every 1.5 s the next star takes a second to fill; after the last they empty and the first fills again.
    EXPECT_EQ(filledStars(), 1);
    // Counted from the tap, the stars fill during about 0 to 1, 1.5 to 2.5 and 3 to 4 seconds, and
    // the round restarts at 4.5. The checks fall at 1.2, 3.7, 4.2 and 5.7 seconds, hence 1, 2, 3
    // and 1. Changing one wait shifts all later checks.
    game.Wait(2.5);
    EXPECT_EQ(filledStars(), 2);
    game.Wait(0.5);
    EXPECT_EQ(filledStars(), 3);
    game.Wait(1.5);
    EXPECT_EQ(filledStars(), 1) << "round again";

    // Tapped while the arcade's card is still open, so the card has to change its content to the
    // jukebox.
    game.Tap("Jukebox/Front/Info");
    game.Wait(1.2);
    EXPECT_THAT(game.TextOf("FunctionalItemInfoPanel/Description"), testing::HasSubstr("street dances"));
    // Ten seconds for the card to time out and 1.2 for it to slide away.
    game.Wait(10 + 1.2);
    EXPECT_FALSE(game.Shows("FunctionalItemInfoPanel")) << "ten seconds after it last opened";

    game.Tap("Arcade/Front/Info");
    game.Wait(1.2);
    // Only 1.2 seconds after the card was opened, so it is the tap and not the timeout that closes
    // it.
    game.Tap("FunctionalItemInfoPanel");
    game.Wait(1.2);
    EXPECT_FALSE(game.Shows("FunctionalItemInfoPanel"));
}

/// Where the card slides in over the search box on a narrow screen, and stays in front of every menu.
TEST_F(ShopJourney, ABuildingsInformationCardPutsTheSearchAwayAndMakesWayForTheHelp) {
    EnterWorld({.level = 9});
    Screen::SetSize(1024, 768);
    Menus::shopMenu->ShowSubcategory(ItemCategory::Premium, ItemSubcategory::PremiumStandard);
    game.Wait(1.5);
    game.Tap("Tools/Search");
    game.Type("ar");
    game.Tap("Arcade/Front/Info");
    game.Wait(1.2);
    EXPECT_TRUE(game.Shows("FunctionalItemInfoPanel"));
    EXPECT_FALSE(game.Shows("ShopMenu/FilterMenu"));
    EXPECT_EQ(game.TextOf("Tools/CurrentFilter"), "ar") << "the search still holds";

    // The other way round: opening the search puts the card away.
    game.Tap("Tools/Search");
    game.Wait(1.2);
    EXPECT_FALSE(game.Shows("FunctionalItemInfoPanel"));
    // Puts the search box away again before the arcade's cell is tapped.
    game.Tap("FilterMenu/CloseFilter");

    game.Tap("Arcade/Front/Info");
    game.Wait(1.2);
    game.Tap("Tools/Help");
    game.Wait(1.2);
    EXPECT_FALSE(game.Shows("FunctionalItemInfoPanel"));
    // The help's page dots keep clear of the shop's buttons below it, of those still shown: the shade over the shop
    // puts its cross away.
    for (const SceneObject* dot : game.Object("DecorShopInfoMenu/Dots").Children()) {
        const Rect dotRect = WidgetBounds(*dot).value();
        for (const char* button : {"ShopMenu/Exit", "Tools/Help", "Tools/LayoutButton", "Tools/Search"}) {
            // A button that is not shown has no bounds and so cannot overlap, whereas a dot
            // without bounds fails the test through value() above.
            const std::optional<Rect> shown = WidgetBounds(game.Object(button));
            EXPECT_FALSE(shown && dotRect.Overlaps(*shown)) << button;
        }
    }
    Screen::SetSize(1280, 720);
}

TEST_F(ShopJourney, ABuildingWithLevelsHasOneCellThatCountsEveryLevelInStorage) {
    constexpr int kArcade = 20001;
    constexpr int kSecondArcade = 20002;
    // The stored arcade has the second id, while the shop lists the first. The cell therefore has
    // to add up storage over the building's levels, not just for its own id.
    EnterWorld({.level = 9, .items = {{kSecondArcade, 1}}});
    ShowItem(kArcade);
    std::vector<int> listed;
    for (const ShopItemDescription* item : CurrentPanel().ShopItems()) {
        listed.push_back(item->id);
    }
    EXPECT_THAT(listed, Contains(kArcade));
    EXPECT_THAT(listed, Not(Contains(kSecondArcade))) << "even though one waits in storage";
    EXPECT_EQ(game.TextOf("Arcade/Stored"), "1 in storage");
}

TEST_F(ShopJourney, ListsWhatIsInReachFirstAndOnlyTheExclusiveCellTakesTouches) {
    ChangeGameData(kGnomeRecord);
    EnterWorld({.level = 3, .coins = 500});
    Menus::shopMenu->ShowShopItem(kGnome);
    // From here on the gnome's cell is the only one that may take touches, and the search button
    // is hidden.
    Menus::shopMenu->SetExclusiveItemEntry(kGnome);
    game.Wait(1.5);
    EXPECT_FALSE(game.Shows("ShopMenu/Search"));

    // Level still missing for the previous item, or 0 if that item was within reach. Once a locked
    // item has passed, no reachable one may follow: 0, 0, 5, 7 passes, while 0, 5, 0 fails at the
    // last. The order among locked items is not checked.
    int lastMissingLevel = 0;
    for (const ShopItemDescription* item : CurrentPanel().ShopItems()) {
        // The 3 is the level given to EnterWorld above and has to change with it.
        const int missingLevel = item->Level() > 3 ? item->Level() : 0;
        EXPECT_TRUE(missingLevel > 0 || lastMissingLevel == 0) << item->Name();
        lastMissingLevel = missingLevel;
        // Items that have no entry at the moment are passed over, since there is no cell to try.
        if (missingLevel == 0 && Menus::shopMenu->FindShopEntry(item->id)) {
            EXPECT_EQ(game.CanTap(item->Name() + "/Icon"), item->id == kGnome) << item->Name();
        }
    }

    // The lock reaches the tabs as well. Once it is lifted they work again, although the exclusive
    // entry is still set.
    Menus::shopMenu->SetShopMenuLocked(true);
    EXPECT_FALSE(game.CanTap("IndoorTab"));
    Menus::shopMenu->SetShopMenuLocked(false);
    EXPECT_TRUE(game.CanTap("IndoorTab"));
}

/// Spanish names the construction shelves at greater length than the tabs were made for.
class SpanishShopJourney : public ShopJourney {
protected:
    // The language is given at launch, so it goes in through the constructor ShopJourney inherits
    // from Journey.
    SpanishShopJourney() : ShopJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishShopJourney, TheConstructionTabsDrawTheirWordsAtOneSize) {
    EnterWorld({.level = 7});
    Menus::shopMenu->ShowSubcategory(ItemCategory::Construction, ItemSubcategory::Room);
    game.Wait(1.5);
    // Makes sure that the Spanish texts are in use; in another language the sizes below would
    // prove nothing.
    ASSERT_EQ(game.TextOf("WindowsTab/Label"), "Ventanas");
    // The largest difference in scale allowed between tabs: 0.90 beside 0.93 passes, 0.88 beside
    // 0.93 does not.
    constexpr float kFewPerCent = 0.04f;
    // Goes from a nearly square screen to a very wide one, as the room for the tabs depends on the
    // shape.
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2560, 1080)}) {
        Screen::SetSize(width, height);
        game.Wait(0.5);
        std::vector<float> scales;
        for (const ShrunkLabel& label : ListShrunkLabels()) {
            if (label.path.find("ConstructionPanel/SubTabs") != std::string::npos) {
                scales.push_back(label.scale);
            }
        }
        // If no tab label was shrunk, a single scale of 1 takes the place of the empty list,
        // because minmax must not be given an empty range.
        const auto [smallest, largest] = std::ranges::minmax(scales.empty() ? std::vector<float>{1} : scales);
        EXPECT_LT(largest - smallest, kFewPerCent) << width << "x" << height;
        EXPECT_GT(smallest, 0.85f) << "the words are not squeezed alike either";
        EXPECT_THAT(FindUnevenRows(), testing::IsEmpty()) << width << "x" << height;
    }
}

TEST_F(SpanishShopJourney, AShelfsLongNamesTakeTwoLinesAtTheSizeOfTheShortOnes) {
    EnterWorld({.level = 7});
    Menus::shopMenu->ShowSubcategory(ItemCategory::Indoor, ItemSubcategory::Living);
    game.Wait(1.5);
    // Needs the shelf to be showing its Spanish names, or the loop below would find nothing to
    // object to.
    ASSERT_TRUE(game.Shows("Alfombra redonda"));
    EXPECT_THAT(FindUnevenRows(), testing::IsEmpty());
    // No item name may be among the shrunk labels: a long one has to wrap onto a second line and
    // keep its size.
    for (const ShrunkLabel& label : ListShrunkLabels()) {
        EXPECT_EQ(label.path.find("/Name"), std::string::npos) << label.path << " \"" << label.text << '"';
    }
}

}  // namespace
