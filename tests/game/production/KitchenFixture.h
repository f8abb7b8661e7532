/*
 * Loads a small set of game data, gives the test player a stove from it and keeps the stove's food
 * building component for the tests to work on. The numbers in the XML and the constants of the
 * class name the same items and products, so the two have to change together. Tests queue products
 * through one helper and give their times as seconds from a fixed moment, which keeps them
 * independent of the clock.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "game/items/BaseItem.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "tests/support/PlayerFixture.h"

/// A player who owns a stove with three products of a minute each: soup, a feast that only events know, and air.
class KitchenFixture : public PlayerFixture {
protected:
    static constexpr int kPantry = 142002;
    static constexpr int kFridge = 142003;
    static constexpr int kLeek = 9001;
    static constexpr int kSoup = 9002;
    static constexpr int kFeast = 9003;
    static constexpr int kSoupProduct = 9102;
    static constexpr int kFeastProduct = 9103;
    static constexpr int kAirProduct = 9104;
    static constexpr int kStove = 9200;

    KitchenFixture() {
        // The definitions have to be in place before the stove is given at the end of the
        // constructor, because the stove is asked for by its id from this data.
        GameData::Load(R"(
            <productMastery id="142004"/>
            <ingredient id="9001" name="Leek" storageId="142002" producerId="74001">
              <cost><cash amount="2"/></cost><components><stackable id="1"/></components>
            </ingredient>
            <ingredient id="9002" name="Soup" storageId="142003" producerId="9200">
              <components><stackable id="1"/><product id="2" productId="9102"/></components>
            </ingredient>
            <ingredient id="9003" name="Feast" storageId="142005" producerId="9200">
              <components><stackable id="1"/><product id="2" productId="9103"/></components>
            </ingredient>
            <product id="9102" name="Soup">
              <level id="1" cookTime="PT1M"><cookLoot><entry><item itemId="9002"/></entry></cookLoot></level>
              <level id="2" exp="2" cookTime="PT45S">
                <cost><coin amount="30"/></cost>
                <cookLoot><entry><item itemId="9002" count="2"/></entry></cookLoot>
              </level>
              <level id="3" exp="6" cookTime="PT41S"/>
            </product>
            <product id="9103" name="Feast">
              <level id="1" cookTime="PT1M"><cookLoot><entry><item itemId="9003"/></entry></cookLoot></level>
            </product>
            <product id="9104" name="Air"><level id="1" cookTime="PT1M"/></product>
            <buildingItem id="9200" name="Stove" sizeX="1" sizeY="1"><components>
              <foodBuilding id="1" queueSize="2">
                <levels><level level="1"/><level level="2" masteryLevel="1"/></levels>
                <queueSlot><cost><cash amount="5"/></cost></queueSlot>
                <queueSlot>
                  <cost><coin amount="1"/></cost><requirements><playerLevelRequirement level="9"/></requirements>
                </queueSlot>
                <product id="1" productId="9102"><cost><item itemId="9001" amount="1"/></cost></product>
                <product id="2" productId="9103"><cost/></product>
                <product id="3" productId="9104"><cost/></product>
              </foodBuilding>
            </components></buildingItem>)");
        stove = Give(kStove)->FindComponent<Item::FoodBuildingComponent>();
    }

    // The moment lies 1,000,000 seconds after the Unix epoch, so At(60) is second 1,000,060 and
    // At(-1) still falls after the epoch.
    static DateTime At(double seconds) { return DateTime::UnixEpoch().AddSeconds(1'000'000 + seconds); }

    // Finds the product among those this stove lists and returns whether it could be queued. The
    // soup is priced at one leek, which this helper does not hand out, while the feast and the air
    // have an empty cost.
    bool Cook(int productId, double seconds = 0) {
        return stove->TryQueueProduct(stove->foodBuildingDescription->FindProduct(productId), At(seconds));
    }

    Ptr<Item::FoodBuildingComponent> stove;
};
