/*
 * Checks the screens through which club members ask for, give and claim ingredients, by
 * instantiating menu templates and reading back amounts, texts and visibility. The fixture holds
 * one member with a running request; a test sets that member's received counts, then builds a
 * donation row from them or hands the member to the list's visibility check. The claim test works
 * from the player's side instead: it opens a request, adds help messages and looks at the givers
 * derived from them. The expected limits follow from the request quantity of 10 and the share of
 * 3.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/gifts/GuildGiftItem.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/guilds/gifts/menus/GuildGiftEntries.h"
#include "game/guilds/gifts/menus/GuildGiftMenus.h"
#include "game/guilds/gifts/menus/GuildGiftPanels.h"
#include "game/items/Appointment.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/MessageNodes.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kGift = 140404;
/// 10 a request, 3 from each member.
constexpr int kFun = 41001;
/// A dish: nobody may ask for it.
constexpr int kPancakes = 42001;

class ClubGiftScreens : public MenuFixture {
protected:
    // The request starts at the current time, so it counts as open and the received counts alone
    // decide what a test sees.
    ClubGiftScreens() {
        Prefs::Reset();
        player.FindOrAddItem(kGift);
        SceneObject::Create("Gifts")->Add<GuildGiftManager>();
        Run();
        member->userId = "ada";
        member->guildGiftItemId = kFun;
        member->guildGiftStartTime = Utils::JsonSaveUtils::WriteDateTime(NowUtc());
    }

    static IngredientItemDescription* Ingredient(int id) { return GameData::Find<IngredientItemDescription>(id); }

    // The row is filled from the member inside this call, so a test sets the received counts first
    // and builds a new row for new counts.
    GuildGiftPlayerDonateIngredientEntry& Row() {
        auto* entry = Instantiate<GuildGiftPlayerDonateIngredientEntry>("UI/Guild/Gifts/DonateEntry", ui.Object());
        const auto window = Make<Item::Appointment>();
        window->Start(NowUtc(), 8 * 3600);
        entry->SetFriendNodeEntry(member, window, Ingredient(kFun));
        return *entry;
    }

    // Puts a gift to the player among the player's messages, as the claim menu finds it; no item
    // changes hands here.
    void Donated(int count, const char* helper) {
        const auto message = Make<GuildGiftHelpMessageNode>();
        message->itemId = kFun;
        message->count = count;
        message->helperId = helper;
        player.AddMessage(message);
    }

    Ptr<FriendNode> member = Make<FriendNode>();
};

}  // namespace

TEST_F(ClubGiftScreens, AMemberRowAllowsTheSmallerOfTheOwnShareAndWhatTheRequestStillNeeds) {
    struct Case {
        int received;
        int fromMe;
        int allowed;
    };
    // The limit is the smaller of 3 - fromMe and 10 - received. With 8 received and none from me
    // that is min(3, 2) = 2; with 4 received and 3 from me it is min(0, 6) = 0.
    for (const Case& test : {Case{0, 0, 3}, Case{9, 2, 1}, Case{8, 0, 2}, Case{4, 3, 0}}) {
        member->guildGiftsReceived = test.received;
        member->guildGiftsReceivedFromMe = test.fromMe;
        GuildGiftPlayerDonateIngredientEntry& row = Row();
        EXPECT_EQ(row.MaxDonationAmount(), test.allowed) << test.received << " received, " << test.fromMe << " mine";
        // Five clicks are more than the highest limit of 3, so each case runs into its limit.
        for (int i = 0; i < 5; ++i) {
            row.OnAmountIncreaseClick();
        }
        EXPECT_EQ(row.Amount(), test.allowed) << "the plus stops at the limit";
        EXPECT_EQ(IsShown(row.Object()->Path() + "/Limit"), test.allowed < 1);
        // Each pass builds its row from the same template under the same parent, so the old row
        // goes at once, before the next case looks up a child by path.
        DestroyNow(row.Object());
    }
}

TEST_F(ClubGiftScreens, AGiftOfFewerUnitsThanChosenShowsTheRequestFull) {
    member->guildGiftsReceived = 4;
    GuildGiftPlayerDonateIngredientEntry& row = Row();
    EXPECT_EQ(TextOf(row.Object()->Path() + "/Item/Progress"), "4/10");
    row.OnAmountIncreaseClick();
    row.OnAmountIncreaseClick();
    // Two units are chosen and the row is told that 0 were given. The shortfall makes it show
    // 10/10 instead of 4/10, and the chosen amount goes back to 0.
    row.RefreshEntry(0);
    EXPECT_EQ(TextOf(row.Object()->Path() + "/Item/Progress"), "10/10");
    EXPECT_EQ(row.Amount(), 0);
}

TEST_F(ClubGiftScreens, ARowIsListedOnlyForAnOpenRequestOfAnIngredientThatMayBeAskedFor) {
    EXPECT_TRUE(GuildGiftActivePanel::IsVisibleGuildGiftItemDonateEntry(*member, Ingredient(kFun)));
    EXPECT_FALSE(GuildGiftActivePanel::IsVisibleGuildGiftItemDonateEntry(*member, Ingredient(kPancakes)));
    EXPECT_FALSE(GuildGiftActivePanel::IsVisibleGuildGiftItemDonateEntry(*member, nullptr));
    member->guildGiftsReceived = 10;
    EXPECT_FALSE(GuildGiftActivePanel::IsVisibleGuildGiftItemDonateEntry(*member, Ingredient(kFun))) << "full";
}

TEST_F(ClubGiftScreens, TheClaimMenuShowsTheFourBiggestGiversWithTheLastCutToTheRequest) {
    auto* gift = player.FindItemWithType<GuildGiftItem>();
    ASSERT_TRUE(gift->TryCreateRequest(Ingredient(kFun), NowUtc()));
    // The cut follows the order of arrival, the sorting comes after it. Here 1 + 5 + 3 = 9 leaves
    // one unit of the request for "d", and "e" gets no place although 2 is more than 1; sorted by
    // size this gives 5, 3, 1, 1.
    for (const auto& [count, helper] : {std::pair{1, "a"}, {5, "b"}, {3, "c"}, {5, "d"}, {2, "e"}}) {
        Donated(count, helper);
    }
    std::vector<int> counts;
    for (const Ptr<GuildGiftHelpMessageNode>& donator : CreateGuildGiftClaimIngredientMenu::GetDonators()) {
        counts.push_back(donator->count);
    }
    EXPECT_THAT(counts, testing::ElementsAre(5, 3, 1, 1)) << "of 10, the fourth giver's five count for one";
    // Index 3 is the message of "d", the one that was cut. The cut must not write through to the
    // player's message, because a claim reports full counts.
    EXPECT_EQ(player.GetMessages<GuildGiftHelpMessageNode>()[3]->count, 5) << "the message itself keeps its count";
}

TEST_F(ClubGiftScreens, TheRequestMenuOffersOnlyWhatMayBeAskedForAndOpensWithOneChosen) {
    EXPECT_TRUE(CreateGuildGiftRequestIngredientPanel::IsRequestable(*Ingredient(kFun)));
    EXPECT_FALSE(CreateGuildGiftRequestIngredientPanel::IsRequestable(*Ingredient(kPancakes)));
    auto* menu = CreateGuildGiftRequestIngredientMenu::Create(nullptr);
    Run(1);
    // The test does not fix which ingredient is chosen at the start, just that there is one and
    // that it may be asked for.
    ASSERT_NE(menu->SelectedIngredient(), nullptr);
    EXPECT_TRUE(CreateGuildGiftRequestIngredientPanel::IsRequestable(*menu->SelectedIngredient()));
    EXPECT_EQ(TextOf("CreateGuildGiftRequestIngredientMenu/Ask/Item/Amount"), "10");
}

TEST_F(ClubGiftScreens, AMatesRequestFitsTheClubChatsListOfRequests) {
    SceneObject& chat = *Instantiate("UI/Resident/ChatMenu", ui.Object());
    SceneObject* view = chat.FindChild("Content/Board/GiftsPanel/Gifts/Active/Requests/View");
    ASSERT_NE(view, nullptr);
    // Switches on the view and its parents up to the chat, since an inactive parent would keep the
    // view inactive too. The loop relies on the view lying below the chat, as FindChild has found
    // it there.
    for (SceneObject* panel = view; panel != &chat; panel = panel->Parent()) {
        panel->SetActive(true);
    }
    // The panel fills its list when it opens; the row goes in once it has.
    Run();
    auto* row =
        Instantiate<GuildGiftPlayerDonateIngredientEntry>("UI/Guild/Gifts/DonateEntry", view->FindChild("Grid"));
    // The new row needs a further run to be laid out before its rectangle is read.
    Run();
    const Rect shown = view->Get<Panel>()->WorldViewRect();
    const Rect own = row->Object()->Get<Widget>()->WorldRect();
    // The intersection equals the row's own rectangle just when no edge of the row sticks out of
    // the view.
    EXPECT_EQ(own.Intersection(shown), own) << "the row's sides stay inside the list";
}
