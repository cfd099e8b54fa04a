/*
 * Defines the shared constant objects for the remote and streaming payloads, and the copy that
 * fills a streaming data block.
 */
#include "Payloads/RemoteStreaming.h"

#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
// Constant-initialised, so records nesting these convert correctly even
// from other units' static initialisers.
constinit const CRemoteSetResponse RemoteSetResponse;
constinit const CRemoteSensorTemperatureResponse RemoteSensorTemperatureResponse;
constinit const CRemSlmWbResult RemSlmWbResult;
constinit const CRemSlmSpectrumResult RemSlmSpectrumResult;
constinit const CRt60RemoteResult Rt60RemoteResult;
constinit const CRemoteStipaResult RemoteStipaResult;
constinit const CSystemSetDateTimeData SystemSetDateTimeData;
constinit const CDataStreamSignalDescriptor DataStreamSignalDescriptor;
constinit const CDataStreamSignalSelect DataStreamSignalSelect;
constinit const CStreamingQueryHeader StreamingQueryHeader;
constinit const CDataStreamingQueryData DataStreamingQueryData;
constinit const CStreamingData StreamingData;
constinit const CStreamingAcknowledge StreamingAcknowledge;
constinit const CStreamingCloseChannelData StreamingCloseChannelData;
constinit const CStreamingActivation StreamingActivation;

// Copies at most MAX_DATA_BYTES and returns the number taken, so a result below size tells the
// caller that the rest did not fit.
std::size_t CStreamingData::setData(SData& d, const void* pBytes, std::size_t size)
{
    ZEL_ASSERT(size <= MAX_DATA_BYTES);
    const std::size_t taken = size <= MAX_DATA_BYTES ? size : MAX_DATA_BYTES;
    // memcpy needs a valid pointer even for zero bytes, so an empty block may come with a null
    // pBytes.
    if (taken != 0)
        std::memcpy(d.Data, pBytes, taken);
    // Bytes in Data beyond this count keep their earlier content, so readers must stop at
    // NumOfBytes.
    d.NumOfBytes = static_cast<uint32_t>(taken);
    return taken;
}
}  // namespace Qor_Engine
