#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/menus/MenuElement.h"

class MailboxBuildingLocal;

/// The HUD's friends button, which opens the friend bar. It shows once the town's mailbox may be had.
class OpenFriendsMenuButton : public Utils::SingletonBehaviour<OpenFriendsMenuButton> {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void SetMailboxBuildingLocal(MailboxBuildingLocal* mailbox);
    void RefreshContent();

private:
    Ref<SceneObject> content;
    Ref<MailboxBuildingLocal> mailboxBuildingLocal;
};

/// On another's world, the way back to the player's own. The visiting mode's HUD holds it.
class GoHomeButton : public Utils::SingletonBehaviour<GoHomeButton> {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
