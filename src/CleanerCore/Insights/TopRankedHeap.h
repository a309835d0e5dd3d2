#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace korvane {

/// Keeps the best `capacity` values of a stream. Among equals, the one that was offered first is better.
template <class Value>
class TopRankedHeap {
public:
    using Order = std::function<bool(const Value&, const Value&)>;

    TopRankedHeap(std::int64_t capacity, Order comesBefore)
        : capacity_(capacity), comesBefore_(std::move(comesBefore)) {}

    void insert(Value value) {
        Entry entry{std::move(value), offered_++};
        if (std::ssize(storage_) >= capacity_) {
            if (storage_.empty() || !entryOrder()(entry, storage_.front())) {
                return;
            }
            std::pop_heap(storage_.begin(), storage_.end(), entryOrder());
            storage_.pop_back();
        }
        storage_.push_back(std::move(entry));
        std::push_heap(storage_.begin(), storage_.end(), entryOrder());
    }

    /// The best first.
    std::vector<Value> sorted() && {
        std::sort_heap(storage_.begin(), storage_.end(), entryOrder());
        std::vector<Value> values;
        values.reserve(storage_.size());
        for (Entry& entry : storage_) {
            values.push_back(std::move(entry.value));
        }
        return values;
    }

private:
    struct Entry {
        Value value;
        std::int64_t arrival;
    };

    auto entryOrder() const {
        return [this](const Entry& left, const Entry& right) {
            return left.arrival < right.arrival ? !comesBefore_(right.value, left.value)
                                                : comesBefore_(left.value, right.value);
        };
    }

    std::int64_t capacity_;
    Order comesBefore_;
    /// The worst is at the front.
    std::vector<Entry> storage_;
    std::int64_t offered_ = 0;
};

} // namespace korvane
