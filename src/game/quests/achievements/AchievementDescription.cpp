/*
 * Binds the attributes of an achievement, and the child elements of the item that owns them all,
 * to their fields. The list of children drives everything later: the item made by CreateItem walks
 * it to create its achievements, and loading a save uses the id lookup to find the description of
 * each record.
 */
#include "game/quests/achievements/AchievementDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/Lootable.h"
#include "game/quests/achievements/AchievementItem.h"

void AchievementDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("description", description);
    fields.Attribute("hidden", hidden);
    fields.Attribute("points", points);
    fields.Attribute("iconName", iconName);
    fields.Attribute("iconNameIncompleted", iconNameIncompleted);
    fields.Attribute("completeValue", completeValue, 1).Compared();
    fields.Attribute("serverId", serverId);
    fields.Attribute("group", group);
    fields.Attribute("googlePlayGameServicesId", googlePlayGameServicesId);
    Lootable::DeclareField(fields, lootable);
}

void AchievementItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Kinds<AchievementXmlToTypeMappings>(achievementDescriptions);
    if (fields.IsReading()) {
        // A child of a name that is no kind would be dropped unseen, and its saved progress with it.
        for (const XmlElement& child : fields.Element().Children()) {
            fields.Require(AchievementXmlToTypeMappings::IsMapped(child.Name()),
                           "<" + std::string(child.Name()) + "> is no kind of achievement");
        }
    }
}

Ptr<Item::BaseItem> AchievementItemDescription::CreateItem() {
    return Make<AchievementItem>(this);
}

// Saved records carry only an id, so a null result tells the loader that the game data has no such
// achievement. With ids 4, 7 and 7, a search for 7 gives the second description, and the third
// cannot be reached by id.
AchievementDescription* AchievementItemDescription::FindAchievementDescription(int id) const {
    const auto found = std::ranges::find_if(achievementDescriptions, FindItemById(id));
    return found == achievementDescriptions.end() ? nullptr : found->Get();
}
