#include "tools/drive/SeasonedPlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/functions/chat/ProcessChatRequest.h"
#include "backend/functions/gifts/NeighbourGifts.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/store/Clubs.h"
#include "backend/store/MarketSales.h"
#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "game/accounts/AccountManager.h"
#include "game/accounts/menus/GameLoginMenu.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/kinds/VoucherItem.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/items/levels/LevelDescription.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/server/login/LoginNodes.h"
#include "game/server/records/PlayerItemNodes.h"
#include "game/server/records/QuestNodes.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "tools/drive/AtRest.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PreparedPlayer.h"

namespace {

constexpr int kLevel = 15;
constexpr int kRegularLevel = 10;
constexpr int kRegularCoins = 20'000;
constexpr int kRegularGems = 200;
constexpr int kCoins = 200'000;
constexpr int kGems = 2'000;
constexpr int kFlour = 41101;
constexpr int kLemons = 41102;
/// The moods that the town's larder asks for beside the dishes.
constexpr int kFun = 41001;
constexpr int kCalm = 41002;
constexpr int kMoodsEach = 10;
/// The dishes that the club event's orders ask for.
constexpr int kClubDishes[] = {42001, 42002, 42011, 42012, 42021, 42022, 42031, 42003, 42013, 42023, 42041, 42051};
constexpr int kDishesEach = 15;
constexpr int kPupHouse = 20501;
constexpr GridPosition kPupHouseCell{12, 6};
constexpr int kChestnutCoat = 4500002;
constexpr const char* kPupName = "Rex";
/// Rex has been fed and fussed over: past his first bond level and partway through his second.
constexpr int kPupBondLevel = 2;
constexpr int kPupBondExp = 12;
/// Between two level-ups, as his play leaves him at any time: a bit over a third of the way through level 15.
constexpr double kLevelShare = 0.37;

struct Friend {
    const char* userId;
    int level;
    int socialExp;
};
/// Neighbours of his own levels and above, each bond at its own stage.
constexpr Friend kFriends[] = {{"townHector", 4, 60}, {"townHana", 3, 20}, {"townMei", 2, 12}, {"townTamsin", 2, 4}};

/// One step short of the first league's promotion, which takes three.
constexpr int kLeagueExp = 2;
constexpr int kClubPoints = 1850;

/// A gift that a neighbour has sent him on the social network.
struct NetworkGift {
    const char* neighbour;
    const char* giftId;
};
/// Each friend of the seasoned player's bar has sent him one, and Hector alone the regular player.
constexpr NetworkGift kFriendsGifts[] = {{"townHector", Backend::kNeighbourGiftOfCoins},
                                         {"townHana", Backend::kNeighbourGiftOfEggs},
                                         {"townMei", Backend::kNeighbourGiftOfCoins},
                                         {"townTamsin", Backend::kNeighbourGiftOfEggs}};

/// How far his play has taken each trophy: what a cook of his level has served, cooked and bought. The tiers that he
/// has reached he has also collected; land and the wardrobe he has not gone into yet.
struct Trophy {
    int id;
    int progress;
};
constexpr int kOrdersServed = 40;
constexpr int kDishesCooked = 120;
constexpr int kStarsEarned = 3;
constexpr int kTruckOrders = 6;
constexpr int kBuildingsBought = 12;
constexpr int kDecorCoins = 800;
constexpr Trophy kTrophies[] = {{900101, kOrdersServed},    {900102, kOrdersServed},    {900103, kOrdersServed},
                                {900111, kDishesCooked},    {900112, kDishesCooked},    {900113, kDishesCooked},
                                {900121, kStarsEarned},     {900122, kStarsEarned},     {900123, kStarsEarned},
                                {900131, kTruckOrders},     {900132, kTruckOrders},     {900133, kTruckOrders},
                                {900141, kBuildingsBought}, {900142, kBuildingsBought}, {900143, kBuildingsBought},
                                {900151, kDecorCoins},      {900152, kDecorCoins},      {900153, kDecorCoins}};

constexpr const char* kBuyer = "townHector";
constexpr const char* kOwnClub = "The Corner Table";
constexpr const char* kOwnClubsLine = "Welcome to the Corner Table!";
constexpr std::int64_t kMinute = 60'000;

/// The club hut, the trading stall, the food truck's stop and the rest that are built once bought or earned.
void BuildEverything(LocalPlayer& player) {
    for (Item::BuildableBuildingComponent* works : player.FindItemComponents<Item::BuildableBuildingComponent>()) {
        works->SetBuilt();
    }
}

/// The vouchers that reaching each level up to his own gave him. Nothing in the town spends them, so a cook of his
/// level still holds them all, and his HUD counts them.
void KeepLevelVouchers(LocalPlayer& player) {
    for (int level = 2; level <= player.Level()->level; ++level) {
        const LevelDescription* reached = LevelDatabase::Instance().GetLevelDescriptionFromLevel(level);
        const Ptr<Loots> loots = reached ? reached->CreateLevelUpLoots() : nullptr;
        for (const Ptr<LootReward>& reward : loots ? loots->rewards : LootRewards{}) {
            const auto* item = As<LootItemReward>(reward);
            if (item && As<VoucherItemDescription>(item->itemDescription)) {
                player.AddItems(&*item->itemDescription, item->count);
            }
        }
    }
}

/// A cook of his level has raised his pantry and his fridge as far as what he keeps needs, so that neither shows more
/// than it holds.
void RaiseStorages(LocalPlayer& player) {
    for (Item::IngredientStorage* storage : Item::IngredientStorage::FindAllStorages(player)) {
        const Ptr<IngredientStorageItemNode> record = As<IngredientStorageItemNode>(storage->WriteSaveData());
        while (storage->GetContainedCount() > storage->GetCapacity() && storage->GetNextUpgrade()) {
            record->upgradeLevel = storage->Level() + 1;
            storage->ReadSaveData(*record);
        }
    }
}

void AdoptPup(LocalPlayer& player) {
    auto* pet = PlaceBuilt(player, kPupHouse, kPupHouseCell).FindComponent<PetHouseBuildingComponent>();
    pet->TryEquipItem(DescriptionDatabase::FindDescription<PetPartItemDescription>(kChestnutCoat));
    pet->TryChangeName(kPupName);
    pet->SetBondLevel(kPupBondLevel);
    pet->AddBondExp(kPupBondExp);
}

void BefriendNeighbours(LocalPlayer& player, std::span<const Friend> friends) {
    RelationshipItem* relationships = player.GetRelationshipItem();
    const Ptr<RelationshipItemNode> record = As<RelationshipItemNode>(relationships->WriteSaveData());
    for (const Friend& neighbour : friends) {
        const auto bond = Make<RelationshipNode>();
        bond->userId = neighbour.userId;
        bond->level = neighbour.level;
        bond->socialExp = neighbour.socialExp;
        record->relationships.push_back(bond);
    }
    relationships->ReadSaveData(*record);
}

/// The dishes whose mastery his cooking has raised a star each: as many stars as his trophy for them counts, and each
/// partway to the next.
constexpr int kMasteredProducts[] = {62001, 62002, 62011};
static_assert(std::size(kMasteredProducts) == kStarsEarned);
constexpr int kExpPastTheStar = 3;

void MasterDishes(LocalPlayer& player) {
    for (const int productId : kMasteredProducts) {
        ProductItem* product = player.GetProductItem(productId);
        if (!product) {
            throw DriverError(fmt::format("No product {} in the game data", productId));
        }
        product->SetLevelIndex(1);
        product->SetExp(product->LevelDescription()->exp + kExpPastTheStar);
    }
}

void RecordTrophies(LocalPlayer& player) {
    auto* trophies = As<AchievementItem>(player.FindOrAddItem(GameConstants::ACHIEVEMENT_ITEM_ID));
    const Ptr<AchievementsItemNode> record = As<AchievementsItemNode>(trophies->WriteSaveData());
    record->achievements = {};
    const AchievementItemDescription& tiers = *trophies->GetAchievementItemDescription();
    for (const Trophy& trophy : kTrophies) {
        const AchievementDescription* tier = tiers.FindAchievementDescription(trophy.id);
        if (!tier) {
            throw DriverError(fmt::format("No trophy {} in the game data", trophy.id));
        }
        const auto node = Make<AchievementNode>();
        node->id = trophy.id;
        node->progressValue = std::min(trophy.progress, tier->completeValue);
        node->rewardCollected = trophy.progress >= tier->completeValue;
        record->achievements.push_back(node);
    }
    trophies->ReadSaveData(*record);
}

JsonValue SaleBody(int goods, int count, int price, int slot, std::int64_t startTime) {
    return JsonValue::Object({{"id", goods},
                              {"count", count},
                              {"price", price},
                              {"startTime", startTime},
                              {"npcBuyTime", startTime + 20 * kMinute},
                              {"slotId", slot}});
}

}  // namespace

