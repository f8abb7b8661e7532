/*
 * Checks the description database: registering records from XML, finding them by id and class, the
 * order of its places, reading on a background thread, and the links, caches and export built on
 * top. Registered records stay pending until the thread or a lookup reads them, and the Probe
 * types report that moment through a callback. The database is reached through static calls, so
 * the tests share it and count on starting with an empty one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/BackgroundThread.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/DescriptionCache.h"
#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "tests/support/GameDataFixture.h"

using Requirements::OrRequirements;
using Requirements::RequirementGroup;
using testing::ElementsAre;

namespace {

// Keeps the database's own order, which several tests assert.
template <class T = Description>
std::vector<int> Ids() {
    std::vector<int> ids;
    for (const T* description : DescriptionDatabase::FindDescriptions<T>()) {
        ids.push_back(description->id);
    }
    return ids;
}

/// Calls back with its id when it is read.
struct Probe : Description {
    // The id is known before reading, since it is taken when the element is set, so the callback
    // can report it without the base class.
    void InitializeFromXml(const XmlElement&) override { onRead(id); }

    std::function<void(int)> onRead;
};

// Being a Probe as well, it differs from one only by class, which is what the urgent filter looks
// at.
struct UrgentProbe : Probe {};

// The callback and the element are set before registering, because a running thread may read the
// record as soon as the database has it.
template <class T>
void RegisterProbe(int id, std::function<void(int)> onRead) {
    const Ptr<T> probe = Make<T>();
    probe->onRead = std::move(onRead);
    probe->SetXmlElement(XmlElement::Parse("<probe id='" + std::to_string(id) + "'/>"));
    DescriptionDatabase::RegisterDescription(probe);
}

TEST(DescriptionDatabase, RegistersKnownRecordsAndFindsThemByIdAndClass) {
    EXPECT_FALSE(DescriptionDatabase::IsLoaded());
    DescriptionDatabase::LoadXml(R"(<any><orRequirements id="5"/><novelty id="6"/>
        <group id="7"><times id="8" name="Spring"/></group><requirements id="9"/></any>)");

    EXPECT_TRUE(DescriptionDatabase::IsLoaded());
    // `novelty` has no known type, so 6 is skipped. A group with an id is a record itself and its
    // child 8 is registered too.
    EXPECT_THAT(Ids(), ElementsAre(5, 7, 8, 9));
    // The class filter accepts derived classes: 5 is an OrRequirements. In the other direction,
    // asking for 9 as an OrRequirements gives null and does not throw.
    EXPECT_THAT(Ids<RequirementGroup>(), ElementsAre(5, 9));
    EXPECT_EQ(DescriptionDatabase::FindDescription<RequirementGroup>()->id, 5);
    EXPECT_EQ(DescriptionDatabase::FindDescription<OrRequirements>(9), nullptr);
    const auto isSpring = [](const Description& description) { return description.Name() == "Spring"; };
    EXPECT_EQ(DescriptionDatabase::FindDescription<TimeGroupDescription>(isSpring)->id, 8);
}

TEST(DescriptionDatabase, ARepeatedIdEndsTheLoadAndBadXmlRegistersNothing) {
    // The text is parsed in full before anything registers, so the complete first record is not
    // kept either.
    EXPECT_THROW(DescriptionDatabase::LoadXml("<group><times id='1'/><times"), DataError);
    EXPECT_FALSE(DescriptionDatabase::IsLoaded());
    // Here the text is well formed and the load stops at the repeat: the first record stays, and
    // id 2 behind it is never reached.
    EXPECT_THROW(DescriptionDatabase::LoadXml("<group><times id='1'/><requirements id='1'/><times id='2'/></group>"),
                 DataError);
    EXPECT_THAT(Ids<TimeGroupDescription>(), ElementsAre(1));
}

TEST(DescriptionDatabase, ReplacementsKeepTheirPlaceAndFreedPlacesAreReusedLastFirst) {
    GameData::Load("<times id='1'/><times id='2'/><times id='3'/><times id='4'/>");
    EXPECT_THAT(Ids<TimeGroupDescription>(), ElementsAre(1, 2, 3, 4));
    // Removing 1 and 3 frees the first and then the third place. In the next load 2 is replaced
    // where it stands, 5 takes the third place as the last one freed, 6 takes the first, and 1
    // goes to the end, giving 6, 2, 5, 4, 1.
    DescriptionDatabase::RemoveAllDescriptions([](const Description& record) { return record.id % 2 == 1; });
    EXPECT_FALSE(DescriptionDatabase::RemoveDescription(1));
    GameData::Load("<requirements id='2'/><times id='5'/><times id='6'/><times id='1'/>");

    EXPECT_THAT(Ids(), ElementsAre(6, 2, 5, 4, 1));
    EXPECT_THAT(Ids<TimeGroupDescription>(), ElementsAre(6, 5, 4, 1));
}

// Among the urgent records 4 is the newest and throws, then come 3 and 1, and after them the plain
// 5 and 2. The failure is logged once and does not stop the thread. Record 4 stays pending, so a
// lookup reads it again and throws to the caller.
TEST(DescriptionDatabase, TheThreadReadsUrgentClassesFirstNewestFirstAndPassesOverBadRecords) {
    std::vector<int> order;
    const auto note = [&](int id) { order.push_back(id); };
    RegisterProbe<UrgentProbe>(1, note);
    RegisterProbe<Probe>(2, note);
    RegisterProbe<UrgentProbe>(3, note);
    RegisterProbe<UrgentProbe>(4, [](int) { throw DataError("bad"); });
    RegisterProbe<Probe>(5, note);

    DescriptionDatabase::Instance().TryInitializeDescriptionsAsync({IsDescriptionOf<UrgentProbe>});
    // `order` has no lock, so it may be read only after the thread has ended.
    BackgroundThread::WaitForAll();

    EXPECT_THAT(order, ElementsAre(3, 1, 5, 2));
    EXPECT_TRUE(DescriptionDatabase::IsInitialized());
    EXPECT_EQ(Log::TakeFailures().size(), 1u);
    EXPECT_THROW(DescriptionDatabase::FindDescription(4), DataError);
}

TEST(DescriptionDatabase, AFinishedThreadStartsAgainOnlyAfterAStop) {
    DescriptionDatabase& database = DescriptionDatabase::Instance();
    database.TryInitializeDescriptionsAsync();
    // The first run had nothing to read. A second start without a stop must not pick up the record
    // added since.
    int readings = 0;
    RegisterProbe<Probe>(1, [&](int) { ++readings; });
    database.TryInitializeDescriptionsAsync();
    BackgroundThread::WaitForAll();
    EXPECT_EQ(readings, 0);

    database.StopInitializationAsync();
    database.TryInitializeDescriptionsAsync();
    BackgroundThread::WaitForAll();
    EXPECT_EQ(readings, 1);

    DescriptionDatabase::RemoveInstance();
    EXPECT_FALSE(DescriptionDatabase::IsInitialized() || DescriptionDatabase::IsLoaded());
}

TEST(DescriptionDatabase, TheThreadLooksRecordsUpWhileTheMainThreadChangesThem) {
    constexpr int kCount = 3000;
    for (int id = 1; id <= kCount; ++id) {
        // Each record looks up another in the middle of its own reading, for example 3000 asks for
        // 1501. Ids 1 and 2 ask for themselves, which must not block. The targets lie between 1
        // and 1501, which the main thread never removes.
        RegisterProbe<Probe>(id, [](int own) { EXPECT_TRUE(DescriptionDatabase::FindDescription(own / 2 + 1)); });
    }
    DescriptionDatabase::Instance().TryInitializeDescriptionsAsync();
    for (int id = 1; id <= kCount; ++id) {
        RegisterProbe<UrgentProbe>(kCount + id, [](int) {});
        // Removes ids only from the newly added range. For id 3 the target is 3002, already
        // removed at id 2, so about half of these calls find nothing.
        DescriptionDatabase::RemoveDescription(kCount + id / 2 + 1);
        // A lookup must return a record that has been read, whichever thread did the reading.
        EXPECT_FALSE(DescriptionDatabase::FindDescription(id)->IsPending());
    }
    BackgroundThread::WaitForAll();
    EXPECT_TRUE(DescriptionDatabase::IsInitialized());
}

TEST(DescriptionDatabase, CachesAndLinksAcrossAReload) {
    // Takes its ids when it is constructed, so its contents show whether the instance was built
    // before or after the reload.
    struct Index : Database {
        std::vector<int> ids = Ids();
    };
    const DescriptionLink<TimeGroupDescription> link(1);
    const DescriptionCache<TimeGroupDescription> cache;
    // The failed lookup is not remembered: the same link finds its record after the load.
    EXPECT_FALSE(link);
    GameData::Load("<times id='1' name='Old'/><times id='0'/>");
    EXPECT_EQ(link->Name(), "Old");
    // Id 0 stands for no reference, so the loader finds nothing although a record with that id is
    // registered.
    EXPECT_FALSE(DescriptionLoader(0).GetDescription());
    EXPECT_EQ(cache.Descriptions().size(), 2u);
    EXPECT_THAT(Database::GetInstance<Index>().ids, ElementsAre(1, 0));

    DescriptionDatabase::RemoveInstance();
    GameData::Load("<times id='1' name='New'/>");
    FrameLoop::Step();
    // The link and the cache hold on to what they found first, and those records must outlive the
    // removed database. The Index, by contrast, is built anew.
    EXPECT_EQ(link->Name(), "Old");
    EXPECT_EQ(cache.Descriptions().size(), 2u);
    EXPECT_THAT(Database::GetInstance<Index>().ids, ElementsAre(1));
}

TEST(DescriptionDatabase, ExportsADocument) {
    GameData::Load("<times id='1'><anyTime/></times>");
    const Files::Path file = Files::DataFolder() / "export.xml";
    // The Probe was never given an element and adds nothing to the document.
    DescriptionDatabase::WriteXml(file, {DescriptionDatabase::FindDescription(1), Make<Probe>()});
    EXPECT_EQ(Files::Read(file),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<group>\n\t<times id=\"1\">\n\t\t<anyTime />\n\t</times>\n</group>\n");
}

}  // namespace
