#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace qv {

/// What a `Handle` can refer to: scene objects and components.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// False from the end of the frame in which it was destroyed.
    bool IsAlive() const { return *alive; }

protected:
    ~Referable() { Expire(); }
    void Expire() { *alive = false; }

private:
    template <class T> friend class Handle;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <class T> class Handle;
template <class T> inline constexpr bool IS_HANDLE = false;
template <class T> inline constexpr bool IS_HANDLE<Handle<T>> = true;

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A checked reference to a scene object or component, for keeping across frames. It turns empty when
/// its target is destroyed; using an empty handle throws, which ends the sequence that did it.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires(!IS_HANDLE<std::remove_const_t<U>> && std::convertible_to<U*, T*>) Handle(U& _target)
        : target(&_target), alive(_target.Referable::alive)
    {
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* _target)
    {
        if (_target)
            *this = Handle(*_target);
    }

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const
    {
        if (!*this)
            ThrowEmptyHandle(typeid(Handle));
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace qv