PreparedPlayer SeasonedPlayer() {
    PreparedPlayer player{.level = kLevel,
                          .levelShare = kLevelShare,
                          .coins = kCoins,
                          .cash = kGems,
                          .items = {{kFlour, 20}, {kLemons, 10}, {kFun, kMoodsEach}, {kCalm, kMoodsEach}}};
    for (const int dish : kClubDishes) {
        player.items.emplace_back(dish, kDishesEach);
    }
    player.prepare = [](LocalPlayer& newPlayer) {
        AdoptPup(newPlayer);
        BuildEverything(newPlayer);
        KeepLevelVouchers(newPlayer);
        BefriendNeighbours(newPlayer, kFriends);
        RecordTrophies(newPlayer);
        MasterDishes(newPlayer);
        RaiseStorages(newPlayer);
    };
    return player;
}

PreparedPlayer RegularPlayer() {
    PreparedPlayer player{
        .level = kRegularLevel, .coins = kRegularCoins, .cash = kRegularGems, .items = {{kFlour, 20}, {kLemons, 10}}};
    player.prepare = [](LocalPlayer& newPlayer) {
        AdoptPup(newPlayer);
        BuildEverything(newPlayer);
        KeepLevelVouchers(newPlayer);
        BefriendNeighbours(newPlayer, std::span(kFriends).first(1));
    };
    return player;
}

