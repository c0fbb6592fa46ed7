#pragma once
// The real app on Qt's offscreen platform: a stage of a given size, the Qt
// runtime with a fresh storage folder, and the app entered on its calculator
// screen.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QImage>

#include "platform/qt_app.h"
#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "shell/app_shell.h"
#include "support/temp_folder.h"

namespace quilvane::testing {

inline platform::qt_app& qt()
{
    // Made once and kept: Qt does not take well to a second application per process.
    static platform::qt_app* app = new platform::qt_app(platform::app_options{.offscreen = true, .show = false});
    return *app;
}

struct screen_setup {
    int width = 410;
    int height = 640;
    int mode = 0;  // mg_format
    int input_mode = 0;  // mg_format3
    int theme = 4;  // mg_bgcolor
    int language = 1;  // mg_language
    std::optional<std::string> os;
};

inline screen_setup sized(int width, int height, int mode = 0, int input_mode = 0)
{
    screen_setup s;
    s.width = width;
    s.height = height;
    s.mode = mode;
    s.input_mode = input_mode;
    return s;
}

class screen_fixture {
public:
    explicit screen_fixture(const screen_setup& setup = {},
                            const std::function<void(document_class&)>& before_entry = {})
    {
        qt();
        stage = std::make_unique<platform::stage>(setup.width, setup.height, false);
        platform::device_overrides overrides;
        overrides.data_dir = folder.string();
        overrides.os = setup.os.value_or("Linux");
        overrides.manufacturer = "unknown";
        overrides.language = "en";
        runtime = std::make_unique<platform::qt_runtime>(stage.get(), overrides);
        shell = std::make_unique<app_shell>(*runtime, *stage);
        doc = &shell->doc;
        screen = &shell->calculator;
        layout = &shell->layout;
        doc->solving.mg_format = setup.mode;
        doc->solving.mg_format3 = setup.input_mode;
        doc->display.mg_bgcolor = setup.theme;
        doc->display.mg_language = setup.language;
        if (before_entry)
            before_entry(*doc);
        shell->start();
    }

    ~screen_fixture()
    {
        shell.reset();
        runtime.reset();
        stage.reset();
    }

    // The listing line of the visible object of that name, if any.
    std::optional<platform::object_info> shown(const std::string& name) const
    {
        for (const platform::object_info& o : stage->objects())
            if (o.name == name && o.visible)
                return o;
        return std::nullopt;
    }

    // The screen as drawn, web views included.
    QImage picture() const
    {
        const std::filesystem::path file = folder / "screen.png";
        std::filesystem::create_directories(folder);
        if (!stage->screenshot(file.string()))
            return {};
        return QImage(QString::fromStdString(file.string()));
    }

    // A folder of its own, so that test programs running side by side never
    // share one; the storage folder in it does not exist before the first save.
    temp_folder scratch;
    std::filesystem::path folder = scratch.path() / "storage";
    std::unique_ptr<platform::stage> stage;
    std::unique_ptr<platform::qt_runtime> runtime;
    std::unique_ptr<app_shell> shell;
    document_class* doc = nullptr;
    calculator_screen* screen = nullptr;
    screen_layout* layout = nullptr;
};

}  // namespace quilvane::testing
