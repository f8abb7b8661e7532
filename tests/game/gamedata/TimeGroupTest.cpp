/*
 * These tests parse groups of time windows from XML and ask, for a given moment, which start is
 * active, which comes next and which came before. Most of them list cases in a table that Check
 * runs, with moments written as text to the minute. Windows of several kinds can stand in one
 * group, which then gives one answer for them together. The device's zone and the loaded game data
 * are shared state, so the test that changes the zone puts it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "game/gamedata/time/TimeDescription.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "tests/support/GameDataFixture.h"

namespace {

// Takes just the children, so that a case can join several kinds into one group by adding their
// strings.
Ptr<TimeGroupDescription> Times(const std::string& children) {
    return GameData::Parse<TimeGroupDescription>("<times>" + children + "</times>");
}

// Adds the seconds and a Z, so the moments in the tables are UTC even where the group under test
// is local.
DateTime At(const std::string& minute) {
    return DateTime::ParseXml(minute + ":00Z").value();
}

// No moment becomes an empty text, which is how the tables write "none".
std::string Text(std::optional<DateTime> moment) {
    return moment ? moment->Format("yyyy-MM-dd'T'HH:mm") : "";
}

// The tables fill this by position: after the XML and the moment come the active, the upcoming and
// the previous start.
struct Case {
    std::string xml;
    std::string now;
    std::string active;
    std::string upcoming;
    std::string previous;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& test : cases) {
        SCOPED_TRACE(test.xml + " at " + test.now);
        const auto times = Times(test.xml);
        EXPECT_EQ(Text(times->GetActiveStartDateTime(At(test.now))), test.active);
        EXPECT_EQ(Text(times->GetUpcomingStartDateTime(At(test.now))), test.upcoming);
        EXPECT_EQ(Text(times->GetPrevStartDateTime(At(test.now))), test.previous);
    }
}

TEST(TimeGroup, WindowsIncludeTheirStartAndNotTheirEnd) {
    const std::string daily = R"(<everyDay hour="10" duration="PT1H"/>)";
    const std::string week = R"(<specificTime startDate="2024-05-01" endDate="2024-05-08T00:00:00Z"/>)";
    // At its own start a daily window is both active and upcoming, while a specificTime has
    // nothing upcoming by then. At the end, 11:00, the window is over and its start becomes the
    // previous one. With both in a group the active start is that of the week, 1 May, and not the
    // daily one at 10:00. An anyTime has run since the smallest date.
    Check({{daily, "2024-05-02T09:00", "", "2024-05-02T10:00", "2024-05-01T10:00"},
           {daily, "2024-05-02T10:00", "2024-05-02T10:00", "2024-05-02T10:00", "2024-05-01T10:00"},
           {daily, "2024-05-02T11:00", "", "2024-05-03T10:00", "2024-05-02T10:00"},
           {week, "2024-04-30T23:59", "", "2024-05-01T00:00", ""},
           {week, "2024-05-01T00:00", "2024-05-01T00:00", "", ""},
           {week, "2024-05-08T00:00", "", "", "2024-05-01T00:00"},
           {week + daily, "2024-05-02T10:30", "2024-05-01T00:00", "2024-05-03T10:00", "2024-05-01T10:00"},
           {"<anyTime/>", "2024-05-02T10:30", "0001-01-01T00:00", "", ""}});
}

TEST(TimeGroup, EachKindCountsItsCycles) {
    // A window can reach over the end of its cycle: 23:50 plus 20 minutes still covers 00:05, and
    // 1 December plus 40 days covers 5 January. Where windows of 48 hours overlap, the latest
    // start counts. Week day 1 is Monday. Every third day is counted from 1 January 1970, which
    // gives the 1st, 4th, 7th and 10th.
    Check({{R"(<everyHour minute="50" durationMinutes="20"/>)", "2024-05-02T00:05", "2024-05-01T23:50",
            "2024-05-02T00:50", "2024-05-01T22:50"},
           {R"(<everyDay hour="10" durationHours="48"/>)", "2024-05-03T09:00", "2024-05-02T10:00", "2024-05-03T10:00",
            "2024-05-01T10:00"},
           {R"(<everyWeek weekDay="1" hour="10" durationDays="1"/>)", "2024-05-05T12:00", "", "2024-05-06T10:00",
            "2024-04-29T10:00"},
           {R"(<everyYear month="12" durationDays="40"/>)", "2024-01-05T00:00", "2023-12-01T00:00", "2024-12-01T00:00",
            "2022-12-01T00:00"},
           {R"(<everyNthDay dayCount="3" durationDays="1"/>)", "1970-01-09T00:00", "", "1970-01-10T00:00",
            "1970-01-07T00:00"}});
}

TEST(TimeGroup, DatesBoundStartsButNotEnds) {
    // The last start before the end date is 9 May at 10:00. It runs 20 hours, to 06:00 on the
    // 10th, so it is still active at 03:00 although the end date has passed. No new window opens
    // at 10:00 that day.
    const std::string xml = R"(<everyDay hour="10" durationHours="20" startDate="2024-05-06" endDate="2024-05-10"/>)";
    Check({{xml, "2024-05-01T12:00", "", "2024-05-06T10:00", ""},
           {xml, "2024-05-10T03:00", "2024-05-09T10:00", "", "2024-05-08T10:00"},
           {xml, "2024-05-10T12:00", "", "", "2024-05-08T10:00"}});
}

TEST(TimeGroup, ADayThatTheMonthLacksIsItsLastAndOtherBadValuesNeverStart) {
    const std::string monthly = R"(<everyMonth day="31" durationHours="1"/>)";
    const std::string leap = R"(<everyYear month="2" day="29" durationHours="1"/>)";
    // Day 31 falls on 28 February but returns to 31 in March, so the shortened day is not carried
    // on. Likewise 29 February is the 28th in 2023 and the 29th in 2024.
    Check({{monthly, "2023-02-10T00:00", "", "2023-02-28T00:00", "2023-01-31T00:00"},
           {monthly, "2023-02-28T00:30", "2023-02-28T00:00", "2023-03-31T00:00", "2023-01-31T00:00"},
           {monthly, "2023-03-10T00:00", "", "2023-03-31T00:00", "2023-02-28T00:00"},
           {leap, "2023-06-01T00:00", "", "2024-02-29T00:00", "2023-02-28T00:00"}});
    // Values outside their range are read without an error and give no start at all. Day 0 is not
    // moved to a real day as day 31 is.
    for (const char* xml : {R"(<everyNthDay dayCount="0" durationDays="9"/>)", R"(<everyDay hour="24"/>)",
                            R"(<everyYear month="13"/>)", R"(<everyMonth day="0"/>)", R"(<everyHour minute="-1"/>)"}) {
        Check({{xml, "2024-05-02T10:00", "", "", ""}});
    }
    // A date or a kind that cannot be read is refused while parsing.
    EXPECT_THROW(Times(R"(<everyDay startDate="soon"/>)"), DataError);
    EXPECT_THROW(Times(R"(<everyDay dateTimeKind="Lunar"/>)"), DataError);
}

TEST(TimeGroup, LocalTimesFollowTheDevicesZone) {
    Clock::SetZone("GMT+02:00");
    // The Z does not make this UTC: the kind is Local, so 08:00 is the device's time, which is
    // 06:00 UTC at two hours ahead. In the monthly case local midnight on the 1st is 22:00 UTC on
    // the day before.
    const std::string specific = R"(<specificTime dateTimeKind="Local" startDate="2024-05-01T08:00:00Z"/>)";
    Check({{specific, "2024-05-01T07:00", "2024-05-01T06:00", "", ""},
           {R"(<everyMonth dateTimeKind="local" durationHours="1"/>)", "2023-03-10T00:00", "", "2023-03-31T22:00",
            "2023-02-28T22:00"}});
    // Writing gives the text back as it was read, so the shift to the zone must not end up in the
    // stored date.
    EXPECT_EQ(GameData::Write(*Times(specific), "times"), "<times>" + specific + "</times>");
    // The zone belongs to the whole program, and the other tests count in UTC.
    Clock::Reset();
}

TEST(TimeGroup, FollowsSharedGroupsButNotRoundALoop) {
    // Group 1 leads to 2, which names a group 9 that is not loaded here; 3 and 4 name each other.
    GameData::Load(
        R"(<times id="1" timesId="2" category="Sale" name="May"/> <times id="2" timesId="9"><anyTime/></times>
                      <times id="3" timesId="4"/> <times id="4" timesId="3"/>)");
    // The two children of its own tell the results apart: a size of 2 means that the group fell
    // back on itself.
    const auto naming = [](int id) {
        return GameData::Parse<TimeGroupDescription>("<times timesId='" + std::to_string(id) +
                                                     "'><everyDay/><everyDay/></times>");
    };
    // The way goes over 1 to 2 and stops there, as 9 is not found, so the single anyTime of 2 is
    // used. The display below still shows the group named first.
    EXPECT_EQ(naming(1)->Times().size(), 1u);
    EXPECT_EQ(naming(1)->GetTimeDiffToolDisplay(), "1: Sale May");
    // A loop has no end to take the times from, so the group keeps its own, as it does for a
    // missing one.
    EXPECT_EQ(naming(3)->Times().size(), 2u);
    EXPECT_EQ(naming(9)->Times().size(), 2u);
}

TEST(TimeGroup, KnowsItsFirstAndLastDates) {
    const std::string week = R"(<specificTime startDate="2024-05-01T13:00:00" endDate="2024-05-08"/>)";
    EXPECT_EQ(Text(Times(week + R"(<everyDay startDate="2024-06-01"/>)")->IntroductionDate()), "2024-05-01T13:00");
    // A daily window without a start date has no beginning, so the group has none either. For the
    // end below it is different: the open window is passed over and the dated one decides.
    EXPECT_EQ(Text(Times(week + "<everyDay/>")->IntroductionDate()), "");
    EXPECT_EQ(Text(Times(week + "<everyDay/>")->ExpireDate()), "2024-05-08T00:00");
    // The second group is the left side of the arrow, so what it lacks reads as NULL.
    EXPECT_THAT(GameData::Differences(*Times(week), *Times("<anyTime/>")),
                testing::ElementsAre("specificTime: NULL -> 5/1/2024 1:00 PM TO 5/8/2024 12:00 AM"));

    const TimeFrame frame = Times(week)->GetActiveTimeFrame(At("2024-05-02T00:00")).value();
    EXPECT_EQ(frame.GetSecondsLeft(At("2024-05-07T23:59")), 60);
    // Past the end the time left stays at 0 and does not turn negative.
    EXPECT_EQ(frame.GetSecondsLeft(At("2024-05-09T00:00")), 0);
}

}  // namespace
