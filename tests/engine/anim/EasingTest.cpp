/*
 * Checks the easing curves through Easing::Evaluate from three sides: exact end values, the
 * relations between the in, out and in-out forms of a family, and a table of sampled values. The
 * relation test walks kFamilies, so a curve tied to the wrong formula shows up as a broken
 * symmetry, while the table pins the absolute shape that symmetry alone leaves open. The tests
 * share no mutable state. SCOPED_TRACE names the failing curve, because the assertions sit inside
 * loops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

struct Family {
    const char* name;
    Ease in, out, inOut;
};

const std::vector<Family> kFamilies = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Casting the counter back to Ease relies on the enumerators running without gaps from Unset
    // to InOutBounce; a curve added after InOutBounce would not be visited.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(0.0f, Easing::Evaluate(static_cast<Ease>(e), 0.0f));
        EXPECT_EQ(1.0f, Easing::Evaluate(static_cast<Ease>(e), 1.0f));
    }
}

TEST(Easing, OutIsTheMirrorOfInAndInOutJoinsTheTwoHalves) {
    // Out(t) = 1 - In(1 - t); back and elastic in-out use their own constants, so the
    // half-and-half rule is checked on the others only.
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Easing::Evaluate(f.out, t), 1.0f - Easing::Evaluate(f.in, 1.0f - t), 1e-5f);
            // The mirror check above has already run for these two families. The std::string
            // conversion makes == compare text instead of pointers.
            if (std::string(f.name) == "Elastic" || std::string(f.name) == "Back") continue;
            // For Quad, t = 0.3 expects In(0.6) / 2 = 0.18 and t = 0.7 expects 0.5 + Out(0.4) / 2
            // = 0.82; t = 0.5 takes the second branch, where Out(0) = 0 gives 0.5.
            if (t < 0.5f) EXPECT_NEAR(Easing::Evaluate(f.inOut, t), Easing::Evaluate(f.in, 2 * t) / 2, 1e-5f);
            else EXPECT_NEAR(Easing::Evaluate(f.inOut, t), 0.5f + Easing::Evaluate(f.out, 2 * t - 1) / 2, 1e-5f);
        }
    }
}

TEST(Easing, KnownValuesOfTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Back and Elastic have expected values below 0 or above 1, so Evaluate must not clamp its
    // result to that range.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Unset, 0.5f, 0.75f},  // the default is OutQuad
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutQuart, 0.8f, 0.9872f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.8f, 0.9921875f},
        {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::InOutCirc, 0.8f, 0.95825757f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.09968184f},
        {Ease::InOutBack, 0.8f, 1.09255566f},
        {Ease::InElastic, 0.8f, -0.125f},
        {Ease::OutElastic, 0.25f, 0.91161165f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.01196944f},
        {Ease::InOutElastic, 0.8f, 1.00390625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.8f, 0.88625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(c.expected, Easing::Evaluate(c.ease, c.t), 2e-5f);
    }
}
