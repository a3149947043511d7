#pragma once

#include <QImage>

#include <filesystem>

namespace gen {

// Where the generator writes: the data tree and the contact sheets to look at.
struct Output {
    std::filesystem::path data;
    std::filesystem::path contact;
    std::filesystem::path helpSource;
    std::filesystem::path icons;  // the desktop icons, outside the data tree
};

void writeLayoutFiles(const Output& out);
void writeTileSets(const Output& out);
void writeSpriteSheets(const Output& out);
void writeBackgrounds(const Output& out);
void writeIcons(const Output& out);
void writeOrnaments(const Output& out);
void writeClown(const Output& out);
void writeSounds(const Output& out);
void writeTunes(const Output& out);
void writeHelp(const Output& out);
void writeAppIcons(const Output& out);
void writeContactSheets(const Output& out);

void saveJpeg(const std::filesystem::path& path, const QImage& image);
void savePng(const std::filesystem::path& path, const QImage& image);

}  // namespace gen
