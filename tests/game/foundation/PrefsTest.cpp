/*
 * Checks how preferences are stored under the blob \"prefs\" and read back, and how version texts
 * compare. Values live in memory shared through static calls: Flush writes them to a storage,
 * Reset forgets them and Load reads them again. Restart runs the three in that order, since a
 * Reset before the Flush would lose unsaved values.
 */
#include "game/foundation/settings/Prefs.h"

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/foundation/settings/Version.h"
#include "tests/support/MemoryStorage.h"

namespace {

using namespace std::string_literals;

struct PrefsTest : testing::Test {
    void TearDown() override { Clock::Reset(); }

    void Restart() {
        Prefs::Flush(&storage);
        Prefs::Reset();
        Prefs::Load(&storage);
    }

    MemoryStorage storage;
};

TEST_F(PrefsTest, WritesTheStoredFormat) {
    Prefs::SetValue("i", "first a text");
    // Setting a key again replaces both value and type, so five calls leave four entries. 258 is 1
    // * 256 + 2 and is stored low byte first, as 2, 1, 0, 0.
    Prefs::SetValue("i", 258);
    Prefs::SetValue(BasePrefName::music, true);
    Prefs::SetValue("s", std::string(128, 'x'));
    Prefs::SetValue("d", DateTime::FromTicks(5, DateTimeKind::Utc));
    Prefs::Flush(&storage);
    EXPECT_EQ(storage.blobs["prefs"],
              "\4\0\0\0\1\1i\2\1\0\0\5\5music\1\4\1s\x80\1"s + std::string(128, 'x') + "\6\1d\5\0\0\0\0\0\0\x40"s);
}

TEST_F(PrefsTest, ValuesKeepTheirTypesAndALocalTimeItsInstant) {
    const DateTime instant(2024, 3, 9, 12);
    Clock::SetZone("GMT+02:00");
    Prefs::SetValue("long", std::int64_t{1} << 40);
    Prefs::SetValue("float", 0.5f);
    Prefs::SetValue("time", instant.ToLocal());
    // The flush must happen while the first zone is set. Noon is saved as 14:00 at +2 and must
    // read as 7:00 at -5; a time stored without its instant would still read 14.
    Prefs::Flush(&storage);
    Clock::SetZone("GMT-05:00");
    Restart();

    EXPECT_EQ(Prefs::GetLong("long"), std::int64_t{1} << 40);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.5f);
    EXPECT_EQ(Prefs::GetDateTime("time").Hour(), 7);
    EXPECT_THROW(Prefs::GetInt("long"), std::invalid_argument);
    // A key that holds another type gives no string at all; the default is for a missing key.
    EXPECT_EQ(Prefs::GetString("long", "default"), std::nullopt);
    EXPECT_EQ(Prefs::GetString("missing", "default"), "default");
}

TEST_F(PrefsTest, ADamagedFileGivesWhatCameBeforeTheDamage) {
    const std::string start = "\5\0\0\0\5\1a\7\x09\1?\4\1b\1\xFF"s;
    for (const std::string& damage :
         {""s, "\1\1c\0"s, "\4\1c\xFF\xFF\xFF\xFF\x7F"s, "\6\1c"s + std::string(7, '\xFF')}) {
        Prefs::Reset();
        // This value is absent from the blob and must survive Load, which therefore adds to what
        // is in memory instead of replacing it.
        Prefs::SetValue(BasePrefName::sound, true);
        storage.blobs["prefs"] = start + damage;
        Prefs::Load(&storage);
        EXPECT_TRUE(Prefs::GetBool("a"));
        EXPECT_EQ(Prefs::GetString("b"), "\uFFFD");
        EXPECT_FALSE(Prefs::HasKey("?") || Prefs::HasKey("c"));
        EXPECT_TRUE(Prefs::GetBool("sound"));
    }
}

TEST_F(PrefsTest, WritesOnlyAfterAChange) {
    Prefs::SetValue("kept", 1);
    Restart();
    storage.blobs.clear();
    EXPECT_FALSE(Prefs::DeleteKey("missing"));
    Prefs::Flush(&storage);
    EXPECT_TRUE(storage.blobs.empty());

    EXPECT_TRUE(Prefs::DeleteKey("kept"));
    Prefs::Flush(&storage);
    // Deleting the last entry still writes a blob, four zero bytes long. The s suffix keeps those
    // zeros, which would end a plain literal.
    EXPECT_EQ(storage.blobs["prefs"], "\0\0\0\0"s);
}

TEST_F(PrefsTest, AGroupThatIsSwitchedOffRemembersItsOption) {
    Utils::PrefUtils::SetGroupOption("size", "large");
    EXPECT_TRUE(Utils::PrefUtils::IsGroupOptionOn("size", "large", "small"));
    Utils::PrefUtils::SetGroupOption("size", std::nullopt);
    EXPECT_FALSE(Utils::PrefUtils::IsGroupOptionOn("size", "large", "small"));
    EXPECT_EQ(Prefs::GetString("sizeoption"), "large");
}

TEST(VersionTest, ComparesTheSharedPartsAsNumbers) {
    EXPECT_TRUE(Version("1.2") == Version("1.2.5"));
    EXPECT_TRUE(Version("1.10") > Version("1.9"));
    // The empty part between the two dots is skipped and not counted as 0.
    EXPECT_EQ(Version("2..1").Minor(), 1);
    EXPECT_EQ(Version("").Major(), 0);
    EXPECT_THROW(Version("1.x"), std::invalid_argument);
}

}  // namespace
