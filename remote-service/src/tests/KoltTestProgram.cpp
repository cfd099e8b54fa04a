#include "tests/KoltTestProgram.h"

#include "KoltThreadIds.h"
#include "tests/KoltStandIns.h"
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
CThreadCommBase* ICommQSStreamCore() { return orLost(zeltest::koltTestObjects().pStreamCore, lost<STREAMCORE>()); }
CThreadCommBase* ICommQSRecording() { return orLost(zeltest::koltTestObjects().pRecording, lost<RECSTRSOCK>()); }
CStreamClientItf* ICommQSRemDataStream() { return zeltest::koltTestObjects().apStreamServers[0]; }
CStreamClientItf* ICommQSRemAudioStream() { return zeltest::koltTestObjects().apStreamServers[1]; }
CStreamClientItf* ICommQSRemTextStream() { return zeltest::koltTestObjects().apStreamServers[2]; }
CStreamClientItf* ICommQSRem2ndTextStream() { return zeltest::koltTestObjects().apStreamServers[3]; }
CConfigSocketsItf* configSockets()
{
    static CConfigSocketsStandIn standIn;
    CConfigSocketsItf* p = zeltest::koltTestObjects().pConfigSockets;
    return p != nullptr ? p : &standIn;
}

// No thread of the tests is found by id; the list only names the program.
const ThreadCommItf::SReceiverList& programThreadReceivers()
{
    static const ThreadCommItf::SReceiverList list = {"Kolt", {}};
    return list;
}
}  // namespace Qor_Engine
