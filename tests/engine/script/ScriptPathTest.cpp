/*
 * Checks how script paths are matched, written and validated against the fixture's scene. FindAll
 * lists the matches, Find settles on one of them, Of writes an object's own path, and Problem
 * reports bad syntax. The expected results depend on the names and sibling order that Build
 * creates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/script/ScriptDump.h"
#include "tests/engine/script/ScriptFixture.h"

using namespace engine;
using engine::testing::ScriptTest;

namespace {

// Comparing paths instead of pointers makes a failure readable. Of adds an index where siblings
// share a name, as in Row[0], and leaves it out otherwise.
std::vector<std::string> PathsOf(const std::vector<GameObject*>& objects) {
    std::vector<std::string> paths;
    for (GameObject* go : objects) paths.push_back(ScriptPath::Of(*go));
    return paths;
}

}  // namespace

TEST_F(ScriptTest, PathsPickByNameIndexAndWildcard) {
    struct Case {
        const char* path;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"Canvas/Start", {"Canvas/Start"}},
        {"Canvas/List/Row", {"Canvas/List/Row[0]", "Canvas/List/Row[1]", "Canvas/List/Row[2]"}},
        {"Canvas/List/Row[1]/Label", {"Canvas/List/Row[1]/Label"}},
        {"Canvas/List/Row[3]", {}},
        {"Canvas/*/Label",
         {"Canvas/Start/Label", "Canvas/Covered/Label", "Canvas/Disabled/Label", "Canvas/Name/Label",
          "Canvas/Locked/Label"}},
        {"Canvas/*[0]", {"Canvas/Start"}},
        {"*[1]", {"Canvas"}},
        {"Canvas[0]/Start", {"Canvas/Start"}},
        {"Canvas[1]/Start", {}},
        {"Canvas/start", {}},  // names match exactly
        {"Start", {}},         // from a root only
        {"Canvas/Popup/Close/Label", {"Canvas/Popup/Close/Label"}},  // inactive objects are found
    };
    for (const Case& c : cases) EXPECT_EQ(PathsOf(ScriptPath::FindAll(c.path)), c.found) << c.path;
}

TEST_F(ScriptTest, APathWithSeveralMatchesMeansTheVisibleOne) {
    Transform* canvas = &ScriptPath::Find("Canvas")->transform();
    GameObject* hidden = Element("Dup", canvas, {0, 0}, {10, 10})->gameObject();
    GameObject* shown = Element("Dup", canvas, {0, 0}, {10, 10})->gameObject();
    hidden->SetActive(false);
    EXPECT_EQ(ScriptPath::Find("Canvas/Dup"), shown);
    // An explicit index overrides the preference for active objects.
    EXPECT_EQ(ScriptPath::Find("Canvas/Dup[0]"), hidden);
    shown->SetActive(false);
    EXPECT_EQ(ScriptPath::Find("Canvas/Dup"), hidden);  // none active: the first
    EXPECT_EQ(ScriptPath::Find("Canvas/Nope"), nullptr);
}

TEST_F(ScriptTest, EveryObjectIsFoundAgainByItsOwnPath) {
    int checked = 0;
    for (const auto& go : detail::Runtime::Get().objects()) {
        // The object list can hold empty slots.
        if (!go) continue;
        std::string path = ScriptPath::Of(*go);
        auto all = ScriptPath::FindAll(path);
        // Must stop the test on failure, since front() needs an element.
        ASSERT_EQ(all.size(), 1u) << path;
        EXPECT_EQ(all.front(), go.get()) << path;
        ++checked;
    }
    // Guards against a loop that checked almost nothing; Build alone creates 26 objects.
    EXPECT_GT(checked, 20);
}

TEST_F(ScriptTest, AnObjectWaitingToBeDestroyedIsGone) {
    Object::Destroy(ScriptPath::Find("Canvas/List/Row[0]"));
    // Still in the world until the frame ends, but no longer found; the rows after it move up.
    EXPECT_EQ(ScriptPath::FindAll("Canvas/List/Row").size(), 2u);
    EXPECT_EQ(ScriptPath::Of(*ScriptPath::Find("Canvas/List/Row[0]")), "Canvas/List/Row[0]");
    // The text shows that the index now names a different object: the row built second.
    EXPECT_EQ(ScriptDump::TextOf(*ScriptPath::Find("Canvas/List/Row[0]")), "Row 1");
}

TEST_F(ScriptTest, MalformedPathsAreNamed) {
    const char* bad[] = {"", "/Canvas", "Canvas/", "Canvas//Start", "Row[]", "Row[-1]", "Row[1x]", "Row[x]", "[2]"};
    // A malformed path is reported by Problem, while FindAll just finds nothing.
    for (const char* path : bad) {
        EXPECT_TRUE(ScriptPath::Problem(path).has_value()) << path;
        EXPECT_TRUE(ScriptPath::FindAll(path).empty()) << path;
    }
    // An opening bracket that is never closed is accepted.
    const char* good[] = {"Canvas", "Canvas/Row[0]", "*", "*/*[12]", "Start Button/Label", "Row["};
    for (const char* path : good) EXPECT_FALSE(ScriptPath::Problem(path).has_value()) << path;
}
