/*
 * Plays purchases through the running game against a pretend store and a local backend, and checks
 * that each paid product is granted exactly once. A purchase goes from a tap in the shop to the
 * store's sheet, then as a report to the server, and after the answer to the grant and the
 * thank-you menu. The store keeps a purchase pending until the grant is settled, so tests that
 * kill or restart the game look for it to come back from there. Every test enters the world first,
 * and makes changes to game data or to the store's availability before that. Coins, transaction
 * count and the store's pending count are checked together, as a wrong grant may show in just one
 * of them.
 */
#include <fmt/format.h>

#include <tuple>
#include <utility>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/store/Player.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/ShopMenu.h"
#include "game/monetization/menus/IapMenu.h"
#include "game/monetization/menus/IapShopEntry.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/purchases/IapEventManager.h"
#include "game/server/journal/ValidationManager.h"
#include "game/ui/menus/UIController.h"
#include "sdk/store/PretendStore.h"
#include "tests/support/Journey.h"
#include "tools/drive/WindowSizes.h"

namespace {

// The starting balance that the helpers count from: a test that uses ExpectRefusal or
// ExpectOneGrant has to enter the world with exactly this much, so that one pouch makes 100 + 500
// = 600.
constexpr int kCoins = 100;
constexpr int kPouch = 500;
// Serves both to find the reports on the wire and to tell the backend's switches which call to
// disturb, so the two must stay the same text.
constexpr const char* kReport = "ProcessPaymentRequest";
constexpr int kGemsPurse = 80102;

class StoreJourney : public Journey {
protected:
    // The options are passed through so that a derived fixture can start the game in another
    // language.
    explicit StoreJourney(LaunchOptions options = {}) : Journey(std::move(options)) {}

    // Starts from the town with no menu in the way, and leaves the bank open beneath the sheet.
    // The caller still has to approve or cancel, and a test that opens the sheet again must first
    // close the bank.
    void OpenSheet() {
        game.Tap("Coins/Plus");
        game.Tap("StoreCoinsPouch/Buy");
    }

    // Waiting for the alert first matters: until it comes the loading menu may rightly be up, and
    // unchanged coins would prove nothing.
    void ExpectRefusal() {
        game.WaitFor("InfoAlert", 10);
        EXPECT_FALSE(game.Shows("LoadingMenu"));
        EXPECT_EQ(Player().Coins(), kCoins);
    }

    /// The place on the wire of the last request that holds the text.
    std::ptrdiff_t LastSent(std::string_view text) {
        const std::vector<Exchange> wire = game.Wire();
        // Searches from the back, so that a call sent several times is placed by its latest
        // sending.
        const auto found = std::find_if(wire.rbegin(), wire.rend(), [&](const Exchange& exchange) {
            return Contains(exchange.request.url, text) || Contains(exchange.request.body, text);
        });
        // Turns the reverse iterator into an index from the front: with five exchanges and the
        // match at index 3, rend is 4 steps from found, and 4 - 1 = 3. A text that was never sent
        // gives -1.
        return wire.rend() - found - 1;
    }

