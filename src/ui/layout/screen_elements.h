#pragma once
// What the element sets of both screens share: short names for the kinds of
// display object they own, and the hand-over of a build's objects to the
// retired list.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display_object.h"
#include "platform/push_button.h"
#include "platform/shape.h"
#include "platform/text_field.h"

namespace quilvane {

struct screen_element_kinds {
    template <class T>
    using own = std::unique_ptr<T>;
    using button = platform::push_button;
    using text = platform::text_field;
    using shape = platform::shape;
};

// Objects of the previous build, kept until the next one: a tap's handler
// may take down the very control it runs on.
using retired_objects = std::vector<std::unique_ptr<platform::display_object>>;

template <class T>
void retire(retired_objects& into, std::unique_ptr<T>& object)
{
    if (object)
        into.push_back(std::move(object));
}

template <class T, std::size_t N>
void retire(retired_objects& into, std::array<std::unique_ptr<T>, N>& objects)
{
    for (auto& object : objects)
        retire(into, object);
}

}  // namespace quilvane
