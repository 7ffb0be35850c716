// The host's growable array.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>
#include "GSRoot/GSTypes.hpp"

namespace GS {

// Thin wrapper over std::vector<T>: every member forwards to the vector, so indices count from 0
// and elements keep insertion order except where Insert or Delete shifts them.
template <typename T>
class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> items) : items(items) {}

    USize GetSize() const { return items.size(); }
    bool IsEmpty() const { return items.empty(); }
    void Push(const T& item) { items.push_back(item); }
    void Push(T&& item) { items.push_back(std::move(item)); }
    // index may be at most GetSize; elements from index on move one place later, and index equal
    // to GetSize appends.
    void Insert(USize index, const T& item) { items.insert(items.begin() + index, item); }
    // index must be below GetSize; later elements move one place earlier.
    void Delete(USize index) { items.erase(items.begin() + index); }
    void Clear() { items.clear(); }
    T& operator[](USize index) { return items[index]; }
    const T& operator[](USize index) const { return items[index]; }
    // Needs a non-empty array.
    T& GetLast() { return items.back(); }
    const T& GetLast() const { return items.back(); }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    // Equal only when both hold the same number of elements and each pair compares equal in order,
    // so T needs operator==.
    bool operator==(const Array& other) const = default;

private:
    std::vector<T> items;
};

}  // namespace GS
