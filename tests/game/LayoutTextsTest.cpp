// The faults of layout files and the layouts of the desktop games left out, as the player
// reads them where they are shown (the message box of a new game, the layout chooser's
// "Waarom ?" window, the editor's copy, the log): in Dutch as they always read, in English
// after the switch of language.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "board/Import.h"
#include "forms/LayoutChooser.h"
#include "forms/LayoutEditor.h"
#include "game/GameFixture.h"
#include "game/LayoutDesign.h"

namespace kw::test {
namespace {

// Provokes each way a layout can be refused and compares the whole text shown, never a part of it,
// with the expected string of both languages. Two case tables drive the tests: kBrokenFiles for
// files in Data2 and kLeftOut for layouts of the desktop games. A case writes its bytes to the
// test directory, switches the language in the loaded program, calls the reading code through the
// same handlers the windows use, and picks the text from the faked dialogs, a label or the
// redirected log. The language has to be switched before the reading, since the texts are compared
// in the language set at that moment.
std::string GridFile(const std::string& grid) { return "kwintel\r\nProef\r\n" + grid + "\r\n"; }

// Position, row and layer count from 1. The grid is one string in which a layer takes 680
// characters, 20 rows of 34, and a row lies behind the one above it.
std::string GridWithTileAt(int x, int y, int layer) {
    std::string grid(kLayoutGridLength, '0');
    // Tile (34, 3, 1) gives 0 + 2 * 34 + 34 - 1 = 101, which is character 102 when counted from 1,
    // the number the message of the "tile in column 34" case holds.
    grid[static_cast<std::size_t>((layer - 1) * 680 + (y - 1) * 34 + x - 1)] = '1';
    return grid;
}

struct Said {
    std::string dutch, english;
};

// Loads the program once per test and starts no game. StartBox, WhyBox and EditorCopy each return
// the text as one place shows it, so a test can compare them all with the same expected string.
class LayoutTexts : public GameTest {
public:
    LayoutTexts() { Load(); }

    // Goes through the menu with the program already loaded, so a text still held in the earlier
    // language would show up as a difference.
    void Speak(Language language) { MenuClick(p, MenuCommand::Taal, language == Language::English ? 1 : 0); }
    std::string Speaking(Language language, const Said& said) const {
        return language == Language::English ? said.english : said.dutch;
    }

