/*
 * Answers language questions from one fixed table, kLanguages, whose rows hold a code, the
 * language's own name and its number words. Lookups by code scan that table through rulesOf, and
 * where a word must come out, an unknown code falls back to the first row, English. The
 * environment path runs from a variable through fromLocale to a code or an empty string. Text with
 * numbers goes through format, which draws on numberWord and pluralForm. The only state is the
 * list in codes(), built once and not changed afterwards.
 */
#include "language.h"

#include <array>
#include <cstdlib>

namespace engine::language {

namespace {

struct Rules {
    const char* code;
    const char* ownName;
    // The word for n sits at n - 1. A row with fewer than twenty words still compiles and leaves
    // null pointers at its end, which numberWord would then turn into a string, so each row must
    // be full.
    std::array<const char*, 20> numbers; // 1 to 20
};

// The preferences keep a language by its place here: a new language goes at the end.
const Rules kLanguages[] = {
    {"en", "English", {"One",     "Two",     "Three",     "Four",     "Five",     "Six",      "Seven",
                       "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen", "Fourteen",
                       "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"}},
    {"de", "Deutsch", {"Eins",     "Zwei",     "Drei",     "Vier",     "Fünf",     "Sechs",    "Sieben",
                       "Acht",     "Neun",     "Zehn",     "Elf",      "Zwölf",    "Dreizehn", "Vierzehn",
                       "Fünfzehn", "Sechzehn", "Siebzehn", "Achtzehn", "Neunzehn", "Zwanzig"}},
    {"fr", "Français", {"Un",     "Deux",  "Trois",    "Quatre",   "Cinq",     "Six",    "Sept",
                        "Huit",   "Neuf",  "Dix",      "Onze",     "Douze",    "Treize", "Quatorze",
                        "Quinze", "Seize", "Dix-sept", "Dix-huit", "Dix-neuf", "Vingt"}},
    {"es", "Español", {"Uno",    "Dos",       "Tres",       "Cuatro",    "Cinco",      "Seis",  "Siete",
                       "Ocho",   "Nueve",     "Diez",       "Once",      "Doce",       "Trece", "Catorce",
                       "Quince", "Dieciséis", "Diecisiete", "Dieciocho", "Diecinueve", "Veinte"}},
    {"it", "Italiano", {"Uno",    "Due",         "Tre",      "Quattro",     "Cinque",
                        "Sei",    "Sette",       "Otto",     "Nove",        "Dieci",
                        "Undici", "Dodici",      "Tredici",  "Quattordici", "Quindici",
                        "Sedici", "Diciassette", "Diciotto", "Diciannove",  "Venti"}},
};

const Rules* rulesOf(std::string_view code) {
    for (const Rules& r : kLanguages)
        if (code == r.code) return &r;
    return nullptr;
}

// An unknown code speaks English: the game never shows a blank.
const Rules& rulesOrEnglish(std::string_view code) {
    const Rules* r = rulesOf(code);
    return r ? *r : kLanguages[0];
}

// Changes only ASCII capitals. The bytes of a multi-byte UTF-8 letter fall outside A to Z, so
// accented words pass through whole.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

} // namespace

const std::vector<std::string>& codes() {
    // Filled on the first call in table order, so an index from indexOf is also the row's place in
    // kLanguages.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v;
        for (const Rules& r : kLanguages)
            v.emplace_back(r.code);
        return v;
    }();
    return all;
}

bool known(std::string_view code) {
    return rulesOf(code) != nullptr;
}

std::string ownName(std::string_view code) {
    const Rules* r = rulesOf(code);
    return r ? r->ownName : "";
}

int indexOf(std::string_view code) {
    const auto& all = codes();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == code) return int(i);
    return -1;
}

std::string fromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const size_t end = locale.find_first_of("_.@");
    // Without a separator, end is npos and substr takes the whole text: "fr" stays "fr", while
    // "de_DE.UTF-8" is cut at 2 to "de".
    const std::string lang = lower(locale.substr(0, end));
    return known(lang) ? lang : "";
}

std::string fromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // The first non-empty variable decides even when its language is unknown: LC_ALL=pt_BR
        // with LANG=de_DE gives "", not "de".
        if (v && *v) return fromLocale(v);
    }
    return "";
}

std::string numberWord(std::string_view code, int n) {
    if (n < 1 || n > 20) return std::to_string(n);
    return rulesOrEnglish(code).numbers[size_t(n - 1)];
}

std::string hourPhrase(std::string_view code, int hour) {
    if (hour < 1 || hour > 12) return std::to_string(hour);
    // Taken from the row, not the argument, so an unknown code has become "en" before the branches
    // below compare it.
    const std::string c = rulesOrEnglish(code).code;
    const std::string word = numberWord(c, hour);
    if (c == "de") return (hour == 1 ? std::string("Ein") : word) + " Uhr"; // "ein Uhr", never "eins Uhr"
    if (c == "fr") return hour == 1 ? "Une heure" : word + " heures";       // the hour is feminine
    if (c == "es") {                                                        // "la una", "las dos"
        if (hour == 1) return "La una";
        return "Las " + lower(word);
    }
    if (c == "it") { // "l'una", "le due"
        if (hour == 1) return "L'una";
        return "Le " + lower(word);
    }
    return word + " O'Clock";
}

int pluralForm(std::string_view code, int n) {
    if (code == "fr") return n == 0 || n == 1 ? 0 : 1;
    return n == 1 ? 0 : 1;
}

std::string format(std::string_view code, std::string_view pattern, int n) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        // With no opening brace, close becomes npos too, so one test covers both a missing and an
        // unclosed brace.
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, open - i));
        const std::string_view inner = pattern.substr(open + 1, close - open - 1);
        if (inner == "n") {
            out += std::to_string(n);
        } else if (inner == "word") {
            out += numberWord(code, n);
        } else if (const size_t bar = inner.find('|'); bar != std::string_view::npos) {
            // For "Schaf|Schafe" and n = 3, bar is 5 and the text from 6 on, "Schafe", is used. A
            // second bar would stay in that text.
            out.append(pluralForm(code, n) == 0 ? inner.substr(0, bar) : inner.substr(bar + 1));
        } else {
            out.append(pattern.substr(open, close - open + 1)); // not ours: shown as written
        }
        // Continues after the brace in the pattern, so inserted text is never searched for braces
        // itself.
        i = close + 1;
    }
    return out;
}

} // namespace engine::language
