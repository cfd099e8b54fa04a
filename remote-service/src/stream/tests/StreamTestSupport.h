#pragma once
// The stream ports' client of the tests.

#include "TcpClient.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace zeltest
{
// A client of the streaming ports: the greeting and text packages as lines,
// binary packages as bytes.
class CStreamClient : public CTcpClient
{
public:
    // One binary package: its 8-byte header and its payload.
    std::optional<std::vector<uint8_t>> readPackage(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::optional<std::vector<uint8_t>> header = readBytes(8, timeout);
        if (!header)
            return std::nullopt;
        const std::size_t length = (*header)[6] | (*header)[7] << 8;
        std::optional<std::vector<uint8_t>> payload = readBytes(length, timeout);
        if (!payload)
            return std::nullopt;
        header->insert(header->end(), payload->begin(), payload->end());
        return header;
    }
};
}  // namespace zeltest
