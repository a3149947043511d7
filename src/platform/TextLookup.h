// The texts the player sees, in the language of the run. The code writes every such text in
// Dutch, the source language; a lookup gives the text in the language in use, or the Dutch
// text itself where there is no translation. Texts are Windows-1252 bytes, as the core keeps
// all text.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

// Marks a Dutch text where it is declared (a model's initialiser, a constant) so that the
// translation tools find it; the lookup itself happens where the text is shown. The context
// is the name of the window the text belongs to, or for a text that several windows show,
// the name of the part of the core that composes it ("Layout", "ImportedLayouts").
#define KW_TEXT(context, source) source

namespace kw {

enum class Language { Dutch, English };

// "EN" is English; every other value of the settings field, "NL" and unknown ones alike, is
// Dutch. The two codes as the settings file stores them.
Language LanguageOfCode(const std::string& code);
const char* CodeOfLanguage(Language language);

class TextLookup {
public:
    virtual ~TextLookup() = default;
    // Makes `language` the one of every later Text(); false when its translation cannot be
    // had (the lookup then gives the Dutch texts).
    virtual bool Use(Language language) = 0;
    // The text shown for the Dutch `source` of the window `context`. A call with two string
    // literals is found by the translation tools as it stands.
    virtual std::string Text(const char* context, const char* source) const = 0;
};

// The Dutch texts as the code writes them: what a program without a translation shows.
class SourceTexts final : public TextLookup {
public:
    bool Use(Language language) override { return language == Language::Dutch; }
    std::string Text(const char*, const char* source) const override { return source; }
};

// `text` with "%1", "%2", ... replaced by the arguments, in one pass (an argument holding
// "%2" stays as it is).
std::string FillIn(const std::string& text, std::initializer_list<std::string> arguments);
std::string FillIn(const std::string& text, const std::vector<std::string>& arguments);

// A text for the player composed where no lookup is at hand (the readers of layout files):
// the Dutch source as marked with KW_TEXT in `context`, and the arguments of its "%1", "%2",
// ... The part that shows it looks it up with Shown().
struct PlayerText {
    const char* context = "";
    const char* source = nullptr;  // nullptr: no text
    std::vector<std::string> arguments;

    bool empty() const { return source == nullptr; }
};

// The text in the language of `texts`, its arguments filled in; empty for no text.
std::string Shown(const TextLookup& texts, const PlayerText& text);

// The Dutch text, as a diagnostic in a test or a tool would print it.
std::ostream& operator<<(std::ostream& out, const PlayerText& text);

}  // namespace kw
