// What the shell remembers between its events: the timers that help and the about window
// stopped and will restart, and whether a failed settings save has been reported.
#pragma once

namespace kw {

struct ResumeTimers {
    bool tmrSpelen = false;
    bool tmrTijd = false;
    bool tmrTijdSpel = false;
};

struct ShellState {
    ResumeTimers afterHelp;
    ResumeTimers afterAbout;
    bool settingsSaveFailureReported = false;
};

}  // namespace kw
