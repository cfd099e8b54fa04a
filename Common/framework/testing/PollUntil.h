#pragma once
// Waiting for another thread or process without a fixed sleep: poll the
// condition every 2 ms until it holds or the deadline has passed. The one
// helper of every test; the deadline only bounds a failing wait.

#include <chrono>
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
}  // namespace zeltest
