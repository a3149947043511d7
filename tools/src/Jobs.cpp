/*
 * Runs the steps that write the layout files, tile sets and sprite sheets, and holds the JPEG and
 * PNG savers. The steps draw through functions declared elsewhere and pass each result straight to
 * a writer. Pictures wanted in two sizes are drawn again with factor 2, not enlarged, and named by
 * fine.
 */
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
    // JPEG has no alpha channel, so the picture is made opaque first. save reports failure only
    // through its result, hence the throw.
    if (!image.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(path.string()), "JPG", 92))
        throw std::runtime_error("cannot write " + path.string());
}

void savePng(const fs::path& path, const QImage& image) {
    fs::create_directories(path.parent_path());
    if (!image.save(QString::fromStdString(path.string()), "PNG"))
        throw std::runtime_error("cannot write " + path.string());
}

void writeLayoutFiles(const Output& out) { writeLayouts(out.data / "Data2", buildLayouts()); }

// "Name.ext" drawn at twice the size goes beside it as "Name@2x.ext".
fs::path fine(const fs::path& file) {
    return file.parent_path() / (file.stem().string() + "@2x" + file.extension().string());
}

void writeTileSets(const Output& out) {
    for (const Theme& theme : {classicTheme(), ivoryTheme(), largeTheme()}) {
        const fs::path file = out.data / "Beeld4" / (theme.name.toStdString() + ".jpg");
        saveJpeg(file, drawTileSet(theme, 1));
        saveJpeg(fine(file), drawTileSet(theme, 2));
    }
}

void writeSpriteSheets(const Output& out) {
    const fs::path beeld = out.data / "Beeld";
    // Needed because writeGif, unlike saveJpeg, does not create the directory.
    fs::create_directories(beeld);
    // Sheets painted with AND and OR need exact black and white: AND with 255 leaves a channel
    // alone, while 254 would already clear its lowest bit.
    const QuantizeOptions keepBlackWhite{256, false, {qRgb(0, 0, 0), qRgb(255, 255, 255)}};
    for (int k : {1, 2}) {
        auto name = [k](const char* file) { return k == 1 ? fs::path(file) : fine(file); };
        writeGif(beeld / name("BlokjeSchaduw.gif"), drawBodySheet(k), keepBlackWhite);
        writeGif(beeld / name("BlokjeBasis.gif"), drawCardBack(k), QuantizeOptions{256, true, {}});
        writeGif(beeld / name("Nummers.gif"), drawLabelSheet(k), keepBlackWhite);
        const char* const tints[3] = {"SelectieRood.gif", "SelectieGroen.gif", "SelectieBlauw.gif"};
        for (int i = 0; i < 3; ++i) writeGif(beeld / name(tints[i]), drawSelectionTint(i, k), keepBlackWhite);
        writeGif(beeld / name("BlokjePatroon.gif"), drawMiniTileSheet(k), keepBlackWhite);
    }
    // This picture stands outside the loop because it is written in one size only.
    writeBmp24(beeld / "Blank.bmp", drawBlankPreview());
}

}  // namespace gen
