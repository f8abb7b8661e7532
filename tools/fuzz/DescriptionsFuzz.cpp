/*
 * Loads the input as a document of descriptions, then puts each record through writing, comparing
 * and, where its type allows, evaluating. Records are first listed by id and then looked up one by
 * one. Registration happens once per process, while loading, use and shutdown happen for each
 * input.
 */
#include <cstdint>
#include <mutex>
#include <string_view>

#include "app/RegisterAll.h"
#include "engine/scene/FrameLoop.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/gamedata/time/TimeGroupDescription.h"

namespace {

void AskAboutTimes(const TimeGroupDescription& times) {
    // The ends of the range and a leap day, where date arithmetic is likeliest to slip.
    for (const DateTime moment : {DateTime::Min(), DateTime(2024, 2, 29, 23, 59), DateTime::Max()}) {
        times.GetActiveTimeFrame(moment);
        times.GetUpcomingStartDateTime(moment);
        times.GetPrevStartDateTime(moment);
    }
    times.GetTimeDiffToolDisplay();
}

void Use(const Description& description) {
    description.AddToXmlElement(XmlElement::Create("copy"));
    DiffToolResults differences;
    description.Compare(description, &description, differences);
    if (const auto* requirement = As<Requirements::Requirement>(&description)) {
        requirement->IsSatisfied();
        requirement->PossibleToSatisfy();
        requirement->PossibleToUnsatisfy();
    }
    if (const auto* times = As<TimeGroupDescription>(&description)) {
        AskAboutTimes(*times);
    }
}

template <class Work>
void AllowingDataErrors(Work work) {
    try {
        work();
    } catch (const DataError&) {
        // The clear refusal that bad data is meant to get.
    }
}

}  // namespace

/// Any document is refused with a DataError, or gives records that can be read, written, compared and evaluated.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::once_flag registered;
    std::call_once(registered, RegisterAll);

    AllowingDataErrors([&] { DescriptionDatabase::LoadXml({reinterpret_cast<const char*>(data), size}); });
    std::vector<int> ids;
    // The callback answers false for each record, so the walk gathers ids and removes nothing.
    DescriptionDatabase::RemoveAllDescriptions([&](const Description& description) {
        ids.push_back(description.id);
        return false;
    });
    // Each record has its own guard, so one that refuses does not keep the rest from being used.
    for (int id : ids) {
        AllowingDataErrors([id] { Use(*DescriptionDatabase::FindDescription(id)); });
    }
    FrameLoop::Shutdown();
    return 0;
}
