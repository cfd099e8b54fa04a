// The three configuration sockets with bare datagram peers on the real paths
// under a temporary root, playing ZelNonTA's configuration side and PavoCore's
// configuration and set-up sides byte by byte.

#include "configuration/ConfigSockets.h"

#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "ParamDataTypes.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "api/PavoCommandHandlers.h"
#include "configuration/ConfigDoc.h"
#include "links/AnswerSyncs.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace config_sockets_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
using Clock = std::chrono::steady_clock;

// The payload with which a signed or an enumerated setting reports that it stands at its default.
// Read as a signed number it is 2147483647, read as an enumerated value it becomes the keyword
// !undef_value!. A float uses another pattern, 0x80000000.
constexpr uint32_t UNDEFINED = 0x7FFFFFFF;

struct SLeaf
{
    std::string strName;
    // ENUM_N stands for "nothing found yet". The finders below test it to keep the first match and
    // again to report that there was none.
    CParams::Enum eParam = CParams::ENUM_N;
};

// The first leaf of a kind, as the configuration tree lists them.
SLeaf firstLeaf(CConfigTreeLeaf::EElemDataType eKind)
{
    struct CFind final : CConfigDocCallBackBase
    {
        // A local class cannot use the parameters of the function around it, so the wanted kind is
        // copied into this field before the walk starts.
        CConfigTreeLeaf::EElemDataType eWanted{};
        SLeaf found;
        void onConfigLeaf(const char* pszName, CParams::Enum eParam, CConfigTreeLeaf::EElemDataType eKind) override
        {
            // The walk goes on after a match. Later leaves of the same kind are passed over
            // because eParam has left ENUM_N by then, so the result is the first in tree order.
            if (eKind == eWanted && found.eParam == CParams::ENUM_N)
                found = {pszName, eParam};
        }
    } find;
    find.eWanted = eKind;
    CConfigDoc::walkThroughConfigTree(find);
    EXPECT_NE(find.found.eParam, CParams::ENUM_N) << "no leaf of kind " << eKind;
    return find.found;
}

// The two configuration sockets name parameters by memory id, the set-up socket by wire id. A test
// that takes the wrong one of these two helpers builds a datagram for another parameter or for
// none.
uint32_t memId(CParams::Enum eParam)
{
    return CParams::getMemIdFromEnum(eParam);
}
uint32_t wireId(CParams::Enum eParam)
{
    return CParams::m_u32IdTable[eParam];
}
// The type object turns a member's index into its wire id and into its keyword, so the enumerated
// cases need no fixed numbers.
const CDataTypeBase* typeOf(CParams::Enum eParam)
{
    return CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eParam]);
}

// The fixed text field of a datagram, padded with zeros. Longer input is cut at 116 bytes, and
// only a text of at most 115 characters leaves a terminating zero.
Bytes text116(const std::string& str)
{
    Bytes b(116, 0);
    std::memcpy(b.data(), str.data(), std::min<std::size_t>(str.size(), 116));
    return b;
}

