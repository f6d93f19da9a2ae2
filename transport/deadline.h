#pragma once
// One blocking wait for one asynchronous operation, bounded by a steady-clock deadline. Everything that touches
// the I/O object runs on its I/O context, so a conversation thread never races the context's own thread.
#include "transport/asio_setup.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <system_error>

namespace network {

struct TDeadlineResult {
  std::error_code error;
  std::size_t bytes = 0;
};

// Handler every started operation must call exactly once.
using TDeadlineHandler = std::function<void(std::error_code, std::size_t)>;

// Runs `fn` on `ex`'s context and waits for it (at once when already on that context's thread). When the
// context has stopped for good, the caller runs it instead, so a close never waits for a dead I/O thread.
void runOnContext(asio::io_context& ctx, const std::function<void()>& fn);

// Starts `start(handler)` on `ctx` and waits until the handler has run. When `timeout` passes first, `cancel`
// runs on `ctx` so that the operation completes (with operation_aborted, reported as is). A timeout of zero or
// less means no deadline. Must not be called on `ctx`'s own thread.
TDeadlineResult runWithDeadline(asio::io_context& ctx, std::chrono::milliseconds timeout,
                                const std::function<void(TDeadlineHandler)>& start,
                                const std::function<void()>& cancel);

}  // namespace network
