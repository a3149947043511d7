/*
 * Checks the ranking rules and the text forms of scores on values built in memory, without
 * touching a score file. A list of section lines goes through PlacesOfSection, which yields one
 * row per place, and then through TopTimesOf, whose times Qualifies and NewRankOf compare with a
 * new time. RankedPlaces puts the same rows in the order of display. The later tests take a single
 * stored value apart and join it again, and check the clock times, dates and section names that go
 * with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/Ranking.h"

namespace kw {
namespace {

// Builds a value in the stored form: Entry("Cor", 50) gives "Cor@50#0", the byte A7 and
// "01/02/2026".
std::string Entry(const std::string& name, int seconds, int hints = 0,
                  const std::string& date = "01/02/2026") {
    return name + "@" + std::to_string(seconds) + "#" + std::to_string(hints) + "\xA7" + date;
}

// A section whose k-th line holds values[k]; "" is a free place.
SectionList Section(const std::vector<std::string>& values) {
    SectionList list;
    // Places count from 1 and the vector from 0, so values[0] goes under PlaceKey(1).
    for (std::size_t k = 0; k < values.size(); ++k) list.push_back({PlaceKey(static_cast<int>(k) + 1), values[k]});
    return list;
}

// The order of the argument is kept, so a case can hand over a table that is out of order. Fewer
// than ten times leave the remaining places without a line.
std::vector<std::string> FullTable(std::vector<int> seconds) {
    std::vector<std::string> values;
    for (int s : seconds) values.push_back(Entry("p" + std::to_string(s), s));
    return values;
}

// ---- the ranking rule --------------------------------------------------------------------------

struct RankCase {
    // Stays in the table of cases only: a googletest name may hold just letters, digits and
    // underscores, so the tests are named by their index.
    const char* what;
    std::vector<std::string> section;
    int32_t elapsed;
    // Counts from 0: 0 is the first place and 9 the tenth.
    std::optional<int> rank;  // nothing: the time does not enter
};

class RankingRule : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankingRule, TheTimeEntersAtTheFirstPlaceWhoseTimeIsGreater) {
    const RankCase& c = GetParam();
    const TopTimeList times = TopTimesOf(PlacesOfSection(Section(c.section)));
    // Both functions must agree on one table: Qualifies says whether the time enters, NewRankOf
    // where.
    EXPECT_EQ(Qualifies(c.elapsed, times), c.rank.has_value());
    EXPECT_EQ(NewRankOf(c.elapsed, times), c.rank);
}

const std::vector<int> kTenth600 = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
// Only the ninth time differs from the list above. A time of 599 is under the tenth, 600, and so
// enters, but it ties with the ninth and therefore lands at index 9.
const std::vector<int> kNinth599 = {60, 120, 180, 240, 300, 360, 420, 480, 599, 600};

// The rank is the index of the first time strictly greater than the new one. With kTenth600 and
// 180, the entries 60, 120 and 180 are passed and 240 at index 3 is the first greater, so the rank
// is 3. The byte A7 has a literal of its own because a hex escape swallows every hex digit behind
// it, and the date starts with digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankingRule,
    ::testing::Values(
        RankCase{"an empty table takes any time below 32762", {}, 32761, 0},
        RankCase{"free places count as 32762", {}, 32762, std::nullopt},
        RankCase{"nine hours and more never enter", FullTable({100, 200}), 40000, std::nullopt},
        RankCase{"a short table takes a slow time last", FullTable({100, 200, 300}), 32761, 3},
        RankCase{"equal to the tenth does not enter", FullTable(kTenth600), 600, std::nullopt},
        RankCase{"just under the tenth enters as the tenth", FullTable(kTenth600), 599, 9},
        RankCase{"equal to the ninth stays behind it", FullTable(kNinth599), 599, 9},
        RankCase{"equal to place 3 becomes place 4", FullTable(kTenth600), 180, 3},
        RankCase{"the best time takes the first place", FullTable(kTenth600), 59, 0},
        RankCase{"equal to the best goes behind it", FullTable(kTenth600), 60, 1},
        RankCase{"a table out of order is sorted first", FullTable({300, 100, 200}), 150, 1},
        RankCase{"lines after the tenth do not count",
                 FullTable({60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 1}), 600, std::nullopt},
        RankCase{"values that are not entries are free places",
                 {"Anna", "Bert@12x#0\xA7" "01/01/2026", "   ", Entry("Cor", 50)}, 32000, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Nine entries leave the tenth place at 32762, so 9 ties with the last entry and still enters
// behind it. This plain TEST can share the name RankingRule, since the parameterised tests are
// registered as Cases/RankingRule.
TEST(RankingRule, EveryTimeBelowTheEmptyTimeEntersATableWithAFreePlace) {
    const TopTimeList times = TopTimesOf(PlacesOfSection(Section(FullTable({1, 2, 3, 4, 5, 6, 7, 8, 9}))));
    for (int32_t t : {0, 9, 10, 1000, 32761}) EXPECT_TRUE(Qualifies(t, times)) << t;
    // The values above 32767 guard the width of the comparison: cut down to 16 bits, 32768 would
    // turn into -32768 and 100000 into -31072, and both would enter.
    for (int32_t t : {32762, 32767, 32768, 100000}) EXPECT_FALSE(Qualifies(t, times)) << t;
}

// The empty value and "kapot" both become free places. "eerste" and "tweede" share 100 seconds and
// must keep their file order, so the sort has to be stable.
TEST(RankedPlaces, EntriesComeInTimeOrderWithTiesInFileOrderAndFreePlacesLast) {
    const ScoreRowList ranked = RankedPlaces(PlacesOfSection(Section(
        {"", Entry("late", 300), "kapot", Entry("eerste", 100), Entry("tweede", 100)})));
    const std::vector<std::string> names = {ranked[0].name, ranked[1].name, ranked[2].name,
                                            ranked[3].name};
    EXPECT_EQ(names, (std::vector<std::string>{"eerste", "tweede", "late", kEmptyPlaceName}));
    // From index 3 on there are only free places, whether the line was empty, unreadable or
    // absent.
    for (std::size_t k = 3; k < ranked.size(); ++k) EXPECT_TRUE(ranked[k].empty()) << k;
}

// ---- the stored form of one place ------------------------------------------------------------

struct EntryCase {
    std::string value;
    bool wellFormed;
    // This field and those below are left at their defaults for values that are not well formed,
    // where they are not compared.
    std::string name = {};
    int seconds = 0, hints = 0;
    Date date = {};
};

class StoredEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(StoredEntry, IsReadOrCountsAsAFreePlace) {
    const EntryCase& c = GetParam();
    const auto entry = ParseScoreEntry(c.value);
    ASSERT_EQ(entry.has_value(), c.wellFormed) << c.value;
    // For a value that must be refused, the test is complete here; the lines below need an entry
    // to look into.
    if (!entry) return;
    EXPECT_EQ(entry->name, c.name);
    EXPECT_EQ(entry->seconds, c.seconds);
    EXPECT_EQ(entry->hints, c.hints);
    EXPECT_EQ(entry->date.day, c.date.day);
    EXPECT_EQ(entry->date.month, c.date.month);
    EXPECT_EQ(entry->date.year, c.date.year);
}

// Spaces around the value are dropped and those inside a name stay; an empty name is accepted, a
// name of nine dashes is not. Seconds run to 32761, one below the time of a free place, and hints
// to 32767. Numbers beyond that, even those too large for 32 bits, make the value unreadable
// instead of wrapping round. Day and month may have one digit, but the year needs four.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredEntry,
    ::testing::Values(
        EntryCase{"Speler@754#2\xA7" "17/12/2026", true, "Speler", 754, 2, {17, 12, 2026}},
        EntryCase{"  Jan Piet@0#0\xA7" "29/02/2024  ", true, "Jan Piet", 0, 0, {29, 2, 2024}},
        EntryCase{"@5#1\xA7" "1/2/2026", true, "", 5, 1, {1, 2, 2026}},
        EntryCase{"Max@32761#32767\xA7" "31/12/9999", true, "Max", 32761, 32767, {31, 12, 9999}},
        EntryCase{"", false},
        EntryCase{"     ", false},
        EntryCase{"Speler", false},
        EntryCase{"Speler@754\xA7" "17/12/2026", false},
        EntryCase{"Speler@754#2", false},
        EntryCase{"Sp#eler@754#2\xA7" "17/12/2026", false},
        EntryCase{"Speler@#2\xA7" "17/12/2026", false},
        EntryCase{"Speler@-5#2\xA7" "17/12/2026", false},
        EntryCase{"Speler@32762#2\xA7" "17/12/2026", false},
        EntryCase{"Speler@99999999999#2\xA7" "17/12/2026", false},
        EntryCase{"Speler@7 5#2\xA7" "17/12/2026", false},
        EntryCase{"Speler@75#32768\xA7" "17/12/2026", false},
        EntryCase{"Speler@75#2\xA7" "31/02/2026", false},
        EntryCase{"Speler@75#2\xA7" "29/02/2025", false},
        // Leap years: every fourth, but not a century unless it divides by 400.
        EntryCase{"Eeuw@75#2\xA7" "29/02/2000", true, "Eeuw", 75, 2, {29, 2, 2000}},
        EntryCase{"Eeuw@75#2\xA7" "29/02/1600", true, "Eeuw", 75, 2, {29, 2, 1600}},
        EntryCase{"Eeuw@75#2\xA7" "29/02/1900", false},
        EntryCase{"Eeuw@75#2\xA7" "29/02/2100", false},
        EntryCase{"Eeuw@75#2\xA7" "28/02/1900", true, "Eeuw", 75, 2, {28, 2, 1900}},
        EntryCase{"Speler@75#2\xA7" "12/2026", false},
        EntryCase{"Speler@75#2\xA7" "17/12/26", false},
        EntryCase{"Speler@75#2\xA7", false},
        EntryCase{"---------@75#2\xA7" "17/12/2026", false}));

// The hints are handed over as text, the seconds as a number. Reading the joined value back ties
// the writer and the parser to the same separators.
TEST(StoredEntry, TheValueOfARowJoinsItsFieldsWithTheThreeSeparators) {
    EXPECT_EQ(ScoreValue("Speler", 754, "2", "17/12/2026"), "Speler@754#2\xA7" "17/12/2026");
    const auto back = ParseScoreEntry(ScoreValue("Speler", 754, "2", "17/12/2026"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seconds, 754);
}

// The three separators would split a stored value in the wrong place, and a line break would end
// its line in the file. The empty name passes, in step with the parser, which reads "@5#1" as an
// entry without a name.
TEST(StoredEntry, NamesWithASeparatorOrAControlCharacterCannotBeStored) {
    for (const char* name : {"Anna", "Jan Piet", "\xC9lise", "a=b [c]", ""}) EXPECT_TRUE(IsStorableName(name)) << name;
    for (const char* name : {"an@", "#1", "x\xA7", "tab\t", "nl\n", "cr\r"}) EXPECT_FALSE(IsStorableName(name)) << name;
}

// ---- times and dates as the table shows them ----------------------------------------------------

TEST(TimeText, ReadsBackTheSecondsOfAClockTime) {
    struct Case {
        const char* text;
        std::optional<int32_t> seconds;
    };
    // Exactly three parts are needed, and minutes stay below 60, but hours have no such limit:
    // 111:06:40 is 399600 + 360 + 40 = 400000. 09:06:01 is 32761, the slowest time that can enter
    // a table. An unreadable text gives nothing, which keeps it apart from 0 for 00:00:00.
    for (const Case& c : {Case{"00:00:00", 0}, {"00:02:05", 125}, {"09:06:01", 32761},
                          {"111:06:40", 400000}, {"1:2:3", 3723}, {"00:60:00", std::nullopt},
                          {"00:00", std::nullopt}, {"aa:bb:cc", std::nullopt}, {"", std::nullopt},
                          {"00:00:00:00", std::nullopt}}) {
        EXPECT_EQ(SecondsOfTimeText(c.text), c.seconds) << c.text;
    }
}

TEST(ScoreDate, FollowsTheDateFormatWhenItReadsBackDayFirst) {
    // Day and month are both at most 12 and differ, so an exchange of the two would still look
    // like a valid date and only the comparison of the text shows it.
    const Date date{7, 3, 2026};
    struct Case {
        const char* format;
        const char* text;
    };
    for (const Case& c : {Case{"DD/MM/YYYY", "07/03/2026"}, {"DD-MM-YYYY", "07-03-2026"},
                          {"DD.MM.YYYY", "07.03.2026"},
                          // Formats that would not read back as the same day give way.
                          {"MM/DD/YYYY", "07/03/2026"}, {"YYYY-MM-DD", "07/03/2026"},
                          {"", "07/03/2026"}, {"DD/MM/YY", "07/03/2026"}}) {
        EXPECT_EQ(FormatScoreDate(date, c.format), c.text) << c.format;
    }
    // With the month first this would be 12/25/2026, which has no valid month when read day first.
    EXPECT_EQ(FormatScoreDate({25, 12, 2026}, "MM/DD/YYYY"), "25/12/2026");
}

// Game 0 uses the name of the table as its section. Game 1 ignores that name and picks the section
// by the second argument. An unknown game or level gives nothing.
TEST(ScoreSection, OfEachGame) {
    EXPECT_EQ(ScoreSectionOf(0, 1, "Draak"), "Draak");
    EXPECT_EQ(ScoreSectionOf(1, 0, "Draak"), "Memory Gemakkelijk");
    EXPECT_EQ(ScoreSectionOf(1, 1, "Draak"), "Memory Moeilijk");
    EXPECT_EQ(ScoreSectionOf(99, 0, "Draak"), std::nullopt);
    EXPECT_EQ(ScoreSectionOf(1, 5, "Draak"), std::nullopt);
}

}  // namespace
}  // namespace kw
