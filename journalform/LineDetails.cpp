#include "LineDetails.h"

namespace
{

void AppendNamed(const char* Heading, const TNamedTexts& Texts, std::string& Out)
{
    if (Texts.empty())
    {
        return;
    }
    Out += "\n\n";
    Out += Heading;
    for (const auto& [Name, Text] : Texts)
    {
        Out += "\n    " + Name + ": " + Text;
    }
}

} // namespace

std::string LineDetailsTitle(const TFailedLine& Line)
{
    return "Строка " + std::to_string(Line.Row);
}

std::string LineDetailsText(const TFailedLine& Line)
{
    std::string Text = LineDetailsTitle(Line) + ": " + Line.Message;
    AppendNamed("Данные строки:", Line.Inputs, Text);
    AppendNamed("Результаты:", Line.Results, Text);
    return Text;
}
