#pragma once
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/base/Object.hpp"

namespace engine {

// A parameterless callback bound to one object and one of its member functions. Two callbacks
// are equal when both the object and the member function match. When the object is an engine
// Object, the callback holds its life token, so a hub can tell that the owner is gone.
class HubCallback {
 public:
  template <class T>
  HubCallback(T* object, void (T::*method)()) : object_(object) {
    using Method = void (T::*)();
    static_assert(sizeof(Method) <= sizeof(storage_));
    static_assert(std::is_trivially_copyable_v<Method>);
    std::memcpy(storage_, &method, sizeof(Method));
    call_ = [](void* o, const unsigned char* s) {
      Method m;
      std::memcpy(&m, s, sizeof(Method));
      (static_cast<T*>(o)->*m)();
    };
    same_ = [](const unsigned char* a, const unsigned char* b) {
      Method ma, mb;
      std::memcpy(&ma, a, sizeof(Method));
      std::memcpy(&mb, b, sizeof(Method));
      return ma == mb;
    };
    if constexpr (std::is_base_of_v<Object, T>) {
      if (object) {
        life_ = object->lifeToken();
        tracked_ = true;
      }
    }
  }

  void operator()() const { call_(object_, storage_); }
  const void* object() const { return object_; }
  // False once a tracked owner has been destroyed; untracked owners count as alive.
  bool ownerAlive() const { return !tracked_ || !life_.expired(); }

  friend bool operator==(const HubCallback& a, const HubCallback& b) {
    return a.object_ == b.object_ && a.same_ == b.same_ && a.same_(a.storage_, b.storage_);
  }

 private:
  void* object_;
  alignas(void*) unsigned char storage_[2 * sizeof(void*)] = {};
  void (*call_)(void*, const unsigned char*);
  bool (*same_)(const unsigned char*, const unsigned char*);
  std::weak_ptr<const bool> life_;
  bool tracked_ = false;
};

}  // namespace engine
