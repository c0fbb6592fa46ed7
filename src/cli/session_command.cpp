#include "cli/session_command.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/json_line.h"
#include "cli/output_check.h"
#include "platform/qt_app.h"
#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "shell/app_shell.h"

namespace quilvane {

namespace {

constexpr int exit_ok = 0;
constexpr int exit_command_failed = 1;
constexpr int exit_usage = 2;

const char* const usage_text =
    "usage: quilvane-cli session [--size WxH] [--os TEXT] [--manufacturer TEXT] [--lang CODE] [--data-dir DIR]\n"
    "  then one command a line on standard input: resize W H | screenshot FILE.png | dump | quit\n";

struct session_options {
    int width = 410;
    int height = 640;
    platform::device_overrides device;
};

// A screen size the session takes, from --size or a resize command.
bool plausible_size(long width, long height)
{
    constexpr long largest_side = 16384;
    return width > 0 && height > 0 && width <= largest_side && height <= largest_side;
}

bool parse_size(std::string_view text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const std::string w(text.substr(0, x));
    const std::string h(text.substr(x + 1));
    char* end = nullptr;
    const long wv = std::strtol(w.c_str(), &end, 10);
    if (w.empty() || *end)
        return false;
    const long hv = std::strtol(h.c_str(), &end, 10);
    if (h.empty() || *end)
        return false;
    if (!plausible_size(wv, hv))
        return false;
    width = static_cast<int>(wv);
    height = static_cast<int>(hv);
    return true;
}

// A whole number prints without a fraction.
nlohmann::ordered_json number(double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return static_cast<long long>(v);
    return v;
}

nlohmann::ordered_json dump_of(const document_class& doc, const platform::stage& stage, const platform::qt_runtime& rt)
{
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const platform::object_info& o : stage.objects()) {
        elements.push_back({
            {"field", o.field},
            {"name", o.name},
            {"kind", platform::kind_name(o.kind)},
            {"x", number(o.x)},
            {"y", number(o.y)},
            {"width", number(o.width)},
            {"height", number(o.height)},
            {"visible", o.visible},
            {"enabled", o.enabled},
            {"text", o.text},
            {"label", o.label},
        });
    }
    nlohmann::ordered_json addresses = nlohmann::ordered_json::array();
    for (const platform::address_request& r : rt.requests())
        addresses.push_back({{"address", r.address}, {"method", r.method}});

    const nlohmann::ordered_json state = {
        {"mg_format", doc.mg_format},
        {"mg_format2", doc.mg_format2},
        {"mg_format3", doc.mg_format3},
        {"mg_bgcolor", doc.mg_bgcolor},
        {"mg_language", doc.mg_language},
        {"mg_keyboard", doc.mg_keyboard},
        {"mg_ishistory", doc.mg_ishistory},
        {"mg_is_solved", doc.mg_is_solved},
        {"mg_selected_index1", doc.mg_selected_index1},
        {"mga_filledin", {doc.mga_filledin[0], doc.mga_filledin[1]}},
        {"mg_result", doc.mg_result},
        {"mg_LEFT", doc.mg_LEFT},
        {"mg_TOP", doc.mg_TOP},
        {"mg_screen_width", doc.mg_screen_width},
        {"mg_screen_height", doc.mg_screen_height},
        {"mg_marginTop", doc.mg_marginTop},
        {"mg_marginBottom", doc.mg_marginBottom},
        {"mg_orientation", doc.mg_orientation},
        {"mg_done", doc.mg_done},
        {"mg_history_count", doc.mg_history_count},
        {"mg_h_postion", doc.mg_h_postion},
    };
    return {
        {"screen", doc.mg_current_screen == 0 ? "calculator" : "settings"},
        {"width", stage.width()},
        {"height", stage.height()},
        {"orientation", doc.mg_orientation},
        {"elements", elements},
        {"state", state},
        {"addresses", addresses},
    };
}

int parse_options(std::span<const std::string_view> args, session_options& options, std::ostream& err)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help" || a == "-h") {
            err << usage_text;
            return exit_usage;
        }
        if (i + 1 >= args.size()) {
            err << "quilvane-cli session: " << (a.starts_with("--") ? "missing value for " : "unexpected argument ")
                << a << '\n'
                << usage_text;
            return exit_usage;
        }
        const std::string value(args[++i]);
        if (a == "--size") {
            if (!parse_size(value, options.width, options.height)) {
                err << "quilvane-cli session: --size wants WxH in pixels, such as 410x640, not '" << value << "'\n"
                    << usage_text;
                return exit_usage;
            }
        } else if (a == "--os") {
            options.device.os = value;
        } else if (a == "--manufacturer") {
            options.device.manufacturer = value;
        } else if (a == "--lang") {
            options.device.language = value;
        } else if (a == "--data-dir") {
            options.device.data_dir = value;
        } else {
            err << "quilvane-cli session: unknown option " << a << '\n' << usage_text;
            return exit_usage;
        }
    }
    return exit_ok;
}

}  // namespace

int session_command(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    session_options options;
    if (const int status = parse_options(args, options, err); status != exit_ok)
        return status;

    // The session never needs a display.
    if (const char* platform_name = std::getenv("QT_QPA_PLATFORM"); !platform_name || !*platform_name)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    platform::app_options app_options;
    app_options.width = options.width;
    app_options.height = options.height;
    app_options.show = false;
    platform::qt_app app(app_options);
    platform::qt_runtime rt(&app.stage(), options.device);
    rt.record_addresses();
    app_shell shell(rt, app.stage());
    shell.start();
    const document_class& doc = shell.doc;

    int status = exit_ok;
    auto fail = [&](const std::string& message) {
        err << "quilvane-cli session: " << message << '\n';
        status = exit_command_failed;
    };

    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command[0] == '#')
            continue;
        if (command == "quit")
            break;
        if (command == "resize") {
            long w = 0;
            long h = 0;
            std::string extra;
            if (!(words >> w >> h) || (words >> extra) || !plausible_size(w, h)) {
                fail("resize wants two sizes in pixels: resize W H");
                continue;
            }
            app.stage().resize(static_cast<int>(w), static_cast<int>(h));
            app.process_events();
        } else if (command == "screenshot") {
            std::string file;
            std::getline(words >> std::ws, file);
            while (!file.empty() && (file.back() == ' ' || file.back() == '\r'))
                file.pop_back();
            if (file.empty()) {
                fail("screenshot wants a file name: screenshot FILE.png");
                continue;
            }
            app.process_events();
            if (!app.stage().screenshot(file))
                fail("could not write the screenshot " + file);
        } else if (command == "dump") {
            out << json_line(dump_of(doc, app.stage(), rt)) << '\n';
            if (!output_written(out))
                return report_output_failed(err, "session");   // nobody reads the dumps
        } else {
            fail("unknown command '" + command + "' (resize W H, screenshot FILE.png, dump, quit)");
        }
    }
    if (!output_written(out))
        return report_output_failed(err, "session");
    return status;
}

}  // namespace quilvane
