// The main window on a screen of device pixel ratio 2: the field is drawn from the art of
// twice the size and shown pixel for pixel, so a face on screen is the fine sheet's cell.
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <filesystem>

#include "UiFixture.h"
#include "platform/qt/QtPictureLoader.h"
#include "render/BoardPainter.h"
#include "render/TileDrawing.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = KWINTEL_DATA_DIR;

// A program tree with the shipped pictures, decoded by the program's own loader.
struct FineProgram {
    kw::test::TempDir dir;
    kw::test::FakePorts fakes;
    kw::QtPictureLoader pictures;
    kw::Program program{kw::Ports{fakes.random, fakes.calendar, pictures, fakes.directory, fakes.dialogs,
                                  fakes.audio, fakes.help},
                        Tree(dir.path())};
    kw::ui::Shell shell{program};

    static fs::path Tree(const fs::path& root) {
        kw::test::MakeProgramTree(root);
        for (const char* sub : {"Beeld", "Beeld2", "Beeld4"})
            fs::copy(kShipped / sub, root / sub, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        return root;
    }
};

}  // namespace

class FineArtWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void aFaceOnScreenIsTheFineSheetsCell() {
        FineProgram ui;
        ui.shell.endProgram = [] {};
        ui.shell.Sync();
        ui.shell.intro()->Timer1_Timer();
        kw::ui::frmKwintel& window = *ui.shell.main();
        QCOMPARE(window.devicePixelRatioF(), 2.0);
        window.ResizeToScale(1.0);
        QAction* start = window.MenuAction("mnuNieuwSpel");
        QVERIFY(start != nullptr);
        start->trigger();
        QTRY_COMPARE(ui.program.sprites.art, 2);
        QMetaObject::invokeMethod(&window.tmrSpelen, "timeout", Qt::DirectConnection);
        const QImage shown = window.picSpeelveld->grab().toImage();
        QCOMPARE(shown.size(), QSize(2 * kw::kFieldWidth, 2 * kw::kFieldHeight));

        QImageReader reader(QString::fromStdString((kShipped / "Beeld4" / "Klassiek@2x.jpg").string()));
        const QImage sheet = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!sheet.isNull());
        for (int column : kw::test::kTileColumns) {
            const kw::TileCode code = ui.program.board.TileGrid.at(column, kw::test::kTileRow, 1);
            const kw::FaceCellPos cell = kw::FaceCell(code);
            const kw::FacePos face = kw::FacePosition(column, kw::test::kTileRow, 1);
            const QImage drawn = shown.copy(2 * face.left, 2 * face.top, 2 * 54, 2 * 68).convertToFormat(QImage::Format_RGB32);
            const QImage expected = sheet.copy(2 * 54 * cell.column, 2 * 68 * cell.row, 2 * 54, 2 * 68);
            QCOMPARE(drawn, expected);
        }
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    FineArtWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FineArtWindowTest.moc"
