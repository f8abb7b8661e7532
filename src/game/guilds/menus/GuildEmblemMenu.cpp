/*
 * Lets the player pick the two layers of a club emblem, each from a strip of pictures that a
 * spring pulls to the centre. A selector keeps its choice in logoIndex, which outlives the strip:
 * the strip is built on enabling and cleared on disabling. Drags change the choice through
 * OnCenteringFinished, buttons through SetLogoByOffset. CreateEmblemMenu notes both choices in
 * Show; OK then sends the current ones to the club menu, and Cancel restores the noted ones.
 */
#include "game/guilds/menus/GuildEmblemMenu.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/guilds/menus/CreateGuildMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/widgets/GridScroller.h"

// The picker of one layer.

void GuildLogoSelector::DeclareFields(Fields& fields) {
    fields.Add("logoPrefix", logoPrefix);
    fields.Add("logoSprite", logoSprite);
    fields.Add("logoEntryPrefab", logoEntryPrefab);
    fields.Add("logoGrid", logoGrid);
    fields.Add("logoDraggablePanel", logoDraggablePanel);
}

void GuildLogoSelector::OnStarted() {
    LogoSpriteCount();
    logoGridScroller = Object()->GetOrAdd<GridScroller>();
}

int GuildLogoSelector::LogoSpriteCount() {
    // The exchange sets the flag and returns its old value, so the sprite names are counted on the
    // first call only, even when the count is zero.
    if (!std::exchange(hasLogoSpriteCountBeenCalculated, true)) {
        logoSpriteCount = static_cast<int>(GuildLogoUtils::GetSpriteNames(logoPrefix).size());
    }
    return logoSpriteCount;
}

void GuildLogoSelector::OnEnabled() {
    centerOnChild = logoGrid->Object()->Get<CenterOnChild>();
    if (centerOnChild) {
        // The stiff spring makes the strip jump to the choice on opening instead of gliding there.
        // OnCenteringFinished softens it once the strip has arrived.
        centerOnChild->SetSpringStrength(INSTANT_POSITIONING_SPRING_STRENGTH_VALUE);
        centerOnChild->FinishedEvent.Subscribe(this, &GuildLogoSelector::OnCenteringFinished);
    }
    logoDraggablePanel->DragStartedEvent.Subscribe(this, &GuildLogoSelector::OnDragStarted);
    // The entries must exist before CenterOnIndex can find one to centre on.
    RebuildEntries();
    CenterOnIndex(logoIndex);
}

void GuildLogoSelector::OnDisabled() {
    if (centerOnChild) {
        centerOnChild->FinishedEvent.UnsubscribeAll(this);
    }
    logoDraggablePanel->DragStartedEvent.UnsubscribeAll(this);
    MenuUtils::Clear(logoGrid->Object());
    entries.clear();
}

void GuildLogoSelector::RebuildEntries() {
    MenuUtils::Clear(logoGrid->Object());
    entries.clear();
    const int count = static_cast<int>(GuildLogoUtils::GetSpriteNames(logoPrefix).size());
    for (int index = 0; index < count; ++index) {
        SceneObject* made = MenuUtils::CreateFromTemplate(logoEntryPrefab, logoGrid->Object());
        // Two digits keep the names in number order as text: 7 becomes "07", which sorts before
        // "10".
        made->SetName(fmt::format("{:02}", index));
        GuildLogoEntry* entry = made->Get<GuildLogoEntry>();
        entry->Set(logoPrefix, index);
        entries.emplace_back(entry);
    }
    logoGrid->Reposition();
    logoDraggablePanel->ResetPosition();
}

void GuildLogoSelector::CenterOnIndex(int index) {
    // The preview is set before the check, so it follows the index even while the strip has no
    // entries, as after OnDisabled.
    GuildLogoUtils::SetSprite(logoSprite, logoPrefix, index);
    if (!centerOnChild || index < 0 || index >= static_cast<int>(entries.size()) || !entries[index]) {
        return;
    }
    centerOnChild->CenterOn(*entries[index]->Object());
}

