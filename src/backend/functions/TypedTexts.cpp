#include "backend/functions/TypedTexts.h"

#include "engine/text/TypedText.h"

namespace Backend {

std::string CleanTyped(std::string_view text) {
    return TrimInvisible(text);
}

void RequireVisible(std::string_view text, const std::string& what) {
    Require(!CleanTyped(text).empty(), Errors::kBadParameter, what + " shows nothing");
}

void RequireVisibleIfAny(std::string_view text, const std::string& what) {
    if (!text.empty()) {
        RequireVisible(text, what);
    }
}

namespace {

/// A name that the player must give, or may go without.
struct NameField {
    const char* field;
    bool isAskedFor;
};

void RequireName(const JsonValue& name, const NameField& rule, const std::string& what) {
    if (!name.IsString()) {
        return;
    }
    if (rule.isAskedFor) {
        RequireVisible(name.AsString(), what);
    } else {
        RequireVisibleIfAny(name.AsString(), what);
    }
}

/// Each named field of the command, where it is a text.
Reaction NamesIn(std::initializer_list<NameField> fields) {
    std::vector<NameField> names(fields.begin(), fields.end());
    return [names](Call& /*call*/, const JsonValue& command) {
        for (const NameField& name : names) {
            RequireName(command[name.field], name, command["method"].AsString() + "'s " + name.field);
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
            for (const NameField& name : {NameField{"firstName", true}, NameField{"lastName", false}}) {
                RequireName(component[name.field], name,
                            command["method"].AsString() + "'s " + field + "'s " + name.field);
            }
        }
    };
}

}  // namespace

void RegisterTypedTextReactions() {
    AddReaction("ChangeName", NamesIn({{"firstName", true}, {"lastName", false}}));
    AddReaction("SetLayoutName", NamesIn({{"name", false}}));
    AddReaction("BuyPet", NamesIn({{"name", true}}));
    AddReaction("ChangePetName", NamesIn({{"name", true}}));
    AddReaction("CreateGameActor", NamesOnFigure("actor"));
    AddReaction("ChangeGender", NamesOnFigure("actor"));
}

}  // namespace Backend
