/*
 * Replaces the C library's allocation functions and its mutex lock with versions that count calls
 * per thread and then forward them. `countCalls` clears the counts, sets a size limit, runs the
 * work and returns what was counted. Since the state is thread-local, other threads neither
 * disturb the counts nor meet the limit.
 */
#include "tests/support/CallCounter.h"

#include <algorithm>
#include <dlfcn.h>
#include <pthread.h>

namespace
{

thread_local strikehold::test::Calls calls;
thread_local size_t allocationLimit = ~size_t();

// Runs inside malloc, so it must not allocate. A refused request is counted too: with a limit of
// 1000, a request for 1001 bytes raises both numbers and then fails.
bool noteAllocation (size_t size) noexcept
{
    ++calls.allocations;
    calls.largestAllocation = std::max (calls.largestAllocation, size);
    return size <= allocationLimit;
}

} // namespace

// A program's own definitions of these take the place of glibc's, for every library that it loads.
#define REPLACEMENT __attribute__ ((visibility ("default")))

extern "C"
{
    // Forwarding to the public names would call the replacements again without end.
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);

    REPLACEMENT void* malloc (size_t size) noexcept
    {
        return noteAllocation (size) ? __libc_malloc (size) : nullptr;
    }

    REPLACEMENT void* calloc (size_t count, size_t size) noexcept
    {
        return noteAllocation (count * size) ? __libc_calloc (count, size) : nullptr;
    }

    REPLACEMENT void* realloc (void* memory, size_t size) noexcept
    {
        return noteAllocation (size) ? __libc_realloc (memory, size) : nullptr;
    }

    REPLACEMENT void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        return noteAllocation (size) ? __libc_memalign (alignment, size) : nullptr;
    }

    REPLACEMENT void free (void* memory) noexcept
    {
        calls.frees += memory != nullptr ? 1 : 0;
        __libc_free (memory);
    }

    REPLACEMENT int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
    {
        // Finds the next definition after this one, which is the real function.
        static const auto lock = (int (*) (pthread_mutex_t*)) dlsym (RTLD_NEXT, "pthread_mutex_lock");
        ++calls.locks;
        return lock (mutex);
    }
}

strikehold::test::Calls strikehold::test::countCalls (const std::function<void()>& work, size_t mostBytes)
{
    calls = {};
    allocationLimit = mostBytes;
    work();
    allocationLimit = ~size_t();
    return calls;
}
