#pragma once
// A reference to an object or to one of its components that reads as empty once the
// object has been destroyed (at the end of the frame it was destroyed in). Safe to hold
// across frames; a raw pointer is only good within one step.
#include <memory>

namespace eng {

/// Shared liveness token of one object: alive while the object exists.
struct Life {};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, const std::shared_ptr<Life>& life) : ptr_(target), life_(life) {}
    /// Reference to `target`, which must be an object or a component of one.
    Ref(T* target) : ptr_(target) {
        if (target) life_ = lifeOf(*target);
    }

    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    template <class U>
    static std::shared_ptr<Life> lifeOf(U& target) {
        return target.life();
    }

    T* ptr_ = nullptr;
    std::weak_ptr<Life> life_;
};

} // namespace eng
