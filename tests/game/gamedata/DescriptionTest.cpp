/*
 * Checks how records turn XML into fields and back, and how a pending record is read exactly once
 * despite failures, a second thread or records that look each other up. A type names its fields in
 * DeclareFields, and parsing, writing and comparing in these tests all work from that one list.
 * DishDescription gathers many kinds of field for this, while SlowDescription lets a test act in
 * the middle of a reading. The last test audits a document for mistakes that plain reading passes
 * over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Files.h"
#include "game/gamedata/descriptions/XMLUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementsRef.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "tests/support/GameDataAudit.h"
#include "tests/support/GameDataFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The values combine as bits: Sweet 1 and Sour 2 together make Both 3.
NAMED_ENUM(Taste, Plain, Sweet = 1, Sour = 2, Both = 3);

struct StepDescription : Description {
    void DeclareFields(XmlFields& fields) override {
        // The base class declares the common fields such as the name, so without this call they
        // would be neither read nor compared.
        Description::DeclareFields(fields);
        fields.Attribute("heat", heat).Compared();
    }

    int heat = 0;
};

struct DishDescription : Description {
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        // The last argument is the default, used for a missing or malformed value and left out
        // when writing. Differences are reported under the name given to Compared, here
        // "portions".
        fields.Attribute("servings", servings, 1).Compared("portions");
        // Not marked as compared, so two dishes that differ in weight alone show no difference.
        fields.Attribute("weight", weight);
        fields.Attribute("hot", hot);
        fields.Attribute("taste", taste);
        // Ignores case and becomes empty on an unknown name, whereas `taste` needs the exact case
        // and throws.
        fields.AnyCaseAttribute("aftertaste", aftertaste);
        fields.Attribute("note", note).Compared();
        fields.Attribute("since", since);
        fields.Attribute("seasonId", season);
        fields.ListAttribute("sideIds", sideIds);
        // Reading puts 30 here when the attribute gives no valid duration; the member's own 0
        // holds only until then.
        fields.Seconds("rest", rest, 30);
        fields.DurationSeconds(duration);
        fields.ChildText("rank", rank);
        fields.ChildTexts("tag", tags);
        fields.Children("steps", "step", steps).Compared();
        fields.Child("requirements", "requirementsRef", requirements);
    }

    int servings = 1;
    float weight = 0;
    bool hot = false;
    Taste taste = Taste::Plain;
    std::optional<Taste> aftertaste;
    OptionalText note;
    std::optional<DateTime> since;
    DescriptionLink<TimeGroupDescription> season;
    std::vector<int> sideIds;
    float rest = 0;
    int duration = 0;
    int rank = 0;
    std::vector<std::string> tags;
    std::vector<Ptr<StepDescription>> steps;
    Ptr<Requirements::RequirementsRef> requirements;
};

Ptr<DishDescription> Dish(std::string_view xml) {
    return GameData::Parse<DishDescription>(xml);
}

/// Runs `whileReading` in the middle of being read.
struct SlowDescription : Description {
    // The count rises first, so another thread can tell that the reading has begun. The base class
    // reads last, so a throw from the callback leaves the name unset.
    void InitializeFromXml(const XmlElement& element) override {
        ++readings;
        whileReading();
        Description::InitializeFromXml(element);
    }

    std::atomic<int> readings = 0;
    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void()> whileReading = [] {};
};

// The id is available at once, the name only after TryInitialize.
Ptr<SlowDescription> PendingRecord() {
    const Ptr<SlowDescription> record = Make<SlowDescription>();
    record->SetXmlElement(XmlElement::Parse(R"(<slow id="12" name="Soup"/>)"));
    return record;
}

// Attributes are written in the order of their declaration, so the sample must list them that way
// to match. `servings="0"` is written because the default is 1. An empty name or note counts as
// absent, and PT30S equals the default of `rest`. The season's id is written back although no such
// record is loaded.
TEST(Description, WritesBackWhatItReadAndLeavesOutDefaults) {
    const std::string full =
        R"(<dish id="7" name="Pie" servings="0" weight="1.5" hot="true" taste="Sour" aftertaste="Sweet" note="n" )"
        R"(since="2019-05-01T10:00:00Z" seasonId="1001" sideIds="1,2" rest="PT1.5S" duration="PT1H30M">)"
        R"(<rank>3</rank><tag>a</tag><tag>b</tag><steps><step heat="2"/><step/></steps>)"
        R"(<requirementsRef requirementsId="1002"/></dish>)";
    EXPECT_EQ(GameData::Write(*Dish(full), "dish"), full);
    EXPECT_EQ(GameData::Write(*Dish(R"(<dish name="" servings="1" hot="false" note="" rest="PT30S"/>)"), "dish"),
              "<dish/>");
}

TEST(Description, MalformedValuesFallBackOrFailByType) {
    // Spaces around the id are tolerated, "1" is not a true value, and `rest="5"` is no ISO
    // duration, so it falls back to 30.
    const auto dish = Dish(R"(<dish id=" 7 " servings="many" hot="1" aftertaste="odd" since="soon" rest="5"/>)");
    EXPECT_EQ(dish->id, 7);
    EXPECT_EQ(dish->servings, 1);
    EXPECT_FALSE(dish->hot || dish->aftertaste || dish->since || dish->HasName());
    EXPECT_EQ(dish->rest, 30);

    // For these types a bad value is an error and not a default: a number with a fraction, an
    // enumerator in the wrong case or empty, one bad item in a list, and the number in a child
    // element.
    for (const char* xml : {R"(<dish weight="abc"/>)", R"(<dish taste="sour"/>)", R"(<dish taste=""/>)",
                            R"(<dish sideIds="1,x"/>)", "<dish><rank>high</rank></dish>"}) {
        EXPECT_THROW(Dish(xml), DataError) << xml;
    }
}

TEST(Description, ReadsEveryFormOfEnumerator) {
    // The names of a list are trimmed and combined, 1 | 2 = 3.
    EXPECT_EQ(Dish(R"(<dish taste=" Sweet , Sour "/>)")->taste, Taste::Both);
    EXPECT_EQ(Dish(R"(<dish taste="2"/>)")->taste, Taste::Sour);
    EXPECT_EQ(Dish(R"(<dish aftertaste="SOUR" hot="TRUE"/>)")->aftertaste, Taste::Sour);
}

TEST(Description, DurationsRoundHalvesToEvenOrAddUpTheirComponents) {
    const struct {
        const char* attributes;
        int seconds;
        int minutes;
    } cases[] = {{R"(duration="PT1H30M" durationDays="4")", 5400, 90},
                 {R"(duration="PT0.5S")", 0, 0},
                 {R"(duration="PT1.5S")", 2, 0},
                 {R"(duration="bad" durationDays="1" durationSeconds="5")", 86405, 1440},
                 {R"(durationWeeks="1" durationHours="x")", 0, 10080},
                 {R"(durationDays="2000000000")", INT32_MAX, INT32_MAX}};
    for (const auto& [attributes, seconds, minutes] : cases) {
        const XmlElement element = XmlElement::Parse(std::string("<a ") + attributes + "/>");
        EXPECT_EQ(ParseDurationSecondsFromXmlAttributes(element), seconds) << attributes;
        EXPECT_EQ(ParseDurationMinutesFromXmlAttributes(element), minutes) << attributes;
    }
}

// Steps are compared in pairs, so heat 1 meets heat 2, and the older dish's second step has no
// partner and reports nothing. The unset note appears as NULL.
TEST(Description, ComparesTheMarkedFieldsAndChildren) {
    const auto older = Dish(R"(<dish name="Pie" weight="1"><steps><step heat="1"/><step heat="5"/></steps></dish>)");
    const auto newer = Dish(R"(<dish name="Tart" servings="2" note="new"><steps><step heat="2"/></steps></dish>)");
    EXPECT_THAT(GameData::Differences(*newer, *older),
                ElementsAre("name: Pie -> Tart", "portions: 1 -> 2", "note: NULL -> new", "heat: 1 -> 2"));
    EXPECT_THAT(GameData::Differences(*newer, DishDescription(*newer)), IsEmpty());
}

TEST(Description, AFailedReadingStaysPendingAndIsTriedAgain) {
    const auto record = PendingRecord();
    EXPECT_EQ(record->id, 12);
    EXPECT_FALSE(record->HasName());

    record->whileReading = [] { throw DataError("bad"); };
    EXPECT_THROW(record->TryInitialize(), DataError);
    EXPECT_TRUE(record->IsPending());

    // Two readings in total: the one that threw and the one that succeeded. The second call here
    // finds the record already read and does nothing.
    record->whileReading = [] {};
    record->TryInitialize();
    record->TryInitialize();
    EXPECT_EQ(record->GetUniqueName(), "Soup_12");
    EXPECT_EQ(record->readings, 2);
}

TEST(Description, TwoThreadsReadItOnce) {
    const auto record = PendingRecord();
    // The pause makes it likely that the second thread arrives during the reading. It then has to
    // wait, since returning early would show it an empty name.
    record->whileReading = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    const auto use = [&] {
        record->TryInitialize();
        EXPECT_EQ(record->Name(), "Soup");
    };
    std::thread other(use);
    use();
    other.join();
    EXPECT_EQ(record->readings, 1);
}

TEST(Description, RecordsThatLookEachOtherUpDoNotDeadlock) {
    const auto first = PendingRecord();
    const auto second = PendingRecord();
    // Holds each reading back until the other has begun, so both records are half read when the
    // threads turn to each other. If both calls waited for the other reading to finish, neither
    // thread would ever go on.
    const auto lookUpOnceBothHaveBegun = [&](SlowDescription* other) {
        return [other] {
            while (other->readings == 0) {
                std::this_thread::yield();
            }
            other->TryInitialize();
        };
    };
    first->whileReading = lookUpOnceBothHaveBegun(second);
    second->whileReading = lookUpOnceBothHaveBegun(first);
    // The second record needs a thread of its own, because the first one's reading spins until the
    // second has started.
    std::thread other([&] { second->TryInitialize(); });
    first->TryInitialize();
    other.join();
    EXPECT_FALSE(first->IsPending() || second->IsPending());
}

// Needs neither an id nor the database, only the declared fields.
TEST(Description, AnyDeclaredObjectGoesThroughAFile) {
    const Files::Path file = Files::DataFolder() / "step.xml";
    StepDescription step;
    step.heat = 4;
    XMLUtils::WriteXMLToObject(file, step);
    EXPECT_EQ(XMLUtils::ReadXMLToObject<StepDescription>(file).heat, 4);
}

TEST(GameDataAudit, FindsWhatReadingSkips) {
    if (!XmlToTypeMappings::IsMapped("testDish")) {
        XmlToTypeMappings::AddMapping<DishDescription>("testDish");
    }
    const XmlElement document = XmlElement::Parse(R"(<group>
        <times id="1001"><everyDay hour="9"/></times>
        <testDish id="1002" seasonId="1001" sideIds="3,1003"><tag>a</tag><steps><step heat="1"/></steps></testDish>
        <testDish id="1003" seasonId="1002" sideIds="1999" serving="2" hot="yes"/>
        <group id="1004"><testDish id="1005" seasonId="5"><steps><stepp/></steps></testDish></group>
        <testDish id="1006" weight="heavy"><rank>1</rank></testDish>
        <tesDish id="1007"/>
        </group>)",
                                                  "menu.xml");
    EXPECT_THAT(
        AuditGameData({document}),
        testing::UnorderedElementsAre(
            "menu.xml:4: <testDish>: seasonId 1002 names a record of the wrong kind",
            "menu.xml:4: <testDish>: sideIds 1999 names nothing", "menu.xml:4: <testDish>: unknown attribute serving",
            "menu.xml:4: <testDish>: hot=\"yes\" is malformed", "menu.xml:5: <testDish>: seasonId 5 names nothing",
            "menu.xml:5: <stepp>: unknown element", HasSubstr("menu.xml:6"), "menu.xml:7: <tesDish>: unknown element"));
}

}  // namespace
