/*
 * Runs the app in this process without showing it and drives it by text commands. session_command
 * parses the options, builds the app, the runtime and the shell in that order, then reads a line
 * at a time, looks its first word up in session_steps and hands the rest of the line to that
 * handler. The handlers share one session_state, which carries the exit status, and answer whether
 * the loop goes on. Those that drive the stage let the app process its events before they return,
 * so the next command meets the result.
 */
#include "cli/session_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/json_line.h"
#include "cli/line_reader.h"
#include "cli/output_check.h"
#include "cli/standard_streams.h"
#include "platform/drop_down_list.h"
#include "platform/qt_app.h"
#include "platform/shape.h"
#include "platform/qt_runtime.h"
#include "platform/push_button.h"
#include "platform/stage.h"
#include "platform/web_view.h"
#include "shell/app_shell.h"
#include "text/utf16.h"

namespace quilvane {

namespace {

constexpr int exit_ok = 0;
constexpr int exit_command_failed = 1;
// Also the status when reading the commands failed, which then replaces the status of a failed
// command.
constexpr int exit_usage = 2;

const char* const usage_text =
    "usage: quilvane-cli session [--size WxH] [--os TEXT] [--manufacturer TEXT] [--lang CODE] [--data-dir DIR]\n"
    "  then one command a line on standard input: resize W H | screenshot FILE.png | dump | tap NAME |\n"
    "  key LABEL | type TEXT | press KEY | choose NAME DATA | deactivate | activate | exit | quit\n";

// The sizes here are the defaults; parse_size replaces them only as a pair, once both have passed
// plausible_size.
struct session_options {
    int width = 410;
    int height = 640;
    platform::device_overrides device;
};

// A screen size the session takes, from --size or a resize command.
bool plausible_size(long width, long height)
{
    // The bound also keeps both sides well inside int, so the casts from long in parse_size and
    // resize_command lose nothing.
    constexpr long largest_side = 16384;
    return width > 0 && height > 0 && width <= largest_side && height <= largest_side;
}

// Splits at the first 'x', so "410x640" gives 410 and 640, while "410x640x2" fails on the second
// part. On failure width and height are left as they were.
bool parse_size(std::string_view text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const std::string w(text.substr(0, x));
    const std::string h(text.substr(x + 1));
    char* end = nullptr;
    const long wv = std::strtol(w.c_str(), &end, 10);
    // strtol stops at the first character it can't use, so the text is a whole number only if
    // `end` has reached the terminator: "410p" leaves it at 'p'. A number too big for long comes
    // back as the largest long, which plausible_size then refuses.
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
    // Below 1e15 a double holds whole numbers exactly and they fit a long long, so 410.0 becomes
    // 410 and 0.5 stays as it is. Infinities and NaN must not reach the cast, which is undefined
    // for them.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return static_cast<long long>(v);
    return v;
}

// The rows an open list shows, where they stand on the stage.
struct list_row_box {
    // Position among all items of the list, not among the rows shown.
    int index = 0;
    platform::list_item item;
    platform::rect box;
};

// Works out the boxes from the list's face: the rows hang below it, one row height apart. With the
// face at y 100 and 30 high, rows 20 high and first shown row 5, the third box stands at y 170 and
// belongs to item 7. It doesn't ask whether the list is open; the callers do that first.
std::vector<list_row_box> open_rows(const platform::drop_down_list& list)
{
    std::vector<list_row_box> rows;
    const platform::rect face = list.stage_bounds();
    const double width = list.open_width() > 0 ? list.open_width() : face.width;
    const int count = static_cast<int>(list.items().size());
    const int first = list.first_shown_row();
    // The second condition ends the loop where the items run out, so a list with fewer items than
    // row_count() is not read past its end.
    for (int r = 0; r < list.row_count() && first + r < count; ++r)
        rows.push_back({first + r, list.items()[static_cast<std::size_t>(first + r)], {face.x, face.y + face.height + r * list.row_height(), width, list.row_height()}});
    return rows;
}

// The top-most visible and enabled element whose field or name is `name`.
platform::display_object* tappable(const platform::stage& stage, const std::string& name)
{
    // Walked from the back, because the stage lists its top-most object last.
    const std::vector<platform::object_info> all = stage.objects();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->field != name && it->name != name)
            continue;
        // A hidden or disabled match is passed over rather than ending the search, so a usable
        // element of the same name further down is still found.
        if (!it->visible || !it->enabled)
            continue;
        return it->field.empty() ? stage.find(it->name) : stage.find_field(it->field);
    }
    return nullptr;
}

