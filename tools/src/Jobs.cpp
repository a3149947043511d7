#include "Jobs.h"

#include "BmpWriter.h"
#include "Contact.h"
#include "GifWriter.h"
#include "Layouts.h"
#include "Sheets.h"
#include "TileFaces.h"

#include <QImage>

#include <stdexcept>

namespace gen {

namespace fs = std::filesystem;

void saveJpeg(const fs::path& path, const QImage& image) {
    fs::create_directories(path.parent_path());
    if (!image.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(path.string()), "JPG", 92))
        throw std::runtime_error("cannot write " + path.string());
}

void savePng(const fs::path& path, const QImage& image) {
    fs::create_directories(path.parent_path());
    if (!image.save(QString::fromStdString(path.string()), "PNG"))
        throw std::runtime_error("cannot write " + path.string());
}

void writeLayoutFiles(const Output& out) { writeLayouts(out.data / "Data2", buildLayouts()); }

void writeTileSets(const Output& out) {
    for (const Theme& theme : {classicTheme(), ivoryTheme(), largeTheme()})
        saveJpeg(out.data / "Beeld4" / (theme.name.toStdString() + ".jpg"), drawTileSet(theme));
}

void writeSpriteSheets(const Output& out) {
    const fs::path beeld = out.data / "Beeld";
    fs::create_directories(beeld);
    const QuantizeOptions keepBlackWhite{256, false, {qRgb(0, 0, 0), qRgb(255, 255, 255)}};
    writeGif(beeld / "BlokjeSchaduw.gif", drawBodySheet(), keepBlackWhite);
    writeGif(beeld / "BlokjeBasis.gif", drawCardBack(), QuantizeOptions{256, true, {}});
    writeGif(beeld / "Nummers.gif", drawLabelSheet(), keepBlackWhite);
    const char* const tints[3] = {"SelectieRood.gif", "SelectieGroen.gif", "SelectieBlauw.gif"};
    for (int i = 0; i < 3; ++i) writeGif(beeld / tints[i], drawSelectionTint(i), keepBlackWhite);
    writeGif(beeld / "BlokjePatroon.gif", drawMiniTileSheet(), keepBlackWhite);
    writeBmp24(beeld / "Blank.bmp", drawBlankPreview());
}

}  // namespace gen
