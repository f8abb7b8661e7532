/*
 * Declares the avatar selection menu and its two kinds of entry. The menu owns the filling of the
 * grid, while the entries just display what they are handed through their setters.
 */
#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class GameActor;
class Label;
class LayoutGrid;

namespace Requirements {
class PlayerLevelRequirement;
}

/// Lists the player's avatars, and says when the next one can be had.
class AvatarSelectionMenu : public MenuElement {
public:
    void Show();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void AddLockedEntry();

    // Must carry an AvatarSelectionContainer, as lockedEntryPrefab must carry an
    // AvatarSelectionLockedEntry: the menu asks for those components on creation.
    Template itemRendererPrefab;
    Template lockedEntryPrefab;
    Ref<LayoutGrid> grid;
};

/// One avatar. A tap opens the avatar shop for it.
class AvatarSelectionContainer : public MenuElement {
public:
    void SetGameActor(GameActor* actor);
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> puppetIconContainer;
    Template puppetPrefab;
    Ref<GameActor> gameActor;
    // Empty until the first SetGameActor, then kept for reuse.
    Ref<SceneObject> puppet;
};

// Stands for the next avatar to unlock. It is not tappable through any operation of its own.
class AvatarSelectionLockedEntry : public MenuElement {
public:
    // The name of the placeholder in the text below, not a text id itself.
    static constexpr const char* ID_LEVEL = "level";
    static constexpr const char* ID_NEXT_STAFF_MEMBER_UNLOCKS_AT_LEVEL_LEVEL =
        "Next staff member unlocks at level level";

    void SetLevelRequirement(const Requirements::PlayerLevelRequirement& requirement);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> label;
};

namespace Menus {
inline constexpr Resident<AvatarSelectionMenu> avatarSelectionMenu{"AvatarSelectionMenu"};
}
