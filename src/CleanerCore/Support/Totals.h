#pragma once

#include <cstdint>
#include <functional>
#include <limits>

// Sizes and counts can come from an edited file, so their sums stop at the ends of the range.
namespace korvane {

constexpr std::int64_t saturatingAdd(std::int64_t left, std::int64_t right) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) {
        return right > 0 ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

/// `amount` is a function or a pointer to a member.
template <class Range, class Amount>
std::int64_t saturatingSum(const Range& items, Amount amount) {
    std::int64_t sum = 0;
    for (const auto& item : items) {
        sum = saturatingAdd(sum, std::invoke(amount, item));
    }
    return sum;
}

constexpr std::int64_t atLeastZero(std::int64_t value) {
    return value > 0 ? value : 0;
}

} // namespace korvane
