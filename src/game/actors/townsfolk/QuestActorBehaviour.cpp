/*
 * Opens the quest menu when an actor tied to a quest is tapped. The quest id comes from the
 * component's XML, and the tap arrives through the operation registered in DeclareFields. The
 * handler claims the tap only if that quest is active for the local player.
 */
#include "game/actors/townsfolk/QuestActorBehaviour.h"

#include "engine/templates/Fields.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/model/QuestItem.h"

void QuestActorComponentDescription::DeclareFields(XmlFields& fields) {
    AvatarComponentDescription::DeclareFields(fields);
    fields.Attribute("questId", questId);
}

Ptr<Item::ItemComponent> QuestActorComponentDescription::CreateComponent() {
    return Make<QuestActorComponent>(this);
}

void QuestActorBehaviour::DeclareFields(Fields& fields) {
    fields.Operation("OnClickThrough", &QuestActorBehaviour::OnClickThrough);
}

void QuestActorBehaviour::OnClickThrough(OnClickResult* result) {
    // A tap that was handled before is left alone, and in a friend's world the actor does not
    // react.
    if (result->processed || MainController::IsVisitingFriend()) {
        return;
    }
    const QuestItem* quests = MainController::GetLocalPlayer()->GetQuestItem();
    const int questId = As<QuestActorComponentDescription>(actorItemComponent->description)->questId;
    if (quests && quests->IsQuestActive(questId)) {
        // Marking the tap as processed keeps handlers that test the flag, as this one does, from
        // acting on it again. With an inactive quest the flag stays untouched and the tap remains
        // free for others.
        result->processed = true;
        QuestNavigationMenu::Create(DescriptionDatabase::FindDescription<QuestDescription>(questId));
    }
}
