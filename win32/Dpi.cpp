/*
 * Turns measures drawn at 96 DPI into screen pixels and builds the dialog fonts from the user's
 * message font. The caller owns the font it gets and has to delete it.
 */
#include "Dpi.h"

RECT TDpi::Scale(int Left, int Top, int Width, int Height) const
{
    // Position and size are rounded separately: at 120 DPI a left of 10 becomes 13 and a width of
    // 25 becomes 31, so the right edge is 44.
    const int ScaledLeft = Scale(Left);
    const int ScaledTop = Scale(Top);
    return {ScaledLeft, ScaledTop, ScaledLeft + Scale(Width), ScaledTop + Scale(Height)};
}

TDpi WindowDpi(HWND Window)
{
    const UINT Dpi = Window ? GetDpiForWindow(Window) : GetDpiForSystem();
    // A DPI of 0 means the window was not valid; the layout's own 96 is used then.
    return {Dpi != 0 ? static_cast<int>(Dpi) : USER_DEFAULT_SCREEN_DPI};
}

namespace
{
LOGFONTW MessageFont(TDpi Dpi)
{
    NONCLIENTMETRICSW Metrics{};
    Metrics.cbSize = sizeof Metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0,
                                   static_cast<UINT>(Dpi.Value)) ||
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0))
        return Metrics.lfMessageFont;
    LOGFONTW Fallback{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof Fallback, &Fallback);
    return Fallback;
}

int AverageLetterWidth(HFONT Font)
{
    HDC Screen = GetDC(nullptr);
    const HGDIOBJ Previous = SelectObject(Screen, Font);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Screen, &Metrics);
    SelectObject(Screen, Previous);
    ReleaseDC(nullptr, Screen);
    return Metrics.tmAveCharWidth;
}
} // namespace

HFONT CreateDialogFont(TDpi Dpi, const TFontLook& Look)
{
    LOGFONTW Font = MessageFont(Dpi);
    // A negative height sets the size of the characters; a positive one would set the line cell,
    // which includes the space above them.
    Font.lfHeight = -Dpi.Scale(Look.PixelHeight);
    Font.lfWidth = 0;
    Font.lfUnderline = Look.Underlined ? TRUE : FALSE;
    if (Look.WidthPercent != 100)
    {
        // The natural letter width is known only from a real font, so one is made to measure. An
        // average of 6 at 75 percent gives 5.
        HFONT Normal = CreateFontIndirectW(&Font);
        Font.lfWidth = MulDiv(AverageLetterWidth(Normal), Look.WidthPercent, 100);
        DeleteObject(Normal);
    }
    return CreateFontIndirectW(&Font);
}
