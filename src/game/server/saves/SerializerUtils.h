#pragma once

#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/Serializer.h"

/// Versioned objects in binary saves. The header before each holds its version, or nothing in saves whose global
/// version is below 3. A version that nobody serves throws a DataError.
namespace SerializerUtils {

void WriteSerializerVersion(BinaryWriter& writer, int version);
int ReadSerializerVersion(BinaryReader& reader);

/// The header of an object that has only ever had one format.
void WriteDummySerializerHeader(BinaryWriter& writer);
void ReadDummySerializerHeader(BinaryReader& reader);

std::unique_ptr<Serializer> CreateSerializer(const SerializerVersionMapper& mapper, int version);

template <class Mapper>
std::unique_ptr<Serializer> CreateSerializer(int version) {
    return CreateSerializer(SerializerVersionMapperDatabase::GetVersionMapper<Mapper>(), version);
}

/// The callbacks below take a `Mapper::SerializerType&`.
template <class Mapper, class Copy>
void WriteSerializerNoHeader(BinaryWriter& writer, int version, Copy copyToSerializer) {
    const auto serializer = CreateSerializer<Mapper>(version);
    copyToSerializer(static_cast<typename Mapper::SerializerType&>(*serializer));
    serializer->Write(writer);
}

template <class Mapper, class Copy>
void ReadSerializerNoHeader(BinaryReader& reader, int version, Copy copyFromSerializer) {
    const auto serializer = CreateSerializer<Mapper>(version);
    serializer->Read(reader);
    copyFromSerializer(static_cast<typename Mapper::SerializerType&>(*serializer));
}

template <class Mapper, class Copy>
void WriteSerializer(BinaryWriter& writer, Copy copyToSerializer) {
    const int version = SerializerVersionMapperDatabase::GetVersionMapper<Mapper>().LatestVersion();
    WriteSerializerVersion(writer, version);
    WriteSerializerNoHeader<Mapper>(writer, version, copyToSerializer);
}

template <class Mapper, class Copy>
void ReadSerializer(BinaryReader& reader, Copy copyFromSerializer) {
    ReadSerializerNoHeader<Mapper>(reader, ReadSerializerVersion(reader), copyFromSerializer);
}

}  // namespace SerializerUtils
