/*
 * Covers boosts from their reading in the game data to their use on a target and their saving with
 * the player's items. A description holds the cooldown and the targets, a Boost is locked and then
 * used on a target, and a BoostItem keeps the moment at which the boost is ready again. The clock
 * is frozen for every test, so ready times are compared exactly.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/animation/TriggerDescription.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/promotions/boosts/BoostDescription.h"
#include "game/promotions/boosts/BoostItem.h"
#include "game/promotions/boosts/BoostTargets.h"
#include "game/server/records/PromotionNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr int kSousChef = 140420;
constexpr int kTreasureHunter = 140422;

/// A target that takes the boost or refuses it, as the test says.
class FakeTarget : public BoostTarget {
public:
    // The call is counted before the answer, so a refusal counts too and zero means that the
    // target was not asked.
    bool ApplyBoost() override {
        ++applied;
        return accepts;
    }

    bool accepts = true;
    int applied = 0;
};

class BoostTest : public PlayerFixture {
protected:
    // The members are initialised before this body runs, so the start time is already set when the
    // clock is frozen to it.
    BoostTest() { Clock::Freeze(start); }
    // The clock is shared by the whole program, and a frozen one would carry over into the tests
    // that run afterwards.
    ~BoostTest() override { Clock::Reset(); }

    // Builds a boost around the given attributes. The default child supplies the text that a boost
    // cannot be read without, so a test that passes its own children has to include an l10n
    // element.
    static Ptr<BoostDescription> Read(std::string_view attributes,
                                      std::string_view children = R"(<l10n noTargets="X"/>)") {
        return GameData::Parse<BoostDescription>("<boost id=\"9\" " + std::string(attributes) + ">" +
                                                 std::string(children) + "</boost>");
    }

    /// Locked, as the boost mode holds it, with its cooldown over.
    Ptr<Boost> LockedBoost(BoostDescription* description) {
        const auto boost = Make<Boost>();
        boost->Initialize(description, nullptr, start);
        boost->Lock();
        return boost;
    }

    FakeTarget& Target() { return *SceneObject::Create("Target")->Add<FakeTarget>(); }

    const DateTime start = DateTime(2025, 6, 2, 10, 0);
};

TEST_F(BoostTest, ABoostIsReadWithItsTargetsTextsAndTriggers) {
    const auto boost = Read(R"(type="TREASURE_HUNTER" cooldown="3600" icon="🧭" randomTargets="2")",
                            R"(<l10n noTargets="NothingHere"/>
                               <target category="Outdoor" subcategory="Any"><loot><entry><coin min="5"/></entry></loot></target>
                               <target category="Indoor"/>
                               <animations><ready trigger="BoostReady"/><idle trigger="Invalid"/></animations>)");
    EXPECT_EQ(boost->type, BoostType::TREASURE_HUNTER);
    EXPECT_EQ(boost->cooldown, TimeSpan::FromHours(1));
    EXPECT_EQ(boost->icon, "🧭");
    EXPECT_EQ(boost->randomTargets, 2);
    EXPECT_EQ(boost->noValidTargets, "NothingHere");
    ASSERT_EQ(boost->targets.size(), 2u);
    // With several targets, this gives the first one listed.
    EXPECT_EQ(boost->GetTargetDescription()->subcategory, ItemSubcategory::Any);
    EXPECT_TRUE(boost->GetTargetDescription()->lootable);
    // A subcategory that is left out becomes None, which is not the same as Any.
    EXPECT_EQ(boost->targets[1]->subcategory, ItemSubcategory::None);
    EXPECT_EQ(boost->animationReady->trigger, GameActorAnimationTrigger::BoostReady);
    // Unset or left out, a trigger plays nothing.
    EXPECT_EQ(boost->animationIdle->trigger, GameActorAnimationTrigger::None);
    // The animations element is there without a postAction, which still gives an object to read
    // from. Without the whole element, as in the last check, the pointer itself is empty.
    EXPECT_EQ(boost->animationPostAction->trigger, GameActorAnimationTrigger::None);
    EXPECT_FALSE(Read(R"(type="SOUS_CHEF")")->animationReady);
}

TEST_F(BoostTest, ABadCooldownOrMissingTextsFailTheReading) {
    // The cooldown is a whole number of seconds, such as 3600 for an hour. Durations in the form
    // PT1H, fractions, words and a number with a unit behind it make the reading throw.
    for (const char* cooldown : {"PT1H", "12.5", "", "ten", "60s"}) {
        EXPECT_ANY_THROW(Read(std::string("cooldown=\"") + cooldown + "\"")) << cooldown;
    }
    EXPECT_ANY_THROW(Read(R"(cooldown="60")", ""));
    EXPECT_EQ(Read("")->cooldown, TimeSpan());
}

TEST_F(BoostTest, TheGameDataHoldEachBoostByTypeAndById) {
    for (const BoostType type : {BoostType::SOUS_CHEF, BoostType::ANIMAL_WHISPERER, BoostType::TREASURE_HUNTER}) {
        const BoostDescription* boost = BoostDescription::Find(type);
        ASSERT_NE(boost, nullptr) << EnumName(type);
        // Both ways of looking up must end at the same object, not at two equal ones.
        EXPECT_EQ(BoostDescription::Find(boost->id), boost);
        EXPECT_FALSE(boost->noValidTargets.empty());
    }
    EXPECT_EQ(BoostDescription::Find(BoostType::NONE), nullptr);
    EXPECT_EQ(BoostDescription::Find(kTreasureHunter)->randomTargets, 2);
}

TEST_F(BoostTest, TheLookUpsFollowANewReadingOfTheGameData) {
    const BoostDescription* old = BoostDescription::Find(kSousChef);
    ASSERT_NE(old, nullptr);
    // The same id is read a second time, with a cooldown of 60 seconds. A look-up that kept its
    // earlier result would go on returning the old description.
    GameData::Load(
        R"(<boost id="140420" name="Sous chef" type="SOUS_CHEF" cooldown="60"><l10n noTargets="X"/></boost>)");
    const BoostDescription* reread = BoostDescription::Find(BoostType::SOUS_CHEF);
    ASSERT_NE(reread, nullptr);
    // The old pointer is only compared by its address after the reload and not read through.
    EXPECT_NE(reread, old);
    EXPECT_EQ(reread->cooldown, TimeSpan::FromSeconds(60));
    EXPECT_EQ(BoostDescription::Find(kSousChef), reread);
}

TEST_F(BoostTest, ATargetMatchesItsCategoryExactlyAndItsSubcategoryUnlessAny) {
    struct Case {
        const char* target;
        ItemCategory category;
        ItemSubcategory subcategory;
        bool matches;
    };
    // "Any" is a wildcard for the subcategory alone: as a category it does not match a
    // Workstation. A target without a subcategory matches buildings whose subcategory is None and
    // refuses a Regular one.
    const Case cases[] = {
        {R"(<target category="Workstation" subcategory="Regular"/>)", ItemCategory::Workstation,
         ItemSubcategory::Regular, true},
        {R"(<target category="Workstation" subcategory="Regular"/>)", ItemCategory::Workstation,
         ItemSubcategory::Intermediate, false},
        {R"(<target category="Workstation" subcategory="Any"/>)", ItemCategory::Workstation,
         ItemSubcategory::Intermediate, true},
        {R"(<target category="Workstation"/>)", ItemCategory::Workstation, ItemSubcategory::Regular, false},
        {R"(<target category="Workstation"/>)", ItemCategory::Workstation, ItemSubcategory::None, true},
        {R"(<target category="Any" subcategory="Any"/>)", ItemCategory::Workstation, ItemSubcategory::Regular, false},
        {R"(<target category="Outdoor" subcategory="Any"/>)", ItemCategory::Indoor, ItemSubcategory::Regular, false},
    };
    for (const Case& tested : cases) {
        const auto target = GameData::Parse<BoostTargetDescription>(tested.target);
        BuildingItemDescription building;
        building.category = tested.category;
        building.subcategory = tested.subcategory;
        EXPECT_EQ(target->IsCompatible(building), tested.matches)
            << tested.target << " " << EnumName(tested.subcategory);
    }
}

TEST_F(BoostTest, ANewBoostItemWaitsOneFullCooldown) {
    const auto* item = As<BoostItem>(Give(kSousChef));
    ASSERT_NE(item, nullptr);
    // Nothing is ready on receipt: the wait is counted from the frozen moment at which the item
    // was given.
    EXPECT_EQ(item->readyAt, start + BoostDescription::Find(kSousChef)->cooldown);
}

TEST_F(BoostTest, OnlyALockedReadyBoostIsUsedAndARefusalKeepsItsCooldown) {
    const auto description = Read(R"(cooldown="3600")");
    FakeTarget& target = Target();

    // This case comes first because it relies on the target's counter still being zero. The target
    // is willing, so only the missing lock can stop the use.
    const auto unlocked = Make<Boost>();
    unlocked->Initialize(description, nullptr, start);
    EXPECT_FALSE(unlocked->Use(target));
    EXPECT_EQ(unlocked->TimeReady(), start);
    EXPECT_EQ(target.applied, 0);

    const auto refused = LockedBoost(description);
    target.accepts = false;
    // A refusal takes the lock away but leaves the ready time alone, so the boost can be locked
    // again and tried on another target at once.
    EXPECT_FALSE(refused->Use(target));
    EXPECT_FALSE(refused->IsLocked());
    EXPECT_TRUE(refused->isReady());
    EXPECT_EQ(refused->TimeReady(), start);

    const auto used = LockedBoost(description);
    target.accepts = true;
    EXPECT_TRUE(used->Use(target));
    EXPECT_FALSE(used->IsLocked());
    // The cooldown runs from the moment of use: 10:00 plus 3600 seconds gives 11:00. The clock
    // stands still, so the full 3600 seconds remain.
    EXPECT_EQ(used->TimeReady(), start.AddHours(1));
    EXPECT_FALSE(used->isReady());
    EXPECT_DOUBLE_EQ(used->timeRemaining().TotalSeconds(), 3600);

    // Without a cooldown the ready time equals the present moment, and that already counts as
    // ready.
    const auto quick = LockedBoost(Read(R"(cooldown="0")"));
    EXPECT_TRUE(quick->Use(target));
    EXPECT_TRUE(quick->isReady());
}

TEST_F(BoostTest, TheItemSavesTheAgentsCooldownOrElseTheTimeItKeeps) {
    auto* item = As<BoostItem>(Give(kSousChef));
    // The delegate returns the time remaining. Ten minutes below zero are saved as they are, as
    // 9:50 for a clock at 10:00, and not raised to the present.
    item->SetCooldownDelegate([] { return TimeSpan::FromMinutes(-10); });
    auto node = As<BoostItemNode>(item->WriteSaveData());
    EXPECT_EQ(node->readyAt, start.AddMinutes(-10).EpochMilliseconds());

    // Without an agent, what it was last told stands.
    item->SetCooldownDelegate(nullptr);
    item->SetReadyAt(start.AddHours(2));
    node = As<BoostItemNode>(item->WriteSaveData());
    EXPECT_EQ(node->readyAt, start.AddHours(2).EpochMilliseconds());

    // The binary form has to carry the same moment as the node, here two hours after the start.
    BinaryWriter writer;
    item->WriteSaveData(writer);
    auto* copy = As<BoostItem>(BoostDescription::Find(kSousChef)->CreateItem().Get());
    const auto kept = Ptr<Item::BaseItem>(copy);
    BinaryReader reader(writer.Bytes());
    copy->ReadSaveData(reader);
    EXPECT_EQ(copy->readyAt, start.AddHours(2));
}

TEST_F(BoostTest, ARecordOfAnotherClassGivesOneFullCooldownFromLoading) {
    // The first item has no "_t", so its record is not a BoostItemNode and holds no ready time. It
    // gets the sous chef's cooldown of four hours, counted from the frozen clock. The second
    // record names its class and keeps its own time, five seconds after the epoch.
    const Ptr<LocalPlayer> loaded = ReadPlayer(
        R"({"items":[{"id":140420,"uid":3},{"_t":"BoostItemNode","id":140422,"uid":4,"readyAt":5000}],"messages":[]})");
    EXPECT_EQ(As<BoostItem>(loaded->FindItem(kSousChef))->readyAt, start.AddHours(4));
    EXPECT_EQ(As<BoostItem>(loaded->FindItem(kTreasureHunter))->readyAt, DateTime::FromEpochMilliseconds(5000));
}

}  // namespace
