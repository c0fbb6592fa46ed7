/*
 * Turns the arguments of one solve into settings and six field texts, then either prints help,
 * streams a batch or answers a single solve. Parsing finishes before anything is read or solved,
 * so a usage error leaves `out` and the --svg file untouched. The parsed settings feed the single
 * solve directly, while a batch takes them as the defaults of each request. Every path that writes
 * to `out` checks it before returning, and a failure there outranks the other exit statuses.
 */
#include "cli/solve_command.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cli/cli_solve.h"
#include "cli/language_option.h"
#include "cli/output_check.h"
#include "cli/solve_batch.h"
#include "cli/solve_drawing.h"

namespace quilvane {
namespace {

// Goes to `out` when asked for with --help, but to `err` after the reason of a usage error.
constexpr std::string_view usage =
    "usage: quilvane-cli solve [--mode 0|1] [--unit 0|1] [--dp 0..8] [--from-unit 0|1] [--lang CODE]\n"
    "                          [--json] [--facts] [--steps] [--svg FILE] [I=TEXT ...]\n"
    "       quilvane-cli solve --batch [--mode 0|1] [--unit 0|1] [--dp 0..8] [--from-unit 0|1] [--lang CODE]\n"
    "                          [--facts] [--steps]\n"
    "  I=TEXT   the text of value field I (0 to 5), as typed; it may carry a unit mark or be empty\n"
    "  --mode   0 right triangle (default), 1 triangle\n"
    "  --unit   0 degrees (default), 1 radians\n"
    "  --dp     decimal places (default 2)\n"
    "  --from-unit U  solve as after the angle unit was changed from U: typed angles are converted\n"
    "  --lang   the language of the titles and of the rejected-value message: a code\n"
    "           (de, cs, zh-Hant, ...) or an index 0 to 18 (default en)\n"
    "  --json   answer {\"status\":1,\"fields\":[...],\"result\":\"...\"} on one line\n"
    "  --facts  add the heights, medians, angle bisectors, inradius, circumradius and kind, and the\n"
    "           second triangle of a side-side-angle solve (JSON: a \"facts\" object)\n"
    "  --steps  add how it was solved: the given values, each computed value with its rule, the\n"
    "           numbers put in and the result, in the solver's order (JSON: a \"steps\" array)\n"
    "  --svg FILE  write the solved triangle, drawn to scale, to FILE as SVG\n"
    "  --batch  read one JSON request a line from standard input, answer one JSON line each;\n"
    "           the options give the values a request leaves out\n"
    "exit status: 0 solved (or batch done), 1 no solution, 2 usage error, 3 the answer (or the --svg\n"
    "             drawing) could not be written\n";

// `given` is kept apart from `texts` because "2=" is a valid, empty text: an empty entry can't
// show whether its field was named already.
struct parsed_command {
    cli_solve_settings settings;
    typed_fields texts;
    std::array<bool, 6> given{};
    bool json = false;
    bool batch = false;
    bool help = false;
    std::optional<std::string> svg;  // --svg: where to write the drawing
};

// A single digit from '0' to `high`.
std::optional<int> digit_value(std::string_view text, char high)
{
    // The length test comes first, so an empty text is refused before text[0] is read, and "10" is
    // refused rather than read as 1.
    if (text.size() != 1 || text[0] < '0' || text[0] > high) return std::nullopt;
    return text[0] - '0';
}

// Parses the arguments; on a usage error returns the one-line reason.
std::optional<std::string> parse(std::span<const std::string_view> args, parsed_command& cmd)
{
    // A repeated option overwrites the earlier one: "--dp 3 --dp 5" leaves dp at 5. Only a
    // repeated field is an error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--json") {
            cmd.json = true;
        } else if (arg == "--batch") {
            cmd.batch = true;
        } else if (arg == "--facts") {
            cmd.settings.facts = true;
        } else if (arg == "--steps") {
            cmd.settings.steps = true;
        } else if (arg == "--svg") {
            // A following option isn't taken for the file name: "--svg --json" is a usage error,
            // not a drawing written to a file called "--json".
            if (i + 1 == args.size() || args[i + 1].starts_with("-")) return std::string("--svg needs a file name");
            cmd.svg = std::string(args[++i]);
        } else if (arg == "--help" || arg == "-h") {
            cmd.help = true;
        } else if (arg == "--mode" || arg == "--unit" || arg == "--dp" || arg == "--from-unit") {
            if (i + 1 == args.size()) return std::string(arg) + " needs a value";
            const std::string_view value = args[++i];
            // One digit covers all four options: --dp goes up to 8, the others up to 1. "--unit 2"
            // therefore gives the reason "--unit takes 0 or 1, not '2'".
            const std::optional<int> v = digit_value(value, arg == "--dp" ? '8' : '1');
            if (!v) {
                return std::string(arg) + (arg == "--dp" ? " takes 0 to 8" : " takes 0 or 1") + ", not '" +
                       std::string(value) + "'";
            }
            if (arg == "--mode") cmd.settings.mode = *v;
            if (arg == "--unit") cmd.settings.unit = *v;
            if (arg == "--dp") cmd.settings.dp = *v;
            if (arg == "--from-unit") cmd.settings.from_unit = *v;
        } else if (arg == "--lang") {
            if (i + 1 == args.size()) return std::string(arg) + " needs a value";
            const std::string_view value = args[++i];
            const std::optional<int> language = language_option(value);
            if (!language) return "--lang takes a language code or an index 0 to 18, not '" + std::string(value) + "'";
            cmd.settings.language = *language;
        } else if (arg.starts_with("-")) {
            return "unknown option '" + std::string(arg) + "'";
        } else {
            // Splits at the first "=", so "2=a=b" gives field 2 the text "a=b". With "=5" the
            // index is empty and "6=1" is out of range; both are refused. A negative value such as
            // "0=-5" gets here because the argument itself starts with a digit.
            const std::size_t eq = arg.find('=');
            const std::optional<int> field =
                eq == std::string_view::npos ? std::nullopt : digit_value(arg.substr(0, eq), '5');
            if (!field) return "expected I=TEXT with a field index I from 0 to 5, not '" + std::string(arg) + "'";
            if (cmd.given[*field]) return "field " + std::to_string(*field) + " is given twice";
            cmd.given[*field] = true;
            cmd.texts[*field] = std::string(arg.substr(eq + 1));
        }
    }
    // Conflicts are checked after the loop, so the order of the arguments doesn't matter: "--svg f
    // --batch" and "--batch --svg f" are refused alike.
    if (cmd.batch && cmd.svg) return std::string("--svg draws one solve, not a --batch");
    if (cmd.batch) {
        // Looks at `given`, not at the texts, so even an empty "0=" is refused next to --batch.
        for (const bool g : cmd.given) {
            if (g) return std::string("--batch reads its fields from standard input, not from I=TEXT");
        }
    }
    return std::nullopt;
}

}  // namespace