// Runs the real socket controller against three raw peers. A test starts a request, reads it at a
// peer, sends the answer by hand and then checks what the requester got back.
class CConfigSocketsRaw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The peers have to be bound before the controller's thread starts, since a datagram to a
        // path nobody has bound cannot be delivered.
        ASSERT_TRUE(m_Mf.isBound());
        ASSERT_TRUE(m_Pavo.isBound());
        ASSERT_TRUE(m_Setup.isBound());
        m_pCtrl = std::make_unique<CConfigurationSocketsCtrl>(m_SetupHandlers);
        SKoltTestObjects objects;
        // The tests construct CConfigDoc without handing it any sockets, so the controller is
        // registered here for the time of the test, before its thread runs.
        objects.pConfigSockets = m_pCtrl.get();
        m_pObjects = std::make_unique<CKoltTestObjectsScope>(objects);
        ASSERT_EQ(m_pCtrl->createThread(), 0);
        m_pCtrl->start();
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const CLogCapture::SRecord& r : m_Log.records())
                std::fprintf(stderr, "log: %s\n", r.strText.c_str());
        // The thread ends first, then the registration goes, then the controller itself, so the
        // registered pointer does not outlive its object.
        m_pCtrl->terminate();
        m_pObjects.reset();
        m_pCtrl.reset();
        // Checked after the controller is destroyed: a payload buffer still held by then was not
        // given back somewhere in the test, be it on the sending, the receiving or the dropping
        // path.
        EXPECT_EQ(payloadBuffersInUse(), 0u);
    }

    static std::string path(const char* psz) { return RuntimeEnv::path(psz); }

    // ZelNonTA's configuration side: the next request, and an answer to it.
    std::optional<Bytes> mfRequest(std::chrono::milliseconds timeout = 5s) { return m_Mf.receive(timeout); }
    // A failed assertion in here leaves only this helper. The test goes on and fails later at the
    // result it waits for.
    void mfAnswer(const Bytes& data) { ASSERT_TRUE(m_Mf.sendTo(path(SocketPath::FromMFCoreToKoltConfig), data)); }
    // A set answer on the configuration socket: memory ids and the error's wire id.
    static Bytes setAnswer(CParams::Enum eParam, uint32_t u32Error)
    {
        // With the message id at byte 8, the answered parameter lies at byte 12 and the error at
        // byte 16. The parameter goes by memory id, as on the rest of this channel.
        return datagram(memId(CParams::REMOTE_SET_RESPONSE), cat({le32(memId(eParam)), le32(u32Error)}));
    }

    // A request of the configuration document, run as its user's thread does.
    template <class TFn>
    static auto async(TFn fn)
    {
        // The launch policy is needed: a deferred call would not run before get(), and the test
        // has to read the request and answer it before that.
        return std::async(std::launch::async, fn);
    }

    // Declared before the peers, because members are initialised in this order and the peers'
    // paths lie under the temporary root. On destruction the peers go first.
    CTempRoot m_Root;
    CLogCapture m_Log;
    // Each peer is bound where Kolt sends to. What a peer sends goes to the path of the opposite
    // direction, as in mfAnswer.
    CRawPeer m_Mf{RuntimeEnv::path(SocketPath::FromKoltConfigToMFCore)};
    CRawPeer m_Pavo{RuntimeEnv::path(SocketPath::FromKoltConfigToPavoCore)};
    CRawPeer m_Setup{RuntimeEnv::path(SocketPath::FromKoltCfgSetupToPavoCore)};
    PavoCommandHandlers m_SetupHandlers;
    std::unique_ptr<CConfigurationSocketsCtrl> m_pCtrl;
    std::unique_ptr<CKoltTestObjectsScope> m_pObjects;
};

