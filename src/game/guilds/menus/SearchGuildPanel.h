#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/guilds/GuildSearchType.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/ui/menus/MenuElement.h"

class GuildsResponseNode;
class Label;
class LayoutGrid;
class ScrollView;
class SearchGuildDetailPanel;
class ServerErrorNode;
class Sprite;
class TextInput;

/// The search tab: clubs of a play style, or clubs found by a text, in one language or any.
///  - A search by play style lists its results sorted, and never the player's own club; a search by text keeps the
///    server's order.
class SearchGuildPanel : public MenuElement {
public:
    static constexpr const char* DEFAULT_SEARCH_LANG_TOKEN = "Any";
    using Guilds = std::vector<Ptr<GuildSummary>>;

    void Show();
    void InvalidateGuilds();
    void SetSearchLanguage(const std::optional<std::string>& langId);
    void SetSearchType(GuildSearchType searchType);
    void OnSearchClick();
    void ShowGuildDetail(GuildSummary* guild);
    /// Draws a search's answer, or closes the menu on its error.
    void OnSearched(GuildsResponseNode* answer);
    /// Back from the detail to the list.
    void ShowList();
    const std::optional<std::string>& SearchLangId() const { return searchLangId; }
    GuildSearchType SearchType() const { return guildSearchType; }

    /// Negative when a comes first. It does not order INVITE clubs by type, so it is no strict weak ordering.
    static int Compare(const GuildSummary& a, const GuildSummary& b, const std::optional<std::string>& searchLangId);
    /// An insertion sort, which stays in bounds and ends whatever the comparison says.
    static void Sort(Guilds& guilds, const std::optional<std::string>& searchLangId);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshLanguage();
    void RefreshSearchType();
    void DrawGuilds(Guilds list);
    /// Says why the list is empty, or hides itself when it is not.
    void ShowWhyEmpty(bool isEmpty);
    void OnSearchTypeClicked();
    void StepLanguage(int step);
    void OnPrevLanguage() { StepLanguage(-1); }
    void OnNextLanguage() { StepLanguage(1); }
    /// The language menu, listing every club language and any.
    void OnLanguageClicked();

    Template guildEntryPrefab;
    Ref<SceneObject> searchLoadingPanel;
    Ref<SearchGuildDetailPanel> searchGuildDetailPanel;
    Ref<ScrollView> scrollView;
    Ref<LayoutGrid> entryGrid;
    Ref<TextInput> searchInput;
    Ref<Label> searchLanguageLabel;
    Ref<Sprite> searchLanguageSprite;
    Ref<Label> searchTypeLabel;
    Ref<Sprite> searchTypeSprite;
    Ref<SceneObject> searchForWordGroup;
    Ref<SceneObject> searchForTypeGroup;
    Ref<SceneObject> listGroup;
    Ref<Label> noResultsLabel;
    std::optional<std::string> searchLangId;
    GuildSearchType guildSearchType = GuildSearchType::RelaxedNeighbours;
    std::optional<Guilds> guilds;
};

/// One club of the results, which opens its detail.
class GuildEntry : public MenuElement {
public:
    void SetGuild(GuildSummary* guild);

    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    Ptr<GuildSummary> guild;
};

/// A club of the results, and the way in: join, apply, or why neither.
class SearchGuildDetailPanel : public MenuElement {
public:
    void Show(GuildSummary* guild);
    void Refresh();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    enum class Way { Join, Apply };

    std::optional<std::string> DisabledReason() const;
    void OnJoinClicked() { Enter(Way::Join); }
    void OnApplyClicked() { Enter(Way::Apply); }
    void OnBackClicked();
    void Enter(Way way);
    void OnLeaveConfirmed(bool confirmed);
    void OnLeftGuild(ServerErrorNode* error);
    void Proceed();
    void OnEntered(ServerErrorNode* error);
    void StopListening();
    std::string ConfirmationText() const;

    Ref<SearchGuildPanel> searchGuildPanel;
    Ref<SceneObject> joinButton;
    Ref<SceneObject> applyButton;
    Ref<SceneObject> disabledButton;
    Ref<Label> disabledButtonLabel;
    Ptr<GuildSummary> guild;
    Way way = Way::Join;
};

/// Chooses what the search looks for.
class GuildSearchTypeMenu : public MenuElement {
public:
    void RefreshEntries();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;

private:
    Ref<LayoutGrid> grid;
};

class GuildSearchTypeEntry : public MenuElement {
public:
    void Refresh(GuildSearchType current);

    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    GuildSearchType guildSearchType = GuildSearchType::RelaxedNeighbours;
    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
    Ref<Label> textLabel;
};
