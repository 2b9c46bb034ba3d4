#pragma once

#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Exceptions.h"

namespace game {

// A process-wide pool of arrays per element type. Renting n items gives an array of at least n:
// the smallest power of two from 16 up to 2^20, or exactly n above that. Arrays come back uncleared
// and go out again as they are, last returned first rented.
//
// A rented array is a handle (buffer and generation). Giving a handle back twice, or a stale copy
// of one after its buffer went out again, never puts a buffer in the pool twice: development builds
// report it as an assert in the log, other builds ignore it. Main thread only.
template <class T>
class ArrayPool {
public:
    static constexpr std::int32_t MinimumLength = 16;
    static constexpr std::int32_t MaximumPooledLength = 1 << 20;
    // Arrays kept per size class; more returned arrays of a class are freed.
    static constexpr std::size_t MaximumPerSizeClass = 32;

    struct Buffer {
        std::unique_ptr<T[]> data;
        std::int32_t length = 0;
        std::uint32_t generation = 0;
        bool rented = false;
    };

    // A rented array; the default handle holds no buffer.
    struct Array {
        Buffer* buffer = nullptr;
        std::uint32_t generation = 0;

        T* Data() const { return buffer->data.get(); }
        std::int32_t Length() const { return buffer != nullptr ? buffer->length : 0; }
        explicit operator bool() const { return buffer != nullptr; }
    };

    static ArrayPool& Shared() {
        static ArrayPool pool;
        return pool;
    }

    // Throws ArgumentOutOfRangeException for a negative length. Length 0 gives the shared empty array.
    Array Rent(std::int32_t minimumLength) {
        if (minimumLength < 0) {
            throw engine::ArgumentOutOfRangeException(
                "'minimumLength' must be a non-negative value. (Parameter 'minimumLength')");
        }
        if (minimumLength == 0) return {&_empty, 0};
        Buffer* buffer;
        if (minimumLength > MaximumPooledLength) {
            buffer = TakeHeader();
            buffer->data = std::make_unique<T[]>(static_cast<std::size_t>(minimumLength));
            buffer->length = minimumLength;
        } else {
            const int sizeClass = SizeClass(minimumLength);
            auto& free = _free[sizeClass];
            if (!free.empty()) {
                buffer = free.back();
                free.pop_back();
            } else {
                buffer = TakeHeader();
                const std::int32_t length = MinimumLength << sizeClass;
                buffer->data = std::make_unique<T[]>(static_cast<std::size_t>(length));
                buffer->length = length;
            }
        }
        buffer->rented = true;
        return {buffer, buffer->generation};
    }

    // Puts the array up for the next rent of its size class. Throws ArgumentNullException for a
    // handle without a buffer; the empty array is ignored.
    void Return(Array array) {
        if (array.buffer == nullptr)
            throw engine::ArgumentNullException("Value cannot be null. (Parameter 'array')");
        if (array.buffer == &_empty) return;
        if (!Release(array)) return;
        Buffer* buffer = array.buffer;
        if (buffer->length > MaximumPooledLength ||
            !std::has_single_bit(static_cast<std::uint32_t>(buffer->length))) {
            Retire(buffer);
            return;
        }
        auto& free = _free[SizeClass(buffer->length)];
        if (free.size() >= MaximumPerSizeClass) {
            Retire(buffer);
            return;
        }
        free.push_back(buffer);
    }

    // Drops a rented array without giving it back (after an error while it was being filled).
    void Discard(Array array) {
        if (array.buffer == nullptr || array.buffer == &_empty) return;
        if (Release(array)) Retire(array.buffer);
    }

    // Whether the handle's buffer is still rented under this handle.
    bool IsLive(Array array) const {
        return array.buffer == &_empty || (array.buffer != nullptr && array.buffer->rented &&
                                           array.buffer->generation == array.generation);
    }

    ArrayPool(const ArrayPool&) = delete;
    ArrayPool& operator=(const ArrayPool&) = delete;

private:
    static constexpr int kSizeClasses = 17;  // 16 .. 2^20

    ArrayPool() = default;

    static int SizeClass(std::int32_t length) {
        const auto rounded =
            std::bit_ceil(static_cast<std::uint32_t>(length < MinimumLength ? MinimumLength : length));
        return std::countr_zero(rounded) - 4;
    }

    // Ends the handle's rent; false (after an assert in development builds) for a stale handle.
    bool Release(Array array) {
        Buffer* buffer = array.buffer;
        const bool rentedByHandle = buffer->rented && buffer->generation == array.generation;
        ENGINE_ASSERT(rentedByHandle, "A pooled array was given back twice; the second return is ignored");
        if (!rentedByHandle) return false;
        buffer->rented = false;
        ++buffer->generation;
        return true;
    }

    // Frees the items and keeps the header, so that stale handles stay safe to check.
    void Retire(Buffer* buffer) {
        buffer->data.reset();
        buffer->length = 0;
        _spare.push_back(buffer);
    }

    Buffer* TakeHeader() {
        if (!_spare.empty()) {
            Buffer* buffer = _spare.back();
            _spare.pop_back();
            return buffer;
        }
        return &_headers.emplace_back();
    }

    std::deque<Buffer> _headers;
    std::vector<Buffer*> _free[kSizeClasses];
    std::vector<Buffer*> _spare;
    Buffer _empty;
};

}  // namespace game
