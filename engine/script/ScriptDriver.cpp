/*
 * Reads script lines, checks them against a table of commands and runs each one's handler against
 * the live game. Run parses the lines, Check validates a line's words, and Execute calls the
 * handler and turns whatever it throws into a Result. Handlers let the game move on by calling
 * Frame, which makes one call of the step function; simulated input is set before a Frame so that
 * the game can react during it. Object pointers are looked up afresh or held in a Ref across
 * frames, because a frame may destroy what they point to.
 */
#include "engine/script/ScriptDriver.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/script/KeyNames.h"
#include "engine/script/ScriptDump.h"
#include "engine/script/ScriptError.h"
#include "engine/script/ScriptLine.h"
#include "engine/script/ScriptPath.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Frames in a row without any real time passing before the driver gives up on the clock.
constexpr int kStalledFrameLimit = 10000;

using Args = std::vector<std::string>;

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

// A whole token as a number, or none.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "1.5s". A value out of range sets ec, and leading spaces or a plus sign are refused as well.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

float Seconds(std::string_view text) {
    auto value = Number<float>(text);
    // from_chars reads "inf" and "nan" as floats, hence the finite check; a wait for infinity
    // would have no end.
    if (!value || !std::isfinite(*value) || *value < 0.0f) {
        throw ScriptError(Quoted(text) + " is not a number of seconds (0 or more, such as 1.5)");
    }
    return *value;
}

int Count(std::string_view text) {
    auto value = Number<int>(text);
    // "1.5" fails here, because an int stops at the point and leaves ".5" unread.
    if (!value || *value < 0) throw ScriptError(Quoted(text) + " is not a whole number of frames (0 or more)");
    return *value;
}

void CheckPath(std::string_view path) {
    if (auto problem = ScriptPath::Problem(path)) throw ScriptError(*problem);
}

// "X,Y" in screen pixels, or none when the word is not a point.
std::optional<Vector2> Point(std::string_view text) {
    // Splits at the first comma: "10,20" gives (10, 20), while "10,20,30" leaves "20,30" for y,
    // which is no number, so the word is not a point.
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = Number<float>(text.substr(0, comma));
    auto y = Number<float>(text.substr(comma + 1));
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
    return Vector2{*x, *y};
}

// Tries the point first, in the same order as PointOf, so a word such as "3,4" means pixels even
// if an object has that name. A malformed point such as "3,x" is judged as a path.
void CheckPathOrPoint(std::string_view text) {
    if (!Point(text)) CheckPath(text);
}

// ScriptDriver::Key hides this function inside the class, which is why it is called there as
// engine::Key.
KeyCode Key(std::string_view name) {
    auto key = KeyNames::Parse(name);
    if (!key) throw ScriptError("unknown key " + Quoted(name) + " (such as Escape, Back, Return, Space, A, F1)");
    return *key;
}

bool Bool(std::string_view text) {
    // The match is exact, so "True" and "1" are refused.
    if (text == "true") return true;
    if (text == "false") return false;
    throw ScriptError(Quoted(text) + " is not true or false");
}

