#pragma once

// What the form's rules ask of a window: only what every toolkit can do. A front end
// implements it over its own controls, created from the layout table.
//
// Every call here is a program write. A front end must never report such a write back
// as a user change; the rules ignore any that arrive while they write, so a front end
// that cannot tell the two apart still behaves.

#include "FormControl.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

class TFormView
{
public:
    virtual ~TFormView() = default;

    // An edit's or a combo box's text, UTF-8. Setting the text of a drop-down list
    // selects the item with that text, or no item when none has it.
    virtual std::string Text(TControl Control) const = 0;
    virtual void SetText(TControl Control, std::string_view Text) = 0;

    // The selected item of a list or a radio group; -1 for none.
    virtual int ItemIndex(TControl Control) const = 0;
    virtual void SetItemIndex(TControl Control, int Index) = 0;

    // Replaces all items of a list.
    virtual void SetItems(TControl Control, std::span<const std::string> Items) = 0;

    virtual bool Checked(TControl Control) const = 0;
    virtual void SetChecked(TControl Control, bool Checked) = 0;

    virtual void SetEnabled(TControl Control, bool Enabled) = 0;
    virtual void SetHint(TControl Control, std::string_view Hint) = 0;

    // The status bar's one text; empty clears it.
    virtual void SetStatusText(std::string_view Text) = 0;

    // Opens the popup menu at the mouse position.
    virtual void ShowPopupMenu() = 0;

    // Closes the window; the front end then calls FormClose.
    virtual void CloseWindow() = 0;

    // Operating-system services.
    virtual std::filesystem::path ExecutableDirectory() const = 0;
    virtual void OpenFile(const std::filesystem::path& File) = 0;
    virtual void OpenAddress(std::string_view Address) = 0; // a web page or "mailto:"
    virtual void CopyToClipboard(std::string_view Text) = 0;
};
