#pragma once
// The mirror's links in the Kolt program: queries on the control socket to
// ZelNonTA, answered through koltctrlsync; the stream core, the control
// worker and the configuration syncs found through the program's accessors;
// the configuration documentation written by the control API's handlers. It
// sits with the control API because it reaches into every layer below.

#include "mirror/MirrorData.h"

namespace Qor_Engine
{
class CKoltMirrorLinks final : public CMirrorLinks
{
public:
    int sendQueryToMfCore(CStdMsg& msg) override;
    void resetQueryAnswer() override;
    bool waitForQueryAnswer(int64_t i64TimeoutMs) override;
    void sendToStreamCore(CStdMsg& msg) override;
    void writeConfigDocumentation(EThreadXID eSender) override;
    int sendToControlWorker(CStdMsg& msg) override;
    void synchronousSyncDone(uint32_t u32Result) override;
    void measFunctionMirrored() override;
    void queueError(uint32_t u32Number) override;
};
}  // namespace Qor_Engine
