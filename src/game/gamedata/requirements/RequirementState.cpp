/*
 * Keeps beside each requirement whether it was skipped, counts a skipped one as satisfied, and
 * saves that. A group's state makes one state per child, so the states mirror the requirement tree
 * as it stood at that moment. The binary form follows the tree, with a count for each group, while
 * the JSON form is one flat list of leaves. Both match states by position alone, so children must
 * keep their order between writing and reading.
 */
#include "game/gamedata/requirements/RequirementState.h"

#include <algorithm>

#include "game/items/costs/CostDescription.h"
#include "game/server/records/RequirementStateNodes.h"
#include "game/server/saves/SerializerUtils.h"

namespace Requirements {

namespace {

// Fewer stored states than requirements are accepted: with 2 stored and 3 available, the third
// keeps its present state. Callers check before their loops, which index by the stored count.
void CheckStoredCount(std::size_t stored, std::size_t available) {
    if (stored > available) {
        throw DataError("More requirement states are stored than the group has requirements");
    }
}

}  // namespace

bool RequirementState::IsRequirementSatisfied(const RequirementContext* context) const {
    return skipped || requirement->IsSatisfied(context);
}

bool RequirementState::CanAffordToSkip() const {
    LocalPlayer* player = TestedPlayer();
    return player && CanSkip() && GetSkipCostDescription()->CanAfford(*player);
}

bool RequirementState::Skip(AnalyticsEvent* eventSource) {
    LocalPlayer* player = TestedPlayer();
    // Payment is the last condition, so nothing is deducted unless there is a player and a cost,
    // and the flag is set only once the cost is paid.
    if (!player || !CanSkip() || !GetSkipCostDescription()->TryDeductFromPlayer(*player, eventSource)) {
        return false;
    }
    skipped = true;
    return true;
}

void RequirementState::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteBool(skipped);
}

void RequirementState::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    skipped = reader.ReadBool();
}

Ptr<Utils::JsonNode> RequirementState::WriteSaveData() {
    const Ptr<RequirementStateNode> node = Make<RequirementStateNode>();
    node->skipped = skipped;
    return node;
}

void RequirementState::ReadSaveData(const Utils::JsonNode& record) {
    skipped = RecordAs<RequirementStateNode>(record).skipped;
}

RequirementGroupState::RequirementGroupState(RequirementGroup* group) : RequirementState(group) {
    for (Requirement* child : group->requirements) {
        requirementStates.push_back(child->CreateRequirementState());
    }
}

RequirementGroup* RequirementGroupState::GetRequirementGroup() const {
    // The constructor accepts only a group, so this cast finds one, and callers use the result
    // without a null check.
    return As<RequirementGroup>(GetRequirement());
}

RequirementState* RequirementGroupState::FindRequirementState(const Requirement* child) const {
    // Compares identity and stays on this level: a requirement inside an inner group is not found
    // here.
    for (RequirementState* state : requirementStates) {
        if (state->GetRequirement() == child) {
            return state;
        }
    }
    return nullptr;
}

bool RequirementGroupState::IsRequirementSatisfied(const RequirementContext* context) const {
    if (IsSkipped()) {
        return true;
    }
    // Asks the children's states, not the requirements themselves, since only the states know what
    // was skipped.
    const auto isSatisfied = [&](const RequirementState* state) { return state->IsRequirementSatisfied(context); };
    return GetRequirementGroup()->type == RequirementGroupType::Or
               ? std::any_of(requirementStates.begin(), requirementStates.end(), isSatisfied)
               : std::all_of(requirementStates.begin(), requirementStates.end(), isSatisfied);
}

void RequirementGroupState::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(static_cast<int>(requirementStates.size()));
    for (RequirementState* state : requirementStates) {
        // An inner group's state writes its own header and count here, so the data nests as the
        // tree does.
        state->WriteSaveData(writer);
    }
}

void RequirementGroupState::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    // A negative count is read as 0. Cast as it is, -1 would become a huge size and be refused.
    const auto count = static_cast<std::size_t>(std::max(reader.ReadInt32(), 0));
    CheckStoredCount(count, requirementStates.size());
    for (std::size_t i = 0; i < count; ++i) {
        requirementStates[i]->ReadSaveData(reader);
    }
}

Ptr<Utils::JsonNode> RequirementGroupState::WriteSaveData() {
    if (requirementStates.empty()) {
        return nullptr;
    }
    const Ptr<RequirementGroupStateNode> node = Make<RequirementGroupStateNode>();
    for (RequirementState* leaf : ListLeaves()) {
        node->requirementStates.push_back(As<RequirementStateNode>(leaf->WriteSaveData()));
    }
    return node;
}

void RequirementGroupState::ReadSaveData(const Utils::JsonNode& record) {
    const auto& stored = RecordAs<RequirementGroupStateNode>(record).requirementStates;
    const std::vector<RequirementState*> leaves = ListLeaves();
    CheckStoredCount(stored.size(), leaves.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // A null entry still takes up its position, so the leaves after it stay matched, and its
        // own leaf is left as it is.
        if (stored[i]) {
            leaves[i]->ReadSaveData(*stored[i]);
        }
    }
}

// Puts the leaves in tree order and leaves out the inner group states: [A, G[B, C], D] gives A, B,
// C, D. Writing and reading both depend on this order.
std::vector<RequirementState*> RequirementGroupState::ListLeaves() const {
    std::vector<RequirementState*> leaves;
    for (RequirementState* state : requirementStates) {
        if (const auto* group = As<RequirementGroupState>(state)) {
            const std::vector<RequirementState*> inner = group->ListLeaves();
            leaves.insert(leaves.end(), inner.begin(), inner.end());
        } else {
            leaves.push_back(state);
        }
    }
    return leaves;
}

}  // namespace Requirements
