#pragma once
// Where the messages of the signal processing leave it: the displays, the
// core thread, the post-processing thread and the system service. The signal
// processing sees only this interface; what stands behind it is chosen where
// the program is wired together (Core/StaticThreads.cpp). Tests hand the
// level engine outputs of their own (SSLLinks) or read the program's queues.
//
// Every send consumes the message's payload, also when the message is lost.
// None blocks: a full queue or display socket costs the message, and the
// receiver counts it.

#include "DSP/SLM/WidebandLinks.h"

namespace Qor_Engine
{
class CRT60;

class CDspOutputs : public CWidebandOutput
{
public:
    // To every display (client 0).
    void sendToAllClients(CStdMsg& msg) override = 0;
    // Into the core thread's queue.
    void sendToCore(CStdMsg& msg) override = 0;
    virtual void sendToPostProc(CStdMsg& msg) = 0;
    // To the system service's socket pair.
    virtual void sendToSystemService(CStdMsg& msg) = 0;
    // Once the level computation is built, before the block loop: where the
    // reverberation-time analyser is, for the post-processing thread.
    virtual void handOverRT60(CRT60* pRT60) { (void)pRT60; }
};

// The program's outputs; defined where the program is wired together.
CDspOutputs& DspOutputs();
}  // namespace Qor_Engine
