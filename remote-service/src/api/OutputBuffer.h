#pragma once
// The reply of the control API line being handled. The server's thread and
// the data socket's thread (which formats the answers of ZelNonTA) both write
// into it while a command waits, hence the mutex.
//
// Answers of one line are separated by ";": an answer goes behind a ";"
// unless the reply is empty or already ends with one, and a failed query adds
// a ";" of its own. So "a;b" is two answers, ";b" a failed first query.

#include <cstddef>
#include <mutex>
#include <string>

namespace Qor_Engine
{
class COutputBuffer
{
public:
    // The longest text that appendf formats.
    static constexpr std::size_t FORMAT_BUFFER_SIZE = 1023;

    void clear();
    std::size_t length() const;
    // A copy: the buffer may change as soon as the lock is gone.
    std::string c_str() const;
    bool isEmpty() const;

    void append(const char* pszText);
    void append(const char* pText, std::size_t length);
    // At most 1022 characters of the result; an empty result adds nothing,
    // not even the separator.
    void appendf(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void appendToUpper(const char* pText, std::size_t length);
    void pushSeparator();
    // The empty answer of a failed query.
    void pushErrorResponse();
    // The line feed that ends the reply.
    void finalize();

private:
    // Under the lock.
    void separate();

    mutable std::mutex m_Mutex;
    std::string m_strText;
};

extern COutputBuffer remoteOutputBuffer;
}  // namespace Qor_Engine
