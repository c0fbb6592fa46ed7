#include "platform/qt_app.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "platform/fonts.h"

namespace platform {

namespace {

QtMessageHandler qt_default_handler = nullptr;

// The app logs nothing, and Qt's own notes (a missing XDG_RUNTIME_DIR, font
// fallbacks) are no concern of the user; only real errors reach stderr.
void quiet_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qt_default_handler)
        qt_default_handler(type, context, text);
}

}  // namespace

bool display_available()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string platform = chosen ? chosen : "";
    if (platform.rfind("xcb", 0) == 0)
        return set("DISPLAY");
    if (platform.rfind("wayland", 0) == 0)
        return set("WAYLAND_DISPLAY");
    if (!platform.empty())
        return true;  // offscreen, vnc, a frame buffer...: no display server needed
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

struct qt_app::impl {
    int argc = 1;
    char name[9] = "quilvane";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;  // only when we made it
    std::unique_ptr<platform::stage> stage;

    void start(int& count, char** arguments, const app_options& options)
    {
        if (!QApplication::instance()) {
            qt_default_handler = qInstallMessageHandler(quiet_message_handler);
            if (options.offscreen)
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QApplication>(count, arguments);
            QApplication::setApplicationName(QStringLiteral("Quilvane"));
            QApplication::setApplicationVersion(QStringLiteral(QUILVANE_VERSION));
        }
        // A font that did not load is drawn by the system's fallback: the app still runs.
        static_cast<void>(load_fonts());
        stage = std::make_unique<platform::stage>(options.width, options.height, options.show);
    }
};

qt_app::qt_app(int& argc, char** argv, const app_options& options) : impl_(std::make_unique<impl>())
{
    impl_->start(argc, argv, options);
}

qt_app::qt_app(const app_options& options) : impl_(std::make_unique<impl>())
{
    impl_->start(impl_->argc, impl_->argv, options);
}

qt_app::~qt_app()
{
    impl_->stage.reset();
}

platform::stage& qt_app::stage() { return *impl_->stage; }

int qt_app::run() { return QApplication::exec(); }

void qt_app::process_events() { QApplication::processEvents(); }

void qt_app::quit() { QApplication::quit(); }

void qt_app::report_state(bool active)
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        emit app->applicationStateChanged(active ? Qt::ApplicationActive : Qt::ApplicationHidden);
}

void qt_app::quit_event_loop()
{
    // aboutToQuit comes only from a running loop that ends.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    QApplication::exec();
}

}  // namespace platform

// Under LeakSanitizer: fontconfig, behind Qt's font database, keeps its
// configuration and the patterns of added fonts until exit by design, and
// so does libdbus its connection buffers, which Qt's X11 platform opens for
// the accessibility bus on a real display. Only stacks through those
// libraries are excused; ours are still checked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libexpat.so\nleak:libdbus-1.so\n";
}
