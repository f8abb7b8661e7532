/*
 * Checks dates, durations and the clock, mostly by comparing their XML text. Arithmetic that
 * leaves the range stops at its ends, while impossible dates and malformed text are refused. The
 * clock is shared state, so its test freezes it first and resets it last.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Clock.h"

TEST(DateTime, SpansTheYears1To9999AndSaturates) {
    EXPECT_EQ(DateTime::Min().ToXml(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Max().ToXml(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ((DateTime::Max() - DateTime::Min()).Ticks(), 3155378975999999999);
    // The span is over 315 billion seconds, far more than an int holds, so the count stops at
    // INT_MAX.
    EXPECT_EQ((DateTime::Max() - DateTime::Min()).WholeSeconds(), INT_MAX);
    EXPECT_EQ(DateTime::Max() + TimeSpan::Max(), DateTime::Max());
    EXPECT_EQ(DateTime::UnixEpoch().AddDays(-1e300), DateTime::Min());
    EXPECT_EQ(DateTime::UnixEpoch().AddMonths(INT_MAX), DateTime::Max());
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime time = DateTime::FromEpochMilliseconds(1706713509007);
    EXPECT_EQ(time.Format("yyyy-MM-ddTHH:mm:ss.fffZ"), "2024-01-31T15:05:09.007Z");
    // Quoted text is copied as it stands; h with tt turns hour 15 into 3 PM.
    EXPECT_EQ(time.Format("ddd d MMMM yy 'at' h:mm tt"), "Wed 31 January 24 at 3:05 PM");
    EXPECT_EQ(time.EpochMilliseconds(), 1706713509007);
    // 31 January has no counterpart in February, so the day drops to the month's last, the 29th in
    // 2024 and the 28th a year later.
    EXPECT_EQ(time.AddMonths(1).ToXml(), "2024-02-29T15:05:09.007Z");
    EXPECT_EQ(time.AddMonths(1).AddYears(1).Date(), DateTime(2025, 2, 28));
    EXPECT_EQ(time.AddMonths(-2).Date(), DateTime(2023, 11, 30));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, ReadsXmlDates) {
    // A trailing offset is converted to UTC: 01:00 at +02:30 is 22:30 the day before. In
    // "2024-03-05:00" the end is an offset, not a fifth day.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-09", "2024-03-09T00:00:00"},
        {"2024-03", "2024-03-01T00:00:00"},
        {"2024-03-09-05:00", "2024-03-09T05:00:00Z"},
        {"2024-03-05:00", "2024-03-01T05:00:00Z"},
        {" 2024-03-09T17:05:00.25Z ", "2024-03-09T17:05:00.25Z"},
        {"2024-03-09T01:00:00+02:30", "2024-03-08T22:30:00Z"},
        {"2024-03-09T24:00:00", "2024-03-10T00:00:00"},
    };
    for (const auto& [text, expected] : cases) {
        // A failed parse shows up as the year 1 instead of throwing.
        EXPECT_EQ(DateTime::ParseXml(text).value_or(DateTime::Min()).ToXml(), expected) << text;
    }
    for (const char* text : {"", "0000-01-01", "2023-02-29", "2024-3-9", "2024-03-09T17:05", "2024-03-09T25:00:00",
                             "2024-03-09 17:05:00", "2024-03-09Zx"}) {
        EXPECT_FALSE(DateTime::ParseXml(text)) << text;
    }
}

TEST(TimeSpan, ReadsAndWritesXmlDurations) {
    // Twelve months count as 365 days and each month left over as 30, so P14M is 365 + 60 = 425.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"PT90M", 5400, "PT1H30M"},
        {"P1D", 86400, "P1D"},
        {"-P1DT0.5S", -86400.5, "-P1DT0.5S"},
        {"P1Y1M", 395 * 86400, "P395D"},
        {"PT0S", 0, "PT0S"},
        {"PT10S", 10, "PT10S"},
        {"P14M", 425 * 86400, "P425D"},
        {"P12M", 365 * 86400, "P365D"},
        {"P11M", 330 * 86400, "P330D"},
        {"P1Y24M", 1095 * 86400, "P1095D"},
    };
    for (const auto& [text, seconds, written] : cases) {
        const TimeSpan span = TimeSpan::ParseXml(text).value_or(TimeSpan::Max());
        EXPECT_EQ(span.TotalSeconds(), seconds) << text;
        EXPECT_EQ(span.ToXml(), written);
    }
    // Only seconds may have a fraction, units must keep their order, and a length out of range is
    // refused, not cut down.
    for (const char* text :
         {"", "P", "PT", "P1DT", "1D", "P1H", "PT1.5M", "PT1S1M", "P-1D", "P999999999999Y", "P1Dx"}) {
        EXPECT_FALSE(TimeSpan::ParseXml(text)) << text;
    }
}

TEST(Clock, CanBeFrozenInAnyZone) {
    Clock::Freeze(DateTime(2024, 3, 31, 0, 30));
    ASSERT_TRUE(Clock::SetZone("Europe/London"));
    EXPECT_FALSE(Clock::SetZone("Nowhere/Land"));
    EXPECT_EQ(Clock::LocalNow().ToXml(), "2024-03-31T00:30:00+00:00");
    Clock::Advance(TimeSpan::FromHours(1));
    // London's clocks go forward at 01:00 UTC on this day, so 01:30 UTC reads 02:30. The refused
    // zone has not replaced London.
    EXPECT_EQ(Clock::LocalNow().ToXml(), "2024-03-31T02:30:00+01:00");
    EXPECT_EQ(Clock::LocalNow().ToUtc(), Clock::UtcNow());
    Clock::Reset();
}
