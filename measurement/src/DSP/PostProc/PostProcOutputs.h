#pragma once
// Where the messages of the post-processing thread leave it: the core
// thread, the signal-processing thread and the displays. The post-processing
// sees only this interface; what stands behind it is chosen where the program
// is wired together (Core/StaticThreads.cpp). Tests read the program's queues
// and displays through it as the program does.
//
// Every send consumes the message's payload, also when the message is lost.
// None blocks.

namespace Qor_Engine
{
class CStdMsg;

class CPostProcOutputs
{
public:
    virtual ~CPostProcOutputs() = default;
    virtual void sendToCore(CStdMsg& msg) = 0;
    virtual void sendToDsp(CStdMsg& msg) = 0;
    // Every display client (the client id of the message is kept).
    virtual void sendToAllClients(CStdMsg& msg) = 0;
};

// The program's outputs, unless a test hands in a capture of its own
// (nullptr gives the program's back); defined where the program is wired
// together.
CPostProcOutputs& PostProcOutputs();
void setPostProcOutputs(CPostProcOutputs* pOutputs);
}  // namespace Qor_Engine
