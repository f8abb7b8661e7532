/*
 * Fills in and submits the form for founding a club or editing the player's own, and asks for
 * confirmation of the rename cost. ShowCreate and ShowEdit open the same menu in two modes, and
 * the setters keep the chosen type, play style, language and emblem in step with what is
 * displayed. A click checks the inputs, packs them into a node and hands it to GuildManager, whose
 * event later brings the result back to a handler here. An edit that changes the name first goes
 * through the confirmation menu, whose button calls back into CommitEditGuild on the shared create
 * menu. Each handler is subscribed just before its request and unsubscribed when the answer
 * arrives.
 */
#include "game/guilds/menus/CreateGuildMenu.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/localisation/WordFilterDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/utils/StringUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"
#include "game/guilds/menus/GuildDialogs.h"
#include "game/guilds/menus/GuildEmblemMenu.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/guilds/records/GuildNodes.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/tooltips/ToolTipHook.h"

namespace Localization = Utils::LocalizationUtils;
using Utils::StringUtils::CleanTypedName;
using Utils::StringUtils::RemoveEmojiCharacters;

namespace {

const GuildSettingsDescription& Settings() {
    return GuildManager::guildSettingsDescription();
}

// Without a word filter in the game data, every text counts as having no filtered word.
bool HasFilteredWord(const std::string& text) {
    const auto* filter = DescriptionDatabase::FindDescription<WordFilterDescription>(ZarvoConstants::WORD_FILTER_ID);
    return filter && filter->ContainsFilterWords(text);
}

/// The first cost of a group, or null for a missing or empty group, which is free.
CostDescription* FirstCost(const CostGroupDescription* group) {
    // The pointer is borrowed from the group, so it must not outlive it.
    return group && !group->costs.empty() ? group->costs.front().Get() : nullptr;
}

// The entry that lies step places from current, wrapping at both ends. An empty list gives current
// back. A value that is not in the list counts as index 0, so a step of 1 then lands on index 1,
// not on the first entry.
template <class T>
T Stepped(const std::vector<T>& list, const T& current, int step) {
    if (list.empty()) {
        return current;
    }
    const auto found = std::ranges::find(list, current);
    const int index = found == list.end() ? 0 : static_cast<int>(found - list.begin());
    const int count = static_cast<int>(list.size());
    // The remainder of a negative number is negative in C++, hence the second addition and
    // remainder. With three entries, index 0 and step -1: -1 % 3 is -1, plus 3 is 2, the last
    // entry. Index 2 and step 1: 3 % 3 is 0, and it stays 0 through the rest.
    return list[((index + step) % count + count) % count];
}

// An empty text means that there is no problem: the mark is hidden and the label keeps its old
// text, unseen.
void Mark(SceneObject* mark, Label* label, const std::string& text) {
    mark->SetActive(!text.empty());
    if (!text.empty()) {
        label->SetText(text);
    }
}

}  // namespace

void CreateGuildMenu::DeclareFields(Fields& fields) {
    fields.Add("guildCreatedMenuPrefab", guildCreatedMenuPrefab);
    fields.Add("editGuildNameConfirmMenuPrefab", editGuildNameConfirmMenuPrefab);
    fields.Add("nameInput", nameInput);
    fields.Add("sloganInput", sloganInput);
    fields.Add("guildLogo", guildLogo);
    fields.Add("guildLogoBg", guildLogoBg);
    fields.Add("titleLabel", titleLabel);
    fields.Add("CreateButton", CreateButton);
    fields.Add("EditButton", EditButton);
    fields.Add("createCostLabel", createCostLabel);
    fields.Add("createCostIconContainer", createCostIconContainer);
    fields.Add("nameInputInvalid", nameInputInvalid);
    fields.Add("nameInputInvalidLabel", nameInputInvalidLabel);
    fields.Add("sloganInputInvalid", sloganInputInvalid);
    fields.Add("sloganInputInvalidLabel", sloganInputInvalidLabel);
    fields.Add("guildTypeLabel", guildTypeLabel);
    fields.Add("guildPlayStyleLabel", guildPlayStyleLabel);
    fields.Add("guildLanguageLabel", guildLanguageLabel);
    fields.Add("guildLanguageSprite", guildLanguageSprite);
    fields.Add("playStyleToolTip", playStyleToolTip);
    fields.Add("joinRequirementToolTip", joinRequirementToolTip);
    fields.Add("languageToolTip", languageToolTip);
    // The order of these two lists is the order in which the previous and next buttons walk them,
    // and their first entries are the choices that a cleared form starts with.
    fields.Add("guildTypes", guildTypes);
    fields.Add("guildPlayStyles", guildPlayStyles);
    fields.Operation("OnCreateClicked", &CreateGuildMenu::OnCreateClicked);
    fields.Operation("OnEditClicked", &CreateGuildMenu::OnEditClicked);
    fields.Operation("OnEmblemClicked", &CreateGuildMenu::OnEmblemClicked);
    fields.Operation("OnPrevType", &CreateGuildMenu::OnPrevType);
    fields.Operation("OnNextType", &CreateGuildMenu::OnNextType);
    fields.Operation("OnPrevPlayStyle", &CreateGuildMenu::OnPrevPlayStyle);
    fields.Operation("OnNextPlayStyle", &CreateGuildMenu::OnNextPlayStyle);
    fields.Operation("OnPrevLanguage", &CreateGuildMenu::OnPrevLanguage);
    fields.Operation("OnNextLanguage", &CreateGuildMenu::OnNextLanguage);
}

