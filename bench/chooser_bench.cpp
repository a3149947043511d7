// The layout chooser with more than a hundred layouts: the load of its model (the list of
// every layout, grouped and sorted, and the preview of the first) and the opening of its Qt
// window must take well under 100 ms; and the start's reading of the other desktop games'
// layouts. The layouts are the
// shipped ones, and each of them again written in the KDE game's format (twice, under two
// names) and as maps of the GNOME game's format, in a desktop data directory of its own.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <string>

#include "board/ImportedLayouts.h"
#include "board/Layout.h"
#include "forms/LayoutChooser.h"
#include "game/MainWindowEvents.h"
#include "game/Program.h"
#include "support/Fakes.h"
#include "ui/frmOpstelling.h"

namespace {

namespace fs = std::filesystem;

// A grid line in the KDE game's format: 34 x 20 quarter tiles, five levels.
std::string KdeText(const std::string& grid) {
    std::string text = "kmahjongg-layout-v1.1\nw34\nh20\nd5\n";
    for (int layer = 0; layer < 5; ++layer) {
        std::vector<std::string> rows(20, std::string(34, '.'));
        for (int p = 0; p < 680; ++p) {
            if (grid[static_cast<std::size_t>(layer * 680 + p)] != '1') continue;
            const int x = p % 34, y = p / 34;
            rows[y][x] = '1';
            rows[y][x + 1] = '2';
            rows[y + 1][x] = '4';
            rows[y + 1][x + 1] = '3';
        }
        for (const std::string& row : rows) text += row + "\n";
    }
    return text;
}

std::string GnomeMap(const std::string& name, const std::string& grid) {
    std::string text = "<map name=\"" + name + "\" scorename=\"" + name + "\">\n";
    for (int p = 0; p < 3400; ++p) {
        if (grid[static_cast<std::size_t>(p)] != '1') continue;
        const int x = p % 34, y = (p % 680) / 34, z = p / 680;
        text += "<tile x=\"" + std::to_string(x / 2.0) + "\" y=\"" + std::to_string(y / 2.0) + "\" z=\"" +
                std::to_string(z) + "\"/>\n";
    }
    return text + "</map>\n";
}

struct Place {
    kw::test::TempDir dir;
    kw::test::FakePorts fakes;
    kw::Program p{fakes.ports(), dir.path()};

    Place() {
        fs::copy(KWINTEL_DATA_DIR "/Data2", dir.path() / "Data2");
        fs::create_directories(dir.path() / "Data");
        const fs::path kde = dir.path() / "share" / "kmahjongg" / "layouts";
        const fs::path gnome = dir.path() / "share" / "gnome-mahjongg" / "maps";
        fs::create_directories(kde);
        fs::create_directories(gnome);
        std::string maps = "<mahjongg>\n";
        for (const auto& entry : fs::directory_iterator(dir.path() / "Data2")) {
            kw::PlayerText error;
            const auto layout = kw::ReadLayoutFile(entry.path(), error);
            if (!layout) continue;
            for (const char* copy : {"a", "b"}) {
                const std::string stem = entry.path().stem().string() + copy;
                std::ofstream(kde / (stem + ".layout")) << KdeText(layout->grid);
                std::ofstream(kde / (stem + ".desktop"))
                    << "[KMahjonggLayout]\nName=" << stem << "\nFileName=" << stem << ".layout\n";
            }
            maps += GnomeMap(entry.path().stem().string(), layout->grid);
        }
        std::ofstream(gnome / "mahjongg.map") << maps << "</mahjongg>\n";
        p.paths.desktopDataDirs = {dir.path() / "share"};
        kw::ReadDesktopLayouts(p);
    }
};

Place& Shared() {
    static Place place;
    return place;
}

void BM_OpenChooser(benchmark::State& state) {
    Place& place = Shared();
    std::size_t listed = 0;
    for (auto _ : state) {
        kw::LayoutChooserModel m;
        kw::LoadLayoutChooser(place.p, m);
        listed = m.entries.size();
        benchmark::DoNotOptimize(m.picPreviewSpeelveld.pixels.data());
    }
    state.counters["layouts"] = static_cast<double>(listed);
}
BENCHMARK(BM_OpenChooser)->Unit(benchmark::kMillisecond);

// The Qt window itself: built, loaded, its list filled with every row and its preview, shown
// and painted once (on the offscreen platform).
void BM_OpenChooserWindow(benchmark::State& state) {
    Place& place = Shared();
    int rows = 0;
    for (auto _ : state) {
        kw::ui::frmOpstelling window(place.p);
        window.show();
        QApplication::processEvents();
        rows = static_cast<int>(window.model().lstOpstellingen.items.size());
        window.hide();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenChooserWindow)->Unit(benchmark::kMillisecond);

void BM_ReadDesktopLayouts(benchmark::State& state) {
    Place& place = Shared();
    std::size_t read = 0;
    for (auto _ : state) {
        const kw::ImportCatalog catalog = kw::ReadImportedLayouts(place.p.paths.desktopDataDirs);
        read = catalog.layouts.size();
        benchmark::DoNotOptimize(catalog.layouts.data());
    }
    state.counters["layouts"] = static_cast<double>(read);
}
BENCHMARK(BM_ReadDesktopLayouts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
