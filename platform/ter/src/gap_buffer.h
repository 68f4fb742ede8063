#pragma once
// A sequence kept in one array with a gap at the place last edited. Replacing a stretch moves only
// the entries between the gap and the stretch, so that a run of edits that walks through the
// sequence in one direction moves each entry a bounded number of times, where a vector would move
// every later entry on each edit that changes the count.

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace ter {

template <typename T>
class GapBuffer {
public:
    std::size_t size() const { return m_data.size() - gapLength(); }
    bool empty() const { return size() == 0; }
    const T& back() const { return (*this)[size() - 1]; }
    T& operator[](std::size_t index) { return m_data[physical(index)]; }
    const T& operator[](std::size_t index) const { return m_data[physical(index)]; }

    void assign(std::vector<T> entries) {
        m_data = std::move(entries);
        m_gapStart = m_gapEnd = m_data.size();
    }
    // Puts `with` in the place of the entries [first, last).
    void replace(std::size_t first, std::size_t last, std::vector<T>& with) {
        const std::size_t removed = last - first;
        if (with.size() > gapLength() + removed) grow(with.size() - removed);
        moveGapTo(last);
        for (std::size_t i = first; i < last; ++i) m_data[i] = T{};  // what they held is freed
        m_gapStart = first;
        std::move(with.begin(), with.end(), m_data.begin() + static_cast<long>(m_gapStart));
        m_gapStart += with.size();
    }
    // The entries in one run: the gap goes to the end.
    std::span<const T> contiguous() {
        moveGapTo(size());
        return std::span<const T>(m_data.data(), size());
    }

private:
    std::size_t gapLength() const { return m_gapEnd - m_gapStart; }
    std::size_t physical(std::size_t index) const {
        return index < m_gapStart ? index : index + gapLength();
    }
    void moveGapTo(std::size_t index) {
        const auto at = [this](std::size_t i) { return m_data.begin() + static_cast<long>(i); };
        if (index < m_gapStart) {
            std::move_backward(at(index), at(m_gapStart), at(m_gapEnd));
            m_gapEnd -= m_gapStart - index;
            m_gapStart = index;
        } else if (index > m_gapStart) {
            const std::size_t count = index - m_gapStart;
            std::move(at(m_gapEnd), at(m_gapEnd + count), at(m_gapStart));
            m_gapStart += count;
            m_gapEnd += count;
        }
    }
    // Room for at least `more` entries besides those there; the array grows by half its size so
    // that growing stays rare.
    void grow(std::size_t more) {
        moveGapTo(size());
        const std::size_t length = size();
        m_data.resize(length + std::max(more, length / 2 + 16));
        m_gapEnd = m_data.size();
    }

    std::vector<T> m_data;
    std::size_t m_gapStart = 0;  // the gap is [m_gapStart, m_gapEnd) of m_data
    std::size_t m_gapEnd = 0;
};

}  // namespace ter
