// The settings round trip, offscreen: the info button to the settings screen
// drawn, and OK back to the calculator screen drawn with its silent re-solve,
// each against creating, drawing and removing the same number and kinds of
// bare Qt scene items in the same run, Qt's queued work done between them,
// untimed. Run: bench_settings. The counters give the times in microseconds
// and the ratios to the bare items.

#include <benchmark/benchmark.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>
#include <vector>

#include "platform/qt/stage_impl.h"
#include "platform/qt_app.h"
#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "shell/app_shell.h"

#include "bench_support.h"

namespace {

using namespace quilvane;
using namespace quilvane::bench;


// Draws a scene as the surface shows it.
void draw(QGraphicsScene& scene, QImage& image)
{
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, image.width(), image.height()), QRectF(0, 0, image.width(), image.height()));
}

// OK writes the data file and waits for it to reach the disk; a memory-backed
// folder, where there is one, keeps the disk's sync time out of the screen's
// figures. QUILVANE_BENCH_DIR names another folder.
std::string storage_dir()
{
    if (const char* dir = std::getenv("QUILVANE_BENCH_DIR"); dir && *dir)
        return dir;
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec))
        return "/dev/shm/quilvane_bench_settings";
    return (std::filesystem::temp_directory_path() / "quilvane_bench_settings").string();
}

// The app at 410 x 640 on its calculator screen with a solved right triangle.
struct app {
    platform::stage stage{410, 640, false};
    platform::qt_runtime runtime{&stage, platform::device_overrides{.os = "Linux",
                                                                    .manufacturer = "unknown",
                                                                    .language = "en",
                                                                    .data_dir = storage_dir()}};
    app_shell shell{runtime, stage};
    QImage image{410, 640, QImage::Format_ARGB32_Premultiplied};

    app()
    {
        shell.start();
        type_on_keypad(stage, 0, "3");
        type_on_keypad(stage, 1, "4");
        must_tap(stage, *keypad_key(stage, "="));
    }

    void draw_stage() { draw(*stage.self().scene, image); }
};

// The same number and kinds of items in a plain scene, created, drawn and removed.
struct bare_items {
    QGraphicsScene scene;
    std::vector<platform::object_info> kinds;
    QImage image{410, 640, QImage::Format_ARGB32_Premultiplied};

    explicit bare_items(const std::vector<platform::object_info>& objects) : kinds(objects)
    {
        scene.setSceneRect(0, 0, 410, 640);
    }

    void build_draw_remove()
    {
        const std::vector<std::unique_ptr<QGraphicsItem>> items = add_bare_items(scene, kinds);
        draw(scene, image);
        for (auto& item : items)
            scene.removeItem(item.get());
        benchmark::DoNotOptimize(items.data());
    }
};


// Both trips and their bare counterparts in one run, alternating.
void BM_settings_round_trip(benchmark::State& state)
{
    qt();
    app a;
    must_tap(a.stage, "btn_info");
    bare_items settings_bare(a.stage.objects());
    must_tap(a.stage, "btn_ok");
    bare_items calculator_bare(a.stage.objects());

    double info = 0, info_bare = 0, ok = 0, ok_bare = 0, save = 0;
    for (auto _ : state) {
        settle();
        const auto t0 = clock_type::now();
        must_tap(a.stage, "btn_info");
        a.draw_stage();
        const auto t1 = clock_type::now();
        settings_bare.build_draw_remove();
        const auto t1_bare = clock_type::now();
        settle();
        const auto t2 = clock_type::now();
        must_tap(a.stage, "btn_ok");
        a.draw_stage();
        const auto t3 = clock_type::now();
        calculator_bare.build_draw_remove();
        const auto t4 = clock_type::now();
        const bool saved = a.shell.doc.save_dat();
        const auto t5 = clock_type::now();
        if (!saved)
            state.SkipWithError("the data file could not be saved");
        save += micros(t4, t5);
        if (!a.shell.doc.solving.mg_is_solved || a.shell.doc.device.mg_current_screen != 0)
            state.SkipWithError("the round trip did not come back solved");
        info += micros(t0, t1);
        info_bare += micros(t1, t1_bare);
        ok += micros(t2, t3);
        ok_bare += micros(t3, t4);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["info_us"] = info / n;
    state.counters["info_bare_us"] = info_bare / n;
    state.counters["info_per_bare"] = info_bare > 0 ? info / info_bare : 0;
    state.counters["ok_us"] = ok / n;
    state.counters["ok_bare_us"] = ok_bare / n;
    state.counters["ok_per_bare"] = ok_bare > 0 ? ok / ok_bare : 0;
    state.counters["save_us"] = save / n;  // the data file write that OK includes
    state.counters["settings_objects"] = static_cast<double>(settings_bare.kinds.size());
    state.counters["calculator_objects"] = static_cast<double>(calculator_bare.kinds.size());
}
BENCHMARK(BM_settings_round_trip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
