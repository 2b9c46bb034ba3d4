/*
 * Keeps one process-wide table of formatters, searched linearly by exact type under a mutex.
 */
#include "engine/serialization/BinaryFormatters.h"

#include <deque>
#include <mutex>

namespace engine {

namespace detail {

struct BinaryFormatterTable {
    std::mutex mutex;
    // A deque keeps entries in place as more are added.
    std::deque<BinaryFormatter> entries;
};

BinaryFormatterTable& BinaryFormatterTableInstance() {
    // Built on first call, so types may register during static initialisation in whatever order.
    static BinaryFormatterTable table;
    return table;
}

}  // namespace detail

const BinaryFormatter* BinaryFormatters::Find(std::type_index type) {
    detail::BinaryFormatterTable& table = detail::BinaryFormatterTableInstance();
    std::lock_guard lock(table.mutex);
    for (const BinaryFormatter& entry : table.entries) {
        // The pointer outlives the lock because entries are not erased or moved.
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

bool BinaryFormatters::Add(BinaryFormatter formatter) {
    detail::BinaryFormatterTable& table = detail::BinaryFormatterTableInstance();
    std::lock_guard lock(table.mutex);
    for (const BinaryFormatter& entry : table.entries) {
        // Search and insertion share one lock, so two threads cannot both add a type.
        if (entry.type == formatter.type) return false;
    }
    table.entries.push_back(std::move(formatter));
    return true;
}

}  // namespace engine
