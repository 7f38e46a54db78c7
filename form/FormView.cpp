#include "FormView.h"

#include "FormLayout.h"

#include <string>

void TFormView::SetItems(TControl Control, std::span<const std::string> Items)
{
    // The value typed or set in an editable box stays when only its suggestions change
    // (the register's temperatures).
    if (LayoutRow(Control).Kind != TControlKind::ComboBox)
    {
        ReplaceItems(Control, Items);
        return;
    }
    const std::string Kept = Text(Control);
    ReplaceItems(Control, Items);
    SetText(Control, Kept);
}