void CreateGuildMenu::OnCreated() {
    // The upper length limits are enforced by the inputs while typing; the lower limit of the name
    // is checked in Validate.
    nameInput->SetCharacterLimit(Settings().maxGuildNameSize);
    sloganInput->SetCharacterLimit(Settings().maxGuildDescriptionSize);
    nameInput->ChangedEvent.Subscribe(this, &CreateGuildMenu::OnNameChanged);
    sloganInput->ChangedEvent.Subscribe(this, &CreateGuildMenu::OnSloganChanged);
    guildLangIds = Settings().LanguageIds();
    // A starting choice, so that RefreshChoices has a language to show before ShowCreate or
    // ShowEdit picks one.
    guildLangId = Settings().defaultLangId;
}

void CreateGuildMenu::OnEnabled() {
    RefreshChoices();
    nameInput->SetHint(Localization::Get("ClubNameInputDefaultText"));
    sloganInput->SetHint(Localization::Get("ClubSloganInputDefaultText"));
    TextToolTipHook::SetItem(playStyleToolTip, Localization::Get("CreateGuildPlayStyleTooltipText"));
    TextToolTipHook::SetItem(joinRequirementToolTip, Localization::Get("CreateGuildJoinRequirementTooltipText"));
    TextToolTipHook::SetItem(languageToolTip, Localization::Get("CreateGuildLanguageTooltipText"));
}

// Drops the subscriptions of a request that is still unanswered, so that its result no longer
// reaches this menu. The manager is checked for null here, as the menu can be disabled when none
// exists.
void CreateGuildMenu::OnDisabled() {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->createGuildEvent.UnsubscribeAll(this);
        guilds->editGuildEvent.UnsubscribeAll(this);
    }
}

void CreateGuildMenu::RefreshChoices() {
    guildTypeLabel->SetText(GuildTypeUtils::GetGuildTypeName(selectedGuildType));
    guildPlayStyleLabel->SetText(GuildPlayStyleUtils::GetGuildPlayStyleName(selectedGuildPlayStyle));
    SetGuildLanguage(guildLangId);
}

// Shows the first cost of the group, while OnCreateClicked tests the group as a whole. When
// founding is free, both icon and label are hidden, unlike in the rename confirmation, which
// writes a text for it.
void CreateGuildMenu::ShowPrice() {
    CostDescription* cost = FirstCost(Settings().createCost);
    createCostIconContainer->SetActive(cost != nullptr);
    createCostLabel->Object()->SetActive(cost != nullptr);
    if (cost) {
        MenuUtils::SetPrice(cost, createCostIconContainer, createCostLabel);
    }
}