void SettleRegularPlayer(Backend::Store& store, std::string_view userId, DateTime now) {
    const std::int64_t at = now.EpochMilliseconds();
    if (!Backend::Clubs::MembershipOf(store, userId)) {
        // A new club of the first league, as the neighbours' one started, in a look and a style of its own.
        const std::optional<Backend::Club> neighbours =
            Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName);
        JsonValue body = neighbours ? neighbours->body : JsonValue::Object();
        body.Set("description", "A corner of the town that cooks for itself.");
        body.Set("playstyle", "RELAXED");
        body.Set("logo", 5);
        body.Set("logoBg", 2);
        body.Set("leagueExp", 0);
        body.Set("points", 0);
        body.Set("guildMedals", JsonValue::Array());
        if (const std::optional<std::string> club = Backend::Clubs::Create(store, kOwnClub, body, userId, at)) {
            Backend::PostChatLine(store, *club, std::string(userId), kOwnClubsLine, at);
        }
    }
    if (!Backend::MarketSales::HasSales(store, userId)) {
        Backend::MarketSales::Add(store, userId, 0, SaleBody(kLemons, 4, 48, 0, at - 5 * kMinute), at - 5 * kMinute);
    }
}

void SettleSeasonedPlayer(Backend::Store& store, std::string_view userId, DateTime now) {
    const std::int64_t at = now.EpochMilliseconds();
    if (auto club = Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName);
        club && !Backend::Clubs::MembershipOf(store, userId)) {
        Backend::Clubs::AddMember(store, club->id, userId, Backend::ClubRanks::kMember, at);
        JsonValue body = club->body;
        body.Set("leagueExp", kLeagueExp);
        body.Set("points", kClubPoints);
        JsonValue medal =
            JsonValue::Object({{"leagueId", body["leagueId"].AsInt()}, {"gold", 0}, {"silver", 0}, {"bronze", 1}});
        body.Set("guildMedals", JsonValue::Array({medal}));
        Backend::Clubs::SetBody(store, club->id, body);
    }
    if (!Backend::MarketSales::HasSales(store, userId)) {
        const std::int64_t sold = Backend::MarketSales::Add(
            store, userId, 0, SaleBody(kFlour, 5, 60, 0, at - 90 * kMinute), at - 90 * kMinute);
        if (Backend::MarketSales::Buy(store, sold, kBuyer)) {
            JsonValue body = Backend::MarketSales::Find(store, sold)->body;
            body.Set("buyer", JsonValue::Object({{"userId", kBuyer}}));
            Backend::MarketSales::SetBody(store, sold, body);
        }
        Backend::MarketSales::Add(store, userId, 1, SaleBody(kLemons, 4, 48, 1, at - 5 * kMinute), at - 5 * kMinute);
    }
}

