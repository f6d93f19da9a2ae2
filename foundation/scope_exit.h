#pragma once
// Clean-ups that must run however a scope is left, early returns included: a socket closed, threads stopped, a
// mode removed. The one scope guard of the code, so every such end reads the same.
#include <QThread>

#include <utility>

// Runs `run` when the guard goes.
template <class TRun>
class TScopeExit {
 public:
  explicit TScopeExit(TRun run) : fRun(std::move(run)) {}
  ~TScopeExit() { fRun(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  TRun fRun;
};

// The release of an owned thread whose run ends on its interruption: interrupted, waited for, freed.
struct TThreadStop {
  void operator()(QThread* thread) const {
    thread->requestInterruption();
    thread->wait();
    delete thread;
  }
};