TEST_F(CConfigSocketsRaw, QueriesLeaveByMemoryIdAndAnswersAreReadByKind)
{
    const SLeaf s = firstLeaf(CConfigTreeLeaf::DT_SINT32);
    const SLeaf u = firstLeaf(CConfigTreeLeaf::DT_UINT32);
    const SLeaf f = firstLeaf(CConfigTreeLeaf::DT_FLOAT32);
    const SLeaf e = firstLeaf(CConfigTreeLeaf::DT_ENUM);
    const SLeaf t = firstLeaf(CConfigTreeLeaf::DT_TEXT);
    const CDataTypeBase* pEnum = typeOf(e.eParam);
    // The highest valid member. With 4 members this is index 3, while the out-of-range case below
    // sends 4 + 5 = 9 as the wire id.
    const unsigned uLast = pEnum->getNumOfMembers() - 1;
    float f94 = 94.5f;
    uint32_t u32F94 = 0;
    // Copies the bits without converting the number: 94.5 becomes 0x42BD0000, which le32 then lays
    // out as the payload.
    std::memcpy(&u32F94, &f94, sizeof(u32F94));

    using K = CConfigTreeLeaf;
    struct SCase
    {
        const char* pszWhat;
        K::EElemDataType eKind;
        SLeaf leaf;
        Bytes answer;          // the payload ZelNonTA sends
        uint32_t u32Result;    // of the query
        std::string strValue;  // what the document reads
        bool bDefault;
    };
    // The values are chosen at the edges of each reading. -12 travels as 0xFFFFFFF4 and must come
    // back signed, 4000000000 lies above the signed maximum of 2147483647, and 0x80000000 is the
    // float's negative zero.
    const SCase aCases[] = {
        {"signed", K::DT_SINT32, s, le32(static_cast<uint32_t>(-12)), 0, "-12", false},
        {"signed at its default", K::DT_SINT32, s, le32(UNDEFINED), 0, "2147483647", true},
        {"unsigned", K::DT_UINT32, u, le32(4000000000u), 0, "4000000000", false},
        {"float", K::DT_FLOAT32, f, le32(u32F94), 0, "94.5", false},
        {"float at its default", K::DT_FLOAT32, f, le32(0x80000000u), 0, "-0", true},
        // Enumerated values travel by wire id and are read as keywords.
        {"enumerated", K::DT_ENUM, e, le32(pEnum->getIdFromEnum(uLast)), 0, pEnum->getConfigText(uLast), false},
        {"enumerated at its default", K::DT_ENUM, e, le32(UNDEFINED), 0, "!undef_value!", true},
        // The data type refuses the wire id: the answer cannot be read and
        // the request runs into its time-out.
        {"enumerated out of range", K::DT_ENUM, e, le32(pEnum->getNumOfMembers() + 5), 301, "", false},
        {"text", K::DT_TEXT, t, text116("Site 7"), 0, "Site 7", false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // Declared before the future so that it is destroyed after it. When an assertion leaves
        // the loop early, the future's destructor still waits for the thread, which uses doc and c
        // by reference.
        CConfigDoc doc(KOLTREMOTE);
        auto result = async([&] {
            std::string strValue;
            bool bDefault = false;
            uint32_t u32Result = 0;
            switch (c.eKind)
            {
                case K::DT_SINT32: {
                    int32_t i = 0;
                    u32Result = doc.queryParamDataSInt(c.leaf.eParam, i, bDefault);
                    strValue = std::to_string(i);
                    break;
                }
                case K::DT_UINT32: {
                    uint32_t v = 0;
                    u32Result = doc.queryParamDataUInt(c.leaf.eParam, v, bDefault);
                    strValue = std::to_string(v);
                    break;
                }
                case K::DT_FLOAT32: {
                    float v = 0.0f;
                    u32Result = doc.queryParamDataFloat(c.leaf.eParam, v, bDefault);
                    char sz[32];
                    // The shortest form is wanted here: 94.5 prints as "94.5" and negative zero as
                    // "-0", where std::to_string would give "94.500000" and "-0.000000".
                    std::snprintf(sz, sizeof(sz), "%g", static_cast<double>(v));
                    strValue = sz;
                    break;
                }
                case K::DT_TEXT: u32Result = doc.queryParamDataText(c.leaf.eParam, strValue, bDefault); break;
                // Only the enumerated cases of the table get here.
                default: u32Result = doc.queryParamDataEnum(c.leaf.eParam, strValue, bDefault); break;
            }
            return std::make_tuple(u32Result, strValue, bDefault);
        });
        const std::optional<Bytes> request = mfRequest();
        ASSERT_TRUE(request.has_value());
        // 8 bytes in front, 4 for the message id and 4 for the parameter asked for. A query
        // carries no value.
        ASSERT_EQ(request->size(), 16u);
        EXPECT_EQ(readLe32(*request, 8), memId(CParams::PARAM_REQUEST));
        EXPECT_EQ(readLe32(*request, 12), memId(c.leaf.eParam));
        // A value answer has no response id of its own: its message id is the parameter that was
        // asked for.
        mfAnswer(datagram(memId(c.leaf.eParam), c.answer));
        const auto [u32Result, strValue, bDefault] = result.get();
        EXPECT_EQ(u32Result, c.u32Result);
        // After an error only the result code counts. The value and the default flag are left
        // unjudged.
        if (c.u32Result != 0)
            continue;
        EXPECT_EQ(bDefault, c.bDefault);
        EXPECT_EQ(strValue, c.strValue);
    }
}

// The first leaf whose parameter is persisted but internal to ZelNonTA.
SLeaf firstLeafWithoutWireId()
{
    struct CFind final : CConfigDocCallBackBase
    {
        SLeaf found;
        void onConfigLeaf(const char* pszName, CParams::Enum eParam, CConfigTreeLeaf::EElemDataType) override
        {
            // Both conditions matter: the first picks parameters without a wire id, the second
            // keeps the first of them.
            if (CParams::m_u32IdTable[eParam] == CParams::NO_ID && found.eParam == CParams::ENUM_N)
                found = {pszName, eParam};
        }
    } find;
    CConfigDoc::walkThroughConfigTree(find);
    EXPECT_NE(find.found.eParam, CParams::ENUM_N);
    return find.found;
}

TEST_F(CConfigSocketsRaw, ASetIsAnsweredByItsSetResponse)
{
    const SLeaf u = firstLeaf(CConfigTreeLeaf::DT_UINT32);
    const SLeaf t = firstLeaf(CConfigTreeLeaf::DT_TEXT);
    // Such settings have a memory id, which is all this channel needs.
    const SLeaf internal = firstLeafWithoutWireId();
    struct SCase
    {
        const char* pszWhat;
        SLeaf leaf;
        uint32_t u32Value;     // the member or number set; none for the text
        Bytes wire;            // the payload as ZelNonTA reads it
        uint32_t u32Error;     // CRemoteResponseError wire id in the answer
        uint32_t u32Expected;  // the document's result
    };
    const CDataTypeBase* pInternal = typeOf(internal.eParam);
    // An error in the answer comes back with 1000 added, so wire id 5 is expected as 1005, while 0
    // stays 0 and means accepted.
    const SCase aCases[] = {
        {"accepted", u, 7, le32(7), 0, 0},
        {"refused", u, 7, le32(7), 5, 1005},
        // Cut to 115 characters and ended by a zero in the 116-byte text.
        {"text", t, 0, text116(std::string(115, 'x')), 0, 0},
        {"no wire id", internal, 1, le32(pInternal->getIdFromEnum(1)), 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        CConfigDoc doc(KOLTREMOTE);
        // The text case hands over 130 characters to exceed the field. The other cases pass a
        // number, which for the parameter without a wire id is a member index and leaves as that
        // member's id.
        auto result = async([&] {
            return c.leaf.eParam == t.eParam ? doc.transferToMfCoreText(c.leaf.eParam, std::string(130, 'x').c_str())
                                             : doc.transferToMfCoreUInt(c.leaf.eParam, c.u32Value);
        });
        const std::optional<Bytes> request = mfRequest();
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(readLe32(*request, 8), memId(c.leaf.eParam));
        // Compares from byte 12 to the end, so a payload that is too long or too short fails as
        // well as a wrong one.
        EXPECT_EQ(Bytes(request->begin() + 12, request->end()), c.wire);
        mfAnswer(setAnswer(c.leaf.eParam, c.u32Error));
        EXPECT_EQ(result.get(), c.u32Expected);
    }
}

// Without a memory id the request cannot leave; nothing answers it.
TEST_F(CConfigSocketsRaw, AParameterWithoutMemoryIdEndsIn301AfterTheWait)
{
    const CParams::Enum eNotPersisted = static_cast<CParams::Enum>(CParams::RMBR_N + 10);
    CConfigDoc doc(KOLTREMOTE);
    const Clock::time_point tp = Clock::now();
    uint32_t u32 = 0;
    bool bDefault = false;
    // Called on the test's own thread, since there is no request to read and no answer to play
    // meanwhile.
    EXPECT_EQ(doc.queryParamDataUInt(eNotPersisted, u32, bDefault), 301u);
    const auto elapsed = Clock::now() - tp;
    // The lower bound shows that the query waits out its time and does not fail at once. The upper
    // one leaves room for a slow machine.
    EXPECT_GE(elapsed, 2400ms);
    EXPECT_LT(elapsed, 4000ms);
    EXPECT_FALSE(mfRequest(100ms).has_value());
}

// The answer store is shared by every request: an answer that comes after
// its request gave up must not be taken for the next one.
TEST_F(CConfigSocketsRaw, ALateAnswerIsDroppedNotTakenForTheNextRequest)
{
    const SLeaf u = firstLeaf(CConfigTreeLeaf::DT_UINT32);
    const SLeaf s = firstLeaf(CConfigTreeLeaf::DT_SINT32);
    CConfigDoc doc(KOLTREMOTE);
    uint32_t u32 = 0;
    bool bDefault = false;
    EXPECT_EQ(doc.queryParamDataUInt(u.eParam, u32, bDefault), 301u);
    // Takes the abandoned query off the peer's queue. Otherwise the next read would return it in
    // place of the set request.
    ASSERT_TRUE(mfRequest().has_value());

    // The next request is a set; the late value answer and a set answer for
    // another parameter come first, then its own.
    auto result = async([&] { return doc.transferToMfCoreSInt(s.eParam, -3); });
    // Once the set has arrived here its request is open, so the answers sent next meet an open
    // request they do not belong to.
    ASSERT_TRUE(mfRequest().has_value());
    mfAnswer(datagram(memId(u.eParam), le32(99)));
    mfAnswer(setAnswer(u.eParam, 5));
    // Both strays must be dropped before the right answer leaves. Had the set answer for the other
    // parameter been accepted, its error 5 would show as 1005 in the result.
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(WARNING, "answers no open request") == 2; }));
    mfAnswer(setAnswer(s.eParam, 0));
    EXPECT_EQ(result.get(), 0u);
}

