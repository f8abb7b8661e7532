/*
 * Builds the guide's list of suggestions at each opening and clears it at each closing. Opening
 * finds the guide's data once, sets up or replays the portrait, then sorts the suggestions and
 * creates an entry for the tip and for the suggestions that are available, up to the limit. Each
 * entry takes its text and icon from its suggestion, and a tap on an actionable one queues the
 * link it leads to. The data is shared with the description, so the sorted order outlasts the
 * menu's entries.
 */
#include "game/quests/guidance/GameGuideMenu.h"

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/AvatarUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/quests/actions/BasicGameActions.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/guidance/GameGuide.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/ToolTipLink.h"
#include "game/ui/widgets/GridScroller.h"

namespace {

// Position 7 gives "suggestion007". The padding makes names compare as text in the order of their
// numbers, up to 999.
std::string EntryName(int position) {
    return fmt::format("suggestion{:03}", position);
}

/// The comparison is no strict weak order when a category is neither text nor actionable, which a standard sort may
/// not be given. An insertion sort only ever asks whether one comes before the other, and always ends.
void SortSuggestions(std::vector<Ptr<SuggestionDescription>>& suggestions) {
    // Each suggestion moves forward until the one before it no longer has to come after it.
    // Priorities 30, 10, 20 in one category become 10, 30, 20 and then 10, 20, 30. Equal ones are
    // not swapped, so they keep their order.
    for (std::size_t i = 1; i < suggestions.size(); ++i) {
        for (std::size_t j = i; j > 0 && GameGuideMenu::CompareSuggestions(*suggestions[j], *suggestions[j - 1]); --j) {
            std::swap(suggestions[j], suggestions[j - 1]);
        }
    }
}

}  // namespace

void SuggestionEntry::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
    fields.Add("iconContainer", iconContainer);
}

void SuggestionEntry::SetSuggestionDescription(SuggestionDescription* suggestion) {
    description = suggestion;
    RefreshEntry();
}

void SuggestionEntry::RefreshEntry() {
    // The description is used without a check, so it must be set first. SetSuggestionDescription
    // does so before it calls this.
    MenuUtils::SetText(textLabel, description->GetText());
    if (!description->iconPrefab.empty() && iconContainer) {
        MenuUtils::CreateFromTemplate(description->iconPrefab, iconContainer);
    }
}

void ActionableSuggestionEntry::DeclareFields(Fields& fields) {
    SuggestionEntry::DeclareFields(fields);
    fields.Operation("OnTap", &ActionableSuggestionEntry::OnTap);
}

void ActionableSuggestionEntry::OnTap() {
    const Ptr<ToolTipLink> link = description ? description->CreateToolTipLink() : nullptr;
    // Without a link the tap ends here: the guide stays open, nothing is queued and no event is
    // sent.
    if (!link) {
        return;
    }
    if (MenuBase* menu = Object()->GetInParents<MenuBase>()) {
        menu->Deactivate();
    }
    GameActionQueue::Instance()->QueueAction(Make<OpenToolTipLinkGameActionDescription>(link));

    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, description->Name());
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(AnalyticsUIAction::TapEntry));
    event.AddParam(AnalyticsEventParameter::UIType, GameGuideDescription::ANALYTICS_UI_TYPE);
    event.Send();
}

// The category outweighs the priority: an actionable suggestion of priority 50 comes before a text
// one of priority 5. Two of the same category go by priority, and so does a pair in which one has
// some other category.
bool GameGuideMenu::CompareSuggestions(const SuggestionDescription& a, const SuggestionDescription& b) {
    if (a.IsTextCategory() && b.IsActionableCategory()) {
        return false;
    }
    if (a.IsActionableCategory() && b.IsTextCategory()) {
        return true;
    }
    return a.priority < b.priority;
}

void GameGuideMenu::DeclareFields(Fields& fields) {
    fields.Add("suggestionsGrid", suggestionsGrid);
    fields.Add("suggestionsScrollView", suggestionsScrollView);
    fields.Add("avatarContainer", avatarContainer);
}

void GameGuideMenu::OnCreated() {
    // The scroller is added in code and then given the view and grid from the declared fields, so
    // those must be filled in by now.
    gridScroller = Object()->Add<GridScroller>();
    gridScroller->SetDraggablePanel(suggestionsScrollView);
    gridScroller->SetGrid(suggestionsGrid);
}

void GameGuideMenu::Show() {
    GetMenuBase()->Activate();
}

void GameGuideMenu::OnEnabled() {
    if (!gameGuideDescription) {
        gameGuideDescription = GameGuideDescription::Find();
    }
    // The portrait is set up at the first opening only. Later openings keep it and just play its
    // animation again.
    if (!hasPortrait) {
        hasPortrait = true;
        Utils::AvatarUtils::SetAvatarPortrait(*this, avatarContainer, PORTRAIT_PREFAB,
                                              gameGuideDescription ? gameGuideDescription->actorId : 0,
                                              CS_AVATAR_ANIMATION);
    } else if (avatarContainer) {
        AnimatorUtils::PlayAnimation(avatarContainer->GetInChildren<StateAnimator>(), CS_AVATAR_ANIMATION);
    }
    // Whether a suggestion applies can change between openings, so the entries are built anew each
    // time.
    RefreshEntries();
}

void GameGuideMenu::OnDisabled() {
    ClearEntries();
}

void GameGuideMenu::ClearEntries() {
    if (!suggestionsGrid) {
        return;
    }
    for (SceneObject* entry : suggestionsGrid->Object()->Children()) {
        DestroyNow(entry);
    }
}

void GameGuideMenu::RefreshEntries() {
    ClearEntries();
    if (!gameGuideDescription || !suggestionsGrid) {
        return;
    }
    // This is a reference, so the sort reorders the description's own list, and the next opening
    // starts from the sorted one.
    std::vector<Ptr<SuggestionDescription>>& suggestions = gameGuideDescription->suggestionDescriptions;
    SortSuggestions(suggestions);
    if (SuggestionDescription* tip = gameGuideDescription->SelectRandomTip()) {
        // The tip is created outside the count below. With a limit of 20 the grid can hold 21
        // entries.
        CreateEntry(*tip, 0);
    }
    int shown = 0;
    for (int position = 0; position < static_cast<int>(suggestions.size()); ++position) {
        if (shown >= gameGuideDescription->suggestionsToShowLimit) {
            break;
        }
        if (suggestions[position]->IsAvailable()) {
            // The name comes from the place in the sorted list, not from the number shown. If the
            // second of three is unavailable, the names are suggestion000 and suggestion002, still
            // in order.
            CreateEntry(*suggestions[position], position);
            ++shown;
        }
    }
    // The grid is laid out before the scroll view is reset, so that the reset works with the new
    // entries in place.
    suggestionsGrid->Reposition();
    if (suggestionsScrollView) {
        suggestionsScrollView->ResetPosition();
    }
}

SuggestionEntry* GameGuideMenu::CreateEntry(SuggestionDescription& suggestion, int position) {
    auto* entry = Instantiate<SuggestionEntry>(suggestion.entryPrefab, suggestionsGrid->Object());
    if (!entry) {
        return nullptr;
    }
    entry->Object()->SetName(EntryName(position));
    entry->SetSuggestionDescription(&suggestion);
    return entry;
}
