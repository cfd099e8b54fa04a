#pragma once
// Waiting for another thread or process without a fixed sleep: poll the
// condition every 2 ms until it holds or the deadline has passed. The one
// helper of every test; the deadline only bounds a failing wait.

#include <chrono>
#include <optional>
#include <thread>

namespace zeltest
{
template <typename TPred>
bool pollUntil(TPred pred, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A count of events once it has not changed for the still time: what was
// under way has ended then, however long a busy machine stretched it. Empty
// when the count does not come to rest within the time-out.
template <typename TCount>
auto countOnceStill(TCount count, std::chrono::milliseconds still,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10)) -> std::optional<decltype(count())>
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto last = count();
    auto since = std::chrono::steady_clock::now();
    for (;;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto now = count();
        const auto at = std::chrono::steady_clock::now();
        if (now != last)
        {
            last = now;
            since = at;
        }
        else if (at - since >= still)
            return last;
        if (at >= deadline)
            return std::nullopt;
    }
}
}  // namespace zeltest
