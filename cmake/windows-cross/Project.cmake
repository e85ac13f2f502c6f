# What the cross build adds to the project. The "windows" preset has CMake read this right after project().

set(cross "${CMAKE_CURRENT_LIST_DIR}")

include_directories(SYSTEM "${cross}/include" "${windows_deps}/codecs/include")
link_directories("${windows_deps}/codecs/lib")
add_compile_definitions(NTDDI_VERSION=0x0A000008 FLAC__NO_DLL)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include cstring>")

# Debian's GoogleTest libraries are for Linux; its sources are for anyone.
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)

function(strikehold_finish_cross_build)
    target_sources(strikehold_juce PRIVATE "${cross}/CallOnce.cpp")

    # JUCE asks for these with pragmas, which only Microsoft's linker hears.
    target_link_libraries(strikehold_juce PUBLIC
        wininet ws2_32 version shlwapi winmm dbghelp imm32 comctl32 dwmapi dwrite d2d1 dxgi d3d11 dcomp dxguid sapi)
    target_link_options(juce_vst3_helper PRIVATE -municode)

    get_target_property(company_name Strikehold JUCE_COMPANY_NAME)
    get_target_property(product_name Strikehold JUCE_PRODUCT_NAME)
    configure_file("${cross}/Plugin.rc.in" Plugin.rc)
    configure_file("${cross}/Program.rc.in" Program.rc)

    # Microsoft's linker would add the manifest by itself.
    set_target_properties(Strikehold_rc_lib PROPERTIES SOURCES "${PROJECT_BINARY_DIR}/Plugin.rc")
    foreach(program IN ITEMS strikehold-host unit-tests plugin-tests)
        target_sources(${program} PRIVATE "${PROJECT_BINARY_DIR}/Program.rc")
    endforeach()
endfunction()

enable_language(RC)
cmake_language(DEFER CALL strikehold_finish_cross_build)
