#pragma once
// A stream server as the stream core sees it: the one connected client of a
// streaming port, its packaging mode, and the writes to it. Every write holds
// the server's send lock for the whole package, so packages of the stream
// core and the server's own answers never interleave.

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
class CStreamClientItf
{
public:
    virtual ~CStreamClientItf() = default;
    // CStreamingSocketId member of the server.
    virtual uint32_t getSocketId() const = 0;
    // CStreamPackagingMode: 0 binary, 1 text.
    virtual uint32_t getPackagingMode() const = 0;
    // A prepared package to the connected client: 0, or -1 when the
    // connection broke (the server then ends it).
    virtual int streamToClient(const void* pData, std::size_t length) = 0;
    // An error package on a stream channel (a CStreamingChannelId member).
    virtual void streamError(uint32_t u32Channel, uint32_t u32Code, const char* pszText) = 0;
    // Ends the client's connection; -1 when there is none.
    virtual int closeConnection() = 0;
};
}  // namespace Qor_Engine
