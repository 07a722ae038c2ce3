// Each window kind exists at most once. The first use of its name creates it
// from its design and raises its load notification; it then lives until the
// program lets all windows go, before the application object itself goes.
// A window kind makes this class its friend and keeps its constructor and
// loadNotification() to itself.
#pragma once

#include <memory>

namespace vostramelid {

template <class Window>
class WindowInstance {
 public:
  static bool exists() { return instance_ != nullptr; }
  static Window& get() {
    if (!instance_) {
      instance_.reset(new Window);
      instance_->loadNotification();
    }
    return *instance_;
  }
  static void release() { instance_.reset(); }

 private:
  static inline std::unique_ptr<Window> instance_;
};

}  // namespace vostramelid