    void ExpectOneGrant() {
        // The second lets the work that follows the thank-you menu finish, as the store may still
        // hold the purchase when the menu appears.
        game.Wait(1);
        EXPECT_EQ(Player().Coins(), kCoins + kPouch);
        EXPECT_EQ(IapUtils::GetTransactionCount(&Player()), 1);
        EXPECT_EQ(PretendStore::Instance().PendingCount(), 0);
    }
};

TEST_F(StoreJourney, CoinsAreBoughtReportedOnceAndKept) {
    EnterWorld({.coins = kCoins});
    // Gives the game something to tell the server before the purchase, so that the order of the
    // two on the wire can be compared below.
    Player().SetBadgedItemsViewed({});
    OpenSheet();
    EXPECT_TRUE(game.Shows("LoadingMenu"));
    game.Tap("Approve");
    game.WaitFor("PurchaseFinishedMenu", 5);
    EXPECT_FALSE(game.Shows("LoadingMenu"));
    ExpectOneGrant();
    EXPECT_LT(LastSent("UpdateBadgeStates"), LastSent(kReport)) << "what the player did before goes first";
    EXPECT_EQ(Collected("transaction").size(), 1u);

    game.KillAndRestart();
    WaitForWorld();
    ExpectOneGrant();
    // The wire and the collected events reach back past the restart, so a count of one here means
    // that the new start neither reported nor recorded the purchase again.
    EXPECT_EQ(game.Wire(kReport).size(), 1);
    EXPECT_EQ(Collected("transaction").size(), 1u);
    // The price of a single pouch; counting the purchase twice would double it to 1.98.
    EXPECT_FLOAT_EQ(IapUtils::GetLifeTimeValue(&Player()), 0.99f);
}

TEST_F(StoreJourney, TheStoresSheetLeavesTheWholePurchasingCardInSightAtEverySize) {
    EnterWorld({.coins = kCoins});
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        game.Wait(1);
        OpenSheet();
        game.WaitFor("StoreSheet/Sheet");
        // Stops here if the card is not up, because the lines below dereference its widget.
        ASSERT_TRUE(game.Shows("Purchasing..."));
        const Rect card = game.Object("LoadingMenu/Card").Get<Widget>()->WorldRect();
        const Rect sheet = game.Object("StoreSheet/Sheet").Get<Widget>()->WorldRect();
        // World y grows upwards: the card's y is its lower edge and the sheet's Max().y its upper
        // one, so the comparison leaves no overlap at all.
        EXPECT_GT(card.y, sheet.Max().y) << "the card stands whole above the sheet";
        // Sheet, loading menu and bank are all closed again, since the next size opens them anew
        // from the town.
        game.Tap("StoreSheet/Cancel");
        game.WaitUntilGone("LoadingMenu");
        game.Tap("IapMenu/Close");
        WaitUntilAtRest();
    }
    // The size is set on Screen itself and not on this test's game, so it is put back for whatever
    // runs next.
    Screen::SetSize(1280, 720);
}

TEST_F(StoreJourney, AFreeOfferClaimedAtTheRowsEndLeavesTheRowClosedUpInItsWindow) {
    EnterWorld({.coins = kCoins});
    game.Tap("Cash/Plus");
    WaitUntilAtRest();
    // Dragging from the chest to where the handful stands pulls the row along to its end, where
    // the free offer can be tapped. Claiming it shortens the row while it is scrolled that far.
    game.Drag("StoreGemsChest/Buy", "StoreGemsHandful/Buy", 0.3);
    game.Tap("FreeOfferCommunity/Claim");
    game.Tap("PurchaseFinishedMenu/OK");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("FreeOfferCommunity"));
    const Rect window = game.Object("GemsShelf/View").Get<ScrollView>()->GetPanel().WorldViewRect();
    const Rect first = game.Object("StoreGemsHandful").Get<Widget>()->WorldRect();
    // A row still scrolled for its old length would have its first product cut off at the left.
    // The 1 allows for rounding.
    EXPECT_GE(first.x, window.x - 1) << "the first product is whole";
}

/// The phone's store names its products in the phone's language.
class SpanishStoreJourney : public StoreJourney {
protected:
    SpanishStoreJourney() : StoreJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishStoreJourney, TheStoresSheetNamesTheProductInTheGamesLanguage) {
    EnterWorld({.coins = kCoins});
    OpenSheet();
    game.WaitFor("StoreSheet/Sheet");
    EXPECT_EQ(game.TextOf("StoreSheet/Product"), "Monedero");
}

