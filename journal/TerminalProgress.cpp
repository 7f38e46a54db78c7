/*
 * Shows a running count of journal records on one terminal line and wipes it at the end. Callback
 * hands out a function that calls Show, which limits how often the line is redrawn.
 */
#include "TerminalProgress.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{

// Short runs show nothing; then a new figure five times a second.
constexpr std::chrono::milliseconds FirstShow(500);
constexpr std::chrono::milliseconds ShowEvery(200);

bool IsTerminal(std::FILE* File)
{
#ifdef _WIN32
    return _isatty(_fileno(File)) != 0;
#else
    return isatty(fileno(File)) != 0;
#endif
}

} // namespace

// FShown starts equal to FStart, so the first figure waits only for FirstShow.
TTerminalProgress::TTerminalProgress(std::ostream& Stream, std::FILE* Terminal)
    : FStream(Stream), FTerminal(Terminal != nullptr && IsTerminal(Terminal)),
      FStart(std::chrono::steady_clock::now()), FShown(FStart)
{
}

TJournalProgress TTerminalProgress::Callback()
{
    if (!FTerminal)
    {
        return {};
    }
    // Captures this, so the object must outlive the callback.
    return [this](std::size_t Records, bool Done) { Show(Records, Done); };
}

void TTerminalProgress::Show(std::size_t Records, bool Done)
{
    if (Done)
    {
        if (FAnyShown)
        {
            // Blanks cover the old text, and the second return leaves the cursor at the line's
            // start.
            FStream << "\r                                        \r" << std::flush;
            FAnyShown = false;
        }
        return;
    }
    const auto Now = std::chrono::steady_clock::now();
    if (Now - FStart < FirstShow || Now - FShown < ShowEvery)
    {
        return;
    }
    FShown = Now;
    FAnyShown = true;
    // The return overwrites the previous figure; without a newline the flush is needed to show it
    // promptly.
    FStream << "\rПрочитано строк журнала: " << Records << std::flush;
}
