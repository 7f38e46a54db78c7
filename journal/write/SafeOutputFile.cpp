/*
 * Writes a result under a temporary name and moves it to the final one on success. The constructor
 * opens the temporary file, the caller fills Stream and then calls Commit; if Commit is not
 * reached or throws, the destructor removes the temporary file. Failures in opening and committing
 * are reported as TOutputError.
 */
#include "SafeOutputFile.h"

#include <system_error>
#include <utility>

namespace
{

std::filesystem::path TemporaryBeside(const std::filesystem::path& Final)
{
    // The suffix follows the whole name, so result.csv becomes result.csv.part in the same folder,
    // and the rename need not cross file systems.
    std::filesystem::path Temporary = Final;
    Temporary += ".part";
    return Temporary;
}

} // namespace

std::string PathText(const std::filesystem::path& Path)
{
    const std::u8string Text = Path.u8string();
    return {Text.begin(), Text.end()};
}

bool IsSameFile(const std::filesystem::path& Left, const std::filesystem::path& Right)
{
    std::error_code Error;
    if (std::filesystem::exists(Left, Error) && std::filesystem::exists(Right, Error))
    {
        return std::filesystem::equivalent(Left, Right, Error) && !Error;
    }
    // equivalent needs existing files, so a result not yet created is compared by its resolved
    // path.
    const std::filesystem::path LeftFull = std::filesystem::weakly_canonical(Left, Error);
    const std::filesystem::path RightFull = std::filesystem::weakly_canonical(Right, Error);
    return !Error && LeftFull == RightFull;
}

TSafeOutputFile::TSafeOutputFile(std::filesystem::path Final)
    : FFinal(std::move(Final)), FTemporary(TemporaryBeside(FFinal))
{
    std::error_code Error;
    // Checked now, since otherwise the rename would fail only after all the writing.
    if (std::filesystem::is_directory(FFinal, Error))
    {
        throw TOutputError("это папка, а не файл");
    }
    FStream.open(FTemporary, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!FStream.is_open())
    {
        throw TOutputError("не удаётся создать файл «" + PathText(FTemporary) + "»");
    }
}

TSafeOutputFile::~TSafeOutputFile()
{
    if (!FCommitted)
    {
        FStream.close();
        std::error_code Ignored;
        std::filesystem::remove(FTemporary, Ignored);
    }
}

void TSafeOutputFile::Commit()
{
    FStream.flush();
    const bool Written = static_cast<bool>(FStream);
    FStream.close();
    if (!Written || FStream.fail())
    {
        throw TOutputError("ошибка записи (нет места на диске?)");
    }
    std::error_code Error;
    std::filesystem::rename(FTemporary, FFinal, Error);
    if (Error)
    {
        throw TOutputError("не удаётся переименовать в него готовый файл «" + PathText(FTemporary) +
                           "»");
    }
    FCommitted = true;
}