TEST_F(StoreJourney, APurchaseThatComesBackAfterItsGrantIsThankedForAgainButNotGrantedOrReported) {
    EnterWorld({.coins = kCoins});
    // The store refuses to let go of the purchase, so it is still there when the game is killed
    // and is handed over a second time at the next start.
    PretendStore::Instance().mayForget = [](const std::string&) { return false; };
    OpenSheet();
    game.Tap("Approve");
    game.WaitFor("PurchaseFinishedMenu", 5);
    game.Wait(1);
    game.KillAndRestart();
    WaitForWorld();

    game.WaitFor("PurchaseFinishedMenu", 5);
    ExpectOneGrant();
    EXPECT_EQ(game.Wire(kReport).size(), 1);
    // Each of the two thank-yous records its own transaction event, while the server has had a
    // single report and the coins went up once.
    EXPECT_EQ(Collected("transaction").size(), 2u);
}

TEST_F(StoreJourney, ARejectedReportIsGrantedAfterARestart) {
    EnterWorld({.coins = kCoins});
    // Only the first report is refused. The purchase stays with the store, and the report made
    // after the restart is accepted.
    GetBackend().switches.GiveError(kReport, 1);
    OpenSheet();
    game.Tap("Approve");
    ExpectRefusal();
    RestartIntoWorld();
    ExpectOneGrant();
}

TEST_F(StoreJourney, PurchasesKeptByTheStoreAreReportedOneAfterTheOther) {
    EnterWorld({.coins = kCoins});
    // Both reports fail here, one for each purchase, so that two purchases are waiting in the
    // store at the restart.
    GetBackend().switches.GiveError(kReport, 1, 2);
    for (int purchase = 0; purchase < 2; ++purchase) {
        OpenSheet();
        game.Tap("Approve");
        game.WaitFor("InfoAlert", 10);
        game.Tap("InfoAlert/OK");
        game.Tap("IapMenu/Close");
    }
    EXPECT_EQ(PretendStore::Instance().PendingCount(), 2);

    constexpr double kSlowAnswer = 3;
    // The delay is set as the game starts, because the kept purchases are reported soon after;
    // setting it once the world is entered could be too late for the first of them.
    game.OnEveryStart([&] { GetBackend().switches.DelayAnswer(kReport, kSlowAnswer); });
    RestartIntoWorld();
    game.Wait(kSlowAnswer + 1);
    // Two pouches on top of the starting balance: 100 + 2 * 500 = 1100.
    EXPECT_EQ(Player().Coins(), kCoins + 2 * kPouch);
    EXPECT_EQ(IapUtils::GetTransactionCount(&Player()), 2);
    EXPECT_EQ(PretendStore::Instance().PendingCount(), 0);
    const std::vector<Exchange> reports = game.Wire(kReport);
    // Two refused reports from before the restart and two accepted ones after it. The count is
    // asserted because the next line reads the last two by index.
    ASSERT_EQ(reports.size(), 4u);
    // The second kept purchase may be reported only when the first has its answer, 3 seconds
    // later; sent side by side, the two would lie almost no time apart.
    EXPECT_GE((reports[3].sentAt - reports[2].sentAt).TotalSeconds(), kSlowAnswer) << "one report at a time";
}

