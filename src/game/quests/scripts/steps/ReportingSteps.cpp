// Steps that report how far the player has come, or note it on the device.

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/measuring/MilestoneReporters.h"
#include "game/analytics/providers/AnalyticsManager.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/TutorialStepAnalyticsUtils.h"

namespace {

class SendAnalyticsEventScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        // Undefined is both the field's initial value and the third argument here, so change the
        // two together.
        fields.Attribute("eventName", eventName, AnalyticsEventName::Undefined);
        fields.Attribute("param", param);
    }

protected:
    void Run() override {
        ZarvoAnalyticsEvent event(eventName, MainController::GetLocalPlayer());
        // The parameter is added only when the data gave one; without it the event goes out bare.
        // The test is on the optional itself, so a text that is set but empty would still be
        // added.
        if (param) {
            event.AddParam(AnalyticsEventParameter::_Number_or_ID, *param);
        }
        event.Send();
    }

private:
    AnalyticsEventName eventName = AnalyticsEventName::Undefined;
    OptionalText param;
};

// Has no attributes of its own. What it reports is identified by the step's Name() alone, so a
// step whose name changes is reported differently from then on.
class SendTutorialStepAnalyticsEventScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { TutorialStepAnalyticsUtils::SendTutorialStepAnalyticsEvent(Name()); }
};

// Holds no counter itself: the count is kept behind TutorialStepAnalyticsUtils, and so goes on
// after this step is done, until stopTouchCounter ends it.
class StartTouchCounterScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { TutorialStepAnalyticsUtils::StartTouchCounter(); }
};

class StopTouchCounterScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { TutorialStepAnalyticsUtils::StopTouchCounter(); }
};

class EnableLevelAnalyticsStateScriptDescription : public InstantScriptDescription {
protected:
    void Run() override {
        // The counterpart of setAnalyticsState, which switches this manager off: it is switched on
        // again first, and then told to set the state of the current level.
        LevelAnalyticsStateManager::Instance()->SetEnabled(true);
        LevelAnalyticsStateManager::Instance()->SetCurrentLevelState();
    }
};

class SetAnalyticsStateScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("state", state);
    }

protected:
    void Run() override {
        // The level manager is switched off before the fixed state is set, and this step does not
        // switch it back on. That takes an enableLevelAnalyticsState step.
        LevelAnalyticsStateManager::Instance()->SetEnabled(false);
        AnalyticsManager::SetState(state);
    }

private:
    std::string state;
};

class SetPrefScriptDescription : public InstantScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        ScriptDescription::DeclareFields(fields);
        fields.Attribute("pref", pref, PrefName::firstLaunchDailyReward);
        fields.Attribute("enable", enable);
    }

protected:
    // Writes the pref in both cases: with `enable` false it is set to false, not left as it was.
    void Run() override { Prefs::SetValue(pref, enable); }

private:
    PrefName pref = PrefName::firstLaunchDailyReward;
    bool enable = false;
};

/// Has no effect. Game data may still name it, and an unknown step would end its group.
class CheckNotificationStateScriptDescription : public InstantScriptDescription {
protected:
    void Run() override {}
};

}  // namespace

// The strings are the step names that game data uses, so changing one cuts off data that still has
// the old name. A new step class cannot be named in data until it has a line here.
void RegisterReportingSteps() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<SendAnalyticsEventScriptDescription>("sendAnalyticsEvent");
    Steps::AddMapping<SendTutorialStepAnalyticsEventScriptDescription>("sendTutorialStepAnalyticsEvent");
    Steps::AddMapping<StartTouchCounterScriptDescription>("startTouchCounter");
    Steps::AddMapping<StopTouchCounterScriptDescription>("stopTouchCounter");
    Steps::AddMapping<SetAnalyticsStateScriptDescription>("setAnalyticsState");
    Steps::AddMapping<EnableLevelAnalyticsStateScriptDescription>("enableLevelAnalyticsState");
    Steps::AddMapping<SetPrefScriptDescription>("setPref");
    Steps::AddMapping<CheckNotificationStateScriptDescription>("checkNotificationState");
}
