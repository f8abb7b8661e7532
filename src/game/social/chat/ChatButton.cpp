#include "game/social/chat/ChatButton.h"

#include "engine/templates/Fields.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/social/chat/menus/ChatMenu.h"

void ChatButton::DeclareFields(Fields& fields) {
    SingletonBehaviour::DeclareFields(fields);
    fields.Operation("OnClick", &ChatButton::OnClick);
}

void ChatButton::OnCreated() {
    RegisterInstance();
    // TODO(guilds): find the player's food club building (its food-club building component and buildable
    // component); stay visible when it is unpacked, else listen to its unpacked event (OnUnpacked). Without one the
    // button hides.
    SetActive(false);
}

void ChatButton::OnDestroyed() {
    RemoveInstance();
}

void ChatButton::OnUnpacked() {
    SetActive(true);
    Utils::SceneObjectUtils::Bounce(Object());
}

void ChatButton::OnClick() {
    Menus::chatMenu->Show();
}
