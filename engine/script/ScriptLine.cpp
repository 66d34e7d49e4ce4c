/*
 * Splits one script line into a command and its arguments in a single left-to-right pass. Parse
 * drops the line end, keeps a copy of the text, gathers words into a list, then moves the first
 * into the command and the rest into the arguments. Bad quoting leaves by exception, so a caller
 * never receives a half-filled line.
 */
#include "engine/script/ScriptLine.h"

#include "engine/script/ScriptError.h"

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

ScriptLine ScriptLine::Parse(int number, std::string_view text) {
    ScriptLine line;
    line.number = number;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    line.text = std::string(text);

    std::vector<std::string> words;
    size_t i = 0;
    while (true) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size()) break;
        // Only a '#' at the start of the first word makes a comment; in "say #1" it is part of an
        // argument.
        if (words.empty() && text[i] == '#') return line;  // a comment line
        // A quoted word is stored even when nothing is between the quotes, so "" passes an empty
        // argument.
        std::string word;
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    word += c;
                    continue;
                }
                // A backslash as the last character leaves the loop with the quote still open and
                // is reported as unterminated.
                if (i >= text.size()) break;
                char e = text[i++];
                switch (e) {
                    case '"': word += '"'; break;
                    case '\\': word += '\\'; break;
                    case 'n': word += '\n'; break;
                    case 't': word += '\t'; break;
                    default: throw ScriptError(std::string("unknown escape '\\") + e + "' in a quoted text");
                }
            }
            if (!closed) throw ScriptError("unterminated quote");
            // Here i is just past the closing quote, so "a"b is refused while "a" b gives two
            // words.
            if (i < text.size() && !IsSpace(text[i])) throw ScriptError("a quoted text must end its word");
        } else {
            while (i < text.size() && !IsSpace(text[i])) {
                if (text[i] == '"') throw ScriptError("a quote in the middle of a word (quote the whole word)");
                word += text[i++];
            }
        }
        words.push_back(std::move(word));
    }
    if (words.empty()) return line;
    line.command = std::move(words.front());
    // The list is known to be non-empty, so begin() + 1 is valid. For example, click "Main Menu" 2
    // gives the command click and the arguments Main Menu and 2.
    line.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    return line;
}

}  // namespace engine
