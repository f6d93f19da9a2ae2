#pragma once
// A function that a higher library installs into the host at start-up (a channel, a factory, a performer), read
// from any thread. Readers take a copy, so a call never runs under the lock.
#include <mutex>
#include <utility>

template <typename F>
class TServiceHook {
 public:
  void set(F function) {
    std::lock_guard<std::mutex> lock(fMutex);
    fFunction = std::move(function);
  }
  F get() const {
    std::lock_guard<std::mutex> lock(fMutex);
    return fFunction;
  }

 private:
  mutable std::mutex fMutex;
  F fFunction;
};
