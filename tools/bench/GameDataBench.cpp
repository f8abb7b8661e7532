/*
 * Times the loading and querying of description records on a generated XML document of 20,000
 * entries. MakeDocument first maps the element names to their types, then writes the text, which
 * each benchmark hands to DescriptionDatabase::LoadXml before querying by id or by class. The
 * database is shared static state, so each benchmark ends with FrameLoop::Shutdown.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <pugixml.hpp>

#include <chrono>

#include "engine/scene/FrameLoop.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"

namespace {

constexpr int kRecordCount = 20'000;

/// About the size of an item in the shop.
struct BenchDescription : Description {
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("prefab", prefab);
        fields.Attribute("sizeX", sizeX);
        fields.Attribute("sizeY", sizeY);
        fields.Attribute("sellCoins", sellCoins);
        fields.Attribute("scale", scale);
        fields.Attribute("rotatable", rotatable);
        fields.DurationSeconds(duration);
        fields.ChildTexts("tag", tags);
        fields.Child("requirements", requirements);
    }

    std::string prefab;
    int sizeX = 0;
    int sizeY = 0;
    int sellCoins = 0;
    float scale = 0;
    bool rotatable = false;
    int duration = 0;
    std::vector<std::string> tags;
    Ptr<Requirements::RequirementGroup> requirements;
};

// Adds no fields: it exists so that a search by class has a type with a single record among the
// 20,000.
struct RareDescription : Description {};

// The mappings outlive one call, and the library may run a benchmark function several times while
// it settles the iteration count, so a name already mapped is left alone.
template <class T>
void MapOnce(std::string_view name) {
    if (!XmlToTypeMappings::IsMapped(name)) {
        XmlToTypeMappings::AddMapping<T>(name);
    }
}

std::string MakeDocument() {
    MapOnce<BenchDescription>("benchItem");
    MapOnce<RareDescription>("benchRarity");
    MapOnce<Requirements::PlayerLevelRequirement>("benchLevelRequirement");
    std::string xml = "<group>";
    // Stops one short of kRecordCount, leaving id 20000 for the rare record. The level and the
    // price are id % 50, so item 120 gets 20 and item 50 gets 0.
    for (int id = 1; id < kRecordCount; ++id) {
        xml += fmt::format(R"(<benchItem id="{0}" name="Table{0}" prefab="Buildings/Decor/Table{0}" sizeX="2" )"
                           R"(sizeY="3" sellCoins="{1}" scale="1.25" rotatable="true" duration="PT5M">)"
                           R"(<tag>indoor</tag><tag>wood</tag>)"
                           R"(<requirements><benchLevelRequirement level="{1}"/></requirements></benchItem>)",
                           id, id % 50);
    }
    return xml + fmt::format(R"(<benchRarity id="{}"/></group>)", kRecordCount);
}

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The counters are multiples of a bare parse of the same text. The budgets are 3 and 12.
void LoadDescriptions(benchmark::State& state) {
    const std::string xml = MakeDocument();
    double bare = 0;
    double registering = 0;
    double reading = 0;
    // Sums gathered over all iterations are divided at the end, so the ratios do not depend on the
    // iteration count. The iteration time the library reports covers all three steps and the
    // shutdown.
    for (auto _ : state) {
        pugi::xml_document document;
        bare += SecondsOf([&] { document.load_buffer(xml.data(), xml.size()); });
        registering += SecondsOf([&] { DescriptionDatabase::LoadXml(xml); });
        reading += SecondsOf([] { DescriptionDatabase::FindDescriptions<Description>(); });
        FrameLoop::Shutdown();
    }
    state.counters["registering"] = registering / bare;
    state.counters["reading"] = reading / bare;
}
BENCHMARK(LoadDescriptions)->Unit(benchmark::kMillisecond);

void FindDescriptionById(benchmark::State& state) {
    DescriptionDatabase::LoadXml(MakeDocument());
    DescriptionDatabase::FindDescriptions<Description>();
    int turn = 0;
    for (auto _ : state) {
        // Cycles through the ids that exist: turn 0 asks for 1, turn 19999 for 20000, and turn
        // 20000 for 1 again.
        benchmark::DoNotOptimize(DescriptionDatabase::FindDescription(1 + turn++ % kRecordCount));
    }
    FrameLoop::Shutdown();
}
BENCHMARK(FindDescriptionById);

void FindDescriptionsOfARareClass(benchmark::State& state) {
    DescriptionDatabase::LoadXml(MakeDocument());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DescriptionDatabase::FindDescriptions<RareDescription>());
    }
    FrameLoop::Shutdown();
}
BENCHMARK(FindDescriptionsOfARareClass);

}  // namespace