nlohmann::ordered_json coefficients_of(const coefficient_row& row)
{
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const coefficient& c : row)
        entries.push_back({{"value", c.value}, {"selectable", c.selectable}});
    return entries;
}

nlohmann::ordered_json accessible_of(const platform::accessible_report& r)
{
    return {{"role", r.role}, {"name", r.name}, {"value", r.value}};
}

// Takes one snapshot of the stage, the document, the recorded addresses and the results panel.
// ordered_json keeps keys in the order they are inserted, so the order written here is the order
// in the output.
nlohmann::ordered_json dump_of(const app_shell& shell, const platform::stage& stage, const platform::qt_runtime& rt)
{
    const document_class& doc = shell.doc;
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const platform::object_info& o : stage.objects()) {
        // Stays null for anything that is not a list, and both list steps below depend on that.
        const auto* list = o.kind == platform::object_kind::list
                               ? dynamic_cast<const platform::drop_down_list*>(stage.find_field(o.field))
                               : nullptr;
        std::string text = o.text;
        if (list) {
            // A list shows its choice by its data, the value it stands for.
            const platform::list_item* chosen = list->selected_item();
            text = chosen ? chosen->data : std::string();
        }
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
            {"text", text},
            {"label", o.label},
            {"accessible", accessible_of(o.accessible)},
        });
        // The rows of an open list follow right after the list itself. Their field carries the
        // item index: a list scrolled to first row 5 starts with ".rows[5]". They are marked
        // visible and enabled outright, since open_rows returns only rows being shown.
        if (list && list->is_open())
            for (const list_row_box& row : open_rows(*list))
                elements.push_back({
                    {"field", o.field + ".rows[" + std::to_string(row.index) + "]"},
                    {"name", o.name},
                    {"kind", "list_row"},
                    {"x", number(row.box.x)},
                    {"y", number(row.box.y)},
                    {"width", number(row.box.width)},
                    {"height", number(row.box.height)},
                    {"visible", true},
                    {"enabled", true},
                    {"text", row.item.data},
                    {"label", row.item.label},
                    {"accessible", accessible_of(list->item_accessible(row.index))},
                });
    }
    nlohmann::ordered_json addresses = nlohmann::ordered_json::array();
    for (const platform::address_request& r : rt.requests())
        addresses.push_back({{"address", r.address}, {"method", r.method}});

    // nlohmann turns a braced list into an object only if each entry is a pair that starts with a
    // string. One entry of another form would turn the whole state into an array.
    const nlohmann::ordered_json state = {
        {"mg_format", doc.solving.mg_format},
        {"mg_format2", doc.solving.mg_format2},
        {"mg_format3", doc.solving.mg_format3},
        {"mg_bgcolor", doc.display.mg_bgcolor},
        {"mg_language", doc.display.mg_language},
        {"mg_keyboard", doc.display.mg_keyboard},
        {"mg_ishistory", doc.display.mg_ishistory},
        {"mg_is_solved", doc.solving.mg_is_solved},
        {"mg_selected_index1", doc.solving.mg_selected_index1},
        {"mga_filledin", {doc.solving.mga_filledin[0], doc.solving.mga_filledin[1]}},
        {"mg_result", doc.solving.mg_result},
        {"mg_LEFT", doc.device.mg_LEFT},
        {"mg_TOP", doc.device.mg_TOP},
        {"mg_screen_width", doc.device.mg_screen_width},
        {"mg_screen_height", doc.device.mg_screen_height},
        {"mg_marginTop", doc.device.mg_marginTop},
        {"mg_marginBottom", doc.device.mg_marginBottom},
        {"mg_orientation", doc.device.mg_orientation},
        {"mg_done", doc.device.mg_done},
        {"mg_history_count", doc.hist.mg_history_count},
        {"mg_h_postion", doc.hist.mg_h_postion},
        {"mg_LastKey", static_cast<int>(doc.solving.mg_LastKey)},
        {"mg_period", doc.solving.mg_period},
        {"mg_DP_max", doc.precision.mg_DP_max},
        {"ma_mg_Coefficients", {coefficients_of(doc.solving.ma_mg_Coefficients[0]), coefficients_of(doc.solving.ma_mg_Coefficients[1])}},
        {"mg_about", doc.display.mg_about},
    };
    const calculator_screen::panel_view panel = shell.calculator.results_panel();
    // Screen 0 is reported as the calculator and any other number as the settings.
    return {
        {"screen", doc.device.mg_current_screen == 0 ? "calculator" : "settings"},
        {"width", stage.width()},
        {"height", stage.height()},
        {"orientation", doc.device.mg_orientation},
        {"elements", elements},
        {"state", state},
        {"addresses", addresses},
        {"panel", {{"on_screen", panel.on_screen}, {"html", panel.html}}},
    };
}

