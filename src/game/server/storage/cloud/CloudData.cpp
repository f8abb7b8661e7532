/*
 * Holds named blobs with one stamp per device, turns them into bytes and back, and decides which
 * of two copies wins. Set and Delete change only the blobs; IncrementVersion must follow before a
 * merge can see that this device has changed something. TryToMerge then compares stamps, never the
 * blobs themselves. Serialize and ReadData pass the fields through a serializer object, chosen by
 * the version number at the head of the bytes.
 */
#include "game/server/storage/cloud/CloudData.h"

#include "engine/base/Clock.h"
#include "engine/base/DataError.h"
#include "game/server/GameVersion.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/SerializerUtils.h"

#include <limits>
#include <utility>

namespace {

// Sets no practical limit on how many parts of the game version are compared.
constexpr int kAllVersionParts = std::numeric_limits<int>::max();

// Carries the fields between a CloudData and its byte form, so that a layout class needs no access
// to the bundle. The device key is not among them: it belongs to the device, not to the shared
// bundle.
class CloudSerializer : public Serializer {
public:
    std::string gameVersion;
    CloudData::Stamps versions;
    CloudData::Blobs data;
};

// The layout is the game version, a 32-bit count with a device and a 64-bit stamp for each entry,
// then a 32-bit count with a name, a 32-bit length and the bytes for each blob. Read and Write
// must keep the same order, as nothing in the bytes marks the fields.
class CloudSerializer1 : public CloudSerializer {
public:
    void Read(BinaryReader& reader) override {
        gameVersion = reader.ReadString();
        // A count of zero or less reads as no entries.
        for (int left = reader.ReadInt32(); left > 0; --left) {
            // Read in a statement of its own, because C++ doesn't fix the order in which the
            // arguments of one call are evaluated, and the name comes before its value in the
            // bytes.
            const std::string device = reader.ReadString();
            if (!versions.Add(device, reader.ReadInt64())) {
                throw DataError("The cloud data stamp one device twice");
            }
        }
        for (int left = reader.ReadInt32(); left > 0; --left) {
            const std::string name = reader.ReadString();
            if (!data.Add(name, Utils::BinarySaveUtils::TryReadBytes(reader, reader.ReadInt32()))) {
                throw DataError("The cloud data hold one name twice");
            }
        }
    }

    void Write(BinaryWriter& writer) override {
        writer.WriteString(gameVersion);
        writer.WriteInt32(versions.Size());
        for (const auto& [device, stamp] : versions) {
            writer.WriteString(device);
            writer.WriteInt64(stamp);
        }
        writer.WriteInt32(data.Size());
        for (const auto& [name, bytes] : data) {
            writer.WriteString(name);
            writer.WriteInt32(static_cast<int>(bytes.size()));
            writer.WriteBytes(bytes);
        }
    }
};

class CloudSerializerVersionMapper : public GlobalSerializerVersionMapper {
public:
    using SerializerType = CloudSerializer;

    CloudSerializerVersionMapper() {
        // Both versions share one layout, so bytes marked 1 or 2 are read alike. A changed layout
        // needs a new number and class, or bundles already stored would be misread.
        RegisterSerializer<CloudSerializer1>(1);
        RegisterSerializer<CloudSerializer1>(2);
    }
};

}  // namespace

CloudData::CloudData(std::string deviceKey, std::string gameVersion)
    : deviceKey(std::move(deviceKey)), gameVersion(std::move(gameVersion)) {}

// Gives a copy. A blob that exists but is empty is an empty string, unlike a name that isn't
// there.
std::optional<std::string> CloudData::Get(std::string_view name) const {
    const std::string* bytes = data.Find(std::string(name));
    return bytes ? std::optional(*bytes) : std::nullopt;
}

void CloudData::Set(std::string_view name, std::string_view bytes) {
    data.Set(std::string(name), std::string(bytes));
}

void CloudData::Delete(std::string_view name) {
    data.Remove(std::string(name));
}

void CloudData::IncrementVersion() {
    // A merge only asks whether two stamps of a device are equal; their order matters just for
    // trimming.
    versions.Set(deviceKey, Clock::LocalNow().Ticks());
}

void CloudData::SetGameVersion(std::string version) {
    gameVersion = std::move(version);
}

