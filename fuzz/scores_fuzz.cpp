// libFuzzer target: any bytes as a score file are read and ranked without a crash; setting a
// value and reading it back gives the value, and leaves every other section's lines alone.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/Ranking.h"
#include "store/ScoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const auto section = kw::ReadProfileSection(text, "Klassiek");
    const kw::ScoreRowList places = kw::PlacesOfSection(section);
    (void)kw::TopTimesOf(kw::RankedPlaces(places));
    if (section) {
        for (const kw::SectionLine& line : *section) (void)kw::ParseScoreEntry(line.value);
    }
    const auto Lines = [](const std::optional<kw::SectionList>& list) {
        std::string all;
        for (const kw::SectionLine& line : list.value_or(kw::SectionList{}))
            all += line.key + '=' + line.value + '\n';
        return all;
    };
    const std::string other = Lines(kw::ReadProfileSection(text, "Andere"));
    kw::SetProfileValue(text, "Klassiek", "Plaats3",
                        "Fuzz@12#0\xA7"
                        "01/01/2026");
    const auto value = kw::ReadProfileValue(text, "Klassiek", "Plaats3");
    if (!value || *value !=
                      "Fuzz@12#0\xA7"
                      "01/01/2026")
        std::abort();
    if (Lines(kw::ReadProfileSection(text, "Andere")) != other) std::abort();
    return 0;
}
