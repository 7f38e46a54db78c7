#include "HelpFailure.h"

#include <system_error>

namespace
{
std::string Utf8Path(const std::filesystem::path& Path)
{
    const std::u8string Text = Path.u8string();
    return {Text.begin(), Text.end()};
}
} // namespace

std::string HelpFailureText(const std::filesystem::path& Help)
{
    // The path on a line of its own, to be read or copied whole.
    std::error_code Error;
    if (!std::filesystem::is_regular_file(Help, Error))
        return "Справка не открылась: нет файла справки\n" + Utf8Path(Help);
    return "Справка не открылась: в системе не задана программа для просмотра страниц HTML "
           "(браузер).\nФайл справки — страница HTML, её можно открыть в браузере:\n" +
           Utf8Path(Help);
}
