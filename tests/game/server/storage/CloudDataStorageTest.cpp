/*
 * Lets several devices in one process exchange saves through a shared string that plays the cloud.
 * A save is stamped and pushed, and a pull merges the shared bundle into the local one and reports
 * the outcome through an event. Whether a merge updates, does nothing or conflicts depends on
 * which saves each device had seen before its own. The clock moves a second before each save,
 * which keeps the stamps in order.
 */
#include "game/server/storage/cloud/CloudDataStorage.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Preferences.h"
#include "game/server/storage/MemoryDataStorages.h"

namespace {

using Outcome = CloudData::MergeOutcome;

/// One device, whose cloud is a string that it shares with the others.
class Handset : public CloudDataStorage {
public:
    Handset(DataStorage& disk, std::string& cloud) : CloudDataStorage(disk), cloud(cloud) {
        cloudDataReadyEvent.Subscribe(this, [this](Outcome merged) { outcome = merged; });
    }

    // Reports the data as ready at once, so the merge is over when this returns. Pull relies on
    // that, as it returns the outcome the event has just stored.
    void PullFromCloud() override { OnCloudDataReady(); }

    Outcome Pull() {
        PullFromCloud();
        return outcome;
    }

    void Save(std::string_view dish) {
        Clock::Advance(TimeSpan::FromSeconds(1));
        WriteAllText("dish", dish);
        Flush();
    }

    // While false, pushed bytes are dropped without an error, and the save exists on the device
    // alone.
    bool isOnline = true;

private:
    CloudData ReadCloudData() override {
        CloudData data("", "");
        data.ReadData(cloud);
        return data;
    }

    void PushToCloud(const std::string& bytes) override {
        if (isOnline) {
            cloud = bytes;
        }
    }

    std::string& cloud;
    Outcome outcome = Outcome::NoChange;
};

class CloudDataStorageTest : public testing::Test {
protected:
    // Runs even if an ASSERT leaves the test early, so the moved clock does not reach later tests.
    ~CloudDataStorageTest() override { Clock::Reset(); }

    Ptr<Handset> Start(std::string_view deviceKey, DataStorage& disk) {
        // The key is shared by the whole process, so it must be set before the handset is made.
        // Each handset then has its own identity, though the next Start overwrites the key.
        Preferences::SetString("UniqueDeviceKey", deviceKey);
        return Make<Handset>(disk, cloud);
    }

    // The cloud and the phone's disk must be declared before the handsets, because their
    // initialisers use them.
    std::string cloud;
    Ptr<DataStorage> phoneDisk = Make<DebugDataStorage>();
    Ptr<Handset> phone = Start("phone", *phoneDisk);
    Ptr<Handset> tablet = Start("tablet", *Make<DebugDataStorage>());
};

TEST_F(CloudDataStorageTest, ASaveTravelsToTheOtherDeviceAndBack) {
    phone->Save("soup");
    EXPECT_EQ(phone->Pull(), Outcome::NoChange);
    EXPECT_EQ(tablet->Pull(), Outcome::Updated);
    EXPECT_EQ(tablet->ReadAllText("dish"), "soup");

    tablet->isOnline = false;
    tablet->Save("stew");
    tablet->isOnline = true;
    // The tablet finds its own copy newer and sends it during this pull. That is why the phone is
    // updated next, without another save on the tablet.
    EXPECT_EQ(tablet->Pull(), Outcome::NewerThanIncoming);
    EXPECT_EQ(phone->Pull(), Outcome::Updated);
    // A new handset on the same disk shows that the merged data was stored and not just held in
    // memory.
    EXPECT_EQ(Start("phone", *phoneDisk)->ReadAllText("dish"), "stew");
}

TEST_F(CloudDataStorageTest, AConflictKeepsBothCopiesUntilItIsResolved) {
    for (const bool useLocal : {true, false}) {
        phone->Save("soup");
        tablet->Pull();
        // Both this stew and the phone's offline pie build on the same soup. Neither device has
        // seen the other's save, which is what makes it a conflict.
        tablet->Save("stew");
        phone->isOnline = false;
        phone->Save("pie");
        phone->isOnline = true;
        ASSERT_EQ(phone->Pull(), Outcome::InConflict);

        const std::string before = cloud;
        // While the conflict is open, saving must not push, or the tablet's copy in the cloud
        // would be lost before a choice is made.
        phone->Save("pie");
        EXPECT_EQ(cloud, before);

        phone->ResolveConflict(useLocal);
        EXPECT_EQ(phone->Pull(), Outcome::NoChange);
        tablet->Pull();
        EXPECT_EQ(phone->ReadAllText("dish"), useLocal ? "pie" : "stew");
        EXPECT_EQ(tablet->ReadAllText("dish"), phone->ReadAllText("dish"));
    }
}

TEST_F(CloudDataStorageTest, ABundleOfANewerGameIsRefused) {
    // Minor version 10 is higher than 9 as a number, though text order would say otherwise.
    EXPECT_EQ(CloudData("phone", "1.9").TryToMerge(CloudData("tablet", "1.10")), Outcome::GameVersionMismatch);
}

TEST_F(CloudDataStorageTest, OnlyTheNewestStampsOfOtherDevicesAreKept) {
    CloudData oldest("own", "1");
    oldest.IncrementVersion();
    // Makes one device more than the limit, each stamped later than the last. Together with "own"
    // that is two too many, so "0" and "1" go, and "own" stays although it is the oldest.
    for (int index = 0; index <= CloudData::MAX_DEVICE_COUNT; ++index) {
        Clock::Advance(TimeSpan::FromSeconds(1));
        CloudData other(std::to_string(index), "1");
        other.IncrementVersion();
        oldest.MergeRemoteDeviceVersionsFrom(other);
    }
    oldest.Serialize();
    EXPECT_EQ(oldest.Versions().Size(), CloudData::MAX_DEVICE_COUNT);
    EXPECT_TRUE(oldest.Versions().Contains("own"));
    EXPECT_FALSE(oldest.Versions().Contains("1"));
    EXPECT_TRUE(oldest.Versions().Contains("2"));
}

}  // namespace
