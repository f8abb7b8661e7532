/*
 * Runs the "sheet" command through CommandRunner in a running game and checks the three things it
 * leaves behind: a line of text for each model, the picture file, and the errors. Each test enters
 * the world first, then sends one-line scripts through a shared helper. The filters tried are
 * single ids, a range of ids, a folder and the word "neighbours".
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "tests/support/Journey.h"
#include "tools/drive/CommandRunner.h"

using testing::HasSubstr;

namespace {

class ModelSheet : public Journey {
protected:
    /// Runs one sheet command on that file; false when it failed.
    bool Sheet(const Files::Path& file, const std::string& filters) {
        std::istringstream script("sheet " + file.string() + " " + filters);
        // Errors start afresh with each command, but output piles up, so a test that runs several
        // clears it between them.
        errors.str("");
        return CommandRunner(game, output).RunAll(script, errors);
    }

    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(ModelSheet, NamesEveryModelOfWhatItIsAskedForAndDrawsACellForEach) {
    EnterWorld();
    const Files::Path file = Files::DataFolder() / "sheet.png";
    ASSERT_TRUE(Sheet(file, "1503 204021")) << errors.str();
    EXPECT_EQ(output.str(),
              "1503 Marigold: Actors/Human\n"
              "204021 Mailbox: Buildings/Social/Mailbox\n"
              "204021 Mailbox: Buildings/Social/MailboxFull\n")
        << "a building's other looks come with it, and in the order of the ids";
    const Image sheet = Image::Load(file).value();
    // Three models were named, so three cells of 256 pixels lie side by side, 768 in all.
    EXPECT_EQ(sheet.Width(), 3 * 256);
    // The first cell spans 0 to 255, so 128 is its middle and 1 is its corner.
    EXPECT_NE(sheet.At(128, 128), sheet.At(1, 1)) << "Marigold stands in the middle of her cell";

    // Without this, Marigold's line from the first command would still be there and fail the check
    // for her absence below.
    output.str("");
    ASSERT_TRUE(Sheet(file, "Buildings/Social"));
    EXPECT_THAT(output.str(), HasSubstr("204021 Mailbox: Buildings/Social/MailboxFull\n"));
    EXPECT_THAT(output.str(), testing::Not(HasSubstr("Marigold"))) << "a folder takes only what has a model in it";

    output.str("");
    ASSERT_TRUE(Sheet(file, "neighbours")) << errors.str();
    EXPECT_THAT(output.str(), testing::StartsWith("1501 townPosy: Actors/Human\n"))
        << "the server's neighbours, in the figure of the players whom they stand for";
    EXPECT_EQ(std::ranges::count(output.str(), '\n'), 23);

    EXPECT_FALSE(Sheet(file, "9-1"));
    EXPECT_THAT(errors.str(), HasSubstr("ends before it begins"));
    EXPECT_FALSE(Sheet(file, "1-2"));
    EXPECT_THAT(errors.str(), HasSubstr("No building or character"));
}

TEST_F(ModelSheet, FailsLoudlyForABuildingWithNoModelAndStillDrawsTheOthers) {
    ChangeGameData(R"(<buildingItem id="204990" name="Lantern" prefab="Buildings/Social/Lantern" sizeX="1" sizeY="1"
                                     itemType="Hidden"/>)");
    EnterWorld();
    const Files::Path file = Files::DataFolder() / "sheet.png";
    // The range takes in both its ends: the Mailbox opens it and the Lantern closes it.
    EXPECT_FALSE(Sheet(file, "204021-204990"));
    EXPECT_THAT(output.str(), HasSubstr("204990 Lantern: Buildings/Social/Lantern is missing\n"));
    EXPECT_THAT(output.str(), HasSubstr("204021 Mailbox: Buildings/Social/Mailbox\n"));
    // The total is left open, so that buildings added between the two ids don't break the test.
    EXPECT_THAT(errors.str(), testing::MatchesRegex("line 1: .*: 1 of the [0-9]+ models are missing\n"));
    EXPECT_TRUE(Image::Load(file).has_value()) << "the sheet is drawn all the same";
}

}  // namespace
