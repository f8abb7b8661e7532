/*
 * Checks what the local storage puts on disk, byte for byte, and how it reads files that are
 * damaged or carry other flags. Byte files have a flag byte, an optional checksum and a payload
 * that may be compressed or scrambled, while texts and lines are plain files with a byte order
 * mark. The last test covers JsonStorage, which keeps records in the preferences and so depends on
 * a flush before the file can be inspected.
 */
#include "game/server/storage/LocalDataStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Compression.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Settings.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/storage/JsonStorage.h"
#include "game/server/storage/QMFile.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(LocalDataStorage, AFileHoldsFlagsChecksumAndScrambledBytes) {
    Settings::Set("LOCAL_DATA_ENCRYPTION_KEY", "ABCDEFG");
    LocalDataStorage storage;
    // The longer content comes first, to show that a shorter write leaves no old bytes at the end.
    storage.WriteAllBytes("blob", "a longer blob that is replaced");
    storage.WriteAllBytes("blob", "abcdefga");
    // Flag 2 marks scrambling and 4 a checksum, which makes 6; 0x14 is the 20 bytes of the SHA-1,
    // taken over the plain text. Each letter is XORed with its capital from the key, which gives
    // 0x20. The eighth byte shows that the seven-letter key starts over.
    EXPECT_EQ(Files::Read(storage.GetFilePath("blob")), "\x06\x14" + Sha1("abcdefga") + std::string(8, '\x20'));
    EXPECT_EQ(storage.ReadAllBytes("blob"), "abcdefga");

    // Empty content is a value of its own, distinct from the nothing that a deleted file gives.
    storage.WriteAllBytes("blob", "");
    EXPECT_EQ(storage.ReadAllBytes("blob"), "");
    storage.Delete("blob");
    storage.Delete("blob");
    EXPECT_FALSE(storage.ReadAllBytes("blob"));
}

TEST(LocalDataStorage, ADamagedFileReadsAsNothing) {
    const std::string file = LocalDataStorage::Pack("soup of the day");
    // Starts at 1 because byte 0 holds the flags, which decide how the rest is read.
    for (std::size_t index = 1; index < file.size(); ++index) {
        std::string changed = file;
        changed[index] ^= 1;
        EXPECT_FALSE(LocalDataStorage::Unpack(changed)) << "byte " << index;
        EXPECT_FALSE(LocalDataStorage::Unpack(file.substr(0, index))) << "cut at " << index;
    }
    EXPECT_FALSE(LocalDataStorage::Unpack(""));
    EXPECT_FALSE(LocalDataStorage::Unpack("\x01not bzip2"));
}

TEST(LocalDataStorage, ReadsFilesWithOtherFlags) {
    Settings::Set("LOCAL_DATA_ENCRYPTION_KEY", "ABCDEFG");
    // The s suffix keeps the zero byte, which would otherwise end the literal. A flag byte with
    // nothing behind it is an empty file, not a damaged one.
    EXPECT_EQ(LocalDataStorage::Unpack("\0"s), "");
    EXPECT_EQ(LocalDataStorage::Unpack("\x02   "), "abc");
    // Flag 1 stands for bzip2, here together with the checksum, which covers the text before
    // compression.
    EXPECT_EQ(LocalDataStorage::Unpack("\x05\x14" + Sha1("stew") + CompressBzip2("stew")), "stew");
}

TEST(LocalDataStorage, LinesAndTextsArePlainFiles) {
    LocalDataStorage storage;
    EXPECT_FALSE(storage.ReadAllLines("menu"));
    storage.WriteAllLines("menu", {"café"});
    EXPECT_EQ(Files::Read(storage.GetFilePath("menu")), "\uFEFFcafé\n");
    EXPECT_EQ(storage.ReadAllText("menu"), "café\n");

    storage.WriteAllText("menu", "a\r\nb\rc\n\nd");
    // A CR LF pair, a lone CR and a lone LF each end one line, so the doubled LF gives a single
    // empty line.
    EXPECT_THAT(*storage.ReadAllLines("menu"), ElementsAre("a", "b", "c", "", "d"));
    // The reader is not told the encoding and has to find it from the file itself.
    QMFile::WriteAllLines(storage.GetFilePath("menu"), {"café"}, QMFile::Encoding::Utf16BigEndian);
    EXPECT_THAT(*storage.ReadAllLines("menu"), ElementsAre("café"));
}

TEST(LocalDataStorage, AFailedWriteIsReportedForLinesButNotForBytes) {
    LocalDataStorage storage;
    storage.WriteAllText("taken", "a file, where a folder is needed");
    EXPECT_THROW(storage.WriteAllLines("taken/menu", {"soup"}), std::runtime_error);
    // The same obstacle is swallowed here, so a caller learns of the failure just by reading back.
    EXPECT_NO_THROW(storage.WriteAllBytes("taken/blob", "soup"));
    EXPECT_FALSE(storage.ReadAllBytes("taken/blob"));
}

TEST(JsonStorage, KeepsOneRecordOfEachClassWhereOnlyItsOwnerCanReadIt) {
    const JsonStorage storage("Cache");
    EXPECT_FALSE(storage.Retrieve<LoginResponseNode>());
    LoginResponseNode login;
    login.sessionToken = "token";
    storage.Store(login);
    EXPECT_TRUE(Preferences::Has("CacheLoginResponseNode"));
    EXPECT_EQ(storage.Retrieve<LoginResponseNode>()->sessionToken, "token");

    // Preferences are held in memory until flushed, and the permissions can be checked only on a
    // real file.
    Preferences::Flush();
    using std::filesystem::perms;
    const std::vector<Files::Path> files = Files::List(Files::DataFolder());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(std::filesystem::status(files[0]).permissions() & (perms::group_all | perms::others_all), perms::none);

    // The error field should be an object, so this text cannot be read as the record. Retrieve
    // then gives nothing and does not throw.
    Preferences::SetString("CacheLoginResponseNode", R"({"error": 3})");
    EXPECT_FALSE(storage.Retrieve<LoginResponseNode>());
    storage.Clear<LoginResponseNode>();
    EXPECT_FALSE(storage.Has<LoginResponseNode>());
}

}  // namespace
