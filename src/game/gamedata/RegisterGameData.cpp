/*
 * Fills the tables that turn XML element names of the game data into description classes, and
 * registers two components by name. RegisterGameData is the entry point; it calls the two local
 * functions, which write to separate sets of names: the general table and one just for times. An
 * element can be turned into an object only after its name is in the table, so this has to run
 * before game data are parsed. No news record is mapped here: DynamicDataLoader parses those
 * through a table of its own.
 */
#include "game/gamedata/RegisterGameData.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionGroup.h"
#include "game/gamedata/requirements/InverseRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/AccountRequirements.h"
#include "game/gamedata/requirements/kinds/DeviceRequirements.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/gamedata/requirements/kinds/OwnItemRequirement.h"
#include "game/gamedata/time/TimeEveryDescription.h"
#include "game/gamedata/time/TimeGroupDescription.h"

namespace {

// The group element goes into the general table, so it can stand wherever a general description
// can, while the kinds of time go into the time table. A new kind of time therefore needs
// TimeXmlToTypeMappings.
void RegisterTimes() {
    XmlToTypeMappings::AddMapping<TimeGroupDescription>("times");
    // The strings are the element names as the data spell them. A class can be renamed freely, but
    // a changed string no longer matches existing data.
    TimeXmlToTypeMappings::AddMapping<TimeAnyTimeDescription>("anyTime");
    TimeXmlToTypeMappings::AddMapping<TimeSpecificTimeDescription>("specificTime");
    TimeXmlToTypeMappings::AddMapping<TimeEveryYearDescription>("everyYear");
    TimeXmlToTypeMappings::AddMapping<TimeEveryMonthDescription>("everyMonth");
    TimeXmlToTypeMappings::AddMapping<TimeEveryWeekDescription>("everyWeek");
    TimeXmlToTypeMappings::AddMapping<TimeEveryDayDescription>("everyDay");
    TimeXmlToTypeMappings::AddMapping<TimeEveryHourDescription>("everyHour");
    TimeXmlToTypeMappings::AddMapping<TimeEveryNthDayDescription>("everyNthDay");
}

// Requirements share the general table with the other descriptions, so an element name used here
// must not be taken by another class there. Apart from "requirements", which stands for
// RequirementGroup, each name is its class name with a small first letter.
void RegisterRequirements() {
    using namespace Requirements;
    XmlToTypeMappings::AddMapping<RequirementGroup>("requirements");
    XmlToTypeMappings::AddMapping<OrRequirements>("orRequirements");
    XmlToTypeMappings::AddMapping<InverseRequirement>("inverseRequirement");
    XmlToTypeMappings::AddMapping<FalseRequirement>("falseRequirement");

    XmlToTypeMappings::AddMapping<PlayerLevelRequirement>("playerLevelRequirement");
    XmlToTypeMappings::AddMapping<PlayerLevelProgressRequirement>("playerLevelProgressRequirement");
    XmlToTypeMappings::AddMapping<PlayerLevelCustomDimensionRequirement>("playerLevelCustomDimensionRequirement");

    XmlToTypeMappings::AddMapping<OwnSpecificItemRequirement>("ownSpecificItemRequirement");
    XmlToTypeMappings::AddMapping<OwnScriptItemRequirement>("ownScriptItemRequirement");
    XmlToTypeMappings::AddMapping<ItemCountBasedRequirement>("itemCountBasedRequirement");

    XmlToTypeMappings::AddMapping<PlatformRequirement>("platformRequirement");
    XmlToTypeMappings::AddMapping<LanguageSettingRequirement>("languageSettingRequirement");
    XmlToTypeMappings::AddMapping<AccountCreatedAtRequirement>("accountCreatedAtRequirement");
    XmlToTypeMappings::AddMapping<LastGameLoginPopupTimeRequirement>("lastGameLoginPopupTimeRequirement");
    XmlToTypeMappings::AddMapping<HasNoBackupRequirement>("hasNoBackupRequirement");
    XmlToTypeMappings::AddMapping<BackedUpWithFacebookRequirement>("backedUpWithFacebookRequirement");
    XmlToTypeMappings::AddMapping<BackedUpWithGameCenterRequirement>("backedUpWithGameCenterRequirement");
    XmlToTypeMappings::AddMapping<BackedUpWithGooglePlayRequirement>("backedUpWithGooglePlayRequirement");
    XmlToTypeMappings::AddMapping<IsVisitingRequirement>("isVisitingRequirement");
}

// The kinds below belong in their features' folders and Register functions.
//
//
//
//
//
//
//
//

}  // namespace

// The mappings and the components are independent entries, but all of them must be in place before
// a scene or a data file asks for them by name.
void RegisterGameData() {
    // The name comes from the constant because DynamicDataLoader compares the root of the news
    // document with the same one; a literal here could drift away from that check.
    XmlToTypeMappings::AddMapping<DescriptionGroup>(DescriptionGroup::kElementName);
    RegisterTimes();
    RegisterRequirements();
    RegisterComponent<DynamicDescriptionManager>("DynamicDescriptionManager");
    RegisterComponent<DynamicDataLoader>("DynamicDataLoader");
}
