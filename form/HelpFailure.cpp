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
    const std::string Quoted = "«" + Utf8Path(Help) + "»";
    std::error_code Error;
    if (!std::filesystem::is_regular_file(Help, Error))
        return "Справка не открылась: нет файла справки\n" + Quoted + ".";
    return "Справка не открылась: в системе не задана программа для просмотра страниц HTML "
           "(браузер). Файл справки — страница HTML, её можно открыть в браузере:\n" +
           Quoted + ".";
}
