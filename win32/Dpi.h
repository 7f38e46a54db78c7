#pragma once

// The layout is drawn at 96 dots per inch; on a finer screen every position, size and
// font grows in proportion.

#include <windows.h>

struct TDpi
{
    int Value = USER_DEFAULT_SCREEN_DPI;

    int Scale(int Pixels) const { return MulDiv(Pixels, Value, USER_DEFAULT_SCREEN_DPI); }
    RECT Scale(int Left, int Top, int Width, int Height) const;
};

// The DPI of the monitor a window is on (of the primary monitor for no window).
TDpi WindowDpi(HWND Window);

struct TFontLook
{
    int PixelHeight = 11; // at 96 DPI
    bool Underlined = false;
    int WidthPercent = 100; // of the face's own letter width

    bool operator==(const TFontLook&) const = default;
};

// The system's dialog face (the message font of the user's settings) in the layout's
// size, so that every caption keeps to the room the layout gives it.
HFONT CreateDialogFont(TDpi Dpi, const TFontLook& Look);
