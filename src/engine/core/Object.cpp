/*
 * Keeps the table that turns a slot and generation pair back into a live object or nullptr. The
 * constructor claims a slot, the destructor frees it, and resolve compares generations.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero handle is empty
    std::vector<std::uint32_t> free;
    std::uint32_t nextGeneration = 1;
};

SlotTable& table() {
    static SlotTable t;
    return t;
}

}  // namespace

Object::Object() {
    SlotTable& t = table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    // One counter serves all slots, so reuse changes the number: if slot 1 held generation 1 and
    // is reused with 2, the old pair (1, 1) resolves to nullptr.
    generation_ = t.nextGeneration++;
    t.slots[slot_] = Slot{this, generation_};
}

Object::~Object() {
    SlotTable& t = table();
    t.slots[slot_] = Slot{};
    t.free.push_back(slot_);
}

Object* Object::resolve(std::uint32_t slot, std::uint32_t generation) {
    const SlotTable& t = table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace engine
