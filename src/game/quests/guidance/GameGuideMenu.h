#pragma once

#include <vector>

#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class GameGuideDescription;
class GridScroller;
class Label;
class LayoutGrid;
class MotionController;
class ScrollView;
class SuggestionDescription;

/// One line of the game guide.
class SuggestionEntry : public Component {
public:
    /// Shows its text and icon.
    void SetSuggestionDescription(SuggestionDescription* suggestion);
    SuggestionDescription* GetSuggestionDescription() const { return description; }

    void DeclareFields(Fields& fields) override;

protected:
    virtual void RefreshEntry();

    Ref<Label> textLabel;
    Ref<SceneObject> iconContainer;
    Ptr<SuggestionDescription> description;
};

/// A line that is only read.
class TextSuggestionEntry : public SuggestionEntry {};

/// A line that leads where its suggestion says, once the guide has closed.
class ActionableSuggestionEntry : public SuggestionEntry {
public:
    /// Does nothing for a suggestion that leads nowhere.
    void OnTap();

    void DeclareFields(Fields& fields) override;
};

/// A neighbour's suggestions of what to do next: a random tip, then those that apply now, actionable ones first and
/// then by priority, up to the guide's limit.
class GameGuideMenu : public MenuElement {
public:
    static constexpr const char* PORTRAIT_PREFAB = "Portraits/neighbour";
    static constexpr const char* CS_AVATAR_ANIMATION = "CSGirl";

    /// Whether a comes before b: an actionable one before a text one, and else the lower priority.
    static bool CompareSuggestions(const SuggestionDescription& a, const SuggestionDescription& b);

    void Show();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshEntries();
    void ClearEntries();
    SuggestionEntry* CreateEntry(SuggestionDescription& suggestion, int position);

    Ref<LayoutGrid> suggestionsGrid;
    Ref<ScrollView> suggestionsScrollView;
    Ref<SceneObject> avatarContainer;
    Ref<GridScroller> gridScroller;
    Ptr<GameGuideDescription> gameGuideDescription;
    bool hasPortrait = false;
};

namespace Menus {
inline constexpr Resident<GameGuideMenu> gameGuideMenu{"GameGuideMenu"};
}  // namespace Menus
