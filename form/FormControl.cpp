/*
 * Looks names up in the layout table, except Frm, which has no row; None gives an empty view.
 */
#include "FormControl.h"

#include "FormLayout.h"

std::string_view ControlName(TControl Control)
{
    if (Control == TControl::Frm)
        return "Frm";
    if (const TLayoutRow* Row = FindLayoutRow(Control))
        return Row->ObjectName;
    return {};
}
