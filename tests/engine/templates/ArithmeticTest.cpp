/*
 * Puts each formula into a template as the x of an object's position, builds it and reads the
 * number back from the object.
 */
#include "engine/base/Log.h"
#include "engine/templates/Template.h"

#include <gtest/gtest.h>

namespace {

// The formula also serves as the template's name, so each case defines a template of its own.
SceneObject* Build(const std::string& formula) {
    Templates::Define(formula, R"(<object at="${)" + formula + R"(} 0 0">
        <param name="width" default="3.6"/><param name="half" default="${width / 2}"/><param name="sign"/></object>)");
    return Instantiate(formula);
}

TEST(Arithmetic, TemplatesWorkOutFormulas) {
    // With width 3.6, half is 1.8, so the second case is -(1.8 - 0.8) * 2 = -2. The slope is in
    // degrees: 5 + 45 = 50. As sign has no default, has(sign) counts 0.
    const std::pair<const char*, float> cases[] = {
        {"1 + 2 * 3 - 4", 3},     {"-(half - 0.8) * 2", -2},         {"floor(width / 1.2)", 3},
        {"max(1, min(5, 2))", 2}, {"hypot(3, 4) + slope(1, 1)", 50}, {"has(sign) + 2 * has(width)", 2},
    };
    for (const auto& [formula, value] : cases) {
        const SceneObject* built = Build(formula);
        ASSERT_TRUE(built) << formula;
        EXPECT_NEAR(built->LocalPosition().x, value, 1e-4f) << formula;
    }
    for (const char* formula : {"1 +", "(1", "1 2", "1 / 0", "depth + 1", "sign + 1", "cube(1, 2)"}) {
        EXPECT_FALSE(Build(formula)) << formula;
        EXPECT_EQ(Log::TakeFailures().size(), 1U) << formula;
    }
}

}  // namespace
