// The language of the texts: every window's texts in English from the translation, none left
// in Dutch but the game's own names; the menu "Taal / Language", the settings field and the
// command line's choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "forms/LayoutChooser.h"
#include "forms/ScoreWindows.h"
#include "forms/TileOverview.h"
#include "game/GameFixture.h"
#include "game/Language.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Texts that are the same in both languages: the game's own names, the language menu, and
// texts without a word.
bool MayStayAsItIs(const std::string& text) {
    static const std::set<std::string> kOwnNames{
        "Kwintel Gewoon", "Kwintel Tijdslimiet", "Taal / Language", "Nederlands", "English",
        "   TORVELA  :  KWINTEL", "  TORVELA", "  KWINTEL  :  SCORES", "+20 s"};
    const bool word = std::any_of(text.begin(), text.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    return !word || kOwnNames.count(text) != 0;
}

// Every window the program shows, loaded as the program loads it.
struct Windows {
    LayoutChooserModel chooser;
    ResultWindowModel result;
    ScoreWindowModel scores;
    TileOverviewModel overview;

    std::map<std::string, TextFields> Load(Program& p) {
        LoadLayoutChooser(p, chooser);
        LoadResultWindow(p, result);
        LoadScoreWindow(p, scores);
        LoadTileOverview(p, overview);
        return {{"frmKwintel", TextsOf(p.frmKwintel)},  {"frmEinde", TextsOf(p.frmEinde)},
                {"frmOpstelling", TextsOf(chooser)},    {"frmScores2", TextsOf(result)},
                {"frmScores", TextsOf(scores)},         {"frmBlokjes", TextsOf(overview)}};
    }
};

std::map<std::string, std::string> ByKey(const TextFields& fields) {
    std::map<std::string, std::string> texts;
    for (const TextField& f : fields) texts[f.key] = *f.text;
    return texts;
}

class Languages : public GameTest {
public:
    void LoadIn(const std::string& code) {
        Settings s = Defaults();
        s.Language = code;
        WriteSettings(s);
        UseStartLanguage(p);  // as the program starts: before the splash
        Load();
    }
    std::map<std::string, std::string> MainTexts() { return ByKey(TextsOf(p.frmKwintel)); }
};

TEST_F(Languages, EveryTextOfEveryWindowIsEnglishButTheGamesOwnNames) {
    LoadIn("EN");
    MenuClick(p, MenuCommand::NieuwSpel);  // the status bar and the game's entries shown
    TranslationFile dutchTexts;
    Program dutch{Ports{fakes.random, fakes.calendar, pictures, fakes.directory, dialogs, fakes.audio, fakes.help,
                        &dutchTexts},
                  dir.path()};
    dutch.shell.languageOverride = "NL";
    IntroTimer(dutch);
    MenuClick(dutch, MenuCommand::NieuwSpel);

    // The backgrounds, tile sets and tunes are named by their files.
    std::set<std::string> fileNames;
    const MainWindowModel declared;
    for (const auto* list : {&p.frmKwintel.mnuAchtergrond, &p.frmKwintel.mnuBlokjes, &p.frmKwintel.mnuMuziek2}) {
        const std::size_t fixed = list == &p.frmKwintel.mnuAchtergrond ? declared.mnuAchtergrond.size()
                                  : list == &p.frmKwintel.mnuBlokjes   ? declared.mnuBlokjes.size()
                                                                       : declared.mnuMuziek2.size();
        for (std::size_t i = fixed; i < list->size(); ++i) fileNames.insert((*list)[i].caption);
    }
    Windows english, nederlands;
    const auto shown = english.Load(p);
    const auto source = nederlands.Load(dutch);
    for (const auto& [window, fields] : source) {
        const auto englishTexts = ByKey(shown.at(window));
        for (const TextField& f : fields) {
            SCOPED_TRACE(window + " " + f.key + ": \"" + *f.text + "\"");
            const std::string& en = englishTexts.at(f.key);
            if (f.visible && !f.text->empty()) {
                EXPECT_FALSE(en.empty());
            }
            if (!f.text->empty() && en == *f.text) {
                EXPECT_TRUE(MayStayAsItIs(en) || fileNames.count(en) != 0) << "left in Dutch";
            }
        }
    }
    EXPECT_EQ(p.frmKwintel.mnuNieuw.caption, "New game");
    EXPECT_EQ(english.overview.labels[1].caption.caption, "Bamboo");
}

TEST_F(Languages, EveryMessageIsEnglish) {
    LoadIn("EN");
    ScoreWindowModel scores;
    LoadScoreWindow(p, scores);
    ScoreWissenClick(p, scores);  // the question before the scores are cleared
    scores.mode = TableMode::Entry;
    ScoreSluitenClick(p, scores);  // no name filled in
    ASSERT_EQ(fakes.dialogs.messages.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"KWINTEL SYSTEM REQUIREMENTS", "This game is best played"},
        {"ATTENTION PLEASE !", "Are you sure"},
        {"ATTENTION PLEASE.", "Please fill in a name !"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fakes.dialogs.messages[i].title, expected[i].first);
        EXPECT_EQ(fakes.dialogs.messages[i].text.rfind(expected[i].second, 0), 0u) << fakes.dialogs.messages[i].text;
    }
}

