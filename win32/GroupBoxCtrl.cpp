/*
 * Creates the frame, without WS_TABSTOP because it takes no input.
 */
#include "GroupBoxCtrl.h"

void TGroupBoxCtrl::Create(const TCreateArgs& Args)
{
    CreateControl(Args, L"BUTTON", WS_GROUP | BS_GROUPBOX);
}
