#pragma once
// What the save records do with their lists. A pointer or a reference into a list is good until that list next grows.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_set>
#include <vector>

namespace Orvane::Save::Lists {

/// None outside the list.
template <class T>
T* At(std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// The sum of the records' counts, each taken as none when negative, and held at the largest int: a save from
/// outside may hold any count, and a total that wrapped round would take back what the player has.
template <class T, class Count>
int TotalOf(const std::vector<T>& list, Count count) {
    std::int64_t total = 0;
    for (const T& item : list) {
        total = std::min<std::int64_t>(total + std::max(std::invoke(count, item), 0), std::numeric_limits<int>::max());
    }
    return static_cast<int>(total);
}

/// Appends new records until there is one at the index. Throws for a negative one.
template <class T>
T& GrowTo(std::vector<T>& list, int index) {
    if (index >= std::ssize(list)) {
        list.resize(static_cast<std::size_t>(index) + 1);
    }
    return list.at(index);
}

template <class T>
bool Has(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (!Has(list, item)) {
        list.push_back(item);
    }
}

/// In the items' order. Linear in both lengths, so that a stored list of any size merges at once.
template <class T>
void AddEachOnce(std::vector<T>& list, const std::vector<T>& items) {
    if (&list == &items) {
        return;
    }
    const auto hash = [](const T* item) { return std::hash<T>{}(*item); };
    const auto equal = [](const T* a, const T* b) { return *a == *b; };
    std::unordered_set<const T*, decltype(hash), decltype(equal)> seen(list.size() + items.size(), hash, equal);
    for (const T& item : list) {
        seen.insert(&item);
    }
    // The list must not grow while the set points into it.
    std::vector<const T*> added;
    for (const T& item : items) {
        if (seen.insert(&item).second) {
            added.push_back(&item);
        }
    }
    list.reserve(list.size() + added.size());
    for (const T* item : added) {
        list.push_back(*item);
    }
}

} // namespace Orvane::Save::Lists
