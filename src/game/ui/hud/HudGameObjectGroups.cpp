/*
 * Switches named sets of HUD objects on and off, and lets some sets return to their earlier state.
 * The root looks a group up by name among the components on its own object and passes the call on.
 * A state group keeps one snapshot at a time: the first switch takes it, later switches reuse it,
 * and restoring uses it up.
 */
#include "game/ui/hud/HudGameObjectGroups.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

template <class Group>
Group* FindGroup(const SceneObject& hud, std::string_view name) {
    for (Group* group : hud.GetAll<Group>()) {
        if (group->GroupName() == name) {
            return group;
        }
    }
    return nullptr;
}

}  // namespace

void GameObjectGroup::DeclareFields(Fields& fields) {
    fields.Add("groupName", groupName);
    fields.Add("gameObjects", gameObjects);
}

void GameObjectGroup::SetGroupActive(bool active) {
    for (SceneObject* member : gameObjects) {
        MenuUtils::SetActive(member, active);
    }
}

void GameObjectStateGroup::SaveActiveStates() {
    activeStates.emplace();
    for (const SceneObject* member : gameObjects) {
        // A missing member is stored as false, which keeps the snapshot's positions in line with
        // gameObjects.
        activeStates->push_back(member && member->IsActiveSelf());
    }
}

void GameObjectStateGroup::TrySaveActiveStates() {
    if (!activeStates) {
        SaveActiveStates();
    }
}

void GameObjectStateGroup::RestoreActiveStates() {
    // The snapshot is taken out first, so the next switch records a new one. Without a snapshot
    // the loop does not run.
    const std::optional<std::vector<bool>> snapshot = std::exchange(activeStates, std::nullopt);
    for (std::size_t i = 0; snapshot && i < gameObjects.size(); ++i) {
        MenuUtils::SetActive(gameObjects[i], (*snapshot)[i]);
    }
}

void GameObjectStateGroup::SetGroupActive(bool active) {
    TrySaveActiveStates();
    // A copy keeps the loop valid even if switching a member leads to a restore, which empties
    // activeStates.
    const std::vector<bool> snapshot = *activeStates;
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        // The comparison is with the snapshot, not the present state: if it holds on and off,
        // switching off touches only the first member, and switching on only the second.
        if (snapshot[i] != active) {
            MenuUtils::SetActive(gameObjects[i], active);
        }
    }
}

void HudGameObjectGroups::DeclareFields(Fields& fields) {
    fields.Add("content", content);
}

void HudGameObjectGroups::SetGroupActive(std::string_view groupName, bool active) {
    if (auto* group = FindGroup<GameObjectGroup>(*Object(), groupName)) {
        group->SetGroupActive(active);
    }
}

void HudGameObjectGroups::SaveActiveStates(std::string_view stateGroupName) {
    if (auto* group = FindGroup<GameObjectStateGroup>(*Object(), stateGroupName)) {
        group->SaveActiveStates();
    }
}

void HudGameObjectGroups::RestoreActiveStates(std::string_view stateGroupName) {
    if (auto* group = FindGroup<GameObjectStateGroup>(*Object(), stateGroupName)) {
        group->RestoreActiveStates();
    }
}

void HudGameObjectGroups::SetChildActive(std::string_view path, bool active) {
    MenuUtils::SetActive(Object()->FindChild(path), active);
}

void HudGameObjectGroups::SetVisible(bool visible) {
    content->SetActive(visible);
}

void HudGameObjectGroups::ToggleVisible() {
    SetVisible(!content->IsActiveSelf());
}