// Why a tap did not happen, for the error line.
std::string refusal(platform::stage::tap_outcome outcome)
{
    // The texts finish the callers' sentence "cannot tap 'x': it ...", so a new one has to fit
    // after "it". The switch has no default, which lets the compiler warn when an outcome is added
    // without a text.
    switch (outcome) {
    case platform::stage::tap_outcome::tapped: return "";
    case platform::stage::tap_outcome::not_found: return "is not on the screen";
    case platform::stage::tap_outcome::hidden: return "is hidden";
    case platform::stage::tap_outcome::disabled: return "is disabled";
    case platform::stage::tap_outcome::covered: return "is covered";
    }
    return "cannot be tapped";
}

// The keypad key of a label: the calculate key by its name "=", any other by
// its label; "<-" stands for the backspace key's arrow. "" when none has it.
std::string keypad_key_id(const platform::stage& stage, std::string label)
{
    if (label == "<-")
        label = "\xE2\x86\x90";
    // Answered without looking at the stage; whether the key is there shows only when the caller
    // taps it.
    if (label == "=")
        return "=";
    // Only push buttons whose field starts with "ma_btns[" count, so a button elsewhere with the
    // same label is not taken for a key. The first match wins, and its field is what tap_element
    // and find_field are then given.
    for (const platform::display_object* o : stage.listing()) {
        const auto* button = dynamic_cast<const platform::push_button*>(o);
        if (button && o->field().starts_with("ma_btns[") && o->name() != "=" && button->label() == label)
            return o->field();
    }
    return "";
}

// The rest of a command line after its word, without trailing blanks.
std::string rest_of(std::istringstream& words)
{
    std::string rest;
    // Skips the blanks after the command word but keeps those inside, so "tap a b" yields "a b".
    // With nothing left on the line, getline stores nothing and the result is empty, which the
    // callers refuse.
    std::getline(words >> std::ws, rest);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r'))
        rest.pop_back();
    return rest;
}

