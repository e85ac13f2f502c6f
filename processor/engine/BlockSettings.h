#pragma once

namespace strikehold
{

/** The parameters in their own units. All finite. */
struct ParameterValues
{
    float detail, sensitivity, retrigger, leveling, mix, output, phaseInvert, bypass;
    float velocityCurve, rrMode, rrReset, inputHPF, inputLPF;
};

enum class RoundRobinMode
{
    cycle,
    random,
    randomNoRepeat
};
enum class RoundRobinReset
{
    off,
    hostTransport,
    thresholdTimeout
};

/** What "detail", "sensitivity" and "retrigger" ask of the detector and the trigger. Times are in samples. */
struct DetectionSettings
{
    float thresholdGain = 1.0f;
    float aboveFactor = 1.0f; // how far the fast envelope must exceed the threshold
    float riseFactor = 0.0f;  // how far it must lead the slow envelope...
    float ratioFactor = 0.0f; // ...and by what fraction of it

    int retriggerWindow = 1; // no second onset or trigger within this
    int rearmCount = 1;      // quiet needed to re-arm
    int detailWindow = 1;    // onsets closer than this are one stroke
    int hitGap = 1;          // no two voices start closer than this
    int recentWindow = 1;    // a trigger is recent for this long
    int trackingWindow = 1;  // and is forgotten after this

    bool fastRetrigger = false;   // rolls are wanted
    bool mayFollowRecent = false; // the main path may trigger while the last trigger is recent
};

/** The parameters as the stages use them, fixed for the length of a block. */
struct BlockSettings
{
    static BlockSettings from (const ParameterValues& values, double sampleRate) noexcept;

    bool bypass = false;
    float highPassHz = 0.0f, lowPassHz = 0.0f;
    DetectionSettings detection;
    float leveling = 0.0f, velocityCurve = 0.0f;
    RoundRobinMode roundRobinMode = RoundRobinMode::cycle;
    RoundRobinReset roundRobinReset = RoundRobinReset::off;
    bool phaseInvert = false;
    float mix = 0.0f, outputGain = 1.0f;
};

} // namespace strikehold
