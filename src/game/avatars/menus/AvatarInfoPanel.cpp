/*
 * Fills the name fields from an actor's avatar component, checks what is typed and stores a name
 * once its field loses focus. Show must come first, since the other steps read the actor and
 * component that it keeps. Leaving a field leads through FinishTyping, which tidies the text and
 * refreshes the hints, to a validity check and then the component's setter. The protected hooks
 * run after a successful change, so a derived panel can react without repeating the checks.
 */
#include "game/avatars/menus/AvatarInfoPanel.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarComponent.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/avatars/menus/AvatarCustomizePuppet.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/StringUtils.h"
#include "game/ui/menus/MenuUtils.h"

using Utils::StringUtils::RemoveEmojiCharacters;

void AvatarInfoPanel::DeclareFields(Fields& fields) {
    fields.Add("puppet", puppet);
    fields.Add("firstNameInput", firstNameInput);
    fields.Add("lastNameInput", lastNameInput);
    fields.Add("invalidFirstNameContainer", invalidFirstNameContainer);
    fields.Add("invalidLastNameContainer", invalidLastNameContainer);
    fields.Add("invalidInfoContainer", invalidInfoContainer);
    fields.Add("invalidInfoLabel", invalidInfoLabel);
}

void AvatarInfoPanel::OnCreated() {
    if (firstNameInput) {
        firstNameInput->ChangedEvent.Subscribe(this, &AvatarInfoPanel::RemoveEmoji);
        firstNameInput->FocusEvent.Subscribe(this, &AvatarInfoPanel::OnFirstNameFocus);
    }
    if (lastNameInput) {
        lastNameInput->ChangedEvent.Subscribe(this, &AvatarInfoPanel::RemoveEmoji);
        lastNameInput->FocusEvent.Subscribe(this, &AvatarInfoPanel::OnLastNameFocus);
    }
}

void AvatarInfoPanel::OnEnabled() {
    MenuUtils::SetActive(invalidFirstNameContainer, false);
    MenuUtils::SetActive(invalidLastNameContainer, false);
    MenuUtils::SetActive(invalidInfoContainer, false);
}

// The actor must have a PlayerAvatarComponent, whose description is read at once. Filling the
// fields does not refresh the hints, so a stored name that breaks the rules shows none until a
// field is left.
void AvatarInfoPanel::Show(Item::GameActorItem* actor) {
    gameActorItem = actor;
    playerAvatarComponent = actor->FindComponent<PlayerAvatarComponent>();
    SetActive(true);
    const int limit = playerAvatarComponent->playerAvatarDescription->maxNameLength;
    if (firstNameInput) {
        firstNameInput->SetCharacterLimit(limit);
        firstNameInput->SetValue(playerAvatarComponent->FirstName().value_or(""));
    }
    if (lastNameInput) {
        lastNameInput->SetCharacterLimit(limit);
        lastNameInput->SetValue(playerAvatarComponent->LastName().value_or(""));
    }
}

void AvatarInfoPanel::ShowFirstName() {
    if (firstNameInput) {
        firstNameInput->SetValue(playerAvatarComponent->FirstName().value_or(""));
        // The text just replaced may have been invalid, so the hints are judged again.
        RefreshHints();
    }
}

bool AvatarInfoPanel::IsFirstNameValid() const {
    return !firstNameInput || playerAvatarComponent->IsFirstNameValid(firstNameInput->Value());
}

bool AvatarInfoPanel::IsLastNameValid() const {
    return !lastNameInput || playerAvatarComponent->IsLastNameValid(lastNameInput->Value());
}

// Serves both fields, whichever raised the event. A field is written only if removal changed its
// text, so a ChangedEvent raised by that write would find nothing left to do.
void AvatarInfoPanel::RemoveEmoji() {
    for (TextInput* input : {firstNameInput.Get(), lastNameInput.Get()}) {
        if (input && RemoveEmojiCharacters(input->Value()) != input->Value()) {
            input->SetValue(RemoveEmojiCharacters(input->Value()));
        }
    }
}

void AvatarInfoPanel::OnFirstNameFocus(bool focused) {
    if (focused || !MainController::IsPlaying()) {
        return;
    }
    // Tidying comes before the check because IsFirstNameValid reads the field, not this copy. A
    // name that fails stays in the field with its hint, and the stored one is kept.
    const std::string name = FinishTyping(*firstNameInput);
    if (IsFirstNameValid() && playerAvatarComponent->SetFirstName(name)) {
        OnSetFirstName();
    }
}

void AvatarInfoPanel::OnLastNameFocus(bool focused) {
    if (focused || !MainController::IsPlaying()) {
        return;
    }
    const std::string name = FinishTyping(*lastNameInput);
    if (IsLastNameValid() && playerAvatarComponent->SetLastName(name)) {
        OnSetLastName();
    }
}

std::string AvatarInfoPanel::FinishTyping(TextInput& input) {
    input.SetValue(Utils::StringUtils::CleanTypedName(input.Value()));
    RefreshHints();
    return input.Value();
}

void AvatarInfoPanel::RefreshHints() {
    MenuUtils::SetActive(invalidFirstNameContainer, !IsFirstNameValid());
    MenuUtils::SetActive(invalidLastNameContainer, !IsLastNameValid());
    MenuUtils::SetActive(invalidInfoContainer, !IsFirstNameValid() || !IsLastNameValid());
    if (invalidInfoLabel) {
        // One label serves both names, and shortness wins: with a minimum of 2, a first name of
        // one character gives AvatarNameTooShort even if the last name is refused for another
        // reason.
        invalidInfoLabel->SetTextId(IsAnyNameTooShort() ? "AvatarNameTooShort" : "AvatarNameNotAllowed");
    }
}

bool AvatarInfoPanel::IsAnyNameTooShort() const {
    const PlayerAvatarDescription& rules = *playerAvatarComponent->playerAvatarDescription;
    return (firstNameInput && CountCharacters(firstNameInput->Value()) < rules.minFirstNameLength) ||
           (lastNameInput && CountCharacters(lastNameInput->Value()) < rules.minLastNameLength);
}

void AvatarInfoPanel::SetGender(Gender gender) {
    // When this returns false, neither the hook nor the puppet is touched. Otherwise the puppet is
    // refreshed first, so that the wave is asked of the figure in its new state.
    if (gameActorItem->SetGender(gender)) {
        OnSetGender();
        puppet->RefreshPuppet();
        puppet->ForceAnimatePuppet(AvatarCustomizationAnimationTrigger::Wave);
    }
}
