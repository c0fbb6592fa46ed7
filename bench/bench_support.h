#pragma once
// What the screen benchmarks share: one offscreen Qt application per
// process, Qt's queued work done between iterations, microseconds between
// two clock readings, and the bare Qt items
// that stand for a screen's display objects.

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/push_button.h"
#include "platform/qt_app.h"
#include "platform/stage.h"

namespace quilvane::bench {

using clock_type = std::chrono::steady_clock;

// Made once and kept: Qt does not take well to a second application per process.
inline platform::qt_app& qt()
{
    static platform::qt_app* app = new platform::qt_app(platform::app_options{.offscreen = true, .show = false});
    return *app;
}

// Qt's queued work done, as the event loop would do it between two user
// actions: posted events, then the deletions that were put off. Called
// between iterations, untimed, so an iteration never pays for those before
// it and nothing piles up with the iteration count.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The calculator screen's keypad key of a label ("=" the calculate key), found
// on the stage; nullptr when none is up.
inline platform::push_button* keypad_key(const platform::stage& stage, const std::string& label)
{
    for (platform::display_object* o : stage.listing()) {
        auto* key = dynamic_cast<platform::push_button*>(o);
        if (key && o->field().starts_with("ma_btns[") && (label == "=" ? key->name() == "=" : key->name() != "=" && key->label() == label))
            return key;
    }
    return nullptr;
}

// A step the benchmark cannot do without: a tap that did not get through
// would have it time something else, so the run stops and says which.
inline void must(bool done, const std::string& what)
{
    if (!done) {
        std::fprintf(stderr, "benchmark stopped: %s did not get through\n", what.c_str());
        std::exit(1);
    }
}

inline void must_tap(platform::stage& stage, const std::string& name)
{
    must(stage.tap(name), "the tap on " + name);
}

inline void must_tap(platform::stage& stage, const platform::display_object& object)
{
    must(stage.tap(object), "the tap on " + object.name());
}

// Aimed as a user aims it, at a point of it that nothing covers.
inline void must_tap_element(platform::stage& stage, const std::string& id)
{
    must(stage.tap_element(id) == platform::stage::tap_outcome::tapped, "the tap on " + id);
}

inline void must_tap_element(platform::stage& stage, const platform::display_object& object)
{
    must(stage.tap_element(object) == platform::stage::tap_outcome::tapped, "the tap on " + object.name());
}

// Taps field i and types `text` on the keypad.
inline void type_on_keypad(platform::stage& stage, int i, const std::string& text)
{
    must_tap(stage, "field_" + std::to_string(i) + "_0");
    for (char c : text)
        if (platform::push_button* key = keypad_key(stage, std::string(1, c)))
            must_tap(stage, *key);
}

inline double micros(clock_type::time_point from, clock_type::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// The same number and kinds of items as the listed objects, added to a plain
// scene: text items with the same texts for text fields, rectangles for the
// rest. The caller removes them.
inline std::vector<std::unique_ptr<QGraphicsItem>> add_bare_items(QGraphicsScene& scene,
                                                                  const std::vector<platform::object_info>& kinds)
{
    std::vector<std::unique_ptr<QGraphicsItem>> items;
    items.reserve(kinds.size());
    for (const platform::object_info& o : kinds) {
        if (o.kind == platform::object_kind::text) {
            auto t = std::make_unique<QGraphicsTextItem>();
            t->setHtml(QString::fromStdString(o.text));
            t->setTextWidth(o.width);
            t->setPos(o.x, o.y);
            items.push_back(std::move(t));
        } else {
            auto r = std::make_unique<QGraphicsRectItem>(0, 0, o.width, o.height);
            r->setPos(o.x, o.y);
            r->setBrush(Qt::red);
            items.push_back(std::move(r));
        }
        scene.addItem(items.back().get());
    }
    return items;
}

}  // namespace quilvane::bench
