/*
 * Builds controllers, which are sets of states with their clips, events, exits and behaviours.
 * Load answers from a cache, then from a registered builder, then from XML. New states go through
 * AddState and states taken over from a base through AddStatesOf, and both end in Put, which files
 * a state under two hashes. A state whose name is already there takes the older one's slot, and so
 * a controller overrides single states of its base.
 */
#include "engine/animation/MotionController.h"

#include "engine/animation/StateAnimator.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/templates/XmlAssets.h"

#include <algorithm>
#include <map>

namespace {

struct LoadedControllers {
    std::map<std::string, Ptr<MotionController>, std::less<>> byPath;
};

auto& Builders() {
    // Created on first use, so Register also works from static initialisers, in whatever order
    // they run.
    static std::map<std::string, std::function<void(MotionController&)>, std::less<>> builders;
    return builders;
}

// Writes text into a field known only by its type description and address. A list such as "1, 2,
// 3" is first resized to three slots, since `at` needs them to exist, and each entry is then
// parsed into its own. On failure the slots before the bad entry keep their new values.
bool ParseInto(const FieldType& type, void* field, const std::string& text) {
    if (type.shape != FieldType::Shape::List) {
        return type.parse && type.parse(text, field);
    }
    const std::vector<std::string> entries = SplitWords(text, ",");
    type.resize(field, entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!ParseInto(*type.element, type.at(field, i), Trim(entries[i]))) {
            return false;
        }
    }
    return true;
}

Ptr<StateBehaviour> ReadBehaviour(const XmlElement& element) {
    const StateBehaviourMaker* make = FindStateBehaviour(element.Name());
    if (!make) {
        XmlAssets::Reject(element, "no such state behaviour");
    }
    const Ptr<StateBehaviour> behaviour = (*make)();
    std::vector<Fields::Field> declared;
    Fields fields(declared);
    // The behaviour lists its own fields with their addresses, so the attributes below are written
    // straight into this instance. An attribute that matches no declared field is an error.
    behaviour->DeclareFields(fields);
    for (const XmlAttribute& attribute : element.Attributes()) {
        const auto field = std::ranges::find(declared, attribute.name, &Fields::Field::name);
        if (field == declared.end() || !ParseInto(*field->type, field->address, attribute.value)) {
            XmlAssets::Reject(element, "cannot set " + attribute.name);
        }
    }
    return behaviour;
}

MotionState::Exit ReadExit(const XmlElement& element) {
    XmlAssets::AllowOnly(element, {"to", "after", "when", "is"});
    MotionState::Exit exit{.to = element.AttributeOr("to"), .after = {}, .parameter = element.AttributeOr("when")};
    if (element.HasAttribute("after")) {
        // Filled only when the attribute is there, so an exit without a time stays distinct from
        // one with after="0".
        XmlAssets::Read(element, "after", exit.after.emplace());
    }
    XmlAssets::Read(element, "is", exit.value);
    return exit;
}

void ReadState(const XmlElement& element, MotionController& controller) {
    XmlAssets::AllowOnly(element, {"name", "clip", "variant", "length", "loop", "speed", "then", "passes"});
    std::vector<Ptr<MotionClip>> clips;
    if (!ParseInto(kFieldType<decltype(clips)>, &clips, element.AttributeOr("clip"))) {
        XmlAssets::Reject(element, "no clip " + element.AttributeOr("clip"));
    }
    // The first clip supplies the length and looping; the full list replaces that single clip on
    // the next line. A state of this name from a base is replaced as a whole, so none of its exits
    // or behaviours carry over.
    MotionState& state = controller.AddState(element.AttributeOr("name"), clips.empty() ? nullptr : clips[0].Get());
    state.clips = clips;
    state.variantParameter = element.AttributeOr("variant");
    state.speedParameter = element.AttributeOr("speed");
    // Read after AddState, so the attributes win over the clip: length="3" on a 2 s clip gives 3.
    XmlAssets::Read(element, "length", state.length);
    XmlAssets::Read(element, "loop", state.loops);
    if (!(state.length > 0)) {
        XmlAssets::Reject(element, "the length must be above 0");
    }
    if (const std::optional<std::string> next = element.Attribute("then")) {
        float passes = 1;
        XmlAssets::Read(element, "passes", passes);
        // Added before the children are read, so this exit stands ahead of the "exit" elements in
        // the list.
        state.ThenEnter(*next, passes);
    }
    for (const XmlElement& child : element.Children()) {
        if (child.Name() == "event") {
            state.events.push_back(MotionEvent::FromXml(child));
        } else if (child.Name() == "exit") {
            state.exits.push_back(ReadExit(child));
        } else {
            // The maker keeps its own copy of the element and can build further instances later.
            // AddBehaviour runs it once right away, so a wrong attribute shows up while loading.
            state.AddBehaviour([child] { return ReadBehaviour(child); });
        }
    }
}

}  // namespace

