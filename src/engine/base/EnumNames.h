#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` together with its names, in a namespace or a class:
///
///     NAMED_ENUM(Rarity, Common, Rare = 5, Epic);
///
/// An explicit value is an integer, an earlier name or `1 << n`, or several of those joined by `|`.
#define NAMED_ENUM(Name, ...)        \
    enum class Name { __VA_ARGS__ }; \
    static_assert(sizeof(::EnumDetail::Declare<Name, #__VA_ARGS__>) > 0)

namespace EnumDetail {

template <std::size_t Size>
struct Literal {
    constexpr Literal(const char (&source)[Size]) { std::copy_n(source, Size, text); }
    char text[Size];
};

// A class cannot specialise a trait for its own member enum, but it can instantiate a template. So Tag declares a
// friend and Declare defines it, which works from any scope.
template <typename E>
struct Tag {
    friend auto DeclarationOf(Tag);
};

template <typename E, Literal Declaration>
struct Declare {
    friend auto DeclarationOf(Tag<E>) { return static_cast<const char*>(Declaration.text); }
};

/// The names and values of one enumeration, read from the text of its declaration.
class Table {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit Table(std::string_view declaration);

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase) const;
    bool Has(int value) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    int Evaluate(std::string_view expression) const;

    std::vector<Entry> entries;
};

template <typename E>
const Table& TableOf() {
    static const Table table(DeclarationOf(Tag<E>{}));
    return table;
}

}  // namespace EnumDetail

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { DeclarationOf(EnumDetail::Tag<E>{}); };

/// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumDetail::TableOf<E>().NameOf(static_cast<int>(value));
}

/// By name only, never by number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumDetail::TableOf<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool HasEnumName(E value) {
    return EnumDetail::TableOf<E>().Has(static_cast<int>(value));
}

/// In the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumDetail::Table::Entry& entry : EnumDetail::TableOf<E>().Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}
