#pragma once

// The dialog fonts of a window at its DPI: each look made once when first asked for, all
// deleted together when the DPI changes or the window goes.

#include "Dpi.h"

#include <string_view>
#include <utility>
#include <vector>

class TDialogFonts final
{
public:
    TDialogFonts() = default;
    ~TDialogFonts();
    TDialogFonts(const TDialogFonts&) = delete;
    TDialogFonts& operator=(const TDialogFonts&) = delete;

    // Forgets (deletes) every font made for the former DPI.
    void SetDpi(TDpi Dpi);
    HFONT Get(const TFontLook& Look);
    // The system's face can be wider than the one a layout was drawn with: Look, or a
    // narrower version of it, the first that fits Text into Width, down to three quarters
    // of its letter width.
    HFONT Fitting(TFontLook Look, std::wstring_view Text, int Width);

private:
    void Clear();

    TDpi FDpi;
    std::vector<std::pair<TFontLook, HFONT>> FFonts;
};

// The width of a text in a font, in pixels.
int TextExtent(HFONT Font, std::wstring_view Text);
