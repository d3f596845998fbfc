#pragma once
// What the save records do with their lists. A pointer or a reference into a list is good until that list next grows.

#include <algorithm>
#include <vector>

namespace Orvane::Save::Lists {

/// None outside the list.
template <class T>
T* At(std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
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

template <class T>
void AddEachOnce(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) {
        AddOnce(list, item);
    }
}

} // namespace Orvane::Save::Lists
