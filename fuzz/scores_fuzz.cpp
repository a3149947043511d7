// libFuzzer target: any bytes as the score file. The tables of the input are read and
// ranked without a crash; then one of three tables (a fixed one, the first header of the
// input, the input's last line with whatever bytes it holds) goes through changes of the
// file on a real file in a scratch directory: the section made ready at a game start, then
// one of the places written, the table cleared or a fresh section appended, and for some
// inputs a write to the file made read-only, or a temporary file left by a killed writer
// that the start-up clean-up removes. Every entry read is written back and read again.
// Each change either does what it says or leaves the file byte for byte as it was; no
// temporary file is ever left behind, and a table elsewhere in the file is never touched.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzDir.h"
#include "store/DataFile.h"
#include "store/Ranking.h"
#include "store/ScoreFile.h"

namespace {

using kw::fuzz::Check;
using kw::fuzz::ReadFile;

constexpr const char* kOther = "Andere";

std::string Lines(const std::optional<kw::SectionList>& list) {
    std::string all;
    for (const kw::SectionLine& line : list.value_or(kw::SectionList{})) all += line.key + '=' + line.value + '\n';
    return all;
}

// The places of a section ranked, and every entry written back and read again: its stored
// value, its date in any format, its place among the times.
void Rank(const std::optional<kw::SectionList>& section) {
    const kw::ScoreRowList places = kw::PlacesOfSection(section);
    const kw::TopTimeList times = kw::TopTimesOf(kw::RankedPlaces(places));
    Check(std::is_sorted(times.begin(), times.end()));
    for (const kw::SectionLine& line : section.value_or(kw::SectionList{})) {
        (void)kw::SecondsOfTimeText(line.value);
        const auto entry = kw::ParseScoreEntry(line.value);
        if (!entry) continue;
        const std::string date = kw::FormatScoreDate(entry->date, line.key);  // any text as the format
        const auto back = kw::ParseScoreDate(date);
        Check(back && back->day == entry->date.day && back->month == entry->date.month &&
              back->year == entry->date.year);
        const auto again = kw::ParseScoreEntry(kw::ScoreValue(entry->name, entry->seconds,
                                                              std::to_string(entry->hints), date));
        Check(again && again->name == entry->name && again->seconds == entry->seconds &&
              again->hints == entry->hints);
        Check(kw::Qualifies(entry->seconds, times) == kw::NewRankOf(entry->seconds, times).has_value());
        (void)kw::IsStorableName(entry->name);
    }
}

// The table names the input offers: its first header and its last line.
std::string FirstHeader(const std::string& text) {
    const std::size_t open = text.find('[');
    if (open == std::string::npos) return "Klassiek";
    const std::size_t end = text.find_first_of("]\n", open);
    return text.substr(open + 1, end == std::string::npos ? std::string::npos : end - open - 1);
}

std::string LastLine(const std::string& text) {
    const std::size_t lf = text.rfind('\n');
    return lf == std::string::npos ? text : text.substr(lf + 1);
}

// Whether a table's section is the section kOther: then a change to it may change kOther.
bool IsOther(const std::string& table) {
    return kw::ReadProfileSection("[Andere]\r\nk=v\r\n", kw::ScoreSectionName(table)).has_value();
}

void CheckOnlyTheFile(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        Check(name == kw::kScoreFileName || name == kw::kDataLockName);
    }
}

// A write's outcome against the file before and after it.
void CheckOutcome(kw::ScoreWrite result, const std::string& before, const std::string& after,
                  const std::string& table) {
    Check(result != kw::ScoreWrite::NoDirectory);
    if (result == kw::ScoreWrite::Failed) {
        Check(after == before);
        const std::string section = kw::ScoreSectionName(table);
        Check(section.find_first_not_of(" \t") == std::string::npos);  // only a blank name is refused
    }
    if (!IsOther(table)) Check(Lines(kw::ReadProfileSection(after, kOther)) == Lines(kw::ReadProfileSection(before, kOther)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Rank(kw::ReadProfileSection(text, "Klassiek"));
    Rank(kw::ReadProfileSection(text, FirstHeader(text)));

    const auto& dir = kw::fuzz::Scratch().path();
    const auto file = dir / kw::kScoreFileName;
    std::error_code ec;  // the last input may have left the file read-only
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    kw::fuzz::WriteFile(file, text);
    const std::size_t pick = std::hash<std::string>{}(text);
    const std::string table = pick % 3 == 0 ? "Klassiek" : pick % 3 == 1 ? FirstHeader(text) : LastLine(text);
    Check(kw::ScoreSectionOf(0, 0, table) == table);

    std::string before = ReadFile(file);
    kw::ScoreWrite result = kw::EnsureScoreSection(file, table);
    std::string after = ReadFile(file);
    CheckOutcome(result, before, after, table);
    if (result == kw::ScoreWrite::Done) Check(kw::ReadScoreSection(file, table).has_value());

    const std::string entry = "Fuzz@12#0\xA7" "01/01/2026";
    const kw::KeyValues values{{"Plaats1", entry}, {"Plaats10", ""}, {kw::PlaceKey(3), "x@1#2\xA7" "3"}};
    const std::size_t change = pick / 3 % 3;  // one change of the file per input, to keep it quick
    before = after;
    result = change == 0 ? kw::WriteScoreValues(file, table, values) : kw::ScoreWrite::Done;
    after = ReadFile(file);
    CheckOutcome(result, before, after, table);
    if (change == 0 && result == kw::ScoreWrite::Done) {
        const std::string section = kw::ScoreSectionName(table);
        for (const auto& [key, value] : values) Check(kw::ReadProfileValue(after, section, key) == value);
        Check(kw::ReadScoreValue(file, table, "Plaats1") == entry);
        Rank(kw::ReadScoreSection(file, table));
    }

    before = after;
    result = change == 1 ? kw::ClearScores(file, table) : kw::ScoreWrite::Done;
    after = ReadFile(file);
    CheckOutcome(result, before, after, table);
    if (change == 1 && result == kw::ScoreWrite::Done) {
        for (int place = 1; place <= kw::kScorePlaces; ++place)
            Check(kw::ReadProfileValue(after, kw::ScoreSectionName(table), kw::PlaceKey(place)) == "");
    }

    before = after;
    result = change == 2 ? kw::AppendEmptySection(file, table) : kw::ScoreWrite::Done;
    after = ReadFile(file);
    CheckOutcome(result, before, after, table);
    if (change == 2 && result == kw::ScoreWrite::Done) {
        std::string expected = before;
        kw::AppendProfileSection(expected, kw::ScoreSectionName(table));
        Check(after == expected);
    }

    if (pick & 0x10) {  // a read-only file is refused and left whole
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        before = after;
        Check(kw::WriteScoreValue(file, "Klassiek", "Plaats2", entry) == kw::ScoreWrite::Failed);
        Check(ReadFile(file) == before);
    }
    if (pick & 0x20) {  // what a killed writer left is removed at the next start
        kw::fuzz::WriteFile(dir / "Scores.dat.tmp.k1ll3d", text);
        kw::RemoveStaleTemporaries(file);
    }
    CheckOnlyTheFile(dir);
    return 0;
}
