/*
 * Shows one line of text, either as a label drawn by the system or as a link painted here. Create
 * fixes the mode: only a link is owner-drawn, reports clicks and is subclassed, and OnMessage
 * steps aside for plain labels. OnDrawItem paints a link by asking UnderlineOf for a copy of the
 * font without its underline, drawing the text with that copy, and filling a line as long as
 * InkWidth finds the letters to be. A link whose font has no underline is drawn without one.
 */
#include "StaticCtrl.h"

#include "WinText.h"

#include <algorithm>

void TStaticCtrl::Create(const TCreateArgs& Args)
{
    FIsLink = Args.IsLink;
    // A caption too long for its label is cut, never wrapped onto a hidden second line.
    DWORD Style = Args.Align == TStaticAlign::Right ? SS_RIGHT : SS_LEFTNOWORDWRAP;
    // The owner-draw type takes the place of the alignment type, so Align has no effect on a link,
    // which is drawn from the left. SS_NOTIFY is what makes the control send STN_CLICKED.
    if (FIsLink)
        Style = SS_OWNERDRAW | SS_NOTIFY;
    CreateControl(Args, L"STATIC", Style);
    if (FIsLink)
        SubclassOwnWindow();
}

std::optional<LRESULT> TStaticCtrl::OnMessage(UINT Message, WPARAM /*WParam*/, LPARAM /*LParam*/)
{
    if (!FIsLink)
        return std::nullopt;
    switch (Message)
    {
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        // TRUE ends the handling; otherwise the default would put the class cursor back.
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (OnMouseDown)
            OnMouseDown(Message == WM_LBUTTONDOWN   ? VK_LBUTTON
                        : Message == WM_RBUTTONDOWN ? VK_RBUTTON
                                                    : VK_MBUTTON);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void TStaticCtrl::OnCommand(WORD Code)
{
    if (Code == STN_CLICKED && OnClicked)
        OnClicked();
}

namespace
{
// The font without its underline, and where the underline goes and how thick it is.
struct TUnderline
{
    // Null when the font has no underline, and the other two fields then mean nothing. Otherwise
    // the caller owns this font and must delete it.
    HFONT Plain = nullptr;
    int Top = 0;
    int Thickness = 1;
};

TUnderline UnderlineOf(HDC Context, HFONT Font)
{
    LOGFONTW Look{};
    GetObjectW(Font, sizeof Look, &Look);
    TUnderline Underline;
    if (!Look.lfUnderline)
        return Underline;
    Look.lfUnderline = FALSE;
    Underline.Plain = CreateFontIndirectW(&Look);
    // The metrics calls read whichever font is selected in the context, so the plain font goes in
    // first and comes out again before returning.
    const HGDIOBJ Previous = SelectObject(Context, Underline.Plain);
    OUTLINETEXTMETRICW Metrics{};
    Metrics.otmSize = sizeof Metrics;
    if (GetOutlineTextMetricsW(Context, sizeof Metrics, &Metrics) != 0)
    {
        // The underscore position is measured upwards from the baseline, so one below it is
        // negative: ascent 13 and position -2 give row 15 from the top of the text.
        Underline.Top = Metrics.otmTextMetrics.tmAscent - Metrics.otmsUnderscorePosition;
        Underline.Thickness = std::max(1, static_cast<int>(Metrics.otmsUnderscoreSize));
    }
    else
    {
        // A font without outline metrics, such as a bitmap font, gets a line one pixel thick just
        // below the baseline.
        TEXTMETRICW Text{};
        GetTextMetricsW(Context, &Text);
        Underline.Top = Text.tmAscent + 1;
    }
    SelectObject(Context, Previous);
    return Underline;
}

// How far a text's letters reach when drawn, in pixels: drawn apart in black on white
// and looked at.
int InkWidth(HDC Reference, HFONT Font, const std::wstring& Text, const RECT& Box)
{
    const int Width = Box.right - Box.left;
    const int Height = Box.bottom - Box.top;
    if (Width <= 0 || Height <= 0)
        return 0;
    BITMAPINFO Info{};
    // The negative height puts row 0 at the top, and 32 bits per pixel leave no padding between
    // rows, so a pixel's index is simply Row * Width + Column.
    Info.bmiHeader = {sizeof(BITMAPINFOHEADER), Width, -Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* Bits = nullptr;
    const HBITMAP Bitmap = CreateDIBSection(Reference, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    if (!Bitmap)
        return 0;
    const HDC Memory = CreateCompatibleDC(Reference);
    const HGDIOBJ OldBitmap = SelectObject(Memory, Bitmap);
    const HGDIOBJ OldFont = SelectObject(Memory, Font);
    RECT All{0, 0, Width, Height};
    FillRect(Memory, &All, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(Memory, TRANSPARENT);
    SetTextColor(Memory, RGB(0, 0, 0));
    DrawTextW(Memory, Text.c_str(), static_cast<int>(Text.size()), &All,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    // GDI may batch its drawing; the flush finishes it before the pixels are read straight from
    // memory.
    GdiFlush();
    const auto* Pixels = static_cast<const DWORD*>(Bits);
    int Reach = 0;
    // Each row is searched from the right edge back to the reach found so far. If row 0 has its
    // last ink at column 40, Reach is 41, and later rows look only at columns 41 and up. The mask
    // leaves out the unused high byte of each pixel.
    for (int Row = 0; Row < Height; ++Row)
        for (int Column = Width - 1; Column >= Reach; --Column)
            if ((Pixels[static_cast<size_t>(Row) * static_cast<size_t>(Width) +
                        static_cast<size_t>(Column)] &
                 0xFFFFFF) != 0xFFFFFF)
            {
                Reach = Column + 1;
                break;
            }
    // A bitmap still selected in a context cannot be deleted, so the old objects go back first.
    SelectObject(Memory, OldFont);
    SelectObject(Memory, OldBitmap);
    DeleteDC(Memory);
    DeleteObject(Bitmap);
    return Reach;
}
} // namespace

// A link draws its own underline, as long as its letters reach: under Wine the system's
// underline of an underlined font, like the measured width of the text, comes out longer
// or shorter than the letters as they are drawn.
void TStaticCtrl::OnDrawItem(const DRAWITEMSTRUCT& Item)
{
    const std::wstring Caption = Wide(Text());
    const auto Font = reinterpret_cast<HFONT>(SendMessageW(Hwnd, WM_GETFONT, 0, 0));
    const TUnderline Underline = UnderlineOf(Item.hDC, Font);
    const HFONT Shown = Underline.Plain ? Underline.Plain : Font;
    FillRect(Item.hDC, &Item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ Previous = SelectObject(Item.hDC, Shown);
    SetBkMode(Item.hDC, TRANSPARENT);
    SetTextColor(Item.hDC, GetSysColor(COLOR_WINDOWTEXT));
    RECT Box = Item.rcItem;
    DrawTextW(Item.hDC, Caption.c_str(), static_cast<int>(Caption.size()), &Box,
              DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
    if (Underline.Plain)
    {
        const int Reach = InkWidth(Item.hDC, Shown, Caption, Item.rcItem);
        // FillRect leaves out the right and bottom edges, and Reach is one past the last inked
        // column: with the box at 0 and a reach of 41, columns 0 to 40 are filled.
        const RECT Line{Box.left, Box.top + Underline.Top, Box.left + Reach,
                        Box.top + Underline.Top + Underline.Thickness};
        FillRect(Item.hDC, &Line, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    // The created font must be out of the context before it is deleted.
    SelectObject(Item.hDC, Previous);
    if (Underline.Plain)
        DeleteObject(Underline.Plain);
}
