#include "processor/library/SampleReader.h"
#include "tests/plugin/Built.h"
#include "tests/support/Testing.h"
#include "tests/support/Window.h"

#include <dlfcn.h>

namespace strikehold::test
{
namespace
{

juce::String run (const juce::String& command)
{
    juce::ChildProcess process;
    process.start (juce::StringArray { "sh", "-c", command });
    const auto output = process.readAllProcessOutput().trim();
    process.waitForProcessToFinish (-1);
    return output;
}

template <typename Condition>
bool eventually (Condition condition)
{
    for (const auto deadline = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (30);
         juce::Time::getCurrentTime() < deadline;)
    {
        if (condition())
            return true;

        juce::Thread::sleep (50);
    }

    return false;
}

/** The built plug-in's real window in the real host, worked through the X server. Each step waits for its outcome. */
struct RealWindow : testing::Test
{
    RealWindow()
    {
        for (const auto& file : writeProbeKit (folder, 3, 1))
            file.moveFileTo (folder.write ("a/b/home/kit/" + file.getFileName(), ""));

        setenv ("HOME", (folder / "a/b/home").getFullPathName().toRawUTF8(), 1);
        const auto take = folder.write ("take.wav", strokes ({ { 4000, 0.9f } }, 24000));
        hostProcess.start (makeHostCommand (folder / "result.wav", { "--window", take.getFullPathName() }));
        eventually ([] { return run ("xdotool getactivewindow getwindowname") == "Velmora Strikehold"; });
        window = run ("xdotool getactivewindow");
    }

    ~RealWindow() override { hostProcess.kill(); }

    juce::String moveTo (int x, int y) const
    {
        return " mousemove --window " + window + " " + juce::String (x) + " " + juce::String (y) + " sleep 0.1 ";
    }
    void click (int x, int y, const juce::String& key = {}) const
    {
        const auto press = key.isEmpty() ? "mousedown 1 sleep 0.05 mouseup 1"
                                         : "keydown " + key + " sleep 0.1 click 1 sleep 0.5 keyup " + key;
        run ("xdotool" + moveTo (x, y) + press + " sleep 0.5");
    }

    juce::Colour pixel (int x, int y) const
    {
        const auto picture = folder / "window.png";
        run ("timeout 10 import -window " + window + " PNG24:" + picture.getFullPathName().quoted());
        return juce::ImageFileFormat::loadFrom (picture).getPixelAt (x, y);
    }

    bool gridShowsColumns (int count) const
    {
        const auto isEmpty = [this] (int column) { return pixel (15 + 17 * column, 80) == juce::Colour (0xFF06080C); };
        return eventually ([&] { return isEmpty (count) && (count == 0 || ! isEmpty (count - 1)); });
    }

    bool browserIsOpen() const
    {
        return eventually ([this] { return pixel (500, 90).getRed() > 45; });
    }

    /** Waits to hear, from now on, the sample that was named for this layer at this gain. */
    bool hears (int layer, float gain)
    {
        return eventually (
            [&]
            {
                const auto played = readSample (folder / "result.wav", 0.0);

                for (const auto& hit : played ? readProbeHits (played->buffer) : std::vector<PlayedHit>())
                    if (hit.position > std::exchange (heardUpTo, std::max (heardUpTo, hit.position))
                        && hit.layer == layer && std::abs (hit.gain - gain) < 0.01f)
                        return true;

                return false;
            });
    }

