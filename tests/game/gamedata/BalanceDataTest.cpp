/*
 * Drives the balance download, its stored copy and the news feed against a stubbed HTTP router,
 * then checks which records the description database ends up holding. The router gives out one
 * canned answer, so a test sets that answer, starts a request and steps the frame loop once to
 * have it delivered. Balance data and news register in the same database, which is why an id used
 * by one can shut out a record of the other. The last test runs the packer executable on two small
 * XML files and reads either its output or its error text.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Compression.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/storage/DataStorage.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

// Tells the built-in data apart from a download: it is present after a fallback and gone once a
// download has loaded.
constexpr int kBuiltInRecord = 170000;
constexpr int kServerVersion = 9042;
constexpr const char* kStoredCopy = DynamicDescriptionManager::STORAGE_NAME;

// The format is line based: the languages come from the first line and the versioned records from
// the second. The third line is not XML, so a load that parsed past the second line would fail.
std::string BalanceFile(int version, std::string_view records = "") {
    return fmt::format(
        "<group><localization id='1'/><times id='2'/></group>\n"
        "<group><serverSettings id='800001' balanceVersion='{}'/>{}</group>\nignored",
        version, records);
}

// Adds nothing to its base, but gives the news a class of its own so that BulletinIds can pick
// them out of the shared database.
struct Bulletin : Description {};

class BalanceData : public testing::Test, public Managed {
protected:
    BalanceData() {
        // The mapping table is static while gtest builds a new fixture for each test, so the tag
        // is added only if an earlier test has not done so.
        if (!DynamicDataXmlToTypeMappings::IsMapped("bulletin")) {
            DynamicDataXmlToTypeMappings::AddMapping<Bulletin>("bulletin");
        }
        // The handler looks at `answer` when a request reaches it, so the answer has to be set
        // before the request starts.
        Http::AddRouter([this](const HttpRequest& request, HttpRoute& route) {
            urls.push_back(request.url);
            route.answer = answer;
        });
        manager->SetDataStorage(storage);
        manager->LoadFullBalanceData();
        // Subscribing after the first load keeps that load out of the count.
        manager->balanceDataUpdateEvent.Subscribe(this, [this] { ++updates; });
    }

    void Answer(std::string body, int status = 200) {
        answer.status = status;
        answer.body = std::move(body);
    }

    // Names the server's version first, since the request is made for that version. The check
    // before the step shows that the answer arrives with the next frame and not inside
    // UpdateBalanceData.
    void Download(std::string body, int status = 200) {
        InventoryResultNode login;
        login.balanceVersion = kServerVersion;
        manager->SetServerBalanceVersion(login);
        Answer(std::move(body), status);
        manager->UpdateBalanceData();
        EXPECT_TRUE(manager->IsUpdatingBalanceData());
        FrameLoop::Step();
    }

    // The second ForceReload falls while the first is still waiting and must add neither a request
    // nor an event: one call of this helper yields one url and one announcement. The data counts
    // as loaded even after an error status.
    void DownloadNews(std::string body, int status = 200) {
        Answer(std::move(body), status);
        news->ForceReload();
        news->ForceReload();
        EXPECT_FALSE(news->IsDataLoaded());
        FrameLoop::Step();
        EXPECT_TRUE(news->IsDataLoaded());
    }

    // Sorted, because the database returns records by place and not by id.
    static std::vector<int> BulletinIds() {
        std::vector<int> ids;
        for (const Bulletin* bulletin : DescriptionDatabase::FindDescriptions<Bulletin>()) {
            ids.push_back(bulletin->id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    Ptr<DataStorage> storage = DataStorage::CreateLocalDataStorage();
    Ref<DynamicDescriptionManager> manager = SceneObject::Create("Balance")->Add<DynamicDescriptionManager>();
    Ref<DynamicDataLoader> news = SceneObject::Create("News")->Add<DynamicDataLoader>();
    HttpResponse answer;
    std::vector<std::string> urls;
    int updates = 0;
};

TEST_F(BalanceData, ADownloadIsLoadedAndKeptUntilTheApplicationIsUpdated) {
    EXPECT_TRUE(manager->IsBalanceVersionCurrent());
    Download(CompressBzip2(BalanceFile(kServerVersion)));

    EXPECT_THAT(urls, ElementsAre(EndsWith("/cms/zarvo_balance_9042.bytes")));
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(manager->IsUpdatingBalanceData());
    EXPECT_TRUE(DescriptionDatabase::Contains(1)) << "the languages of the first line are kept";
    // Id 2 is the `times` record on the first line, from which only the languages are taken. The
    // built-in record is gone because a download replaces the whole set.
    EXPECT_FALSE(DescriptionDatabase::Contains(2) || DescriptionDatabase::Contains(kBuiltInRecord));

    // Loading again without a request has to find version 9042 in the stored copy.
    manager->LoadFullBalanceData();
    EXPECT_TRUE(manager->IsBalanceVersionCurrent());

    // With another application version noted beside it the stored copy is passed over, so the
    // loaded version is no longer the server's.
    storage->WriteAllBytes(DynamicDescriptionManager::VERSION_NAME, "0.0.1");
    manager->LoadFullBalanceData();
    EXPECT_FALSE(manager->IsBalanceVersionCurrent());
}

TEST_F(BalanceData, ADamagedStoredCopyGivesWayToTheBuiltInOne) {
    // In turn: no second line, a first line that does not parse, an empty second line, and id 1
    // used on both lines. The copy is also deleted, so the next load does not meet it again.
    for (const std::string& damaged : {std::string("<group/>"), std::string("<group\n<group/>"),
                                       std::string("<group/>\n"), BalanceFile(1, "<times id='1'/>")}) {
        storage->WriteAllBytes(kStoredCopy, damaged);
        manager->LoadFullBalanceData();
        EXPECT_TRUE(DescriptionDatabase::Contains(kBuiltInRecord)) << damaged;
        EXPECT_FALSE(storage->ReadAllBytes(kStoredCopy)) << damaged;
    }
}

TEST_F(BalanceData, ABadDownloadStoresNothingAndLeavesTheGameWithData) {
    // The first body is valid and is refused for its status alone. The last two decompress
    // correctly but hold no balance file, so checking the compression is not enough.
    const std::pair<std::string, int> answers[] = {{CompressBzip2(BalanceFile(kServerVersion)), 404},
                                                   {"", 200},
                                                   {"not bzip2", 200},
                                                   {CompressBzip2(""), 200},
                                                   {CompressBzip2("no balance file"), 200}};
    for (const auto& [body, status] : answers) {
        Download(body, status);
        EXPECT_FALSE(manager->IsBalanceVersionCurrent());
        EXPECT_FALSE(storage->ReadAllBytes(kStoredCopy));
        EXPECT_TRUE(DescriptionDatabase::Contains(kBuiltInRecord));
    }
}

TEST_F(BalanceData, NewsReplaceTheLastOnesAndLeaveOutOnlyABadRecord) {
    int announcements = 0;
    news->DataLoadedEvent.Subscribe(this, [&] { ++announcements; });

    DownloadNews("<group><bulletin id='11'/><times id='12'/><bulletin id='13'/></group>");
    EXPECT_THAT(urls, ElementsAre(EndsWith("/news/news.xml")));
    EXPECT_THAT(BulletinIds(), ElementsAre(11, 13));

    // Id 13 comes twice in a row without a clash, so the old news must be removed before the new
    // ones register. Id 170000 belongs to the built-in data, and 14 still loads after that
    // refusal.
    DownloadNews("<group><bulletin id='13'/><bulletin id='170000'/><bulletin id='14'/></group>");
    EXPECT_THAT(BulletinIds(), ElementsAre(13, 14)) << "the id that the game data has already is left out";

    // A wrong root element and then a failed request leave no news at all, yet both are announced,
    // which makes four events for four downloads.
    DownloadNews("<feed><bulletin id='11'/></feed>");
    DownloadNews("<group><bulletin id='11'/></group>", 500);
    EXPECT_THAT(BulletinIds(), ElementsAre());
    EXPECT_EQ(announcements, 4);
}

TEST_F(BalanceData, NewsComeBackAfterADownloadUnlessTheirIdIsTaken) {
    DownloadNews("<group><bulletin id='11'/><bulletin id='12'/><bulletin id='13'/></group>");
    // The download empties the database and the news are registered again after it. Id 11 now
    // belongs to a `times` record, so only 12 and 13 return.
    Download(CompressBzip2(BalanceFile(kServerVersion, "<times id='11'/>")));
    EXPECT_THAT(BulletinIds(), ElementsAre(12, 13));
}

/// Runs the packer on these files, and gives what it wrote or else what it said.
std::string Pack(std::string_view first, std::string_view second) {
    const Files::Path folder = Files::DataFolder();
    Files::Write(folder / "a.xml", first);
    Files::Write(folder / "b.xml", second);
    // Error output goes to `said`, and the exit status decides which of the two files is returned.
    // A file that cannot be read gives an empty string.
    const std::string command = fmt::format("cd '{}' && '{}' out a.xml b.xml 2> said", folder.string(),
                                            (Files::PackedFolder().parent_path() / "pellbrook-pack").string());
    return Files::Read(folder / (std::system(command.c_str()) == 0 ? "out" : "said")).value_or("");
}

// The language record moves to the first line although it comes from the second input. The line
// break inside the hint becomes a character reference, as a raw one would split the record line.
// Ids are unique across files and nested groups alike.
TEST(Packer, PutsTheLanguagesOnTheFirstLineAndNamesFileAndLineOfAFault) {
    EXPECT_EQ(
        Pack("<group>\n<!-- note -->\n<hint id='1'>two\nlines</hint></group>", "<group><localization id='2'/></group>"),
        "<group><localization id=\"2\"/></group>\n<group><hint id=\"1\">two&#10;lines</hint></group>");
    EXPECT_THAT(Pack("<group><hint id='1'/></group>", "<group>\n<group id='2'>\n<hint id='1'/></group></group>"),
                HasSubstr("b.xml:3: error: The id 1 is already used at a.xml:1"));
    EXPECT_THAT(Pack("<group>\n<hint id='1'></group>", "<group/>"), HasSubstr("a.xml:2: error"));
}

}  // namespace
