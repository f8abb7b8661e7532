/*
 * Opens the event planner's thoughts over the slots of the active event item and destroys the
 * menu's object once it is disabled, so each opening builds a new one from the prefab.
 */
#include "game/guilds/events/menus/GuildEventThoughtsMenu.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/production/thoughts/AvatarThoughts.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

GuildEventThoughtsMenu* GuildEventThoughtsMenu::Create() {
    const GuildEventManager* events = GuildEventManager::Instance();
    GuildEventItem* active = events ? events->activeGuildEventItem() : nullptr;
    ThoughtSlotsItem* slots = active ? active->GetThoughtSlotsItem() : nullptr;
    // One test covers three cases: no manager, no active event, or an event without slots.
    if (!slots) {
        return nullptr;
    }
    auto* menu = UIController::Instance()->CreateMenu<GuildEventThoughtsMenu>(MENU_PREFAB);
    // The slots are handed over before the menu becomes active.
    menu->Show(AvatarThoughts::FirstAvatar(), slots, nullptr);
    menu->GetMenuBase()->Activate();
    return menu;
}

void GuildEventThoughtsMenu::OnThoughtsMenuDisable() {
    Destroy(Object());
}

std::string GuildEventThoughtsMenu::GetBuyThoughtSlotText() const {
    return Utils::LocalizationUtils::Get("BuyEventPlannerSlot");
}
