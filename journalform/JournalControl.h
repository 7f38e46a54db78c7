#pragma once

// The controls of the journal window, named by what they are for.

enum class TJournalControl
{
    JournalCaption,
    JournalName,
    OpenButton,
    CatalogueName,
    CatalogueButton,
    Progress,
    CancelButton,
    Summary,
    FailuresCaption,
    Failures,
    Status,
    ReportButton,
    SaveButton,
    CloseButton,
    AllowanceCaption,
    Allowance, // the cutting allowance, per cent, of the cable to order
    DiagramButton,
    LoadsName, // where the loads come from: the journal, or the consumer list chosen
    LoadsButton,
};
