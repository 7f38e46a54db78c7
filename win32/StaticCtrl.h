#pragma once

// A label; as a link it notifies clicks and mouse buttons, shows the hand cursor and
// draws itself (its underline as long as its text).

#include "Wnd.h"

enum class TStaticAlign
{
    Left,
    Right,
};

class TStaticCtrl final : public TWnd
{
public:
    struct TCreateArgs : TControlArgs
    {
        TStaticAlign Align = TStaticAlign::Left;
        bool IsLink = false;
    };

    // Links only: a left click, and any mouse button going down (VK_LBUTTON, VK_RBUTTON,
    // VK_MBUTTON).
    std::function<void()> OnClicked;
    std::function<void(int Button)> OnMouseDown;

    void Create(const TCreateArgs& Args);
    bool IsLink() const { return FIsLink; }
    void OnCommand(WORD Code) override;
    void OnDrawItem(const DRAWITEMSTRUCT& Item) override;

protected:
    std::optional<LRESULT> OnMessage(UINT Message, WPARAM WParam, LPARAM LParam) override;

private:
    bool FIsLink = false;
};
