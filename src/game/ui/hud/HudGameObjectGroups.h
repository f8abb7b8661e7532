#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"

/// Objects of the HUD that are switched together, by a name.
class GameObjectGroup : public Component {
public:
    const std::string& GroupName() const { return groupName; }
    virtual void SetGroupActive(bool active);
    void DeclareFields(Fields& fields) override;

protected:
    std::vector<Ref<SceneObject>> gameObjects;

private:
    std::string groupName;
};

/// A group that can put its members back as they were.
class GameObjectStateGroup : public GameObjectGroup {
public:
    void SaveActiveStates();
    void TrySaveActiveStates();
    /// Also forgets the snapshot.
    void RestoreActiveStates();
    /// Takes a snapshot if there is none, and switches only the members that differ in the snapshot.
    void SetGroupActive(bool active) override;

private:
    std::optional<std::vector<bool>> activeStates;
};

/// The HUD's root, through which menus and modes hide parts of it. Unknown names are ignored.
class HudGameObjectGroups : public Utils::SingletonBehaviour<HudGameObjectGroups> {
public:
    void SetGroupActive(std::string_view groupName, bool active);
    void SaveActiveStates(std::string_view stateGroupName);
    void RestoreActiveStates(std::string_view stateGroupName);
    /// By its path from the HUD's root.
    void SetChildActive(std::string_view path, bool active);
    void SetVisible(bool visible);
    void ToggleVisible();

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> content;
};
