#include "backend/functions/TypedTexts.h"

#include "engine/text/TypedText.h"

namespace Backend {

std::string CleanTyped(std::string_view text) {
    return TrimInvisible(text);
}

void RequireVisible(std::string_view text, const std::string& what) {
    Require(text.empty() || !CleanTyped(text).empty(), Errors::kBadParameter, what + " shows nothing");
}

namespace {

/// Each named field of the command, where it is a text.
Reaction NamesIn(std::initializer_list<const char*> fields) {
    std::vector<std::string> names(fields.begin(), fields.end());
    return [names](Call& /*call*/, const JsonValue& command) {
        for (const std::string& field : names) {
            if (command[field].IsString()) {
                RequireVisible(command[field].AsString(), command["method"].AsString() + "'s " + field);
            }
        }
    };
}

/// The names on the figure that the command carries in a field: the avatar's first and last name live in one of its
/// components, as the game writes them.
Reaction NamesOnFigure(const char* field) {
    return [field](Call& /*call*/, const JsonValue& command) {
        const JsonValue& components = command[field]["components"];
        if (!components.IsArray()) {
            return;
        }
        for (const JsonValue& component : components.Items()) {
            for (const char* name : {"firstName", "lastName"}) {
                if (component[name].IsString()) {
                    RequireVisible(component[name].AsString(),
                                   command["method"].AsString() + "'s " + field + "'s " + name);
                }
            }
        }
    };
}

}  // namespace

void RegisterTypedTextReactions() {
    AddReaction("ChangeName", NamesIn({"firstName", "lastName"}));
    AddReaction("SetLayoutName", NamesIn({"name"}));
    AddReaction("BuyPet", NamesIn({"name"}));
    AddReaction("ChangePetName", NamesIn({"name"}));
    AddReaction("CreateGameActor", NamesOnFigure("actor"));
    AddReaction("ChangeGender", NamesOnFigure("actor"));
}

}  // namespace Backend
