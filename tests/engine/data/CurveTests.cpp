#include <gtest/gtest.h>

#include "engine/data/Curve.h"

using Engine::Curve;
using Engine::Keyframe;

TEST(CurveTest, EvaluatesByTime) {
    Curve line = Curve::Line(1, 10, 3, 20);
    // A smooth curve with flat tangents eases: slow at both ends, exact in the middle.
    Curve ease({{0, 0, 0, 0}, {2, 1, 0, 0}});
    // Tangents equal to the chord's slope give a straight segment.
    Curve sloped({{0, 0, 0, 0.5f}, {2, 1, 0.5f, 0}});
    struct Case {
        const Curve& curve;
        float time;
        float expected;
    } cases[] = {
        {line, 0, 10},         {line, 1, 10},         {line, 2, 15},          {line, 2.5f, 17.5f},
        {line, 9, 20},         {ease, 1, 0.5f},       {ease, 0.5f, 0.15625f}, {ease, 1.5f, 0.84375f},
        {sloped, 0.5f, 0.25f}, {sloped, 1.5f, 0.75f},
    };
    for (auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_EQ(Curve::Constant(4).Evaluate(-3), 4);
}

TEST(CurveTest, KeysStayInTimeOrder) {
    Curve curve({{2, 20, 0, 0}, {0, 0, 0, 0}}, true);
    EXPECT_EQ(curve.AddKey({1, 5, 0, 0}), 1u);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(curve.StartTime(), 0);
    EXPECT_EQ(curve.EndTime(), 2);
}
