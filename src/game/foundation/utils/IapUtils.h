#pragma once

#include <optional>
#include <vector>

class LocalPlayer;

/// Statistics of the player's purchases. Price points are US cents.
namespace IapUtils {

int GetTransactionCount(const LocalPlayer* player);
bool IsSpender(const LocalPlayer* player);
/// In US dollars.
float GetLifeTimeValue(const LocalPlayer* player);
int GetMaxPricePoint(const LocalPlayer* player);
/// That of the product bought most often; of several, the dearest.
int GetFrequentPricePoint(const LocalPlayer* player);

// Over the `defaultUSD` of some products. All give 0 for none, and drop fractions.
int GetMaxIapPricePoint(const std::vector<int>& pricePoints);
int GetAverageIapPricePoint(const std::vector<int>& pricePoints);
int GetMedianIapPricePoint(std::vector<int> pricePoints);

bool IsPricePointValid(int pricePoint, int minAmount, std::optional<int> maxAmount);

}  // namespace IapUtils
