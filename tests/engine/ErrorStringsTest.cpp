// The messages of the error codes.

#include "EStrConst.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// Codes with a message are compared with their exact text, and the remaining codes must give an
// empty string.
TEST(ErrorStringsTest, GivesTheMessageOfEveryCodeAndNothingElse)
{
    const std::map<int, std::string> Messages = {
        {KVETooBigDigitCount, "Слишком большое количество знаков после запятой"},
        {KVEConvert, "Введенное значение не является числом"},
        {KVEInvalidOp, "Неверные данные для расчета"},
        {KVEDivByZero, "Это значение не может быть равным нулю"},
        {KVETooSmallCoreTemp, "Недопустимо маленькая максимальная температура жилы"},
        {KVETooBigCurrent, "Недопустимо большая нагрузка на кабель"},
        {KVETooBigEnvTemp, "Слишком высокая температура окружающей среды"},
        {KVETooBigSection, "Максимальное сечение кабеля 240 кв.мм"},
        {KVEInOut, "Не возможно прочесть файл \"Cable.SDB\""},
        {KVECableNotFound, "Такого кабеля в базе данных нет"},
    };
    // Pins the numeric value of each constant. The message map is keyed by the constants
    // themselves, so a renumbering alone would go unnoticed there.
    const std::map<int, int> Codes = {
        {1, KVETooBigDigitCount}, {9, KVEConvert},           {10, KVEInvalidOp},
        {11, KVEDivByZero},       {17, KVETooSmallCoreTemp}, {18, KVETooBigCurrent},
        {19, KVETooBigEnvTemp},   {20, KVETooBigSection},    {21, KVEInOut},
        {22, KVECableNotFound}};
    for (const auto& [Number, Constant] : Codes)
        EXPECT_EQ(Number, Constant);

    // Covers the whole range of std::uint8_t, including 0. The counter is an int because an 8-bit
    // one would wrap from 255 to 0 and the loop would not end.
    for (int Code = 0; Code <= 255; ++Code)
    {
        SCOPED_TRACE(Code);
        const auto Found = Messages.find(Code);
        // A code absent from the map, such as 2, expects an empty text.
        EXPECT_EQ(ErrorStrings(static_cast<std::uint8_t>(Code)),
                  Found == Messages.end() ? std::string() : Found->second);
    }
}

} // namespace
