/*
 * Holds the wording shown to the user as compile-time views over string literals, so a view stays
 * valid for the whole run and can be kept or passed on without a copy. Some are whole messages,
 * others are prefixes or the endings that complete them. Being inline, each constant is one object
 * however many sources include it.
 */
#pragma once

// The journal window's own texts, UTF-8, besides the captions of its layout table.

#include <string_view>

inline constexpr std::string_view JournalWindowTitle = "Проверка кабельного журнала";
inline constexpr std::string_view NoJournalText = "Журнал не выбран";
// Ends in a colon and a space, as the other prefixes do, so that a name or an ending can be joined
// on directly: with the next text it reads «Каталог марок: не найден».
inline constexpr std::string_view CataloguePrefix = "Каталог марок: ";
inline constexpr std::string_view NoCatalogueText = "не найден";
inline constexpr std::string_view LoadsPrefix = "Нагрузки: ";
// Starts in lower case because it completes a line after the prefix above, giving «Нагрузки: из
// журнала»; the next text fits the same place.
inline constexpr std::string_view LoadsInJournalText = "из журнала";
inline constexpr std::string_view LoadsOnOtherSheetText = "другой лист книги журнала";
inline constexpr std::string_view CheckingText = "Идёт проверка…";
inline constexpr std::string_view SavingText = "Идёт запись результата…";
inline constexpr std::string_view ReportingText = "Идёт подготовка отчёта…";
inline constexpr std::string_view CancelledText = "Проверка прервана.";
inline constexpr std::string_view ResultPrefix = "Результат: ";
inline constexpr std::string_view ReportPrefix = "Отчёт: ";
inline constexpr std::string_view OpenJournalTitle = "Открыть журнал";
inline constexpr std::string_view ChooseCatalogueTitle = "Каталог марок";
inline constexpr std::string_view SaveResultTitle = "Сохранить результат";
inline constexpr std::string_view OverJournalText =
    "Результат не записывается поверх журнала: выберите другое имя файла.";
inline constexpr std::string_view ChooseLoadsTitle = "Список нагрузок";
inline constexpr std::string_view OverLoadsText =
    "Результат не записывается поверх списка нагрузок: выберите другое имя файла.";
inline constexpr std::string_view SaveCancelledText = "Запись результата прервана.";
inline constexpr std::string_view ReportCancelledText = "Подготовка отчёта прервана.";
inline constexpr std::string_view DrawingText = "Идёт подготовка схемы…";
inline constexpr std::string_view DiagramPrefix = "Схема: ";
inline constexpr std::string_view DiagramCancelledText = "Подготовка схемы прервана.";
inline constexpr std::string_view DiagramTitle = "Однолинейная схема";
inline constexpr std::string_view NoFolderForDiagramText =
    "Схема не подготовлена: в системе не задана папка для временных файлов.";
// The pieces are joined with nothing between them, so the space before each inner closing quote is
// what keeps the words apart.
inline constexpr std::string_view NoNetworkText =
    "Схему не из чего нарисовать: ни одна строка журнала не питает щит, от которого уходят "
    "другие строки («Куда» одной строки — «Откуда» других).";
// Names the limits 0 and 100 and shows a comma as the decimal mark, so it has to change together
// with the rule that accepts the typed text.
inline constexpr std::string_view BadAllowanceText =
    "Запас на разделку — число процентов от 0 до 100, например 5 или 2,5.";
inline constexpr std::string_view NoTemporaryFolderText =
    "Отчёт не подготовлен: в системе не задана папка для временных файлов.";
