#pragma once

#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/pickers/SelectItemMenu.h"

class GuildGiftHelpMessageNode;
class GuildGiftPlayerClaimIngredientEntry;
class GuildGiftableDescription;
class IngredientItemDescription;
class Label;
class LayoutGrid;
class LootReward;
class MenuBase;

using LootRewards = std::vector<Ptr<LootReward>>;

/// Hands over what the club gave to the player's request: who gave how much, and on a tap the units fly to his
/// storage one by one. It destroys itself when it closes.
class CreateGuildGiftClaimIngredientMenu : public MenuElement {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/CreateGuildGiftClaimIngredientMenu";
    static constexpr int MAX_DONATORS_SHOWN = 4;
    static constexpr float FLY_ICON_INTERVAL = 0.1f;

    static CreateGuildGiftClaimIngredientMenu* Create(GuildGiftPlayerClaimIngredientEntry* claimIngredientEntry);

    /// The messages to claim, the last cut to what the request still needs; largest first.
    static std::vector<Ptr<GuildGiftHelpMessageNode>> GetDonators();

    void OnClickClaim();
    int AmountToClaim() const { return amountToClaim; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
    Task HandOver(LootRewards rewards);

    Ref<GuildGiftPlayerClaimIngredientEntry> guildGiftPlayerClaimIngredientEntry;
    int amountToClaim = 0;
    Template donatorDetailPrefab;
    Ref<LayoutGrid> donatorGrid;
    Ref<Label> amountLabel;
    Ref<SceneObject> iconContainer;
    Ref<SceneObject> buttons;
};

/// Picks the ingredient that the player asks his club for. One is chosen already when it opens.
class CreateGuildGiftRequestIngredientMenu : public SelectItemMenu {
public:
    static constexpr const char* TEMPLATE = "UI/Menu/CreateGuildGiftRequestIngredientMenu";
    static constexpr std::string_view HUD_GROUP_NAME = "GuildGiftIngredientMenu";

    static CreateGuildGiftRequestIngredientMenu* Create(MenuBase* menuBase);

    void OnSelectGuildGiftableIngredient(GuildGiftableDescription* giftable, IngredientItemDescription* ingredient);
    void OnClick();

    IngredientItemDescription* SelectedIngredient() const { return selectedIngredient; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    Ptr<GuildGiftableDescription> selectedGuildGiftableDescription;
    Ptr<IngredientItemDescription> selectedIngredient;
    Ref<Label> amountLabel;
    Ref<SceneObject> iconContainer;
};

/// One storage's ingredients that a club may be asked for.
class CreateGuildGiftRequestIngredientPanel : public SelectItemPanel {
public:
    /// Whether a club may be asked for it now: with its rules, its requirements, and of a club event only while that
    /// event runs and names it.
    static bool IsRequestable(const IngredientItemDescription& ingredient);

protected:
    std::vector<Ptr<ItemDescription>> GetSelectableItemDescriptions() override;
};

/// One ingredient of the request menu.
class CreateGuildGiftRequestIngredientEntry : public SelectItemEntry {
public:
    void SetItemDescription(ItemDescription* description) override;
    void OnSelectClick() override;

private:
    Ptr<GuildGiftableDescription> guildGiftableDescription;
};
