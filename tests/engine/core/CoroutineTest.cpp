/*
 * Checks when coroutines start, resume and end, and that their memory is reused. Runner supplies
 * small sequences that leave their trace in a list of steps, and the tests start them, advance a
 * simulated world and compare that trace. A sequence runs to its first wait inside StartCoroutine,
 * so one step is already recorded before any frame passes, and the expected counts build on that.
 * The last two tests look beneath this at the pool of coroutine frames and the scheduler's
 * records, comparing counters taken before and after repeated work.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/co/Coroutines.h"
#include "engine/co/FramePool.h"
#include "engine/core/Runtime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

using engine::Co;
using engine::GameObject;

namespace {

// Hosts the sequences under test. Each belongs to the runner it is started on, so switching off or
// destroying that runner's object also ends its sequences. The steps list is shared by all
// sequences on one runner, which is why tests with several of them count a given entry instead of
// comparing the whole list.
class Runner : public engine::Behaviour {
public:
    std::vector<std::string> steps;
    // Stays negative until a timed wait has finished, so a value below zero means the sequence was
    // never resumed.
    float resumedAt = -1.0f;

    Co GameWait(float seconds) {
        steps.push_back("begin");
        co_await engine::WaitForSeconds(seconds);
        resumedAt = engine::Time::realtimeSinceStartup;
        steps.push_back("end");
    }
    Co RealWait(float seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        resumedAt = engine::Time::realtimeSinceStartup;
        steps.push_back("end");
    }
    Co Child() {
        steps.push_back("child begin");
        co_await engine::NextFrame();
        steps.push_back("child end");
    }
    Co Parent() {
        steps.push_back("parent begin");
        // Awaiting another Co runs it up to its own first wait at once; the caller goes on when
        // the inner one has ended, in the same step and without a further frame in between.
        co_await Child();
        steps.push_back("parent after child");
        co_await engine::WaitForSeconds(0.1f);
        steps.push_back("parent end");
    }
    Co Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await engine::NextFrame();
        }
    }
    Co Thrower() {
        steps.push_back("before throw");
        co_await engine::NextFrame();
        throw std::runtime_error("sequence failed");
    }
    Co ParentOfThrower() {
        co_await Thrower();
        steps.push_back("parent resumed after failure");
    }
    Co SwitchesItselfOff() {
        co_await engine::NextFrame();
        // Ends this very sequence while it is running. The current step still continues to the
        // next co_await, so the line after this one is reached, but nothing beyond that wait.
        gameObject()->SetActive(false);
        steps.push_back("after deactivation, same step");
        co_await engine::NextFrame();
        steps.push_back("never");
    }
    Co Until(bool* flag) {
        // The lambda copies the pointer, not the flag, so the flag must outlive the sequence and
        // later changes to it are seen.
        co_await engine::WaitUntil([flag] { return *flag; });
        steps.push_back("condition met");
    }
    // Counts fixed steps through the pointer without ever ending, so the counter must stay alive
    // for as long as frames are run.
    Co CountFixed(int* count) {
        for (;;) {
            co_await engine::WaitForFixedUpdate();
            ++*count;
        }
    }
};

class CoroutineTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Declared after the world, and so created once that world is in place.
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

}  // namespace

TEST_F(CoroutineTest, RunsToItsFirstWaitAtOnce) {
    runner->StartCoroutine(runner->GameWait(1.0f));
    EXPECT_EQ(runner->steps, std::vector<std::string>{"begin"});
}

// Game-time waits follow the time scale; real-time waits do not.
TEST_F(CoroutineTest, WaitsFollowTheirClockUnderTimeScale) {
    struct Case {
        float scale;
        bool realtime;
        float expectedRealSeconds;  // negative: never within the run
    };
    const Case cases[] = {
        {1.0f, false, 1.0f}, {2.0f, false, 0.5f}, {0.0f, false, -1.0f},
        {1.0f, true, 1.0f},  {2.0f, true, 1.0f},  {0.0f, true, 1.0f},
    };
    // Each case runs in a world and on a runner of its own. A game wait of 1 s at scale 2 ends
    // after 0.5 s of real time, while at scale 0 it is still waiting when the 3 s run is over.
    for (const Case& c : cases) {
        engine::testing::World w;
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        engine::Time::timeScale = c.scale;
        r->StartCoroutine(c.realtime ? r->RealWait(1.0f) : r->GameWait(1.0f));
        w.RunFor(3.0f);
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << (c.realtime ? " real" : " game"));
        if (c.expectedRealSeconds < 0) {
            EXPECT_LT(r->resumedAt, 0.0f);
        } else {
            // A wait can end only on a frame, so up to one frame of lateness is allowed, plus 1e-4
            // for rounding. No start time is subtracted, so the check relies on the clock reading
            // about zero when a new world begins.
            EXPECT_GE(r->resumedAt, c.expectedRealSeconds - 1e-4f);
            EXPECT_LT(r->resumedAt, c.expectedRealSeconds + w.frameTime() + 1e-4f);
        }
    }
}

TEST_F(CoroutineTest, NestedSequenceRunsToItsEndBeforeTheCallerGoesOn) {
    runner->StartCoroutine(runner->Parent());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent begin", "child begin"}));
    // This one step resumes Child, ends it and carries Parent on to its next wait.
    world.Step();
    EXPECT_EQ(runner->steps.back(), "parent after child");
    world.RunFor(0.2f);
    EXPECT_EQ(runner->steps.back(), "parent end");
}

TEST_F(CoroutineTest, StopsByHandleByNameAndAll) {
    auto handle = runner->StartCoroutine(runner->Forever());
    EXPECT_TRUE(handle.IsRunning());
    world.RunFrames(2);
    runner->StopCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    // Read after the stop, since starting and running both add ticks; from here on the count must
    // not move.
    size_t ticks = runner->steps.size();
    world.RunFrames(3);
    EXPECT_EQ(runner->steps.size(), ticks);

    runner->StartCoroutine("loop", runner->Forever());
    runner->StopCoroutine(std::string("loop"));
    // Started without a name, so stopping "loop" cannot account for its end; StopAllCoroutines has
    // to catch it.
    runner->StartCoroutine(runner->Forever());
    runner->StopAllCoroutines();
    ticks = runner->steps.size();
    world.RunFrames(3);
    EXPECT_EQ(runner->steps.size(), ticks);
}

TEST_F(CoroutineTest, EndsWhenItsObjectIsDeactivatedAndStaysEnded) {
    runner->StartCoroutine(runner->Forever());
    world.Step();
    runner->gameObject()->SetActive(false);
    size_t ticks = runner->steps.size();
    world.RunFrames(3);
    // Switching the object on again must not revive the old sequence; it would have to be started
    // anew.
    runner->gameObject()->SetActive(true);
    world.RunFrames(3);
    EXPECT_EQ(runner->steps.size(), ticks);
}

TEST_F(CoroutineTest, CannotStartOnAnInactiveObject) {
    runner->gameObject()->SetActive(false);
    auto handle = runner->StartCoroutine(runner->Forever());
    // A refused start gives an invalid handle, and the body does not even run to its first wait,
    // so no tick is recorded.
    EXPECT_FALSE(handle.valid());
    EXPECT_TRUE(runner->steps.empty());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "inactive"));
}

TEST_F(CoroutineTest, DeactivatingItsOwnObjectFinishesOnlyThatStep) {
    runner->StartCoroutine(runner->SwitchesItselfOff());
    // More frames than the sequence has waits, so a second resume would have had time to add
    // "never".
    world.RunFrames(4);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"after deactivation, same step"});
}

TEST_F(CoroutineTest, EndsWithItsDestroyedObject) {
    // A Ref turns false once its object is destroyed, so it can be tested after the raw runner
    // pointer may no longer be used.
    engine::Ref<Runner> ref(runner);
    runner->StartCoroutine(runner->Forever());
    engine::Destroy(runner->gameObject());
    world.RunFrames(3);  // must not resume into a freed object (the sanitizers would tell)
    EXPECT_FALSE(ref);
}

TEST_F(CoroutineTest, AThrowingStepIsLoggedAndEndsThatSequenceOnly) {
    // The exception leaves Thrower on the first frame and ends the waiting caller with it. The
    // unrelated loop on the same runner must go on: one tick at the start and one for each of the
    // three frames, where at least 3 are asked for.
    runner->StartCoroutine(runner->ParentOfThrower());
    runner->StartCoroutine(runner->Forever());
    world.RunFrames(3);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Exception, "sequence failed"));
    EXPECT_EQ(std::count(runner->steps.begin(), runner->steps.end(), "parent resumed after failure"), 0);
    EXPECT_GE(std::count(runner->steps.begin(), runner->steps.end(), "tick"), 3);
}

TEST_F(CoroutineTest, WaitUntilChecksFromTheNextFrame) {
    // Already true at the start, yet the condition must not be looked at until a frame has passed.
    bool flag = true;
    runner->StartCoroutine(runner->Until(&flag));
    EXPECT_TRUE(runner->steps.empty());
    world.Step();
    EXPECT_EQ(runner->steps, std::vector<std::string>{"condition met"});
}

TEST_F(CoroutineTest, FixedStepsFollowGameTime) {
    struct Case {
        float scale;
        int expected;
    };
    // Fixed steps come at 50 per second of game time, so one real second gives 100 at scale 2 and
    // none at scale 0. The tolerance of 1 covers a step falling just on either side of the last
    // frame.
    for (const Case c : {Case{1.0f, 50}, Case{2.0f, 100}, Case{0.0f, 0}}) {
        engine::testing::World w;
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        int fixed = 0;
        engine::Time::timeScale = c.scale;
        r->StartCoroutine(r->CountFixed(&fixed));
        w.RunFrames(60);  // one second of real time
        EXPECT_NEAR(fixed, c.expected, 1) << "scale " << c.scale;
    }
}

// Once a kind of sequence has run, running it again takes neither a frame nor a record from
// the heap: ended frames and records are kept and handed out again, also when a sequence is
// stopped mid-wait or ends with its object, and nested frames alike.
TEST_F(CoroutineTest, WarmSequencesReuseTheirFramesAndRecords) {
    // One round covers the ways a sequence can end: by running out, nested or named, by being
    // stopped mid-wait, and by losing its object. The final 0.3 s outlasts Parent's one frame plus
    // 0.1 s and the named wait of 0.05 s, so nothing is left running when the next round starts.
    auto cycle = [&] {
        runner->StartCoroutine(runner->Parent());
        runner->StartCoroutine("named", runner->GameWait(0.05f));
        auto stopped = runner->StartCoroutine(runner->Forever());
        world.RunFrames(2);
        runner->StopCoroutine(stopped);
        auto* other = GameObject::Create("other")->AddComponent<Runner>();
        other->StartCoroutine(other->Forever());
        engine::Destroy(other->gameObject());
        world.RunFor(0.3f);
    };
    // These rounds may allocate; the counters are taken only afterwards, and auto makes a copy, so
    // the later calls are compared with a fixed snapshot.
    cycle();
    cycle();
    const auto warm = engine::detail::FramePoolStats();
    const int records = engine::detail::Runtime::Get().coroutines().IdleRecords();
    EXPECT_GT(warm.idle, 0);
    EXPECT_GT(records, 0);
    for (int i = 0; i < 5; ++i) cycle();
    EXPECT_EQ(engine::detail::FramePoolStats().heapAllocations, warm.heapAllocations);
    EXPECT_EQ(engine::detail::Runtime::Get().coroutines().IdleRecords(), records);
    // Two warm-up rounds and five measured ones make 7, which shows that the sequences really ran
    // to their end and the steady counters are not due to work left undone.
    EXPECT_EQ(std::count(runner->steps.begin(), runner->steps.end(), "parent end"), 7);
}

// Primed, the stores hold twice the past peak: as many sequences again as ran at once
// before start without a frame or a record from the heap, and priming again without a
// higher peak adds nothing.
TEST_F(CoroutineTest, PrimedStoresServeTwiceThePastPeak) {
    // All sequences are started before any is stopped, so count is the number alive at once and
    // thus the peak the stores see.
    auto burst = [&](int count) {
        std::vector<engine::Coroutine> running;
        for (int i = 0; i < count; ++i) running.push_back(runner->StartCoroutine(runner->Forever()));
        world.Step();
        for (const engine::Coroutine& c : running) runner->StopCoroutine(c);
        world.Step();
    };
    burst(4);
    engine::detail::CoroutineScheduler& scheduler = engine::detail::Runtime::Get().coroutines();
    engine::detail::PrimeFrames();
    scheduler.Prime();
    const auto primed = engine::detail::FramePoolStats();
    const int idle = scheduler.IdleRecords();
    // The burst of 4 set the peak, and twice that is 8.
    EXPECT_GE(idle, 8);
    // The repeated priming has to come before the burst of 8, which raises the peak and would give
    // priming a reason to add more.
    engine::detail::PrimeFrames();
    scheduler.Prime();
    EXPECT_EQ(engine::detail::FramePoolStats().heapAllocations, primed.heapAllocations);
    EXPECT_EQ(scheduler.IdleRecords(), idle);
    burst(8);
    EXPECT_EQ(engine::detail::FramePoolStats().heapAllocations, primed.heapAllocations);
    EXPECT_EQ(scheduler.IdleRecords(), idle) << "no record was made";
}
