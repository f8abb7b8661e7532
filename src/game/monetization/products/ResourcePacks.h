#pragma once

#include <string>

#include "game/items/kinds/ResourcePackDescription.h"

/// <cashPack>
class CashPackDescription : public ResourcePackDescription {
public:
    int GetAmount() const override;
    /// Localised already.
    std::string Name() const override;
};

/// <coinPack>: coins that are sold for a cost in the game's own currencies.
class CoinPackDescription : public ResourcePackDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetAmount() const override;
    /// Localised already.
    std::string Name() const override;

    std::string bgSprite;
};
