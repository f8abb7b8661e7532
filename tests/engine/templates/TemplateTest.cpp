/*
 * Defines small XML templates in code, instantiates them and looks at the component fields that
 * come out. A shelf component with one field of each kind stands in for real components, and a
 * cupboard template made anew for each test is the base that others build on, clone or misuse.
 * Broken templates are checked through the failures they log.
 */
#include "engine/templates/Template.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/scene/Layers.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/OperationCall.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Shelf : Component {
    struct Jar {
        int spoons = 0;
        Ref<SceneObject> lid;

        void DeclareFields(Fields& fields) {
            fields.Add("spoons", spoons);
            fields.Add("lid", lid);
        }
    };

    void DeclareFields(Fields& fields) override {
        fields.Add("caption", caption);
        fields.Add("height", height);
        fields.Add("jars", jars);
        fields.Add("neighbours", neighbours);
        fields.Add("spare", spare);
        fields.Add("onTap", onTap);
        fields.Operation("Raise", &Shelf::Raise);
    }

    // An empty height counts as 0, so raising by 2 gives 2, and a height that is still empty shows
    // that nothing raised this shelf.
    void Raise(int by) { height = height.value_or(0) + by; }

    std::string caption;
    std::optional<int> height;
    std::vector<Jar> jars;
    std::vector<Ref<Shelf>> neighbours;
    Template spare;
    OperationCall onTap;
};

class TemplateTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterComponent<Shelf>("TestShelf");
        // The repeat makes two objects, Low at (1, 0, 0) and Low2 one step further at (1, 2, 0),
        // which is how "@Low2" finds its target. The onTap of Top reaches up to the shelf on the
        // root.
        Templates::Define("Test/Cupboard", R"x(
            <object>
              <param name="wood" default="oak"/>
              <param name="top" to="Top/TestShelf.caption"/>
              <TestShelf caption="of $wood" neighbours="@Top, @Low2" spare="@Top">
                <jars><jar spoons="3" lid="@Low"/></jars>
              </TestShelf>
              <object name="Top"><TestShelf onTap="@...Raise(2)"/></object>
              <object name="Low" at="1 0" repeat="2" step="0 2 0"><TestShelf/></object>
            </object>)x");
    }
};

TEST_F(TemplateTest, ATemplateChangesTheOneItIsBuiltOn) {
    // Only wood is a declared parameter here. The height goes to the root's own shelf, and the
    // nested object named Low changes the inherited Low instead of adding another.
    Templates::Define("Test/Pantry", R"(
        <object from="Test/Cupboard" wood="pine" height="4"><object name="Low" caption="flour"/></object>)");
    Templates::Define("Test/Kitchen", R"(<object layer="Ground"><object from="Test/Pantry" top="jam"/></object>)");

    // The Kitchen's root has no shelf, so the one returned sits on the nested object. Its top
    // parameter passes through Pantry to the Cupboard that declares it.
    const auto* pantry = Instantiate<Shelf>("Test/Kitchen");
    EXPECT_EQ(pantry->caption, "of pine");
    EXPECT_EQ(pantry->height, 4);
    EXPECT_EQ(pantry->neighbours[0]->caption, "jam");
    EXPECT_EQ(pantry->jars[0].lid->Get<Shelf>()->caption, "flour");
    EXPECT_EQ(pantry->neighbours[1]->Object()->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(pantry->neighbours[1]->Object()->Layer(), Layers::Named("Ground"));
}

TEST_F(TemplateTest, ACloneRefersToItsOwnPartsAndKeepsOuterReferences) {
    auto* first = Instantiate<Shelf>("Test/Cupboard");
    // The second jar's lid lies outside the cupboard, while the first one's lid is a part of it. A
    // clone must redirect the first to its own Low and leave the second alone.
    first->jars.push_back({1, SceneObject::Create("Outside")});

    auto* second = Instantiate<Shelf>(first->Object());
    EXPECT_EQ(second->jars[0].lid, second->Object()->FindChild("Low"));
    EXPECT_EQ(second->jars[1].lid, first->jars[1].lid);
    EXPECT_EQ(second->spare.Source(), second->Object()->FindChild("Top"));
    // The call is made through the clone's Top, so it must raise the clone's root. Had the
    // operation kept its old target, the first shelf would have the height.
    second->neighbours[0]->onTap.Invoke();
    EXPECT_EQ(second->height, 2);
    EXPECT_FALSE(first->height);
}

TEST_F(TemplateTest, OnlyTheGallerysCopyKeepsTheSamples) {
    Templates::Define("Test/Larder", R"(
        <object>
          <object name="Shelves">
            <object name="Sample" tag="GallerySample"><TestShelf caption="jam"/></object>
            <object name="Sample2" tag="GallerySample"/>
          </object>
        </object>)");
    const SceneObject* played = Instantiate("Test/Larder");
    EXPECT_EQ(played->FindChild("Shelves")->ChildCount(), 0);
    const SceneObject* pictured = InstantiateWithSamples("Test/Larder", nullptr);
    EXPECT_FALSE(pictured->IsActiveSelf()) << "for the gallery to strip before any hook runs";
    EXPECT_EQ(pictured->FindChild("Shelves")->ChildCount(), 2);
}

TEST_F(TemplateTest, UnknownPathsGiveNothing) {
    EXPECT_FALSE(Instantiate("Test/Nowhere"));
    EXPECT_FALSE(Instantiate("../palette"));
    Templates::Define("Test/Hopeful", R"(<object><TestShelf spare="Test/Nowhere"/></object>)");
    // Loading is enough to note the path that leads nowhere; the spare is not instantiated for it.
    Templates::Load("Test/Hopeful");
    EXPECT_THAT(Templates::DanglingPaths(), ElementsAre(HasSubstr("Test/Nowhere")));
}

TEST_F(TemplateTest, ABrokenTemplateNamesItsFileLineAndField) {
    // The last count still fits a 32-bit int, so reading the number is not enough to refuse it.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Shelves/>)", "<Shelves>"},
        {R"(<TestShelf colour="red"/>)", "colour"},
        {R"(<TestShelf height="tall"/>)", "height"},
        {R"(<TestShelf neighbours="@Nobody"/>)", "neighbours"},
        {R"(<TestShelf onTap="TestShelf.Lower"/>)", "onTap"},
        {R"(<object at="here"/>)", "at"},
        {R"(<object from="Test/Nowhere"/>)", "from"},
        {R"(<object from="Test/Cupboard" metal="tin"/>)", "metal"},
        {R"(<object from="Test/Broken"/>)", "<object> is built on itself"},
        {R"(<object repeat="2000000000"/>)", "repeat"},
    };
    for (const auto& [content, field] : cases) {
        Templates::Define("Test/Broken", "<object>" + content + "</object>");
        EXPECT_FALSE(Instantiate("Test/Broken"));
        EXPECT_THAT(Log::TakeFailures(), ElementsAre(HasSubstr("Test/Broken.xml:1: " + field)));
    }
}

}  // namespace
