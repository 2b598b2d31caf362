#pragma once
// Base of everything a Ref<T> can point at. The lifetime flag outlives the object so that
// handles can tell that it is gone.
#include <memory>

namespace eng {

struct Lifetime {
    bool alive = true;
};

class Object {
public:
    Object() : lifetime_(std::make_shared<Lifetime>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifetime_->alive = false; }

    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

protected:
    // Handles read as null from now on, ahead of the object's own end.
    void EndLifetime() { lifetime_->alive = false; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace eng
