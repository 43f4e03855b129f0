#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// A map kept as one vector in the order of its keys: for maps that are walked or searched far more often than they
/// change, whose entries then lie side by side rather than one to a heap block. Adding and removing move the entries
/// behind, and invalidate iterators. Keys are compared with `<`, so a key type that compares with others (a string with
/// a string view) is found by them.
template <class Key, class Value>
class FlatMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    template <class K>
    iterator find(const K& key) {
        const iterator found = lowerBound(key);
        return found != end() && !(key < found->first) ? found : end();
    }
    template <class K>
    const_iterator find(const K& key) const {
        return const_cast<FlatMap&>(*this).find(key);
    }
    void insertOrAssign(const Key& key, Value value) {
        const iterator place = lowerBound(key);
        if (place != end() && !(key < place->first)) {
            place->second = std::move(value);
        } else {
            entries_.emplace(place, key, std::move(value));
        }
    }
    iterator erase(const_iterator entry) { return entries_.erase(entry); }
    template <class Predicate>
    void eraseIf(Predicate predicate) {
        std::erase_if(entries_, predicate);
    }

private:
    template <class K>
    iterator lowerBound(const K& key) {
        return std::ranges::lower_bound(entries_, key, {}, &value_type::first);
    }

    std::vector<value_type> entries_;
};

}  // namespace engine
