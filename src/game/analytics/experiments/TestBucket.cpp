/*
 * Draws the installation's test bucket on first use and stores it in Prefs; the default of -1
 * marks that none is stored yet.
 */
#include "game/analytics/experiments/TestBucket.h"

#include "game/foundation/settings/Prefs.h"
#include "game/foundation/utils/RandomUtils.h"

int TestBucket::GetBucketNumber() {
    constexpr int kBucketCount = 1000;
    int bucket = Prefs::GetInt(PrefName::TestBucket, -1);
    if (bucket < 0) {
        bucket = Utils::RandomUtils::RangeInt(0, kBucketCount);
        Prefs::SetValue(PrefName::TestBucket, bucket);
    }
    return bucket;
}
