/*
 * Checks how Application picks its data folders from command line options, environment variables
 * and built-in defaults, and how it tracks quitting and pausing. Application keeps its state in
 * statics, so the fixture redirects the environment into a test folder and resets that state
 * before each test. Tests that go through several cases reset it again for each one, so no case
 * inherits the paths of the one before.
 */
#include "engine/io/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/io/IoTestFolder.h"

namespace engine::io_test {
namespace {

namespace fs = std::filesystem;

// Sets (or unsets) an environment variable for the scope and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before Set, because changing the environment may invalidate the
        // pointer that getenv returned.
        if (const char* old = ::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // An absent value removes the variable, which differs from setting it to an empty text.
    void Set(const std::optional<std::string>& value) {
        if (value) ::setenv(name_, value->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Not copied, so the name must outlive this object; the fixture passes literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Every default path points into the test folder, so nothing touches the real home.
class ApplicationTest : public IoTestFolder {
protected:
    void SetUp() override {
        IoTestFolder::SetUp();
        xdg_.Set((root_ / "xdg").string());
        home_.Set((root_ / "home").string());
        assets_.Set(std::nullopt);
        // Comes last, so that the paths asked for afterwards are worked out with the variables set
        // above.
        Application::ResetForTests();
    }

    fs::path XdgDefault() const { return root_ / "xdg" / Application::productName(); }

    // Takes the arguments by value: Init gets writable pointers into these strings, which live
    // until it returns.
    static void InitWith(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        // argv ends with a null pointer that argc does not count, as for main.
        argv.push_back(nullptr);
        Application::Init(static_cast<int>(args.size()), argv.data());
    }

    // Constructing these unsets the variables; SetUp then fills in the first two, and destruction
    // puts the old values back.
    ScopedEnv xdg_{"XDG_DATA_HOME", std::nullopt};
    ScopedEnv home_{"HOME", std::nullopt};
    ScopedEnv assets_{"KEEPFRONT_ASSETS", std::nullopt};
};

TEST_F(ApplicationTest, InitTakesItsOwnOptionsAndKeepsTheRest) {
    const fs::path cwd = fs::current_path();
    // The relative "saves" case must resolve against the test folder. The working directory
    // belongs to the whole process, so it is put back after the loop.
    fs::current_path(root_);
    const std::string d = (root_ / "d").string();
    const std::string a = (root_ / "a").string();
    // Both "--name value" and "--name=value" are taken, and what is not recognised stays in order.
    // A bare "--" is dropped and ends option parsing, so the "--data-dir" after it is kept as an
    // ordinary argument. "--data-directory=" shows that a matching prefix is not enough. After the
    // empty "--data-dir=" the "x" remains an argument and does not become the value.
    const struct {
        std::vector<std::string> argv;
        fs::path persistent;  // empty: the default
        fs::path data;        // empty: the default
        std::vector<std::string> rest;
        bool error;
    } cases[] = {
        {{"game", "--data-dir", d, "--level", "3"}, d, {}, {"--level", "3"}, false},
        {{"game", "--data-dir=" + d, "--assets=" + a}, d, a, {}, false},
        {{"game", "-w", "--assets", a, "x"}, {}, a, {"-w", "x"}, false},
        {{"game", "--data-dir", "saves"}, root_ / "saves", {}, {}, false},
        {{"game", "--", "--data-dir", d}, {}, {}, {"--data-dir", d}, false},
        {{"game", "--data-directory=" + d}, {}, {}, {"--data-directory=" + d}, false},
        {{"game", "--data-dir"}, {}, {}, {}, true},
        {{"game", "--data-dir=", "x"}, {}, {}, {"x"}, true},
        {{"game"}, {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.argv));
        Application::ResetForTests();
        log_.clear();

        InitWith(c.argv);

        EXPECT_EQ(Application::arguments(), c.rest);
        EXPECT_EQ(Application::persistentDataPath(), c.persistent.empty() ? XdgDefault() : c.persistent);
        EXPECT_EQ(Application::persistentDataPathGiven(), !c.persistent.empty());
        EXPECT_EQ(Application::dataPath(), c.data.empty() ? fs::path(ENGINE_DEFAULT_DATA_DIR) : c.data);
        // A missing or empty value logs exactly one error, and the default path stays in use.
        EXPECT_EQ(LogLines(LogType::Error, {"--data-dir"}).size(), c.error ? 1u : 0u);
    }
    fs::current_path(cwd);
}

TEST_F(ApplicationTest, PersistentDataPathFollowsTheEnvironmentAndIsCreated) {
    const fs::path home = root_ / "home";
    const fs::path homeDefault = home / ".local" / "share" / Application::productName();
    const struct {
        std::optional<std::string> xdg;
        fs::path expected;
    } cases[] = {
        {(root_ / "xdg").string(), XdgDefault()},
        {std::nullopt, homeDefault},
        {"", homeDefault},
        {"relative/share", homeDefault},  // not an absolute path: ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        Application::ResetForTests();
        xdg_.Set(c.xdg);

        // Asking for the path is what creates the folder, including its missing parents.
        const fs::path path = Application::persistentDataPath();

        EXPECT_EQ(path, c.expected);
        EXPECT_TRUE(fs::is_directory(path));
        // Three cases share the home default, so it is removed to make each of them create it
        // again.
        fs::remove_all(path);
    }
}

TEST_F(ApplicationTest, DataPathPrefersAssetsOptionThenEnvironmentThenBuiltIn) {
    EXPECT_EQ(Application::dataPath(), fs::path(ENGINE_DEFAULT_DATA_DIR));

    assets_.Set((root_ / "env-assets").string());
    // The path was already asked for above, so this also shows that the earlier answer was not
    // kept.
    EXPECT_EQ(Application::dataPath(), root_ / "env-assets");

    InitWith({"game", "--assets", (root_ / "cli-assets").string()});
    EXPECT_EQ(Application::dataPath(), root_ / "cli-assets");
    EXPECT_FALSE(fs::exists(root_ / "cli-assets")) << "game data is never created";

    // The reset forgets the option but leaves the environment alone, so the variable applies
    // again.
    Application::ResetForTests();
    EXPECT_EQ(Application::dataPath(), root_ / "env-assets");
}

TEST_F(ApplicationTest, QuitOnlyRecordsTheRequestAndResetClearsEverything) {
    int ran = 0;
    Application::quitting().Add([&] { ++ran; });
    Application::SetPersistentDataPath(root_ / "custom");
    Application::SetDataPath(root_ / "custom-assets");
    InitWith({"game", "--level", "3"});

    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(ran, 0) << "the frame loop runs the quit hooks, not Quit()";

    // The test plays the frame loop's part here: running the hooks and marking the application as
    // quitting are separate steps.
    Application::quitting().Invoke();
    Application::MarkQuitting();
    Application::SetPausedState(true);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(Application::isPaused());

    // Must drop the hook as well, since it captures a local of this test by reference.
    Application::ResetForTests();

    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::quitting().Empty());
    EXPECT_TRUE(Application::arguments().empty());
    EXPECT_EQ(Application::persistentDataPath(), XdgDefault());
    EXPECT_EQ(Application::dataPath(), fs::path(ENGINE_DEFAULT_DATA_DIR));
}

}  // namespace
}  // namespace engine::io_test
