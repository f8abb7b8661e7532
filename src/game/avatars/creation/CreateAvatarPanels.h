/*
 * Declares the two pages of avatar creation with their info and items panels. The pages refer to
 * each other, which is why one is declared ahead of the other. The main page stores neither puppet
 * nor actor: it asks the info panel on its own object for them each time.
 */
#pragma once

#include "game/avatars/menus/AvatarAppearanceMenu.h"
#include "game/avatars/menus/AvatarCustomizePuppet.h"
#include "game/avatars/menus/AvatarInfoPanel.h"
#include "game/avatars/menus/AvatarItemsPanel.h"

class CreateAvatarCustomizeMenu;

/// The first page of creating an avatar. Its object also carries an AvatarInfoPanel.
class CreateAvatarMainPanel : public Component {
public:
    void Show(Item::GameActorItem* actor);
    void ResetPuppetPosition();

    AvatarCustomizePuppet* GetPuppet() const { return InfoPanel().GetPuppet(); }
    CreateAvatarCustomizeMenu* CustomizeMenu() const { return customizeMenu; }
    int RandomizeCount() const { return randomizeCount; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    AvatarInfoPanel& InfoPanel() const;
    void OnSwitchGenderClick();
    void OnRandomizeClick();
    void OnCustomizeClick();
    void RandomizeFirstName();
    Task WaveSoon();

    Ref<CreateAvatarCustomizeMenu> customizeMenu;
    // How long the puppet takes to return to focusPuppetPose; the value here is the default for
    // the declared field.
    float focusPuppetDuration = 1;
    // Set in OnStarted, so ResetPuppetPosition has its proper target only after that.
    PuppetPose focusPuppetPose;
    int randomizeCount = 0;
};

/// Puts on whatever is selected, without journalling it.
class CreateAvatarCustomizeMenu : public AvatarAppearanceMenu {
public:
    void Show(Item::GameActorItem* actor);
    int CustomizationCount() const { return customizationCount; }

    void DeclareFields(Fields& fields) override;

protected:
    void OnSelectedAvatarItem() override;

private:
    void OnBackClick();

    Ref<CreateAvatarMainPanel> mainPanel;
    // Goes up only when the actor accepted the selected item.
    int customizationCount = 0;
};

/// Suggests first names.
class CreateAvatarInfoPanel : public AvatarInfoPanel {
public:
    void DeclareFields(Fields& fields) override;

protected:
    // A change of gender replaces the suggested name and shows the new one.
    void OnSetGender() override { RandomizeFirstName(); }

private:
    void RandomizeFirstName();
};

/// Lists only what a new player can have for nothing.
class CreateAvatarItemsPanel : public AvatarItemsPanel {
public:
    bool IsItemVisible(const AvatarItemDescription& item, const Item::GameActorItem& actor, ItemCategory inCategory,
                       OutfitType inOutfit) const override;
};