TEST_F(Languages, TheMenuSwitchesAtOnceStoresTheChoiceAndComesBackToTheSameDutch) {
    LoadIn("NL");
    MenuClick(p, MenuCommand::NieuwSpel);
    const auto dutch = MainTexts();
    const int revision = p.frmKwintel.menuRevision;

    MenuClick(p, MenuCommand::Taal, 1);
    EXPECT_EQ(SavedSettings().Language, "EN");
    EXPECT_EQ(p.frmKwintel.mnuStoppen.caption, "Quit");
    EXPECT_EQ(p.frmKwintel.lblAantalBlokjes2.caption, "Tiles\nleft");  // two lines, as the Dutch wraps
    EXPECT_TRUE(p.frmKwintel.mnuTaalKeuze[1].checked);
    EXPECT_FALSE(p.frmKwintel.mnuTaalKeuze[0].checked);
    EXPECT_GT(p.frmKwintel.menuRevision, revision);  // the menu is built again

    MenuClick(p, MenuCommand::Taal, 0);
    EXPECT_EQ(SavedSettings().Language, "NL");
    EXPECT_TRUE(p.frmKwintel.mnuTaalKeuze[0].checked);
    auto back = MainTexts();
    EXPECT_EQ(back, dutch);
}

// The winnability text is made while the game runs: a change of language says it anew.
TEST_F(Languages, TheWinnabilityTextFollowsTheLanguage) {
    LoadIn("NL");
    p.winnability.inPlay = true;
    p.winnability.verdict = Verdict::Unwinnable;
    ShowWinnability(p);
    EXPECT_EQ(p.frmKwintel.lblWinbaar.caption, "Niet meer winbaar");
    MenuClick(p, MenuCommand::Taal, 1);
    EXPECT_EQ(p.frmKwintel.lblWinbaar.caption, "No longer winnable");
}

TEST_F(Languages, TheCommandLineChoosesForOneRunAndLeavesTheSettingsAlone) {
    Settings s = Defaults();
    WriteSettings(s);
    p.shell.languageOverride = "EN";
    UseStartLanguage(p);
    EXPECT_EQ(texts.uses.back(), Language::English);
    Load();
    EXPECT_EQ(p.frmKwintel.mnuNieuw.caption, "New game");
    EXPECT_EQ(SavedSettings().Language, "NL");
}

TEST_F(Languages, AnUnknownCodeIsDutchAndTheFileKeepsItsFields) {
    Settings s = Defaults();
    s.Language = "FR";
    s.Background = "Zee";
    s.MusicName = "Wals";
    s.SelectionColour = 3;
    WriteSettings(s);
    Load();
    EXPECT_EQ(LanguageOfRun(p), Language::Dutch);
    EXPECT_EQ(p.frmKwintel.mnuNieuw.caption, "Nieuw spel");
    EXPECT_TRUE(p.frmKwintel.mnuTaalKeuze[0].checked);
    const Settings saved = SavedSettings();
    EXPECT_EQ(saved.Language, "FR");  // stored as it was, read as Dutch
    EXPECT_EQ(saved.Background, "Zee");
    EXPECT_EQ(saved.MusicName, "Wals");
    EXPECT_EQ(saved.SelectionColour, 3);
}

TEST_F(Languages, TheStartLanguageIsReadWithoutWritingTheSettings) {
    UseStartLanguage(p);
    EXPECT_EQ(texts.uses.back(), Language::Dutch);
    EXPECT_FALSE(fs::exists(p.paths.SettingsFile()));
    Settings s = Defaults();
    s.Language = "EN";
    WriteSettings(s);
    UseStartLanguage(p);
    EXPECT_EQ(texts.uses.back(), Language::English);
}

TEST_F(Languages, HelpOpensTheDocumentOfTheLanguage) {
    WriteFile("Data/Kwintel.html", "<p>nl</p>");
    LoadIn("EN");
    MenuClick(p, MenuCommand::NieuwSpel);
    MenuClick(p, MenuCommand::Help);
    ASSERT_FALSE(fakes.help.shown.empty());
    EXPECT_EQ(fakes.help.shown.back(), p.paths.HelpFile());  // no English one: the Dutch
    WriteFile("Data/Kwintel_en.html", "<p>en</p>");
    MenuClick(p, MenuCommand::Help);
    EXPECT_EQ(fakes.help.shown.back(), p.paths.EnglishHelpFile());
    MenuClick(p, MenuCommand::Taal, 0);
    ASSERT_FALSE(fakes.help.instead.empty());  // the help on screen turns Dutch at once
    EXPECT_EQ(fakes.help.instead.back(), p.paths.HelpFile());
    MenuClick(p, MenuCommand::Help);
    EXPECT_EQ(fakes.help.shown.back(), p.paths.HelpFile());
}

struct ArgumentCase {
    std::vector<std::string> arguments;
    std::optional<std::string> code;
};

class LanguageArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(LanguageArguments, GiveTheCodeOfTheSettingsField) {
    EXPECT_EQ(LanguageArgument(GetParam().arguments), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageArguments,
    ::testing::Values(ArgumentCase{{"kwintel"}, std::nullopt},
                      ArgumentCase{{"kwintel", "--language", "en"}, "EN"},
                      ArgumentCase{{"kwintel", "--language=EN"}, "EN"},
                      ArgumentCase{{"kwintel", "--language", "nl"}, "NL"},
                      ArgumentCase{{"kwintel", "--language", "fr"}, "NL"},
                      ArgumentCase{{"kwintel", "--language"}, std::nullopt},
                      ArgumentCase{{"kwintel", "--language", "nl", "--language", "en"}, "EN"}));

}  // namespace
}  // namespace kw::test
