/*
 * Reads a protection cell's text into a kind of device, a trip characteristic and, for
 * ReadDeviceNotation, a rating. ReadDeviceNotation works from the end of the text backwards: it
 * takes off the unit, then the number, and leaves the rest to ReadModel or to
 * CharacteristicLetter. ReadProtectionKind first offers the whole text to ReadProtectiveDevice,
 * and only when that fails splits a characteristic off the end of the folded text. The two entry
 * points share no state, and both report unreadable text as nullopt.
 */
#include "DeviceNotation.h"

#include "AsciiDigit.h"
#include "JournalValues.h"
#include "TextFold.h"

#include <array>
#include <string>

namespace
{

bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\xA0'; // the last byte of a no-break space
}

// The breaker characteristic a letter stands for, in either alphabet.
std::optional<TTripCharacteristic> CharacteristicLetter(std::string_view Letter)
{
    struct TLetter
    {
        std::string_view Text;
        TTripCharacteristic Characteristic;
    };
    // The whole string has to match and case counts: «C» is found, «c» and «ВА» are not. The
    // look-alikes are listed in both alphabets because this text is compared unfolded.
    constexpr std::array<TLetter, 8> Letters = {{{"B", TTripCharacteristic::B},
                                                 {"В", TTripCharacteristic::B},
                                                 {"C", TTripCharacteristic::C},
                                                 {"С", TTripCharacteristic::C},
                                                 {"D", TTripCharacteristic::D},
                                                 {"K", TTripCharacteristic::K},
                                                 {"К", TTripCharacteristic::K},
                                                 {"Z", TTripCharacteristic::Z}}};
    for (const TLetter& Entry : Letters)
    {
        if (Letter == Entry.Text)
        {
            return Entry.Characteristic;
        }
    }
    return std::nullopt;
}

// The last character of Text, one or two bytes (the letters that matter are no longer).
std::string_view LastCharacter(std::string_view Text)
{
    // A byte of the form 110xxxxx opens a two-byte UTF-8 character: Cyrillic «С» is D0 A1, and D0
    // & E0 gives C0. Text must not be empty, or the subtraction below would wrap around.
    if (Text.size() >= 2 && (static_cast<unsigned char>(Text[Text.size() - 2]) & 0xE0U) == 0xC0U)
    {
        return Text.substr(Text.size() - 2);
    }
    return Text.substr(Text.size() - 1);
}

// What the model written before the rating says of the device.
void ReadModel(std::string_view Model, TDeviceNotation& Device)
{
    const std::string Key = SpreadsheetKey(Model);
    // The prefix is folded like the model, so case and look-alike letters do not matter. compare
    // cuts the length to what the key has, so a key shorter than the prefix does not match, and an
    // empty model leaves Device unchanged.
    const auto Starts = [&Key](std::string_view Prefix)
    { return Key.compare(0, SpreadsheetKey(Prefix).size(), SpreadsheetKey(Prefix)) == 0; };
    if (Starts("gG") || Starts("gL"))
    {
        Device.Device = TProtectiveDevice::Fuse;
        Device.Characteristic = TTripCharacteristic::GG;
    }
    else if (Starts("aM"))
    {
        Device.Device = TProtectiveDevice::Fuse;
        Device.Characteristic = TTripCharacteristic::AM;
    }
    else if (Starts("предохранитель") || Starts("плавк") || Starts("ПН") || Starts("ПР") ||
             Starts("НПН") || Starts("ППН") || Starts("FU"))
    {
        Device.Device = TProtectiveDevice::Fuse;
    }
    else if (Starts("автомат") || Starts("ВА") || Starts("АЕ") || Starts("АК") || Starts("АП") ||
             Starts("А3") || Starts("QF"))
    {
        Device.Device = TProtectiveDevice::Breaker;
    }
    // Uses the unfolded model and runs last, so a model that is just a letter decides the kind: «C
    // 16» arrives here as «C» and becomes a breaker with characteristic C.
    if (const std::optional<TTripCharacteristic> Letter = CharacteristicLetter(Model))
    {
        Device.Device = TProtectiveDevice::Breaker;
        Device.Characteristic = Letter;
    }
}

bool IsFuseCharacteristic(TTripCharacteristic Characteristic)
{
    return Characteristic == TTripCharacteristic::GG || Characteristic == TTripCharacteristic::AM;
}

// The characteristic that ends a folded «Тип защиты» (SpreadsheetKey: blanks dropped, Latin
// look-alikes made Cyrillic, so «C» and «С» are both «с»), and what stands before it.
struct TKeyedCharacteristic
{
    std::string_view Key;
    TTripCharacteristic Characteristic;
};
// Keys are compared with folded text as they stand, so a new one must be written already folded.
// None is the ending of another, so their order does not affect the result.
constexpr std::array<TKeyedCharacteristic, 8> CharacteristicKeys = {{
    {"gg", TTripCharacteristic::GG},
    {"gl", TTripCharacteristic::GG},
    {"ам", TTripCharacteristic::AM},
    {"в", TTripCharacteristic::B},
    {"с", TTripCharacteristic::C},
    {"d", TTripCharacteristic::D},
    {"к", TTripCharacteristic::K},
    {"z", TTripCharacteristic::Z},
}};

