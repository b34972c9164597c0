/*
 * Wraps a settings store so that each write reaches it with trace lines around it. Outside a
 * group, traced() emits a line, writes, then acknowledges; between openGroup and closeGroup it
 * holds the lines back, and closeGroup emits them ahead of the commit. Acknowledgement needs the
 * store's failure flag clear both before and after.
 */
#include "app/TracedSettingsStore.h"

#include "engine/core/Runtime.h"

namespace velmora::app {

TracedSettingsStore::TracedSettingsStore(std::unique_ptr<engine::SettingsStore> store, engine::Runtime& runtime)
    : store_(std::move(store)), runtime_(runtime) {}

// The write runs before this returns on both paths, so the setters' lambdas can capture their
// arguments by reference.
template <class Write>
void TracedSettingsStore::traced(const std::string& key, engine::TraceField value, Write write) {
    if (inGroup()) {
        // Shown with the group when it commits; until then the write is not acknowledged.
        writes_.emplace_back(key, std::move(value));
        // Only the trace line waits: the wrapped store gets the write now, inside the group
        // openGroup began on it.
        write();
        return;
    }
    runtime_.emit("storeWrite", {{"key", key}, std::move(value)});
    // A store that failed once reports it from then on; a write after that is never acknowledged.
    const bool failedBefore = store_->writeFailed();
    write();
    if (!failedBefore && !store_->writeFailed()) runtime_.emit("stored", {{"key", key}});
}

void TracedSettingsStore::openGroup(const std::string& move) {
    move_ = move;
    figures_.clear();
    writes_.clear();
    store_->beginGroup(move);
}

// Integer figures under one key add up, so 5 and then 3 leave a single 8; for other values the
// latest replaces the earlier.
void TracedSettingsStore::noteGroup(const engine::TraceField& figure) {
    for (engine::TraceField& held : figures_) {
        if (held.key != figure.key) continue;
        const auto* sum = std::get_if<long long>(&held.value);
        const auto* more = std::get_if<long long>(&figure.value);
        if (sum && more)
            held.value = *sum + *more;
        else
            held.value = figure.value;
        return;
    }
    figures_.push_back(figure);
}

void TracedSettingsStore::closeGroup() {
    // A group with no writes or figures leaves no trace lines, yet is still committed below
    // because the wrapped store has it open.
    const bool traced = !writes_.empty() || !figures_.empty();
    if (traced) {
        std::vector<engine::TraceField> head{{"move", move_}, {"writes", static_cast<int>(writes_.size())}};
        head.insert(head.end(), figures_.begin(), figures_.end());
        runtime_.emit("storeGroup", head);
        for (const auto& [key, value] : writes_) runtime_.emit("storeGroupWrite", {{"key", key}, value});
    }
    const bool failedBefore = store_->writeFailed();
    store_->commitGroup();
    if (traced && !failedBefore && !store_->writeFailed()) runtime_.emit("storedGroup", {{"move", move_}});
    figures_.clear();
    writes_.clear();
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
    // The asterisk fills the key field, since this write has no single key.
    traced("*", {"deleted", true}, [&] { store_->deleteAll(); });
}

}  // namespace velmora::app
