// Keypad taps on the calculator screen, offscreen, each from the press on the
// view to the updated screen and each against a bare baseline in the same
// run: a digit tap against the same press and release on a bare scene item
// that appends the digit to a bare text item; the calculate key on a right
// triangle (solve, history entry, the results document into the web view)
// against loading the same document into a bare QTextBrowser.
// Run: bench_keypad. The *_per_bare counters give the ratios, each beside its target.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTextBrowser>

#include <chrono>
#include <string>
#include <tuple>

#include "platform/push_button.h"
#include "platform/qt_app.h"
#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "platform/web_view.h"
#include "shell/app_shell.h"

#include "bench_support.h"
#include "ratio_report.h"

namespace {

using namespace quilvane;
using namespace quilvane::bench;


// The app on its calculator screen at 410 x 640, the keypad up on field 0.
struct screen {
    platform::stage stage{410, 640, false};
    platform::qt_runtime runtime{&stage, platform::device_overrides{.os = "Linux",
                                                                    .manufacturer = "unknown",
                                                                    .language = "en",
                                                                    .data_dir = "/tmp/quilvane_bench_keypad"}};
    app_shell shell{runtime, stage};
    calculator_screen& ui = shell.calculator;

    screen()
    {
        shell.start();
        must_tap(stage, "field_0_0");
        qt().process_events();
    }

    platform::push_button& key(const std::string& label)
    {
        platform::push_button* k = keypad_key(stage, label);
        return k ? *k : *keypad_key(stage, "0");
    }

    void tap(const std::string& label) { tap(key(label)); }

    void tap(const platform::push_button& k)
    {
        must_tap(stage, k);
        qt().process_events();
    }

    // Untimed: an empty field 0 again once its text grows long.
    void keep_field_short()
    {
        const auto* field = dynamic_cast<const platform::text_field*>(stage.find_field("ma_textFields[0]"));
        if (field && field->text().size() >= 6)
            tap("CE");
    }

    // Untimed: 3 and 4 typed, the keypad up on field 1, nothing solved.
    void ready_to_calculate()
    {
        if (!shell.doc.solving.mg_is_solved) {
            tap("C");
            must_tap(stage, "field_0_0");
            tap("3");
            must_tap(stage, "field_1_0");
            tap("4");
            return;
        }
        must_tap(stage, "field_1_0");
        qt().process_events();
        tap("\xE2\x86\x90");
        tap("4");
    }
};

// The bare counterpart of a digit tap: a press and release on a scene item
// whose release appends a digit to a text item.
struct bare_key final : QGraphicsRectItem {
    QGraphicsTextItem* field = nullptr;
    QString text;
    bare_key() : QGraphicsRectItem(0, 0, 101, 75) {}
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override
    {
        text += QLatin1Char('7');
        if (text.size() >= 6)
            text.clear();
        field->setPlainText(text);
    }
};

struct bare_tap {
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    QGraphicsTextItem field;
    bare_key key;

    bare_tap()
    {
        view.resize(410, 640);
        scene.setSceneRect(0, 0, 410, 640);
        scene.addItem(&field);
        key.field = &field;
        key.setPos(0, 335);
        key.setBrush(Qt::lightGray);
        scene.addItem(&key);
    }
    ~bare_tap()
    {
        scene.removeItem(&key);
        scene.removeItem(&field);
    }

    void tap()
    {
        QWidget* target = view.viewport();
        const QPointF at = view.mapFromScene(QPointF(50, 370));
        for (auto [type, button, buttons] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons{}},
                                             std::tuple{QEvent::MouseButtonPress, Qt::LeftButton,
                                                        Qt::MouseButtons{Qt::LeftButton}},
                                             std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton,
                                                        Qt::MouseButtons{}}}) {
            QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
        qt().process_events();
    }
};

void BM_digit_tap(benchmark::State& state)
{
    qt();
    screen s;
    for (auto _ : state) {
        s.keep_field_short();
        settle();
        // Found before the clock starts: the figure is the tap, from the press on the view.
        const platform::push_button& seven = s.key("7");
        const auto t0 = clock_type::now();
        s.tap(seven);
        state.SetIterationTime(micros(t0, clock_type::now()) / 1e6);
    }
}
BENCHMARK(BM_digit_tap)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_bare_tap(benchmark::State& state)
{
    qt();
    bare_tap bare;
    for (auto _ : state) {
        bare.tap();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_bare_tap)->Unit(benchmark::kMicrosecond);

void BM_calculate(benchmark::State& state)
{
    qt();
    screen s;
    for (auto _ : state) {
        s.ready_to_calculate();
        settle();
        const auto t0 = clock_type::now();
        s.tap("=");
        state.SetIterationTime(micros(t0, clock_type::now()) / 1e6);
    }
    state.counters["history"] = s.shell.doc.hist.mg_history_count;
}
BENCHMARK(BM_calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The document of a solved right triangle, as the web view got it.
std::string solved_document()
{
    screen s;
    s.ready_to_calculate();
    s.tap("=");
    return s.ui.results_panel().html;
}

void BM_bare_document_load(benchmark::State& state)
{
    qt();
    const QString html = QString::fromStdString(solved_document());
    QTextBrowser browser;
    for (auto _ : state) {
        browser.setHtml(html);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_bare_document_load)->Unit(benchmark::kMicrosecond);

// Each against its baseline, alternating in one run so that the ratios
// compare like with like; Qt's queued work is done between the timed parts.
void BM_taps_against_bare(benchmark::State& state)
{
    qt();
    screen s;
    bare_tap bare;
    const QString html = QString::fromStdString(solved_document());
    QTextBrowser browser;
    double digit = 0, bare_digit = 0, calculate = 0, bare_load = 0;
    for (auto _ : state) {
        s.ready_to_calculate();
        s.keep_field_short();
        settle();
        const platform::push_button& seven = s.key("7");  // not timed, as above
        auto t0 = clock_type::now();
        s.tap(seven);
        auto t1 = clock_type::now();
        bare.tap();
        auto t2 = clock_type::now();
        digit += micros(t0, t1);
        bare_digit += micros(t1, t2);

        s.tap("\xE2\x86\x90");
        settle();
        t0 = clock_type::now();
        s.tap("=");
        t1 = clock_type::now();
        browser.setHtml(html);
        t2 = clock_type::now();
        settle();
        calculate += micros(t0, t1);
        bare_load += micros(t1, t2);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["digit_us"] = digit / n;
    state.counters["bare_tap_us"] = bare_digit / n;
    state.counters["digit_per_bare"] = bare_digit > 0 ? digit / bare_digit : 0;
    state.counters["digit_per_bare_target"] = 1.2;
    state.counters["calculate_us"] = calculate / n;
    state.counters["bare_load_us"] = bare_load / n;
    state.counters["calculate_per_bare"] = bare_load > 0 ? calculate / bare_load : 0;
    state.counters["calculate_per_bare_target"] = 1.5;
}
BENCHMARK(BM_taps_against_bare)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return run_with_ratios(argc, argv,
                           {{"digit tap: app / bare scene tap", "BM_taps_against_bare", "digit_per_bare", "at most 1.20x"},
                            {"\"=\": app / bare document load", "BM_taps_against_bare", "calculate_per_bare",
                             "at most 1.50x"}});
}