void CreateGuildMenu::ShowCreate() {
    GetMenuBase()->Activate();
    CreateButton->SetActive(true);
    EditButton->SetActive(false);
    titleLabel->SetText(Localization::Get("CreateFoodClubMenuTitle"));
    ShowPrice();
    // The exchange reads the flag and clears it, so the form is emptied once per request for it.
    // Otherwise the menu reopens with the texts and choices it last held, which keeps a player's
    // entries after a failed attempt.
    if (std::exchange(resetFieldsOnShowCreate, false)) {
        nameInput->SetValue("");
        sloganInput->SetValue("");
        nameInputInvalid->SetActive(false);
        sloganInputInvalid->SetActive(false);
        // A game language with no club language of its own ends up as the default, through the
        // check in SetGuildLanguage.
        SetGuildLanguage(Settings().GetGuildLangId(Localization::GetCurrentLanguage()).value_or(""));
        SetGuildType(guildTypes.empty() ? GuildType::OPEN : guildTypes.front());
        SetGuildPlayStyle(guildPlayStyles.empty() ? GuildPlayStyle::RELAXED : guildPlayStyles.front());
        CreateEmblemMenu* emblems = Menus::createEmblemMenu;
        // The random picks are made in the emblem menu's selectors and their indices copied here,
        // so both menus agree on the emblem.
        SetLogos(emblems->LogoSelector()->SetRandomIndex(), emblems->LogoBgSelector()->SetRandomIndex());
    }
}

void CreateGuildMenu::ShowEdit() {
    const Guild* guild = GuildManager::Instance()->PlayerGuild();
    if (!guild) {
        return;
    }
    GetMenuBase()->Activate();
    CreateButton->SetActive(false);
    EditButton->SetActive(true);
    titleLabel->SetText(Localization::Get("EditFoodClubMenuTitle"));
    nameInput->SetValue(guild->name);
    sloganInput->SetValue(guild->description);
    // Run for its marks alone, with the result ignored: it clears those left from an earlier
    // opening and shows at once if the club's present texts break a rule.
    Validate();
    SetGuildType(guild->type);
    SetGuildPlayStyle(guild->playstyle);
    // A club language that is no longer valid is replaced by the default here.
    // DiffersFromPlayerGuild then reports a change even if the player touches nothing.
    SetGuildLanguage(guild->langId);
    CreateEmblemMenu* emblems = Menus::createEmblemMenu;
    emblems->LogoSelector()->SetLogo(guild->logo);
    emblems->LogoBgSelector()->SetLogo(guild->logoBg);
    SetLogos(guild->logo, guild->logoBg);
}

void CreateGuildMenu::SetGuildType(GuildType type) {
    selectedGuildType = type;
    guildTypeLabel->SetText(GuildTypeUtils::GetGuildTypeName(type));
    // Inactive buttons are included, so that one shown later already has the right selection.
    for (GuildTypeButton* button : Object()->GetAllInChildren<GuildTypeButton>(Inactive::Include)) {
        button->SetSelected(button->Type() == type);
    }
}

void CreateGuildMenu::SetGuildPlayStyle(GuildPlayStyle playStyle) {
    selectedGuildPlayStyle = playStyle;
    guildPlayStyleLabel->SetText(GuildPlayStyleUtils::GetGuildPlayStyleName(playStyle));
}

// Keeps guildLangId to a valid id or the default, whatever is passed in. The label shows the name
// of the matching localization, or the bare id when there is none.
void CreateGuildMenu::SetGuildLanguage(const std::string& langId) {
    guildLangId = Settings().IsValidGuildLanguageId(langId) ? langId : Settings().defaultLangId;
    const LocalizationDescription* language =
        Localization::GetLocalizationDescription(Settings().GetLanguageName(guildLangId));
    guildLanguageLabel->SetPlainText(language ? language->Name() : guildLangId);
}

void CreateGuildMenu::SetLogos(int newLogoIndex, int newLogoBgIndex) {
    logoIndex = newLogoIndex;
    logoBgIndex = newLogoBgIndex;
    guildLogo->SetLogo(logoIndex);
    guildLogoBg->SetLogo(logoBgIndex);
}

void CreateGuildMenu::StepGuildType(int step) {
    SetGuildType(Stepped(guildTypes, selectedGuildType, step));
}

void CreateGuildMenu::StepPlayStyle(int step) {
    SetGuildPlayStyle(Stepped(guildPlayStyles, selectedGuildPlayStyle, step));
}

void CreateGuildMenu::StepLanguage(int step) {
    SetGuildLanguage(Stepped(guildLangIds, guildLangId, step));
}

void CreateGuildMenu::OnNameChanged() {
    const std::string plain = RemoveEmojiCharacters(nameInput->Value());
    // The input is written back only if something was removed, so ordinary typing does not reset
    // its value.
    if (plain != nameInput->Value()) {
        nameInput->SetValue(plain);
    }
    nameInputInvalid->SetActive(false);
}

