// The cable to order, added up line by line: the same cable, cores and cross-section is one
// item however often it comes, and a copy of an order goes on adding to its own items.

#include "CableOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TLineOutcome PassedLine(const std::string& Brand, const std::string& Cores, TSection Section,
                        double Length)
{
    TLineOutcome Outcome;
    Outcome.Cable = TLineCable{Brand, true, Cores, 1, Length};
    Outcome.Result.FinalSection = Section;
    Outcome.Result.CableLength = Length;
    return Outcome;
}

TEST(CableOrder, AddsTheSameItemUpAndKeepsOthersApart)
{
    TCableOrder Order;
    Order.Add(PassedLine("КНР", "3", 4, 10.0));
    Order.Add(PassedLine("КНР", "3", 5, 20.0));
    Order.Add(PassedLine("КНР", "3", 4, 5.0));
    Order.Add(PassedLine("НРШМ", "3", 4, 7.0));
    Order.Add(PassedLine("КНР", "", 4, 3.0));
    const TOrderItems& Ready = Order.Items(TOrderGroup::Ready);
    ASSERT_EQ(Ready.size(), 3U);
    EXPECT_EQ(Ready.begin()->first.Cable, "КНР");
    EXPECT_EQ(Ready.begin()->first.Section, 4);
    EXPECT_EQ(Ready.begin()->second, (TOrderItem{15.0, 0.0, 2}));
    EXPECT_EQ(Order.Items(TOrderGroup::CoresNotGiven).size(), 1U);
}

TEST(CableOrder, ACopyAddsToItsOwnItems)
{
    TCableOrder Order;
    Order.Add(PassedLine("КНР", "3", 4, 10.0));
    TCableOrder Copy = Order;
    Copy.Add(PassedLine("КНР", "3", 4, 5.0));
    TCableOrder Assigned;
    Assigned = Copy;
    Assigned.Add(PassedLine("КНР", "3", 4, 1.0));
    Order = TCableOrder(Assigned); // moved in: its items go on where they are
    Order.Add(PassedLine("КНР", "3", 4, 2.0));
    EXPECT_EQ(Copy.Items(TOrderGroup::Ready).begin()->second, (TOrderItem{15.0, 0.0, 2}));
    EXPECT_EQ(Assigned.Items(TOrderGroup::Ready).begin()->second, (TOrderItem{16.0, 0.0, 3}));
    ASSERT_EQ(Order.Items(TOrderGroup::Ready).size(), 1U);
    EXPECT_EQ(Order.Items(TOrderGroup::Ready).begin()->second, (TOrderItem{18.0, 0.0, 4}));
}

} // namespace
