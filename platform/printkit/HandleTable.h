// Handles handed out to callers: numbers that name objects in a table, so a
// stale or foreign handle finds nothing instead of freed memory.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

// One counter for all tables: a handle of one kind is never one of another.
std::uintptr_t NextHandleValue();

template <typename T>
class HandleTable {
public:
    std::uintptr_t Add(std::shared_ptr<T> item)
    {
        const std::uintptr_t id = NextHandleValue();
        m_items.emplace(id, std::move(item));
        return id;
    }

    std::shared_ptr<T> Find(std::uintptr_t id) const
    {
        const auto found = m_items.find(id);
        return found == m_items.end() ? nullptr : found->second;
    }

    // The removed item, or nullptr when there was none.
    std::shared_ptr<T> Remove(std::uintptr_t id)
    {
        const auto found = m_items.find(id);
        if (found == m_items.end())
            return nullptr;
        std::shared_ptr<T> item = std::move(found->second);
        m_items.erase(found);
        return item;
    }

    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& [id, item] : m_items)
            visit(id, *item);
    }

    size_t Size() const { return m_items.size(); }

private:
    std::unordered_map<std::uintptr_t, std::shared_ptr<T>> m_items;
};

template <typename Handle>
Handle ToHandle(std::uintptr_t id)
{
    return reinterpret_cast<Handle>(id);
}

template <typename Handle>
std::uintptr_t FromHandle(Handle handle)
{
    return reinterpret_cast<std::uintptr_t>(handle);
}
