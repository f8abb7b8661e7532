// The busy player's record, kept where one part of his journey ends so that the next part can play on from there.

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "game/items/BaseItem.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/saves/Serializer.h"
#include "tests/journeys/quests/levelup/LevelUpJourney.h"

namespace {

/// Beside the journey's sources, which the assets beside the test program lead back to.
Files::Path KeptRecordsFolder() {
    return std::filesystem::canonical(Files::AssetsFolder()).parent_path() / "tests" / "journeys" / "quests" /
           "levelup" / "records";
}

Files::Path FileOf(const Files::Path& folder, std::string_view name) {
    return folder / fmt::format("{}.json", name);
}

}  // namespace

std::string RecordName(std::string_view journey, Milestone milestone) {
    const std::string at = milestone.percent ? fmt::format("-at-{}", milestone.percent) : "";
    return fmt::format("{}-{:02}{}", journey, milestone.level, at);
}

std::string LevelUpJourney::RecordAt(Milestone milestone) {
    return RecordName("level", milestone);
}

void LevelUpJourney::StartFrom(std::string_view name) {
    const Files::Path file = FileOf(KeptRecordsFolder(), name);
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        throw DriverError("No record at " + file.string());
    }
    const JsonValue kept = JsonValue::Parse(*text);
    // His timers run on from where they stood.
    Clock::Freeze(DateTime::FromEpochMilliseconds(kept["writtenAt"].AsInt64()));
    const Ptr<LocalPlayerNode> record = Utils::JsonNode::Create<LocalPlayerNode>(kept["record"]);
    // What the record holds is his own, as he played it: no story, script or prompt is settled beforehand.
    EnterWorld({.isTutorialDone = false,
                .isStoryDone = false,
                .isPromptingDone = false,
                .prepare = [record](LocalPlayer& player) {
                    // A record adds to what is there, and a new player's own would stand beside his.
                    player.RemoveItems([](const Item::BaseItem&) { return true; });
                    GlobalSerializerVersionMapper::SetCurrentVersion(record->version);
                    player.ReadSaveData(*record);
                }});
}

void LevelUpJourney::KeepRecord(std::string_view name) {
    const char* folder = std::getenv("PELLBROOK_RECORDS");
    if (!folder) {
        return;
    }
    const Files::Path file = FileOf(folder, name);
    ASSERT_TRUE(Files::Write(file, WrittenDown(Player().LevelNumber()).ToString() + "\n")) << file;
}
