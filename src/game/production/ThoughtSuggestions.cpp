// The game guide's suggestion about the avatar's thoughts.

#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/production/ProductionLinks.h"
#include "game/production/ProductionScripts.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/production/thoughts/ThoughtSlot.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/quests/guidance/Suggestions.h"

namespace {

/// <cueUpThoughtsSuggestion>: no thought grows, and the raw ingredients have room for more than "capacityDeviation".
class CueUpThoughtsSuggestionDescription : public SuggestionDescription {
public:
    // The base class declares its fields first, so this suggestion also takes the attributes that
    // it shares with the others.
    void DeclareFields(XmlFields& fields) override {
        SuggestionDescription::DeclareFields(fields);
        fields.Attribute("capacityDeviation", capacityDeviation);
    }

    // An empty room value withholds the suggestion. The comparison is strict: with a
    // capacityDeviation of 5, a room of 5 is too little and 6 is enough. The thoughts are looked
    // at last, only when the room suffices.
    bool IsAvailable() const override {
        const std::optional<int> room = Suggestions::FreeRoom(ZarvoConstants::RAW_STORAGE_ID);
        return room && *room > capacityDeviation && !IsAnyThoughtInProduction();
    }

    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenThoughtsMenu>(); }

private:
    static bool IsAnyThoughtInProduction() {
        ThoughtSlotsItem* slots = AvatarThoughts::SlotsOf(AvatarThoughts::FirstAvatar());
        // Without a slots item nothing can be growing, so its absence does not hold the suggestion
        // back.
        if (!slots) {
            return false;
        }
        const auto& all = slots->ThoughtSlots();
        return std::ranges::any_of(all, [](const ThoughtSlot* slot) { return slot->IsThoughtInProduction(); });
    }

    // Starts at 0, with which a single free place is already enough.
    int capacityDeviation = 0;
};

}  // namespace

void RegisterThoughtSuggestions() {
    SuggestionXmlToTypeMappings::AddMapping<CueUpThoughtsSuggestionDescription>("cueUpThoughtsSuggestion");
}
