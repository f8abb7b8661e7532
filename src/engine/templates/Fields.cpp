/*
 * Holds the parts of field handling that need no template: parsing the basic types, setting
 * references, and finding a component's operations by name. Call and Declares run the component's
 * own DeclareFields with a Fields object that collects no fields and only watches for the wanted
 * name.
 */
#include "engine/templates/Fields.h"

#include <stdexcept>

#include "engine/base/Text.h"

namespace {

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    // Text that doesn't parse leaves the field's earlier value in place.
    value = parsed.value_or(value);
    return parsed.has_value();
}

}  // namespace

bool ParseField(std::string_view text, bool& value) {
    return Take(ParseBool(text), value);
}
bool ParseField(std::string_view text, int& value) {
    return Take(ParseInt(text), value);
}
bool ParseField(std::string_view text, std::int64_t& value) {
    return Take(ParseInt64(text), value);
}
bool ParseField(std::string_view text, float& value) {
    return Take(ParseFloat(text), value);
}
bool ParseField(std::string_view text, double& value) {
    return Take(ParseDouble(text), value);
}

bool ParseField(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool PointReference(WatchingHandle& field, const void* typed, Managed* target) {
    // `typed` can differ in address from `target`, so the lifeline is taken from `target`. A
    // target of the wrong class arrives as a null `typed`, which empties the field and returns
    // false.
    field = WatchingHandle(typed, typed ? &target->GetLifeline() : nullptr);
    return typed != nullptr;
}

bool Fields::Call(Component& component, std::string_view operation, const std::any& argument) {
    Fields fields(operation);
    component.DeclareFields(fields);
    if (!fields.call) {
        return false;
    }
    // `call` restores the method's type from the bytes in `wantedMethod`, so the two must come
    // from the same declaration.
    fields.call(component, argument, fields.wantedMethod);
    return true;
}

bool Fields::Declares(Component& component, std::string_view operation) {
    Fields fields(operation);
    component.DeclareFields(fields);
    return fields.call != nullptr;
}

void Fields::Append(std::string_view name, void* address, const FieldType* type) {
    // There is no list while an operation is being looked up, and fields are then passed over.
    if (list) {
        list->push_back({name, address, type});
    }
}

void Fields::ThrowWrongArgument() {
    // Reached when an argument is present but is neither the parameter's type nor text that parses
    // as it: for an int, "12" works and "abc" ends here.
    throw std::invalid_argument("the operation takes another kind of argument");
}
