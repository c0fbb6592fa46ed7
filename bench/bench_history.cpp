// The history commands with a full history of 25 real solves, offscreen:
// ":" opening the list (the document loaded into the panel's web view)
// against loading the same document into a bare QTextBrowser of the panel's
// size, and back (the fields of the entry built anew). Run: bench_history.
// BM_history_against_bare gives both, alternating in one run, and the ratio.

#include <benchmark/benchmark.h>

#include <QTextBrowser>
#include <QTextDocument>

#include <chrono>
#include <string>

#include "platform/qt/web_view_impl.h"
#include "platform/qt_app.h"
#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "shell/app_shell.h"

#include "bench_support.h"

namespace {

using namespace quilvane;
using namespace quilvane::bench;


// The app on its calculator screen with 25 solved right triangles.
struct full_history_screen {
    platform::stage stage{410, 640, false};
    platform::qt_runtime runtime{&stage, platform::device_overrides{.os = "Linux",
                                                                    .manufacturer = "unknown",
                                                                    .language = "en",
                                                                    .data_dir = "/tmp/quilvane_bench_history"}};
    app_shell shell{runtime, stage};
    document_class& doc = shell.doc;
    calculator_screen& ui = shell.calculator;
    bool forward = false;  // the way the steps through the history go now

    full_history_screen()
    {
        shell.start();
        for (int k = 1; k <= 25; ++k) {
            type(0, std::to_string(k) + ".5");
            type(1, std::to_string(100 + k));
            key("=");
        }
        lay_out_panel();
    }

    // A tap on the keypad key of that label.
    void key(const std::string& label)
    {
        if (platform::push_button* button = keypad_key(stage, label))
            must_tap(stage, *button);
    }

    // The results document laid out as it is drawn, when the panel is up.
    void lay_out_panel()
    {
        if (auto* panel = dynamic_cast<platform::web_view*>(stage.find_field("result_webview")))
            benchmark::DoNotOptimize(panel->self().browser->document()->size());
    }

    // A value typed on the keypad into a field, replacing what it held.
    void type(int i, const std::string& text)
    {
        must_tap(stage, "field_" + std::to_string(i) + "_0");
        key("CE");
        for (char c : text)
            key(std::string(1, c));
    }

    // ":" from the fields view, and the document laid out as it is drawn.
    void open_list()
    {
        must_tap(stage, "btn_history");
        lay_out_panel();
    }
    // Back to the fields view, untimed.
    void close_list()
    {
        must_tap(stage, "btn_history");
        must_tap(stage, "btn_bg");
    }
    // One step through the history: back from the newest entry downwards,
    // at the oldest forward again up to the newest; each shows its entry.
    void back()
    {
        // A user cannot step past either end: the steps turn there.
        if (doc.hist.mg_h_postion <= 0)
            forward = true;
        else if (doc.hist.mg_h_postion >= doc.hist.mg_history_count - 1)
            forward = false;
        must_tap(stage, forward ? "btn_forward" : "btn_back");
    }
};

// The bare counterpart: the same document into a plain browser of the panel's size.
struct bare_browser {
    QTextBrowser browser;
    QString html;

    explicit bare_browser(const full_history_screen& s)
        : html(QString::fromStdString(s.ui.results_panel().html))
    {
        const platform::rect r = s.stage.find_web_view("result_webview")->viewport();
        browser.resize(static_cast<int>(r.width), static_cast<int>(r.height));
    }
    void load()
    {
        browser.setHtml(html);
        benchmark::DoNotOptimize(browser.document()->size());
    }
};

// What is measured must be what the user gets: 25 entries, the list on view.
bool measurable(benchmark::State& state, full_history_screen& s)
{
    if (s.doc.hist.mg_history_count != 25) {
        state.SkipWithError("the history does not hold 25 entries");
        return false;
    }
    s.open_list();
    const bool listed = s.doc.display.mg_ishistory && s.ui.results_panel().on_screen;
    s.close_list();
    if (!listed)
        state.SkipWithError("the list did not open");
    return listed;
}

void BM_history_list_open(benchmark::State& state)
{
    qt();
    full_history_screen s;
    if (!measurable(state, s))
        return;
    for (auto _ : state) {
        s.open_list();
        state.PauseTiming();
        s.close_list();
        settle();
        state.ResumeTiming();
    }
    state.counters["entries"] = s.doc.hist.mg_history_count;
}
BENCHMARK(BM_history_list_open)->Unit(benchmark::kMillisecond);

void BM_bare_browser_load(benchmark::State& state)
{
    qt();
    full_history_screen s;
    s.open_list();
    bare_browser bare(s);
    for (auto _ : state) {
        bare.load();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bare.html.size());
}
BENCHMARK(BM_bare_browser_load)->Unit(benchmark::kMillisecond);

void BM_history_back(benchmark::State& state)
{
    qt();
    full_history_screen s;
    if (!measurable(state, s))
        return;
    for (auto _ : state) {
        s.back();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_history_back)->Unit(benchmark::kMillisecond);

// All three alternating in one run, so that the ratio compares like with
// like; Qt's queued work is done between the timed parts.
void BM_history_against_bare(benchmark::State& state)
{
    qt();
    full_history_screen s;
    if (!measurable(state, s))
        return;
    s.open_list();
    bare_browser bare(s);
    s.close_list();
    using clock = std::chrono::steady_clock;
    double open = 0;
    double load = 0;
    double back = 0;
    for (auto _ : state) {
        settle();
        const auto t0 = clock::now();
        s.open_list();
        const auto t1 = clock::now();
        bare.load();
        const auto t2 = clock::now();
        s.close_list();
        settle();
        const auto t3 = clock::now();
        s.back();
        const auto t4 = clock::now();
        open += std::chrono::duration<double, std::milli>(t1 - t0).count();
        load += std::chrono::duration<double, std::milli>(t2 - t1).count();
        back += std::chrono::duration<double, std::milli>(t4 - t3).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["list_ms"] = open / n;
    state.counters["bare_ms"] = load / n;
    state.counters["back_ms"] = back / n;
    state.counters["list_per_bare"] = load > 0 ? open / load : 0;
}
BENCHMARK(BM_history_against_bare)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
