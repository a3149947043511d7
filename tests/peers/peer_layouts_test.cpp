// The layouts of the desktop's other mahjong games as a player's system has them: every
// one found under XDG_DATA_DIRS is imported or left out with its reason, and each imported
// layout deals ten times, each deal proven winnable. tests/peers/run.sh unpacks the two
// games' Debian packages into a temporary folder and points XDG_DATA_DIRS there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

#include "board/Board.h"
#include "board/Deal.h"
#include "board/ImportedLayouts.h"
#include "board/Layout.h"
#include "solver/Solver.h"
#include "support/Fakes.h"

namespace kw {
namespace {

class SeededDraws final : public RandomSource {
public:
    explicit SeededDraws(unsigned seed) : engine_(seed) {}
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

ImportCatalog PeerCatalog() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    return ReadImportedLayouts(DesktopDataDirs("", "", dirs == nullptr ? "" : dirs));
}

TEST(PeerLayouts, EveryOneIsImportedOrLeftOutWithItsReason) {
    const ImportCatalog catalog = PeerCatalog();
    if (catalog.layouts.empty() && catalog.refusals.empty()) {
        GTEST_SKIP() << "no layouts of the KDE or GNOME game under XDG_DATA_DIRS (run tests/peers/run.sh)";
    }
    std::map<ImportOrigin, int> fit;
    for (const ImportedLayout& layout : catalog.layouts) ++fit[layout.origin];
    std::cout << "imported: " << fit[ImportOrigin::Kde] << " KDE, " << fit[ImportOrigin::Gnome] << " GNOME; left out: "
              << catalog.refusals.size() << "\n";
    for (const kw::ImportRefusal& refused : catalog.refusals) {
        const std::string refusal = kw::RefusalLine(kw::SourceTexts{}, refused);
        std::cout << "  left out: " << refusal << "\n";
        EXPECT_NE(refusal.find("\": "), std::string::npos) << "names the layout and says why: " << refusal;
    }
    EXPECT_GT(fit[ImportOrigin::Kde], 0);
    EXPECT_GT(fit[ImportOrigin::Gnome], 0);
}

TEST(PeerLayouts, EachImportedLayoutDealsTenTimesProvenWinnable) {
    const ImportCatalog catalog = PeerCatalog();
    if (catalog.layouts.empty()) GTEST_SKIP() << "no imported layouts under XDG_DATA_DIRS (run tests/peers/run.sh)";
    for (const ImportedLayout& layout : catalog.layouts) {
        Board board;
        InitBoard(board, {981, 677});
        board.TilesLeft = StoreLayoutGrid(layout.grid, board.CellGrid);
        ASSERT_EQ(board.TilesLeft, layout.tiles) << layout.name;
        int won = 0;
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SeededDraws random(seed);
            test::RecordingDialogs dialogs;
            if (!DealTiles(board, random, dialogs)) {
                ADD_FAILURE() << layout.name << ": deal " << seed << " failed";
                continue;
            }
            const SolveResult result = Solve(board.CellGrid, board.TileGrid);
            EXPECT_EQ(result.verdict, Verdict::Winnable) << layout.name << " deal " << seed;
            won += result.verdict == Verdict::Winnable ? 1 : 0;
        }
        std::cout << "  " << layout.name << ": " << layout.tiles << " tiles, " << won << " of 10 deals proven winnable\n";
    }
}

}  // namespace
}  // namespace kw
