/*
 * Keeps a table from version numbers to factories, and makes a fresh serializer on each request.
 * The global version is kept apart from the tables, as one value for the run that starts at the
 * latest version.
 */
#include "game/server/saves/Serializer.h"

#include <stdexcept>
#include <string>

namespace {

struct GlobalVersion {
    int current = GlobalSerializerVersionMapper::kLatestGlobalVersion;
};

}  // namespace

void SerializerVersionMapper::Register(int version, Factory factory) {
    // emplace keeps the entry that is already there and reports it, so a repeated version cannot
    // silently replace the first.
    if (!serializerTypes.emplace(version, factory).second) {
        throw std::logic_error("Two serializers were registered for version " + std::to_string(version));
    }
}

std::unique_ptr<Serializer> SerializerVersionMapper::CreateSerializer(int version) const {
    const auto found = serializerTypes.find(version);
    if (found == serializerTypes.end()) {
        return nullptr;
    }
    std::unique_ptr<Serializer> serializer = found->second();
    serializer->version = version;
    return serializer;
}

std::unique_ptr<Serializer> SerializerVersionMapper::CreateLatestSerializer() const {
    return CreateSerializer(LatestVersion());
}

int SerializerVersionMapper::LatestVersion() const {
    // The map is sorted by version, so its last key is the highest: 3 for versions 1, 2 and 3.
    return serializerTypes.empty() ? 0 : serializerTypes.rbegin()->first;
}

int GlobalSerializerVersionMapper::CurrentVersion() {
    return PerRun<GlobalVersion>().current;
}

void GlobalSerializerVersionMapper::SetCurrentVersion(int version) {
    PerRun<GlobalVersion>().current = version;
}

std::unique_ptr<Serializer> GlobalSerializerVersionMapper::CreateGlobalSerializer() const {
    return CreateSerializer(CurrentVersion());
}