TEST_F(StoreJourney, AMalformedReceiptGrantsNothing) {
    EnterWorld({.coins = kCoins});
    // The outer object is well-formed JSON, but the payload within it is an array that breaks off,
    // so the fault shows only when the payload itself is parsed.
    PretendStore::Instance().nextReceipt = R"({"Store":"GooglePlay","Payload":"[1,"})";
    OpenSheet();
    game.Tap("Approve");
    ExpectRefusal();
}

TEST_F(StoreJourney, AMalformedAnswerGrantsNothing) {
    EnterWorld({.coins = kCoins});
    // Every answer is cut short, not just the first, so sending the report again cannot rescue it
    // while this session lasts.
    GetBackend().switches.GiveBody(kReport, "{\"result\":[", Backend::Switches::kAlways);
    OpenSheet();
    game.Tap("Approve");
    game.Wait(20);
    EXPECT_EQ(Player().Coins(), kCoins);
    EXPECT_THAT(UIController::Instance()->GetActiveMenu()->Object()->Name(), testing::HasSubstr("Server"))
        << "the queue offers a way out";
    RestartIntoWorld();
    // The purchase was never settled with the store, so the next start reports it again and the
    // player gets what he paid for.
    ExpectOneGrant();
}

TEST_F(StoreJourney, APurchaseTheStoreRefusesShowsTheAlertAndIsNotReported) {
    EnterWorld({.coins = kCoins});
    PretendStore::Instance().nextFailure = StorePurchaseFailure::PaymentDeclined;
    OpenSheet();
    game.Tap("Approve");
    ExpectRefusal();
    EXPECT_TRUE(game.Wire(kReport).empty());
    EXPECT_EQ(Collected("transactionFail").at(0)["errorCode"].AsString(), "PaymentDeclined");
}

TEST_F(StoreJourney, WithoutAStoreThePricesWaitAndATapBuysNothing) {
    // Has to be set before the world is entered, so that the game finds no store from the very
    // start.
    PretendStore::Instance().isUnavailable = true;
    EnterWorld({.coins = kCoins});
    game.Tap("Coins/Plus");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("StoreCoinsPouch/Buy/Loading"));
    game.Tap("StoreCoinsPouch/Buy");
    EXPECT_FALSE(game.Shows("StoreSheet"));
    EXPECT_FALSE(game.Shows("LoadingMenu"));
}

TEST_F(StoreJourney, CancellingOnlyClosesTheLoadingMenu) {
    EnterWorld({.coins = kCoins});
    OpenSheet();
    game.Tap("StoreSheet/Cancel");
    EXPECT_FALSE(game.Shows("LoadingMenu"));
    EXPECT_FALSE(game.Shows("InfoAlert"));
    // The back key cancels as well, and leaves the bank open.
    game.Tap("StoreCoinsPouch/Buy");
    game.PressKey(Key::Escape);
    EXPECT_FALSE(game.Shows("StoreSheet"));
    EXPECT_FALSE(game.Shows("LoadingMenu"));
    EXPECT_TRUE(game.Shows("IapMenu"));
    // A cancelled purchase must leave no trace with the server, whichever way it was cancelled.
    EXPECT_TRUE(game.Wire(kReport).empty());
}

TEST_F(StoreJourney, ATooDearWallpaperOffersTheLayoutsProductsAndBuyingThereClosesTheOffer) {
    // Adds a product that gives nothing and a layout whose only entry is a product id that the
    // added data does not define. Neither may spoil the offer: the usual three products must still
    // appear, and NoLoot must not.
    ChangeGameData(R"(<iap id="80901" name="NoLoot" skuId="no_loot"/>
                      <iapLayouts id="80902" resourceType="Gold"><layout><entry iapId="7"/></layout></iapLayouts>)");
    EnterWorld({.level = 7, .coins = kCoins});
    Menus::shopMenu->ShowSubcategory(ItemCategory::Construction, ItemSubcategory::Wallpaper);
    game.Wait(1.5);
    game.Tap("SkyGingham/Buy");
    game.WaitFor("NotEnoughCoinMenu", 2);
    for (const char* product : {"StoreCoinsPouch", "StoreCoinsPurse", "StoreCoinsSack"}) {
        EXPECT_TRUE(game.Shows(std::string("NotEnoughCoinMenu/") + product)) << product;
    }
    EXPECT_FALSE(game.Shows("NotEnoughCoinMenu/StoreCoinsChest"));
    EXPECT_FALSE(game.Shows("NotEnoughCoinMenu/NoLoot"));
    const std::vector<JsonValue> shortages = Collected("currencyNotEnough");
    ASSERT_EQ(shortages.size(), 1u);
    // The shortage is the price less what the player has: 190 - 100 = 90.
    EXPECT_EQ(shortages[0]["currencyNotEnoughAmount"].AsInt(), 190 - kCoins);

    game.Tap("NotEnoughCoinMenu/StoreCoinsPouch/Buy");
    game.Tap("Approve");
    // The balance has to be 600, not 410: buying coins from the offer closes it but does not go on
    // to buy the wallpaper for 190.
    ExpectOneGrant();
    EXPECT_FALSE(game.Shows("NotEnoughCoinMenu"));
    EXPECT_FALSE(game.Shows("LoadingMenu"));
    EXPECT_EQ(Collected("transaction").at(0)["transactionUISource"].AsString(), "NOT_ENOUGH_CURR_POPUP");
}

