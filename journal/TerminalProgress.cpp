/*
 * Keeps one terminal line up to date with the number of journal lines read. Callback hands out a
 * function that passes each step to Show, which drops steps that come too early or too close
 * together, rewrites the line in place after a carriage return and wipes it on a Done step.
 * FShownLength carries the width of the standing line between calls, so that the next text or the
 * wipe covers it.
 */
#include "TerminalProgress.h"

#include "SheetReadText.h"

#include <algorithm>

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

// Characters on the terminal: UTF-8's lead bytes.
std::size_t Characters(std::string_view Text)
{
    // Continuation bytes (10xxxxxx) are skipped: «строк» takes ten bytes but counts as 5, the
    // columns it fills.
    return static_cast<std::size_t>(std::count_if(
        Text.begin(), Text.end(),
        [](char Byte) { return (static_cast<unsigned char>(Byte) & 0xC0U) != 0x80U; }));
}

} // namespace

std::string TerminalProgressText(const TJournalProgressStep& Step,
                                 std::chrono::milliseconds Elapsed)
{
    std::string Text = "Прочитано строк журнала: " + std::to_string(Step.Records);
    if (const std::string Sheet = SheetReadText(Step, Elapsed); !Sheet.empty())
    {
        Text += ", " + Sheet;
    }
    return Text;
}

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
    // The callback holds this object by pointer, so the object must outlive it and must not move.
    return [this](const TJournalProgressStep& Step) { Show(Step); };
}

void TTerminalProgress::Show(const TJournalProgressStep& Step)
{
    // Done comes before the time limits, so the line is wiped however recently it was drawn.
    if (Step.Done)
    {
        if (FShownLength > 0)
        {
            FStream << '\r' << std::string(FShownLength, ' ') << '\r' << std::flush;
            FShownLength = 0;
        }
        return;
    }
    const auto Now = std::chrono::steady_clock::now();
    if (Now - FStart < FirstShow || Now - FShown < ShowEvery)
    {
        return;
    }
    FShown = Now;
    const std::string Text = TerminalProgressText(
        Step, std::chrono::duration_cast<std::chrono::milliseconds>(Now - FStart));
    // A shorter line than the one before would leave its tail standing.
    const std::size_t Length = Characters(Text);
    // After 43 characters, a text of 40 gets 3 blanks; a longer one gets none.
    FStream << '\r' << Text << std::string(FShownLength > Length ? FShownLength - Length : 0, ' ')
            << std::flush;
    FShownLength = Length;
}
