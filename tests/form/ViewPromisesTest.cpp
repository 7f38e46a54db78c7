// The view's promises kept by the recording view the form's other tests stand on.

#include "../ViewPromises.h"
#include "FormFixture.h"

TEST_F(TFormFixture, TheRecordingViewKeepsTheViewsPromises)
{
    for (const TViewPromise& Case : ViewPromises())
    {
        SCOPED_TRACE(std::string(Case.Name));
        Start();
        EXPECT_EQ(JoinedLines(BrokenViewPromises(*View, Case, [] {})), "");
    }
}