TEST_F(StoreJourney, MoreOffersOpenTheStoreAndKeepTheShortageAsThePurchasesSource) {
    EnterWorld({.level = 7, .coins = kCoins});
    Menus::shopMenu->ShowSubcategory(ItemCategory::Construction, ItemSubcategory::Wallpaper);
    game.Wait(1.5);
    game.Tap("SkyGingham/Buy");
    game.WaitFor("NotEnoughCoinMenu", 2);
    game.Tap("NotEnoughCoinMenu/More");
    game.WaitFor("IapMenu", 2);
    EXPECT_FALSE(game.Shows("NotEnoughCoinMenu"));
    game.Tap("IapMenu/StoreCoinsPouch/Buy");
    game.Tap("Approve");
    ExpectOneGrant();
    // The purchase is made in the bank, yet it is still credited to the shortage that led the
    // player there.
    EXPECT_EQ(Collected("transaction").at(0)["transactionUISource"].AsString(), "NOT_ENOUGH_CURR_POPUP");
}

TEST_F(StoreJourney, AProductAskedForOpensTheTabThatSellsItScrolledToIt) {
    std::string moreGems;
    for (int heap = 1; heap <= 4; ++heap) {
        // Placeholder 0 is the heap's number and 1 its place in the row. The four get the ids
        // 80911 to 80914 and the places 5 to 8, which makes the row long enough that its last
        // product has to be scrolled to.
        moreGems += fmt::format(R"(<iap id="8091{0}" name="GemsHeap{0}" skuId="gems_heap{0}" defaultUSD="4999"
                                     shopOrder="{1}"><loot><entry><paidCash min="900"/></entry></loot></iap>)",
                                heap, 4 + heap);
    }
    ChangeGameData(moreGems);
    EnterWorld({.coins = kCoins});

    Menus::iapMenu->Show(*DescriptionDatabase::FindDescription<IAPDescription>(80914));
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("IapMenu/GemsHeap4/Buy"));
    EXPECT_FALSE(game.CanTap("IapMenu/StoreGemsHandful/Buy")) << "the row is scrolled to the product";
    EXPECT_FALSE(game.Shows("IapMenu/StoreCoinsPouch"));

    game.Tap("IapMenu/Close");
    // A coin product this time, so the bank has to change tabs as well as scroll.
    Menus::iapMenu->Show(*DescriptionDatabase::FindDescription<IAPDescription>(80002));
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("IapMenu/StoreCoinsPurse/Buy"));
    // Opening the bank at a product, with no shortage before it, counts as an ordinary visit to
    // the store.
    EXPECT_EQ(IapEventManager::Instance()->transactionUISource, TransactionUISource::IAP_STORE);
}

class KilledPurchaseJourney : public StoreJourney, public testing::WithParamInterface<int> {};

TEST_P(KilledPurchaseJourney, IsGrantedExactlyOnce) {
    EnterWorld({.coins = kCoins});
    OpenSheet();
    game.Wait(0.5);
    // Answers the store directly instead of tapping the button, so that the frames stepped next
    // are counted from the approval.
    PretendStore::Instance().Answer("coins_pouch", true);
    // The parameter runs from 0 to 6, which puts the kill before, on and after the frame that
    // brings the thank-you menu; at 0 the game dies before it has run a frame with the approval.
    game.Step(GetParam());
    game.KillAndRestart();
    WaitForWorld();
    ExpectOneGrant();
}

