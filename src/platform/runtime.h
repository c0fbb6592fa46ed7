#pragma once
// What the app asks of the device it runs on: facts about the device, its
// private storage, the clock, the opening of addresses and the application
// events. The mains pass one in; tests pass a plain_runtime configured as any device.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the system tells the application about its own life.
enum class app_event {
    activate,
    deactivate,
    exit
};

class runtime {
public:
    virtual ~runtime() = default;

    // Device facts.
    virtual std::string os_description() const = 0;  // e.g. "iPhone OS 16 iPhone10,3"
    virtual std::string manufacturer() const = 0;  // e.g. "Android Linux" or "Apple"
    virtual std::string language_code() const = 0;  // e.g. "de-DE", "zh-Hant"
    virtual int screen_width() const = 0;  // the display surface, pixels
    virtual int screen_height() const = 0;
    // Height of the visible bounds where the system reports one (Android), else 0.
    virtual int visible_height() const { return 0; }
    virtual std::string version() const = 0;  // the application's version number

    // Private storage: the folder and whole-file access as UTF-8.
    virtual std::string storage_dir() const = 0;
    // False when the app was given no storage on purpose: nothing is kept, so
    // a save that writes nothing loses nothing either.
    virtual bool has_storage() const { return true; }
    // Empty optional when the file does not exist or cannot be read.
    virtual std::optional<std::string> read_file(const std::string& name) const = 0;
    // Whether the file is there at all, so that a file that exists but cannot
    // be read can be told from a first start. The default cannot tell them apart.
    virtual bool file_exists(const std::string& name) const { return read_file(name).has_value(); }
    // Replaces the file atomically; false when it could not, the old file kept.
    [[nodiscard]] virtual bool write_file(const std::string& name, const std::string& text) = 0;

    // Milliseconds of a monotonic clock.
    virtual double now_ms() const = 0;

    // Opens a web or mailto address in a new window. `method` is "GET" or "POST".
    virtual void open_address(const std::string& address, const std::string& method) = 0;

    // Application events: one handler per event; attaching replaces, detaching is safe when none.
    void attach_app_event(app_event event, std::function<void()> handler) { handlers_[index(event)] = std::move(handler); }
    void detach_app_event(app_event event) { handlers_[index(event)] = nullptr; }
    bool app_event_attached(app_event event) const { return static_cast<bool>(handlers_[index(event)]); }
    // The system (or a test) reports the event: its handler runs, if one is attached.
    void raise_app_event(app_event event)
    {
        const std::function<void()> handler = handlers_[index(event)];  // it may detach itself
        if (handler)
            handler();
    }

private:
    static std::size_t index(app_event event) { return static_cast<std::size_t>(event); }
    std::array<std::function<void()>, 3> handlers_;
};

// A std-only runtime: fixed device facts, a real folder on disk, the steady
// clock, and a record of the addresses asked for instead of opening them.
class plain_runtime : public runtime {
public:
    std::string os = "Linux";
    std::string maker = "unknown";
    std::string language = "en";
    int width = 410;
    int height = 640;
    int visible = 0;
    std::string app_version = "1.0.0";
    std::string folder;  // storage folder, made on the first write; empty: no storage
    std::vector<std::string> opened;  // addresses asked for, in order

    std::string os_description() const override { return os; }
    std::string manufacturer() const override { return maker; }
    std::string language_code() const override { return language; }
    int screen_width() const override { return width; }
    int screen_height() const override { return height; }
    int visible_height() const override { return visible; }
    std::string version() const override { return app_version; }
    std::string storage_dir() const override { return folder; }
    bool has_storage() const override { return !folder.empty(); }
    std::optional<std::string> read_file(const std::string& name) const override;
    bool file_exists(const std::string& name) const override;
    [[nodiscard]] bool write_file(const std::string& name, const std::string& text) override;
    double now_ms() const override;
    void open_address(const std::string& address, const std::string&) override { opened.push_back(address); }
};

}  // namespace platform