namespace {

bool IsAccountChecked() {
    const AccountManager* accounts = AccountManager::instance();
    return accounts && accounts->isFinished();
}

bool IsNetworkLoaded() {
    const SocialPlatformManager* network = MainController::Instance()->GetFacebookSocialPlatformManager();
    return network && network->ready() && network->isFriendsLoaded && network->IsInboxReady();
}

/// Logs the player in to the social network as a new user of it, by the log-in menu that the settings' Backup entry
/// opens, which links his town to that user; and gives that user's id.
std::string JoinTheSocialNetwork(Driver& game, const std::string& who) {
    game.WaitUntil(IsAccountChecked, fmt::format("the {}'s account check", who));
    GameLoginMenu::Create();
    game.Tap("GameLoginMenu/Network/Connect/Login");
    // The network's own sheet, in the phone's language.
    game.Tap("PickerSheet/Sheet/Extra");
    game.WaitUntil([] { return MainController::GetLocalPlayer()->facebookId.has_value(); },
                   fmt::format("the link of the {}'s town", who));
    game.Tap("GameLoginMenu/Close");
    WaitUntilAtRest(game);
    // And lets the game see his friends there, as the invitations' button asks him to.
    FacebookAccess::LoginWithReadPermissions(
        {FacebookPermissionType::public_profile, FacebookPermissionType::user_friends});
    game.WaitUntil([] { return FacebookAccess::HasPermission(FacebookPermissionType::user_friends); },
                   fmt::format("the {}'s leave to see his friends", who));
    return FacebookAccess::GetLogin()->user_id.value_or("");
}

/// Makes a new player the prepared one, and once his account exists lets the settling give the server the rest. With
/// gifts, he has logged in to the social network first, and the neighbours have sent them to him there.
void StartAsPrepared(Driver& game, PreparedPlayer prepared,
                     void (*settle)(Backend::Store& store, std::string_view userId, DateTime now), const char* who,
                     std::span<const NetworkGift> gifts = {}) {
    if (!game.GetServices().GetLocalBackend()) {
        throw DriverError(fmt::format("The {} is made on the local backend, not on a server", who));
    }
    // Whether the player is new, and so made a prepared one, is known once his log-in has asked for him. No frame has
    // run since the start, so the log-in is still to come.
    const auto isNew = std::make_shared<bool>(false);
    game.GetServices().GetLocalBackend()->prepareNewPlayer = [isNew, prepared](LocalPlayer& player) {
        Prepare(player, prepared);
        *isNew = true;
    };
    const std::string town = fmt::format("the {}'s town", who);
    game.WaitUntil(IsInTown, town);
    if (!*isNew) {
        WaitUntilAtRest(game);
        return;
    }
    const std::string userId = MainController::GetLocalPlayer()->userId;
    const std::string onTheNetwork = gifts.empty() ? std::string() : JoinTheSocialNetwork(game, who);
    game.GetServices().GetLocalBackend()->server.WithStore([&](Backend::Store& store) {
        settle(store, userId, Clock::UtcNow());
        for (const NetworkGift& gift : gifts) {
            Backend::SendANeighboursGift(store, gift.neighbour, onTheNetwork, gift.giftId, Clock::UtcNow());
        }
    });
    // His club and his stall's sales are the server's, which the game hears of when it loads.
    MainController::Instance()->ReloadGame();
    game.WaitUntil([] { return !IsInTown(); }, fmt::format("the {}'s reload", who));
    game.WaitUntil(IsInTown, town);
    if (!gifts.empty()) {
        game.WaitUntil(IsNetworkLoaded, fmt::format("the {}'s friends and gifts on the social network", who));
    }
    WaitUntilAtRest(game);
}

}  // namespace

void StartAsSeasonedPlayer(Driver& game) {
    StartAsPrepared(game, SeasonedPlayer(), SettleSeasonedPlayer, "seasoned player");
}

void StartAsSeasonedPlayerOnTheNetwork(Driver& game) {
    StartAsPrepared(game, SeasonedPlayer(), SettleSeasonedPlayer, "seasoned player", kFriendsGifts);
}

void StartAsRegularPlayer(Driver& game) {
    StartAsPrepared(game, RegularPlayer(), SettleRegularPlayer, "regular player", std::span(kFriendsGifts).first(1));
}