// The thank-you menu comes on the fourth frame.
INSTANTIATE_TEST_SUITE_P(FramesAfterApproval, KilledPurchaseJourney, testing::Range(0, 7));

/// What becomes of the batch that the player closed while the store's report was on its way, and which the checkpoint
/// with the grant waits for.
enum class BatchFate { NeverArrives, ArrivesButItsAnswerIsLost, IsAnsweredLate, IsRejected };

class PurchaseKilledBeforeTheNextBatchJourney : public StoreJourney,
                                                public testing::WithParamInterface<std::tuple<BatchFate, int>> {};

TEST_P(PurchaseKilledBeforeTheNextBatchJourney, GrantsTheGemsExactlyOnceAtTheNextStart) {
    const auto [fate, framesAfterGrant] = GetParam();
    constexpr int kCash = 40;
    constexpr int kPurseGems = 110;
    constexpr const char* kBatch = "ProcessValidationBatch";
    constexpr double kSlowReport = 2;
    EnterWorld({.coins = kCoins, .cash = kCash});
    const int paid = Player().PaidCash();
    Backend::Switches& switches = GetBackend().switches;
    switches.DelayAnswer(kReport, kSlowReport);
    game.Tap("Cash/Plus");
    game.Tap("StoreGemsPurse/Buy");
    game.Tap("Approve");
    // What the player did before the purchase has gone ahead of the report, and been answered.
    game.Wait(kSlowReport / 2);
    // The report must still be unanswered, or the batch closed below would not be the one that
    // queues behind it.
    ASSERT_FALSE(game.Shows("PurchaseFinishedMenu"));
    if (fate == BatchFate::NeverArrives) {
        // The server never hears of the batch, so it knows nothing of the sale or of the
        // checkpoint after it.
        switches.CutOff(kBatch);
    } else if (fate == BatchFate::ArrivesButItsAnswerIsLost) {
        // The server has the batch but the game cannot know that, so what is sent again must not
        // count twice.
        switches.LoseAnswer(kBatch, Backend::Switches::kAlways);
    } else if (fate == BatchFate::IsAnsweredLate) {
        // A minute outlasts the 30 frames that the game runs at most before it is killed.
        switches.DelayAnswer(kBatch, 60, Backend::Switches::kAlways);
    } else {
        switches.RejectNextBatch();
    }
    // The player sells something while the report waits: its batch queues behind it.
    ValidationManager::Instance()->SellItem(Player().Coins());
    // Closes the batch at once, so that the fate chosen above falls on it and the checkpoint with
    // the grant has to wait.
    ValidationManager::Instance()->EndBatch();
    game.WaitFor("PurchaseFinishedMenu", 10);
    EXPECT_EQ(Player().PaidCash(), paid + kPurseGems);
    // With 1 the game dies almost in the frame of the grant; with 30 it has had time to begin
    // sending the checkpoint.
    game.Step(framesAfterGrant);
    if (fate == BatchFate::IsRejected) {
        // The game reloads the player that the server kept, who has not had the grant.
        game.WaitFor("ServerErrorDialog", 10);
        game.Tap("ServerErrorDialog/Confirm");
        WaitForWorld();
        game.Wait(1);
    }

    game.KillAndRestart();
    WaitForWorld();
    // Leaves time for a report that is again answered slowly, and a second more for the grant.
    game.Wait(kSlowReport + 1);
    EXPECT_EQ(Player().PaidCash(), paid + kPurseGems);
    EXPECT_EQ(Player().GetItemCount(kGemsPurse), 1) << "the purse is bought once";
    EXPECT_EQ(IapUtils::GetTransactionCount(&Player()), 1);
    EXPECT_EQ(PretendStore::Instance().PendingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(KilledAfterTheGrant, PurchaseKilledBeforeTheNextBatchJourney,
                         testing::Combine(testing::Values(BatchFate::NeverArrives, BatchFate::ArrivesButItsAnswerIsLost,
                                                          BatchFate::IsAnsweredLate, BatchFate::IsRejected),
                                          testing::Values(1, 30)));

TEST_F(StoreJourney, APurchaseWhoseCheckpointIsDroppedAsTheTownWasOpenedElsewhereIsGrantedOnceAtTheNextStart) {
    constexpr int kPurseGems = 110;
    constexpr double kSlowReport = 2;
    EnterWorld({.coins = kCoins, .cash = 40});
    const int paid = Player().PaidCash();
    GetBackend().switches.DelayAnswer(kReport, kSlowReport);
    game.Tap("Cash/Plus");
    game.Tap("StoreGemsPurse/Buy");
    game.Tap("Approve");
    game.Wait(kSlowReport / 2);
    // Makes sure that the second phone logs in between the report and its answer; a grant already
    // made would test a different order of events.
    ASSERT_FALSE(game.Shows("PurchaseFinishedMenu"));
    // The report has been taken; a second phone logs in before its answer comes, and ends this one's session.
    GetBackend().server.WithStore([](Backend::Store& store) {
        Backend::Player player = *Backend::Player::Find(store, Player().userId);
        player.StartSession(player.IssueToken());
    });
    game.WaitFor("PurchaseFinishedMenu", 10);
    EXPECT_EQ(Player().PaidCash(), paid + kPurseGems);
    game.Wait(1);
    // The player sees his gems, but the store goes on holding the purchase because no checkpoint
    // with the grant was accepted.
    EXPECT_EQ(PretendStore::Instance().PendingCount(), 1) << "the checkpoint that holds the grant was dropped";

    // The game learns of the other phone with its next batch, and reloads the player that the server kept.
    ValidationManager::Instance()->SellItem(Player().Coins());
    ValidationManager::Instance()->EndBatch();
    game.WaitFor("ServerErrorDialog", 10);
    game.Tap("ServerErrorDialog/Confirm");
    WaitForWorld();
    game.Wait(1);
    // The reloaded player lacks the 110 gems. The purchase still pending in the store is what lets
    // the next start grant them again.
    EXPECT_EQ(Player().PaidCash(), paid);
    EXPECT_EQ(PretendStore::Instance().PendingCount(), 1);

    game.KillAndRestart();
    WaitForWorld();
    game.Wait(kSlowReport + 1);
    EXPECT_EQ(Player().PaidCash(), paid + kPurseGems);
    EXPECT_EQ(Player().GetItemCount(kGemsPurse), 1) << "the purse is bought once";
    EXPECT_EQ(IapUtils::GetTransactionCount(&Player()), 1);
    EXPECT_EQ(PretendStore::Instance().PendingCount(), 0);
}

TEST(IapShopEntryTest, TheDiscountIsTheExtraAmountForTheMoney) {
    // 550 for 4.99 is about 110.2 per unit of money and 100 for 0.99 about 101.0; 110.2 / 101.0 is
    // 1.09, hence 9 percent more. A zero price or a zero base amount gives 0, not a division by
    // zero.
    EXPECT_EQ(IapShopEntry::GetDiscountAmount(550, 4.99f, 100, 0.99f), 9);
    EXPECT_EQ(IapShopEntry::GetDiscountAmount(550, 0, 100, 0.99f), 0);
    EXPECT_EQ(IapShopEntry::GetDiscountAmount(550, 4.99f, 0, 0.99f), 0);
    EXPECT_EQ(IapShopEntry::GetDiscountAmount(550, 4.99f, 100, 0), 0);
}

}  // namespace
