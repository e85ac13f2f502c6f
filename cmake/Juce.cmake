# Finds JUCE and compiles its modules once, as the library strikehold_juce.

set(STRIKEHOLD_JUCE_DIR "" CACHE PATH "A folder holding JUCE 8.0.6; leave empty to download it")

if(STRIKEHOLD_JUCE_DIR)
    add_subdirectory("${STRIKEHOLD_JUCE_DIR}" juce EXCLUDE_FROM_ALL SYSTEM)
else()
    include(FetchContent)
    FetchContent_Declare(JUCE
        GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 8.0.6 GIT_SHALLOW ON SYSTEM)
    FetchContent_MakeAvailable(JUCE)
endif()

set(windows_media_default OFF)
if(MSVC)
    set(windows_media_default ON)
endif()
option(STRIKEHOLD_WINDOWS_MEDIA "Decode MP3 with Windows Media instead of JUCE's own reader" ${windows_media_default})

add_library(strikehold_juce STATIC)

# A JUCE module hands its sources to every target that links it. Taking them away leaves a module its headers,
# definitions and system libraries.
foreach(module IN ITEMS core events data_structures graphics gui_basics gui_extra
                        audio_basics audio_formats audio_processors dsp audio_plugin_client)
    get_target_property(sources juce_${module} INTERFACE_SOURCES)
    set_target_properties(juce_${module} PROPERTIES INTERFACE_SOURCES "")
    if(sources)
        target_sources(strikehold_juce PRIVATE ${sources})
    endif()
    target_link_libraries(strikehold_juce PUBLIC juce::juce_${module})
endforeach()

target_link_libraries(strikehold_juce PUBLIC juce::juce_recommended_config_flags)

target_compile_definitions(strikehold_juce PUBLIC
    JUCE_DSP_ENABLE_SNAP_TO_ZERO=0 # rounding filter states after each block would make the output depend on block sizes
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1
    JUCE_USE_WINDOWS_MEDIA_FORMAT=$<BOOL:${STRIKEHOLD_WINDOWS_MEDIA}>
    JUCE_USE_MP3AUDIOFORMAT=$<NOT:$<BOOL:${STRIKEHOLD_WINDOWS_MEDIA}>>)

# Debian's copy of JUCE comes without the bundled codecs.
if(NOT EXISTS "${JUCE_MODULES_DIR}/juce_audio_formats/codecs/flac/all.h")
    target_link_libraries(strikehold_juce PUBLIC FLAC vorbisenc vorbisfile vorbis ogg png jpeg z)
endif()

# Gives hosts a version text with a suffix. juce_add_plugin's VERSION must stay numeric: the version code and
# the Windows version resource are made from it.
function(strikehold_set_version_text target text)
    foreach(property IN ITEMS COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS)
        get_target_property(definitions ${target} ${property})
        list(TRANSFORM definitions REPLACE "^JucePlugin_VersionString=.*" "JucePlugin_VersionString=\"${text}\"")
        set_target_properties(${target} PROPERTIES ${property} "${definitions}")
    endforeach()
endfunction()