// The number of characters (code points) of `text` from byte `at` on.
std::size_t characters_from(const std::string& text, std::size_t at)
{
    // Counts the bytes that do not continue a UTF-8 sequence, those not of the form 10xxxxxx. The
    // two bytes C3 A9 therefore count once.
    std::size_t count = 0;
    for (; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            ++count;
    return count;
}

// What `type` says of the characters it refused.
std::string refused_count(std::size_t refused)
{
    // The count includes the character at the limit itself, so it is at least 1; only a higher
    // count means that characters after it were left untried.
    return refused == 1 ? "type refused 1 character"
                        : "type stopped there: " + std::to_string(refused) + " characters refused";
}

// `type TEXT`: the keypad key of each character in turn. At the value's length
// limit the rest would be refused too (a full value takes no more digits), so
// they are counted, not tried, and only said. A key that cannot be pressed is
// a failure.
template <typename Fail, typename Note>
void type_text(const std::string& text, app_shell& shell, platform::qt_app& app, Fail& fail, Note& note)
{
    for (std::size_t at = 0; at < text.size();) {
        char32_t code_point = 0;
        // At least 1, so that the loop moves on even when utf8_sequence reports no length.
        const std::size_t length = std::max<std::size_t>(utf8_sequence(text, at, code_point), 1);
        const std::string label = text.substr(at, length);
        // Looked up afresh for each character, since the events processed after the previous key
        // may have changed the stage.
        const std::string id = keypad_key_id(app.stage(), label);
        const auto* key = id.empty() ? nullptr : dynamic_cast<const platform::push_button*>(app.stage().find_field(id));
        // The limit is asked only for a key that was found while the calculator is showing;
        // otherwise the tap below runs and gives the reason. If "123" meets the limit at '3', the
        // note speaks of 1 refused character and the status stays as it was.
        if (key && shell.doc.device.mg_current_screen == 0 &&
            shell.calculator.over_length_limit(calculator_screen::command_of(key->name(), key->label()))) {
            note("the value is at its length limit, the key '" + label + "' adds nothing; " +
                 refused_count(characters_from(text, at)));
            return;
        }
        const auto outcome = id.empty() ? platform::stage::tap_outcome::not_found : app.stage().tap_element(id);
        // A character that is no key is said and skipped, as it always was;
        // the characters after it are still typed.
        if (outcome != platform::stage::tap_outcome::tapped)
            fail("cannot press the key '" + label + "': it " + refusal(outcome));
        // Must run before the next character, so that its limit check sees what this key did.
        app.process_events();
        at += length;
    }
}

// Reads the arguments as pairs of option and value, with only the help options standing alone. An
// option given twice keeps its last value. Help ends with the usage status too, so the caller
// never starts the app for it.
int parse_options(std::span<const std::string_view> args, session_options& options, std::ostream& err)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help" || a == "-h") {
            err << usage_text;
            return exit_usage;
        }
        // Tested before the name is known, so a lone last "--foo" is reported as missing its
        // value, not as unknown.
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
            err << "quilvane-cli session: unknown option " << a << '\n'
                << usage_text;
            return exit_usage;
        }
    }
    return exit_ok;
}


// What the session does after a command.
enum class after_command {
    next_line,
    end_session,  // as at the end of the input
    abandon,  // at once, with the status set: nobody reads the output
};

// What every command works on.
struct session_state {
    // References only: the app, the runtime, the shell and both streams must outlive this object.
    app_shell& shell;
    platform::qt_app& app;
    platform::qt_runtime& rt;
    std::ostream& out;
    std::ostream& err;
    int status = exit_ok;

    // Reports the failure and lets the session go on. No command sets the status back to exit_ok,
    // so a single failure marks the whole run however many commands succeed after it.
    void fail(const std::string& message)
    {
        err << "quilvane-cli session: " << message << '\n';
        status = exit_command_failed;
    }
    void note(const std::string& message) { err << "quilvane-cli session: " << message << '\n'; }
};

after_command quit_command(session_state&, std::istringstream&)
{
    return after_command::end_session;
}

after_command resize_command(session_state& s, std::istringstream& words)
{
    long w = 0;
    long h = 0;
    std::string extra;
    // The read into `extra` has to fail: "resize 410 640 1" and "resize 410 640px" both leave
    // something over and are refused. Numbers too big for long already fail to extract.
    if (!(words >> w >> h) || (words >> extra) || !plausible_size(w, h)) {
        s.fail("resize wants two sizes in pixels: resize W H");
        return after_command::next_line;
    }
    s.app.stage().resize(static_cast<int>(w), static_cast<int>(h));
    s.app.process_events();
    return after_command::next_line;
}

after_command screenshot_command(session_state& s, std::istringstream& words)
{
    const std::string file = rest_of(words);
    if (file.empty()) {
        s.fail("screenshot wants a file name: screenshot FILE.png");
        return after_command::next_line;
    }
    // Pending events come first, so the picture includes what they change.
    s.app.process_events();
    if (!s.app.stage().screenshot(file))
        s.fail("could not write the screenshot " + file);
    return after_command::next_line;
}

// Writes one line and flushes it at once, so a caller that waits for the dump before sending its
// next command gets it.
after_command dump_command(session_state& s, std::istringstream&)
{
    s.out << json_line(dump_of(s.shell, s.app.stage(), s.rt)) << '\n';
    if (!output_written(s.out)) {
        s.status = report_output_failed(s.err, "session");  // nobody reads the dumps
        // Leaves without the final output check in session_command, which would report the same
        // failure a second time.
        return after_command::abandon;
    }
    return after_command::next_line;
}

