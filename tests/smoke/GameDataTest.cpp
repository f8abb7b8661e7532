/*
 * Checks the XML game data from two sides: the audit reads the files and turns each problem into
 * its own failure, and the second test looks up record ids in what LoadReal brings in.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "tests/support/GameDataAudit.h"
#include "tests/support/GameDataFixture.h"

namespace {

std::vector<XmlElement> LoadDataFiles() {
    std::vector<XmlElement> documents;
    for (const Files::Path& file : Files::List(Files::AssetsFolder() / "data", ".xml")) {
        documents.push_back(XmlElement::Load(file));
    }
    return documents;
}

TEST(GameDataSmoke, EveryRecordIsReadWholeAndNamesOnlyWhatExists) {
    for (const std::string& problem : AuditGameData(LoadDataFiles())) {
        ADD_FAILURE() << problem;
    }
}

TEST(GameDataSmoke, ThePackedFileHoldsEveryRecord) {
    GameData::LoadReal();
    for (const XmlElement& document : LoadDataFiles()) {
        for (const XmlElement& record : document.Children()) {
            // Only direct children of a root are looked up here.
            EXPECT_TRUE(DescriptionDatabase::Contains(*ParseInt(record.AttributeOr("id")))) << record.Location();
        }
    }
}

}  // namespace
