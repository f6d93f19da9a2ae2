#include "transport/deadline.h"

#include <thread>

namespace network {

namespace {

// Wait slice while a posted function is pending; only decides how soon a dead context is noticed.
constexpr auto kStoppedContextPoll = std::chrono::milliseconds(50);

}  // namespace

void runOnContext(asio::io_context& ctx, const std::function<void()>& fn) {
  if (ctx.get_executor().running_in_this_thread()) {
    fn();
    return;
  }
  struct Call {
    std::atomic<bool> claimed{false};
    std::promise<void> done;
  };
  auto call = std::make_shared<Call>();
  auto finished = call->done.get_future();
  asio::post(ctx, [call, fn] {
    if (call->claimed.exchange(true)) return;
    fn();
    call->done.set_value();
  });
  while (finished.wait_for(kStoppedContextPoll) != std::future_status::ready) {
    if (ctx.stopped() && !call->claimed.exchange(true)) {
      fn();
      return;
    }
  }
}

TDeadlineResult runWithDeadline(asio::io_context& ctx, std::chrono::milliseconds timeout,
                                const std::function<void(TDeadlineHandler)>& start,
                                const std::function<void()>& cancel) {
  // Shared by the operation's handler and the timer's, both of which run on ctx's thread only.
  struct State {
    explicit State(asio::io_context& c) : timer(c) {}
    asio::steady_timer timer;
    std::promise<TDeadlineResult> promise;
    std::atomic<bool> claimed{false};
    bool done = false;
  };
  auto state = std::make_shared<State>(ctx);
  std::future<TDeadlineResult> result = state->promise.get_future();

  asio::post(ctx, [state, timeout, start, cancel] {
    if (state->claimed.exchange(true)) return;
    if (timeout.count() > 0) {
      state->timer.expires_after(timeout);
      state->timer.async_wait([state, cancel](std::error_code ec) {
        if (ec || state->done) return;
        try {
          cancel();
        } catch (...) {
        }
      });
    }
    TDeadlineHandler handler = [state](std::error_code ec, std::size_t n) {
      if (state->done) return;
      state->done = true;
      state->timer.cancel();
      state->promise.set_value({ec, n});
    };
    try {
      start(handler);
    } catch (const std::system_error& e) {
      handler(e.code(), 0);
    } catch (...) {
      handler(std::make_error_code(std::errc::io_error), 0);
    }
  });

  while (result.wait_for(kStoppedContextPoll) != std::future_status::ready) {
    // A stopped context delivers nothing more; report the operation as aborted rather than wait for ever.
    if (ctx.stopped()) {
      state->claimed.store(true);
      return {asio::error::operation_aborted, 0};
    }
  }
  try {
    return result.get();
  } catch (const std::future_error&) {
    // The context was destroyed with the operation still queued.
    return {asio::error::operation_aborted, 0};
  }
}

}  // namespace network