void GuildLogoSelector::OnDragStarted() {
    dragStarted = true;
}

// Settles what a resting strip means. Say logoIndex is 2: a rest on 2 confirms it and softens the
// spring for dragging; a rest on 3 after a drag makes 3 the choice; a rest on 3 without a drag
// sends the strip back to 2.
void GuildLogoSelector::OnCenteringFinished() {
    const SceneObject* centered = centerOnChild->CenteredObject();
    const GuildLogoEntry* entry = centered ? centered->Get<GuildLogoEntry>() : nullptr;
    if (!entry) {
        return;
    }
    if (entry->Index() == logoIndex) {
        centerOnChild->SetSpringStrength(NORMAL_SPRING_STRENGTH_VALUE);
        GuildLogoUtils::SetSprite(logoSprite, logoPrefix, logoIndex);
    } else if (std::exchange(dragStarted, false)) {
        logoIndex = entry->Index();
        GuildLogoUtils::SetSprite(logoSprite, logoPrefix, logoIndex);
    } else {
        // The strip came to rest on another picture by itself: back to the chosen one.
        centerOnChild->SetSpringStrength(INSTANT_POSITIONING_SPRING_STRENGTH_VALUE);
        CenterOnIndex(logoIndex);
    }
}

void GuildLogoSelector::SetLogoByOffset(int offset) {
    const int count = LogoSpriteCount();
    // With five pictures, a step of 1 from index 4 or of -1 from index 0 is ignored, while a step
    // of 1 from 3 gives 4.
    if (count == 0 || (offset < 0 && logoIndex == 0) || (offset > 0 && logoIndex == count - 1)) {
        return;
    }
    logoIndex = ((logoIndex + offset) % count + count) % count;
    CenterOnIndex(logoIndex);
}

// Changes the index without moving the strip or the preview; both catch up when OnEnabled centres
// on it. Gives 0 when the layer has no pictures.
int GuildLogoSelector::SetRandomIndex() {
    const int count = LogoSpriteCount();
    logoIndex = count > 0 ? Random::Range(0, count) : 0;
    return logoIndex;
}

void GuildLogoSelector::SetLogo(int index) {
    logoIndex = index;
    CenterOnIndex(index);
}

void GuildLogoEntry::DeclareFields(Fields& fields) {
    fields.Add("sprite", sprite);
}

void GuildLogoEntry::Set(GuildLogoPrefix layer, int entryIndex) {
    index = entryIndex;
    GuildLogoUtils::SetSprite(sprite, layer, entryIndex);
}

// The emblem menu.

void CreateEmblemMenu::DeclareFields(Fields& fields) {
    fields.Add("logoSelector", logoSelector);
    fields.Add("logoBgSelector", logoBgSelector);
    fields.Operation("OnOkClicked", &CreateEmblemMenu::OnOkClicked);
    fields.Operation("OnCancelClicked", &CreateEmblemMenu::OnCancelClicked);
}

void CreateEmblemMenu::Show() {
    // Noted before the menu opens, so that Cancel can undo whatever is picked while it is open.
    // Opening the menu without Show would leave Cancel with old values.
    initialLogoIndex = logoSelector->LogoIndex();
    initialLogoBgIndex = logoBgSelector->LogoIndex();
    GetMenuBase()->Activate();
}

int CreateEmblemMenu::SetRandomLogoIndex() {
    return logoSelector->SetRandomIndex();
}

int CreateEmblemMenu::SetRandomLogoBgIndex() {
    return logoBgSelector->SetRandomIndex();
}

void CreateEmblemMenu::OnOkClicked() {
    Menus::createGuildMenu->SetLogos(logoSelector->LogoIndex(), logoBgSelector->LogoIndex());
    GetMenuBase()->Deactivate();
}

void CreateEmblemMenu::OnCancelClicked() {
    // What the club menu shows is what was chosen when this menu opened, so that is what Cancel goes back to.
    logoSelector->SetLogo(initialLogoIndex);
    logoBgSelector->SetLogo(initialLogoBgIndex);
    GetMenuBase()->Deactivate();
}
