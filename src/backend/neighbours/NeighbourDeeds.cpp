/*
 * Keeps two lists of named callbacks for the whole process, one for turns and one for hours.
 * Adding under a name already known replaces the callback in its old place, so names stay unique
 * and the order holds. OfferTurn walks the deeds in that order until one takes the turn.
 */
#include "backend/neighbours/NeighbourDeeds.h"

#include <utility>

namespace Backend {
namespace {

struct NamedDeed {
    std::string name;
    NeighbourDeed deed;
};

// Built at the first call, so a deed can be added at any point of the start-up, whichever file is
// initialised first.
std::vector<NamedDeed>& Deeds() {
    static std::vector<NamedDeed> deeds;
    return deeds;
}

std::vector<NamedHourWork>& HourWorks() {
    static std::vector<NamedHourWork> works;
    return works;
}

}  // namespace

void AddNeighbourHour(std::string name, NeighbourHourWork work) {
    for (NamedHourWork& known : HourWorks()) {
        if (known.name == name) {
            known.work = std::move(work);
            return;
        }
    }
    HourWorks().push_back({std::move(name), std::move(work)});
}

const std::vector<NamedHourWork>& NeighbourHourWorks() {
    return HourWorks();
}

void AddNeighbourDeed(std::string name, NeighbourDeed deed) {
    for (NamedDeed& known : Deeds()) {
        if (known.name == name) {
            known.deed = std::move(deed);
            return;
        }
    }
    Deeds().push_back({std::move(name), std::move(deed)});
}

std::vector<std::string> NeighbourDeedNames() {
    std::vector<std::string> names;
    for (const NamedDeed& known : Deeds()) {
        names.push_back(known.name);
    }
    return names;
}

std::string OfferTurn(NeighbourTurn& turn, int first) {
    const std::vector<NamedDeed>& deeds = Deeds();
    const int count = static_cast<int>(deeds.size());
    for (int offset = 0; offset < count; ++offset) {
        // With three deeds and a `first` of 2, the order is 2, 0, 1. `first` must not be negative,
        // since the remainder would be too. With no deeds the loop never divides by zero.
        const NamedDeed& offered = deeds[(first + offset) % count];
        if (offered.deed(turn)) {
            return offered.name;
        }
    }
    return {};
}

}  // namespace Backend