std::string Show(const std::string& text) {
    // Writing the text as a JSON string keeps a message on one line and makes line breaks and
    // quotes visible. Invalid UTF-8 is replaced, where the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The next line without its line end; the first line also loses the byte-order mark an
// editor may put at the start of a UTF-8 file.
bool ReadLine(std::istream& in, std::string& text, int number) {
    if (!std::getline(in, text)) return false;
    // getline removes only the line feed, so a file with CRLF line ends still has the carriage
    // return here.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // The number is the count of lines read before this one, so callers must raise it only after
    // the call.
    if (number == 0 && std::string_view(text).substr(0, kBom.size()) == kBom) text.erase(0, kBom.size());
    return true;
}

// Whether reading stopped at a read error rather than at the end (standard input reads
// through stdio, which keeps the error to itself).
std::optional<std::string> ReadError(std::istream& in) {
    if (&in == &std::cin && std::ferror(stdin)) {
        // Read before another library call can change it; zero means that no cause was recorded.
        int err = errno;
        const char* why = err != 0 ? std::strerror(err) : "read error";
        return std::string("the script could not be read to its end: ") + why;
    }
    // An ordinary end of input sets the eof and fail bits; only the bad bit marks a read error.
    if (in.bad()) return std::string("the script could not be read to its end");
    return std::nullopt;
}

double RealNow() { return Time::realtimeSinceStartupAsDouble; }
double GameNow() { return Time::timeAsDouble; }

// Leaves a little room for the rounding of float frame times.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// ---- results ----------------------------------------------------------------------------

std::string ScriptDriver::Result::Describe() const {
    if (ok) return source + ": ran to its end";
    // With no line reached, as when the file cannot be opened, there is no line text to show.
    if (line <= 0) return source + ": " + reason;
    return fmt::format("{}:{}: {}\n    {} | {}", source, line, reason, line, text);
}

// ---- set-up -----------------------------------------------------------------------------

ScriptDriver::ScriptDriver(StepFunction step) : step_(std::move(step)), out_(&std::cout) {
    // _Exit runs no destructors or exit handlers and need not flush streams, so buffered output is
    // flushed by hand first. fflush(nullptr) covers every open C output stream.
    kill_ = [this] {
        out_->flush();
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(0);
    };
    // Done in the constructor, so the built-in names are taken before the game can add a command
    // of its own.
    RegisterBuiltins();
}

ScriptDriver::~ScriptDriver() = default;

// Only the address is kept, so the stream must outlive its use by the driver.
void ScriptDriver::SetOutput(std::ostream& out) { out_ = &out; }
void ScriptDriver::SetKillHandler(std::function<void()> kill) { kill_ = std::move(kill); }

bool ScriptDriver::HasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }

// The check may run long before the handler, when a whole file is validated up front. It should
// therefore judge the words alone and not the state of the game.
void ScriptDriver::AddBuiltin(std::string name, std::string usage, int minArgs, int maxArgs, Handler check,
                              Handler run) {
    if (name.empty() || HasCommand(name)) throw std::invalid_argument("script command '" + name + "' is taken");
    commands_.emplace(std::move(name), Command{std::move(usage), minArgs, maxArgs, std::move(check), std::move(run)});
}

void ScriptDriver::AddCommand(std::string name, std::string usage, int minArgs, int maxArgs, Handler handler) {
    if (minArgs < 0 || maxArgs < minArgs) throw std::invalid_argument("script command '" + name + "': bad argument count");
    // No check is passed, so beyond the argument count, a bad argument shows up only when the line
    // runs.
    AddBuiltin(std::move(name), std::move(usage), minArgs, maxArgs, nullptr, std::move(handler));
}

