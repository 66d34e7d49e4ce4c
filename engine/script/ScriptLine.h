#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of a script, split into its command and arguments.
// Words are separated by spaces or tabs. A word that starts with a double quote runs to
// the closing quote and may hold spaces; inside it \" is a quote, \\ a backslash, \n a new
// line and \t a tab. A line that is empty or starts with '#' holds no command.
struct ScriptLine {
    int number = 0;        // 1 for the first line
    std::string text;      // the line as written (without the line end)
    std::string command;   // empty: nothing to run
    std::vector<std::string> args;

    bool empty() const { return command.empty(); }

    // Throws ScriptError for an unterminated quote, an unknown escape or a quote in the
    // middle of a word.
    static ScriptLine Parse(int number, std::string_view text);
};

}  // namespace engine
