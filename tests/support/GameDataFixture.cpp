/*
 * Turns XML snippets into registered descriptions, and descriptions back into text that a test can
 * compare. Load and LoadReal both fill the shared DescriptionDatabase, while Write and Differences
 * read just the descriptions they are given.
 */
#include "tests/support/GameDataFixture.h"

#include <gtest/gtest.h>

#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

namespace GameData {

void Load(std::string_view records) {
    // The records come without a root and XML allows one root element, hence the group around
    // them.
    const XmlElement root = XmlElement::Parse("<group>" + std::string(records) + "</group>", "test data");
    for (const XmlElement& record : root.Children()) {
        const Ptr<Description> description = XmlToTypeMappings::CreateDescriptionInstanceFromXmlName(record.Name());
        // A failed assertion returns from here: records before the unknown one stay registered,
        // and the reset below is not reached.
        ASSERT_TRUE(description) << "Unknown element <" << record.Name() << ">";
        description->SetXmlElement(record);
        DescriptionDatabase::ReplaceDescription(description);
    }
    DynamicDescriptionManager::ResetDatabases();
}

void LoadReal() {
    DynamicDescriptionManager::ReadBalanceFile(DynamicDescriptionManager::LoadBuiltInXml());
}

std::string Write(const Description& description, std::string_view elementName) {
    const XmlElement element = XmlElement::Create(elementName);
    description.AddToXmlElement(element);
    return element.ToString();
}

std::vector<std::string> Differences(const Description& newer, const Description& older) {
    DiffToolResults results;
    newer.Compare(newer, &older, results);
    std::vector<std::string> rows;
    for (const DiffToolResult& result : results) {
        rows.push_back(result.variableName + ": " + result.oldValue + " -> " + result.newValue);
    }
    return rows;
}

}  // namespace GameData
