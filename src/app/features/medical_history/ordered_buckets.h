// Items collected under keys, the keys kept in the order first met.
#pragma once

#include <QHash>

#include <utility>
#include <vector>

namespace zivazivu {

// Groups items by key in a vector of buckets, while a hash from key to position finds the bucket
// for each add.
template <class Key, class Item> class OrderedBuckets {
public:
    void add(const Key& key, Item item) {
        auto it = m_index.constFind(key);
        if (it == m_index.constEnd()) {
            // Stores a position, not a pointer, because growing m_buckets may move its elements.
            it = m_index.insert(key, m_buckets.size());
            m_buckets.push_back({key, {}});
        }
        m_buckets[it.value()].second.push_back(std::move(item));
    }

    std::vector<std::pair<Key, std::vector<Item>>>& buckets() { return m_buckets; }
    // Leaves m_index behind, so nothing may be added afterwards.
    std::vector<std::pair<Key, std::vector<Item>>> take() { return std::move(m_buckets); }

private:
    QHash<Key, std::size_t> m_index;
    std::vector<std::pair<Key, std::vector<Item>>> m_buckets;
};

} // namespace zivazivu
