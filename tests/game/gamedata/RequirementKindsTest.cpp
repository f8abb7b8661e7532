/*
 * These tests parse small XML snippets into requirements and check when they hold, what texts they
 * give, when their dispatchers report and how a paid skip is saved. The fixture loads the game
 * data and hands the controller a local player at level 1, who is the one asked unless a context
 * names another player. A test then changes that player's level, items or coins and asks again.
 * For dispatchers, Watch counts reports into a shared counter, and TakeNotices reads and clears
 * it, so the order of changes and checks matters.
 */
#include <gtest/gtest.h>

#include "engine/text/TextTable.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/RequirementEventDispatcher.h"
#include "game/gamedata/requirements/RequirementState.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/gamedata/requirements/kinds/OwnItemRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/server/records/JsonNode.h"
#include "game/server/saves/BinaryStream.h"
#include "tests/support/GameDataFixture.h"

using namespace Requirements;

namespace {

// A level's id is this base plus its number, so level 5 is 12005, the id that the progress test
// overrides in its own XML.
constexpr int kLevelIds = 12000;
// The XML in the tests below spells this id out as itemId="145001", so the two must change
// together.
constexpr int kVoucherId = 145001;

// The element's name picks the kind of requirement. T needs naming only where a test calls members
// that the base type lacks.
template <class T = Requirement>
Ptr<T> Read(std::string_view xml) {
    return XmlToTypeMappings::ParseXmlElement<T>(XmlElement::Parse(xml));
}

// Parses a new requirement on each call, so nothing carries over from one question to the next.
// Without a context the controller's local player is asked.
bool Holds(std::string_view xml, const RequirementContext* context = nullptr) {
    return Read(xml)->IsSatisfied(context);
}

class RequirementKinds : public testing::Test, public Managed {
protected:
    // The order matters: SetLevel looks its level up in the loaded data and writes to the player,
    // so both must be there first. The controller is made by its member initializer, before this
    // body runs.
    RequirementKinds() {
        GameData::LoadReal();
        player = Make<LocalPlayer>();
        player->SetIsLocal(true);
        controller->SetLocalPlayer(player);
        SetLevel(1);
    }

    void SetLevel(int level) { player->SetLevel(GameData::Find<LevelDescription>(kLevelIds + level)); }
    void AddVouchers(int count) { player->AddItems(GameData::Find<ItemDescription>(kVoucherId), count); }

    // Keeps the dispatcher in the fixture so that a test can destroy it. The counter is not reset
    // here, so a test that watches a second requirement should destroy the first dispatcher
    // beforehand, or the reports of both add up.
    void Watch(Ptr<RequirementEventDispatcher> made) {
        dispatcher = made;
        dispatcher->RequirementSatisfyEvent.Subscribe(this, [this](Requirement*) { ++notices; });
    }

    // Returns the count and sets it back to 0 in one step, so that an expectation covers just what
    // happened since the last call.
    int TakeNotices() { return std::exchange(notices, 0); }

