/*
 * Looks up components by class, base class or interface, and objects by name, path or tag, in one
 * small tree of kitchen things. One branch of the tree is inactive, so each search also shows
 * whether it passes over what is switched off. The last tests cover timed destruction and turning
 * an object around a point.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Not a component itself, so a result of this type needs a dynamic_cast to reach its object.
struct Edible {
    virtual ~Edible() = default;
};

// The interface is the second base, so a pointer to it differs from the pointer to the component.
class Dish : public Component, public Edible {};
class Soup : public Dish {};
class Spoon : public Component {};

/// kitchen(Dish) / shelf(inactive; Soup) / jar(Soup), and kitchen / pot(Soup, Spoon) / lid(Dish)
class SearchTest : public testing::Test {
protected:
    SearchTest() {
        kitchen->Add<Dish>();
        shelf->Add<Soup>();
        jar->Add<Soup>();
        pot->Add<Soup>();
        pot->Add<Spoon>();
        lid->Add<Dish>();
        // Hides the jar below it as well, although the jar's own switch stays on.
        shelf->SetActive(false);
        kitchen->SetTag("Room");
        lid->SetTag("Room");
    }

    static std::vector<std::string> Names(const auto& components) {
        std::vector<std::string> names;
        for (const Component* component : components) {
            names.push_back(component->Object()->Name());
        }
        return names;
    }

    // Initialised in this order before the constructor's body runs, so each parent has to stand
    // above its children.
    SceneObject* kitchen = SceneObject::Create("kitchen");
    SceneObject* shelf = SceneObject::Create("shelf", kitchen);
    SceneObject* jar = SceneObject::Create("jar", shelf);
    SceneObject* pot = SceneObject::Create("pot", kitchen);
    SceneObject* lid = SceneObject::Create("lid", pot);
};

TEST_F(SearchTest, ComponentsAreFoundByClassBaseOrInterfaceDepthFirst) {
    EXPECT_THAT(Names(kitchen->GetAllInChildren<Dish>()), ElementsAre("kitchen", "pot", "lid"));
    EXPECT_THAT(Names(kitchen->GetAllInChildren<Dish>(Inactive::Include)),
                ElementsAre("kitchen", "shelf", "jar", "pot", "lid"));
    // The shelf comes first in the tree but is inactive, so the pot's soup is the first one found.
    EXPECT_EQ(kitchen->GetInChildren<Soup>()->Object(), pot);
    EXPECT_EQ(kitchen->GetInChildren<Soup>(Inactive::Include)->Object(), shelf);
    // The search upwards begins with the object itself.
    EXPECT_EQ(dynamic_cast<Component*>(lid->GetInParents<Edible>())->Object(), lid);
    EXPECT_EQ(lid->GetInParents<Spoon>()->Object(), pot);
    // Skipping leaves out the shelf but not the jar, where the search starts. Upwards, unlike
    // downwards, the default includes inactive objects.
    EXPECT_THAT(Names(jar->GetAllInParents<Dish>(Inactive::Skip)), ElementsAre("jar", "kitchen"));
    EXPECT_THAT(Names(jar->GetAllInParents<Dish>()), ElementsAre("jar", "shelf", "kitchen"));
    EXPECT_EQ(jar->GetInChildren<Soup>()->Object(), jar);
    EXPECT_EQ(pot->Get<Dish>(), pot->Get<Soup>());
    EXPECT_EQ(pot->Get<Edible>(), pot->Get<Soup>());
    EXPECT_EQ(pot->GetAll<Component>().size(), 2U);
}

TEST_F(SearchTest, AClassThatOneSearchMissedIsStillFoundByAnotherAndItsSubclassesToo) {
    // Each look-up misses on a class that a later one must find: a soup is no spoon but is edible, a plain dish is no
    // soup but a soup is one.
    EXPECT_EQ(jar->Get<Spoon>(), nullptr);
    EXPECT_NE(jar->Get<Edible>(), nullptr);
    EXPECT_EQ(lid->Get<Soup>(), nullptr);
    EXPECT_EQ(lid->GetInParents<Soup>()->Object(), pot);
    EXPECT_EQ(kitchen->GetInChildren<Soup>()->Object(), pot);
    EXPECT_EQ(pot->Get<Spoon>()->Object(), pot);
    EXPECT_EQ(dynamic_cast<Component*>(pot->Get<Edible>()), pot->Get<Soup>());
    // Later searches answer from what the first one found out: the same part of the same component, which for an
    // interface that is not the first base lies further in.
    for (int search = 0; search < 2; ++search) {
        EXPECT_EQ(pot->Get<Edible>(), static_cast<Edible*>(pot->Get<Soup>()));
        EXPECT_EQ(lid->GetInParents<Edible>(), static_cast<Edible*>(lid->Get<Dish>()));
        // The spoon was added to the pot last, so it is the last of its components.
        EXPECT_EQ(pot->Get<Spoon>(), pot->GetAll<Component>().back());
    }
    // The lid had no soup in the searches above, and what they found out mustn't hide the one
    // added now.
    lid->Add<Soup>();
    EXPECT_EQ(lid->GetInParents<Soup>()->Object(), lid);
    EXPECT_THAT(Names(kitchen->GetAllInChildren<Soup>()), ElementsAre("pot", "lid"));
}

TEST_F(SearchTest, ObjectsAreFoundByNamePathAndTagWhileActive) {
    EXPECT_EQ(Scenes::Find("lid"), lid);
    // A path needn't begin at a root object.
    EXPECT_EQ(Scenes::Find("pot/lid"), lid);
    EXPECT_EQ(Scenes::Find("kitchen/pot/lid"), lid);
    EXPECT_EQ(Scenes::Find("jar"), nullptr);
    // Searches that start from an object find inactive ones too. This one takes a path from the
    // object's direct children, so the bare name of a grandchild fails further down.
    EXPECT_EQ(kitchen->FindChild("shelf/jar"), jar);
    EXPECT_EQ(kitchen->FindDescendant("jar"), jar);
    EXPECT_EQ(kitchen->FindChild("jar"), nullptr);
    EXPECT_EQ(Scenes::FindWithTag("Room"), kitchen);
    EXPECT_THAT(Scenes::FindAllWithTag("Room"), ElementsAre(kitchen, lid));
    EXPECT_THAT(Scenes::FindAllWithTag("Cellar"), IsEmpty());
}

TEST_F(SearchTest, AnObjectTimedToDieIsGoneAfterItsGameTime) {
    const Ref<SceneObject> watched = lid;
    DestroyAfter(lid, 1);
    FrameLoop::Step(0.5f);
    EXPECT_TRUE(watched);
    // The two halves add up to exactly 1, and reaching the time is enough.
    FrameLoop::Step(0.5f);
    EXPECT_FALSE(watched);
    EXPECT_EQ(pot->ChildCount(), 0);
}

TEST_F(SearchTest, RotatingAroundAPointMovesAndTurnsTheObject) {
    pot->SetPosition({2, 0, 0});
    pot->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // A quarter turn about y carries the x axis onto negative z, at the same distance of 2 from
    // the centre.
    EXPECT_LT(glm::distance(pot->Position(), Vec3(0, 0, -2)), 1e-5);
    EXPECT_NEAR(pot->Euler().y, 90, 1e-3);
    pot->RotateAround({0, 0, 0}, {0, 1, 0}, -180);
    // 90 - 180 is -90, which is read back as 270.
    EXPECT_NEAR(pot->Euler().y, 270, 1e-3);
}

}  // namespace
