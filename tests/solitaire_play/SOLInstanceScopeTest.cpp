/*
 * Checks that a scope's own managers answer the process-wide Instance calls for as long as it
 * lives, and that ending a nested scope hands them back to the enclosing one. Dealing through
 * those instances must reach the scope's data manager.
 */
#include "solitaire_play/SOLInstanceScope.h"

#include <gtest/gtest.h>

#include "tests/solitaire_play/SOLPlayFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLInstanceScopeTest : public SOLPlayTest {
 protected:
  // The scopes get a storage manager of their own, since these tests never call Start and the
  // fixture's io stays null.
  CORE::IOManager scopeIo;
};

TEST_F(SOLInstanceScopeTest, InstancesAreTheScopesWhileItLivesAndScopesNest) {
  SOLInstanceScope outer(scopeIo);
  EXPECT_EQ(&SOLDataManager::Instance(), &outer.Data());
  EXPECT_EQ(&SOLDeckManager::Instance(), &outer.Deck());
  {
    SOLInstanceScope inner(scopeIo);
    EXPECT_EQ(&SOLDataManager::Instance(), &inner.Data());
    EXPECT_EQ(&SOLDeckManager::Instance(), &inner.Deck());
  }
  EXPECT_EQ(&SOLDataManager::Instance(), &outer.Data());
  EXPECT_EQ(&SOLDeckManager::Instance(), &outer.Deck());
}

TEST_F(SOLInstanceScopeTest, ScopedManagersWorkTogether) {
  SOLInstanceScope scope(scopeIo);
  scope.Deck().SetRandom(std::make_unique<FixedRandom>(12));
  ASSERT_TRUE(SOLDeckManager::Instance().StartGame());
  EXPECT_EQ(SOLDataManager::Instance().GetIndexDeckCanWin(), 12);
  EXPECT_EQ(SOLDataManager::Instance().GetGameSaveRecord().CardInDeck.size(), 24u);
}

// A deck manager no data manager was made for works with the data manager of the process.
TEST_F(SOLInstanceScopeTest, UnboundDeckManagerUsesTheDataManagerInstance) {
  // The scope supplies the data manager that the lone deck falls back on, so the deal's index and
  // deck area must show up in scope.Data().
  SOLInstanceScope scope(scopeIo);
  SOLDeckManager lone;
  lone.Initialize();
  lone.SetRandom(std::make_unique<FixedRandom>(3));
  ASSERT_TRUE(lone.StartGame());
  EXPECT_EQ(scope.Data().GetIndexDeckCanWin(), 3);
  EXPECT_EQ(lone.GetSizeCardInDeck(), 24);
  EXPECT_EQ(scope.Data().GetGameSaveRecord().CardInDeck.front(), lone.GetCardInDeck(0)->Index());
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