    // The text of the message box of a new game on the current layout.
    std::string StartBox() {
        // Boxes of earlier starts are dropped, so the count below covers this start alone.
        fakes.dialogs.messages.clear();
        MenuClick(p, MenuCommand::NieuwSpel);
        // The title is looked up in the current language as well; a title fixed in Dutch would
        // find no box after the switch to English.
        const auto boxes = MessagesTitled(p.texts.Text("frmKwintel", kLayoutErrorTitle));
        // With no box or several, the count itself comes back, for example "(0 boxes)". The
        // comparison in the test then fails with a readable text instead of reading past the end
        // of an empty list.
        return boxes.size() == 1 ? boxes[0].text : "(" + std::to_string(boxes.size()) + " boxes)";
    }
    // The chooser's "Waarom ?" window.
    std::string WhyBox() {
        fakes.dialogs.messages.clear();
        // A new model is loaded on each call, so the reasons are gathered again after a switch of
        // language or a change of files. The click needs that load first.
        LayoutChooserModel chooser;
        LoadLayoutChooser(p, chooser);
        WaaromClick(p, chooser);
        const auto boxes = MessagesTitled(p.texts.Text("frmOpstelling", kNotReadTitle));
        return boxes.size() == 1 ? boxes[0].text : "(" + std::to_string(boxes.size()) + " boxes)";
    }
    // The editor's line after "Kopie van de gekozen".
    std::string EditorCopy() {
        // The copy is made in a fresh editor, so the line read is the outcome of this copy and not
        // one left by an earlier case.
        LayoutEditorModel editor;
        LoadLayoutEditor(p, editor);
        EditorCopyClick(p, editor);
        return editor.lblMelding.caption;
    }
};

struct BrokenFile {
    const char* what;
    const char* file;
    std::string bytes;  // empty: there is no such file
    Said said;
};

// The numbers in the texts follow from the bytes. The letter stands behind 100 digits, so it is
// character 101 of a grid that still has its full 3400 characters. The grid of nines passes as
// digits but holds no 1. A line of 65536 characters is one over the limit, and both files with
// such a line carry a tile at (1, 1, 1), so the length is the only fault left to tell.
const BrokenFile kBrokenFiles[] = {
    {"missing", "weg.lay", "",
     {"Het opstellingsbestand \"weg.lay\" kan niet gelezen worden.", "The layout file \"weg.lay\" cannot be read."}},
    {"two lines", "kort.lay", "een\r\ntwee\r\n",
     {"Het opstellingsbestand \"kort.lay\" is onvolledig: het telt 2 regel(s) in plaats van 3.",
      "The layout file \"kort.lay\" is incomplete: it has 2 line(s) instead of 3."}},
    {"short grid", "g.lay", GridFile(std::string(3399, '0')),
     {"Het opstellingsbestand \"g.lay\" is beschadigd: de derde regel telt 3399 tekens in plaats van 3400.",
      "The layout file \"g.lay\" is damaged: the third line has 3399 characters instead of 3400."}},
    // A name holding a placeholder stays as it is.
    {"letter", "a%2b.lay", GridFile(std::string(100, '0') + "x" + std::string(3299, '0')),
     {"Het opstellingsbestand \"a%2b.lay\" is beschadigd: teken 101 van de derde regel is geen cijfer.",
      "The layout file \"a%2b.lay\" is damaged: character 101 of the third line is not a digit."}},
    {"tile in column 34", "k.lay", GridFile(GridWithTileAt(34, 3, 1)),
     {"Het opstellingsbestand \"k.lay\" is beschadigd: het blokje op teken 102 (kolom 34, rij 3) valt buiten het "
      "speelveld.",
      "The layout file \"k.lay\" is damaged: the tile at character 102 (column 34, row 3) lies outside the playing "
      "field."}},
    {"no tile", "leeg.lay", GridFile(std::string(3400, '9')),
     {"Het opstellingsbestand \"leeg.lay\" is beschadigd: de derde regel bevat geen enkel blokje (1).",
      "The layout file \"leeg.lay\" is damaged: the third line holds not a single tile (1)."}},
    {"long first line", "k1.lay", std::string(65536, 'k') + "\r\nProef\r\n" + GridWithTileAt(1, 1, 1) + "\r\n",
     {"Het opstellingsbestand \"k1.lay\" is beschadigd: de eerste regel telt meer dan 65535 tekens.",
      "The layout file \"k1.lay\" is damaged: the first line has more than 65535 characters."}},
    {"long name", "n.lay", "kwintel\r\n" + std::string(65536, 'n') + "\r\n" + GridWithTileAt(1, 1, 1) + "\r\n",
     {"Het opstellingsbestand \"n.lay\" is beschadigd: de naam op de tweede regel telt meer dan 65535 tekens.",
      "The layout file \"n.lay\" is damaged: the name on the second line has more than 65535 characters."}},
};

TEST_F(LayoutTexts, ABrokenLayoutFileIsToldInTheLanguageOfTheRunWhereverItShows) {
    for (const BrokenFile& c : kBrokenFiles) {
        // The "missing" case writes nothing and leaves only the setting pointing at a name.
        if (!c.bytes.empty()) WriteFile(std::filesystem::path("Data2") / c.file, c.bytes);
        p.settings.LayoutFile = c.file;
        for (const Language language : {Language::Dutch, Language::English}) {
            SCOPED_TRACE(std::string(c.what) + (language == Language::English ? ", English" : ", Dutch"));
            Speak(language);
            const std::string expected = Speaking(language, c.said);
            EXPECT_EQ(StartBox(), expected);
            EXPECT_EQ(EditorCopy(), expected);
            // The chooser lists only the files there are.
            if (!c.bytes.empty()) {
                // The whole text of the window must equal this one line, so the broken file has to
                // be the only unreadable one the chooser finds.
                EXPECT_EQ(WhyBox(), expected);
            }
        }
        // A file left behind would add its own line to the "Waarom ?" window of the next case. For
        // the "missing" case there is nothing to remove, which this call reports by its result and
        // not as an error.
        std::filesystem::remove(dir.path() / "Data2" / c.file);
    }
}

// The chooser reads a good file, the file is then broken on disk, and the preview has to read it
// again and tell the fault in its own label.
TEST_F(LayoutTexts, AFileBrokenAfterTheListWasReadIsToldInThePreview) {
    for (const Language language : {Language::Dutch, Language::English}) {
        Speak(language);
        // Each round begins by restoring the file that the round before it cut short; otherwise
        // the chooser would already find it broken when loading the list.
        WriteLayout("Klassiek.lay", kFourFreeTiles);
        LayoutChooserModel chooser;
        LoadLayoutChooser(p, chooser);
        WriteFile("Data2/Klassiek.lay", GridFile("0000"));  // the name still found, the grid short
        ShowPreview(p, chooser, "Proef");
        EXPECT_EQ(chooser.lblMelding.caption,
                  Speaking(language, {"Het opstellingsbestand \"Klassiek.lay\" is beschadigd: de derde regel telt 4 "
                                      "tekens in plaats van 3400.",
                                      "The layout file \"Klassiek.lay\" is damaged: the third line has 4 characters "
                                      "instead of 3400."}));
    }
}

// The setting names an imported layout by a key with a prefix. The message quotes LayoutName, the
// name the player knows, and not the key.
TEST_F(LayoutTexts, AnImportedLayoutNoLongerThereIsToldInTheLanguageOfTheRun) {
    p.settings.LayoutFile = "KDE:weg.layout";
    p.settings.LayoutName = "Weg (KDE)";
    for (const Language language : {Language::Dutch, Language::English}) {
        Speak(language);
        EXPECT_EQ(StartBox(), Speaking(language, {"De opstelling \"Weg (KDE)\" werd niet meer gevonden.",
                                                  "The layout \"Weg (KDE)\" could no longer be found."}));
    }
}

struct LeftOut {
    const char* what;
    const char* file;  // under the desktop data directory
    std::string bytes;
    Said said;  // the line of "Waarom ?" and of the log
};

// The map has its name before the body is reached, so a fault in the body is told with "M
// (GNOME)". The file with broken markup does not use this wrapper: its two complete tags take 10
// and 14 characters, so the unfinished tile tag starts at character 25, and its line carries no
// name.
std::string Map(const std::string& body) { return "<mahjongg><map name=\"M\" scorename=\"m\">" + body + "</map></mahjongg>"; }

// In the order of the catalog: KDE's by file name, then GNOME's by file.
const LeftOut kLeftOut[] = {
    {"odd count", "kmahjongg/layouts/a.layout", "kmahjongg-layout-v1.0\n121212\n434343\n",
     {"KDE a.layout \"a (KDE)\": een oneven aantal blokjes (3)", "KDE a.layout \"a (KDE)\": an odd number of tiles (3)"}},
    {"unknown format", "kmahjongg/layouts/b.layout", "kmahjongg-layout-v9\n1212\n4343\n",
     {"KDE b.layout \"b (KDE)\": geen opstelling in een bekend formaat",
      "KDE b.layout \"b (KDE)\": not a layout in a known format"}},
    {"a row of other characters", "kmahjongg/layouts/c.layout", "kmahjongg-layout-v1.0\n12x2\n4343\n",
     {"KDE c.layout \"c (KDE)\": regel 2 is geen rij van blokjes", "KDE c.layout \"c (KDE)\": line 2 is not a row of tiles"}},
    {"no tiles", "kmahjongg/layouts/d.layout", "kmahjongg-layout-v1.0\n....\n....\n",
     {"KDE d.layout \"d (KDE)\": er staan geen blokjes in", "KDE d.layout \"d (KDE)\": it holds no tiles"}},
    {"too large", "kmahjongg/layouts/e.layout", "kmahjongg-layout-v1.0\n" + std::string(kImportFileLimit, '.'),
     {"KDE e.layout \"e (KDE)\": het bestand is groter dan 1024 kB",
      "KDE e.layout \"e (KDE)\": the file is larger than 1024 kB"}},
    {"sixth layer", "gnome-mahjongg/maps/f.map", Map("<layer z=\"5\"><row y=\"0\" left=\"0\" right=\"1\"/></layer>"),
     {"GNOME f.map \"M (GNOME)\": meer dan vijf lagen", "GNOME f.map \"M (GNOME)\": more than five layers"}},
    {"no number", "gnome-mahjongg/maps/g.map", Map("<tile x=\"een\" y=\"0\"/>"),
     {"GNOME g.map \"M (GNOME)\": ongeldige waarde x=\"een\"", "GNOME g.map \"M (GNOME)\": invalid value x=\"een\""}},
    {"broken markup", "gnome-mahjongg/maps/h.map", "<mahjongg><map name=\"M\"><tile x=\"1",
     {"GNOME h.map: onleesbare opmaak bij teken 25", "GNOME h.map: unreadable markup at character 25"}},
};

// Unlike LayoutTexts this class does not load the program itself: the files and the search path
// must be in place first, and the test calls Load afterwards.
class DesktopLayoutsLeftOut : public GameTest {
public:
    DesktopLayoutsLeftOut() {
        for (const LeftOut& c : kLeftOut) WriteFile(std::filesystem::path("share") / c.file, c.bytes);
        // Assigned and not appended, so the list holds the test's directory alone and the expected
        // lines can be compared exactly.
        p.paths.desktopDataDirs = {dir.path() / "share"};
    }
    // What the reading of the desktop's layouts writes to the log.
    std::vector<std::string> LogLines() {
        std::ostringstream log;
        // std::clog writes into the local stream while the layouts are read. The old buffer must
        // be put back before that stream is destroyed, or later log output would go to a buffer
        // that no longer exists.
        std::streambuf* before = std::clog.rdbuf(log.rdbuf());
        ReadDesktopLayouts(p);
        std::clog.rdbuf(before);
        std::vector<std::string> lines;
        std::istringstream in(log.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(DesktopLayoutsLeftOut, EachIsToldInTheLanguageOfTheRunInTheChooserAndTheLog) {
    Load();
    for (const Language language : {Language::Dutch, Language::English}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Dutch");
        MenuClick(p, MenuCommand::Taal, language == Language::English ? 1 : 0);
        std::vector<std::string> lines, log;
        for (const LeftOut& c : kLeftOut) {
            const std::string line = language == Language::English ? c.said.english : c.said.dutch;
            lines.push_back(line);
            // The log line is the chooser's line behind a prefix that is itself translated.
            log.push_back((language == Language::English ? "kwintel: layout not read: "
                                                         : "kwintel: opstelling niet gelezen: ") + line);
        }
        LayoutChooserModel chooser;
        LoadLayoutChooser(p, chooser);
        // Compares the full list, so the order of the table counts and one line too many fails as
        // well.
        EXPECT_EQ(chooser.notRead, lines);
        fakes.dialogs.messages.clear();
        WaaromClick(p, chooser);
        ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
        EXPECT_EQ(fakes.dialogs.messages[0].title, language == Language::English ? "LAYOUTS NOT READ"
                                                                                  : "NIET GELEZEN OPSTELLINGEN");
        std::string joined;
        // The line break goes between the lines and not behind the last one.
        for (const std::string& line : lines) joined += (joined.empty() ? "" : "\r\n") + line;
        EXPECT_EQ(fakes.dialogs.messages[0].text, joined);
        // LogLines reads the layouts once more by itself, so only the output of that reading is
        // compared and not what loading the chooser may have logged.
        EXPECT_EQ(LogLines(), log);
    }
}

}  // namespace
}  // namespace kw::test
