#pragma once

#include <compare>
#include <string_view>
#include <vector>

/// A dotted version number. Only the parts that both have are compared, so 1.2 equals 1.2.5.
class Version {
public:
    /// Throws std::invalid_argument for a part that is no number.
    explicit Version(std::string_view text);

    /// -1, 0 or 1.
    static int Compare(const Version& x, const Version& y);

    int Major() const { return ComponentAt(0); }
    int Minor() const { return ComponentAt(1); }
    int Patch() const { return ComponentAt(2); }

    bool operator==(const Version& other) const { return Compare(*this, other) == 0; }
    std::weak_ordering operator<=>(const Version& other) const { return Compare(*this, other) <=> 0; }

private:
    int ComponentAt(std::size_t index) const { return index < components.size() ? components[index] : 0; }

    std::vector<int> components;
};
