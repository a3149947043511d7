// The click targets: one invisible 64 x 78 rectangle over each tile's picture, numbered in
// paint order so that a later target lies above every earlier one, and the hit test that
// gives a point to the front-most visible target.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Play.h"

namespace kw {

// Unloads targets 1..n-1 (element 0, the template, stays), then appends one visible copy of
// the template per anchor of layers 1..6 in paint order, tagged with its tile's position.
void CreateClickTargets(const Grid& cells, std::vector<ClickTarget>& imgBlokje);

// The index of the front-most visible target whose rectangle holds the point; 0 for none.
int HitTest(const std::vector<ClickTarget>& imgBlokje, int x, int y);

// The tag of a tile: "(" x in two digits "," y in two digits "," layer in one digit ")".
std::string TileTag(int x, int y, int layer);

// Reads a tag made by TileTag. False, and the outputs untouched, for any other text.
bool ParseTag(const std::string& tag, int16_t& x, int16_t& y, int16_t& layer);

}  // namespace kw
