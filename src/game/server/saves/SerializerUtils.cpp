/*
 * Puts an object's version in front of it in a binary save, and takes it out again. The header is
 * itself a versioned object, chosen by the global version, so that version must be set before a
 * header is written or read. Headers go through the NoHeader templates, because WriteSerializer
 * would want a header for the header, without end.
 */
#include "game/server/saves/SerializerUtils.h"

#include "engine/base/DataError.h"

#include <string>

namespace {

// ReadDummySerializerHeader discards the number, so this value is written but not checked there.
constexpr int kDummyVersion = 1;

class SerializerHeaderSerializer : public Serializer {
public:
    int containedSerializerVersion = 0;
};

/// In the oldest saves a header is empty, and every object has the version of the save itself.
class SerializerHeaderSerializer1 : public SerializerHeaderSerializer {
public:
    // Takes no bytes from the stream. In a save of global version 2 every such object reports
    // version 2, so its mapper must have that version registered.
    void Read(BinaryReader&) override { containedSerializerVersion = GlobalSerializerVersionMapper::CurrentVersion(); }
    void Write(BinaryWriter&) override {}
};

class SerializerHeaderSerializer3 : public SerializerHeaderSerializer {
public:
    void Read(BinaryReader& reader) override { containedSerializerVersion = reader.ReadInt32(); }
    void Write(BinaryWriter& writer) override { writer.WriteInt32(containedSerializerVersion); }
};

class SerializerHeaderSerializerVersionMapper : public GlobalSerializerVersionMapper {
public:
    using SerializerType = SerializerHeaderSerializer;

    SerializerHeaderSerializerVersionMapper() {
        RegisterSerializer<SerializerHeaderSerializer1>(1);
        RegisterSerializer<SerializerHeaderSerializer1>(2);
        RegisterSerializer<SerializerHeaderSerializer3>(3);
    }
};

}  // namespace

namespace SerializerUtils {

void WriteSerializerVersion(BinaryWriter& writer, int version) {
    WriteSerializerNoHeader<SerializerHeaderSerializerVersionMapper>(
        writer, GlobalSerializerVersionMapper::CurrentVersion(),
        [&](SerializerHeaderSerializer& header) { header.containedSerializerVersion = version; });
}

int ReadSerializerVersion(BinaryReader& reader) {
    int version = 0;
    ReadSerializerNoHeader<SerializerHeaderSerializerVersionMapper>(
        reader, GlobalSerializerVersionMapper::CurrentVersion(),
        [&](const SerializerHeaderSerializer& header) { version = header.containedSerializerVersion; });
    return version;
}

void WriteDummySerializerHeader(BinaryWriter& writer) {
    WriteSerializerVersion(writer, kDummyVersion);
}

void ReadDummySerializerHeader(BinaryReader& reader) {
    // Called for its effect on the reader: it steps over four bytes in a save of global version 3,
    // and over none in versions 1 and 2.
    ReadSerializerVersion(reader);
}

std::unique_ptr<Serializer> CreateSerializer(const SerializerVersionMapper& mapper, int version) {
    std::unique_ptr<Serializer> serializer = mapper.CreateSerializer(version);
    // Turning null into an exception here lets the templates use the serializer without a check.
    if (!serializer) {
        throw DataError("No serializer serves version " + std::to_string(version));
    }
    return serializer;
}

}  // namespace SerializerUtils
