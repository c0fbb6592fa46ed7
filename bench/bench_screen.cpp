// Building the calculator screen and turning it, offscreen, each against
// creating and removing the same number and kinds of bare Qt scene items:
// rectangles for shapes and buttons, text items with the same texts for text
// fields. Run: bench_screen. The counters give the ratio to the bare items.

#include <benchmark/benchmark.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/qt_app.h"
#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "shell/app_shell.h"

#include "bench_support.h"

namespace {

using namespace quilvane;
using namespace quilvane::bench;


// The app on its calculator screen, at 410 x 640 in input mode 1.
struct screen {
    platform::stage stage{410, 640, false};
    platform::qt_runtime runtime{&stage, platform::device_overrides{.os = "Linux",
                                                                    .manufacturer = "unknown",
                                                                    .language = "en",
                                                                    .data_dir = "/tmp/quilvane_bench_screen"}};
    app_shell shell{runtime, stage};
    document_class& doc = shell.doc;
    screen_layout& layout = shell.layout;
    // The calculator screen as the layout tears it down, scales and builds it.
    layout_target& calculator = shell.calculator;

    screen()
    {
        shell.start();
    }

    // The work of a layout request on a turned surface, without the resize
    // handler's 10 ms settling wait: copy the fields, tear down, scale, build.
    void serve_request()
    {
        const double stamp = runtime.now_ms();
        layout.mga_stack.push_back(stamp);
        layout.processResize(stamp);
        layout.mg_resizing = false;
        layout.mga_stack.erase(layout.mga_stack.begin());
    }
};

// The bare counterpart of one screen: the same items in a plain scene.
struct bare_items {
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    std::vector<platform::object_info> kinds;

    explicit bare_items(const std::vector<platform::object_info>& objects) : kinds(objects)
    {
        view.resize(410, 640);
        scene.setSceneRect(0, 0, 410, 640);
    }

    void build_and_remove()
    {
        const std::vector<std::unique_ptr<QGraphicsItem>> items = add_bare_items(scene, kinds);
        for (auto& item : items)
            scene.removeItem(item.get());
        benchmark::DoNotOptimize(items.data());
    }
};

std::vector<platform::object_info> screen_objects()
{
    screen s;
    return s.stage.objects();
}

// Untimed rounds before the timed ones: the first builds of a new screen
// pay for what Qt then keeps (glyphs, font engines), which a short run would
// otherwise count far more than a long one.
constexpr int warm_up = 5;

// A whole build: scale the tables and build the screen (the tear-down before
// it is not timed).
void BM_screen_build(benchmark::State& state)
{
    qt();
    screen s;
    for (int i = 0; i < warm_up; ++i) {
        s.calculator.tear_down();
        settle();
        s.calculator.scale();
        s.calculator.build(false);
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.calculator.tear_down();
        settle();
        state.ResumeTiming();
        s.calculator.scale();
        s.calculator.build(false);
        benchmark::DoNotOptimize(s.stage.objects().size());
    }
    state.counters["objects"] = static_cast<double>(s.stage.objects().size());
}
BENCHMARK(BM_screen_build)->Unit(benchmark::kMicrosecond);

// A rotation: the surface turns and the layout request tears the screen down
// and builds it in the other orientation.
void BM_screen_rotation(benchmark::State& state)
{
    qt();
    screen s;
    s.layout.detach_resize_handler();
    for (int i = 0; i < warm_up; ++i) {
        s.stage.detach_resize();
        s.stage.turn();
        settle();
        s.serve_request();
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.stage.detach_resize();
        s.stage.turn();
        settle();
        state.ResumeTiming();
        s.serve_request();
    }
}
BENCHMARK(BM_screen_rotation)->Unit(benchmark::kMicrosecond);

// The bare items of one screen, created, added and removed.
void BM_bare_items(benchmark::State& state)
{
    qt();
    bare_items bare(screen_objects());
    for (int i = 0; i < warm_up; ++i) {
        bare.build_and_remove();
        settle();
    }
    for (auto _ : state) {
        bare.build_and_remove();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(bare.kinds.size());
}
BENCHMARK(BM_bare_items)->Unit(benchmark::kMicrosecond);

// Both in one run, alternating, so that the ratio compares like with like;
// Qt's queued work is done between the timed parts.
void BM_build_against_bare(benchmark::State& state)
{
    qt();
    screen s;
    bare_items bare(s.stage.objects());
    using clock = std::chrono::steady_clock;
    double build = 0;
    double items = 0;
    double rotation = 0;
    for (int i = 0; i < warm_up; ++i) {
        s.calculator.tear_down();
        settle();
        s.calculator.scale();
        s.calculator.build(false);
        bare.build_and_remove();
        s.layout.detach_resize_handler();
        s.stage.detach_resize();
        s.stage.turn();
        settle();
        s.serve_request();
    }
    for (auto _ : state) {
        s.calculator.tear_down();
        settle();
        auto t0 = clock::now();
        s.calculator.scale();
        s.calculator.build(false);
        auto t1 = clock::now();
        bare.build_and_remove();
        auto t2 = clock::now();
        s.layout.detach_resize_handler();
        s.stage.detach_resize();
        s.stage.turn();
        settle();
        auto t3 = clock::now();
        s.serve_request();
        auto t4 = clock::now();
        build += std::chrono::duration<double, std::micro>(t1 - t0).count();
        items += std::chrono::duration<double, std::micro>(t2 - t1).count();
        rotation += std::chrono::duration<double, std::micro>(t4 - t3).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["build_us"] = build / n;
    state.counters["bare_us"] = items / n;
    state.counters["rotation_us"] = rotation / n;
    state.counters["build_per_bare"] = items > 0 ? build / items : 0;
    state.counters["rotation_per_bare"] = items > 0 ? rotation / items : 0;
}
BENCHMARK(BM_build_against_bare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
