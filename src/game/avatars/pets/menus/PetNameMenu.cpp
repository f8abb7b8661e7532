/*
 * Lets the player type a pet's name or draw a random one, in a field that the naming menu and the
 * activation menu share. Typing only filters the text; the name is handed to the house when the
 * field loses focus. The house decides whether to accept it, and an accepted or random name is
 * announced through NameUpdatedEvent.
 */
#include "game/avatars/pets/menus/PetNameMenu.h"

#include "engine/base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetSettingsDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/utils/StringUtils.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace Texts = Utils::LocalizationUtils;
using Utils::StringUtils::RemoveEmojiCharacters;

void PetNameInput::DeclareFields(Fields& fields) {
    fields.Add("nameInput", nameInput);
    fields.Operation("OnRandomNameClick", &PetNameInput::OnRandomNameClick);
}

void PetNameInput::OnEnabled() {
    nameInput->ChangedEvent.Subscribe(this, &PetNameInput::OnChanged);
    nameInput->FocusEvent.Subscribe(this, &PetNameInput::OnFocus);
}

void PetNameInput::OnDisabled() {
    nameInput->ChangedEvent.UnsubscribeAll(this);
    nameInput->FocusEvent.UnsubscribeAll(this);
}

void PetNameInput::SetPetHouseComponent(PetHouseBuildingComponent* petHouse) {
    petHouseBuildingComponent = petHouse;
    nameInput->SetCharacterLimit(PetSettingsDescription::Instance()->maxNameLength);
    // Done before Refresh, so the field shows the new name. NameUpdatedEvent is not fired, so
    // listeners do not count this as a rename.
    if (!petHouse->Name()) {
        petHouse->RandomizeName(false);
    }
    Refresh();
}

void PetNameInput::Refresh() {
    if (petHouseBuildingComponent) {
        nameInput->SetValue(petHouseBuildingComponent->Name().value_or(""));
    }
}

void PetNameInput::OnChanged() {
    // The field itself cuts what is typed at the limit.
    const std::string plain = RemoveEmojiCharacters(nameInput->Value());
    // Written back only when something was removed. Should SetValue raise the change event again,
    // the second pass finds nothing to remove and stops there.
    if (plain != nameInput->Value()) {
        nameInput->SetValue(plain);
    }
}

// Acts on leaving the field. The cleaned text is what the house is offered and what the field then
// shows, so the two agree; a refusal restores the house's name and fires nothing.
void PetNameInput::OnFocus(bool focused) {
    if (focused || !petHouseBuildingComponent) {
        return;
    }
    const std::string typed = Utils::StringUtils::CleanTypedName(nameInput->Value());
    if (petHouseBuildingComponent->TryChangeName(typed)) {
        nameInput->SetValue(typed);
        NameUpdatedEvent.Fire();
    } else {
        Refresh();
    }
}

void PetNameInput::OnRandomNameClick() {
    if (!petHouseBuildingComponent) {
        return;
    }
    // Passes true, unlike the naming in SetPetHouseComponent, because here the player asked for
    // the name; listeners are told of it as well.
    petHouseBuildingComponent->RandomizeName(true);
    Refresh();
    NameUpdatedEvent.Fire();
}

PetNameMenu* PetNameMenu::Create(PetHouseBuildingComponent* petHouse) {
    auto* menu = UIController::Instance()->CreateMenu<PetNameMenu>("UI/Menu/PetNameMenu");
    if (!menu) {
        return nullptr;
    }
    const ItemDescription* item = petHouse->GetItem()->description;
    // The item's name is set as a replacement before the title is fetched, so that the title can
    // include it.
    Texts::SetTempReplacementText("item", Texts::Get(item->Name()));
    menu->titleLabel->SetText(Texts::Get("PetNameMenuTitle"));
    MenuUtils::Clear(menu->iconContainer);
    MenuUtils::SetUILayer(petHouse->CreateIcon(menu->iconContainer));
    // Gives a nameless pet its random name, so the player starts from a filled field.
    menu->petNameInput->SetPetHouseComponent(petHouse);
    return menu;
}

void PetNameMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("iconContainer", iconContainer);
    fields.Add("petNameInput", petNameInput);
}
