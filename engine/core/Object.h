#pragma once
// Base of everything that lives in a scene (game objects and components). Each object gets a unique id that is
// never reused, so a Handle can tell whether the object it names still exists.
#include <cstdint>
#include <string>

namespace kl {

using ObjectId = uint64_t;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceId() const { return id_; }
    // The live object with this id, or nullptr once it has been destroyed.
    static Object* FindById(ObjectId id);
    static bool IsAlive(ObjectId id) { return FindById(id) != nullptr; }
    static size_t LiveCount();

private:
    ObjectId id_;
};

// Names an object without owning it; Get() answers nullptr after the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* obj) : id_(obj ? obj->GetInstanceId() : 0), ptr_(obj) {}  // NOLINT: implicit by design
    T* Get() const { return id_ != 0 && Object::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() {
        id_ = 0;
        ptr_ = nullptr;
    }
    bool operator==(const Handle& o) const { return id_ == o.id_; }

private:
    ObjectId id_ = 0;
    T* ptr_ = nullptr;
};

}  // namespace kl
