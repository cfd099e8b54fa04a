#pragma once
// DLG sample frames made by Python, the tests' independent judge of the
// frame layout: "DLG-", N high byte first, N samples F A B, voltage,
// temperature, "*", the XOR of the bytes from offset 4 to 3N + 7, CR LF.

#include "CompilerQuirks.h"
#include "HexBytes.h"
#include "PythonOracle.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zeltest
{
struct SDlgSample
{
    uint8_t u8F;
    uint8_t u8A;
    uint8_t u8B;
};

// A sample of speed (0.1 m/s steps) and direction (0..511) as the DLG sends it.
inline SDlgSample dlgWind(double dSpeed, int iDirection)
{
    const int iTenths = static_cast<int>(std::lround(dSpeed * 10.0));
    SDlgSample s{};
    s.u8F = static_cast<uint8_t>(((iTenths >> 8) & 0x0F) | (iDirection >= 256 ? 0x20 : 0));
    s.u8A = static_cast<uint8_t>(iDirection & 0xFF);
    s.u8B = static_cast<uint8_t>(iTenths & 0xFF);
    return s;
}

enum class EDlgDamage
{
    None,
    CheckByte,  // the check byte is wrong
    Star,       // the "*" before it is missing
    Cut,        // the last 5 bytes never come
};

struct SDlgFrameSpec
{
    std::vector<SDlgSample> samples;
    uint8_t u8Voltage = 80;      // 11.5 V
    uint8_t u8Temperature = 65;  // 25 degrees Celsius
    EDlgDamage eDamage = EDlgDamage::None;
};

// All frames in one run of Python (starting it is the slow part).
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
inline std::vector<std::string> dlgFrames(const std::vector<SDlgFrameSpec>& specs)
{
    std::vector<std::string> args;
    for (const SDlgFrameSpec& spec : specs)
    {
        std::string strArg;
        for (const SDlgSample& s : spec.samples)
            strArg += std::to_string(s.u8F) + ":" + std::to_string(s.u8A) + ":" + std::to_string(s.u8B) + ",";
        const char* pszDamage = spec.eDamage == EDlgDamage::CheckByte ? "check"
                                : spec.eDamage == EDlgDamage::Star    ? "star"
                                : spec.eDamage == EDlgDamage::Cut     ? "cut"
                                                                      : "none";
        strArg += "|" + std::to_string(spec.u8Voltage) + "|" + std::to_string(spec.u8Temperature) + "|" + pszDamage;
        args.push_back(strArg);
    }
    const SPythonResult result = runPythonScript(R"(
import sys
for arg in sys.argv[1:]:
    samples, voltage, temperature, damage = arg.split('|')
    samples = [tuple(int(x) for x in s.split(':')) for s in samples.split(',') if s]
    body = len(samples).to_bytes(2, 'big') + bytes(b for s in samples for b in s)
    body += bytes([int(voltage), int(temperature)])
    check = 0
    for b in body:
        check ^= b
    star = b'#' if damage == 'star' else b'*'
    if damage == 'check':
        check ^= 0x5A
    frame = b'DLG-' + body + star + bytes([check]) + b'\r\n'
    if damage == 'cut':
        frame = frame[:-5]
    print(frame.hex())
)",
                                                 args);
    EXPECT_EQ(result.iExitCode, 0) << result.strOutput;
    std::vector<std::string> frames;
    for (const std::string& strLine : splitLines(result.strOutput))
    {
        const std::vector<uint8_t> bytes = hexBytes(strLine);
        frames.emplace_back(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(frames.size(), specs.size());
    frames.resize(specs.size());
    return frames;
}
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END

inline std::string dlgFrame(const std::vector<SDlgSample>& samples, EDlgDamage eDamage = EDlgDamage::None)
{
    return dlgFrames({{samples, 80, 65, eDamage}})[0];
}
}  // namespace zeltest
