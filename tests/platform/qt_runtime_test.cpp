// The desktop runtime: device facts and their overrides, private storage
// with atomic replacement, and where address requests go.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/qt/app_state.h"
#include "platform/qt/web_view_impl.h"
#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "qt_env.h"
#include "support/temp_folder.h"
#include "support/case_names.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Runs qt_runtime against a stage on the shared Qt application and a temporary folder, and
// plain_runtime without either. The storage tests save through the runtime and then also look at
// the disk directly, so that a wrong answer from the runtime shows. The address tests swap the far
// end of a request, be it the recorder, the hook or Qt's URL handlers, and check what arrives
// there. The event tests raise events by hand, feed Qt's application states through app_event_for
// with the background flag carried from step to step, and run the event loop to see the exit
// reported.
class QtRuntime : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the Qt application has to stand above
    // the stage that needs it.
    platform::qt_app& app = quilvane::testing::qt();
    stage screen{410, 640};
    quilvane::testing::temp_folder dir;
};

TEST_F(QtRuntime, OverridesReplaceWhatTheSystemReports)
{
    qt_runtime phone(&screen, {.os = "iPhone OS 16 iPhone10,3", .manufacturer = "Apple", .language = "cs-CZ"});
    EXPECT_EQ(phone.os_description(), "iPhone OS 16 iPhone10,3");
    EXPECT_EQ(phone.manufacturer(), "Apple");
    EXPECT_EQ(phone.language_code(), "cs-CZ");

    qt_runtime desktop(&screen);
    EXPECT_FALSE(desktop.os_description().empty());
    EXPECT_EQ(desktop.language_code().find('_'), std::string::npos);  // "de_DE" is given as "de-DE"
    EXPECT_EQ(desktop.visible_height(), 0);
    EXPECT_EQ(desktop.version(), QUILVANE_EXPECTED_VERSION);
}

TEST_F(QtRuntime, ScreenSizeFollowsTheStage)
{
    qt_runtime r(&screen);
    EXPECT_EQ(r.screen_width(), 410);
    EXPECT_EQ(r.screen_height(), 640);
    // The runtime was made before the turn and still reports the new size, so it asks the stage at
    // each call instead of keeping 410 by 640 from the start.
    screen.turn();
    EXPECT_EQ(r.screen_width(), 640);
    EXPECT_EQ(r.screen_height(), 410);
    // A runtime may have no stage: the null pointer is accepted and the width reads as 0.
    EXPECT_EQ(qt_runtime(nullptr).screen_width(), 0);
}

TEST_F(QtRuntime, StorageFolderIsCreatedAndFilesRoundTrip)
{
    const fs::path deep = dir.path() / "a" / "b";
    qt_runtime r(&screen, {.data_dir = deep.string()});
    // Asking for the storage folder is what creates it here, both levels of it, as the constructor
    // and the lookups leave it missing in the test below. The call has to stay ahead of the
    // is_directory check.
    EXPECT_EQ(r.storage_dir(), deep.string());
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_FALSE(r.read_file("quilvane_dat.txt").has_value());
    EXPECT_FALSE(r.file_exists("quilvane_dat.txt"));

    // The length is given because the text has a NUL inside, where a plain literal would end. It
    // counts 14 characters, the NUL, a semicolon, three UTF-8 bytes, a semicolon and the literal's
    // own terminator: 21. With the 70000 letters this also takes the file well past a small
    // buffer.
    const std::string text = std::string("mg_language;2;\0;\xE2\x80\x94;", 21) + std::string(70000, 'x');
    ASSERT_TRUE(r.write_file("quilvane_dat.txt", text));
    EXPECT_EQ(r.read_file("quilvane_dat.txt"), text);
    EXPECT_TRUE(r.file_exists("quilvane_dat.txt"));
    // An empty text over 70021 bytes: a save that did not cut the old file off would leave its
    // tail to be read.
    ASSERT_TRUE(r.write_file("quilvane_dat.txt", ""));
    EXPECT_EQ(r.read_file("quilvane_dat.txt"), std::string());  // empty, not missing
    EXPECT_EQ(std::distance(fs::directory_iterator(deep), fs::directory_iterator()), 1);  // no temporary left
}

