#pragma once
// One Qt application for the whole test program, on the offscreen platform,
// and a look at what the stage shows.

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/qt_app.h"
#include "platform/stage.h"

namespace quilvane::testing {

inline platform::qt_app& qt()
{
    // Made once and kept: Qt does not take well to a second application per process.
    static platform::qt_app* app = new platform::qt_app(platform::app_options{.offscreen = true});
    return *app;
}

// The stage as drawn, through its own screenshot.
inline QImage shot(const platform::stage& screen)
{
    const auto file = std::filesystem::temp_directory_path() / ("quilvane_test_" + std::to_string(::getpid()) + ".png");
    if (!screen.screenshot(file.string()))
        return {};
    QImage picture(QString::fromStdString(file.string()));
    std::filesystem::remove(file);
    return picture.convertToFormat(QImage::Format_RGB32);
}

inline bool near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The smallest rectangle holding every pixel near colour inside area (empty when none).
inline QRect ink(const QImage& picture, QRect area, QColor colour, int tolerance = 40)
{
    QRect box;
    area = area.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(picture.pixelColor(x, y), colour, tolerance))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

}  // namespace quilvane::testing
