#pragma once

// The form's rules started on a recording view with a small catalogue on disk, the
// decimal separator "," and the first focus in the power field, as at start-up.

#include "../DecimalSeparatorGuard.h"
#include "../catalogue/CatalogueTestFiles.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Windows-1251 bytes of a UTF-8 text made of ASCII and Russian letters.
inline std::string Cp1251(std::string_view Utf8)
{
    std::string Bytes;
    for (std::size_t Index = 0; Index < Utf8.size(); ++Index)
    {
        const auto Lead = static_cast<unsigned char>(Utf8[Index]);
        if (Lead < 0x80 || Index + 1 == Utf8.size())
        {
            Bytes += static_cast<char>(Lead);
            continue;
        }
        const unsigned Code =
            ((Lead & 0x1Fu) << 6) | (static_cast<unsigned char>(Utf8[++Index]) & 0x3Fu);
        if (Code >= 0x0410 && Code <= 0x044F)
            Bytes += static_cast<char>(0xC0 + (Code - 0x0410));
        else if (Code == 0x0401)
            Bytes += static_cast<char>(0xA8);
        else if (Code == 0x0451)
            Bytes += static_cast<char>(0xB8);
        else
            Bytes += '?';
    }
    return Bytes;
}

// A "ПВ" wire, standard and non-standard materials.
inline constexpr std::string_view TestCatalogue = "ПВ-3;Поливинилхлорид;70\r\n"
                                                  "КНР;Резина;65\r\n"
                                                  "КГ;Резина теплостойкая;75\r\n"
                                                  "НРШМ;резина;65\r\n"
                                                  "МГ;Бутиловая резина;80\r\n";

class TFormFixture : public ::testing::Test
{
public:
    void SetUp() override { Start(); }

    void Start(bool EchoWrites = false) { StartWith(Catalogue.Path(), EchoWrites); }

    void StartWith(const std::filesystem::path& CataloguePath, bool EchoWrites = false)
    {
        Rules.reset();
        View = std::make_unique<TRecordingView>();
        Rules = std::make_unique<TFormRules>(*View);
        View->Rules = Rules.get();
        View->EchoWrites = EchoWrites;
        Rules->FormCreate(CataloguePath);
        View->Enter(TControl::EdtPower); // the first focus of the shown window
    }

    const TCalcCableSection& Calc() const { return *Rules->Calculator(); }
    std::string Shown(TControl Control) const { return View->Shown(Control); }

    TDecimalSeparatorGuard Separator{","};
    TTempCatalogueFile Catalogue{Cp1251(TestCatalogue)};
    std::unique_ptr<TRecordingView> View;
    std::unique_ptr<TFormRules> Rules;
};

inline const std::string NotANumber = "Ошибка: Введенное значение не является числом";
inline const std::string TooBigLoad = "Ошибка: Недопустимо большая нагрузка на кабель";