after_command tap_command(session_state& s, std::istringstream& words)
{
    const std::string name = rest_of(words);
    if (name.empty()) {
        s.fail("tap wants the name of an element: tap NAME");
        return after_command::next_line;
    }
    // The stage finds the element and checks it, and its outcome supplies the reason for a
    // refusal. Events are processed after a refused tap as well.
    const auto outcome = s.app.stage().tap_element(name);
    if (outcome != platform::stage::tap_outcome::tapped)
        s.fail("cannot tap '" + name + "': it " + refusal(outcome));
    s.app.process_events();
    return after_command::next_line;
}

after_command key_command(session_state& s, std::istringstream& words)
{
    const std::string label = rest_of(words);
    if (label.empty()) {
        s.fail("key wants a key label: key LABEL");
        return after_command::next_line;
    }
    const std::string id = keypad_key_id(s.app.stage(), label);
    // A label that no key has never reaches the stage; it is treated as not found and gets the
    // same kind of message.
    const auto outcome = id.empty() ? platform::stage::tap_outcome::not_found : s.app.stage().tap_element(id);
    if (outcome != platform::stage::tap_outcome::tapped)
        s.fail("cannot press the key '" + label + "': it " + refusal(outcome));
    s.app.process_events();
    return after_command::next_line;
}

after_command type_command(session_state& s, std::istringstream& words)
{
    const std::string text = rest_of(words);
    if (text.empty()) {
        s.fail("type wants a text: type TEXT");
        return after_command::next_line;
    }
    // Named variables, because type_text takes both by non-const reference, to which a temporary
    // lambda would not bind.
    auto fail = [&](const std::string& message) { s.fail(message); };
    auto note = [&](const std::string& message) { s.note(message); };
    type_text(text, s.shell, s.app, fail, note);
    return after_command::next_line;
}

after_command press_command(session_state& s, std::istringstream& words)
{
    const std::string key = rest_of(words);
    // A missing key and one the stage does not accept share one message.
    if (key.empty() || !s.app.stage().press_key(key)) {
        s.fail("press wants a key as a key sequence names it, such as 7, Backspace or Shift+Tab: press KEY");
        return after_command::next_line;
    }
    s.app.process_events();
    return after_command::next_line;
}

// Opens the list if need be, then picks the row by its data, not by its label. Name and data are
// single words here, and a third word is refused.
after_command choose_command(session_state& s, std::istringstream& words)
{
    std::string name;
    std::string data;
    std::string extra;
    if (!(words >> name >> data) || (words >> extra)) {
        s.fail("choose wants a list and the data of one of its rows: choose NAME DATA");
        return after_command::next_line;
    }
    // The cast gives null both when nothing matched and when the match is not a list, so one
    // message serves both.
    auto* list = dynamic_cast<platform::drop_down_list*>(tappable(s.app.stage(), name));
    if (!list) {
        s.fail("choose: no visible, enabled list named " + name);
        return after_command::next_line;
    }
    // Whether the tap got through shows below, in the list being open.
    if (!list->is_open())
        static_cast<void>(s.app.stage().tap(*list));
    s.app.process_events();
    if (!list->is_open()) {
        s.fail("choose: the list " + name + " did not open");
        return after_command::next_line;
    }
    bool picked = false;
    for (const list_row_box& row : open_rows(*list))
        if (row.item.data == data) {
            // Taps the middle of the row: a box at (10, 170), 100 wide and 20 high, is tapped at
            // (60, 180). The loop runs over open_rows' own copy of the rows, so a tap that changes
            // the list does not disturb it.
            s.app.stage().tap_at(row.box.x + row.box.width / 2, row.box.y + row.box.height / 2);
            picked = true;
        }
    // A row scrolled out of sight is picked as after scrolling to it.
    for (std::size_t i = 0; !picked && i < list->items().size(); ++i)
        if (list->items()[i].data == data) {
            list->select_row(static_cast<int>(i));
            picked = true;
        }
    if (!picked) {
        // Closed again, so that a failed choice does not leave the list open for the next command.
        list->close();
        s.fail("choose: the list " + name + " has no row with the data " + data);
    }
    s.app.process_events();
    return after_command::next_line;
}

