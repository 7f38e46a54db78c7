/*
 * Lays out the window as one constant table, a row for each control, and gives it out whole for
 * building the window or one entry at a time by control. Nothing is changed at run time, so the
 * references returned stay valid for the whole run.
 */
#include "JournalWindowLayout.h"

#include <algorithm>

namespace
{

using enum TJournalControl;
using TJournalControlKind::Button;
using TJournalControlKind::Edit;
using TJournalControlKind::Label;
using TJournalControlKind::List;

// Order matters: a label with an accelerator passes the focus to the control after it, so each
// such caption stands just before its field or list. Column plus span must not exceed 3, and the
// list's row 7 must match JournalStretchRow. Extra entries fail to compile, but missing ones would
// leave empty entries at the end.
constexpr std::array<TJournalControlInfo, JournalControlCount> Layout = {{
    {JournalCaption, Label, "Журнал:", "", 0, 0, 1},
    {JournalName, Label, "", "Журнал", 0, 1, 1},
    {OpenButton, Button, "&Открыть журнал…", "Открыть журнал", 0, 2, 1},
    {CatalogueName, Label, "Каталог марок: …", "Каталог марок", 1, 0, 2},
    {CatalogueButton, Button, "&Другой каталог…", "Другой каталог марок", 1, 2, 1},
    {LoadsName, Label, "Нагрузки: …", "Список нагрузок", 2, 0, 2},
    {LoadsButton, Button, "Список &нагрузок…", "Другой список нагрузок", 2, 2, 1},
    {Progress, TJournalControlKind::Progress, "", "Ход проверки", 3, 0, 2},
    {CancelButton, Button, "От&мена", "Отменить проверку", 3, 2, 1},
    {AllowanceCaption, Label, "Запас на &разделку, %:", "", 4, 0, 1},
    {Allowance, Edit, "", "Запас на разделку, %", 4, 1, 1},
    {Summary, Label, "", "Итог проверки", 5, 0, 3},
    {FailuresCaption, Label, "Строки с о&шибками:", "", 6, 0, 3},
    {Failures, List, "", "Строки с ошибками", 7, 0, 3},
    {Status, Label, "", "Состояние", 8, 0, 2},
    {DiagramButton, Button, "С&хема", "Однолинейная схема", 8, 2, 1},
    {ReportButton, Button, "О&тчёт", "Отчёт", JournalButtonRow, 0, 1},
    {SaveButton, Button, "&Сохранить результат…", "Сохранить результат", JournalButtonRow, 1, 1},
    {CloseButton, Button, "&Закрыть", "Закрыть", JournalButtonRow, 2, 1},
}};

} // namespace

const std::array<TJournalControlInfo, JournalControlCount>& JournalWindowLayout()
{
    return Layout;
}

const TJournalControlInfo& JournalControlInfo(TJournalControl Control)
{
    // The result is dereferenced without comparing it to the end, so every control asked for must
    // have an entry in the table.
    return *std::find_if(Layout.begin(), Layout.end(),
                         [Control](const TJournalControlInfo& Info)
                         { return Info.Control == Control; });
}
