#pragma once

// A group box: a frame with a caption. The controls inside it are the window's own
// children placed over it, so that the dialog manager sees them all in one tab sequence.

#include "Wnd.h"

struct TGroupBoxCtrl final : TWnd
{
    void Create(HWND Parent, int Id, std::wstring_view Caption);
};
