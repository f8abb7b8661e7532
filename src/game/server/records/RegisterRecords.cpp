/*
 * Gathers the registration functions of the record families behind one call, which makes their
 * classes known by name. Each family registers its own classes through RegisterRecord, giving a
 * name, a direct base and, unless the class is abstract, a way to create it. Registration happens
 * through these explicit calls, so a new family needs both its include and its call here.
 */
#include "game/server/records/RegisterRecords.h"

#include "game/server/records/ActorNodes.h"
#include "game/server/records/AppInfoNodes.h"
#include "game/server/records/ChatMessageNode.h"
#include "game/server/records/ChefChallengeTaskNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/records/PlayerItemNodes.h"
#include "game/server/records/ProductionNodes.h"
#include "game/server/records/PromotionNodes.h"
#include "game/server/records/PurchaseNodes.h"
#include "game/server/records/QuestNodes.h"
#include "game/server/records/RandomRewardNodes.h"
#include "game/server/records/RequirementStateNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/SegmentNodes.h"
#include "game/server/records/SocialNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/records/WorldNodes.h"

// The calls run in alphabetical order, not from base to derived. RegisterRecord passes the base as
// a type_info, so a family can name a base from another family without calling that family's
// function.
void RegisterRecords() {
    RegisterActorNodes();
    RegisterAppInfoNodes();
    RegisterChatMessageNode();
    RegisterChefChallengeTaskNodes();
    RegisterFriendNodes();
    RegisterGuildEventNodes();
    RegisterItemNodes();
    RegisterLocalPlayerNode();
    RegisterLootNodes();
    RegisterMarketNodes();
    RegisterMessageNodes();
    RegisterOrderNodes();
    RegisterPlayerItemNodes();
    RegisterProductionNodes();
    RegisterPromotionNodes();
    RegisterPurchaseNodes();
    RegisterQuestNodes();
    RegisterRandomRewardNodes();
    RegisterRequirementStateNodes();
    RegisterResponseNodes();
    RegisterSegmentNodes();
    RegisterSocialNodes();
    RegisterTimedEventNodes();
    RegisterWorldNodes();
}