int solve_command(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err)
{
    parsed_command cmd;
    // Parsing errors come before help: "--help --bogus" ends with status 2, not with the help
    // text.
    if (const std::optional<std::string> reason = parse(args, cmd)) {
        err << "quilvane-cli solve: " << *reason << '\n'
            << usage;
        return exit_usage;
    }
    // Help comes before the batch, so "--batch --help" reads nothing from `in`.
    if (cmd.help) {
        out << usage;
        return output_written(out) ? exit_solved : report_output_failed(err, "solve");
    }
    if (cmd.batch) {
        const bool written = run_batch(in, out, cmd.settings);
        // Both checks are needed: run_batch reports a write that failed while it ran,
        // output_written looks at `out` once more after the last answer.
        if (!written || !output_written(out)) return report_output_failed(err, "solve");
        // Only badbit counts, since reaching the end of the input is how a batch normally
        // finishes. Answers to the lines before the read error are already written by then.
        if (in.bad()) {
            err << "quilvane-cli solve: could not read the requests from standard input\n";
            return exit_usage;
        }
        return exit_solved;
    }
    const cli_answer answer = cli_solve(cmd.settings, cmd.texts);
    if (cmd.json) {
        out << answer_json(answer) << '\n';
    } else {
        out << answer_plain(answer);
    }
    // Checked before any drawing: when the answer can't be written, no SVG file is made and the
    // status is 3.
    if (!output_written(out)) return report_output_failed(err, "solve");
    if (answer.outcome.status != solve_status::solved) {
        // Called for its message on `err` that the file was not written. The result is dropped on
        // purpose, so that the status stays 1 for a solve without solution.
        if (cmd.svg) write_answer_svg(*cmd.svg, cmd.settings, cmd.texts, answer, err);
        return exit_solve_failed;
    }
    // The answer is already on `out` here; status 3 then tells only of the missing drawing.
    if (cmd.svg && !write_answer_svg(*cmd.svg, cmd.settings, cmd.texts, answer, err)) return exit_output_failed;
    return exit_solved;
}

}  // namespace quilvane
