#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    // The game draws with the raster engine only; keep Qt from loading OpenGL.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("   TORVELA  :  KWINTEL");
    window.resize(1271, 829);
    window.show();
    return QApplication::exec();
}