// The words designers put between the kind and its characteristic, folded.
constexpr std::array<std::string_view, 8> CharacteristicWords = {"схарактеристикой",
                                                                 "характеристикой",
                                                                 "характеристика",
                                                                 "характеристики",
                                                                 "хар",
                                                                 "типа",
                                                                 "тип",
                                                                 "кривая"};

std::string_view WithoutPunctuation(std::string_view Key)
{
    while (!Key.empty() && (Key.back() == ',' || Key.back() == '-' || Key.back() == ':'))
    {
        Key.remove_suffix(1);
    }
    return Key;
}

// The kind written before a characteristic, with the words that may join them.
std::string_view KindBefore(std::string_view Key)
{
    Key = WithoutPunctuation(Key);
    // The first match ends the search, so «схарактеристикой» has to come before «характеристикой»:
    // otherwise «автомат с характеристикой D» would leave «автоматс», with the preposition stuck
    // to the kind.
    for (const std::string_view Word : CharacteristicWords)
    {
        if (Key.ends_with(Word))
        {
            return WithoutPunctuation(Key.substr(0, Key.size() - Word.size()));
        }
    }
    return Key;
}

} // namespace

std::optional<TProtectionKind> ReadProtectionKind(std::string_view Utf8)
{
    TProtectionKind Kind;
    // Must come before the split below: «АВ» is itself a kind, yet its last letter would pass for
    // characteristic B.
    if (ReadProtectiveDevice(Utf8, Kind.Device))
    {
        return Kind;
    }
    const std::string Key = SpreadsheetKey(Utf8);
    for (const TKeyedCharacteristic& Entry : CharacteristicKeys)
    {
        if (!Key.ends_with(Entry.Key))
        {
            continue;
        }
        const bool Fuse = IsFuseCharacteristic(Entry.Characteristic);
        const std::string_view Before =
            KindBefore(std::string_view(Key).substr(0, Key.size() - Entry.Key.size()));
        if (Before.empty())
        {
            Kind.Device = Fuse ? TProtectiveDevice::Fuse : TProtectiveDevice::Breaker;
        }
        else if (!ReadProtectiveDevice(Before, Kind.Device) ||
                 (Kind.Device == TProtectiveDevice::Fuse) != Fuse)
        {
            // Either the words before the characteristic name no kind, or the two disagree:
            // «автомат gG» gives a breaker with a fuse characteristic.
            return std::nullopt;
        }
        Kind.Characteristic = Entry.Characteristic;
        return Kind;
    }
    return std::nullopt;
}

std::optional<TDeviceNotation> ReadDeviceNotation(std::string_view Utf8)
{
    std::string_view Text = TrimmedCell(Utf8);
    for (const std::string_view Unit : {"А", "A"})
    {
        if (Text.size() > Unit.size() && Text.ends_with(Unit))
        {
            const char Before = Text[Text.size() - Unit.size() - 1];
            // «25А» and «25 А» lose the unit, while an «А» that follows another letter stays as
            // part of the word. The size test above keeps the index valid for a lone «А».
            if (IsAsciiDigit(Before) || IsBlank(Before))
            {
                Text = TrimmedCell(Text.substr(0, Text.size() - Unit.size()));
            }
        }
    }
    std::size_t Start = Text.size();
    while (Start > 0 &&
           (IsAsciiDigit(Text[Start - 1]) || Text[Start - 1] == ',' || Text[Start - 1] == '.'))
    {
        --Start;
    }
    TDeviceNotation Device;
    // The number has to begin with a digit, so «,5» is refused, as is text that does not end in a
    // number. The negated comparison turns away zero and would also turn away a NaN.
    if (Start == Text.size() || !IsAsciiDigit(Text[Start]) ||
        !ReadNumber(Text.substr(Start), Device.Rating) || !(Device.Rating > 0.0))
    {
        return std::nullopt;
    }
    std::string_view Before = Text.substr(0, Start);
    if (Before.empty())
    {
        return Device;
    }
    if (IsBlank(Before.back()) || Before.back() == '/')
    {
        // «АЕ2046 25», «ПН2-100/80»: the model stands before the rating.
        Before.remove_suffix(1);
        // For «ПН2-100/80» the rating is 80 and ReadModel gets «ПН2-100», a fuse. An unknown model
        // still yields the rating, with no device set.
        ReadModel(TrimmedCell(Before), Device);
        return Device;
    }
    // «C16», «ВА47-29 C16»: a characteristic letter, alone or after the model.
    const std::string_view Letter = LastCharacter(Before);
    const std::optional<TTripCharacteristic> Characteristic = CharacteristicLetter(Letter);
    const std::string_view Model = Before.substr(0, Before.size() - Letter.size());
    if (!Characteristic || (!Model.empty() && !IsBlank(Model.back()) && Model.back() != '-'))
    {
        // A plain «ВА47-29» ends here: 29 is taken for the number, and the «-» before it is no
        // characteristic letter. «ВА47-29C16» is refused too, since neither a blank nor a hyphen
        // parts the letter from the model.
        return std::nullopt;
    }
    ReadModel(TrimmedCell(Model), Device);
    // Set after ReadModel so that the letter next to the rating overrides whatever the model
    // suggested.
    Device.Device = TProtectiveDevice::Breaker;
    Device.Characteristic = Characteristic;
    return Device;
}
