// libFuzzer target: any bytes as a map file of the GNOME game give its maps, each read or
// refused with a reason, and what is placed fits our grid (ImportCheck.h); broken markup
// is reported.
#include <cstdint>
#include <string>

#include "ImportCheck.h"
#include "board/ImportGnome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kw::PlayerText fault;
    const std::vector<kw::GnomeMap> maps = kw::ParseGnomeMaps(bytes, fault);
    kw::fuzz::Check(maps.size() <= size);
    for (const kw::GnomeMap& map : maps) {
        kw::fuzz::Check(map.name.size() <= size && map.scoreName.size() <= size);
        kw::fuzz::CheckPlaced(map.layout);
    }
    return 0;
}
