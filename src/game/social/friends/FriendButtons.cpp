#include "game/social/friends/FriendButtons.h"

#include "engine/templates/Fields.h"
#include "game/server/login/UserManager.h"
#include "game/social/friends/FriendVisitMenu.h"

void OpenFriendsMenuButton::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Operation("OnClick", &OpenFriendsMenuButton::OnClick);
}

void OpenFriendsMenuButton::OnEnabled() {
    // TODO(social): shown only while the bound mailbox's shop requirements hold (SetMailboxBuildingLocal).
    if (content) {
        content->SetActive(true);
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
