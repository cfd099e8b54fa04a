#pragma once
// The test executable is a program of its own: it defines the accessors of
// KoltThreads.h, and each test puts the objects it builds behind them (under
// its own temporary root). An accessor without an object returns a receiver
// that loses every message.

#include "KoltThreads.h"

namespace zeltest
{
struct SKoltTestObjects
{
    Qor_Engine::CAppClientSocketCtrl* pAppClient = nullptr;
    Qor_Engine::CThreadCommBase* pMfCore = nullptr;
    Qor_Engine::CThreadCommBase* pRemCore = nullptr;
    Qor_Engine::CThreadCommBase* pWeather = nullptr;
    Qor_Engine::CThreadCommBase* pRecording = nullptr;
    Qor_Engine::CConfigSocketsItf* pConfigSockets = nullptr;
    Qor_Engine::CThreadCommBase* pStreamCore = nullptr;
    // Socket ids 0 to 3: data, audio, text, second text.
    Qor_Engine::CStreamClientItf* apStreamServers[4] = {};
};

// What the accessors return now.
SKoltTestObjects& koltTestObjects();

// Puts objects behind the accessors for one scope.
class CKoltTestObjectsScope
{
public:
    explicit CKoltTestObjectsScope(const SKoltTestObjects& objects) : m_Saved(koltTestObjects())
    {
        koltTestObjects() = objects;
    }
    ~CKoltTestObjectsScope() { koltTestObjects() = m_Saved; }
    CKoltTestObjectsScope(const CKoltTestObjectsScope&) = delete;
    CKoltTestObjectsScope& operator=(const CKoltTestObjectsScope&) = delete;

private:
    SKoltTestObjects m_Saved;
};
}  // namespace zeltest
