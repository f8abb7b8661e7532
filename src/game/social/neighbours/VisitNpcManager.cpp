/*
 * Starts the persisted tutorial script group at creation when the player is visiting and the world
 * on view belongs to an NPC.
 */
#include "game/social/neighbours/VisitNpcManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptManager.h"

void VisitNpcManager::OnCreated() {
    RegisterInstance();
    if (MainController::IsVisitingFriend() && MainController::GetCurrentlyViewedPlayer()->IsNpc()) {
        ScriptManager::Instance()->TryStartPersistedScriptGroup(ZarvoConstants::SCRIPT_VISIT_NPC_TUTORIAL);
    }
}
