#pragma once
// The runtime of the desktop build: device facts from Qt (each overridable,
// for tests and the session flags), private storage with atomic writes, the
// millisecond clock, and the opening of web and mail addresses.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace platform {

class stage;

// Values that replace what the system reports; empty means "ask the system".
struct device_overrides {
    std::optional<std::string> os{};  // --os
    std::optional<std::string> manufacturer{};  // --manufacturer
    std::optional<std::string> language{};  // --lang
    std::optional<std::string> data_dir{};  // --data-dir
    // False: no private storage at all, not even the system's folder; the data
    // file is neither read nor written (a session without --data-dir).
    bool storage = true;
};

struct address_request {
    std::string address{};
    std::string method{};  // "GET" or "POST"
};

class qt_runtime : public runtime {
public:
    // The screen size is the stage's surface (0 x 0 without one). A QApplication must exist.
    explicit qt_runtime(const stage* surface, device_overrides overrides = {});
    ~qt_runtime() override;

    std::string os_description() const override;  // QSysInfo::prettyProductName()
    std::string manufacturer() const override;  // QSysInfo::productType()
    std::string language_code() const override;  // system locale, "de_DE" -> "de-DE"
    int screen_width() const override;
    int screen_height() const override;
    int visible_height() const override;  // Android: available screen height; else 0
    std::string version() const override;  // the project version

    std::string storage_dir() const override;  // created when missing; "" without storage
    bool has_storage() const override;
    std::optional<std::string> read_file(const std::string& name) const override;
    bool file_exists(const std::string& name) const override;  // true too when the folder cannot be looked into
    [[nodiscard]] bool write_file(const std::string& name, const std::string& text) override;  // replace_file

    double now_ms() const override;  // since this runtime was made

    // Opens http, https and mailto addresses with the desktop; other schemes are refused.
    void open_address(const std::string& address, const std::string& method) override;

    // Instead of opening, hand every request to hook ({} opens again).
    void set_address_hook(std::function<void(const address_request&)> hook);
    // Instead of opening, keep every request in requests().
    void record_addresses();
    const std::vector<address_request>& requests() const;

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

}  // namespace platform
