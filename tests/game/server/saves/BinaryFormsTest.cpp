/*
 * Pins the byte layout of binary saves by comparing hex text and by reading the same bytes back in
 * the order they were written. Bad lengths must end in a DataError, and dates must survive a
 * change of time zone. The header tests depend on a global version number that writer and reader
 * share. The comparison of game versions is tested here as well.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/DataError.h"
#include "engine/base/Digest.h"
#include "game/server/GameVersion.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/SerializerUtils.h"

namespace {

using namespace Utils::BinarySaveUtils;

TEST(BinaryForms, ValuesAreLittleEndianAndReadBack) {
    BinaryWriter writer;
    writer.WriteInt32(-2);
    writer.WriteFloat(1.0f);
    WriteStringList({""}, writer);
    WriteIntList({258}, writer);
    // In order: -2, 1.0f, a list count of 1, the length 0 of the empty text, a count of 1, and 258
    // (0x0102) with its low byte first.
    EXPECT_EQ(ToHex(writer.Bytes()), "feffffff0000803f01000000000100000002010000");

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    EXPECT_EQ(ReadStringList(reader), std::vector<std::string>{""});
    EXPECT_EQ(ReadIntList(reader), std::vector{258});
    EXPECT_THROW(reader.ReadByte(), DataError);
}

TEST(BinaryForms, ALongTextHasALengthOfSeveralBytes) {
    const std::string text(300, 'x');
    BinaryWriter writer;
    writer.WriteString(text);
    // Lengths are stored seven bits at a time, low bits first, with the top bit set if more
    // follow. For 300 the low bits are 44, or 0x2c, written as 0xac; the rest, 300 >> 7, is 2.
    EXPECT_EQ(ToHex(writer.Bytes().substr(0, 2)), "ac02");
    EXPECT_EQ(BinaryReader(writer.Bytes()).ReadString(), text);
}

TEST(BinaryForms, AFalseLengthIsAnErrorButABoundedReadIsNot) {
    // These five bytes decode to 2147483647, with no text behind them. The next input sets the
    // continuation bit in all six bytes, more than a 32-bit length can use.
    EXPECT_THROW(BinaryReader("\xff\xff\xff\xff\x07").ReadString(), DataError);
    EXPECT_THROW(BinaryReader("\xff\xff\xff\xff\xff\xff").ReadString(), DataError);
    BinaryReader hugeList("\xff\xff\xff\x7f");
    EXPECT_THROW(ReadIntList(hugeList), DataError);

    BinaryReader fourBytes("abcd");
    // A negative count takes nothing, so all four bytes are still there for the next read, which
    // asks for ten and gets what is left.
    EXPECT_EQ(TryReadBytes(fourBytes, -1), "");
    EXPECT_EQ(TryReadBytes(fourBytes, 10), "abcd");
}

TEST(BinaryForms, ADateKeepsItsKindAndALocalOneItsInstant) {
    Clock::SetZone("GMT+05:30");
    for (const DateTimeKind kind : EnumValues<DateTimeKind>()) {
        // The smallest date is the hard case: as a local time at +05:30, its UTC value would fall
        // before the first date that can be represented.
        for (const DateTime time : {DateTime::Min().WithKind(kind), DateTime(2024, 3, 9, 17, 5, 0, kind)}) {
            BinaryWriter writer;
            WriteDateTime(time, writer);
            BinaryReader reader(writer.Bytes());
            const DateTime read = ReadDateTime(reader);
            EXPECT_EQ(read, time) << time.ToXml();
            EXPECT_EQ(read.Kind(), kind);
        }
    }

    BinaryWriter writer;
    WriteDateTime(DateTime::UnixEpoch(), writer);
    WriteDateTime(DateTime(2024, 3, 9, 17, 30, 0, DateTimeKind::Local), writer);
    // The zone changes between writing and reading. The local 17:30 at +05:30 must come back as
    // 12:00, the same instant.
    Clock::SetZone("UTC");
    BinaryReader reader(writer.Bytes());
    // The kind sits in the two highest bits above the ticks, and UTC is stored as 1 in bit 62.
    EXPECT_EQ(reader.ReadInt64(), DateTime::UnixEpoch().Ticks() | std::int64_t{1} << 62);
    EXPECT_EQ(ReadDateTime(reader), DateTime(2024, 3, 9, 12));
    Clock::Reset();
}

TEST(BinaryForms, TheHeaderFollowsTheGlobalVersion) {
    const std::pair<int, const char*> headers[] = {{1, ""}, {2, ""}, {3, "07000000"}};
    for (const auto& [globalVersion, hex] : headers) {
        GlobalSerializerVersionMapper::SetCurrentVersion(globalVersion);
        BinaryWriter writer;
        SerializerUtils::WriteSerializerVersion(writer, 7);
        EXPECT_EQ(ToHex(writer.Bytes()), hex);
        BinaryReader reader(writer.Bytes());
        // Versions 1 and 2 write no header, so the reader returns the global version itself. From
        // version 3 on, the stored 7 is read.
        EXPECT_EQ(SerializerUtils::ReadSerializerVersion(reader), globalVersion == 3 ? 7 : globalVersion);
    }
    GlobalSerializerVersionMapper::SetCurrentVersion(4);
    BinaryWriter writer;
    EXPECT_THROW(SerializerUtils::WriteDummySerializerHeader(writer), DataError);
}

TEST(GameVersion, ComparesNumbersAsNumbersAndOnlyTheSharedParts) {
    EXPECT_EQ(GameVersion::CompareGameVersions("1.10.0", "1.9.0", 2), 1);
    // The third part is asked for, but one side lacks it, so it is not compared.
    EXPECT_EQ(GameVersion::CompareGameVersions("1.9", "1.9.5", 3), 0);
    EXPECT_EQ(GameVersion::CompareGameVersions("1.9.4", "1.9.5", 2), 0);
    // Parts that are not numbers are compared as text.
    EXPECT_EQ(GameVersion::CompareGameVersions("1.a", "1.b", 2), -1);
    EXPECT_TRUE(GameVersion::IsHigherMajorMinorVersion(GameVersion::GetNextMajorVersion()));
    EXPECT_FALSE(GameVersion::IsHigherMajorMinorVersion(GameVersion::AppVersion() + "9"));
    EXPECT_FALSE(GameVersion::IsHigherMajorMinorVersion(""));
}

}  // namespace
