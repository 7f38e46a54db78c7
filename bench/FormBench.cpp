// One keystroke through the form's rules with no toolkit: a typed power goes to the
// calculator, and every value it reports is written into a control of a view that only
// stores what it is given.

#include "BenchCatalogue.h"
#include "FormLayout.h"
#include "FormRules.h"

#include <benchmark/benchmark.h>

#include <array>

namespace
{
class TStoringView final : public TFormView
{
public:
    std::string Text(TControl Control) const override { return Texts[Index(Control)]; }
    void SetText(TControl Control, std::string_view Text) override
    {
        Texts[Index(Control)].assign(Text);
    }
    int ItemIndex(TControl Control) const override { return Indices[Index(Control)]; }
    void SetItemIndex(TControl Control, int Value) override { Indices[Index(Control)] = Value; }
    bool Checked(TControl Control) const override { return Indices[Index(Control)] != 0; }
    void SetChecked(TControl Control, bool Value) override { Indices[Index(Control)] = Value; }
    void SetEnabled(TControl /*Control*/, bool /*Enabled*/) override {}
    void SetHint(TControl Control, std::string_view Hint) override
    {
        Hints[Index(Control)].assign(Hint);
    }
    void SetStatusText(std::string_view Text) override { Status.assign(Text); }
    void ShowPopupMenu() override {}
    void CloseWindow() override {}
    std::filesystem::path ExecutableDirectory() const override { return {}; }
    void OpenHtmlPage(const std::filesystem::path& /*Page*/,
                      std::function<void()> /*Failed*/) override
    {
    }
    void ShowError(std::string_view /*Title*/, std::string_view /*Text*/) override {}
    void OpenAddress(std::string_view /*Address*/) override {}
    void CopyToClipboard(std::string_view /*Text*/) override {}

    static constexpr std::size_t Count = ControlCount;
    static std::size_t Index(TControl Control) { return static_cast<std::size_t>(Control); }
    std::array<std::string, Count> Texts;
    std::array<int, Count> Indices{};
    std::array<std::size_t, Count> Counts{};
    std::array<std::string, Count> Hints;
    std::string Status;

protected:
    void ReplaceItems(TControl Control, std::span<const std::string> Items) override
    {
        Counts[Index(Control)] = Items.size();
    }
};

void TypedPower(benchmark::State& State)
{
    const TBenchCatalogueDir Dir;
    TStoringView View;
    TFormRules Rules(View);
    Rules.FormCreate(Dir.Catalogue());
    Rules.Entered(TControl::EdtPower);
    // Typing "5" then "55" and back: each keystroke changes the power.
    const std::array<std::string_view, 2> Powers = {"5", "55"};
    std::size_t Keystroke = 0;
    for (auto _ : State)
    {
        View.SetText(TControl::EdtPower, Powers[Keystroke++ % 2]);
        Rules.Changed(TControl::EdtPower);
        benchmark::DoNotOptimize(View.Texts[TStoringView::Index(TControl::EdtCurrent)]);
    }
}

} // namespace

BENCHMARK(TypedPower)->Name("keystroke round trip, form rules with a storing view");
