#pragma once
// The post-processing thread's side of the sound-insulation calculation
// server, as the thread drives it: the link is enabled once the thread's
// dispatch table is built, runs once per pass, and hears of every function
// set-up. The object behind it is chosen where the program is wired together.

namespace Qor_Engine
{
class CStdMsg;

class CCalcServerLink
{
public:
    virtual ~CCalcServerLink() = default;
    // Forwarding to the core and sending to the server begin.
    virtual void EnableLink() = 0;
    // One pass of the controller.
    virtual void Run() = 0;
    // A function's set-up list arrived (the message as received).
    virtual void HandleSetup(const CStdMsg& msg) = 0;
};
}  // namespace Qor_Engine
