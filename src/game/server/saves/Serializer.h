#pragma once

#include "engine/base/PerRun.h"

#include <map>
#include <memory>

class BinaryReader;
class BinaryWriter;

/// Reads and writes one kind of object in one version of its format. The data passes through its public fields.
class Serializer {
public:
    virtual ~Serializer() = default;

    virtual void Read(BinaryReader& reader) = 0;
    virtual void Write(BinaryWriter& writer) = 0;

    int version = 0;
};

/// Tells which serializer class serves which version of a format. A subclass registers its versions when it is
/// constructed, and names the base of their classes `SerializerType`.
class SerializerVersionMapper {
public:
    /// Null when the version is not registered.
    std::unique_ptr<Serializer> CreateSerializer(int version) const;
    std::unique_ptr<Serializer> CreateLatestSerializer() const;
    int LatestVersion() const;

protected:
    template <class T>
    void RegisterSerializer(int version) {
        Register(version, []() -> std::unique_ptr<Serializer> { return std::make_unique<T>(); });
    }

private:
    using Factory = std::unique_ptr<Serializer> (*)();

    void Register(int version, Factory factory);

    std::map<int, Factory> serializerTypes;
};

/// A mapper whose versions are those of the save as a whole.
class GlobalSerializerVersionMapper : public SerializerVersionMapper {
public:
    /// The global version that the game writes.
    static constexpr int kLatestGlobalVersion = 3;

    /// The global version of the save being written or read.
    static int CurrentVersion();
    static void SetCurrentVersion(int version);

    std::unique_ptr<Serializer> CreateGlobalSerializer() const;
};

namespace SerializerVersionMapperDatabase {

template <class Mapper>
const Mapper& GetVersionMapper() {
    return PerRun<Mapper>();
}

}  // namespace SerializerVersionMapperDatabase