void CreateGuildMenu::OnSloganChanged() {
    sloganInputInvalid->SetActive(false);
}

// The one place where the inputs are read. Validation, comparison and the request all use it, so
// the texts checked are the texts sent.
CreateGuildMenu::Texts CreateGuildMenu::ReadInputs() const {
    return {CleanTypedName(nameInput->Value()), sloganInput->Typed()};
}

// Returns true when there is a problem, so callers stop on true. It also updates both marks,
// showing or hiding each. A name has one message at most, and length comes first: a name that is
// too short is not tested for filtered words. The slogan has no minimum length.
bool CreateGuildMenu::Validate() {
    const Texts typed = ReadInputs();
    std::string nameProblem;
    // Length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    // With a minimum of 3, two plain letters fail and three pass.
    if (Utf16Length(typed.name) < Settings().minGuildNameSize) {
        // The replacement has to be set before the text is fetched, since Get is what fills it in.
        Localization::SetTempReplacementText("count", Settings().minGuildNameSize);
        nameProblem = Localization::Get("GuildNameInvalidTooShort");
    } else if (HasFilteredWord(typed.name)) {
        nameProblem = Localization::Get("GuildNameInvalidContainsProfanity");
    }
    const std::string sloganProblem =
        HasFilteredWord(typed.description) ? Localization::Get("GuildSloganInvalidContainsProfanity") : "";
    Mark(nameInputInvalid, nameInputInvalidLabel, nameProblem);
    Mark(sloganInputInvalid, sloganInputInvalidLabel, sloganProblem);
    return !nameProblem.empty() || !sloganProblem.empty();
}

// Serves both founding and editing. The enums travel as their names, the emblem as indices.
// Leader, managers and members are left blank, as this form does not choose them.
Ptr<GuildNode> CreateGuildMenu::CreateGuildNode() const {
    const Texts typed = ReadInputs();
    const auto node = Make<GuildNode>();
    node->name = typed.name;
    node->description = typed.description;
    node->playstyle = EnumName(selectedGuildPlayStyle);
    node->membershipType = EnumName(selectedGuildType);
    node->logo = logoIndex;
    node->logoBg = logoBgIndex;
    node->leader = "";
    node->managers = {};
    node->members = {};
    node->langId = guildLangId;
    return node;
}

// The checks run in order: texts, cost, requirements. The first that fails ends the click before
// the loading menu appears or anything is sent. A missing cost or a missing player skips the cost
// check.
void CreateGuildMenu::OnCreateClicked() {
    if (Validate()) {
        return;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    const CostGroupDescription* cost = Settings().createCost;
    if (cost && player && !cost->CanAfford(*player)) {
        cost->GotoFirstNotEnoughMenu(GetMenuBase());
        return;
    }
    if (!Requirements::IsSatisfiedNullChecked(Settings().createGuildRequirements)) {
        return;
    }
    Menus::loadingMenu->Show(Localization::Get("CreateGuildLoading"));
    GuildManager* guilds = GuildManager::Instance();
    // Subscribed before the request is made, so that a result raised during the call itself is not
    // missed.
    guilds->createGuildEvent.Subscribe(this, &CreateGuildMenu::OnCreateGuild);
    guilds->CreateGuild(*CreateGuildNode());
}

void CreateGuildMenu::OnCreateGuild(ServerErrorNode* error) {
    GuildManager* guilds = GuildManager::Instance();
    // Without this, a second attempt would add another subscription to the one from the first.
    guilds->createGuildEvent.Unsubscribe(this, &CreateGuildMenu::OnCreateGuild);
    Menus::loadingMenu->Hide();
    GetMenuBase()->Deactivate();
    if (!error) {
        UIController::Instance()->CreateMenu(guildCreatedMenuPrefab)->Activate();
        // The next ShowCreate starts from an empty form. The error branches leave the flag alone.
        resetFieldsOnShowCreate = true;
    } else if (error->errorCode == ServerErrorCodes::GUILD_DISABLED) {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_DISABLED);
    } else if (error->errorCode == ServerErrorCodes::USER_ALREADY_IN_GUILD) {
        // The answer shows that the player already belongs to a club, so the guild information
        // held locally is invalidated before the dialog appears.
        guilds->InvalidatePlayerGuildInfo();
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::CANNOT_JOIN_ALREADY_IN_GUILD);
    } else {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GENERIC_ERROR, nullptr, error);
    }
}

