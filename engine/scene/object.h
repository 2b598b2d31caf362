#pragma once
// Base of everything a Ref<T> can point at. The lifetime flag outlives the object so that
// handles can tell that it is gone. It is made only when a first handle is taken (most objects
// never get one) and counted by hand: objects and their handles live on the main thread.
#include <cstdint>

namespace eng {

struct Lifetime {
    std::uint32_t holders = 1;  // the object, while it lives, and each handle
    bool alive = true;

    static Lifetime* Make();
    void Hold() { ++holders; }
    void Release() {
        if (--holders == 0) Free(this);
    }

private:
    static void Free(Lifetime* life);
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (lifetime_) {
            lifetime_->alive = false;
            lifetime_->Release();
        }
    }

    // Held by the object; a handle that keeps it calls Hold.
    Lifetime* lifetime() const {
        if (!lifetime_) lifetime_ = Lifetime::Make();
        return lifetime_;
    }

protected:
    // Handles read as null from now on, ahead of the object's own end.
    void EndLifetime() { lifetime()->alive = false; }

private:
    mutable Lifetime* lifetime_ = nullptr;
};

}  // namespace eng
