/*
 * Keeps the fonts made for one DPI in a list searched by look, and measures text with them. The
 * handles given out stay owned here and die at the next SetDpi or with the object, so controls
 * need new ones after a DPI change.
 */
#include "DialogFonts.h"

TDialogFonts::~TDialogFonts()
{
    Clear();
}

void TDialogFonts::SetDpi(TDpi Dpi)
{
    Clear();
    FDpi = Dpi;
}

HFONT TDialogFonts::Get(const TFontLook& Look)
{
    for (const auto& [Known, Font] : FFonts)
        if (Known == Look)
            return Font;
    const HFONT Font = CreateDialogFont(FDpi, Look);
    FFonts.emplace_back(Look, Font);
    return Font;
}

HFONT TDialogFonts::Fitting(TFontLook Look, std::wstring_view Text, int Width)
{
    constexpr int NarrowestPercent = 75;
    constexpr int PercentStep = 5;
    HFONT Font = Get(Look);
    // The width goes from 100 through 95 down to 75 percent; at 75 the font is returned even if
    // the text is still too wide. Each width tried stays in the list.
    while (TextExtent(Font, Text) > Width && Look.WidthPercent > NarrowestPercent)
    {
        Look.WidthPercent -= PercentStep;
        Font = Get(Look);
    }
    return Font;
}

void TDialogFonts::Clear()
{
    for (const auto& Entry : FFonts)
        DeleteObject(Entry.second);
    FFonts.clear();
}

int TextExtent(HFONT Font, std::wstring_view Text)
{
    HDC Screen = GetDC(nullptr);
    const HGDIOBJ Previous = SelectObject(Screen, Font);
    SIZE Extent{};
    GetTextExtentPoint32W(Screen, Text.data(), static_cast<int>(Text.size()), &Extent);
    SelectObject(Screen, Previous);
    ReleaseDC(nullptr, Screen);
    return static_cast<int>(Extent.cx);
}
