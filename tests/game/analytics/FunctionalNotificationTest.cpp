/*
 * Checks the local notifications about functional buildings: work finished, building idle,
 * construction or upgrade done, and the pet house's own news. A test puts buildings to work or
 * under construction, then Wanted parses a single notification description and asks it what is
 * pending. Message and hours come back as pairs, so wording and timing are compared together. All
 * kinds read the same player's buildings, which is why several tests also check that a building
 * does not turn up under the wrong kind.
 */
#include <gmock/gmock.h>

#include "game/analytics/notifications/NotificationsDescription.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/Appointment.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kHour = 3600;

/// Three functional buildings, each with a name of its own.
class FunctionalNotifications : public PlayerFixture {
protected:
    FunctionalNotifications() {
        GameData::Load(R"(
            <buildingItem id="29001" name="Bakehouse" prefab="Kit/Crate">
              <components><functionalBuilding id="1" level="1" duration="PT1H"/></components>
            </buildingItem>
            <buildingItem id="29002" name="Smokehouse" prefab="Kit/Crate">
              <components><functionalBuilding id="1" level="2" duration="PT1H"/></components>
            </buildingItem>
            <buildingItem id="29003" name="Icehouse" prefab="Kit/Crate">
              <components><functionalBuilding id="1" level="3" duration="PT1H"/></components>
            </buildingItem>)");
        // The order of the ids fixes the indexes used by StartWork: 0 is the Bakehouse, 1 the
        // Smokehouse and 2 the Icehouse.
        for (const int id : {29001, 29002, 29003}) {
            buildings.push_back(Give(id)->FindComponent<FunctionalBuildingComponent>());
        }
    }

    void StartWork(int building, float hours) { buildings.at(building)->appointment->Start(NowUtc(), hours * kHour); }

    /// The notifications of one kind, with the hours until each.
    static std::vector<std::pair<std::string, float>> Wanted(const std::string& kind, const std::string& textId) {
        // The outer element is the description itself and the inner one its list, which holds a
        // single entry; hence front() below. The delay of eight hours matters to the idle news,
        // while finished work is timed by the work itself.
        const auto notifications = GameData::Parse<NotificationsDescription>(
            "<notifications><notifications><" + kind + R"( id="1" textId=")" + textId +
            R"(" timeDelay="PT8H"/></notifications></notifications>)");
        std::vector<std::pair<std::string, float>> wanted;
        for (const PendingNotification& notification :
             notifications->notificationDescriptions.front()->CreatePendingNotifications()) {
            wanted.emplace_back(notification.message, notification.secondsFromNow / kHour);
        }
        return wanted;
    }

    std::vector<FunctionalBuildingComponent*> buildings;
};

TEST_F(FunctionalNotifications, TheLastToFinishBringsTheNewsOfTwo) {
    EXPECT_THAT(Wanted("collectFunctionalItemNotification", "NotifyFunctionalDone"), IsEmpty());
    StartWork(0, 1);
    StartWork(1, 2);
    StartWork(2, 3);
    const auto wanted = Wanted("collectFunctionalItemNotification", "NotifyFunctionalDone");
    ASSERT_EQ(wanted.size(), 1u);
    // The buildings finish after 1, 2 and 3 hours, and a single notification waits for the last of
    // them.
    EXPECT_FLOAT_EQ(wanted[0].second, 3);
    // Which building is named first is left open; the "and" after the name shows that a second one
    // follows.
    EXPECT_THAT(wanted[0].first,
                AnyOf(HasSubstr("The Bakehouse and"), HasSubstr("The Smokehouse and"), HasSubstr("The Icehouse and")));
    // All three are at work, so none is idle.
    EXPECT_THAT(Wanted("restockFunctionalItemNotification", "NotifyFunctionalIdle"), IsEmpty());
}

TEST_F(FunctionalNotifications, OneIdleBuildingIsNamedAfterTheDelay) {
    // Building 1, the Smokehouse, is left out on purpose and is the one idle building. Its news
    // comes after the 8 hours of timeDelay, not after the 1 hour that the others work.
    StartWork(0, 1);
    StartWork(2, 1);
    EXPECT_THAT(Wanted("restockFunctionalItemNotification", "NotifyFunctionalIdle"),
                ElementsAre(std::pair("The Smokehouse is standing idle. Stock it up and get it going again!", 8.0f)));
}

TEST_F(FunctionalNotifications, NewBuildingsAreUnpackedAndOldOnesUpgraded) {
    constexpr int kArcade = 20001;
    constexpr int kArcadeLevel2 = 20002;
    std::vector<float> hoursLeft;
    for (const int id : {kArcade, kArcadeLevel2}) {
        auto* works = Give(id)->FindComponent<Item::BuildableBuildingComponent>();
        works->StartBuilding(NowUtc());
        // The time left is taken from the component, so the test does not depend on how long the
        // game data lets construction last.
        hoursLeft.push_back(works->GetBuildingTimeLeft(NowUtc()) / kHour);
    }
    // Both are under construction at once, yet each kind reports one: the first level is unpacked,
    // the second counts as an upgrade.
    EXPECT_THAT(Wanted("unpackFunctionalItemNotification", "NotifyFunctionalBuilt"),
                ElementsAre(std::pair("The Arcade is built and ready to open.", hoursLeft[0])));
    EXPECT_THAT(Wanted("upgradeFunctionalItemNotification", "NotifyFunctionalUpgraded"),
                ElementsAre(std::pair("The Arcade has been done up to level 2. Come and see!", hoursLeft[1])));
}

TEST_F(FunctionalNotifications, APetHouseHasItsOwnNews) {
    constexpr int kPupHouse = 20501;
    // The pet house is found through the base component type, which is what could let it slip into
    // the functional news.
    auto* house = As<PetHouseBuildingComponent>(Give(kPupHouse)->FindComponent<FunctionalBuildingComponent>());
    ASSERT_TRUE(house->TryChangeName("Biscuit"));
    house->appointment->Start(NowUtc(), 2 * kHour);
    StartWork(0, 1);

    EXPECT_THAT(Wanted("collectPetItemNotification", "NotifyPetHappy"),
                ElementsAre(std::pair("Biscuit has had a lovely time in the Pup's Kennel. Come and say hello!", 2.0f)));
    const auto functional = Wanted("collectFunctionalItemNotification", "NotifyFunctionalDone");
    // Had the pet house been counted here, the message would name two buildings, as it does when
    // several are at work. It names the Bakehouse alone.
    ASSERT_EQ(functional.size(), 1u);
    EXPECT_EQ(functional[0].first, "The Bakehouse has finished its work. Come and collect!");
}

}  // namespace
