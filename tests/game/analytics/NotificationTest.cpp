/*
 * Checks which pending notifications are chosen, when absence is answered, and how scheduled ones
 * are cancelled. The clock is frozen, so hours from now translate into fixed times of day.
 * Selection tests fill the wanted list by hand through Want and pass it with XML rules to
 * SelectedHours; the others ask a description or the Android manager directly.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Xml.h"
#include "game/analytics/notifications/InactiveNotifications.h"
#include "game/analytics/notifications/NotificationManagers.h"
#include "game/analytics/notifications/NotificationSelection.h"
#include "sdk/notifications/LocalNotifications.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kHour = 3600;

// Its own list stays empty because selection tests state the pending times themselves; the class
// merely carries the attributes read from XML.
struct Reminder : NotificationDescription {
    PendingNotifications CreatePendingNotifications() const override { return {}; }
};

template <class T>
Ptr<T> Read(const std::string& xml) {
    const Ptr<T> description = Make<T>();
    // The element's name plays no part here, which is why tests can write "kind" for different
    // types.
    description->InitializeFromXml(XmlElement::Parse(xml));
    return description;
}

class NotificationTest : public testing::Test {
protected:
    /// It is noon on a Wednesday.
    void SetUp() override {
        Clock::SetZone("UTC");
        Clock::Freeze(DateTime(2025, 6, 4, 12));
    }
    void TearDown() override { Clock::Reset(); }

    template <class Kind = Reminder>
    void Want(float hours, const std::string& attributes) {
        // Ids count up from 1, so no two descriptions in a test share one.
        kinds.push_back(Read<Kind>(fmt::format(R"(<kind id="{}" {}/>)", kinds.size() + 1, attributes)));
        wanted.push_back({.notificationDescription = kinds.back(), .secondsFromNow = hours * kHour});
    }

    std::vector<float> SelectedHours(const std::string& rules) {
        std::vector<float> hours;
        const auto description = Read<NotificationsDescription>("<notifications>" + rules + "</notifications>");
        for (const PendingNotification& selected : NotificationSelection::Select(*description, wanted)) {
            hours.push_back(selected.secondsFromNow / kHour);
        }
        return hours;
    }

    std::vector<Ptr<NotificationDescription>> kinds;
    PendingNotifications wanted;
};

TEST_F(NotificationTest, AWindowTakesTheMostImportantThatKeepTheGapAndTheLapsedOnesLast) {
    Want(1, R"(priority="2")");
    Want(1.5, R"(priority="1")");
    Want(2, R"(priority="3")");
    Want(4, R"(priority="4")");
    Want<InactiveNotificationDescription>(6, "");
    EXPECT_THAT(
        SelectedHours(
            R"(<throttles minTimeBetweenNotifications="PT1H"><throttle duration="P1D" count="4"/></throttles>)"),
        ElementsAre(1.5, 4, 6));
    EXPECT_THAT(SelectedHours(R"(<throttles><throttle duration="P1D" count="0"/></throttles>)"), IsEmpty());
}

TEST_F(NotificationTest, QuietHoursHoldDelayableOnesUntilMorning) {
    // Counted from noon, 9.5 is 21:30 and stays. 11 is 23:00, but it may not be delayed. 15 is
    // 03:00 on Thursday and moves to 08:00, hour 20; 35.5 is 23:30 on Thursday and moves to Friday
    // 08:00, hour 44.
    Want(9.5, R"(priority="1" delayable="true")");
    Want(11, R"(priority="2")");
    Want(15, R"(priority="3" delayable="true")");
    Want(35.5, R"(priority="4" delayable="true")");
    EXPECT_THAT(
        SelectedHours(
            R"(<throttles><throttle duration="P2D" count="4" delayHoursStart="22" delayHoursEnd="8"/></throttles>)"),
        ElementsAre(9.5, 11, 20, 44));
}

TEST_F(NotificationTest, ALoserResurfacesTheNextDayAndTheRestIsThinnedOut) {
    // 1 beats 2 on the first day, and 2 comes back 24 hours later as 26. 51 is preferred to 50 for
    // its priority, and 80 falls under the repeated throttle.
    Want(1, R"(priority="1" resurfaceCount="1")");
    Want(2, R"(priority="2" resurfaceCount="1")");
    Want(50, R"(priority="2")");
    Want(51, R"(priority="1")");
    Want(80, "");
    EXPECT_THAT(SelectedHours(R"(
        <throttles repeatThrottleDuration="P1D"><throttle duration="P1D"/><throttle duration="P2D" count="2"/></throttles>
        <resurfaces><resurface day="1"/></resurfaces>)"),
                ElementsAre(1, 26, 51, 80));
}

TEST_F(NotificationTest, AbsenceIsAnsweredAtTheStatedHours) {
    const auto hoursUntil = [](const NotificationDescription* kind) {
        return kind->CreatePendingNotifications().at(0).secondsFromNow / kHour;
    };
    // Seven days and eight hours after Wednesday noon is 20:00 a week later. With a threshold of
    // 11, noon is already past it, so the answer moves on by a day.
    EXPECT_EQ(hoursUntil(Read<InactiveNotificationDescription>("<kind/>")), 7 * 24 + 8);
    EXPECT_EQ(hoursUntil(Read<InactiveNotificationDescription>(R"(<kind thresholdHour="11"/>)")), 8 * 24 + 8);
    // Hours 213 to 214 from now are 9:00 to 10:00 on Friday 13 June, the first Friday at least a
    // week away. The time within the range is random, hence the tolerance of half an hour.
    EXPECT_NEAR(hoursUntil(Read<RandomInactiveNotificationDescription>(R"(
        <kind><range dayOfWeek="5" startTime="9:00" endTime="10:00:00"/><range dayOfWeek="1"/></kind>)")),
                9 * 24 - 2.5, 0.5);
}

TEST_F(NotificationTest, ALaterRunCancelsWhatAnEarlierOneScheduled) {
    auto& phone = dynamic_cast<DesktopLocalNotifications&>(LocalNotifications::Current());
    AndroidNotificationManager earlier;
    for (int i = 0; i < 3; ++i) {
        earlier.ScheduleNotification(Clock::LocalNow().AddSeconds(90.7), "Crème 🍮", JsonValue::Object());
    }
    // The fraction is cut off; rounding would give 91.
    EXPECT_EQ(phone.scheduled.at(2).secondsFromNow, 90);
    // The data passed in was empty. The manager adds the id itself, counting from 0.
    EXPECT_EQ(phone.scheduled.at(2).data, R"({"id":"2"})");
    EXPECT_EQ(phone.MessageOf(2), "Crème 🍮");

    // A new manager cancels what another object scheduled, so the ids cannot be known from its own
    // fields alone.
    AndroidNotificationManager().CancelAllScheduledNotifications();
    EXPECT_THAT(phone.scheduled, IsEmpty());
}

}  // namespace
