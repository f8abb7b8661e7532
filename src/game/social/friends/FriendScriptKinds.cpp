/*
 * Gives scripts one step that waits for the friend bar and six finders that lead to objects on it
 * or to the buttons around it. The finders look their object up afresh at each call and hold
 * nothing between calls, giving null while it is not there. Those that look for entries on the bar
 * go through OpenFriendBar, so a menu that exists but is not active counts as absent.
 * RegisterFriendScriptKinds must run before a script that uses these names is read.
 */
#include "game/social/friends/FriendScriptKinds.h"

#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendButtons.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/friends/VisitFriendEntry.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/workstation/SocialCollectiblePanel.h"

namespace {

// Null both when there is no menu object and when it is not active in the scene, so callers have a
// single test to make.
FriendVisitMenu* OpenFriendBar() {
    FriendVisitMenu* menu = Menus::friendVisitMenu;
    return menu && menu->Object()->IsActiveInScene() ? menu : nullptr;
}

class WaitFriendVisitMenuLoadingScript : public ScriptBehaviour {
public:
    void OnFrame() override {
        // FriendsLoaded turns true when the entries are first shown, which on a long bar comes
        // before the last of them is made. A script that goes on from here can still find entries
        // being added.
        if (const FriendVisitMenu* menu = OpenFriendBar(); menu && menu->FriendsLoaded()) {
            Finish();
        }
    }
};

/// <waitFriendVisitMenuLoadingDescription/>: until the friend bar is open with its friends in.
class WaitFriendVisitMenuLoadingDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        return AddBehaviour<WaitFriendVisitMenuLoadingScript>(parent);
    }
};

class FindFriendsButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override { return ObjectOf(OpenFriendsMenuButton::Instance()); }
};

class FindHomeButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override { return ObjectOf(GoHomeButton::Instance()); }
};

class FindCloseButtonInFriendsMenuDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        // This asks the menu itself and not OpenFriendBar, so the button is given whether or not
        // the menu is active.
        const FriendVisitMenu* menu = Menus::friendVisitMenu;
        return menu ? menu->CloseButton() : nullptr;
    }
};

/// The first neighbour on the bar.
class FindNpcFriendbarProfileDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const FriendVisitMenu* menu = OpenFriendBar();
        // A closed bar gives an empty list, so the loop is passed over and the result is null.
        // Entries without a record are skipped too.
        for (VisitNpcEntry* entry : menu ? menu->NpcEntries() : std::vector<VisitNpcEntry*>()) {
            const FriendNode* node = entry ? entry->GetFriendNode() : nullptr;
            if (node && NpcDatabase::Instance().IsNpc(node->userId.value_or(""))) {
                return entry->Object();
            }
        }
        return nullptr;
    }
};

// The entry type picks which form of the first neighbour's helper entry is looked for. Null while
// the bar is closed or has no panel.
template <class Entry>
Entry* FirstNpcHelperEntry() {
    const FriendVisitMenu* menu = OpenFriendBar();
    const SocialCollectiblePanel* panel = menu ? menu->GetSocialCollectiblePanel() : nullptr;
    return panel ? panel->GetSocialProductHelperEntryComponent<Entry>(NpcDatabase::Instance().FindFirstNpcId())
                 : nullptr;
}

/// The favour that the first neighbour offers, on the bar.
class FindSocialProductAvailableHelperEntryDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        return ObjectOf(FirstNpcHelperEntry<SocialProductAvailableHelperEntry>());
    }
};

/// The produce button of that favour, once it is chosen.
class FindSocialProductSelectedHelperEntryDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const auto* entry = FirstNpcHelperEntry<SocialProductSelectedHelperEntry>();
        return entry ? entry->ProduceButton() : nullptr;
    }
};

}  // namespace

// The script step and the finders go into separate tables. The strings are the names that the XML
// uses, so renaming one here means renaming it there as well.
void RegisterFriendScriptKinds() {
    ScriptXmlToTypeMappings::AddMapping<WaitFriendVisitMenuLoadingDescription>("waitFriendVisitMenuLoadingDescription");
    using Finders = FindGameObjectXmlToTypeMappings;
    Finders::AddMapping<FindFriendsButtonDescription>("findFriendsButton");
    Finders::AddMapping<FindHomeButtonDescription>("findHomeButton");
    Finders::AddMapping<FindCloseButtonInFriendsMenuDescription>("findCloseButtonInFriendsMenu");
    Finders::AddMapping<FindNpcFriendbarProfileDescription>("findNpcFriendbarProfile");
    Finders::AddMapping<FindSocialProductAvailableHelperEntryDescription>("findSocialProductAvailableHelperEntry");
    Finders::AddMapping<FindSocialProductSelectedHelperEntryDescription>("findSocialProductSelectedHelperEntry");
}
