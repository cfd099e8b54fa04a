#include "tests/KoltTestProgram.h"

#include "KoltThreadIds.h"
#include "StandIns/KoltStandIns.h"
#include "threads/ThreadCommItf.h"

namespace zeltest
{
SKoltTestObjects& koltTestObjects()
{
    static SKoltTestObjects objects;
    return objects;
}
}  // namespace zeltest

namespace Qor_Engine
{
namespace
{
template <EThreadXID eId>
CThreadCommBase* lost()
{
    static CReceiverStandIn receiver(eId);
    return &receiver;
}

CThreadCommBase* orLost(CThreadCommBase* p, CThreadCommBase* pLost)
{
    return p != nullptr ? p : pLost;
}
}  // namespace

CAppClientSocketCtrl* appclisock()
{
    return zeltest::koltTestObjects().pAppClient;
}
CThreadCommBase* ICommQSMfCore() { return orLost(zeltest::koltTestObjects().pMfCore, lost<REMCORSOCK>()); }
CThreadCommBase* ICommQSRemCore() { return orLost(zeltest::koltTestObjects().pRemCore, lost<REMOTECORE>()); }
CThreadCommBase* ICommQSWeather() { return orLost(zeltest::koltTestObjects().pWeather, lost<WEATHER>()); }
CThreadCommBase* ICommQSStreamCore() { return lost<STREAMCORE>(); }
CThreadCommBase* ICommQSRecording() { return orLost(zeltest::koltTestObjects().pRecording, lost<RECSTRSOCK>()); }
CThreadCommBase* ICommQSRemDataStream() { return lost<BSTREAM1>(); }
CThreadCommBase* ICommQSRemAudioStream() { return lost<BSTREAM2>(); }
CThreadCommBase* ICommQSRemTextStream() { return lost<TSTREAM1>(); }
CThreadCommBase* ICommQSRem2ndTextStream() { return lost<TSTREAM2>(); }
CConfigSocketsStandIn* configSockets()
{
    static CConfigSocketsStandIn standIn;
    CConfigSocketsStandIn* p = zeltest::koltTestObjects().pConfigSockets;
    return p != nullptr ? p : &standIn;
}

// No thread of the tests is found by id; the list only names the program.
const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    static const ThreadCommItf::SReceiverList list = {"Kolt", {}};
    return list;
}
}  // namespace Qor_Engine
