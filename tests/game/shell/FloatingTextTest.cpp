/*
 * Checks the texts that float up from a hit: wording, colour, size, position and lifetime. A test
 * hits the victim through GetDamage or calls DamageOverlay, Show or ShowImg directly; the pool
 * then activates an item, which rises, fades and switches itself off as world time runs. Shown
 * lists the active items and HideAll clears them, so tests that show texts in rounds call HideAll
 * in between. Screen positions come from the overlay camera held by bars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackInfo.h"
#include "game/scenes/OverlayBuilder.h"
#include "game/shell/UIOverlayState.h"
#include "game/shell/UITextOverlayState.h"
#include "tests/game/combat/LifeFixture.h"

namespace {

using engine::BigInteger;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// A battle with the text pool of the battle scene (label, icon, fade group), a player victim
// and an enemy attacker next to it, both without armour.
class FloatingText : public LifeFixture {
protected:
    UIOverlayState* pool = nullptr;
    HeroStateControl* victim = nullptr;
    HeroStateControl* attacker = nullptr;

    // The base SetUp comes first, since the units are placed in the battle it prepares. With
    // armour and resistance at 0 a hit of 150 is shown as 150, and with 100 hit points that hit
    // kills while one of 10 does not.
    void SetUp() override {
        LifeFixture::SetUp();
        pool = OverlayBuilder::Texts(nullptr);

        victim = Body("Victim", true, 0.0f);
        attacker = Body("Attacker", false, 1.0f);
        for (HeroStateControl* unit : {victim, attacker}) {
            SetBase(unit->heroAbillity.get(), UnitStatsType::Armor, 0.0f);
            SetBase(unit->heroAbillity.get(), UnitStatsType::Regist, 0.0f);
        }
        victim->heroAbillity->maxHP = 100;
        victim->heroAbillity->curHP = 100;
    }

    // Keeps pool order, so index 0 is sure to be the latest text only when nothing else is
    // showing.
    std::vector<UITextOverlayState*> Shown() const {
        std::vector<UITextOverlayState*> shown;
        for (const auto& item : pool->overlayItemList) {
            if (item && item->IsActive()) shown.push_back(item.get());
        }
        return shown;
    }

    // An inactive item is free for reuse, so the next text shown is again the only one that Shown
    // returns.
    void HideAll() {
        for (const auto& item : pool->overlayItemList) item->gameObject()->SetActive(false);
    }

    // srcUnit is needed because GetDamage checks the attacker's distance and drops a hit from too
    // far away. critical is a factor and counts as critical only above 1.
    AttackInfoHandle Hit(int damage, int magic, float critical = 0.0f, float lucky2 = 0.0f) {
        AttackInfoHandle hit = AttackInfo::Create(BigInteger(damage), BigInteger(magic), 0, 0, critical, lucky2, "");
        hit->srcUnit = attacker;
        return hit;
    }

    // Where a text shown at `at` starts: 0.6 above it and a little more for the frame.
    static float StartHeight(float at) { return at + 0.6f + 0.25f * engine::Time::deltaTime; }
};

TEST_F(FloatingText, TheDamageColourIsCriticalThenLuckyThenNormal) {
    struct Case {
        const char* what;
        float critical, lucky2;
        Color expected;
    };
    // The first row sets both flags to show that critical wins over lucky. The third fixes the
    // limit: a factor of exactly 1.0 is still a normal hit.
    const Case cases[] = {
        {"a critical hit that is also lucky", 1.5f, 0.5f, pool->criticalColor},
        {"lucky only", 1.0f, 0.5f, pool->lucky2Color},
        {"a critical factor of 1 is no critical", 1.0f, 0.0f, pool->normalColor},
        {"neither", 0.0f, 0.0f, pool->normalColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HideAll();
        // The number shown comes from the arguments, as the hit itself carries 0 damage. 1234567
        // is cut to three decimals, not rounded: 1.234M, where rounding would give 1.235M.
        victim->DamageOverlay(*Hit(0, 0, c.critical, c.lucky2), BigInteger(1234567), BigInteger(0), false);
        const auto shown = Shown();
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ("1.234M", shown[0]->label->text);
        EXPECT_EQ(c.expected, shown[0]->label->color);
        EXPECT_EQ(50, shown[0]->label->fontSize) << "every damage text punches in";
    }
}

TEST_F(FloatingText, AKillingHitWithPhysicalAndMagicDamageStacksThreeTextsOverTheCollider) {
    const Vector3 center = victim->GetComponent<engine::Collider>()->bounds().center();
    victim->GetDamage(Hit(150, 40));
    ASSERT_TRUE(victim->isDying);
    const auto shown = Shown();
    ASSERT_EQ(3u, shown.size());
    struct Want {
        const char* text;
        Color color;
        float above;
    };
    // Rows stand in the order the texts appear: physical damage at the collider's centre, magic
    // 1.5 above it and the kill text 2.0 above it.
    const Want wants[] = {{"150", pool->normalColor, 0.0f}, {"40", pool->magicColor, 1.5f},
                          {"Execution", pool->normalColor, 2.0f}};
    // Turns screen pixels into units of a canvas 1920 wide. On a screen 960 wide k would be 2, and
    // a point at x = 100 would land at 200. Height uses the same factor.
    const float k = 1920.0f / static_cast<float>(engine::Screen::width);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(wants[i].text);
        EXPECT_EQ(wants[i].text, shown[i]->label->text);
        EXPECT_EQ(wants[i].color, shown[i]->label->color);
        EXPECT_NEAR(center.x, shown[i]->targetPos.x, 1e-4f);
        EXPECT_NEAR(StartHeight(center.y + wants[i].above), shown[i]->targetPos.y, 1e-4f);
        EXPECT_NEAR(center.z, shown[i]->targetPos.z, 1e-4f);
        // On the overlay canvas at the screen point, flat (z 0).
        const Vector3 s = bars->curCamara->WorldToScreenPoint(shown[i]->targetPos);
        const Vector3 at = shown[i]->transform().localPosition();
        EXPECT_NEAR(s.x * k, at.x, 1e-3f);
        EXPECT_NEAR(s.y * k, at.y, 1e-3f);
        EXPECT_EQ(0.0f, at.z);
    }

    // The punch runs from scale 1 and settles back there.
    world.RunFor(0.05f);
    // At 0.05 s the punch is under way; at 0.35 s in total it has to be over, with no leftover
    // scaling.
    EXPECT_NE(1.0f, shown[0]->transform().localScale().x);
    world.RunFor(0.3f);
    EXPECT_FLOAT_EQ(1.0f, shown[0]->transform().localScale().x);
}

TEST_F(FloatingText, ASurvivingHitShowsOneTextAndADroppedOneNone) {
    // 10 out of 100 hit points: the victim lives, so there is no kill text, and a magic part of 0
    // adds none either.
    victim->GetDamage(Hit(10, 0));
    ASSERT_EQ(1u, Shown().size());
    EXPECT_EQ("10", Shown()[0]->label->text);

    HideAll();
    attacker->transform().SetPosition(Vector3(10, 0, 0));  // out of its reach
    victim->GetDamage(Hit(10, 0));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(FloatingText, ATextRisesForASecondAndAHalfAndFadesOverItsLastQuarter) {
    pool->Show("Hi", Vector3(0, 1, 0), pool->normalColor, false);
    ASSERT_EQ(1u, Shown().size());
    UITextOverlayState* text = Shown()[0];
    EXPECT_EQ(35, text->label->fontSize) << "no punch, the smaller size";
    EXPECT_FALSE(text->image->gameObject()->activeSelf());
    const float start = text->targetPos.y;

    // Opacity is 4 times the time left, capped at 1. After 1.2 s, 0.3 s remain and it is still 1;
    // after 1.35 s, about 0.15 s remain and it is about 0.6; after 1.51 s the text is off.
    world.RunFor(1.2f);
    EXPECT_FLOAT_EQ(1.0f, text->canvasG->alpha);
    // The text climbs 0.5 units a second, so 1.2 s gives 0.6. The tolerance is one frame of climb,
    // because time moves in whole frames.
    EXPECT_NEAR(start + 0.6f, text->targetPos.y, 0.5f * world.frameTime() + 1e-4f);
    world.RunFor(0.15f);
    ASSERT_TRUE(text->IsActive());
    EXPECT_LT(text->duration, 0.25f);
    EXPECT_NEAR(4.0f * text->duration, text->canvasG->alpha, 1e-5f);
    world.RunFor(0.16f);
    EXPECT_FALSE(text->IsActive()) << "gone after 1.5 s, back in the pool";
}

TEST_F(FloatingText, AnIconTextUsesTheSmallerSizesAndATextWithoutAnIconIgnoresIt) {
    // Icon texts use size 30 with the punch and 20 without, against 50 and 35 for plain ones. The
    // icon object is shown even when the sprite passed is null.
    pool->ShowImg("x2", nullptr, Vector3(), pool->normalColor, true);
    ASSERT_EQ(1u, Shown().size());
    EXPECT_EQ(30, Shown()[0]->label->fontSize);
    EXPECT_TRUE(Shown()[0]->image->gameObject()->activeSelf());
    HideAll();
    pool->ShowImg("x2", nullptr, Vector3(), pool->normalColor, false);
    EXPECT_EQ(20, Shown()[0]->label->fontSize);

    // A plain text after an icon text hides the icon again.
    HideAll();
    pool->Show("7", Vector3(), pool->normalColor, true);
    EXPECT_FALSE(Shown()[0]->image->gameObject()->activeSelf());

    // A widget with a label but no icon. It is switched off first, so IsActive would reveal it if
    // ShowImg had turned it on; the label must stay empty too.
    GameObject* bare = GameObject::Create("Bare");
    GameObject::Create("Label", &bare->transform())->AddComponent<engine::Text>();
    auto* plain = bare->AddComponent<UITextOverlayState>();
    plain->Init();
    bare->SetActive(false);
    plain->ShowImg("x2", nullptr, Vector3(), pool->normalColor, true);
    EXPECT_FALSE(plain->IsActive());
    EXPECT_EQ("", plain->label->text);
}

// Without an overlay camera the widgets stay where they are; each says so once.
TEST_F(FloatingText, WithoutAnOverlayCameraTextsAndBarsStayPutAndLogOnce) {
    OverlayHP* bar = victim->overLay.get();
    ASSERT_NE(nullptr, bar);
    // This frame places the bar while the camera is still there, so barAt is a real position to
    // compare with. The log is cleared afterwards so that only warnings about the lost camera are
    // counted.
    world.Step();
    const Vector3 barAt = bar->transform().localPosition();
    bars->curCamara = nullptr;
    world.log().Clear();

    pool->Show("1", Vector3(3, 0, 0), pool->normalColor, true);
    UITextOverlayState* text = Shown()[0];
    const Vector3 textAt = text->transform().localPosition();
    // With a camera the bar would follow this move, so an unchanged position shows that placing
    // has stopped.
    victim->transform().SetPosition(Vector3(4, 0, 0));
    // Half a second spans many frames, so a final count of 3 means that each widget warns once and
    // not every frame. It is also well short of the 1.5 s after which the text would be gone.
    world.RunFor(0.5f);
    EXPECT_EQ(textAt, text->transform().localPosition());
    EXPECT_EQ(barAt, bar->transform().localPosition());
    EXPECT_TRUE(text->IsActive()) << "it still counts down";
    // The text, the victim's bar and the attacker's bar.
    EXPECT_EQ(3, world.log().Count(engine::LogType::Warning));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "over Victim: no overlay camera"));
    EXPECT_EQ(0, world.log().Failures());
}

}  // namespace