after_command deactivate_command(session_state& s, std::istringstream&)
{
    s.app.report_state(false);
    s.app.process_events();
    return after_command::next_line;
}

after_command activate_command(session_state& s, std::istringstream&)
{
    s.app.report_state(true);
    s.app.process_events();
    return after_command::next_line;
}

after_command exit_command(session_state& s, std::istringstream&)
{
    // This is what sets it apart from quit, which ends the session without telling the app.
    s.app.quit_event_loop();
    return after_command::end_session;
}

struct session_step {
    std::string_view name;
    after_command (*run)(session_state&, std::istringstream&);
};

// The size must match the entries: with fewer, the rest would hold a null function under an empty
// name. A new command also has to be added by hand to usage_text and to the unknown-command
// message in session_command.
constexpr std::array<session_step, 12> session_steps{{
    {"quit", quit_command},
    {"resize", resize_command},
    {"screenshot", screenshot_command},
    {"dump", dump_command},
    {"tap", tap_command},
    {"key", key_command},
    {"type", type_command},
    {"press", press_command},
    {"choose", choose_command},
    {"deactivate", deactivate_command},
    {"activate", activate_command},
    {"exit", exit_command},
}};

}  // namespace

int session_command(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err)
{
    session_options options;
    // Done before anything of Qt exists, so a usage error starts no app.
    if (const int status = parse_options(args, options, err); status != exit_ok)
        return status;
    // Without --data-dir a script must not touch the user's own settings and
    // history in the system's folder: no storage at all.
    options.device.storage = options.device.data_dir.has_value();

    // The session never needs a display.
    if (const char* platform_name = std::getenv("QT_QPA_PLATFORM"); !platform_name || !*platform_name)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    platform::app_options app_options;
    app_options.width = options.width;
    app_options.height = options.height;
    app_options.show = false;
    // Qt picks its platform when the application object is created, so the variable above has to
    // be set by now. The runtime needs the app's stage and the shell needs both, hence this order;
    // they are destroyed in reverse.
    platform::qt_app app(app_options);
    platform::qt_runtime rt(&app.stage(), options.device);
    // Switched on before start(), so that an address requested during the start is recorded too.
    rt.record_addresses();
    app_shell shell(rt, app.stage());
    shell.start();
    session_state session{shell, app, rt, out, err};

    std::string line;
    bool unreadable = false;
    while (true) {
        const line_read read = next_line(in, line);
        if (read == line_read::end) {
            unreadable = in.bad();
            break;
        }
        // The reader has already consumed the long line to its end, so the next turn begins with a
        // fresh command.
        if (read == line_read::too_long) {
            session.fail("a command line is at most 1 MiB long; this one was dropped");
            continue;
        }
        std::istringstream words(line);
        std::string command;
        // Extraction fails on a blank line and otherwise yields at least one character, so
        // command[0] exists. Leading blanks are skipped, so an indented "#" line is a comment as
        // well.
        if (!(words >> command) || command[0] == '#')
            continue;
        const auto step = std::find_if(session_steps.begin(), session_steps.end(),
                                       [&](const session_step& s) { return s.name == command; });
        if (step == session_steps.end()) {
            session.fail("unknown command '" + command +
                         "' (resize W H, screenshot FILE.png, dump, tap NAME, key LABEL, type TEXT, press KEY, "
                         "choose NAME DATA, deactivate, activate, exit, quit)");
            continue;
        }
        // The stream now stands just after the command word, and each handler reads its own
        // arguments from there.
        const after_command after = step->run(session, words);
        if (after == after_command::abandon)
            return session.status;
        if (after == after_command::end_session)
            break;
    }
    int status = session.status;
    // The gravest outcome wins: lost output gives 3 even if commands failed, an unreadable input
    // gives 2, and otherwise the status the commands left stands.
    if (!output_written(out))
        status = report_output_failed(err, "session");
    else if (unreadable) {
        session.note("could not read the commands from standard input");
        status = exit_usage;
    }
#ifndef QUILVANE_SANITIZE
    // The data file was written at "exit" (a "quit" writes none): tearing the
    // app and Qt down now would only cost time. The sanitizers' leak check
    // needs the teardown, so those builds keep it.
    end_process_now(status);
#endif
    return status;
}

}  // namespace quilvane
