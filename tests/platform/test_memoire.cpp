#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Octets_Bruts.h"
#include "platform/Memoire.h"

namespace orvalis {
namespace {

// Each zone filled whole while the others live: a zone that overlaps another, or that is shorter
// than asked, leaves a byte of the wrong pattern (or a fault) behind.
TEST(Memoire, ZonesOfEverySizeAreWholeApartAndAligned) {
  const std::vector<std::size_t> tailles = {1,
                                            Zone_Minimum - 1,
                                            Zone_Minimum,
                                            (std::size_t{2} << 20) - 1,
                                            std::size_t{2} << 20,
                                            (std::size_t{2} << 20) + 1,
                                            (std::size_t{5} << 20) + 12345};
  std::vector<unsigned char*> zones;
  for (std::size_t i = 0; i < tailles.size(); ++i) {
    auto* z = static_cast<unsigned char*>(Reserver_zone(tailles[i]));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(z) % alignof(std::max_align_t), 0U) << tailles[i];
    for (std::size_t k = 0; k < tailles[i]; ++k) z[k] = static_cast<unsigned char>(i + 1);
    zones.push_back(z);
  }
  for (std::size_t i = 0; i < tailles.size(); ++i) {
    std::size_t faux = 0;
    for (std::size_t k = 0; k < tailles[i]; ++k) faux += zones[i][k] != static_cast<unsigned char>(i + 1);
    EXPECT_EQ(faux, 0U) << tailles[i];
    Liberer_zone(zones[i], tailles[i]);
  }
}

// The buffer of a file read whole grows from the usual allocation into a zone of its own and back:
// its bytes follow it, and each room is given back the way it was taken.
TEST(Memoire, FileBytesKeepTheirValueAcrossTheThreshold) {
  Octets_Bruts octets(1000);
  for (std::size_t k = 0; k < octets.size(); ++k) octets[k] = static_cast<char>(k * 7);
  octets.resize(3 * Zone_Minimum);
  octets[octets.size() - 1] = 'z';
  octets.resize(1000);
  octets.shrink_to_fit();
  std::size_t faux = 0;
  for (std::size_t k = 0; k < octets.size(); ++k) faux += octets[k] != static_cast<char>(k * 7);
  EXPECT_EQ(faux, 0U);
}

// Two vectors in one shared zone, each growing out of its part while the other stays: what each
// holds follows it, neither writes over the other, and the zone outlives the first to go.
TEST(Memoire, VectorsSharingAZoneKeepTheirBytesAsEachOneGrowsOut) {
  auto zone = Zone_Commune::faire(Zone_Minimum, 4096 * sizeof(uint32_t));
  Octets_Bruts octets{Allocateur_Sans_Remplissage<char>(zone, 0)};
  std::vector<uint32_t, Allocateur_Sans_Remplissage<uint32_t>> places{Allocateur_Sans_Remplissage<uint32_t>(zone, 1)};
  zone.reset();
  octets.reserve(Zone_Minimum);
  places.reserve(4096);
  const char* const dans_la_zone = octets.data();
  for (std::size_t k = 0; k < Zone_Minimum; ++k) octets.push_back(static_cast<char>(k * 7));
  for (uint32_t k = 0; k < 4096; ++k) places.push_back(k * 3);
  EXPECT_EQ(octets.data(), dans_la_zone);
  // Past its part, each moves out; a copy makes its own room.
  octets.push_back('z');
  for (uint32_t k = 4096; k < 10000; ++k) places.push_back(k * 3);
  const Octets_Bruts copie = octets;
  octets = Octets_Bruts();
  std::size_t faux = 0;
  for (std::size_t k = 0; k < Zone_Minimum; ++k) faux += copie[k] != static_cast<char>(k * 7);
  for (uint32_t k = 0; k < places.size(); ++k) faux += places[k] != k * 3;
  EXPECT_EQ(faux, 0U);
  EXPECT_EQ(copie.back(), 'z');
}

}  // namespace
}  // namespace orvalis
