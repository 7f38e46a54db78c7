/*
 * Keeps one tooltip window for an owner window and gives each control window in it a tool with its
 * own text. A tool is known by the pair of FOwner and the control's handle, so Create must come
 * before SetTip. The public SetTip spreads one text over the windows a control names in HintHwnds.
 */
#include "TooltipCtrl.h"

#include "WinText.h"

#include <commctrl.h>

#include <string>

void TTooltipCtrl::Create(HWND OwnerWindow)
{
    FOwner = OwnerWindow;
    Hwnd = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, FOwner, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
    // Long hints wrap instead of running off the screen.
    SendMessageW(Hwnd, TTM_SETMAXTIPWIDTH, 0, 400);
}

void TTooltipCtrl::SetFont(HFONT Font)
{
    SendMessageW(Hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
}

void TTooltipCtrl::SetTip(const TWnd& Control, std::string_view Text)
{
    const std::wstring WideText = Wide(Text);
    for (const HWND Tool : Control.HintHwnds())
        SetTip(Tool, WideText);
}

void TTooltipCtrl::SetTip(HWND Control, const std::wstring& Text)
{
    std::wstring WideText = Text;
    TTTOOLINFOW Tool{};
    Tool.cbSize = sizeof Tool;
    // The handle itself is the tool's id, and TTF_SUBCLASS lets the tooltip watch that window's
    // mouse messages without the program relaying them.
    Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    Tool.hwnd = FOwner;
    Tool.uId = reinterpret_cast<UINT_PTR>(Control);
    Tool.lpszText = WideText.data();
    TTTOOLINFOW Known{};
    Known.cbSize = sizeof Known;
    Known.hwnd = FOwner;
    Known.uId = Tool.uId;
    // The tooltip is asked whether it knows the tool, so a repeated call changes the text instead
    // of adding a second tool.
    const bool Added = SendMessageW(Hwnd, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&Known));
    SendMessageW(Hwnd, Added ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                 reinterpret_cast<LPARAM>(&Tool));
}
