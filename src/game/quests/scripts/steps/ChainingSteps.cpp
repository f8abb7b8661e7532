// Steps that queue another group behind their own.

#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/quests/scripts/ScriptManager.h"

namespace {

// Its own group is still active while Run executes, so the manager queues the new one and plays it
// once this group has ended. The result is dropped: a group that is not available is simply not
// played.
class StartClientScriptsScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("scriptsId", group);
    }

protected:
    void Run() override { ScriptManager::Instance()->TryStartScriptGroup(group.DescriptionId()); }

private:
    DescriptionLink<ScriptGroupDescription> group;
};

// One candidate of the selection below, a link to a group with its weight. The weight starts at 0,
// so an entry is expected to state its own.
class GameIntroductionDescription : public Description, public Utils::IWeightableFloat {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("scriptId", group);
        fields.Attribute("weight", weight);
    }

    float GetWeight() const override { return weight; }

    DescriptionLink<ScriptGroupDescription> group;

private:
    float weight = 0;
};

/// Picks one of several groups by weight.
class GameIntroductionSelectionScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Children("gameIntroduction", gameIntroductions);
    }

protected:
    void Run() override {
        // Availability is tested only after the pick. If the picked group cannot start now, no
        // other candidate is tried in its place.
        if (const auto picked = Utils::RandomUtils::PickRandomWeightableFloat(gameIntroductions)) {
            ScriptManager::Instance()->TryStartScriptGroup(picked->group.DescriptionId());
        }
    }

private:
    std::vector<Ptr<GameIntroductionDescription>> gameIntroductions;
};

}  // namespace

// Has to run before groups are read, because ReadSteps turns an element without a mapping into a
// null, and the group ends there.
void RegisterChainingSteps() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<StartClientScriptsScriptDescription>("startClientScripts");
    Steps::AddMapping<GameIntroductionSelectionScriptDescription>("gameIntroductionSelection");
}
