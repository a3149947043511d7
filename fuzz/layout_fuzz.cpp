// libFuzzer target: any bytes as a layout file are loaded or refused with a message; a
// refused file leaves the board as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "board/Layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kwintel-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "f.lay", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    kw::Board board;
    kw::InitBoard(board, {981, 677});
    const kw::Board before = board;
    std::string error;
    if (!kw::LoadLayout(board, dir, "f.lay", error)) {
        if (error.empty() || board.CellGrid.cells != before.CellGrid.cells) std::abort();
    }
    return 0;
}
