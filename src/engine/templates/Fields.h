#pragma once

// A component lists its fields once, in DeclareFields; that list drives both template loading and cloning. A field is:
//  - a number, bool, std::string, named enumeration, or any type with a `bool ParseField(std::string_view, T&)`;
//  - a Ref to an object or a component, written "@Name", "@Path/To", "@." or "@..";
//  - a Template or an OperationCall;
//  - a record: a plain struct with its own `void DeclareFields(Fields&)`, written as a child element;
//  - a std::optional of these, or a std::vector: "a, b, c", or a child element with one element for each entry.

#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Handles.h"
#include "engine/scene/SceneObject.h"

class Fields;
class OperationCall;
class Template;

bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, std::int64_t& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, double& value);
bool ParseField(std::string_view text, std::string& value);

template <NamedEnum E>
bool ParseField(std::string_view text, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(text, /*ignoreCase=*/true);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// How to read and copy the fields of one type.
struct FieldType {
    enum class Shape { Value, Reference, Template, Call, Record, List, Optional };

    Shape shape;
    void (*copy)(void* to, const void* from) = nullptr;
    bool (*parse)(std::string_view text, void* field) = nullptr;
    /// Points a reference at an object, or at one of its components; false when that is of the wrong class.
    bool (*point)(void* field, Managed* target) = nullptr;
    void (*declare)(void* record, Fields& fields) = nullptr;

    const FieldType* element = nullptr;
    std::size_t (*count)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
};

template <class T>
struct FieldTraits {
    static constexpr FieldType Describe() {
        if constexpr (requires(T record, Fields& fields) { record.DeclareFields(fields); }) {
            return {.shape = FieldType::Shape::Record,
                    .declare = [](void* record, Fields& fields) { static_cast<T*>(record)->DeclareFields(fields); }};
        } else {
            return {
                .shape = FieldType::Shape::Value,
                .copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
                .parse = [](std::string_view text, void* field) { return ParseField(text, *static_cast<T*>(field)); }};
        }
    }
};

template <class T>
inline constexpr FieldType kFieldType = FieldTraits<T>::Describe();

template <>
struct FieldTraits<Template> {
    static constexpr FieldType Describe() { return {.shape = FieldType::Shape::Template}; }
};

template <>
struct FieldTraits<OperationCall> {
    static constexpr FieldType Describe() { return {.shape = FieldType::Shape::Call}; }
};

/// Points a reference at `typed`, the part of `target` that it is to hold, or at nothing when that is null.
bool PointReference(WatchingHandle& field, const void* typed, Managed* target);

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldType Describe() {
        return {.shape = FieldType::Shape::Reference, .point = [](void* field, Managed* target) {
                    return PointReference(*static_cast<Ref<T>*>(field), dynamic_cast<T*>(target), target);
                }};
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    using List = std::vector<T>;
    static constexpr FieldType Describe() {
        return {.shape = FieldType::Shape::List,
                .element = &kFieldType<T>,
                .count = [](const void* list) { return static_cast<const List*>(list)->size(); },
                .resize = [](void* list, std::size_t count) { static_cast<List*>(list)->resize(count); },
                .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    using Maybe = std::optional<T>;
    static constexpr FieldType Describe() {
        return {.shape = FieldType::Shape::Optional,
                .element = &kFieldType<T>,
                .count = [](const void* maybe) -> std::size_t { return static_cast<const Maybe*>(maybe)->has_value(); },
                .resize = [](void* maybe,
                             std::size_t count) { *static_cast<Maybe*>(maybe) = count ? Maybe(T()) : Maybe(); },
                .at = [](void* maybe, std::size_t) -> void* { return &**static_cast<Maybe*>(maybe); }};
    }
};

/// Takes a component's or a record's declarations.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* address;
        const FieldType* type;
    };

    /// Appends the declared fields to `list`.
    explicit Fields(std::vector<Field>& list) : list(&list) {}

    /// Calls the operation that the component declares last under this name; false when it declares none.
    static bool Call(Component& component, std::string_view operation, const std::any& argument = {});
    static bool Declares(Component& component, std::string_view operation);

    template <class T>
    void Add(std::string_view name, T& field) {
        Append(name, &field, &kFieldType<T>);
    }

    /// Lets messages, templates and animation events call a method by name. It takes one argument or none; an argument
    /// that arrives as text is parsed like a field.
    template <class Class, class Result, class... Parameter>
    void Operation(std::string_view name, Result (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1, "an operation takes at most one argument");
        if (IsWanted(name)) {
            static_assert(sizeof(method) == sizeof(MethodBytes));
            std::memcpy(wantedMethod.data(), &method, sizeof(method));
            call = &CallMethod<Class, Result, Parameter...>;
        }
    }

private:
    /// A pointer to a method, as bytes, so that one plain function for each method can call it.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using MethodCall = void (*)(Component& component, const std::any& argument, const MethodBytes& method);

    explicit Fields(std::string_view wanted) : wanted(wanted) {}

    template <class Class, class Result, class... Parameter>
    static void CallMethod([[maybe_unused]] Component& component, [[maybe_unused]] const std::any& argument,
                           const MethodBytes& bytes) {
        Result (Class::*method)(Parameter...) = nullptr;
        std::memcpy(&method, bytes.data(), sizeof(method));
        (dynamic_cast<Class&>(component).*method)(ArgumentAs<std::remove_cvref_t<Parameter>>(argument)...);
    }

    bool IsWanted(std::string_view name) const { return !list && name == wanted; }
    void Append(std::string_view name, void* address, const FieldType* type);
    [[noreturn]] static void ThrowWrongArgument();

    template <class T>
    static T ArgumentAs(const std::any& argument) {
        if (const T* exact = std::any_cast<T>(&argument)) {
            return *exact;
        }
        T value{};
        if constexpr (requires { ParseField(std::string_view(), value); }) {
            const auto* text = std::any_cast<std::string>(&argument);
            if (text && ParseField(*text, value)) {
                return value;
            }
        }
        if (argument.has_value()) {
            ThrowWrongArgument();
        }
        return value;
    }

    std::vector<Field>* list = nullptr;
    std::string_view wanted;
    MethodCall call = nullptr;
    MethodBytes wantedMethod{};
};
