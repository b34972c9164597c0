/*
 * Wraps a settings store so that each write passes through one helper, which emits the trace lines
 * around it and runs the real write in between. The wrapped store is owned here, while the runtime
 * is only referenced and must outlive this object.
 */
#include "app/TracedSettingsStore.h"

#include "engine/core/Runtime.h"

namespace velmora::app {

TracedSettingsStore::TracedSettingsStore(std::unique_ptr<engine::SettingsStore> store, engine::Runtime& runtime)
    : store_(std::move(store)), runtime_(runtime) {}

// The write comes in as a lambda that captures the caller's arguments by reference, which holds
// because it runs before this returns.
template <class Write>
void TracedSettingsStore::traced(const std::string& key, engine::TraceField value, Write write) {
    runtime_.emit("storeWrite", {{"key", key}, std::move(value)});
    // A store that failed once reports it from then on; a write after that is never acknowledged.
    const bool failedBefore = store_->writeFailed();
    write();
    if (!failedBefore && !store_->writeFailed()) runtime_.emit("stored", {{"key", key}});
}

void TracedSettingsStore::setInt(const std::string& key, int value) {
    traced(key, {"value", value}, [&] { store_->setInt(key, value); });
}

void TracedSettingsStore::setFloat(const std::string& key, float value) {
    traced(key, {"value", value}, [&] { store_->setFloat(key, value); });
}

void TracedSettingsStore::setString(const std::string& key, const std::string& value) {
    traced(key, {"value", value}, [&] { store_->setString(key, value); });
}

void TracedSettingsStore::deleteKey(const std::string& key) {
    traced(key, {"deleted", true}, [&] { store_->deleteKey(key); });
}

void TracedSettingsStore::deleteAll() {
    // Clearing the store is traced as one write under the key "*", not as one line per key.
    traced("*", {"deleted", true}, [&] { store_->deleteAll(); });
}

}  // namespace velmora::app