// Compares each editable value with the player's club. Without a club it reports no difference,
// which makes OnEditClicked close the menu and lets the code after that check use the club without
// a null test.
bool CreateGuildMenu::DiffersFromPlayerGuild() const {
    const Guild* guild = GuildManager::Instance()->PlayerGuild();
    if (!guild) {
        return false;
    }
    const Texts typed = ReadInputs();
    return typed.name != guild->name || typed.description != guild->description ||
           selectedGuildPlayStyle != guild->playstyle || selectedGuildType != guild->type || logoIndex != guild->logo ||
           logoBgIndex != guild->logoBg || guildLangId != guild->langId;
}

void CreateGuildMenu::OnEditClicked() {
    // Tested before Validate, so an untouched form can be closed even when the club's existing
    // texts would now be refused.
    if (!DiffersFromPlayerGuild()) {
        GetMenuBase()->Deactivate();
        return;
    }
    if (Validate()) {
        return;
    }
    const Guild* guild = GuildManager::Instance()->PlayerGuild();
    // An edit that keeps the name is sent directly, without the rename confirmation. The
    // comparison uses the cleaned name, so differences that cleaning removes do not count as a
    // rename.
    if (ReadInputs().name == guild->name) {
        CommitEditGuild();
        return;
    }
    UIController::Instance()->CreateMenu(editGuildNameConfirmMenuPrefab)->Activate(GetMenuBase());
}

// Reads the form again when it builds the node, so it needs the inputs and choices to be as they
// were when OnEditClicked checked them. It does no validation itself.
void CreateGuildMenu::CommitEditGuild() {
    Menus::loadingMenu->Show(Localization::Get("EditGuildLoading"));
    GuildManager* guilds = GuildManager::Instance();
    guilds->editGuildEvent.Subscribe(this, &CreateGuildMenu::OnEditGuild);
    guilds->EditGuild(*CreateGuildNode());
}

void CreateGuildMenu::OnEditGuild(ServerErrorNode* error) {
    GuildManager::Instance()->editGuildEvent.Unsubscribe(this, &CreateGuildMenu::OnEditGuild);
    Menus::loadingMenu->Hide();
    GetMenuBase()->Deactivate();
    if (!error) {
        return;
    }
    if (error->errorCode == ServerErrorCodes::GUILD_DISABLED) {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GUILD_DISABLED);
    } else {
        GuildManager::ShowGuildErrorDialog(GuildDisplayedErrorType::GENERIC_ERROR, nullptr, error);
    }
}

void CreateGuildMenu::OnEmblemClicked() {
    Menus::createEmblemMenu->Show();
}

// Renaming.

void EditGuildNameConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("costLabel", costLabel);
    fields.Add("costIconContainer", costIconContainer);
}

// The cost is read on each opening. Without one, the icon is hidden and the label says that the
// rename is free.
void EditGuildNameConfirmMenu::OnEnabled() {
    CostDescription* cost = FirstCost(GuildManager::guildSettingsDescription().editNameCost);
    costIconContainer->SetActive(cost != nullptr);
    if (cost) {
        MenuUtils::SetPrice(cost, costIconContainer, costLabel);
    } else {
        costLabel->SetText(Localization::Get("Free"));
    }
}

Ptr<CostGroupDescription> EditGuildNameConfirmButton::GetCost() {
    return GuildManager::guildSettingsDescription().editNameCost;
}

// Returns true when the cost cannot be paid and the player has been sent to the menu for the
// missing part. A missing cost or player gives false, as does a cost that can be paid.
bool EditGuildNameConfirmButton::TryShowNotEnoughMenu() {
    const CostGroupDescription* cost = GuildManager::guildSettingsDescription().editNameCost;
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!cost || !player || cost->CanAfford(*player)) {
        return false;
    }
    GetMenuBase()->Deactivate();
    // The confirmation has just been closed, so the create menu underneath is passed as the menu
    // to come from.
    cost->GotoFirstNotEnoughMenu(Menus::createGuildMenu->GetMenuBase());
    return true;
}

// Closes the confirmation, then sends the edit from the create menu, which still holds the form
// and will receive the result in OnEditGuild.
void EditGuildNameConfirmButton::OnSpendConfirm() {
    GetMenuBase()->Deactivate();
    Menus::createGuildMenu->CommitEditGuild();
}
