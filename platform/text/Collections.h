// The array and map containers the handheld code uses, over the standard ones.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "platform/text/CString.h"

// A vector with int indices. GetAt and SetAt tolerate a bad index, while ElementAt and operator[]
// throw std::out_of_range.
template <typename T>
class CArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    // An empty array gives -1, so a loop from 0 up to and including this bound runs zero times.
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    // A negative size would turn into a huge unsigned one, so it counts as 0. Added elements are
    // value-initialised.
    void SetSize(int size) { m_items.resize(static_cast<size_t>(std::max(size, 0))); }

    int Add(const T& item)
    {
        m_items.push_back(item);
        return GetUpperBound();
    }
    // Returns the index where the appended items begin, which is the old size.
    int Append(const CArray& other)
    {
        const int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CArray& other) { m_items = other.m_items; }

    // Reads outside the array give a default value; writes outside are ignored,
    // so a bad index never corrupts memory.
    T GetAt(int index) const { return InRange(index) ? m_items[static_cast<size_t>(index)] : T(); }
    void SetAt(int index, const T& item)
    {
        if (InRange(index))
            m_items[static_cast<size_t>(index)] = item;
    }
    void SetAtGrow(int index, const T& item)
    {
        if (index < 0)
            return;
        // Setting index 5 in an array of 2 makes the size 6 and leaves 2 to 4 as default values.
        if (index >= GetSize())
            SetSize(index + 1);
        m_items[static_cast<size_t>(index)] = item;
    }
    // A negative index becomes a huge unsigned one, which at() rejects as well.
    T& ElementAt(int index) { return m_items.at(static_cast<size_t>(index)); }
    T& operator[](int index) { return ElementAt(index); }
    const T& operator[](int index) const { return m_items.at(static_cast<size_t>(index)); }

    void InsertAt(int index, const T& item, int count = 1)
    {
        index = std::clamp(index, 0, GetSize());
        if (count > 0)
            m_items.insert(m_items.begin() + index, static_cast<size_t>(count), item);
    }
    void RemoveAt(int index, int count = 1)
    {
        if (!InRange(index) || count <= 0)
            return;
        // Keeps the end of the range inside the array: RemoveAt(3, 10) on 5 items removes 2.
        count = std::min(count, GetSize() - index);
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    void RemoveAll() { m_items.clear(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    bool InRange(int index) const { return index >= 0 && index < GetSize(); }
    std::vector<T> m_items;
};

class CStringArray : public CArray<CString> {};
class CUIntArray : public CArray<UINT> {};
class CDWordArray : public CArray<DWORD> {};

using POSITION = const void*;

// Keys compare exactly; iteration runs in key order.
class CMapStringToString {
public:
    int GetCount() const { return static_cast<int>(m_map.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_map.empty(); }
    void SetAt(const CString& key, const CString& value) { m_map[key] = value; }
    // A missing key is inserted with empty text; use Lookup to test for a key without adding it.
    CString& operator[](const CString& key) { return m_map[key]; }
    // On a miss, value keeps what it held before.
    BOOL Lookup(const CString& key, CString& value) const
    {
        const auto it = m_map.find(key);
        if (it == m_map.end())
            return FALSE;
        value = it->second;
        return TRUE;
    }
    BOOL RemoveKey(const CString& key) { return m_map.erase(key) ? TRUE : FALSE; }
    void RemoveAll() { m_map.clear(); }

    // Null marks both an empty map and the end of an iteration.
    POSITION GetStartPosition() const { return m_map.empty() ? nullptr : Encode(m_map.begin()); }
    // The position must be non-null and its entry still in the map. It moves on before returning,
    // so the caller may then remove the key just received.
    void GetNextAssoc(POSITION& position, CString& key, CString& value) const
    {
        auto it = Decode(position);
        key = it->first;
        value = it->second;
        ++it;
        position = it == m_map.end() ? nullptr : Encode(it);
    }

private:
    using Map = std::map<CString, CString>;
    // Map entries stay at their address while others come and go, so a position survives such
    // changes.
    static POSITION Encode(Map::const_iterator it) { return &*it; }
    Map::const_iterator Decode(POSITION position) const
    {
        // An address cannot become an iterator again, so each step looks the key up afresh, in
        // logarithmic time.
        const auto* entry = static_cast<const Map::value_type*>(position);
        return m_map.find(entry->first);
    }
    Map m_map;
};
