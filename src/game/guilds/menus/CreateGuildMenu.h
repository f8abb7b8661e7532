#pragma once

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/guilds/records/GuildEnums.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class CreateEmblemMenu;
class GuildLogo;
class GuildNode;
class Label;
class ServerErrorNode;
class Sprite;
class TextInput;

/// Founds a club, or changes the player's own: name, slogan, type, play style, language and emblem.
///  - A founding that failed keeps what was typed; a successful one starts the next from empty fields.
///  - A missing or empty founding cost is free, and shows no price.
class CreateGuildMenu : public MenuElement {
public:
    void ShowCreate();
    void ShowEdit();
    void SetGuildType(GuildType type);
    void SetGuildPlayStyle(GuildPlayStyle playStyle);
    /// An id that the settings do not know becomes their default.
    void SetGuildLanguage(const std::string& langId);
    const std::string& GuildLangId() const { return guildLangId; }
    void SetLogos(int logoIndex, int logoBgIndex);
    /// Sends the edit, after the rename's confirmation when the name changed.
    void CommitEditGuild();
    void OnEditConfirmEvent() { CommitEditGuild(); }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Texts {
        std::string name;
        std::string description;
    };

    /// Marks what is invalid, and returns whether anything is.
    bool Validate();
    Texts ReadInputs() const;
    Ptr<GuildNode> CreateGuildNode() const;
    bool DiffersFromPlayerGuild() const;
    void OnNameChanged();
    void OnSloganChanged();
    void OnCreateClicked();
    void OnEditClicked();
    void OnEmblemClicked();
    void OnCreateGuild(ServerErrorNode* error);
    void OnEditGuild(ServerErrorNode* error);
    void StepGuildType(int step);
    void StepPlayStyle(int step);
    void StepLanguage(int step);
    void OnPrevType() { StepGuildType(-1); }
    void OnNextType() { StepGuildType(1); }
    void OnPrevPlayStyle() { StepPlayStyle(-1); }
    void OnNextPlayStyle() { StepPlayStyle(1); }
    void OnPrevLanguage() { StepLanguage(-1); }
    void OnNextLanguage() { StepLanguage(1); }
    void RefreshChoices();
    void ShowPrice();

    Template guildCreatedMenuPrefab;
    Template editGuildNameConfirmMenuPrefab;
    Ref<TextInput> nameInput;
    Ref<TextInput> sloganInput;
    Ref<GuildLogo> guildLogo;
    Ref<GuildLogo> guildLogoBg;
    Ref<Label> titleLabel;
    Ref<SceneObject> CreateButton;
    Ref<SceneObject> EditButton;
    Ref<Label> createCostLabel;
    Ref<SceneObject> createCostIconContainer;
    Ref<SceneObject> nameInputInvalid;
    Ref<Label> nameInputInvalidLabel;
    Ref<SceneObject> sloganInputInvalid;
    Ref<Label> sloganInputInvalidLabel;
    Ref<Label> guildTypeLabel;
    Ref<Label> guildPlayStyleLabel;
    Ref<Label> guildLanguageLabel;
    Ref<Sprite> guildLanguageSprite;
    Ref<SceneObject> playStyleToolTip;
    Ref<SceneObject> joinRequirementToolTip;
    Ref<SceneObject> languageToolTip;
    std::vector<GuildType> guildTypes = {GuildType::OPEN, GuildType::APPLY, GuildType::INVITE};
    std::vector<GuildPlayStyle> guildPlayStyles = {GuildPlayStyle::RELAXED, GuildPlayStyle::ACTIVE,
                                                   GuildPlayStyle::COMPETITIVE};
    std::vector<std::string> guildLangIds;
    GuildType selectedGuildType = GuildType::OPEN;
    GuildPlayStyle selectedGuildPlayStyle = GuildPlayStyle::RELAXED;
    std::string guildLangId;
    bool resetFieldsOnShowCreate = true;
    int logoIndex = 0;
    int logoBgIndex = 0;
};

/// Asks before a rename, which costs gems.
class EditGuildNameConfirmMenu : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Ref<Label> costLabel;
    Ref<SceneObject> costIconContainer;
};

class EditGuildNameConfirmButton : public SpendDoubleConfirmButton {
protected:
    Ptr<CostGroupDescription> GetCost() override;
    bool TryShowNotEnoughMenu() override;
    void OnSpendConfirm() override;
};

namespace Menus {
inline constexpr Resident<CreateGuildMenu> createGuildMenu{"CreateGuildMenu"};
}
