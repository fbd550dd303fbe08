#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "base/Faute.h"

namespace orvalis::test {

// The number of the file fault an action raises, 0 when it raises none.
template <class Action>
int32_t numero_faute(Action&& action) {
  try {
    action();
  } catch (const Faute& faute) {
    EXPECT_TRUE(faute.de_fichier());
    return faute.numero();
  }
  return 0;
}

}  // namespace orvalis::test
