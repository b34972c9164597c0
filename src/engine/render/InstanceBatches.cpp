/*
 * Groups draws as they arrive, then turns the batch counts into offsets and copies each waiting
 * instance into its batch's contiguous range, keeping the order of adding within a batch.
 */
#include "engine/render/InstanceBatches.h"

namespace engine {

void InstanceBatches::clear() {
    batches_.clear();
    joinable_.clear();
    pending_.clear();
    instances_.clear();
}

void InstanceBatches::add(const Key& key, const Instance& instance, bool alone) {
    // One past the last batch stands for "no match found".
    std::size_t index = batches_.size();
    if (!alone)
        for (std::size_t i = 0; i < batches_.size(); ++i)
            if (joinable_[i] && batches_[i].key == key) {
                index = i;
                break;
            }
    if (index == batches_.size()) {
        batches_.push_back({key, 0, 0});
        joinable_.push_back(!alone);
    }
    ++batches_[index].count;
    pending_.push_back({index, instance});
}

void InstanceBatches::finish() {
    std::size_t next = 0;
    for (Batch& b : batches_) {
        // Counts of 3, 1 and 2 give firsts of 0, 3 and 4.
        b.first = next;
        next += b.count;
    }
    instances_.resize(next);
    std::vector<std::size_t> filled(batches_.size(), 0);
    for (const Pending& p : pending_) instances_[batches_[p.batch].first + filled[p.batch]++] = p.instance;
    pending_.clear();
}

}  // namespace engine
