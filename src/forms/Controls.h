// Plain records of window controls: what a Qt widget shows is read from these, and the
// core changes only these. Colours are 0xRRGGBB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kw {

struct Timer {
    int interval = 0;  // milliseconds
    bool enabled = false;
    // How often the timer was stopped (StopTimer): one stopped and enabled again within a
    // handler starts its interval anew, like one that was seen stopped.
    uint32_t stops = 0;

    bool operator==(const Timer&) const = default;
};

inline void StopTimer(Timer& t) {
    t.enabled = false;
    ++t.stops;
}

struct Label {
    std::string caption;
    bool visible = true;
    uint32_t foreColor = 0x000000;

    bool operator==(const Label&) const = default;
};

struct Button {
    std::string caption;
    std::string toolTip;
    bool visible = true;
    bool enabled = true;

    bool operator==(const Button&) const = default;
};

struct MenuItem {
    std::string caption;  // "-" is a separator line
    bool enabled = true;
    bool checked = false;
    bool visible = true;

    bool operator==(const MenuItem&) const = default;
};

}  // namespace kw