void ScriptDriver::AddDump(std::string name, std::function<nlohmann::json()> dump) {
    // Copied first, because the name is moved from in the next statement.
    std::string usage = name;
    // The dump function is called each time the command runs, so it shows the state at that
    // moment. The indent of -1 keeps the JSON on one line.
    AddCommand(std::move(name), std::move(usage), 0, 0, [this, dump = std::move(dump)](const Args&) {
        Print(dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
}

// The checks parse an argument only for the exception it may raise; the handlers parse it again
// for its value. The handlers capture this, which is one reason the driver must not be copied.
void ScriptDriver::RegisterBuiltins() {
    AddBuiltin(
        "wait", "wait SECONDS", 1, 1, [](const Args& a) { Seconds(a[0]); },
        [this](const Args& a) { Wait(Seconds(a[0])); });
    AddBuiltin(
        "wait-real", "wait-real SECONDS", 1, 1, [](const Args& a) { Seconds(a[0]); },
        [this](const Args& a) { WaitReal(Seconds(a[0])); });
    AddBuiltin(
        "frames", "frames N", 1, 1, [](const Args& a) { Count(a[0]); },
        [this](const Args& a) {
            // N is parsed once, and 0 runs no frame.
            for (int i = Count(a[0]); i > 0; --i) Frame();
        });
    AddBuiltin(
        "wait-for", "wait-for PATH [SECONDS]", 1, 2,
        [](const Args& a) {
            CheckPath(a[0]);
            if (a.size() > 1) Seconds(a[1]);
        },
        [this](const Args& a) { WaitFor(a[0], a.size() > 1 ? Seconds(a[1]) : defaultWaitTimeout); });
    AddBuiltin(
        "click", "click PATH", 1, 1, [](const Args& a) { CheckPath(a[0]); }, [this](const Args& a) { Click(a[0]); });
    AddBuiltin(
        "drag", "drag PATH|X,Y to PATH|X,Y [SECONDS]", 3, 4,
        [](const Args& a) {
            CheckPathOrPoint(a[0]);
            // The word "to" counts as an argument: "drag A to B 0.5" arrives as four, with the
            // ends at 0 and 2 and the duration at 3.
            if (a[1] != "to") throw ScriptError("expected 'to' between the two ends, found " + Quoted(a[1]));
            CheckPathOrPoint(a[2]);
            if (a.size() > 3) Seconds(a[3]);
        },
        [this](const Args& a) { Drag(a[0], a[2], a.size() > 3 ? Seconds(a[3]) : defaultDragSeconds); });
    AddBuiltin(
        "key", "key NAME", 1, 1, [](const Args& a) { engine::Key(a[0]); }, [this](const Args& a) { Key(a[0]); });
    AddBuiltin(
        "type", "type PATH TEXT", 2, 2, [](const Args& a) { CheckPath(a[0]); },
        [this](const Args& a) { Type(a[0], a[1]); });
    AddBuiltin(
        "dump", "dump PATH", 1, 1, [](const Args& a) { CheckPath(a[0]); },
        [this](const Args& a) {
            GameObject* go = ScriptPath::Find(a[0]);
            // Only presence is required, so an inactive object can be dumped as well.
            if (!go) throw ScriptError("no object at " + Quoted(a[0]));
            Print(ScriptDump::Of(*go).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        });
    AddBuiltin("dump-prefs", "dump-prefs", 0, 0, nullptr, [this](const Args&) {
        Print(PlayerPrefs::Snapshot().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
    AddBuiltin(
        "expect", "expect PATH text|active|interactable VALUE", 3, 3,
        [](const Args& a) {
            CheckPath(a[0]);
            // The value is checked only for the two yes-or-no properties; for text, any value will
            // do.
            if (a[1] == "active" || a[1] == "interactable") Bool(a[2]);
            else if (a[1] != "text")
                throw ScriptError("unknown property " + Quoted(a[1]) + " (text, active or interactable)");
        },
        [this](const Args& a) { Expect(a[0], a[1], a[2]); });
    AddBuiltin("quit", "quit", 0, 0, nullptr, [this](const Args&) { Quit(); });
    AddBuiltin("kill", "kill", 0, 0, nullptr, [this](const Args&) {
        // Set before the call, since the default handler does not return. When a handler does
        // return, Execute sees the flag and stops the run.
        killed_ = true;
        kill_();
    });
}

// ---- running ----------------------------------------------------------------------------

const ScriptDriver::Command& ScriptDriver::Check(const ScriptLine& line) const {
    // The returned reference stays valid even if a handler adds commands, because inserting into a
    // std::map does not move its entries.
    auto it = commands_.find(line.command);
    if (it == commands_.end()) throw ScriptError("unknown command " + Quoted(line.command));
    const Command& command = it->second;
    int count = static_cast<int>(line.args.size());
    if (count < command.minArgs) throw ScriptError("missing argument (usage: " + command.usage + ")");
    if (count > command.maxArgs) {
        throw ScriptError("too many arguments (usage: " + command.usage + "; quote a text that has spaces)");
    }
    // Runs only after the count has been accepted, so a check can use a[0] up to its minimum
    // without testing the size.
    if (command.check) command.check(line.args);
    return command;
}

bool ScriptDriver::Execute(const ScriptLine& line, Result& result) {
    auto fail = [&](const std::string& reason) {
        result.ok = false;
        result.line = line.number;
        result.text = line.text;
        result.reason = reason;
        Debug::Write(LogType::Log, fmt::format("script {}:{} failed: {}", result.source, line.number, reason));
        return false;
    };
    if (line.empty()) return true;
    const Command* command = nullptr;
    try {
        // Lines of a file were already checked in Run, but for standard input this is the only
        // check.
        command = &Check(line);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // Logged before the handler runs, so that a command which ends the process is recorded too.
    Debug::Write(LogType::Log, fmt::format("script {}:{}: {}", result.source, line.number, line.text));
    try {
        command->run(line.args);
    } catch (const ScriptError& e) {
        // A ScriptError carries a reason meant for the script's writer and is passed on with the
        // command name. Other exceptions are marked as unexpected, and the last clause also
        // catches thrown values that are not std::exception.
        return fail(line.command + ": " + e.what());
    } catch (const std::exception& e) {
        return fail(line.command + ": unexpected error: " + e.what());
    } catch (...) {
        return fail(line.command + ": unexpected error");
    }
    // A kill is not a failure: ok stays true, and returning false is what ends the loop in Run.
    if (killed_) {
        result.killed = true;
        result.line = line.number;
        result.text = line.text;
        return false;
    }
    return true;
}

ScriptDriver::Result ScriptDriver::Run(std::istream& in, std::string source, bool checkFirst) {
    Result result;
    result.source = std::move(source);
    auto failed = [&result](int line, const std::string& text, const std::string& reason) {
        Debug::Write(LogType::Log, fmt::format("script {}:{} failed: {}", result.source, line, reason));
        // The values follow the field order of Result, so a change to that struct must be matched
        // here.
        return Result{false, false, line, result.source, text, reason};
    };
    // Reset so that one driver can play several scripts; a flag left from an earlier kill would
    // end the next run after its first command.
    killed_ = false;
    stalledFrames_ = 0;
    std::string text;
    int number = 0;
    if (!checkFirst) {
        while (ReadLine(in, text, number)) {
            ScriptLine line;
            try {
                // Raised before parsing, so that messages count lines from 1.
                line = ScriptLine::Parse(++number, text);
            } catch (const std::exception& e) {
                return failed(number, text, e.what());
            }
            if (!Execute(line, result)) return result;
        }
        // Names the line after the last one read, since that is where reading stopped; its text is
        // unknown.
        if (auto error = ReadError(in)) return failed(number + 1, "", *error);
        return result;
    }
    std::vector<ScriptLine> lines;
    while (ReadLine(in, text, number)) {
        ++number;
        try {
            ScriptLine line = ScriptLine::Parse(number, text);
            // Called for its exceptions alone. A command must be registered before the run starts:
            // one that an earlier line's handler would add is still unknown in this pass.
            if (!line.empty()) Check(line);
            lines.push_back(std::move(line));
        } catch (const std::exception& e) {
            return failed(number, text, e.what());
        }
    }
    if (auto error = ReadError(in)) return failed(number + 1, "", *error);
    for (const ScriptLine& line : lines) {
        if (!Execute(line, result)) return result;
    }
    return result;
}

ScriptDriver::Result ScriptDriver::RunText(std::string_view text, std::string source) {
    std::istringstream in{std::string(text)};
    return Run(in, std::move(source), true);
}

ScriptDriver::Result ScriptDriver::RunFile(const std::string& path) {
    // Lines run as they arrive, so earlier commands have already acted when a later line turns out
    // to be wrong.
    if (path == "-") return Run(std::cin, "stdin", false);
    Result result;
    result.ok = false;
    result.source = path;
    std::error_code ec;
    // On some platforms a folder opens as a stream and fails only when read, so it is caught here.
    // The error_code form does not throw for a missing path; it yields false, and opening the file
    // then reports the reason.
    if (std::filesystem::is_directory(path, ec)) {
        result.reason = "cannot read the script: it is a folder";
        return result;
    }
    std::ifstream in(path);
    if (!in) {
        result.reason = std::string("cannot read the script: ") + std::strerror(errno);
        return result;
    }
    return Run(in, path, true);
}

// ---- frames -----------------------------------------------------------------------------

void ScriptDriver::Frame() {
    if (Loop::HasQuit()) throw ScriptError("the game has quit");
    double before = RealNow();
    step_();
    // Only consecutive frames without progress count, and one that moves the real clock starts the
    // count again. Without this limit, WaitReal would loop for ever on a stopped clock.
    if (RealNow() > before) {
        stalledFrames_ = 0;
    } else if (++stalledFrames_ >= kStalledFrameLimit) {
        throw ScriptError("the frame clock does not advance");
    }
}

void ScriptDriver::Print(std::string_view line) {
    *out_ << line << '\n';
    // Flushing hands each line to its reader at once and brings a write error to light here.
    out_->flush();
    // A dump that never reaches its reader must not pass as printed.
    if (!*out_) throw ScriptError("the output could not be written");
}

void ScriptDriver::Wait(float seconds) {
    // At game time 10, a wait of 1.5 aims for just under 11.5, so a tiny rounding error does not
    // cost an extra frame. A wait of 0 runs no frame.
    const double target = GameNow() + seconds - kTimeSlack;
    double lastGame = GameNow();
    double lastProgress = RealNow();
    while (GameNow() < target) {
        Frame();
        if (GameNow() > lastGame) {
            lastGame = GameNow();
            // The limit is measured from the last progress, not from the start. With a limit of
            // 30, waiting 5 game seconds at time scale 0.1 takes about 50 real seconds and still
            // passes.
            lastProgress = RealNow();
        } else if (RealNow() - lastProgress >= stalledClockLimit) {
            throw ScriptError(fmt::format("game time has stood still for {} s (time scale {})", stalledClockLimit,
                                          Time::timeScale));
        }
    }
}

void ScriptDriver::WaitReal(float seconds) {
    // Needs no stall check of its own, since Frame gives up when the real clock stops.
    const double target = RealNow() + seconds - kTimeSlack;
    while (RealNow() < target) Frame();
}

void ScriptDriver::WaitFor(const std::string& path, float timeout) {
    const double start = RealNow();
    while (true) {
        // Looked up on every pass, because the frame in between may create, destroy or replace the
        // object.
        GameObject* go = ScriptPath::Find(path);
        if (go && go->activeInHierarchy()) return;
        // Tested after the object, so a timeout of 0 still looks once, and an object that turns
        // active in the last frame counts.
        if (RealNow() - start >= timeout - kTimeSlack) {
            throw ScriptError(fmt::format("{} did not become active within {} s ({})", Quoted(path), timeout,
                                          go ? "it is there but inactive" : "no object has that path"));
        }
        Frame();
    }
}

// ---- the pointer and keys ---------------------------------------------------------------

GameObject* ScriptDriver::RequireActive(const std::string& path, const char* what) const {
    // The word in what completes the messages, as in "no object at 'Menu/Play' to click". Use the
    // returned pointer before the next Frame, which may destroy the object.
    GameObject* go = ScriptPath::Find(path);
    if (!go) throw ScriptError(fmt::format("no object at {} to {}", Quoted(path), what));
    if (!go->activeInHierarchy()) throw ScriptError(fmt::format("{} is not active (nothing to {})", Quoted(path), what));
    return go;
}

Vector2 ScriptDriver::PointOf(const std::string& pathOrPoint) const {
    // A point is taken as given, without a check against the screen size; a path must lead to an
    // active object.
    if (auto p = Point(pathOrPoint)) return *p;
    return ScreenPointOf(RequireActive(pathOrPoint, "drag"), pathOrPoint);
}

Vector2 ScriptDriver::ScreenPointOf(const GameObject* go, const std::string& path) {
    if (dynamic_cast<const RectTransform*>(&go->transform())) {
        auto centre = RectTransform::ScreenCenterOf(go);
        if (!centre) throw ScriptError(Quoted(path) + " is not on the screen (no rectangle under a screen-space canvas)");
        return *centre;
    }
    // An object of the world: where the main camera shows its position.
    const Camera* camera = Camera::main();
    if (!camera) throw ScriptError(Quoted(path) + " is in the world and there is no main camera to see it through");
    const Vector3 at = camera->WorldToScreenPoint(go->transform().position());
    // Written as a negated comparison so that NaN fails too, as in the range test below.
    if (!(at.z >= camera->nearClipPlane)) throw ScriptError(Quoted(path) + " is behind the main camera");
    // The far edges are excluded: on a screen 1920 wide, x = 1919.5 passes and x = 1920 does not.
    if (!(at.x >= 0.0f && at.x < static_cast<float>(Screen::width) && at.y >= 0.0f &&
          at.y < static_cast<float>(Screen::height))) {
        throw ScriptError(fmt::format("{} is off the screen (at {:.0f},{:.0f} of {}x{})", Quoted(path), at.x, at.y,
                                      Screen::width, Screen::height));
    }
    return {at.x, at.y};
}

void ScriptDriver::Click(const std::string& path) {
    GameObject* go = RequireActive(path, "click");
    const Vector2 centre = ScreenPointOf(go, path);
    // The click goes wherever the event system sends it; say so when that is elsewhere.
    if (EventSystem* es = EventSystem::current()) {
        auto hits = es->RaycastAll(centre);
        GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
        const bool onUi = dynamic_cast<const RectTransform*>(&go->transform()) != nullptr;
        // For an element with a rectangle, a top hit on one of its children, such as a button's
        // label, counts as the element. For a world object, any hit is reported. This only writes
        // to the log; the click is sent either way.
        if (onUi ? !top || !top->transform().IsChildOf(&go->transform()) : top != nullptr) {
            Debug::Log(fmt::format("script: the click on {} lands on {}", path,
                                   top ? Quoted(ScriptPath::Of(*top)) : std::string("nothing")));
        }
    } else {
        Debug::LogWarning("script: there is no event system; the click on " + path + " reaches nothing");
    }
    Input::SimulateClick(centre);
    Frame();
}

void ScriptDriver::Drag(const std::string& from, const std::string& to, float seconds) {
    // Both ends are found before the pointer goes down, so a missing target fails without starting
    // a drag. The points stay fixed even if the objects move meanwhile.
    Vector2 a = PointOf(from);
    Vector2 b = PointOf(to);
    // The press gets a frame of its own at the start point, before any movement.
    Input::SimulatePointer(a, true);
    Frame();
    const double start = RealNow();
    float t = 0.0f;
    do {
        // After 0.1 s of a 0.25 s drag, t is 0.4. The cap at 1 makes the last move end at the
        // target, and a duration of 0 goes there in one step without dividing by zero.
        t = seconds > 0.0f ? static_cast<float>(std::min(1.0, (RealNow() - start) / seconds)) : 1.0f;
        Input::SimulatePointer(Vector2::Lerp(a, b, t), true);
        Frame();
    } while (t < 1.0f);
    // Released one frame after the pointer arrived, so the game has seen it held over the target.
    Input::SimulatePointer(b, false);
    Frame();
}

void ScriptDriver::Key(const std::string& name) {
    KeyCode key = engine::Key(name);
    // Press and release fall in separate frames, so code that looks at the key once a frame can
    // see it held.
    Input::SimulateKeyDown(key);
    Frame();
    Input::SimulateKeyUp(key);
    Frame();
}

void ScriptDriver::Type(const std::string& path, const std::string& text) {
    GameObject* go = RequireActive(path, "type into");
    // Tested again after each Frame below, because the click or the Return may destroy the field;
    // the plain object pointer is not used after the first frame.
    Ref<InputField> field(go->GetComponent<InputField>());
    if (!field) throw ScriptError(Quoted(path) + " is not an input field");
    // Unlike a click, typing does not fall back on the main camera, so a field needs a rectangle
    // on the screen.
    auto centre = RectTransform::ScreenCenterOf(go);
    if (!centre) throw ScriptError(Quoted(path) + " is not on the screen (no rectangle under a screen-space canvas)");
    // As a person: click into the field, clear what it holds, type, press Return.
    Input::SimulateClick(*centre);
    Frame();
    if (!field || !field->isFocused()) {
        throw ScriptError(Quoted(path) + " did not take the focus (covered, not interactable or read-only)");
    }
    // One Backspace for each character as the field itself counts them, not for each byte; an
    // empty field gets none.
    for (int i = InputField::CharacterCount(field->text()); i > 0; --i) Input::SimulateKeyPress(KeyCode::Backspace);
    Input::SimulateText(text);
    // Clearing, text and Return are all handed over before a single frame, so their order here
    // matters: Return must follow the text it submits.
    Input::SimulateKeyPress(KeyCode::Return);
    Frame();
    // A field that has gone is no failure, since submitting may close the window that held it.
    if (field && field->isFocused()) throw ScriptError(Quoted(path) + " is still being edited after Return");
}

void ScriptDriver::Expect(const std::string& path, const std::string& property, const std::string& value) {
    GameObject* go = ScriptPath::Find(path);
    if (property == "active") {
        // A missing object is not active, as a player sees it.
        bool actual = go && go->activeInHierarchy();
        bool wanted = Bool(value);
        if (actual != wanted) {
            throw ScriptError(fmt::format("{} is {}", Quoted(path),
                                          actual ? "active" : (go ? "inactive" : "not there (no object has that path)")));
        }
        return;
    }
    // For the other properties a missing object fails the line, even when the script expects
    // interactable to be false.
    if (!go) throw ScriptError("no object at " + Quoted(path));
    if (property == "text") {
        auto actual = ScriptDump::TextOf(*go);
        if (!actual) throw ScriptError(Quoted(path) + " shows no text");
        // The comparison is exact, including case and spaces.
        if (*actual != value) throw ScriptError(fmt::format("{} shows {}, expected {}", Quoted(path), Show(*actual), Show(value)));
        return;
    }
    // Only interactable can reach this point, because the command's check refuses other property
    // names.
    auto* control = go->GetComponent<Selectable>();
    if (!control) throw ScriptError(Quoted(path) + " is not a control (no button, slider, toggle or input field)");
    bool actual = control->IsInteractable();
    if (actual != Bool(value)) {
        throw ScriptError(fmt::format("{} is {}", Quoted(path), actual ? "interactable" : "not interactable"));
    }
}

void ScriptDriver::Quit() {
    // Quitting a game that has already quit succeeds and does nothing.
    if (Loop::HasQuit()) return;
    Application::Quit();
    // Calls the step function directly, so the stalled-clock check does not apply and
    // quitFrameLimit alone bounds the loop.
    for (int i = 0; i < quitFrameLimit && !Loop::HasQuit(); ++i) step_();
    // Asked again because the last permitted frame may be the one that finished the quit.
    if (!Loop::HasQuit()) throw ScriptError(fmt::format("the game did not finish quitting within {} frames", quitFrameLimit));
}

}  // namespace engine
