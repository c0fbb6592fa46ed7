#pragma once
// A new display object with its name (what tests and the session tap) and
// its field name (the member it is kept in): how both screens make theirs.

#include <memory>
#include <string>

namespace quilvane {

template <class T>
std::unique_ptr<T> make_named(const std::string& name, const std::string& field)
{
    auto object = std::make_unique<T>();
    object->set_name(name);
    object->set_field(field);
    return object;
}

}  // namespace quilvane
