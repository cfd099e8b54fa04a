#pragma once
// The recording thread's push lock and finished files, passed on to the
// system service, which runs the push service.

#include "Core/CoreParamHandler.h"

namespace Qor_Engine
{
// PUSH_LOCK_TIME: the time the push lock was taken, 0x7FFFFFFFFFFFFFFF for none.
class CPushLockTimeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleRecordingParam(CStdMsg& msg) override;
};

// NM_PUSH_SERVICE_NOTIFY: the pathname of a finished file (1024-byte payload).
class CPushServiceNotifyHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleRecordingParam(CStdMsg& msg) override;
};

extern CPushLockTimeHandler PushLockTimeHandler;
extern CPushServiceNotifyHandler PushServiceNotifyHandler;
}  // namespace Qor_Engine
