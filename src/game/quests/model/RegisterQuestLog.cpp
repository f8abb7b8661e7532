/*
 * Ties the names used in game data and templates to the C++ types of the quest log, so that each
 * name leads to the right class. A single public call fills several tables: records and
 * requirements, task kinds, script steps, finders of scene objects, ground managers and
 * components. The helpers are private to this file and run only from that call. Nothing is kept
 * here, as all of it goes into the registries.
 */
#include "game/quests/model/RegisterQuestLog.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/menus/QuestAvatarInteractionEntry.h"
#include "game/quests/menus/QuestBanners.h"
#include "game/quests/menus/QuestButton.h"
#include "game/quests/menus/QuestEndMenus.h"
#include "game/quests/menus/QuestEntry.h"
#include "game/quests/menus/QuestMenu.h"
#include "game/quests/menus/QuestNavigationEntry.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/menus/QuestPanels.h"
#include "game/quests/menus/QuestScriptKinds.h"
#include "game/quests/menus/QuestTaskEntry.h"
#include "game/quests/menus/QuestTimeLeftLabel.h"
#include "game/quests/menus/QuestToolTips.h"
#include "game/quests/model/QuestDescription.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/model/QuestRequirements.h"
#include "game/quests/model/QuestTasksCompletedDestroyBuilding.h"
#include "game/quests/tasks/InteractionTasks.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/quests/tasks/QuestCollectibleTask.h"
#include "game/quests/tasks/TownTasks.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Each string is the name by which quest data picks the kind of a task, which makes it part of the
// data format. Renaming one here without changing the data leaves that data without a match, while
// the C++ class can be renamed freely.
void RegisterTaskKinds() {
    // The names follow the classes: drop the TaskDescription ending and lower the first letter, so
    // that BingoMilestoneTaskDescription becomes bingoMilestone. A new kind needs its own line
    // here before data can use it.
    QuestTaskXmlToTypeMappings::AddMapping<BingoMilestoneTaskDescription>("bingoMilestone");
    QuestTaskXmlToTypeMappings::AddMapping<BookmarkFriendTaskDescription>("bookmarkFriend");
    QuestTaskXmlToTypeMappings::AddMapping<ConsumeIngredientTaskDescription>("consumeIngredient");
    QuestTaskXmlToTypeMappings::AddMapping<MarketSaleTaskDescription>("marketSale");
    QuestTaskXmlToTypeMappings::AddMapping<NpcInteractionTaskDescription>("npcInteraction");
    QuestTaskXmlToTypeMappings::AddMapping<OwnItemTaskDescription>("ownItem");
    QuestTaskXmlToTypeMappings::AddMapping<PlayerInteractionTaskDescription>("playerInteraction");
    QuestTaskXmlToTypeMappings::AddMapping<PurchaseShopItemTaskDescription>("purchaseShopItem");
    QuestTaskXmlToTypeMappings::AddMapping<QuestCollectibleTaskDescription>("questCollectible");
    QuestTaskXmlToTypeMappings::AddMapping<QuestProgressTaskDescription>("questProgress");
    QuestTaskXmlToTypeMappings::AddMapping<ViewBillboardVideoTaskDescription>("viewBillboardVideo");
}

// Fills two tables, one for steps that a script runs and one for finders. These depend on the
// quest menus, so they are registered here and not with the script engine, whose own steps need
// only the core of the game.
void RegisterScriptKinds() {
    ScriptXmlToTypeMappings::AddMapping<ShowQuestMenuScriptDescription>("showQuestMenu");
    FindGameObjectXmlToTypeMappings::AddMapping<FindQuestButtonDescription>("findQuestButton");
    // This name is shorter than its class and cannot be derived from it, so search for the string
    // itself when tracing it from the data.
    FindGameObjectXmlToTypeMappings::AddMapping<FindCenteredQuestInQuestNavigationMenuDescription>(
        "findCenteredQuestInMenu");
    FindGameObjectXmlToTypeMappings::AddMapping<FindQuestTaskEntryDescription>("findQuestTaskEntry");
    FindGameObjectXmlToTypeMappings::AddMapping<FindQuestCompleteButtonDescription>("findQuestCompleteButton");
}

