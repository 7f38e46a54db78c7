/*
 * Keeps COM initialised around the whole life of the journal window, from its creation through its
 * message loop to its destruction.
 */
#include "JournalProgram.h"

#include "JournalWindow.h"
#include "MessageLoop.h"

#include <objbase.h>

namespace
{
int RunWindow(const TJournalStart& Start, int ShowCommand)
{
    // As a local of this function, the window is destroyed before the caller reaches
    // CoUninitialize.
    TJournalWindow Window;
    Window.Create();
    Window.Show(ShowCommand);
    if (!Start.Journal.empty())
        Window.Open(Start.Journal);
    return RunMessageLoop(Window.Hwnd(),
                          [&Window](const MSG& Message) { return Window.HandleKey(Message); });
}
} // namespace

int RunJournalWindow(const TJournalStart& Start, int ShowCommand)
{
    // The file dialogs and the accessibility service want COM on the window's thread.
    const HRESULT Com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const int Code = RunWindow(Start, ShowCommand);
    // S_FALSE counts as success and needs its CoUninitialize too; after a failure there is nothing
    // to balance.
    if (SUCCEEDED(Com))
        CoUninitialize();
    return Code;
}
