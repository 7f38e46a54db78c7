#include "JournalProgram.h"

#include "JournalWindow.h"
#include "MessageLoop.h"

int RunJournalWindow(const TJournalStart& Start, int ShowCommand)
{
    TJournalWindow Window;
    Window.Create();
    Window.Show(ShowCommand);
    if (!Start.Journal.empty())
        Window.Open(Start.Journal);
    return RunMessageLoop(Window.Hwnd(),
                          [&Window](const MSG& Message) { return Window.HandleKey(Message); });
}