// A first start only looks: the folder is made by the first save.
TEST_F(QtRuntime, LookingForTheFileLeavesAMissingFolderMissing)
{
    const fs::path folder = dir.path() / "app";
    qt_runtime r(&screen, {.data_dir = folder.string()});
    EXPECT_FALSE(r.file_exists("quilvane_dat.txt"));
    EXPECT_FALSE(r.read_file("quilvane_dat.txt").has_value());
    EXPECT_FALSE(fs::exists(folder));
    ASSERT_TRUE(r.write_file("quilvane_dat.txt", "saved"));
    EXPECT_EQ(r.read_file("quilvane_dat.txt"), "saved");
}

TEST_F(QtRuntime, AFailedWriteKeepsTheOldFile)
{
    qt_runtime r(&screen, {.data_dir = dir.path().string()});
    ASSERT_TRUE(r.write_file("quilvane_dat.txt", "old"));

    // A full disk, as far as this process can tell: writes beyond 4 KiB fail.
    // A text smaller than a write buffer must fail as surely as a large one.
    for (const std::size_t size : {std::size_t{10}, std::size_t{4097}, std::size_t{13056}, std::size_t{100000}}) {
        SCOPED_TRACE(size);
        struct rlimit before {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored the write fails with an error instead, so it has to be set before the limit is
        // lowered.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the current values so that the hard limit stays as it was; only the soft one
        // is lowered, and a process without privileges may raise that again afterwards.
        struct rlimit small = before;
        // Ten bytes would fit under 4096, so that case gets a limit of 0. The next size, 4097,
        // passes the limit by a single byte.
        small.rlim_cur = size == 10 ? 0 : 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked after the limit is lifted, because the limit holds for
        // the whole process and would also hit a report the test program writes to a file.
        const bool written = r.write_file("quilvane_dat.txt", std::string(size, 'n'));
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, old_handler);

        EXPECT_FALSE(written);
        // Read through the folder helper and not the runtime, so the check does not lean on the
        // code under test.
        EXPECT_EQ(dir.read("quilvane_dat.txt"), "old");
        // One entry means the failed attempt left no partial file beside the old one.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }

    // A folder where the file should be cannot be replaced either.
    fs::create_directory(dir.path() / "taken");
    EXPECT_FALSE(r.write_file("taken", "x"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "taken"));
    // A folder of that name reads as no file at all, not as an empty text.
    EXPECT_FALSE(r.read_file("taken").has_value());
}

TEST_F(QtRuntime, RecordedRequestsAreKeptInsteadOfOpened)
{
    qt_runtime r(&screen);
    r.record_addresses();
    r.open_address("mailto:?subject=Corvessa%20-%20Quilvane&body=a%20%3D%203", "GET");
    r.open_address("https://www.corvessa.example/help", "POST");
    ASSERT_EQ(r.requests().size(), 2u);
    EXPECT_EQ(r.requests()[0].address, "mailto:?subject=Corvessa%20-%20Quilvane&body=a%20%3D%203");
    EXPECT_EQ(r.requests()[0].method, "GET");
    EXPECT_EQ(r.requests()[1].method, "POST");

    std::vector<std::string> hooked;
    // Once set, the hook gets the address in place of the recorder, although recording is still
    // on: the third request reaches the hook and the recorded count stays at 2.
    r.set_address_hook([&](const address_request& q) { hooked.push_back(q.address); });
    r.open_address("https://www.corvessa-cz.example/", "GET");
    EXPECT_EQ(hooked, std::vector<std::string>{"https://www.corvessa-cz.example/"});
    EXPECT_EQ(r.requests().size(), 2u);
}

// Without a hook the desktop opens the address; only web and mail schemes may go.
struct scheme_case {
    const char* address;
    bool opened;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct. Without
// it a failure would print the raw bytes of the case, pointer included.
void PrintTo(const scheme_case& c, std::ostream* os) { *os << c.address; }

class QtRuntimeScheme : public QtRuntime, public ::testing::WithParamInterface<scheme_case> {};

TEST_P(QtRuntimeScheme, OnlyWebAndMailAddressesReachTheDesktop)
{
    // Catch what the desktop would be asked to open (a browser's setSource slot takes the URL).
    closed_browser catcher;
    // The refused schemes get a handler too. If one slipped through, it would land in the catcher
    // and fail the test instead of starting a program on the machine.
    const char* schemes[] = {"http", "https", "mailto", "calc", "javascript", "smb"};
    for (const char* s : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(s), &catcher, "setSource");
    qt_runtime r(&screen);
    r.open_address(GetParam().address, "GET");
    // Qt's handler table belongs to the whole process and points at the catcher, a local, so the
    // entries are taken out before it is destroyed and before another test runs.
    for (const char* s : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    EXPECT_EQ(!catcher.source().isEmpty(), GetParam().opened);
}

// The upper-case HTTPS address still arrives at the handler registered as "https", because QUrl
// puts schemes in lower case.
INSTANTIATE_TEST_SUITE_P(Schemes, QtRuntimeScheme,
                         ::testing::Values(scheme_case{"https://www.corvessa.example/apps", true},
                                           scheme_case{"http://www.corvessa.example/", true},
                                           scheme_case{"mailto:?subject=Corvessa%20-%20Quilvane&body=x", true},
                                           scheme_case{"HTTPS://www.corvessa.example/", true},
                                           scheme_case{"calc:run", false},
                                           scheme_case{"javascript:alert(1)", false},
                                           scheme_case{"smb://host/share", false},
                                           scheme_case{"", false}),
                         // Named for the scheme, in the case it is written in.
                         quilvane::test_support::case_names([](const scheme_case& c) {
                             const std::string address = c.address;
                             const auto colon = address.find(':');
                             // The empty address has no colon, and without this fallback its label
                             // would be empty.
                             return colon == std::string::npos ? std::string("no scheme") : address.substr(0, colon);
                         }));

}  // namespace

namespace {

TEST(AppEvents, OneHandlerPerEventWhichMayDetachItself)
{
    platform::plain_runtime r;
    std::vector<std::string> seen;
    r.attach_app_event(app_event::activate, [&] {
        seen.push_back("activate");
        // The handler is removed while it is still running, so raising an event must survive
        // losing the entry it is calling. The second activate then finds nobody, which is why
        // "activate" is seen once.
        r.detach_app_event(app_event::activate);  // answered once per arming
    });
    r.attach_app_event(app_event::exit, [&] { seen.push_back("exit 1"); });
    r.attach_app_event(app_event::exit, [&] { seen.push_back("exit 2"); });  // replaces
    EXPECT_FALSE(r.app_event_attached(app_event::deactivate));
    r.raise_app_event(app_event::deactivate);  // nobody listens: nothing happens
    r.raise_app_event(app_event::activate);
    r.raise_app_event(app_event::activate);
    r.raise_app_event(app_event::exit);
    EXPECT_FALSE(r.app_event_attached(app_event::activate));
    EXPECT_EQ(seen, (std::vector<std::string>{"activate", "exit 2"}));
}

// Qt's application states, one after another, and the events they report.
struct state_walk {
    const char* what;
    bool phone;
    std::vector<Qt::ApplicationState> states;
    std::vector<app_event> events;
};

void PrintTo(const state_walk& w, std::ostream* os) { *os << w.what; }

class AppState : public ::testing::TestWithParam<state_walk> {};

TEST_P(AppState, ReportsGoingAwayAndComingBackOnce)
{
    // app_event_for keeps no memory of its own in this walk: the caller holds the flag and changes
    // it when an event comes back. For "desktop hidden and back", Active gives nothing, Hidden
    // gives deactivate and sets the flag, and the way back to Active gives one activate, which
    // clears it.
    bool background = false;
    std::vector<app_event> events;
    for (const Qt::ApplicationState s : GetParam().states)
        if (const auto e = app_event_for(background, s, GetParam().phone)) {
            events.push_back(*e);
            background = *e == app_event::deactivate;
        }
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    StateWalks, AppState,
    ::testing::Values(
        state_walk{"desktop focus changes are not the background", false, {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationActive}, {}},
        state_walk{"desktop hidden and back", false, {Qt::ApplicationActive, Qt::ApplicationHidden, Qt::ApplicationInactive, Qt::ApplicationActive}, {app_event::deactivate, app_event::activate}},
        state_walk{"phone to the background and back", true, {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationActive}, {app_event::deactivate, app_event::activate}},
        state_walk{"becoming active at start is no activation", true, {Qt::ApplicationActive}, {}},
        state_walk{"active twice is one state", true, {Qt::ApplicationActive, Qt::ApplicationActive}, {}}),
    quilvane::test_support::case_names(&state_walk::what));

TEST_F(QtRuntime, LeavingTheEventLoopReportsTheExit)
{
    qt_runtime r(&screen);
    int exits = 0;
    r.attach_app_event(app_event::exit, [&] { ++exits; });
    // Queued, so that the quit waits until the loop is running. Called directly, it would come
    // before the loop starts and have no effect, and run() would not return.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    app.run();
    EXPECT_EQ(exits, 1);
}

}  // namespace
