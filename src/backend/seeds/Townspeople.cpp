#include "backend/seeds/Townspeople.h"

#include "backend/Handlers.h"
#include "engine/base/Files.h"

namespace Backend {
namespace {

/// The file lists what others may see of each. His record is a bare plot with that level and avatar.
void SeedTownspeople(Store& store) {
    constexpr int kPropertiesItemId = 140301;
    constexpr int kLevelIdBase = 12000;
    constexpr int kFirstPlotId = 15001;

    const JsonValue people = JsonValue::Parse(Files::ReadAsset("seeds/townspeople.json").value_or("[]"));
    for (const JsonValue& person : people.Items()) {
        const JsonValue items = JsonValue::Array({
            JsonValue::Object({{"_t", "PlayerPropertiesItemNode"},
                               {"id", kPropertiesItemId},
                               {"levelId", kLevelIdBase + person["level"].AsInt()}}),
            JsonValue::Object({{"_t", "ExpansionItemNode"}, {"id", kFirstPlotId}}),
            person["gameActor"],
        });
        Player::Seed(store, person["userId"].AsString(), {JsonValue::Object({{"items", items}}).ToString(), person});
    }
}

}  // namespace

void RegisterTownspeople() {
    AddSeed(SeedTownspeople);
}

}  // namespace Backend
