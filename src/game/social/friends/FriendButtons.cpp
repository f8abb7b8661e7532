/*
 * Runs two buttons, one that opens the friend visit menu and one that reloads the game for the
 * local player. The friends button's content follows the shop requirements of the mailbox bound to
 * it.
 */
#include "game/social/friends/FriendButtons.h"

#include "engine/templates/Fields.h"
#include "game/server/login/UserManager.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/mailbox/MailboxBuilding.h"

void OpenFriendsMenuButton::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Operation("OnClick", &OpenFriendsMenuButton::OnClick);
}

void OpenFriendsMenuButton::OnCreated() {
    RegisterInstance();
}

void OpenFriendsMenuButton::OnDestroyed() {
    RemoveInstance();
}

void OpenFriendsMenuButton::OnEnabled() {
    // Visibility is worked out here and when a mailbox is bound, not continuously; requirements
    // met in between show at the next RefreshContent.
    RefreshContent();
}

void OpenFriendsMenuButton::SetMailboxBuildingLocal(MailboxBuildingLocal* mailbox) {
    mailboxBuildingLocal = mailbox;
    RefreshContent();
}

void OpenFriendsMenuButton::RefreshContent() {
    // Until a mailbox is bound, the button shows as it always did.
    const bool shown = !mailboxBuildingLocal || mailboxBuildingLocal->AreShopRequirementsSatisfied();
    // The content is an optional field, so a button without it still works.
    if (content) {
        content->SetActive(shown);
    }
}

void OpenFriendsMenuButton::OnClick() {
    Menus::friendVisitMenu->Show();
}

void GoHomeButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &GoHomeButton::OnClick);
}

void GoHomeButton::OnClick() {
    UserManager::Instance()->ReloadGameForLocalPlayer();
}
