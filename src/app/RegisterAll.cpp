/*
 * Runs the registration function of each engine, backend and game module in one fixed order, at
 * most once per process. A static flag turns later calls into no-ops, so callers need not know
 * whether another one came first.
 */
#include "app/RegisterAll.h"

#include <utility>

#include "backend/RegisterBackend.h"
#include "engine/animation/RegisterAnimation.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/widgets/RegisterWidgets.h"
#include "game/accounts/RegisterAccounts.h"
#include "game/actors/RegisterActors.h"
#include "game/analytics/RegisterAnalytics.h"
#include "game/avatars/RegisterAvatars.h"
#include "game/debug/RegisterDebug.h"
#include "game/events/RegisterEvents.h"
#include "game/foundation/RegisterFoundation.h"
#include "game/gamedata/RegisterGameData.h"
#include "game/guilds/RegisterGuilds.h"
#include "game/items/RegisterItems.h"
#include "game/market/RegisterMarket.h"
#include "game/monetization/RegisterMonetization.h"
#include "game/orders/RegisterOrders.h"
#include "game/production/RegisterProduction.h"
#include "game/promotions/RegisterPromotions.h"
#include "game/quests/RegisterQuests.h"
#include "game/server/RegisterServer.h"
#include "game/social/RegisterSocial.h"
#include "game/ui/RegisterUI.h"
#include "game/world/RegisterWorld.h"
#include "game/world/buildings/RegisterBuildings.h"

void RegisterAll() {
    static bool isDone = false;
    // The exchange sets the flag and yields its former value: the first call sees false and goes
    // on, a second sees true and returns. Without it the backend's seeds and reactions, which are
    // appended and not replaced, could be registered twice and run twice. The flag is set before
    // the work, so a call that throws halfway is not resumed by the next.
    if (std::exchange(isDone, true)) {
        return;
    }
    RegisterAnimation();
    RegisterAudio();
    RegisterPhysics();
    RegisterRender();
    RegisterWidgets();
    RegisterBackend();
    RegisterServer();
    RegisterGameData();
    RegisterFoundation();
    RegisterItems();
    RegisterUI();
    RegisterBuildings();
    RegisterProduction();
    RegisterOrders();
    RegisterEvents();
    RegisterActors();
    RegisterAvatars();
    RegisterAccounts();
    RegisterSocial();
    RegisterGuilds();
    RegisterQuests();
    RegisterMarket();
    RegisterMonetization();
    RegisterWorld();
    RegisterAnalytics();
    RegisterPromotions();
    RegisterDebug();
}