    Ref<MainController> controller = MainController::CreateWithoutStartUp();
    Ptr<LocalPlayer> player;
    Ptr<RequirementEventDispatcher> dispatcher;
    int notices = 0;
};

TEST_F(RequirementKinds, ALevelRangeIncludesBothEnds) {
    const auto requirement = Read(R"(<playerLevelRequirement level="5" maxLevel="10"/>)");
    // The first pair is spelled out because it gives the list its element type; the bare braces
    // after it have none of their own.
    for (const auto& [level, holds] : {std::pair(4, false), {5, true}, {10, true}, {11, false}}) {
        SetLevel(level);
        EXPECT_EQ(requirement->IsSatisfied(), holds) << level;
        // Below the range the requirement can still be met by levelling up; past the upper end, at
        // 11, it no longer can.
        EXPECT_EQ(requirement->PossibleToSatisfy(), level <= 10) << level;
    }
    // The loop left the player at level 11. The progress is shown against the lower end of the
    // range and is not cut to it.
    EXPECT_EQ(requirement->GetProgressText(), "11/5");
    EXPECT_EQ(requirement->GetDescriptionText(), "Get to level 5");

    // The controller does not know this player. At level 7 the guest is inside 5 to 10 while the
    // local player stands at 11, so a true answer can only come from the context.
    const Ptr<LocalPlayer> guest = Make<LocalPlayer>();
    guest->SetLevel(GameData::Find<LevelDescription>(kLevelIds + 7));
    EXPECT_TRUE(requirement->IsSatisfied(Make<RequirementContext>(guest.Get())));
}

/// A locked slot says what level it waits for in the game's language, in English just as it always read; a label
/// keeps the number on the line of its words.
TEST_F(RequirementKinds, ALevelIsAskedForInTheGamesLanguage) {
    const auto requirement = Read(R"(<playerLevelRequirement level="12"/>)");
    for (const auto& [language, words] :
         {std::pair("English", "Get to level 12"), {"Spanish", "Llega al nivel\u00A012"}}) {
        TextTable::SetLanguage(language);
        // One parsed requirement answers in both languages, so the text must be looked up when
        // asked for and not kept from parsing.
        EXPECT_EQ(requirement->GetDescriptionText(), words) << language;
    }
    // The language is shared by the whole program, and other tests here expect English texts.
    TextTable::SetLanguage("English");
}

TEST_F(RequirementKinds, ProgressCountsExperienceButNeverReachesTheNextLevel) {
    // Level 5 now takes 100 experience, which makes the fractions easy to read, and level 6 takes
    // 0, which must not lead to a division by zero. SetLevel comes after this so that the player
    // gets the new description.
    GameData::Load(R"(<level id="12005" level="5" exp="100"/> <level id="12006" level="6" exp="0"/>)");
    SetLevel(5);
    // At level 5, 49 of 100 counts as 5.49 and misses 5.5, while 50 meets it. A full 100 would
    // make 6.0, above the maximum of 5.995, yet it must hold, so the fraction is kept short of the
    // next level.
    for (const auto& [exp, holds] : {std::pair(49, false), {50, true}, {100, true}}) {
        player->SetExp(exp);
        EXPECT_EQ(Holds(R"(<playerLevelProgressRequirement level="5.5" maxLevel="5.995"/>)"), holds) << exp;
    }
    SetLevel(6);
    EXPECT_TRUE(Holds(R"(<playerLevelProgressRequirement level="6" maxLevel="6"/>)"));
}

TEST_F(RequirementKinds, NoneThatAsksThePlayerHoldsBeforeThereIsOne) {
    controller->SetLocalPlayer(nullptr);
    const char* const kinds[] = {"playerLevel",
                                 "playerLevelProgress",
                                 "playerLevelCustomDimension",
                                 "ownSpecificItem",
                                 "ownScriptItem",
                                 "itemCountBased",
                                 "accountCreatedAt",
                                 "hasNoBackup",
                                 "backedUpWithFacebook",
                                 "backedUpWithGooglePlay",
                                 "backedUpWithGameCenterCustomDimension",
                                 "isVisiting",
                                 "gender",
                                 "questComplete",
                                 "ownQuest",
                                 "thoughtSlotsEmpty",
                                 "thoughtCollectible",
                                 "activeLockedPlayerAvatarCount",
                                 "havePurchasedIAP",
                                 "haveOnlyPurchasedIap",
                                 "havePurchasedIapAmount",
                                 "havePurchasedIapPricePoint"};
    for (const std::string name : kinds) {
        // A count of 0 would be met by owning nothing, so a false answer here has to come from the
        // missing player.
        const auto requirement = Read("<" + name + "Requirement count='0'/>");
        EXPECT_FALSE(requirement->IsSatisfied()) << name;
        // The text itself does not matter; the call just has to get by without a player.
        requirement->GetProgressText();
        // A kind may have nothing to watch and return null. A dispatcher that is made is destroyed
        // at once, so its subscriptions do not outlast the loop.
        if (const auto made = requirement->CreateEventDispatcher()) {
            made->Destroy();
        }
    }
}

TEST_F(RequirementKinds, AGroupReportsOnceForEachChildUntilItIsDestroyed) {
    const auto group =
        Read(R"(<requirements><playerLevelRequirement level="5"/><playerLevelRequirement level="7"/></requirements>)");
    Watch(group->CreateEventDispatcher());
    SetLevel(5);
    // At level 5 the first child holds but the second does not, so the group keeps quiet.
    EXPECT_EQ(TakeNotices(), 0);
    SetLevel(7);
    // At level 7 both children hold and each passes on a report, which makes two for a single
    // change of level.
    EXPECT_EQ(TakeNotices(), 2);

    // This handler runs after the counting one. The first child's report is counted, then the
    // dispatcher goes away in the middle of the event, and the second child's report must not
    // arrive: 1 instead of 2.
    dispatcher->RequirementSatisfyEvent.Subscribe(this, [this](Requirement*) { dispatcher->Destroy(); });
    SetLevel(8);
    EXPECT_EQ(TakeNotices(), 1);
    EXPECT_FALSE(player->LevelUpdated.HasListeners());
}

TEST_F(RequirementKinds, AnInverseWatchesForItsChildToStopHolding) {
    Watch(Read(R"(<inverseRequirement><requirements><playerLevelRequirement maxLevel="10"/></requirements>
                  </inverseRequirement>)")
              ->CreateEventDispatcher());
    SetLevel(10);
    EXPECT_EQ(TakeNotices(), 0);
    SetLevel(11);
    SetLevel(12);
    // Levels 11 and 12 both report, so a notice comes with each change while the child fails, not
    // just at the moment it stops holding.
    EXPECT_EQ(TakeNotices(), 2);
    // A child that cannot change gives nothing to watch, so there is no dispatcher.
    EXPECT_FALSE(Read("<inverseRequirement><falseRequirement/></inverseRequirement>")->CreateEventDispatcher());
}

TEST_F(RequirementKinds, OwningCountsTheStashAndHavingDoesNot) {
    const auto own = Read(R"(<ownSpecificItemRequirement itemId="145001" count="3"/>)");
    Watch(own->CreateEventDispatcher());
    player->StashNewItem(GameData::Find<ItemDescription>(kVoucherId), 2);
    EXPECT_EQ(own->GetProgressText(), "2/3");
    AddVouchers(1);
    // Two stashed and one held make 3 of 3. The single notice also shows that stashing 2 reported
    // nothing.
    EXPECT_EQ(TakeNotices(), 1);
    // The requirement still holds, but a different item must not set off a report.
    player->AddItems(GameData::Find<ItemDescription>(kVoucherId + 1), 1);
    EXPECT_EQ(TakeNotices(), 0);
    // One voucher is held and two are stashed: without the stash that is 1 of 2.
    EXPECT_FALSE(HaveItemRequirement(kVoucherId, 2).IsSatisfied());

    // Otherwise the next vouchers would be reported by this dispatcher too and spoil the count.
    dispatcher->Destroy();
    AddVouchers(2);
    Watch(Make<HaveItemRequirement>(kVoucherId, 2)->CreateUnsatisfyEventDispatcher());
    // The player holds 1 + 2 = 3. Dropping to 2 still meets the requirement; dropping to 1 ends it
    // and reports.
    player->RemoveItem(kVoucherId, 1);
    EXPECT_EQ(TakeNotices(), 0);
    player->RemoveItem(kVoucherId, 1);
    EXPECT_EQ(TakeNotices(), 1);
}

TEST_F(RequirementKinds, EachLevelAllowsSoManyOfAnItem) {
    const auto limit = Read<ItemCountBasedRequirement>(R"(<itemCountBasedRequirement itemId="145001">
        <entry itemCount="1"><playerLevelRequirement level="1"/></entry>
        <entry itemCount="3"><playerLevelRequirement level="5"/></entry>
        <entry itemCount="4"/></itemCountBasedRequirement>)");
    EXPECT_EQ(limit->GetItemCountAtLevel(0), 0);
    // Level 7 has no entry of its own and takes that of level 5. The entry without a level
    // requirement, with its 4, does not count here.
    EXPECT_EQ(limit->GetItemCountAtLevel(7), 3);
    // The increase is the step from the entry before: 3 - 1 = 2.
    EXPECT_EQ(limit->GetItemCountIncreaseAtLevel(5), 2);
    EXPECT_EQ(limit->GetItemCountIncreaseAtLevel(0), 0);

    EXPECT_TRUE(limit->IsSatisfied());
    AddVouchers(1);
    // The requirement asks for room for one more, so owning 1 where 1 is allowed already fails.
    EXPECT_FALSE(limit->IsSatisfied());
    SetLevel(5);
    EXPECT_TRUE(limit->IsSatisfied());
    AddVouchers(5);
    player->StashNewItem(GameData::Find<ItemDescription>(kVoucherId), 2);
    EXPECT_EQ(limit->GetItemCount(), 4 + 2);
    EXPECT_FALSE(limit->IsSatisfied());
}

TEST_F(RequirementKinds, AskAboutTheAccountAndTheDevice) {
    player->createdAt = DateTime(2019, 1, 1).EpochMilliseconds();
    Prefs::SetValue(PrefName::GameLoginLastReminderTime, NowUtc().AddHours(-23));
    // Asked before googleId is assigned, because the table below expects the opposite answer
    // afterwards.
    EXPECT_TRUE(Holds("<hasNoBackupRequirement/>"));
    player->googleId = "";
    // The bounds are strict: an account made at the very moment of "after" does not pass. The last
    // reminder was 23 hours ago, so a cooldown of one day still runs and one of 22 hours is over.
    // The language is matched without regard to case.
    const std::pair<const char*, bool> cases[] = {
        {R"(<accountCreatedAtRequirement after="2019-01-01T00:00:00"/>)", false},
        {R"(<accountCreatedAtRequirement after="2018-12-31" before="2019-01-01T00:00:01"/>)", true},
        {R"(<lastGameLoginPopupTimeRequirement displayCooldown="P1D"/>)", false},
        {R"(<lastGameLoginPopupTimeRequirement displayCooldown="PT22H"/>)", true},
        {"<hasNoBackupRequirement/>", false},
        {"<backedUpWithGooglePlayRequirement/>", true},
        {"<backedUpWithGameCenterRequirement/>", false},
        {"<isVisitingRequirement/>", false},
        {"<platformRequirement><platform>iphone</platform></platformRequirement>", false},
        {"<platformRequirement><platform>All</platform></platformRequirement>", true},
        {R"(<languageSettingRequirement lang="ENGLISH"/>)", true}};
    for (const auto& [xml, holds] : cases) {
        EXPECT_EQ(Holds(xml), holds) << xml;
    }
    // A missing language fails on reading, before anyone can ask the requirement.
    EXPECT_THROW(Read("<languageSettingRequirement/>"), DataError);
}

TEST_F(RequirementKinds, APaidSkipCountsAndSurvivesBothSaveForms) {
    const auto group = Read<RequirementGroup>(R"(<requirements><playerLevelRequirement/>
        <orRequirements><falseRequirement/><falseRequirement><skipCost><coin amount="30"/></skipCost></falseRequirement>
        </orRequirements></requirements>)");
    const auto state = group->CreateRequirementGroupState();
    // The outer state finds a child's state by its requirement. The last child is the "or" group,
    // and its last state belongs to the one requirement with a skip cost.
    const auto* inner = As<RequirementGroupState>(state->FindRequirementState(group->requirements.back()));
    RequirementState* skippable = inner->RequirementStates().back();
    player->SetCoins(29);
    // 29 coins do not cover the cost of 30, and the outer group has no cost to pay, so neither can
    // be skipped. All three calls run, since each must be false for the next to be reached.
    EXPECT_FALSE(skippable->Skip(nullptr) || state->Skip(nullptr) || state->IsRequirementSatisfied());
    player->SetCoins(35);
    EXPECT_TRUE(skippable->Skip(nullptr));
    EXPECT_EQ(player->Coins(), 5);

    // A falseRequirement cannot hold by itself, so a fresh state is satisfied only if the skip
    // came back from the save.
    const auto fromRecord = group->CreateRequirementState();
    fromRecord->ReadSaveData(*state->WriteSaveData());
    EXPECT_TRUE(fromRecord->IsRequirementSatisfied());

    BinaryWriter writer;
    state->WriteSaveData(writer);
    BinaryReader reader(writer.Bytes());
    const auto fromBytes = group->CreateRequirementState();
    fromBytes->ReadSaveData(reader);
    EXPECT_TRUE(fromBytes->IsRequirementSatisfied());

    // The same bytes read into a group without children do not fit it, and must raise an error.
    BinaryReader again(writer.Bytes());
    EXPECT_THROW(Make<RequirementGroup>()->CreateRequirementState()->ReadSaveData(again), DataError);
}

}  // namespace
