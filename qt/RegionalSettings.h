#pragma once

// Gives the calculator the decimal separator of the user's number settings, once,
// at start-up; "." when the settings give none.
void ApplyRegionalDecimalSeparator();
