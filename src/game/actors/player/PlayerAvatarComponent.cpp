/*
 * Keeps a player avatar's name and its link to a PlayerAvatarDescription, and carries them through
 * saves. Setting or drawing a name changes only the field in memory; the matching Save method then
 * reports the current value to analytics and passes it to ValidationManager, so it belongs after
 * the change. The binary save holds a version and the description, while the JSON record holds the
 * names too.
 */
#include "game/actors/player/PlayerAvatarComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarBehaviour.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/avatars/NameGroupDescription.h"
#include "game/foundation/localisation/WordFilterDescription.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/SerializerUtils.h"

namespace {

constexpr int kSaveVersion = 1;

// Absent when the id names no group, which Change then treats as no change.
OptionalText DrawName(int groupId) {
    const auto* group = DescriptionDatabase::FindDescription<NameGroupDescription>(groupId);
    return group ? group->GetRandomName() : std::nullopt;
}

/// The name may be the current one itself, which must then stay as it is.
bool Change(OptionalText& current, const OptionalText& name) {
    // An absent name is refused, so a failed draw keeps the old one. An empty text is a value and
    // does replace it: "" over "Ada" returns true, "Ada" over "Ada" returns false.
    if (!name || name == current) {
        return false;
    }
    current = name;
    return true;
}

void ReportName(LocalPlayer* player, AnalyticsEventParameter which, const OptionalText& name) {
    ZarvoAnalyticsEvent event(AnalyticsEventName::setName, player);
    event.AddParam(which, name.value_or(""));
    event.Send();
}

}  // namespace

void PlayerAvatarComponentDescription::DeclareFields(XmlFields& fields) {
    HumanAvatarComponentDescription::DeclareFields(fields);
    fields.Children("defaultCustomization", defaultCustomizationDescriptions);
}

Ptr<Item::ItemComponent> PlayerAvatarComponentDescription::CreateComponent() {
    return Make<PlayerAvatarComponent>(this);
}

// Both limits are inclusive: with a minimum of 2 and a maximum of 10, lengths 2 to 10 pass,
// provided the word filter finds nothing. The limits come from playerAvatarDescription, which must
// be set before a name is checked.
bool PlayerAvatarComponent::IsFirstNameValid(std::string_view name) const {
    return CountCharacters(name) >= playerAvatarDescription->minFirstNameLength && IsNameValid(name);
}

bool PlayerAvatarComponent::IsLastNameValid(std::string_view name) const {
    return CountCharacters(name) >= playerAvatarDescription->minLastNameLength && IsNameValid(name);
}

bool PlayerAvatarComponent::IsNameValid(std::string_view name) const {
    // If the filter description is not found, only the length decides.
    const auto* filter = DescriptionDatabase::FindDescription<WordFilterDescription>(ZarvoConstants::WORD_FILTER_ID);
    return CountCharacters(name) <= playerAvatarDescription->maxNameLength &&
           !(filter && filter->ContainsFilterWords(name));
}

bool PlayerAvatarComponent::SetFirstName(const OptionalText& name) {
    return Change(firstName, name);
}

bool PlayerAvatarComponent::SetLastName(const OptionalText& name) {
    return Change(lastName, name);
}

void PlayerAvatarComponent::RandomizeFirstName() {
    // The gender must be set before the draw, since it picks the name group. Anything but FEMALE
    // draws from the male names.
    const bool isFemale = GetGameActorItem()->gender == Gender::FEMALE;
    SetFirstName(DrawName(isFemale ? ZarvoConstants::FIRST_NAME_FEMALE_ID : ZarvoConstants::FIRST_NAME_MALE_ID));
}

void PlayerAvatarComponent::RandomizeLastName() {
    SetLastName(DrawName(ZarvoConstants::LAST_NAME_ID));
}

void PlayerAvatarComponent::SaveFirstName() {
    ReportName(Owner(), AnalyticsEventParameter::characterFirstName, firstName);
    // The last name is passed as absent, so this call carries the first name alone. SaveLastName
    // does the reverse.
    ValidationManager::Instance()->ChangeName(GetItem()->Uid(), firstName, std::nullopt);
}

void PlayerAvatarComponent::SaveLastName() {
    ReportName(Owner(), AnalyticsEventParameter::characterLastName, lastName);
    ValidationManager::Instance()->ChangeName(GetItem()->Uid(), std::nullopt, lastName);
}

ActorBehaviour* PlayerAvatarComponent::CreateActorBehaviour(SceneObject* object) {
    return object->Add<PlayerAvatarBehaviour>();
}

// ReadSaveData takes the fields in this same order, so a change here needs the same change there.
void PlayerAvatarComponent::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteSerializerVersion(writer, kSaveVersion);
    Utils::BinarySaveUtils::WriteDescription(playerAvatarDescription, writer);
}

void PlayerAvatarComponent::ReadSaveData(BinaryReader& reader) {
    // The number is not used, but it has to be read to bring the reader to the description.
    SerializerUtils::ReadSerializerVersion(reader);
    playerAvatarDescription = As<PlayerAvatarDescription>(Utils::BinarySaveUtils::ReadDescription(reader));
}

Ptr<Utils::JsonNode> PlayerAvatarComponent::WriteSaveData() {
    const Ptr<StaffActorComponentNode> node = Make<StaffActorComponentNode>();
    // Zero stands for no description.
    node->staffId = playerAvatarDescription ? playerAvatarDescription->id : 0;
    node->firstName = firstName;
    node->SetLastName(lastName);
    return node;
}

void PlayerAvatarComponent::ReadSaveData(const Utils::JsonNode& record) {
    // A record of another type leaves the description and both names untouched.
    if (const auto* node = As<StaffActorComponentNode>(&record)) {
        playerAvatarDescription = DescriptionDatabase::FindDescription<PlayerAvatarDescription>(node->staffId);
        firstName = node->firstName;
        // A missing last name becomes empty text, the same value a new component starts with. The
        // first name may stay absent.
        lastName = node->LastName().value_or("");
    }
}