void MotionState::AddBehaviour(StateBehaviourMaker maker) {
    // The sample must be made before the maker is moved from.
    Ptr<StateBehaviour> sample = maker();
    behaviours.push_back({std::move(maker), std::move(sample)});
}

void MotionState::ThenEnter(std::string_view state, float passes) {
    exits.push_back({.to = std::string(state), .after = passes, .parameter = {}});
}

MotionController* MotionController::Load(std::string_view path) {
    auto& loaded = PerRun<LoadedControllers>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return found->second;
    }
    // The empty entry also ends a circle of controllers that are built on each other.
    Ptr<MotionController>& controller = loaded[std::string(path)];
    try {
        // A registered builder wins over XML of the same path.
        if (const auto builder = Builders().find(path); builder != Builders().end()) {
            controller = Make<MotionController>();
            builder->second(*controller);
        } else if (const XmlElement element = XmlAssets::Find("animations", "controller", path)) {
            controller = FromXml(element);
        }
    } catch (const DataError& error) {
        Log::Failure("{}", error.what());
    }
    if (controller) {
        controller->name = path;
    }
    return controller;
}

void MotionController::Register(std::string_view path, std::function<void(MotionController&)> build) {
    // A later registration replaces an earlier one, but a controller that is already cached is not
    // built again.
    Builders()[std::string(path)] = std::move(build);
}

Ptr<MotionController> MotionController::FromXml(const XmlElement& element) {
    XmlAssets::AllowOnly(element, {"name", "from", "default"});
    const Ptr<MotionController> controller = Make<MotionController>();
    Ptr<MotionController> base;
    XmlAssets::Read(element, "from", base);
    if (base) {
        // The base comes first, so that the states below can replace its own and the "default"
        // attribute can override its start state.
        controller->AddStatesOf(*base);
    }
    XmlAssets::Read(element, "default", controller->defaultName);
    for (const XmlElement& child : element.Children()) {
        if (child.Name() != "state") {
            XmlAssets::Reject(child, "a controller holds only states");
        }
        ReadState(child, *controller);
    }
    // Checked once all states are in, so an exit may lead to a state further down. The exits of
    // base states are checked as well.
    for (const MotionState* state : controller->states) {
        for (const MotionState::Exit& exit : state->exits) {
            if (!controller->FindState(StateAnimator::Hash(exit.to))) {
                XmlAssets::Reject(element, fmt::format("{} leads to the unknown state {}", state->name, exit.to));
            }
        }
    }
    return controller;
}

MotionState& MotionController::AddState(std::string_view stateName, MotionClip* clip) {
    const Ptr<MotionState> state = Make<MotionState>();
    state->name = stateName;
    state->nameHash = StateAnimator::Hash(stateName);
    state->fullPathHash = StateAnimator::Hash(fmt::format("{}.{}", StateAnimator::kLayerName, stateName));
    if (clip) {
        state->clips = {clip};
        state->length = clip->length;
        state->loops = clip->loops;
    }
    Put(state);
    // The controller owns the state; the reference lasts until another state of the same name
    // replaces it.
    return *state;
}

void MotionController::AddStatesOf(const MotionController& other) {
    for (const Ptr<MotionState>& state : other.states) {
        // The state is shared, not copied, so a change to it shows in both controllers.
        Put(state);
    }
    if (const MotionState* start = other.DefaultState()) {
        // Stored by name, because the other's start state may merely have been its first, and here
        // another state may stand first.
        defaultName = start->name;
    }
}

MotionState* MotionController::FindState(int hash) const {
    const auto found = indexByHash.find(hash);
    return found == indexByHash.end() ? nullptr : states[found->second].Get();
}

MotionState* MotionController::DefaultState() const {
    MotionState* named = FindState(StateAnimator::Hash(defaultName));
    // An unknown or unset default falls back to the first state; the result is null only when
    // there are no states.
    return named || states.empty() ? named : states.front().Get();
}

void MotionController::Put(const Ptr<MotionState>& state) {
    // For a known name emplace changes nothing and yields the old slot. With Idle and Walk
    // present, a new Idle goes to slot 0, so Idle stays first and Walk's index still holds.
    const auto [entry, isNew] = indexByHash.emplace(state->nameHash, states.size());
    const std::size_t index = entry->second;
    if (isNew) {
        states.push_back(state);
    } else {
        states[index] = state;
    }
    // Both hashes lead to the same slot, so FindState takes the hash of the plain name or of the
    // name with its layer.
    indexByHash[state->fullPathHash] = index;
}

bool ParseField(std::string_view text, Ptr<MotionController>& controller) {
    controller = text.empty() ? nullptr : MotionController::Load(text);
    // Empty text is a valid "none"; only a path that gives no controller fails.
    return text.empty() || controller;
}
