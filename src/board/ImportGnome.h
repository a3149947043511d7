// The GNOME game's map files: markup of <mahjongg> holding <map name=... scorename=...>
// elements, each of <layer z=...> groups and the tile elements <tile x= y=>, <row y= left=
// right=>, <column x= top= bottom=> and <block left= right= top= bottom=>, in tiles (a
// half tile as .5), with z on the element itself or from its layer. Row, column and block
// hold a tile at every whole step from their first to their last coordinate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/Import.h"

namespace kw {

struct GnomeMap {
    std::string name;       // the name attribute, entities decoded (UTF-8 as in the file)
    std::string scoreName;  // the scorename attribute
    ParsedLayout layout;
};

// Every map of a map file; `fault` says why the file could not be read beyond the maps
// returned (broken markup).
std::vector<GnomeMap> ParseGnomeMaps(std::string_view text, PlayerText& fault);

}  // namespace kw
