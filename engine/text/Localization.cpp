/*
 * Keeps a process-wide term table behind one mutex and turns terms into display text. LoadFile and
 * SetTerms build a complete table without holding the lock, then swap it in through Replace, so a
 * lookup sees the old table or the new one, not a mix. Get copies the text out under the lock, and
 * Format fills placeholders afterwards without touching shared state.
 */
#include "engine/text/Localization.h"

#include "engine/core/Debug.h"
#include "engine/io/Json.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// The is_transparent tag, together with std::equal_to<>, lets find take a string_view directly, so
// a lookup that hits builds no temporary std::string key.
struct TermHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

using TermTable = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;
using TermSet = std::unordered_set<std::string, TermHash, std::equal_to<>>;

struct State {
    std::mutex mutex;
    TermTable terms;
    // Terms already warned about. Replace empties it, so a term that is still absent from a new
    // table is reported again.
    TermSet reportedMissing;
    // Independent of the table: loading or clearing terms leaves it as it is.
    std::string language = "English";
};

State& GetState() {
    static State state;
    return state;
}

// Log lines are written after the lock is released: a log sink is free to
// look texts up itself.
void Replace(TermTable terms) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.terms = std::move(terms);
    state.reportedMissing.clear();
}

std::string ReadError(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return "the file does not exist";
    return "the file could not be read";
}

}  // namespace

bool Localization::LoadFile(const std::string& path) {
    // Empties the table before logging, so a log sink that looks a text up already sees the failed
    // state. Returning false lets each early exit below be a single statement.
    auto fail = [&path](const std::string& reason) {
        Replace({});
        Debug::LogError("Localization: could not load '" + path + "': " + reason);
        return false;
    };

    // A folder opens fine as a stream on some systems and only fails on the
    // first read, so it is turned away first.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return fail("the path is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(ReadError(path));

    std::string content;
    try {
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        return fail(std::string("the file could not be read: ") + e.what());
    }
    if (in.bad()) return fail("the file could not be read");

    nlohmann::json document;
    try {
        document = ParseJson(content);
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    if (!document.is_object()) {
        return fail(std::string("expected an object of term to text, found ") + document.type_name());
    }

    TermTable terms;
    // Warnings are held back until the new table is in place. With {"A": "x", "B": 3} the load
    // still succeeds, with one term and one warning.
    std::vector<std::string> skipped;
    for (auto& [term, text] : document.items()) {
        if (text.is_string()) {
            terms.emplace(term, text.get<std::string>());
        } else {
            skipped.push_back("Localization: term '" + term + "' in '" + path + "' is " + text.type_name() +
                              ", not text; skipped");
        }
    }
    // Counted before the move, which leaves terms with unspecified contents.
    const std::size_t count = terms.size();
    Replace(std::move(terms));
    for (const auto& line : skipped) Debug::LogWarning(line);
    Debug::Log("Localization: " + std::to_string(count) + " terms from '" + path + "'");
    return true;
}

void Localization::SetTerms(Table terms) {
    TermTable table;
    table.reserve(terms.size());
    // Keys are const inside a map and have to be copied; the texts can be moved.
    for (auto& [term, text] : terms) table.emplace(term, std::move(text));
    Replace(std::move(table));
}

void Localization::Clear() { Replace({}); }

// Returns a copy because a reference into the table would dangle once another thread replaced it.
std::string Localization::Get(std::string_view term) {
    State& state = GetState();
    {
        std::lock_guard lock(state.mutex);
        if (auto it = state.terms.find(term); it != state.terms.end()) return it->second;
        // Once per term: texts are looked up every frame.
        if (!state.reportedMissing.emplace(term).second) return std::string(term);
    }
    Debug::LogWarning("Localization: no text for term '" + std::string(term) + "'");
    return std::string(term);
}

bool Localization::Has(std::string_view term) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.terms.find(term) != state.terms.end();
}

// One pass from left to right. Inserted arguments are not scanned again, so braces inside an
// argument stay as they are. "{{{0}}}" with "5" gives "{5}": a literal brace, the argument, a
// literal brace.
std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" comes out as "{0}" and takes no argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            i += 2;
            continue;
        }
        if (c == '{') {
            // "{" digits "}" with an argument behind it; nine digits at most so
            // the index cannot overflow.
            std::size_t end = i + 1;
            std::size_t index = 0;
            while (end < pattern.size() && end - i <= 9 && pattern[end] >= '0' && pattern[end] <= '9') {
                index = index * 10 + static_cast<std::size_t>(pattern[end] - '0');
                ++end;
            }
            // The first test turns down "{}", and a tenth digit fails the '}' test. On a mismatch
            // only the '{' is copied below and scanning resumes right after it.
            if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && index < args.size()) {
                out += args[index];
                i = end + 1;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

std::string Localization::GetFormat(std::string_view term, const std::vector<std::string>& args) {
    // For a missing term the pattern is the term itself, so placeholders written in the term are
    // still filled.
    return Format(Get(term), args);
}

std::string Localization::CurrentLanguage() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.language;
}

void Localization::SetCurrentLanguage(std::string language) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.language = std::move(language);
}

}  // namespace engine
