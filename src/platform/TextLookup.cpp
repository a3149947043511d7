#include "platform/TextLookup.h"

#include <ostream>
#include <vector>

namespace kw {

Language LanguageOfCode(const std::string& code) {
    return code == "EN" ? Language::English : Language::Dutch;
}

const char* CodeOfLanguage(Language language) {
    return language == Language::English ? "EN" : "NL";
}

std::string FillIn(const std::string& text, std::initializer_list<std::string> arguments) {
    return FillIn(text, std::vector<std::string>(arguments));
}

std::string FillIn(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            out += args[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Shown(const TextLookup& texts, const PlayerText& text) {
    if (text.empty()) return {};
    return FillIn(texts.Text(text.context, text.source), text.arguments);
}

std::ostream& operator<<(std::ostream& out, const PlayerText& text) {
    return out << Shown(SourceTexts{}, text);
}

}  // namespace kw