void CloudData::ReadData(std::string bytes) {
    BinaryReader reader(std::move(bytes));
    const int version = reader.ReadInt32();
    // The fields are read into a separate serializer and moved over from there, so the bundle
    // isn't filled piece by piece while reading can still fail.
    SerializerUtils::ReadSerializerNoHeader<CloudSerializerVersionMapper>(reader, version,
                                                                          [this](CloudSerializer& read) {
                                                                              gameVersion = std::move(read.gameVersion);
                                                                              versions = std::move(read.versions);
                                                                              data = std::move(read.data);
                                                                          });
}

std::string CloudData::Serialize() {
    // Comes first, so the bytes hold at most MAX_DEVICE_COUNT stamps. This changes the bundle
    // itself, which is why the method isn't const.
    TrimDeviceVersions();
    const int version =
        SerializerVersionMapperDatabase::GetVersionMapper<CloudSerializerVersionMapper>().LatestVersion();
    BinaryWriter writer;
    writer.WriteInt32(version);
    SerializerUtils::WriteSerializerNoHeader<CloudSerializerVersionMapper>(writer, version,
                                                                           [this](CloudSerializer& out) {
                                                                               out.gameVersion = gameVersion;
                                                                               out.versions = versions;
                                                                               out.data = data;
                                                                           });
    return writer.Bytes();
}

void CloudData::TrimDeviceVersions() {
    while (versions.Size() > MAX_DEVICE_COUNT) {
        // There is always a value here: with more than 50 stamps, at least 50 belong to other
        // devices. With 52 stamps the loop runs twice and drops the two oldest of those.
        versions.Remove(FindOldestRemoteDeviceVersionKey().value());
    }
}

std::optional<std::string> CloudData::FindOldestRemoteDeviceVersionKey() const {
    const Stamps::Entry* oldest = nullptr;
    for (const Stamps::Entry& entry : versions) {
        // This device's stamp is passed over however old it is, since TryToMerge would take its
        // absence to mean that nothing was saved here. Between equal stamps, the first one found
        // wins.
        if (entry.first != deviceKey && (!oldest || entry.second < oldest->second)) {
            oldest = &entry;
        }
    }
    return oldest ? std::optional(oldest->first) : std::nullopt;
}

// Take a as this device and b as another, with own stamps a=10, b=5 and equal game versions.
// Incoming a=10, b=5 gives NoChange; a=8, b=5 gives NewerThanIncoming; a=10, b=7 gives Updated;
// a=8, b=7 gives InConflict. Only Updated changes this bundle.
CloudData::MergeOutcome CloudData::TryToMerge(const CloudData& incoming) {
    // A bundle from a newer game is refused before its stamps are looked at. One from an older
    // game goes on to the comparison.
    if (GameVersion::CompareGameVersions(gameVersion, incoming.gameVersion, kAllVersionParts) < 0) {
        return MergeOutcome::GameVersionMismatch;
    }
    // Without a stamp of its own, this device has no save to defend, and the incoming bundle is
    // taken as it is.
    if (const std::int64_t* ownStamp = versions.Find(deviceKey)) {
        const bool changedHere = *ownStamp != incoming.versions.GetOr(deviceKey);
        if (!HasNewerVersionsFromRemoteDevices(incoming.versions)) {
            return changedHere ? MergeOutcome::NewerThanIncoming : MergeOutcome::NoChange;
        }
        if (changedHere) {
            return MergeOutcome::InConflict;
        }
    }
    OverwriteFrom(incoming);
    return MergeOutcome::Updated;
}

// Takes the stamps along with the blobs, so that a later merge with the same bundle finds no
// change. The device key and the game version stay.
void CloudData::OverwriteFrom(const CloudData& other) {
    data = other.data;
    versions = other.versions;
}

bool CloudData::HasNewerVersionsFromRemoteDevices(const Stamps& incoming) const {
    for (const auto& [device, stamp] : incoming) {
        const std::int64_t* known = versions.Find(device);
        // Any difference counts as newer, even a lower stamp, so a device whose clock was set back
        // is still noticed. Devices known only here don't count, as the other side may have
        // trimmed them.
        if (device != deviceKey && (!known || *known != stamp)) {
            return true;
        }
    }
    return false;
}

// Marks the other devices' changes as seen without taking their blobs. Own stamps a=10, b=5 and
// incoming a=8, b=7 become a=10, b=7, and merging the same bundle again gives NewerThanIncoming
// instead of InConflict.
void CloudData::MergeRemoteDeviceVersionsFrom(const CloudData& incoming) {
    for (const auto& [device, stamp] : incoming.versions) {
        if (device != deviceKey) {
            versions.Set(device, stamp);
        }
    }
}
