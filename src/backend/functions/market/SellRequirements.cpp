/*
 * Turns a requirement element into a tree of nodes and judges that tree against a player's
 * recorded figures. Read and ReadOne call each other to build it, one node for each element, and
 * Judge walks it the same way, carrying Unknown upwards wherever the record is not enough.
 * ShownLevel walks only the groups, to find a level to display.
 */
#include "backend/functions/market/SellRequirements.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/functions/market/RecordedPlayer.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace Backend {
namespace {

using Verdict = SellRequirements::Verdict;

// A missing or unreadable attribute is 0, which as a maxLevel means no upper limit.
double NumberOf(const XmlElement& element, std::string_view name) {
    return ParseDouble(element.AttributeOr(name, "0")).value_or(0);
}

// Both ends count as inside: from 5 to 10, the values 5 and 10 are met and 10.5 is not. A value
// the record does not tell is Unknown, never Unmet.
Verdict Within(const std::optional<double>& value, double least, double most) {
    if (!value) {
        return Verdict::Unknown;
    }
    return *value >= least && (most == 0 || *value <= most) ? Verdict::Met : Verdict::Unmet;
}

// Unknown stays Unknown, so an inverse around something the server cannot judge does not turn into
// a firm answer.
Verdict Opposite(Verdict verdict) {
    switch (verdict) {
        case Verdict::Met:
            return Verdict::Unmet;
        case Verdict::Unmet:
            return Verdict::Met;
        case Verdict::Unknown:
            return Verdict::Unknown;
    }
    return Verdict::Unknown;
}

}  // namespace

SellRequirements SellRequirements::Read(const XmlElement& group) {
    SellRequirements read;
    // Any type but "Or", in whatever case, and no type at all, makes a group that needs all its
    // children.
    read.kind = EqualsIgnoreCase(group.AttributeOr("type"), "Or") ? Kind::Any : Kind::All;
    for (const XmlElement& child : group.Children()) {
        read.children.push_back(ReadOne(child));
    }
    return read;
}

SellRequirements SellRequirements::ReadOne(const XmlElement& element) {
    const std::string_view name = element.Name();
    if (name == "requirements") {
        return Read(element);
    }
    SellRequirements read;
    if (name == "orRequirements") {
        read = Read(element);
        // Set after Read, which has just chosen the kind from the type attribute; the element's
        // name outranks it here.
        read.kind = Kind::Any;
    } else if (name == "inverseRequirement") {
        read.kind = Kind::Not;
        // The negated requirement is the first element; a skip cost may follow it.
        const std::vector<XmlElement> inner = element.Children();
        if (!inner.empty()) {
            read.children.push_back(ReadOne(inner.front()));
        }
    } else if (name == "falseRequirement") {
        read.kind = Kind::Never;
    } else if (name == "playerLevelRequirement" || name == "playerLevelCustomDimensionRequirement") {
        // The second is the stored level only before the player has come from the server, and his level after.
        read.kind = Kind::Level;
    } else if (name == "playerLevelProgressRequirement") {
        read.kind = Kind::LevelProgress;
    } else {
        // The node is kept, not skipped: without it, a group whose other children are all met
        // would come out Met instead of Unknown.
        read.kind = Kind::Unknown;
    }
    if (read.kind == Kind::Level || read.kind == Kind::LevelProgress) {
        read.level = NumberOf(element, "level");
        read.maxLevel = NumberOf(element, "maxLevel");
    }
    return read;
}

SellRequirements::Verdict SellRequirements::Judge(const RecordedPlayer& player) const {
    switch (kind) {
        case Kind::All:
        case Kind::Any: {
            // One child decides a group when it is what the group's kind stops at; a child that the server cannot judge
            // leaves the group unknown unless another decides it.
            const Verdict decisive = kind == Kind::All ? Verdict::Unmet : Verdict::Met;
            // Remembered rather than returned at once, because a later child may still decide. In
            // an All group, Unknown followed by Unmet gives Unmet; Unknown followed by Met gives
            // Unknown.
            bool isAnyUnknown = false;
            for (const SellRequirements& child : children) {
                const Verdict verdict = child.Judge(player);
                if (verdict == decisive) {
                    return decisive;
                }
                isAnyUnknown = isAnyUnknown || verdict == Verdict::Unknown;
            }
            return isAnyUnknown ? Verdict::Unknown : Opposite(decisive);
        }
        case Kind::Not:
            // An inverse that was read without a child has nothing to negate and counts as unmet.
            return children.empty() ? Verdict::Unmet : Opposite(children.front().Judge(player));
        case Kind::Never:
            return Verdict::Unmet;
        case Kind::Level:
            // The whole level is widened to a double for the comparison, and none is passed on as
            // none so that Within answers Unknown.
            return Within(player.level ? std::optional<double>(*player.level) : std::nullopt, level, maxLevel);
        case Kind::LevelProgress:
            return Within(player.levelProgress, level, maxLevel);
        case Kind::Unknown:
            return Verdict::Unknown;
    }
    return Verdict::Unknown;
}

int SellRequirements::ShownLevel() const {
    if (!IsGroup()) {
        return 0;
    }
    // Direct children are searched before any nested group, whatever their order in the data. A
    // level progress requirement does not count.
    const auto found = std::ranges::find(children, Kind::Level, &SellRequirements::kind);
    if (found != children.end()) {
        // The fraction is dropped, so 7.5 shows as 7. A direct level of 0 is returned as it is,
        // without a look into the groups.
        return static_cast<int>(found->level);
    }
    for (const SellRequirements& child : children) {
        // A child that is not a group gives 0 and is passed over, which also keeps levels under an
        // inverse out of sight. If the first group has no level and the second asks for 12, the
        // answer is 12.
        if (const int shown = child.ShownLevel(); shown > 0) {
            return shown;
        }
    }
    return 0;
}

}  // namespace Backend
