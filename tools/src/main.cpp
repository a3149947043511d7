// Writes every file of the game's data tree.
//   kwintel_datagen <data dir> <contact sheet dir> <help source dir> <icon dir>

#include "Jobs.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>

// Checks the four path arguments, then runs the generator jobs one after another on a shared
// Output. The first exception ends the run, skipping later jobs; exit codes are 0 for success, 1
// for a caught exception, 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: kwintel_datagen <data dir> <contact dir> <help source dir> <icon dir>\n";
        return 2;
    }
    // Must exist before the jobs run, because Qt's font and pixmap classes depend on a live
    // application object.
    QGuiApplication app(argc, argv);
    const gen::Output out{argv[1], argv[2], argv[3], argv[4]};
    try {
        // Existing directories are accepted, so reruns work; a failure throws into the handler
        // below.
        std::filesystem::create_directories(out.data);
        std::filesystem::create_directories(out.contact);
        gen::writeLayoutFiles(out);
        gen::writeTileSets(out);
        gen::writeSpriteSheets(out);
        gen::writeBackgrounds(out);
        gen::writeIcons(out);
        gen::writeOrnaments(out);
        gen::writeClown(out);
        gen::writeSounds(out);
        gen::writeTunes(out);
        gen::writeHelp(out);
        gen::writeAppIcons(out);
        gen::writeContactSheets(out);
    } catch (const std::exception& e) {
        std::cerr << "kwintel_datagen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
