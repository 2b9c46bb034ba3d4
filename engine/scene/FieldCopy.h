#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/serialization/Visitor.h"

// Copies of serialised fields, driven by a type's field visitor (engine/serialization/Visitor.h).
// Instantiate uses it to copy components; references to objects and components inside the copied
// hierarchy are remapped to their copies. Write-only fields (constants, computed values) are skipped.
namespace engine {

// Original object or component -> its copy, for one Instantiate. A flat list sorted on the first look-up
// after an addition, so that a kept remap, cleared between copies, copies again without allocating.
class ReferenceRemap {
public:
    // A later addition for the same original replaces the earlier one.
    void Add(const Object& original, Object& copy) {
        _entries.push_back({&original, &copy, _entries.size()});
        _sorted = false;
    }
    Object* Find(const Object* original) const {
        if (!_sorted) Sort();
        auto after = std::upper_bound(
            _entries.begin(), _entries.end(), original,
            [](const Object* key, const Entry& entry) { return Before(key, entry.original); });
        if (after == _entries.begin() || std::prev(after)->original != original) return nullptr;
        return std::prev(after)->copy;
    }
    // Forgets every pair, keeping the room they took.
    void Clear() {
        _entries.clear();
        _sorted = true;
    }

    // The copy's counterpart of `ref` when it points inside the copied hierarchy, `ref` itself otherwise.
    template <class U>
    Ref<U> Remap(const Ref<U>& ref) const {
        U* target = ref.Get();
        if (!target) return {};
        const Object* original;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<U>>) {
            original = target;
        } else {
            original = dynamic_cast<const Object*>(target);
        }
        Object* copy = Find(original);
        if (!copy) return ref;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<U>>) {
            return Ref<U>(static_cast<U*>(copy));
        } else {
            return Ref<U>(dynamic_cast<U*>(copy));
        }
    }

private:
    struct Entry {
        const Object* original;
        Object* copy;
        std::size_t order;
    };

    static bool Before(const Object* a, const Object* b) { return std::less<const Object*>()(a, b); }
    // By original, then by order of addition, so that the last added for an original comes last.
    void Sort() const {
        std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
            if (a.original != b.original) return Before(a.original, b.original);
            return a.order < b.order;
        });
        _sorted = true;
    }

    mutable std::vector<Entry> _entries;
    mutable bool _sorted = true;
};

namespace detail {

struct FieldPointerCollector;

template <class T>
concept HasFieldVisitor = VisitableBy<T, FieldPointerCollector>;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// The addresses collected by the copies in progress on this thread: each copy appends its source's
// fields above those of the copy it is nested in and takes them off when done, so the room is kept.
inline std::vector<const void*>& CollectedFields() {
    thread_local std::vector<const void*> fields;
    return fields;
}

// First pass: the address of each field of the source, in visit order, appended to `fields`.
struct FieldPointerCollector {
    static constexpr bool IsReader = false;
    std::vector<const void*>& fields;
    template <class F>
    void operator()(FieldName, F&& field) {
        if constexpr (!IsWriteOnlyField<F>) fields.push_back(&field);
    }
    const SerializationContext& Context() const { return SerializationContext::Empty(); }
};

template <class F>
void CopyValue(const F& from, F& to, const ReferenceRemap& remap);

template <class T>
void CopyVisitedFields(const T& from, T& to, const ReferenceRemap& remap);

// Second pass: each field of the destination takes the value of the source field at the same position,
// counted from `next` (the collection may grow, and move, while nested copies run).
struct FieldCopier {
    static constexpr bool IsReader = true;
    const std::vector<const void*>* fields;
    const ReferenceRemap* remap;
    std::size_t next = 0;
    template <class F>
    void operator()(FieldName, F&& field) {
        if constexpr (!IsWriteOnlyField<F>) {
            using Field = std::remove_reference_t<F>;
            CopyValue(*static_cast<const Field*>((*fields)[next++]), field, *remap);
        }
    }
    const SerializationContext& Context() const { return SerializationContext::Empty(); }
};

template <class F>
void CopyValue(const F& from, F& to, const ReferenceRemap& remap) {
    if constexpr (IsRef<F>::value) {
        to = remap.Remap(from);
    } else if constexpr (HasFieldVisitor<F>) {
        CopyVisitedFields(from, to, remap);
    } else if constexpr (IsVector<F>::value) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
    } else if constexpr (IsArray<F>::value) {
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
    } else if constexpr (IsOptional<F>::value) {
        if (from) {
            to.emplace();
            CopyValue(*from, *to, remap);
        } else {
            to.reset();
        }
    } else {
        static_assert(std::is_copy_assignable_v<F>, "a serialised field must be copyable to be instantiated");
        to = from;
    }
}

template <class T>
void CopyVisitedFields(const T& from, T& to, const ReferenceRemap& remap) {
    std::vector<const void*>& fields = CollectedFields();
    const std::size_t start = fields.size();
    struct Truncate {
        std::vector<const void*>& fields;
        std::size_t start;
        ~Truncate() { fields.resize(start); }
    } truncate{fields, start};
    FieldPointerCollector collector{fields};
    const_cast<T&>(from).Visit(collector);
    FieldCopier copier{&fields, &remap, start};
    to.Visit(copier);
}

}  // namespace detail

// Copies every field that `T::Visit` lists from `from` to `to`.
template <class T>
void CopySerializedFields(const T& from, T& to, const ReferenceRemap& remap) {
    detail::CopyVisitedFields(from, to, remap);
}

}  // namespace engine
