/*
 * Builds the animation states of the actors' figures, one for each trigger and named after it. The
 * trigger's name is searched for words from two tables, which give the clip to show and the prop
 * to hold. These matches are kept as recipes, and Build turns each recipe into a state with its
 * behaviours before it makes Idle the default. Share copies the states of an already built
 * controller instead.
 */
#include "game/actors/animation/ActorController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/MotionController.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/actors/animation/HeldItemBehaviours.h"
#include "game/actors/animation/StateBehaviours.h"

namespace ActorController {
namespace {

using Trigger = GameActorAnimationTrigger;
using Words = std::vector<std::string_view>;

/// A gesture goes back to Idle after its passes. An occupation carries on until something else is played.
enum class Kind { Gesture, Occupation };

/// A clip, and the triggers that show it: those whose name holds one of the words.
struct Motion {
    std::string_view clip;
    // Decides whether the state leaves for Idle by itself. It does not decide whether the trigger
    // is reported as over, which happens for both kinds.
    Kind kind;
    // Times through the clip before the trigger counts as over, and for a gesture also before Idle
    // follows.
    float passes;
    // Matched anywhere in the name, with case: "hands" does not fit a name that only holds
    // "Hands".
    Words words;
};

struct Prop {
    std::string_view prefab;
    Words words;
};

// clang-format off
/// The first that fits is taken, and the last fits all.
const std::vector<Motion> kMotions = {
    {"Figure/Walk", Kind::Occupation, 1, {"Walk", "RunWithBox"}},
    {"Figure/Walk", Kind::Occupation, 10, {"Treadmill", "Skating", "HoverBoard"}},
    {"Figure/Twirl", Kind::Gesture, 1, {"Teleport", "ChangeOutfit", "BoostJump", "BoostDrop", "DRWSpin", "PetTrick",
                                        "PandaTrick", "PhoenixTrick"}},
    {"Figure/Talk", Kind::Occupation, 2, {"IdleTalkLoop"}},
    {"Figure/Wave", Kind::Occupation, 2, {"WaveLoop", "MarketActive", "MerchantActive", "DRWIdleActive"}},
    {"Figure/Sad", Kind::Gesture, 1, {"Sad", "Distressed", "Bored", "Melancholy", "Fury", "Fail", "Offend", "Phew"}},
    {"Figure/Eat", Kind::Occupation, 3, {"TableEat", "TeaTable", "DiningTable", "Picnic", "TeaCeremony",
                                         "BirthdayTable"}},
    {"Figure/Sit", Kind::Occupation, 3, {"Sit", "Sofa", "Swing", "Recline", "MassageChair", "Toilet", "Jacuzzi", "Bath",
                                         "Hotspring", "Campfire", "FirePit", "Gazebo", "Catcafe", "Computering",
                                         "Desk", "DressingTable", "GamingConsole", "ExerciseBike", "RowingMachine",
                                         "Barge", "MagicCarpet", "SpaPod", "InfinityPool"}},
    {"Figure/Idle", Kind::Occupation, 3, {"Sleep", "Asleep", "BeachTowel", "Stargazing"}},
    {"Figure/Idle", Kind::Occupation, 2, {"IdleLong", "Television", "HauntedTV"}},
    {"Figure/Idle", Kind::Occupation, 1, {"Idle", "None", "Invalid", "Inactive", "StandCalm", "StandKnowledge",
                                          "Lookat", "Observing", "Examine", "StopEating", "Merchant", "Umbrella"}},
    {"Figure/Dance", Kind::Gesture, 4, {"Dance", "Karaoke", "Sing", "Guitar", "Banjo", "Crazy", "Craziness",
                                        "StandFun", "Entertain", "Workout", "MusicMixing"}},
    {"Figure/Cheer", Kind::Gesture, 2, {"Happy", "Win", "Clap", "HiFive", "Hug", "Cheer", "Aha", "GoodIdea", "Surprise",
                                        "Admire", "Appreciate", "Observe", "Trampoline", "Success", "Receive",
                                        "BePet", "Petted", "TakeTreat", "Passion", "Confidence", "Determination",
                                        "Emote", "MemoryUpgrade", "ChefChallengeEnd", "Pinata", "BoostReady",
                                        "BoostEnd"}},
    {"Figure/Wave", Kind::Gesture, 2, {"Wave", "Hello", "Welcome", "Intro", "hands", "Handshake", "Pointing", "DoTrick",
                                       "Give", "Deliver", "Photo", "IAPIcon"}},
    {"Figure/Talk", Kind::Gesture, 2, {"Chat", "Conversation", "Call", "phone", "Ordering", "Story", "Share", "Praise",
                                       "Apologize", "TradeNumbers", "MakeFun", "ConsoleA", "ConsoleB", "Debate",
                                       "Flirt", "Impress", "FunnyFace", "Checkfriend", "Nodding", "Presenter", "Girl",
                                       "Captain", "Ringmaster", "Creativity", "Imagination", "Mirror", "PlayGame"}},
    {"Figure/Work", Kind::Occupation, 4, {""}},
};

/// What the right hand holds meanwhile.
const std::vector<Prop> kProps = {
    {"Actors/Props/Spoon", {"Stirring", "Baking", "Cooking", "RetroCooker", "Cereal"}},
    {"Actors/Props/Book", {"SitBook", "SofaBook", "StandKnowledge"}},
    {"Actors/Props/Phone", {"CallFriend", "SitGame", "SofaGame", "TradeNumbers", "TakePhoto"}},
    {"Actors/Props/Gift", {"GiveGift", "GiveCupcakes", "ReceiveGift", "RunWithBox"}},
    {"Actors/Props/WateringCan", {"PlantWater", "PlantSpray", "Gardening"}},
    {"Actors/Props/Hammer", {"Hammering", "Construction", "Woodworking"}},
};
// clang-format on

constexpr std::string_view kSparkles = "Actors/Props/Sparkles";
constexpr float kHalfway = 0.5f;

// Row order decides, not the length of the match. A name with "WaveLoop" also holds "Wave", and
// becomes an occupation only because the WaveLoop row stands above the Wave gesture. A new row
// must therefore go above the broader ones that would catch its names.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string_view name) {
    for (const Row& row : rows) {
        if (std::ranges::any_of(row.words, [&](std::string_view word) { return name.find(word) != name.npos; })) {
            return &row;
        }
    }
    return nullptr;
}

template <class Behaviour, class... Settings>
void AddBehaviour(MotionState& state, Settings... settings) {
    // Stores a factory, not a behaviour, so each call makes a new object. The settings are
    // captured by value because the factory outlives this call.
    state.AddBehaviour([=] { return Ptr<StateBehaviour>(Make<Behaviour>(settings...)); });
}

/// What one trigger's state is made of. Worked out once, since the words are looked for in about 900 names, and every
/// figure's controller is made of the same states.
struct StateRecipe {
    Trigger trigger;
    std::string name;
    // Points into kMotions. AddState follows it without a test, so the table's last row has to go
    // on fitting every name.
    const Motion* motion;
    // Points into kProps, or is null when the hand stays empty.
    const Prop* prop;
};

const std::vector<StateRecipe>& Recipes() {
    // Filled on the first call and kept for the rest of the run. The row pointers stay good
    // because both tables are constant.
    static const std::vector<StateRecipe> recipes = [] {
        std::vector<StateRecipe> all;
        for (const Trigger trigger : EnumValues<Trigger>()) {
            std::string name = EnumName(trigger);
            const Motion* motion = FindRow(kMotions, name);
            const Prop* prop = FindRow(kProps, name);
            // Both lookups have to be done by now, since the name is moved away here.
            all.push_back({trigger, std::move(name), motion, prop});
        }
        return all;
    }();
    return recipes;
}

// A name such as GiveGift gets the Wave clip as a gesture with 2 passes: it is reported as over
// after 2, goes back to Idle after 2, and has the gift in hand meanwhile. SitBook gets the Sit
// clip with a book, is reported as over after 3 passes and yet stays seated, being an occupation.
void AddState(MotionController& controller, const StateRecipe& recipe, const std::string& idle) {
    const Trigger trigger = recipe.trigger;
    const std::string& name = recipe.name;
    const Motion& motion = *recipe.motion;
    MotionState& state = controller.AddState(name, MotionClip::Load(motion.clip));

    AddBehaviour<SetActiveTriggerParameter>(state, trigger);
    // Two partners wait until each sees the other in this state, so it must never report that it is over.
    if (trigger != Trigger::IdleSocial) {
        // IdleSocial falls into the plain Idle row, an occupation, so it is not left for Idle
        // either.
        AddBehaviour<UnsetActiveTriggerParameter>(state, motion.passes);
    }
    if (motion.kind == Kind::Gesture) {
        // The same number of passes as above, so the report and the return to Idle belong to the
        // same moment. Idle itself is an occupation and never gets this step.
        state.ThenEnter(idle, motion.passes);
    }
    if (const Prop* prop = recipe.prop) {
        AddBehaviour<AttachAndDetachItemsFromHuman>(state, std::string(), std::string(prop->prefab));
    }
    // Compares addresses, so it picks out the names that no earlier row has caught. It works only
    // while the recipe points into the table itself and the catch-all row stays last.
    if (&motion == &kMotions.back()) {
        AddBehaviour<SynchronizeAnimationNotifier>(state, name);
    }
    // Tests the trigger and not the clip: RunWithBox and the treadmill names show the same walk,
    // but do not follow the speed parameter.
    if (trigger == Trigger::Walk) {
        state.speedParameter = AnimatorTriggerUtils::ANIMATION_SPEED_PARAMETER;
    }
    // Both are in the Twirl row, a gesture of one pass, so the event belongs to a single turn. Its
    // argument is the state's name, which lets one handler tell the two apart.
    if (trigger == Trigger::Teleport || trigger == Trigger::ChangeOutfit) {
        state.events.push_back({.time = kHalfway, .operation = "OnAnimationEventTriggered", .argument = name});
        AddBehaviour<CreateTempObjectAtGameActorRoot>(state, std::string(kSparkles));
    }
}

}  // namespace

void Build(MotionController& controller) {
    // States are referred to by name, so this must be the same string that the Idle recipe
    // carries.
    const std::string idle = EnumName(Trigger::Idle);
    for (const StateRecipe& recipe : Recipes()) {
        AddState(controller, recipe, idle);
    }
    // Comes last, when the state it names has been added.
    controller.SetDefaultState(idle);
}

// If nothing can be loaded, the controller is left as it was, without these states and without an
// error. The default state is not set here, unlike in Build.
void Share(MotionController& controller) {
    if (const MotionController* shared = MotionController::Load(kPath)) {
        controller.AddStatesOf(*shared);
    }
}

}  // namespace ActorController
