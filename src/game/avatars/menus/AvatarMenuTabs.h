#pragma once

#include <vector>

#include "game/avatars/OutfitType.h"
#include "game/avatars/menus/AvatarCustomizePuppet.h"
#include "game/items/ItemCategory.h"
#include "game/ui/menus/MenuTab.h"

class AvatarAppearanceMenu;
class AvatarItemColorPanel;
class ChildLayout;
class ScrollView;

/// The base of the appearance menu's tabs.
class AvatarMenuTab : public MenuTab {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

protected:
    AvatarAppearanceMenu& Menu() const;
    /// To this tab's pose.
    void MovePuppet() const;

private:
    PuppetPose targetPuppetPose;
    float targetPuppetDuration = 1;
};

/// A bar of tabs. Whenever it is shown, it leaves out those that have nothing to offer.
class AvatarMenuTabs : public Component {
public:
    AvatarMenuTab* SelectedTab() const { return selectedTab; }
    /// Before the bar has started, this only says which tab it starts with.
    void SelectTab(AvatarMenuTab* tab);
    bool IsStarted() const { return isStarted; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;

private:
    Ref<AvatarMenuTab> selectedTab;
    Ref<ScrollView> scrollView;
    Ref<ChildLayout> grid;
    std::vector<Ref<AvatarMenuTab>> tabs;
    bool isStarted = false;
};

class AvatarOutfitTab : public AvatarMenuTab {
public:
    OutfitType Outfit() const { return outfit; }
    SceneObject* TabPanel() const { return tabPanel; }
    void DeclareFields(Fields& fields) override;

protected:
    void OnSelected(bool selected) override;

private:
    Ref<SceneObject> tabPanel;
    OutfitType outfit = OutfitType::Casual;
};

class AvatarCategoryTab : public AvatarMenuTab {
public:
    ItemCategory Category() const { return category; }
    bool IsVisible() const override;
    void DeclareFields(Fields& fields) override;

protected:
    void OnSelected(bool selected) override;

private:
    ItemCategory category = ItemCategory::None;
};

/// The face, and the colours of skin and eyes.
class AvatarHeadTab : public AvatarMenuTab {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void OnSelected(bool selected) override;

private:
    Ref<AvatarItemColorPanel> skinPanel;
    Ref<AvatarItemColorPanel> eyePanel;
};

class AvatarInfoTab : public AvatarMenuTab {
protected:
    void OnSelected(bool selected) override;
};

class AvatarPersonalityTab : public AvatarMenuTab {
protected:
    void OnSelected(bool selected) override;
};
