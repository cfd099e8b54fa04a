#pragma once
// A file frame starts out black and transparent; the display's first frame
// paints its opaque black starting overlay over it. Waiting for that instead of a fixed
// time keeps a busy machine from failing the test and a quiet one from
// waiting for nothing.
#include "PollUntil.h"
#include "ProgramProcess.h"
#include "fb/FrameBufferDevice.h"

#include <chrono>
#include <string>

namespace displaytest
{
// True once both corners of the frame show the starting overlay; false when the
// program ended or the deadline passed first.
inline bool waitForFirstFrame(zeltest::CProgramProcess& program, const std::string& strFramePath,
                              std::chrono::milliseconds deadline = std::chrono::seconds(20))
{
    auto black = [](const Qor_Engine::SShownFrame& frame, size_t uPixel) {
        const uint8_t* p = &frame.rgba[uPixel * 4];
        return p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0xFF;
    };
    bool bShown = false;
    zeltest::pollUntil(
        [&] {
            Qor_Engine::SShownFrame frame;
            std::string strError;
            bShown = Qor_Engine::readShownFrame(strFramePath, frame, strError) && !frame.rgba.empty() &&
                     black(frame, 0) && black(frame, frame.rgba.size() / 4 - 1);
            return bShown || program.hasExited();
        },
        deadline);
    return bShown;
}
}  // namespace displaytest
