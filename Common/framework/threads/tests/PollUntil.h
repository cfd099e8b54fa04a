#pragma once
// Waiting for another thread without a fixed sleep: poll with a deadline.

#include <chrono>
#include <thread>

namespace zeltest
{
template <typename TPred>
bool pollUntil(TPred pred, std::chrono::milliseconds timeout = std::chrono::seconds(5))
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
}  // namespace zeltest
