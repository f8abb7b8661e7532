#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/rewards/LootReward.h"

class GameUser;
class Gift;
class GiftCollection;
class GiftDescription;
class GiftLogic;
class SingleUseCodesItem;
class SocialPlatformManager;

/// Sends gifts and gift requests as the social network's app requests, and checks, groups and claims the gifts of the
/// player's inbox. A claim journals nothing: it pays at once, answers the requests, remembers each request's id among
/// the used codes and deletes the requests at the network, then saves.
class GiftManager : public Utils::SingletonBehaviour<GiftManager> {
public:
    static constexpr int MIN_SECONDS_BETWEEN_CHECKS = 300;
    /// The used codes of the gifts.
    static constexpr int GIFT_CODES_ID = 140002;

    using SendCallback = std::function<void(bool sent)>;

    static GiftManager* instance() { return Instance(); }

    void OnCreated() override;
    void OnStarted() override;

    void SetLogic(Ptr<GiftLogic> logic);
    GiftLogic* GetLogic() const { return giftLogic; }

    /// An unknown gift opens no dialog and calls back false.
    void SendGift(int giftId, const std::vector<std::string>& userIds, SendCallback callback);
    void SendGift(int giftId, const std::string& userId, SendCallback callback);
    void SendInvite(const std::string& userId, SendCallback callback);
    bool CanSendTo(int giftId, const std::string& userId) const;
    /// Non-players first, then players; a shortfall on one side is made up from the other.
    std::vector<Ptr<GameUser>> GetSuggestedRecipients(int giftId, int requiredPlayersAmount,
                                                      int requiredNonPlayersAmount) const;
    /// The same, among these friends.
    std::vector<Ptr<GameUser>> GetSuggestedRecipients(const std::vector<Ptr<GameUser>>& friends, int giftId,
                                                      int requiredPlayersAmount, int requiredNonPlayersAmount) const;

    /// Loads the inbox when it is ready and more than five minutes have passed since the last load.
    void CheckForGifts(SocialPlatformManager* manager, DateTime now);
    /// Loads the inbox at once when it is ready, as the player opens his gifts, and starts the five minutes anew.
    void CheckForGiftsNow(SocialPlatformManager* manager, DateTime now);
    bool HasGifts(SocialPlatformManager* manager) const;
    bool IsGiftValid(const Gift& gift) const;
    bool IsGiftInList(const Gift& gift) const;
    bool IsCodeClaimed(const std::string& code) const;
    SingleUseCodesItem* GetSingleUseCodesItem(int codesDescriptionId) const;
    GiftDescription* FindGiftDescription(int giftId) const;
    const std::vector<Ptr<GiftDescription>>& GiftDescriptions() const { return giftDescriptions; }

    std::vector<Ptr<GiftCollection>> GetValidGiftCollections(const std::vector<Ptr<Gift>>& gifts) const;
    LootRewards GetCombinedRewards(const std::vector<Ptr<Gift>>& gifts) const;
    std::vector<Ptr<GiftCollection>> GetCombinedRequests(const std::vector<Ptr<Gift>>& gifts) const;

    /// Invalid gifts pay and answer nothing, but are deleted with the rest.
    void ClaimGifts(SocialPlatformManager* manager, const std::vector<Ptr<Gift>>& gifts, bool isSendEnabled);
    void GetRewards(const std::vector<Ptr<Gift>>& gifts);
    void FulfillRequests(const std::vector<Ptr<Gift>>& gifts);
    void StoreUsageAndDelete(SocialPlatformManager* manager, const std::vector<Ptr<Gift>>& gifts);
    void StoreUsage(const std::string& code);
    void RegisterSends(int giftId, const std::vector<std::string>& userIds);

private:
    void LoadGiftDescriptions();

    std::vector<Ptr<GiftDescription>> giftDescriptions;
    Ptr<GiftLogic> giftLogic;
    DateTime lastCheckTime = DateTime::Min();
    bool descriptionsLoaded = false;
};
