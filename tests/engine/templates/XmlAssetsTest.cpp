#include "engine/animation/MotionClip.h"
#include "engine/animation/MotionController.h"
#include "engine/audio/Sound.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/XmlAssets.h"

#include <gtest/gtest.h>

namespace {

struct Asked {
    std::string_view folder;
    std::string_view element;
    std::string_view path;
};

// A file is parsed once for all that a frame asks of it, and dropped when the frame ends, since the clips, controllers
// and sounds made of it are kept by their own loaders.
TEST(XmlAssets, AFileReadInAnEarlierFrameIsReadAgainForWhatALaterOneAsks) {
    const XmlElement sounds = XmlAssets::File("sounds", "Ui");
    ASSERT_TRUE(sounds);
    EXPECT_EQ(XmlAssets::File("sounds", "Ui"), sounds) << "within one frame";
    ASSERT_TRUE(Sound::Load("Ui/Click"));
    ASSERT_TRUE(MotionClip::Load("Figure/Idle"));
    FrameLoop::Step();

    EXPECT_NE(XmlAssets::File("sounds", "Ui"), sounds) << "the file of an earlier frame is no longer kept";
    for (const Asked& asked : {Asked{"sounds", "sound", "Ui/Open"}, Asked{"animations", "clip", "Figure/Walk"},
                               Asked{"animations", "controller", "FigureController"}}) {
        EXPECT_TRUE(XmlAssets::Find(asked.folder, asked.element, asked.path)) << asked.path;
    }
    EXPECT_FALSE(XmlAssets::Find("sounds", "sound", "Ui/Missing"));
    FrameLoop::Step();

    EXPECT_TRUE(Sound::Load("Ui/Open"));
    const MotionClip* walk = MotionClip::Load("Figure/Walk");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->name, "Walk");
    EXPECT_TRUE(MotionController::Load("FigureController"));
}

}  // namespace
