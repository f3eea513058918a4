#pragma once

#include "engine/Error.hpp"

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace kipzo {

/// Tells whether an Owner still exists. A default one never did.
class Lifetime {
public:
    Lifetime() = default;
    bool isAlive() const { return isAlive_ && *isAlive_; }
    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class Owner;
    std::shared_ptr<bool> isAlive_;
};

/// Anything that references, listeners and delayed steps can die with.
class Owner {
public:
    Owner() { lifetime_.isAlive_ = std::make_shared<bool>(true); }
    virtual ~Owner() { endLife(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool isAlive() const { return *lifetime_.isAlive_; }
    const Lifetime& lifetime() const { return lifetime_; }

protected:
    void endLife() { *lifetime_.isAlive_ = false; }

private:
    Lifetime lifetime_;
};

/// A reference that reads as empty once its object has been removed. Hold one wherever the object may go
/// first; a plain reference will do for an object's own children.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : object_(&object), lifetime_(object.lifetime()) {}
    Ref(T* object) : object_(object), lifetime_(object ? object->lifetime() : Lifetime{}) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return lifetime_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return lifetime_.isAlive(); }

    /// Both throw when the reference is empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime_.isAlive())
            throw Error("Use of an object that no longer exists");
        return *object_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

} // namespace kipzo
