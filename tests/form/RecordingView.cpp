#include "RecordingView.h"

#include <algorithm>

namespace
{
bool IsChooseOnlyList(TControl Control)
{
    const TControlKind Kind = LayoutRow(Control).Kind;
    return Kind == TControlKind::DropDownList || Kind == TControlKind::OwnerDrawList;
}
} // namespace

TRecordingView::TRecordingView()
{
    // The controls as the layout creates them.
    for (const TLayoutRow& Row : FormLayout)
    {
        TControlState& State = Controls[Row.Name];
        // Only edits start with their caption as text; a list's starting text stays empty even
        // when the layout selects an item.
        if (Row.Kind == TControlKind::Edit)
            State.Text = std::string(Row.Caption);
        State.Items.assign(Row.Items.begin(), Row.Items.end());
        State.ItemIndex = Row.ItemIndex;
    }
}

std::string TRecordingView::Shown(TControl Control) const
{
    const TControlState& State = Controls.at(Control);
    // A choose-only list shows the item at its index, whatever Text holds. Index -1 gives an empty
    // string, and an index past the end throws from at().
    if (IsChooseOnlyList(Control))
        return State.ItemIndex < 0 ? std::string() : State.Items.at(State.ItemIndex);
    return State.Text;
}

void TRecordingView::Type(TControl Control, const std::string& Text)
{
    // Stored before the rules are told, so a handler that reads the control back gets the new
    // text. ItemIndex is left alone.
    Controls[Control].Text = Text;
    Rules->Changed(Control);
}

void TRecordingView::Choose(TControl List, const std::string& Item)
{
    const auto& Items = Controls[List].Items;
    const auto Found = std::find(Items.begin(), Items.end(), Item);
    // The first of equal items wins: choosing "b" from "a", "b", "b" gives index 1. An unknown
    // item gives -1.
    ChooseIndex(List, Found == Items.end() ? -1 : static_cast<int>(Found - Items.begin()));
}

void TRecordingView::ChooseIndex(TControl List, int Index)
{
    TControlState& State = Controls[List];
    State.ItemIndex = Index;
    // An index outside the items is still stored, but the old Text remains.
    if (Index >= 0 && Index < static_cast<int>(State.Items.size()))
        State.Text = State.Items[Index];
    Rules->Changed(List);
}

void TRecordingView::Check(TControl Box, bool IsChecked)
{
    Controls[Box].Checked = IsChecked;
    Rules->Changed(Box);
}

void TRecordingView::Enter(TControl Control)
{
    Rules->Entered(Control);
}

std::string TRecordingView::Text(TControl Control) const
{
    return Shown(Control);
}

void TRecordingView::SetText(TControl Control, std::string_view Text)
{
    Record("SetText", Control, Text);
    TControlState& State = Controls[Control];
    State.Text = std::string(Text);
    if (IsChooseOnlyList(Control))
    {
        // Text that matches no item deselects the list, so it then shows as empty.
        const auto Found = std::find(State.Items.begin(), State.Items.end(), Text);
        State.ItemIndex =
            Found == State.Items.end() ? -1 : static_cast<int>(Found - State.Items.begin());
    }
    Echo(Control);
}

int TRecordingView::ItemIndex(TControl Control) const
{
    return Controls.at(Control).ItemIndex;
}

void TRecordingView::SetItemIndex(TControl Control, int Index)
{
    Record("SetItemIndex", Control, std::to_string(Index));
    TControlState& State = Controls[Control];
    State.ItemIndex = Index;
    if (Index >= 0 && Index < static_cast<int>(State.Items.size()))
        State.Text = State.Items[Index];
    Echo(Control);
}

void TRecordingView::ReplaceItems(TControl Control, std::span<const std::string> Items)
{
    Record("SetItems", Control, std::to_string(Items.size()));
    TControlState& State = Controls[Control];
    State.Items.assign(Items.begin(), Items.end());
    // The old index could point at a different item or past the new end. Text is kept, and the
    // rules get no echo.
    State.ItemIndex = -1;
}

bool TRecordingView::Checked(TControl Control) const
{
    return Controls.at(Control).Checked;
}

void TRecordingView::SetChecked(TControl Control, bool IsChecked)
{
    Record("SetChecked", Control, IsChecked ? "1" : "0");
    Controls[Control].Checked = IsChecked;
    Echo(Control);
}

void TRecordingView::SetEnabled(TControl Control, bool Enabled)
{
    Record("SetEnabled", Control, Enabled ? "1" : "0");
    Controls[Control].Enabled = Enabled;
}

void TRecordingView::SetHint(TControl Control, std::string_view Hint)
{
    Record("SetHint", Control, Hint);
    Controls[Control].Hint = std::string(Hint);
}

void TRecordingView::SetStatusText(std::string_view Text)
{
    Record("SetStatusText", TControl::SttsBr, Text);
    Status = std::string(Text);
}

void TRecordingView::ShowPopupMenu()
{
    ++PopupsShown;
}

void TRecordingView::CloseWindow()
{
    ++CloseRequests;
}

std::filesystem::path TRecordingView::ExecutableDirectory() const
{
    return ProgramFolder;
}

void TRecordingView::OpenHtmlPage(const std::filesystem::path& Page, std::function<void()> Failed)
{
    Opened.push_back(Page.generic_string());
    if (!PagesOpen)
        Failed();
}

void TRecordingView::ShowError(std::string_view Title, std::string_view Text)
{
    Errors.push_back(std::string(Title) + "\n" + std::string(Text));
}

void TRecordingView::OpenAddress(std::string_view Address)
{
    Opened.emplace_back(Address);
}

void TRecordingView::CopyToClipboard(std::string_view Text)
{
    Clipboard = std::string(Text);
}

void TRecordingView::Record(std::string_view Call, TControl Control, std::string_view Value)
{
    // Disabling a control logs "SetEnabled", its name and "0"; an empty value leaves a trailing
    // space.
    Log.push_back(std::string(Call) + " " + std::string(ControlName(Control)) + " " +
                  std::string(Value));
}

void TRecordingView::Echo(TControl Control)
{
    // A handler may write again and re-enter here; its log entries follow the one that caused
    // them.
    if (EchoWrites && Rules != nullptr)
        Rules->Changed(Control);
}