    const TempFolder folder;
    juce::ChildProcess hostProcess;
    juce::String window;
    int heardUpTo = 0;
};

TEST_F (RealWindow, aNewUserLoadsPlaysRearrangesAndClearsAKit)
{
    ASSERT_TRUE (gridShowsColumns (0));

    click (620, 35); // LOAD SAMPLE
    ASSERT_TRUE (browserIsOpen());
    click (208, 89);  // HOME
    click (400, 115); // the folder "kit"
    click (400, 115); // its first file
    ASSERT_TRUE (hears (0, 1.0f));

    run ("xdotool key shift+Down sleep 0.3 key shift+Down");
    ASSERT_TRUE (hears (2, 1.0f));
    click (312, 89); // ADD >
    click (580, 89); // LOAD
    ASSERT_TRUE (gridShowsColumns (3));
    ASSERT_TRUE (hears (2, 0.9f));

    run ("xdotool" + moveTo (15, 80) + "mousedown 1 sleep 0.2" + moveTo (30, 80) + moveTo (49, 80) + "mouseup 1");
    ASSERT_TRUE (hears (0, 0.9f));

    click (640, 90); // PHASE
    ASSERT_TRUE (hears (0, -0.9f));

    // While Alt is held the window polls the pointer, and on X11 an event can then wait until the pointer moves on.
    click (100, 120, "alt");
    run ("xdotool" + moveTo (102, 120) + moveTo (104, 120) + moveTo (106, 120));
    ASSERT_TRUE (gridShowsColumns (0));

    run ("xdotool key alt+F4");
    ASSERT_TRUE (hostProcess.waitForProcessToFinish (30000));
    const auto output = hostProcess.readAllProcessOutput();
    EXPECT_TRUE (output.startsWith ("Take:") && output.contains ("Samples: 0 loaded")) << output;

    // After its report the host unloads the plug-in, where JUCE's own singletons may still have an update pending.
    const auto complaints = output.replace ("JUCE Assertion failure in juce_AsyncUpdater", "");
    EXPECT_FALSE (complaints.contains ("JUCE Assertion") || complaints.contains ("Sanitizer")) << output;
}

TEST_F (RealWindow, aClickedListGetsTheKeysBackFromTheHostAndThenLetsThemGo)
{
    ASSERT_TRUE (gridShowsColumns (0));

    click (620, 35); // LOAD SAMPLE
    ASSERT_TRUE (browserIsOpen());
    click (208, 89);  // HOME
    click (400, 115); // the folder "kit"

    // The host takes the focus long after the press on the first file.
    const auto focusHost = " windowfocus " + window + " ";
    run ("xdotool" + moveTo (400, 115) + "mousedown 1 sleep 0.3" + focusHost + "mouseup 1 sleep 0.5");
    ASSERT_TRUE (hears (0, 1.0f));
    run ("xdotool key Down");
    ASSERT_TRUE (hears (1, 1.0f));

    // A double click can be over before the host has acted on its second press.
    run ("xdotool" + moveTo (400, 134) + "click --repeat 2 --delay 60 1 sleep 0.5 key Down");
    ASSERT_TRUE (hears (2, 1.0f));

    const auto plugin = run ("xdotool getwindowfocus -f");
    EXPECT_TRUE (eventually ([&] { return run ("xdotool" + focusHost + "sleep 0.5 getwindowfocus -f") != plugin; }));
}

// The editor is in this process, where its fade stands still. It needs the display's focus to itself, as the others do.
TEST (RealFocus, aClosedBrowserDoesNotTakeTheKeysWhileItFades)
{
    // Xlib never frees its global tables. Once JUCE had unloaded it, the leak checker would take them for lost.
    ASSERT_NE (dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE), nullptr);

    Rig rig;
    Window window (*rig.processor);
    window.editor->addToDesktop (0);
    const auto& list = *window.findAll<juce::ListBox>().front();

    const auto listHasKeysAfter = [&] (const char* button)
    {
        juce::Component::unfocusAllComponents();
        window.button (button).onClick();
        return list.hasKeyboardFocus (true);
    };

    // No window can have the focus before the window manager has shown it.
    ASSERT_TRUE (eventually ([&] { return listHasKeysAfter ("LOAD SAMPLE"); }));

    EXPECT_FALSE (listHasKeysAfter ("CANCEL"));
    EXPECT_TRUE (list.isShowing());
}

} // namespace
} // namespace strikehold::test
