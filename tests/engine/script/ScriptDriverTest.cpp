/*
 * Runs short scripts through the script driver against a prepared canvas and checks both what they
 * do to the game and the result they report. A script is parsed into commands that act through
 * input and the game loop; the first failing line ends the run, and its number, text and reason
 * come back in the result. The driver, clock, scene and fixture counters carry over from one Run
 * to the next within a test. Expected counts are therefore sums over the runs so far, unless a
 * test sets a counter back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/FileIO.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptError.h"
#include "tests/engine/script/ScriptFixture.h"

using namespace engine;
using engine::testing::ScriptTest;
using Json = nlohmann::json;

namespace {

// Reasons are compared by a part of their text, so a test fixes the words that matter and leaves
// the rest of the message free.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// ---- checking a script before it runs --------------------------------------------------

TEST_F(ScriptTest, AFaultyLineFailsWithItsNumberBeforeAnyLineRuns) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Every entry fails on its words alone, without a look at the scene: unknown names, too few or
    // too many arguments, bad numbers, bad paths and open quotes. A number must fill its whole
    // word, so "1s" is refused, and negative values and nan are refused as well.
    const Case cases[] = {
        {"jump Canvas/Start", "unknown command 'jump'"},
        {"wait", "missing argument (usage: wait SECONDS)"},
        {"wait 1 2", "too many arguments"},
        {"wait soon", "'soon' is not a number of seconds"},
        {"wait -1", "'-1' is not a number of seconds"},
        {"wait 1s", "'1s' is not a number of seconds"},
        {"wait nan", "is not a number of seconds"},
        {"wait-real", "missing argument"},
        {"frames 1.5", "'1.5' is not a whole number of frames"},
        {"frames -2", "is not a whole number of frames"},
        {"wait-for", "missing argument (usage: wait-for PATH [SECONDS])"},
        {"wait-for Canvas/Later forever", "'forever' is not a number of seconds"},
        {"click", "missing argument"},
        {"click Canvas//Start", "empty name"},
        {"click Canvas/Row[x]", "bad index"},
        {"drag Canvas/Start Canvas/Volume", "missing argument"},
        {"drag Canvas/Start onto Canvas/Volume", "expected 'to'"},
        {"drag 1,2 to 3,4 slow", "'slow' is not a number of seconds"},
        {"key", "missing argument"},
        {"key Hyper", "unknown key 'Hyper'"},
        {"type Canvas/Name", "missing argument (usage: type PATH TEXT)"},
        {"type Canvas/Name John Smith", "quote a text that has spaces"},
        {"dump", "missing argument"},
        {"dump-prefs now", "too many arguments"},
        {"expect Canvas/Start text", "missing argument"},
        {"expect Canvas/Start colour red", "unknown property 'colour'"},
        {"expect Canvas/Start active yes", "'yes' is not true or false"},
        {"expect Canvas/Start interactable 1", "'1' is not true or false"},
        {"quit now", "too many arguments"},
        {"kill -9", "too many arguments"},
        {"type Canvas/Name \"open", "unterminated quote"},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture and would otherwise carry a click from one case into
        // the next.
        startClicks = 0;
        // The first line is valid and would raise startClicks if it ran. The comment counts as a
        // line too, which puts the faulty one at number 3.
        std::string script = "click Canvas/Start\n# a comment\n" + std::string(c.line) + "\n";
        auto result = Run(script);
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_EQ(result.line, 3) << c.line;
        // The result quotes the line as written, without its line end.
        EXPECT_EQ(result.text, c.line);
        EXPECT_TRUE(Has(result.reason, c.reason)) << c.line << " -> " << result.reason;
        EXPECT_EQ(startClicks, 0) << "nothing runs before the whole script is checked: " << c.line;
        EXPECT_TRUE(Has(result.Describe(), "test.txt:3: ")) << result.Describe();
    }
}

TEST_F(ScriptTest, StandardInputRunsEachLineAsItArrives) {
    std::istringstream in("click Canvas/Start\nbogus\nclick Canvas/Start\n");
    // With false as the last argument the script isn't checked as a whole first: a line runs
    // before the next one is looked at. That is why the first click counts here, while a faulty
    // script in the test above clicks nothing.
    auto result = driver.Run(in, "stdin", false);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.reason, "unknown command 'bogus'");
    EXPECT_EQ(startClicks, 1);  // the line before the bad one ran, the one after did not
}

TEST_F(ScriptTest, BlankLinesCommentsAndWindowsLineEndsAreFine) {
    // Four lines: an empty one, one of spaces, a comment, and a command behind a tab. The carriage
    // return has to go before the arguments are read, or "2\r" would not be a whole number.
    auto result = Run("\r\n   \n# wait here\n\tframes 2\r\n");
    EXPECT_TRUE(result.ok) << result.Describe();
}

TEST_F(ScriptTest, AByteOrderMarkBeforeTheFirstLineIsNotPartOfIt) {
    // Editors that save UTF-8 with a mark put it before the first command or comment.
    const std::string bom = "\xEF\xBB\xBF";
    // If the mark stayed, the line would no longer begin with # and would be taken for an unknown
    // command.
    auto comment = Run(bom + "# saved on another machine\r\nclick Canvas/Start\r\n");
    EXPECT_TRUE(comment.ok) << comment.Describe();
    auto command = Run(bom + "click Canvas/Start\n");
    EXPECT_TRUE(command.ok) << command.Describe();
    // The line-by-line way of running reads its input separately from the check of a whole script,
    // so it gets its own case.
    std::istringstream in(bom + "click Canvas/Start\n");
    auto piped = driver.Run(in, "stdin", false);
    EXPECT_TRUE(piped.ok) << piped.Describe();
    // One click from each of the three runs.
    EXPECT_EQ(startClicks, 3);

    // Only there: further down it is a stray character in a word.
    auto later = Run("frames 1\n" + bom + "frames 1\n");
    EXPECT_FALSE(later.ok);
    // The first line is fine and the error belongs to the second, so the mark is dropped at the
    // start of the script only.
    EXPECT_EQ(later.line, 2);
}

TEST_F(ScriptTest, StandardInputEndsAtItsEndAndFailsOnAReadError) {
    const auto script = world.dataDir() / "piped.txt";
    ASSERT_TRUE(FileIO::WriteAllTextSafe(script, "click Canvas/Start\nclick Canvas/Start"));  // no last line end
    // Points standard input at an empty source again, so that later reads don't depend on this
    // test's file. The lambda returns nothing, which ASSERT needs, since it leaves the function
    // with a plain return.
    auto restoreStdin = [] {
        ASSERT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
        std::cin.clear();
    };

    // freopen swaps the file behind stdin for the whole process, and std::cin reads through it.
    ASSERT_NE(std::freopen(script.c_str(), "r", stdin), nullptr);
    // End-of-file and error flags on std::cin stay set until cleared; with them set the next read
    // would fail at once, whatever the new source holds.
    std::cin.clear();
    // The name "-" stands for standard input instead of a file.
    auto piped = driver.RunFile("-");
    restoreStdin();
    EXPECT_TRUE(piped.ok) << piped.Describe();
    // Both clicks count, so the last line runs even without a line end.
    EXPECT_EQ(startClicks, 2);

    // A folder given as standard input reads as nothing: it must not pass as an empty script.
    ASSERT_NE(std::freopen(world.dataDir().c_str(), "r", stdin), nullptr);
    std::cin.clear();
    auto folder = driver.RunFile("-");
    restoreStdin();
    EXPECT_FALSE(folder.ok);
    // The read fails before a first line is complete, and the error is reported at the line that
    // was due.
    EXPECT_EQ(folder.line, 1);
    EXPECT_TRUE(Has(folder.reason, "could not be read to its end")) << folder.reason;
}

TEST_F(ScriptTest, AMissingScriptFileFailsBeforeAnyLine) {
    auto result = driver.RunFile((world.dataDir() / "no-such-script.txt").string());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 0);
    EXPECT_TRUE(Has(result.reason, "cannot read the script")) << result.reason;

    // A folder opens like a file but reads as nothing: it must not pass as an empty script.
    auto folder = driver.RunFile(world.dataDir().string());
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(Has(folder.reason, "it is a folder")) << folder.reason;
}

// ---- waiting ----------------------------------------------------------------------------

TEST_F(ScriptTest, WaitsCountGameTimeRealTimeAndFrames) {
    Time::timeScale = 0.5f;
    // Doubles, because the differences are checked to within one frame and must not suffer from
    // rounding of a large clock value.
    double game = Time::timeAsDouble;
    double real = Time::realtimeSinceStartupAsDouble;
    int frame = Time::frameCount;
    ASSERT_TRUE(Run("wait 1").ok);
    // One second of game time at half speed takes two seconds of real time.
    EXPECT_NEAR(Time::timeAsDouble - game, 1.0, 1.0 / 60.0);
    // A wait can only end at a frame, hence a tolerance of one frame at 60 per second.
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble - real, 2.0, 1.0 / 60.0);

    real = Time::realtimeSinceStartupAsDouble;
    // The time scale is still 0.5 here, yet half a second of real time is enough: wait-real
    // ignores the scale.
    ASSERT_TRUE(Run("wait-real 0.5").ok);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble - real, 0.5, 1.0 / 60.0);

    frame = Time::frameCount;
    // Waits of zero return without a frame, so the three lines add up to exactly 7.
    ASSERT_TRUE(Run("frames 7\nframes 0\nwait 0").ok);
    EXPECT_EQ(Time::frameCount - frame, 7);
}

TEST_F(ScriptTest, AWaitOnAStoppedClockFailsInsteadOfHanging) {
    Time::timeScale = 0.0f;
    // How long the game clock may stand still before a wait on it is given up. Without such a
    // limit a wait at scale 0 would never end.
    driver.stalledClockLimit = 2.0f;
    auto result = Run("frames 1\nwait 1");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 2);
    EXPECT_TRUE(Has(result.reason, "game time has stood still")) << result.reason;
    // Real-time waits still pass while the game is paused.
    EXPECT_TRUE(Run("wait-real 0.2").ok);
}

TEST_F(ScriptTest, WaitForReturnsOnceTheObjectIsActiveAndFailsAfterItsTimeout) {
    // Already active: no frame passes.
    int frame = Time::frameCount;
    ASSERT_TRUE(Run("wait-for Canvas/Start").ok);
    // The path is looked up before the first frame is run, so an object that is already there
    // costs no time.
    EXPECT_EQ(Time::frameCount, frame);

    // "Later" shows after one second of game time.
    auto early = Run("wait-for Canvas/Later 0.25");
    EXPECT_FALSE(early.ok);
    // The reason tells an inactive object from a path that matches nothing, which is the first
    // thing to know when a wait runs out.
    EXPECT_TRUE(Has(early.reason, "'Canvas/Later' did not become active within 0.25 s (it is there but inactive)"))
        << early.reason;
    // Without SECONDS the driver's default timeout applies, which is long enough here for the
    // object to appear.
    auto result = Run("wait-for Canvas/Later");
    EXPECT_TRUE(result.ok) << result.Describe();
    EXPECT_GE(Time::time, 1.0f);

    // Shortened so that the wait for a path that never appears ends after half a second.
    driver.defaultWaitTimeout = 0.5f;
    auto missing = Run("wait-for Canvas/Nothing");
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(Has(missing.reason, "within 0.5 s (no object has that path)")) << missing.reason;
}

// ---- the pointer ------------------------------------------------------------------------

TEST_F(ScriptTest, ClicksReachOnlyWhatAPersonCouldPress) {
    // All four lines succeed. A click is a press at a place on the screen, and what lies on top
    // there receives it; a covered or disabled button doesn't make the line fail.
    auto result = Run(
        "click Canvas/Start\n"
        "click Canvas/Start/Label\n"  // the label passes the click to its button
        "click Canvas/Covered\n"      // the cover panel takes it
        "click Canvas/Disabled\n");   // not interactable
    ASSERT_TRUE(result.ok) << result.Describe();
    // One click on the button itself and one through its label.
    EXPECT_EQ(startClicks, 2);
    EXPECT_EQ(coveredClicks, 0);
    EXPECT_EQ(disabledClicks, 0);
    // Since the line passes, the log is where a script writer learns that something else took the
    // click.
    EXPECT_TRUE(world.log().Contains("the click on Canvas/Covered lands on 'Canvas/Cover'"));

    // Once the cover is gone the same click goes through.
    ScriptPath::Find("Canvas/Cover")->SetActive(false);
    ASSERT_TRUE(Run("click Canvas/Covered").ok);
    // Same command and same place as before; only the cover made the difference.
    EXPECT_EQ(coveredClicks, 1);
}

TEST_F(ScriptTest, AClickOnAMissingOrHiddenElementFailsTheLine) {
    auto hidden = Run("frames 1\nclick Canvas/Popup/Close");
    EXPECT_FALSE(hidden.ok);
    EXPECT_EQ(hidden.line, 2);
    EXPECT_TRUE(Has(hidden.reason, "'Canvas/Popup/Close' is not active (nothing to click)")) << hidden.reason;

    auto missing = Run("click Canvas/Quit");
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(Has(missing.reason, "no object at 'Canvas/Quit'")) << missing.reason;

    // An object outside the canvas has no place on the screen by itself; it needs a main camera to
    // give it one.
    auto offscreen = Run("click Watcher");  // in the world, with no camera to see it through
    EXPECT_FALSE(offscreen.ok);
    EXPECT_TRUE(Has(offscreen.reason, "no main camera")) << offscreen.reason;

    // The same path works once the popup is shown, so it was the state and not the name that
    // failed above.
    ScriptPath::Find("Canvas/Popup")->SetActive(true);
    ASSERT_TRUE(Run("click Canvas/Popup/Close").ok);
    EXPECT_EQ(closeClicks, 1);
}

TEST_F(ScriptTest, DragMovesTheSliderThroughTheEventSystem) {
    // The slider spans screen x 760 to 1160 at y 340.
    auto result = Run("drag 860,340 to 1060,340 0.2");
    ASSERT_TRUE(result.ok) << result.Describe();
    // The track is 1160 - 760 = 400 pixels wide, and (1060 - 760) / 400 = 0.75.
    EXPECT_NEAR(Get<Slider>("Canvas/Volume")->value(), 0.75f, 1e-4f);

    ASSERT_TRUE(Run("drag Canvas/Volume to 1200,340").ok);  // past the end: clamped
    EXPECT_FLOAT_EQ(Get<Slider>("Canvas/Volume")->value(), 1.0f);

    // A duration of 0 still has to press, move and release. The slider ends at its left edge, so
    // the value is 0 wherever the drag began.
    ASSERT_TRUE(Run("drag 1150,340 to 760,340 0").ok);  // at once
    EXPECT_FLOAT_EQ(Get<Slider>("Canvas/Volume")->value(), 0.0f);
    // A button left down would turn the next click into part of this drag.
    EXPECT_FALSE(Input::GetMouseButton(0));  // released at the end

    // A drag that starts on the cover moves nothing under it.
    Get<Slider>("Canvas/Volume")->SetValue(0.5f);
    ASSERT_TRUE(Run("drag Canvas/Cover to 1160,340").ok);
    EXPECT_FLOAT_EQ(Get<Slider>("Canvas/Volume")->value(), 0.5f);

    // Both ends are written correctly, so the line passes the check and fails only when the
    // inactive start is looked up.
    auto bad = Run("drag Canvas/Popup/Close to 0,0");
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(Has(bad.reason, "is not active (nothing to drag)")) << bad.reason;
}

// Where button 0 went down and up, frame by frame.
class PointerLog : public Behaviour {
public:
    std::vector<Vector2> downs;
    std::vector<Vector2> ups;

protected:
    // The down and up states last for a single frame, so looking once per frame catches every
    // change. The two tests are independent and would both record if press and release fell into
    // the same frame.
    void Update() override {
        const Vector3 p = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) downs.emplace_back(p.x, p.y);
        if (Input::GetMouseButtonUp(0)) ups.emplace_back(p.x, p.y);
    }
};

// A world object's path stands for where the main camera shows it; one behind the camera
// or off the screen fails the line.
TEST_F(ScriptTest, ClicksAndDragsOnWorldObjectsGoWhereTheMainCameraShowsThem) {
    GameObject* eye = GameObject::Create("Eye");
    // The tag is what makes this the main camera that world paths are projected through.
    eye->tag = "MainCamera";
    eye->transform().SetPosition(Vector3(0, 0, -10));
    auto* camera = eye->AddComponent<Camera>();
    auto place = [](const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return go;
    };
    place("Rock", Vector3(-3, -2, 0));
    place("Tree", Vector3(4, -1, 5));
    // The camera stands at z = -10 and looks along +z, so z = -20 lies 10 units behind it.
    place("Behind", Vector3(0, 0, -20));
    // In front of the camera, but 100 units to the side at a distance of only 10.
    place("Far", Vector3(100, 0, 0));
    // Created before the run, so it sees every frame the script causes.
    auto* log = GameObject::Create("PointerLog")->AddComponent<PointerLog>();
    // Expected places are computed by the same camera, so the test holds for any screen size or
    // field of view.
    auto screen = [camera](const char* name) {
        const Vector3 s = camera->WorldToScreenPoint(ScriptPath::Find(name)->transform().position());
        return Vector2(s.x, s.y);
    };

    // The click gives the first press and release, the drag the second pair.
    ASSERT_TRUE(Run("click Rock\ndrag Rock to Tree 0").ok);
    ASSERT_EQ(log->downs.size(), 2u);
    ASSERT_EQ(log->ups.size(), 2u);
    EXPECT_EQ(log->downs[0], screen("Rock"));
    EXPECT_EQ(log->ups[0], screen("Rock"));
    EXPECT_EQ(log->downs[1], screen("Rock"));
    // The release comes at the target, not where the drag began.
    EXPECT_EQ(log->ups[1], screen("Tree"));

    auto behind = Run("click Behind");
    EXPECT_FALSE(behind.ok);
    EXPECT_TRUE(Has(behind.reason, "'Behind' is behind the main camera")) << behind.reason;
    // The start is valid and only the end is off the screen. Both ends must be resolved before the
    // button goes down, or a failed drag would leave a stray press.
    auto far = Run("drag Rock to Far");
    EXPECT_FALSE(far.ok);
    EXPECT_TRUE(Has(far.reason, "'Far' is off the screen")) << far.reason;
    EXPECT_EQ(log->downs.size(), 2u) << "a failed line presses nothing";
}

// ---- keys and text ----------------------------------------------------------------------

TEST_F(ScriptTest, KeyPressesForOneFrameAndBackIsEscape) {
    // Back is another name for Escape, and key names are matched without regard to case. The extra
    // frames at the end would show a key that stayed down too long.
    ASSERT_TRUE(Run("key Back\nkey escape\nframes 3").ok);
    // Two downs and two held frames for two commands: the presses stay apart and do not merge into
    // one press held for two frames.
    EXPECT_EQ(watcher->downFrames, 2);
    EXPECT_EQ(watcher->heldFrames, 2);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(ScriptTest, TypeReplacesTheFieldTextAndEndsTheEdit) {
    // Quotes keep "Ann Lee" together as one argument, and an empty pair of quotes is an argument
    // too, one that clears the field.
    auto result = Run("type Canvas/Name \"Ann Lee\"\ntype Canvas/Name \"\"\ntype Canvas/Name Zoë");
    ASSERT_TRUE(result.ok) << result.Describe();
    // One end of edit per line, with the whole new text; the old text is replaced, not added to.
    EXPECT_EQ(nameEnds, (std::vector<std::string>{"Ann Lee", "", "Zoë"}));
    auto* field = Get<InputField>("Canvas/Name");
    EXPECT_EQ(field->text(), "Zoë");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Get<Text>("Canvas/Name/Label")->text, "Zoë");
}

TEST_F(ScriptTest, TypeFailsWhereAPersonCouldNotType) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Three different obstacles: a field that refuses the focus, an object that is no field at
    // all, and one that is inactive.
    const Case cases[] = {
        {"type Canvas/Locked abc", "'Canvas/Locked' did not take the focus"},
        {"type Canvas/Start abc", "'Canvas/Start' is not an input field"},
        {"type Canvas/Popup abc", "is not active (nothing to type into)"},
    };
    for (const Case& c : cases) {
        auto result = Run(c.line);
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_TRUE(Has(result.reason, c.reason)) << c.line << " -> " << result.reason;
    }
    // The failed line must leave the text as it was.
    EXPECT_EQ(Get<InputField>("Canvas/Locked")->text(), "fixed");

    // A field under a cover does not get the focus either.
    GameObject* cover = ScriptPath::Find("Canvas/Cover");
    // Moves the cover over the name field. The cast to a reference throws if the cover were not a
    // canvas element, instead of going on with a null pointer.
    dynamic_cast<RectTransform&>(cover->transform()).anchoredPosition = {0, 100};
    // Later siblings lie on top, so the cover now receives the press meant for the field.
    cover->transform().SetAsLastSibling();
    auto covered = Run("type Canvas/Name abc");
    EXPECT_FALSE(covered.ok);
    EXPECT_EQ(Get<InputField>("Canvas/Name")->text(), "Guest");
}

// ---- looking -----------------------------------------------------------------------------

TEST_F(ScriptTest, DumpPrintsTheSubtreeAsOneLineOfJson) {
    Get<Slider>("Canvas/Volume")->SetValue(0.3f);
    Get<Image>("Canvas/Volume")->fillAmount = 0.25f;
    watcher->transform().SetPosition({1.5f, 2.0f, -3.0f});
    // Five commands in one script; the lines of output come in the same order, which the indices
    // below rely on.
    ASSERT_TRUE(Run("dump Canvas/Disabled\ndump Canvas/Volume\ndump Canvas/Popup\ndump Canvas/Name\ndump Watcher").ok);
    auto lines = OutputLines();
    ASSERT_EQ(lines.size(), 5u);

    Json button = Json::parse(lines[0]);
    EXPECT_EQ(button["name"], "Disabled");
    // A disabled button is still active: the two states are reported separately.
    EXPECT_EQ(button["active"], true);
    EXPECT_EQ(button["interactable"], false);
    EXPECT_EQ(button["sprite"], nullptr);
    EXPECT_EQ(button["rect"], Json::parse("[1360, 790, 200, 100]"));
    ASSERT_EQ(button["children"].size(), 1u);
    EXPECT_EQ(button["children"][0]["name"], "Label");
    EXPECT_EQ(button["children"][0]["text"], "Disabled");

    Json slider = Json::parse(lines[1]);
    // Compared as text, since a float widened to double would print as 0.30000001192092896.
    EXPECT_EQ(slider["value"].dump(), "0.3");  // the shortest form of the float
    EXPECT_EQ(slider["sprite"], "bar");
    EXPECT_EQ(slider["fill"].dump(), "0.25");
    EXPECT_EQ(slider["interactable"], true);

    Json popup = Json::parse(lines[2]);
    EXPECT_EQ(popup["active"], false);
    // An inactive object is dumped with its children, and a child reports that its parent keeps it
    // hidden.
    EXPECT_EQ(popup["children"][0]["activeInHierarchy"], false);
    EXPECT_FALSE(popup.contains("text"));

    EXPECT_EQ(Json::parse(lines[3])["text"], "Guest");

    // This local hides the fixture's member of the same name for the rest of the test.
    Json world = Json::parse(lines[4]);  // a scene object: its world position, no rectangle
    // The comparison is by numeric value, so 2 and 2.0 count as equal.
    EXPECT_EQ(world["position"], Json::parse("[1.5, 2, -3]"));
    EXPECT_FALSE(world.contains("rect"));
    EXPECT_FALSE(world.contains("interactable"));

    auto missing = Run("dump Canvas/Nothing");
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(Has(missing.reason, "no object at 'Canvas/Nothing'"));
}

TEST_F(ScriptTest, DumpIsValidJsonWhateverTheTextHolds) {
    // Control characters, quotes, a broken UTF-8 sequence and a lone continuation byte.
    Get<Text>("Canvas/Start/Label")->text = std::string("a\x01\tb\n\"c\\ \xC3 \x80 \xFF") + '\0' + "end";
    GameObject* row = ScriptPath::Find("Canvas/List/Row[1]");
    // A control character followed by the first two bytes of a three-byte UTF-8 sequence, so names
    // have to be made valid as well as texts.
    row->name = "Row\x1F\xE2\x82";
    ASSERT_TRUE(Run("dump Canvas").ok);
    auto lines = OutputLines();
    // Line breaks inside a text must be escaped, or a reader that takes one line per dump would
    // lose step.
    ASSERT_EQ(lines.size(), 1u);  // one line, whatever the text
    Json canvas;
    // The parser rejects malformed UTF-8 and raw control characters, so a successful parse is the
    // real check here.
    ASSERT_NO_THROW(canvas = Json::parse(lines[0])) << lines[0];
    std::string text = canvas.dump();
    EXPECT_TRUE(Has(text, R"(a\u0001\tb\n\"c\\ )")) << text;
}

TEST_F(ScriptTest, DumpPrefsAndRegisteredDumpsPrintTheirJson) {
    PlayerPrefs::SetInt("Sound", 1);
    PlayerPrefs::SetString("Name", "Ann");
    // A registered dump only returns its value; the driver does the printing.
    driver.AddDump("dump-save", [] { return Json{{"gold", 2000}}; });
    // The return type is spelled out because a body that only throws would be deduced to return
    // void.
    driver.AddDump("dump-broken", []() -> Json { throw std::runtime_error("no save yet"); });
    ASSERT_TRUE(Run("dump-prefs\ndump-save").ok);
    auto lines = OutputLines();
    ASSERT_EQ(lines.size(), 2u);
    // Parsed before comparing, so spacing and the order of the keys don't matter.
    EXPECT_EQ(Json::parse(lines[0]), Json::parse(R"({"Name": "Ann", "Sound": 1})"));
    EXPECT_EQ(lines[1], R"({"gold":2000})");

    auto broken = Run("dump-broken");
    EXPECT_FALSE(broken.ok);
    // An exception of another kind than ScriptError does not escape the driver. It fails the line,
    // with the command's name and the exception's message in the reason.
    EXPECT_EQ(broken.reason, "dump-broken: unexpected error: no save yet");
}

TEST_F(ScriptTest, ADumpTheOutputCannotTakeFailsItsLine) {
    // As a full disk or a closed pipe behind standard output: nothing is written.
    struct Full : std::streambuf {
        // The buffer has no room of its own, so the first character written comes here; returning
        // eof makes the stream report failure.
        int overflow(int) override { return traits_type::eof(); }
    } full;
    std::ostream output(&full);
    driver.SetOutput(output);
    auto result = Run("frames 1\ndump Canvas/Start\nclick Canvas/Start");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(result.reason, "dump: the output could not be written");
    // The failed dump ends the run, so a lost output can't go unnoticed behind later lines that
    // work.
    EXPECT_EQ(startClicks, 0);
}

TEST_F(ScriptTest, ExpectChecksTextActivityAndInteractability) {
    // The text of a button is that of its label, and an input field answers with its content. A
    // path without an object counts as not active, so "active false" holds for Canvas/Gone.
    auto ok = Run(
        "expect Canvas/Start text Start\n"
        "expect Canvas/Start/Label text Start\n"
        "expect Canvas/Name text Guest\n"
        "expect Canvas/List/Row[2] text \"Row 2\"\n"
        "expect Canvas/Start active true\n"
        "expect Canvas/Popup active false\n"
        "expect Canvas/Popup/Close active false\n"
        "expect Canvas/Gone active false\n"
        "expect Canvas/Start interactable true\n"
        "expect Canvas/Disabled interactable false\n");
    EXPECT_TRUE(ok.ok) << ok.Describe();

    struct Case {
        const char* line;
        const char* reason;
    };
    // The counterparts: each names the object and what was found instead. Asking for the text of a
    // missing object is an error of its own, unlike asking whether it is active.
    const Case cases[] = {
        {"expect Canvas/Start text Begin", "'Canvas/Start' shows \"Start\", expected \"Begin\""},
        {"expect Canvas/Cover text x", "'Canvas/Cover' shows no text"},
        {"expect Canvas/Popup active true", "'Canvas/Popup' is inactive"},
        {"expect Canvas/Gone active true", "'Canvas/Gone' is not there"},
        {"expect Canvas/Start active false", "'Canvas/Start' is active"},
        {"expect Canvas/Disabled interactable true", "'Canvas/Disabled' is not interactable"},
        {"expect Canvas/Cover interactable true", "is not a control"},
        {"expect Canvas/Gone text x", "no object at 'Canvas/Gone'"},
    };
    for (const Case& c : cases) {
        // Paths are looked up only when the line runs, and the frame before it makes the expected
        // line number 2.
        auto result = Run(std::string("frames 1\n") + c.line);
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_EQ(result.line, 2) << c.line;
        EXPECT_TRUE(Has(result.reason, c.reason)) << c.line << " -> " << result.reason;
    }
}

TEST_F(ScriptTest, ExpectTextReadsWhatThePlayerSeesOfMarkup) {
    // A rich-text label draws its tags as styles; a plain one shows them as typed.
    auto* label = Get<Text>("Canvas/Start/Label");
    label->text = "<b>Go</b> <color=#ff0000>now</color>";
    auto* field = Get<InputField>("Canvas/Name");
    // Sets the text without the change callbacks, so only what is shown differs.
    field->SetTextWithoutNotify("<i>Ann</i>");
    // The tags are gone from the expected text, while the words and the space between them stay.
    ASSERT_TRUE(Run("expect Canvas/Start text \"Go now\"\nexpect Canvas/Name text Ann").ok);

    label->richText = false;
    // For an input field the setting of its text component decides, as that is what draws the
    // content.
    field->textComponent->richText = false;
    // The first text has spaces and needs quotes; the second has none and can stand bare, tags
    // included.
    auto plain = Run("expect Canvas/Start text \"<b>Go</b> <color=#ff0000>now</color>\"\n"
                     "expect Canvas/Name text <i>Ann</i>");
    EXPECT_TRUE(plain.ok) << plain.Describe();
    // The opposite check: once tags are drawn as typed, the text without them no longer matches.
    auto stripped = Run("expect Canvas/Name text Ann");
    EXPECT_FALSE(stripped.ok);
    EXPECT_TRUE(Has(stripped.reason, "shows \"<i>Ann</i>\", expected \"Ann\"")) << stripped.reason;

    // Dumps keep the text as written.
    label->richText = true;
    ASSERT_TRUE(Run("dump Canvas/Start/Label").ok);
    EXPECT_EQ(Json::parse(OutputLines().back())["text"], "<b>Go</b> <color=#ff0000>now</color>");
}

// ---- the end of the run -----------------------------------------------------------------

TEST_F(ScriptTest, QuitGoesThroughTheQuitPathAndLaterFramesFail) {
    int quitting = 0;
    // Counts how often the quit path announces itself.
    Application::quitting().Add([&] { ++quitting; });
    // Leaves an unsaved change, which gives the dirty check below something to prove.
    PlayerPrefs::SetInt("Sound", 0);
    auto result = Run("quit\ndump-prefs\nexpect Canvas/Start text Start\nquit\nframes 1\nclick Canvas/Start");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 5);
    EXPECT_EQ(result.reason, "frames: the game has quit");
    EXPECT_TRUE(Loop::HasQuit());
    // The second quit did not announce the end again.
    EXPECT_EQ(quitting, 1);
    EXPECT_FALSE(PlayerPrefs::dirty());  // stored by the quit path
    EXPECT_EQ(OutputLines().size(), 1u);  // the dump after the quit still printed
    EXPECT_EQ(startClicks, 0);
}

TEST_F(ScriptTest, KillEndsTheRunWithoutTheQuitPath) {
    int quitting = 0;
    Application::quitting().Add([&] { ++quitting; });
    auto result = Run("frames 1\nkill\nclick Canvas/Start");
    // A kill is a wanted end, so the run counts as successful; the killed flag tells it apart from
    // a script that reached its last line.
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.killed);
    EXPECT_EQ(result.line, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(startClicks, 0);
    // Neither the quit event nor the loop's quit state may be touched, since a kill stands for a
    // game that stops with no chance to save.
    EXPECT_EQ(quitting, 0);
    EXPECT_FALSE(Loop::HasQuit());
}

TEST_F(ScriptTest, GameCommandsJoinTheScriptLanguage) {
    std::vector<std::string> seen;
    // One required and one optional argument. The count is checked by the driver, so the handler
    // may read args[0] without testing the size; the command word itself is not among the
    // arguments.
    driver.AddCommand("give", "give ITEM [COUNT]", 1, 2, [&](const std::vector<std::string>& args) {
        // The handler's way to fail a line: the driver puts the command's name in front, giving
        // "give: there is no such item".
        if (args[0] == "nothing") throw ScriptError("there is no such item");
        seen.insert(seen.end(), args.begin(), args.end());
    });
    // A second command under a taken name is refused, not replaced. Dumps share the same set of
    // names, so a dump can't take over the built-in click either.
    EXPECT_THROW(driver.AddCommand("give", "give", 0, 0, [](const std::vector<std::string>&) {}), std::invalid_argument);
    EXPECT_THROW(driver.AddDump("click", [] { return Json(); }), std::invalid_argument);
    EXPECT_TRUE(driver.HasCommand("give"));

    EXPECT_TRUE(Run("give sword 2\ngive \"red potion\"").ok);
    // The quotes are removed and the words inside them arrive as one argument.
    EXPECT_EQ(seen, (std::vector<std::string>{"sword", "2", "red potion"}));

    // Three arguments exceed the maximum of two, and the reason shows the usage text given at
    // registration.
    auto tooMany = Run("give a b c");
    EXPECT_FALSE(tooMany.ok);
    EXPECT_TRUE(Has(tooMany.reason, "usage: give ITEM [COUNT]"));
    auto failed = Run("give nothing");
    EXPECT_EQ(failed.reason, "give: there is no such item");
}
