// Adds what JUCE's accessibility code uses and MinGW's header lacks.
#pragma once

#include_next <uiautomation.h>

constexpr long UIA_IsReadOnlyAttributeId = 40015, UIA_CaretPositionAttributeId = 40038;

enum CaretPosition
{
    CaretPosition_Unknown,
    CaretPosition_EndOfLine,
    CaretPosition_BeginningOfLine
};

struct ISelectionProvider2 : ISelectionProvider
{
    // These four follow the inherited methods in the vtable. Their order and signatures are the
    // binary interface that other processes' calls rely on, so neither may change.
    virtual HRESULT STDMETHODCALLTYPE get_FirstSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LastSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ItemCount (int*) = 0;
};

// Ties the interface to its identifier, so that __uuidof works on it under MinGW.
__CRT_UUID_DECL (ISelectionProvider2, 0x14f68475, 0xee1c, 0x44f6, 0xa8, 0x69, 0xd2, 0x39, 0x38, 0x1f, 0x0f, 0xe7)
