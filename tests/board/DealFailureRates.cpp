// A measurement, not part of the normal run: how often the deal of each shipped layout
// fails with the production random source. Run it with
//   board_tests --gtest_also_run_disabled_tests --gtest_filter='DealFailureRates.*'
// and KWINTEL_DEALS=<n> for another number of deals per layout (default 100000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Deal.h"
#include "board/Layout.h"
#include "platform/ClockRandom.h"
#include "support/Fakes.h"
#include "TestBoards.h"

namespace kw {
namespace {

struct FailureCount {
    long stuck = 0;     // fewer than two free tiles
    long rejected = 0;  // 999 rejected candidates
};

TEST(DealFailureRates, DISABLED_OfEveryShippedLayout) {
    const char* wanted = std::getenv("KWINTEL_DEALS");
    const long deals = wanted ? std::atol(wanted) : 100000;
    const std::filesystem::path dir = std::filesystem::path(KWINTEL_DATA_DIR) / "Data2";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".lay") files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    ClockRandom random;
    for (const std::string& file : files) {
        Board board = test::BoardWith({});
        PlayerText error;
        ASSERT_TRUE(LoadLayout(board, dir, file, error)) << error;
        FailureCount failures;
        for (long n = 0; n < deals; ++n) {
            test::RecordingDialogs dialogs;
            std::vector<DealtPair> order;
            if (DealTiles(board, random, dialogs, &order)) continue;
            std::string fault;
            const Grid rest = test::ReplayDeal(board.CellGrid, order, fault);
            if (test::FreeAmong(test::TilesInDealOrder(rest), rest).size() < 2) ++failures.stuck;
            else ++failures.rejected;
        }
        const long failed = failures.stuck + failures.rejected;
        std::printf("%-24s %4d tiles  %7ld of %ld deals failed (%.3f %%): %ld stuck, %ld rejected\n",
                    file.c_str(), board.TilesLeft, failed, deals, 100.0 * failed / deals, failures.stuck,
                    failures.rejected);
    }
}

}  // namespace
}  // namespace kw
