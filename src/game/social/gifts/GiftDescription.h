#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/accounts/socialnetwork/FacebookWrapper.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/items/BaseItem.h"

class Lootable;

/// <gift>: what one friend sends another through the social network. A gift with a `requestItemId` of 0 or more is a
/// request: claiming it sends the gift of that id back to whoever asked, and pays nothing itself.
class GiftDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsRequest() const { return requestItemId >= 0; }

    bool isSendable = false;
    int requestItemId = -1;
    std::string icon;
    /// The text id of what the request dialog says.
    std::string messageToken;
    std::optional<FacebookOGActionType> actionType;
    std::string graphObjectId;
    /// Null for a gift that pays nothing.
    Ptr<Lootable> lootable;
};

/// The senders of one kind of gift, one entry for each gift: a friend who sent two is there twice.
class GiftCollection : public Managed {
public:
    GiftCollection(GiftDescription* description, std::vector<std::string> userIds)
        : description(description), userIds(std::move(userIds)) {}

    Ptr<GiftDescription> description;
    std::vector<std::string> userIds;
};

/// <singleusecodes>: an item that remembers the codes that have been used, up to `maxStored` of the newest.
class SingleUseCodesDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    int maxStored = 0;
};

class SingleUseCodesItem : public Item::BaseItem {
public:
    explicit SingleUseCodesItem(ItemDescription* description) : BaseItem(description) {}

    SingleUseCodesDescription* singleUseCodesDescription() const;
    /// Drops the oldest code once there are more than the description keeps.
    void AddCode(const std::string& code);
    bool IsCodeClaimed(const std::string& code) const;

    /// Oldest first.
    std::vector<std::string> claimedCodes;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};
