// Once warm, a battle's frames and the lobby's frames allocate nothing: the heap is counted
// by the bench's allocator, which replaces the global operator new and delete in this
// binary only.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/scenario/HitScene.h"
#include "bench/scenario/PassiveArmy.h"
#include "bench/scenario/Scenarios.h"
#include "bench/scenario/SkillScene.h"
#include "engine/core/Loop.h"
#include "game/scenes/HeadlessGuest.h"
#include "game/skills/PassiveEffect.h"
#include "game/shell/UIOverlayState.h"
#include "game/shell/UITextOverlayState.h"

namespace {

bench::AllocationMark Since(const bench::AllocationMark& from) {
    return bench::AllocationsBetween(from, bench::AllocationsSoFar());
}

// Floating combat texts on screen (counted without allocating).
int ShownTexts() {
    int shown = 0;
    if (const UIOverlayState* pool = UIOverlayState::instance.get()) {
        for (const auto& item : pool->overlayItemList) shown += item && item->IsActive() ? 1 : 0;
    }
    return shown;
}

}  // namespace

// Two groups hit each other frame after frame (swords against sturdy enemies, criticals,
// dodges and blocks); after the warm-up a window of at least a hundred hits, whole frames
// with everything else a battle frame does (the unit bars, the meter and a floating text
// punched in for every hit among them), allocates nothing.
TEST(SteadyAllocations, AWindowOfHitsAllocatesNothing) {
    scenario::SteadyHits scene;
    const std::uint64_t firstHit = scene.hits();
    const bench::AllocationMark from = bench::AllocationsSoFar();
    int frames = 0, mostTexts = 0;
    while (scene.hits() - firstHit < 100 && frames < 6000) {
        scene.Frame();
        mostTexts = std::max(mostTexts, ShownTexts());
        ++frames;
    }
    const bench::AllocationMark used = Since(from);
    ASSERT_GE(scene.hits() - firstHit, 100u) << "the groups did not hit each other (" << frames << " frames)";
    EXPECT_GT(mostTexts, 0) << "no floating text was shown";
    EXPECT_EQ(used.calls, 0u) << used.bytes << " bytes over " << frames << " frames and "
                              << scene.hits() - firstHit << " hits";
}

// The bow unit fires every kind of skill in turn, as the skill trigger does: a shot whose
// impact carries a skill effect, a zone, a melee skill hit, the mana burst and a skill
// without animation, each with its double. Once warm, a window of them, from the trigger's
// steps to the last damage, allocates nothing.
TEST(SteadyAllocations, AWindowOfSkillHitsAllocatesNothing) {
    using Kind = scenario::SkillScene::Kind;
    scenario::SkillScene scene;
    auto everyKind = [&] {
        for (Kind kind : {Kind::Shot, Kind::Zone, Kind::Melee, Kind::Burst, Kind::NoAnim}) scene.Cast(kind);
    };
    scenario::WarmUp(everyKind, 200, 10);
    const std::uint64_t firstHit = scene.hits();
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (int i = 0; i < 3; ++i) everyKind();
    const bench::AllocationMark used = Since(from);
    ASSERT_GT(scene.hits() - firstHit, 0u) << "no skill hit landed";
    EXPECT_EQ(used.calls, 0u) << used.bytes << " bytes over " << scene.hits() - firstHit << " skill hits";
}

// Heroes holding their passives fight sturdy enemies: zones, blessings, heals, auras, poisons
// and daggers come pass after pass and hit after hit. Once warm, a minute of play in which
// every one of the passives acts allocates nothing.
TEST(SteadyAllocations, AWindowOfHeroPassivesAllocatesNothing) {
    scenario::PassiveArmy army;
    ASSERT_TRUE(army.ok()) << "a hero's passives were not placed and hooked";
    std::vector<int> actsBefore;
    for (const auto& e : army.passives()) actsBefore.push_back(e->acts);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (int i = 0; i < 3600; ++i) army.Frame();
    const bench::AllocationMark used = Since(from);
    for (size_t i = 0; i < army.passives().size(); ++i) {
        const PassiveEffect* e = army.passives()[i].get();
        ASSERT_NE(e, nullptr);
        EXPECT_GT(e->acts, actsBefore[i]) << e->skillName << " did not act in the window";
    }
    EXPECT_EQ(used.calls, 0u) << used.bytes << " bytes in a minute of hero passives";
}

// The lobby of a new game, idle: once its first frames have run, a window of ten seconds of
// frames allocates nothing.
TEST(SteadyAllocations, LobbyFramesAllocateNothing) {
    scenario::DataFolder folder;
    ASSERT_TRUE(scenario::Boot(folder.path()));
    ASSERT_TRUE(HeadlessGuest::EnterLobby(scenario::kFrameTime));
    scenario::WarmUp([] { engine::Loop::Step(scenario::kFrameTime); }, 3000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (int i = 0; i < 600; ++i) engine::Loop::Step(scenario::kFrameTime);
    const bench::AllocationMark used = Since(from);
    EXPECT_EQ(used.calls, 0u) << used.bytes << " bytes in 600 lobby frames";
    engine::Loop::Reset();
}
