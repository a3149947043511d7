// The one program object: every record of the running game, owned for the whole run and
// passed by reference to what needs it. main() creates it; every test builds its own.
#pragma once

#include <filesystem>

#include "board/Board.h"
#include "board/Play.h"
#include "forms/MainWindow.h"
#include "game/GameState.h"
#include "game/ShellState.h"
#include "game/Winnability.h"
#include "platform/Ports.h"
#include "render/Sprites.h"
#include "sound/Effects.h"
#include "store/Ranking.h"
#include "store/Settings.h"

namespace kw {

class SolverRunner;

// The data tree beside the executable.
struct ProgramPaths {
    std::filesystem::path root;

    std::filesystem::path Data() const { return root / "Data"; }
    std::filesystem::path Layouts() const { return root / "Data2"; }
    std::filesystem::path Sheets() const { return root / "Beeld"; }
    std::filesystem::path Backgrounds() const { return root / "Beeld2"; }
    std::filesystem::path Miniatures() const { return root / "Beeld3"; }
    std::filesystem::path TileSets() const { return root / "Beeld4"; }
    std::filesystem::path Tunes() const { return root / "Geluid"; }
    std::filesystem::path Effects() const { return root / "Geluid2"; }
    std::filesystem::path SettingsFile() const { return Data() / kSettingsFileName; }
    std::filesystem::path ScoreFile() const { return Data() / "Scores.dat"; }
};

struct Program {
    Program(Ports p, std::filesystem::path programDir) : ports(p), paths{std::move(programDir)} {}

    Ports ports;
    ProgramPaths paths;
    Board board;
    PlayState play;
    GameState game;
    Settings settings;
    ScoreState scores;
    SoundState sound;
    MainWindowModel frmKwintel;
    IntroModel frmIntro;
    AboutModel frmGebruik;
    GoodbyeModel frmEinde;
    ShellState shell;
    Sprites sprites;
    WinnabilityState winnability;
    // Decides the board on its own thread; main() wires one, and a program without it
    // shows no winnability.
    SolverRunner* solver = nullptr;
};

}  // namespace kw
