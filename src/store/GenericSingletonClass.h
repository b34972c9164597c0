#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "store/SimpleTypeName.h"

// Base of a component that has one process-wide instance, kept across scene loads and reachable
// without a scene reference. The first copy to wake wins; every later copy (say, the one in a
// scene that is loaded again) removes its whole object as it wakes, so only the first copy's
// settings ever take effect.
//
// T names its object after its simple type name; a class that wants another name defines
// `static std::string singletonName()`.
template <class T>
class GenericSingletonClass : public engine::Component {
  public:
    // The live instance: the recorded one, else the first active T in the loaded scenes, else a
    // new object holding a new T.
    static T& Instance() {
        if (T* live = instance_.get()) return *live;
        engine::Runtime& runtime = engine::Runtime::current();
        if (T* found = runtime.findFirst<T>()) {
            instance_ = found;
            return *found;
        }
        T& created = runtime.create(objectName()).template add<T>();
        instance_ = &created;  // also when a scene build defers its wake
        return created;
    }

    void onWake() override {
        runtime().markPersistent(entity());
        T* live = instance_.get();
        if (live && live != this) {
            runtime().destroy(entity());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

  private:
    static std::string objectName() {
        if constexpr (requires { T::singletonName(); })
            return T::singletonName();
        else
            return velmora::simpleTypeName(typeid(T));
    }

    // A handle, so a destroyed instance reads as empty and the next read finds or creates again.
    static inline engine::Handle<T> instance_;
};
