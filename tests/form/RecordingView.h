#pragma once

// A window with no toolkit for the form's rules: it keeps what the rules write into
// each control, records every call in order, and plays the user's part (typing,
// choosing, clicking) by changing a control and telling the rules.

#include "FormLayout.h"
#include "FormRules.h"
#include "FormView.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct TControlState
{
    std::string Text;
    int ItemIndex = -1;
    std::vector<std::string> Items;
    bool Checked = false;
    bool Enabled = true;
    std::string Hint;
};

class TRecordingView final : public TFormView
{
public:
    TRecordingView();

    // The rules to tell of user changes; with EchoWrites, every program write is told
    // to them as a change too, as a toolkit that cannot tell the two apart would.
    TFormRules* Rules = nullptr;
    bool EchoWrites = false;

    std::map<TControl, TControlState> Controls;
    std::vector<std::string> Log; // "SetText EdtCurrent 7,597", in call order
    std::string Status;
    std::vector<std::string> Opened;                     // files and addresses
    std::filesystem::path ProgramFolder = "/opt/korvel"; // ExecutableDirectory's
    bool PagesOpen = true;                               // false: the system opens no HTML page
    std::vector<std::string> Errors; // message boxes: the title, a line end, the text
    std::string Clipboard;
    int PopupsShown = 0;
    int CloseRequests = 0;

    const TControlState& operator[](TControl Control) const { return Controls.at(Control); }
    // The shown text of a list (its selected item's) or of an edit.
    std::string Shown(TControl Control) const;

    // The user's part: each changes the control as a toolkit would, then tells the rules.
    void Type(TControl Control, const std::string& Text);
    void Choose(TControl List, const std::string& Item);
    void ChooseIndex(TControl List, int Index);
    void Check(TControl Box, bool Checked);
    void Enter(TControl Control);

    // TFormView.
    std::string Text(TControl Control) const override;
    void SetText(TControl Control, std::string_view Text) override;
    int ItemIndex(TControl Control) const override;
    void SetItemIndex(TControl Control, int Index) override;
    bool Checked(TControl Control) const override;
    void SetChecked(TControl Control, bool Checked) override;
    void SetEnabled(TControl Control, bool Enabled) override;
    void SetHint(TControl Control, std::string_view Hint) override;
    void SetStatusText(std::string_view Text) override;
    void ShowPopupMenu() override;
    void ShowError(std::string_view Title, std::string_view Text) override;
    void CloseWindow() override;
    std::filesystem::path ExecutableDirectory() const override;
    void OpenHtmlPage(const std::filesystem::path& Page, std::function<void()> Failed) override;
    void OpenAddress(std::string_view Address) override;
    void CopyToClipboard(std::string_view Text) override;

protected:
    void ReplaceItems(TControl Control, std::span<const std::string> Items) override;

private:
    void Record(std::string_view Call, TControl Control, std::string_view Value);
    void Echo(TControl Control);
};
