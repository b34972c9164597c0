#pragma once

namespace engine {

// One reference a component cannot work without, as listed by Component::requiredReferences():
// its field name and whether it is set. Anything that tests as true when set will do (a handle,
// a pointer, a template); for a list, pass `!list.empty()`.
struct RequiredReference {
    template <class T>
    RequiredReference(const char* fieldName, const T& reference) : name(fieldName), set(static_cast<bool>(reference)) {}

    const char* name;
    bool set;
};

}  // namespace engine
