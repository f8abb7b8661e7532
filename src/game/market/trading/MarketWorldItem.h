#pragma once

#include <string>
#include <vector>

#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"

namespace Item {
class Appointment;
}

/// <marketWorld>: the world market of strangers' stalls, in the one record 510001.
class MarketWorldDescription : public ItemDescription {
public:
    static constexpr int ID = 510001;

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    int maxEntries = 0;
    /// In seconds: the time between free refreshes.
    int refreshTime = 0;
    int cleanPreviousUserIdsTime = 0;
};

/// The player's world market: when it may next be refreshed for free.
class MarketWorldItem : public Item::BaseItem {
public:
    explicit MarketWorldItem(ItemDescription* description);

    /// The local player's, or null.
    static MarketWorldItem* GetMarketWorldItem();
    /// Adds it with its timer run out, so that the first refresh is free, and journals "CreateMarketWorldItem".
    static MarketWorldItem* CreateMarketWorld();

    MarketWorldDescription* marketWorldDescription() const;

    Ptr<Item::Appointment> refreshAppointment;
    std::vector<std::string> userIds;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};
