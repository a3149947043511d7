#include "Contact.h"
#include "Jobs.h"
#include "Layouts.h"
#include "Sheets.h"
#include "TileFaces.h"

#include <QImage>
#include <QPainter>

namespace gen {

namespace fs = std::filesystem;

namespace {

// A null QImage stands for a missing file as well as one that cannot be decoded, so both throw
// here. The conversion gives GIF, JPEG and BMP input one common pixel format.
QImage loadData(const Output& out, const std::string& relative) {
    QImage img(QString::fromStdString((out.data / relative).string()));
    if (img.isNull()) throw std::runtime_error("cannot read back " + relative);
    return img.convertToFormat(QImage::Format_RGB32);
}

// Only a missing file gets the plain green; a file that exists but cannot be decoded still throws
// in loadData.
QImage backgroundOrPlain(const Output& out, const std::string& name) {
    const fs::path p = out.data / "Beeld2" / (name + ".jpg");
    if (fs::exists(p)) return loadData(out, "Beeld2/" + name + ".jpg");
    QImage plain(981, 677, QImage::Format_RGB32);
    plain.fill(QColor(30, 90, 60));
    return plain;
}

}  // namespace

void writeContactSheets(const Output& out) {
    // everything is read back from the written files, so the sheets show what the game will load
    std::vector<QImage> sets;
    // The order counts: below, sets[0] is Klassiek, sets[1] Ivoor and sets[2] Groot.
    for (const char* name : {"Klassiek", "Ivoor", "Groot"}) sets.push_back(loadData(out, std::string("Beeld4/") + name + ".jpg"));
    savePng(out.contact / "tilesets.png", montage(sets, 1, 8, 2));

    BoardArt art;
    art.faces = sets[0];
    art.bodies = loadData(out, "Beeld/BlokjeSchaduw.gif");
    art.background = backgroundOrPlain(out, "Klassiek");
    art.cardBack = loadData(out, "Beeld/BlokjeBasis.gif");
    art.tint = loadData(out, "Beeld/SelectieGroen.gif");
    const std::vector<LayoutSpec> layouts = buildLayouts();
    // art.labels is still null here, which gives a board without labels.
    savePng(out.contact / "board-Klassiek.png", composeBoard(layouts[0], art, 7));
    art.labels = loadData(out, "Beeld/Nummers.gif");
    savePng(out.contact / "board-Klassiek-labels.png", composeBoard(layouts[0], art, 5));
    art.faces = sets[2];
    art.tint = loadData(out, "Beeld/SelectieRood.gif");
    savePng(out.contact / "board-Klassiek-Groot-labels.png", composeBoard(layouts[0], art, 11));
    art.labels = QImage();
    art.faces = sets[1];
    art.tint = loadData(out, "Beeld/SelectieBlauw.gif");
    std::vector<QImage> boards;
    for (std::size_t i = 1; i < layouts.size(); ++i) {
        // Searching from position 0 makes this a prefix test: "Memory Moeilijk" gives 0, while a
        // name without that start gives npos.
        art.faceDown = layouts[i].name.rfind("Memory", 0) == 0;
        boards.push_back(composeBoard(layouts[i], art, 100 + unsigned(i)));
    }
    savePng(out.contact / "boards-other.png", montage(boards, 3, 8, 1));

    const QImage mini = loadData(out, "Beeld/BlokjePatroon.gif");
    const QImage blank = loadData(out, "Beeld/Blank.bmp");
    std::vector<QImage> previews;
    for (const LayoutSpec& l : layouts) previews.push_back(composePreview(l, mini, blank));
    savePng(out.contact / "previews.png", montage(previews, 5, 6, 2));

    std::vector<QImage> sheets;
    for (const char* name : {"BlokjeSchaduw.gif", "BlokjeBasis.gif", "Nummers.gif", "SelectieRood.gif",
                             "SelectieGroen.gif", "SelectieBlauw.gif", "BlokjePatroon.gif"})
        sheets.push_back(loadData(out, std::string("Beeld/") + name));
    savePng(out.contact / "sheets.png", montage(sheets, 4, 8, 3));

    // the classic board on every background, and the chooser preview on every miniature
    std::vector<QImage> onBackgrounds;
    std::vector<QImage> miniatures;
    art.faces = sets[0];
    // The last layout in the loop above is a memory one, so faceDown is still true here and the
    // boards below would show card backs.
    art.faceDown = false;
    art.tint = QImage();
    for (const char* name : {"Klassiek", "Hout", "Zijde", "Zonsondergang"}) {
        art.background = backgroundOrPlain(out, name);
        onBackgrounds.push_back(composeBoard(layouts[0], art, 3).scaled(490, 338, Qt::IgnoreAspectRatio,
                                                                        Qt::SmoothTransformation));
        miniatures.push_back(composePreview(layouts[0], mini, loadData(out, std::string("Beeld3/MIN") + name + ".jpg")));
    }
    savePng(out.contact / "backgrounds.png", montage(onBackgrounds, 2, 8, 1));
    savePng(out.contact / "miniatures.png", montage(miniatures, 4, 6, 2));

    std::vector<QImage> icons;
    for (const char* name : {"KnopOngedaan.gif", "KnopTekst.gif", "KnopHint.gif", "KnopPauze.gif", "KnopHelp.gif",
                             "KnopScores.gif", "TijdbalkLeeg.gif", "TijdbalkVol.gif", "Logo.gif"})
        icons.push_back(loadData(out, std::string("Beeld/") + name));
    savePng(out.contact / "icons.png", montage(icons, 6, 8, 2));

    // the decoration strip as the main window stacks it, for each of the three steps
    const QImage orn[3] = {loadData(out, "Beeld/ornament1.gif"), loadData(out, "Beeld/ornament2.gif"),
                           loadData(out, "Beeld/ornament3.gif")};
    // Each row lists the pictures from top to bottom. From one row to the next every picture moves
    // one box down and the lowest returns to the top: picture 0 is in box 0, then 1, then 2.
    const int order[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    std::vector<QImage> steps;
    for (const auto& step : order) {
        QImage column(37, 729, QImage::Format_RGB32);
        QPainter p(&column);
        for (int box = 0; box < 3; ++box) p.drawImage(0, 240 * box, orn[step[box]]);
        p.end();
        steps.push_back(column);
    }
    savePng(out.contact / "ornaments.png", montage(steps, 3, 12, 1));
}

}  // namespace gen
