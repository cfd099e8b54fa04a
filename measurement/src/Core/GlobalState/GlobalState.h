#pragma once
// The two global state words of the measurement program, GLOBAL_STATE_SET_A
// and GLOBAL_STATE_SET_B: conditions that the displays use to disable or hide
// controls and that handlers use to refuse changes. The program owns both;
// owners change bits in the current word and publish it, which sends a
// changed word to the system service first and then to all displays. Several
// changes before one publish travel as one message.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "GlobalStateBits.h"

#include <cstdint>

namespace Qor_Engine
{
// One state word. Nobody sets it through its parameter; displays, the system
// service and the software-test tool may ask for it.
template <CParams::Enum eParam, class TBits>
class CGlobalStateHandler final : public CCoreParamHandler
{
public:
    using Bits = TBits;

    bool registerObjectToDispatcher() override { return registerMyParam(eParam); }

    uint32_t getCurrentWord() const { return m_u32Current; }
    // Whether any of the bits is set in the current word.
    bool isSet(uint32_t u32Bits) const { return (m_u32Current & u32Bits) != 0; }
    void setBits(uint32_t u32Bits) { m_u32Current |= u32Bits; }
    void clearBits(uint32_t u32Bits) { m_u32Current &= ~u32Bits; }
    void setWord(uint32_t u32Word) { m_u32Current = u32Word; }
    // A word that differs from the one last sent goes to the system service,
    // then to all displays, and becomes the last sent.
    void publish();

    uint32_t getValue(CParams::Enum) override { return m_u32Current; }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleSwTestRequest(CParams::Enum eId) override;

private:
    uint32_t m_u32Current = TBits::INITIAL;
    uint32_t m_u32LastSent = TBits::INITIAL;
};

using CGlobalStateHandlerA = CGlobalStateHandler<CParams::GLOBAL_STATE_SET_A, CGlobalStateSetA>;
using CGlobalStateHandlerB = CGlobalStateHandler<CParams::GLOBAL_STATE_SET_B, CGlobalStateSetB>;

// The system service's set-and-clear request of one word: a 64-bit value, low
// word the bits to set, high word the bits to clear; the new word is
// set OR (current AND NOT clear), so a bit in both stays set.
template <CParams::Enum eParam, class TBits, class TStateHandler>
class CGlobalStateSetClearHandler final : public CCoreParamHandler
{
public:
    explicit CGlobalStateSetClearHandler(TStateHandler& state) : m_State(state) {}

    bool registerObjectToDispatcher() override { return registerMyParam(eParam); }
    void handlePavoCoreParam(CStdMsg& msg) override;

private:
    TStateHandler& m_State;
};

using CGlobalStateSetClearHandlerA =
    CGlobalStateSetClearHandler<CParams::SET_CLEAR_GLOBAL_STATE_A, CGlobalStateSetA, CGlobalStateHandlerA>;
using CGlobalStateSetClearHandlerB =
    CGlobalStateSetClearHandler<CParams::SET_CLEAR_GLOBAL_STATE_B, CGlobalStateSetB, CGlobalStateHandlerB>;

extern CGlobalStateHandlerA GlobalStateA;
extern CGlobalStateHandlerB GlobalStateB;
extern CGlobalStateSetClearHandlerA GlobalStateSetClearHandlerA;
extern CGlobalStateSetClearHandlerB GlobalStateSetClearHandlerB;

// Run once by the core thread after the handlers are registered.
class CGlobalStateInit
{
public:
    // The handlers whose stored settings imply bits of word B, in order.
    static const CParams::Enum m_StateBInitParamsTable[11];
    static void exec();
};
}  // namespace Qor_Engine
