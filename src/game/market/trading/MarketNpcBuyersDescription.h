#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// One <npcBuyer>: a character of the town who buys the player's goods.
class MarketNpcBuyerEntryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    float weight = 0;
    /// The character shown as the buyer.
    int npcId = 0;
};

/// A rule of how long the characters wait before they buy, by how dear a sale is. The server keeps these; the record
/// holds a place for them, and the game makes none.
class MarketNpcBuyRuleEntry : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int maxPricePercentage = 0;
    int incrementHours = 0;
};

/// <marketBuyers>: the characters who buy the player's ingredients once a sale has waited, in the one record 500001.
class MarketNpcBuyersDescription : public Description {
public:
    static constexpr int ID = 500001;
    /// A buyer of this weight is always among those picked from.
    static constexpr int MAX_WEIGHT = 100;

    static MarketNpcBuyersDescription* Get();

    void DeclareFields(XmlFields& fields) override;

    /// The id of a buyer entry picked by weight, or 0 when there is none.
    int SelectRandomBuyer();
    /// Null when none has that id.
    MarketNpcBuyerEntryDescription* GetBuyer(int entryId) const;

    std::vector<Ptr<MarketNpcBuyerEntryDescription>> buyerEntries;
    std::vector<float> buyerWeights;
    int currentBuyerIndex = 0;
    /// The server's: the game leaves both empty.
    std::vector<Ptr<MarketNpcBuyRuleEntry>> buyRules;
    int baseIncrementHours = 0;
};
