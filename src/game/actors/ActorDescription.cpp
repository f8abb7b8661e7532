/*
 * Maps actor and outfit descriptions to and from XML and creates the item that an actor
 * description stands for. One DeclareFields serves both directions, so a value without a direct
 * mapping is converted around its field call.
 */
#include "game/actors/ActorDescription.h"

#include "game/accounts/socialnetwork/FacebookOpenGraph.h"
#include "game/actors/GameActorItem.h"
#include "game/gamedata/descriptions/XmlFields.h"

void ActorDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("animatorController", animatorController);
    fields.ChildText("prefabName", prefabName);
    fields.Child("facebookOpenGraph", facebookOpenGraphDescription);

    std::string factionName = fields.IsReading() ? "" : EnumName(faction);
    // When writing, this puts out the name of the current faction; when reading, it fills the name
    // that is parsed below.
    fields.ChildText("faction", factionName);
    if (fields.IsReading()) {
        const std::optional<ActorFaction> named = ParseEnum<ActorFaction>(factionName);
        fields.Require(named.has_value(), "an actor needs a known faction");
        faction = *named;
    }
}

Ptr<Item::BaseItem> ActorDescription::CreateItem() {
    return CreateGameActorItem();
}

Ptr<Item::GameActorItem> ActorDescription::CreateGameActorItem() {
    return Make<Item::GameActorItem>(this);
}

void OutfitDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.AnyCaseAttribute("gender", gender);
    fields.Attribute("topItemId", topItemId);
    fields.Attribute("bottomItemId", bottomItemId);
}

std::optional<ActorGender> ActorGenderCompare::Parse(std::string_view name) {
    return ParseEnum<ActorGender>(name, /*ignoreCase=*/true);
}

bool ActorGenderCompare::Equals(ActorGender a, ActorGender b) {
    // Not transitive: Male equals Any and Any equals Female, yet Male does not equal Female.
    return a == b || a == ActorGender::Any || b == ActorGender::Any;
}
