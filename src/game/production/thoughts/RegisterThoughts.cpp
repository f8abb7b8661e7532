/*
 * Ties XML tags and component names to the types of the thoughts feature. It has to run before
 * data or templates that use these names are loaded, since they could not be resolved otherwise.
 */
#include "game/production/thoughts/RegisterThoughts.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/production/thoughts/ThoughtDescription.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/production/thoughts/menus/PlayerThoughtsMenu.h"
#include "game/production/thoughts/menus/ThoughtEntries.h"
#include "game/production/thoughts/menus/ThoughtsButton.h"

void RegisterThoughts() {
    XmlToTypeMappings::AddMapping<ThoughtDescription>("thought");
    XmlToTypeMappings::AddMapping<ThoughtSlotsItemDescription>("thoughtSlots");
    XmlToTypeMappings::AddMapping<Requirements::ThoughtCollectibleRequirement>("thoughtCollectibleRequirement");
    XmlToTypeMappings::AddMapping<Requirements::ThoughtSlotsEmptyRequirement>("thoughtSlotsEmptyRequirement");
    // The tag "thought" is used twice without a clash, because this is a separate table: above it
    // stands for a thought's own description, here for a component of an item reference.
    ItemReferenceComponentXmlToTypeMappings::AddMapping<InitialThoughtComponentDescription>("thought");

    // The string is the key for the lookup, so renaming a class does not by itself change the name
    // that is registered.
    RegisterComponent<CreateThoughtPurchaseInfoMenuButton>("CreateThoughtPurchaseInfoMenuButton");
    RegisterComponent<GoToMemoryStorage>("GoToMemoryStorage");
    RegisterComponent<PlayerThoughtsMenu>("PlayerThoughtsMenu");
    RegisterComponent<ThoughtLockedEntry>("ThoughtLockedEntry");
    RegisterComponent<ThoughtSlotActiveEntry>("ThoughtSlotActiveEntry");
    RegisterComponent<ThoughtSlotLevelRequirementEntry>("ThoughtSlotLevelRequirementEntry");
    RegisterComponent<ThoughtSlotPurchaseableEntry>("ThoughtSlotPurchaseableEntry");
    RegisterComponent<ThoughtUnlockedEntry>("ThoughtUnlockedEntry");
    RegisterComponent<ThoughtsButton>("ThoughtsButton");
    RegisterComponent<ThoughtsMenuBackground>("ThoughtsMenuBackground");
}