TEST_F(CConfigSocketsRaw, PavoCoresSetAnswerReleasesItsWait)
{
    const SLeaf u = firstLeaf(CConfigTreeLeaf::DT_UINT32);
    // Sent through the controller directly, without a configuration document. The answer is then
    // looked for in the global sync object of this channel.
    CStdMsg msg(u.eParam, KOLTREMOTE, 3u);
    ASSERT_EQ(m_pCtrl->sendCtrlMsgToPavoCore(msg), 0);
    const std::optional<Bytes> request = m_Pavo.receive(5s);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(readLe32(*request, 8), memId(u.eParam));
    ASSERT_TRUE(m_Pavo.sendTo(path(SocketPath::FromPavoCoreToKoltConfig), setAnswer(u.eParam, 7)));
    ASSERT_TRUE(configPavoCoreCtrlSync.wait(0));
    EXPECT_EQ(configPavoCoreCtrlSync.returnedError(), 1007u);
}

TEST_F(CConfigSocketsRaw, ReceiveSocketFilesBelongToTheServiceUser)
{
    for (const char* psz : {SocketPath::FromMFCoreToKoltConfig, SocketPath::FromPavoCoreToKoltConfig,
                            SocketPath::FromPavoCoreToKoltCfgSetup})
    {
        SCOPED_TRACE(psz);
        struct stat st{};
        ASSERT_EQ(::stat(path(psz).c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        // Only root can give a file to another user, so the owner is checked only when the tests
        // run as root.
        if (::geteuid() == 0)
        {
            EXPECT_EQ(st.st_uid, 165536u);
            EXPECT_EQ(st.st_gid, 165536u);
        }
    }
    if (::geteuid() == 0)
    {
        EXPECT_EQ(m_Log.count(WARNING, "165536"), 0u);
    }
}

// PavoCore's requests on the set-up socket by wire id, handled by the real
// handlers, answered on the same socket.
TEST_F(CConfigSocketsRaw, ExplorerLoadsAreAnsweredOnTheSetupSocket)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Error;  // CRemoteResponseError wire id
        const char* pszText;
    };
    // A name with a parent step or a backslash ends in 54 with an empty text. A plain name gets as
    // far as the file and ends in 13 because there is none.
    const SCase aCases[] = {
        {"missing", 13, "Configuration File I/O error"},
        {"../escape", 54, ""},
        {"sub\\cfg", 54, ""},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const Bytes request = datagram(wireId(CParams::EXPLORER_CONFIG_LOAD),
                                       cat({text116(c.pszName), le32(1), le32(0)}));
        ASSERT_TRUE(m_Setup.sendTo(path(SocketPath::FromPavoCoreToKoltCfgSetup), request));
        const std::optional<Bytes> answer = m_Setup.receive(5s);
        ASSERT_TRUE(answer.has_value());
        // The 128 bytes after the message id are the answered request (4), the error (4), the text
        // (116) and the load source (4). They start at bytes 12, 16, 20 and 136.
        ASSERT_EQ(answer->size(), 12u + 128u);
        EXPECT_EQ(readLe32(*answer, 8), wireId(CParams::EXPLORER_CONFIG_LOAD_RESPONSE));
        EXPECT_EQ(readLe32(*answer, 12), wireId(CParams::EXPLORER_CONFIG_LOAD));
        EXPECT_EQ(readLe32(*answer, 16), c.u32Error);
        EXPECT_STREQ(reinterpret_cast<const char*>(answer->data() + 20), c.pszText);
        EXPECT_EQ(readLe32(*answer, 12 + 124), 1u);  // the request's load source
    }
}

