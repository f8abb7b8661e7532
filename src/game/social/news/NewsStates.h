#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/items/BaseItem.h"

class NewsDescription;
class NewsStateNode;

/// <newsStates>: the item that remembers, for each news, what the player has done with it.
class NewsStatesDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

namespace Item {

/// One news, for one player: when it was last read, how often its link was used, and how often and when the newsstand
/// opened by itself on it. The epoch means never.
class NewsState : public Managed {
public:
    /// Read within the window that started at `activeStart`, or at all without one.
    bool IsRead(std::optional<DateTime> activeStart) const;

    Ptr<NewsStateNode> WriteSaveData() const;
    void ReadSaveData(const NewsStateNode& node);

    int newsDescriptionId = 0;
    DateTime lastReadTime = DateTime::UnixEpoch();
    int clickCount = 0;
    DateTime lastAutoShowTime = DateTime::UnixEpoch();
    int autoShowCount = 0;
};

/// The states of every news that the player has seen. Changes stay here until NotifyServer journals the whole item.
class NewsStatesItem : public BaseItem {
public:
    explicit NewsStatesItem(ItemDescription* description) : BaseItem(description) {}

    NewsState* GetState(int newsDescriptionId) const;
    NewsState* GetOrCreateState(int newsDescriptionId);
    bool RemoveState(int newsDescriptionId);
    /// Forgets the news that the document no longer has, and journals that once.
    void RemoveInvalidStates(const std::vector<Ptr<NewsDescription>>& newsDescriptions);
    bool IsRead(const NewsDescription& news, DateTime now) const;
    bool CanAutoShow(const NewsDescription& news, DateTime now) const;
    /// Counts the auto-show when it may happen.
    bool TryAutoShow(const NewsDescription& news, DateTime now);
    /// Journals "UpdateNewsStates" with the whole item.
    void NotifyServer();

    const std::map<int, Ptr<NewsState>>& States() const { return states; }

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::map<int, Ptr<NewsState>> states;
};

}  // namespace Item
