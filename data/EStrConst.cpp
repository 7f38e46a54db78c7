/*
 * Turns a one-byte error code into a Russian sentence through a single switch. Each call returns
 * its own string, so callers share no buffer and may keep or change the result.
 */
#include "EStrConst.h"

std::string ErrorStrings(std::uint8_t ErrorIndex)
{
    switch (ErrorIndex)
    {
    case KVETooBigDigitCount:
        return "Слишком большое количество знаков после запятой";
    case KVEConvert:
        return "Введенное значение не является числом";
    case KVEInvalidOp:
        return "Неверные данные для расчета";
    case KVEDivByZero:
        return "Это значение не может быть равным нулю";
    case KVETooSmallCoreTemp:
        return "Недопустимо маленькая максимальная температура жилы";
    case KVETooBigCurrent:
        return "Недопустимо большая нагрузка на кабель";
    case KVETooBigEnvTemp:
        return "Слишком высокая температура окружающей среды";
    case KVETooBigSection:
        return "Максимальное сечение кабеля 240 кв.мм";
    case KVEInOut:
        return "Не возможно прочесть файл \"Cable.SDB\"";
    case KVECableNotFound:
        return "Такого кабеля в базе данных нет";
    default:
        // Code 0, which StrToNum returns for success, also ends here, as do gaps in the numbering
        // such as 2 to 8.
        return {};
    }
}