TEST_F(CConfigSocketsRaw, ATimeZoneResultOnTheSetupSocketRereadsTheZone)
{
    const char* pszSaved = std::getenv("TZ");
    // Copied because a later setenv may invalidate the pointer from getenv. The pointer itself is
    // only tested for null afterwards, to tell whether TZ was set.
    const std::string strSaved = pszSaved != nullptr ? pszSaved : "";
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    ::setenv("TZ", "ZZZ-5", 1);
    // TZ has changed by now, but tzset last ran with UTC0, so timezone is 0 until the zone is read
    // again.
    for (const uint32_t u32Result : {0u, 1u})
        ASSERT_TRUE(m_Setup.sendTo(path(SocketPath::FromPavoCoreToKoltCfgSetup),
                                   datagram(wireId(CParams::TIME_ZONE_SET_SUCCESS), le32(u32Result))));
    // The second result is handled after the first one has re-read the zone.
    EXPECT_TRUE(pollUntil([&] { return m_Log.count("Time Zone setting success received from Pavo Core") == 1; }));
    EXPECT_EQ(m_Log.count(INFO, "Time Zone setting failure received from Pavo Core"), 1u);
    // In a POSIX zone string the offset counts westwards, and so does timezone. ZZZ-5 is five
    // hours east, hence -18000 seconds.
    EXPECT_EQ(timezone, -5 * 3600);
    // The environment belongs to the whole process, so later tests would run in the changed zone.
    // A variable that was not set before is removed again.
    if (pszSaved != nullptr)
        ::setenv("TZ", strSaved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    // The time zone results are not answered on this socket.
    EXPECT_FALSE(m_Setup.receive(100ms).has_value());
}

// PavoCore's answer to a load the control API asked for releases its wait.
TEST_F(CConfigSocketsRaw, AFileLoadAnswerReleasesTheLoadByName)
{
    // The sync object is global. Without the reset, a result left from an earlier use could end
    // the wait before this answer arrives.
    configLoadFromFileFinishedSync.reset();
    ASSERT_TRUE(m_Setup.sendTo(
        path(SocketPath::FromPavoCoreToKoltCfgSetup),
        datagram(wireId(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE),
                 cat({le32(wireId(CParams::REMOTE_LOAD_CONFIG_FROM_FILE)), le32(29)}))));
    ASSERT_TRUE(configLoadFromFileFinishedSync.wait(5000));
    // The answer names the command it belongs to and then the error, 29, which is returned with
    // 1000 added.
    EXPECT_EQ(configLoadFromFileFinishedSync.returnedError(), 1029u);
}
}  // namespace
}  // namespace config_sockets_test
