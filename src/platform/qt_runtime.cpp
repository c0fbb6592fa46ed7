#include "platform/qt_runtime.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <filesystem>
#include <system_error>

#include "platform/private_file.h"
#include "platform/qt/app_state.h"
#include "platform/stage.h"

namespace platform {

bool in_background(Qt::ApplicationState state, bool phone)
{
    return state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden ||
           (phone && state == Qt::ApplicationInactive);
}

std::optional<app_event> app_event_for(bool was_background, Qt::ApplicationState state, bool phone)
{
    if (!was_background && in_background(state, phone))
        return app_event::deactivate;
    if (was_background && state == Qt::ApplicationActive)
        return app_event::activate;
    return std::nullopt;
}

namespace {

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr bool phone = true;
#else
constexpr bool phone = false;
#endif

}  // namespace

struct qt_runtime::impl {
    QObject connections;  // ends the connections to the application with us
    bool background = false;
    const stage* surface = nullptr;
    device_overrides overrides;
    QElapsedTimer clock;
    std::function<void(const address_request&)> hook;
    std::vector<address_request> recorded;

    // The storage folder as set or as the system names it; not created.
    QString folder() const;
};

qt_runtime::qt_runtime(const stage* surface, device_overrides overrides) : impl_(std::make_unique<impl>())
{
    impl_->surface = surface;
    impl_->overrides = std::move(overrides);
    impl_->clock.start();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::applicationStateChanged, &impl_->connections,
                         [this](Qt::ApplicationState state) {
                             const std::optional<app_event> event = app_event_for(impl_->background, state, phone);
                             if (!event)
                                 return;
                             impl_->background = *event == app_event::deactivate;
                             raise_app_event(*event);
                         });
        QObject::connect(app, &QCoreApplication::aboutToQuit, &impl_->connections,
                         [this] { raise_app_event(app_event::exit); });
    }
}

qt_runtime::~qt_runtime() = default;

std::string qt_runtime::os_description() const
{
    if (impl_->overrides.os)
        return *impl_->overrides.os;
    return QSysInfo::prettyProductName().toStdString();
}

std::string qt_runtime::manufacturer() const
{
    if (impl_->overrides.manufacturer)
        return *impl_->overrides.manufacturer;
    return QSysInfo::productType().toStdString();
}

std::string qt_runtime::language_code() const
{
    if (impl_->overrides.language)
        return *impl_->overrides.language;
    return QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')).toStdString();
}

int qt_runtime::screen_width() const { return impl_->surface ? impl_->surface->width() : 0; }
int qt_runtime::screen_height() const { return impl_->surface ? impl_->surface->height() : 0; }

int qt_runtime::visible_height() const
{
#ifdef Q_OS_ANDROID
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().height();
#endif
    return 0;
}

std::string qt_runtime::version() const { return QUILVANE_VERSION; }

QString qt_runtime::impl::folder() const
{
    if (!overrides.storage)
        return {};
    return overrides.data_dir ? QString::fromStdString(*overrides.data_dir)
                              : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::string qt_runtime::storage_dir() const
{
    const QString dir = impl_->folder();
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    return dir.toStdString();
}

bool qt_runtime::has_storage() const { return impl_->overrides.storage; }

// Reading needs no folder made: a missing one holds no file. Without a
// folder there is no storage, never a file in the current directory.
std::optional<std::string> qt_runtime::read_file(const std::string& name) const
{
    const QString dir = impl_->folder();
    if (dir.isEmpty())
        return std::nullopt;
    // A FIFO or a device there must neither hang the start nor fill the memory.
    return read_regular_file(std::filesystem::path(dir.toStdString()) / name);
}

bool qt_runtime::file_exists(const std::string& name) const
{
    const QString dir = impl_->folder();
    if (dir.isEmpty())
        return false;
    std::error_code ec;
    const bool there = std::filesystem::exists(std::filesystem::path(dir.toStdString()) / name, ec);
    // Something we cannot look at may be there: do not take it for a first start.
    return there || ec;
}

bool qt_runtime::write_file(const std::string& name, const std::string& text)
{
    const std::string dir = storage_dir();
    if (dir.empty())
        return false;
    // QSaveFile leaves a small text in its buffer until commit(), whose flush
    // is not checked: on a full disk it would report success over a cut file.
    return replace_file(dir, name, text);
}

double qt_runtime::now_ms() const { return static_cast<double>(impl_->clock.nsecsElapsed()) / 1e6; }

void qt_runtime::open_address(const std::string& address, const std::string& method)
{
    const address_request request{address, method};
    if (impl_->hook) {
        impl_->hook(request);
        return;
    }
    // The mail address is written with a blank after "mailto:" and an
    // unencoded subject, which a strict parse drops as invalid: a tolerant
    // one writes each blank as %20 and leaves the encoded body as it is.
    // Only pages and mail: an address must never start a program or open a local file.
    const QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto"))
        return;
    QDesktopServices::openUrl(url);
}

void qt_runtime::set_address_hook(std::function<void(const address_request&)> hook)
{
    impl_->hook = std::move(hook);
}

void qt_runtime::record_addresses()
{
    impl_->hook = [this](const address_request& request) { impl_->recorded.push_back(request); };
}

const std::vector<address_request>& qt_runtime::requests() const { return impl_->recorded; }

}  // namespace platform
