/*
 * Shows a lock text with a bounce and removes its own object after showDuration.
 * SetExpansionDescription has to run before OnStarted, which reads the description once to choose
 * the wording.
 */
#include "game/world/expansions/menus/ExpansionInfoPanel.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/world/expansions/ExpansionDescription.h"

namespace {

constexpr std::string_view ID_LEVEL = "level";
constexpr std::string_view ID_LOCKED_UNTIL_LEVEL_LEVEL = "Locked until Level level";

}  // namespace

void ExpansionInfoPanel::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
    fields.Add("showDuration", showDuration);
}

void ExpansionInfoPanel::SetExpansionDescription(ExpansionDescription& expansion) {
    expansionDescription = &expansion;
}

void ExpansionInfoPanel::OnEnabled() {
    DestroyAfter(Object(), showDuration);
}

void ExpansionInfoPanel::OnStarted() {
    using namespace Utils::LocalizationUtils;
    const std::optional<int> level = expansionDescription ? expansionDescription->RequiredLevel() : std::nullopt;
    if (level) {
        // The level is set before Get fetches the text that mentions it. Without a required level,
        // or without a description, the plain "Locked" is shown and nothing needs replacing.
        SetTempReplacementText(ID_LEVEL, *level);
    }
    textLabel->SetText(Get(level ? ID_LOCKED_UNTIL_LEVEL_LEVEL : "Locked"));
    Utils::SceneObjectUtils::Bounce(Object());
}
