// libFuzzer target: any bytes as a layout file are read or refused with a message; the name
// reader agrees with the file reader; a layout that loads is dealt, and a deal that
// succeeds gives every tile a code and can be cleared pair by pair in dealing order. The
// bytes are read from memory; one input in eight also goes through a real file in the
// scratch directory, which the process removes when it ends.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzDir.h"
#include "board/Deal.h"
#include "board/Layout.h"
#include "board/Rules.h"

namespace {

// Draws from the input's own bytes, so a deal repeats for the same input.
class BytesRandom final : public kw::RandomSource {
public:
    explicit BytesRandom(uint64_t seed) : state_(seed | 1) {}
    double Next() override {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    uint64_t state_;
};

class QuietDialogs final : public kw::Dialogs {
public:
    kw::MessageAnswer Message(const std::string&, const std::string&, kw::MessageIcon,
                              kw::MessageButtons) override {
        ++messages;
        return kw::MessageAnswer::Ok;
    }
    void ShowModal(kw::ModalWindow) override {}
    int messages = 0;
};

void CheckDeal(kw::Board& board, const std::vector<kw::DealtPair>& order) {
    using kw::fuzz::Check;
    Check(static_cast<int>(order.size()) * 2 == board.TilesLeft);
    kw::Grid grid = board.CellGrid;
    for (const kw::DealtPair& pair : order) {
        Check(kw::IsTileFree(pair.x1, pair.y1, pair.layer1, grid));
        grid.at(pair.x1, pair.y1, pair.layer1) = 0;
        Check(kw::IsTileFree(pair.x2, pair.y2, pair.layer2, grid));
        grid.at(pair.x2, pair.y2, pair.layer2) = 0;
        Check(board.TileGrid.at(pair.x1, pair.y1, pair.layer1) == pair.code);
        Check(board.TileGrid.at(pair.x2, pair.y2, pair.layer2) == pair.code);
    }
    for (const int16_t cell : grid.cells) Check(cell != 1);
}

// Some inputs also go through a real file: the readers of a file agree with the readers of
// its bytes, and a refused file leaves the board as it was.
void CheckFileReaders(const std::string& bytes, const std::optional<kw::LayoutFile>& layout,
                      const std::optional<std::string>& name, const std::string& error) {
    using kw::fuzz::Check;
    const auto& dir = kw::fuzz::Scratch().path();
    kw::fuzz::WriteFile(dir / "f.lay", bytes);
    Check(kw::ReadLayoutName(dir / "f.lay") == name);
    kw::Board board;
    kw::InitBoard(board, {981, 677});
    const kw::Board before = board;
    kw::PlayerText fileError;
    const bool loaded = kw::LoadLayout(board, dir, "f.lay", fileError);
    Check(loaded == layout.has_value() && kw::Shown(kw::SourceTexts{}, fileError) == (loaded ? "" : error));
    if (!loaded) Check(board.CellGrid.cells == before.CellGrid.cells && board.TilesLeft == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream file(bytes), nameOnly(bytes);
    kw::PlayerText fault;
    const auto layout = kw::ReadLayoutFile(file, "f.lay", fault);
    const std::string error = kw::Shown(kw::SourceTexts{}, fault);
    const auto name = kw::ReadLayoutName(nameOnly);
    if (std::hash<std::string>{}(bytes) % 8 == 0) CheckFileReaders(bytes, layout, name, error);
    if (!layout) {
        kw::fuzz::Check(!error.empty() && error.find("\"f.lay\"") != std::string::npos);
        return 0;
    }
    kw::fuzz::Check(name && *name == layout->name && name->size() <= kw::kLayoutNameLimit);
    kw::Board board;
    kw::InitBoard(board, {981, 677});
    board.TilesLeft = kw::StoreLayoutGrid(layout->grid, board.CellGrid);
    BytesRandom random(std::hash<std::string>{}(bytes));
    QuietDialogs dialogs;
    std::vector<kw::DealtPair> order;
    if (kw::DealTiles(board, random, dialogs, &order)) {
        kw::fuzz::Check(dialogs.messages == 0);
        CheckDeal(board, order);
    } else {
        kw::fuzz::Check(dialogs.messages == 1);
    }
    return 0;
}
