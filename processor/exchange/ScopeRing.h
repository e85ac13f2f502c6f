#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace strikehold
{

/** What the window learns about a stretch of audio. Levels are 0..1. */
struct ScopeFrame
{
    static constexpr int lengthInSamples = 288;

    float level = 0.0f; // peak of the filtered input
    bool voiceInWindow = false;
    float rawHitPeak = 0.0f, levelledHitPeak = 0.0f; // meaningful when hitDetected
    bool hitDetected = false;                        // a detected hit started a voice
    bool voiceStarted = false;                       // auditions count too
    std::uint8_t layer = 0, variant = 0;             // of the last voice; meaningful when voiceStarted
};

/** Carries frames from the audio thread to the window, and keeps the newest while nobody reads. */
class ScopeRing
{
public:
    static constexpr std::uint32_t capacity = 4095;

    /** Audio thread. Never waits. */
    void pushScopeFrame (const ScopeFrame& frame) noexcept;

    /** Drops every frame. Not while the audio thread runs; the reader may be running. */
    void clear() noexcept;

    /** Takes up to `maximum` frames, oldest first, and returns their number. One reader at a time. */
    int popScopeFrames (ScopeFrame* destination, int maximum) noexcept;

private:
    // A full ring is overwritten under a slow reader, which notices and starts again. So that this is no data
    // race, a frame is stored as atomics.
    struct Slot
    {
        void store (const ScopeFrame& frame) noexcept;
        ScopeFrame load() const noexcept;

        std::atomic<float> level, rawHitPeak, levelledHitPeak;
        std::atomic<bool> voiceInWindow, hitDetected, voiceStarted;
        std::atomic<std::uint8_t> layer, variant;
    };

    std::array<Slot, capacity + 1> scopeFrames;

    // These count on and wrap at 2^32, so a reader that was lapped cannot find its old index again.
    std::atomic<std::uint32_t> scopeReadIndex { 0 }, scopeWriteIndex { 0 };
};

} // namespace strikehold
