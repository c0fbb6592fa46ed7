// A tap on the figure of a solved side-side-angle triangle to the details
// panel drawn (the solve worked again, the measures, the steps, the drawing
// made and rendered at the panel's size, the document loaded and painted),
// against a bare QTextBrowser loading the same document with the same SVG
// rendered into its image and painting it, in one run. Run: bench_details.
// Targets: the tap under 8 ms, and within 2x of the bare browser; the
// counters print each figure beside its target. Qt's queued work is done
// between the timed parts, untimed.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <string>

#include "platform/qt/web_view_impl.h"
#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "facts/details_document.h"
#include "shell/app_shell.h"
#include "ui/calculator/solve_request_for.h"

#include "bench_support.h"
#include "ratio_report.h"

namespace {

using namespace quilvane;
using namespace quilvane::bench;

// The app at 410 x 640 with 5, 7 and 30 degrees solved in the triangle mode.
struct solved_screen {
    platform::stage stage{410, 640, true};
    platform::qt_runtime runtime{&stage, platform::device_overrides{.os = "Linux",
                                                                    .manufacturer = "unknown",
                                                                    .language = "en",
                                                                    .data_dir = "/tmp/quilvane_bench_details"}};
    app_shell shell{runtime, stage};

    solved_screen()
    {
        shell.doc.solving.mg_format = 1;
        shell.start();
        for (const char* step : {"field_0_0", "5", "field_1_0", "7", "field_3_0", "3", "0", "="}) {
            const std::string id = step;
            if (id.starts_with("field_"))
                must_tap_element(stage, id);
            else
                tap_key(id);
        }
    }

    // The details of the solution the fields show, as the figure's tap
    // makes them: the mode's solved row as both the fields and the request.
    std::optional<solve_details> details() const
    {
        const coefficient_row& row =
            shell.doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(shell.doc.solving.mg_format)];
        return details_of(request_for(shell.doc, row), row);
    }

    void tap_key(const std::string& label)
    {
        if (platform::push_button* key = keypad_key(stage, label))
            must_tap_element(stage, *key);
    }
};

// Paints a browser as the screen would draw it.
void paint(QTextBrowser& browser, QImage& into)
{
    QPainter painter(&into);
    browser.render(&painter);
}

struct bare_browser {
    QTextBrowser browser;
    std::string html;
    std::string svg;
    QSize drawing;

    void load_and_paint(QImage& into)
    {
        QImage image(drawing, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QSvgRenderer renderer(QByteArray::fromStdString(svg));
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawing)));
        }
        browser.document()->addResource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(details_drawing_name.data(), static_cast<int>(details_drawing_name.size()))),
                                        image);
        browser.setHtml(QString::fromStdString(html));
        paint(browser, into);
    }
};

void BM_figure_tap_against_bare_browser(benchmark::State& state)
{
    qt();
    solved_screen s;
    const calculator_screen& ui = s.shell.calculator;
    // The bare browser gets what ours shows: the same document and drawing.
    must_tap_element(s.stage, "m_Triangle");
    platform::web_view* view = s.stage.find_web_view("result_webview");
    QTextBrowser* ours = view->self().browser.get();
    bare_browser bare;
    bare.html = ui.results_panel().html;
    const platform::rect panel = view->viewport();
    bare.browser.resize(static_cast<int>(panel.width), static_cast<int>(panel.height));
    const std::optional<solve_details> details = s.details();
    bare.svg = details_svg(*details, drawing_colours{}, english);
    const std::size_t at = bare.html.find("width=\"");
    const int width = at == std::string::npos ? 300 : std::stoi(bare.html.substr(at + 7));
    bare.drawing = QSize(width, width / 2);
    QImage ours_painted(ours->size(), QImage::Format_ARGB32_Premultiplied);
    QImage bare_painted(bare.browser.size(), QImage::Format_ARGB32_Premultiplied);

    double tap = 0;
    double bare_time = 0;
    for (auto _ : state) {
        // Back to the fields view, untimed.
        must_tap_element(s.stage, "show_hide");
        settle();
        const auto t0 = clock_type::now();
        must_tap_element(s.stage, "m_Triangle");
        paint(*ours, ours_painted);
        const auto t1 = clock_type::now();
        bare.load_and_paint(bare_painted);
        const auto t2 = clock_type::now();
        settle();
        tap += micros(t0, t1);
        bare_time += micros(t1, t2);
        benchmark::DoNotOptimize(ours_painted.constBits());
        benchmark::DoNotOptimize(bare_painted.constBits());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["tap_ms"] = tap / n / 1000;
    state.counters["tap_ms_target"] = 8;
    state.counters["bare_ms"] = bare_time / n / 1000;
    state.counters["tap_per_bare"] = bare_time > 0 ? tap / bare_time : 0;
    state.counters["tap_per_bare_target"] = 2;
    state.counters["details_shown"] = s.shell.doc.display.mg_details ? 1 : 0;
}
BENCHMARK(BM_figure_tap_against_bare_browser)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return run_with_ratios(argc, argv,
                           {{"details: figure tap / bare browser", "BM_figure_tap_against_bare_browser", "tap_per_bare",
                             "at most 2.00x"}});
}
