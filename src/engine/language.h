#pragma once
// The languages the game speaks, and the rules of each that a table of lines cannot
// hold: how numbers are written as words, how a whole hour is said, and which plural
// form goes with a number. English is the source every other language falls back to.
#include <string>
#include <string_view>
#include <vector>

namespace engine::language {

inline constexpr std::string_view kEnglish = "en";

// The languages in the order the settings page shows them; English first.
const std::vector<std::string>& codes();
bool known(std::string_view code);
// The language's own name for itself ("Deutsch"), or "" for an unknown code.
std::string ownName(std::string_view code);
// The place of a language in codes() (kept in the preferences), or -1.
int indexOf(std::string_view code);

// The language a locale names ("de_DE.UTF-8", "fr", "pt_BR") when the game speaks it,
// else "". "C" and "POSIX" name none.
std::string fromLocale(std::string_view locale);
// The first locale variable set and not empty of LC_ALL, LC_MESSAGES and LANG, as the C
// library reads them, and the language it names ("" when none the game speaks).
std::string fromEnvironment();

// 1 to 20 as a word, capitalised as a label shows it alone ("Seven", "Sieben"); the
// number in figures past what the language's table holds.
std::string numberWord(std::string_view code, int n);
// A whole hour, 1 to 12, as a clock answer shows it ("Seven O'Clock", "Sieben Uhr").
std::string hourPhrase(std::string_view code, int hour);
// 0 for the form that goes with one thing, 1 for the other (French counts 0 as one).
int pluralForm(std::string_view code, int n);

// A text of a table with a number in it: "{n}" is the number in figures, "{word}" the
// number as a word, "{ONE|OTHER}" the form that goes with the number ("{Schaf|Schafe}").
std::string format(std::string_view code, std::string_view pattern, int n);

} // namespace engine::language
