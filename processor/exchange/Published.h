#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace strikehold
{

/** Hands an immutable object from a writer to the audio thread.

    The audio thread pins the object for the length of a block; it never waits and never frees. The writer frees
    a replaced object itself, after waiting out the one block that may still be using it.
    (std::atomic_load of a shared_ptr would do neither: it takes a mutex, and leaves freeing to the last holder.)
*/
template <typename T>
class Published
{
public:
    /** Keeps the current object alive. Audio thread, one at a time. */
    class Pin
    {
    public:
        explicit Pin (Published& sourceToPin) noexcept : source (sourceToPin)
        {
            // If the object is still current after it has been marked, a later writer is sure to see the mark.
            do
            {
                object = source.current.load();
                source.pinned.store (object);
            } while (object != source.current.load());
        }

        ~Pin() { source.pinned.store (nullptr, std::memory_order_release); }

        Pin (const Pin&) = delete;
        Pin& operator= (const Pin&) = delete;

        const T* get() const noexcept { return object; }

    private:
        Published& source;
        const T* object = nullptr;
    };

    /** Makes `next` current, calls `announce`, then frees the previous object. One writer at a time. */
    template <typename Announce>
    void publish (std::unique_ptr<const T> next, Announce announce)
    {
        const auto previous = std::exchange (owned, std::move (next));
        current.store (owned.get());
        announce();

        while (previous != nullptr && pinned.load() == previous.get())
            std::this_thread::sleep_for (std::chrono::microseconds (100));
    }

    /** What was last published. For the writer. */
    const T* getPublished() const noexcept { return owned.get(); }

private:
    std::unique_ptr<const T> owned;
    std::atomic<const T*> current { nullptr }, pinned { nullptr };
};

} // namespace strikehold
