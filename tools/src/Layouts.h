#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gen {

// One tile of a layout: its anchor cell (column x, row y) on layer z.
struct Anchor {
    int x = 0;
    int y = 0;
    int z = 0;
};

struct LayoutSpec {
    std::string fileName;  // bare file name in Data2, with ".lay"
    std::string name;      // line 2 of the file
    std::vector<Anchor> tiles;
};

struct DealStats {
    int deals = 0;
    int failures = 0;
};

std::vector<LayoutSpec> buildLayouts();

// Problems found in a layout: anchors out of range, overlaps on one layer,
// an odd tile count, tiles outside the play field. Empty when it is sound.
std::vector<std::string> layoutProblems(const LayoutSpec& layout);

// Runs the solvable deal on the layout `deals` times with seeds 1..deals.
DealStats simulateDeals(const LayoutSpec& layout, int deals);

// The 3400-digit grid line of a layout.
std::string gridLine(const LayoutSpec& layout);

// Writes every layout as a .lay file; throws when one is unsound.
void writeLayouts(const std::filesystem::path& dir, const std::vector<LayoutSpec>& layouts);

}  // namespace gen
