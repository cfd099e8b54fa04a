#pragma once
// Construction failures of the program's global objects (threads, queues,
// handlers) are built before main, where nothing can catch an exception.
// They record their failures here instead, and main reports them once all
// threads are created.

#include <cstddef>
#include <string>

namespace Qor_Engine
{
class CNoExceptObj
{
public:
    static constexpr std::size_t ERR_MSG_BUFF_SIZE = 1024;

    CNoExceptObj();
    virtual ~CNoExceptObj();
    CNoExceptObj(const CNoExceptObj&) = delete;
    CNoExceptObj& operator=(const CNoExceptObj&) = delete;

    // Appends a text to the program-wide buffer; a text that finds the buffer
    // full is dropped and not counted, a long one is cut.
    static void setErrMsg(const char* pszText);
    static void setErrMsg(const std::string& strText) { setErrMsg(strText.c_str()); }
    // Each stored text at DEBUG, in order.
    static void logErrorMessages();
    static unsigned getErrMsgsCount();
    // Empties the buffer, for tests that need to see it from the start.
    static void clearErrMsgs();

private:
    static CNoExceptObj* m_pFirstObj;
    static CNoExceptObj* m_pLastObj;
    static char m_ErrMsgBuff[ERR_MSG_BUFF_SIZE];
    static std::size_t m_ErrMsgBuffIdx;
    static unsigned m_ErrMsgsCount;
    CNoExceptObj* m_pNextObj = nullptr;
};
}  // namespace Qor_Engine
