#pragma once

// What the form's rules ask of a window: only what every toolkit can do. A front end
// implements it over its own controls, created from the layout table.
//
// The promises every front end keeps (tests/ViewPromises.h checks them against each):
// - A call here is a program write, and a program write is never reported back as a
//   user change: no other control changes because of it. (The rules also ignore any
//   change that arrives while they write, so a slip costs no wrong value.)
// - What is written reads back as written, as each call below says.
// - The decisions that are the same in every window are taken here or in the rules, not
//   by a front end: an editable combo box keeps its text when its list is refilled
//   (SetItems below); the hints a control starts with are the rules' to set, from the
//   layout table; the address to open is made whole by OpenableAddress (OpenableAddress.h);
//   the help is an HTML page, whatever its file's name (OpenHtmlPage).

#include "FormControl.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class TFormView
{
public:
    virtual ~TFormView() = default;

    // An edit's or a combo box's text, UTF-8. An edit and an editable combo box show
    // exactly the text set. Setting the text of a drop-down list selects the item with
    // exactly that text (letter case counts), or no item when none has it; a list with
    // no item selected reads back "".
    virtual std::string Text(TControl Control) const = 0;
    virtual void SetText(TControl Control, std::string_view Text) = 0;

    // The selected item of a list or a radio group; -1 for none. A list reads back the
    // text of the item selected.
    virtual int ItemIndex(TControl Control) const = 0;
    virtual void SetItemIndex(TControl Control, int Index) = 0;

    // Replaces all items of a list and selects none. An editable combo box keeps the
    // text it showed; a drop-down list then reads back "".
    void SetItems(TControl Control, std::span<const std::string> Items);

    // A check box's state reads back as set.
    virtual bool Checked(TControl Control) const = 0;
    virtual void SetChecked(TControl Control, bool Checked) = 0;

    virtual void SetEnabled(TControl Control, bool Enabled) = 0;
    // A control's hint. The pointer shows it only over a control whose layout row has
    // ShowHint; the others keep it for a screen reader, or not at all.
    virtual void SetHint(TControl Control, std::string_view Hint) = 0;

    // The status bar's one text; empty clears it.
    virtual void SetStatusText(std::string_view Text) = 0;

    // Opens the popup menu at the mouse position.
    virtual void ShowPopupMenu() = 0;

    // A message box of an error over the window, with one OK button, waited for.
    virtual void ShowError(std::string_view Title, std::string_view Text) = 0;

    // Closes the window; the front end then calls FormClose.
    virtual void CloseWindow() = 0;

    // Operating-system services.
    virtual std::filesystem::path ExecutableDirectory() const = 0;
    // Opens a local HTML page in the browser, whatever its file's extension says. When the
    // system cannot (no such file, no program for the page), Failed is called on the
    // window's thread: at once, or when the system's launcher gives up.
    virtual void OpenHtmlPage(const std::filesystem::path& Page, std::function<void()> Failed) = 0;
    // Opens OpenableAddress(Address): a web page, or a "mailto:" address; a failure to
    // open is not reported.
    virtual void OpenAddress(std::string_view Address) = 0;
    virtual void CopyToClipboard(std::string_view Text) = 0;

protected:
    // Replaces all items of a list and selects none; what an editable combo box shows
    // afterwards is SetItems' business.
    virtual void ReplaceItems(TControl Control, std::span<const std::string> Items) = 0;
};
