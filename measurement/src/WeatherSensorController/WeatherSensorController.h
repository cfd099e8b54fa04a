#pragma once
// The weather-sensor endpoint. Everything it receives goes to the core queue
// as it came; no core handler takes a message from it, so each ends in the
// core's default handling.

#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class CWeatherSensorCtrlSocketPair final : public CtrlSocketPairBase
{
public:
    CWeatherSensorCtrlSocketPair();
    ~CWeatherSensorCtrlSocketPair() override { cancel(true); }

private:
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
};

class CWeatherSensorController final : public CThreadCtrlBase
{
public:
    int createThread() override { return m_Pair.createThread(); }
    void start() override { m_Pair.start(); }
    int terminate() override { return m_Pair.cancel(true); }

    CWeatherSensorCtrlSocketPair* pair() { return &m_Pair; }

private:
    CWeatherSensorCtrlSocketPair m_Pair;
};
}  // namespace Qor_Engine