// Components go under their exact class names, unlike the XML mappings above. When a class is
// renamed, either keep the old string or change the templates that hold it along with the code.
void RegisterMenus() {
    RegisterComponent<QuestAvatarBuildingInteractionEntry>("QuestAvatarBuildingInteractionEntry");
    RegisterComponent<QuestAvatarInteractionEntry>("QuestAvatarInteractionEntry");
    RegisterComponent<ActiveOpportunityQuestPanel>("ActiveOpportunityQuestPanel");
    RegisterComponent<ActiveQuestEntry>("ActiveQuestEntry");
    RegisterComponent<ActiveQuestNavigationEntry>("ActiveQuestNavigationEntry");
    RegisterComponent<ActiveQuestPanel>("ActiveQuestPanel");
    RegisterComponent<InactiveOpportunityQuestPanel>("InactiveOpportunityQuestPanel");
    RegisterComponent<InactiveQuestEntry>("InactiveQuestEntry");
    RegisterComponent<InactiveQuestNavigationEntry>("InactiveQuestNavigationEntry");
    RegisterComponent<QuestButton>("QuestButton");
    RegisterComponent<QuestCompleteMenu>("QuestCompleteMenu");
    RegisterComponent<QuestCompleteNotification>("QuestCompleteNotification");
    RegisterComponent<QuestExpireMenu>("QuestExpireMenu");
    RegisterComponent<QuestInfoMenu>("QuestInfoMenu");
    RegisterComponent<QuestMenu>("QuestMenu");
    RegisterComponent<QuestMenuBackButton>("QuestMenuBackButton");
    RegisterComponent<QuestNavigationDot>("QuestNavigationDot");
    RegisterComponent<QuestNavigationMenu>("QuestNavigationMenu");
    RegisterComponent<QuestNavigationMenuCloseButton>("QuestNavigationMenuCloseButton");
    RegisterComponent<QuestNavigationTaskEntry>("QuestNavigationTaskEntry");
    RegisterComponent<QuestTaskEntry>("QuestTaskEntry");
    RegisterComponent<QuestTaskInProgressNotification>("QuestTaskInProgressNotification");
    RegisterComponent<QuestTaskToolTip>("QuestTaskToolTip");
    RegisterComponent<QuestTaskToolTipHook>("QuestTaskToolTipHook");
    RegisterComponent<QuestTimeLeftLabel>("QuestTimeLeftLabel");
    RegisterComponent<ShowQuestMenuButton>("ShowQuestMenuButton");
    RegisterComponent<SkipQuestTaskButton>("SkipQuestTaskButton");
}

}  // namespace

void RegisterQuestLog() {
    XmlToTypeMappings::AddMapping<QuestItemDescription>("questItem");
    XmlToTypeMappings::AddMapping<StoryQuestDescription>("storyQuest");
    XmlToTypeMappings::AddMapping<OpportunityQuestDescription>("opportunityQuest");
    // Requirements share the general table with the quest records, while tasks, script steps and
    // finders have tables of their own. A mapping must go into the table that its reader consults.
    XmlToTypeMappings::AddMapping<QuestTasksCompleteRequirement>("questTasksCompleteRequirement");
    XmlToTypeMappings::AddMapping<QuestCompleteRequirement>("questCompleteRequirement");
    XmlToTypeMappings::AddMapping<Requirements::OwnQuestRequirement>("ownQuestRequirement");
    // The manager goes into the registry of ground managers, not into the one for components that
    // the menus use.
    RegisterGroundManager<QuestManager>("QuestManager");
    RegisterComponent<QuestTasksCompletedDestroyBuilding>("QuestTasksCompletedDestroyBuilding");
    RegisterTaskKinds();
    RegisterScriptKinds();
    RegisterMenus();
}
